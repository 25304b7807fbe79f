#include "model/controller_configuration_class.h"

#include "model/bounded_line.h"
#include "model/clock_interface.h"
#include "model/image_access.h"
#include "model/image_layout.h"
#include "model/sun_calculation.h"
#include "model/text_input.h"
#include "model/user_interaction.h"
#include "model/whole_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringConverter>
#include <QTextStream>

#include <algorithm>
#include <array>

using namespace image_layout;

namespace {

constexpr u32 UndefinedEntry = 0xFFFFFFFF;
constexpr u16 UndefinedTime = 0xFFFF;
// A stored time above this is no time of day: such a row is marked in the text file, and
// a day read with it is left undescribed.
constexpr u16 LastValidMinute = 1440;
constexpr u32 MinutesPerHour = 60;

const char SunTableTitle[] = "KD620 sunrise- and sunsettimes ( minutes of day )\r\n";
const char SunTableColumns[] = "Day of year;sunrise;sunset";
const char RowBreak[] = "\r\n";

struct sun_entry {
    u16 sunrise = UndefinedTime;
    u16 sunset = UndefinedTime;

    bool isUndefined() const { return sunrise == UndefinedTime && sunset == UndefinedTime; }
    bool isComplete() const { return sunrise <= LastValidMinute && sunset <= LastValidMinute; }
};

sun_entry readEntry(const u8 *image, u32 index)
{
    return {readU16(image, sunEntry(index)), readU16(image, sunEntry(index) + 2)};
}

void writeEntry(u8 *image, u32 index, sun_entry entry)
{
    writeU16(image, sunEntry(index), entry.sunrise);
    writeU16(image, sunEntry(index) + 2, entry.sunset);
}

QString clockText(u16 minutes)
{
    return QStringLiteral("%1:%2").arg(minutes / MinutesPerHour).arg(minutes % MinutesPerHour, 2, 10, QLatin1Char('0'));
}

QString rowText(u32 day, sun_entry entry)
{
    QString row = QString::number(day) + QLatin1Char(';');
    if (entry.isUndefined())
        return row + QLatin1String("Undefined!");
    row += clockText(entry.sunrise) + QLatin1Char(';') + clockText(entry.sunset);
    if (entry.sunrise > LastValidMinute || entry.sunset > LastValidMinute)
        row += QLatin1String(";invalid time(s)!");
    return row;
}

// An unsigned whole number at the start of a field: leading white space is skipped,
// reading stops at the first character that is not a digit, no digits read as 0. Values
// too large for 32 bits stay at the largest one (every caller refuses them anyway).
u32 leadingNumber(QStringView field)
{
    qsizetype i = 0;
    while (i < field.size() && field.at(i).isSpace())
        ++i;
    u32 value = 0;
    for (; i < field.size() && field.at(i) >= u'0' && field.at(i) <= u'9'; ++i) {
        const u32 digit = u32(field.at(i).unicode() - u'0');
        value = value > (0xFFFFFFFFu - digit) / 10 ? 0xFFFFFFFFu : value * 10 + digit;
    }
    return value;
}

// A field as a spreadsheet may write it, within double quotes, without them.
QStringView unquoted(QStringView field)
{
    field = field.trimmed();
    if (field.size() >= 2 && field.startsWith(u'"') && field.endsWith(u'"'))
        return field.mid(1, field.size() - 2).trimmed();
    return field;
}

// A number of decimal digits alone, blanks around them allowed; -1 when the text is none.
int clockNumber(QStringView text)
{
    // Larger than any part of a time, and safe from overflow.
    constexpr int Ceiling = 10000;
    text = text.trimmed();
    if (text.isEmpty())
        return -1;
    int value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return -1;
        value = std::min(value * 10 + (c.unicode() - u'0'), Ceiling);
    }
    return value;
}

