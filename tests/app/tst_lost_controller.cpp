// A controller that leaves in the middle of any operation of the link ends the connection as
// Disconnect does, whatever the operation and whatever the mode; one that only answers late
// stays connected.
#include "app/gui_class.h"
#include "app/right_panel_widget.h"
#include "link/usb_protocol.h"
#include "model/image_layout.h"
#include "scenes/ascene_settings_widget.h"
#include "settings/asettings_clock_widget.h"
#include "settings/asettings_ired_tab.h"
#include "settings/monitor/ctrl_monitor.h"
#include "settings/monitor/pokaz.h"
#include "tests/sim/sim_device_protocol.h"
#include "tests/sim/sim_loader_engine.h"
#include "tests/sim/sim_rcu_engine.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/upgrade_file_builder.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <map>
#include <memory>

namespace wire = sim_protocol;

namespace {

using F = main_window_fixture;
using window_action = std::function<void(F &)>;

// Where the controller is when the operation starts.
enum class start_state {
    Disconnected,
    Normal,        // connected with Normal pressed, the monitor's DMX output and states windows open
    Live,          // the same with Live pressed and the scene on stage
    Loader,        // connected to the controller's loader
};

// Which USB operation of the operation the controller leaves before.
enum class leaving_at { First, Middle, Last };

// One operation of the link as the user starts it from the window.
struct link_operation {
    const char *name;
    start_state start;
    window_action act;
    // Patterns of the boxes the operation may show (each shown once at most), and how many
    // of them one failure may show at most.
    QStringList boxes;
    int mostBoxes;
    // For the controller that only answers late: the request that times out, and how many
    // times in a row (0: the operation is not in that table).
    u8 lateRequest = 0;
    int lateTimes = 0;
};

QTemporaryDir *folder = nullptr;

// The upgrade file: blocks 1 and 4 of these plain bytes.
constexpr int UpgradeBlocks[] = {1, 4};

QByteArray plainBlock(int index)
{
    return upgrade_file_builder::pattern(index, 0x100);
}

QString upgradeFilePath()
{
    const QString path = folder->filePath(QStringLiteral("firmware.upg"));
    if (!QFile::exists(path)) {
        upgrade_file_builder file;
        file.headerText = "KD625 firmware v_3.0.12";
        for (int index : UpgradeBlocks)
            file.setBlock(index, plainBlock(index));
        file.write(path);
    }
    return path;
}

window_action chooseFileAnd(QAction *gui_class::*entry)
{
    return [entry](F &f) {
        f.ui.fileAnswers << upgradeFilePath();
        (f.window.get()->*entry)->trigger();
    };
}

window_action click(QPushButton *right_panel_widget::*button)
{
    return [button](F &f) { (f.window->rightPanel->*button)->click(); };
}

const QStringList upgradeBoxes{"Current version reading error!", "Protocol error!", "Writing error!",
                               "Upgrade failed!", "Upgrade successful!", "Not connected!",
                               "Cannot initiate monitoring!"};
const QStringList verifyBoxes{"Protocol error!", "Control error!", "Writing error!", "Reading error!",
                              "Incorrect structure of block \\d", "Verification failed!",
                              "Verification successful!", "Not connected!"};
const QStringList monitorBoxes{"Cannot read inputs' configuration!", "Cannot read inputs' states!",
                               "Cannot initiate monitoring!", "Cannot initiate reading!", "Control error!",
                               "Protocol error!", "Reading error!"};

QList<link_operation> operations()
{
    using S = start_state;
    namespace r = wire::request;
    const QStringList sendBoxes{"Config and data writing\n     failed!", "Config and data writing\n     successful!",
                                "Restart failed!"};
    return {
        {"connect", S::Disconnected, click(&right_panel_widget::connectButton), {"Not connected!"}, 1},
        {"send", S::Normal, click(&right_panel_widget::sendConfButton), sendBoxes, 2},
        {"send in Live", S::Live, click(&right_panel_widget::sendConfButton), sendBoxes, 2},
        {"read", S::Normal, click(&right_panel_widget::readConfButton),
         {"Configuration reading\n failed!", "Configuration reading\nsuccessful!"}, 1},
        {"live scene", S::Normal, click(&right_panel_widget::liveModeButton), {}, 0},
        {"live level", S::Live, [](F &f) { f.controller->send_new_val(f.window->scenePage->sceneTable->currentRow(), 3); },
         {}, 0},
        {"normal mode", S::Live, click(&right_panel_widget::normalModeButton), {}, 0},
        {"freeze", S::Normal, click(&right_panel_widget::freezeModeButton),
         {"Controller not frozen!", "Controller still frozen!"}, 2},
        {"restart", S::Normal, click(&right_panel_widget::resetButton), {"Restart failed!"}, 1},
        {"restart in Live", S::Live, click(&right_panel_widget::resetButton), {"Restart failed!"}, 1},
        {"clock read", S::Normal, [](F &f) { f.window->timerTimeUpdate(); }, {}, 0, r::ReadClock, 10},
        {"clock read in Live", S::Live, [](F &f) { f.window->timerTimeUpdate(); }, {}, 0, r::ReadClock, 10},
        {"clock set", S::Normal, [](F &f) { f.window->clockSettings->setButton->click(); },
         {"Date and time setting\nerror!", "Date and time setting\nsuccessful!"}, 1, r::SetClock, 1},
        {"calibration", S::Normal,
         [](F &f) {
             asettings_clock_widget &page = *f.window->clockSettings;
             page.calibrationGroup->setChecked(true);
             page.calibrationSpin->setValue(-4);
             page.calibrationSetButton->click();
         },
         {"Operation failed!"}, 1, r::ClockCalibration, 1},
        {"event generator", S::Normal, [](F &f) { f.window->generateButton->click(); }, {"Control error!"}, 1,
         r::FireEvent, 10},
        {"remote control: read", S::Normal, [](F &f) { f.window->tab_settings_ired->readDeviceButton->click(); },
         {"RCU key code reading failed!"}, 1, r::Rcu, 10},
        {"remote control: send", S::Normal, [](F &f) { f.window->tab_settings_ired->sendDeviceButton->click(); },
         {"RCU key code writing failed!", "key no. \\d+", "RCU address writing failed!", "RCU data saving failed!"}, 2,
         r::Rcu, 10},
        {"remote control: get code", S::Normal,
         [](F &f) {
             asettings_ired_tab &page = *f.window->tab_settings_ired;
             page.keyTable->setCurrentIndex(page.keyTable->model()->index(30, 0));
             page.getCodeButton->click();
         },
         {"Operation failed!"}, 1, r::Rcu, 10},
        {"remote control: get address", S::Normal, [](F &f) { f.window->tab_settings_ired->getAddrButton->click(); },
         {"Operation failed!"}, 1, r::Rcu, 10},
        {"monitor: opening the inputs window", S::Normal, [](F &f) { f.window->monitor->inputsButton->click(); },
         monitorBoxes, 1},
        {"monitor: a polling cycle", S::Normal, [](F &f) { f.window->monitor->reload(); }, monitorBoxes, 1, r::Monitor,
         5},
        {"monitor: a polling cycle in Live", S::Live, [](F &f) { f.window->monitor->reload(); }, monitorBoxes, 1},
        {"monitor: closing the DMX output window", S::Normal, [](F &f) { f.window->viewDmxOutAction->trigger(); },
         monitorBoxes, 1, r::Monitor, 5},
        {"upgrade", S::Normal, chooseFileAnd(&gui_class::upgradeAction), upgradeBoxes, 3, r::FirmwareVersion, 10},
        {"upgrade: the announcement", S::Normal, chooseFileAnd(&gui_class::upgradeAction), upgradeBoxes, 3,
         r::FirmwareUpgrade, 1},
        {"upgrade in Live", S::Live, chooseFileAnd(&gui_class::upgradeAction), upgradeBoxes, 3},
        {"upgrade from the loader", S::Loader, chooseFileAnd(&gui_class::upgradeAction), upgradeBoxes, 3,
         r::FirmwareUpgrade, 1},
        {"verification", S::Normal, chooseFileAnd(&gui_class::verifyAction), verifyBoxes, 3, r::FirmwareReadBlock, 1},
        {"verification in Live", S::Live, chooseFileAnd(&gui_class::verifyAction), verifyBoxes, 3},
        {"verification from the loader", S::Loader, chooseFileAnd(&gui_class::verifyAction), verifyBoxes, 3,
         r::FirmwareReadBlock, 1},
    };
}

const link_operation &operationNamed(const QString &name)
{
    static const QList<link_operation> all = operations();
    for (const link_operation &op : all) {
        if (QLatin1String(op.name) == name)
            return op;
    }
    qFatal("no operation %s", qPrintable(name));
}

// What the window held before the operation, to compare with afterwards.
struct held_configuration {
    QByteArray image;
    QByteArray keyCodes;
    u8 address = 0;
};

held_configuration heldBy(const kd620_controller_class &c)
{
    return {QByteArray(reinterpret_cast<const char *>(c.confData), int(image_layout::ImageSize)),
            QByteArray(reinterpret_cast<const char *>(c.rcuKeyCodes), 64), c.rcuAddress};
}

} // namespace

