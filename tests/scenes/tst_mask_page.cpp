/*
 * Qt Test cases that build an amask_settings_widget on a page_fixture's controller and tab page,
 * then check what the page shows and what it writes into the fixture's image. Each test gets a
 * fresh fixture from init and calls makePage only after it has prepared image bytes or
 * descriptions, because the checks show the page reading them when it is built. cleanup tears the
 * fixture down and fails the test on any problem it reports. The data-driven cases replay step
 * lists against mask 2 and compare its stored fade-up, duration and fade-down, in tenths of a
 * second, with the count of "Rule broken!" boxes the fixture's ui recorded.
 */
#include "link/kd620_controller_class.h"
#include "model/image_access.h"
#include "model/image_layout.h"
#include "model/scene_times_record.h"
#include "model/time_codec.h"
#include "scenes/admx512_sliders_widget.h"
#include "scenes/admx_slider_widget.h"
#include "scenes/amask_settings_widget.h"
#include "tests/support/page_fixture.h"
#include "tests/support/time_typing.h"
#include "tests/support/window_activation.h"
#include "widgets/guarded_spin_box.h"
#include "widgets/my_time_edit.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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

// One step of a times case: choose a mask (its 0-based number), set an editor to a time in
// tenths, or set "Infinite".
struct times_step {
    // In times(), Choose takes value as the table row, Rise, Last and Fall take it in tenths,
    // Infinite checks the box on any nonzero value, and Clear and Refresh ignore it.
    enum kind { Choose, Rise, Last, Fall, Infinite, Clear, Refresh } what;
    int value;
};

// A time typed into one of the three editors, then the edit left: by "tab", "return" or
// "click" (on the description line). "down arrow" steps the editor's tenths down instead.
struct typed_time {
    // Rise picks the rise editor, Last the last editor, and any other kind the fall editor.
    times_step::kind which;
    // Handed to typeIntoTimeEditor; left empty for "down arrow", which types nothing.
    QString keys;
    // Any text other than "tab", "return" or "down arrow" clicks the description line.
    QString leave;
};

// The title and text every warning box must carry.
const QString ruleTitle = QStringLiteral("Rule broken!");
const QString ruleText = QStringLiteral("All times cannot equal 0!\nDuration will be fixed.");
// Row backgrounds: green for a mask whose levels differ from its cleared ones, yellow for rows
// 128–191 and cyan for rows 192–255 while cleared.
const QColor green(230, 255, 230);
const QColor yellow(255, 255, 180);
const QColor cyan(200, 255, 255);

} // namespace

// Registered so QFETCH can carry the step lists as test-data columns.
Q_DECLARE_METATYPE(QList<times_step>)
Q_DECLARE_METATYPE(QList<typed_time>)

class tst_mask_page : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void construction();
    void showsTheCurrentMask();
    void rowColoursByRange();
    void clearWholeMask();
    void times_data();
    void times();
    void typedTimesAreTakenWhenTheEditEnds_data();
    void typedTimesAreTakenWhenTheEditEnds();
    void valueStripSetsTheMask();
    void nothingSentLive();
    void channelCount();
    void descriptionsAreMaskDescriptions();

private:
    amask_settings_widget *makePage();
    u8 *image() const { return f->image(); }
    // Reads the times record that the page keeps at maskTimes(mask) in the fixture's image.
    scene_times_record storedTimes(int mask) const
    {
        return scene_times_record::read(f->image(), maskTimes(u32(mask)));
    }
    // Ordered fade-up, duration, fade-down to match the "stored" and "expected" columns.
    QList<int> timesOf(int mask) const
    {
        const scene_times_record times = storedTimes(mask);
        return {times.fadeUp, times.duration, times.fadeDown};
    }
    // The fourth word defaults to 0xABCD so tests can check that the page leaves it as it was.
    void storeTimes(int mask, u16 rise, u16 last, u16 fall, u16 fourth = 0xABCD)
    {
        scene_times_record{rise, last, fall, fourth}.write(f->image(), maskTimes(u32(mask)));
    }
    // Colour of the mask's column-0 cell, which is where the range or difference colour is shown.
    QColor rowColour(int mask) const { return page->maskTable->item(mask, 0)->background().color(); }
    // Rows 0–127 with cleared levels are expected in the palette's Base colour.
    QColor base() const { return QApplication::palette().brush(QPalette::Base).color(); }
    std::unique_ptr<page_fixture> f;
    // Not owned here: the widget is parented to the fixture's tab page.
    amask_settings_widget *page = nullptr;
};

