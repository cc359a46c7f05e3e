#include "mainwindowlink.h"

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
#include "commandqueue.h"
#include "globals.h"
#include "linkfeedback.h"
#include "linkstatus.h"
#include "mainview.h"
#include "mainwindow.h"
#include "selectview.h"
#include "mainwindowform.h"

namespace {
QString tl(const char *text)
{
    return QCoreApplication::translate("QLabel", text);
}

const char *const kDspBusy = "数据更新完成,正在初始化DSP，请稍等。";
} // namespace

MainWindowLink::MainWindowLink(MainWindow *window)
    : w(window)
    , receiveParser(this)
{
}

QString MainWindowLink::plainTitle() const
{
    return appTitle + QStringLiteral(" Control V") + appVersion;
}

void MainWindowLink::sendCommand(int command, int value)
{
    const QByteArray frame = AllData::ParamCommand(ParamType::Command, command, value, -1);
    const QByteArray reply = AllData::ExpectedReply(command, ParamType::Command, value, -1);
    w->WriteData(reply, frame);
}

// The disconnect command goes to the link itself, which writes it before
// it closes, also while another frame waits for its reply: queued behind
// that frame it would be cleared by the close, and the mixer would believe
// it is still connected.
void MainWindowLink::sendDisconnect()
{
    if (!CommandQueue::shared().isLinkUp())
        return;
    emit w->CommunicationDisconnect(AllData::ParamCommand(ParamType::Command, CommandByte::Connect, 0x00, -1));
}

void MainWindowLink::startWatchdog(int ms)
{
    w->watchdogTimer->start(LinkFeedback::watchdogInterval(ms));
}

void MainWindowLink::levelBarsToZero()
{
    w->mainView->setLevelBarB(0);
    w->mainView->setLevelBarA(0);
    w->selectView->setLevelBarA(0);
    w->selectView->setLevelBarB(0);
}

void MainWindowLink::metersToZero()
{
    for (InputRecord &r : inputRecords)
        r.meterLeft = r.meterRight = 0;
    for (FxRecord &r : fxRecords)
        r.meterLeft = r.meterRight = 0;
    for (OutputRecord &r : outputRecords)
        r.meterLeft = r.meterRight = 0;
    emit w->vumeterChange();
}

// ---------------------------------------------------------------------------
// Link status

