// The program's own frames and blocks through the link to the stand-in
// mixer and back: every reply pattern must match the stand-in's answer, the
// stand-in must parse every frame cleanly, and the dump it sends must decode
// into the values the frames carried.
#include <QMutexLocker>
#include <QTest>

#include "alldata.h"
#include "communicationthread.h"
#include "globals.h"
#include "linkprobe.h"
#include "standinmixer.h"

namespace {
constexpr int kWait = StandInMixer::kExchangeWait;

// One parameter edit, fed to both AllData::ParamCommand and AllData::ExpectedReply; sub and extra
// are -1 where the type uses none.
struct Edit {
    int type, ch, sub, extra;
};
} // namespace

class TestLinkRoundTrip : public QObject
{
    Q_OBJECT

private:
    CommunicationThread *link = nullptr;
    LinkProbe *probe = nullptr;

    // The two builders take their arguments in different orders: the frame takes the type first,
    // the reply pattern takes the channel first. queuePair gets the reply before the frame.
    bool send(const Edit &e)
    {
        const QByteArray frame = AllData::ParamCommand(e.type, e.ch, e.sub, e.extra);
        const QByteArray reply = AllData::ExpectedReply(e.ch, e.type, e.sub, e.extra);
        return LinkProbe::queuePair(link, reply, frame);
    }

    // Everything read after the block that held the reply pattern started.
    QByteArray readAfter(const QByteArray &pattern, int size)
    {
        QByteArray all;
        (void)QTest::qWaitFor([&] {
            all = probe->blocks.join();
            const int at = all.indexOf(pattern);
            // Example: a 4-byte pattern found at index 10 with size 3444 needs at least 3458 bytes
            // joined.
            return at >= 0 && all.size() - at - pattern.size() >= size;
        }, kWait);
        // Searched again because the lambda's `at` is local to it.
        const int at = all.indexOf(pattern);
        return at < 0 ? QByteArray() : all.mid(at + pattern.size(), size);
    }

private slots:
    void initTestCase()
    {
        link = CommunicationThread::getInstance();
        // Parented to the test object, so it is deleted with it.
        probe = new LinkProbe(link, this);
    }

    void cleanup()
    {
        // Returns only after Close has finished in the link object's thread, so each data row's
        // init starts from a closed link.
        QMetaObject::invokeMethod(link, "Close", Qt::BlockingQueuedConnection);
    }