void tst_mask_page::init()
{
    f = std::make_unique<page_fixture>();
}

void tst_mask_page::cleanup()
{
    // The pointer is dropped before the fixture, and the tab page the widget hangs on, are handed
    // to tearDown.
    page = nullptr;
    const QStringList problems = page_fixture::tearDown(f);
    // Any problem reported by tearDown fails the test, with one problem per line.
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

amask_settings_widget *tst_mask_page::makePage()
{
    page = new amask_settings_widget(f->controller.get(), f->tabPage.get());
    return page;
}

void tst_mask_page::construction()
{
    // Set before construction: selTo's maximum follows this limit (24), while chnlsInUse still
    // starts at 64.
    writeU16(image(), OutputChannelLimit, 24);
    makePage();
    QCOMPARE(page->parentWidget(), f->tabPage.get());
    // The mask names are the page's own members.
    QCOMPARE(page->maskTable, page->sceneTable);
    QCOMPARE(page->maskTabs, page->sceneTabs);
    QCOMPARE(page->groupMaskLabel, page->groupSceneLabel);
    // 256 rows whose vertical headers count from 1, so row 255 reads "256".
    QCOMPARE(page->maskTable->rowCount(), 256);
    QCOMPARE(page->maskTable->horizontalHeaderItem(0)->text(), QStringLiteral("Mask"));
    QCOMPARE(page->maskTable->geometry(), QRect(10, 20, 175, 625));
    QCOMPARE(page->maskTable->model()->headerData(255, Qt::Vertical).toString(), QStringLiteral("256"));
    QCOMPARE(page->maskTable->currentRow(), 0);
    QStringList tabs;
    for (int i = 0; i < page->maskTabs->count(); ++i)
        tabs << page->maskTabs->tabText(i);
    QCOMPARE(tabs, QStringList({"Single Channels", "Groupped Channels", "Copying"}));
    QCOMPARE(page->currentMask, 0);
    QCOMPARE(page->groupMaskLabel->text(), QStringLiteral("Mask: 1"));
    QCOMPARE(page->clearChannelsButton->text(), QStringLiteral("Clear whole mask"));
    QCOMPARE(page->sliders->captionLabel->text(), QStringLiteral("Mask"));
    // With 64 channels in use the scroll bar ends at 14; channelCount shows that 32 channels give
    // 22.
    QCOMPARE(page->sliders->scrollBar->maximum(), 14);
    QCOMPARE(page->selTo->maximum(), 24);
    QCOMPARE(page->chnlsInUse, 64);

    // The value strip shows 255 from the start, disabled until its box is checked.
    QCOMPARE(page->valueStrip->slider->value(), 255);
    QCOMPARE(page->valueStrip->spinBox->value(), 255);
    QVERIFY(!page->valueStrip->slider->isEnabled());
    QVERIFY(!page->valueStrip->spinBox->isEnabled());

    // A cleared configuration: every mask infinite with both fades 0.
    QVERIFY(page->infiniteBox->isChecked());
    QVERIFY(!page->lastTimeEdit->isEnabled());
    QCOMPARE(page->riseTimeEdit->time(), QTime(0, 0));
    QCOMPARE(page->fallTimeEdit->time(), QTime(0, 0));
    QCOMPARE(page->sliders->strips[0]->slider->value(), 255);
    // Building the page raises no message box.
    QCOMPARE(f->ui.messages.size(), 0);
}

void tst_mask_page::showsTheCurrentMask()
{
    // Mask 7: 12 tenths shows as 1.2 s, 300 as 30 s and 34 as 3.4 s in the editors checked below.
    storeTimes(7, 12, 300, 34);
    image()[maskLevel(7, 2)] = 17;
    f->controller->maskDescs[7] = QStringLiteral("eighth");
    makePage();
    // Choosing a row must emit sceneChanged exactly once, carrying the 0-based row.
    QSignalSpy changed(page, &amask_settings_widget::sceneChanged);
    page->maskTable->setCurrentCell(7, 0);
    QCOMPARE(page->currentMask, 7);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().first().toInt(), 7);
    // After a change the label reads "Mask N" with N counted from 1.
    QCOMPARE(page->groupMaskLabel->text(), QStringLiteral("Mask 8"));
    QCOMPARE(page->sliders->numberLabel->text(), QStringLiteral("8"));
    QCOMPARE(page->sliders->strips[2]->slider->value(), 17);
    QCOMPARE(page->riseTimeEdit->time(), QTime(0, 0, 1, 200));
    QCOMPARE(page->lastTimeEdit->time(), QTime(0, 0, 30));
    QCOMPARE(page->fallTimeEdit->time(), QTime(0, 0, 3, 400));
    QCOMPARE(page->descEdit->text(), QStringLiteral("eighth"));
    // Loading a mask into the editors leaves its reserved word untouched.
    QCOMPARE(storedTimes(7).reserved, u16(0xABCD));

    // Strips write the mask's levels, not a scene's.
    page->sliders->strips[3]->slider->setValue(99);
    QCOMPARE(image()[maskLevel(7, 3)], u8(99));
    QCOMPARE(image()[sceneLevel(7, 3)], u8(0));
}

