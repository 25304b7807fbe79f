/*
 * Builds the Clock page over a fresh page_fixture for each test and checks it against the
 * controller's data. The event list has 1024 rows: sunrise, sunset and then timers, with row r
 * standing for event code 0x800 plus r. The page's sun delay editor reads and writes two signed
 * bytes at image_layout::SunEventDelays in the fixture's image, sunrise then sunset, counted in
 * 5-minute units. Timer rows show the timer editor and a Clear button, and an action editor
 * follows the current row. Message boxes go through the fixture's recording user interaction,
 * which the tests inspect; one test swaps in a real one.
 */
#include "app/widget_user_interaction.h"
#include "events/aevents_clock_set_widget.h"
#include "events/aevents_clock_widget.h"
#include "events/aevents_conf_widget.h"
#include "events/aevents_tableview_widget.h"
#include "model/image_access.h"
#include "model/image_layout.h"
#include "tests/support/message_summary.h"
#include "tests/support/page_fixture.h"
#include "tests/support/window_activation.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

// The Clock page: its rows and texts, the sun delays (shown without being stored, stored
// as 5-minute units, never turning the sun events off), the timer editor and Clear, the
// colours and the row change.
class tst_aevents_clock_widget : public QObject
{
    Q_OBJECT

private slots:
    // The page is created later by page(), after each test has set up the controller data the page
    // should load.
    void init() { f = std::make_unique<page_fixture>(); }
    void cleanup() { QVERIFY(page_fixture::tearDown(f).isEmpty()); }

    void startsOnSunrise();
    void rowAndTitleTexts_data();
    void rowAndTitleTexts();
    void timerText_data();
    void timerText();
    void sunDelayText_data();
    void sunDelayText();
    void sunRowsWithSunEventsOff();
    void showingADelayStoresNothing();
    void typedDelayIsStoredInUnits();
    void delayEditNeverTurnsSunEventsOff_data();
    void delayEditNeverTurnsSunEventsOff();
    void typedDelayTakenWhenComplete_data();
    void typedDelayTakenWhenComplete();
    void realRefusalBox();
    void delaysOutsideTheRangeAreIgnored();
    void timerRowShowsItsEditor();
    void fieldEditRewritesTheRowAtOnce();
    void clearButtonClearsTheTimer();
    void rowColours();
    void rowChangeShowsTheEvent();
    void choosingAnActionShowsItsTarget();
    void descriptionIsStoredTrimmed();
    void timerWithoutActionsIsKept();

private:
    std::unique_ptr<page_fixture> f;

    // Builds a new page, parented to the fixture's tab page, on each call; tests call it once
    // after writing their data.
    aevents_clock_widget *page() { return new aevents_clock_widget(f->tabPage.get()); }
    kd620_controller_class &c() { return *f->controller; }
    // Column 0 holds the row's name and column 1 its settings or delay text.
    static QString cell(aevents_clock_widget *p, int row, int column) { return p->eventList->item(row, column)->text(); }
    void setSunDelays(u8 sunrise, u8 sunset)
    {
        // Sunrise byte first, sunset byte next, written before the page reads them.
        f->image()[image_layout::SunEventDelays] = sunrise;
        f->image()[image_layout::SunEventDelays + 1] = sunset;
    }
    // Types a value over the box's own and presses Return.
    static void type(QSpinBox *spin, const QString &text)
    {
        // Focus and select-all make the typed text replace the current value; Return ends the
        // entry.
        spin->setFocus();
        spin->selectAll();
        QTest::keyClicks(spin, text);
        QTest::keyClick(spin, Qt::Key_Return);
    }
    QSpinBox *field(aevents_clock_widget *p, const char *name)
    {
        // Returns null if the timer editor has no spin box of that name.
        return p->timerEditor->findChild<QSpinBox *>(QLatin1String(name));
    }
    // Visibility relative to the parent, so the check holds while the page itself is not on
    // screen.
    static bool shown(QWidget *w) { return w->isVisibleTo(w->parentWidget()); }
};

