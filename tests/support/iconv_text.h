#pragma once

#include <QByteArrayView>
#include <QString>

// Text in an encoding that the C library converts: it knows every code page, ISO-8859-16
// and the CJK encodings among them, whatever the Qt build knows.
namespace iconv_text {

// The bytes as the encoding reads them; empty, with `ok` false, where it cannot read them
// (or does not know the encoding).
QString decoded(QByteArrayView bytes, const char *encoding, bool *ok = nullptr);

} // namespace iconv_text
