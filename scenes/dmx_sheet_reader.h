#pragma once

#include "model/description_bound.h"
#include "model/local_text.h"
#include "scenes/dmx_sheet_field_reader.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class QIODevice;
class dmx_sheet_record_class;
struct dmx_sheet_kind;

// What a read of a sheet could not take: the rows it did not read (their fields are left
// as they are) and the values that stand in no numbered column (stored nowhere).
struct dmx_sheet_read_report {
    QStringList rowsNotRead;  // their keys (a row passed over: its start), in sheet order
    int valuesWithoutNumber = 0;
};

// Reads a DMX sheet into records, one a column, for the scene or the mask page.
//
// The columns are those to which the number row ("scene" or "mask") gives a number of the
// page's kind; values in other columns are stored nowhere. A record holds the fields its
// sheet gives; a row the sheet lacks, a row whose key is not known (told on the debug
// stream) and a cell that is empty, no whole number or out of range give nothing, so
// storing leaves those fields as they are. Fields may be quoted as spreadsheets quote them,
// the header's too. The text of every field is read in the one encoding of the whole sheet
// (local_text).
//
// A row is read field by field, so its length is not bounded; each field is. A row with a
// field longer than any the export writes is passed over whole and gives nothing. A row of
// more columns than there are scenes comes from no export: the sheet is refused there.
class dmx_sheet_reader
{
public:
    enum result {
        Read,          // records read, sorted by number
        InvalidSheet,  // nothing to read, the first line is no sheet header, or a row is wider
                       // than any sheet; records untouched
        NoMemory,      // a record could not be had; all records deleted
        NoColumns,     // no column has a number; the list is empty
    };

    // More columns than there are scenes can't come from an export.
    static constexpr int ColumnLimit = 3072;
    // The longest description a configuration holds, in characters: a sheet read here is
    // held to the bound every editor keeps. Whatever description an export writes reads
    // back, and is saved on a configuration file's line that reads back too.
    static constexpr qsizetype DescriptionLimit = description_bound::MaxLength;
    // The longest field of a row, in bytes: such a description at up to three bytes a
    // character in the local 8-bit encoding. Numbers and keys are held to it alike.
    static constexpr qsizetype FieldLimit = description_bound::MaxBytesPerCharacter * DescriptionLimit;
    // What the debug line of a row passed over shows of its start.
    static constexpr int KeyLimit = 32;

    dmx_sheet_reader(QIODevice &device, const dmx_sheet_kind &kind);

    // Replaces the records (owned by the caller) with those of the sheet once its first
    // line is accepted.
    result read(QList<dmx_sheet_record_class *> &records);

    // What the last read could not take.
    const dmx_sheet_read_report &report() const { return readReport; }

    // Whether the first row heads a DMX sheet: either page's header as its first field,
    // quoted or not (a UTF-8 byte-order mark before it is passed over), and the rest of the
    // row empty, as a spreadsheet pads it.
    static bool isSheetHeader(const dmx_sheet_field_reader::row &row);

private:
    QString text(const QByteArray &field) const;
    bool applyRow(const QList<QByteArray> &fields, int row, QList<dmx_sheet_record_class *> &records);
    void keepNumbered(QList<dmx_sheet_record_class *> &records);

    QIODevice &device;
    const dmx_sheet_kind &kind;
    dmx_sheet_read_report readReport;
    local_text::encoding textEncoding = local_text::encoding::System;
};
