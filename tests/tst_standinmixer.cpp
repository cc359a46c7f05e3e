// The stand-in mixer checks the program, so it is checked here against the
// byte layouts on its own: frame parsing, replies, dump and scene layout.
#include <QTcpSocket>
#include <QTest>

#include "devicecheck.h"
#include "standinmixer.h"

using Frame = StandInMixer::FrameKind;

namespace {
constexpr int kWait = 10000;
// Six bytes put before the block frames that the blocks case sends. The size is passed so the
// string is taken byte for byte.
const QByteArray kHeader("\xC5g5110", 6);

QByteArray hex(const char *text) { return QByteArray::fromHex(text); }

// Offsets in the dump of the larger variant (preamble and link section).
constexpr int kScene = 143;
// Past the effect channel blocks the dump runs 4 x 11 bytes behind a scene.
constexpr int kDumpShift = 44;

struct Client {
    QTcpSocket socket;
    QByteArray in;
    bool open(quint16 port)
    {
        socket.connectToHost(QStringLiteral("127.0.0.1"), port);
        return socket.waitForConnected(kWait);
    }
    // Sends bytes and collects what comes back until n bytes have arrived.
    QByteArray exchange(const QByteArray &out, int n)
    {
        // Clearing first means the result holds only bytes that came after this write.
        in.clear();
        socket.write(out);
        (void)QTest::qWaitFor([&] {
            in.append(socket.readAll());
            // Stops once n bytes are in. A timeout is not reported, so callers compare whatever
            // did arrive.
            return in.size() >= n;
        }, kWait);
        return in;
    }
    // Appends without clearing, so it returns the bytes of the last exchange plus anything that
    // came within ms. Comparing the result with the expected reply proves that nothing extra
    // followed.
    QByteArray collect(int ms)
    {
        QTest::qWait(ms);
        in.append(socket.readAll());
        return in;
    }
};
} // namespace

class TestStandInMixer : public QObject
{
    Q_OBJECT

private slots:
    // The variant 1 dump is the 143-byte preamble and link section, the 3353-byte scene and four
    // 11-byte tails: 143 + 3353 + 44 = 3540. Effect modules are 76 bytes, and numbers 33 and 38
    // give an empty result.
    void sizes()
    {
        StandInMixer v0(0), v1(1);
        QCOMPARE(v0.buildDump().size(), 3444);
        QCOMPARE(v1.buildDump().size(), 3540);
        QCOMPARE(v0.buildScene().size(), 3353);
        QCOMPARE(v0.buildFxModule(34).size(), 76);
        QCOMPARE(quint8(v0.buildFxModule(34).at(0)), quint8(0)); // its preset id
        QVERIFY(v0.buildFxModule(33).isEmpty());
        QVERIFY(v0.buildFxModule(38).isEmpty());
        // Variant 1 dump: link bytes of unlinked inputs are 0x64.
        QCOMPARE(v1.buildDump().mid(111, 32), QByteArray(32, '\x64'));
    }

