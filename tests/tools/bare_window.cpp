// Yardstick for the start-up measurement: the barest Qt Widgets window,
// maximised like the program's main window.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare-window"));
    window.resize(1050, 700);
    window.setWindowState(Qt::WindowMaximized);
    window.show();
    return app.exec();
}
