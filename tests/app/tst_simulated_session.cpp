// varidex625-sim over a long session: the simulated bus logs every operation but keeps only
// a window of the recent ones, so however long the program polls the controller the log
// stays within a fixed size, while the operations' numbers run on and the recent ones stay
// readable to whoever looks at them.
#include "app/gui_class.h"
#include "app/right_panel_widget.h"
#include "link/kd620_controller_class.h"
#include "model/image_layout.h"
#include "settings/monitor/ctrl_monitor.h"
#include "settings/monitor/pokaz.h"
#include "tests/sim/sim_bus_log.h"
#include "tests/sim/sim_device_protocol.h"
#include "tests/support/main_window_fixture.h"

#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

constexpr qsizetype Frame8k = sim_protocol::SmallBlock + sim_protocol::FrameOverhead;
constexpr qsizetype Frame64k = sim_protocol::LargeBlock + sim_protocol::FrameOverhead;

} // namespace

class tst_simulated_session : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void windowOfTheLog_data();
    void windowOfTheLog();
    void liveWithTheMonitorsPolling();

private:
    std::unique_ptr<main_window_fixture> f;
};

void tst_simulated_session::cleanup()
{
    if (f) {
        const QStringList problems = main_window_fixture::tearDown(f);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }
}

void tst_simulated_session::windowOfTheLog_data()
{
    QTest::addColumn<qsizetype>("dataBytes");   // of each operation
    QTest::addColumn<qsizetype>("operations");  // logged in all
    QTest::addColumn<qsizetype>("kept");        // at the end

    constexpr qsizetype many = 3 * sim_bus_log::KeptOperations;
    QTest::newRow("status polls: the count bounds") << qsizetype(8) << many << sim_bus_log::KeptOperations;
    QTest::newRow("no data at all") << qsizetype(0) << many << sim_bus_log::KeptOperations;
    // As many frames as the data bound holds, and the newest.
    QTest::newRow("8 KB configuration frames: the data bounds")
        << Frame8k << 3 * sim_bus_log::KeptDataBytes / Frame8k << sim_bus_log::KeptDataBytes / Frame8k + 1;
    QTest::newRow("64 KB configuration frames")
        << Frame64k << qsizetype(1000) << sim_bus_log::KeptDataBytes / Frame64k + 1;
    QTest::newRow("fewer than the window holds: all kept") << Frame8k << qsizetype(500) << qsizetype(500);
    QTest::newRow("one frame larger than the whole window: it alone")
        << sim_bus_log::KeptDataBytes + 1 << qsizetype(3) << qsizetype(1);
}

// Operations logged one after another, each filled in after it was appended as the bus does:
// the log never holds more than its window, counts every operation, and keeps the newest.
void tst_simulated_session::windowOfTheLog()
{
    QFETCH(qsizetype, dataBytes);
    QFETCH(qsizetype, operations);
    sim_bus_log log;
    qsizetype mostKept = 0;
    qsizetype mostBytes = 0;
    for (qsizetype n = 0; n < operations; ++n) {
        sim_log_entry entry;
        entry.what = QStringLiteral("operation %1").arg(n);
        QCOMPARE(log.append(entry), n);
        log[n].data = QByteArray(dataBytes, char(n));
        mostKept = qMax(mostKept, log.keptOperations());
        mostBytes = qMax(mostBytes, log.keptDataBytes());
    }
    QCOMPARE(log.size(), operations);
    QTEST(log.keptOperations(), "kept");
    QVERIFY(mostKept <= sim_bus_log::KeptOperations);
    // The newest operation is still being filled in when the window is weighed: its data
    // comes on top of the bound.
    QVERIFY2(mostBytes <= sim_bus_log::KeptDataBytes + dataBytes, qPrintable(QString::number(mostBytes)));
    QCOMPARE(log.firstKept(), operations - log.keptOperations());
    QCOMPARE(log.last().what, QStringLiteral("operation %1").arg(operations - 1));
    QCOMPARE(log[log.firstKept()].what, QStringLiteral("operation %1").arg(log.firstKept()));
    QCOMPARE(qsizetype(std::distance(log.begin(), log.end())), log.keptOperations());

    // What is read from before the window says so before the rest.
    const QStringList whole = log.texts();
    QCOMPARE(whole.size(), log.keptOperations() + (log.firstKept() > 0 ? 1 : 0));
    if (log.firstKept() > 0)
        QCOMPARE(whole.first(), QStringLiteral("(%1 operations no longer kept)").arg(log.firstKept()));
    QCOMPARE(whole.last(), QStringLiteral("operation %1").arg(operations - 1));

    log.clear();
    QVERIFY(log.isEmpty());
    QCOMPARE(log.keptDataBytes(), qsizetype(0));
    QCOMPARE(log.append(sim_log_entry()), qsizetype(0));
}