// The minutes of the day a time field names, or -1 when it names none. A time is "h:mm",
// as written here, or "hh:mm:ss" (the seconds dropped), as spreadsheets write it: on a
// 24-hour clock, or on a 12-hour clock followed by AM or PM; in double quotes or not.
int timeField(QStringView field)
{
    constexpr int HoursPerHalfDay = 12;
    field = unquoted(field);
    int halfDay = -1;  // a 24-hour clock
    if (field.endsWith(u"AM", Qt::CaseInsensitive))
        halfDay = 0;
    else if (field.endsWith(u"PM", Qt::CaseInsensitive))
        halfDay = 1;
    if (halfDay >= 0)
        field.chop(2);
    const QList<QStringView> parts = field.split(u':');
    if (parts.size() != 2 && parts.size() != 3)
        return -1;
    int hour = clockNumber(parts[0]);
    const int minute = clockNumber(parts[1]);
    const int second = parts.size() == 3 ? clockNumber(parts[2]) : 0;
    if (hour < 0 || minute < 0 || minute >= 60 || second < 0 || second >= 60)
        return -1;
    if (halfDay >= 0) {
        if (hour < 1 || hour > HoursPerHalfDay)
            return -1;
        hour = hour % HoursPerHalfDay + halfDay * HoursPerHalfDay;
    }
    if (hour >= 24)
        return -1;
    return int(u32(hour) * MinutesPerHour + u32(minute));
}

// Why a day is left undescribed, as the question about them names it.
struct day_fault {
    enum class kind { NoRow, NoTime, NoSunset };
    kind what = kind::NoRow;
    QString field;  // of NoTime: the field that is no time, as the row holds it
};

using sun_rows = std::array<sun_entry, SunTableDays>;
using day_faults = std::array<day_fault, SunTableDays>;

// Takes one row of the text file into the working table when it describes a day fully:
// "day;h:m;h:m", further fields ignored. Any other line changes nothing; a row that names
// a day but does not describe it notes why, and the day is left as it was.
void takeRow(const QString &line, sun_rows &table, day_faults &faults)
{
    if (!line.contains(QLatin1Char(';')))
        return;
    const QList<QStringView> fields = QStringView(line).split(u';');
    const u32 day = leadingNumber(unquoted(fields[0]));
    if (day < 1 || day > SunTableDays)
        return;
    day_fault &fault = faults[day - 1];
    const int sunrise = timeField(fields[1]);
    if (sunrise < 0) {
        fault = {day_fault::kind::NoTime, unquoted(fields[1]).toString()};
        return;
    }
    if (fields.size() < 3) {
        fault = {day_fault::kind::NoSunset, QString()};
        return;
    }
    const int sunset = timeField(fields[2]);
    if (sunset < 0) {
        fault = {day_fault::kind::NoTime, unquoted(fields[2]).toString()};
        return;
    }
    table[day - 1] = {u16(sunrise), u16(sunset)};
}

// A field as the question shows it: a text of any length kept short.
QString shownField(const QString &field)
{
    constexpr qsizetype ShownLength = 20;
    return field.size() <= ShownLength ? field : field.left(ShownLength - 1) + QChar(0x2026);
}

QString faultLine(u32 day, const day_fault &fault)
{
    switch (fault.what) {
    case day_fault::kind::NoTime:
        return QCoreApplication::translate("kd620_controller_class", "Day %1: \"%2\" is no time of day.")
            .arg(day)
            .arg(shownField(fault.field));
    case day_fault::kind::NoSunset:
        return QCoreApplication::translate("kd620_controller_class", "Day %1: the sunset is missing.").arg(day);
    case day_fault::kind::NoRow:
        break;
    }
    return QCoreApplication::translate("kd620_controller_class", "Day %1: no row describes it.").arg(day);
}

// The days left undescribed, one line a day or a run of days without rows, the first few
// of them and how many more; empty when every day is described.
QString undescribedDays(const sun_rows &table, const day_faults &faults)
{
    constexpr int NamedLines = 5;
    QStringList lines;
    int daysLeft = 0;  // undescribed days not named in a line
    for (u32 day = 1; day <= SunTableDays; ++day) {
        if (table[day - 1].isComplete())
            continue;
        u32 last = day;
        const bool noRow = faults[day - 1].what == day_fault::kind::NoRow;
        while (noRow && last < SunTableDays && !table[last].isComplete() && faults[last].what == day_fault::kind::NoRow)
            ++last;
        if (lines.size() == NamedLines) {
            daysLeft += int(last - day + 1);
        } else if (last > day) {
            lines << QCoreApplication::translate("kd620_controller_class", "Days %1 to %2: no row describes them.")
                         .arg(day)
                         .arg(last);
        } else {
            lines << faultLine(day, faults[day - 1]);
        }
        day = last;
    }
    if (daysLeft > 0)
        lines << QCoreApplication::translate("kd620_controller_class", "And %n more day(s).", nullptr, daysLeft);
    return lines.join(QLatin1Char('\n'));
}