void tst_aevents_clock_widget::startsOnSunrise()
{
    aevents_clock_widget *p = page();
    QCOMPARE(p->eventPageKind(), 1);
    QCOMPARE(p->actionEditor->pageKind, 1);
    // 1024 rows: sunrise, sunset and 1022 timers.
    QCOMPARE(p->eventList->rowCount(), 1024);
    QCOMPARE(p->eventList->columnCount(), 2);
    QCOMPARE(p->eventList->horizontalHeaderItem(0)->text(), QStringLiteral("Timer"));
    QCOMPARE(p->eventList->horizontalHeaderItem(1)->text(), QStringLiteral("Timer Settings"));
    QCOMPARE(p->eventList->columnWidth(0), 80);
    QCOMPARE(p->eventList->columnWidth(1), 120);
    // A timer with every field set reads whole in the list's font, the last timer's name too.
    const QFontMetrics metrics(p->eventList->font());
    QVERIFY(metrics.horizontalAdvance(QStringLiteral("23:59 We 28.08.2088")) < 120);
    QVERIFY(metrics.horizontalAdvance(QStringLiteral("Timer 1024")) < 80);
    QCOMPARE(p->eventList->geometry(), QRect(10, 20, 225, 570));
    QCOMPARE(p->actionEditor->geometry(), QRect(250, 100, 605, 520));
    QCOMPARE(p->targetDescLine->geometry(), QRect(250, 585, 581, 21));
    QCOMPARE(p->timerEditor->pos(), QPoint(250, 10));
    QCOMPARE(p->clearButton->geometry(), QRect(790, 40, 50, 30));
    QCOMPARE(p->sunDelaySpin->suffix(), QStringLiteral(" min."));
    QCOMPARE(p->sunDelaySpin->singleStep(), 5);
    // The page starts on row 0, sunrise, event 0x800.
    QCOMPARE(p->eventList->currentRow(), 0);
    QCOMPARE(p->currentEvent, 0x800);
    QCOMPARE(p->actionEditor->eventCode, 0x800);
    QCOMPARE(p->titleLabel->text(), QStringLiteral("Sunrise"));
    QCOMPARE(p->titleLabel->alignment(), Qt::AlignCenter);
    QCOMPARE(p->descLabel->text(), QStringLiteral("Event description:"));
    // A sun row has no timer fields.
    QVERIFY(!shown(p->timerEditor));
    QVERIFY(!shown(p->clearButton));
}

void tst_aevents_clock_widget::rowAndTitleTexts_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    // Timers are numbered from the row plus one, so row 2 is Timer 3 and row 1023 is Timer 1024;
    // the title puts the number on a second line.
    QTest::newRow("sunrise") << 0 << "Sunrise" << "Sunrise";
    QTest::newRow("sunset") << 1 << "Sunset" << "Sunset";
    QTest::newRow("first timer") << 2 << "Timer 3" << "Timer\nno. 3";
    QTest::newRow("last timer") << 1023 << "Timer 1024" << "Timer\nno. 1024";
}

void tst_aevents_clock_widget::rowAndTitleTexts()
{
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(QString, title);
    aevents_clock_widget *p = page();
    QCOMPARE(cell(p, row, 0), text);
    p->eventList->setCurrentCell(row, 0);
    QCOMPARE(p->titleLabel->text(), title);
}

void tst_aevents_clock_widget::timerText_data()
{
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("weekDay");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("text");
    // Fields are BCD bytes with 0xFF for any; week days 1..7 show as Mo..Su, while 0, 8 or 254
    // show "--" like any.
    QTest::newRow("every field") << 0x07 << 0x05 << 1 << 0x03 << 0x03 << 0x00 << "07:05 Mo 03.03.2000";
    QTest::newRow("all any") << 0xFF << 0xFF << 0xFF << 0xFF << 0xFF << 0xFF << "--:-- -- --.--.----";
    QTest::newRow("highest") << 0x23 << 0x59 << 7 << 0x31 << 0x12 << 0x99 << "23:59 Su 31.12.2099";
    QTest::newRow("week day 0") << 0x12 << 0x00 << 0 << 0xFF << 0xFF << 0xFF << "12:00 -- --.--.----";
    QTest::newRow("week day 8") << 0xFF << 0x30 << 8 << 0x01 << 0xFF << 0x24 << "--:30 -- 01.--.2024";
    QTest::newRow("week day 254") << 0x00 << 0x00 << 254 << 0xFF << 0x10 << 0xFF << "00:00 -- --.10.----";
    QTest::newRow("wednesday") << 0xFF << 0xFF << 3 << 0xFF << 0xFF << 0xFF << "--:-- We --.--.----";
}

