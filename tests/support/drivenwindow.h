#ifndef DRIVENWINDOW_H
#define DRIVENWINDOW_H

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

#include "mainwindow.h"

class QAction;
class QLabel;
class QTimer;

// The program's main window with no mixer behind it: a test plays the link
// by calling the window's link slots (status codes, received blocks) and by
// setting the shared send queue as the link would. It runs in a temporary
// working folder and records the message boxes instead of opening them
// (questions get answerYes). A test class derives from it privately and
// calls setUp/tearDown from initTestCase/cleanupTestCase and
// startWindow/stopWindow from init/cleanup.
class DrivenWindow
{
public:
    struct Box {
        int kind;
        QString text;
    };

    std::unique_ptr<MainWindow> window;
    QList<Box> boxes;
    bool answerYes = false;

    // Working folder and box recorder; false when the folder failed.
    bool setUp();
    void tearDown();
    // Cleared records, variant 0, no boxes, the watchdog at its pace, the
    // queue down, then a new window.
    void startWindow();
    void stopWindow();

    // The queue as after a connection attempt; the first frame goes in flight.
    static void setQueue(bool linked, const QList<QByteArray> &frames = {});
    static QList<QByteArray> queued();
    QTimer *watchdog() const;
    QLabel *label(const char *name) const;
    QAction *action(const char *name) const;
    QStringList texts() const;
    // Link up as after the handshake: the connect command is queued.
    void open();
    // Close() runs on the link's thread; waits until it has taken the link down.
    static void waitForWorker();

private:
    QTemporaryDir dir;
    QString startDir;
};

#endif // DRIVENWINDOW_H