Q_DECLARE_METATYPE(leaving_at)

class tst_lost_controller : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void leavingEndsTheConnection_data();
    void leavingEndsTheConnection();
    void answeringLateStaysConnected_data();
    void answeringLateStaysConnected();

private:
    // A new window on a new simulated bus, brought into the operation's start state; what
    // that took is forgotten. Every transfer takes a millisecond of virtual time.
    void start(const link_operation &op);
    // The operation's USB operations when nothing goes wrong.
    int operationCount(const link_operation &op);
    // Each box an allowed one, none twice, no more than the operation may show.
    void checkBoxes(const link_operation &op);
    sim_device &device() { return f->bus.device(1); }

    std::unique_ptr<F> f;
    held_configuration before;
    std::map<QString, int> counts;
};

void tst_lost_controller::initTestCase()
{
    folder = new QTemporaryDir;
    QVERIFY(folder->isValid());
}

void tst_lost_controller::cleanupTestCase()
{
    delete folder;
    folder = nullptr;
}

void tst_lost_controller::cleanup()
{
    if (!f)
        return;
    const QStringList problems = F::tearDown(f);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

void tst_lost_controller::start(const link_operation &op)
{
    if (f)
        F::tearDown(f);
    f = std::make_unique<F>();
    virtual_clock *clock = &f->clock;
    f->bus.beforeOperation = [clock] { clock->advance(1); };
    gui_class &w = *f->window;
    if (op.start == start_state::Loader)
        device().inLoader = true;
    // An upgrade or a verification restarts the controller into its loader, whose flash
    // holds the upgrade file's firmware.
    device().restartIntoLoader = true;
    for (int index : UpgradeBlocks) {
        const QByteArray flash = upgrade_file_builder::flashImage(index, plainBlock(index));
        device().findEngine<sim_loader_engine>()->flash.replace(int(wire::FlashBlocks[index].address), flash.size(),
                                                                flash);
    }
    // A remote-control address stored, so that the address's own controls serve.
    f->controller->rcuAddress = 5;
    w.tab_settings_ired->showStoredAddress();
    if (op.start != start_state::Disconnected)
        w.rightPanel->connectButton->click();
    if (op.start == start_state::Normal || op.start == start_state::Live) {
        w.viewDmxOutAction->trigger();
        w.viewStatesAction->trigger();
        QCOMPARE(w.monitor->openWindows, u16(0xC));
    }
    if (op.start == start_state::Live) {
        w.rightPanel->liveModeButton->click();
        QVERIFY(device().status & wire::status::Live);
    }
    // The stores as a send would pack them: the image changes only by what comes in.
    f->controller->packStores();
    before = heldBy(*f->controller);
    f->reset();
}

int tst_lost_controller::operationCount(const link_operation &op)
{
    const auto known = counts.find(QLatin1String(op.name));
    if (known != counts.end())
        return known->second;
    start(op);
    op.act(*f);
    const int count = int(f->bus.log.size());
    counts[QLatin1String(op.name)] = count;
    return count;
}

void tst_lost_controller::checkBoxes(const link_operation &op)
{
    const QStringList texts = f->ui.messageTexts();
    QVERIFY2(texts.size() <= op.mostBoxes, qPrintable(texts.join(" | ")));
    for (int i = 0; i < texts.size(); ++i) {
        QVERIFY2(texts.indexOf(texts[i]) == i, qPrintable("shown twice: " + texts[i]));
        bool allowed = false;
        for (const QString &pattern : op.boxes)
            allowed = allowed || QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(texts[i]).hasMatch();
        QVERIFY2(allowed, qPrintable("not the operation's own box: " + texts[i]));
    }
}

void tst_lost_controller::leavingEndsTheConnection_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<leaving_at>("at");
    for (const link_operation &op : operations()) {
        QTest::addRow("%s, leaving at the first USB operation", op.name) << QString::fromLatin1(op.name)
                                                                         << leaving_at::First;
        QTest::addRow("%s, leaving at a middle one", op.name) << QString::fromLatin1(op.name) << leaving_at::Middle;
        QTest::addRow("%s, leaving at the last one", op.name) << QString::fromLatin1(op.name) << leaving_at::Last;
    }
}

