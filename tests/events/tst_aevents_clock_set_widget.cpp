/*
 * Drives the timer field editor through its own child widgets, found by object name, and checks
 * the controller's timer entry after each edit. Each test writes a timer_entry_class into a row of
 * the fixture controller's timer table and calls setTimer with 0x800 plus that row, so the editor
 * loads that row and edits it in place. The checks compare the stored bytes, the widgets' values,
 * ranges and enabled states, and how often the editor's changed signal fired. init builds a fresh
 * fixture and editor for every test, and cleanup requires that the fixture's tearDown report
 * nothing.
 */
#include "events/aevents_clock_set_widget.h"
#include "link/kd620_controller_class.h"
#include "tests/support/page_fixture.h"
#include "widgets/stored_value_spin_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

// The timer field editor on its own, with the real widgets of its form: what each field
// edit stores, the "Any" boxes, the day range, loading without storing, and Clear.
class tst_aevents_clock_set_widget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    // Whatever tearDown hands back for the fixture must be empty, or the test fails after its own
    // checks have passed.
    void cleanup() { QVERIFY(page_fixture::tearDown(f).isEmpty()); }

    void formAsBuilt();
    void fieldsToBytes_data();
    void fieldsToBytes();
    void anyBoxes();
    void outOfRangeStoresNothingButReports();
    void fixDayRange_data();
    void fixDayRange();
    void yearWraps();
    void loadingWritesNothing();
    void loadingShowsTheFields();
    void clearAll();
    void clearOnAnAnyTimerDoesNothing();
    void storedValueBeyondTheRangeShows_data();
    void storedValueBeyondTheRangeShows();
    void shownBeyondTheRangeSavesAsStored();
    void anyUncheckedStoresAnOfferedNumber();

private:
    // Both are rebuilt in init; the editor belongs to the fixture's tab page through Qt parenting,
    // not to this pointer.
    std::unique_ptr<page_fixture> f;
    aevents_clock_set_widget *editor = nullptr;

    // Returns a reference into the controller's table, so writing through it changes what the
    // editor reads and edits.
    timer_entry_class &timer(int row) { return f->controller->timerTable[row]; }
    template <typename T> T *child(const char *name)
    {
        // Searches all of the editor's descendants by object name; qFatal stops the whole run on a
        // wrong name instead of handing a null pointer to a test.
        T *w = editor->findChild<T *>(QLatin1String(name));
        if (!w)
            qFatal("no widget %s", name);
        return w;
    }
    QSpinBox *spin(const char *name) { return child<QSpinBox>(name); }
    QCheckBox *any(const char *name) { return child<QCheckBox>(name); }
    // A timer of given fields, shown in the editor.
    void showTimer(int row, const timer_entry_class &fields)
    {
        // The entry is written before setTimer so that the editor loads the new fields; row 7, for
        // example, is shown as event code 0x807.
        timer(row) = fields;
        editor->setTimer(0x800 + row);
    }
    // Sets only the six date and time bytes, so event and any other member keep
    // timer_entry_class's defaults; numbers go in as BCD, e.g. 0x24 for 2024, and the week day as
    // a plain number.
    static timer_entry_class fields(u8 year, u8 month, u8 day, u8 weekDay, u8 hour, u8 minute)
    {
        timer_entry_class t;
        t.year = year;
        t.month = month;
        t.day = day;
        t.weekDay = weekDay;
        t.hour = hour;
        t.minute = minute;
        return t;
    }
};

void tst_aevents_clock_set_widget::init()
{
    f = std::make_unique<page_fixture>();
    editor = new aevents_clock_set_widget(f->tabPage.get());
}

void tst_aevents_clock_set_widget::formAsBuilt()
{
    // The year box works in full years 2000..2099 and the stored byte keeps two BCD digits; every
    // numeric box wraps around at its ends.
    QCOMPARE(editor->size(), QSize(532, 81));
    auto *week = child<QComboBox>("comboBoxDw");
    QCOMPARE(week->count(), 7);
    QCOMPARE(week->itemText(0), QStringLiteral("Monday"));
    QCOMPARE(week->itemText(6), QStringLiteral("Sunday"));
    QVERIFY(!week->isEditable());
    QCOMPARE(spin("spinBoxY")->minimum(), 2000);
    QCOMPARE(spin("spinBoxY")->maximum(), 2099);
    QCOMPARE(spin("spinBoxHour")->maximum(), 23);
    QCOMPARE(spin("spinBoxMin")->maximum(), 59);
    for (const char *name : {"spinBoxY", "spinBoxM", "spinBoxDm", "spinBoxHour", "spinBoxMin"})
        QVERIFY2(spin(name)->wrapping(), name);
    // The form's own connection: a checked "Any" box disables its editor.
    showTimer(2, fields(0x24, 0x05, 0x17, 3, 0x08, 0x30));
    QVERIFY(spin("spinBoxHour")->isEnabled());
    // click toggles the box as a user would, so the form's own connections run.
    any("checkBoxHourAny")->click();
    QVERIFY(!spin("spinBoxHour")->isEnabled());
    QVERIFY(child<QComboBox>("comboBoxDw")->isEnabled());
    any("checkBoxDwAny")->click();
    QVERIFY(!child<QComboBox>("comboBoxDw")->isEnabled());
}

