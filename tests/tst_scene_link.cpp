// The scene dialog of the real main window against the stand-in mixer over
// TCP on 127.0.0.1: store and recall are acknowledged, and a scene exported
// to a file, changed on the mixer and imported back brings the mixer and the
// records together again through the receive parser. Link boxes are
// recorded, and file dialogs and the dialog's own boxes answered.
#include <QtTest>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>

#include "alldata.h"
#include "globals.h"
#include "linkedwindow.h"
#include "load_save.h"
#include "modaldriver.h"
#include "recordsnapshot.h"

namespace {
using Frame = StandInMixer::FrameKind;
const int kWait = LinkedWindow::kWait;

bool isLinked()
{
    return LinkedWindow::isLinked();
}

bool queueIdle()
{
    return LinkedWindow::queueIdle();
}
} // namespace

class TestSceneLink : public QObject
{
    Q_OBJECT
private:
    LinkedWindow link;
    StandInMixer *mixer = nullptr;
    MainWindow *window = nullptr;
    Load_Save *dialog = nullptr;
    QLabel *busy = nullptr;
    QStringList &boxes = link.boxes;

    QAction *action(const char *name) { return link.action(name); }
    // Opens the dialog from the menu, as the user does, and presses a button.
    void press(const char *menuAction, int id)
    {
        action(menuAction)->trigger();
        QVERIFY(dialog->isVisible());
        dialog->modeButton(id)->click();
        QVERIFY(!dialog->isVisible());
    }
    // While the mixer sends its dump or initialises its DSP it sends no
    // status blocks: one in the middle of the dump would spoil it, and one
    // in the same read as the DSP report would hide the report. It reports
    // its DSP ready well after the dump. Kept short: without status blocks
    // the watchdog runs out.
    void mixerBusy(bool isBusy)
    {
        mixer->setKeepAliveInterval(isBusy ? 0 : 250);
        mixer->setDspReadyDelay(isBusy ? 1500 : 400);
    }
    // The busy overlay comes with the dump or the scene and goes with the
    // DSP report; then the mixer sends its status blocks again.
    bool throughDsp()
    {
        const bool shown = QTest::qWaitFor([this] { return busy->isVisibleTo(window); }, kWait);
        const bool hidden = shown && QTest::qWaitFor([this] { return !busy->isVisibleTo(window); }, kWait);
        mixerBusy(false);
        return hidden;
    }
    // The link is idle again and the mixer has finished with its DSP.
    bool settled()
    {
        return QTest::qWaitFor([this] { return queueIdle() && !busy->isVisibleTo(window); }, kWait);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(link.setUp(1, {QStringLiteral("data")})); // its dump carries the whole scene
        mixer = link.mixer();
        window = link.window();
        mixerBusy(true);
        dialog = window->findChild<Load_Save *>();
        QVERIFY(dialog);
        busy = window->findChild<QLabel *>(QStringLiteral("busyLabel"));
        QVERIFY(busy);

        // Connect: the parser applies the mixer's dump to the records.
        QVERIFY(link.connectLink());
        mixerBusy(false);
        QVERIFY(settled());
        QCOMPARE(deviceVariant, 1);
        QCOMPARE(AllData::PackScene(), mixer->buildScene());
    }
    void cleanupTestCase() { QVERIFY(link.shutDown()); }
    void init()
    {
        QVERIFY(isLinked());
        boxes.clear();
        mixer->clearFrames();
    }
    void cleanup()
    {
        // Nothing the link side said may have been a timeout or an error.
        QVERIFY(!boxes.contains(QString::fromUtf8("通信超时，请检查相应的接口!")));
        QVERIFY(mixer->errorList().isEmpty());
    }

