#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include <QByteArray>
#include <QMainWindow>

#include "receiveparser.h"
#include "receiveparserhost.h"

class QAction;
class QActionGroup;
class QButtonGroup;
class QLabel;
class QStackedLayout;
class QTimer;
class QToolButton;
class QTranslator;

class Load_Save;
class MainView;
class SelectView;

namespace Ui {
class MainWindow;
}

// The one top-level window: menus, level bar, the overview and parameter
// pages, the MP3 transport bar in the status bar, and the wiring to the link.
// Its side that faces the mixer (commands, status codes, watchdog, received
// blocks) is written in mainwindowlink.cpp.
class MainWindow : public QMainWindow, private ReceiveParserHost
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    void loadNetworkSettings();
    void setTranslator(QTranslator *translator, int language);
    void retranslateMenus();

signals:
    void CommunicationWrite();
    void CommunicationStart();
    void CommunicationClose();
    // The disconnect command, written by the link before it closes.
    void CommunicationDisconnect(QByteArray frame);
    void FxModeChange();
    void IoWrite(QByteArray);
    void vumeterChange();
    void Synchronized_sign(int, int, int, int = 0, int = 0, int = 0, int = 0);

public slots:
    // Queues one command pair: the reply that acknowledges the command,
    // then the command frame. False when nothing was queued (no link, or
    // an empty frame).
    bool WriteData(QByteArray reply, QByteArray frame);
    void activateWindow();
    void CommunicationDetection();
    void interfaceEnabled(bool enable);
    void deviceMenu(QAction *action);
    void LoadSave(QAction *action);
    void SetNetWork();
    void About();
    void interfaceMenu(QAction *action);
    void enterInterface(int num);
    void CommunicationCheckout(int status);
    void CommunicationData(QByteArray block);
    void action_Play(QAction *action);
    void action_Language(QAction *action);
    void action_Edit(QAction *action);
    void action_Record(QAction *action);
    void action_FootSW(QAction *action);
    void action_FootSW_2(QAction *action);
    void MP3_ButtonSlot(int num);
    void Mp3ShowMode(bool show);
    void Mp3PlayMode(int mode);
    void Mp3CurrentStatus(int status);
    void enterSelectWindow();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // As the window sees the link: a late status code or block from a link
    // that is already down changes nothing.
    enum class LinkState { Down, Opening, Open };
    // The one answer the disabled window waits for, bounded by the reply
    // wait: status blocks keep the link up but must not keep it waiting.
    enum class Answer { None, Dump, Copy };

    // Set-up steps of the constructor, in the order it runs them.
    void setUpActionGroups();
    void setUpPages();
    void setUpPageStack();
    void setUpBusyLabel();
    void setUpStatusBar();
    void connectMenus();
    void setUpWatchdog();

    // Builds one command pair and hands it to the queue.
    void sendCommand(int type, int ch, int sub);

    // The link side (mainwindowlink.cpp).
    void sendDisconnect();
    void startWatchdog(int ms);
    void awaitAnswer(Answer answer);
    void answerTaken(Answer answer);
    // What one way of ending a link does beside what all of them do (the
    // state goes down, the waits of the old link are dropped, the watchdog
    // stops, the link picture, the overlay and the MP3 bar hide, the window
    // is enabled, the title loses its mark).
    enum EndStep {
        CloseLink = 1,       // the link is open: close it
        SendDisconnect = 2,  // close it with the disconnect command as its last words
        LevelBarsToZero = 4,
        MetersToZero = 8,    // the record meters and the level bar fall to zero
    };
    // Ends the link; a message is shown last, in a box.
    void endLink(int steps, const QString &message = QString());
    void levelBarsToZero();
    void metersToZero();
    void refreshShownPage();
    void applyMenuChecks();
    QString plainTitle() const;
    void showBusyMessage(const QString &text);
    void hideBusyMessage();
    void refreshEditChecks();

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
    bool copyAwaited() const override;
    void eqReset(int channel) override;
    void fxDataApplied(int module) override;
    void fxStored() override;
    void dspReady() override;
    void syncEntry(const StatusBlocks::SyncEntry &entry) override;
    void mp3Status(const StatusBlocks::Mp3Status &status, bool metersApplied) override;
    void setMp3ButtonLook(QToolButton *button, const QString &picture, const QString &hover);

    Ui::MainWindow *ui;
    QTranslator *translator = nullptr;
    int language = -1;
    // Qt's own texts (message box and file dialog buttons) in Chinese.
    QTranslator *qtTexts = nullptr;
    void followQtTexts();
    MainView *mainView = nullptr;
    SelectView *selectView = nullptr;
    QTimer *watchdogTimer = nullptr;
    QTimer *answerTimer = nullptr;
    Answer awaited = Answer::None;
    QStackedLayout *pageStack = nullptr;
    QLabel *timeLabel = nullptr;
    QLabel *fileCountLabel = nullptr;
    QLabel *folderLabel = nullptr;
    QLabel *songLabel = nullptr;
    QLabel *busyLabel = nullptr;
    QLabel *linkIconLabel = nullptr;
    QButtonGroup *mp3ButtonGroup = nullptr;
    QToolButton *prevButton = nullptr;
    QToolButton *nextButton = nullptr;
    QToolButton *playButton = nullptr;
    QToolButton *playModeButton = nullptr;
    QToolButton *recordButton = nullptr;
    int lastMp3Mode = -1;
    int lastMp3Status = -1;
    bool dspInitPending = false;
    QActionGroup *footSwitch1Group = nullptr;
    QActionGroup *footSwitch2Group = nullptr;
    QActionGroup *recordDeviceGroup = nullptr;
    QActionGroup *playDeviceGroup = nullptr;
    QActionGroup *languageGroup = nullptr;
    QActionGroup *mixEditGroup = nullptr;
    int connected = 0;
    // A page asked to disable the window for the pair it hands over next.
    bool disableForNextPair = false;
    Load_Save *loadSave = nullptr;
    QByteArray dumpBuffer;
    ReceiveParser receiveParser;
    LinkState linkState = LinkState::Down;
};

#endif // MAINWINDOW_H
