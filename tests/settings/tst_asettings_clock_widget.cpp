/*
 * Exercises the controller clock settings page against a simulated controller. Each test gets a
 * fresh page_fixture, with the page built on its tab page and device 1's sim_clock_engine
 * recording what the page sends. Set sends an eight-byte BCD record: seconds, minutes, hours,
 * weekday, day, month with the daylight flag in its high bits, year minus 2000, and calibration.
 * The daylight-saving checkbox writes its word straight into the configuration image. The
 * calibration group opens only while a controller with core "G" firmware is connected, and it
 * closes on Set, on a failure or on any connection change.
 */
#include "model/application_identity.h"
#include "model/bcd_codec.h"
#include "model/image_access.h"
#include "model/image_layout.h"
#include "settings/asettings_clock_widget.h"
#include "tests/sim/sim_clock_engine.h"
#include "tests/sim/sim_device_protocol.h"
#include "tests/support/message_summary.h"
#include "tests/support/page_fixture.h"
#include "tests/support/window_activation.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

namespace {

QByteArray bytes(std::initializer_list<u8> list)
{
    // Copies the listed bytes into a QByteArray so expected clock records can be written as
    // literals; the u8 storage is reinterpreted as char and keeps its bit patterns.
    return QByteArray(reinterpret_cast<const char *>(list.begin()), int(list.size()));
}

// Builds the summary of a critical message box, so it can be compared with what messageSummaries
// reports from the fixture's recorded UI.
QString critical(const char *title, const char *text)
{
    return messageSummary(message_icon::Critical, QString::fromLatin1(title), QString::fromLatin1(text));
}

// The two outcomes Set can report; every Set path is checked against exactly one of these.
const QString SetFailed = critical("Varidex625", "Date and time setting\nerror!");
const QString SetDone =
    messageSummary(message_icon::Information, QStringLiteral("Varidex625"), QStringLiteral("Date and time setting\nsuccessful!"));

} // namespace

// The controller clock settings: the date and time sent with their daylight-saving flag,
// the configuration's daylight-saving word, and the calibration group against the
// simulated controller.
class tst_asettings_clock_widget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsAsBuilt();
    void refreshShowsTheConfiguration_data();
    void refreshShowsTheConfiguration();
    void daylightSavingBoxWritesTheWord();
    void setSendsTheEditorsDateAndTime();
    void setSendsTheSystemTime();
    void typedDateAndTimeAreSent_data();
    void typedDateAndTimeAreSent();
    void dateBoxOffersTheClocksYears_data();
    void dateBoxOffersTheClocksYears();
    void systemTimeBeyondTheClocksYearsIsNotSent();
    void setFailsWithoutController();
    void calibrationClosedWhenDisconnected();
    void calibrationNeedsCoreG_data();
    void calibrationNeedsCoreG();
    void calibrationSetSendsAndCloses();
    void calibrationClosesWhenTheConnectionChanges();
    void calibrationSetThatFailsSaysSo();
    void clockReadingsFollowTheController();

private:
    // Owns the fixture, which in turn owns the tab page and, through it, the page under test; it
    // is replaced in each init and torn down in each cleanup.
    std::unique_ptr<page_fixture> f;
    // Parented to the fixture's tab page, so it is destroyed with it rather than deleted here.
    asettings_clock_widget *p = nullptr;
    // Found on simulated device 1; it records the date records and calibration codes that reach
    // the controller, and the test does not own it.
    sim_clock_engine *clock = nullptr;

    kd620_controller_class &c() { return *f->controller; }
    // Reads the daylight-saving word back from the configuration image, so the tests see what the
    // checkbox actually wrote.
    u16 daylightWord() const { return readU16(f->image(), image_layout::DaylightSaving); }
};

void tst_asettings_clock_widget::init()
{
    f = std::make_unique<page_fixture>();
    // Set before the page is built, so the page starts with calibration -4; most tests below
    // expect the spin box to fall back to that value.
    f->controller->clockCalibration = -4;
    p = new asettings_clock_widget(f->tabPage.get());
    clock = f->bus.device(1).findEngine<sim_clock_engine>();
    // Every test depends on this engine to observe what is sent, so init stops here if it is
    // missing.
    QVERIFY(clock);
}

