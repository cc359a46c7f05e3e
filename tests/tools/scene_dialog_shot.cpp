// Shows the scene dialog as the user meets it and saves pictures of it, in
// Chinese and in English (the program's own translations):
//   scene_dialog-<ch|en>-form.png    the form as built, before its run-time texts
//   scene_dialog-<ch|en>-recall.png  recall mode, scene 7 highlighted
//   scene_dialog-<ch|en>-store.png   store mode scrolled to the last row,
//                                    scene 100 highlighted
// and prints each window title. Runs offscreen unless a platform is chosen.
// Usage: scene_dialog_shot [output folder] (default: scene_dialog in the build folder)

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextStream>
#include <QTranslator>

#include "globals.h"
#include "load_save.h"
#include "resources.h"
#include "startup.h"

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installFonts(); // the forms in the program's own fonts
    initShellResources();

    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1])
                            : QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../scene_dialog")));
    if (!out.mkpath(QStringLiteral("."))) {
        QTextStream(stdout) << "could not make " << out.path() << "\n";
        return 1;
    }

    QTextStream log(stdout);
    auto save = [&](QWidget &dialog, const QString &name) {
        QApplication::processEvents();
        const QString file = out.filePath(QStringLiteral("scene_dialog-%1.png").arg(name));
        if (!dialog.grab().save(file)) {
            log << "could not write " << file << "\n";
            return false;
        }
        log << "wrote " << QFileInfo(file).absoluteFilePath() << "  title \"" << dialog.windowTitle() << "\"\n";
        return true;
    };

    for (const char *language : {"ch", "en"}) {
        QTranslator translator;
        if (!translator.load(QStringLiteral(":/translations/%1.qm").arg(QLatin1String(language)))) {
            log << "no translation " << language << "\n";
            return 1;
        }
        QCoreApplication::installTranslator(&translator);
        const QString lang = QString::fromLatin1(language);

        Load_Save dialog;
        lastScene = 0;
        dialog.setMode(100);
        dialog.show();
        bool ok = save(dialog, lang + QStringLiteral("-form"));

        dialog.hide();
        dialog.retranslate();
        lastScene = 7;
        dialog.show();
        ok = ok && save(dialog, lang + QStringLiteral("-recall"));

        dialog.hide();
        lastScene = 100;
        dialog.setMode(200);
        dialog.show();
        QScrollBar *bar = dialog.findChild<QScrollArea *>(QStringLiteral("scrollArea"))->verticalScrollBar();
        bar->setValue(bar->maximum());
        ok = ok && save(dialog, lang + QStringLiteral("-store"));

        QCoreApplication::removeTranslator(&translator);
        if (!ok)
            return 1;
    }
    return 0;
}
