#ifndef LINKPROBE_H
#define LINKPROBE_H

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QStringList>

#include <atomic>

class CommunicationThread;

// Collects what the link reports, on the thread that owns the probe (the
// test's main thread), through queued connections, as the main window does.
class LinkProbe : public QObject
{
    Q_OBJECT

public:
    explicit LinkProbe(CommunicationThread *link, QObject *parent = nullptr);

    // What the producer (the main window) does: queue a pair while linked,
    // and wake the link when nothing is in flight.
    static bool queuePair(CommunicationThread *link, const QByteArray &reply, const QByteArray &frame);
    static int queuedCount();

    void clear();
    int count(int code) const { return codes.count(code); }

    QList<int> codes;
    QList<QByteArray> blocks;
    QStringList events;       // "code N" and "block" in arrival order
    // The queue's link and ready flags as they were at the very moment the
    // link reported 2 or 1: read on the link's thread from a direct
    // connection, before the report is queued to anyone.
    std::atomic<bool> flagsSetWhenUp{false};

public slots:
    void onCheckout(int code);
    void onReadyRead(QByteArray block);
};

#endif // LINKPROBE_H
