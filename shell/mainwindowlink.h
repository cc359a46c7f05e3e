#ifndef MAINWINDOWLINK_H
#define MAINWINDOWLINK_H

#include <QByteArray>
#include <QString>

#include "receiveparser.h"
#include "receiveparserhost.h"

class MainWindow;
class QAction;
class QCloseEvent;

// The side of the main window that faces the mixer: the outgoing commands,
// the link status codes, the watchdog, the busy overlay and what the
// receive parser's messages do to the window.
class MainWindowLink : public ReceiveParserHost
{
public:
    // As the window sees the link: a late status code or block from a link
    // that is already down changes nothing.
    enum class State { Down, Opening, Open };

    explicit MainWindowLink(MainWindow *window);

    // A LinkStatus::Code from the link, or raised by the window itself.
    void checkout(int code);
    void watchdogExpired();
    void deviceMenu(QAction *action);
    void closeRequested(QCloseEvent *event);
    void received(const QByteArray &block);

    void showBusyMessage(const QString &text);
    void hideBusyMessage();
    void refreshEditChecks();

    State state() const { return linkState; }
    ReceiveParser &parser() { return receiveParser; }

    // ReceiveParserHost
    void writeRaw(const QByteArray &bytes) override;
    void connectionConfirmed(bool logLine) override;
    void disconnectReport() override;
    void dumpApplied(bool collected) override;
    void dumpOverrun() override;
    void reread() override;
    void sceneStored() override;
    void sceneRecallDone() override;
    void copyDone() override;
    void eqReset(int channel) override;
    void fxDataApplied(int module) override;
    void fxStored() override;
    void dspReady() override;
    void syncEntry(const StatusBlocks::SyncEntry &entry) override;
    void mp3Status(const StatusBlocks::Mp3Status &status, bool metersApplied) override;

private:
    void sendCommand(int command, int value);
    void sendDisconnect();
    void startWatchdog(int ms);
    // What one way of ending a link does beside what all of them do (the
    // state goes down, the watchdog stops, the link picture and the MP3 bar
    // hide, the title loses its mark).
    enum EndStep {
        CloseLink = 1,       // the link is open: close it
        SendDisconnect = 2,  // close it with the disconnect command as its last words
        HideBusy = 4,
        LevelBarsToZero = 8,
        EnableWindow = 16,
        MetersToZero = 32,   // the record meters and the level bar fall to zero
    };
    // Ends the link; a message is shown last, in a box.
    void endLink(int steps, const QString &message = QString());
    void levelBarsToZero();
    void metersToZero();
    void refreshShownPage();
    void applyMenuChecks();
    QString plainTitle() const;

    MainWindow *w;
    ReceiveParser receiveParser;
    State linkState = State::Down;
};

#endif // MAINWINDOWLINK_H
