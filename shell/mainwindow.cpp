/*
 * Builds the top-level window and handles its user-facing side: menus, page switching, language,
 * dialogs and the MP3 transport bar. Every command from the menus, pages and load/save dialog goes
 * to WriteData. WriteData queues it in the shared CommandQueue and wakes the link through the
 * argument-less CommunicationWrite signal. interfaceEnabled sets disableForNextPair, and the next
 * WriteData call reads and clears it. The constructor's order matters: loadSave must exist before
 * setUpPages wires it, the pages before setUpPageStack stacks them, and the status bar buttons
 * before Mp3ShowMode hides them.
 */
#include "mainwindow.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QButtonGroup>
#include <QDebug>
#include <QEvent>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QResizeEvent>
#include <QStackedLayout>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

#include "alldata.h"
#include "commandpair.h"
#include "communicationthread.h"
#include "configvalue.h"
#include "dabout.h"
#include "linkstatus.h"
#include "globals.h"
#include "commandqueue.h"
#include "load_save.h"
#include "mainview.h"
#include "networkdialog.h"
#include "resources.h"
#include "selectview.h"
#include "mainwindowform.h"

namespace {
// A relative path, so it is found from the working directory. It holds the IP, PORT and language
// keys.
const char *const kSettingsFile = "./translations/user.ini";
// Only ever the local machine until the user sets the mixer's address.
const char *const kDefaultIp = "127.0.0.1";
// Used when PORT is missing or empty, and then written back to the settings file.
const char *const kDefaultPort = "8080";
// Resource prefix that setMp3ButtonLook puts in front of each picture file name.
const char *const kImage = ":/new/prefix1/image/";
} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::MainWindow)
    , receiveParser(this)
{
    // Runs first, before the form and the window icon below use resource paths.
    initShellResources();
    ui->setupUi(this);
    // The program's own icon; the tree holds no "Vexl.ico".
    setWindowIcon(QIcon(QStringLiteral(":/new/prefix1/image/Qel.ico")));

    // These fill the window title and are not used again in this file.
    appVersion = QStringLiteral("5.0.0");
    appTitle = QStringLiteral("Kelv-Mixer");
    buildDate = QStringLiteral("2022.11.12");

    // Must exist before setUpPages connects its CommunicationWrite signal. A null sender would
    // leave that connection unmade.
    loadSave = new Load_Save(this);
    setWindowTitle(appTitle + QStringLiteral(" Control V") + appVersion);

    // Action groups come before connectMenus, so both a group's triggered signal and the menu's
    // own triggered signal reach their slots.
    setUpActionGroups();
    setUpPages();
    // While connected is zero, LoadSave refuses to open and interfaceEnabled neither disables nor
    // enables the window.
    connected = 0;

    // The records are set up before setUpPageStack, where the overview reads them in
    // refreshFromData.
    AllData::InitRecords();

    // The receive parser builds its own reply patterns and
    // collects a dump in pieces itself; this buffer stays empty.
    dumpBuffer.clear();

    loadNetworkSettings();

    setUpPageStack();
    setUpBusyLabel();
    setUpStatusBar();
    connectMenus();

    // Needs setUpStatusBar to have run, because it calls setVisible on each transport button and
    // label. The bar starts hidden.
    Mp3ShowMode(false);

    // Creates the watchdog and answer timers but starts neither.
    setUpWatchdog();

    connect(this, SIGNAL(vumeterChange()), ui->widget_titelLevel, SLOT(setLevelValue()));

    setWindowState(Qt::WindowMaximized);

    // Both pages get the same synchronisation values. The last four ints default to 0 when the
    // signal is emitted with three.
    connect(this, SIGNAL(Synchronized_sign(int,int,int,int,int,int,int)), selectView,
            SLOT(setSynchronized(int,int,int,int,int,int,int)));
    connect(this, SIGNAL(Synchronized_sign(int,int,int,int,int,int,int)), mainView,
            SLOT(setSynchronized(int,int,int,int,int,int,int)));
}

