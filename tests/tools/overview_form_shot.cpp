// Builds the overview form on a plain widget at its default size and saves a
// picture of it, for a person to look at, and a second one with the strip row
// scrolled to its right end (the stereo, digital and effect strips). Runs
// offscreen unless a platform is chosen.
// Usage: overview_form_shot [output.png]
// (default: overview_form.png in the build folder; the second picture gets
// "_end" before the extension).

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QScrollBar>
#include <QTextStream>
#include <QWidget>

#include "selectviewform.h"
#include "startup.h"

namespace {

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installFonts(); // the forms in the program's own fonts

    const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                  : QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../overview_form.png"));

    QWidget page;
    Ui_SelectView ui;
    ui.setupUi(&page);
    page.show();
    QApplication::processEvents();

    QTextStream out(stdout);
    auto save = [&](const QString &file) {
        if (!page.grab().save(file)) {
            out << "could not write " << file << "\n";
            return false;
        }
        out << "wrote " << QFileInfo(file).absoluteFilePath() << "\n";
        return true;
    };
    if (!save(path))
        return 1;

    QScrollBar *bar = ui.scrollArea->horizontalScrollBar();
    bar->setValue(bar->maximum());
    QApplication::processEvents();
    const QFileInfo info(path);
    return save(info.dir().filePath(info.completeBaseName() + QStringLiteral("_end.") + info.suffix())) ? 0 : 1;
}
