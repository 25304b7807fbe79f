/*
 * Splits a semicolon-separated sheet, read from a device in 64 KiB pieces, into rows of byte
 * fields. Quoted fields may hold separators, newlines and doubled quotes. Each row keeps its first
 * startLimit bytes as read; fields past countLimit are only counted for text, and a field longer
 * than fieldLimit drops the row's fields and marks the row passed over.
 */
#include "scenes/dmx_sheet_field_reader.h"

#include <QIODevice>

#include <algorithm>
#include <cstring>

namespace {

constexpr qint64 ChunkSize = 64 * 1024;
constexpr char Quote = '"';
constexpr char Separator = ';';
constexpr char SeparatorText[] = {Separator, '\0'};

} // namespace

bool dmx_sheet_field_reader::row::isBlank() const
{
    // A row like ";;" yields three empty fields and counts as blank.
    return !passedOver && textPastLimit == 0
        && std::all_of(fields.begin(), fields.end(), [](const QByteArray &f) { return f.isEmpty(); });
}

dmx_sheet_field_reader::dmx_sheet_field_reader(QIODevice &device, qsizetype fieldLimit, qsizetype countLimit,
                                               qsizetype startLimit)
    : device(device)
    , fieldLimit(fieldLimit)
    , countLimit(countLimit)
    , startLimit(startLimit)
{
}

bool dmx_sheet_field_reader::peek(char &c)
{
    if (at == buffer.size()) {
        // The same buffer for every piece: a sheet of any length is read without an
        // allocation a piece.
        buffer.resize(ChunkSize);
        const qint64 read = device.read(buffer.data(), ChunkSize);
        // A failed read (-1) is treated as the end of data.
        buffer.resize(qsizetype(std::max<qint64>(read, 0)));
        at = 0;
        if (buffer.isEmpty())
            return false;
    }
    c = buffer[at];
    return true;
}

bool dmx_sheet_field_reader::next(row &r, char &c)
{
    if (!peek(c))
        return false;
    ++at;
    // r.start records raw bytes, quotes and separators included, up to startLimit.
    if (r.start.size() < startLimit)
        r.start += c;
    return true;
}

bool dmx_sheet_field_reader::readRow(row &r)
{
    char c;
    if (!peek(c))
        return false;
    // Returns false only when no byte is left at a row's start, so a final line without LF still
    // yields a row.
    r = row();
    field.clear();
    fieldHasText = false;
    fieldsEnded = 0;
    bool atFieldStart = true;
    bool quoted = false;
    for (;;) {
        if (atFieldStart && fieldsEnded >= countLimit)
            passEmptyFields(r);
        if (!next(r, c))
            break;
        if (quoted) {
            char after;
            if (c != Quote) {
                append(r, c);
            } else if (peek(after) && after == Quote) {
                next(r, after);
                append(r, Quote);
            } else {
                quoted = false;
            }
            continue;
        }
        // A quote opens quoting only as a field's first byte; elsewhere it is ordinary text.
        if (c == Quote && atFieldStart) {
            quoted = true;
            atFieldStart = false;
            continue;
        }
        atFieldStart = false;
        if (c == Separator) {
            endField(r);
            atFieldStart = true;
        } else if (c == '\n') {
            break;
        } else if (char after; c != '\r' || (peek(after) && after != '\n')) {
            // A CR is text unless it ends the line.
            append(r, c);
        }
    }
    endField(r);
    return true;
}

void dmx_sheet_field_reader::passEmptyFields(const row &r)
{
    char c;
    // Once the row's start is kept, a run of separators is taken whole: the bytes read end
    // with a NUL, which stops the run as any other byte does.
    while (r.start.size() >= startLimit && peek(c) && c == Separator) {
        const qsizetype run = qsizetype(std::strspn(buffer.constData() + at, SeparatorText));
        at += run;
        fieldsEnded += run;
    }
}

void dmx_sheet_field_reader::append(row &r, char c)
{
    if (fieldsEnded >= countLimit) {
        fieldHasText = true;
        return;
    }
    if (r.passedOver)
        return;
    // Once a field passes fieldLimit, the row keeps no fields at all, and passedOverAt records the
    // field's index.
    if (field.size() >= fieldLimit) {
        r.passedOver = true;
        r.passedOverAt = fieldsEnded;
        r.fields = QList<QByteArray>();
        field = QByteArray();
        return;
    }
    field += c;
}

void dmx_sheet_field_reader::endField(row &r)
{
    if (fieldsEnded >= countLimit) {
        // Only the index of the first field with text past countLimit is kept; later ones only
        // raise the count.
        if (fieldHasText && r.textPastLimit++ == 0)
            r.firstTextPastLimit = fieldsEnded;
        fieldHasText = false;
    } else if (!r.passedOver) {
        r.fields.append(field);
    }
    ++fieldsEnded;
    field.clear();
}
