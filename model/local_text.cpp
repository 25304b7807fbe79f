#include "model/local_text.h"

#include "model/windows1250.h"

#include <QIODevice>
#include <QStringDecoder>

namespace local_text {

namespace {

// Read in pieces, so a file of any length is checked without holding it whole.
constexpr qint64 ChunkSize = 64 * 1024;

bool startsWithUnicodeMark(QByteArrayView bytes)
{
    return bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") || bytes.startsWith(QByteArrayView("\0\0\xFE\xFF", 4));
}

} // namespace

QString decode(QByteArrayView bytes)
{
    QStringDecoder system(QStringConverter::System, QStringConverter::Flag::Stateless);
    QString text = system.decode(bytes);
    return system.hasError() ? windows1250::decode(bytes) : text;
}

bool isSystemText(QIODevice &device)
{
    if (device.isSequential())
        return true;
    const qint64 start = device.pos();
    QStringDecoder system(QStringConverter::System);
    QByteArray chunk(ChunkSize, Qt::Uninitialized);
    bool first = true;
    bool valid = true;
    for (;;) {
        const qint64 read = device.read(chunk.data(), ChunkSize);
        if (read < 0)
            break;  // read as before: the reader meets the failure itself
        if (read == 0) {
            // A character cut off by the end of the text is not valid either.
            const QString last = system.decode(QByteArrayView("\n"));
            Q_UNUSED(last);
            valid = !system.hasError();
            break;
        }
        const QByteArrayView bytes(chunk.constData(), read);
        if (first && startsWithUnicodeMark(bytes))
            break;
        first = false;
        // Decoded only to be checked: what the decoder makes is dropped piece by piece.
        const QString text = system.decode(bytes);
        Q_UNUSED(text);
        if (system.hasError()) {
            valid = false;
            break;
        }
    }
    device.seek(start);
    return valid;
}

} // namespace local_text
