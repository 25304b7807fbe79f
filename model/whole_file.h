#pragma once

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QString>

// Every file the program writes (configuration, sunrise/sunset table, remote-control
// settings, DMX sheet, parameters file, parse-error log) is written through here: whole or
// not at all, and a failure says why.
//
// The contents go to a temporary file beside the old one, which takes its place only once
// every byte was written and committed; a failed write, flush or commit leaves the old file
// as it was. Where no file can be made beside it but the file itself may be written (a
// folder of another user holding a file the user may write), the file is written in place,
// and when that fails its old contents are put back.
namespace whole_file {

enum class status {
    Ok,
    CannotOpen,   // nothing was written: no file could be made, nor the old one written
    CannotWrite,  // writing failed part-way; the old file is as it was
};

struct result {
    status outcome = status::Ok;
    QString reason;  // why it failed, in the system's words; empty when it did not

    bool ok() const { return outcome == status::Ok; }
};

// One file written in two steps, for a writer that has work to do only once it knows the
// file can be written: open, then commit the contents. A writer dropped before its commit
// leaves the old file as it was.
class writer
{
public:
    explicit writer(const QString &fileName);

    writer(const writer &) = delete;
    writer &operator=(const writer &) = delete;

    // Makes the file beside the old one, or failing that, opens the old one to be written
    // in place.
    result open();
    // Writes the contents and puts them in the old file's place. Only after a successful open.
    result commit(const QByteArray &contents);

private:
    result commitInPlace(const QByteArray &contents);

    QString fileName;
    QSaveFile saveFile;
    QFile inPlaceFile;
    QByteArray oldContents;  // of the file written in place, to be put back
    bool inPlace = false;
};

// Opens and commits in one go.
result write(const QString &fileName, const QByteArray &contents);

// A failure message with its reason on a line of its own after an empty one, so every box
// that reports a failed write says why.
QString withReason(const QString &message, const QString &reason);
inline QString withReason(const QString &message, const result &outcome)
{
    return withReason(message, outcome.reason);
}

} // namespace whole_file