    void editsAndDump_data()
    {
        QTest::addColumn<int>("variant");
        QTest::newRow("variant 0") << 0;
        QTest::newRow("variant 1") << 1;
    }
    void editsAndDump()
    {
        QFETCH(int, variant);
        AllData::InitRecords();
        StandInMixer mixer(variant);
        mixer.setKeepAliveInterval(0);
        mixer.setDspReadyDelay(-1);
        QVERIFY(mixer.listen());
        networkIp = QStringLiteral("127.0.0.1");
        networkPort = QString::number(mixer.port());
        probe->clear();
        QMetaObject::invokeMethod(link, "init", Qt::QueuedConnection);
        QTRY_VERIFY_WITH_TIMEOUT(!probe->codes.isEmpty(), kWait);
        QCOMPARE(probe->codes.first(), 1);
        QCOMPARE(deviceVariant, variant);

        // Each value differs from the zero it is reset to before the dump, so reading it back
        // shows the edit reached the mixer. In the edit list, output record n is channel 38 + n (9
        // → 47, 2 → 40), and effect record 0 is channel 34.
        inputRecords[5].mute = 127;
        inputRecords[0].lowCutFreq = 2855;
        inputRecords[5].eqQ[2] = 3;
        inputRecords[5].eqGain[2] = 120;
        inputRecords[5].eqFreq[2] = 1050;
        inputRecords[2].fxSend[3] = 85;
        inputRecords[33].gain = 51;
        outputRecords[9].delayRight = 25;
        outputRecords[9].pan = 80;
        outputRecords[2].fader = 99;
        fxRecords[0].toMain = 127;
        const QList<Edit> edits = {
            {ParamType::Mute, 5, -1, -1},       {ParamType::LowCutFreq, 0, -1, -1},
            {ParamType::EqBand, 5, 2, -1},      {ParamType::FxSend, 2, 3, -1},
            {ParamType::Gain, 33, -1, -1},      {ParamType::Delay, 47, 1, -1},
            {ParamType::Pan, 47, -1, -1},       {ParamType::Fader, 40, -1, -1},
            {ParamType::SendL, 34, 0, -1},
        };
        for (const Edit &e : edits)
            QVERIFY(send(e));
        QTRY_COMPARE_WITH_TIMEOUT(probe->count(5), edits.size(), kWait);
        QCOMPARE(probe->count(-1), 0);
        QCOMPARE(mixer.frames().size(), edits.size());
        for (const auto &f : mixer.frames())
            QVERIFY2(f.checksumOk, f.bytes.toHex(' ').constData());
        QVERIFY2(mixer.errorList().isEmpty(), qPrintable(mixer.errorList().join('\n')));

        // Forget the values, then read them back from the mixer's dump.
        inputRecords[5].mute = 0;
        inputRecords[0].lowCutFreq = 0;
        inputRecords[5].eqGain[2] = 0;
        inputRecords[5].eqFreq[2] = 0;
        inputRecords[2].fxSend[3] = 0;
        inputRecords[33].gain = 0;
        outputRecords[9].delayRight = 0;
        outputRecords[9].pan = 0;
        outputRecords[2].fader = 0;
        fxRecords[0].toMain = 0;
        probe->clear();
        QVERIFY(send({ParamType::Command, CommandByte::DataRequest, 0xFF, -1}));
        // The dump's length depends on the variant. readAfter takes exactly that many bytes after
        // the dump reply's pattern.
        const int size = variant == 1 ? kDumpSizeWithLinks : kDumpSizeWithoutLinks;
        const QByteArray dump = readAfter(QByteArray("\x65\x82\x31\xFF", 4), size);
        QCOMPARE(dump.size(), size);
        // The probe was cleared, so exactly one code 5 means only the request's reply matched.
        QCOMPARE(probe->count(5), 1);
        // Overwrites the records from the dump, so each comparison below checks a round trip
        // through the mixer's model.
        AllData::UnpackAllData(dump);
        QCOMPARE(inputRecords[5].mute, 127);
        QCOMPARE(inputRecords[0].lowCutFreq, 2855);
        QCOMPARE(inputRecords[5].eqQ[2], 3);
        QCOMPARE(inputRecords[5].eqGain[2], 120);
        QCOMPARE(inputRecords[5].eqFreq[2], 1050);
        QCOMPARE(inputRecords[2].fxSend[3], 85);
        QCOMPARE(inputRecords[33].gain, 51);
        QCOMPARE(outputRecords[9].delayRight, 25);
        QCOMPARE(outputRecords[9].pan, 80);
        QCOMPARE(outputRecords[2].fader, 99);
        QCOMPARE(fxRecords[0].toMain, 127);
    }

    void blocksAgree()
    {
        AllData::InitRecords();
        StandInMixer mixer(1);
        mixer.setKeepAliveInterval(0);
        mixer.setDspReadyDelay(-1);
        QVERIFY(mixer.listen());
        networkIp = QStringLiteral("127.0.0.1");
        networkPort = QString::number(mixer.port());
        probe->clear();
        QMetaObject::invokeMethod(link, "init", Qt::QueuedConnection);
        QTRY_VERIFY_WITH_TIMEOUT(!probe->codes.isEmpty(), kWait);
        QCOMPARE(probe->codes.first(), 1);

        // A scene from the program becomes the stand-in's state byte for byte.
        for (int ch = 0; ch < 34; ++ch)
            inputRecords[ch].fader = ch + 1;
        outputRecords[9].eqFreq[30] = 2000;
        sceneBuffer = AllData::PackScene();
        QVERIFY(send({ParamType::Scene, 0xFF, 0x32, -1}));
        QTRY_COMPARE_WITH_TIMEOUT(probe->count(5), 1, kWait);
        QCOMPARE(mixer.buildScene(), sceneBuffer);
        // And an effect module.
        fxRecords[1].eqFreq[4] = 777;
        QVERIFY(send({ParamType::FxImport, 0xFF, 0x43, 35}));
        QTRY_COMPARE_WITH_TIMEOUT(probe->count(5), 2, kWait);
        QVERIFY2(mixer.errorList().isEmpty(), qPrintable(mixer.errorList().join('\n')));
        // The comparison starts at byte 1 of each module.
        QCOMPARE(mixer.buildFxModule(35).mid(1), fxDataBuffer.mid(1));
        QCOMPARE(mixer.framesOf(StandInMixer::FrameKind::SceneBlock).size(), 1);
        QCOMPARE(mixer.framesOf(StandInMixer::FrameKind::FxImportBlock).size(), 1);
    }
};

// Runs without a GUI; the tests need only the event loop.
QTEST_GUILESS_MAIN(TestLinkRoundTrip)
#include "tst_linkroundtrip.moc"
