#ifndef PAGESHOT_H
#define PAGESHOT_H

#include <QDir>
#include <QString>

class MainView;
class QSize;
class QTranslator;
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
    // Installs translator with the chosen language (the start-up language
    // change reaches every page), shows the container at size and brings
    // channel ch on show with its meters.
    void showChannel(MainView &view, QTranslator &translator, const QSize &size, int ch) const;
    // Puts view up as the program would: the translation file qm (none when
    // empty) installed into translator (which the caller keeps), the
    // language change that installing sends at start-up, the given size,
    // shown, events processed.
    static void present(QWidget &view, QTranslator &translator, const QString &qm, const QSize &size);
    // Saves widget as <dir>/<name>.png after pending events; prints the path.
    bool save(QWidget &widget, const QString &name) const;
};

#endif // PAGESHOT_H
