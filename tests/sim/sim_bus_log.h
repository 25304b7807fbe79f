#pragma once

#include "tests/sim/sim_log_entry.h"

#include <QStringList>
#include <QtGlobal>

#include <deque>

// The operations of the simulated bus, numbered in order from 0 since the log was last
// cleared. Only a window of the most recent ones is kept: at most KeptOperations, whose
// data (data stages, bulk frames) takes at most KeptDataBytes besides the newest one's (the
// newest is always kept, and still being filled in when the window is weighed), so a
// session of varidex625-sim that polls the controller for hours stays within a fixed
// amount of memory. The window is far wider than anything a test reads back: a test's
// whole run, a full configuration sent and read back included, stays in it.
//
// Numbers stay those of the whole session: size() counts every operation since the clear,
// and operation n is log[n] for as long as it is kept.
class sim_bus_log
{
public:
    static constexpr qsizetype KeptOperations = 16384;
    static constexpr qsizetype KeptDataBytes = 16 * 1024 * 1024;

    using const_iterator = std::deque<sim_log_entry>::const_iterator;

    // The operations logged since the last clear, the dropped ones included: the number the
    // next one gets.
    qsizetype size() const { return dropped + qsizetype(kept.size()); }
    bool isEmpty() const { return size() == 0; }
    // The number of the oldest operation still kept.
    qsizetype firstKept() const { return dropped; }
    qsizetype keptOperations() const { return qsizetype(kept.size()); }
    // The bytes of data (data stages, bulk frames) the kept operations hold.
    qsizetype keptDataBytes() const;

    // Operation n; it must still be kept (a test that reads further back than the window
    // stops with a message saying so).
    const sim_log_entry &operator[](qsizetype n) const;
    sim_log_entry &operator[](qsizetype n);
    const sim_log_entry &last() const { return kept.back(); }
    // The kept operations, oldest first.
    const_iterator begin() const { return kept.cbegin(); }
    const_iterator end() const { return kept.cend(); }

    // Appends an operation and returns its number. The operation is still being filled in
    // (its data and outcome follow), so it is weighed for the window when the next comes.
    qsizetype append(const sim_log_entry &entry);
    void clear();

    // The texts of the operations from `from` on. When some of them are no longer kept, the
    // list starts with a line saying how many, so no comparison takes it for whole.
    QStringList texts(qsizetype from = 0) const;

private:
    // Drops the oldest operations until the window's bounds hold again.
    void dropOldest();
    qsizetype index(qsizetype n) const;

    std::deque<sim_log_entry> kept;
    qsizetype dropped = 0;
    // The data bytes of the kept operations but the newest, still being filled in.
    qsizetype settledDataBytes = 0;
};