void tst_aevents_clock_widget::timerText()
{
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(int, weekDay);
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(QString, text);
    // Row 40's entry, shown for event 0x828.
    timer_entry_class &t = c().timerTable[40];
    t.hour = u8(hour);
    t.minute = u8(minute);
    t.weekDay = u8(weekDay);
    t.day = u8(day);
    t.month = u8(month);
    t.year = u8(year);
    // The static formatter and the cell of a newly built page must agree.
    QCOMPARE(aevents_clock_widget::timerText(0x800 + 40), text);
    aevents_clock_widget *p = page();
    QCOMPARE(cell(p, 40, 1), text);
}

void tst_aevents_clock_widget::sunDelayText_data()
{
    QTest::addColumn<int>("units");
    QTest::addColumn<QString>("text");
    // Units are 5 minutes: 13 gives 65 minutes, "+1 h 5 min."; -7 gives 35 minutes with a minus;
    // zero has no sign, and the text is padded with leading spaces.
    QTest::newRow("13") << 13 << "      +1 h 5 min.";
    QTest::newRow("-7") << -7 << "      -0 h 35 min.";
    QTest::newRow("0") << 0 << "       0 h 0 min.";
    QTest::newRow("-1") << -1 << "      -0 h 5 min.";
    QTest::newRow("48") << 48 << "      +4 h 0 min.";
    QTest::newRow("-48") << -48 << "      -4 h 0 min.";
}

void tst_aevents_clock_widget::sunDelayText()
{
    QFETCH(int, units);
    QFETCH(QString, text);
    QCOMPARE(aevents_clock_widget::sunDelayText(units), text);
}

void tst_aevents_clock_widget::sunRowsWithSunEventsOff()
{
    // A cleared configuration has the sun events off.
    QCOMPARE(readU16(f->image(), image_layout::SunEventDelays), u16(0xFFFF));
    // An action on sunset, to show the action list still works while the sun events are off.
    c().eventActions.appendAction(0x801);
    aevents_clock_widget *p = page();
    QCOMPARE(cell(p, 0, 1), QStringLiteral("disabled"));
    QCOMPARE(cell(p, 1, 1), QStringLiteral("disabled"));
    QVERIFY(!shown(p->sunDelaySpin));
    QVERIFY(!shown(p->sunDelayLabel));
    // The sun events' actions stay editable.
    p->eventList->setCurrentCell(1, 0);
    QCOMPARE(p->actionEditor->eventCode, 0x801);
    QCOMPARE(p->actionEditor->actionTable->rowCount(), 1);
    QVERIFY(!shown(p->sunDelaySpin));
}

void tst_aevents_clock_widget::showingADelayStoresNothing()
{
    setSunDelays(0x02, 0xFD);  // +10 min, -15 min
    aevents_clock_widget *p = page();
    QCOMPARE(cell(p, 0, 1), QStringLiteral("      +0 h 10 min."));
    QCOMPARE(cell(p, 1, 1), QStringLiteral("      -0 h 15 min."));
    QVERIFY(shown(p->sunDelaySpin));
    QVERIFY(shown(p->sunDelayLabel));
    // The box shows minutes: 2 units times 5 gives 10.
    QCOMPARE(p->sunDelaySpin->value(), 10);
    QCOMPARE(p->sunDelayLabel->text(), QStringLiteral("Sunrise Event Delay"));

    p->eventList->setCurrentCell(1, 0);
    QCOMPARE(p->sunDelaySpin->value(), -15);
    QCOMPARE(p->sunDelayLabel->text(), QStringLiteral("Sunset Event Delay"));
    p->eventList->setCurrentCell(0, 0);
    // Moving between rows and refreshing only read the bytes; they stay 0x02 and 0xFD.
    p->refresh();
    QCOMPARE(f->image()[image_layout::SunEventDelays], u8(0x02));
    QCOMPARE(f->image()[image_layout::SunEventDelays + 1], u8(0xFD));

    // A timer row hides the delay editor.
    p->eventList->setCurrentCell(2, 0);
    QVERIFY(!shown(p->sunDelaySpin));
    QVERIFY(!shown(p->sunDelayLabel));
}

