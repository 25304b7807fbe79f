#include "app/right_panel_widget.h"
#include "app/upgrade_page_launcher.h"
#include "link/usb_protocol.h"
#include "settings/monitor/ctrl_monitor.h"
#include "settings/monitor/pokaz.h"
#include "tests/sim/sim_device_protocol.h"
#include "tests/sim/sim_loader_engine.h"
#include "tests/support/link_checks.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/upgrade_file_builder.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Shapes the connected controller and the panel before the first upgrade.
using panel_setup = std::function<void(main_window_fixture &)>;

// The plain firmware of the two blocks every upgrade file here carries.
QByteArray plainBlock(int index)
{
    return upgrade_file_builder::pattern(index, 0x100);
}

} // namespace

Q_DECLARE_METATYPE(panel_setup)

class tst_upgrade_menu : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void cancelledLeavesTheMonitor();
    void upgradeClosesTheMonitorFirst();
    void verifyKeepsTheMonitor();
    void notConnectedBeforeAnyFileDialog();
    void upgradeShowsTheControllerAsItIs_data();
    void upgradeShowsTheControllerAsItIs();
    void verifyLeavesTheMonitorWindowsAsTheyWere_data();
    void verifyLeavesTheMonitorWindowsAsTheyWere();
    void anotherControllerIsNeverTaken_data();
    void anotherControllerIsNeverTaken();
    void anotherControllerWhenTheFirstIsNotBack_data();
    void anotherControllerWhenTheFirstIsNotBack();
    void aControllerLeftInItsLoader();
    void launcherCommand_data();
    void launcherCommand();

private:
    // Connects and opens the inputs and states windows; forgets the requests that took.
    void openMonitorWindows();
    // An upgrade file of blocks 1 and 4 with that version text; its path.
    QString upgradeFile(const QByteArray &version);
    // The panel and the controller object show the simulated controller as it is: its
    // serial number, its version, its mode and the buttons of that mode, its freeze.
    void checkPanelShowsTheController();
    // Attaches a second controller, 005F1234-0077 with firmware 3.00.0009, after the first
    // one, and connects to the first through the panel.
    void connectBesideAnother();
    // Runs an entry of the Upgrade menu on a file, the controller's restart bringing up its
    // loader; the texts of the boxes it showed.
    QStringList runOnFile(QAction *entry, const QString &path);
    // No reconnect dialog came, and the second controller was never taken nor asked
    // anything: only the device searches read it.
    void checkTheOtherLeftAlone();
    sim_device &device() { return f->bus.device(1); }
    sim_loader_engine &loader() { return *device().findEngine<sim_loader_engine>(); }
    QTemporaryDir folder;
    std::unique_ptr<main_window_fixture> f;
};

void tst_upgrade_menu::init()
{
    f = std::make_unique<main_window_fixture>();
}

