#pragma once

#include <QByteArray>
#include <QList>

class QIODevice;

// Cuts the rows of a DMX sheet into fields, as spreadsheets write them: fields are separated
// by ";" and rows end with LF or CR LF. A field that begins with a double quote is quoted: it
// runs to the closing quote, a doubled quote inside stands for one, and a ";" or a line break
// inside is part of its text; what follows the closing quote up to the next separator is
// added as it stands. Any other field is taken as it stands.
//
// A row is read field by field and never held whole beyond what it keeps, so its length is
// not bounded; each field is. A field longer than the limit passes the row over: its fields
// are dropped and the rest of the row is read and dropped. Fields past the count limit are
// read and not kept, whatever their length: only those that hold text are counted.
class dmx_sheet_field_reader
{
public:
    struct row {
        QList<QByteArray> fields;  // the key first, at most countLimit fields
        bool passedOver = false;   // a field was longer than the limit: no field kept
        qsizetype passedOverAt = 0;  // the place of that field (0 the key's)
        // Fields past countLimit that hold text, and the place of the first of them (0 the
        // key's); empty ones past it are padding.
        qint64 textPastLimit = 0;
        qsizetype firstTextPastLimit = -1;
        QByteArray start;  // the row's first bytes as they stand in the sheet

        // Every field empty: a blank line, or one that a spreadsheet padded with ";".
        bool isBlank() const;
    };

    // startLimit: how many bytes of a row's start are kept.
    dmx_sheet_field_reader(QIODevice &device, qsizetype fieldLimit, qsizetype countLimit, qsizetype startLimit);

    // The next row; false at the end of the sheet.
    bool readRow(row &r);

private:
    // The next byte, taken: kept as the row's start while that is short.
    bool next(row &r, char &c);
    bool peek(char &c);
    // Past countLimit a spreadsheet pads a row with empty fields up to its widest row's
    // width: a run of them is passed at once, not a byte at a time.
    void passEmptyFields(const row &r);
    void append(row &r, char c);
    void endField(row &r);

    QIODevice &device;
    const qsizetype fieldLimit;
    const qsizetype countLimit;
    const qsizetype startLimit;
    QByteArray buffer;  // read from the device, not yet taken from at `at`
    qsizetype at = 0;
    QByteArray field;   // the field being read
    bool fieldHasText = false;  // the field being read past countLimit, which is not kept
    qsizetype fieldsEnded = 0;  // of the row being read
};