// The controller is unplugged just before one USB operation of the operation and stays
// away. The operation tells its own failure once, the connection ends as Disconnect ends
// it (the panel, the monitor's windows, the controller object), no stop request goes to
// the gone controller, the configuration and the key table stay as they were, and Connect
// works again once the controller is back.
void tst_lost_controller::leavingEndsTheConnection()
{
    QFETCH(QString, operation);
    QFETCH(leaving_at, at);
    const link_operation &op = operationNamed(operation);
    const int count = operationCount(op);
    QVERIFY(count > 0);
    const int leaveAt = at == leaving_at::First ? 0 : at == leaving_at::Middle ? count / 2 : count - 1;

    start(op);
    sim_device *d = &device();
    sim_usb_bus *bus = &f->bus;
    virtual_clock *clock = &f->clock;
    bus->beforeOperation = [=] {
        clock->advance(1);
        if (bus->log.size() == leaveAt) {
            // Unplugged: gone, and nothing it had scheduled brings it back.
            d->vanish();
            d->clearSchedule();
        }
    };
    op.act(*f);
    const QStringList log = f->bus.logTexts();
    QVERIFY2(log.size() > leaveAt, qPrintable(log.join('\n')));

    checkBoxes(op);
    gui_class &w = *f->window;
    const right_panel_widget &panel = *w.rightPanel;
    QCOMPARE(f->controller->connected, 0);
    QVERIFY(!f->controller->isConnected());
    QCOMPARE(f->controller->workingMode(), int(MODE_NONE));
    QCOMPARE(panel.statusLabel->text(), QStringLiteral("Disconnected"));
    QCOMPARE(panel.serialLabel->text(), QStringLiteral("S/N ----"));
    QCOMPARE(panel.firmwareLabel->text(), QStringLiteral("F/W ver. ----"));
    QVERIFY(!panel.normalModeButton->isChecked());
    QVERIFY(!panel.liveModeButton->isChecked());
    QVERIFY(!panel.freezeModeButton->isChecked());
    QCOMPARE(w.monitor->openWindows, u16(0));
    QVERIFY(!w.monitor->inputsWindow && !w.monitor->dmxWindow && !w.monitor->statesWindow);
    QVERIFY(!w.viewDmxOutAction->isChecked());
    QVERIFY(!w.viewStatesAction->isChecked());
    // A stop request is sent only as what the operation begins with (closing the DMX output
    // window, or before an upgrade), never once the controller has failed another request.
    const auto isStop = [](const QString &request) { return request.startsWith(QLatin1String("#1 MONITOR v=3")); };
    qsizetype firstOther = 0;
    while (firstOther < log.size() && isStop(log[firstOther]))
        ++firstOther;
    for (const QString &request : log.mid(firstOther))
        QVERIFY2(!isStop(request), "a stop request to a controller that failed");
    // Only a read that got the whole configuration before the controller left replaces it.
    const held_configuration after = heldBy(*f->controller);
    if (!f->ui.messageTexts().contains(QStringLiteral("Configuration reading\nsuccessful!")))
        QVERIFY(after.image == before.image);
    QCOMPARE(after.keyCodes, before.keyCodes);
    QCOMPARE(after.address, before.address);

    // Plugged in again, the controller is connected by a plain Connect.
    d->reappear();
    f->clock.advance(3000);
    f->ui.clear();
    w.rightPanel->connectButton->click();
    QVERIFY2(f->ui.messages.isEmpty(), qPrintable(f->ui.messageTexts().join(" | ")));
    QCOMPARE(f->controller->connected, 1);
    QVERIFY(f->controller->isConnected());
    QCOMPARE(panel.statusLabel->text(), QStringLiteral("Connected"));
    QCOMPARE(panel.serialLabel->text(), QStringLiteral("S/N ") + d->presentedSerial().mid(2));
}

