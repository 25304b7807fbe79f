/*
 * Hands on a Windows-1250 source device as UTF-8, read-only and in order: a read with nothing
 * pending decodes one chunk of the source, and whatever the caller cannot take yet waits in
 * converted.
 */
#include "model/windows1250_device.h"

#include "model/windows1250.h"

#include <cstring>

namespace {

constexpr qint64 ChunkSize = 16 * 1024;

} // namespace

windows1250_device::windows1250_device(QIODevice &source) : source(source)
{
    open(QIODevice::ReadOnly);
}

qint64 windows1250_device::bytesAvailable() const
{
    // Each byte of the source makes at least one of UTF-8.
    return QIODevice::bytesAvailable() + converted.size() + source.bytesAvailable();
}

qint64 windows1250_device::readData(char *data, qint64 maxSize)
{
    if (converted.isEmpty()) {
        QByteArray raw(ChunkSize, Qt::Uninitialized);
        const qint64 read = source.read(raw.data(), ChunkSize);
        if (read <= 0)
            return read;
        // Each byte is one whole character in this code page, so a chunk cut anywhere decodes on
        // its own.
        converted = windows1250::decode(QByteArrayView(raw.constData(), read)).toUtf8();
    }
    const qint64 handed = qMin(maxSize, qint64(converted.size()));
    std::memcpy(data, converted.constData(), size_t(handed));
    converted.remove(0, handed);
    return handed;
}
