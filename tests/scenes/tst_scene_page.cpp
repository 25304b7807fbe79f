/*
 * Exercises the scene page, ascene_settings_widget, on a page_fixture: what it shows for a chosen
 * scene, how its time editors store fade-up, duration and fade-down under the times rule, channel
 * selection, the grid and the strips, the channel-count limits, row colours, descriptions, and
 * what it sends to the simulated controller. Helpers read and write a scene's time record directly
 * in the fixture's image. Each case can therefore set stored state before makePage builds the
 * page, then compare what the page stored afterwards. Live-mode cases join the bus log with '|'
 * and compare it with frame texts built from sceneCycle and channelFrame.
 */
#include "link/kd620_controller_class.h"
#include "model/description_bound.h"
#include "model/image_access.h"
#include "model/image_layout.h"
#include "model/scene_times_record.h"
#include "model/time_codec.h"
#include "scenes/admx512_sliders_widget.h"
#include "scenes/admx_slider_widget.h"
#include "scenes/ascene_settings_widget.h"
#include "tests/support/level_page_times.h"
#include "tests/support/page_fixture.h"
#include "tests/support/window_activation.h"
#include "widgets/guarded_spin_box.h"
#include "widgets/my_time_edit.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include <memory>

using namespace image_layout;

namespace {

// One step of a times case: choose a scene (its 0-based number), set an editor to a time in
// tenths, or set "Infinite".
struct times_step {
    // Choose takes a 0-based scene; Rise, Last and Fall take tenths of a second; Infinite checks
    // the box for any nonzero value.
    enum kind { Choose, Rise, Last, Fall, Infinite } what;
    int value;
};

// The log entries the simulated bus records for one send of the whole scene; liveEditing expects
// one copy per send.
const QString sceneCycle = QStringLiteral("#1 LIVE_SCENE v=1 i=0|#1 STATUS v=0 i=0 in 8|#1 bulk out 524 0x11/0 @0x00000000|"
                                          "#1 STATUS v=0 i=0 in 8");

QString channelFrame(int level, int channel)
{
    // The log entries for one channel sent alone, with the level and the 0-based channel.
    return QStringLiteral("#1 STATUS v=0 i=0 in 8|#1 LIVE_CHANNEL v=%1 i=%2").arg(level).arg(channel);
}

} // namespace

Q_DECLARE_METATYPE(QList<times_step>)

class tst_scene_page : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void construction();
    void showsTheCurrentScene();
    void times_data();
    void times();
    void roundedTimeIsStoredOnce();
    void typedTimesAreTakenWhenTheEditEnds_data();
    void typedTimesAreTakenWhenTheEditEnds();
    void selection_data();
    void selection();
    void rangeBoundsFollowEachOther();
    void gridBoxesToggleByClick();
    void limitChannels();
    void rowColoursAndClearing();
    void descriptions();
    void typedDescriptionStaysWithItsScene();
    void valueStripSetsCheckedChannels();
    void invalidRowKeepsTheScene();
    void groupedTabChangesNothing();
    void liveEditing();
    void nothingSentInNormalMode();
    void liveOnAgain();
    void channelCountForTheSend();
    void rebuiltPageLeavesNothingBehind();

private:
    ascene_settings_widget *makePage();
    u8 *image() const { return f->image(); }
    scene_times_record storedTimes(int scene) const
    {
        return scene_times_record::read(f->image(), sceneTimes(u32(scene)));
    }
    QList<int> timesOf(int scene) const
    {
        const scene_times_record times = storedTimes(scene);
        return {times.fadeUp, times.duration, times.fadeDown};
    }
    // The fourth word defaults to 0xABCD, so tests can show that the page never writes it.
    void storeTimes(int scene, u16 rise, u16 last, u16 fall, u16 fourth = 0xABCD)
    {
        scene_times_record{rise, last, fall, fourth}.write(f->image(), sceneTimes(u32(scene)));
    }
    // Scans all 64 grid boxes and returns the checked ones, numbered from 1.
    QList<int> checkedChannels() const;  // 1-based
    QStringList log() const { return f->bus.logTexts(); }
    std::unique_ptr<page_fixture> f;
    ascene_settings_widget *page = nullptr;
};

void tst_scene_page::init()
{
    f = std::make_unique<page_fixture>();
}