void tst_aevents_clock_widget::typedDelayIsStoredInUnits()
{
    setSunDelays(0x00, 0x00);
    aevents_clock_widget *p = page();
    // -7 minutes is stored as -1 unit, and the box then shows the stored -5, both at once and
    // after a refresh.
    type(p->sunDelaySpin, QStringLiteral("-7"));
    QCOMPARE(i8(f->image()[image_layout::SunEventDelays]), i8(-1));
    QCOMPARE(f->image()[image_layout::SunEventDelays + 1], u8(0x00));
    QCOMPARE(cell(p, 0, 1), QStringLiteral("      -0 h 5 min."));
    // The spin box shows the delay stored, at once and after a refresh.
    QCOMPARE(p->sunDelaySpin->value(), -5);
    p->refresh();
    QCOMPARE(p->sunDelaySpin->value(), -5);

    // The sunset row stores its own byte.
    p->eventList->setCurrentCell(1, 0);
    // 125 minutes is stored as 25 units and shown as "+2 h 5 min.".
    p->sunDelaySpin->setValue(125);
    QCOMPARE(i8(f->image()[image_layout::SunEventDelays + 1]), i8(25));
    QCOMPARE(cell(p, 1, 1), QStringLiteral("      +2 h 5 min."));
}

void tst_aevents_clock_widget::delayEditNeverTurnsSunEventsOff_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("sunrise");  // bytes before
    QTest::addColumn<int>("sunset");
    QTest::addColumn<bool>("stored");
    // -5 minutes is -1 unit, byte 0xFF; an edit that would leave both bytes at 0xFF is refused, so
    // -7 is refused too, while a -10 on either side is stored.
    QTest::newRow("sunrise -5, sunset -5") << 0 << -5 << 0x02 << 0xFF << false;
    QTest::newRow("sunrise -7, sunset -5") << 0 << -7 << 0x02 << 0xFF << false;
    QTest::newRow("sunset -5, sunrise -5") << 1 << -5 << 0xFF << 0x04 << false;
    QTest::newRow("sunrise -5, sunset -10") << 0 << -5 << 0x02 << 0xFE << true;
    QTest::newRow("sunrise -10, sunset -5") << 0 << -10 << 0x02 << 0xFF << true;
}

void tst_aevents_clock_widget::delayEditNeverTurnsSunEventsOff()
{
    QFETCH(int, row);
    QFETCH(int, minutes);
    QFETCH(int, sunrise);
    QFETCH(int, sunset);
    QFETCH(bool, stored);
    setSunDelays(u8(sunrise), u8(sunset));
    aevents_clock_widget *p = page();
    p->eventList->setCurrentCell(row, 0);
    const int shownBefore = p->sunDelaySpin->value();
    const QString rowBefore = cell(p, row, 1);
    p->sunDelaySpin->setValue(minutes);

    const u8 *image = f->image();
    // Whatever the outcome, the two bytes together must not read 0xFFFF.
    QVERIFY(readU16(image, image_layout::SunEventDelays) != 0xFFFF);
    const u8 edited = image[image_layout::SunEventDelays + u32(row)];
    if (stored) {
        // Stored in units: -10 minutes gives -2.
        QCOMPARE(int(i8(edited)), minutes / 5);
        QCOMPARE(p->sunDelaySpin->value(), minutes);
        QVERIFY(f->ui.messages.isEmpty());
    } else {
        // The old delay stays and shows again, and a box says why.
        QCOMPARE(int(edited), row == 0 ? sunrise : sunset);
        QCOMPARE(p->sunDelaySpin->value(), shownBefore);
        QCOMPARE(cell(p, row, 1), rowBefore);
        QVERIFY(shown(p->sunDelaySpin));
        QCOMPARE(messageSummaries(f->ui),
                 QStringList{messageSummary(message_icon::Warning,
                                            row == 0 ? QStringLiteral("Sunrise Event Delay") : QStringLiteral("Sunset Event Delay"),
                                            QStringLiteral("Sunrise and sunset can't both be delayed by -5 min.: the controller "
                                                           "reads that as sunrise / sunset events switched off.\n"
                                                           "The delay stays as it was."))});
        // The recorded box is parented to the page.
        QCOMPARE(f->ui.messages.first().parentWidget.data(), p);
    }
}