void tst_asettings_clock_widget::cleanup()
{
    // tearDown reports anything the fixture still held, such as unconsumed messages; a clean test
    // leaves it empty.
    QVERIFY(page_fixture::tearDown(f).isEmpty());
}

void tst_asettings_clock_widget::startsAsBuilt()
{
    // The weekday stands beside the editor, which holds only parts that can be typed.
    QCOMPARE(p->dateTimeEdit->displayFormat(), QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    // The label must sit to the left of the editor on the same row, since the editor's format
    // holds no weekday section.
    QVERIFY(p->weekdayLabel->geometry().right() < p->dateTimeEdit->geometry().left());
    QCOMPARE(p->weekdayLabel->geometry().top(), p->dateTimeEdit->geometry().top());
    // The label shows the locale's day name for the editor's date, followed by a comma.
    QCOMPARE(p->weekdayLabel->text(),
             p->dateTimeEdit->locale().dayName(p->dateTimeEdit->date().dayOfWeek()) + QLatin1Char(','));
    QVERIFY(p->dateTimeEdit->isEnabled());
    QVERIFY(!p->useSystemTimeBox->isChecked());
    QVERIFY(!p->dstEnableBox->isChecked());
    QVERIFY(!p->dstBox->isChecked());
    QVERIFY(!p->dstBox->isEnabled());
    QVERIFY(p->setButton->isEnabled());
    QVERIFY(p->calibrationGroup->isCheckable());
    QVERIFY(!p->calibrationGroup->isChecked());
    QVERIFY(!p->calibrationSpin->isEnabled());
    // The spin box range is ±31, which matches the 0x3F code that +31 produces in
    // calibrationSetSendsAndCloses.
    QCOMPARE(p->calibrationSpin->minimum(), -31);
    QCOMPARE(p->calibrationSpin->maximum(), 31);
    QCOMPARE(p->calibration, -4);
    QCOMPARE(p->calibrationSpin->value(), -4);
    QCOMPARE(p->adjustmentLabel->text(), QStringLiteral("Adjustment:"));

    // The editor is disabled while the system time is used, and its weekday with it.
    p->useSystemTimeBox->click();
    QVERIFY(!p->dateTimeEdit->isEnabled());
    QVERIFY(!p->weekdayLabel->isEnabled());
    p->useSystemTimeBox->click();
    QVERIFY(p->dateTimeEdit->isEnabled());
    QVERIFY(p->weekdayLabel->isEnabled());
}

// Word 0 means daylight saving is enabled and 0xFFFF means it is disabled. Any other word is
// rewritten to 0 only when the checkbox was off beforehand. The daylight box mirrors the
// controller's flag.
void tst_asettings_clock_widget::refreshShowsTheConfiguration_data()
{
    QTest::addColumn<int>("word");
    QTest::addColumn<bool>("boxBefore");
    QTest::addColumn<int>("flag");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("wordAfter");
    QTest::addColumn<bool>("dstChecked");
    QTest::newRow("enabled, box off: rewritten as 0") << 0 << false << 1 << true << 0 << true;
    QTest::newRow("disabled, box on") << 0xFFFF << true << 1 << false << 0xFFFF << true;
    QTest::newRow("disabled, no flag") << 0xFFFF << true << 0 << false << 0xFFFF << false;
    QTest::newRow("another word, box off: becomes 0") << 0x1234 << false << 0 << true << 0 << false;
    QTest::newRow("another word, box already on: kept") << 0x1234 << true << 0 << true << 0x1234 << false;
}

void tst_asettings_clock_widget::refreshShowsTheConfiguration()
{
    QFETCH(int, word);
    QFETCH(bool, boxBefore);
    QFETCH(int, flag);
    p->dstEnableBox->setChecked(boxBefore);
    writeU16(f->image(), image_layout::DaylightSaving, u16(word));
    // The controller's flag decides whether the daylight box is ticked once refresh has run.
    c().dstFlag = u8(flag);
    // A calibration that differs from the page's -4, which shows that refresh takes it without
    // moving the spin box.
    c().clockCalibration = 9;

    p->refresh();

    QTEST(p->dstEnableBox->isChecked(), "enabled");
    QTEST(p->dstBox->isEnabled(), "enabled");
    QTEST(int(daylightWord()), "wordAfter");
    QTEST(p->dstBox->isChecked(), "dstChecked");
    // Refresh loads the editor from the fixture's clock, not from the controller.
    QCOMPARE(p->dateTimeEdit->dateTime(), f->clock.currentDateTime());
    // The page takes the calibration; the spin box shows it when the group next closes.
    QCOMPARE(p->calibration, 9);
    QCOMPARE(p->calibrationSpin->value(), -4);
}

void tst_asettings_clock_widget::daylightSavingBoxWritesTheWord()
{
    // A cleared image holds word 0, which counts as enabled.
    p->refresh();  // a cleared configuration has daylight saving enabled
    QVERIFY(p->dstEnableBox->isChecked());
    QVERIFY(p->dstBox->isEnabled());
    p->dstBox->setChecked(true);
    // The flag is cleared, so turning the feature off must show the box unticked even though it
    // was ticked by hand.
    c().dstFlag = 0;

    // Off: 0xFFFF at once, and the box shows the controller's flag, disabled.
    p->dstEnableBox->click();
    QCOMPARE(int(daylightWord()), 0xFFFF);
    // Pins image_layout::DaylightSaving to offset 0x4872 in the raw image.
    QCOMPARE(readU16(f->image(), 0x4872), u16(0xFFFF));
    QVERIFY(!p->dstBox->isEnabled());
    QVERIFY(!p->dstBox->isChecked());

    // On: 0, and the box enabled without changing its state.
    c().dstFlag = 1;
    p->dstEnableBox->click();
    QCOMPARE(int(daylightWord()), 0);
    QVERIFY(p->dstBox->isEnabled());
    QVERIFY(!p->dstBox->isChecked());
}

void tst_asettings_clock_widget::setSendsTheEditorsDateAndTime()
{
    QVERIFY(f->connectAndReset());
    p->refresh();
    // 1 June 2026 is a Monday, so the weekday byte is 0x01. The month byte is 0x06 with 0xE0 set
    // for daylight saving, which gives 0xE6, and the year byte is 0x26.
    p->dateTimeEdit->setDateTime(QDateTime(QDate(2026, 6, 1), QTime(10, 5, 0)));
    p->dstBox->setChecked(true);
    p->setButton->click();
    // Monday 01.06.2026 10:05:00 with daylight saving; the calibration last known (-4).
    QCOMPARE(clock->setRecords, QList<QByteArray>{bytes({0x00, 0x05, 0x10, 0x01, 0x01, 0xE6, 0x26, 0x04})});
    QCOMPARE(messageSummaries(f->ui), QStringList{SetDone});

    // Without the flag, the last moment the box offers: Thursday 31.12.2099.
    f->ui.clear();
    p->dstBox->setChecked(false);
    p->dateTimeEdit->setDateTime(QDateTime(QDate(2100, 1, 2), QTime(23, 59, 58)));
    // The editor clamps to its maximum of 31.12.2099 23:59:59.999, which is a Thursday (weekday
    // 0x04); the sent record keeps whole seconds only.
    QCOMPARE(p->dateTimeEdit->dateTime(), QDateTime(QDate(2099, 12, 31), QTime(23, 59, 59, 999)));
    p->setButton->click();
    // Without the flag the month byte is plain BCD 0x12.
    QCOMPARE(clock->setRecords.last(), bytes({0x59, 0x59, 0x23, 0x04, 0x31, 0x12, 0x99, 0x04}));
    QCOMPARE(messageSummaries(f->ui), QStringList{SetDone});
}

// The box offers the years the controller's clock holds, 2000..2099, whatever is typed or
// stepped; the keys that step the year stop at either end.
void tst_asettings_clock_widget::dateBoxOffersTheClocksYears_data()
{
    QTest::addColumn<QDate>("shown");
    QTest::addColumn<int>("key");
    QTest::addColumn<QDate>("after");
    // PageUp steps the year by ten, so 2095 would become 2105, but it stops at 2099. PageDown from
    // 2004 likewise stops at 2000.
    QTest::newRow("PageUp past 2099") << QDate(2095, 6, 15) << int(Qt::Key_PageUp) << QDate(2099, 6, 15);
    QTest::newRow("up from 2099") << QDate(2099, 6, 15) << int(Qt::Key_Up) << QDate(2099, 6, 15);
    QTest::newRow("PageDown below 2000") << QDate(2004, 3, 15) << int(Qt::Key_PageDown) << QDate(2000, 3, 15);
    QTest::newRow("down from 2000") << QDate(2000, 1, 1) << int(Qt::Key_Down) << QDate(2000, 1, 1);
}

void tst_asettings_clock_widget::dateBoxOffersTheClocksYears()
{
    QFETCH(QDate, shown);
    QFETCH(int, key);
    QCOMPARE(p->dateTimeEdit->minimumDate(), QDate(2000, 1, 1));
    QCOMPARE(p->dateTimeEdit->maximumDate(), QDate(2099, 12, 31));
    p->dateTimeEdit->setDateTime(QDateTime(shown, QTime(12, 0)));
    // Key clicks only reach the editor once the page is shown and active with focus.
    QVERIFY(showActive(f->tabPage.get()));
    p->dateTimeEdit->setFocus();
    p->dateTimeEdit->setCurrentSection(QDateTimeEdit::YearSection);
    QTest::keyClick(p->dateTimeEdit, Qt::Key(key));
    QTEST(p->dateTimeEdit->date(), "after");
}

// The system's clock past the controller's years: Set says it failed and sends nothing.
void tst_asettings_clock_widget::systemTimeBeyondTheClocksYearsIsNotSent()
{
    QVERIFY(f->connectAndReset());
    // The system clock reads 2100, one year past the range the controller holds.
    f->clock.startDateTime = QDateTime(QDate(2100, 1, 1), QTime(0, 0, 5));
    p->useSystemTimeBox->click();
    p->setButton->click();
    QVERIFY(clock->setRecords.isEmpty());
    QCOMPARE(messageSummaries(f->ui), QStringList{SetFailed});
}

void tst_asettings_clock_widget::setSendsTheSystemTime()
{
    QVERIFY(f->connectAndReset());
    p->dateTimeEdit->setDateTime(QDateTime(QDate(2030, 3, 3), QTime(3, 3, 3)));
    p->useSystemTimeBox->click();
    // The moment of the click counts.
    f->clock.advance(65 * 1000);
    const QDateTime now = f->clock.currentDateTime();
    p->setButton->click();
    QCOMPARE(clock->setRecords.size(), 1);
    const QByteArray record = clock->setRecords.first();
    // The record must carry the time read when Set is clicked, encoded in BCD.
    QCOMPARE(record.mid(0, 3), bytes({toBcd(now.time().second()), toBcd(now.time().minute()), toBcd(now.time().hour())}));
    // The year byte is expected to be 0x26, so the fixture clock must stay in 2026 after the
    // advance. The weekday and calibration bytes are not checked here.
    QCOMPARE(record.mid(4, 3), bytes({toBcd(now.date().day()), toBcd(now.date().month()), 0x26}));
    // Confirms the editor's own 2030 date was ignored in favour of the system time.
    QVERIFY(now.date() != QDate(2030, 3, 3));
}

// Every part of the date and time is typed key by key into the real editor, a section
// taken whole moving on to the next, and left by clicking Set: the controller gets what
// was typed.
void tst_asettings_clock_widget::typedDateAndTimeAreSent_data()
{
    QTest::addColumn<int>("section");
    // Each column value starts from the section named in the first column; the editor shows
    // 01.06.2026 10:05:00.
    QTest::addColumn<QString>("keys");  // a tab moves to the next section
    QTest::addColumn<QDateTime>("sent");
    const QTime shownTime(10, 5, 0);
    // Two tabs move from the day past the month to the year. Typing the four digits then replaces
    // 2026 with 2030.
    QTest::newRow("the year, tabbed to from the day") << int(QDateTimeEdit::DaySection) << "\t\t2030"
                                                      << QDateTime(QDate(2030, 6, 1), shownTime);
    QTest::newRow("the year alone") << int(QDateTimeEdit::YearSection) << "2099"
                                    << QDateTime(QDate(2099, 6, 1), shownTime);
    // Each completed two-digit or four-digit section moves on to the next one, so one run of
    // digits fills day, month, year, hour, minute and second.
    QTest::newRow("day, month, year and time in one go") << int(QDateTimeEdit::DaySection) << "15082031142536"
                                                         << QDateTime(QDate(2031, 8, 15), QTime(14, 25, 36));
    QTest::newRow("day and month, the time after a tab") << int(QDateTimeEdit::DaySection) << "3012\t235958"
                                                         << QDateTime(QDate(2026, 12, 30), QTime(23, 59, 58));
    QTest::newRow("the time alone") << int(QDateTimeEdit::HourSection) << "070911"
                                    << QDateTime(QDate(2026, 6, 1), QTime(7, 9, 11));
}

void tst_asettings_clock_widget::typedDateAndTimeAreSent()
{
    QFETCH(int, section);
    QFETCH(QString, keys);
    QFETCH(QDateTime, sent);
    QVERIFY(f->connectAndReset());
    p->refresh();
    p->dateTimeEdit->setDateTime(QDateTime(QDate(2026, 6, 1), QTime(10, 5, 0)));
    QVERIFY(showActive(f->tabPage.get()));
    p->dateTimeEdit->setFocus();
    p->dateTimeEdit->setSelectedSection(QDateTimeEdit::Section(section));
    // Tabs are sent as the Tab key and every other character as its Latin-1 key code.
    for (const QChar key : keys) {
        if (key == QLatin1Char('\t'))
            QTest::keyClick(p->dateTimeEdit, Qt::Key_Tab);
        else
            QTest::keyClick(p->dateTimeEdit, key.toLatin1());
    }
    // Focus must still be in the editor, so the mouse click on Set is what ends the edit; the
    // typed value must reach the record all the same.
    QVERIFY(p->dateTimeEdit->hasFocus());
    QTest::mouseClick(p->setButton, Qt::LeftButton);

    QCOMPARE(messageSummaries(f->ui), QStringList{SetDone});
    QCOMPARE(clock->setRecords.size(), 1);
    const QByteArray record = clock->setRecords.first();
    QCOMPARE(record.mid(0, 3), bytes({toBcd(sent.time().second()), toBcd(sent.time().minute()), toBcd(sent.time().hour())}));
    // The weekday byte is ISO numbered, 1 for Monday through 7 for Sunday, and is not BCD encoded.
    QCOMPARE(u8(record[3]), u8(sent.date().dayOfWeek()));
    QCOMPARE(record.mid(4, 3), bytes({toBcd(sent.date().day()), toBcd(sent.date().month()), toBcd(sent.date().year() - 2000)}));
    // The weekday beside the editor is that of the date sent.
    QCOMPARE(p->weekdayLabel->text(), p->dateTimeEdit->locale().dayName(sent.date().dayOfWeek()) + QLatin1Char(','));
}

void tst_asettings_clock_widget::setFailsWithoutController()
{
    // No connectAndReset is called here, so there is no controller.
    p->setButton->click();
    QCOMPARE(messageSummaries(f->ui), QStringList{SetFailed});
    // The failure box is parented to the page itself.
    QCOMPARE(f->ui.messages.first().parentWidget.data(), static_cast<QObject *>(p));
    QVERIFY(clock->setRecords.isEmpty());
}

void tst_asettings_clock_widget::calibrationClosedWhenDisconnected()
{
    p->calibrationSpin->setValue(3);
    // Without a connection, the attempt to open the group is undone at once. The value typed
    // beforehand is also replaced by the page's -4.
    p->calibrationGroup->setChecked(true);
    QVERIFY(!p->calibrationGroup->isChecked());
    QVERIFY(!p->calibrationSpin->isEnabled());
    QCOMPARE(p->calibrationSpin->value(), -4);
    QCOMPARE(messageSummaries(f->ui), QStringList{critical("USB Interface", "Not connected!")});
    QVERIFY(clock->calibrationCodes.isEmpty());
}

void tst_asettings_clock_widget::calibrationNeedsCoreG_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<bool>("answers");
    QTest::addColumn<bool>("opens");
    // Core "G" is expected from major version 3: 3.00 and 4.00 open the group, 2.99 does not, and
    // a device that gives no version does not either.
    QTest::newRow("3.00") << 3 << true << true;
    QTest::newRow("4.00") << 4 << true << true;
    QTest::newRow("2.99") << 2 << true << false;
    QTest::newRow("no version: F/W ----") << 3 << false << false;
}

