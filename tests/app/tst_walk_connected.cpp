// The walk through what only a connected controller lets a user reach: the controls of the
// Settings/Other page that work on the controller (its clock, calibration and monitor), the
// remote-control settings of a remote control the controller knows, and the Remote Control
// events page, which shows only while a remote control is in use. The simulated controller
// is connected; everything else is walked by the other walk tests.
#include "app/gui_class.h"
#include "app/right_panel_widget.h"
#include "link/kd620_controller_class.h"
#include "settings/asettings_ired_tab.h"
#include "tests/sim/sim_device.h"
#include "tests/sim/sim_rcu_engine.h"
#include "tests/support/editor_walk.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/walk_runs.h"

#include <QPushButton>
#include <QtTest>

#include <memory>

class tst_walk_connected : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void untouched_data();
    void untouched();
    void typed_data();
    void typed();

private:
    std::unique_ptr<main_window_fixture> f;
    std::unique_ptr<window_walk> walk;
};

namespace {

const char *const pages[] = {"settings-other", "settings-remote", "events-remote"};

} // namespace

void tst_walk_connected::initTestCase()
{
    f = std::make_unique<main_window_fixture>();
    // A remote control the controller has learnt: system address 5, a code for every key.
    sim_rcu_engine *rcu = f->bus.device(1).findEngine<sim_rcu_engine>();
    QVERIFY(rcu);
    rcu->address = 5;
    for (int key = 0; key < sim_rcu_engine::KeyCount; ++key)
        rcu->codes[size_t(key)] = u8(key);
    walk = std::make_unique<window_walk>(*f);
    QVERIFY2(walk->startProblem.isEmpty(), qPrintable(walk->startProblem));
    gui_class &w = walk->window();
    w.rightPanel->connectButton->click();
    QVERIFY(f->controller->isConnected());
    // A configuration file holds no remote-control settings and an open clears them: after
    // every open they are read from the controller again, as a user would.
    walk->afterOpen = [&w] { w.tab_settings_ired->readDeviceButton->click(); };
    walk->reset();
    QVERIFY(w.tabWidget_events->isTabEnabled(4));
}

void tst_walk_connected::init()
{
    walk->reset();
    walk->unreachable.clear();
    walk->notes.clear();
}

void tst_walk_connected::cleanupTestCase()
{
    walk.reset();
    const QStringList problems = main_window_fixture::tearDown(f);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void tst_walk_connected::untouched_data()
{
    QTest::addColumn<QString>("page");
    for (const char *page : pages)
        QTest::newRow(page) << QString::fromLatin1(page);
}

void tst_walk_connected::untouched()
{
    QFETCH(QString, page);
    QStringList output;
    const QStringList failures = untouchedWalk(*walk, *findWalkPage(page), output);
    reportWalk(output, failures);
}

void tst_walk_connected::typed_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("way");
    for (const char *page : pages) {
        for (const way_out &way : walkWays())
            QTest::addRow("%s, %s", page, way.name) << QString::fromLatin1(page) << QString::fromLatin1(way.name);
    }
}

void tst_walk_connected::typed()
{
    QFETCH(QString, page);
    QFETCH(QString, way);
    QStringList output;
    const QStringList failures = typedWalk(*walk, *findWalkPage(page), *findWay(way), output);
    reportWalk(output, failures);
}

QTEST_MAIN(tst_walk_connected)
#include "tst_walk_connected.moc"
