#include "tests/support/link_checks.h"

#include "link/usb_protocol.h"
#include "tests/sim/sim_link_fixture.h"

#include <QtTest>

#include <memory>

void verifyConnectionEnded(sim_link_fixture &f, int announcements)
{
    QCOMPARE(f.controller->workingMode(), int(MODE_NONE));
    QCOMPARE(f.controller->connected, 0);
    QVERIFY(!f.controller->isConnected());
    QCOMPARE(f.controller->serialText(), QStringLiteral("S/N ----"));
    QCOMPARE(f.controller->firmwareText(), QStringLiteral("F/W ----"));
    QCOMPARE(f.statusSignals, QList<bool>(announcements, false));
}

void verifyConnectsAgain(sim_link_fixture &f)
{
    f.clock.advance(3000);
    f.reset();
    f.controller->setConnection(true);
    QCOMPARE(f.bus.logTexts(), sim_link_fixture::wholeConnect(1));
    QCOMPARE(f.controller->connected, 1);
    QVERIFY(f.controller->isConnected());
    QCOMPARE(f.controller->workingMode(), int(MODE_NORMAL));
    QCOMPARE(f.statusSignals, QList<bool>{true});
}

void unplugBefore(sim_link_fixture &f, int operation)
{
    sim_usb_bus *bus = &f.bus;
    auto unplugged = std::make_shared<bool>(false);
    bus->beforeOperation = [bus, operation, unplugged] {
        if (*unplugged || bus->log.size() != operation)
            return;
        *unplugged = true;
        sim_device &d = bus->device(1);
        d.vanish();
        d.clearSchedule();
    };
}

log_entry_finder entryAt(const QString &start, int occurrence, int offset)
{
    return [=](const QStringList &log) {
        int found = -1;
        int seen = 0;
        for (int i = 0; i < log.size(); ++i) {
            if (!log[i].startsWith(start))
                continue;
            found = i;
            if (++seen == occurrence)
                break;
        }
        if (found < 0 || (occurrence > 0 && seen < occurrence))
            return -1;
        return found + offset < log.size() ? found + offset : -1;
    };
}

log_entry_finder lastEntry()
{
    return [](const QStringList &log) { return int(log.size()) - 1; };
}
