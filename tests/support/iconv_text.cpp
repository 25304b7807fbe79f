#include "tests/support/iconv_text.h"

#include <iconv.h>

#include <vector>

namespace iconv_text {

QString decoded(QByteArrayView bytes, const char *encoding, bool *ok)
{
    if (ok)
        *ok = false;
    const iconv_t convert = iconv_open("UTF-8", encoding);
    if (convert == iconv_t(-1))
        return QString();
    std::vector<char> in(bytes.begin(), bytes.end());
    std::vector<char> out(size_t(bytes.size()) * 4 + 16);
    char *inPointer = in.data();
    char *outPointer = out.data();
    size_t inLeft = in.size();
    size_t outLeft = out.size();
    // The Vietnamese code page holds a letter back for a mark that may follow: the second
    // call asks for it.
    const bool converted = iconv(convert, &inPointer, &inLeft, &outPointer, &outLeft) != size_t(-1)
        && iconv(convert, nullptr, nullptr, &outPointer, &outLeft) != size_t(-1);
    iconv_close(convert);
    if (!converted)
        return QString();
    if (ok)
        *ok = true;
    return QString::fromUtf8(out.data(), outPointer - out.data());
}

} // namespace iconv_text
