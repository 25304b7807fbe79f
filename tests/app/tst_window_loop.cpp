#include "model/application_identity.h"
#include "app/gui_class.h"
#include "app/language_list.h"
#include "app/parameters_file.h"
#include "app/program_files.h"
#include "app/right_panel_widget.h"
#include "app/varidex_main.h"
#include "app/widget_user_interaction.h"
#include "events/aevents_clock_widget.h"
#include "events/aevents_conf_widget.h"
#include "events/aevents_dlyd_widget.h"
#include "events/aevents_dmxout_widget.h"
#include "events/aevents_inputs_widget.h"
#include "events/aevents_ired_widget.h"
#include "events/aevents_vkeys_widget.h"
#include "link/kd620_controller_class.h"
#include "model/event_code.h"
#include "model/image_layout.h"
#include "programs/aprogram_conf_widget.h"
#include "programs/aprogram_settings_widget.h"
#include "programs/aseq_conf_widget.h"
#include "programs/aseq_settings_widget.h"
#include "scenes/amask_settings_widget.h"
#include "scenes/ascene_settings_widget.h"
#include "settings/monitor/ctrl_monitor.h"
#include "tests/sim/sim_device_protocol.h"
#include "tests/sim/sim_usb_bus.h"
#include "tests/support/file_dialog_driver.h"
#include "tests/support/scripted_interaction.h"
#include "tests/support/virtual_clock.h"
#include "widgets/main_tabs.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QGroupBox>
#include <QPushButton>
#include <QSpinBox>
#include <QPointer>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>

namespace {

// The translation files the build makes beside the program.
QString builtTranslation(const QString &code)
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../app/Varidex625_")) + code
        + QStringLiteral(".qm");
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The scripted boxes and file choosers, with the main window's title set as the program
// sets it.
struct titling_interaction : scripted_interaction {
    widget_user_interaction widgets;
    void setMainWindowTitle(const QString &title) override
    {
        scripted_interaction::setMainWindowTitle(title);
        widgets.setMainWindowTitle(title);
    }
};

// What the window shows of the connection and the file: the title and the right panel's
// status, clock, serial and firmware labels, their colours, and every button of the panel
// as enabled (e) or not, checked (+) or not.
struct connection_look {
    QString title;
    QString status;
    QString clock;
    QString serial;
    QString firmware;
    QColor statusColour;
    QColor deviceBoxColour;
    QStringList buttons;

