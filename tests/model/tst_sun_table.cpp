/*
 * Tests the controller's table of sunrise and sunset times: calculateSunEvents fills it for the
 * year a virtual_clock sets, writeSunTable saves it as semicolon-separated text, and readSunTable
 * loads such text, asking one question through scripted_interaction when days are left
 * undescribed. The helpers read entries straight out of confData at image_layout offsets, so each
 * check sees the stored bytes rather than a method's view of them. Each test builds a fresh
 * controller; the file tests work in a temporary directory held by the test object, and one test
 * caps file size with file_size_limit to make writes fail.
 */
#include "link/kd620_controller_class.h"
#include "model/bounded_line.h"
#include "model/image_access.h"
#include "model/image_layout.h"
#include "model/sun_calculation.h"
#include "tests/support/config_file_builder.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/scripted_interaction.h"
#include "tests/support/virtual_clock.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace image_layout;

namespace {

// The value of a whole four-byte entry for a day with no stored times; yearLayout shows every
// spare entry after the days holds it too.
constexpr u32 Undefined = 0xFFFFFFFF;

// Day numbers count from 1 and entries from 0, so day 1 reads entry 0; each entry holds the
// sunrise in its first two bytes and the sunset in the next two, both as minutes of the day.
u16 sunrise(const kd620_controller_class &c, int day) { return readU16(c.confData, sunEntry(u32(day - 1))); }
u16 sunset(const kd620_controller_class &c, int day) { return readU16(c.confData, sunEntry(u32(day - 1)) + 2); }
// Reads a whole entry by its index from 0, so both times are compared at once, as when checking
// against Undefined or comparing two days.
u32 entry(const kd620_controller_class &c, u32 index) { return readU32(c.confData, sunEntry(index)); }

QByteArray sunTableBytes(const kd620_controller_class &c)
{
    // Copies all SunTableEntries entries, spare ones included, so a test can tell whether anything
    // in the table changed.
    return QByteArray(reinterpret_cast<const char *>(c.confData) + SunTable, int(4 * SunTableEntries));
}

QDateTime inYear(int year)
{
    // Any moment inside the year serves: the virtual clock set to it decides which year
    // calculateSunEvents lays out, leap or common.
    return QDateTime(QDate(year, 5, 17), QTime(9, 30));
}

// A table file of the given rows, with the header lines the writer puts in front.
QByteArray tableFile(const QStringList &rows)
{
    // Rows are joined by CR LF with none after the last, as the writer ends its own file.
    return "KD620 sunrise- and sunsettimes ( minutes of day )\r\nDay of year;sunrise;sunset\r\n"
        + rows.join(QStringLiteral("\r\n")).toLatin1();
}

// Rows "d;6:00;18:00" + d minutes for every day in days.
QStringList rowsFor(const QList<int> &days)
{
    QStringList rows;
    for (int d : days)
        rows << QStringLiteral("%1;6:%2;18:%2").arg(d).arg(d % 60, 2, 10, QLatin1Char('0'));
    return rows;
}

QList<int> allDaysBut(const QList<int> &missing, int last = 366)
{
    QList<int> days;
    // Counts up to last inclusive; the default 366 gives a leap-year file, 365 a common one.
    for (int d = 1; d <= last; ++d) {
        if (!missing.contains(d))
            days << d;
    }
    return days;
}

} // namespace

// The temporary directory is shared by all test functions and removed with the test object; each
// test writes under its own file name.
class tst_sun_table : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString path(const QString &name) const { return dir.filePath(name); }

private slots:
    void truncatedRemainderKeepsTheSignOfX_data();
    void truncatedRemainderKeepsTheSignOfX();
    void knownDaysAtFiftyNorth_data();
    void knownDaysAtFiftyNorth();
    void yearLayout_data();
    void yearLayout();
    void polarDaysAreUndefined();
    void timesBeforeMidnightWrapAndAreMarked();
    void writtenTextIsExact();
    void writeAndReadBack();
    void spreadsheetFormsReadBack_data();
    void spreadsheetFormsReadBack();
    void parseRows_data();
    void parseRows();
    void fileOf365DaysNeedsNoQuestion();
    void incompleteFileQuestion_data();
    void incompleteFileQuestion();
    void incompleteFileNamesTheDays_data();
    void incompleteFileNamesTheDays();
    void missingFileLeavesTableAlone();
    void failedWriteKeepsTheOldFile_data();
    void failedWriteKeepsTheOldFile();
};

