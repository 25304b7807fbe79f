#pragma once

#include <QByteArray>
#include <QString>

// Texts with the letters of the program's users, and their bytes as a file made on Windows
// holds them (Windows-1250) and as one made here holds them (UTF-8). The Windows bytes are
// written out here, not made by the code under test.
namespace windows_text {

inline QString polish()
{
    return QString::fromUtf8("Za\u017c\u00f3\u0142\u0107 g\u0119\u015bl\u0105 ja\u017a\u0144");  // Zażółć gęślą jaźń
}
inline QByteArray polishWindows()
{
    return QByteArray("Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1");
}

inline QString german()
{
    return QString::fromUtf8("Gr\u00f6\u00dfe \u00dcberma\u00df \u00e4\u00f6\u00fc \u00df");  // Größe Übermaß äöü ß
}
inline QByteArray germanWindows()
{
    return QByteArray("Gr\xF6\xDF" "e \xDC" "berma\xDF \xE4\xF6\xFC \xDF");
}

} // namespace windows_text