enum class incomplete_answer { SkipAll = 0, Cancel = 1 };

message_request incompleteTableQuestion(const QString &days)
{
    message_request request;
    request.icon = message_icon::Question;
    request.title = QCoreApplication::translate("kd620_controller_class", "Incomplete file!");
    // The system's own question first, then the days it is about.
    request.text = QCoreApplication::translate("kd620_controller_class",
                                               "Not all days of year are properly described!\n\tContinue anyway?")
        + QLatin1String("\n\n") + days;
    request.customButtons = {{QCoreApplication::translate("kd620_controller_class", "Skip all")},
                             {QCoreApplication::translate("kd620_controller_class", "Cancel")}};
    request.defaultCustomButton = int(incomplete_answer::SkipAll);
    request.noEscapeButton = true;
    request.parent = dialog_parent::MainWindow;
    return request;
}

// One question for the whole file: go on, the days named left undefined, or store nothing.
bool continueWithout(const QString &days)
{
    // Closed some other way than by a button: store nothing.
    return userInteraction().showMessage(incompleteTableQuestion(days)) == int(incomplete_answer::SkipAll);
}

} // namespace

void controller_configuration_class::calculateSunEvents(int latitude, int offset)
{
    const int year = appClock().currentDateTime().date().year();
    const int februaryDays = isSunTableLeapYear(year) ? 29 : 28;
    const int monthDays[12] = {31, februaryDays, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

    u32 index = 0;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= monthDays[month - 1]; ++day, ++index) {
            const sun_times times = sunTimesOfDay(year, month, day, latitude, offset);
            // Stored as the controller reads them: the low 16 bits of each minute count.
            writeEntry(confData, index, times.defined ? sun_entry{u16(times.sunrise), u16(times.sunset)} : sun_entry{});
        }
    }
    // A common year has no day 366: it repeats day 365.
    if (index == SunTableDays - 1)
        writeEntry(confData, index, readEntry(confData, index - 1));
    for (u32 entry = SunTableDays; entry < SunTableEntries; ++entry)
        writeU32(confData, sunEntry(entry), UndefinedEntry);
    writeI32(confData, Latitude, latitude);
}

int controller_configuration_class::writeSunTable(const QString &fileName, QString *reason)
{
    QByteArray contents;
    QTextStream out(&contents, QIODevice::WriteOnly);
    out.setEncoding(QStringConverter::System);
    out << SunTableTitle << SunTableColumns;
    for (u32 day = 1; day <= SunTableDays; ++day)
        out << RowBreak << rowText(day, readEntry(confData, day - 1));
    out.flush();
    const whole_file::result written = whole_file::write(fileName, contents);
    if (reason)
        *reason = written.reason;
    return written.ok() ? 0 : -1;
}

int controller_configuration_class::readSunTable(const QString &fileName, QString *reason)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        if (reason)
            *reason = file.errorString();
        return -1;
    }
    sun_rows table;
    day_faults faults;
    text_input input(file);
    QTextStream &in = input.stream();
    // A line longer than any row is passed over like every other line that is no row;
    // its rest is read in bounded chunks and dropped.
    QString line;
    for (;;) {
        const bounded_line::result read = bounded_line::read(in, line);
        if (read == bounded_line::result::Failed || line.isNull())
            break;  // the end of the file, or of what could be read of it
        if (read == bounded_line::result::Ok)
            takeRow(line, table, faults);
    }

    // A table of 365 days describes a common year: day 366 repeats day 365.
    sun_entry &lastDay = table[SunTableDays - 1];
    if (lastDay.sunrise == UndefinedTime)
        lastDay.sunrise = table[SunTableDays - 2].sunrise;
    if (lastDay.sunset == UndefinedTime)
        lastDay.sunset = table[SunTableDays - 2].sunset;

    const QString days = undescribedDays(table, faults);
    if (!days.isEmpty() && !continueWithout(days))
        return -2;
    for (u32 day = 0; day < SunTableDays; ++day)
        writeEntry(confData, day, table[day]);
    return 0;
}