void tst_aevents_clock_widget::typedDelayTakenWhenComplete_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("sunrise");  // byte after Return
    QTest::addColumn<int>("boxes");
    // Sunset is at -5 min.: a sunrise delay typed through -5 is taken as a whole.
    QTest::newRow("-50") << "-50" << int(u8(-10)) << 0;
    QTest::newRow("-55") << "-55" << int(u8(-11)) << 0;
    QTest::newRow("-5, refused") << "-5" << 0x02 << 1;
}

// A typed delay is taken once it is complete, not on every key.
void tst_aevents_clock_widget::typedDelayTakenWhenComplete()
{
    QFETCH(QString, typed);
    QFETCH(int, sunrise);
    QFETCH(int, boxes);
    setSunDelays(0x02, 0xFF);
    aevents_clock_widget *p = page();
    p->sunDelaySpin->setFocus();
    p->sunDelaySpin->selectAll();
    QTest::keyClicks(p->sunDelaySpin, typed);
    // Before Return nothing is stored and no box has appeared.
    QCOMPARE(f->image()[image_layout::SunEventDelays], u8(0x02));
    QCOMPARE(f->ui.messages.size(), 0);
    QTest::keyClick(p->sunDelaySpin, Qt::Key_Return);
    QCOMPARE(int(f->image()[image_layout::SunEventDelays]), sunrise);
    QCOMPARE(f->image()[image_layout::SunEventDelays + 1], u8(0xFF));
    QCOMPARE(int(f->ui.messages.size()), boxes);
}

// The real box: one, modal, over the page, when a typed -5 is refused; closing it leaves
// the delay and the box's value as they were.
void tst_aevents_clock_widget::realRefusalBox()
{
    setSunDelays(0x02, 0xFF);
    aevents_clock_widget *p = page();
    // The page is shown and active so a modal box can open over it.
    QVERIFY(showActive(f->tabPage.get()));
    // A real widget_user_interaction replaces the fixture's recorder, so a genuine QMessageBox
    // opens.
    widget_user_interaction boxes;
    installUserInteraction(&boxes);
    QStringList texts;
    QWidget *parent = nullptr;
    bool modal = false;
    // A zero-interval timer also fires inside the box's modal loop; it records the box's text,
    // parent and modality and presses Ok, and does nothing while no modal box is open.
    QTimer answering;
    answering.setInterval(0);
    connect(&answering, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        texts << box->text();
        parent = box->parentWidget();
        modal = box->isModal();
        box->button(QMessageBox::Ok)->click();
    });
    answering.start();
    type(p->sunDelaySpin, QStringLiteral("-5"));
    // Lets the timer run on after the box closes, so a second box would be counted as well.
    QTest::qWait(10);
    answering.stop();
    // The fixture's recorder is put back before any check can return early.
    installUserInteraction(&f->ui);
    QCOMPARE(texts.size(), 1);
    QVERIFY(texts.first().startsWith(QStringLiteral("Sunrise and sunset can't both be delayed by -5 min.")));
    QVERIFY(modal);
    QCOMPARE(parent, static_cast<QWidget *>(p));
    QCOMPARE(f->image()[image_layout::SunEventDelays], u8(0x02));
    // The box still shows 10 minutes, the old byte 0x02.
    QCOMPARE(p->sunDelaySpin->value(), 10);
}

void tst_aevents_clock_widget::delaysOutsideTheRangeAreIgnored()
{
    setSunDelays(0x03, 0x00);
    aevents_clock_widget *p = page();
    // Delays beyond 240 minutes either way (48 units) change nothing: 245 and -241 leave 0x03, and
    // -240 is accepted and stored as -48.
    p->sunService(245);
    p->sunService(-241);
    QCOMPARE(f->image()[image_layout::SunEventDelays], u8(0x03));
    p->sunService(-240);
    QCOMPARE(i8(f->image()[image_layout::SunEventDelays]), i8(-48));
    QCOMPARE(cell(p, 0, 1), QStringLiteral("      -4 h 0 min."));
}

