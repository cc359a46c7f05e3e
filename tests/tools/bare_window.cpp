// Yardstick for the start-up measurement: the barest Qt Widgets window,
// maximised like the program's main window and, like it, on a plain raster
// window without the GL driver's set-up.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare-window"));
    window.resize(1050, 700);
    window.setWindowState(Qt::WindowMaximized);
    window.show();
    return app.exec();
}