void tst_sun_table::truncatedRemainderKeepsTheSignOfX_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("expected");
    // The rows show the result takes the sign of x and ignores the sign of y: -7.5 by 2 leaves
    // -1.5, while 7.5 by -2 leaves 1.5.
    QTest::newRow("positive") << 7.5 << 2.0 << 1.5;
    QTest::newRow("negative x") << -7.5 << 2.0 << -1.5;
    QTest::newRow("negative y") << 7.5 << -2.0 << 1.5;
    QTest::newRow("below y") << 1.25 << 2.0 << 1.25;
    QTest::newRow("zero") << 0.0 << 3.0 << 0.0;
    // Fifteen whole turns of 6.28318530718 fit into 100 (about 94.25), leaving about 5.75.
    QTest::newRow("many turns") << 100.0 << 6.28318530718 << 100.0 - 15 * 6.28318530718;
}

void tst_sun_table::truncatedRemainderKeepsTheSignOfX()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, expected);
    QCOMPARE(truncatedRemainder(x, y), expected);
}

void tst_sun_table::knownDaysAtFiftyNorth_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("expectedSunrise");
    QTest::addColumn<int>("expectedSunset");
    // Latitude 50, longitude 20 east, time zone 1: offset 4 * 20 - 60 = 20 minutes.
    QTest::newRow("January 1") << 1 << 458 << 948;
    // Times are minutes of the day: 458 is 7:38 and 948 is 15:48; on June 21, 210 is 3:30 and 1192
    // is 19:52, the same times writtenTextIsExact finds in the file.
    QTest::newRow("June 21") << 172 << 210 << 1192;
}

void tst_sun_table::knownDaysAtFiftyNorth()
{
    QFETCH(int, day);
    QFETCH(int, expectedSunrise);
    QFETCH(int, expectedSunset);
    virtual_clock clock(inYear(2026));
    kd620_controller_class c;
    // Arguments are latitude, then longitude; the call also stores the latitude in the image, as
    // the last check shows.
    c.calculateSunEvents(50, 20);
    QCOMPARE(int(sunrise(c, day)), expectedSunrise);
    QCOMPARE(int(sunset(c, day)), expectedSunset);
    QCOMPARE(readI32(c.confData, Latitude), 50);
}

void tst_sun_table::yearLayout_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<QDate>("day60");
    QTest::addColumn<QDate>("day366");  // invalid: a repeat of day 365
    QTest::newRow("common year") << 2026 << QDate(2026, 3, 1) << QDate();
    // In a leap year day 60 is February 29 and day 366 is December 31; in a common year day 60 is
    // March 1.
    QTest::newRow("leap year") << 2028 << QDate(2028, 2, 29) << QDate(2028, 12, 31);
    QTest::newRow("2100 is common") << 2100 << QDate(2100, 3, 1) << QDate();
    // The controller's table knows no 400-year rule.
    QTest::newRow("2000 counts as common") << 2000 << QDate(2000, 3, 1) << QDate();
}

void tst_sun_table::yearLayout()
{
    QFETCH(int, year);
    QFETCH(QDate, day60);
    QFETCH(QDate, day366);
    virtual_clock clock(inYear(year));
    kd620_controller_class c;
    c.calculateSunEvents(47, -35);

    // Expected times come from sunTimesOfDay for the calendar date that day number should stand
    // for, so this checks the table's day-to-date layout, not the astronomy.
    const sun_times expected60 = sunTimesOfDay(day60.year(), day60.month(), day60.day(), 47, -35);
    QCOMPARE(int(sunrise(c, 60)), expected60.sunrise);
    QCOMPARE(int(sunset(c, 60)), expected60.sunset);
    if (day366.isValid()) {
        const sun_times expected366 = sunTimesOfDay(year, 12, 31, 47, -35);
        QCOMPARE(int(sunrise(c, 366)), expected366.sunrise);
        QCOMPARE(int(sunset(c, 366)), expected366.sunset);
        // December 31 differs from December 30, so a leap-year entry 365 must be its own day and
        // not a copy of entry 364.
        QVERIFY(entry(c, 365) != entry(c, 364));
    } else {
        // A common year has no day 366: the table repeats day 365 there.
        QCOMPARE(entry(c, 365), entry(c, 364));
    }
    // Entries past the 366 days are spare and must all hold Undefined after a calculation.
    for (u32 i = SunTableDays; i < SunTableEntries; ++i)
        QCOMPARE(entry(c, i), Undefined);
    QCOMPARE(readI32(c.confData, Latitude), 47);
}

