// The side of MainWindow that faces the mixer: the outgoing commands, the
// link status codes, the watchdog, the device menu and closing, the busy
// overlay and what the receive parser's messages do to the window. One
// class in two files: mainwindow.cpp builds the window and serves its other
// menus and the MP3 transport bar.

#include "mainwindow.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QLabel>
#include <QPixmap>
#include <QStackedLayout>
#include <QTimer>

#include "alldata.h"
#include "commandpair.h"
#include "commandqueue.h"
#include "communicationthread.h"
#include "globals.h"
#include "linkfeedback.h"
#include "linkstatus.h"
#include "mainview.h"
#include "selectview.h"
#include "mainwindowform.h"

namespace {
QString tl(const char *text)
{
    return QCoreApplication::translate("QLabel", text);
}

const char *const kDspBusy = "数据更新完成,正在初始化DSP，请稍等。";
} // namespace

QString MainWindow::plainTitle() const
{
    return appTitle + QStringLiteral(" Control V") + appVersion;
}

// The disconnect command goes to the link itself, which writes it before
// it closes, also while another frame waits for its reply: queued behind
// that frame it would be cleared by the close, and the mixer would believe
// it is still connected.
void MainWindow::sendDisconnect()
{
    if (!CommandQueue::shared().isLinkUp())
        return;
    emit CommunicationDisconnect(AllData::ParamCommand(ParamType::Command, CommandByte::Connect, 0x00, -1));
}

void MainWindow::startWatchdog(int ms)
{
    watchdogTimer->start(LinkFeedback::watchdogInterval(ms));
}

void MainWindow::awaitAnswer(Answer answer)
{
    awaited = answer;
    answerTimer->start(LinkFeedback::watchdogInterval(CommunicationThread::replyTimeout()));
}

void MainWindow::answerTaken(Answer answer)
{
    if (awaited != answer)
        return;
    awaited = Answer::None;
    answerTimer->stop();
}

void MainWindow::levelBarsToZero()
{
    mainView->setLevelBarB(0);
    mainView->setLevelBarA(0);
    selectView->setLevelBarA(0);
    selectView->setLevelBarB(0);
}

void MainWindow::metersToZero()
{
    for (InputRecord &r : inputRecords)
        r.meterLeft = r.meterRight = 0;
    for (FxRecord &r : fxRecords)
        r.meterLeft = r.meterRight = 0;
    for (OutputRecord &r : outputRecords)
        r.meterLeft = r.meterRight = 0;
    emit vumeterChange();
}

// ---------------------------------------------------------------------------
// Link status