void tst_aevents_clock_widget::timerRowShowsItsEditor()
{
    // Hour byte 0x18 shows as 18 in the hour box.
    c().timerTable[5].hour = 0x18;
    aevents_clock_widget *p = page();
    p->eventList->setCurrentCell(5, 0);
    QVERIFY(shown(p->timerEditor));
    QVERIFY(shown(p->clearButton));
    QCOMPARE(field(p, "spinBoxHour")->value(), 18);
    // Back on a sun row the timer editor goes.
    p->eventList->setCurrentCell(1, 0);
    QVERIFY(!shown(p->timerEditor));
    QVERIFY(!shown(p->clearButton));
}

void tst_aevents_clock_widget::fieldEditRewritesTheRowAtOnce()
{
    // Only the minute is set; the other fields stay any.
    c().timerTable[6].minute = 0x00;
    aevents_clock_widget *p = page();
    p->eventList->setCurrentCell(6, 0);
    QCOMPARE(cell(p, 6, 1), QStringLiteral("--:00 -- --.--.----"));
    // The row's cell is rewritten by the edit itself, with no refresh.
    field(p, "spinBoxMin")->setValue(45);
    QCOMPARE(c().timerTable[6].minute, u8(0x45));
    QCOMPARE(cell(p, 6, 1), QStringLiteral("--:45 -- --.--.----"));
    // Unchecking hour Any stores the hour box's value, 0 here, so the row then shows 00.
    p->timerEditor->findChild<QCheckBox *>(QStringLiteral("checkBoxHourAny"))->click();
    QCOMPARE(cell(p, 6, 1), QStringLiteral("00:45 -- --.--.----"));
}

void tst_aevents_clock_widget::clearButtonClearsTheTimer()
{
    timer_entry_class &t = c().timerTable[7];
    t.hour = 0x08;
    t.weekDay = 2;
    t.year = 0x25;
    c().eventActions.appendAction(0x807);
    aevents_clock_widget *p = page();
    p->eventList->setCurrentCell(7, 0);
    // Clear returns the entry to a default one but leaves the single action of event 0x807.
    QTest::mouseClick(p->clearButton, Qt::LeftButton);
    QVERIFY(c().timerTable[7] == timer_entry_class());
    QCOMPARE(cell(p, 7, 1), QStringLiteral("--:-- -- --.--.----"));
    QCOMPARE(c().eventActions.count(0x807), 1);
}

void tst_aevents_clock_widget::rowColours()
{
    c().eventActions.appendAction(0x800);
    c().eventActions.appendAction(0x803);
    aevents_clock_widget *p = page();
    // Rows whose event has at least one action get this green in both columns; the others keep the
    // palette's base.
    const QColor green(230, 255, 230);
    for (int column : {0, 1}) {
        QCOMPARE(p->eventList->item(0, column)->background().color(), green);
        QCOMPARE(p->eventList->item(3, column)->background().color(), green);
        QCOMPARE(p->eventList->item(1, column)->background(), QGuiApplication::palette().base());
        QCOMPARE(p->eventList->item(2, column)->background(), QGuiApplication::palette().base());
    }
    // A change shows at the next refresh.
    c().eventActions.appendAction(0x802);
    // Only appending the action does not recolour the row.
    QCOMPARE(p->eventList->item(2, 0)->background(), QGuiApplication::palette().base());
    p->refresh();
    QCOMPARE(p->eventList->item(2, 1)->background().color(), green);
}

void tst_aevents_clock_widget::rowChangeShowsTheEvent()
{
    c().eventActions.appendAction(0x800);
    c().eventActions.appendAction(0x9FF);
    c().eventActions.appendAction(0x9FF);
    // Event 0x9FF is row 0x1FF, 511, titled Timer no. 512; its description is stored with spaces
    // around it and shown trimmed.
    c().eventDescs[0x9FF] = QStringLiteral("  Lunch break  ");
    c().sceneDescs[0] = QStringLiteral("Opening look");
    aevents_clock_widget *p = page();
    aevents_tableview_widget *table = p->actionEditor->actionTable;
    // Choosing the sunrise event's action fills the target line, here with scene description 0.
    table->setCurrentCell(0, 0);
    QCOMPARE(p->targetDescLine->text(), QStringLiteral("Opening look"));

    // Changing rows clears the action table's current row and the target line.
    p->eventList->setCurrentCell(0x1FF, 0);
    QCOMPARE(p->currentEvent, 0x9FF);
    QCOMPARE(p->actionEditor->eventCode, 0x9FF);
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->currentRow(), -1);
    QCOMPARE(p->targetDescLine->text(), QString());
    QCOMPARE(p->titleLabel->text(), QStringLiteral("Timer\nno. 512"));
    QCOMPARE(p->descLine->text(), QStringLiteral("Lunch break"));
}