// Where the sun stays above or below the horizon all day there is no time to store.
void tst_sun_table::polarDaysAreUndefined()
{
    virtual_clock clock(inYear(2026));
    kd620_controller_class c;
    c.calculateSunEvents(80, 0);
    QCOMPARE(entry(c, 171), Undefined);  // June 21: midnight sun
    QCOMPARE(entry(c, 0), Undefined);    // January 1: polar night
    QVERIFY(entry(c, 80) != Undefined);  // March 22 has both

    // writeSunTable returns 0 on success; an undefined day is written as its number followed by
    // Undefined! alone.
    QCOMPARE(c.writeSunTable(path("polar.csv")), 0);
    QVERIFY(readFileBytes(path("polar.csv")).contains("\r\n172;Undefined!\r\n"));
    c.calculateSunEvents(91, 0);  // beyond the pole: still no number from nothing
    QCOMPARE(entry(c, 171), Undefined);
}

void tst_sun_table::timesBeforeMidnightWrapAndAreMarked()
{
    virtual_clock clock(inYear(2026));
    kd620_controller_class c;
    // Ten hours ahead of the sun: the January sunrise falls before midnight.
    c.calculateSunEvents(50, 600);
    const sun_times day1 = sunTimesOfDay(2026, 1, 1, 50, 600);
    // A sunrise before midnight comes out negative, and the u16 store wraps it: -30 would be
    // stored as 65506 and written as 1091:46.
    QVERIFY(day1.sunrise < 0);
    QCOMPARE(sunrise(c, 1), u16(day1.sunrise));
    QCOMPARE(c.writeSunTable(path("wrapped.csv")), 0);
    const QByteArray text = readFileBytes(path("wrapped.csv"));
    // The expected row is built from the stored values, so it checks the writer's h:mm format and
    // the marker rather than a particular time.
    const QByteArray row1 = QStringLiteral("\r\n1;%1:%2;%3:%4;invalid time(s)!\r\n")
                                .arg(sunrise(c, 1) / 60)
                                .arg(sunrise(c, 1) % 60, 2, 10, QLatin1Char('0'))
                                .arg(sunset(c, 1) / 60)
                                .arg(sunset(c, 1) % 60, 2, 10, QLatin1Char('0'))
                                .toLatin1();
    // On failure the message shows the start of the file.
    QVERIFY2(text.contains(row1), text.left(200).constData());
}

void tst_sun_table::writtenTextIsExact()
{
    virtual_clock clock(inYear(2026));
    kd620_controller_class c;
    c.calculateSunEvents(50, 20);
    // Entry 99 is day 100, made undefined by hand; entry 100, day 101, gets a sunrise of 1441
    // minutes and a sunset of 65.
    writeU32(c.confData, sunEntry(99), Undefined);
    writeU16(c.confData, sunEntry(100), 1441);  // day 101: sunrise above a day
    writeU16(c.confData, sunEntry(100) + 2, 65);
    QCOMPARE(c.writeSunTable(path("table.csv")), 0);
    const QByteArray text = readFileBytes(path("table.csv"));

    // Hours are written without padding and minutes with two digits: 458 minutes gives 7:38.
    QVERIFY(text.startsWith("KD620 sunrise- and sunsettimes ( minutes of day )\r\nDay of year;sunrise;sunset\r\n"
                            "1;7:38;15:48\r\n2;"));
    QVERIFY(text.contains("\r\n172;3:30;19:52\r\n"));
    QVERIFY(text.contains("\r\n100;Undefined!\r\n"));
    // 1441 minutes is written as 24:01 and 65 as 1:05, and the row is marked because a time
    // reaches past the day.
    QVERIFY(text.contains("\r\n101;24:01;1:05;invalid time(s)!\r\n"));
    // Day 366 repeats day 365 in a common year; no line break at the end.
    const qsizetype day365 = text.indexOf("\r\n365;") + 6;
    const QByteArray times365 = text.mid(day365, text.indexOf("\r\n", day365) - day365);
    QVERIFY(text.endsWith("\r\n366;" + times365));
    // Two header lines end in CR LF and 366 rows have 365 breaks between them: 367 in all.
    QCOMPARE(text.count("\r\n"), 367);
    QCOMPARE(text.count('\n'), 367);  // every line break is CR LF
}

