#include "model/whole_file.h"

namespace whole_file {

namespace {

// The largest old file kept in memory to be put back after a failed write in place. Ours
// are far smaller; a larger file is not written in place, since it could not be restored.
constexpr qint64 RestorableSize = qint64(256) * 1024 * 1024;

// Writes every byte, or fails with the device's error: a write that stops short is tried
// again for the rest, so the reason it stopped (a full disk, a file size limit) is seen.
bool writeAll(QIODevice &device, const QByteArray &bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 written = device.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

result failed(status outcome, const QString &reason)
{
    return {outcome, reason};
}

} // namespace

writer::writer(const QString &fileName) : fileName(fileName), saveFile(fileName), inPlaceFile(fileName) {}

result writer::open()
{
    // Unbuffered, so nothing waits in a buffer for the commit: each write is seen to fail
    // where it fails.
    if (saveFile.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return {};
    const QString reason = saveFile.errorString();
    // The file itself, when it exists, opened without emptying it: its old contents are
    // read first, to be put back should the new ones fail. A file whose contents are not
    // what its size says (a device's, a system file) is not written in place.
    if (!inPlaceFile.open(QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered))
        return failed(status::CannotOpen, reason);
    if (inPlaceFile.size() <= RestorableSize) {
        oldContents = inPlaceFile.readAll();
        if (oldContents.size() == inPlaceFile.size()) {
            inPlace = true;
            return {};
        }
    }
    inPlaceFile.close();
    oldContents.clear();
    return failed(status::CannotOpen, reason);
}

result writer::commit(const QByteArray &contents)
{
    if (inPlace)
        return commitInPlace(contents);
    if (!writeAll(saveFile, contents) || !saveFile.flush()) {
        const QString reason = saveFile.errorString();
        saveFile.cancelWriting();
        return failed(status::CannotWrite, reason);
    }
    if (!saveFile.commit())
        return failed(status::CannotWrite, saveFile.errorString());
    return {};
}

result writer::commitInPlace(const QByteArray &contents)
{
    QFile &file = inPlaceFile;
    if (file.seek(0) && writeAll(file, contents) && file.resize(contents.size()) && file.flush()) {
        file.close();
        return {};
    }
    const QString reason = file.errorString();
    // The old contents need no more room than they had.
    file.unsetError();
    if (!file.seek(0) || !writeAll(file, oldContents) || !file.resize(oldContents.size()))
        qWarning("%s: the old contents could not be put back: %s", qPrintable(fileName), qPrintable(file.errorString()));
    file.close();
    return failed(status::CannotWrite, reason);
}

result write(const QString &fileName, const QByteArray &contents)
{
    writer file(fileName);
    const result opened = file.open();
    return opened.ok() ? file.commit(contents) : opened;
}

QString withReason(const QString &message, const QString &reason)
{
    if (reason.isEmpty())
        return message;
    return message + QLatin1String("\n\n") + reason;
}

} // namespace whole_file
