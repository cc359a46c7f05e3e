#ifndef FILEEXPORT_H
#define FILEEXPORT_H

#include <QByteArray>
#include <QString>

class QWidget;

// Writing an exported file (a scene, an effect preset) and telling the user
// how it went.
class FileExport
{
public:
    // Writes block, which must be size bytes, to name: into a temporary file
    // that replaces the old one only once all of it is on disk, so a full
    // disk or a failed close leaves the old file as it was. A name that
    // exists and is no regular file (a pipe, a device, a folder) is not
    // written. Success is shown with a notice without parent, failure with
    // an error box on parent.
    // Returns whether the file was written.
    static bool writeAndReport(QWidget *parent, const QString &name, const QByteArray &block, int size);

private:
    FileExport() = delete;
};

#endif // FILEEXPORT_H