void tst_sun_table::writeAndReadBack()
{
    virtual_clock clock(inYear(2028));
    kd620_controller_class source;
    // A leap year, so the file has a real day 366, at a southern latitude and western longitude.
    source.calculateSunEvents(-33, -40);
    QCOMPARE(source.writeSunTable(path("round.csv")), 0);

    scripted_interaction ui;
    kd620_controller_class target;
    // A latitude the file does not carry, to show reading leaves it as it was.
    writeI32(target.confData, Latitude, 12);
    QCOMPARE(target.readSunTable(path("round.csv")), 0);
    // No question is asked, since every day is described.
    QVERIFY(ui.messages.isEmpty());
    // Only the 366 day entries are compared, since the spare entries are not written to the file.
    QCOMPARE(sunTableBytes(target).left(4 * SunTableDays), sunTableBytes(source).left(4 * SunTableDays));
    // The reader stores days 1..366 only: the spare entries and the latitude stay.
    QCOMPARE(entry(target, 370), Undefined);
    QCOMPARE(readI32(target.confData, Latitude), 12);
}

void tst_sun_table::spreadsheetFormsReadBack_data()
{
    QTest::addColumn<QString>("form");      // "24h", "12h" or "quoted"
    QTest::addColumn<QString>("firstDay");  // the pattern of day 1's row in that form
    QTest::newRow("seconds") << "24h" << "^1;0\\d:\\d\\d:00;1\\d:\\d\\d:00$";
    QTest::newRow("AM and PM") << "12h" << "^1;0\\d:\\d\\d:00 AM;0\\d:\\d\\d:00 PM$";
    QTest::newRow("quoted") << "quoted" << "^1;\"\\d:\\d\\d\";\"1\\d:\\d\\d\"$";
}

