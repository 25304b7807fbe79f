#include "model/local_text.h"

#include "model/code_page_words.h"
#include "model/windows1250.h"

#include <QIODevice>
#include <QStringDecoder>

#include <array>
#include <vector>

namespace local_text {

namespace {

// Read in pieces, so a file of any length is checked without holding it whole.
constexpr qint64 ChunkSize = 64 * 1024;

bool startsWithUnicodeMark(QByteArrayView bytes)
{
    return bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") || bytes.startsWith(QByteArrayView("\0\0\xFE\xFF", 4));
}

bool startsWithUtf8Mark(QByteArrayView bytes)
{
    return bytes.startsWith("\xEF\xBB\xBF");
}

// The bytes of the code page that are letters of the Latin script: all its letters but µ.
const std::array<bool, 256> &latinLetterBytes()
{
    static const std::array<bool, 256> table = [] {
        std::array<bool, 256> latin{};
        for (int byte = 0; byte < 256; ++byte) {
            const QChar c = windows1250::character(uchar(byte));
            latin[size_t(byte)] = c.isLetter() && c.script() == QChar::Script_Latin;
        }
        return latin;
    }();
    return table;
}

// The UTF-8 bytes of a character beyond ASCII: their count, and the bytes in `bytes`.
int utf8Bytes(char32_t c, std::array<uchar, 4> &bytes)
{
    if (c < 0x800) {
        bytes = {uchar(0xC0 | c >> 6), uchar(0x80 | (c & 0x3F))};
        return 2;
    }
    if (c < 0x10000) {
        bytes = {uchar(0xE0 | c >> 12), uchar(0x80 | (c >> 6 & 0x3F)), uchar(0x80 | (c & 0x3F))};
        return 3;
    }
    bytes = {uchar(0xF0 | c >> 18), uchar(0x80 | (c >> 12 & 0x3F)), uchar(0x80 | (c >> 6 & 0x3F)),
             uchar(0x80 | (c & 0x3F))};
    return 4;
}

bool isLatinLetter(char32_t c)
{
    return QChar::isLetter(c) && QChar::script(c) == QChar::Script_Latin;
}

// A character that no word of a language written in Latin letters holds right after one of
// them: one of another script, or a letter of the phonetic alphabet.
bool isStrangeInLatinWords(char32_t c)
{
    constexpr char32_t PhoneticFirst = 0x250;
    constexpr char32_t PhoneticLast = 0x2AF;
    if (c >= PhoneticFirst && c <= PhoneticLast)
        return true;
    const QChar::Script script = QChar::script(c);
    return script != QChar::Script_Latin && script != QChar::Script_Common && script != QChar::Script_Inherited;
}

// Looks in text valid in the system's encoding (UTF-8) for Windows-1250 text whose bytes
// happen to be valid there too. The capitals of many words do: "DÓŁ" (44 D3 A3) reads as
// "D" and a Cyrillic letter, "KSIĘŻYC" puts a phonetic letter among Latin ones. Such text
// is taken for Windows text when a character strange in Latin words follows a Latin letter,
// every character beyond ASCII reads as Latin letters in Windows-1250, and what that
// reading makes of the whole text is words of the code page's languages (code_page_words).
// Text written in UTF-8 reads as it is: Polish, German or Cyrillic letters of UTF-8 give
// signs and marks in Windows-1250; words of one script, or of several side by side, put no
// strange character right after a Latin letter; and where a word of UTF-8 does ("A场",
// "PARом", "LEDΣ"), its Windows reading is no word of those languages.
class windows_text_signs
{
public:
    void add(const QChar *begin, const QChar *end)
    {
        if (markedAsUtf8 || !everyCharacterReadsAsLatinLetters || !windowsReading.plausible())
            return;  // decided: the system's text
        // ASCII, most of every file, reads alike both ways: it goes by in runs.
        for (const QChar *c = begin; c != end;) {
            const QChar *run = c;
            while (c != end && c->unicode() < 0x80)
                ++c;
            if (c != run)
                takeAscii(QStringView(run, c));
            if (c != end)
                take(*c++);
        }
    }
    // The text that follows is another, which no letter precedes.
    void endPiece()
    {
        afterLatinLetter = false;
        highSurrogate = 0;
        windowsReading.endWord();
    }
    // The text begins with UTF-8's byte-order mark, which no Windows text does: it is UTF-8,
    // whatever it holds.
    void markedUtf8() { markedAsUtf8 = true; }
    bool readsAsWindowsText() const
    {
        return !markedAsUtf8 && strangeAfterLatinLetter && everyCharacterReadsAsLatinLetters
            && windowsReading.plausible();
    }

private:
    void takeAscii(QStringView run)
    {
        afterLatinLetter = run.back().isLetter();
        highSurrogate = 0;
        windowsReading.add(run);
    }
    void take(QChar c)
    {
        if (c.isHighSurrogate()) {
            highSurrogate = c.unicode();
            return;
        }
        if (c.isLowSurrogate() && highSurrogate != 0)
            takeCharacter(QChar::surrogateToUcs4(highSurrogate, c.unicode()));
        else
            takeCharacter(c.unicode());
        highSurrogate = 0;
    }
    // A character beyond ASCII (a surrogate alone counts as one).
    void takeCharacter(char32_t c)
    {
        std::array<uchar, 4> bytes{};
        const int count = utf8Bytes(c, bytes);
        const std::array<bool, 256> &latin = latinLetterBytes();
        std::array<QChar, 4> inWindows1250;
        for (int i = 0; i < count; ++i) {
            everyCharacterReadsAsLatinLetters = everyCharacterReadsAsLatinLetters && latin[bytes[size_t(i)]];
            inWindows1250[size_t(i)] = windows1250::character(bytes[size_t(i)]);
        }
        windowsReading.add(QStringView(inWindows1250.data(), count));
        strangeAfterLatinLetter = strangeAfterLatinLetter || (afterLatinLetter && isStrangeInLatinWords(c));
        afterLatinLetter = isLatinLetter(c);
    }