void tst_asettings_clock_widget::calibrationNeedsCoreG()
{
    QFETCH(int, major);
    QFETCH(bool, answers);
    QFETCH(bool, opens);
    sim_device &device = f->bus.device(1);
    device.firmwareMajor = i8(major);
    // The minor version is 99 only for major 2, which gives firmware 2.99.
    device.firmwareMinor = i8(major == 2 ? 99 : 0);
    device.answersFirmwareVersion = answers;
    QVERIFY(f->connectAndReset());
    p->calibrationGroup->setChecked(true);
    QCOMPARE(p->calibrationGroup->isChecked(), opens);
    QCOMPARE(p->calibrationSpin->isEnabled(), opens);
    QCOMPARE(messageSummaries(f->ui),
             opens ? QStringList() : QStringList{critical("Overdue firmware version!", "Required core \"G\" or newer!")});
}

void tst_asettings_clock_widget::calibrationSetSendsAndCloses()
{
    QVERIFY(f->connectAndReset());
    p->calibrationGroup->setChecked(true);

    // Closing without Set drops the change and sends nothing.
    p->calibrationSpin->setValue(12);
    p->calibrationGroup->setChecked(false);
    QCOMPARE(p->calibrationSpin->value(), -4);
    QVERIFY(clock->calibrationCodes.isEmpty());

    // Set sends, keeps and closes.
    p->calibrationGroup->setChecked(true);
    p->calibrationSpin->setValue(-7);
    p->calibrationSetButton->click();
    // -7 travels as 0x07. Once the controller takes it, both the controller object and the page
    // record -7, and the group closes showing it.
    QCOMPARE(clock->calibrationCodes, QList<int>{0x07});
    QCOMPARE(c().clockCalibration, -7);
    QCOMPARE(p->calibration, -7);
    QVERIFY(!p->calibrationGroup->isChecked());
    QCOMPARE(p->calibrationSpin->value(), -7);
    QVERIFY(f->ui.messages.isEmpty());

    p->calibrationGroup->setChecked(true);
    p->calibrationSpin->setValue(31);
    p->calibrationSetButton->click();
    // +31 travels as 0x3F, the positive flag 0x20 added to 31.
    QCOMPARE(clock->calibrationCodes.last(), 0x3F);
}

