#pragma once

#include "model/whole_file.h"

#include <QByteArray>
#include <QString>

class controller_configuration_class;
struct dmx_sheet_kind;

// The DMX sheet of the numbers from..to (1-based, from <= to, both numbers of the kind) of a
// configuration, byte for byte: the header, the number row, the time rows, the 512 channel
// rows and the description row, every line ended by LF, text in the local 8-bit encoding.
//
// A description that holds a ";", a double quote or a line break, or begins with a double
// quote, is written quoted as spreadsheets write such a field; every other field stands as
// it is.
QByteArray dmxSheetText(controller_configuration_class &configuration, const dmx_sheet_kind &kind, int from, int to);

// Replaces the file with the text, whole or not at all: a write that fails leaves the old
// file as it was, and says why.
whole_file::result writeDmxSheet(const QString &fileName, const QByteArray &text);