void tst_aevents_clock_set_widget::fieldsToBytes_data()
{
    // Values are stored as BCD, so 23 becomes 0x23 and 2024 becomes 0x24; the week day combo
    // stores its index plus one, Monday index 0 as 1 and Sunday index 6 as 7.
    QTest::addColumn<QString>("editorName");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("byteIndex");  // 0 year .. 5 minute
    QTest::addColumn<int>("byte");
    QTest::newRow("hour 9") << "spinBoxHour" << 9 << 4 << 0x09;
    QTest::newRow("hour 23") << "spinBoxHour" << 23 << 4 << 0x23;
    QTest::newRow("hour 0") << "spinBoxHour" << 0 << 4 << 0x00;
    QTest::newRow("minute 5") << "spinBoxMin" << 5 << 5 << 0x05;
    QTest::newRow("minute 59") << "spinBoxMin" << 59 << 5 << 0x59;
    QTest::newRow("day 17") << "spinBoxDm" << 17 << 2 << 0x17;
    QTest::newRow("month 12") << "spinBoxM" << 12 << 1 << 0x12;
    QTest::newRow("year 2024") << "spinBoxY" << 2024 << 0 << 0x24;
    QTest::newRow("year 2000") << "spinBoxY" << 2000 << 0 << 0x00;
    QTest::newRow("Sunday") << "comboBoxDw" << 6 << 3 << 7;
    QTest::newRow("Monday") << "comboBoxDw" << 0 << 3 << 1;
}

void tst_aevents_clock_set_widget::fieldsToBytes()
{
    QFETCH(QString, editorName);
    QFETCH(int, value);
    QFETCH(int, byteIndex);
    QFETCH(int, byte);
    // A timer with every field set, so only the edited byte may change.
    const timer_entry_class before = fields(0x10, 0x06, 0x15, 2, 0x12, 0x34);
    showTimer(7, before);
    // The spy is created after showTimer, so loading the timer is not counted.
    QSignalSpy changed(editor, &aevents_clock_set_widget::changed);

    QWidget *w = editor->findChild<QWidget *>(editorName);
    if (auto *box = qobject_cast<QSpinBox *>(w))
        box->setValue(value);
    else
        qobject_cast<QComboBox *>(w)->setCurrentIndex(value);

    const timer_entry_class &after = timer(7);
    const u8 bytes[6] = {after.year, after.month, after.day, after.weekDay, after.hour, after.minute};
    const u8 old[6] = {before.year, before.month, before.day, before.weekDay, before.hour, before.minute};
    // Every byte other than byteIndex must equal its value in before, so an edit that also touched
    // a second field fails here.
    for (int i = 0; i < 6; ++i)
        QCOMPARE(int(bytes[i]), i == byteIndex ? byte : int(old[i]));
    QCOMPARE(after.event, before.event);
    // Exactly one changed signal per edit.
    QCOMPARE(changed.count(), 1);
}

void tst_aevents_clock_set_widget::anyBoxes()
{
    showTimer(3, fields(0x24, 0x05, 0x17, 3, 0x08, 0x30));
    QSignalSpy changed(editor, &aevents_clock_set_widget::changed);

    // Checking stores any and leaves the editor's value ...
    any("checkBoxDmAny")->click();
    // Any is stored as 0xFF while the spin box keeps 17, the day it showed, ready for unchecking.
    QCOMPARE(timer(3).day, u8(0xFF));
    QCOMPARE(spin("spinBoxDm")->value(), 17);
    QVERIFY(!spin("spinBoxDm")->isEnabled());
    // ... unchecking stores what the editor shows.
    any("checkBoxDmAny")->click();
    QCOMPARE(timer(3).day, u8(0x17));
    QVERIFY(spin("spinBoxDm")->isEnabled());

    any("checkBoxDwAny")->click();
    QCOMPARE(timer(3).weekDay, u8(0xFF));
    any("checkBoxDwAny")->click();
    QCOMPARE(timer(3).weekDay, u8(3));

    any("checkBoxYAny")->click();
    QCOMPARE(timer(3).year, u8(0xFF));
    any("checkBoxYAny")->click();
    QCOMPARE(timer(3).year, u8(0x24));
    // One changed signal for each of the six toggles, in both directions.
    QCOMPARE(changed.count(), 6);
}