// The group was opened for one controller: when the connection drops it closes, dropping
// the edit, and after reconnecting to a controller whose firmware takes no calibration it
// only opens through its gate, which refuses.
void tst_asettings_clock_widget::calibrationClosesWhenTheConnectionChanges()
{
    QVERIFY(f->connectAndReset());
    p->calibrationGroup->setChecked(true);
    p->calibrationSpin->setValue(12);

    sim_device &device = f->bus.device(1);
    // The device stops answering, so the next exchange with it fails.
    device.vanish();
    c().controllerTimeText();  // the clock display's next tick finds the controller gone
    QVERIFY(!c().isConnected());
    QVERIFY(!p->calibrationGroup->isChecked());
    QVERIFY(!p->calibrationSetButton->isEnabled());
    QCOMPARE(p->calibrationSpin->value(), -4);
    // The controller object keeps its last calibration; the unset 12 never reached it.
    QCOMPARE(c().clockCalibration, -4);

    device.firmwareMajor = 2;
    device.firmwareMinor = 99;
    device.firmwareBuild = 11;
    device.reappear();
    f->ui.clear();
    // Reconnecting to firmware 2.99.0011 leaves the group closed, and its gate then refuses to
    // open it.
    c().setConnection(true);
    QVERIFY(c().isConnected());
    // The build number is shown with four digits, so 11 becomes 0011.
    QCOMPARE(c().firmwareText(), QStringLiteral("F/W ver. 2.99.0011"));
    QVERIFY(!p->calibrationGroup->isChecked());
    QVERIFY(!p->calibrationSetButton->isEnabled());
    p->calibrationGroup->setChecked(true);
    QVERIFY(!p->calibrationGroup->isChecked());
    QCOMPARE(messageSummaries(f->ui), QStringList{critical("Overdue firmware version!", "Required core \"G\" or newer!")});
    QVERIFY(clock->calibrationCodes.isEmpty());

    // A reconnect to a controller that takes a calibration closes an open group as well.
    device.firmwareMajor = 3;
    device.firmwareMinor = 0;
    // A disconnect followed by a reconnect makes firmware 3.0 the one in use, which passes the
    // gate.
    c().setConnection(false);
    c().setConnection(true);
    p->calibrationGroup->setChecked(true);
    QVERIFY(p->calibrationGroup->isChecked());
    p->calibrationSpin->setValue(5);
    // A reconnect alone, with no failure in between, also closes the group and drops the 5.
    c().setConnection(false);
    c().setConnection(true);
    QVERIFY(!p->calibrationGroup->isChecked());
    QCOMPARE(p->calibrationSpin->value(), -4);
    QVERIFY(clock->calibrationCodes.isEmpty());
}

