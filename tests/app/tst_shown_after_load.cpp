#include "app/right_panel_widget.h"
#include "link/kd620_controller_class.h"
#include "model/image_layout.h"
#include "programs/aprogram_conf_widget.h"
#include "programs/aprogram_settings_copying.h"
#include "programs/aprogram_settings_widget.h"
#include "scenes/amask_settings_widget.h"
#include "scenes/ascene_settings_widget.h"
#include "scenes/dmx_sheet_group.h"
#include "tests/sim/sim_config_memory_engine.h"
#include "tests/sim/sim_live_engine.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/translated_window.h"
#include "widgets/main_tabs.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// Scene 10 (index 9) is the one on the stage; program 1 steps on scenes 1 and 10.
constexpr int StageScene = 9;
constexpr u8 LevelOfA = 0x30;
constexpr u8 LevelOfB = 0x70;
// The channels a copy from another file takes: the count in use.
constexpr int ChannelsInUse = 64;

// Configuration A or B: alike but for the levels of scene 10.
void fillConfiguration(kd620_controller_class &c, u8 stageLevel)
{
    std::fill_n(c.confData + image_layout::sceneLevel(0, 0), 512, u8(0x11));
    std::fill_n(c.confData + image_layout::sceneLevel(StageScene, 0), ChannelsInUse, stageLevel);
    c.programList.setStepCount(0, 2);
    c.programList.setScene(0, 0, 0);
    c.programList.setScene(0, 1, StageScene);
}

QByteArray storedLevels(const kd620_controller_class &c, int scene)
{
    return QByteArray(reinterpret_cast<const char *>(c.confData + image_layout::sceneLevel(u32(scene), 0)), 512);
}

// Drives the clear dialog: the box named, then "Yes!".
void clearInTheDialog(const char *box = "cbAll")
{
    QTimer::singleShot(0, [box] {
        QWidget *dialog = QApplication::activeModalWidget();
        QVERIFY(dialog);
        dialog->findChild<QCheckBox *>(QLatin1String(box))->setChecked(true);
        dialog->findChild<QPushButton *>(QStringLiteral("okButton"))->click();
    });
}

} // namespace

// After whatever loads or rewrites the configuration in bulk (a file opened, a read from
// the controller, a clear, a sheet imported, a copy from another file) the window and the
// controller show what is now stored: in Live the stage shows the scene as the
// configuration now holds it, sent once (the scene of the page shown when it shows one,
// else the scene already on the stage), and the copy tabs' source lines show the stored
// descriptions, in every language.
class tst_shown_after_load : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void stageShowsTheSceneAsLoaded_data();
    void stageShowsTheSceneAsLoaded();
    void copySourceLineShowsTheStoredDescription_data();
    void copySourceLineShowsTheStoredDescription();

private:
    std::unique_ptr<main_window_fixture> f;
    std::unique_ptr<translated_window> translated;
    QTemporaryDir dir;
    // Writes configuration B (or a sheet of its scene 10) and returns its path.
    QString writeB();
    QString writeSheetOfB();
    void putStageScene(int tab);
    void load(const QString &how);
    int liveScenesSent() const;
};

void tst_shown_after_load::init()
{
    if (QByteArray(QTest::currentTestFunction()).startsWith("stage"))
        f = std::make_unique<main_window_fixture>();
}