void tst_aevents_clock_set_widget::outOfRangeStoresNothingButReports()
{
    const timer_entry_class before = fields(0x10, 0x06, 0x15, 2, 0x12, 0x34);
    showTimer(4, before);
    QSignalSpy changed(editor, &aevents_clock_set_widget::changed);
    // Each slot gets a value beyond its field's range; the entry stays equal to before, yet each
    // call still emits changed, making six.
    editor->hourChange(24);
    editor->minChange(60);
    editor->dOMChange(0);
    editor->mChange(13);
    editor->dOWChange(7);
    editor->yChange(10000);
    QVERIFY(timer(4) == before);
    QCOMPARE(changed.count(), 6);
    // 255 stands for any.
    editor->hourChange(255);
    QCOMPARE(timer(4).hour, u8(0xFF));
}

void tst_aevents_clock_set_widget::fixDayRange_data()
{
    // Each row starts in January; example "February 2024": year 0x24 is a leap year, so the day
    // maximum becomes 29 and a shown 31 is cut to 29, stored 0x29, while 2001 gives 28 and any
    // year allows 29.
    QTest::addColumn<int>("yearByte");   // 0xFF any
    QTest::addColumn<int>("dayByte");    // 0xFF any
    QTest::addColumn<int>("shownDay");   // what the day editor shows before
    QTest::addColumn<int>("newMonth");   // 0 checks month "Any"
    QTest::addColumn<int>("dayShown");
    QTest::addColumn<int>("dayMaximum");
    QTest::addColumn<int>("dayStored");

    QTest::newRow("February 2024") << 0x24 << 0x31 << 31 << 2 << 29 << 29 << 0x29;
    QTest::newRow("February 2001") << 0x01 << 0x31 << 31 << 2 << 28 << 28 << 0x28;
    QTest::newRow("February, any year") << 0xFF << 0x31 << 31 << 2 << 29 << 29 << 0x29;
    QTest::newRow("31st to April") << 0x24 << 0x31 << 31 << 4 << 30 << 30 << 0x30;
    QTest::newRow("short day kept") << 0x24 << 0x12 << 12 << 2 << 12 << 29 << 0x12;
    QTest::newRow("any day to April") << 0x24 << 0xFF << 31 << 4 << 30 << 30 << 0xFF;
    QTest::newRow("any month allows 31") << 0x24 << 0x31 << 31 << 0 << 31 << 31 << 0x31;
}

void tst_aevents_clock_set_widget::fixDayRange()
{
    QFETCH(int, yearByte);
    QFETCH(int, dayByte);
    QFETCH(int, shownDay);
    QFETCH(int, newMonth);
    QFETCH(int, dayShown);
    QFETCH(int, dayMaximum);
    QFETCH(int, dayStored);
    // Start in January, the day editor showing shownDay.
    showTimer(9, fields(u8(yearByte), 0x01, u8(shownDay / 10 * 16 + shownDay % 10), 1, 0x00, 0x00));
    // Checking Any after loading leaves the spin box showing shownDay while the byte becomes 0xFF.
    if (dayByte == 0xFF)
        any("checkBoxDmAny")->click();
    // Confirms the starting byte, so the checks below see only the month change's effect.
    QCOMPARE(int(timer(9).day), dayByte);

    // newMonth 0 checks month Any instead, which allows days up to 31.
    if (newMonth == 0)
        any("checkBoxMAny")->click();
    else
        spin("spinBoxM")->setValue(newMonth);

    QCOMPARE(spin("spinBoxDm")->value(), dayShown);
    QCOMPARE(spin("spinBoxDm")->maximum(), dayMaximum);
    QCOMPARE(int(timer(9).day), dayStored);
}