    char16_t highSurrogate = 0;
    bool markedAsUtf8 = false;
    bool afterLatinLetter = false;
    bool strangeAfterLatinLetter = false;
    bool everyCharacterReadsAsLatinLetters = true;
    code_page_words windowsReading;  // the whole text as Windows-1250 reads it
};

// Checks a text piece by piece for being valid in the system's encoding. What the decoder
// makes goes to one buffer, used again for every piece, so a file of any length is checked
// without an allocation a piece, and on to the signs of Windows text.
class system_text_check
{
public:
    explicit system_text_check(windows_text_signs &signs)
        : signs(signs)
    {
    }
    // False once a piece, with the pieces before it, is not valid.
    bool add(QByteArrayView piece)
    {
        decoded.resize(size_t(decoder.requiredSpace(piece.size())));
        const QChar *end = decoder.appendToBuffer(decoded.data(), piece);
        if (decoder.hasError())
            return false;
        signs.add(decoded.data(), end);
        return true;
    }
    // Whether all the text was valid, its end too: a character cut off there is not.
    bool endsValid() { return add(QByteArrayView("\n")); }

private:
    QStringDecoder decoder{QStringConverter::System};
    std::vector<QChar> decoded;
    windows_text_signs &signs;
};

bool isSystemText(QByteArrayView bytes, windows_text_signs &signs)
{
    system_text_check check(signs);
    return check.add(bytes) && check.endsValid();
}

bool isSystemText(QIODevice &device)
{
    windows_text_signs signs;
    system_text_check check(signs);
    QByteArray chunk(ChunkSize, Qt::Uninitialized);
    for (bool first = true;; first = false) {
        const qint64 read = device.read(chunk.data(), ChunkSize);
        if (read < 0)
            return true;  // read as before: the reader meets the failure itself
        if (read == 0)
            return check.endsValid() && !signs.readsAsWindowsText();
        const QByteArrayView bytes(chunk.constData(), read);
        if (first && startsWithUnicodeMark(bytes))
            return true;
        if (first && startsWithUtf8Mark(bytes))
            signs.markedUtf8();
        if (!check.add(bytes))
            return false;
    }
}

} // namespace

encoding encodingOf(QIODevice &device)
{
    if (device.isSequential())
        return encoding::System;
    const qint64 start = device.pos();
    const bool system = isSystemText(device);
    device.seek(start);
    return system ? encoding::System : encoding::Windows1250;
}

encoding encodingOf(const QList<QByteArrayView> &pieces)
{
    windows_text_signs signs;
    if (!pieces.isEmpty() && startsWithUtf8Mark(pieces.first()))
        signs.markedUtf8();
    for (const QByteArrayView piece : pieces) {
        if (!isSystemText(piece, signs))
            return encoding::Windows1250;
        signs.endPiece();
    }
    return signs.readsAsWindowsText() ? encoding::Windows1250 : encoding::System;
}

QString decode(QByteArrayView bytes, encoding textEncoding)
{
    if (textEncoding == encoding::Windows1250)
        return windows1250::decode(bytes);
    QStringDecoder system(QStringConverter::System, QStringConverter::Flag::Stateless);
    return system.decode(bytes);
}

} // namespace local_text
