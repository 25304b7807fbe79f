#pragma once

#include <QByteArray>
#include <QIODevice>

// The bytes of a Windows-1250 text read from another device, handed on as the same text in
// UTF-8, piece by piece: a text stream reads a file made on Windows as it reads one of
// ours, its lines bounded as always, never the whole file at once. Read-only, sequential.
class windows1250_device : public QIODevice
{
public:
    // Reads source from its current position on; source stays open and owned by the caller.
    explicit windows1250_device(QIODevice &source);

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QIODevice &source;
    QByteArray converted;  // UTF-8 not yet handed on
};
