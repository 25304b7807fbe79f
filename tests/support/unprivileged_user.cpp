/*
 * For the object's lifetime, switches a root process's effective user to nobody and back in the
 * destructor; also sets folder permissions.
 */
#include "tests/support/unprivileged_user.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <pwd.h>
#include <unistd.h>

unprivileged_user::unprivileged_user()
{
    previousUser = geteuid();
    if (previousUser != 0)
        return;
    const passwd *nobody = getpwnam("nobody");
    // Without a passwd entry for nobody, uses the fixed id.
    const uid_t user = nobody ? nobody->pw_uid : uid_t(65534);
    if (seteuid(user) != 0) {
        reason = QStringLiteral("cannot act as another user: ") + QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    switched = true;
}

unprivileged_user::~unprivileged_user()
{
    // Only a switch that happened is undone, and failing to regain root is fatal.
    if (switched && seteuid(previousUser) != 0)
        qFatal("cannot act as root again: %s", std::strerror(errno));
}

bool unprivileged_user::readOnlyFolder(const QString &folder)
{
    return QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                                             | QFile::ReadOther | QFile::ExeOther);
}

bool unprivileged_user::writableFolder(const QString &folder)
{
    // Owner-only rights, with none left for group or others.
    return QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
