/*
 * Decodes each byte from 0x80 to 0xFF of fifteen Windows and ISO 8859 code pages through
 * iconv_text. It gathers the distinct upper- and lower-case Latin letters they produce and returns
 * them as one sorted string.
 */
#include "tests/support/code_page_letters.h"

#include "tests/support/iconv_text.h"

#include <QList>
#include <QSet>

#include <algorithm>

namespace code_page_letters {

QString latinLetters()
{
    const char *codePages[] = {"WINDOWS-1250", "WINDOWS-1252", "WINDOWS-1254", "WINDOWS-1257", "WINDOWS-1258",
                               "ISO-8859-1",   "ISO-8859-2",   "ISO-8859-3",   "ISO-8859-4",   "ISO-8859-9",
                               "ISO-8859-10",  "ISO-8859-13",  "ISO-8859-14",  "ISO-8859-15",  "ISO-8859-16"};
    QSet<QChar> letters;
    for (const char *codePage : codePages) {
        for (int byte = 0x80; byte < 0x100; ++byte) {
            const char b = char(byte);
            const QString c = iconv_text::decoded(QByteArrayView(&b, 1), codePage);
            // A result that is not exactly one character is skipped, as are marks, digits and
            // letters of other scripts.
            if (c.size() == 1 && c[0].script() == QChar::Script_Latin
                && (c[0].category() == QChar::Letter_Uppercase || c[0].category() == QChar::Letter_Lowercase))
                letters.insert(c[0]);
        }
    }
    // The set has no order, so sorting by code point makes the string the same on every run.
    QList<QChar> sorted(letters.begin(), letters.end());
    std::sort(sorted.begin(), sorted.end());
    return QString(sorted.constData(), sorted.size());
}

} // namespace code_page_letters
