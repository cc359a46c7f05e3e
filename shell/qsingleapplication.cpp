#include "qsingleapplication.h"

#include <QDebug>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTextStream>

namespace {
// A peer sends one short word; anything longer is not ours to read.
constexpr qint64 kMaxMessage = 1024;
}

QSingleApplication::QSingleApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    running = false;
    setOrganizationName(QStringLiteral("Wexan"));
    setApplicationName(QStringLiteral("Kelv"));
    const QString name = serverName();

    QLocalSocket socket;
    socket.connectToServer(name, QIODevice::ReadWrite);
    if (socket.waitForConnected(1000)) {
        const QStringList args = arguments();
        const QString message = args.size() >= 2 ? args.last() : QString();
        QTextStream stream(&socket);
        stream << message;
        stream.flush();
        socket.waitForBytesWritten(30000);
        running = true;
        return;
    }

    localServer = new QLocalServer(this);
    // Only the same user may talk to the running instance.
    localServer->setSocketOptions(QLocalServer::UserAccessOption);
    connect(localServer, SIGNAL(newConnection()), this, SLOT(newLocalConnection()));
    if (!localServer->listen(name)) {
        if (localServer->serverError() == QAbstractSocket::AddressInUseError) {
            // A crashed instance left its socket behind: nobody answered it.
            QLocalServer::removeServer(name);
            if (!localServer->listen(name))
                qDebug() << "[single instance]" << localServer->errorString();
        } else {
            qDebug() << "[single instance]" << localServer->errorString();
        }
    }
}

QSingleApplication::~QSingleApplication() = default;

bool QSingleApplication::isRunning() const
{
    return running;
}

QString QSingleApplication::serverName() const
{
    return organizationName() + applicationName();
}

void QSingleApplication::newLocalConnection()
{
    QLocalSocket *socket = localServer ? localServer->nextPendingConnection() : nullptr;
    if (!socket)
        return;
    if (socket->bytesAvailable() == 0)
        socket->waitForReadyRead(1000);
    // Read one word and discard it: only the arrival of a connection matters.
    const QByteArray bytes = socket->read(kMaxMessage);
    QString text = QString::fromLocal8Bit(bytes);
    QTextStream stream(&text);
    QString word;
    stream >> word;
    emit activateWindow();
    delete socket;
}
