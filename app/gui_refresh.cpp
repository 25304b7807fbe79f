// The main window keeps its pages in step with the configuration and runs the File, Views
// and Help menus.
#include "app/gui_class.h"
#include "model/application_identity.h"

#include "widgets/my_time_edit.h"
#include "app/right_panel_widget.h"
#include "events/aevents_clock_widget.h"
#include "events/aevents_dlyd_widget.h"
#include "events/aevents_dmxout_widget.h"
#include "events/aevents_inputs_widget.h"
#include "events/aevents_ired_widget.h"
#include "events/aevents_vkeys_widget.h"
#include "link/configuration_load.h"
#include "link/kd620_controller_class.h"
#include "link/usb_protocol.h"
#include "model/image_access.h"
#include "model/extra_entry_class.h"
#include "model/image_layout.h"
#include "model/time_codec.h"
#include "model/user_interaction.h"
#include "programs/aprogram_conf_widget.h"
#include "programs/aprogram_settings_widget.h"
#include "programs/aseq_settings_widget.h"
#include "scenes/amask_settings_widget.h"
#include "scenes/ascene_settings_widget.h"
#include "settings/asettings_descs_widget.h"
#include "settings/asettings_dmx_set_widget.h"
#include "settings/asettings_dmx_widget.h"
#include "settings/asettings_inputs_widget.h"
#include "settings/asettings_ired_tab.h"
#include "settings/monitor/ctrl_monitor.h"
#include "settings/monitor/monitor_window_mask.h"
#include "widgets/main_tabs.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>

namespace {

// The highest first channel at which DMX event generation stays enabled: reloadLimits enables it
// for a stored first channel of 511 and disables it for 512 or more.
constexpr u16 LastDmxEventChannel = 511;

// Unchecks a View action without emitting triggered(), so its slot does not run again.
void uncheck(QAction *action)
{
    // Only a checked action is changed, so an action that is already unchecked emits no toggled()
    // either.
    if (action->isChecked())
        action->setChecked(false);
}

// The maker's lines of the Help and About boxes.
const char HelpPhone[] = "+1 202 555 0142";
const char HelpFax[] = "+1 202 555 0143";
const char SupportAddress[] = "support@varidex625.example";
const char MakerCompany[] = "Varidex Lighting Works";

} // namespace

// Refreshes only the page the user can see. The main tab picks the page, and the Events and
// Settings tabs pick again by their inner tab. An index outside the known tabs does nothing, so
// the hidden pages are brought up to date only when their tab is shown and this runs again.
void gui_class::refresh()
{
    switch (tabWidget_main->currentIndex()) {
    case EventsTab:
        switch (tabWidget_events->currentIndex()) {
        case InputsEventsTab: inputEventsPage->refresh(); break;
        case ClockEventsTab: clockEventsPage->refresh(); break;
        case InternalEventsTab: internalEventsPage->refresh(); break;
        case DelayedEventsTab: delayedEventsPage->refresh(nullptr); break;
        case RemoteControlEventsTab: remoteEventsPage->refresh(); break;
        case DmxOutputEventsTab: dmxOutEventsPage->refresh(); break;
        default: break;
        }
        break;
    case ScenesTab: scenePage->refresh(); break;
    case ProgramsTab: programPage->refresh(); break;
    case SequencesTab: sequencePage->refresh(); break;
    case MasksTab: maskPage->refresh(); break;
    case SettingsTab:
        switch (tabWidget_settings->currentIndex()) {
        case InputsSettingsTab: inputsSettingsTable->refresh(); break;
        case DmxSettingsTab: dmxSettingsPage->refreshTable(); break;
        case RemoteSettingsTab: tab_settings_ired->refreshTable(); break;
        case DescriptionsTab: descsPage->refresh(); break;
        case OtherTab: refreshOtherPage(); break;
        default: break;
        }
        break;
    default: break;
    }
}

// The index is ignored: refresh reads the current index of every tab widget itself, so the same
// call serves the main, Settings and Events tab changes.
void gui_class::tabChange(int)
{
    refresh();
}

void gui_class::tabSettingsChange(int)
{
    refresh();
}

void gui_class::tabEventsChange(int)
{
    refresh();
}

// Emits currentTabChanged only while the Scenes tab is current; on any other tab, choosing Live
// emits nothing from here.
void gui_class::turnOnLiveButton()
{
    if (tabWidget_main->currentIndex() == ScenesTab)
        emit currentTabChanged();
}

// A file opened or a clear (which ends here too, also when cancelled): in Live the stage
// shows the outcome once, when every page has shown it.
void gui_class::fileRead()
{
    // The load object lives until the function returns, so relabelling and all the reloading below
    // run while it is held.
    const configuration_load load(*controller);
    scenePage->relabel();
    reloadAfterRead();
}