// Rows tell the range while a mask holds its cleared levels; green is a mask that differs.
void tst_mask_page::rowColoursByRange()
{
    // Each row below moves away from its cleared value on a single channel; every other row must
    // keep its range colour.
    image()[maskLevel(4, 100)] = 254;    // mask 5, a channel beyond those in use
    image()[maskLevel(199, 0)] = 1;      // mask 200
    image()[maskLevel(150, 511)] = 0;    // mask 151
    makePage();
    for (int mask = 0; mask < 256; ++mask) {
        // For example, row 150 is under 192 and so yellow, but the next line overrides it to
        // green.
        QColor expected = mask < 128 ? base() : mask < 192 ? yellow : cyan;
        if (mask == 4 || mask == 199 || mask == 150)
            expected = green;
        QVERIFY2(rowColour(mask) == expected, qPrintable(QString::number(mask + 1)));
    }

    // A strip that sets the level back turns the row back.
    page->maskTable->setCurrentCell(199, 0);
    // In the last range the cleared level of channel 0 is 0, so writing 0 over the 1 removes the
    // only difference.
    page->sliders->strips[0]->slider->setValue(0);
    page->refresh();
    QCOMPARE(rowColour(199), cyan);
}

void tst_mask_page::clearWholeMask()
{
    // Mask 4 differs on two channels; mask 5 is changed to show that Clear touches only the
    // current mask.
    image()[maskLevel(4, 3)] = 254;
    image()[maskLevel(4, 511)] = 0;
    image()[maskLevel(5, 3)] = 9;
    makePage();
    page->maskTable->setCurrentCell(4, 0);
    QCOMPARE(rowColour(4), green);
    page->clearChannelsButton->click();
    // Clear writes 255 to all ChannelCount channels, not just those in use.
    for (u32 channel = 0; channel < ChannelCount; ++channel)
        QCOMPARE(image()[maskLevel(4, channel)], u8(255));
    // 255 is the cleared level in the first range, so the row returns to Base.
    QCOMPARE(rowColour(4), base());
    QCOMPARE(image()[maskLevel(5, 3)], u8(9));

    // A mask of the last range takes 255 too, and so shows green.
    page->maskTable->setCurrentCell(199, 0);
    // Mask 199 holds its cleared levels, so it starts cyan.
    QCOMPARE(rowColour(199), cyan);
    page->clearChannelsButton->click();
    QCOMPARE(image()[maskLevel(199, 0)], u8(255));
    QCOMPARE(image()[maskLevel(199, 511)], u8(255));
    QCOMPARE(rowColour(199), green);
    QCOMPARE(page->sliders->strips[0]->slider->value(), 255);
}