// The program's table, saved again by a spreadsheet with its times in another form (the
// title quoted and padded too): every day reads back as written.
void tst_sun_table::spreadsheetFormsReadBack()
{
    QFETCH(QString, form);
    QFETCH(QString, firstDay);
    virtual_clock clock(inYear(2028));
    kd620_controller_class source;
    source.calculateSunEvents(50, 20);
    QCOMPARE(source.writeSunTable(path("own.csv")), 0);
    // The written file splits on CR LF into the two header lines and one line per day.
    QStringList lines = QString::fromLatin1(readFileBytes(path("own.csv"))).split(QStringLiteral("\r\n"));
    // Only fields that are exactly h:mm match, so day numbers, Undefined! and the header stay as
    // they are.
    static const QRegularExpression time(QStringLiteral("^(\\d+):(\\d\\d)$"));
    for (QString &line : lines) {
        QStringList fields = line.split(QLatin1Char(';'));
        for (QString &field : fields) {
            const QRegularExpressionMatch match = time.match(field);
            if (!match.hasMatch())
                continue;
            const int hour = match.captured(1).toInt();
            const QString minute = match.captured(2);
            if (form == QLatin1String("quoted"))
                field = QLatin1Char('"') + field + QLatin1Char('"');
            else if (form == QLatin1String("24h"))
                field = QStringLiteral("%1:%2:00").arg(hour, 2, 10, QLatin1Char('0')).arg(minute);
            else
                field = QStringLiteral("%1:%2:00 %3")
                            .arg(hour % 12 == 0 ? 12 : hour % 12, 2, 10, QLatin1Char('0'))
                            .arg(minute, QLatin1String(hour < 12 ? "AM" : "PM"));
        }
        line = fields.join(QLatin1Char(';'));
    }
    // Index 2 is day 1's row after the two header lines; this checks the rewrite itself before the
    // reader sees it.
    QVERIFY2(QRegularExpression(firstDay).match(lines[2]).hasMatch(), qPrintable(lines[2]));
    // The title gets quotes and two empty columns, as a spreadsheet pads a row out to the table's
    // three columns.
    lines[0] = QLatin1Char('"') + lines[0] + QStringLiteral("\";;");
    // Lines are joined by LF alone, with one more at the end, so the reader must take LF endings
    // and an empty last line.
    QVERIFY(writeFileBytes(path("saved.csv"), (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toLatin1()));

    scripted_interaction ui;
    kd620_controller_class target;
    QCOMPARE(target.readSunTable(path("saved.csv")), 0);
    QVERIFY(ui.messages.isEmpty());
    // The rewritten forms must give the very same minutes as the original file.
    QCOMPARE(sunTableBytes(target).left(4 * SunTableDays), sunTableBytes(source).left(4 * SunTableDays));
}

void tst_sun_table::parseRows_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("expectedSunrise");  // -1: day 7 stays undescribed
    QTest::addColumn<int>("expectedSunset");
    // 6:05 is 365 minutes and 17:09 is 1029.
    QTest::newRow("as written") << "7;6:05;17:09" << 365 << 1029;
    QTest::newRow("one-digit minute") << "7;6:5;17:09" << 365 << 1029;
    QTest::newRow("blanks before numbers") << " 7; 6: 5; 17:9" << 365 << 1029;
    QTest::newRow("fields after the sunset") << "7;6:05;17:09;invalid time(s)!;x" << 365 << 1029;
    QTest::newRow("text after the day number") << "7th;6:05;17:09" << 365 << 1029;
    QTest::newRow("midnight and last minute") << "7;0:00;23:59" << 0 << 1439;
    // As spreadsheets write times: with seconds (dropped), on a 12-hour clock, as quoted text.
    QTest::newRow("seconds") << "7;07:38:00;15:48:59" << 458 << 948;
    QTest::newRow("AM and PM") << "7;07:38:00 AM;03:48:00 PM" << 458 << 948;
    // 12:05 AM is 5 minutes after midnight and 12:00 PM is noon, 720.
    QTest::newRow("12 AM and 12 PM") << "7;12:05:00 AM;12:00 PM" << 5 << 720;
    QTest::newRow("lower case, no blank") << "7;7:38am;3:48pm" << 458 << 948;
    QTest::newRow("quoted") << "7;\"7:38\";\"15:49\"" << 458 << 949;
    QTest::newRow("quoted day") << "\"7\";\"07:38:00 AM\";15:49" << 458 << 949;
    // Any other field is no time: its row is left out.
    QTest::newRow("hour 24") << "7;24:00;17:09" << -1 << -1;
    QTest::newRow("hour 25") << "7;25:00;17:09" << -1 << -1;
    QTest::newRow("minute 60") << "7;6:60;17:09" << -1 << -1;
    QTest::newRow("minute 61") << "7;7:61;17:09" << -1 << -1;
    QTest::newRow("second 60") << "7;7:38:60;17:09" << -1 << -1;
    QTest::newRow("sunset hour 24") << "7;6:05;24:00" << -1 << -1;
    QTest::newRow("hour 13 PM") << "7;6:05;13:00 PM" << -1 << -1;
    QTest::newRow("hour 0 AM") << "7;0:30 AM;17:09" << -1 << -1;
    QTest::newRow("letters between") << "7;7h38;17:09" << -1 << -1;
    QTest::newRow("letters") << "7;x;17:09" << -1 << -1;
    QTest::newRow("text after the time") << "7;6:05x;17:09" << -1 << -1;
    QTest::newRow("no hour") << "7;:05;17:09" << -1 << -1;
    QTest::newRow("a sign before the hour") << "7;-1:05;17:09" << -1 << -1;
    QTest::newRow("a quote without end") << "7;\"7:38;17:09" << -1 << -1;
    QTest::newRow("no minute") << "7;6;17:09" << -1 << -1;
    QTest::newRow("no sunset") << "7;6:05" << -1 << -1;
    QTest::newRow("no sunset minute") << "7;6:05;17" << -1 << -1;
    QTest::newRow("undefined") << "7;Undefined!" << -1 << -1;
    // A number too large for any hour must leave the row out rather than wrap into range.
    QTest::newRow("huge hour") << "7;99999999999999999999:05;17:09" << -1 << -1;
    // Day numbers start at 1.
    QTest::newRow("day 0") << "0;6:05;17:09" << -1 << -1;
    QTest::newRow("no semicolon") << "7 6:05 17:09" << -1 << -1;
    // A line longer than any kept is no row, whatever it starts with.
    const QString padded = QStringLiteral("7;6:05;17:09;");
    // leftJustified pads the row with x to exactly MaxLength characters; the padding falls in a
    // field after the sunset, which is ignored.
    QTest::newRow("longest line kept") << padded.leftJustified(bounded_line::MaxLength, u'x') << 365 << 1029;
    // One character more and the whole row is dropped.
    QTest::newRow("longer line") << padded.leftJustified(bounded_line::MaxLength + 1, u'x') << -1 << -1;
}

