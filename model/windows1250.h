#pragma once

#include <QByteArrayView>
#include <QString>

// Windows-1250, the 8-bit code page of Central European Windows, in which the program's
// files are written where its users come from (Polish and German letters among others).
// Decoded from a table of our own, so that it reads alike whatever the Qt build knows.
namespace windows1250 {

// The character of one byte. The five bytes the code page leaves undefined (0x81, 0x83,
// 0x88, 0x90, 0x98) stand for the control characters of the same number, as Windows
// reads them, so no byte is ever lost to a replacement character.
QChar character(uchar byte);

QString decode(QByteArrayView bytes);

} // namespace windows1250
