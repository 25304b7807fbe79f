#pragma once

#include <QByteArrayView>
#include <QString>

class QIODevice;

// Text the program reads from files: in the system's encoding (UTF-8 on Linux), in which
// it writes them, or, when the bytes are not valid there, in Windows-1250, the code page of
// the same files made on Windows. Valid text reads as it always did; a file made on
// Windows opens with its letters instead of replacement characters, which a later save
// would write back in place of the user's letters.
namespace local_text {

// The text of bytes that stand alone (a field of a sheet, a description block).
QString decode(QByteArrayView bytes);

// Whether the device's bytes from its position to its end are valid in the system's
// encoding, or begin with a UTF-16 or UTF-32 byte-order mark that a text stream
// recognises itself. The device is left where it was; one that cannot go back there
// (a sequential one), or cannot be read to its end, counts as valid and is read as the
// system's text, as before.
bool isSystemText(QIODevice &device);

} // namespace local_text