// Day 7 is described by the row under test alone (every other day by an ordinary row); a row
// left out leaves it undescribed, the one day the question is asked for.
void tst_sun_table::parseRows()
{
    QFETCH(QString, row);
    QFETCH(int, expectedSunrise);
    QFETCH(int, expectedSunset);
    // Ordinary rows for every day but 7; inserting at index 6 puts the row under test between day
    // 6 and day 8.
    QStringList rows = rowsFor(allDaysBut({7}));
    rows.insert(6, row);
    // A day past 366 and a repeated header line follow; neither may raise the question or disturb
    // the table.
    rows << QStringLiteral("367;1:00;2:00") << QStringLiteral("Day of year;sunrise;sunset");
    QVERIFY(writeFileBytes(path("rows.csv"), tableFile(rows)));

    scripted_interaction ui;
    kd620_controller_class c;
    QCOMPARE(c.readSunTable(path("rows.csv")), 0);
    // Day 8's ordinary row must still be read after the row under test: 6 * 60 + 8 = 368.
    QCOMPARE(int(sunrise(c, 8)), 6 * 60 + 8);
    if (expectedSunrise < 0) {
        QCOMPARE(ui.messages.size(), 1);  // the question, answered with its default
        // The default answer goes on, storing day 7 as Undefined while the read still returns 0.
        QCOMPARE(entry(c, 6), Undefined);
    } else {
        QVERIFY(ui.messages.isEmpty());
        QCOMPARE(int(sunrise(c, 7)), expectedSunrise);
        QCOMPARE(int(sunset(c, 7)), expectedSunset);
    }
}

void tst_sun_table::fileOf365DaysNeedsNoQuestion()
{
    QStringList rows = rowsFor(allDaysBut({}, 365));
    rows << QStringLiteral("12;5:00;20:00");  // a later row for a day replaces the earlier one
    QVERIFY(writeFileBytes(path("365.csv"), tableFile(rows)));
    scripted_interaction ui;
    kd620_controller_class c;
    QCOMPARE(c.readSunTable(path("365.csv")), 0);
    QVERIFY(ui.messages.isEmpty());
    // With only 365 days described, day 366 is filled with a copy of day 365 without asking.
    QCOMPARE(entry(c, 365), entry(c, 364));
    // Day 365's own row: 6 * 60 + 365 % 60 = 365.
    QCOMPARE(int(sunrise(c, 365)), 6 * 60 + 5);
    // The extra row at the end replaced day 12's ordinary 6:12.
    QCOMPARE(int(sunrise(c, 12)), 300);
    QCOMPARE(int(sunset(c, 12)), 1200);
}

void tst_sun_table::incompleteFileQuestion_data()
{
    QTest::addColumn<int>("answer");  // index of the button pressed; -1: closed without one
    QTest::addColumn<int>("expectedResult");
    // Skip all goes on and returns 0; Cancel and closing the dialog both return -2.
    QTest::newRow("Skip all") << 0 << 0;
    QTest::newRow("Cancel") << 1 << -2;
    QTest::newRow("closed") << -1 << -2;
}

// One question for the whole file, whatever the number of days it leaves out: going on
// stores them undefined and the others as read, cancelling stores nothing.
void tst_sun_table::incompleteFileQuestion()
{
    QFETCH(int, answer);
    QFETCH(int, expectedResult);
    // A 366-day file missing days 10 and 20.
    QVERIFY(writeFileBytes(path("gaps.csv"), tableFile(rowsFor(allDaysBut({10, 20}, 366)))));
    scripted_interaction ui;
    ui.answers << answer;
    kd620_controller_class c;
    // Snapshot of the fresh table, to show that cancelling writes nothing.
    const QByteArray before = sunTableBytes(c);

    QCOMPARE(c.readSunTable(path("gaps.csv")), expectedResult);
    // Two missing days still bring a single question.
    QCOMPARE(ui.messages.size(), 1);
    const message_request &question = ui.messages.first();
    QCOMPARE(question.icon, message_icon::Question);
    QCOMPARE(question.title, QStringLiteral("Incomplete file!"));
    QCOMPARE(question.text, QStringLiteral("Not all days of year are properly described!\n\tContinue anyway?\n\n"
                                           "Day 10: no row describes it.\nDay 20: no row describes it."));
    QCOMPARE(question.customButtons.size(), 2);
    QCOMPARE(question.customButtons[0].text, QStringLiteral("Skip all"));
    QCOMPARE(question.customButtons[1].text, QStringLiteral("Cancel"));
    // Skip all is the default button, and Escape picks no button.
    QCOMPARE(question.defaultCustomButton, 0);
    QVERIFY(question.noEscapeButton);
    QCOMPARE(question.parent, dialog_parent::MainWindow);

    if (expectedResult < 0) {
        QCOMPARE(sunTableBytes(c), before);
    } else {
        QCOMPARE(entry(c, 9), Undefined);
        QCOMPARE(entry(c, 19), Undefined);
        QCOMPARE(int(sunrise(c, 11)), 6 * 60 + 11);
        // Day 366 is read from its own row: 18 * 60 + 366 % 60 = 1086.
        QCOMPARE(int(sunset(c, 366)), 18 * 60 + 6);
    }
}

