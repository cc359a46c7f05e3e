#ifndef PAGESHOT_H
#define PAGESHOT_H

#include <QDir>
#include <QString>

class QWidget;

// What the page screenshot tools share: the command line
// "[--english] [output folder]" and saving a widget as a PNG file.
struct PageShot {
    bool english = false;
    QDir dir;

    // Call before the QApplication exists: renders offscreen unless
    // QT_QPA_PLATFORM says otherwise.
    static void preferOffscreen();
    // Reads the arguments; the folder defaults to <tool folder>/../defaultFolder
    // and is created. Needs the QApplication.
    static PageShot fromArguments(const QString &defaultFolder);
    // Saves widget as <dir>/<name>.png after pending events; prints the path.
    bool save(QWidget &widget, const QString &name) const;
};

#endif // PAGESHOT_H
