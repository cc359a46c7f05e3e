#include "fileexport.h"

#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QSaveFile>

#include "globals.h"

bool FileExport::writeAndReport(QWidget *parent, const QString &name, const QByteArray &block, int size)
{
    // The new file is moved into place over the old one, so a pipe, a
    // device or a folder of that name would be replaced by a plain file:
    // only a missing or a regular file is a target.
    const QFileInfo target(name);
    const bool replaceable = !target.exists() || target.isFile();
    QSaveFile file(name);
    bool written = replaceable && block.size() == size && file.open(QIODevice::WriteOnly) && file.write(block) == size;
    if (written)
        written = file.commit();
    else
        file.cancelWriting();

    if (written)
        QMessageBox::about(nullptr, appTitle, QLabel::tr("数据保存完成!"));
    else
        QMessageBox::information(parent, appTitle, QLabel::tr("数据保存中，出现未知错误!"), QMessageBox::Ok);
    return written;
}
