/*
 * Checks each dialog in the main window that opens a file: the file written for a row is opened
 * through scripted answers, and the row's check decides whether the window read it. makeFile
 * writes each kind of file with the program's own writers, mostly from a separate controller, so
 * that values read back differ from the window's. Every row runs on a fresh window fixture, and
 * the data rows pair a file name as written with the name and filter chosen in the dialog.
 * Uppercase extensions, a name without extension and a name needing the added extension are
 * covered.
 */
#include "app/gui_class.h"
#include "app/right_panel_widget.h"
#include "link/kd620_controller_class.h"
#include "model/rcu_settings_file.h"
#include "programs/aprogram_settings_copying.h"
#include "programs/aprogram_settings_widget.h"
#include "scenes/amask_settings_widget.h"
#include "scenes/ascene_settings_widget.h"
#include "scenes/dmx_sheet_group.h"
#include "scenes/dmx_sheet_kind.h"
#include "scenes/dmx_sheet_writer.h"
#include "settings/asettings_ired_tab.h"
#include "tests/support/config_file_builder.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/message_summary.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

// Every dialog that opens a file: a file chosen in it opens under its own name, whatever
// the letter case of its extension; an extension is added only to a name no file has.
class tst_open_dialogs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void chosenFileOpens_data();
    void chosenFileOpens();

private:
    // Window fixture for the current row: made in init, handed to tearDown in cleanup.
    std::unique_ptr<main_window_fixture> f;
};

namespace {

// Selects which writer makeFile uses.
enum class file_kind { Configuration, Rcu, SunTable, SceneSheet, MaskSheet };

// The file a dialog opens, written as the program writes it.
void makeFile(kd620_controller_class &c, file_kind kind, const QString &path)
{
    // Configuration, remote control and sun files come from a separate controller, so their values
    // can only reach the window's controller by being read; both sheets are written from the
    // window's own controller.
    switch (kind) {
    case file_kind::Configuration: {
        kd620_controller_class source;
        // Marker that configurationRead looks for in the window's controller.
        source.sceneDescs[0] = QStringLiteral("from the file");
        source.programDescs[0] = QStringLiteral("from the file");
        source.write_confDataToFile(path, false);
        return;
    }
    case file_kind::Rcu: {
        kd620_controller_class source;
        // Values that rcuRead expects after reading.
        source.rcuAddress = 7;
        source.rcuKeyCodes[0] = 3;
        // A failing QVERIFY here returns only from makeFile; chosenFileOpens then still checks
        // that the file exists.
        QVERIFY(rcu_settings_file::save(path, source).ok());
        return;
    }
    case file_kind::SunTable: {
        // Another place than the configuration's: its table differs.
        kd620_controller_class source;
        // The same arguments are used in sunRead to rebuild the expected table.
        source.calculateSunEvents(50, 20);
        QCOMPARE(source.writeSunTable(path), 0);
        return;
    }
    case file_kind::SceneSheet:
    case file_kind::MaskSheet: {
        const dmx_sheet_kind &sheet = kind == file_kind::SceneSheet ? dmx_sheet_kind::scenes() : dmx_sheet_kind::masks();
        QVERIFY(writeDmxSheet(path, dmxSheetText(c, sheet, 1, 2)).ok());
        return;
    }
    }
}

using open_action = std::function<void(gui_class &)>;
// Whether what the dialog opened was read.
using opened_check = std::function<bool(gui_class &, const scripted_interaction &)>;

} // namespace

// Needed so these types can be data columns and be fetched with QFETCH.
Q_DECLARE_METATYPE(file_kind)
Q_DECLARE_METATYPE(open_action)
Q_DECLARE_METATYPE(opened_check)

void tst_open_dialogs::init()
{
    f = std::make_unique<main_window_fixture>();
}

void tst_open_dialogs::cleanup()
{
    // tearDown must report nothing; any returned text fails the row.
    QCOMPARE(main_window_fixture::tearDown(f), QStringList());
}

