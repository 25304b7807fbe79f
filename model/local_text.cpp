#include "model/local_text.h"

#include "model/windows1250.h"

#include <QIODevice>
#include <QStringDecoder>

#include <algorithm>
#include <vector>

namespace local_text {

namespace {

// Read in pieces, so a file of any length is checked without holding it whole.
constexpr qint64 ChunkSize = 64 * 1024;

bool startsWithUnicodeMark(QByteArrayView bytes)
{
    return bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") || bytes.startsWith(QByteArrayView("\0\0\xFE\xFF", 4));
}

// Checks a text piece by piece for being valid in the system's encoding. What the decoder
// makes is only looked at for errors: it goes to one buffer, used again for every piece, so
// a file of any length is checked without an allocation a piece.
class system_text_check
{
public:
    // False once a piece, with the pieces before it, is not valid.
    bool add(QByteArrayView piece)
    {
        decoded.resize(size_t(decoder.requiredSpace(piece.size())));
        decoder.appendToBuffer(decoded.data(), piece);
        return !decoder.hasError();
    }
    // Whether all the text was valid, its end too: a character cut off there is not.
    bool endsValid() { return add(QByteArrayView("\n")); }

private:
    QStringDecoder decoder{QStringConverter::System};
    std::vector<QChar> decoded;
};

bool isSystemText(QByteArrayView bytes)
{
    system_text_check check;
    return check.add(bytes) && check.endsValid();
}

bool isSystemText(QIODevice &device)
{
    system_text_check check;
    QByteArray chunk(ChunkSize, Qt::Uninitialized);
    for (bool first = true;; first = false) {
        const qint64 read = device.read(chunk.data(), ChunkSize);
        if (read < 0)
            return true;  // read as before: the reader meets the failure itself
        if (read == 0)
            return check.endsValid();
        const QByteArrayView bytes(chunk.constData(), read);
        if (first && startsWithUnicodeMark(bytes))
            return true;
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
    const bool system = std::all_of(pieces.begin(), pieces.end(), [](QByteArrayView piece) { return isSystemText(piece); });
    return system ? encoding::System : encoding::Windows1250;
}

QString decode(QByteArrayView bytes, encoding textEncoding)
{
    if (textEncoding == encoding::Windows1250)
        return windows1250::decode(bytes);
    QStringDecoder system(QStringConverter::System, QStringConverter::Flag::Stateless);
    return system.decode(bytes);
}

} // namespace local_text