void tst_aevents_clock_widget::choosingAnActionShowsItsTarget()
{
    c().programDescs[3] = QStringLiteral("Night walk");
    // Action type 1 with number 3 shows program description 3 as its target.
    const int j = c().eventActions.appendAction(0x810);
    c().eventActions.setType(0x810, j, 1);
    c().eventActions.setNo(0x810, j, 3);
    aevents_clock_widget *p = page();
    p->eventList->setCurrentCell(0x10, 0);
    p->actionEditor->actionTable->setCurrentCell(0, 2);
    QCOMPARE(p->targetDescLine->text(), QStringLiteral("Night walk"));
}

void tst_aevents_clock_widget::descriptionIsStoredTrimmed()
{
    aevents_clock_widget *p = page();
    p->eventList->setCurrentCell(4, 0);
    const QString settings = cell(p, 4, 1);
    p->descLine->setText(QStringLiteral("  Doors open \t"));
    // Return stores the text with the spaces and tab trimmed and shows it trimmed; blanks alone
    // store an empty description.
    QTest::keyClick(p->descLine, Qt::Key_Return);
    QCOMPARE(c().eventDescs[0x804], QStringLiteral("Doors open"));
    QCOMPARE(p->descLine->text(), QStringLiteral("Doors open"));
    // The list shows no descriptions.
    QCOMPARE(cell(p, 4, 0), QStringLiteral("Timer 5"));
    QCOMPARE(cell(p, 4, 1), settings);
    p->descLine->setText(QStringLiteral("   "));
    QTest::keyClick(p->descLine, Qt::Key_Return);
    QCOMPARE(c().eventDescs[0x804], QString());
}

// A timer set up before its actions: its time survives a save and open (its row is
// written; an event without actions does nothing on the controller).
void tst_aevents_clock_widget::timerWithoutActionsIsKept()
{
    aevents_clock_widget *p = page();
    p->eventList->setCurrentCell(5, 0);
    QCOMPARE(cell(p, 5, 0), QStringLiteral("Timer 6"));
    // Unchecks hour Any, then sets 12, stored as 0x12.
    p->timerEditor->findChild<QCheckBox *>(QStringLiteral("checkBoxHourAny"))->click();
    field(p, "spinBoxHour")->setValue(12);
    QCOMPARE(cell(p, 5, 1), QStringLiteral("12:-- -- --.--.----"));
    // Event 0x805 has no actions.
    QVERIFY(c().eventActions.count(0x805) <= 0);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("timers.cfg625"));
    c().write_confDataToFile(file, false);
    // Saving reports with an Information message.
    QCOMPARE(f->ui.messages.last().icon, message_icon::Information);
    // Reading back returns 0 here; the hour and the row's event code come back.
    QCOMPARE(c().read_confDataFromFile(file), 0);
    p->refresh();
    QCOMPARE(cell(p, 5, 1), QStringLiteral("12:-- -- --.--.----"));
    QCOMPARE(c().timerTable[5].hour, u8(0x12));
    QCOMPARE(int(c().timerTable[5].event), 0x805);
    // Cleared again, it is gone after the next save and open.
    QTest::mouseClick(p->clearButton, Qt::LeftButton);
    c().write_confDataToFile(file, false);
    QCOMPARE(c().read_confDataFromFile(file), 0);
    // A cleared timer reads back as a default entry.
    QVERIFY(c().timerTable[5] == timer_entry_class());
}

QTEST_MAIN(tst_aevents_clock_widget)
#include "tst_aevents_clock_widget.moc"
