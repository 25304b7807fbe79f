#pragma once

#include <QString>

#include <sys/types.h>

// While it lives, a process that runs as root checks file permissions as an unprivileged
// user ("nobody"), so a folder's or a file's permissions stop it as they stop a user; a
// process of another user is left as it is. Lets a test take away a permission that root
// would otherwise pass over.
class unprivileged_user
{
public:
    unprivileged_user();
    ~unprivileged_user();

    unprivileged_user(const unprivileged_user &) = delete;
    unprivileged_user &operator=(const unprivileged_user &) = delete;

    // False when the process runs as root and could not take the other user's identity;
    // reason then says why.
    bool active() const { return reason.isEmpty(); }
    QString reason;

    // Makes a folder that every user may enter and read, and none may create files in
    // (also its owner, unless that is root); undone by writableFolder before the folder is
    // removed.
    static bool readOnlyFolder(const QString &folder);
    static bool writableFolder(const QString &folder);

private:
    uid_t previousUser = 0;
    bool switched = false;
};