void gui_class::reloadAfterRead()
{
    // The program count goes in before relabel and reloadProgramCounts, which then work with the
    // configuration just read.
    programPage->ordinaryPrograms = int(ordinaryProgramCount(controller->extraEntries));
    programPage->relabel();
    reloadLimits();
    sequencePage->seqNumberChange(0, 0, 0, 0);
    // An opened or cleared configuration brings its own remote-control settings.
    tab_settings_ired->showStoredAddress();
    // Comes last because it ends with refresh, which redraws the visible page after every value
    // above has been reloaded.
    reloadProgramCounts();
}

void gui_class::deviceRead()
{
    const configuration_load load(*controller);
    // The window now holds the controller's configuration, no file's: the file's name leaves
    // the title, and the next save starts in its folder without offering to replace it.
    userInteraction().setMainWindowTitle(QCoreApplication::translate("kd620_controller_class", application_identity::Name));
    // A name that is a file is cut to its folder: "/work/show.cfg625" becomes "/work". An empty
    // name stays empty, so the file dialogs fall back to "./".
    const QFileInfo lastFile(controller->currentFile);
    if (!controller->currentFile.isEmpty() && !lastFile.isDir())
        controller->currentFile = lastFile.path();
    reloadLimits();
    reloadProgramCounts();
}

// Reads four 16-bit values from the configuration image at their layout offsets and puts them into
// the widgets. The start-up and shut-down times go through tenthsToTime. Nothing here writes to
// the image.
void gui_class::reloadLimits()
{
    const u8 *image = controller->confData;
    asettings_dmx_set_widget *dmxSet = dmxSettingsPage->setWidget;
    dmxSet->spinChnlMax->setValue(readU16(image, image_layout::OutputChannelLimit));
    startUpTimeEdit->setTime(tenthsToTime(readU16(image, image_layout::StartUpTime)));
    shutDownTimeEdit->setTime(tenthsToTime(readU16(image, image_layout::ShutDownTime)));
    dmxSet->eventGenEnable(readU16(image, image_layout::DmxEventFirstChannel) <= LastDmxEventChannel);
}

// Mirrors the extra entries first, so the step count below reads the current lists. A
// currentProgram of -1, with no program chosen, is clamped to program 0. A negative step count is
// shown as 0.
void gui_class::reloadProgramCounts()
{
    mirrorExtraEntries();
    const int program = qMax(0, programPage->currentProgram);
    programPage->sceneCountChange(qMax(0, controller->programList.stepCount(program)), true);
    refresh();
}

// Does nothing when no step row is selected (row -1) or when that step gives a negative scene.
void gui_class::switchToScene()
{
    const int row = programPage->stepTable->currentIndex().row();
    if (row < 0)
        return;
    const int scene = controller->programList.scene(programPage->currentProgram, row);
    if (scene < 0)
        return;
    showScene(scene);
}

// Example: "SceneNo:3" splits into "SceneNo" and "3" and shows row 2. "SceneNo:0", a number above
// SceneCount, a non-number or another prefix all do nothing. Parts after the second are ignored,
// so "SceneNo:3:x" also shows row 2.
void gui_class::forceSceneChange(QString text)
{
    // "SceneNo:<n>" shows scene n, counted from 1 as the scene list numbers them.
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() < 2 || parts[0] != QLatin1String("SceneNo"))
        return;
    bool ok = false;
    const uint scene = parts[1].toUInt(&ok, 10);
    if (!ok || scene < 1 || scene > image_layout::SceneCount)
        return;
    showScene(int(scene) - 1);
}

// Selects the row in column 0, brings the scene page's first inner tab and then the Scenes tab to
// the front, and refreshes. The explicit refresh also covers the case where Scenes was already the
// current tab.
void gui_class::showScene(int row)
{
    scenePage->sceneTable->setCurrentCell(row, 0);
    scenePage->sceneTabs->setCurrentIndex(0);
    tabWidget_main->setCurrentIndex(ScenesTab);
    refresh();
}

void gui_class::vInputs(bool on)
{
    viewWindow(on, MonitorInputs, &ctrl_monitor::shInputsClicked, viewInputsAction);
}

void gui_class::vDmxOut(bool on)
{
    viewWindow(on, MonitorDmxOut, &ctrl_monitor::shDmxOutClicked, viewDmxOutAction);
}

void gui_class::vStates(bool on)
{
    viewWindow(on, MonitorStates, &ctrl_monitor::shStatesClicked, viewStatesAction);
}

// open is a pointer to a member of the monitor, so one body serves all three View actions. Whether
// the window was asked to open or to close, the action ends unchecked whenever the window's bit is
// clear in openWindows.
void gui_class::viewWindow(bool on, u16 window, void (ctrl_monitor::*open)(), QAction *action)
{
    if (on)
        (monitor->*open)();
    else
        monitor->stopShows(window);
    // The monitor may have refused to open it.
    if (!(monitor->openWindows & window))
        uncheck(action);
}

