/*
 * Helpers for in-place saves: one opens a file's permissions to every user, and the other runs a
 * write as an unprivileged user after checking that the folder refuses that user a new file.
 */
#include "tests/support/in_place_write.h"

#include "tests/support/file_size_limit.h"
#include "tests/support/unprivileged_user.h"

#include <QDir>
#include <QFile>

#include <memory>

bool openToEveryUser(const QString &file)
{
    return QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup
                                           | QFile::ReadOther | QFile::WriteOther);
}

QString writeAsUserTheFolderStops(const QString &folder, qint64 limit, const std::function<void()> &write)
{
    const unprivileged_user user;
    if (!user.active())
        return user.reason;
    QFile probe(QDir(folder).filePath(QStringLiteral("probe")));
    if (probe.open(QIODevice::WriteOnly))
        return QStringLiteral("folder permissions do not apply to this user");
    // The user and the cap stay alive until the return, so both span the write.
    std::unique_ptr<file_size_limit> cap;
    if (limit > 0)
        cap = std::make_unique<file_size_limit>(limit);
    write();
    return QString();
}