// The menus' action groups, each with the slot its choices go to.
void MainWindow::setUpActionGroups()
{
    // Each group is parented to the window, so it is freed with it. Exclusive groups let only one
    // action stay checked.
    auto makeGroup = [this](std::initializer_list<QAction *> actions, bool exclusive) {
        auto *group = new QActionGroup(this);
        group->setExclusive(exclusive);
        for (QAction *a : actions)
            group->addAction(a);
        return group;
    };
    footSwitch1Group = makeGroup({ui->action_FX1, ui->action_FX2, ui->action_FX1_FX2}, true);
    connect(footSwitch1Group, SIGNAL(triggered(QAction*)), this, SLOT(action_FootSW(QAction*)));
    footSwitch2Group = makeGroup({ui->action_FX3, ui->action_FX4, ui->action_FX3_FX4}, true);
    connect(footSwitch2Group, SIGNAL(triggered(QAction*)), this, SLOT(action_FootSW_2(QAction*)));
    recordDeviceGroup = makeGroup({ui->action_MP3_R, ui->action_USB_R}, true);
    connect(recordDeviceGroup, SIGNAL(triggered(QAction*)), this, SLOT(action_Record(QAction*)));
    playDeviceGroup = makeGroup({ui->action_MP3_P, ui->action_USB_P}, true);
    connect(playDeviceGroup, SIGNAL(triggered(QAction*)), this, SLOT(action_Play(QAction*)));
    languageGroup = makeGroup({ui->action_Chinese, ui->action_English}, true);
    connect(languageGroup, SIGNAL(triggered(QAction*)), this, SLOT(action_Language(QAction*)));
    // Not exclusive, so each SUB/AUX entry toggles on its own. action_Edit reads the clicked
    // action's checked state to decide 1 or 0.
    mixEditGroup = makeGroup({ui->action_SUB1, ui->action_SUB2, ui->action_SUB3, ui->action_SUB4,
                              ui->action_AUX1, ui->action_AUX2, ui->action_AUX3, ui->action_AUX4,
                              ui->action_AUX5_6},
                             false);
    connect(mixEditGroup, SIGNAL(triggered(QAction*)), this, SLOT(action_Edit(QAction*)));
}

// The two pages and the wiring between them, this window and the link.
void MainWindow::setUpPages()
{
    // Both pages are children of the same widget; the QStackedLayout later built on that widget
    // decides which one is visible.
    mainView = new MainView(ui->widget_mainView);
    selectView = new SelectView(ui->widget_mainView);

    CommunicationThread *link = CommunicationThread::getInstance();

    connect(selectView, SIGNAL(enterInterface(int)), this, SLOT(enterInterface(int)));
    connect(ui->widget_titelLevel, SIGNAL(enterInterface(int)), this, SLOT(enterInterface(int)));
    connect(mainView, SIGNAL(enterSelectWindow()), this, SLOT(enterSelectWindow()));
    connect(mainView, SIGNAL(interfaceEnabled(bool)), this, SLOT(interfaceEnabled(bool)));
    // Pages and the load/save dialog all feed WriteData, so every command passes through the same
    // queue and disable logic.
    connect(mainView, SIGNAL(CommunicationWrite(QByteArray,QByteArray)), this, SLOT(WriteData(QByteArray,QByteArray)));
    connect(selectView, SIGNAL(CommunicationWrite(QByteArray,QByteArray)), this, SLOT(WriteData(QByteArray,QByteArray)));
    connect(loadSave, SIGNAL(CommunicationWrite(QByteArray,QByteArray)), this, SLOT(WriteData(QByteArray,QByteArray)));
    // Carries no data; the link takes its frames from the queue. WriteData emits it only after a
    // pair was queued and enqueue asked for a wake.
    connect(this, SIGNAL(CommunicationWrite()), link, SLOT(DataWrite()));
    connect(this, SIGNAL(IoWrite(QByteArray)), link, SLOT(Write(QByteArray)));
    connect(this, SIGNAL(CommunicationStart()), link, SLOT(init()));
    // Signal-to-signal connection: FxModeChange is re-emitted as the parameter page's
    // FxModechange.
    connect(this, SIGNAL(FxModeChange()), mainView, SIGNAL(FxModechange()));
    // Received blocks and link status codes both return to this window.
    connect(link, SIGNAL(ReadyRead(QByteArray)), this, SLOT(CommunicationData(QByteArray)));
    connect(link, SIGNAL(CommunicationCheckout(int)), this, SLOT(CommunicationCheckout(int)));
    connect(this, SIGNAL(CommunicationClose()), link, SLOT(Close()));
    connect(this, SIGNAL(CommunicationDisconnect(QByteArray)), link, SLOT(Disconnect(QByteArray)));
    connect(this, SIGNAL(vumeterChange()), selectView, SLOT(UpdateVumeter()));
    connect(this, SIGNAL(vumeterChange()), mainView, SLOT(UpdateVumeter()));
}