// A calibration the controller did not take is reported, and neither the page nor the
// controller object holds it as set.
void tst_asettings_clock_widget::calibrationSetThatFailsSaysSo()
{
    QVERIFY(f->connectAndReset());
    p->calibrationGroup->setChecked(true);
    p->calibrationSpin->setValue(-7);
    // One ClockCalibration request is made to fail; the second Set below shows the fault does not
    // persist.
    f->bus.device(1).injectOnRequest(sim_protocol::request::ClockCalibration, 1, sim_fault::fail());
    p->calibrationSetButton->click();
    QCOMPARE(messageSummaries(f->ui), QStringList{critical("USB Interface", "Operation failed!")});
    QCOMPARE(f->ui.messages.first().parentWidget.data(), static_cast<QObject *>(p));
    QVERIFY(clock->calibrationCodes.isEmpty());
    QCOMPARE(c().clockCalibration, -4);
    QCOMPARE(p->calibration, -4);
    // A failed Set also closes the group and puts the spin box back to the last value the
    // controller took.
    QVERIFY(!p->calibrationGroup->isChecked());
    QCOMPARE(p->calibrationSpin->value(), -4);

    // The next Set goes through.
    f->ui.clear();
    p->calibrationGroup->setChecked(true);
    p->calibrationSpin->setValue(-7);
    p->calibrationSetButton->click();
    QCOMPARE(clock->calibrationCodes, QList<int>{0x07});
    QCOMPARE(c().clockCalibration, -7);
    QCOMPARE(p->calibrationSpin->value(), -7);
    QVERIFY(f->ui.messages.isEmpty());
}

