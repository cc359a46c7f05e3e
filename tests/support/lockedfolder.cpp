#include "lockedfolder.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

LockedFolder::LockedFolder(const QString &parent, const QString &folder, const QString &file,
                           const QByteArray &content)
    : parentPath(parent)
    , path(QDir(parent).filePath(folder))
    , fileName(file)
{
    QDir(parent).mkpath(folder);
    QFile f(filePath());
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
    asRoot = geteuid() == 0;
    locked = !asRoot || seteuid(65534) == 0;
    if (!locked)
        asRoot = false;
}

LockedFolder::~LockedFolder()
{
    release();
}

void LockedFolder::release()
{
    if (asRoot) {
        if (seteuid(0) == 0)
            asRoot = false;
    }
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
