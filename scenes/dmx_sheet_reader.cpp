#include "scenes/dmx_sheet_reader.h"

#include "model/image_layout.h"
#include "model/local_text.h"
#include "model/scene_times_record.h"
#include "scenes/dmx_sheet_field_reader.h"
#include "scenes/dmx_sheet_kind.h"
#include "scenes/dmx_sheet_record_class.h"

#include <QDebug>
#include <QIODevice>
#include <QScopeGuard>

#include <algorithm>
#include <new>
#include <optional>
#include <utility>

namespace {

using namespace dmx_sheet_format;

constexpr char ByteOrderMark[] = "\xEF\xBB\xBF";
constexpr int MaxLevel = 255;
constexpr int MaxTime = 0xFFFF;
// The duration the export writes for an infinite one.
constexpr int InfiniteDuration = -1;

// A cell of a number, time or level row: what the string-to-integer conversion in base 10
// accepts (sign, digits, blanks around them), else nothing.
std::optional<int> wholeNumber(const QString &cell)
{
    bool ok = false;
    const int value = cell.toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// The number of a channel key ("C7" 7), 0 when what follows the "C" is no number.
int channelNumber(const QByteArray &key)
{
    bool ok = false;
    const int channel = key.mid(1).toInt(&ok, 10);
    return ok ? channel : 0;
}

// The channel a key names, 1..512; 0 when it names none.
int channelOfKey(const QByteArray &key)
{
    const int channel = channelNumber(key);
    return channel >= 1 && channel <= int(image_layout::ChannelCount) ? channel : 0;
}

// What a cell gives a field: a whole number within the field's range, as stored.
std::optional<u16> fadeTime(const QString &cell)
{
    const std::optional<int> value = wholeNumber(cell);
    if (!value || *value < 0 || *value > MaxTime)
        return std::nullopt;
    return u16(*value);
}

// A duration: -1 as the export writes an infinite one, or a time (65535 is infinite too).
std::optional<u16> duration(const QString &cell)
{
    const std::optional<int> value = wholeNumber(cell);
    if (value == InfiniteDuration)
        return scene_times_record::Infinite;
    return fadeTime(cell);
}

// Any text is a description, as long as a configuration holds one. A spreadsheet ends the
// lines inside a cell as it likes: they are taken as a configuration holds them, and
// counted so.
std::optional<QString> description(const QString &cell)
{
    QString text = description_bound::heldForm(cell);
    if (text.size() > dmx_sheet_reader::DescriptionLimit)
        return std::nullopt;
    return text;
}

std::optional<u8> level(const QString &cell)
{
    const std::optional<int> value = wholeNumber(cell);
    if (!value || *value < 0 || *value > MaxLevel)
        return std::nullopt;
    return u8(*value);
}

// Sets a field to what its cell gives; false when the cell gives nothing.
template <typename T>
bool takeValue(std::optional<T> &field, std::optional<T> value)
{
    if (!value)
        return false;
    field = std::move(value);
    return true;
}

// The fields of a sheet's rows and what each takes from a cell.
enum class row_kind { Number, FadeUp, Duration, FadeDown, Channel, Description, Unknown };

row_kind kindOfKey(const QByteArray &key)
{
    // Either page's number row numbers the columns: a mask sheet goes into scenes and back.
    if (key == SceneNumberKey || key == MaskNumberKey)
        return row_kind::Number;
    if (key == RiseTimeKey)
        return row_kind::FadeUp;
    if (key == LastTimeKey)
        return row_kind::Duration;
    if (key == FallTimeKey)
        return row_kind::FadeDown;
    if (key == DescriptionKey)
        return row_kind::Description;
    if (key.startsWith(ChannelKeyPrefix))
        return row_kind::Channel;
    return row_kind::Unknown;
}

// Where a cell stands: its row's key and the row's place in the sheet.
struct cell_place {
    const QString &key;
    int row;
};

// A cell that gives its field nothing: the field stays as it is, and the outcome says so.
void leaveCell(dmx_sheet_record_class &record, const cell_place &place)
{
    if (record.cellsLeft++ == 0) {
        record.firstCellLeftKey = place.key;
        record.firstCellLeftRow = place.row;
    }
}

// Takes one cell of a known row into its column's record. A cell of the number row that
// names no number of the kind leaves the column without one; any other cell that gives no
// value leaves its field as it is.
void takeCell(dmx_sheet_record_class &record, row_kind rowKind, int channel, const QString &cell, int count,
              const cell_place &place)
{
    if (!cell.isEmpty())
        ++record.valuesRead;
    bool taken = true;
    switch (rowKind) {
    case row_kind::Number:
        if (const std::optional<int> number = wholeNumber(cell); number && *number >= 1 && *number <= count)
            record.number = u16(*number);
        break;
    case row_kind::FadeUp:
        taken = takeValue(record.fadeUp, fadeTime(cell));
        break;
    case row_kind::Duration:
        taken = takeValue(record.duration, duration(cell));
        break;
    case row_kind::FadeDown:
        taken = takeValue(record.fadeDown, fadeTime(cell));
        break;
    case row_kind::Channel:
        if (const std::optional<u8> value = level(cell)) {
            record.levels[size_t(channel - 1)] = *value;
            record.levelsRead.set(size_t(channel - 1));
        } else {
            taken = false;
        }
        break;
    case row_kind::Description:
        taken = takeValue(record.description, description(cell));
        break;
    case row_kind::Unknown:
        break;
    }
    if (!taken)
        leaveCell(record, place);
}

} // namespace

dmx_sheet_reader::dmx_sheet_reader(QIODevice &device, const dmx_sheet_kind &kind)
    : device(device)
    , kind(kind)
{
}

dmx_sheet_refusal dmx_sheet_reader::headerRefusal(const dmx_sheet_field_reader::row &row) const
{
    if (row.passedOver && row.passedOverAt > 0)
        return {dmx_sheet_refusal::TextBesideHeader, QString(), row.passedOverAt};
    if (row.passedOver)
        return {dmx_sheet_refusal::NoHeader, text(row.start), 0};
    const QByteArray &first = row.fields.first();
    if (first != SceneHeader && first != MaskHeader)
        return {dmx_sheet_refusal::NoHeader, text(first), 0};
    // The rest of the row empty, as a spreadsheet pads it.
    const auto withText = std::find_if(row.fields.begin() + 1, row.fields.end(),
                                       [](const QByteArray &f) { return !f.isEmpty(); });
    if (withText != row.fields.end())
        return {dmx_sheet_refusal::TextBesideHeader, QString(), withText - row.fields.begin()};
    if (row.textPastLimit > 0)
        return {dmx_sheet_refusal::TextBesideHeader, QString(), row.firstTextPastLimit};
    return {};
}

dmx_sheet_reader::result dmx_sheet_reader::read(QList<dmx_sheet_record_class *> &records)
{
    readReport = dmx_sheet_read_report();
    readRefusal = dmx_sheet_refusal();
    // One encoding for the whole sheet, judged on all of it: a description whose Windows
    // bytes happen to be valid UTF-8 is read in the code page of the rest.
    textEncoding = local_text::encodingOf(device);
    if (device.peek(qint64(sizeof ByteOrderMark) - 1) == ByteOrderMark)
        device.skip(qint64(sizeof ByteOrderMark) - 1);
    // The key and a value a scene or mask.
    dmx_sheet_field_reader rows(device, FieldLimit, kind.count() + 1, KeyLimit);
    dmx_sheet_field_reader::row row;
    if (!rows.readRow(row)) {
        readRefusal.why = dmx_sheet_refusal::Empty;
        return InvalidSheet;
    }
    readRefusal = headerRefusal(row);
    if (readRefusal.why != dmx_sheet_refusal::None)
        return InvalidSheet;

    // Read aside: the records of the last sheet are replaced once this one is read whole.
    QList<dmx_sheet_record_class *> read;
    const auto dropRead = qScopeGuard([&read] { qDeleteAll(read); });
    for (int rowNumber = 1; rows.readRow(row);) {
        if (row.isBlank())
            continue;
        if (row.passedOver) {
            qDebug() << "Row with a field longer than a sheet holds passed over:" << QString::fromLatin1(row.start);
            const qsizetype keyEnd = row.start.indexOf(';');
            readReport.rowsNotRead << text(keyEnd < 0 ? row.start : row.start.left(keyEnd));
        } else if (!applyRow(row, rowNumber, read)) {
            qDeleteAll(records);
            records.clear();
            return NoMemory;
        }
        ++rowNumber;
    }
    keepNumbered(read);
    std::stable_sort(read.begin(), read.end(), [](const dmx_sheet_record_class *a, const dmx_sheet_record_class *b) {
        return a->number < b->number;
    });
    qDeleteAll(records);
    records = std::exchange(read, {});
    return records.isEmpty() ? NoColumns : Read;
}

QString dmx_sheet_reader::text(const QByteArray &field) const
{
    return local_text::decode(field, textEncoding);
}

// Takes a row's cells into the columns' records, making those it has values for; a row
// that is not known is told and gives nothing. False when a record could not be had.
bool dmx_sheet_reader::applyRow(const dmx_sheet_field_reader::row &row, int rowNumber,
                                QList<dmx_sheet_record_class *> &records)
{
    const QList<QByteArray> &fields = row.fields;
    const QByteArray &key = fields.first();
    const row_kind rowKind = kindOfKey(key);
    const int channel = rowKind == row_kind::Channel ? channelOfKey(key) : 0;
    const QString keyText = text(key);
    if (rowKind == row_kind::Unknown) {
        qDebug() << keyText << ": niezinterpretowany!";
        readReport.rowsNotRead << keyText;
        return true;
    }
    if (rowKind == row_kind::Channel && channel == 0) {
        qDebug() << kind.badChannelText << channelNumber(key);
        readReport.rowsNotRead << keyText;
        return true;
    }
    while (records.size() < fields.size() - 1) {
        auto *record = new (std::nothrow) dmx_sheet_record_class;
        if (!record)
            return false;
        record->column = int(records.size());
        records.append(record);
    }
    for (qsizetype i = 1; i < fields.size(); ++i)
        takeCell(*records[i - 1], rowKind, channel, text(fields[i]), kind.count(), {keyText, rowNumber});
    readReport.valuesWithoutNumber += row.textPastLimit;
    return true;
}

// Columns without a number go nowhere; what they hold is counted.
void dmx_sheet_reader::keepNumbered(QList<dmx_sheet_record_class *> &records)
{
    QList<dmx_sheet_record_class *> kept;
    for (dmx_sheet_record_class *record : std::as_const(records)) {
        if (record->hasNumber()) {
            kept.append(record);
        } else {
            readReport.valuesWithoutNumber += record->valuesRead;
            delete record;
        }
    }
    records = kept;
}