void gui_class::vCloseAll()
{
    monitor->stopShows(MonitorAll);
}

// Unchecks each View action whose bit is set in mask. Other bits, and actions that are already
// unchecked, are left alone.
void gui_class::vMenuClr(u16 mask)
{
    if (mask & MonitorInputs)
        uncheck(viewInputsAction);
    if (mask & MonitorStates)
        uncheck(viewStatesAction);
    if (mask & MonitorDmxOut)
        uncheck(viewDmxOutAction);
}

// Unlike vMenuClr, this checks as well as unchecks: each of the three actions ends up matching its
// own bit.
void gui_class::followMonitorWindows(u16 openWindows)
{
    // setChecked emits toggled() but not triggered(): the View slots do not run again.
    const std::pair<QAction *, u16> entries[] = {
        {viewInputsAction, MonitorInputs}, {viewStatesAction, MonitorStates}, {viewDmxOutAction, MonitorDmxOut}};
    for (const auto &[action, window] : entries)
        action->setChecked((openWindows & window) != 0);
}

// The monitor's shows are stopped before the base class handles the close.
void gui_class::closeEvent(QCloseEvent *event)
{
    monitor->stopShows(MonitorAll);
    QMainWindow::closeEvent(event);
}

void gui_class::timerTimeUpdate()
{
    // Reading the clock is a request of its own: never between a transfer's frames. The
    // label goes on at the first tick after the transfer.
    if (controller->transferHoldsLink())
        return;
    rightPanel->clockLabel->setText(controller->controllerTimeText());
}

void gui_class::displaySN()
{
    // The right panel takes both texts as given; it formats only the firmware caption.
    rightPanel->showDevice(controller->serialText(), controller->firmwareText());
}

void gui_class::connectionStatusChange(bool)
{
    // The connection may have changed again while the signal was being delivered: the
    // controller's state counts, not the argument.
    displaySN();
    // Only Normal is checked from here; in any other mode the mode buttons are left as they are.
    if (controller->workingMode() == MODE_NORMAL)
        rightPanel->normalModeButton->setChecked(true);
}

// Each of the three pages is asked to destroy its temporary device only when it holds one.
void gui_class::destTmpDev()
{
    if (scenePage->tmpDev)
        scenePage->destTmpDev();
    if (maskPage->tmpDev)
        maskPage->destTmpDev();
    if (programPage->tmpDev)
        programPage->destTmpDev();
}

void gui_class::slotMenuFileQuit()
{
    // Each top-level window gets a close event, so this window's closeEvent stops the monitor's
    // shows on the way out.
    QApplication::closeAllWindows();
}

void gui_class::slotMenuFileOpen()
{
    // true is passed only to fill the clicked() argument, which the panel's handler ignores.
    rightPanel->readConfFromFileClick(true);
}

void gui_class::slotMenuFileSave()
{
    rightPanel->saveConfToFileClick(true);
}

void gui_class::slotMenuHelpHelp()
{
    const QString text = tr("Please call or send an email.") + QStringLiteral("\n\ntel. ") + QLatin1String(HelpPhone)
        + QStringLiteral("\nfax. ") + QLatin1String(HelpFax) + QStringLiteral("\n\nemail: ")
        + QLatin1String(SupportAddress);
    showMessage(message_icon::Information, tr("QVR Varidex625 - Help"), text);
}

void gui_class::slotMenuHelpAbout()
{
    // The phone, fax and address are filled into %1, %2 and %3 after translation, so a translated
    // text keeps the same contact lines.
    const QString text = tr("Software for KD625 controller configuration.\nRelease:   ") + application_identity::release()
        + QStringLiteral("\n\n") + QLatin1String(MakerCompany) + QStringLiteral("\n")
        + tr("Limited company\n1 Lantern Street\n62-500 Lumenfield\nLumenland\n\ntel. %1\nfax. %2\n"
             "Tax no. 625-000-128\n\nemail: %3")
              .arg(QLatin1String(HelpPhone), QLatin1String(HelpFax), QLatin1String(SupportAddress));
    QMessageBox::about(this, tr("QVR Varidex625 - About"), text);
}

void gui_class::slotMenuHelpAboutQT()
{
    QMessageBox::aboutQt(this, tr("About Qt libraries: "));
}

// Matches the hovered action's tooltip against the translated menu titles. On a match, that menu's
// status tip goes to the status bar; any other action leaves the status bar as it was.
void gui_class::slotMenuHovered(QAction *action)
{
    const QString tip = action->toolTip();
    const std::pair<QString, QMenu *> menus[] = {
        {tr("File"), fileMenu}, {tr("Upgrade"), upgradeMenu}, {tr("Help"), helpMenu}, {tr("Language"), languageMenu}};
    for (const auto &[title, menu] : menus) {
        if (tip == title) {
            statusbar->showMessage(menu->statusTip());
            return;
        }
    }
}