void tst_mask_page::times_data()
{
    using S = times_step;
    QTest::addColumn<QList<times_step>>("steps");
    QTest::addColumn<QList<int>>("stored");  // fade-up, duration, fade-down of mask 2 before
    QTest::addColumn<QList<int>>("expected");
    QTest::addColumn<int>("boxes");          // "Rule broken!" boxes

    // 5, 300 and 7 tenths: 0.5 s, 30 s and 0.7 s.
    const QList<int> finite{5, 300, 7};
    // The rule fires because both fades are already 0 when the duration becomes 0: the page stores
    // 10 tenths (1.0 s) and shows one box.
    QTest::newRow("both fades 0, duration set to 0: box, 1.0 s")
        << QList<S>{{S::Choose, 2}, {S::Rise, 0}, {S::Fall, 0}, {S::Last, 0}} << finite << QList<int>{0, 10, 0} << 1;
    // When the duration reaches 0 the rise is still 5, so there is no box; zeroing the rise
    // afterwards leaves all three 0 unchecked.
    QTest::newRow("a fade left: duration 0 without a box, then all three 0")
        << QList<S>{{S::Choose, 2}, {S::Fall, 0}, {S::Last, 0}, {S::Rise, 0}} << finite << QList<int>{0, 0, 0} << 0;
    QTest::newRow("setting fades to 0 never checks")
        << QList<S>{{S::Choose, 2}, {S::Rise, 0}, {S::Fall, 0}} << QList<int>{5, 0, 7} << QList<int>{0, 0, 0} << 0;
    QTest::newRow("stored all 0: shown as stored, no box")
        << QList<S>{{S::Choose, 2}} << QList<int>{0, 0, 0} << QList<int>{0, 0, 0} << 0;
    QTest::newRow("all three made 0, then Clear whole mask: kept, no box")
        << QList<S>{{S::Choose, 2}, {S::Fall, 0}, {S::Last, 0}, {S::Rise, 0}, {S::Clear, 0}} << finite
        << QList<int>{0, 0, 0} << 0;
    QTest::newRow("all three made 0, then another mask and back: kept, no box")
        << QList<S>{{S::Choose, 2}, {S::Fall, 0}, {S::Last, 0}, {S::Rise, 0}, {S::Choose, 5}, {S::Choose, 2},
                    {S::Refresh, 0}}
        << finite << QList<int>{0, 0, 0} << 0;
    QTest::newRow("duration 0 with a fade shown: no box")
        << QList<S>{{S::Choose, 2}} << QList<int>{0, 0, 3} << QList<int>{0, 0, 3} << 0;
    // The duration stays 0xFFFF (infinite) while the fade changes.
    QTest::newRow("infinite, fades 0: no box")
        << QList<S>{{S::Choose, 2}, {S::Rise, 0}} << QList<int>{4, 0xFFFF, 0} << QList<int>{0, 0xFFFF, 0} << 0;
    QTest::newRow("unchecking Infinite stores 1.0 s")
        << QList<S>{{S::Choose, 2}, {S::Infinite, 0}} << QList<int>{0, 0xFFFF, 0} << QList<int>{0, 10, 0} << 0;
    // Checking Infinite replaces only the duration and keeps both fades.
    QTest::newRow("checking Infinite stores 0xFFFF")
        << QList<S>{{S::Choose, 2}, {S::Infinite, 1}} << finite << QList<int>{5, 0xFFFF, 7} << 0;
}

void tst_mask_page::times()
{
    QFETCH(QList<times_step>, steps);
    QFETCH(QList<int>, stored);
    QFETCH(QList<int>, expected);
    QFETCH(int, boxes);
    // Mask 2 gets the case's times, with the reserved word 0xABCD.
    storeTimes(2, u16(stored[0]), u16(stored[1]), u16(stored[2]));
    // A second mask whose duration of 100 must survive every case.
    storeTimes(5, 4, 100, 4);
    makePage();
    for (const times_step &step : steps) {
        switch (step.what) {
        case times_step::Choose: page->maskTable->setCurrentCell(step.value, 0); break;
        case times_step::Rise: page->riseTimeEdit->setTime(tenthsToTime(u32(step.value))); break;
        case times_step::Last: page->lastTimeEdit->setTime(tenthsToTime(u32(step.value))); break;
        case times_step::Fall: page->fallTimeEdit->setTime(tenthsToTime(u32(step.value))); break;
        case times_step::Infinite: page->infiniteBox->setChecked(step.value != 0); break;
        case times_step::Clear: page->clearChannelsButton->click(); break;
        case times_step::Refresh: page->refresh(); break;
        }
    }
    // Every case ends on mask 2, including the one that visits mask 5 and returns.
    QCOMPARE(page->currentMask, 2);
    const scene_times_record result = storedTimes(2);
    QCOMPARE(QList<int>({result.fadeUp, result.duration, result.fadeDown}), expected);
    QCOMPARE(result.reserved, u16(0xABCD));
    // Exactly `boxes` warnings, each with the rule title.
    QCOMPARE(f->ui.messageTitles(), QStringList(boxes, ruleTitle));
    for (const message_request &box : f->ui.messages) {
        QCOMPARE(box.text, ruleText);
        QCOMPARE(box.icon, message_icon::Warning);
        QCOMPARE(box.parentWidget.data(), &f->window.window);
    }
    QCOMPARE(storedTimes(5).duration, u16(100));
}

