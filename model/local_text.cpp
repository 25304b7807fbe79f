#include "model/local_text.h"

#include "model/code_page_words.h"
#include "model/utf8_reading_signs.h"
#include "model/windows1250.h"

#include <QIODevice>
#include <QStringDecoder>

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

// How firmly the words of the code page's languages must back the Windows reading of a
// stretch to outweigh what its UTF-8 reading shows.
int backingOutweighing(utf8_reading_signs::strength signs)
{
    return signs == utf8_reading_signs::strength::Strong ? 1 : code_page_tables::Firm;
}

// Weighs the two readings of a text valid in the system's encoding (UTF-8) that Windows-1250
// reads too, stretch by stretch: a stretch is the text between two ASCII characters that are
// no letters (blanks, digits, punctuation), which both readings read alike, so each stretch
// holds whole words of either reading, and what it shows stays in it. A stretch that holds
// runs of letters beyond ASCII in the Windows reading reads better as Windows text where its
// UTF-8 reading holds what people rarely write (utf8_reading_signs) and the languages' words
// hold its runs (code_page_words). The text is Windows text where every such stretch reads
// better so; where one does not, or none holds a run, it is UTF-8, as the program writes it.
class windows_text_signs
{
public:
    // Characters of the text, which the decoder hands out whole.
    void add(const QChar *begin, const QChar *end)
    {
        if (decided())
            return;
        // ASCII, most of every file, reads alike both ways: it goes by in runs.
        for (const QChar *c = begin; c != end;) {
            const QChar *run = c;
            while (c != end && c->unicode() < 0x80)
                ++c;
            if (c != run)
                takeAscii(QStringView(run, c));
            if (c != end) {
                const qsizetype length = c->isHighSurrogate() ? 2 : 1;
                takeCharacter(QStringView(c, length));
                c += length;
            }
        }
    }
    // The text begins with UTF-8's byte-order mark, which no Windows text does: it is UTF-8,
    // whatever it holds.
    void markedUtf8() { markedAsUtf8 = true; }
    // Whether the text read so far, its last stretch ended, reads as Windows text.
    bool readsAsWindowsText() const { return !decided() && stretchForWindows; }

private:
    // Nothing that follows can make the text Windows text.
    bool decided() const { return markedAsUtf8 || stretchForUtf8; }

    // A stretch that holds runs in the Windows reading reads better as Windows text, or as
    // UTF-8; one without runs, as both.
    void endStretch()
    {
        if (windowsReading.holdsARun()) {
            const utf8_reading_signs::strength signs = utf8Reading.signs();
            const bool windows = signs != utf8_reading_signs::strength::None
                && windowsReading.backing() >= backingOutweighing(signs);
            stretchForWindows = stretchForWindows || windows;
            stretchForUtf8 = stretchForUtf8 || !windows;
        }
        windowsReading = code_page_words();
        utf8Reading = utf8_reading_signs();
    }

    // Only the letters that go on with the stretch before the run, and those after its last
    // sign, share a stretch with characters beyond ASCII: the stretches between are ASCII,
    // read alike either way, and tell nothing.
    void takeAscii(QStringView run)
    {
        qsizetype first = 0;
        while (first < run.size() && run[first].isLetter())
            takeAsciiLetter(run[first++]);
        if (first == run.size())
            return;
        endStretch();
        qsizetype last = run.size();
        while (run[last - 1].isLetter())
            --last;
        for (; last < run.size(); ++last)
            takeAsciiLetter(run[last]);
    }
    void takeAsciiLetter(QChar letter)
    {
        windowsReading.addAsciiLetter(letter);
        utf8Reading.addAsciiLetter(letter);
    }
    // A character beyond ASCII, one QChar or a surrogate pair: its UTF-8 bytes are what
    // Windows-1250 reads.
    void takeCharacter(QStringView character)
    {
        char bytes[8];
        const char *end = toUtf8.appendToBuffer(bytes, character);
        for (const char *byte = bytes; byte != end; ++byte)
            windowsReading.addByte(uchar(*byte));
        utf8Reading.addBeyondAscii(character);
    }

    QStringEncoder toUtf8{QStringConverter::Utf8, QStringConverter::Flag::Stateless};
    bool markedAsUtf8 = false;
    bool stretchForWindows = false;  // a stretch that ended read better as Windows text
    bool stretchForUtf8 = false;     // one read better as UTF-8
    code_page_words windowsReading;  // the stretch as Windows-1250 reads it
    utf8_reading_signs utf8Reading;  // the stretch as UTF-8 reads it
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
    // Whether all the text was valid, its end too: a character cut off there is not. The line
    // end that checks it also ends the text's last stretch, so no piece's letter stands
    // beside the next piece's.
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
