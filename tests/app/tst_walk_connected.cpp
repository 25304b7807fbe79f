// The walk through what only a connected controller lets a user reach: the controls of the
// Settings/Other page that work on the controller (its clock, calibration and monitor), the
// remote-control settings of a remote control the controller knows, and the Remote Control
// events page, which shows only while a remote control is in use. The simulated controller
// is connected; everything else is walked by the other walk tests. The configuration's
// single fields stand at their highest: the Settings/Other page shows the other end of
// what the walk of the Settings pages shows.
#include "app/gui_class.h"
#include "app/right_panel_widget.h"
#include "link/kd620_controller_class.h"
#include "settings/asettings_ired_tab.h"
#include "settings/monitor/ctrl_monitor.h"
#include "settings/monitor/pokaz.h"
#include "tests/sim/sim_device.h"
#include "tests/sim/sim_rcu_engine.h"
#include "tests/support/editor_walk.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/walk_runs.h"
#include "tests/support/walk_test.h"

#include <QApplication>
#include <QPushButton>
#include <QtTest>

#include <memory>

// The controller's clock reread counter at this value: read at the window's next clock tick.
constexpr int ClockReadAtNextTick = 10;

class tst_walk_connected : public walk_test
{
    Q_OBJECT

public:
    tst_walk_connected() : walk_test({"settings-other", "settings-remote", "events-remote"}, single_fields::Highest) {}

protected:
    void prepare() override;

private slots:
    void monitorWindows_data();
    void monitorWindows();
};

void tst_walk_connected::prepare()
{
    // A remote control the controller has learnt: system address 5, a code for every key.
    sim_rcu_engine *rcu = f->bus.device(1).findEngine<sim_rcu_engine>();
    QVERIFY(rcu);
    rcu->address = 5;
    for (int key = 0; key < sim_rcu_engine::KeyCount; ++key)
        rcu->codes[size_t(key)] = u8(key);
    gui_class &w = walk->window();
    w.rightPanel->connectButton->click();
    QVERIFY(f->controller->isConnected());
    // A configuration file holds no remote-control settings and no clock calibration, and an
    // open clears them: after every open the remote-control settings are read from the
    // controller again, as a user would, and the window's next clock tick reads the clock
    // and its calibration, as it does after a connect. Left to the real one-second timer,
    // that read would come or not depending on how long the open took.
    walk->setAfterOpen([this, &w] {
        w.tab_settings_ired->readDeviceButton->click();
        f->controller->clockRereadCounter = ClockReadAtNextTick;
        w.timerTimeUpdate();
    });
    QVERIFY(w.tabWidget_events->isTabEnabled(4));
}

void tst_walk_connected::monitorWindows_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("inputs") << "inputs";
    QTest::newRow("DMX output") << "DMX output";
    QTest::newRow("internal states") << "internal states";
}

// The monitor's windows open only on a connected controller. Whatever editor they hold is
// given the focus and left without typing: the configuration stays as it was.
void tst_walk_connected::monitorWindows()
{
    QFETCH(QString, window);
    gui_class &w = walk->window();
    ctrl_monitor *monitor = w.monitor;
    QPushButton *button = window == QLatin1String("inputs") ? monitor->inputsButton
        : window == QLatin1String("DMX output")             ? monitor->dmxButton
                                                            : monitor->statesButton;
    walk->showPage(*findWalkPage("settings-other"));
    const QList<QWidget *> before = QApplication::topLevelWidgets();
    button->click();
    QWidget *opened = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && !before.contains(top) && qobject_cast<pokaz *>(top))
            opened = top;
    }
    if (!opened) {
        for (pokaz *p : w.findChildren<pokaz *>()) {
            if (p->isVisible())
                opened = p;
        }
    }
    QVERIFY2(opened, "the monitor window opened");
    const walk_fingerprint reference = walk->fingerprint();
    const int boxes = walk->messageCount();
    QStringList output;
    QStringList failures;
    const QList<walk_target> targets = walk->windowTargets(opened);
    output << QStringLiteral("the %1 window: %2 editors").arg(window).arg(targets.size());
    for (const walk_target &target : targets) {
        output << QStringLiteral("  ") + target.name;
        if (target.isCell()) {
            walk->open(target);
            walk->closeLeftovers();
        } else {
            walk->giveFocus(target.widget);
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : target.widget.data(), Qt::Key_Tab);
        }
        if (walk->fingerprint() != reference)
            failures << QStringLiteral("the %1 window > %2: the configuration changed: %3")
                            .arg(window, target.name, walk->differenceFromReference());
    }
    if (walk->messageCount() > boxes)
        failures << QStringLiteral("the %1 window: a box came: %2").arg(window, walk->messagesSince(boxes).join(QLatin1Char('|')));
    opened->close();
    QCoreApplication::processEvents();
    reportWalk(output, failures);
}

QTEST_MAIN(tst_walk_connected)
#include "tst_walk_connected.moc"