    void storeAndRecallAreAcknowledged()
    {
        press("action_Save", 4); // store into scene 5
        QTRY_VERIFY_WITH_TIMEOUT(boxes.contains(QString::fromUtf8("数据保存完成!")), kWait);
        QVERIFY(settled());

        // Recall scene 5: the mixer asks to be read again, sends its dump
        // and reports its DSP ready.
        mixerBusy(true);
        press("action_load", 4);
        QVERIFY(throughDsp());
        QTRY_COMPARE_WITH_TIMEOUT(mixer->framesOf(Frame::Command).size(), 4, kWait);
        QVERIFY(settled());
        QCOMPARE(lastScene, 5);
        QList<QByteArray> commands;
        for (const auto &f : mixer->framesOf(Frame::Command))
            commands << f.bytes;
        QCOMPARE(commands, (QList<QByteArray>{StandInMixer::commandFrame(0x33, 5),
                                              StandInMixer::commandFrame(0x34, 5),
                                              StandInMixer::commandFrame(0x31, 0xFF),
                                              StandInMixer::commandFrame(0x39, 0x7F)}));
        QCOMPARE(boxes.count(QString::fromUtf8("数据保存完成!")), 1);
        QCOMPARE(AllData::PackScene(), mixer->buildScene());
        QVERIFY(window->isEnabled());

        // The dialog shows the recalled scene when it opens again.
        action("action_load")->trigger();
        QVERIFY(dialog->modeButton(4)->styleSheet().contains(QLatin1String("rgb(255,127,39)")));
        dialog->close();
    }

    void exportChangeImport()
    {
        // Export the state the program and the mixer share.
        const QString file = link.path("data/show.wx");
        {
            ModalDriver driver;
            driver.chooseFile(file);
            driver.answerMessage();
            press("action_Save", 100);
            QCOMPARE(driver.unexpected, 0);
            QVERIFY(driver.done());
            QCOMPARE(driver.seen.last().text, QString::fromUtf8("数据保存完成!"));
        }
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray exported = f.readAll();
        f.close();
        QCOMPARE(exported.size(), int(kSceneBlockSize));
        QCOMPARE(exported, mixer->buildScene());
        const QByteArray recordsBefore = recordsSnapshot();

        // Someone changes the mixer: faders, a gain; the mixer asks the
        // program to read it again, and the records follow it.
        const QList<QByteArray> changes = {
            StandInMixer::paramFrame(3, 0x01, QByteArray(1, '\x10')),
            StandInMixer::paramFrame(40, 0x01, QByteArray(1, '\x22')),
            StandInMixer::paramFrame(33, 0x14, QByteArray(1, '\x05')),
        };
        for (const QByteArray &frame : changes)
            window->WriteData(StandInMixer::reply(quint8(frame.at(7)), quint8(frame.at(8))), frame);
        QTRY_COMPARE_WITH_TIMEOUT(mixer->framesOf(Frame::Param).size(), changes.size(), kWait);
        QVERIFY(settled());
        QVERIFY(mixer->buildScene() != exported);
        mixerBusy(true);
        mixer->sendRaw(StandInMixer::reply(0x34));
        QTRY_VERIFY_WITH_TIMEOUT(AllData::PackScene() == mixer->buildScene(), kWait);
        QVERIFY(busy->isVisibleTo(window));
        QVERIFY(recordsSnapshot() != recordsBefore);
        mixer->sendRaw(QByteArray("\x65\x82\x7F", 3)); // its DSP is ready
        QTRY_VERIFY_WITH_TIMEOUT(!busy->isVisibleTo(window), kWait);
        mixerBusy(false);
        QVERIFY(settled());

        // Import the file: sent as one scene block, confirmed by the mixer,
        // applied by the parser.
        mixer->clearFrames();
        mixerBusy(true);
        {
            ModalDriver driver;
            driver.chooseFile(file);
            press("action_load", 100);
            QCOMPARE(driver.unexpected, 0);
            QVERIFY(driver.done());
        }
        QTRY_COMPARE_WITH_TIMEOUT(mixer->framesOf(Frame::SceneBlock).size(), 1, kWait);
        QCOMPARE(mixer->framesOf(Frame::SceneBlock).first().bytes.mid(8, kSceneBlockSize), exported);
        QTRY_COMPARE_WITH_TIMEOUT(AllData::PackScene(), exported, kWait);
        QVERIFY(throughDsp());
        QVERIFY(settled());
        QCOMPARE(mixer->buildScene(), exported);
        QVERIFY(window->isEnabled());
        QVERIFY(isLinked());

        // The records equal the mixer's state again: reading its dump
        // changes nothing.
        const QByteArray records = recordsSnapshot();
        AllData::UnpackAllData(mixer->buildDump());
        QVERIFY(recordsSnapshot() == records);
    }
};

QTEST_MAIN(TestSceneLink)
#include "tst_scene_link.moc"