void tst_sun_table::incompleteFileNamesTheDays_data()
{
    QTest::addColumn<QStringList>("rows");   // in the file, after ordinary rows of the other days
    QTest::addColumn<QList<int>>("missing"); // days with no ordinary row
    QTest::addColumn<QStringList>("named");  // what the question adds to its own text
    const QString noTime = QStringLiteral("Day %1: \"%2\" is no time of day.");
    QTest::newRow("days 6 to 9, no time of day in each")
        << QStringList{"6;7h38;16:00", "7;25:00;16:00", "8;7:61;16:00", "9;x;16:00"} << QList<int>{6, 7, 8, 9}
        << QStringList{noTime.arg(6).arg("7h38"), noTime.arg(7).arg("25:00"), noTime.arg(8).arg("7:61"),
                       noTime.arg(9).arg("x")};
    QTest::newRow("the sunset no time") << QStringList{"7;6:05;24:00"} << QList<int>{7}
                                        << QStringList{noTime.arg(7).arg("24:00")};
    // 6:05 PM is a valid sunrise; only the sunset 12:60 is named, without its quotes.
    QTest::newRow("quoted") << QStringList{"7;\"6:05 PM\";\"12:60\""} << QList<int>{7}
                            << QStringList{noTime.arg(7).arg("12:60")};
    QTest::newRow("the sunset missing") << QStringList{"7;6:05"} << QList<int>{7}
                                        << QStringList{"Day 7: the sunset is missing."};
    QTest::newRow("undefined, as written") << QStringList{"7;Undefined!"} << QList<int>{7}
                                           << QStringList{noTime.arg(7).arg("Undefined!")};
    // A 500-digit field is cut to 19 characters and an ellipsis.
    QTest::newRow("a long field, kept short") << QStringList{"7;" + QString(500, u'9') + ";16:00"} << QList<int>{7}
                                              << QStringList{noTime.arg(7).arg(QString(19, u'9') + QChar(0x2026))};
    QTest::newRow("no row for a day") << QStringList() << QList<int>{12}
                                      << QStringList{"Day 12: no row describes it."};
    // Neighbouring days without rows share one line, and the bad row for day 25 splits the run in
    // two.
    QTest::newRow("no rows for days 20 to 30") << QStringList{"25;x;1:00"} << QList<int>{20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30}
                                               << QStringList{"Days 20 to 24: no row describes them.",
                                                              noTime.arg(25).arg("x"),
                                                              "Days 26 to 30: no row describes them."};
    // Five lines are listed, then the rest counted by days: 12, 14, 15, 16 and 300 make 5, though
    // 14 to 16 would form one run.
    QTest::newRow("the first few, and how many more")
        << QStringList{"8;x;1:00"} << QList<int>{2, 4, 6, 8, 10, 12, 14, 15, 16, 300}
        << QStringList{"Day 2: no row describes it.", "Day 4: no row describes it.", "Day 6: no row describes it.",
                       noTime.arg(8).arg("x"), "Day 10: no row describes it.", "And 5 more day(s)."};
    // In either order one good row describes day 7, so no question is asked.
    QTest::newRow("a bad row, then a good one") << QStringList{"7;x;1:00", "7;6:00;18:00"} << QList<int>{7}
                                                << QStringList();
    QTest::newRow("a good row, then a bad one") << QStringList{"7;6:00;18:00", "7;x;1:00"} << QList<int>{7}
                                                << QStringList();
    // Day 366 repeats day 365 in a table of 365 days, an undescribed one too.
    QTest::newRow("day 365 no time, no day 366") << QStringList{"365;x;1:00"} << QList<int>{365, 366}
                                                 << QStringList{noTime.arg(365).arg("x"), "Day 366: no row describes it."};
}