void tst_mask_page::typedTimesAreTakenWhenTheEditEnds_data()
{
    using T = typed_time;
    QTest::addColumn<QList<typed_time>>("typed");
    QTest::addColumn<QList<int>>("stored");  // fade-up, duration, fade-down of mask 2 before
    QTest::addColumn<QList<int>>("expected");
    QTest::addColumn<int>("boxes");          // "Rule broken!" boxes

    // 00:00:00.5 typed over a duration of 2.0 s passes through 00:00:00.0 on the way.
    const QList<int> durationOnly{0, 20, 0};
    // The same typing is repeated for each of the three ways of leaving the edit.
    for (const char *leave : {"tab", "return", "click"}) {
        QTest::addRow("duration typed to 0.5, %s", leave)
            << QList<T>{{times_step::Last, QStringLiteral("0000005"), QString::fromLatin1(leave)}} << durationOnly
            << QList<int>{0, 5, 0} << 0;
    }
    // The rule runs when the duration is set to 0 with both fades 0.
    QTest::newRow("all three typed to 0, the duration last: the box once it is left")
        << QList<T>{{times_step::Rise, QStringLiteral("000000"), QStringLiteral("tab")},
                    {times_step::Fall, QStringLiteral("000000"), QStringLiteral("tab")},
                    {times_step::Last, QStringLiteral("000000"), QStringLiteral("click")}}
        << QList<int>{20, 30, 40} << QList<int>{0, 10, 0} << 1;
    // Stored 1 tenth; one step down reaches 0 with both fades 0, giving 10 tenths and one box.
    QTest::newRow("duration stepped to 0 by its arrow: the box at once")
        << QList<T>{{times_step::Last, QString(), QStringLiteral("down arrow")}} << QList<int>{0, 1, 0}
        << QList<int>{0, 10, 0} << 1;
}

// What is typed is taken and checked when the edit ends, never at a key on the way.
void tst_mask_page::typedTimesAreTakenWhenTheEditEnds()
{
    QFETCH(QList<typed_time>, typed);
    QFETCH(QList<int>, stored);
    storeTimes(2, u16(stored[0]), u16(stored[1]), u16(stored[2]));
    makePage();
    // The tab page is shown and activated so that the key clicks, setFocus and mouse click below
    // reach the editors.
    QVERIFY(showActive(f->tabPage.get()));
    page->maskTable->setCurrentCell(2, 0);
    for (const typed_time &step : typed) {
        MyTimeEdit *editor = step.which == times_step::Rise ? page->riseTimeEdit
            : step.which == times_step::Last                ? page->lastTimeEdit
                                                            : page->fallTimeEdit;
        // Selecting the milliseconds section makes Key_Down lower the tenths; no edit-ending step
        // follows this one.
        if (step.leave == QLatin1String("down arrow")) {
            editor->setFocus();
            editor->setSelectedSection(QDateTimeEdit::MSecSection);
            QTest::keyClick(editor, Qt::Key_Down);
            continue;
        }
        // Snapshots taken so the typing alone can be shown to store nothing and raise no box.
        const QStringList boxesBefore = f->ui.messageTitles();
        const QList<int> before = timesOf(2);
        typeIntoTimeEditor(editor, step.keys);
        QCOMPARE(f->ui.messageTitles(), boxesBefore);
        QCOMPARE(timesOf(2), before);
        if (step.leave == QLatin1String("tab"))
            QTest::keyClick(editor, Qt::Key_Tab);
        else if (step.leave == QLatin1String("return"))
            QTest::keyClick(editor, Qt::Key_Return);
        else
            QTest::mouseClick(page->descEdit, Qt::LeftButton);
    }
    QCOMPARE(page->currentMask, 2);
    // Compared directly with the "expected" column, which is never fetched into a variable.
    QTEST(timesOf(2), "expected");
    QFETCH(int, boxes);
    QCOMPARE(f->ui.messageTitles(), QStringList(boxes, ruleTitle));
    // The editor then shows the stored duration, e.g. 10 tenths as 1.0 s after the rule has fired.
    QCOMPARE(page->lastTimeEdit->time(), tenthsToTime(storedTimes(2).duration));
}