void tst_shown_after_load::cleanup()
{
    translated.reset();
    if (!f)
        return;
    const QStringList problems = main_window_fixture::tearDown(f);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

QString tst_shown_after_load::writeB()
{
    kd620_controller_class b;
    fillConfiguration(b, LevelOfB);
    const QString path = dir.filePath(QStringLiteral("B.cfg625"));
    b.write_confDataToFile(path, false);
    return path;
}

QString tst_shown_after_load::writeSheetOfB()
{
    QByteArray sheet = "QVR DMX sheet\nscene;10\n";
    for (int channel = 1; channel <= ChannelsInUse; ++channel)
        sheet += "C" + QByteArray::number(channel) + ';' + QByteArray::number(LevelOfB) + '\n';
    const QString path = dir.filePath(QStringLiteral("B.dmx"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(sheet) != sheet.size())
        return QString();
    return path;
}

// The page of the tab shows scene 10 on the stage; Masks and Sequences show none of their
// own, and the Scenes page put it there before.
void tst_shown_after_load::putStageScene(int tab)
{
    gui_class &w = *f->window;
    if (tab == ProgramsTab) {
        w.tabWidget_main->setCurrentIndex(ProgramsTab);
        aprogram_settings_widget &programs = *w.programPage;
        programs.programTable->setCurrentCell(0, 0);
        programs.stepTable->setCurrentIndex(programs.stepTable->model()->index(1, 0));
    } else {
        w.tabWidget_main->setCurrentIndex(ScenesTab);
        w.scenePage->sceneTable->setCurrentCell(StageScene, 0);
        w.tabWidget_main->setCurrentIndex(tab);
    }
}

void tst_shown_after_load::load(const QString &how)
{
    gui_class &w = *f->window;
    kd620_controller_class &c = *f->controller;
    if (how == QLatin1String("open")) {
        f->ui.fileAnswers.enqueue(writeB());
        w.rightPanel->readConfFromFileButton->click();
    } else if (how == QLatin1String("read")) {
        kd620_controller_class b;
        fillConfiguration(b, LevelOfB);
        QVERIFY(b.packStores());
        f->bus.device(1).findEngine<sim_config_memory_engine>()->memory =
            QByteArray(reinterpret_cast<const char *>(b.confData), int(image_layout::ImageSize));
        w.rightPanel->readConfButton->click();
    } else if (how == QLatin1String("clear")) {
        clearInTheDialog();
        w.rightPanel->clearConfButton->click();
    } else if (how == QLatin1String("sheet")) {
        w.scenePage->sceneTabs->setCurrentIndex(level_settings_page::CopyingTab);
        dmx_sheet_group &sheet = *w.scenePage->sheetBox;
        sheet.sheetImportRadio->click();
        sheet.sheetFileEdit->setText(writeSheetOfB());
        sheet.sheetChooseButton->click();
        sheet.sheetRelocation->setValue(0);
        sheet.sheetActionButton->click();
    } else if (how == QLatin1String("copy scenes")) {
        level_settings_page &scenes = *w.scenePage;
        scenes.sceneTabs->setCurrentIndex(level_settings_page::CopyingTab);
        scenes.altFileEdit->setText(writeB());
        scenes.altOpenButton->click();
        scenes.altFrom->setValue(StageScene + 1);
        scenes.altTo->setValue(StageScene + 1);
        scenes.altCopyButton->click();
    } else if (how == QLatin1String("copy programs")) {
        aprogram_settings_widget &programs = *w.programPage;
        programs.programTabs->setCurrentIndex(aprogram_settings_widget::CopyingTab);
        aprogram_settings_copying &copying = *programs.copyingPage;
        copying.altFileEdit->setText(writeB());
        copying.altOpenButton->click();
        programs.programTable->setCurrentCell(4, 0);
        copying.altCopyButton->click();
        QCOMPARE(c.programList.stepCount(4), 2);
    }
}

int tst_shown_after_load::liveScenesSent() const
{
    const QStringList log = f->bus.logTexts();
    return int(std::count_if(log.begin(), log.end(), [](const QString &entry) {
        return entry.contains(QLatin1String("LIVE_SCENE"));
    }));
}

void tst_shown_after_load::stageShowsTheSceneAsLoaded_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("how");
    for (const char *how : {"open", "read", "clear"}) {
        QTest::addRow("Scenes, %s", how) << int(ScenesTab) << how;
        // The step shown keeps its scene number: its levels change all the same.
        QTest::addRow("Programs, %s", how) << int(ProgramsTab) << how;
        // No scene of their own: the one on the stage.
        QTest::addRow("Masks, %s", how) << int(MasksTab) << how;
        QTest::addRow("Sequences, %s", how) << int(SequencesTab) << how;
    }
    QTest::newRow("Scenes, DMX sheet imported") << int(ScenesTab) << "sheet";
    QTest::newRow("Scenes, copied from another file") << int(ScenesTab) << "copy scenes";
    QTest::newRow("Programs, copied from another file") << int(ProgramsTab) << "copy programs";
}

void tst_shown_after_load::stageShowsTheSceneAsLoaded()
{
    QFETCH(int, tab);
    QFETCH(QString, how);
    kd620_controller_class &c = *f->controller;
    fillConfiguration(c, LevelOfA);
    f->window->fileRead();  // the window shows A
    QVERIFY(f->connectAndReset());
    f->window->rightPanel->liveModeButton->click();
    putStageScene(tab);
    sim_live_engine &stage = *f->bus.device(1).findEngine<sim_live_engine>();
    QCOMPARE(stage.levels, storedLevels(c, StageScene));
    const QByteArray levelsOfA = stage.levels;
    f->reset();

    load(how);

    QCOMPARE(liveScenesSent(), 1);
    QCOMPARE(stage.levels, storedLevels(c, StageScene));
    if (how != QLatin1String("copy programs"))
        QVERIFY(stage.levels != levelsOfA);
    QVERIFY(c.isConnected());
}

void tst_shown_after_load::copySourceLineShowsTheStoredDescription_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("tab");
    for (const char *language : {"en", "de"}) {
        QTest::addRow("%s, Scenes", language) << language << int(ScenesTab);
        QTest::addRow("%s, Masks", language) << language << int(MasksTab);
    }
}