    static connection_look of(const gui_class &w)
    {
        const right_panel_widget &p = *w.rightPanel;
        connection_look look{w.windowTitle(), p.statusLabel->text(), p.clockLabel->text(), p.serialLabel->text(),
                             p.firmwareLabel->text(), p.statusLabel->palette().color(QPalette::WindowText),
                             p.deviceInfoBox->palette().color(QPalette::Window), {}};
        for (const QPushButton *b : {p.sendConfButton, p.readConfButton, p.saveConfToFileButton, p.readConfFromFileButton,
                                     p.clearConfButton, p.connectButton, p.disconnectButton, p.resetButton,
                                     p.liveModeButton, p.normalModeButton, p.freezeModeButton})
            look.buttons << QStringLiteral("%1%2").arg(b->isEnabled() ? "e" : "-", b->isChecked() ? "+" : "-");
        return look;
    }
    // All but the texts that the language decides.
    QStringList untranslated() const
    {
        return QStringList{title, clock, statusColour.name(), deviceBoxColour.name()} + buttons;
    }
    QStringList all() const { return untranslated() + QStringList{status, serial, firmware}; }
};

// What the user did on the first window after opening the file.
using window_step = std::function<void(gui_class &)>;

// What the window shows as current: the tabs chosen at every level, and the current item
// of every page, each as "name value".
QStringList shownSelections(const gui_class &w)
{
    const aprogram_settings_widget &programs = *w.programPage;
    QStringList shown{
        QStringLiteral("main tab %1").arg(w.tabWidget_main->currentIndex()),
        QStringLiteral("events tab %1").arg(w.tabWidget_events->currentIndex()),
        QStringLiteral("settings tab %1").arg(w.tabWidget_settings->currentIndex()),
        QStringLiteral("scene tab %1").arg(w.scenePage->sceneTabs->currentIndex()),
        QStringLiteral("scene %1 row %2").arg(w.scenePage->currentScene).arg(w.scenePage->sceneTable->currentRow()),
        QStringLiteral("mask tab %1").arg(w.maskPage->maskTabs->currentIndex()),
        QStringLiteral("mask %1 row %2").arg(w.maskPage->currentMask).arg(w.maskPage->maskTable->currentRow()),
        QStringLiteral("program tab %1").arg(programs.programTabs->currentIndex()),
        QStringLiteral("program %1 row %2").arg(programs.currentProgram).arg(programs.programTable->currentRow()),
        QStringLiteral("step %1").arg(programs.stepTable->currentIndex().row()),
        QStringLiteral("sequence %1 row %2")
            .arg(w.sequencePage->currentSequence)
            .arg(w.sequencePage->sequenceTable->currentRow()),
    };
    const aevents_page_base *eventPages[] = {w.inputEventsPage,    w.clockEventsPage,  w.internalEventsPage,
                                             w.delayedEventsPage,  w.remoteEventsPage, w.dmxOutEventsPage};
    for (const aevents_page_base *page : eventPages)
        shown << QStringLiteral("event %1 row %2").arg(page->currentEvent).arg(page->eventList->currentRow());
    return shown;
}

// The scene a live frame shows: the scene of the configuration with the same levels, -1
// for none. Each scene the tests show has levels of its own.
int sceneOfLiveFrame(const kd620_controller_class &c, const QByteArray &levels)
{
    for (int scene = 0; scene < int(image_layout::SceneCount); ++scene) {
        const char *stored = reinterpret_cast<const char *>(c.confData + image_layout::sceneLevel(u32(scene), 0));
        if (levels == QByteArray::fromRawData(stored, int(image_layout::ChannelCount)))
            return scene;
    }
    return -1;
}

} // namespace

Q_DECLARE_METATYPE(window_step)

class tst_window_loop : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void languageChangeRebuildsTheWindow();
    void unwritableParametersFile();
    void startsWithTheFileGiven();
    void startedInTheUsersFolderWithItsOwnFilesElsewhere();
    void languageChangeKeepsTheConnectionAndTheTitle_data();
    void languageChangeKeepsTheConnectionAndTheTitle();
    void languageChangeKeepsWhatTheWindowShows_data();
    void languageChangeKeepsWhatTheWindowShows();
    void programsTabOfTheNewWindowTakesTheStage();
    void sequencesTabOfTheNewWindowHasNoStepChosen();
    void viewEntriesFollowTheMonitorAcrossALanguageChange();

private:
    // Starts the program in the working directory and runs its windows; each step runs
    // once in the event loop of the window then shown, and the last one closes it.
    int run(const QStringList &arguments, const QList<std::function<void(gui_class &)>> &steps);

    scripted_interaction *ui = nullptr;
    sim_usb_bus *bus = nullptr;

    QTemporaryDir dir;
    QString previousDir;
    QList<QPointer<gui_class>> windows;
};

void tst_window_loop::init()
{
    previousDir = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    QVERIFY(QFile::copy(builtTranslation(QStringLiteral("de")), QStringLiteral("Varidex625_de.qm")));
    windows.clear();
}

void tst_window_loop::cleanup()
{
    QDir::setCurrent(previousDir);
    QDir(dir.path()).removeRecursively();
    QDir().mkpath(dir.path());
}

int tst_window_loop::run(const QStringList &arguments, const QList<std::function<void(gui_class &)>> &steps)
{
    virtual_clock clock;
    titling_interaction interaction;
    ui = &interaction;
    sim_usb_bus simulatedBus;
    bus = &simulatedBus;
    simulatedBus.addDevice(QStringLiteral("005F1234-0042")).stateFlag = 1;
    QObject translators;
    startUp(arguments, &translators);
    // Each step waits for the window the previous one asked for.
    std::function<void(int)> schedule = [&](int index) {
        if (index >= steps.size())
            return;
        QTimer::singleShot(0, [&, index] {
            if (requestedLanguage != -1) {
                schedule(index);
                return;
            }
            auto *window = qobject_cast<gui_class *>(mainWindow);
            windows << window;
            steps[index](*window);
            schedule(index + 1);
        });
    };
    schedule(0);
    const int result = runMainWindows();
    shutDown();
    ui = nullptr;
    bus = nullptr;
    return result;
}