void tst_mask_page::valueStripSetsTheMask()
{
    makePage();
    page->maskTable->setCurrentCell(3, 0);
    // Only the checked channels 1 and 4 receive the strip's value.
    for (int channel : {1, 4})
        page->channelBox(channel)->setCheckState(Qt::Checked);
    // The strip stays disabled until this box is checked.
    page->valueEnableBox->setChecked(true);
    QVERIFY(page->valueStrip->slider->isEnabled());
    page->valueStrip->slider->setValue(40);
    QCOMPARE(image()[maskLevel(3, 1)], u8(40));
    QCOMPARE(image()[maskLevel(3, 4)], u8(40));
    // Unchecked channels and other masks keep 255.
    QCOMPARE(image()[maskLevel(3, 2)], u8(255));
    QCOMPARE(image()[maskLevel(2, 1)], u8(255));
    QCOMPARE(rowColour(3), green);
}

// The mask page never talks to the controller, whatever the working mode.
void tst_mask_page::nothingSentLive()
{
    makePage();
    // Connected, switched to live mode, then reset, so the bus log holds only what the page does
    // afterwards.
    QVERIFY(f->connectAndReset());
    f->controller->ch_mode(kd620_controller_class::UiModeLive);
    f->reset();
    page->maskTable->setCurrentCell(3, 0);
    page->sliders->strips[4]->slider->setValue(9);
    page->channelBox(0)->setCheckState(Qt::Checked);
    page->valueEnableBox->setChecked(true);
    page->valueStrip->slider->setValue(200);
    page->clearChannelsButton->click();
    page->refresh();
    QCOMPARE(f->bus.logTexts(), QStringList());
    // Clear, pressed after the strip set 9, brings channel 4 back to 255.
    QCOMPARE(image()[maskLevel(3, 4)], u8(255));
}

// The count reaches the mask page as it reaches the scene page, and is no one else's.
void tst_mask_page::channelCount()
{
    makePage();
    page->limitChnls(32);
    QCOMPARE(page->chnlsInUse, 32);
    QCOMPARE(page->sliders->scrollBar->maximum(), 22);
    // Channel boxes beyond the limit lose ItemIsEnabled.
    QVERIFY(!(page->channelBox(40)->flags() & Qt::ItemIsEnabled));
    QVERIFY(!f->controller->channelsInUseSource);  // the send asks the scene page only
}

void tst_mask_page::descriptionsAreMaskDescriptions()
{
    // The same index in both lists shows that the page reads and writes only the mask
    // descriptions.
    f->controller->sceneDescs[1] = QStringLiteral("a scene");
    f->controller->maskDescs[1] = QStringLiteral("a mask");
    makePage();
    QCOMPARE(page->maskTable->item(1, 0)->text(), QStringLiteral("a mask"));
    // A mask without a description is shown as "no description".
    QCOMPARE(page->maskTable->item(0, 0)->text(), QStringLiteral("no description"));
    page->maskTable->setCurrentCell(1, 0);
    page->descEdit->setText(QStringLiteral(" typed "));
    // setText does not end the edit, so editingFinished is emitted by hand; the text is stored
    // with its spaces kept.
    emit page->descEdit->editingFinished();
    QCOMPARE(f->controller->maskDescs[1], QStringLiteral(" typed "));
    QCOMPARE(f->controller->sceneDescs[1], QStringLiteral("a scene"));
}

// QTEST_MAIN supplies main and the application object; the moc include is needed for a Q_OBJECT
// class defined in a .cpp file.
QTEST_MAIN(tst_mask_page)
#include "tst_mask_page.moc"