// Scenes (Masks) > Copying, range from 1: the line under Copy shows the first source's
// description, and goes on showing the stored one through "Clear config" (Descriptions,
// then the page's own category) and "Read config from file".
void tst_shown_after_load::copySourceLineShowsTheStoredDescription()
{
    QFETCH(QString, language);
    QFETCH(int, tab);
    translated = std::make_unique<translated_window>(language);
    gui_class &w = *translated->window;
    kd620_controller_class &c = *translated->link.controller;
    const bool masks = tab == MasksTab;
    level_settings_page &page = masks ? static_cast<level_settings_page &>(*w.maskPage) : *w.scenePage;
    QString &first = masks ? c.maskDescs[0] : c.sceneDescs[0];
    first = QStringLiteral("Bühne links");
    w.tabWidget_main->setCurrentIndex(tab);
    page.sceneTabs->setCurrentIndex(level_settings_page::CopyingTab);
    QCOMPARE(page.sourceDescEdit->text(), first);

    for (const char *box : {"cbDescr", masks ? "cbMasks" : "cbScenes"}) {
        first = QStringLiteral("Bühne links");
        w.refresh();
        QCOMPARE(page.sourceDescEdit->text(), first);
        clearInTheDialog(box);
        w.rightPanel->clearConfButton->click();
        QVERIFY2(first.isEmpty(), box);
        QVERIFY2(page.sourceDescEdit->text() == first, box);
    }

    kd620_controller_class other;
    (masks ? other.maskDescs[0] : other.sceneDescs[0]) = QStringLiteral("Rampe");
    const QString path = dir.filePath(QStringLiteral("descriptions.cfg625"));
    other.write_confDataToFile(path, false);
    translated->link.ui.fileAnswers.enqueue(path);
    w.rightPanel->readConfFromFileButton->click();
    QCOMPARE(first, QStringLiteral("Rampe"));
    QCOMPARE(page.sourceDescEdit->text(), first);
}

QTEST_MAIN(tst_shown_after_load)
#include "tst_shown_after_load.moc"
