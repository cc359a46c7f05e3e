/*
 * Drops root's effective user id to 65534 and restores it, and sets permissions so such a user can
 * read but not write a file.
 */
#include "ordinaryuser.h"

#include <QFile>

#include <unistd.h>

OrdinaryUser::~OrdinaryUser()
{
    release();
}

bool OrdinaryUser::take()
{
    // True without change when already taken or not running as root.
    if (wasRoot || geteuid() != 0)
        return true;
    wasRoot = seteuid(65534) == 0;
    return wasRoot;
}

void OrdinaryUser::release()
{
    // wasRoot is cleared only when returning to root succeeds, so the destructor tries again after
    // a failed release().
    if (wasRoot && seteuid(0) == 0)
        wasRoot = false;
}

bool OrdinaryUser::shareReadOnly(const QStringList &folders, const QString &file)
{
    const auto enter = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
                       | QFile::ExeOther;
    bool ok = true;
    // ok is placed after the call so every folder gets its permissions even after an earlier
    // failure.
    for (const QString &folder : folders)
        ok = QFile::setPermissions(folder, enter | QFile::WriteOwner) && ok;
    return QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther) && ok;
}
