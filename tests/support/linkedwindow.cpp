#include "linkedwindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QTest>

#include "alldata.h"
#include "commandqueue.h"
#include "communicationthread.h"
#include "globals.h"
#include "linkfeedback.h"
#include "ptypair.h"

// Must equal the window's notice text exactly, because connectLink waits for this string among the
// recorded boxes.
QString LinkedWindow::dumpNotice()
{
    return QString::fromUtf8("数据更新完成!");
}

LinkedWindow::LinkedWindow() = default;

LinkedWindow::~LinkedWindow()
{
    shutDown();
}

bool LinkedWindow::setUp(int variant, const QStringList &extraFolders)
{
    if (!dir.isValid())
        return false;
    oldCwd = QDir::currentPath();
    if (!QDir::setCurrent(dir.path()))
        return false;
    for (const QString &folder : QStringList{QStringLiteral("translations")} + extraFolders)
        if (!QDir().mkpath(folder))
            return false;
    // Each box text is appended in order; the false return is the No given to every question.
    LinkFeedback::setRecorder([this](int, const QString &text) {
        boxes << text;
        return false;
    });

    AllData::InitRecords();
    mixerObject.reset(new StandInMixer(variant));
    if (!mixerObject->listen())
        return false;
    windowObject.reset(new MainWindow);
    networkIp = QStringLiteral("127.0.0.1");
    networkPort = QString::number(mixerObject->port());
    return true;
}

bool LinkedWindow::connectLink()
{
    QAction *connectAction = action("action_C");
    if (!connectAction)
        return false;
    connectAction->trigger();
    // True only if the dump notice is recorded within kWait; a box with any other text does not
    // end the wait.
    return QTest::qWaitFor([this] { return boxes.contains(dumpNotice()); }, kWait);
}

bool LinkedWindow::showAndConnect(const QSize &size)
{
    if (!windowObject)
        return false;
    windowObject->resize(size);
    windowObject->show();
    return QTest::qWaitForWindowExposed(windowObject.get()) && connectLink();
}

bool LinkedWindow::connectAndSettle()
{
    if (!windowObject)
        return false;
    windowObject->show();
    // Two separate waits, each up to kWait: first for the notice, then for the link to be up with
    // the queue empty and ready to send.
    return connectLink() && QTest::qWaitFor([] { return isLinked() && queueIdle(); }, kWait);
}

namespace {
void setPortOverride(const QStringList &ports)
{
    // BlockingQueuedConnection runs the call on the link object's thread and returns only once it
    // has finished there.
    QMetaObject::invokeMethod(CommunicationThread::getInstance(), "setPortOverride",
                              Qt::BlockingQueuedConnection, Q_ARG(QStringList, ports));
}
} // namespace

bool LinkedWindow::useSerial()
{
    if (!mixerObject || !PtyPair::available())
        return false;
    pty.reset(new PtyPair);
    if (!pty->start(kWait) || !mixerObject->openSerial(pty->mixerEnd()) || mixerObject->port() != 0)
        return false;
    setPortOverride({pty->programEnd()});
    return true;
}

bool LinkedWindow::titleConnected() const
{
    return windowObject && windowObject->windowTitle().endsWith(QStringLiteral(" (Connect)"));
}

QString LinkedWindow::state() const
{
    return QStringLiteral("linked %1, title \"%2\", boxes: %3")
        .arg(isLinked())
        .arg(windowObject ? windowObject->windowTitle() : QString(), boxes.join(QStringLiteral(" | ")));
}

void LinkedWindow::verifyLinkUp() const
{
    QVERIFY2(isLinked(), qPrintable(state()));
    QVERIFY2(titleConnected(), qPrintable(state()));
    QVERIFY(windowObject->isEnabled());
    QVERIFY(mixerObject->hasPeer());
    QVERIFY(mixerObject->programConnected());
    // Exactly one box may have been recorded, and it must be the dump notice.
    QCOMPARE(boxes, QStringList{dumpNotice()});
}

bool LinkedWindow::shutDown()
{
    if (!windowObject && !mixerObject)
        return true;
    bool down = true;
    // Disconnects only while linked; down stays true when the link was already down or there is no
    // window.
    if (windowObject && isLinked()) {
        if (QAction *disconnect = action("action_D"))
            disconnect->trigger();
        down = QTest::qWaitFor([] { return !isLinked(); }, kWait);
    }
    windowObject.reset();
    mixerObject.reset();
    if (pty) {
        setPortOverride(QStringList());
        pty.reset();
    }
    // Events posted during teardown are handled while the recorder is still installed, before the
    // link settings and working folder are restored.
    QCoreApplication::processEvents();
    LinkFeedback::setRecorder(nullptr);
    LinkFeedback::setWatchdogDivisor(1);
    QDir::setCurrent(oldCwd);
    return down;
}

QStringList LinkedWindow::shutDownFaults()
{
    QStringList faults = mixerObject ? mixerObject->errorList() : QStringList();
    if (!shutDown())
        faults << QStringLiteral("the link did not go down");
    return faults;
}

QAction *LinkedWindow::action(const char *name) const
{
    return windowObject ? windowObject->findChild<QAction *>(QString::fromLatin1(name)) : nullptr;
}

QList<QByteArray> LinkedWindow::paramFrames() const
{
    QList<QByteArray> out;
    if (mixerObject)
        for (const auto &f : mixerObject->framesOf(StandInMixer::FrameKind::Param))
            out << f.bytes;
    return out;
}

bool LinkedWindow::isLinked()
{
    return CommandQueue::shared().isLinkUp();
}

bool LinkedWindow::queueIdle()
{
    // Both must hold: no frame left in the queue and the queue ready to send, so no frame is still
    // waiting for its reply.
    return CommandQueue::shared().isEmpty() && CommandQueue::shared().isReadyToSend();
}
