/*
 * Checks the byte frames AllData builds for parameter changes, and the replies it expects back,
 * against fixed hex strings. init resets the shared global records and fills them with distinct
 * values. Each data row then sets currentChannel as the copy source, builds a frame with
 * ParamCommand and a reply with ExpectedReply, and compares both. A value frame is the six-byte
 * head, then a length byte counting what follows, then channel, code, values and a one-byte
 * checksum. Further tests cover the scene and effect import frames, the lower-level builders, the
 * four-byte value list and reply codes.
 */
#include <QtTest>

#include "alldata.h"
#include "paramtable.h"

// Command frames and reply patterns: one row per code family, the checksum
// wrap, and the combinations that must build nothing.
namespace {
QByteArray hex(const char *h)
{
    return QByteArray::fromHex(h);
}
// Six bytes that every built frame begins with; the tables list only what follows them.
const char *kHead = "c56735313130";
} // namespace

class TestFrames : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // Resets the global records before each test. Every expected byte below depends on the
        // defaults set here plus the assignments that follow.
        AllData::InitRecords();
        currentChannel = 0;
        sceneBuffer.clear();
        fxDataBuffer.clear();
        // Distinct values so that a frame reading the wrong field shows.
        inputRecords[5].mute = 127;
        inputRecords[3].gateThreshold = 1;
        inputRecords[3].gateAttack = 2;
        inputRecords[3].gateHold = 3;
        inputRecords[3].gateRelease = 4;
        inputRecords[3].compThreshold = 5;
        inputRecords[3].compRatio = 6;
        inputRecords[3].compAttack = 7;
        inputRecords[3].compRelease = 8;
        inputRecords[3].compSwitch = 1;
        // 2855 is 0x0B27, sent high byte first as 0b 27 in the low cut row.
        inputRecords[0].lowCutFreq = 2855;
        inputRecords[7].delay = 33;
        inputRecords[7].fxSend[2] = 0x44;
        inputRecords[7].auxSend[4] = 0x55;
        inputRecords[7].auxPrePost[4] = 1;
        inputRecords[7].subSend[3] = 127;
        inputRecords[7].toMainL = 127;
        inputRecords[7].toMainR = 0;
        inputRecords[7].gain = 300; // only the low byte goes out
        inputRecords[7].linkPartner = 6;
        fxRecords[1].toMain = 99;
        fxRecords[1].presetId = 22;
        fxRecords[1].blockType[3] = 9;
        // Block parameters sit after a leading byte, so parameter 10 of block 3 is at index 11.
        // Index 0 is the block's switch, read by the block switch row on channel 37.
        fxRecords[3].block(3)[1 + 10] = 0xFF;
        fxRecords[3].block(1)[0] = 127;
        // Channels from 38 up map to outputRecords[ch - 38]: bus 40 is index 2, aux 42 is index 4
        // and main 47 is index 9.
        outputRecords[2].fader = 200;
        outputRecords[2].compThreshold = 11;
        outputRecords[2].compRatio = 12;
        outputRecords[2].compAttack = 13;
        outputRecords[2].compRelease = 14;
        outputRecords[2].mf = 3;
        outputRecords[9].delayLeft = 10;
        outputRecords[9].delayRight = 20;
        outputRecords[9].pan = 150;
        outputRecords[9].compSwitch = 1;
        outputRecords[8].toMainR = 127;
        outputRecords[4].phase = 127;
        // Indexed by the row's sub, not by its channel: the mix to main row uses channel 41 with
        // sub 3.
        mixToMain[3] = 1;
        mp3PlayMode = 2;
        playDevice = 1;
        recordDevice = 2;
        // Channel 34 sends footSwitch1 (03) and channel 36 sends footSwitch2 (04), as the two foot
        // switch rows show.
        footSwitch1 = 3;
        footSwitch2 = 4;
    }

    // Unused arguments are -1. extra carries a block parameter index or an effect import source,
    // and copySource is only read by the copy commands.
    void frames_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("ch");
        QTest::addColumn<int>("sub");
        QTest::addColumn<int>("extra");
        QTest::addColumn<int>("copySource");
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<QByteArray>("reply");
        auto row = [](const char *name, int type, int ch, int sub, int extra, const char *frame, const char *reply,
                      int copySource = 0) {
            // An empty frame string gives an empty QByteArray, not a bare head, so the rejected
            // rows demand that nothing at all is built.
            QTest::newRow(name) << type << ch << sub << extra << copySource
                                << (*frame ? hex(kHead) + hex(frame) : QByteArray()) << hex(reply);
        };
        using namespace ParamType;
        row("mute 5", Mute, 5, -1, -1, "0405027f86", "65820502");
        row("pfl fx 35", Pfl, 35, -1, -1, "0423037fa5", "65822303");
        row("fader bus 40", Fader, 40, -1, -1, "042801c8f1", "65822801");
        row("low cut 0 at 2855", LowCutFreq, 0, -1, -1, "0500040b2736", "65820004");
        row("high cut main", HighCutFreq, 47, -1, -1, "052f050b2766", "65822f05");
        // Band frames carry the band index and four values. The length byte 08 counts channel,
        // code, band, the four values and the checksum.
        row("eq band 2 of ch 5", EqBand, 5, 2, -1, "08050b020378041aab", "6582050b");
        row("eq band 30 of main", EqBand, 47, 30, -1, "082f0b1e03780b2705", "65822f0b");
        row("eq switch", EqSwitch, 36, -1, -1, "04240a002e", "6582240a");
        row("gate", Gate, 3, -1, -1, "070311010203041e", "65820311");
        row("gate switch", GateSwitch, 3, -1, -1, "0403100013", "65820310");
        row("comp input", Comp, 3, -1, -1, "07030f050607082c", "6582030f");
        row("comp sub group", Comp, 40, -1, -1, "07280f0b0c0d0e69", "6582280f");
        row("comp switch main", CompSwitch, 47, -1, -1, "042f0e013e", "65822f0e");
        row("cut types", LowCutType, 33, -1, -1, "0421060128", "65822106");
        row("high cut type", HighCutType, 33, -1, -1, "0421070129", "65822107");
        row("gain low byte", Gain, 7, -1, -1, "0407142c47", "65820714");
        row("delay input", Delay, 7, 5, -1, "0407292151", "65820729");
        row("delay main left", Delay, 47, 0, -1, "042f290a62", "65822f29");
        row("delay main right", Delay, 47, 1, -1, "042f2a146d", "65822f2a");
        row("phase aux", Phase, 42, -1, -1, "042a137fbc", "65822a13");
        row("pan input", Pan, 7, -1, -1, "0407156480", "65820715");
        row("pan main", Pan, 47, -1, -1, "042f2896ed", "65822f28");
        row("48V", Phantom48V, 7, -1, -1, "040727002e", "65820727");
        row("band 1 shape fx", Band1Shape, 34, -1, -1, "04220c7fad", "6582220c");
        row("band 5 shape", Band5Shape, 0, -1, -1, "04000d7f8c", "6582000d");
        // Left and right sends share code 0x18; the byte after it picks the side, 00 for left and
        // 01 for right.
        row("send L input", SendL, 7, 0, -1, "050718007f9e", "65820718");
        row("send L fx", SendL, 35, 0, -1, "05231800639e", "65822318");
        row("send R bus", SendR, 46, 1, -1, "052e18017fc6", "65822e18");
        row("aux send", AuxSend, 7, 4, -1, "05071a04557a", "6582071a");
        row("aux pre/post", AuxPrePost, 7, 4, -1, "05071b040127", "6582071b");
        row("sub send", SubSend, 7, 3, -1, "050719037fa2", "65820719");
        row("fx send", FxSend, 7, 2, -1, "050716024463", "65820716");
        row("mf", Mf, 40, -1, -1, "04282b0356", "6582282b");
        row("record device", RecordDevice, 47, -1, -1, "042f2d025e", "65822f2d");
        row("play device", PlayDevice, 32, -1, -1, "04202c014d", "6582202c");
        row("foot switch 1", FootSwitch, 34, -1, -1, "04222e0353", "6582222e");
        row("foot switch 2", FootSwitch, 36, -1, -1, "04242e0456", "6582242e");
        row("fx preset", FxPreset, 35, -1, -1, "04233c1675", "6582233c");
        row("fx block type", FxBlockType, 35, 3, -1, "05233d03096c", "6582233d");
        row("fx block switch", FxBlockSwitch, 37, 1, -1, "05253f017fe4", "6582253f");
        row("fx store", FxStore, 36, 25, -1, "042440197d", "65822440");
        // 25+3e+03+0a+ff is 0x16F, and only the low byte 6f goes out as the checksum.
        row("checksum wraps", FxBlockParam, 37, 3, 10, "06253e030aff6f", "6582253e");
        row("mp3 prev", Mp3Prev, '1', -1, -1, "0431510385", "65823151");
        row("mp3 record", Mp3Record, '1', -1, -1, "0431510486", "65823151");
        row("mp3 play mode", Mp3PlayMode, '1', -1, -1, "0431520285", "65823152");
        row("mix to main", MixToMain, 41, 3, -1, "04292f0159", "6582292f");
        row("link", Link, 7, -1, -1, "0407430650", "65820743");
        // Command frames have a length byte of 02 and no checksum. Their channel is the command
        // letter, and sub is its argument.
        row("connect", Command, '0', 0x7F, -1, "02307f", "658230");
        row("data request", Command, '1', 0xFF, -1, "0231ff", "658231ff");
        row("store scene", Command, '3', 12, -1, "02330c", "658233");
        row("recall scene", Command, '4', 12, -1, "02340c", "658234");
        row("data received", Command, '9', 0x7F, -1, "02397f", "658239");
        row("eq reset", Command, 'C', 40, -1, "024328", "65824328");
        // Source 40 (bus 2) is copied to bus index 2, sent as channel 40 (0x28). Between inputs
        // the next row sends sub 32 directly as 0x20.
        row("copy between buses", Command, 'A', 2, -1, "0441282891", "658241", 40);
        row("copy between inputs", Command, 'A', 32, -1, "0441052066", "658241", 5);

        // Combinations that address nothing build an empty frame.
        row("unknown type 12", 12, 5, -1, -1, "", "65820500");
        // ExpectedReply still answers from channel and code even when no frame can be built: 48 is
        // 0x30 and -1 is ff.
        row("channel 48", Mute, 48, -1, -1, "", "65823002");
        row("negative channel", Fader, -1, -1, -1, "", "6582ff01");
        // These rows pin the band limits per channel kind: band 5 fails on an input, 15 on a bus,
        // and 31 or -1 on main, while main accepts 30.
        row("eq band 5 on input", EqBand, 5, 5, -1, "", "6582050b");
        row("eq band 15 on bus", EqBand, 40, 15, -1, "", "6582280b");
        row("eq band 31 on main", EqBand, 47, 31, -1, "", "65822f0b");
        row("eq band -1", EqBand, 47, -1, -1, "", "65822f0b");
        row("gate on bus", Gate, 40, -1, -1, "", "65822811");
        row("comp on aux", Comp, 42, -1, -1, "", "65822a0f");
        row("comp switch on aux 5/6", CompSwitch, 46, -1, -1, "", "65822e0e");
        row("comp on fx", Comp, 34, -1, -1, "", "6582220f");
        row("gain on digital", Gain, 32, -1, -1, "", "65822014");
        row("delay on digital", Delay, 32, 0, -1, "", "65822029");
        row("pan on bus", Pan, 40, -1, -1, "", "65822815");
        row("send R on fx", SendR, 34, 1, -1, "", "65822218");
        row("aux 5", AuxSend, 7, 5, -1, "", "6582071a");
        row("aux -1", AuxPrePost, 7, -1, -1, "", "6582071b");
        row("sub 4", SubSend, 7, 4, -1, "", "65820719");
        row("fx send 4", FxSend, 7, 4, -1, "", "65820716");
        row("fx send on fx", FxSend, 34, 0, -1, "", "65822216");
        row("mf on aux", Mf, 42, -1, -1, "", "65822a2b");
        row("fx preset on input", FxPreset, 5, -1, -1, "", "6582053c");
        row("block 5", FxBlockType, 35, 5, -1, "", "6582233d");
        // Block 0 rejects parameter 4 and block 3 rejects 11, while the checksum row shows block 3
        // accepting 10.
        row("wahwah param 4", FxBlockParam, 35, 0, 4, "", "6582233e");
        row("reverb param 11", FxBlockParam, 35, 3, 11, "", "6582233e");
        row("param -1", FxBlockParam, 35, 3, -1, "", "6582233e");
        row("mix to main 9", MixToMain, 47, 9, -1, "", "65822f2f");
        row("link on stereo", Link, 33, -1, -1, "", "65822143");
        row("unknown command", Command, '7', 0, -1, "", "658237");
        row("copy from stereo", Command, 'A', 2, -1, "", "658241", 33);
        row("copy from fx", Command, 'A', 2, -1, "", "658241", 35);
        row("copy from main", Command, 'A', 2, -1, "", "658241", 47);
        row("copy to bus 9", Command, 'A', 9, -1, "", "658241", 40);
        row("copy to input 33", Command, 'A', 33, -1, "", "658241", 5);
        row("fx import of input", FxImport, 0xFF, 0x43, 33, "", "6582ff43");
    }
    void frames()
    {
        QFETCH(int, type);
        QFETCH(int, ch);
        QFETCH(int, sub);
        QFETCH(int, extra);
        QFETCH(int, copySource);
        QFETCH(QByteArray, frame);
        QFETCH(QByteArray, reply);
        // Copy commands take their source from this global rather than from an argument, so it
        // must be set before ParamCommand runs.
        currentChannel = copySource;
        // Comparing spaced hex strings makes a mismatch print as readable bytes.
        QCOMPARE(AllData::ParamCommand(type, ch, sub, extra).toHex(' '), frame.toHex(' '));
        QCOMPARE(AllData::ExpectedReply(ch, type, sub, extra).toHex(' '), reply.toHex(' '));
    }

    // Every value frame ends with the 8-bit sum of what follows its length.
    void checksumCoversBody()
    {
        for (int ch = 0; ch < kChannelCount; ++ch) {
            // Set inside the loop, so the value stays in place for every channel's pass.
            inputRecords[0].fader = 250;
            for (int type : {int(ParamType::Fader), int(ParamType::Mute), int(ParamType::LowCutFreq)}) {
                const QByteArray f = AllData::ParamCommand(type, ch, -1, -1);
                QVERIFY(f.size() > 8);
                // The length byte counts every byte after it, the checksum included.
                QCOMPARE(int(uchar(f[6])), f.size() - 7);
                unsigned sum = 0;
                // Sums from channel through the last value byte, leaving out the checksum at the
                // end.
                for (int i = 7; i < f.size() - 1; ++i)
                    sum += uchar(f[i]);
                QCOMPARE(uchar(f.back()), uchar(sum & 0xFF));
            }
        }
    }

    void sceneFrame()
    {
        // A known fill byte, so the test can tell the buffer's content was copied whole into the
        // frame.
        sceneBuffer = QByteArray(kSceneBlockSize, '\x5A');
        const QByteArray f = AllData::ParamCommand(ParamType::Scene, 0xFF, 0x32, -1);
        // Scene frames have the head, channel and sub bytes, then the raw block, with no length
        // byte or checksum.
        QCOMPARE(f.size(), 6 + 2 + kSceneBlockSize);
        QCOMPARE(f.left(8), hex(kHead) + hex("ff32"));
        QCOMPARE(f.mid(8), sceneBuffer);
        QCOMPARE(AllData::ExpectedReply(0xFF, ParamType::Scene, 0x32, -1), hex("6582ff32"));
    }

    void fxImportFrame()
    {
        // A changed effect value, so the block taken in the frame reflects the current record.
        fxRecords[1].lowCutFreq = 20;
        const QByteArray f = AllData::ParamCommand(ParamType::FxImport, 0xFF, 0x43, 35);
        QCOMPARE(f.size(), 6 + 3 + kFxDataBlockSize);
        QCOMPARE(f.left(9), hex(kHead) + hex("ff4323"));
        QCOMPARE(f.mid(9), fxDataBuffer);
        // ParamCommand leaves the block it sends in fxDataBuffer. The source channel 35 goes out
        // as the third byte, 0x23.
        QCOMPARE(fxDataBuffer, AllData::BuildFxDataBlock(35));
        QCOMPARE(AllData::ExpectedReply(0xFF, ParamType::FxImport, 0x43, 35), hex("6582ff43"));
    }

    void builders()
    {
        const char band[4] = {3, 120, 0x1A, 0x04};
        // The last two band bytes are written in reverse order: 0x1A, 0x04 come out as 04 1a.
        QCOMPARE(AllData::BuildBandFrame(4, 5, 0x0B, 2, band), hex(kHead) + hex("08050b020378041aab"));
        const char copy[2] = {0x28, 0x28};
        QCOMPARE(AllData::BuildCopyFrame(2, 0x41, copy), hex(kHead) + hex("0441282891"));
        const char cmd[2] = {0x31, char(0xFF)};
        QCOMPARE(AllData::BuildCommandFrame(2, cmd), hex(kHead) + hex("0231ff"));
        // A null value pointer builds nothing.
        QVERIFY(AllData::BuildParamFrame(2, 5, 1, nullptr).isEmpty());
        // A band frame must carry four values; a count of 3 builds nothing.
        QVERIFY(AllData::BuildBandFrame(3, 5, 0x0B, 1, band).isEmpty());
    }

    // Four value bytes are a frame's most; a fifth is kept out of the
    // bytes and marks the values overfull instead.
    void valuesHoldFourBytes()
    {
        ParamTable::Values v;
        // Each value keeps only its low byte: 0x1A3 becomes a3 and -1 becomes ff.
        v << 1 << 2 << 0x1A3 << -1;
        QCOMPARE(v.size(), 4);
        QVERIFY(!v.isOverfull());
        QCOMPARE(QByteArray(v.data(), v.size()), hex("0102a3ff"));
        v << 5;
        QCOMPARE(v.size(), 4);
        QVERIFY(v.isOverfull());
        QCOMPARE(QByteArray(v.data(), v.size()), hex("0102a3ff"));
    }

    void replyCodes()
    {
        // Delay on a bus takes the sub as left/right, so sub 1 gives 0x2A. On input 7 the sub is
        // ignored and the code stays 0x29.
        QCOMPARE(AllData::ReplyCode(ParamType::Delay, 40, 1), 0x2A);
        QCOMPARE(AllData::ReplyCode(ParamType::Delay, 7, 1), 0x29);
        QCOMPARE(AllData::ReplyCode(ParamType::Command, '1', 0xFF), 0xFF);
        // Store scene has code 0, and its expected reply in the table ends after the command byte
        // (658233).
        QCOMPARE(AllData::ReplyCode(ParamType::Command, '3', 5), 0);
        QCOMPARE(AllData::ReplyCode(ParamType::Mp3Play, '1', -1), 0x51);
    }
};

// Runs without a QApplication, so nothing under test here may need one.
QTEST_APPLESS_MAIN(TestFrames)
#include "tst_frames.moc"
