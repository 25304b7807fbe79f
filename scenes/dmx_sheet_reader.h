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
    qint64 valuesWithoutNumber = 0;
};

// Why a sheet was refused, told by the places a spreadsheet shows.
struct dmx_sheet_refusal {
    enum reason {
        None,
        Empty,             // the file holds nothing
        NoHeader,          // the first cell is neither page's header
        TextBesideHeader,  // a cell of the first row besides the header holds text
    };
    reason why = None;
    QString firstCell;     // NoHeader: what the first cell holds (of a long one, its start)
    qsizetype column = 0;  // TextBesideHeader: the first such cell's column, 0 the first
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
// field longer than any the export writes is passed over whole and gives nothing. A row's
// fields past the page's count of scenes or masks stand in no column of theirs: they are
// read and not kept, whatever their number and length, and those that are not empty (a
// note typed beside the data) are counted as values without a number, as they are in a
// narrower sheet; the empty ones are a spreadsheet's padding.
class dmx_sheet_reader
{
public:
    enum result {
        Read,          // records read, sorted by number
        InvalidSheet,  // nothing to read, or the first line is no sheet header (refusal()
                       // says why); records untouched
        NoMemory,      // a record could not be had; all records deleted
        NoColumns,     // no column has a number; the list is empty
    };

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
    // Why the last read refused its sheet.
    const dmx_sheet_refusal &refusal() const { return readRefusal; }

private:
    // Whether the first row heads a DMX sheet: either page's header as its first field,
    // quoted or not (a UTF-8 byte-order mark before it is passed over), and the rest of the
    // row empty, as a spreadsheet pads it.
    dmx_sheet_refusal headerRefusal(const dmx_sheet_field_reader::row &row) const;
    QString text(const QByteArray &field) const;
    bool applyRow(const dmx_sheet_field_reader::row &row, int rowNumber, QList<dmx_sheet_record_class *> &records);
    void keepNumbered(QList<dmx_sheet_record_class *> &records);

    QIODevice &device;
    const dmx_sheet_kind &kind;
    dmx_sheet_read_report readReport;
    dmx_sheet_refusal readRefusal;
    local_text::encoding textEncoding = local_text::encoding::System;
};
