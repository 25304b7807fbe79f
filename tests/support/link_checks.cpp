/*
 * Helpers for link tests in which the simulated controller disappears. They check how a connection
 * ended and that a later connect succeeds, list what a device saw beyond plain searches, add a
 * second controller waiting in its loader, schedule an unplug at a chosen log position, and build
 * finders that locate a log entry. verifyControllerLeavesAt ties these together: a whole firmware
 * run on a fresh fixture finds the index of the stage, then a second fresh fixture is unplugged
 * just before that index and its boxes, ended connection and later reconnection are checked.
 */
#include "tests/support/link_checks.h"

#include "link/kd620_controller_class.h"
#include "link/usb_protocol.h"
#include "tests/sim/sim_firmware_fixture.h"
#include "tests/sim/sim_link_fixture.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

void verifyConnectionEnded(sim_link_fixture &f, int announcements)
{
    // Every field a disconnect resets is checked, and statusSignals must hold exactly
    // `announcements` falses: 2 means {false, false}, so an extra or a missing announcement fails.
    QCOMPARE(f.controller->workingMode(), int(MODE_NONE));
    QCOMPARE(f.controller->connected, 0);
    QVERIFY(!f.controller->isConnected());
    QCOMPARE(f.controller->serialText(), QStringLiteral("S/N ----"));
    QCOMPARE(f.controller->firmwareText(), QStringLiteral("F/W ----"));
    QCOMPARE(f.statusSignals, QList<bool>(announcements, false));
}

void verifyConnectsAgain(sim_link_fixture &f)
{
    // Three seconds of virtual time pass before the reset; the log must then be exactly one whole
    // connect and the only status signal a single true.
    f.clock.advance(3000);
    f.reset();
    f.controller->setConnection(true);
    QCOMPARE(f.bus.logTexts(), sim_link_fixture::wholeConnect(1));
    QCOMPARE(f.controller->connected, 1);
    QVERIFY(f.controller->isConnected());
    QCOMPARE(f.controller->workingMode(), int(MODE_NORMAL));
    QCOMPARE(f.statusSignals, QList<bool>{true});
}

QStringList beyondSearches(const sim_link_fixture &f, int n)
{
    // The trailing blank keeps "#1 " from matching the texts of device 12.
    const QString device = QStringLiteral("#%1 ").arg(n);
    const QStringList searchSteps =
        sim_link_fixture::onDevice(n, {"open", "configuration 1", "claim 0", "MODEL_CODE v=0 i=0 in 2", "string 0x2a",
                                       "release 0", "close"});
    QStringList beyond;
    for (const QString &text : f.bus.logTexts()) {
        // Search steps are dropped by value, not by position, so repeated searches of the device
        // all vanish and whatever else reached it stays in log order.
        if (text.startsWith(device) && !searchSteps.contains(text))
            beyond << text;
    }
    return beyond;
}

sim_device &plugInAnothersLoader(sim_link_fixture &f, const QString &serial, bool metFirst)
{
    sim_device &other = f.bus.addDevice(serial);
    other.inLoader = true;
    // A device 1 without port numbers means this bus tells no places, so the new device gets none
    // either.
    if (f.bus.device(1).portNumbers.isEmpty())
        other.portNumbers.clear();
    // The search meets the busses in order.
    if (metFirst)
        other.busNumber = 0;
    return other;
}

void unplugBefore(sim_link_fixture &f, int operation)
{
    sim_usb_bus *bus = &f.bus;
    // The flag is shared by every copy of the hook, so the unplug happens only the first time the
    // log holds `operation` entries, even if the hook runs again at that size.
    auto unplugged = std::make_shared<bool>(false);
    bus->beforeOperation = [bus, operation, unplugged] {
        // A log of exactly `operation` entries means the coming operation would become entry
        // `operation`, so the device vanishes just before it.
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
        // found keeps the latest match, so occurrence -1 (never reached by ++seen) scans to the
        // end and yields the last match, while occurrence 2 stops at the second.
        int found = -1;
        int seen = 0;
        for (int i = 0; i < log.size(); ++i) {
            if (!log[i].startsWith(start))
                continue;
            found = i;
            if (++seen == occurrence)
                break;
        }
        // A positive occurrence with too few matches (2 asked, 1 found) gives -1, as does an
        // offset running past the log's end.
        if (found < 0 || (occurrence > 0 && seen < occurrence))
            return -1;
        return found + offset < log.size() ? found + offset : -1;
    };
}

log_entry_finder lastEntry()
{
    // An empty log gives -1, the same "none" as entryAt.
    return [](const QStringList &log) { return int(log.size()) - 1; };
}

void addLeavingStageColumns()
{
    QTest::addColumn<bool>("fromLoader");
    QTest::addColumn<log_entry_finder>("stage");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<int>("announcements");
}

void verifyControllerLeavesAt(std::unique_ptr<sim_firmware_fixture> &f, const firmware_run &run, bool fromLoader,
                              const log_entry_finder &stage, const QStringList &boxes, int announcements)
{
    // Used for both runs: it checks the previous fixture's bus for problems before destroying it,
    // builds a fresh fixture, applies the run's preparation and, for fromLoader, reconnects with
    // the device in its loader.
    const auto start = [&f, &run, fromLoader] {
        // One fixture at a time: a bus and a controller of their own, no problem left behind.
        const QStringList problems = f->bus.problems();
        f.reset();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        f = std::make_unique<sim_firmware_fixture>();
        if (run.prepare)
            run.prepare(*f);
        if (fromLoader) {
            f->controller->setConnection(false);
            f->device.inLoader = true;
            QVERIFY(f->connectAndReset());
        }
    };
    // The folder lives until the function returns, so both runs read the same file.
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("firmware.upg"));
    QVERIFY(f->wholeFile().write(file));
    start();
    // A failed QVERIFY inside start returns from the lambda only, so the failure is caught here
    // through currentTestFailed.
    if (QTest::currentTestFailed())
        return;
    run.operation(*f->controller, file);
    QCOMPARE(f->boxes(), QStringList{run.done});
    // A negative index means the finder found nothing in the whole run's log, and the test fails
    // here.
    const int leaveAt = stage(f->bus.logTexts());
    QVERIFY(leaveAt >= 0);

    start();
    if (QTest::currentTestFailed())
        return;
    // Both runs begin from the same state through start(), so the index found in the whole run
    // names the same step here.
    unplugBefore(*f, leaveAt);
    run.operation(*f->controller, file);
    QCOMPARE(f->boxes(), boxes);
    verifyConnectionEnded(*f, announcements);

    sim_device &d = f->device;
    d.reappear();
    f->clock.advance(3000);
    f->reset();
    f->controller->setConnection(true);
    QVERIFY(f->controller->isConnected());
    // The serial shown is the device's presented serial without its first two characters.
    QCOMPARE(f->controller->serialText(), QStringLiteral("S/N ") + d.presentedSerial().mid(2));
    QCOMPARE(f->statusSignals, QList<bool>{true});
}