void MainWindow::setUpPageStack()
{
    // The overview takes the looks of the records before it goes into the
    // stack, which shows and so polishes it: each sheet set on a polished
    // widget polishes it and its children once more.
    selectView->refreshFromData();
    // Built on the same widget the pages are parented to. addWidget makes it manage them.
    pageStack = new QStackedLayout(ui->widget_mainView);
    pageStack->setContentsMargins(0, 0, 0, 0);
    // The overview goes in first: a stack shows (and so polishes and lays
    // out) the first page it is given, and the channel pages are not on
    // screen at start-up.
    pageStack->addWidget(selectView);
    // Added second, so the channel page stays hidden until enterInterface or the interface menu
    // selects it.
    pageStack->addWidget(mainView);
}

// The overlay that covers the window while the mixer is busy.
void MainWindow::setUpBusyLabel()
{
    // A direct child of the window that covers the whole window area. resizeEvent keeps it the
    // same size as the window.
    busyLabel = new QLabel(this);
    busyLabel->setObjectName(QStringLiteral("busyLabel"));
    QFont busyFont;
    busyFont.setPointSize(14);
    busyFont.setBold(true);
    // setBold already sets weight 75 (QFont::Bold in Qt 5), so this line changes nothing.
    busyFont.setWeight(75);
    busyLabel->setFont(busyFont);
    busyLabel->setGeometry(0, 0, width(), height());
    busyLabel->setAlignment(Qt::AlignCenter);
    // An alpha of 200 out of 255 dims the window below while still letting it show through
    // faintly.
    busyLabel->setStyleSheet(QStringLiteral("QLabel{background-color: rgba(0,0,0,200);color:rgb(200,200,200)}"));
    // Stays hidden until a busy message is shown.
    busyLabel->hide();
}

