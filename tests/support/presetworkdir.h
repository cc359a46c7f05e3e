#ifndef PRESETWORKDIR_H
#define PRESETWORKDIR_H

#include <QString>
#include <QTemporaryDir>

// The working folder of an effect preset test: a temporary folder with the
// "Data" folder the file dialogs start in, made current by enter() and left
// by leave(); the shell's resources (translations) loaded and the message
// box title set.
class PresetWorkDir
{
public:
    bool enter();
    void leave();
    QString path(const QString &name) const { return dir.filePath(name); }
    QString root() const { return dir.path(); }

private:
    QTemporaryDir dir;
    QString oldCwd;
};

#endif // PRESETWORKDIR_H
