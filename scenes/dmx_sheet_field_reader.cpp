#include "scenes/dmx_sheet_field_reader.h"

#include <QIODevice>

#include <algorithm>

namespace {

constexpr qint64 ChunkSize = 64 * 1024;
constexpr char Quote = '"';
constexpr char Separator = ';';

} // namespace

bool dmx_sheet_field_reader::row::isBlank() const
{
    return !passedOver && !tooManyFields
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
        buffer = device.read(ChunkSize);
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
    if (r.start.size() < startLimit)
        r.start += c;
    return true;
}

bool dmx_sheet_field_reader::readRow(row &r)
{
    char c;
    if (!peek(c))
        return false;
    r = row();
    field.clear();
    fieldsEnded = 0;
    bool atFieldStart = true;
    bool quoted = false;
    while (next(r, c)) {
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
        if (c == Quote && atFieldStart) {
            quoted = true;
            atFieldStart = false;
            continue;
        }
        atFieldStart = false;
        if (c == Separator) {
            endField(r);
            if (fieldsEnded == countLimit) {
                // Another field follows: the row is wider than any sheet, and is read no
                // further.
                r.tooManyFields = true;
                r.fields = QList<QByteArray>();
                return true;
            }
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

void dmx_sheet_field_reader::append(row &r, char c)
{
    if (r.passedOver)
        return;
    if (field.size() >= fieldLimit) {
        r.passedOver = true;
        r.fields = QList<QByteArray>();
        field = QByteArray();
        return;
    }
    field += c;
}

void dmx_sheet_field_reader::endField(row &r)
{
    ++fieldsEnded;
    if (!r.passedOver)
        r.fields.append(field);
    field.clear();
}
