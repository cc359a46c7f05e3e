#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include <QByteArray>
#include <QMainWindow>

class QAction;
class QActionGroup;
class QButtonGroup;
class QLabel;
class QStackedLayout;
class QTimer;
class QToolButton;
class QTranslator;

class Load_Save;
class MainWindowLink;
class MainView;
class SelectView;

namespace Ui {
class MainWindow;
}

// The one top-level window: menus, level bar, the overview and parameter
// pages, the MP3 transport bar in the status bar, and the wiring to the link.
class MainWindow : public QMainWindow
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
    void CommunicationData(QByteArray data);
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
    // The link side of the window (commands, status codes, watchdog,
    // received blocks) lives in MainWindowLink.
    friend class MainWindowLink;
    MainWindowLink *linkSide = nullptr;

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
};

#endif // MAINWINDOW_H