void tst_aevents_clock_set_widget::yearWraps()
{
    showTimer(5, fields(0x99, 0x03, 0x01, 1, 0x00, 0x00));
    // Year 2099 (byte 0x99) steps up to 2000 and back down, each step storing its two-digit byte.
    spin("spinBoxY")->stepUp();
    QCOMPARE(spin("spinBoxY")->value(), 2000);
    QCOMPARE(timer(5).year, u8(0x00));
    spin("spinBoxY")->stepDown();
    QCOMPARE(spin("spinBoxY")->value(), 2099);
    QCOMPARE(timer(5).year, u8(0x99));
    // The day range follows the shown year: February 2099 has 28 days.
    spin("spinBoxM")->setValue(2);
    QCOMPARE(spin("spinBoxDm")->maximum(), 28);
}

void tst_aevents_clock_set_widget::loadingWritesNothing()
{
    // A February timer, then one with any month on the 31st, a week day the editor cannot
    // show (0), and bytes that are no BCD at all.
    timer(2) = fields(0x24, 0x02, 0x29, 5, 0x23, 0x59);
    timer(3) = fields(0xFF, 0xFF, 0x31, 0, 0x07, 0xFF);
    timer(4) = fields(0xAB, 0x1C, 0x3F, 9, 0xFE, 0x77);
    // Gives row 3 an event code, so the whole-entry comparison below also covers that member.
    timer(3).event = 0x803;
    const timer_entry_class before[3] = {timer(2), timer(3), timer(4)};
    QSignalSpy changed(editor, &aevents_clock_set_widget::changed);

    // Rows are shown in an order that moves between February, an any month and non-BCD bytes in
    // both directions; after each setTimer all three entries must still equal their copies.
    for (int code : {0x802, 0x803, 0x804, 0x802, 0x804, 0x803}) {
        editor->setTimer(code);
        for (int i = 0; i < 3; ++i)
            QVERIFY2(timer(2 + i) == before[i], qPrintable(QStringLiteral("timer %1 after showing %2").arg(2 + i).arg(code, 0, 16)));
    }
    // None of the six loads emitted changed.
    QCOMPARE(changed.count(), 0);
}

void tst_aevents_clock_set_widget::loadingShowsTheFields()
{
    // Week day byte 7 shows as combo index 6 and year 0x24 as 2024.
    showTimer(2, fields(0x24, 0x02, 0x29, 7, 0x09, 0x05));
    QCOMPARE(spin("spinBoxY")->value(), 2024);
    QCOMPARE(spin("spinBoxM")->value(), 2);
    QCOMPARE(spin("spinBoxDm")->value(), 29);
    QCOMPARE(child<QComboBox>("comboBoxDw")->currentIndex(), 6);
    QCOMPARE(spin("spinBoxHour")->value(), 9);
    QCOMPARE(spin("spinBoxMin")->value(), 5);
    QVERIFY(editor->isVisibleTo(f->tabPage.get()));

    // After a February timer the 31st of an any month is not cut to 29.
    showTimer(3, fields(0xFF, 0xFF, 0x31, 0, 0xFF, 0x00));
    QVERIFY(any("checkBoxYAny")->isChecked());
    QVERIFY(!spin("spinBoxY")->isEnabled());
    QVERIFY(any("checkBoxMAny")->isChecked());
    QCOMPARE(spin("spinBoxDm")->value(), 31);
    QVERIFY(!any("checkBoxDmAny")->isChecked());
    QVERIFY(spin("spinBoxDm")->isEnabled());
    // A week day of 0 shows as Monday, the hour as any.
    QCOMPARE(child<QComboBox>("comboBoxDw")->currentIndex(), 0);
    QVERIFY(!any("checkBoxDwAny")->isChecked());
    QVERIFY(any("checkBoxHourAny")->isChecked());
    QVERIFY(!spin("spinBoxHour")->isEnabled());
    // Loading left the stored day 0x31 and week day 0, although the combo shows Monday.
    QCOMPARE(timer(3).day, u8(0x31));
    QCOMPARE(timer(3).weekDay, u8(0));
}

void tst_aevents_clock_set_widget::clearAll()
{
    timer_entry_class t = fields(0x24, 0x05, 0xFF, 3, 0x08, 0x30);
    t.event = 0x806;
    showTimer(6, t);
    // One action for this timer's event, to check that clearing the fields leaves the action list
    // alone.
    f->controller->eventActions.appendAction(0x806);
    QSignalSpy changed(editor, &aevents_clock_set_widget::changed);
    // After clearAll every Any box is checked and the entry equals a default one with its event
    // code kept; only five fields change because the day was already 0xFF.
    editor->clearAll(false);
    timer_entry_class cleared;
    cleared.event = 0x806;
    QVERIFY(timer(6) == cleared);
    QCOMPARE(changed.count(), 5);  // the day was any already
    for (const char *name : {"checkBoxYAny", "checkBoxMAny", "checkBoxDmAny", "checkBoxDwAny", "checkBoxHourAny",
                             "checkBoxMinAny"})
        QVERIFY2(any(name)->isChecked(), name);
    QVERIFY(!spin("spinBoxMin")->isEnabled());
    QCOMPARE(f->controller->eventActions.count(0x806), 1);
}