// Live chosen, the three monitor windows open and polling at their fastest, a channel set
// live now and then and the clock shown every second: the bus log stays within its window
// all along, well past three windows' worth of operations, and a polling cycle can still be
// read from it whole.
void tst_simulated_session::liveWithTheMonitorsPolling()
{
    f = std::make_unique<main_window_fixture>();
    gui_class &w = *f->window;
    w.show();
    QVERIFY(f->connectAndReset());
    w.rightPanel->liveModeButton->click();
    QCOMPARE(f->controller->uiMode, int(kd620_controller_class::UiModeLive));
    f->controller->send_sc_prep(0);
    ctrl_monitor *monitor = w.monitor;
    monitor->inputsButton->click();
    monitor->dmxButton->click();
    monitor->statesButton->click();
    QVERIFY(monitor->inputsWindow && monitor->dmxWindow && monitor->statesWindow);

    const sim_bus_log &log = f->bus.log;
    const qsizetype operations = 3 * sim_bus_log::KeptOperations;
    qsizetype mostKept = 0;
    qsizetype mostBytes = 0;
    for (int cycle = 1; log.size() < operations; ++cycle) {
        f->clock.advance(100);
        monitor->reload();
        if (cycle % 7 == 0) {
            const u32 channel = u32(cycle / 7 % 64);
            f->controller->confData[image_layout::sceneLevel(0, channel)] = u8(cycle);
            f->controller->send_new_val(0, int(channel));
        }
        if (cycle % 10 == 0)
            QVERIFY(QMetaObject::invokeMethod(w.clockTimer, "timeout"));
        mostKept = qMax(mostKept, log.keptOperations());
        mostBytes = qMax(mostBytes, log.keptDataBytes());
        QVERIFY(monitor->inputsWindow && monitor->dmxWindow && monitor->statesWindow);
    }
    QVERIFY(f->controller->isConnected());
    QCOMPARE(mostKept, sim_bus_log::KeptOperations);
    QVERIFY2(mostBytes <= sim_bus_log::KeptDataBytes, qPrintable(QString::number(mostBytes)));
    QVERIFY(log.firstKept() >= operations - sim_bus_log::KeptOperations);

    // The latest cycle, read by its numbers, is all there.
    const qsizetype before = log.size();
    monitor->reload();
    const QStringList cycle = f->bus.logTexts(before);
    QVERIFY2(cycle.contains(QStringLiteral("#1 MONITOR v=0 i=0 in 3")), qPrintable(cycle.join('\n')));
    QVERIFY2(cycle.contains(QStringLiteral("#1 READ_DMX_OUTPUT v=0 i=0")), qPrintable(cycle.join('\n')));
    QVERIFY2(cycle.contains(QStringLiteral("#1 MONITOR v=6 i=0 in 2")), qPrintable(cycle.join('\n')));
    QCOMPARE(log[before].timeMs, f->clock.nowMs);
}

QTEST_MAIN(tst_simulated_session)
#include "tst_simulated_session.moc"
