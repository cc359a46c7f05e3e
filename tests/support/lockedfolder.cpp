/*
 * Creates folder under parent with one file holding content, then sets permissions: the file
 * readable and writable by everyone, parent enterable by all and writable by its owner, and folder
 * enterable but writable by no one. release, also run by the destructor, gives the owner full
 * access to the folder again.
 */
#include "lockedfolder.h"

#include <QDir>
#include <QFile>

LockedFolder::LockedFolder(const QString &parent, const QString &folder, const QString &file,
                           const QByteArray &content)
    : parentPath(parent)
    , path(QDir(parent).filePath(folder))
    , fileName(file)
{
    QDir(parent).mkpath(folder);
    QFile f(filePath());
    // If the file cannot be opened, nothing is written, but the permissions below are still
    // applied.
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(content);
    f.close();
    const auto all = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther
                     | QFile::WriteOther;
    const auto enter = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
                       | QFile::ExeOther;
    QFile::setPermissions(filePath(), all);
    QFile::setPermissions(parent, enter | QFile::WriteOwner);
    QFile::setPermissions(path, enter);
    locked = user.take();
}

LockedFolder::~LockedFolder()
{
    release();
}

void LockedFolder::release()
{
    user.release();
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