// The question names the days it leaves out and why: the first few, one line a day or a run
// of days without rows, and how many more. Going on stores the days that were read.
void tst_sun_table::incompleteFileNamesTheDays()
{
    QFETCH(QStringList, rows);
    QFETCH(QList<int>, missing);
    QFETCH(QStringList, named);
    // The ordinary rows come first and the rows under test after them.
    QVERIFY(writeFileBytes(path("named.csv"), tableFile(rowsFor(allDaysBut(missing)) + rows)));
    scripted_interaction ui;
    kd620_controller_class c;

    QCOMPARE(c.readSunTable(path("named.csv")), 0);
    if (named.isEmpty()) {
        QVERIFY(ui.messages.isEmpty());
        return;
    }
    QCOMPARE(ui.messages.size(), 1);
    const QStringList text = ui.messages[0].text.split(QLatin1Char('\n'));
    // The question's own text takes three lines: the statement, the tabbed prompt and a blank
    // line.
    QCOMPARE(text.mid(0, 3), QStringList({"Not all days of year are properly described!", "\tContinue anyway?", ""}));
    QCOMPARE(text.mid(3), named);
    // Going on stores the rest: each missing day as Undefined and every other day with its
    // ordinary sunrise.
    for (int day = 1; day <= 366; ++day) {
        if (missing.contains(day))
            QCOMPARE(entry(c, u32(day - 1)), Undefined);
        else
            QCOMPARE(int(sunrise(c, day)), 6 * 60 + day % 60);
    }
}

void tst_sun_table::missingFileLeavesTableAlone()
{
    scripted_interaction ui;
    kd620_controller_class c;
    const QByteArray before = sunTableBytes(c);
    // A missing file and a folder that does not exist both give -1, with no message shown.
    QCOMPARE(c.readSunTable(path("none.csv")), -1);
    QCOMPARE(c.writeSunTable(path("no/such/folder/t.csv")), -1);
    QCOMPARE(sunTableBytes(c), before);
    QVERIFY(ui.messages.isEmpty());
}

void tst_sun_table::failedWriteKeepsTheOldFile_data()
{
    QTest::addColumn<qint64>("limit");  // negative: counted back from the table's size
    // 0 fails on the first byte and 1000 part-way through, while -1 becomes the table's size less
    // one, so only the last byte fails.
    QTest::newRow("full before") << qint64(0);
    QTest::newRow("part-way") << qint64(1000);
    QTest::newRow("last byte") << qint64(-1);
}

// The table (about 5 KB, less than a write buffer) on a file system that fills up before,
// during or at the end of the write: -1 with the reason, and the old file as it was.
void tst_sun_table::failedWriteKeepsTheOldFile()
{
    QFETCH(qint64, limit);
    virtual_clock clock(inYear(2026));
    kd620_controller_class c;
    QTemporaryDir folder;
    const QString kept = folder.filePath(QStringLiteral("kept.csv"));
    // This content must still be in the file after the failed write.
    const QByteArray old = "an older table that must survive";
    QVERIFY(writeFileBytes(kept, old));
    c.calculateSunEvents(50, 20);
    // A first write without a limit measures the table's size and is then removed, so it cannot
    // show up in the listing below.
    QCOMPARE(c.writeSunTable(folder.filePath(QStringLiteral("size.csv"))), 0);
    if (limit < 0)
        limit += readFileBytes(folder.filePath(QStringLiteral("size.csv"))).size();
    QVERIFY(QFile::remove(folder.filePath(QStringLiteral("size.csv"))));
    QString reason;
    {
        // The limit lasts only for this block, so the checks below read files normally.
        file_size_limit cap(limit);
        QCOMPARE(c.writeSunTable(kept, &reason), -1);
    }
    // A failed write reports why through the optional string.
    QVERIFY(!reason.isEmpty());
    QCOMPARE(readFileBytes(kept), old);
    // Only the kept file remains: the failed write leaves no other file in the folder.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"kept.csv"});
}

// QTEST_GUILESS_MAIN runs the tests without a GUI application; the moc include builds the Q_OBJECT
// class declared in this file.
QTEST_GUILESS_MAIN(tst_sun_table)
#include "tst_sun_table.moc"