void tst_open_dialogs::chosenFileOpens_data()
{
    QTest::addColumn<file_kind>("kind");
    QTest::addColumn<QString>("written");  // the file that exists
    QTest::addColumn<QString>("chosen");   // the name chosen in the dialog
    // An empty filter queues no filter answer, so the dialog keeps its first filter.
    QTest::addColumn<QString>("filter");   // the filter chosen; empty: the dialog's first
    QTest::addColumn<open_action>("open");
    QTest::addColumn<opened_check>("opened");

    const open_action readConfiguration = [](gui_class &w) { w.rightPanel->readConfFromFileButton->click(); };
    // Needs both the marker from the file and exactly the one success message.
    const opened_check configurationRead = [](gui_class &w, const scripted_interaction &ui) {
        return w.controller->sceneDescs[0] == QLatin1String("from the file")
            && ui.messageTexts() == QStringList{"Data read from file\n    successful!"};
    };
    const open_action readRcu = [](gui_class &w) { w.tab_settings_ired->readFileButton->click(); };
    const opened_check rcuRead = [](gui_class &w, const scripted_interaction &ui) {
        return w.controller->rcuAddress == 7 && w.controller->rcuKeyCodes[0] == 3 && ui.messages.isEmpty();
    };
    const open_action readSun = [](gui_class &w) {
        w.sunGroup->setChecked(true);
        w.readSunTimesButton->click();
    };
    // Builds the expected table again from the same arguments and compares SunTableDays * 4 bytes
    // at the SunTable offset of confData; a match means the window's table now holds the file's.
    const opened_check sunRead = [](gui_class &w, const scripted_interaction &ui) {
        kd620_controller_class source;
        source.calculateSunEvents(50, 20);
        const auto days = [](const kd620_controller_class &c) {
            return QByteArray(reinterpret_cast<const char *>(c.confData) + image_layout::SunTable, image_layout::SunTableDays * 4);
        };
        return ui.messages.isEmpty() && days(*w.controller) == days(source);
    };
    const open_action readSceneSheet = [](gui_class &w) { w.scenePage->sheetBox->sheetBrowseButton->click(); };
    // A sheet counts as read when no message was shown and its action button is enabled.
    const opened_check sceneSheetRead = [](gui_class &w, const scripted_interaction &ui) {
        return ui.messages.isEmpty() && w.scenePage->sheetBox->sheetActionButton->isEnabled();
    };
    const open_action readMaskSheet = [](gui_class &w) { w.maskPage->sheetBox->sheetBrowseButton->click(); };
    const opened_check maskSheetRead = [](gui_class &w, const scripted_interaction &ui) {
        return ui.messages.isEmpty() && w.maskPage->sheetBox->sheetActionButton->isEnabled();
    };
    const open_action openForSceneCopy = [](gui_class &w) { w.scenePage->altBrowseButton->click(); };
    // Copy rows only look at the copy button; messages are not checked.
    const opened_check sceneCopyOpen = [](gui_class &w, const scripted_interaction &) {
        return w.scenePage->altCopyButton->isEnabled();
    };
    const open_action openForMaskCopy = [](gui_class &w) { w.maskPage->altBrowseButton->click(); };
    const opened_check maskCopyOpen = [](gui_class &w, const scripted_interaction &) {
        return w.maskPage->altCopyButton->isEnabled();
    };
    const open_action openForProgramCopy = [](gui_class &w) { w.programPage->copyingPage->altBrowseButton->click(); };
    const opened_check programCopyOpen = [](gui_class &w, const scripted_interaction &) {
        return w.programPage->copyingPage->altCopyButton->isEnabled();
    };
    // Passed as the filter chosen in the dialog, for rows that choose one.
    const QString rcuFilter = QStringLiteral("Varidex RCU Settings (*.rcu)");
    const QString allFiles = QStringLiteral("All files (*)");

    // A name in uppercase: it must open as written, without another extension added.
    QTest::newRow("configuration, show.CFG625") << file_kind::Configuration << "show.CFG625" << "show.CFG625" << ""
                                                << readConfiguration << configurationRead;
    QTest::newRow("remote control, Remote.RCU") << file_kind::Rcu << "Remote.RCU" << "Remote.RCU" << rcuFilter
                                                << readRcu << rcuRead;
    // The file has no extension and is chosen as it is.
    QTest::newRow("remote control, a file without extension")
        << file_kind::Rcu << "remote" << "remote" << rcuFilter << readRcu << rcuRead;
    // The file is remote.rcu but remote is chosen; since no file named remote exists, the dialog
    // must add .rcu to reach it.
    QTest::newRow("remote control, the extension added to a name no file has")
        << file_kind::Rcu << "remote.rcu" << "remote" << rcuFilter << readRcu << rcuRead;
    // With the all-files filter, the uppercase name must still open as written.
    QTest::newRow("remote control, all files") << file_kind::Rcu << "Remote.RCU" << "Remote.RCU" << allFiles << readRcu
                                               << rcuRead;
    QTest::newRow("sun table, sun.CSV") << file_kind::SunTable << "sun.CSV" << "sun.CSV" << "" << readSun << sunRead;
    QTest::newRow("scene sheet, s.CSV") << file_kind::SceneSheet << "s.CSV" << "s.CSV" << "" << readSceneSheet
                                        << sceneSheetRead;
    QTest::newRow("mask sheet, m.DMX") << file_kind::MaskSheet << "m.DMX" << "m.DMX" << "" << readMaskSheet
                                       << maskSheetRead;
    QTest::newRow("scene copy, show.CFG625") << file_kind::Configuration << "show.CFG625" << "show.CFG625" << ""
                                             << openForSceneCopy << sceneCopyOpen;
    // Mask copy is tried with a .KDG configuration file.
    QTest::newRow("mask copy, show.KDG") << file_kind::Configuration << "show.KDG" << "show.KDG" << "" << openForMaskCopy
                                         << maskCopyOpen;
    QTest::newRow("program copy, show.CFG625") << file_kind::Configuration << "show.CFG625" << "show.CFG625" << ""
                                               << openForProgramCopy << programCopyOpen;
}

void tst_open_dialogs::chosenFileOpens()
{
    QFETCH(file_kind, kind);
    QFETCH(QString, written);
    QFETCH(QString, chosen);
    QFETCH(QString, filter);
    QFETCH(open_action, open);
    QFETCH(opened_check, opened);
    // The directory and the written file are removed when dir goes out of scope at the end of the
    // row.
    QTemporaryDir dir;
    makeFile(*f->controller, kind, dir.filePath(written));
    // Stops the row here if makeFile failed to write.
    QVERIFY(QFile::exists(dir.filePath(written)));
    // Done after writing the file, so only the open action's answers and messages are seen below.
    f->ui.clear();
    f->ui.fileAnswers << dir.filePath(chosen);
    if (!filter.isEmpty())
        f->ui.filterAnswers << filter;
    open(*f->window);
    // The queued path was taken, so the action asked for a file.
    QVERIFY(f->ui.fileAnswers.isEmpty());
    // On failure, the shown message texts joined with | are printed.
    QVERIFY2(opened(*f->window, f->ui), qPrintable(f->ui.messageTexts().join(QLatin1Char('|'))));
}

QTEST_MAIN(tst_open_dialogs)
#include "tst_open_dialogs.moc"