void tst_scene_page::cleanup()
{
    page = nullptr;
    const QStringList problems = page_fixture::tearDown(f);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

ascene_settings_widget *tst_scene_page::makePage()
{
    page = new ascene_settings_widget(f->controller.get(), f->tabPage.get());
    return page;
}

QList<int> tst_scene_page::checkedChannels() const
{
    QList<int> checked;
    for (int channel = 0; channel < 64; ++channel)
        if (page->channelBox(channel)->checkState() == Qt::Checked)
            checked << channel + 1;
    return checked;
}

void tst_scene_page::construction()
{
    // The image's output-channel limit is written before the page exists, so construction reads
    // 24.
    writeU16(image(), OutputChannelLimit, 24);
    makePage();
    QCOMPARE(page->parentWidget(), f->tabPage.get());
    QCOMPARE(page->sceneTable->rowCount(), 3072);
    QCOMPARE(page->sceneTable->columnCount(), 1);
    QCOMPARE(page->sceneTable->horizontalHeaderItem(0)->text(), QStringLiteral("Scene"));
    QCOMPARE(page->sceneTable->geometry(), QRect(10, 20, 175, 625));
    QCOMPARE(page->sceneTable->currentRow(), 0);
    QCOMPARE(page->sceneTable->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(page->sceneTable->selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(page->sceneTable->model()->headerData(3071, Qt::Vertical).toString(), QStringLiteral("3072"));
    QStringList tabs;
    for (int i = 0; i < page->sceneTabs->count(); ++i)
        tabs << page->sceneTabs->tabText(i);
    QCOMPARE(tabs, QStringList({"Single Channels", "Groupped Channels", "Copying", "Coupled Scenes"}));
    QCOMPARE(page->currentScene, 0);
    QCOMPARE(page->groupSceneLabel->text(), QStringLiteral("Scene: 1"));

    // The page starts at 64 channels whatever the image holds; the strips and the range of
    // the selection take the image's count.
    QCOMPARE(page->chnlsInUse, 64);
    // The strips can scroll to 24 - 10 = 14, since ten strips are shown at a time.
    QCOMPARE(page->sliders->scrollBar->maximum(), 14);
    QCOMPARE(page->selFrom->maximum(), 24);
    QCOMPARE(page->selTo->maximum(), 24);
    QCOMPARE(page->selTo->value(), 24);
    QCOMPARE(checkedChannels(), QList<int>());
    for (int channel = 0; channel < 64; ++channel)
        QVERIFY(page->channelBox(channel)->flags() & Qt::ItemIsEnabled);
    // The grid holds 64 boxes, so index 64 has none.
    QVERIFY(!page->channelBox(64));
    QCOMPARE(page->channelGrid->verticalHeaderItem(6)->text(), QStringLiteral("60"));

    // Selection and value setting start switched off.
    QVERIFY(page->deselectRadio->isChecked());
    QVERIFY(!page->everyStep->isEnabled());
    QVERIFY(!page->selFrom->isEnabled());
    QVERIFY(!page->selTo->isEnabled());
    QVERIFY(!page->valueStrip->slider->isEnabled());
    QVERIFY(!page->valueStrip->spinBox->isEnabled());
    QCOMPARE(page->valueStrip->stripLabel->text(), QStringLiteral("Value"));
    page->everyBox->setChecked(true);
    page->rangeBox->setChecked(true);
    page->valueEnableBox->setChecked(true);
    QVERIFY(page->everyStep->isEnabled());
    QVERIFY(page->selFrom->isEnabled() && page->selTo->isEnabled());
    QVERIFY(page->valueStrip->slider->isEnabled() && page->valueStrip->spinBox->isEnabled());
    QCOMPARE(page->descEdit->maxLength(), description_bound::MaxLength);
    // The longest finite duration is 65534 tenths, 6553.4 s or 1:49:13.4, because 0xFFFF means
    // infinite; a fade may use the full 65535 tenths.
    QCOMPARE(page->lastTimeEdit->maximumTime(), QTime(1, 49, 13, 400));
    QCOMPARE(page->riseTimeEdit->maximumTime(), QTime(1, 49, 13, 500));
    QCOMPARE(f->ui.messages.size(), 0);
}

void tst_scene_page::showsTheCurrentScene()
{
    for (int channel = 0; channel < 64; ++channel)
        image()[sceneLevel(0, u32(channel))] = u8(channel);
    // Fade-up 15 and fade-down 27 tenths show as 1.5 s and 2.7 s; 0xFFFF makes the duration
    // infinite.
    storeTimes(0, 15, 0xFFFF, 27);
    f->controller->sceneDescs[0] = QStringLiteral("  opening  ");
    f->controller->sceneDescs[3] = QStringLiteral("fourth");
    storeTimes(3, 1, 2, 3);
    image()[sceneLevel(3, 0)] = 9;
    makePage();
    QCOMPARE(page->riseTimeEdit->time(), QTime(0, 0, 1, 500));
    QCOMPARE(page->fallTimeEdit->time(), QTime(0, 0, 2, 700));
    QVERIFY(page->infiniteBox->isChecked());
    QVERIFY(!page->lastTimeEdit->isEnabled());
    // An infinite duration shows as a disabled editor at 1.0 s.
    QCOMPARE(page->lastTimeEdit->time(), QTime(0, 0, 1));
    QCOMPARE(page->descEdit->text(), QStringLiteral("  opening  "));
    QCOMPARE(page->sliders->strips[5]->slider->value(), 5);
    QCOMPARE(page->sceneTable->item(0, 0)->text(), QStringLiteral("  opening  "));
    // A scene with an empty description shows "no description" in its row.
    QCOMPARE(page->sceneTable->item(1, 0)->text(), QStringLiteral("no description"));

    QSignalSpy changed(page, &ascene_settings_widget::sceneChanged);
    page->sceneTable->setCurrentCell(3, 0);
    QCOMPARE(page->currentScene, 3);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().first().toInt(), 3);
    QCOMPARE(page->groupSceneLabel->text(), QStringLiteral("Scene 4"));
    QCOMPARE(page->sliders->numberLabel->text(), QStringLiteral("4"));
    QCOMPARE(page->sliders->strips[0]->slider->value(), 9);
    QVERIFY(!page->infiniteBox->isChecked());
    QVERIFY(page->lastTimeEdit->isEnabled());
    // Scene 4's stored duration 2 shows as 0.2 s.
    QCOMPARE(page->lastTimeEdit->time(), QTime(0, 0, 0, 200));
    QCOMPARE(page->descEdit->text(), QStringLiteral("fourth"));
    // Showing a scene stored nothing.
    QCOMPARE(storedTimes(0).duration, u16(0xFFFF));
    QCOMPARE(storedTimes(3).reserved, u16(0xABCD));
    QCOMPARE(f->ui.messages.size(), 0);
}

void tst_scene_page::times_data()
{
    using S = times_step;
    QTest::addColumn<QList<times_step>>("steps");
    QTest::addColumn<QList<int>>("stored");  // fade-up, duration, fade-down of scene 2 before
    QTest::addColumn<QList<int>>("expected");
    // The number of "Rule broken!" boxes expected.
    QTest::addColumn<int>("boxes");          // "Rule broken!" boxes
    QTest::addColumn<bool>("lastEnabled");
    QTest::addColumn<int>("otherDuration");  // of scene 5, stored 100 before

    const QList<int> finite{5, 300, 7};
    const QList<int> infinite{5, 0xFFFF, 7};
    QTest::newRow("infinite shows a disabled editor") << QList<S>{{S::Choose, 2}} << infinite << infinite << 0 << false << 100;
    QTest::newRow("unchecking Infinite stores 10")
        << QList<S>{{S::Choose, 2}, {S::Infinite, 0}} << infinite << QList<int>{5, 10, 7} << 0 << true << 100;
    QTest::newRow("checking Infinite stores 0xFFFF")
        << QList<S>{{S::Choose, 2}, {S::Infinite, 1}} << finite << infinite << 0 << false << 100;
    QTest::newRow("three times set")
        << QList<S>{{S::Choose, 2}, {S::Rise, 1}, {S::Last, 65534}, {S::Fall, 65535}} << finite
        << QList<int>{1, 65534, 65535} << 0 << true << 100;
    // With both fades and the duration at 0 the rule fires once and the duration becomes 10.
    QTest::newRow("zeroing all three: one box, duration 10")
        << QList<S>{{S::Choose, 2}, {S::Rise, 0}, {S::Last, 0}, {S::Fall, 0}} << finite << QList<int>{0, 10, 0} << 1
        << true << 100;
    QTest::newRow("zeroing the duration last: one box")
        << QList<S>{{S::Choose, 2}, {S::Rise, 0}, {S::Fall, 0}, {S::Last, 0}} << finite << QList<int>{0, 10, 0} << 1
        << true << 100;
    // An infinite duration satisfies the rule even with both fades at 0.
    QTest::newRow("infinite and both fades 0: no box")
        << QList<S>{{S::Choose, 2}, {S::Rise, 0}, {S::Fall, 0}} << infinite << QList<int>{0, 0xFFFF, 0} << 0 << false << 100;
    QTest::newRow("stored all 0: shown, one box, duration 10")
        << QList<S>{{S::Choose, 2}} << QList<int>{0, 0, 0} << QList<int>{0, 10, 0} << 1 << true << 100;
    // Scene 5's duration is set to 0 first, so the editor already shows 0 when scene 2 is chosen.
    // The rule still fires for scene 2, and scene 5 keeps the 0 it was given.
    QTest::newRow("stored all 0, duration editor showing 0 already")
        << QList<S>{{S::Choose, 5}, {S::Last, 0}, {S::Choose, 2}} << QList<int>{0, 0, 0} << QList<int>{0, 10, 0} << 1
        << true << 0;
}

void tst_scene_page::times()
{
    QFETCH(QList<times_step>, steps);
    QFETCH(QList<int>, stored);
    QFETCH(QList<int>, expected);
    QFETCH(int, boxes);
    QFETCH(bool, lastEnabled);
    storeTimes(2, u16(stored[0]), u16(stored[1]), u16(stored[2]));
    // A second scene, with fades of 4 so setting its duration to 0 keeps within the rule.
    storeTimes(5, 4, 100, 4);
    makePage();
    for (const times_step &step : steps) {
        switch (step.what) {
        case times_step::Choose: page->sceneTable->setCurrentCell(step.value, 0); break;
        case times_step::Rise: page->riseTimeEdit->setTime(tenthsToTime(u32(step.value))); break;
        case times_step::Last: page->lastTimeEdit->setTime(tenthsToTime(u32(step.value))); break;
        case times_step::Fall: page->fallTimeEdit->setTime(tenthsToTime(u32(step.value))); break;
        case times_step::Infinite: page->infiniteBox->setChecked(step.value != 0); break;
        }
    }
    QCOMPARE(page->currentScene, 2);
    const scene_times_record result = storedTimes(2);
    QCOMPARE(QList<int>({result.fadeUp, result.duration, result.fadeDown}), expected);
    QCOMPARE(result.reserved, u16(0xABCD));
    verifyTimesRuleBoxes(*f, boxes);
    // Stops at once if the box check failed, since later checks would only repeat that failure.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(page->lastTimeEdit->isEnabled(), lastEnabled);
    QCOMPARE(page->infiniteBox->isChecked(), !lastEnabled);
    // An infinite duration is shown as 10 tenths in the disabled editor.
    const int shownDuration = result.duration == 0xFFFF ? 10 : result.duration;
    QCOMPARE(page->lastTimeEdit->time(), tenthsToTime(u32(shownDuration)));
    // The other scene kept its times.
    QCOMPARE(storedTimes(5).fadeUp, u16(4));
    QTEST(int(storedTimes(5).duration), "otherDuration");
}

// The editor rounds 2.34 s to 2.4 s and reports both times: the scene keeps the rounded one.
void tst_scene_page::roundedTimeIsStoredOnce()
{
    storeTimes(0, 5, 100, 5);
    makePage();
    page->lastTimeEdit->setTime(QTime(0, 0, 2, 340));
    QCOMPARE(page->lastTimeEdit->time(), QTime(0, 0, 2, 400));
    // 2.4 s is stored as 24 tenths.
    QCOMPARE(storedTimes(0).duration, u16(24));

    // Rounded down to 0 with both fades 0: the rule runs once and the duration stays 1.0 s.
    // (After its first rounding the editor reports the unrounded time before it rounds.)
    page->riseTimeEdit->setTime(QTime(0, 0));
    page->fallTimeEdit->setTime(QTime(0, 0));
    page->lastTimeEdit->setTime(QTime(0, 0, 0, 70));
    QCOMPARE(f->ui.messageTitles(), QStringList({timesRuleTitle}));
    // 0.07 s rounds to 0, which together with two zero fades breaks the rule, so 10 is stored.
    QCOMPARE(storedTimes(0).duration, u16(10));
    QCOMPARE(page->lastTimeEdit->time(), QTime(0, 0, 1));
}

void tst_scene_page::typedTimesAreTakenWhenTheEditEnds_data()
{
    using T = typed_time;
    addTypedTimesColumns();  // typed into scene 2

    // 00:00:00.5 typed over a fade-up of 2.0 s passes through 00:00:00.0 on the way.
    const QList<int> fadeUpOnly{20, 0, 0};
    // The same typed fade-up is left by Tab, Return and a click, each of which must end the edit.
    for (const char *leave : {"tab", "return", "click"}) {
        QTest::addRow("fade-up typed to 0.5, %s", leave)
            << QList<T>{{level_time::Rise, QStringLiteral("0000005"), QString::fromLatin1(leave)}} << fadeUpOnly
            << QList<int>{5, 0, 0} << 0;
    }
    QTest::newRow("all three typed to 0: the box once the last one is left")
        << QList<T>{{level_time::Rise, QStringLiteral("000000"), QStringLiteral("tab")},
                    {level_time::Last, QStringLiteral("000000"), QStringLiteral("tab")},
                    {level_time::Fall, QStringLiteral("000000"), QStringLiteral("click")}}
        << QList<int>{20, 30, 40} << QList<int>{0, 10, 0} << 1;
    // One step down from 1 tenth reaches 0 at once, with no typing to finish.
    QTest::newRow("fade-up stepped to 0 by its arrow: the box at once")
        << QList<T>{{level_time::Rise, QString(), QStringLiteral("down arrow")}} << QList<int>{1, 0, 0}
        << QList<int>{0, 10, 0} << 1;
}

// What is typed is taken and checked when the edit ends, never at a key on the way.
void tst_scene_page::typedTimesAreTakenWhenTheEditEnds()
{
    QFETCH(QList<typed_time>, typed);
    QFETCH(QList<int>, stored);
    QFETCH(QList<int>, expected);
    QFETCH(int, boxes);
    storeTimes(2, u16(stored[0]), u16(stored[1]), u16(stored[2]));
    makePage();
    // Types each entry into scene 2's editors, then checks the stored times through timesOf and
    // the number of rule boxes.
    verifyTypedTimes(*f, page, 2, typed, expected, boxes, [this] { return timesOf(2); });
    if (QTest::currentTestFailed())
        return;
    // The fade-up editor shows what was stored, as a rounded value in tenths.
    QCOMPARE(page->riseTimeEdit->time(), tenthsToTime(storedTimes(2).fadeUp));
}

void tst_scene_page::selection_data()
{
    QTest::addColumn<int>("channels");       // in use
    QTest::addColumn<QString>("mode");       // select, deselect, invert
    QTest::addColumn<int>("every");          // 0: every channel
    QTest::addColumn<QList<int>>("range");   // from, to; empty: none
    QTest::addColumn<QList<int>>("checked"); // before
    QTest::addColumn<QList<int>>("expected");

    QList<int> first24;
    for (int channel = 1; channel <= 24; ++channel)
        first24 << channel;
    QList<int> odd32;
    for (int channel = 1; channel <= 32; channel += 2)
        odd32 << channel;
    QTest::newRow("select all of 24") << 24 << "select" << 0 << QList<int>() << QList<int>() << first24;
    // Every third channel from 5 gives 5, 8, 11, 14, 17 and 20; the end of the range is included.
    QTest::newRow("every 3 over 5..20 touches 20")
        << 64 << "select" << 3 << QList<int>{5, 20} << QList<int>() << QList<int>{5, 8, 11, 14, 17, 20};
    // Inversion flips 10, 11 and 12, so 11 is cleared; 40 lies outside the range and stays.
    QTest::newRow("invert 10..12") << 64 << "invert" << 0 << QList<int>{10, 12} << QList<int>{11, 40}
                                   << QList<int>{10, 12, 40};
    // Without a range, every second channel from 1 means 1, 3, …, 63, so of the checked channels
    // only 2 and 64 remain.
    QTest::newRow("deselect every 2") << 64 << "deselect" << 2 << QList<int>() << QList<int>{1, 2, 3, 63, 64}
                                      << QList<int>{2, 64};
    QTest::newRow("select every 2 of 32") << 32 << "select" << 2 << QList<int>() << QList<int>() << odd32;
    QTest::newRow("one channel range") << 64 << "select" << 16 << QList<int>{64, 64} << QList<int>() << QList<int>{64};
}

void tst_scene_page::selection()
{
    QFETCH(int, channels);
    QFETCH(QString, mode);
    QFETCH(int, every);
    QFETCH(QList<int>, range);
    QFETCH(QList<int>, checked);
    makePage();
    page->limitChnls(channels);
    for (int channel : checked)
        page->channelBox(channel - 1)->setCheckState(Qt::Checked);
    (mode == "select" ? page->selectRadio : mode == "invert" ? page->invertRadio : page->deselectRadio)->setChecked(true);
    page->everyBox->setChecked(every > 0);
    if (every > 0)
        page->everyStep->setValue(every);
    page->rangeBox->setChecked(!range.isEmpty());
    if (!range.isEmpty()) {
        page->selFrom->setValue(range[0]);
        page->selTo->setValue(range[1]);
    }
    page->executeButton->click();
    QTEST(checkedChannels(), "expected");
    // Boxes at or beyond the channel count are disabled.
    for (int channel = channels; channel < 64; ++channel)
        QVERIFY(!(page->channelBox(channel)->flags() & Qt::ItemIsEnabled));
}

// A bound confirmed beyond the other moves the other along; an unconfirmed one does not.
void tst_scene_page::rangeBoundsFollowEachOther()
{
    makePage();
    page->rangeBox->setChecked(true);
    page->selTo->setValue(20);
    page->selFrom->setValue(30);
    QCOMPARE(page->selTo->value(), 20);
    // The keypad Enter confirms the value, and only then does the other bound follow.
    QTest::keyClick(page->selFrom, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(page->selTo->value(), 30);

    page->selTo->setValue(12);
    QTest::keyClick(page->selTo, Qt::Key_Enter, Qt::KeypadModifier);
    // Confirming an end below the start pulls the start down to 12.
    QCOMPARE(page->selFrom->value(), 12);
    QCOMPARE(page->selTo->value(), 12);
}

void tst_scene_page::gridBoxesToggleByClick()
{
    makePage();
    page->limitChnls(32);
    // Real clicks need the grid laid out and on screen, so the tab page is shown and its exposure
    // awaited.
    f->tabPage->show();
    page->sceneTabs->setCurrentIndex(ascene_settings_widget::GrouppedChannelsTab);
    QVERIFY(QTest::qWaitForWindowExposed(f->tabPage.get()));
    auto click = [this](int channel) {
        const QRect cell = page->channelGrid->visualItemRect(page->channelBox(channel));
        QTest::mouseClick(page->channelGrid->viewport(), Qt::LeftButton, {}, cell.center());
    };
    click(13);
    click(0);
    QCOMPARE(checkedChannels(), QList<int>({1, 14}));
    click(13);
    // Channel 41's box is disabled with 32 channels in use, so the click changes nothing; the
    // click on 14 cleared it.
    click(40);  // beyond the 32 channels in use
    QCOMPARE(checkedChannels(), QList<int>({1}));
}

void tst_scene_page::limitChannels()
{
    makePage();
    // 54 is the top of the range for 64 channels, 64 - 10.
    page->sliders->scrollBar->setValue(54);
    for (int channel = 0; channel < 64; ++channel)
        page->channelBox(channel)->setCheckState(Qt::Checked);
    for (int channel = 0; channel < 64; ++channel)
        image()[sceneLevel(0, u32(channel))] = u8(channel);

    page->limitChnls(32);
    QCOMPARE(page->chnlsInUse, 32);
    // With 32 channels the top is 32 - 10 = 22, and the value of 54 is pulled down to it.
    QCOMPARE(page->sliders->scrollBar->maximum(), 22);
    // The scroll bar keeps its value within its range and the strips follow it.
    QCOMPARE(page->sliders->firstStripChannel, 22);
    QCOMPARE(page->sliders->strips[9]->stripLabel->text(), QStringLiteral("32"));
    // The tenth strip shows channel 32, 0-based 31, whose stored level was set to 31 above.
    QCOMPARE(page->sliders->strips[9]->slider->value(), 31);
    QCOMPARE(page->selTo->maximum(), 32);
    QCOMPARE(page->selFrom->maximum(), 32);
    for (int channel = 0; channel < 64; ++channel) {
        const bool inUse = channel < 32;
        QCOMPARE(bool(page->channelBox(channel)->flags() & Qt::ItemIsEnabled), inUse);
        // Limiting unchecks the channels beyond the count.
        QCOMPARE(page->channelBox(channel)->checkState(), inUse ? Qt::Checked : Qt::Unchecked);
    }

    page->limitChnls(64);
    QCOMPARE(page->sliders->scrollBar->maximum(), 54);
    QCOMPARE(page->selTo->maximum(), 64);
    for (int channel = 32; channel < 64; ++channel) {
        QVERIFY(page->channelBox(channel)->flags() & Qt::ItemIsEnabled);
        // Restoring the count does not bring back their checks.
        QCOMPARE(page->channelBox(channel)->checkState(), Qt::Unchecked);
    }
    // Scrolling wrote nothing.
    for (int channel = 0; channel < 64; ++channel)
        QCOMPARE(image()[sceneLevel(0, u32(channel))], u8(channel));

    // A count beyond the grid is held at its bounds.
    page->limitChnls(500);
    QCOMPARE(page->chnlsInUse, 64);
    page->limitChnls(3);
    // A count below 24 is raised to 24.
    QCOMPARE(page->chnlsInUse, 24);
}

void tst_scene_page::rowColoursAndClearing()
{
    image()[sceneLevel(0, 0)] = 1;
    // Channel 512 lies beyond the 64 in use but still marks scene 8 as in use.
    image()[sceneLevel(7, 511)] = 200;  // beyond the channels in use, still a level
    for (int channel = 0; channel < 512; ++channel)
        image()[sceneLevel(9, u32(channel))] = u8(channel % 3 + 1);
    makePage();
    const QColor base = QApplication::palette().base().color();
    auto colour = [this](int row) { return page->sceneTable->item(row, 0)->background().color(); };
    // A row is coloured as in use when any of its levels is nonzero.
    QCOMPARE(colour(0), page_base::inUseColour());
    QCOMPARE(colour(1), base);
    QCOMPARE(colour(7), page_base::inUseColour());
    QCOMPARE(colour(3071), base);

    // A level set behind the page's back shows at the next refresh.
    image()[sceneLevel(3071, 3)] = 4;
    page->refresh();
    QCOMPARE(colour(3071), page_base::inUseColour());

    page->sceneTable->setCurrentCell(9, 0);
    // Clearing zeroes all 512 levels of the current scene, scene 10, and no other scene.
    page->clearChannelsButton->click();
    for (int channel = 0; channel < 512; ++channel)
        QCOMPARE(image()[sceneLevel(9, u32(channel))], u8(0));
    QCOMPARE(colour(9), base);
    QCOMPARE(page->sliders->strips[0]->slider->value(), 0);
    QCOMPARE(image()[sceneLevel(0, 0)], u8(1));
    QCOMPARE(image()[sceneLevel(10, 0)], u8(0));
}

void tst_scene_page::descriptions()
{
    f->controller->sceneDescs[4] = QStringLiteral("old");
    makePage();
    page->sceneTable->setCurrentCell(4, 0);
    QCOMPARE(page->descEdit->text(), QStringLiteral("old"));

    // Stored as typed, not trimmed.
    page->descEdit->setText(QStringLiteral(" spot left "));
    // Emitted by hand, since nothing here makes the line lose focus.
    emit page->descEdit->editingFinished();
    QCOMPARE(f->controller->sceneDescs[4], QStringLiteral(" spot left "));
    QCOMPARE(page->sceneTable->item(4, 0)->text(), QStringLiteral(" spot left "));

    page->descEdit->clear();
    emit page->descEdit->editingFinished();
    QCOMPARE(f->controller->sceneDescs[4], QString());
    QCOMPARE(page->sceneTable->item(4, 0)->text(), QStringLiteral("no description"));

    // A long description is elided in its row and kept whole.
    const QString longText = QStringLiteral("a description far wider than the list's column can show at once");
    page->descEdit->setText(longText);
    emit page->descEdit->editingFinished();
    QCOMPARE(f->controller->sceneDescs[4], longText);
    // The row ends with the ellipsis character, U+2026.
    QVERIFY(page->sceneTable->item(4, 0)->text().endsWith(QChar(0x2026)));

    // relabel() rewrites every row from the descriptions.
    f->controller->sceneDescs[3071] = QStringLiteral("last");
    f->controller->sceneDescs[4].clear();
    page->relabel();
    QCOMPARE(page->sceneTable->item(3071, 0)->text(), QStringLiteral("last"));
    QCOMPARE(page->sceneTable->item(4, 0)->text(), QStringLiteral("no description"));
}

// The line loses the focus to the list before the list changes the scene.
void tst_scene_page::typedDescriptionStaysWithItsScene()
{
    makePage();
    // The window must be active for the line edit to take the keyboard focus.
    QVERIFY(showActive(f->tabPage.get()));
    page->descEdit->setFocus();
    QTest::keyClicks(page->descEdit, QStringLiteral("blue wash"));
    const QRect row = page->sceneTable->visualItemRect(page->sceneTable->item(2, 0));
    QTest::mouseClick(page->sceneTable->viewport(), Qt::LeftButton, {}, row.center());
    QCOMPARE(page->currentScene, 2);
    // The text went to scene 1, the one shown while it was typed.
    QCOMPARE(f->controller->sceneDescs[0], QStringLiteral("blue wash"));
    QCOMPARE(f->controller->sceneDescs[2], QString());
    QCOMPARE(page->descEdit->text(), QString());
    QCOMPARE(page->sceneTable->item(0, 0)->text(), QStringLiteral("blue wash"));
}

void tst_scene_page::valueStripSetsCheckedChannels()
{
    image()[sceneLevel(6, 2)] = 200;  // already at the level
    image()[sceneLevel(6, 3)] = 17;
    makePage();
    page->sceneTable->setCurrentCell(6, 0);
    for (int channel : {0, 1, 2})
        page->channelBox(channel)->setCheckState(Qt::Checked);
    // Counts the level changes the strips report for live sending.
    QSignalSpy live(page->sliders, &admx512_sliders_widget::liveNewValue);

    page->valueEnableBox->setChecked(true);
    page->valueStrip->slider->setValue(200);
    QCOMPARE(image()[sceneLevel(6, 0)], u8(200));
    QCOMPARE(image()[sceneLevel(6, 1)], u8(200));
    QCOMPARE(image()[sceneLevel(6, 2)], u8(200));
    QCOMPARE(image()[sceneLevel(6, 3)], u8(17));
    QCOMPARE(image()[sceneLevel(5, 0)], u8(0));
    // Three channels are checked but only two are written, since channel 3 already held 200.
    QCOMPARE(live.size(), 2);  // the channel already at 200 is not written
    QCOMPARE(page->sliders->strips[1]->slider->value(), 200);
    QCOMPARE(page->sceneTable->item(6, 0)->background().color(), page_base::inUseColour());

    // The spin box sets the same, every channel at once.
    page->valueStrip->spinBox->setValue(3);
    QCOMPARE(image()[sceneLevel(6, 0)], u8(3));
    QCOMPARE(image()[sceneLevel(6, 2)], u8(3));
}

// A caller can make a row beyond the last one current; that is no scene, and the page keeps
// the one it shows, its row included.
void tst_scene_page::invalidRowKeepsTheScene()
{
    storeTimes(4, 1, 2, 3);
    makePage();
    page->sceneTable->setCurrentCell(4, 0);
    QSignalSpy changed(page, &ascene_settings_widget::sceneChanged);
    // Row 3072 is one past the last row, 3071.
    page->sceneTable->setCurrentCell(3072, 0);
    QCOMPARE(page->currentScene, 4);
    QCOMPARE(page->sceneTable->currentRow(), 4);
    QVERIFY(page->sceneTable->selectionModel()->isRowSelected(4, QModelIndex()));
    QCOMPARE(changed.size(), 0);
    QCOMPARE(page->sliders->shownNumber, 4);

    // Edits still reach that scene.
    page->fallTimeEdit->setTime(QTime(0, 0, 9));
    QCOMPARE(storedTimes(4).fadeDown, u16(90));
    page->sceneTable->setCurrentCell(5, 0);
    QCOMPARE(page->currentScene, 5);
}

void tst_scene_page::groupedTabChangesNothing()
{
    makePage();
    f->controller->sceneDescs[0] = QStringLiteral("changed behind its back");
    // Switching to the Groupped Channels tab does not relabel the list.
    page->sceneTabs->setCurrentIndex(ascene_settings_widget::GrouppedChannelsTab);
    QCOMPARE(page->sceneTable->item(0, 0)->text(), QStringLiteral("no description"));
    // Switching back to Single Channels relabels it from the stored descriptions.
    page->sceneTabs->setCurrentIndex(ascene_settings_widget::SingleChannelsTab);
    QCOMPARE(page->sceneTable->item(0, 0)->text(), QStringLiteral("changed behind its back"));
}

// In the Live working mode the checked channels set with the value strip go one by one,
// then the whole scene.
void tst_scene_page::liveEditing()
{
    makePage();
    QVERIFY(f->connectAndReset());
    f->controller->ch_mode(kd620_controller_class::UiModeLive);
    // Choosing a scene sends it twice: as the strips switch to it and as the page shows it.
    page->sceneTable->setCurrentCell(3, 0);
    QCOMPARE(log().join('|'), QStringLiteral("#1 SET_MODE v=4 i=0|#1 STATUS v=0 i=0 in 8|") + sceneCycle + '|' + sceneCycle);

    // Clears what was recorded so far, so each comparison below sees only its own step's frames.
    f->reset();
    for (int channel : {0, 1, 2})
        page->channelBox(channel)->setCheckState(Qt::Checked);
    page->valueEnableBox->setChecked(true);
    page->valueStrip->slider->setValue(200);
    // Three single-channel frames come first, one per checked channel, and then the whole scene.
    QCOMPARE(log().join('|'),
             QStringList({channelFrame(200, 0), channelFrame(200, 1), channelFrame(200, 2), sceneCycle}).join('|'));

    // A strip on the Single Channels tab sends its channel alone.
    f->reset();
    page->sliders->strips[4]->slider->setValue(9);
    QCOMPARE(log().join('|'), channelFrame(9, 4));

    // Clearing sends the scene whole.
    f->reset();
    page->clearChannelsButton->click();
    QCOMPARE(log().join('|'), sceneCycle);
}

void tst_scene_page::nothingSentInNormalMode()
{
    makePage();
    QVERIFY(f->connectAndReset());
    f->controller->ch_mode(kd620_controller_class::UiModeNormal);
    page->sceneTable->setCurrentCell(3, 0);
    page->channelBox(0)->setCheckState(Qt::Checked);
    page->valueEnableBox->setChecked(true);
    page->valueStrip->slider->setValue(200);
    page->sliders->strips[4]->slider->setValue(9);
    page->clearChannelsButton->click();
    // In Normal mode, even asking for the scene live sends nothing.
    page->sceneLiveOn();
    QCOMPARE(log(), QStringList());
}

void tst_scene_page::liveOnAgain()
{
    makePage();
    page->sceneTable->setCurrentCell(8, 0);
    QSignalSpy changed(page, &ascene_settings_widget::sceneChanged);
    QVERIFY(f->connectAndReset());
    f->controller->ch_mode(kd620_controller_class::UiModeLive);
    // Sending the scene again re-emits sceneChanged for the current scene, 8, and sends it as
    // choosing a scene does.
    page->sceneLiveOn();
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().first().toInt(), 8);
    QCOMPARE(log().join('|'), QStringLiteral("#1 SET_MODE v=4 i=0|#1 STATUS v=0 i=0 in 8|") + sceneCycle + '|' + sceneCycle);
}

void tst_scene_page::channelCountForTheSend()
{
    writeU16(image(), OutputChannelLimit, 50);
    makePage();
    // The controller takes its channel count from the page, which starts at 64 rather than the
    // image's 50.
    QCOMPARE(f->controller->channelsInUse(), 64);
    page->limitChnls(40);
    QCOMPARE(f->controller->channelsInUse(), 40);
    f->tabPage.reset();
    // Once the page is gone, the image's limit of 50 applies again.
    QCOMPARE(f->controller->channelsInUse(), 50);
}

// The page, its strips and its editors go with the tab page; nothing they signal on the
// way out reaches the page.
void tst_scene_page::rebuiltPageLeavesNothingBehind()
{
    makePage();
    // Focus on the description line while the page is destroyed is what might make it report an
    // edit on the way out.
    page->sceneTabs->setCurrentIndex(ascene_settings_widget::CoupledScenesTab);
    page->descEdit->setFocus();
    QPointer<admx512_sliders_widget> strips = page->sliders;
    QPointer<admx_slider_widget> value = page->valueStrip;
    QPointer<admx_slider_widget> strip = page->sliders->strips[3];
    f->tabPage.reset();
    QVERIFY(strips.isNull());
    QVERIFY(value.isNull());
    QVERIFY(strip.isNull());
    // Scene 1's description is still empty, so nothing the line emitted while dying was stored.
    QCOMPARE(f->controller->sceneDescs[0], QString());
}

QTEST_MAIN(tst_scene_page)
#include "tst_scene_page.moc"
