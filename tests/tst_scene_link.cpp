// The scene dialog against the stand-in mixer over a TCP link on 127.0.0.1:
// the pairs it hands over are sent by the real link and acknowledged by the
// mixer, and a scene file brings the mixer and the records back together.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include "alldata.h"
#include "communicationthread.h"
#include "globals.h"
#include "linkprobe.h"
#include "load_save.h"
#include "modaldriver.h"
#include "standinmixer.h"

namespace {
using Frame = StandInMixer::FrameKind;
constexpr int kWait = 10000;

QByteArray recordsSnapshot()
{
    QByteArray s;
    s.append(reinterpret_cast<const char *>(inputRecords), sizeof(inputRecords));
    s.append(reinterpret_cast<const char *>(fxRecords), sizeof(fxRecords));
    s.append(reinterpret_cast<const char *>(outputRecords), sizeof(outputRecords));
    return s;
}
} // namespace

class TestSceneLink : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir dir;
    QString oldCwd;
    CommunicationThread *link = nullptr;
    LinkProbe *probe = nullptr;
    StandInMixer *mixer = nullptr;
    Load_Save *dialog = nullptr;

    // What the main window does with the dialog's pairs: queue them for the
    // link while it is up.
    void wire()
    {
        connect(dialog, &Load_Save::CommunicationWrite, this,
                [this](const QByteArray &reply, const QByteArray &frame) {
                    QVERIFY(LinkProbe::queuePair(link, reply, frame));
                });
    }
    // Waits until every queued pair has been acknowledged.
    bool waitForAcks(int count)
    {
        return QTest::qWaitFor([&] { return probe->count(5) >= count && LinkProbe::queuedCount() == 0; }, kWait);
    }
    void click(int mode, int id)
    {
        dialog->setMode(mode);
        dialog->show();
        dialog->modeButton(id)->click();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        oldCwd = QDir::currentPath();
        QVERIFY(QDir(dir.path()).mkpath("data"));
        QVERIFY(QDir::setCurrent(dir.path()));
        appTitle = "Mixer";

        mixer = new StandInMixer(1, this); // its dump carries the whole scene
        mixer->setKeepAliveInterval(0);
        QVERIFY(mixer->listen());
        link = CommunicationThread::getInstance();
        probe = new LinkProbe(link, this);
        networkIp = QStringLiteral("127.0.0.1");
        networkPort = QString::number(mixer->port());
        QMetaObject::invokeMethod(link, "init", Qt::QueuedConnection);
        QVERIFY(QTest::qWaitFor([this] { return !probe->codes.isEmpty(); }, kWait));
        QCOMPARE(probe->codes.first(), 1);

        // The program starts from the mixer's state, as after a data dump.
        QCOMPARE(deviceVariant, 1);
        AllData::InitRecords();
        AllData::UnpackAllData(mixer->buildDump());
        QCOMPARE(AllData::PackScene(), mixer->buildScene());

        dialog = new Load_Save;
        wire();
    }
    void cleanupTestCase()
    {
        delete dialog;
        QMetaObject::invokeMethod(link, "Close", Qt::BlockingQueuedConnection);
        QDir::setCurrent(oldCwd);
    }

    void storeAndRecallAreAcknowledged()
    {
        probe->clear();
        mixer->clearFrames();
        click(200, 4); // store into scene 5
        QVERIFY(waitForAcks(1));
        click(100, 4); // recall scene 5
        QVERIFY(waitForAcks(2));
        QCOMPARE(lastScene, 5);
        const QList<StandInMixer::ReceivedFrame> commands = mixer->framesOf(Frame::Command);
        QCOMPARE(commands.size(), 2);
        QCOMPARE(commands.at(0).bytes, StandInMixer::commandFrame(0x33, 5));
        QCOMPARE(commands.at(1).bytes, StandInMixer::commandFrame(0x34, 5));
        QVERIFY(mixer->errorList().isEmpty());
        QCOMPARE(probe->count(-1), 0);
    }

    void exportChangeImport()
    {
        // Export the state the program and the mixer share.
        const QString file = dir.filePath("data/show.wx");
        {
            ModalDriver driver;
            driver.chooseFile(file);
            driver.answerMessage();
            click(200, 100);
            QCOMPARE(driver.unexpected, 0);
            QCOMPARE(driver.seen.last().text, QString("数据保存完成!"));
        }
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray exported = f.readAll();
        f.close();
        QCOMPARE(exported.size(), kSceneBlockSize);
        QCOMPARE(exported, mixer->buildScene());

        // Someone changes the mixer: faders, an EQ band, a gain.
        probe->clear();
        const QList<QByteArray> changes = {
            StandInMixer::paramFrame(3, 0x01, QByteArray(1, '\x10')),
            StandInMixer::paramFrame(40, 0x01, QByteArray(1, '\x22')),
            StandInMixer::paramFrame(33, 0x14, QByteArray(1, '\x05')),
        };
        for (const QByteArray &frame : changes)
            QVERIFY(LinkProbe::queuePair(link, StandInMixer::reply(frame.at(7), frame.at(8)), frame));
        QVERIFY(waitForAcks(changes.size()));
        QVERIFY(mixer->buildScene() != exported);

        // Import the file: the mixer takes the block and confirms it.
        probe->clear();
        mixer->clearFrames();
        {
            ModalDriver driver;
            driver.chooseFile(file);
            click(100, 100);
            QCOMPARE(driver.unexpected, 0);
        }
        QVERIFY(waitForAcks(1));
        QCOMPARE(mixer->framesOf(Frame::SceneBlock).size(), 1);
        QVERIFY(mixer->errorList().isEmpty());
        QCOMPARE(mixer->buildScene(), exported);

        // What the receive parser does on the confirmation.
        AllData::UnpackScene(sceneBuffer);
        QCOMPARE(AllData::PackScene(), exported);
        // The records equal the mixer's state again: reading its dump
        // changes nothing.
        const QByteArray records = recordsSnapshot();
        AllData::UnpackAllData(mixer->buildDump());
        QVERIFY(recordsSnapshot() == records);
    }
};

QTEST_MAIN(TestSceneLink)
#include "tst_scene_link.moc"
