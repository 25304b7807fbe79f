#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

// Saves that can only write a file in place: its folder takes no new file
// (unprivileged_user::readOnlyFolder), while the file itself is open to every user, as a
// program folder may be with the parameters file in it.

// Lets every user read and write an existing file.
bool openToEveryUser(const QString &file);

// Runs `write` as a user whom the folder's permissions stop from making a file in it, with
// no file of this process growing beyond `limit` bytes (no limit when 0): a full disk
// part-way through the write. Returns an empty text; or, having run nothing, why the test
// cannot run here (for QSKIP): no such user can be had, or the folder's permissions do not
// stop the one it has.
QString writeAsUserTheFolderStops(const QString &folder, qint64 limit, const std::function<void()> &write);
