/*
 * Saves a data block to a file through QSaveFile, which replaces the file only on a successful
 * commit, and then reports the outcome to the user.
 */
#include "fileexport.h"

#include <QLabel>
#include <QMessageBox>
#include <QSaveFile>

#include "globals.h"

bool FileExport::writeAndReport(QWidget *parent, const QString &name, const QByteArray &block, int size)
{
    QSaveFile file(name);
    // A block whose length is not size is cancelled without being written.
    bool written = block.size() == size && file.open(QIODevice::WriteOnly) && file.write(block) == size;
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
