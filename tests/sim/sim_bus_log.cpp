/*
 * Numbers each bus operation for the whole session but keeps only the newest ones in a deque, and
 * counts the dropped ones so a session number can still be turned into a deque position.
 * settledDataBytes holds the data of every kept operation except the newest, whose data may still
 * grow.
 */
#include "tests/sim/sim_bus_log.h"

qsizetype sim_bus_log::keptDataBytes() const
{
    // The newest entry's bytes are added at the moment of asking, because settledDataBytes leaves
    // them out while that entry is still being filled in.
    return kept.empty() ? 0 : settledDataBytes + kept.back().data.size();
}

qsizetype sim_bus_log::index(qsizetype n) const
{
    // qFatal ends the process, so a read from outside the window never returns.
    if (n < dropped || n >= size())
        qFatal("Operation %lld of the simulated bus is not in its log (it keeps operations %lld to %lld)",
               static_cast<long long>(n), static_cast<long long>(dropped), static_cast<long long>(size() - 1));
    return n - dropped;
}

const sim_log_entry &sim_bus_log::operator[](qsizetype n) const
{
    return kept[size_t(index(n))];
}

sim_log_entry &sim_bus_log::operator[](qsizetype n)
{
    return kept[size_t(index(n))];
}

qsizetype sim_bus_log::append(const sim_log_entry &entry)
{
    // The entry that was newest becomes settled here, when its data is final, before the new one
    // joins.
    if (!kept.empty())
        settledDataBytes += kept.back().data.size();
    kept.push_back(entry);
    dropOldest();
    return size() - 1;
}

void sim_bus_log::dropOldest()
{
    // The size check keeps at least one entry, so a single operation above KeptDataBytes stays,
    // with everything older dropped.
    while (kept.size() > 1
           && (qsizetype(kept.size()) > KeptOperations || settledDataBytes + kept.back().data.size() > KeptDataBytes)) {
        settledDataBytes -= kept.front().data.size();
        kept.pop_front();
        ++dropped;
    }
}

void sim_bus_log::clear()
{
    kept.clear();
    dropped = 0;
    settledDataBytes = 0;
}

QStringList sim_bus_log::texts(qsizetype from) const
{
    QStringList lines;
    if (from < dropped) {
        // For example, with from 0 and 5 dropped, the list opens "(5 operations no longer kept)"
        // and goes on from operation 5.
        lines << QStringLiteral("(%1 operations no longer kept)").arg(dropped - from);
        from = dropped;
    }
    for (qsizetype n = from; n < size(); ++n)
        lines << kept[size_t(n - dropped)].text();
    return lines;
}