void tst_aevents_clock_set_widget::clearOnAnAnyTimerDoesNothing()
{
    // A default entry has every field any, so clearAll finds nothing to change, emits nothing and
    // leaves it equal to a default.
    showTimer(8, timer_entry_class());
    QSignalSpy changed(editor, &aevents_clock_set_widget::changed);
    editor->clearAll(false);
    QCOMPARE(changed.count(), 0);
    QVERIFY(timer(8) == timer_entry_class());
}

// Fields a file made elsewhere (or a controller) may hold beyond what the editor offers.
// byte: the field's index in fields() order (0 year .. 5 minute).
void tst_aevents_clock_set_widget::storedValueBeyondTheRangeShows_data()
{
    QTest::addColumn<QByteArray>("bytes");  // year, month, day, week day, hour, minute
    QTest::addColumn<QString>("editorName");
    QTest::addColumn<int>("byteIndex");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("stepUp");    // shown and stored after one step up from it
    QTest::addColumn<int>("stepDown");  // after one step down
    // record puts week day 3 in every row; only the byte named by byteIndex lies beyond what the
    // editor offers.
    auto record = [](u8 year, u8 month, u8 day, u8 hour, u8 minute) {
        const char bytes[] = {char(year), char(month), char(day), char(3), char(hour), char(minute)};
        return QByteArray(bytes, sizeof bytes);
    };
    // 2027 is no leap year, so day 29 exceeds the 28-day maximum; one step up wraps to 1, one step
    // down lands on 28.
    QTest::newRow("29.02.2027") << record(0x27, 0x02, 0x29, 0x12, 0x00) << "spinBoxDm" << 2 << 29 << 1 << 28;
    QTest::newRow("30.02.2024") << record(0x24, 0x02, 0x30, 0x12, 0x00) << "spinBoxDm" << 2 << 30 << 1 << 29;
    QTest::newRow("31.04.2026") << record(0x26, 0x04, 0x31, 0x12, 0x00) << "spinBoxDm" << 2 << 31 << 1 << 30;
    QTest::newRow("31.02, any year") << record(0xFF, 0x02, 0x31, 0x12, 0x00) << "spinBoxDm" << 2 << 31 << 1 << 29;
    QTest::newRow("month 13") << record(0x27, 0x13, 0x05, 0x12, 0x00) << "spinBoxM" << 1 << 13 << 1 << 12;
    // Hour 24 steps up to 0 by wrapping and down to 23; minute 60 or 99 likewise gives 0 or 59.
    QTest::newRow("hour 24") << record(0x27, 0x05, 0x05, 0x24, 0x00) << "spinBoxHour" << 4 << 24 << 0 << 23;
    QTest::newRow("minute 60") << record(0x27, 0x05, 0x05, 0x12, 0x60) << "spinBoxMin" << 5 << 60 << 0 << 59;
    QTest::newRow("minute 99") << record(0x27, 0x05, 0x05, 0x12, 0x99) << "spinBoxMin" << 5 << 99 << 0 << 59;
}