void tst_window_loop::languageChangeRebuildsTheWindow()
{
    kd620_controller_class *controller = nullptr;
    const int result = run(
        {"varidex625", "-L", "text", "-x"},
        {
            [&](gui_class &w) {
                // No parameters file: "pl" matches nothing, so the last translation found.
                QCOMPARE(languageList.size(), 2);
                QCOMPARE(languageList[1].name, QStringLiteral("Deutsch"));
                QCOMPARE(currentLanguage, 1);
                QCOMPARE(w.languageMenu->actions().size(), 2);
                QCOMPARE(w.fileMenu->title(), QStringLiteral("&Datei"));
                controller = w.controller;
                w.setProperty("firstWindow", true);
                QCOMPARE(controller->optionL, QStringLiteral("text"));
                controller->sceneDescs[0] = QStringLiteral("kept");
                controller->setConnection(true);
                QVERIFY(controller->isConnected());
                w.languageMenu->actions()[0]->trigger();  // English
            },
            [&](gui_class &w) {
                QCOMPARE(currentLanguage, 0);
                QVERIFY(!w.property("firstWindow").isValid());  // a new window
                QCOMPARE(w.fileMenu->title(), QStringLiteral("&File"));
                QCOMPARE(w.controller, controller);
                QCOMPARE(currentController->sceneDescs[0], QStringLiteral("kept"));
                QVERIFY(controller->isConnected());
                QVERIFY(ui->messages.isEmpty());
                QCOMPARE(languageList[0].action, w.languageMenu->actions()[0]);
                w.languageMenu->actions()[0]->trigger();  // the language in use: nothing
                QCOMPARE(requestedLanguage, -1);
                w.exitAction->trigger();
            },
        });
    QCOMPARE(result, 0);
    QCOMPARE(windows.size(), 2);
    QVERIFY(windows[0].isNull() && windows[1].isNull());  // both deleted
    QCOMPARE(readSavedLanguage(parametersFileName).code, QStringLiteral("en"));
    QVERIFY(contents(parametersFileName).contains("<lang_name>English</lang_name>"));
    QCOMPARE(currentController, nullptr);
    QCOMPARE(mainWindow, nullptr);
}

void tst_window_loop::unwritableParametersFile()
{
    // The parameters file cannot be replaced: the change still holds for this run.
    QVERIFY(QDir().mkdir(parametersFileName));
    QStringList warnings;
    run({"varidex625"}, {
                            [](gui_class &w) { w.languageMenu->actions()[0]->trigger(); },
                            [&](gui_class &w) {
                                QCOMPARE(currentLanguage, 0);
                                warnings = ui->messageTitles() + ui->messageTexts();
                                QCOMPARE(ui->messages.first().icon, message_icon::Warning);
                                w.close();
                            },
                        });
    QCOMPARE(windows.size(), 2);
    // The German window, the one the language was chosen in, says so.
    // The warning then says why.
    QCOMPARE(warnings.size(), 2);
    QCOMPARE(warnings[0], QStringLiteral("Warnung!"));
    const QString cannot = QStringLiteral("Die neue Sprache kann nicht gespeichert werden!\n\n");
    QVERIFY2(warnings[1].startsWith(cannot) && warnings[1].size() > cannot.size(), qPrintable(warnings[1]));
}

void tst_window_loop::startsWithTheFileGiven()
{
    const QString file = dir.filePath(QStringLiteral("show.cfg625"));
    {
        scripted_interaction quiet;
        kd620_controller_class saved;
        saved.sceneDescs[0] = QStringLiteral("from the file");
        saved.write_confDataToFile(file, false);
        QVERIFY(QFile::exists(file));
    }
    QString title;
    QString scene;
    run({"varidex625", "-C", file}, {[&](gui_class &w) {
            title = w.windowTitle();
            scene = w.controller->sceneDescs[0];
            w.close();
        }});
    QCOMPARE(scene, QStringLiteral("from the file"));
    QCOMPARE(title, application_identity::name());
}

