#ifndef LOCKEDFOLDER_H
#define LOCKEDFOLDER_H

#include <QByteArray>
#include <QString>

#include "ordinaryuser.h"

// A folder nobody may write into, holding one file that itself may be
// written, so that an export which writes beside the file and then replaces
// it fails, while a truncating write into the file would succeed. As root
// (who may write anywhere) it takes the rights of an ordinary user until
// release(). Folder and file are made below parent.
class LockedFolder
{
public:
    LockedFolder(const QString &parent, const QString &folder, const QString &file, const QByteArray &content);
    ~LockedFolder();
    // False when an ordinary user's rights could not be taken.
    bool isLocked() const { return locked; }
    // Rights and folder permissions as before.
    void release();
    QString filePath() const { return path + QLatin1Char('/') + fileName; }
    QString folderPath() const { return path; }

private:
    QString parentPath, path, fileName;
    OrdinaryUser user;
    bool locked = false;
};

#endif // LOCKEDFOLDER_H