// The editor shows the stored number, marked, and writes nothing for it; a step of the
// arrows goes on from the number shown, as it would from the range's end.
void tst_aevents_clock_set_widget::storedValueBeyondTheRangeShows()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, editorName);
    QFETCH(int, byteIndex);
    QFETCH(int, shown);
    QFETCH(int, stepUp);
    QFETCH(int, stepDown);
    const timer_entry_class stored =
        fields(u8(bytes[0]), u8(bytes[1]), u8(bytes[2]), u8(bytes[3]), u8(bytes[4]), u8(bytes[5]));
    // The box must be a stored_value_spin_box, which reports and colours a value that is shown but
    // outside its range.
    auto *box = qobject_cast<stored_value_spin_box *>(spin(editorName.toLatin1().constData()));
    QVERIFY(box);
    // Reads the tested field of row 7 afresh on each call.
    auto byte = [this, byteIndex] {
        const timer_entry_class &t = timer(7);
        const u8 field[] = {t.year, t.month, t.day, t.weekDay, t.hour, t.minute};
        return int(field[byteIndex]);
    };
    // BCD of a decimal number: 28 gives 2*16+8 = 0x28.
    auto bcd = [](int v) { return v / 10 * 16 + v % 10; };

    // Two passes, one step up and one step down, each starting from a freshly loaded row 7.
    for (int step : {1, -1}) {
        // After an ordinary timer, whose range the box had.
        showTimer(6, fields(0x26, 0x01, 0x15, 1, 0x10, 0x10));
        // Created before row 7 is loaded, so the check for zero covers the load itself.
        QSignalSpy changed(editor, &aevents_clock_set_widget::changed);
        showTimer(7, stored);
        QCOMPARE(box->value(), shown);
        QCOMPARE(box->text(), QString::number(shown));
        QVERIFY(box->showsValueOutsideRange());
        QCOMPARE(box->palette().color(QPalette::Base), stored_value_spin_box::warningColour());
        QVERIFY(timer(7) == stored);
        QCOMPARE(changed.count(), 0);

        // A key press steps the value the way the arrow keys would.
        QTest::keyClick(box, step > 0 ? Qt::Key_Up : Qt::Key_Down);
        const int expected = step > 0 ? stepUp : stepDown;
        QCOMPARE(box->value(), expected);
        QCOMPARE(byte(), bcd(expected));
        QCOMPARE(changed.count(), 1);
        QVERIFY(!box->showsValueOutsideRange());
        QVERIFY(box->palette().color(QPalette::Base) != stored_value_spin_box::warningColour());
        // Back within the range the box offers what it offered before.
        QVERIFY(box->maximum() < shown);
        // Restores the stored bytes for the next pass.
        timer(7) = stored;
    }
}

// Showing every such timer leaves the saved file as it was.
void tst_aevents_clock_set_widget::shownBeyondTheRangeSavesAsStored()
{
    // Each of rows 2..5 holds values the editor cannot offer: hour 0x24 and minute 0x60, month
    // 0x13 with hour 0x99, the 31st of April, and a non-BCD year with February 30.
    timer(2) = fields(0x27, 0x02, 0x29, 3, 0x24, 0x60);
    timer(3) = fields(0xFF, 0x13, 0x31, 0xFF, 0x99, 0x59);
    timer(4) = fields(0x26, 0x04, 0x31, 1, 0xFF, 0x00);
    timer(5) = fields(0xAB, 0x02, 0x30, 7, 0x23, 0xFF);
    QTemporaryDir dir;
    // Writes the configuration into the temporary directory and returns the file's bytes, or an
    // empty array if it cannot be opened, which the check on before catches.
    auto save = [this, &dir](const QString &name) {
        const QString file = dir.filePath(name);
        f->controller->write_confDataToFile(file, false);
        QFile saved(file);
        return saved.open(QIODevice::ReadOnly) ? saved.readAll() : QByteArray();
    };
    const QByteArray before = save(QStringLiteral("before.cfg625"));
    QVERIFY(!before.isEmpty());
    // Shows every row, some of them twice, then saves again; the two files must match byte for
    // byte.
    for (int code : {0x802, 0x803, 0x804, 0x805, 0x803, 0x802})
        editor->setTimer(code);
    QCOMPARE(save(QStringLiteral("after.cfg625")), before);
}

// Hour 24 shown, "Any" checked and unchecked again: what is stored then is a number the
// editor offers, the one it shows.
void tst_aevents_clock_set_widget::anyUncheckedStoresAnOfferedNumber()
{
    // Row 2 holds month 13, hour 24 and minute 60.
    showTimer(2, fields(0x27, 0x13, 0x05, 3, 0x24, 0x60));
    for (const char *name : {"checkBoxHourAny", "checkBoxMAny", "checkBoxMinAny"}) {
        // Checking and unchecking Any stores what the box then shows, the highest number it
        // offers: 23, 12 and 59, stored as 0x23, 0x12 and 0x59.
        any(name)->click();
        any(name)->click();
    }
    QCOMPARE(timer(2).hour, u8(0x23));
    QCOMPARE(timer(2).month, u8(0x12));
    QCOMPARE(timer(2).minute, u8(0x59));
    QCOMPARE(spin("spinBoxHour")->value(), 23);
    QVERIFY(!qobject_cast<stored_value_spin_box *>(spin("spinBoxHour"))->showsValueOutsideRange());
}

QTEST_MAIN(tst_aevents_clock_set_widget)
#include "tst_aevents_clock_set_widget.moc"