void MainWindowLink::checkout(int code)
{
    switch (code) {
    case LinkStatus::SerialOpen:
    case LinkStatus::TcpOpen: {
        qDebug() << (code == LinkStatus::SerialOpen ? "serial" : "network");
        // The pictures are larger than the status bar: shown unscaled, only
        // a slice of them would be visible.
        const QPixmap icon(code == LinkStatus::SerialOpen ? QStringLiteral(":/new/prefix1/image/ic_usb.png")
                                     : QStringLiteral(":/new/prefix1/image/Wifi-128.png"));
        const int side = w->linkIconLabel->maximumHeight();
        w->linkIconLabel->setPixmap(
            icon.isNull() ? icon : icon.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        linkState = State::Open;
        receiveParser.resetDump();
        sendCommand(CommandByte::Connect, 0x7F);
        // A peer that never acknowledges the connect command must not
        // leave the window disabled for ever.
        startWatchdog(Watchdog::kIntervalMs);
        break;
    }
    case LinkStatus::ReplyMatched:
        if (linkState == State::Open)
            startWatchdog(Watchdog::kIntervalMs);
        break;
    case LinkStatus::ReplyMissing:
        if (linkState == State::Open)
            endLink(CloseLink | HideBusy | LevelBarsToZero | EnableWindow | MetersToZero,
                    tl("通信超时，请检查相应的接口!"));
        break;
    case LinkStatus::DumpOverrun:
        // The meters keep their last values.
        if (linkState == State::Open)
            endLink(CloseLink | LevelBarsToZero | EnableWindow, tl("数据出错!"));
        break;
    case LinkStatus::OpenFailed:
        if (linkState == State::Open)
            break; // a stale report: the link that is up stays up
        // No link was opened: nothing to close, no meter moved.
        endLink(EnableWindow, tl("连接出错，请检查相应的接口、IP地址或端口号!"));
        break;
    default:
        break;
    }
}

// Every way a link ends, the steps that differ chosen by steps. Runs once
// per link: the state is down before the message box opens, so reports
// that arrive while it is open find nothing to do.
void MainWindowLink::endLink(int steps, const QString &message)
{
    linkState = State::Down;
    receiveParser.resetDump();
    if (steps & CloseLink)
        emit w->CommunicationClose();
    if (steps & SendDisconnect)
        sendDisconnect();
    w->linkIconLabel->hide();
    if (steps & HideBusy)
        w->busyLabel->hide();
    if (steps & LevelBarsToZero)
        levelBarsToZero();
    w->connected = 0;
    w->Mp3ShowMode(false);
    w->watchdogTimer->stop();
    if (steps & EnableWindow)
        w->setEnabled(true);
    w->setWindowTitle(plainTitle());
    if (steps & MetersToZero)
        metersToZero();
    if (!message.isEmpty())
        LinkFeedback::information(w, message);
}

void MainWindowLink::watchdogExpired()
{
    w->watchdogTimer->stop();
    qDebug() << "timeout";
    checkout(LinkStatus::ReplyMissing);
}

// ---------------------------------------------------------------------------
// Device menu and closing

void MainWindowLink::deviceMenu(QAction *action)
{
    Ui::MainWindow *ui = w->ui;
    if (action == ui->action_C) {
        if (CommandQueue::shared().isLinkUp()) {
            qDebug() << "connected";
            return;
        }
        linkState = State::Opening;
        w->setEnabled(false);
        emit w->CommunicationStart();
    } else if (action == ui->action_D) {
        if (!CommandQueue::shared().isLinkUp()) {
            qDebug() << "not connected";
            return;
        }
        endLink(SendDisconnect | LevelBarsToZero | MetersToZero);
    } else if (action == ui->action_E) {
        w->close();
    }
}

void MainWindowLink::closeRequested(QCloseEvent *event)
{
    if (LinkFeedback::question(w, tl("是否要退出程序？"))) {
        sendDisconnect();
        event->accept();
    } else {
        event->ignore();
    }
}

// ---------------------------------------------------------------------------
// Overlay and mix checks

void MainWindowLink::showBusyMessage(const QString &text)
{
    w->busyLabel->setText(text);
    w->busyLabel->raise();
    w->busyLabel->setGeometry(0, 0, w->width(), w->height());
    w->busyLabel->show();
}

void MainWindowLink::hideBusyMessage()
{
    w->busyLabel->hide();
}

void MainWindowLink::refreshEditChecks()
{
    Ui::MainWindow *ui = w->ui;
    QAction *const actions[9] = {ui->action_SUB1, ui->action_SUB2, ui->action_SUB3,
                                 ui->action_SUB4, ui->action_AUX1, ui->action_AUX2,
                                 ui->action_AUX3, ui->action_AUX4, ui->action_AUX5_6};
    for (int i = 0; i < 9; ++i) {
        actions[i]->setChecked(mixToMain[i] == 1);
        if (mixToMain[i] == 1)
            mixGain[i] = AllData::MixGain(i);
    }
    w->mainView->updateMixLock();
    w->selectView->updateMixLabels();
}

void MainWindowLink::refreshShownPage()
{
    if (w->pageStack->currentWidget() == w->mainView) {
        if (currentChannel >= 0 && currentChannel < kChannelCount)
            w->enterInterface(currentChannel);
    } else {
        w->selectView->refreshFromData();
    }
}

void MainWindowLink::applyMenuChecks()
{
    Ui::MainWindow *ui = w->ui;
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
    check(recordDevice, w->recordDeviceGroup, {ui->action_MP3_R, ui->action_USB_R});
    check(playDevice, w->playDeviceGroup, {ui->action_MP3_P, ui->action_USB_P});
    check(footSwitch1, w->footSwitch1Group, {ui->action_FX1, ui->action_FX2, ui->action_FX1_FX2});
    check(footSwitch2, w->footSwitch2Group, {ui->action_FX3, ui->action_FX4, ui->action_FX3_FX4});
}

// ---------------------------------------------------------------------------
// Received data

void MainWindowLink::received(const QByteArray &block)
{
    // Blocks still queued from a link that has gone down are stale.
    if (linkState != State::Open)
        return;
    receiveParser.parse(block);
}

void MainWindowLink::writeRaw(const QByteArray &bytes)
{
    emit w->IoWrite(bytes);
}

void MainWindowLink::connectionConfirmed(bool logLine)
{
    if (logLine)
        qDebug() << "connect";
    startWatchdog(Watchdog::kIntervalMs);
    w->connected = 1;
    w->lastMp3Mode = -1;
    w->lastMp3Status = -1;
    w->linkIconLabel->show();
    w->setWindowTitle(plainTitle() + QStringLiteral(" (Connect)"));
    w->dspInitPending = false;
    receiveParser.resetDump();
    sendCommand(CommandByte::DataRequest, 0xFF);
}

// The mixer said goodbye: no message, and the window stays as it is.
void MainWindowLink::disconnectReport()
{
    endLink(CloseLink | LevelBarsToZero);
}

void MainWindowLink::dumpApplied(bool collected)
{
    refreshShownPage();
    w->Mp3PlayMode(mp3PlayMode);
    refreshEditChecks();
    applyMenuChecks();
    if (!w->dspInitPending) {
        startWatchdog(Watchdog::kIntervalMs);
        w->setEnabled(true);
        sendCommand(CommandByte::DataReceived, 0x7F);
        LinkFeedback::notice(tl("数据更新完成!"));
    } else {
        startWatchdog(Watchdog::kBusyIntervalMs);
        showBusyMessage(collected ? tl("数据更新完成,正在初始化DSP，请稍等。1") : tl(kDspBusy));
    }
}

// The link goes down with the data error; the next connection reads the
// whole state again.
void MainWindowLink::dumpOverrun()
{
    checkout(LinkStatus::DumpOverrun);
}

void MainWindowLink::reread()
{
    w->dspInitPending = true;
    sendCommand(CommandByte::DataRequest, 0xFF);
    startWatchdog(Watchdog::kBusyIntervalMs);
}

void MainWindowLink::sceneStored()
{
    LinkFeedback::notice(tl("数据保存完成!"));
}

void MainWindowLink::sceneRecallDone()
{
    refreshShownPage();
    startWatchdog(Watchdog::kBusyIntervalMs);
    showBusyMessage(tl(kDspBusy));
}

void MainWindowLink::copyDone()
{
    w->setEnabled(true);
    LinkFeedback::notice(tl("完成!"));
}

void MainWindowLink::eqReset(int channel)
{
    qDebug() << "eq reset" << channel;
    if (channel >= 0 && channel < kChannelCount)
        w->mainView->refreshFromData(channel);
}

void MainWindowLink::fxDataApplied(int)
{
    emit w->FxModeChange();
}

void MainWindowLink::fxStored()
{
    LinkFeedback::notice(tl("完成!"));
}

void MainWindowLink::dspReady()
{
    w->setEnabled(true);
    sendCommand(CommandByte::DataReceived, 0x7F);
    startWatchdog(Watchdog::kIntervalMs);
    w->dspInitPending = false;
    hideBusyMessage();
}

void MainWindowLink::syncEntry(const StatusBlocks::SyncEntry &e)
{
    emit w->Synchronized_sign(e.channel, e.code, e.d[0], e.d[1], e.d[2], e.d[3], e.d[4]);
}

void MainWindowLink::mp3Status(const StatusBlocks::Mp3Status &s, bool metersApplied)
{
    if (s.hasState) {
        if (w->pageStack->currentWidget() == w->selectView) {
            w->selectView->setLevelBarA(s.levelA);
            w->selectView->setLevelBarB(s.levelB);
        } else if (w->pageStack->currentWidget() == w->mainView) {
            w->mainView->setLevelBarA(s.levelA);
            w->mainView->setLevelBarB(s.levelB);
        }
        if (s.mode != w->lastMp3Mode) {
            w->lastMp3Mode = s.mode;
            w->Mp3ShowMode(s.mode != 0);
        }
        if (s.status != w->lastMp3Status) {
            w->lastMp3Status = s.status;
            w->Mp3CurrentStatus(s.status);
        }
    }
    if (s.hasHeader) {
        w->fileCountLabel->setText(s.fileCount != 0 ? tl("文件数:") + QString::number(s.currentFile) + QLatin1Char('/')
                                           + QString::number(s.fileCount) + QLatin1Char(' ')
                                                    : tl("文件数:--"));
    }
    // While the overlay waits for the DSP, the 20 s it was given hold: a
    // mixer that goes on sending status blocks but never reports its DSP
    // ready must not keep the window covered for good.
    if (w->busyLabel->isHidden())
        startWatchdog(Watchdog::kIntervalMs);
    if (s.hasHeader) {
        QString time;
        if (w->lastMp3Status == 3) {
            w->folderLabel->hide();
            w->songLabel->hide();
            time = tl("录音时间:") + AllData::TimeText(s.elapsed) + QLatin1Char(' ');
        } else {
            w->folderLabel->show();
            w->songLabel->show();
            time = s.total != 0 ? tl("播放时间:") + AllData::TimeText(s.elapsed) + QLatin1Char('/')
                                     + AllData::TimeText(s.total) + QLatin1Char(' ')
                                : tl("播放时间:--");
        }
        if (w->lastMp3Status == 4) {
            w->timeLabel->hide();
            w->folderLabel->hide();
            w->songLabel->hide();
        } else {
            w->timeLabel->show();
        }
        w->timeLabel->setText(time);
        // Names come from the mixer's storage: never rich text.
        if (s.hasFolder) {
            w->folderLabel->setTextFormat(Qt::PlainText);
            w->folderLabel->setText(tl("目录:") + s.folder + QLatin1Char(' '));
        }
        if (s.hasSong) {
            w->songLabel->setTextFormat(Qt::PlainText);
            w->songLabel->setText(tl("歌曲:") + s.song + QLatin1Char(' '));
        }
    }
    if (metersApplied)
        emit w->vumeterChange();
}