void MainWindow::CommunicationCheckout(int code)
{
    switch (code) {
    case LinkStatus::SerialOpen:
    case LinkStatus::TcpOpen: {
        qDebug() << (code == LinkStatus::SerialOpen ? "serial" : "network");
        // The pictures are larger than the status bar: shown unscaled, only
        // a slice of them would be visible.
        const QPixmap icon(code == LinkStatus::SerialOpen ? QStringLiteral(":/new/prefix1/image/ic_usb.png")
                                     : QStringLiteral(":/new/prefix1/image/Wifi-128.png"));
        const int side = linkIconLabel->maximumHeight();
        linkIconLabel->setPixmap(
            icon.isNull() ? icon : icon.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        linkState = LinkState::Open;
        receiveParser.reset();
        sendCommand(ParamType::Command, CommandByte::Connect, 0x7F);
        // A peer that never acknowledges the connect command must not
        // leave the window disabled for ever.
        startWatchdog(Watchdog::kIntervalMs);
        break;
    }
    case LinkStatus::ReplyMatched:
        if (linkState == LinkState::Open)
            startWatchdog(Watchdog::kIntervalMs);
        break;
    case LinkStatus::ReplyMissing:
        if (linkState == LinkState::Open)
            endLink(CloseLink | LevelBarsToZero | MetersToZero,
                    tl("通信超时，请检查相应的接口!"));
        break;
    case LinkStatus::DumpOverrun:
        // The meters keep their last values.
        if (linkState == LinkState::Open)
            endLink(CloseLink | LevelBarsToZero, tl("数据出错!"));
        break;
    case LinkStatus::OpenFailed:
        if (linkState == LinkState::Open)
            break; // a stale report: the link that is up stays up
        // No link was opened: nothing to close, no meter moved.
        endLink(0, tl("连接出错，请检查相应的接口、IP地址或端口号!"));
        break;
    default:
        break;
    }
}

// Every way a link ends, the steps that differ chosen by steps. Runs once
// per link: the state is down before the message box opens, so reports
// that arrive while it is open find nothing to do. Whatever the old link
// was waiting for ends with it: the window is always usable afterwards
// (enabled, no overlay, no watchdog), and nothing it waited for is carried
// into the next link, which would otherwise find the overlay up and its
// status blocks no longer feeding the watchdog.
void MainWindow::endLink(int steps, const QString &message)
{
    linkState = LinkState::Down;
    receiveParser.reset();
    dspInitPending = false;
    disableForNextPair = false;
    awaited = Answer::None;
    answerTimer->stop();
    // A scene sent from a file and not yet acknowledged: a late
    // acknowledgement must not bring it over the next link's state.
    sceneBuffer.clear();
    if (steps & CloseLink)
        emit CommunicationClose();
    if (steps & SendDisconnect)
        sendDisconnect();
    linkIconLabel->hide();
    hideBusyMessage();
    if (steps & LevelBarsToZero)
        levelBarsToZero();
    connected = 0;
    Mp3ShowMode(false);
    watchdogTimer->stop();
    setEnabled(true);
    setWindowTitle(plainTitle());
    if (steps & MetersToZero)
        metersToZero();
    if (!message.isEmpty())
        LinkFeedback::information(this, message);
}

void MainWindow::CommunicationDetection()
{
    watchdogTimer->stop();
    qDebug() << "timeout";
    CommunicationCheckout(LinkStatus::ReplyMissing);
}

// ---------------------------------------------------------------------------
// Device menu and closing

void MainWindow::deviceMenu(QAction *action)
{
    if (action == ui->action_C) {
        if (CommandQueue::shared().isLinkUp()) {
            qDebug() << "connected";
            return;
        }
        linkState = LinkState::Opening;
        setEnabled(false);
        emit CommunicationStart();
    } else if (action == ui->action_D) {
        if (!CommandQueue::shared().isLinkUp()) {
            qDebug() << "not connected";
            return;
        }
        endLink(SendDisconnect | LevelBarsToZero | MetersToZero);
    } else if (action == ui->action_E) {
        close();
    }
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (LinkFeedback::question(this, tl("是否要退出程序？"))) {
        sendDisconnect();
        event->accept();
    } else {
        event->ignore();
    }
}

// ---------------------------------------------------------------------------
// Overlay and mix checks

void MainWindow::showBusyMessage(const QString &text)
{
    busyLabel->setText(text);
    busyLabel->raise();
    busyLabel->setGeometry(0, 0, width(), height());
    busyLabel->show();
}

void MainWindow::hideBusyMessage()
{
    busyLabel->hide();
}

void MainWindow::refreshEditChecks()
{
    QAction *const actions[9] = {ui->action_SUB1, ui->action_SUB2, ui->action_SUB3,
                                 ui->action_SUB4, ui->action_AUX1, ui->action_AUX2,
                                 ui->action_AUX3, ui->action_AUX4, ui->action_AUX5_6};
    for (int i = 0; i < 9; ++i) {
        actions[i]->setChecked(mixToMain[i] == 1);
        if (mixToMain[i] == 1)
            mixGain[i] = AllData::MixGain(i);
    }
    mainView->updateMixLock();
    selectView->updateMixLabels();
}

void MainWindow::refreshShownPage()
{
    if (pageStack->currentWidget() == mainView) {
        if (currentChannel >= 0 && currentChannel < kChannelCount)
            enterInterface(currentChannel);
    } else {
        selectView->refreshFromData();
    }
}

void MainWindow::applyMenuChecks()
{
    auto check = [](int value, QActionGroup *group, std::initializer_list<QAction *> actions) {
        int i = 1;
        for (QAction *a : actions) {
            if (value == i++) {
                a->setChecked(true);
                return;
            }
        }
        if (QAction *checked = group->checkedAction())
            checked->setChecked(false);
    };
    check(recordDevice, recordDeviceGroup, {ui->action_MP3_R, ui->action_USB_R});
    check(playDevice, playDeviceGroup, {ui->action_MP3_P, ui->action_USB_P});
    check(footSwitch1, footSwitch1Group, {ui->action_FX1, ui->action_FX2, ui->action_FX1_FX2});
    check(footSwitch2, footSwitch2Group, {ui->action_FX3, ui->action_FX4, ui->action_FX3_FX4});
}

// ---------------------------------------------------------------------------
// Received data

void MainWindow::CommunicationData(QByteArray block)
{
    // Blocks still queued from a link that has gone down are stale.
    if (linkState != LinkState::Open)
        return;
    receiveParser.parse(block);
}

void MainWindow::writeRaw(const QByteArray &bytes)
{
    emit IoWrite(bytes);
}

void MainWindow::connectionConfirmed(bool logLine)
{
    if (logLine)
        qDebug() << "connect";
    startWatchdog(Watchdog::kIntervalMs);
    connected = 1;
    lastMp3Mode = -1;
    lastMp3Status = -1;
    linkIconLabel->show();
    setWindowTitle(plainTitle() + QStringLiteral(" (Connect)"));
    dspInitPending = false;
    sendCommand(ParamType::Command, CommandByte::DataRequest, 0xFF);
    awaitAnswer(Answer::Dump);
}

// The mixer said goodbye: no message, and the record meters keep their
// values.
void MainWindow::disconnectReport()
{
    endLink(CloseLink | LevelBarsToZero);
}

void MainWindow::dumpApplied(bool collected)
{
    answerTaken(Answer::Dump);
    refreshShownPage();
    Mp3PlayMode(mp3PlayMode);
    refreshEditChecks();
    applyMenuChecks();
    if (!dspInitPending) {
        startWatchdog(Watchdog::kIntervalMs);
        setEnabled(true);
        sendCommand(ParamType::Command, CommandByte::DataReceived, 0x7F);
        LinkFeedback::notice(tl("数据更新完成!"));
    } else {
        startWatchdog(Watchdog::kBusyIntervalMs);
        showBusyMessage(collected ? tl("数据更新完成,正在初始化DSP，请稍等。1") : tl(kDspBusy));
    }
}

// The link goes down with the data error; the next connection reads the
// whole state again.
void MainWindow::dumpOverrun()
{
    CommunicationCheckout(LinkStatus::DumpOverrun);
}

void MainWindow::reread()
{
    dspInitPending = true;
    sendCommand(ParamType::Command, CommandByte::DataRequest, 0xFF);
    startWatchdog(Watchdog::kBusyIntervalMs);
}

void MainWindow::sceneStored()
{
    LinkFeedback::notice(tl("数据保存完成!"));
}

void MainWindow::sceneRecallDone()
{
    refreshShownPage();
    startWatchdog(Watchdog::kBusyIntervalMs);
    showBusyMessage(tl(kDspBusy));
}

void MainWindow::copyDone()
{
    answerTaken(Answer::Copy);
    setEnabled(true);
    LinkFeedback::notice(tl("完成!"));
}

bool MainWindow::copyAwaited() const
{
    return awaited == Answer::Copy;
}

void MainWindow::eqReset(int channel)
{
    qDebug() << "eq reset" << channel;
    if (channel >= 0 && channel < kChannelCount)
        mainView->refreshFromData(channel);
}

void MainWindow::fxDataApplied(int)
{
    emit FxModeChange();
}

void MainWindow::fxStored()
{
    LinkFeedback::notice(tl("完成!"));
}

void MainWindow::dspReady()
{
    setEnabled(true);
    sendCommand(ParamType::Command, CommandByte::DataReceived, 0x7F);
    startWatchdog(Watchdog::kIntervalMs);
    dspInitPending = false;
    hideBusyMessage();
}

void MainWindow::syncEntry(const StatusBlocks::SyncEntry &e)
{
    emit Synchronized_sign(e.channel, e.code, e.d[0], e.d[1], e.d[2], e.d[3], e.d[4]);
}

void MainWindow::mp3Status(const StatusBlocks::Mp3Status &s, bool metersApplied)
{
    if (s.hasState) {
        if (pageStack->currentWidget() == selectView) {
            selectView->setLevelBarA(s.levelA);
            selectView->setLevelBarB(s.levelB);
        } else if (pageStack->currentWidget() == mainView) {
            mainView->setLevelBarA(s.levelA);
            mainView->setLevelBarB(s.levelB);
        }
        if (s.mode != lastMp3Mode) {
            lastMp3Mode = s.mode;
            Mp3ShowMode(s.mode != 0);
        }
        if (s.status != lastMp3Status) {
            lastMp3Status = s.status;
            Mp3CurrentStatus(s.status);
        }
    }
    if (s.hasHeader) {
        fileCountLabel->setText(s.fileCount != 0 ? tl("文件数:") + QString::number(s.currentFile) + QLatin1Char('/')
                                           + QString::number(s.fileCount) + QLatin1Char(' ')
                                                    : tl("文件数:--"));
    }
    // Status blocks keep a confirmed link up, but never stretch the wait
    // for the connect answer. While the overlay waits for the DSP, the 20 s
    // it was given hold: a mixer that goes on sending status blocks but
    // never reports its DSP ready must not keep the window covered for good.
    if (connected && busyLabel->isHidden())
        startWatchdog(Watchdog::kIntervalMs);
    if (s.hasHeader) {
        QString time;
        if (lastMp3Status == 3) {
            folderLabel->hide();
            songLabel->hide();
            time = tl("录音时间:") + AllData::TimeText(s.elapsed) + QLatin1Char(' ');
        } else {
            folderLabel->show();
            songLabel->show();
            time = s.total != 0 ? tl("播放时间:") + AllData::TimeText(s.elapsed) + QLatin1Char('/')
                                     + AllData::TimeText(s.total) + QLatin1Char(' ')
                                : tl("播放时间:--");
        }
        if (lastMp3Status == 4) {
            timeLabel->hide();
            folderLabel->hide();
            songLabel->hide();
        } else {
            timeLabel->show();
        }
        timeLabel->setText(time);
        // Names come from the mixer's storage: never rich text.
        if (s.hasFolder) {
            folderLabel->setTextFormat(Qt::PlainText);
            folderLabel->setText(tl("目录:") + s.folder + QLatin1Char(' '));
        }
        if (s.hasSong) {
            songLabel->setTextFormat(Qt::PlainText);
            songLabel->setText(tl("歌曲:") + s.song + QLatin1Char(' '));
        }
    }
    if (metersApplied)
        emit vumeterChange();
}
