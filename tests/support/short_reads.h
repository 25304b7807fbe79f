#pragma once

#include <QBuffer>

// A file whose reads end every few bytes, as a read of a real file may end anywhere: each
// hands out at most `mostAtOnce` bytes.
class short_reads : public QBuffer
{
public:
    short_reads(QByteArray *bytes, qint64 mostAtOnce)
        : QBuffer(bytes)
        , mostAtOnce(mostAtOnce)
    {
    }

protected:
    qint64 readData(char *data, qint64 maxSize) override { return QBuffer::readData(data, qMin(maxSize, mostAtOnce)); }

private:
    qint64 mostAtOnce;
};