void tst_lost_controller::answeringLateStaysConnected_data()
{
    QTest::addColumn<QString>("operation");
    for (const link_operation &op : operations()) {
        if (op.lateTimes > 0)
            QTest::addRow("%s", op.name) << QString::fromLatin1(op.name);
    }
}

// The controller answers too late for the operation's own request (every try of it times
// out) but is there and answers its status: the operation fails with its own message and
// the controller stays connected.
void tst_lost_controller::answeringLateStaysConnected()
{
    QFETCH(QString, operation);
    const link_operation &op = operationNamed(operation);
    start(op);
    for (int i = 1; i <= op.lateTimes; ++i)
        device().injectOnRequest(op.lateRequest, i, sim_fault::timeout());

    op.act(*f);
    QVERIFY2(f->bus.logTexts().join('\n').contains(QLatin1String("!timeout")), "the late request was made");

    checkBoxes(op);
    const right_panel_widget &panel = *f->window->rightPanel;
    QCOMPARE(f->controller->connected, 1);
    QVERIFY(f->controller->isConnected());
    QVERIFY(!f->statusSignals.contains(false) || f->statusSignals.last());
    QCOMPARE(panel.statusLabel->text(), QStringLiteral("Connected"));
    QCOMPARE(panel.serialLabel->text(), QStringLiteral("S/N ") + device().presentedSerial().mid(2));
}

QTEST_MAIN(tst_lost_controller)
#include "tst_lost_controller.moc"