// As ./run.sh starts it: in the folder the user works in, told where its own files are.
// The file the user names is theirs, the file dialogs open in their folder, the Language
// menu offers the translations beside the program, and the language chosen is kept there
// for the next start; the user's folder gets none of the program's files.
void tst_window_loop::startedInTheUsersFolderWithItsOwnFilesElsewhere()
{
    const QString programFolder = dir.filePath(QStringLiteral("build-release/app"));
    const QString shows = dir.filePath(QString::fromUtf8("projekty oświetlenie"));
    const QString userFolder = shows + QStringLiteral("/varidex625");
    QVERIFY(QDir().mkpath(programFolder));
    QVERIFY(QDir().mkpath(userFolder));
    for (const QString &code : {QStringLiteral("pl"), QStringLiteral("de")})
        QVERIFY(QFile::copy(builtTranslation(code), programFolder + QStringLiteral("/Varidex625_%1.qm").arg(code)));
    {
        scripted_interaction quiet;
        kd620_controller_class saved;
        saved.sceneDescs[0] = QStringLiteral("witryna");
        saved.write_confDataToFile(shows + QString::fromUtf8("/witryna zima.cfg625"), false);
    }
    QVERIFY(QFile::exists(shows + QString::fromUtf8("/witryna zima.cfg625")));
    QVERIFY(QDir::setCurrent(userFolder));
    qputenv(programFilesVariable, QFile::encodeName(programFolder));
    const auto forget = qScopeGuard([] { qunsetenv(programFilesVariable); });

    QString scene;
    QString firstLanguage;
    QStringList languages;
    QStringList dialogFolders;
    run({"varidex625", "-C", QString::fromUtf8("../witryna zima.cfg625")},
        {
            [&](gui_class &w) {
                scene = w.controller->sceneDescs[0];
                firstLanguage = languageList[currentLanguage].name;
                for (const QAction *action : w.languageMenu->actions())
                    languages << action->text();
                file_dialog_driver driver;  // the real dialogs, cancelled
                w.rightPanel->saveConfToFileButton->click();
                w.rightPanel->readConfFromFileButton->click();
                dialogFolders = driver.foldersShown;
                w.languageMenu->actions()[0]->trigger();  // English
            },
            [](gui_class &w) { w.close(); },
        });
    QCOMPARE(scene, QStringLiteral("witryna"));
    QCOMPARE(firstLanguage, QStringLiteral("Polski"));  // nothing saved yet
    std::sort(languages.begin() + 1, languages.end());  // the folder lists its files unsorted
    QCOMPARE(languages, (QStringList{"English", "Deutsch", "Polski"}));
    const QString here = QFileInfo(userFolder).canonicalFilePath();
    QCOMPARE(dialogFolders, (QStringList{here, here}));
    QCOMPARE(readSavedLanguage(programFolder + QLatin1Char('/') + parametersFileName).code, QStringLiteral("en"));
    QCOMPARE(QDir(userFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());

    int nextLanguage = -1;
    run({"varidex625"}, {[&](gui_class &w) {
            nextLanguage = currentLanguage;
            w.close();
        }});
    QCOMPARE(nextLanguage, 0);
}

void tst_window_loop::languageChangeKeepsTheConnectionAndTheTitle_data()
{
    QTest::addColumn<bool>("connecting");
    QTest::addColumn<window_step>("step");
    QTest::addColumn<QString>("status");  // in English afterwards
    QTest::addColumn<QString>("buttons"); // Normal, Live, Freeze checked, Freeze enabled

    const window_step nothing = [](gui_class &) {};
    QTest::newRow("connected, Normal") << true << nothing << "Connected" << "N+ L- F- f+";
    QTest::newRow("connected, frozen") << true
                                       << window_step([](gui_class &w) { w.rightPanel->freezeModeButton->click(); })
                                       << "Connected" << "N+ L- F+ f+";
    QTest::newRow("connected, Live") << true
                                     << window_step([](gui_class &w) { w.rightPanel->liveModeButton->click(); })
                                     << "Connected" << "N- L+ F- f-";
    // Freeze stays enabled after a lost connection.
    QTest::newRow("connection lost")
        << true << window_step([](gui_class &w) { w.controller->dropConnection(); }) << "Disconnected"
        << "N- L- F- f+";
    QTest::newRow("never connected") << false << nothing << "Disconnected" << "N- L- F- f-";
}

// The controller keeps the configuration and the connection across a language change; the
// new window shows them as the old one did: the file in the title, the connection, the
// working mode, the Freeze the user chose. Nothing is asked of the controller for that.
void tst_window_loop::languageChangeKeepsTheConnectionAndTheTitle()
{
    QFETCH(bool, connecting);
    QFETCH(window_step, step);
    QFETCH(QString, status);
    QFETCH(QString, buttons);
    const QString file = dir.filePath(QStringLiteral("evening.cfg625"));
    {
        scripted_interaction quiet;
        kd620_controller_class saved;
        saved.sceneDescs[0] = QStringLiteral("evening");
        saved.write_confDataToFile(file, false);
    }
    auto modeButtons = [](const gui_class &w) {
        const right_panel_widget &p = *w.rightPanel;
        auto mark = [](bool on) { return on ? QStringLiteral("+") : QStringLiteral("-"); };
        return QStringLiteral("N%1 L%2 F%3 f%4")
            .arg(mark(p.normalModeButton->isChecked()), mark(p.liveModeButton->isChecked()),
                 mark(p.freezeModeButton->isChecked()), mark(p.freezeModeButton->isEnabled()));
    };
    const QRegularExpression modeRequest(QStringLiteral("SET_MODE|FREEZE|STATE_FLAG"));
    connection_look german;
    connection_look english;
    connection_look germanAgain;
    qsizetype logBefore = 0;
    QStringList requestsDuringTheChanges;
    bool frozenAfter = false;
    QStringList controllerTexts;

    run({"varidex625"},
        {
            [&](gui_class &w) {
                QCOMPARE(currentLanguage, 1);
                if (connecting) {
                    w.rightPanel->connectButton->click();
                    QVERIFY(QMetaObject::invokeMethod(w.clockTimer, "timeout"));
                }
                ui->fileAnswers.enqueue(file);
                w.rightPanel->readConfFromFileButton->click();
                QCOMPARE(w.controller->sceneDescs[0], QStringLiteral("evening"));
                step(w);
                QCOMPARE(modeButtons(w), buttons);
                german = connection_look::of(w);
                logBefore = bus->log.size();
                w.languageMenu->actions()[0]->trigger();  // English
            },
            [&](gui_class &w) {
                QCOMPARE(currentLanguage, 0);
                english = connection_look::of(w);
                controllerTexts = QStringList{w.controller->serialText(), w.controller->firmwareText()};
                QCOMPARE(modeButtons(w), buttons);
                w.languageMenu->actions()[1]->trigger();  // and back to German
            },
            [&](gui_class &w) {
                germanAgain = connection_look::of(w);
                for (const QString &request : bus->logTexts(int(logBefore))) {
                    if (request.contains(modeRequest))
                        requestsDuringTheChanges << request;
                }
                frozenAfter = (bus->device(1).status & sim_protocol::status::Frozen) != 0;
                w.exitAction->trigger();
            },
        });
    QCOMPARE(windows.size(), 3);

    QCOMPARE(german.title, QStringLiteral("Varidex625 - evening.cfg625"));
    QCOMPARE(english.untranslated(), german.untranslated());
    QCOMPARE(english.status, status);
    QCOMPARE(germanAgain.all(), german.all());
    if (connecting) {
        // The controller's serial number, and its version in the window's words for it.
        const QString versionText = controllerTexts[1];
        const QString version = versionText.startsWith(QLatin1String("F/W ver. ")) ? versionText.mid(9) : QStringLiteral("----");
        QCOMPARE(english.serial, controllerTexts[0]);
        QCOMPARE(german.serial, controllerTexts[0]);
        QCOMPARE(english.firmware, QStringLiteral("F/W ver. ") + version);
        QCOMPARE(german.firmware, QStringLiteral("F/W-Version ") + version);
    } else {
        QCOMPARE(english.serial, QStringLiteral("S/N ----"));
        QCOMPARE(english.firmware, QStringLiteral("F/W ver. ----"));
    }
    QCOMPARE(requestsDuringTheChanges, QStringList());
    QCOMPARE(frozenAfter, buttons.contains(QLatin1String("F+")));
}

void tst_window_loop::languageChangeKeepsWhatTheWindowShows_data()
{
    QTest::addColumn<window_step>("beforeLive");
    QTest::addColumn<window_step>("afterLive");
    QTest::addColumn<int>("liveScene");  // the scene the controller shows (0-based), -1 none

    // Program 2's step 2 holds scene 9; scene 6 is current on the Scenes tab.
    auto showTab = [](int tab) { return [tab](gui_class &w) { w.tabWidget_main->setCurrentIndex(tab); }; };
    auto chooseStep2 = [](gui_class &w) {
        w.programPage->stepTable->setCurrentIndex(w.programPage->stepTable->model()->index(1, 0));
    };
    const window_step nothing = [](gui_class &) {};
    QTest::newRow("Scenes tab") << window_step(showTab(ScenesTab)) << nothing << 5;
    QTest::newRow("Scenes tab, Copying") << window_step([](gui_class &w) {
        w.scenePage->sceneTabs->setCurrentIndex(level_settings_page::CopyingTab);
    }) << nothing << 5;
    // The step chosen in Live is on the stage.
    QTest::newRow("Programs tab, a step chosen in Live") << nothing << window_step([=](gui_class &w) {
        showTab(ProgramsTab)(w);
        chooseStep2(w);
    }) << 8;
    // Live switched on away from the Scenes tab shows nothing yet.
    QTest::newRow("Programs tab, a step chosen before Live") << window_step([=](gui_class &w) {
        showTab(ProgramsTab)(w);
        chooseStep2(w);
    }) << nothing << -1;
    QTest::newRow("Programs tab, Groupped Steps") << nothing << window_step([](gui_class &w) {
        w.tabWidget_main->setCurrentIndex(ProgramsTab);
        w.programPage->programTabs->setCurrentIndex(aprogram_settings_widget::GroupedStepsTab);
    }) << 5;
    // The tab that only a configuration with extra entries has.
    QTest::newRow("Programs tab, Test entries") << nothing << window_step([](gui_class &w) {
        w.extraEntriesCheck->setCheckState(Qt::Checked);
        w.tabWidget_main->setCurrentIndex(ProgramsTab);
        w.programPage->programTabs->setCurrentIndex(aprogram_settings_widget::EntriesTab);
    }) << 5;
    QTest::newRow("Events tab") << nothing << window_step(showTab(EventsTab)) << 5;
    QTest::newRow("Masks tab") << nothing << window_step(showTab(MasksTab)) << 5;
    QTest::newRow("Sequences tab") << nothing << window_step(showTab(SequencesTab)) << 5;
    QTest::newRow("Settings tab") << nothing << window_step(showTab(SettingsTab)) << 5;
}

// A language change leaves the stage as it was: the new window shows the same tabs and
// current items as the old one, and in Live mode puts no other scene on the controller.
void tst_window_loop::languageChangeKeepsWhatTheWindowShows()
{
    QFETCH(window_step, beforeLive);
    QFETCH(window_step, afterLive);
    QFETCH(int, liveScene);
    QStringList oldWindow;
    QStringList newWindow;
    qsizetype logBefore = 0;
    QList<int> scenesSentAfter;
    int liveRequestsAfter = 0;

    run({"varidex625"},
        {
            [&](gui_class &w) {
                kd620_controller_class &c = *w.controller;
                for (int scene : {2, 5, 8})
                    std::fill_n(c.confData + image_layout::sceneLevel(u32(scene), 0), 512, u8(scene + 1));
                c.programList.setStepCount(1, 3);
                c.programList.setScene(1, 0, 2);
                c.programList.setScene(1, 1, 8);
                w.rightPanel->connectButton->click();
                QVERIFY(c.isConnected());

                // Something other than the first item current everywhere.
                w.programPage->programTable->setCurrentCell(1, 0);
                w.maskPage->maskTable->setCurrentCell(3, 0);
                w.maskPage->maskTabs->setCurrentIndex(level_settings_page::GrouppedChannelsTab);
                w.sequencePage->sequenceTable->setCurrentCell(2, 0);
                w.clockEventsPage->eventList->setCurrentCell(4, 0);
                w.internalEventsPage->eventList->setCurrentCell(1, 0);
                w.inputEventsPage->eventList->setCurrentCell(2, 0);
                w.tabWidget_events->setCurrentIndex(ClockEventsTab);
                w.tabWidget_settings->setCurrentIndex(DescriptionsTab);
                w.scenePage->sceneTable->setCurrentCell(5, 0);
                beforeLive(w);
                w.rightPanel->liveModeButton->click();
                QCOMPARE(c.uiMode, int(kd620_controller_class::UiModeLive));
                afterLive(w);

                oldWindow = shownSelections(w);
                logBefore = bus->log.size();
                w.languageMenu->actions()[0]->trigger();  // English
            },
            [&](gui_class &w) {
                QCOMPARE(currentLanguage, 0);
                newWindow = shownSelections(w);
                for (qsizetype i = logBefore; i < bus->log.size(); ++i) {
                    const sim_log_entry &entry = bus->log[i];
                    if (entry.what.contains(QLatin1String("LIVE_SCENE")) || entry.what.contains(QLatin1String("LIVE_CHANNEL")))
                        ++liveRequestsAfter;
                    if (entry.what.startsWith(QLatin1String("bulk out 524")))
                        scenesSentAfter << sceneOfLiveFrame(*w.controller, entry.data.mid(8, 512));
                }
                w.exitAction->trigger();
            },
        });
    QCOMPARE(windows.size(), 2);
    // The scene on the stage may be sent again; no other goes out.
    if (liveScene < 0)
        QCOMPARE(liveRequestsAfter, 0);
    for (int scene : scenesSentAfter)
        QCOMPARE(scene, liveScene);
    QCOMPARE(newWindow, oldWindow);
}

// In Live mode program 6's step (scene 11) went on the stage, then scene 10 from the Scenes
// tab. After a language change the new window shows the Scenes tab and leaves the stage as
// it is; choosing its Programs tab puts the step's scene on the stage again.
void tst_window_loop::programsTabOfTheNewWindowTakesTheStage()
{
    // The scene of the last live frame sent since the log held `from` entries.
    auto lastShown = [this](const kd620_controller_class &c, qsizetype from) {
        int scene = -1;
        for (qsizetype i = from; i < bus->log.size(); ++i) {
            if (bus->log[i].what.startsWith(QLatin1String("bulk out 524")))
                scene = sceneOfLiveFrame(c, bus->log[i].data.mid(8, 512));
        }
        return scene;
    };
    qsizetype logBefore = 0;
    int shownAfterTheChange = -2;
    int shownOnPrograms = -2;
    run({"varidex625"},
        {
            [&](gui_class &w) {
                kd620_controller_class &c = *w.controller;
                for (int scene : {0, 9, 10})
                    std::fill_n(c.confData + image_layout::sceneLevel(u32(scene), 0), 512, u8(scene + 1));
                c.programList.setStepCount(5, 1);
                c.programList.setScene(5, 0, 10);
                w.rightPanel->connectButton->click();
                QVERIFY(c.isConnected());
                w.rightPanel->liveModeButton->click();
                w.tabWidget_main->setCurrentIndex(ProgramsTab);
                w.programPage->programTable->setCurrentCell(5, 0);
                w.programPage->stepTable->setCurrentIndex(w.programPage->stepTable->model()->index(0, 0));
                QCOMPARE(lastShown(c, 0), 10);
                w.tabWidget_main->setCurrentIndex(ScenesTab);
                w.scenePage->sceneTable->setCurrentCell(9, 0);
                QCOMPARE(lastShown(c, 0), 9);
                logBefore = bus->log.size();
                w.languageMenu->actions()[0]->trigger();  // English
            },
            [&](gui_class &w) {
                QCOMPARE(w.tabWidget_main->currentIndex(), int(ScenesTab));
                shownAfterTheChange = lastShown(*w.controller, logBefore);
                w.tabWidget_main->setCurrentIndex(ProgramsTab);
                QCOMPARE(w.programPage->stepTable->currentIndex().row(), 0);
                shownOnPrograms = lastShown(*w.controller, logBefore);
                w.exitAction->trigger();
            },
        });
    QCOMPARE(windows.size(), 2);
    // Nothing, or the scene on the stage again; then the step's.
    QVERIFY2(shownAfterTheChange == -1 || shownAfterTheChange == 9, qPrintable(QString::number(shownAfterTheChange)));
    QCOMPARE(shownOnPrograms, 10);
}

// Step row 3 of sequence 2 was chosen on the Sequences tab; the new window of a language
// change shows sequence 2 with no step row chosen, and its buttons act on nothing.
void tst_window_loop::sequencesTabOfTheNewWindowHasNoStepChosen()
{
    QByteArray imageBefore;
    QByteArray imageAfter;
    run({"varidex625"},
        {
            [&](gui_class &w) {
                w.tabWidget_main->setCurrentIndex(SequencesTab);
                aseq_settings_widget &page = *w.sequencePage;
                page.sequenceTable->setCurrentCell(1, 0);
                page.stepCountSpin->setValue(3);
                page.stepTable->setCurrentIndex(page.stepTable->model()->index(2, 0));
                QCOMPARE(page.actionEditor->eventCode, int(delayEndEvent(w.controller->sequenceDelays[1][1])));
                w.languageMenu->actions()[0]->trigger();  // English
            },
            [&](gui_class &w) {
                aseq_settings_widget &page = *w.sequencePage;
                QCOMPARE(page.currentSequence, 1);
                QVERIFY(!page.stepTable->currentIndex().isValid());
                QCOMPARE(page.actionEditor->eventCode, int(NoEvent));
                kd620_controller_class &c = *w.controller;
                QVERIFY(c.packStores());
                imageBefore = QByteArray(reinterpret_cast<const char *>(c.confData), int(image_layout::ImageSize));
                for (QPushButton *b : {page.insertButton, page.deleteButton, page.finishButton,
                                       page.actionEditor->addButton, page.actionEditor->delButton})
                    b->click();
                QVERIFY(c.packStores());
                imageAfter = QByteArray(reinterpret_cast<const char *>(c.confData), int(image_layout::ImageSize));
                w.exitAction->trigger();
            },
        });
    QCOMPARE(windows.size(), 2);
    QVERIFY(!imageBefore.isEmpty());
    QVERIFY(imageAfter == imageBefore);
}

// A language change closes the monitor windows; the window built in the new language
// shows none open, and its View entries follow its own monitor however its windows open.
void tst_window_loop::viewEntriesFollowTheMonitorAcrossALanguageChange()
{
    // The entries, checked (+) or not, in the order inputs, states, DMX output; then the
    // monitor's open windows.
    auto viewLook = [](const gui_class &w) {
        QString look;
        for (const QAction *a : {w.viewInputsAction, w.viewStatesAction, w.viewDmxOutAction})
            look += a->isChecked() ? QLatin1Char('+') : QLatin1Char('-');
        return look + QStringLiteral(" %1").arg(w.monitor->openWindows);
    };
    QStringList looks;
    run({"varidex625"},
        {
            [&](gui_class &w) {
                w.rightPanel->connectButton->click();
                w.monitor->inputsButton->click();
                w.viewStatesAction->trigger();
                looks << viewLook(w);
                w.languageMenu->actions()[0]->trigger();  // English
                looks << viewLook(w);
            },
            [&](gui_class &w) {
                looks << viewLook(w);
                w.monitor->dmxButton->click();
                looks << viewLook(w);
                w.viewInputsAction->trigger();
                looks << viewLook(w);
                w.exitAction->trigger();
            },
        });
    QCOMPARE(windows.size(), 2);
    QCOMPARE(looks, (QStringList{"++- 9", "--- 0", "--- 0", "--+ 4", "+-+ 5"}));
}

QTEST_MAIN(tst_window_loop)
#include "tst_window_loop.moc"