void tst_upgrade_menu::cleanup()
{
    const QStringList problems = main_window_fixture::tearDown(f);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

void tst_upgrade_menu::openMonitorWindows()
{
    QVERIFY(f->connectAndReset());
    f->window->viewInputsAction->trigger();
    f->window->viewStatesAction->trigger();
    QCOMPARE(f->window->monitor->openWindows, u16(0x9));
    // What opening them asked of the controller is forgotten.
    f->reset();
}

void tst_upgrade_menu::cancelledLeavesTheMonitor()
{
    openMonitorWindows();
    for (QAction *entry : {f->window->upgradeAction, f->window->verifyAction})
        entry->trigger();
    QCOMPARE(f->ui.fileCaptions, QStringList(2, "Choose an upgrade file for QVR KD625 controller"));
    QCOMPARE(f->window->monitor->openWindows, u16(0x9));
    QVERIFY(f->window->viewInputsAction->isChecked());
    QVERIFY(f->bus.log.isEmpty());
}

void tst_upgrade_menu::upgradeClosesTheMonitorFirst()
{
    openMonitorWindows();
    // What the monitor had open when the upgrade first spoke to the user.
    struct probe : scripted_interaction {
        ctrl_monitor *monitor = nullptr;
        QList<u16> openAtMessage;
        int showMessage(const message_request &request) override
        {
            openAtMessage << monitor->openWindows;
            return scripted_interaction::showMessage(request);
        }
    } ui;
    ui.monitor = f->window->monitor;
    ui.fileAnswers << QStringLiteral("missing.upg");
    f->window->upgradeAction->trigger();
    QVERIFY(!ui.openAtMessage.isEmpty());
    QCOMPARE(ui.openAtMessage.first(), u16(0));
    QCOMPARE(f->window->monitor->openWindows, u16(0));
    QVERIFY(!f->window->viewInputsAction->isChecked());
    QVERIFY(!f->window->viewStatesAction->isChecked());
}

void tst_upgrade_menu::verifyKeepsTheMonitor()
{
    openMonitorWindows();
    f->ui.fileAnswers << QStringLiteral("missing.upg");
    f->window->verifyAction->trigger();
    QVERIFY(!f->ui.messages.isEmpty());  // the verification spoke
    QCOMPARE(f->window->monitor->openWindows, u16(0x9));
}

// Without a controller the user learns it before choosing a file for nothing.
void tst_upgrade_menu::notConnectedBeforeAnyFileDialog()
{
    f->ui.fileAnswers << QStringLiteral("missing.upg") << QStringLiteral("missing.upg");
    f->window->upgradeAction->trigger();
    f->window->verifyAction->trigger();
    QCOMPARE(f->ui.fileCaptions, QStringList());
    QCOMPARE(f->ui.messageTitles(), (QStringList{"Firmware upgrade", "Firmware verification"}));
    QCOMPARE(f->ui.messageTexts(), QStringList(2, "Not connected!"));
    for (const message_request &m : f->ui.messages) {
        QCOMPARE(m.icon, message_icon::Information);
        QCOMPARE(m.parent, dialog_parent::MainWindow);
    }
    QVERIFY(f->bus.log.isEmpty());
}

QString tst_upgrade_menu::upgradeFile(const QByteArray &version)
{
    upgrade_file_builder file;
    file.headerText = "KD625 firmware v_" + version;
    file.setBlock(1, plainBlock(1));
    file.setBlock(4, plainBlock(4));
    const QString path = folder.filePath(QString::fromLatin1(version) + QStringLiteral(".upg"));
    return file.write(path) ? path : QString();
}

void tst_upgrade_menu::checkPanelShowsTheController()
{
    const right_panel_widget &panel = *f->window->rightPanel;
    const sim_device &d = device();
    QCOMPARE(panel.statusLabel->text(), QStringLiteral("Connected"));
    QCOMPARE(panel.serialLabel->text(), QStringLiteral("S/N ") + d.presentedSerial().mid(2));
    QCOMPARE(panel.firmwareLabel->text(), QString::asprintf("F/W ver. %d.%02d.%04d", int(d.firmwareMajor),
                                                            int(d.firmwareMinor), int(d.firmwareBuild)));
    const bool live = d.status & sim_protocol::status::Live;
    QCOMPARE(panel.liveModeButton->isChecked(), live);
    QCOMPARE(panel.normalModeButton->isChecked(), !d.inLoader && !live);
    QCOMPARE(panel.freezeModeButton->isChecked(), bool(d.status & sim_protocol::status::Frozen));
    // Freeze serves in normal mode (in the loader the panel leaves it as it was).
    if (!d.inLoader)
        QCOMPARE(panel.freezeModeButton->isEnabled(), !live);
    QCOMPARE(f->controller->workingMode(), d.inLoader ? int(MODE_LOADER) : live ? int(MODE_LIVE) : int(MODE_NORMAL));
}

void tst_upgrade_menu::upgradeShowsTheControllerAsItIs_data()
{
    QTest::addColumn<panel_setup>("setup");
    QTest::newRow("from normal mode") << panel_setup([](main_window_fixture &) {});
    QTest::newRow("from Live") << panel_setup([](main_window_fixture &f) {
        f.window->rightPanel->liveModeButton->click();
    });
    QTest::newRow("with Freeze") << panel_setup([](main_window_fixture &f) {
        f.window->rightPanel->freezeModeButton->click();
    });
    QTest::newRow("with the loader already running") << panel_setup([](main_window_fixture &f) {
        f.window->rightPanel->disconnectButton->click();
        f.bus.device(1).inLoader = true;
        f.window->rightPanel->connectButton->click();
    });
}

// After "Upgrade successful!" the controller runs its new firmware and the window shows it
// so; the verification and a further upgrade that follow work, and the window goes on
// showing the controller as it is.
void tst_upgrade_menu::upgradeShowsTheControllerAsItIs()
{
    QFETCH(panel_setup, setup);
    QVERIFY(folder.isValid());
    f->window->rightPanel->connectButton->click();
    setup(*f);
    checkPanelShowsTheController();
    loader().upgradeVersion = sim_loader_engine::firmware_version_triple{3, 0, 12};
    const QString file = upgradeFile("3.0.12");
    f->reset();

    const auto run = [this](QAction *entry, const QString &path) {
        f->ui.clear();
        // The controller's restart brings up its loader.
        device().restartIntoLoader = true;
        f->ui.fileAnswers << path;
        entry->trigger();
    };
    run(f->window->upgradeAction, file);
    QCOMPARE(f->ui.messageTexts(), QStringList{"Upgrade successful!"});
    QVERIFY(!device().inLoader);
    QCOMPARE(int(device().firmwareBuild), 12);
    checkPanelShowsTheController();
    QCOMPARE(f->window->rightPanel->firmwareLabel->text(), QStringLiteral("F/W ver. 3.00.0012"));

    run(f->window->verifyAction, file);
    QCOMPARE(f->ui.messageTexts(), QStringList{"Verification successful!"});
    checkPanelShowsTheController();

    loader().upgradeVersion = sim_loader_engine::firmware_version_triple{3, 0, 13};
    run(f->window->upgradeAction, upgradeFile("3.0.13"));
    QCOMPARE(f->ui.messageTexts(), QStringList{"Upgrade successful!"});
    checkPanelShowsTheController();
    QCOMPARE(f->window->rightPanel->firmwareLabel->text(), QStringLiteral("F/W ver. 3.00.0013"));
}

void tst_upgrade_menu::verifyLeavesTheMonitorWindowsAsTheyWere_data()
{
    QTest::addColumn<bool>("matching");  // the flash holds the file's blocks
    QTest::addColumn<bool>("firmwareBack");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("matching file") << true << true << "Verification successful!";
    QTest::newRow("differing file") << false << true << "Verification failed!";
    QTest::newRow("the controller does not come back") << true << false << "Protocol error!";
}

// A verification that connects again to the same controller leaves the monitor windows
// open, and they go on reading it; one that loses the controller closes them as any lost
// connection does.
void tst_upgrade_menu::verifyLeavesTheMonitorWindowsAsTheyWere()
{
    QFETCH(bool, matching);
    QFETCH(bool, firmwareBack);
    QVERIFY(folder.isValid());
    if (matching) {
        for (int index : {1, 4}) {
            const QByteArray flash = upgrade_file_builder::flashImage(index, plainBlock(index));
            loader().flash.replace(int(sim_protocol::FlashBlocks[index].address), flash.size(), flash);
        }
    }
    if (!firmwareBack)
        loader().firmwareStartMs = 1000000;
    QVERIFY(f->connectAndReset());
    gui_class &w = *f->window;
    for (QAction *entry : {w.viewInputsAction, w.viewDmxOutAction, w.viewStatesAction})
        entry->trigger();
    QCOMPARE(w.monitor->openWindows, u16(0xD));
    f->reset();

    device().restartIntoLoader = true;
    f->ui.fileAnswers << upgradeFile("3.0.12");
    w.verifyAction->trigger();

    QTEST(f->ui.messageTexts().last(), "outcome");
    QCOMPARE(f->controller->isConnected(), firmwareBack);
    QCOMPARE(w.monitor->openWindows, firmwareBack ? u16(0xD) : u16(0));
    for (QAction *entry : {w.viewInputsAction, w.viewDmxOutAction, w.viewStatesAction})
        QCOMPARE(entry->isChecked(), firmwareBack);
    QCOMPARE(bool(w.monitor->inputsWindow), firmwareBack);
    QCOMPARE(bool(w.monitor->dmxWindow), firmwareBack);
    QCOMPARE(bool(w.monitor->statesWindow), firmwareBack);
    if (!firmwareBack)
        return;
    // The windows read the controller again at the next tick.
    f->reset();
    w.monitor->reload();
    const QString polled = f->bus.logTexts().join('\n');
    QVERIFY2(polled.contains(QStringLiteral("MONITOR v=0")), qPrintable(polled));
    QVERIFY2(polled.contains(QStringLiteral("READ_DMX_OUTPUT")), qPrintable(polled));
    QVERIFY2(polled.contains(QStringLiteral("MONITOR v=6")), qPrintable(polled));
    QVERIFY(f->ui.messages.isEmpty());
    QCOMPARE(w.monitor->openWindows, u16(0xD));
}

void tst_upgrade_menu::connectBesideAnother()
{
    f->bus.addDevice(QStringLiteral("005F1234-0077")).firmwareBuild = 9;
    f->window->rightPanel->connectButton->click();
    QCOMPARE(f->controller->serialText(), QStringLiteral("S/N 5F1234-0042"));
}

QStringList tst_upgrade_menu::runOnFile(QAction *entry, const QString &path)
{
    f->ui.clear();
    device().restartIntoLoader = true;
    f->ui.fileAnswers << path;
    entry->trigger();
    return f->ui.messageTexts();
}

void tst_upgrade_menu::checkTheOtherLeftAlone()
{
    QCOMPARE(f->ui.reconnectLists, QList<QStringList>());
    QCOMPARE(beyondSearches(*f, 2), QStringList());
}

void tst_upgrade_menu::anotherControllerIsNeverTaken_data()
{
    upgradeShowsTheControllerAsItIs_data();
}

// Two controllers attached: whatever the firmware operations and the send do with the
// first one (upgraded, failing in its loader, verified, differing, restarted by the send),
// the window goes on showing it as it is and the second one is never taken.
void tst_upgrade_menu::anotherControllerIsNeverTaken()
{
    QFETCH(panel_setup, setup);
    QVERIFY(folder.isValid());
    connectBesideAnother();
    setup(*f);
    checkPanelShowsTheController();
    gui_class &w = *f->window;

    loader().upgradeVersion = sim_loader_engine::firmware_version_triple{3, 0, 12};
    QCOMPARE(runOnFile(w.upgradeAction, upgradeFile("3.0.12")), QStringList{"Upgrade successful!"});
    checkPanelShowsTheController();
    // The loader fails a block: the controller stays in it, and the window shows it there.
    loader().statusAfterFrame[1] = {u32(sim_protocol::status::Failed)};
    QCOMPARE(runOnFile(w.upgradeAction, upgradeFile("3.0.13")), QStringList{"Upgrade failed!"});
    checkPanelShowsTheController();
    QVERIFY(device().inLoader);
    loader().statusAfterFrame.clear();
    loader().upgradeVersion = sim_loader_engine::firmware_version_triple{3, 0, 13};
    QCOMPARE(runOnFile(w.upgradeAction, upgradeFile("3.0.13")), QStringList{"Upgrade successful!"});
    checkPanelShowsTheController();
    QCOMPARE(w.rightPanel->firmwareLabel->text(), QStringLiteral("F/W ver. 3.00.0013"));

    QCOMPARE(runOnFile(w.verifyAction, upgradeFile("3.0.13")), QStringList{"Verification successful!"});
    checkPanelShowsTheController();
    const int differing = int(sim_protocol::FlashBlocks[4].address) + 7;
    loader().flash[differing] = char(loader().flash[differing] ^ 0x01);
    QCOMPARE(runOnFile(w.verifyAction, upgradeFile("3.0.13")),
             (QStringList{"Verification error: block 4\naddress 0x7", "Verification failed!"}));
    checkPanelShowsTheController();

    // The send restarts the controller: the window waits for it, and shows it again.
    f->ui.clear();
    w.rightPanel->sendConfButton->click();
    QCOMPARE(f->ui.messageTexts(), QStringList{"Config and data writing\n     successful!"});
    checkPanelShowsTheController();
    QVERIFY(beyondSearches(*f, 1).contains(QStringLiteral("#1 RESTART v=0 i=0")));
    checkTheOtherLeftAlone();
}

void tst_upgrade_menu::anotherControllerWhenTheFirstIsNotBack_data()
{
    QTest::addColumn<bool>("send");  // a send's restart; else an entry of the Upgrade menu
    QTest::addColumn<bool>("upgrade");
    QTest::addColumn<bool>("live");  // Live chosen before
    QTest::addColumn<QList<reconnect_answer>>("answers");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<QStringList>>("offered");  // by each reconnect dialog
    QTest::addColumn<QString>("serial");              // the panel's afterwards

    const QList<reconnect_answer> none;
    const QStringList sent{"Config and data writing\n     successful!", "Restart failed!"};
    const QList<QStringList> otherOffered{{"005F1234-0077"}};
    QTest::newRow("upgraded, the new firmware not back")
        << false << true << false << none << QStringList{"Upgrade successful!", "Protocol error!"}
        << QList<QStringList>() << "S/N ----";
    QTest::newRow("verified, the firmware not back")
        << false << false << false << none << QStringList{"Verification successful!", "Protocol error!"}
        << QList<QStringList>() << "S/N ----";
    // Only the user may take another controller: asked once the restart has waited in vain.
    QTest::newRow("sent, not back after its restart, the user cancels")
        << true << false << false << none << sent << otherOffered << "S/N ----";
    // The send's Live is not carried over to the controller the user changed to.
    QTest::newRow("sent in Live, not back, the user changes to the other")
        << true << false << true << QList<reconnect_answer>{{reconnect_answer::Change, 0}} << sent << otherOffered
        << "S/N 5F1234-0077";
}

// Two controllers attached, and the first does not come back: the connection ends, and the
// window shows no controller rather than the other one, unless the user chooses it.
void tst_upgrade_menu::anotherControllerWhenTheFirstIsNotBack()
{
    QFETCH(bool, send);
    QFETCH(bool, upgrade);
    QFETCH(bool, live);
    QFETCH(QList<reconnect_answer>, answers);
    QFETCH(QString, serial);
    QVERIFY(folder.isValid());
    for (int index : {1, 4}) {
        const QByteArray flash = upgrade_file_builder::flashImage(index, plainBlock(index));
        loader().flash.replace(int(sim_protocol::FlashBlocks[index].address), flash.size(), flash);
    }
    loader().firmwareStartMs = 1000000;
    connectBesideAnother();
    gui_class &w = *f->window;
    if (live)
        w.rightPanel->liveModeButton->click();
    for (const reconnect_answer &answer : answers)
        f->ui.reconnectAnswers.enqueue(answer);
    if (send) {
        device().restartVanishMs = 1000000;
        f->ui.clear();
        w.rightPanel->sendConfButton->click();
    } else {
        runOnFile(upgrade ? w.upgradeAction : w.verifyAction, upgradeFile("3.0.12"));
    }
    QTEST(f->ui.messageTexts(), "texts");
    QTEST(f->ui.reconnectLists, "offered");
    const bool connected = serial != QLatin1String("S/N ----");
    QCOMPARE(w.rightPanel->statusLabel->text(), connected ? QStringLiteral("Connected") : QStringLiteral("Disconnected"));
    QCOMPARE(w.rightPanel->serialLabel->text(), serial);
    QCOMPARE(f->controller->isConnected(), connected);
    if (!connected) {
        QCOMPARE(beyondSearches(*f, 2), QStringList());
        return;
    }
    // Connected as Connect connects: Normal, and nothing shown live on it.
    QCOMPARE(f->controller->workingMode(), int(MODE_NORMAL));
    QVERIFY(w.rightPanel->normalModeButton->isChecked());
    QVERIFY(!w.rightPanel->liveModeButton->isChecked());
    const QStringList other = beyondSearches(*f, 2);
    QVERIFY2(!other.join('\n').contains(QLatin1String("SET_MODE v=4")) && !other.join('\n').contains(QLatin1String("LIVE")),
             qPrintable(other.join('\n')));
}

namespace {

// The fixture's boxes and file choosers, and at each box what the panel names then.
struct panel_probe : scripted_interaction {
    const QLabel *serial = nullptr;
    QStringList serialAtBoxes;
    std::function<void(const message_request &)> atBox;
    int showMessage(const message_request &request) override
    {
        serialAtBoxes << serial->text();
        if (atBox)
            atBox(request);
        return scripted_interaction::showMessage(request);
    }
};

} // namespace

// A controller left in its loader by an upgrade cut short is plugged in again beside the
// controller the user changed to. Upgrade, verification and restart work on the controller
// the panel shows, and never write, read or restart the loader, nor does Connect take it
// while that controller is attached; an upgrade of that loader, once the user changes to
// it, ends with the controller that comes back from it.
void tst_upgrade_menu::aControllerLeftInItsLoader()
{
    QVERIFY(folder.isValid());
    gui_class &w = *f->window;
    right_panel_widget &panel = *w.rightPanel;
    sim_device &first = device();
    sim_loader_engine &firstLoader = loader();
    sim_device &second = f->bus.addDevice(QStringLiteral("005F1234-0077"));
    second.firmwareBuild = 9;
    sim_loader_engine &secondLoader = *second.findEngine<sim_loader_engine>();
    for (sim_loader_engine *l : {&firstLoader, &secondLoader})
        l->upgradeVersion = sim_loader_engine::firmware_version_triple{3, 0, 12};
    const QString file = upgradeFile("3.0.12");
    panel_probe ui;
    ui.serial = panel.serialLabel;
    const auto run = [&](QAction *entry, sim_device &restarting) {
        ui.clear();
        ui.serialAtBoxes.clear();
        f->reset();
        restarting.restartIntoLoader = true;
        ui.fileAnswers << file;
        entry->trigger();
        return ui.messageTexts();
    };

    // 0042 upgraded, and unplugged at the outcome: it stays in its loader, and is gone.
    panel.connectButton->click();
    QCOMPARE(panel.serialLabel->text(), QStringLiteral("S/N 5F1234-0042"));
    ui.atBox = [&first](const message_request &box) {
        if (box.text != QLatin1String("Upgrade successful!"))
            return;
        first.vanish();
        first.clearSchedule();
    };
    QCOMPARE(run(w.upgradeAction, first), (QStringList{"Upgrade successful!", "Protocol error!"}));
    ui.atBox = nullptr;
    QCOMPARE(panel.statusLabel->text(), QStringLiteral("Disconnected"));
    QVERIFY(first.inLoader);
    // Connect: the user changes to 0077; then 0042 is plugged in again, still in its loader.
    ui.reconnectAnswers.enqueue({reconnect_answer::Change, 0});
    panel.connectButton->click();
    QCOMPARE(ui.reconnectLists, QList<QStringList>{{"005F1234-0077"}});
    QCOMPARE(panel.serialLabel->text(), QStringLiteral("S/N 5F1234-0077"));
    first.reappear();
    const qsizetype framesBefore = firstLoader.framesTaken.size();

    QCOMPARE(run(w.upgradeAction, second), QStringList{"Upgrade successful!"});
    QCOMPARE(ui.serialAtBoxes, QStringList{"S/N 5F1234-0077"});
    QCOMPARE(panel.serialLabel->text(), QStringLiteral("S/N 5F1234-0077"));
    QCOMPARE(panel.firmwareLabel->text(), QStringLiteral("F/W ver. 3.00.0012"));
    QCOMPARE(secondLoader.framesTaken.size(), 2);
    QCOMPARE(beyondSearches(*f, 1), QStringList());

    QCOMPARE(run(w.verifyAction, second), QStringList{"Verification successful!"});
    QCOMPARE(ui.serialAtBoxes, QStringList{"S/N 5F1234-0077"});
    QCOMPARE(beyondSearches(*f, 1), QStringList());

    ui.clear();
    f->reset();
    panel.resetButton->click();
    QCOMPARE(ui.messageTexts(), QStringList());
    QCOMPARE(panel.statusLabel->text(), QStringLiteral("Connected"));
    QCOMPARE(panel.serialLabel->text(), QStringLiteral("S/N 5F1234-0077"));
    QVERIFY(beyondSearches(*f, 2).contains(QStringLiteral("#2 RESTART v=0 i=0")));
    QCOMPARE(beyondSearches(*f, 1), QStringList());
    QCOMPARE(firstLoader.framesTaken.size(), framesBefore);
    QVERIFY(first.inLoader);

    // Connect takes the controller chosen, 0077, wherever the search meets the loader.
    f->reset();
    panel.disconnectButton->click();
    panel.connectButton->click();
    QCOMPARE(panel.serialLabel->text(), QStringLiteral("S/N 5F1234-0077"));
    QCOMPARE(beyondSearches(*f, 1), QStringList());
    // With 0077 unplugged the reconnect dialog offers the loader; the user changes to it,
    // and 0077 is plugged in again: an upgrade writes the loader, and ends with 0042 back.
    second.vanish();
    ui.reconnectAnswers.enqueue({reconnect_answer::Change, 0});
    panel.connectButton->click();
    QCOMPARE(ui.reconnectLists.last(), QStringList{"005A0000-0000"});
    QCOMPARE(panel.serialLabel->text(), QStringLiteral("S/N 5A0000-0000"));
    second.reappear();
    QCOMPARE(run(w.upgradeAction, first), QStringList{"Upgrade successful!"});
    QCOMPARE(ui.serialAtBoxes, QStringList{"S/N 5A0000-0000"});
    QCOMPARE(panel.statusLabel->text(), QStringLiteral("Connected"));
    QCOMPARE(panel.serialLabel->text(), QStringLiteral("S/N 5F1234-0042"));
    QCOMPARE(panel.firmwareLabel->text(), QStringLiteral("F/W ver. 3.00.0012"));
    QVERIFY(!first.inLoader);
    QCOMPARE(firstLoader.framesTaken.size(), framesBefore + 2);
    QCOMPARE(beyondSearches(*f, 2), QStringList());
}

void tst_upgrade_menu::launcherCommand_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    const QString page = QStringLiteral("https://downloads.example/page");
    QTest::newRow("ComSpec and OS") << QStringList{"ComSpec=C:\\cmd.exe", "OS=Windows_NT"} << "C:\\cmd.exe"
                                    << QStringList{"/c", "start", page};
    QTest::newRow("ComSpec alone") << QStringList{"ComSpec=command.com"} << "command.com"
                                   << QStringList{"start", page};
    QTest::newRow("empty OS counts as set") << QStringList{"ComSpec=cmd", "OS="} << "cmd"
                                            << QStringList{"/c", "start", page};
    QTest::newRow("OS alone: the desktop opens it") << QStringList{"OS=Windows_NT"} << "" << QStringList{};
    QTest::newRow("neither: the desktop opens it") << QStringList{"PATH=/usr/bin"} << "" << QStringList{};
}

void tst_upgrade_menu::launcherCommand()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QProcessEnvironment env;
    for (const QString &variable : environment)
        env.insert(variable.section('=', 0, 0), variable.section('=', 1));
    const upgrade_page_command command = upgradePageCommand(env, QStringLiteral("https://downloads.example/page"));
    QCOMPARE(command.program, program);
    QCOMPARE(command.arguments, arguments);
}

QTEST_MAIN(tst_upgrade_menu)
#include "tst_upgrade_menu.moc"
