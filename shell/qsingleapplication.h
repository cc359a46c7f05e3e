#ifndef QSINGLEAPPLICATION_H
#define QSINGLEAPPLICATION_H

#include <QApplication>

class QLocalServer;

// The application object, which also keeps the program to one instance: a
// second start hands its last argument to the running instance over a local
// socket and reports isRunning(); the running one emits activateWindow().
class QSingleApplication : public QApplication
{
    Q_OBJECT

public:
    QSingleApplication(int &argc, char **argv);
    ~QSingleApplication() override;

    bool isRunning() const;
    QString serverName() const;

signals:
    void activateWindow();

private slots:
    void newLocalConnection();

private:
    QLocalServer *localServer = nullptr;
    bool running = false;
};

#endif // QSINGLEAPPLICATION_H