void tst_asettings_clock_widget::clockReadingsFollowTheController()
{
    QVERIFY(f->connectAndReset());
    // Byte 5 is the month, 0x12, with the high bits that mark daylight saving.
    clock->record[5] = 0x12 | 0xE0;  // daylight saving in force
    // The calibration byte is the 0x20 positive flag plus 6, which reads as +6.
    clock->record[7] = 0x20 + 6;     // calibration +6
    // A clock reading is taken, and the page takes the flag and the calibration from it.
    c().controllerTimeText();
    QVERIFY(p->dstBox->isChecked());
    QVERIFY(!p->dstBox->isEnabled());  // set whether or not the user may change it
    QCOMPARE(p->calibration, 6);
    QCOMPARE(p->calibrationSpin->value(), 6);

    // While the group is open a reading leaves the edit alone.
    p->calibrationGroup->setChecked(true);
    p->calibrationSpin->setValue(-1);
    // A reading that arrives while the group is open changes neither the edit nor the page's
    // stored calibration, which stays 6.
    p->showCalibration(2);
    QCOMPARE(p->calibrationSpin->value(), -1);
    QCOMPARE(p->calibration, 6);
    // Closed, a reading of the same value changes nothing, another replaces it.
    p->calibrationGroup->setChecked(false);
    // Closing the group without Set puts the spin box back to the stored 6.
    QCOMPARE(p->calibrationSpin->value(), 6);
    p->showCalibration(6);
    QCOMPARE(p->calibrationSpin->value(), 6);
    p->showCalibration(-3);
    QCOMPARE(p->calibration, -3);
    QCOMPARE(p->calibrationSpin->value(), -3);
}

QTEST_MAIN(tst_asettings_clock_widget)
#include "tst_asettings_clock_widget.moc"