    // One row per handshake mode. The normal mode answers the identity byte and the variant byte;
    // the others answer a wrong pair, the identity byte alone, or nothing.
    void handshake_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("answer");
        const QByteArray id(1, char(DeviceCheck::kIdentByte));
        QTest::newRow("variant 0") << 0 << int(StandInMixer::Handshake::Normal) << id + char(DeviceCheck::kVariant0);
        QTest::newRow("variant 1") << 1 << int(StandInMixer::Handshake::Normal) << id + char(DeviceCheck::kVariant1);
        QTest::newRow("wrong") << 0 << int(StandInMixer::Handshake::Wrong) << QByteArray(2, '\0');
        QTest::newRow("short") << 0 << int(StandInMixer::Handshake::Short) << id;
        QTest::newRow("silent") << 0 << int(StandInMixer::Handshake::Silent) << QByteArray();
    }
    void handshake()
    {
        QFETCH(int, variant);
        QFETCH(int, mode);
        QFETCH(QByteArray, answer);
        StandInMixer mixer(variant);
        mixer.setHandshake(StandInMixer::Handshake(mode));
        QVERIFY(mixer.listen());
        Client c;
        QVERIFY(c.open(mixer.port()));
        const QByteArray probe(reinterpret_cast<const char *>(DeviceCheck::kProbe), 2);
        // At least one byte is awaited, so the silent row waits the full kWait for a byte that
        // never comes. collect then shows that nothing arrived.
        c.exchange(probe, qMax(1, answer.size()));
        QCOMPARE(c.collect(200), answer);
    }

    void replies_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("kind");
        QTest::newRow("mute") << hex("C567353131300405027F86") << hex("65820502") << int(Frame::Param);
        QTest::newRow("low cut") << hex("C56735313130050004" "0B27" "36") << hex("65820004") << int(Frame::Param);
        QTest::newRow("band") << hex("C56735313130" "08050B020378041AAB") << hex("6582050B") << int(Frame::Band);
        QTest::newRow("effect parameter, checksum wraps") << hex("C5673531313006253E030AFF6F") << hex("6582253E") << int(Frame::Param);
        QTest::newRow("copy") << hex("C5673531313004412828" "91") << hex("658241") << int(Frame::Copy);
        QTest::newRow("connect") << hex("C56735313130" "02307F") << hex("6582307F") << int(Frame::Command);
        QTest::newRow("disconnect") << hex("C56735313130" "023000") << hex("65823000") << int(Frame::Command);
        QTest::newRow("store scene") << hex("C56735313130" "023305") << hex("658233") << int(Frame::Command);
        QTest::newRow("data received") << hex("C56735313130" "02397F") << hex("658239") << int(Frame::Command);
        QTest::newRow("EQ reset") << hex("C56735313130" "024305") << hex("65824305") << int(Frame::Command);
        QTest::newRow("effect store") << hex("C56735313130" "0423400265") << hex("65822340") << int(Frame::Param);
        QTest::newRow("mp3 play") << hex("C56735313130" "043151" "0183") << hex("65823151") << int(Frame::Param);
    }
    void replies()
    {
        QFETCH(QByteArray, frame);
        QFETCH(QByteArray, reply);
        QFETCH(int, kind);
        StandInMixer mixer(0);
        // Keeps keep-alive status blocks, which the reports case sees after a connect, out of the
        // collected replies.
        mixer.setKeepAliveInterval(0);
        QVERIFY(mixer.listen());
        Client c;
        QVERIFY(c.open(mixer.port()));
        // Sent in two pieces: the parser waits for the whole frame.
        c.socket.write(frame.left(5));
        c.socket.flush();
        // The pause lets the first five bytes arrive on their own before the rest is sent.
        QTest::qWait(50);
        c.exchange(frame.mid(5), reply.size());
        QCOMPARE(c.collect(200), reply);
        // Two pieces still make one recorded frame, holding the bytes of the whole frame.
        QCOMPARE(mixer.frames().size(), 1);
        QCOMPARE(int(mixer.frames().first().kind), kind);
        QCOMPARE(mixer.frames().first().bytes, frame);
        QVERIFY(mixer.frames().first().checksumOk);
        QVERIFY2(mixer.errorList().isEmpty(), qPrintable(mixer.errorList().join('\n')));
    }

    // Once it listens the stand-in answers from a thread of its own,
    // whatever the thread that made it is doing: here it is blocked in
    // waits that run none of its events.
    void answersWhileItsCreatorIsBusy()
    {
        StandInMixer mixer(0);
        mixer.setKeepAliveInterval(0);
        QVERIFY(mixer.listen());
        Client c;
        QVERIFY(c.open(mixer.port()));
        c.socket.write(hex("C567353131300405027F86"));
        QVERIFY(c.socket.waitForBytesWritten(kWait));
        QByteArray in;
        while (in.size() < 4 && c.socket.waitForReadyRead(kWait))
            in += c.socket.readAll();
        QCOMPARE(in, hex("65820502"));
        // The acknowledged value was also stored: channel 5, code 0x02 now holds 0x7F.
        QCOMPARE(mixer.value(5, 0x02), 0x7F);
    }

    void badChecksumIsNotAcknowledged()
    {
        StandInMixer mixer(0);
        QVERIFY(mixer.listen());
        Client c;
        QVERIFY(c.open(mixer.port()));
        // The mute frame of the replies case with its last byte raised by one.
        c.socket.write(hex("C567353131300405027F87"));
        // QTRY_COMPARE runs events while it waits, so the frame gets read even though no reply
        // comes to wait for.
        QTRY_COMPARE_WITH_TIMEOUT(mixer.frames().size(), 1, kWait);
        QVERIFY(!mixer.frames().first().checksumOk);
        QVERIFY(!mixer.errorList().isEmpty());
        QCOMPARE(c.collect(300), QByteArray());
        // A rejected frame changes no value.
        QCOMPARE(mixer.value(5, 0x02), 0);
        // Garbage before a frame is kept aside; the frame still counts.
        mixer.clearFrames();
        // The two leading bytes are not a frame, yet the mute frame after them is still answered.
        QCOMPARE(c.exchange(hex("0102") + hex("C567353131300405027F86"), 4), hex("65820502"));
        QCOMPARE(mixer.stray(), hex("0102"));
    }

    // Each row sends one parameter frame, then reads the whole dump and checks the bytes at
    // offset. For example, fx send 3 of input 2 lands at 143 + 65 + 34 * 3 + 2 = 312. Effect 37,
    // block 3, parameter 10 lands at 143 + 3165 + 44 + 47 * 3 + 27 + 10 = 3530, inside the 3540
    // bytes.
    void dumpLayout_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QByteArray>("bytes");
        // Wraps paramFrame so that rows give the channel, the code and the value bytes as hex
        // text.
        auto f = [](int ch, int code, const char *values) {
            return StandInMixer::paramFrame(ch, code, hex(values));
        };
        QTest::newRow("mute 5") << f(5, 0x02, "7F") << 5 << hex("7F");
        QTest::newRow("pfl 47") << f(47, 0x03, "7F") << 48 + 47 << hex("7F");
        QTest::newRow("play device") << f(32, 0x2C, "02") << 97 << hex("02");
        QTest::newRow("mix to main 8") << f(46, 0x2F, "01") << 102 + 8 << hex("01");
        QTest::newRow("link input 5") << f(5, 0x43, "04") << 111 + 5 << hex("00");
        QTest::newRow("gain of the stereo input") << f(33, 0x14, "33") << kScene + 32 << hex("33");
        QTest::newRow("fx send 3 of input 2") << f(2, 0x16, "0355") << kScene + 65 + 34 * 3 + 2 << hex("55");
        QTest::newRow("aux send 4 of fx 37") << f(37, 0x1A, "0466") << kScene + 201 + 38 * 4 + 37 << hex("66");
        QTest::newRow("fx 34 to main, both runs") << f(34, 0x18, "007F") << kScene + 733 + 34 << hex("7F");
        QTest::newRow("fx 34 to main, right run") << f(34, 0x18, "007F") << kScene + 780 + 34 << hex("7F");
        QTest::newRow("aux 5/6 to main right") << f(46, 0x18, "0177") << kScene + 780 + 46 << hex("77");
        QTest::newRow("fader input 0") << f(0, 0x01, "40") << kScene + 861 << hex("40");
        QTest::newRow("low cut input 0") << f(0, 0x04, "0B27") << kScene + 862 << hex("0B27");
        QTest::newRow("delay input 33") << f(33, 0x29, "21") << kScene + 861 + 41 * 33 + 40 << hex("21");
        QTest::newRow("band 5 shape fx 35") << f(35, 0x0D, "02") << kScene + 2255 + 41 + 29 << hex("02");
        QTest::newRow("mf group 3") << f(40, 0x2B, "01") << kScene + 2375 + kDumpShift + 76 * 2 + 75 << hex("01");
        QTest::newRow("phase aux 5/6") << f(46, 0x13, "01") << kScene + 2679 + kDumpShift + 69 * 4 + 68 << hex("01");
        QTest::newRow("delay right main") << f(47, 0x2A, "19") << kScene + 3024 + kDumpShift + 138 << hex("19");
        QTest::newRow("pan main") << f(47, 0x28, "50") << kScene + 3024 + kDumpShift + 140 << hex("50");
        QTest::newRow("fx 37 block 3 parameter 10")
            << f(37, 0x3E, "030AFF") << kScene + 3165 + kDumpShift + 47 * 3 + 26 + 1 + 10 << hex("FF");
        QTest::newRow("band 2 of input 5")
            << hex("C56735313130" "08050B020378041AAB") << kScene + 861 + 41 * 5 + 8 + 2 << hex("78");
        QTest::newRow("band 2 frequency of input 5")
            << hex("C56735313130" "08050B020378041AAB") << kScene + 861 + 41 * 5 + 18 + 4 << hex("041A");
    }
    // Uses variant 1, whose 3540-byte dump is the layout the offsets are counted in.
    void dumpLayout()
    {
        QFETCH(QByteArray, frame);
        QFETCH(int, offset);
        QFETCH(QByteArray, bytes);
        StandInMixer mixer(1);
        mixer.setKeepAliveInterval(0);
        QVERIFY(mixer.listen());
        Client c;
        QVERIFY(c.open(mixer.port()));
        // Only the first two bytes are checked, as the rest of the reply depends on the frame.
        QCOMPARE(c.exchange(frame, 4).left(2), hex("6582"));
        // Command 0x31 with 0xFF asks for the dump. It comes as a four-byte reply followed by the
        // 3540 bytes.
        const QByteArray request = StandInMixer::commandFrame(0x31, 0xFF);
        const QByteArray got = c.exchange(request, 4 + 3540);
        QCOMPARE(got.size(), 4 + 3540);
        QCOMPARE(got.left(4), hex("658231FF"));
        QCOMPARE(got.mid(4 + offset, bytes.size()), bytes);
        // The dump sent over the socket must equal the one built directly, so each offset checks
        // both.
        QCOMPARE(got.mid(4), mixer.buildDump());
        // A scene has the same layout without the preamble and the 11-byte
        // tails of the effect channel blocks.
        if (offset >= kScene) {
            // Maps a dump offset to a scene offset. At 2255 + 4 * 41 = 2419 and beyond, past the
            // four channel blocks, the 44 tail bytes are subtracted; inside those blocks each
            // 41-byte block shrinks to 30. For band 5 shape of fx 35, o = 2255 + 41 + 29 = 2325 is
            // block 1, byte 29, so the scene offset is 2255 + 30 + 29 = 2314.
            int o = offset - kScene;
            if (o >= 2255 + 4 * 41)
                o -= kDumpShift;
            else if (o >= 2255)
                o = 2255 + 30 * ((o - 2255) / 41) + (o - 2255) % 41;
            QCOMPARE(mixer.buildScene().mid(o, bytes.size()), bytes);
        }
    }

    // A value is stored in scene 7, overwritten, and brought back by recalling scene 7.
    void sceneStoreRecallAndDspReady()
    {
        StandInMixer mixer(0);
        mixer.setKeepAliveInterval(0);
        // The 300 ms delay puts the DSP report after the recall reply, so it arrives in a write of
        // its own.
        mixer.setDspReadyDelay(300);
        QVERIFY(mixer.listen());
        Client c;
        QVERIFY(c.open(mixer.port()));
        QCOMPARE(c.exchange(StandInMixer::paramFrame(3, 0x01, hex("11")), 4), hex("65820301"));
        QCOMPARE(c.exchange(StandInMixer::commandFrame(0x33, 7), 3), hex("658233"));
        QCOMPARE(c.exchange(StandInMixer::paramFrame(3, 0x01, hex("22")), 4), hex("65820301"));
        QCOMPARE(mixer.value(3, 0x01), 0x22);
        QCOMPARE(c.exchange(StandInMixer::commandFrame(0x34, 7), 3), hex("658234"));
        QCOMPARE(mixer.value(3, 0x01), 0x11);
        // The DSP report comes later, in a write of its own.
        QCOMPARE(c.exchange(QByteArray(), 3), hex("65827F"));
    }

    void blocks()
    {
        StandInMixer source(0), mixer(0);
        mixer.setKeepAliveInterval(0);
        mixer.setDspReadyDelay(-1);
        QVERIFY(mixer.listen());
        Client c;
        QVERIFY(c.open(mixer.port()));
        // A scene block from another model replaces the carried fields.
        QByteArray scene = source.buildScene();
        // Offset 861 is the fader of input 0, as in the dumpLayout fader row, so the changed byte
        // shows up as value 0x5A of channel 0, code 0x01.
        scene[861] = char(0x5A); // fader of input 0
        QCOMPARE(c.exchange(kHeader + hex("FF32") + scene, 4), hex("6582FF32"));
        QCOMPARE(mixer.value(0, 0x01), 0x5A);
        QCOMPARE(mixer.buildScene(), scene);
        // An effect import with preset slot FF keeps the preset id.
        QCOMPARE(c.exchange(StandInMixer::paramFrame(35, 0x3C, hex("09")), 4 + 1 + 76).left(5), hex("6582233C4C"));
        QByteArray module(76, '\x03');
        // A first byte of 0xFF in an import keeps the preset id, so the stored module has 9 there,
        // the preset recalled just before.
        module[0] = char(0xFF);
        QCOMPARE(c.exchange(kHeader + hex("FF4323") + module, 4), hex("6582FF43"));
        QByteArray expected = module;
        expected[0] = char(9);
        QCOMPARE(mixer.buildFxModule(35), expected);
        // Recalling the preset answers with the module data.
        const QByteArray got = c.exchange(StandInMixer::paramFrame(35, 0x3C, hex("09")), 4 + 1 + 76);
        QCOMPARE(got, hex("6582233C4C") + expected);
        // Each block frame is recorded once, under its own kind.
        QCOMPARE(mixer.framesOf(Frame::SceneBlock).size(), 1);
        QCOMPARE(mixer.framesOf(Frame::FxImportBlock).size(), 1);
    }

    void misbehaviour()
    {
        StandInMixer mixer(0);
        mixer.setKeepAliveInterval(0);
        QVERIFY(mixer.listen());
        Client c;
        QVERIFY(c.open(mixer.port()));
        const QByteArray request = StandInMixer::commandFrame(0x31, 0xFF);
        // In overrun mode the variant 0 dump comes 100 bytes longer than its 3444; in short mode
        // it comes 100 bytes shorter. collect confirms that no more than that arrives.
        mixer.setDumpMode(StandInMixer::DumpMode::Overrun);
        c.exchange(request, 4 + 3544);
        QCOMPARE(c.collect(200).size(), 4 + 3544);
        mixer.setDumpMode(StandInMixer::DumpMode::Short);
        c.exchange(request, 4 + 3344);
        QCOMPARE(c.collect(200).size(), 4 + 3344);

        // Only the next acknowledgement is dropped; the same frame sent again is answered.
        mixer.dropNextAcks(1);
        const QByteArray mute = StandInMixer::paramFrame(5, 0x02, hex("7F"));
        c.in.clear();
        c.socket.write(mute);
        QCOMPARE(c.collect(300), QByteArray());
        QCOMPARE(c.exchange(mute, 4), hex("65820502"));

        mixer.setSilent(true);
        c.in.clear();
        c.socket.write(mute);
        QCOMPARE(c.collect(300), QByteArray());
        mixer.setSilent(false);

        // The next reply comes in two writes: its first two bytes, then the rest after 300 ms.
        mixer.splitNextReply(300);
        c.in.clear();
        c.socket.write(mute);
        // Appends on every try, so the check ends as soon as the first piece is in.
        QTRY_VERIFY_WITH_TIMEOUT(!(c.in += c.socket.readAll()).isEmpty(), kWait);
        QCOMPARE(c.in, hex("6582"));
        QCOMPARE(c.exchange(QByteArray(), 4), hex("0502"));
    }

    // Status blocks come only while connected: every 100 ms after connect, and none after
    // disconnect.
    void reports()
    {
        StandInMixer mixer(0);
        mixer.setKeepAliveInterval(100);
        QVERIFY(mixer.listen());
        Client c;
        QVERIFY(c.open(mixer.port()));
        QCOMPARE(c.exchange(StandInMixer::commandFrame(0x30, 0x7F), 4), hex("6582307F"));
        // Keep-alive status blocks once connected, with all 56 meters.
        const int statusSize = 3 + 12 + 1 + 5 + 1 + 11 + 56;
        QByteArray got = c.exchange(QByteArray(), 2 * statusSize);
        QVERIFY(got.startsWith(hex("39B500")));
        // The second block starts exactly at byte 89, so blocks follow each other with nothing
        // between them.
        QCOMPARE(got.indexOf(hex("39B500"), 1), statusSize);
        QCOMPARE(c.exchange(StandInMixer::commandFrame(0x30, 0x00), 4).right(4), hex("65823000"));
        // Takes in whatever was still in flight when the disconnect was answered; only the 400 ms
        // after that must be silent.
        c.collect(300);
        c.in.clear();
        QCOMPARE(c.collect(400), QByteArray()); // stopped on disconnect

        mixer.sendDeviceQuery();
        QCOMPARE(c.exchange(QByteArray(), 3), QByteArray(reinterpret_cast<const char *>(DeviceCheck::kDeviceQuery), 3));
        mixer.sendDisconnectReport();
        // The disconnect report is a status block followed by the four-byte disconnect reply.
        got = c.exchange(QByteArray(), statusSize + 4);
        QVERIFY(got.startsWith(hex("39B500")));
        QVERIFY(got.endsWith(hex("65823000")));
        mixer.sendSyncList({hex("05027F"), hex("031902C8")});
        got = c.exchange(QByteArray(), 11 + 12);
        QCOMPARE(got, hex("C567353131300405027F86") + hex("C56735313130050319" "02C8" "E6"));
        QCOMPARE(mixer.value(5, 0x02), 0x7F);
        // The identity answer from the program is recognised.
        c.socket.write(QByteArray(1, char(DeviceCheck::kIdentByte)) + char(DeviceCheck::kVariant0));
        QTRY_COMPARE_WITH_TIMEOUT(mixer.framesOf(Frame::Identity).size(), 1, kWait);
    }

    // Trailing bytes follow every whole write, the last piece of a cut one
    // only, and never raw bytes.
    void trailingBytes_data()
    {
        QTest::addColumn<QByteArray>("trail");
        QTest::newRow("00") << hex("00");
        QTest::newRow("CR LF") << hex("0D0A");
    }
    // A set trail must follow the handshake answer, a reply, the dump, a status block, a sync list
    // and the disconnect report, but not sendRaw.
    void trailingBytes()
    {
        QFETCH(QByteArray, trail);
        StandInMixer mixer(0);
        mixer.setKeepAliveInterval(0);
        mixer.setTrailingBytes(trail);
        QVERIFY(mixer.listen());
        Client c;
        QVERIFY(c.open(mixer.port()));
        const QByteArray probe(reinterpret_cast<const char *>(DeviceCheck::kProbe), 2);
        const QByteArray ident = QByteArray(1, char(DeviceCheck::kIdentByte)) + char(DeviceCheck::kVariant0);
        c.exchange(probe, 2 + trail.size());
        QCOMPARE(c.collect(200), ident + trail);
        c.exchange(StandInMixer::commandFrame(0x30, 0x7F), 4 + trail.size());
        QCOMPARE(c.collect(200), hex("6582307F") + trail);
        const QByteArray dump = hex("658231FF") + mixer.buildDump();
        c.exchange(StandInMixer::commandFrame(0x31, 0xFF), dump.size() + trail.size());
        QCOMPARE(c.collect(200), dump + trail);

        const QByteArray block = mixer.nextStatusBlock();
        c.in.clear();
        mixer.sendStatusBlock();
        QCOMPARE(c.exchange(QByteArray(), block.size() + trail.size()), block + trail);
        c.in.clear();
        // The second argument goes out ahead of the frames, as the expected bytes show. The trail
        // still comes once, behind them.
        mixer.sendSyncList({hex("05027F"), hex("050164")}, hex("0D0A"));
        const QByteArray sync = hex("0D0A") + StandInMixer::paramFrame(5, 2, hex("7F"))
                                + StandInMixer::paramFrame(5, 1, hex("64"));
        QCOMPARE(c.exchange(QByteArray(), sync.size() + trail.size()), sync + trail);
        c.in.clear();
        mixer.sendDisconnectReport(false);
        // With false the disconnect report is the four-byte reply alone, without a status block
        // before it.
        QCOMPARE(c.exchange(QByteArray(), 4 + trail.size()), hex("65823000") + trail);
        c.in.clear();
        mixer.sendRaw(hex("0102"));
        QCOMPARE(c.collect(200), hex("0102"));

        // A reply cut in two: the trailing bytes behind the second half.
        mixer.splitNextReply(300);
        c.in.clear();
        c.socket.write(StandInMixer::paramFrame(5, 2, hex("00")));
        QTRY_VERIFY_WITH_TIMEOUT(!(c.in += c.socket.readAll()).isEmpty(), kWait);
        QCOMPARE(c.in, hex("6582"));
        // The trail appears only after the second half of a cut reply.
        QCOMPARE(c.exchange(QByteArray(), 2 + trail.size()), hex("0502") + trail);
    }
};

QTEST_GUILESS_MAIN(TestStandInMixer)
#include "tst_standinmixer.moc"