// The status bar: the link picture, the MP3 transport buttons and the
// file, song and time labels.
void MainWindow::setUpStatusBar()
{
    // Added as a permanent widget, so the status bar keeps it at the far right, away from the
    // temporary widgets.
    linkIconLabel = new QLabel(this);
    linkIconLabel->setObjectName(QStringLiteral("linkIconLabel"));

    auto makeButton = [this](const char *name) {
        auto *b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    prevButton = makeButton("prevButton");
    playButton = makeButton("playButton");
    nextButton = makeButton("nextButton");
    playModeButton = makeButton("playModeButton");
    recordButton = makeButton("recordButton");
    // setMp3ButtonLook compares each button with playModeButton to pick its width, so all five
    // buttons must exist first. That way playModeButton gets 26px here.
    setMp3ButtonLook(prevButton, QStringLiteral("skip-previous.png"), QStringLiteral("skip-previous-hover.png"));
    setMp3ButtonLook(nextButton, QStringLiteral("skip-next.png"), QStringLiteral("skip-next_hover.png"));
    setMp3ButtonLook(playButton, QStringLiteral("play.png"), QStringLiteral("play_hover.png"));
    setMp3ButtonLook(recordButton, QStringLiteral("record.png"), QStringLiteral("record_hover.png"));
    setMp3ButtonLook(playModeButton, QStringLiteral("cycle.png"), QStringLiteral("cycle_hover.png"));
    prevButton->setToolTip(tr("上一曲"));
    nextButton->setToolTip(tr("下一曲"));
    // The ids 0 to 4 are the case numbers MP3_ButtonSlot switches on.
    mp3ButtonGroup = new QButtonGroup(this);
    mp3ButtonGroup->addButton(prevButton, 0);
    mp3ButtonGroup->addButton(playButton, 1);
    mp3ButtonGroup->addButton(nextButton, 2);
    mp3ButtonGroup->addButton(playModeButton, 3);
    mp3ButtonGroup->addButton(recordButton, 4);
    // Uses the int overload of buttonClicked, which passes the id given in addButton.
    connect(mp3ButtonGroup, SIGNAL(buttonClicked(int)), this, SLOT(MP3_ButtonSlot(int)));

    // The right border draws a separator after each label. timeLabel comes last and uses its own
    // sheet without a border.
    const QString labelSheet = QStringLiteral(
        "QLabel{color:rgb(255,255,255);border:0px;border-right:1px solid rgb(100,100,100);} ");
    auto makeLabel = [this](const char *name, const QString &sheet) {
        auto *l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setFixedHeight(20);
        l->setAlignment(Qt::AlignCenter);
        l->setStyleSheet(sheet);
        return l;
    };
    fileCountLabel = makeLabel("fileCountLabel", labelSheet);
    timeLabel = makeLabel("timeLabel", QStringLiteral("color:rgb(255,255,255)"));
    folderLabel = makeLabel("folderLabel", labelSheet);
    songLabel = makeLabel("songLabel", labelSheet);
    QLabel *spacer1 = new QLabel(this);
    spacer1->setObjectName(QStringLiteral("spacerLabel1"));
    spacer1->setFixedHeight(20);
    spacer1->setMinimumWidth(20);
    QLabel *spacer2 = new QLabel(this);
    spacer2->setObjectName(QStringLiteral("spacerLabel2"));
    spacer2->setFixedHeight(20);
    spacer2->setMinimumWidth(20);
    linkIconLabel->setFixedHeight(20);

    ui->statusbar->addPermanentWidget(linkIconLabel);
    // Added left to right in this order with stretch 0, so none of these widgets grows when the
    // window widens.
    for (QWidget *w : {static_cast<QWidget *>(spacer1), static_cast<QWidget *>(prevButton),
                       static_cast<QWidget *>(playButton), static_cast<QWidget *>(nextButton),
                       static_cast<QWidget *>(playModeButton), static_cast<QWidget *>(recordButton),
                       static_cast<QWidget *>(spacer2), static_cast<QWidget *>(folderLabel),
                       static_cast<QWidget *>(songLabel), static_cast<QWidget *>(fileCountLabel),
                       static_cast<QWidget *>(timeLabel)})
        ui->statusbar->addWidget(w, 0);
    // With the window maximised at start, a size grip in the corner would have no use.
    ui->statusbar->setSizeGripEnabled(false);
}

void MainWindow::connectMenus()
{
    connect(ui->action_about, SIGNAL(triggered()), this, SLOT(About()));
    connect(ui->action_network, SIGNAL(triggered()), this, SLOT(SetNetWork()));
    connect(ui->menu_device, SIGNAL(triggered(QAction*)), this, SLOT(deviceMenu(QAction*)));
    connect(ui->menu_interface, SIGNAL(triggered(QAction*)), this, SLOT(interfaceMenu(QAction*)));
    connect(ui->menu_LoadSave, SIGNAL(triggered(QAction*)), this, SLOT(LoadSave(QAction*)));
}

void MainWindow::setUpWatchdog()
{
    // Repeats until stopped. No interval is set here; the timer does not run until it is started
    // with one.
    watchdogTimer = new QTimer(this);
    watchdogTimer->setObjectName(QStringLiteral("watchdogTimer"));
    watchdogTimer->setSingleShot(false);
    // A coarse timer may fire up to 5 % early: the mixer is given its full
    // 6 s (20 s while busy) and never less.
    watchdogTimer->setTimerType(Qt::PreciseTimer);
    connect(watchdogTimer, SIGNAL(timeout()), this, SLOT(CommunicationDetection()));

    answerTimer = new QTimer(this);
    answerTimer->setObjectName(QStringLiteral("answerTimer"));
    // Fires once per armed wait, so one late answer ends the link once.
    answerTimer->setSingleShot(true);
    answerTimer->setTimerType(Qt::PreciseTimer);
    // An answer not taken within the reply wait ends the link as a missing
    // reply does.
    connect(answerTimer, &QTimer::timeout, this, [this] {
        qDebug() << "answer timeout";
        CommunicationCheckout(LinkStatus::ReplyMissing);
    });
}

// Only the form object is deleted by hand; the widgets, timers and groups made here are children
// of the window and are freed with it.
MainWindow::~MainWindow()
{
    delete ui;
}

// A read counts as failed when ReadConfigValue returns 0 or the value is empty. In that case the
// default is used and written back. For example, with no PORT key, networkPort becomes "8080" and
// the file gains PORT=8080.
void MainWindow::loadNetworkSettings()
{
    QString value;
    if (ReadConfigValue(kSettingsFile, QStringLiteral("IP"), value) == 0 || value.isEmpty()) {
        networkIp = QString::fromLatin1(kDefaultIp);
        WriteConfigValue(kSettingsFile, QStringLiteral("IP"), networkIp);
    } else {
        networkIp = value;
    }
    if (ReadConfigValue(kSettingsFile, QStringLiteral("PORT"), value) == 0 || value.isEmpty()) {
        networkPort = QString::fromLatin1(kDefaultPort);
        WriteConfigValue(kSettingsFile, QStringLiteral("PORT"), networkPort);
    } else {
        networkPort = value;
    }
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    // Guards against a resize arriving before setUpBusyLabel has created the overlay.
    if (busyLabel)
        busyLabel->setGeometry(0, 0, event->size().width(), event->size().height());
    QMainWindow::resizeEvent(event);
}

void MainWindow::changeEvent(QEvent *event)
{
    // A language change only re-sets the menu texts; the event is not passed on to QMainWindow.
    if (event->type() == QEvent::LanguageChange) {
        retranslateMenus();
        return;
    }
    QMainWindow::changeEvent(event);
}

// ---------------------------------------------------------------------------
// Language

void MainWindow::setTranslator(QTranslator *t, int lang)
{
    // Language 0 checks Chinese and 1 checks English. Any other value checks neither, and
    // followQtTexts then removes Qt's Chinese texts.
    translator = t;
    language = lang;
    if (lang == 0)
        ui->action_Chinese->setChecked(true);
    else if (lang == 1)
        ui->action_English->setChecked(true);
    followQtTexts();
}

// The buttons of message boxes and file dialogs carry Qt's own texts, which
// the program's translation does not hold: Qt's Chinese translation is
// installed beside it while the language is Chinese, and taken away again for
// any other language, so that Qt's English source texts show.
void MainWindow::followQtTexts()
{
    // Removing a translator that is not installed just returns false, so this works for any
    // non-Chinese value.
    if (language != 0) {
        if (qtTexts)
            QCoreApplication::removeTranslator(qtTexts);
        return;
    }
    // Created once and reused on later calls. If loading fails, it stays empty and the check below
    // keeps it out.
    if (!qtTexts) {
        qtTexts = new QTranslator(this);
        if (!qtTexts->load(QStringLiteral("qt_zh_CN"), QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
            qDebug() << "[translation]" << "Qt's Chinese translation is missing";
    }
    if (!qtTexts->isEmpty())
        QCoreApplication::installTranslator(qtTexts);
}

void MainWindow::retranslateMenus()
{
    loadSave->retranslate();
    // Every text is looked up in the "QLabel" context, so the loaded translation must hold these
    // strings under that context.
    auto tl = [](const char *text) { return QCoreApplication::translate("QLabel", text); };
    ui->action_C->setText(tl("连接(&C)"));
    ui->action_D->setText(tl("断开(&D)"));
    ui->action_E->setText(tl("退出(&E)"));
    ui->action_FX1->setText(tl("Fx1"));
    ui->action_FX2->setText(tl("Fx2"));
    ui->action_FX1_FX2->setText(tl("Fx1+Fx2"));
    ui->action_FX3->setText(tl("Fx3"));
    ui->action_FX4->setText(tl("Fx4"));
    ui->action_FX3_FX4->setText(tl("Fx3+Fx4"));
    ui->action_Chinese->setText(tl("中文"));
    ui->action_English->setText(tl("英文"));
    ui->action_network->setText(tl("网络设置") + QStringLiteral("..."));
    ui->action_Select->setText(tl("选择界面"));
    ui->action_Param->setText(tl("参数界面"));
    ui->action_about->setText(tl("关于") + QStringLiteral("..."));
    ui->action_load->setText(tl("用户模式调用"));
    ui->action_Save->setText(tl("用户模式保存"));
    ui->menu_RecordDevice->setTitle(tl("录音设备"));
    ui->menu_playDevice->setTitle(tl("播放设备"));
    ui->menu_FootSW->setTitle(tl("脚踏开关") + QStringLiteral("(1)"));
    ui->menu_FootSW_2->setTitle(tl("脚踏开关") + QStringLiteral("(2)"));
    ui->menu_MixEdit->setTitle(tl("混合编辑"));
    ui->menu_device->setTitle(tl("设备"));
    ui->menu_interface->setTitle(tl("界面"));
    ui->menu_language->setTitle(tl("语言"));
    ui->menu_LoadSave->setTitle(tl("保存/调用(&M)"));
    ui->menu_System->setTitle(tl("系统设定(&S)"));
    ui->menu_help->setTitle(tl("帮助(&H)"));
}

void MainWindow::action_Language(QAction *action)
{
    // chosen stays -1 when the clicked language is already current. Nothing is then reloaded or
    // saved.
    int chosen = -1;
    if (action == ui->action_Chinese && language != 0) {
        language = 0;
        if (translator)
            translator->load(QStringLiteral(":/translations/ch.qm"));
        chosen = 0;
    } else if (action == ui->action_English && language != 1) {
        language = 1;
        if (translator)
            translator->load(QStringLiteral(":/translations/en.qm"));
        chosen = 1;
    }
    if (chosen < 0)
        return;
    followQtTexts();
    // Saved as "0" or "1", the same values setTranslator takes.
    WriteConfigValue(kSettingsFile, QStringLiteral("language"), QString::number(language));
    // The translator stays installed while it reloads, so Qt posts the
    // language-change event itself; every window then sets its texts again.
}

// ---------------------------------------------------------------------------
// Commands to the mixer

void MainWindow::sendCommand(int type, int ch, int sub)
{
    // CommandPair builds the reply/frame pair and passes it back into WriteData through the member
    // pointer.
    CommandPair::send(this, &MainWindow::WriteData, type, ch, sub);
}

// Every command ends here: queued beside the reply that acknowledges it,
// replacing a waiting command for the same parameter (CommandQueue).
bool MainWindow::WriteData(QByteArray reply, QByteArray frame)
{
    // Read and cleared before enqueue, so one request to disable covers exactly one pair, even if
    // that pair is dropped.
    const bool disable = disableForNextPair;
    disableForNextPair = false;
    bool wake = false;
    const bool queued = CommandQueue::shared().enqueue(reply, frame, &wake);
    // The window waits for the mixer's answer only to a request that was
    // really queued: a dropped one would never be answered.
    if (queued && disable) {
        // Disables the whole window with its menus and pages until it is enabled again.
        setEnabled(false);
        awaitAnswer(Answer::Copy);
    }
    if (queued && wake)
        emit CommunicationWrite();
    return queued;
}

void MainWindow::action_Play(QAction *action)
{
    // 1 is MP3 and 2 is USB. Any other action leaves playDevice unchanged, and the command is
    // still sent.
    if (action == ui->action_MP3_P)
        playDevice = 1;
    else if (action == ui->action_USB_P)
        playDevice = 2;
    sendCommand(ParamType::PlayDevice, kDigitalChannel, -1);
}

void MainWindow::action_Record(QAction *action)
{
    if (action == ui->action_MP3_R)
        recordDevice = 1;
    else if (action == ui->action_USB_R)
        recordDevice = 2;
    sendCommand(ParamType::RecordDevice, kMainChannel, -1);
}

void MainWindow::action_FootSW(QAction *action)
{
    if (action == ui->action_FX1)
        footSwitch1 = 1;
    else if (action == ui->action_FX2)
        footSwitch1 = 2;
    else if (action == ui->action_FX1_FX2)
        footSwitch1 = 3;
    // Foot switch 1 uses the first effects channel, and foot switch 2 uses the channel two above
    // it.
    sendCommand(ParamType::FootSwitch, kFirstFxChannel, -1); // effects 1 and 2
}

void MainWindow::action_FootSW_2(QAction *action)
{
    if (action == ui->action_FX3)
        footSwitch2 = 1;
    else if (action == ui->action_FX4)
        footSwitch2 = 2;
    else if (action == ui->action_FX3_FX4)
        footSwitch2 = 3;
    sendCommand(ParamType::FootSwitch, kFirstFxChannel + 2, -1); // effects 3 and 4
}

void MainWindow::action_Edit(QAction *action)
{
    const QList<QAction *> list = {ui->action_SUB1, ui->action_SUB2, ui->action_SUB3,
                                   ui->action_SUB4, ui->action_AUX1, ui->action_AUX2,
                                   ui->action_AUX3, ui->action_AUX4, ui->action_AUX5_6};
    // The position in the list is both the mix slot and the channel offset. For example, AUX1
    // gives n = 4, which sends channel kFirstOutputChannel + 4 with sub 4.
    const int n = list.indexOf(action);
    if (n >= 0) {
        if (action->isChecked()) {
            mixToMain[n] = 1;
            mixGain[n] = AllData::MixGain(n);
        } else {
            mixToMain[n] = 0;
        }
        sendCommand(ParamType::MixToMain, kFirstOutputChannel + n, n);
    }
    // The page's mix lock and the overview's labels are refreshed even when the action is not in
    // the list.
    mainView->updateMixLock();
    selectView->updateMixLabels();
}

// ---------------------------------------------------------------------------
// Pages and dialogs

void MainWindow::interfaceMenu(QAction *action)
{
    // Shows the last chosen channel, then switches pages only if the channel page is not already
    // on top.
    if (action == ui->action_Param) {
        mainView->showChannel(currentChannel);
        if (pageStack->currentWidget() != mainView)
            pageStack->setCurrentWidget(mainView);
    } else if (action == ui->action_Select) {
        enterSelectWindow();
    }
}

void MainWindow::enterInterface(int num)
{
    qDebug() << "enterInterface" << num;
    mainView->showChannel(num);
    if (pageStack->currentWidget() != mainView)
        pageStack->setCurrentWidget(mainView);
}

void MainWindow::enterSelectWindow()
{
    // Returning early skips the refresh when the overview is already on top.
    if (pageStack->currentWidget() == selectView)
        return;
    selectView->refreshFromData();
    pageStack->setCurrentWidget(selectView);
}

// A page disables the window just before it hands over a request that the
// mixer confirms later (a copy); the disabling waits for that pair.
void MainWindow::interfaceEnabled(bool enable)
{
    // A request to disable is recorded only while connected. For example, interfaceEnabled(false)
    // with connected 0 leaves the flag false, and the next pair goes out with the window still
    // enabled.
    disableForNextPair = !enable && connected;
    if (connected && enable)
        setEnabled(true);
}

void MainWindow::LoadSave(QAction *action)
{
    // A connected link opens the dialog in load mode (100) or save mode (200). Any other action
    // keeps the dialog's previous mode.
    if (connected) {
        if (action == ui->action_load)
            loadSave->setMode(100);
        else if (action == ui->action_Save)
            loadSave->setMode(200);
        loadSave->show();
    } else {
        QMessageBox::information(this, appTitle,
                                 QCoreApplication::translate("QLabel", "请在联机状态使用!"),
                                 QMessageBox::Ok);
    }
}

void MainWindow::SetNetWork()
{
    // Shown modally; the window's event loop waits in exec until the dialog closes.
    NetWorkDialog dialog(this);
    dialog.setWindowTitle(QCoreApplication::translate("QLabel", "网络设置"));
    dialog.exec();
}

void MainWindow::About()
{
    DAbout dialog(this);
    dialog.setWindowTitle(QCoreApplication::translate("QLabel", "关于"));
    dialog.exec();
}

void MainWindow::activateWindow()
{
    qDebug() << "[activateWindow]";
    // A minimised window is restored first, then brought to the front.
    if (windowState() == Qt::WindowMinimized)
        showNormal();
    AllData::ForceForeground(this);
}

// ---------------------------------------------------------------------------
// MP3 transport bar

void MainWindow::setMp3ButtonLook(QToolButton *button, const QString &picture, const QString &hover)
{
    // The play-mode button is 26px wide, and the other four buttons are 20px.
    const QString width = button == playModeButton ? QStringLiteral("26px") : QStringLiteral("20px");
    const QString base = QString::fromLatin1(kImage);
    // The normal and pressed states use the first picture, and hover uses the second.
    button->setStyleSheet(
        QStringLiteral("QToolButton{height:20px;width:%1;border:0px;background-color: rgba(0, 160, 230,0);"
                       "border-image: url(%2%3);}QToolButton:hover{border-image: url(%2%4);}"
                       "QToolButton:pressed{border-image: url(%2%3);}")
            .arg(width, base, picture, hover));
}

void MainWindow::MP3_ButtonSlot(int num)
{
    switch (num) {
    case 0:
        sendCommand(ParamType::Mp3Prev, kMp3Channel, -1);
        break;
    case 1:
        sendCommand(ParamType::Mp3Play, kMp3Channel, -1);
        break;
    case 2:
        sendCommand(ParamType::Mp3Next, kMp3Channel, -1);
        break;
    case 3:
        // Steps the mode 1 → 2 → 3 → 1. For example, from 3 it becomes 4, which the check below
        // turns back into 1.
        mp3PlayMode = mp3PlayMode + 1;
        if (mp3PlayMode > 3)
            mp3PlayMode = 1;
        // The button's look changes at once, before the command goes to the queue.
        Mp3PlayMode(mp3PlayMode);
        sendCommand(ParamType::Mp3PlayMode, kMp3Channel, -1);
        break;
    case 4:
        sendCommand(ParamType::Mp3Record, kMp3Channel, -1);
        break;
    default:
        break;
    }
}

void MainWindow::Mp3PlayMode(int mode)
{
    switch (mode) {
    case 1:
        playModeButton->setToolTip(tr("顺序播放"));
        setMp3ButtonLook(playModeButton, QStringLiteral("cycle.png"), QStringLiteral("cycle_hover.png"));
        break;
    case 2:
        playModeButton->setToolTip(tr("单曲循环"));
        setMp3ButtonLook(playModeButton, QStringLiteral("repeat.png"), QStringLiteral("repeat_hover.png"));
        break;
    case 3:
        playModeButton->setToolTip(tr("随机播放"));
        setMp3ButtonLook(playModeButton, QStringLiteral("shuffling.png"), QStringLiteral("shuffling_hover.png"));
        break;
    default:
        break;
    }
}

void MainWindow::Mp3ShowMode(bool show)
{
    // Shows or hides the five transport buttons and four labels. The spacers and the link picture
    // are not touched.
    for (QWidget *w : {static_cast<QWidget *>(prevButton), static_cast<QWidget *>(playButton),
                       static_cast<QWidget *>(nextButton), static_cast<QWidget *>(playModeButton),
                       static_cast<QWidget *>(recordButton), static_cast<QWidget *>(fileCountLabel),
                       static_cast<QWidget *>(timeLabel), static_cast<QWidget *>(songLabel),
                       static_cast<QWidget *>(folderLabel)})
        w->setVisible(show);
}

void MainWindow::Mp3CurrentStatus(int status)
{
    // Status 1 shows pause on the play button and 3 shows stop on the record button. For status 2
    // or 4, both buttons show their idle pictures. Any value outside 1 to 4 leaves both buttons
    // unchanged.
    const bool playing = status == 1;
    const bool recording = status == 3;
    if (status < 1 || status > 4)
        return;
    playButton->setToolTip(playing ? tr("暂停") : tr("播放"));
    if (playing)
        setMp3ButtonLook(playButton, QStringLiteral("pause.png"), QStringLiteral("pause_hover.png"));
    else
        setMp3ButtonLook(playButton, QStringLiteral("play.png"), QStringLiteral("play_hover.png"));
    recordButton->setToolTip(recording ? tr("暂停") : tr("录音"));
    if (recording)
        setMp3ButtonLook(recordButton, QStringLiteral("record_stop.png"), QStringLiteral("record_stop_hover.png"));
    else
        setMp3ButtonLook(recordButton, QStringLiteral("record.png"), QStringLiteral("record_hover.png"));
}
