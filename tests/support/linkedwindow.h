#ifndef LINKEDWINDOW_H
#define LINKEDWINDOW_H

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

#include "mainwindow.h"
#include "standinmixer.h"

class PtyPair;
class QAction;

// The program's own main window linked over TCP on 127.0.0.1 to a stand-in
// mixer, for tests of the program on the real link. It runs in a temporary
// working folder (the window keeps its settings under ./translations),
// records the link's message boxes instead of opening them (a modal loop
// would stall the test; questions are answered No). The watchdog keeps its
// pace in use: a window busy painting on a loaded machine must not lose a
// link that a test does not mean to end. The stand-in answers from a thread
// of its own.
class LinkedWindow
{
public:
    static constexpr int kWait = StandInMixer::kExchangeWait;

    LinkedWindow();
    ~LinkedWindow();
    LinkedWindow(const LinkedWindow &) = delete;
    LinkedWindow &operator=(const LinkedWindow &) = delete;

    // Working folder (with translations/ and the given extra folders), box
    // recorder, cleared records, a listening stand-in of the given variant
    // and the main window pointed at it. False when any of it failed.
    bool setUp(int variant, const QStringList &extraFolders = QStringList());
    // Connect from the menu, as the user does, and wait for the dump notice.
    bool connectLink();
    // Show the window at this size, wait until it is on the screen, then
    // connect as connectLink() does.
    bool showAndConnect(const QSize &size);
    // Show the window, connect as connectLink() does, and wait until nothing
    // is queued.
    bool connectAndSettle();
    // The stand-in leaves TCP for a socat pseudo-terminal pair, and the link
    // is told to try the program's end of it: the port scan lists only the
    // USB bridge. False when that failed (see PtyPair::available()).
    bool useSerial();
    // Disconnect from the menu, wait for the link to go down, then drop the
    // window, the stand-in and the serial pair and restore the working
    // folder and link settings. Also run by the destructor.
    bool shutDown();
    // shutDown(), then what went wrong on the way: the stand-in's errors, a
    // link that did not go down. Empty when nothing did.
    QStringList shutDownFaults();

    StandInMixer *mixer() const { return mixerObject.get(); }
    MainWindow *window() const { return windowObject.get(); }
    QAction *action(const char *name) const;
    // The bytes of every parameter frame the stand-in has received.
    QList<QByteArray> paramFrames() const;
    // A path inside the working folder.
    QString path(const QString &name) const { return dir.filePath(name); }
    // Texts of the recorded boxes, oldest first.
    QStringList boxes;

    // The notice the window shows once the dump is applied.
    static QString dumpNotice();
    static bool isLinked();
    // Nothing queued and nothing waiting for its reply.
    static bool queueIdle();
    bool titleConnected() const;
    // A test's checks that the link is as a connection the mixer did not end
    // leaves it: up on both sides, the title marked, the window usable, no
    // box but the dump notice.
    void verifyLinkUp() const;
    // The link, the title and the boxes, for a failure's message.
    QString state() const;

private:
    QTemporaryDir dir;
    QString oldCwd;
    std::unique_ptr<StandInMixer> mixerObject;
    std::unique_ptr<MainWindow> windowObject;
    std::unique_ptr<PtyPair> pty;
};

#endif // LINKEDWINDOW_H
