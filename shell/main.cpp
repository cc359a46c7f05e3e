#include <QDebug>
#include <QTranslator>

#include "mainwindow.h"
#include "qsingleapplication.h"
#include "startup.h"

int main(int argc, char *argv[])
{
    // The file's name only: the log must not carry the build machine's paths.
    qDebug().noquote() << QStringLiteral("[main.cpp][%1] 经过").arg(__LINE__);
    // Nothing here draws with OpenGL: plain raster windows spare the first
    // window the loading and set-up of the GL driver that Qt otherwise does
    // so that a GL widget could join it later.
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
    QSingleApplication app(argc, argv);
    if (app.isRunning())
        return 0;
    installFonts();

    MainWindow *window = new MainWindow(nullptr);
    const int language = readLanguageSetting();
    QTranslator *translator = new QTranslator;
    installLanguage(translator, language, window);
    QObject::connect(&app, SIGNAL(activateWindow()), window, SLOT(activateWindow()));
    window->show();

    const int result = app.exec();
    delete translator;
    delete window;
    return result;
}
