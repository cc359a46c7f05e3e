// The receive parser driven block by block without a link: a table of
// blocks and the actions they must cause, then the record changes of the
// copy and EQ reset acknowledgements and of a dump.

#include <QtTest>

#include "alldata.h"
#include "commandqueue.h"
#include "devicecheck.h"
#include "globals.h"
#include "receiveparser.h"
#include "recordinghost.h"
#include "standinmixer.h"

namespace {

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

QByteArray filled(int n, char value = 0x01)
{
    return QByteArray(n, value);
}

// One sync frame: header, length, channel, code, values, checksum.
QByteArray syncFrame(int ch, int code, const QByteArray &values)
{
    QByteArray f(frameHeader, kFrameHeaderSize);
    f.append(char(values.size() + 3));
    f.append(char(ch));
    f.append(char(code));
    f.append(values);
    int sum = ch + code;
    for (char c : values)
        sum += static_cast<unsigned char>(c);
    f.append(char(sum & 0xFF));
    return f;
}

// An MP3 status block (pattern included) of status 2 with empty names and,
// when meters is true, the 56 meter bytes.
QByteArray mp3Block(bool meters)
{
    QByteArray b = hex("39b500") + hex("4030010200030001000a0064") + hex("00") + hex("00");
    if (meters)
        b.append(filled(56, 0x22));
    return b;
}

// A status block of exactly 96 bytes, names included.
QByteArray mp3Block96()
{
    const QByteArray folder("MUSIC"), song("A song of eighteen");
    QByteArray b = hex("39b500") + hex("4030010200030001000a0064");
    b.append(char(folder.size())).append(folder).append(char(song.size())).append(song);
    b.append(filled(56, 0x22));
    Q_ASSERT(b.size() == 96);
    return b;
}

// A sound dump, as the stand-in mixer builds it from its own model.
QByteArray standInDump(int size)
{
    return StandInMixer(size == kDumpSizeWithLinks ? 1 : 0).buildDump();
}

void setLink(bool up)
{
    CommandQueue::shared().open(up);
}

} // namespace

class TestReceiveParser : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        AllData::InitRecords();
        deviceVariant = 0;
        sceneBuffer.clear();
        currentChannel = 0;
        copyTarget = -1;
        setLink(true);
    }
    void cleanup() { setLink(false); }

    void blocks_data()
    {
        QTest::addColumn<QList<QByteArray>>("blocks"); // an empty block: the link went down
        QTest::addColumn<int>("variant");
        QTest::addColumn<bool>("withScene");
        QTest::addColumn<QStringList>("expected");

        const QByteArray dumpStart = hex("658231ff");
        const QByteArray d0 = standInDump(kDumpSizeWithoutLinks);
        const QByteArray d1 = standInDump(kDumpSizeWithLinks);
        // The status block's pattern among the dump's bytes (the gains of
        // inputs 1-3), which must not end the dump.
        const QByteArray d0p = QByteArray(d0).replace(111, 3, hex("39b500"));
        const QByteArray scene = filled(kSceneBlockSize, 0);
        const QByteArray fx76 = filled(kFxDataBlockSize, 0x05);
        const QByteArray query(reinterpret_cast<const char *>(DeviceCheck::kDeviceQuery), 3);
        auto row = [](const char *name, QList<QByteArray> blocks, QStringList expected, int variant = 0,
                      bool withScene = false) {
            QTest::newRow(name) << blocks << variant << withScene << expected;
        };

        // Path A: the block begins with 65 82 and holds no MP3 status block.
        row("A1 connection confirmed", {hex("6582307f")}, {"confirmed log"});
        row("A2 disconnect report at the start", {hex("65823000")}, {"disconnect"});
        row("A2 connect, other value", {hex("6582300a")}, {});
        row("A3 dump in one block", {dumpStart + d0}, {"dump"});
        // The variant's size decides where the 96 bytes after it begin a
        // message; otherwise a block of exactly the larger size is that dump.
        row("A3 dump of the other size in one block", {dumpStart + d0 + filled(96)}, {"dump"});
        row("A3 larger dump and one more byte", {dumpStart + d0 + filled(97)}, {"dump overrun"});
        row("A4 re-read", {hex("65823405")}, {"reread"});
        row("A5 scene stored", {hex("65823301")}, {"scene stored"});
        row("A6 copy done", {hex("65824101")}, {"copy done"});
        row("A7 EQ reset", {hex("65824305")}, {"eq reset 5"});
        row("A7 EQ reset without its channel byte", {hex("658243")}, {});
        row("A8 scene recall done", {hex("6582ff32")}, {"scene done"}, 0, true);
        row("A8 whatever P0", {hex("65823132")}, {"scene done"}, 0, true);
        row("A8 stray, no scene sent", {hex("6582ff32")}, {});
        row("A8 scene applied once", {hex("6582ff32"), hex("6582ff32")}, {"scene done"}, 0, true);
        row("A9 effect data", {hex("6582233c4c") + fx76}, {"fx data 1"});
        row("A10 effect data, other channel", {hex("6582263c4c") + fx76}, {});
        row("A11 effect stored", {hex("65822240")}, {"fx stored"});
        row("A12 DSP ready", {hex("65827f")}, {"dsp ready"});
        row("DSP ready before a status block", {hex("65827f") + mp3Block(true)}, {"dsp ready", "mp3 2 meters"});
        row("DSP ready behind a status block", {mp3Block(true) + hex("65827f")}, {"mp3 2 meters", "dsp ready"});
        row("DSP ready behind a reply", {hex("65823301") + hex("65827f")}, {"scene stored", "dsp ready"});
        row("DSP ready behind a sync list", {hex("00") + syncFrame(5, 2, hex("7f")) + hex("65827f")},
            {"sync 5 2 127 0 0 0 0", "dsp ready"});
        row("A13 anything else", {hex("65825050")}, {});
        row("A nothing after 65 82", {hex("6582")}, {});
        // 65 82 in front of a sync frame begin no reply: skipped.
        row("A sync list, then the confirmation",
            {hex("6582") + syncFrame(5, 2, hex("7f")) + hex("6582307f")}, {"sync 5 2 127 0 0 0 0", "confirmed"});
        row("A sync list followed by nothing", {hex("6582") + syncFrame(5, 2, hex("7f")) + syncFrame(3, 25, hex("02c8"))},
            {"sync 5 2 127 0 0 0 0", "sync 3 25 2 200 0 0 0"});

        // Messages after others in a read: each acted on, in order.
        row("B1 confirmed after a status block", {mp3Block(true) + hex("6582307f")}, {"mp3 2 meters", "confirmed"});
        row("B1 disconnect report", {mp3Block(true) + hex("65823000")}, {"mp3 2 meters", "disconnect"});
        row("B1 value byte in the next read", {mp3Block(true) + hex("658230"), hex("00")}, {"mp3 2 meters", "disconnect"});
        row("B1 value byte not yet read", {mp3Block(true) + hex("658230")}, {"mp3 2 meters"});
        row("B1 other value", {hex("006582300a")}, {});
        row("B2 re-read", {hex("0065823401")}, {"reread"});
        row("B3 EQ reset", {hex("006582432f")}, {"eq reset 47"});
        row("B3 EQ reset without its channel byte", {hex("00658243")}, {});
        row("B4 scene stored", {hex("00658233")}, {"scene stored"});
        row("B5 copy done", {hex("00658241")}, {"copy done"});
        row("B6 scene recall done", {hex("006582ff32")}, {"scene done"}, 0, true);
        row("B7 effect stored", {hex("0065822440")}, {"fx stored"});
        row("B8 effect data", {hex("006582253c4c") + fx76}, {"fx data 3"});
        row("B8 effect data, length beyond the block", {hex("006582243cff") + fx76}, {"fx data 2"});
        row("B9 sync list", {hex("00") + syncFrame(40, 1, hex("fa"))}, {"sync 40 1 250 0 0 0 0"});
        row("B9 sync list behind a reply", {hex("00658233") + syncFrame(5, 2, hex("7f"))},
            {"scene stored", "sync 5 2 127 0 0 0 0"});
        row("B10 status block", {mp3Block(true)}, {"mp3 2 meters"});
        row("B10 status block, first bytes 65 82", {hex("6582") + mp3Block(true)}, {"mp3 2 meters"});
        // A status block the next read does not go on with: dropped when
        // its names are not whole, read as it stands when only meters lack.
        row("B10 status block cut short, not continued", {hex("39b50040"), mp3Block(true), mp3Block(true)},
            {"mp3 2 meters", "mp3 2 meters"});
        row("B10 status block without meters, not continued", {mp3Block(false), mp3Block(true)},
            {"mp3 2", "mp3 2 meters"});
        // Until a later read shows it is not going on, a status block
        // without its meters holds what comes after it: nothing is lost.
        row("B10 status block without meters, then a short read", {mp3Block(false), hex("65827f"), mp3Block(true)},
            {"mp3 2", "dsp ready", "mp3 2 meters"});
        row("B10 status block cut in its meters, continued", {mp3Block(true).left(40), mp3Block(true).mid(40)},
            {"mp3 2 meters"});
        row("B11 nothing known", {hex("010203")}, {});
        row("identity query, then re-read", {query + hex("658234")}, {"write 5730", "reread"});
        row("identity query, variant 1", {query}, {"write 5731"}, 1);

        // The full dump.
        row("dump in pieces", {dumpStart + d0.left(1000), d0.mid(1000, 1000), d0.mid(2000, 1000), d0.mid(3000)}, {"dump collected"});
        row("dump in pieces, variant 1", {dumpStart + d1.left(2000), d1.mid(2000)}, {"dump collected"}, 1);
        row("bytes after a collected dump are the next messages",
            {dumpStart + d0.left(1000), d0.mid(1000, 1000), d0.mid(2000, 1000), d0.mid(3000) + hex("65823405")},
            {"dump collected", "reread"});
        row("dump start at the end of a block", {dumpStart, d0}, {"dump collected"});
        row("dump piece holding 39 B5 00", {dumpStart + d0p.left(1000), d0p.mid(1000)}, {"dump collected"});
        row("dump in one block holding 39 B5 00", {dumpStart + d0p}, {"dump"});
        row("dump first part longer than the dump", {dumpStart + d0 + filled(156), hex("00")}, {"dump overrun"});
        row("blocks after a dump are parsed", {dumpStart + d0, hex("658234")}, {"dump", "reread"});
        row("stale dump dropped when the link went down",
            {dumpStart + d0.left(1000), QByteArray(), hex("6582307f")}, {"confirmed log"});
        // A first block of exactly either size is that dump, whatever the
        // handshake named.
        row("variant 1, the smaller dump in one block", {dumpStart + d0, mp3Block(true)}, {"dump", "mp3 2 meters"}, 1);
        row("variant 1 collects its own size", {dumpStart + d1.left(3000), d1.mid(3000)}, {"dump collected"}, 1);
        // A read of the dump that begins with the status block's pattern is
        // dump data: only whole messages from its first byte are reports.
        row("dump read beginning with 39 B5 00", {dumpStart + d0p.left(111), d0p.mid(111)}, {"dump collected"});
        row("dump read beginning with 39 B5 00, then a status block",
            {dumpStart + d0p.left(111), d0p.mid(111), mp3Block(true)}, {"dump collected", "mp3 2 meters"});
        row("dump read that is a whole status block", {dumpStart + d0.left(1000), mp3Block96()},
            {"dump overrun"});

        // The dump's reply wherever it starts, also across a read boundary.
        row("dump reply after a status block", {mp3Block(true) + dumpStart + d0}, {"mp3 2 meters", "dump"});
        row("dump reply after a status block, collected",
            {mp3Block(true) + dumpStart + d0.left(500), d0.mid(500)}, {"mp3 2 meters", "dump collected"});
        row("dump reply after a sync list", {syncFrame(5, 2, hex("7f")) + dumpStart + d0},
            {"sync 5 2 127 0 0 0 0", "dump"});
        row("dump reply split 65 | 82 31 FF", {mp3Block(true) + hex("65"), hex("8231ff") + d0},
            {"mp3 2 meters", "dump"});
        row("dump reply split 65 82 | 31 FF", {mp3Block(true) + hex("6582"), hex("31ff") + d0},
            {"mp3 2 meters", "dump"});
        row("dump reply split 65 82 31 | FF", {mp3Block(true) + hex("658231"), hex("ff") + d0.left(3000), d0.mid(3000)},
            {"mp3 2 meters", "dump collected"});
        row("dump reply one byte a read", {mp3Block(true) + hex("65"), hex("82"), hex("31"), hex("ff") + d0},
            {"mp3 2 meters", "dump"});
        row("dump reply over four reads, dump in pieces", {hex("65"), hex("82"), hex("31"), hex("ff"), d0.left(1000), d0.mid(1000)},
            {"dump collected"});
        row("start of a reply completed by the next read", {hex("0065"), hex("823000")}, {"disconnect"});
        row("start of a reply completed after two reads", {hex("0065"), hex("82"), hex("3405")}, {"reread"});
        row("start of a reply the next read does not go on with", {hex("6582"), mp3Block(true)}, {"mp3 2 meters"});
        row("split reply forgotten when the link went down", {hex("6582"), QByteArray(), hex("31ff") + filled(3444)}, {});
        row("status block right after the dump's last byte", {dumpStart + d0 + mp3Block(true)},
            {"dump", "mp3 2 meters"});
        row("status block right after a collected dump's last byte",
            {dumpStart + d0.left(1000), d0.mid(1000) + mp3Block(true)}, {"dump collected", "mp3 2 meters"});
        row("3444-byte dump followed by 96 bytes", {dumpStart + d0 + mp3Block96()}, {"dump", "mp3 2 meters"});
        row("DSP ready right after the dump", {dumpStart + d0 + hex("65827f")}, {"dump", "dsp ready"});

        row("identity query right after the dump's last byte", {dumpStart + d0.left(2000), d0.mid(2000) + query},
            {"dump collected", "write 5730"});
        row("sync list right after the dump's last byte", {dumpStart + d0 + syncFrame(5, 2, hex("7f"))},
            {"dump", "sync 5 2 127 0 0 0 0"});
        // The read ended inside the next message's first bytes.
        row("dump, then 39 of a status block", {dumpStart + d0.left(3000), d0.mid(3000) + hex("39")},
            {"dump collected"});
        row("dump, then 65 of a reply", {dumpStart + d0 + hex("65"), hex("823405")}, {"dump", "reread"});

        // Every field takes any byte: values the program never writes.
        const int inputBlock1 = 111 + 861; // input 1's channel block in the smaller dump
        const QByteArray cut200 = QByteArray(d0).replace(inputBlock1 + 3, 1, hex("c8"));
        row("dump with cut type 200", {dumpStart + cut200}, {"dump"});
        row("collected dump with cut type 200", {dumpStart + cut200.left(1000), cut200.mid(1000)},
            {"dump collected"});
        row("messages after a dump with cut type 200", {dumpStart + cut200 + hex("658234")}, {"dump", "reread"});
        row("dump with a Q of 0", {dumpStart + QByteArray(d0).replace(inputBlock1 + 13, 1, hex("00"))}, {"dump"});

        // A dump the mixer cut short is found by its framing: a status block
        // where the dump should go on, or bytes after its last byte that
        // begin no message. Nothing of it is taken, nothing after it acted on.
        const QByteArray lost = QByteArray(d0).remove(1700, 1);
        row("dump that lost a byte, then a status block", {dumpStart + lost, mp3Block(true)}, {"dump overrun"});
        row("dump that lost a byte, a status block in the same read", {dumpStart + lost + mp3Block(true)},
            {"dump overrun"});
        row("dump 40 bytes short, then status blocks", {dumpStart + d0.left(3404), mp3Block(true), mp3Block(true)},
            {"dump overrun", "mp3 2 meters"});
        row("variant 1 dump a byte short at its end, then a status block",
            {dumpStart + d1.left(3539), mp3Block(true)}, {"dump overrun"}, 1);
        row("dump a byte short at its end, then a status block", {dumpStart + d0.left(3443), mp3Block(true)},
            {"dump overrun"});
        row("variant 1 dump that lost a byte",
            {dumpStart + QByteArray(d1).remove(1700, 1), mp3Block(true)}, {"dump overrun"}, 1);
        row("collected dump completed from the middle of a message",
            {dumpStart + d0.left(3000), d0.mid(3000, 400), mp3Block(true).mid(30) + mp3Block(true) + hex("658234")},
            {"dump overrun"});
        // What framing cannot tell: a dump that took all of a reply but the
        // last few bytes, which may as well be a bridge's stray bytes.
        row("collected dump short by all of a reply but two bytes",
            {dumpStart + d0.left(3000), d0.mid(3000, 400), mp3Block(true).mid(30) + hex("658234"), mp3Block(true)},
            {"dump collected", "mp3 2 meters"});
        const QByteArrayList thirtyThree = QVector<QByteArray>(33, mp3Block96()).toList();
        row("1000 bytes of dump, then 33 status blocks in one read", {dumpStart + d0.left(1000) + thirtyThree.join()},
            {"dump overrun"});
        // The blocks after the overrun are parsed as ever, and nothing is
        // collected any more.
        const QByteArrayList three = QVector<QByteArray>(3, mp3Block(true)).toList();
        row("1000 bytes of dump, then a status block a read", QByteArrayList{dumpStart + d0.left(1000)} + three,
            {"dump overrun", "mp3 2 meters", "mp3 2 meters"});
        row("dump short by two status blocks, then one a read",
            QByteArrayList{dumpStart + d0.left(kDumpSizeWithoutLinks - 2 * mp3Block(true).size())} + three,
            {"dump overrun", "mp3 2 meters", "mp3 2 meters"});
        // What framing cannot tell: a dump short by exactly the status
        // blocks that came in the same read as its tail.
        row("dump short by the status blocks in its last read",
            {dumpStart + d0.left(2000), d0.mid(2000, kDumpSizeWithoutLinks - 2000 - 2 * mp3Block(true).size())
                                             + mp3Block(true) + mp3Block(true)},
            {"dump collected"});

        // Bytes inside one message never count as another. Effect data of an
        // ordinary EQ: band 1 at frequency index 101, band 2 at gain index
        // 130 with Q 4.8, which hold 65 82 30 00; with Q 12.7, 65 82 7F.
        QByteArray fxHolding = fx76;
        fxHolding.replace(56, 8, hex("78300065" "82300000"));
        const QByteArray fxReply = hex("6582223c4c") + fxHolding;
        QByteArray fxDsp = fx76;
        fxDsp.replace(56, 8, hex("78300065" "827f0000"));
        row("effect data holding the disconnect report, then a status block", {fxReply + mp3Block(true)},
            {"fx data 0", "mp3 2 meters"});
        row("a status block, then effect data holding the disconnect report", {mp3Block(true) + fxReply},
            {"mp3 2 meters", "fx data 0"});
        row("effect data holding the disconnect report over two reads", {fxReply.left(40), fxReply.mid(40)},
            {"fx data 0"});
        row("effect data cut right in front of the pattern they hold",
            {mp3Block(true) + fxReply.left(5 + 59), fxReply.mid(5 + 59) + mp3Block(true)},
            {"mp3 2 meters", "fx data 0", "mp3 2 meters"});
        row("effect data holding the DSP report", {hex("6582223c4c") + fxDsp}, {"fx data 0"});
        // A recording at 9:15:28 (82 30) of file 101 (00 65), folder name
        // empty: 65 82 30 00 inside a status block.
        const QByteArray recording = hex("39b500" "40300103" "0003" "0065" "8230" "00" "00") + filled(56, 0x22);
        row("recording status block holding the disconnect report", {recording, recording.left(20), recording.mid(20)},
            {"mp3 3 meters", "mp3 3 meters"});
        // Totals of 9:15:32 (82 34) and 9:15:47 (82 43) after 1:41 played
        // (00 65), the folder name empty.
        const QByteArray playing = hex("39b500" "40300101" "0003" "0001" "0065" "8234" "00" "00") + filled(56, 0x22);
        const QByteArray eqTotal = hex("39b500" "40300101" "0003" "0001" "0065" "8243" "00" "00") + filled(56, 0x22);
        row("status blocks holding a re-read and an EQ reset", {playing + eqTotal}, {"mp3 1 meters", "mp3 1 meters"});
        const QByteArray queryName = hex("39b500" "403001020003000100100020" "03") + query + hex("00") + filled(56, 0x22);
        row("status block whose folder name is the identity query", {queryName}, {"mp3 2 meters"});
        row("status block and a sync list in one read", {mp3Block(true) + syncFrame(5, 2, hex("7f"))},
            {"mp3 2 meters", "sync 5 2 127 0 0 0 0"});
        row("sync list, effect data and a status block in one read",
            {syncFrame(5, 2, hex("7f")) + fxReply + mp3Block(true)},
            {"sync 5 2 127 0 0 0 0", "fx data 0", "mp3 2 meters"});
        row("identity query between status blocks", {mp3Block(true) + query + mp3Block(true)},
            {"mp3 2 meters", "write 5730", "mp3 2 meters"});
        // A length byte that promised more than the 76 bytes the read held.
        row("effect data longer than their length byte says, not continued",
            {hex("6582233c64") + fx76, mp3Block(true)}, {"fx data 1", "mp3 2 meters"});
        row("sync frame without its checksum, not continued", {syncFrame(5, 2, hex("7f")).chopped(1), mp3Block(true)},
            {"sync 5 2 127 0 0 0 0", "mp3 2 meters"});
        // Bytes that begin no message are skipped up to where whole messages
        // follow; a pattern among them is acted on only when what follows
        // it is whole messages, with no more than a few stray bytes between
        // them: a byte that begins no message costs no message beside it.
        row("bytes of no message, then a status block", {hex("0102030405") + mp3Block(true)}, {"mp3 2 meters"});
        row("a reply between stray bytes", {hex("0165823402ff") + mp3Block(true)}, {"reread", "mp3 2 meters"});
        row("a reply among bytes of no message", {hex("0165823402ffffffffff") + mp3Block(true)}, {"mp3 2 meters"});
        row("a reply among bytes of no message at the end", {hex("0165823402ffffffffff")}, {});
        row("a reply after bytes of no message", {hex("01ff") + hex("65823402") + mp3Block(true)},
            {"reread", "mp3 2 meters"});
        // Replies of three or four bytes: the reading that makes the read
        // messages wins.
        row("three-byte replies one after another", {hex("658233") + hex("658234") + hex("65827f")},
            {"scene stored", "reread", "dsp ready"});
        row("three-byte reply, then a status block", {hex("658241") + mp3Block(true)}, {"copy done", "mp3 2 meters"});
        row("three-byte reply, then the start of a status block", {hex("658234") + hex("39"), mp3Block(true).mid(1)},
            {"reread", "mp3 2 meters"});
        row("four-byte reply whose last byte begins a message", {hex("65823439"), mp3Block(true)},
            {"reread", "mp3 2 meters"});
        row("connect answer cut after 65 82 30", {hex("658230"), hex("7f") + mp3Block(true)},
            {"confirmed log", "mp3 2 meters"});
        row("EQ reset's channel in the next read", {hex("658243"), hex("05")}, {"eq reset 5"});
        // The smaller dump followed in its read by whole messages that make
        // the larger size, under a handshake that named the smaller.
        const QByteArray sync2 = syncFrame(5, 2, hex("7f")) + syncFrame(3, 25, hex("02c8"));
        Q_ASSERT(mp3Block(true).size() + sync2.size() == 96);
        row("smaller dump, a status block and two sync frames", {dumpStart + d0 + mp3Block(true) + sync2},
            {"dump", "mp3 2 meters", "sync 5 2 127 0 0 0 0", "sync 3 25 2 200 0 0 0"});
        QByteArray block92 = mp3Block96();
        block92.remove(22, 4); // four letters fewer in the song's name
        block92[21] = char(14);
        row("smaller dump, a status block and the disconnect report", {dumpStart + d0 + block92 + hex("65823000")},
            {"dump", "mp3 2 meters", "disconnect"});
        row("larger dump under variant 1 whose last bytes are messages", {dumpStart + d0 + mp3Block(true) + sync2},
            {"dump"}, 1);

        // A byte that begins no message costs no message beside it: a
        // bridge's 00 or CR LF behind each write.
        const QByteArray sync5 = syncFrame(5, 2, hex("7f"));
        const QByteArray sync3 = syncFrame(3, 25, hex("02c8"));
        row("connect answer and a stray byte", {hex("6582307f00")}, {"confirmed log"});
        row("disconnect report and a stray byte", {hex("6582300000")}, {"disconnect"});
        row("status blocks each with a stray byte", {mp3Block(true) + hex("00") + mp3Block(true) + hex("00") + mp3Block(true) + hex("00")},
            {"mp3 2 meters", "mp3 2 meters", "mp3 2 meters"});
        row("status block and a stray byte a read", {mp3Block(true) + hex("00"), mp3Block(true) + hex("00"), mp3Block(true) + hex("00")},
            {"mp3 2 meters", "mp3 2 meters", "mp3 2 meters"});
        row("sync frames and CR LF", {sync5 + sync3 + hex("0d0a")}, {"sync 5 2 127 0 0 0 0", "sync 3 25 2 200 0 0 0"});
        row("CR LF behind each sync frame", {sync5 + hex("0d0a") + sync3 + hex("0d0a"), sync5 + hex("0d0a")},
            {"sync 5 2 127 0 0 0 0", "sync 3 25 2 200 0 0 0", "sync 5 2 127 0 0 0 0"});
        row("replies between stray bytes", {hex("00658241000d65823305ff") + mp3Block(true) + hex("0a")},
            {"copy done", "scene stored", "mp3 2 meters"});
        // Stray bytes behind the dump's last byte are told from the rest of
        // the dump by what comes after them.
        row("dump and a stray byte", {dumpStart + d0 + hex("00"), mp3Block(true)}, {"dump", "mp3 2 meters"});
        row("dump and a stray byte a read, then a status block",
            {dumpStart + d0 + hex("00"), hex("0d"), hex("0a"), mp3Block(true).left(10), mp3Block(true).mid(10)},
            {"dump", "mp3 2 meters"});
        row("dump followed by more of it one byte a read", {dumpStart + d0 + hex("00"), hex("01"), hex("02"), hex("03"), hex("04")},
            {"dump overrun"});
        row("dump, a stray byte and the next read not a message", {dumpStart + d0 + hex("00"), filled(40)},
            {"dump overrun"});
        row("dump, a stray byte and a status block", {dumpStart + d0 + hex("00") + mp3Block(true) + hex("00")},
            {"dump", "mp3 2 meters"});
        row("collected dump and a stray byte", {dumpStart + d0.left(2000), d0.mid(2000) + hex("00"), mp3Block(true)},
            {"dump collected", "mp3 2 meters"});
        row("dump and CR LF", {dumpStart + d0 + hex("0d0a"), mp3Block(true)}, {"dump", "mp3 2 meters"});
        row("dump, CR LF and a status block", {dumpStart + d0 + hex("0d0a") + mp3Block(true) + hex("0d0a")},
            {"dump", "mp3 2 meters"});
        row("dump and more stray bytes than stand between messages", {dumpStart + d0 + hex("0d0a0d0a0d")},
            {"dump overrun"});

        // Read as they stand, over any number of reads: a status block that
        // lacks only its meters, effect data with their 76 bytes where the
        // length byte promised 100.
        const QByteArray named = mp3Block96().left(40);
        row("status block without meters over three reads", {named.left(10), named.mid(10, 20), named.mid(30), mp3Block(true)},
            {"mp3 2", "mp3 2 meters"});
        const QByteArray fx100 = hex("6582233c64") + fx76;
        row("effect data of length 100 cut at byte 30", {fx100.left(30), fx100.mid(30), mp3Block(true)},
            {"fx data 1", "mp3 2 meters"});
        row("effect data of length 100 over three reads", {fx100.left(30), fx100.mid(30, 20), fx100.mid(50), mp3Block(true)},
            {"fx data 1", "mp3 2 meters"});

        // Evidence about a dump is whole messages of their own lengths: a
        // dump read that begins with a reading taking every byte to the
        // end, or a message the read's end cuts, is dump data.
        const QByteArray d0r = QByteArray(d0).replace(1000, 4, dumpStart);
        row("dump read beginning with 65 82 31 FF", {dumpStart + d0r.left(1000), d0r.mid(1000)}, {"dump collected"});
        const QByteArray d0f = QByteArray(d0).replace(1000, 5, hex("6582223c80"));
        row("dump read beginning with effect data of length 128", {dumpStart + d0f.left(1000), d0f.mid(1000)},
            {"dump collected"});
        row("dump read that is a status block cut in its meters",
            {dumpStart + d0.left(3000), mp3Block(true).left(40), d0.mid(3040)}, {"dump collected"});
        const QByteArray d1c = QByteArray(d1).replace(kDumpSizeWithoutLinks, 16, hex("39b500" "403001020003000100100020" "c8"));
        row("variant 1, a message cut by the read's end where the smaller dump would end",
            {dumpStart + d1c + hex("65823405")}, {"dump", "reread"}, 1);
    }

    void blocks()
    {
        QFETCH(QList<QByteArray>, blocks);
        QFETCH(int, variant);
        QFETCH(bool, withScene);
        QFETCH(QStringList, expected);
        deviceVariant = variant;
        if (withScene)
            sceneBuffer = AllData::PackScene();
        RecordingHost host;
        ReceiveParser parser(&host);
        host.parser = &parser;
        for (const QByteArray &b : blocks) {
            if (b.isEmpty())
                parser.reset();
            else
                parser.parse(b);
        }
        QCOMPARE(host.log.join(QLatin1String(", ")), expected.join(QLatin1String(", ")));
        QVERIFY(!parser.collectingDump());
    }

    void dumpWritesTheRecords()
    {
        RecordingHost host;
        ReceiveParser parser(&host);
        host.parser = &parser;
        QByteArray dump = standInDump(kDumpSizeWithoutLinks);
        inputRecords[3].mute = 0;
        outputRecords[2].pfl = 0;
        dump[3] = char(0x7F);      // mute of input 4
        dump[48 + 40] = char(0x7F); // PFL of group 3
        parser.parse(hex("658231ff") + dump.left(10));
        QCOMPARE(inputRecords[3].mute, 0); // nothing applied before the whole dump is in
        parser.parse(dump.mid(10));
        QCOMPARE(host.log, QStringList{"dump collected"});
        QCOMPARE(inputRecords[3].mute, 0x7F);
        QCOMPARE(outputRecords[2].pfl, 0x7F);
    }

    // A dump whose last field is an algorithm no combo lists is taken as it
    // came; the same dump cut short, and followed by a status block,
    // changes not one field, the settings of the preamble included.
    void overrunChangesNothing()
    {
        RecordingHost host;
        ReceiveParser parser(&host);
        host.parser = &parser;
        deviceVariant = 1;
        StandInMixer mixer(1);
        QByteArray dump = mixer.buildDump();
        dump[3] = char(0x7F);                  // mute of input 4
        dump[96] = char(42);                   // last scene
        const int modAlgorithm = kDumpSizeWithLinks - 47 + 1 + 4; // of module 4, in its last block
        dump[modAlgorithm] = char(9);
        inputRecords[3].mute = 0;
        lastScene = 0;
        const QByteArray before = AllData::PackScene();
        InputRecord inputsBefore[kInputChannels];
        memcpy(inputsBefore, inputRecords, sizeof inputsBefore);
        parser.parse(hex("658231ff") + dump.left(3000));
        parser.parse(dump.mid(3000, 500));
        parser.parse(mp3Block(true));
        QCOMPARE(host.log, QStringList{"dump overrun"});
        QVERIFY(!memcmp(inputsBefore, inputRecords, sizeof inputsBefore));
        QCOMPARE(AllData::PackScene(), before);
        QCOMPARE(lastScene, 0);

        parser.parse(hex("658231ff") + dump);
        QCOMPARE(host.log, (QStringList{"dump overrun", "dump"}));
        QCOMPARE(inputRecords[3].mute, 0x7F);
        QCOMPARE(lastScene, 42);
        QCOMPARE(int(fxRecords[3].blockType[4]), 9);
    }

    // A notice opened by one message runs an event loop in which the next
    // reads arrive: the rest of the first read is acted on before them, and
    // a link that goes down meanwhile takes the messages not yet acted on
    // with it.
    void nestedReadsKeepTheirOrder()
    {
        struct NestingHost : RecordingHost {
            QList<QByteArray> duringNotice;
            void sceneStored() override
            {
                RecordingHost::sceneStored();
                const QList<QByteArray> reads = duringNotice;
                duringNotice.clear();
                for (const QByteArray &r : reads)
                    parser->parse(r);
            }
            void disconnectReport() override
            {
                RecordingHost::disconnectReport();
                parser->reset();
            }
        };
        NestingHost host;
        ReceiveParser parser(&host);
        host.parser = &parser;
        host.duringNotice = {mp3Block(true) + hex("6582"), hex("34") + mp3Block(true)};
        parser.parse(hex("658233") + hex("658241") + mp3Block(true));
        QCOMPARE(host.log, (QStringList{"scene stored", "copy done", "mp3 2 meters", "mp3 2 meters", "reread",
                                        "mp3 2 meters"}));

        host.log.clear();
        host.duringNotice = {hex("65823000") + mp3Block(true) + hex("6582"), hex("34")};
        parser.parse(hex("658233") + mp3Block(true));
        QCOMPARE(host.log, (QStringList{"scene stored", "mp3 2 meters", "disconnect"}));
        parser.parse(mp3Block(true)); // the next link's first read
        QCOMPARE(host.log.last(), QStringLiteral("mp3 2 meters"));
    }

    void eqResetOfALinkedInput()
    {
        RecordingHost host;
        ReceiveParser parser(&host);
        host.parser = &parser;
        inputRecords[5].linkPartner = 4;
        for (int ch : {3, 4, 5}) {
            for (int b = 0; b < 5; ++b)
                inputRecords[ch].eqGain[b] = 7;
        }
        parser.parse(hex("65824305"));
        QCOMPARE(host.log, QStringList{"eq reset 5"});
        QVERIFY(inputRecords[5].eqGain[0] != 7);
        QCOMPARE(inputRecords[4].eqGain[0], inputRecords[5].eqGain[0]);
        QCOMPARE(inputRecords[3].eqGain[0], 7);

        // A partner outside the inputs, or any input but the pair
        // neighbour, is not followed.
        inputRecords[6].linkPartner = 90;
        parser.parse(hex("65824306"));
        inputRecords[8].linkPartner = 12;
        inputRecords[9].linkPartner = 10;
        inputRecords[33].linkPartner = 32;
        for (int ch : {8, 10, 12, 32}) {
            for (int b = 0; b < 5; ++b)
                inputRecords[ch].eqGain[b] = 7;
        }
        parser.parse(hex("65824308"));
        parser.parse(hex("65824309"));
        parser.parse(hex("65824321"));
        for (int ch : {10, 12, 32})
            QCOMPARE(inputRecords[ch].eqGain[0], 7);
        QVERIFY(inputRecords[8].eqGain[0] != 7);
        outputRecords[9].eqGain[30] = 7;
        parser.parse(hex("6582432f"));
        QVERIFY(outputRecords[9].eqGain[30] != 7);
        parser.parse(hex("65824330")); // no such channel: nothing changes
        QCOMPARE(host.log.size(), 7);
    }

    // Each copy with a copy waiting for its acknowledgement, and once more
    // with none waiting: a late acknowledgement copies nothing.
    void copyDone_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("target");
        QTest::addColumn<bool>("awaited");
        QTest::addColumn<bool>("copies");
        const struct {
            const char *name;
            int current, target;
            bool copies;
        } rows[] = {
            {"input 2 to input 8", 1, 7, true},
            {"group 3 to group 2", 40, 1, true},
            {"stereo input", 33, 1, false},
            {"effect channel", 35, 1, false},
            {"main output", 47, 1, false},
            {"target not set", 1, -1, false},
            {"input target beyond the inputs", 1, 34, false},
            {"input target the stereo input", 1, 33, false},
            {"digital input to input 8", 32, 7, true},
            {"bus target the main output", 40, 9, false},
            {"group 3 to aux 5/6", 40, 8, true},
            {"bus target beyond the buses", 40, 10, false},
        };
        for (const auto &r : rows) {
            QTest::newRow(r.name) << r.current << r.target << true << r.copies;
            QTest::addRow("%s, no copy waiting", r.name) << r.current << r.target << false << false;
        }
    }

    void copyDone()
    {
        QFETCH(int, current);
        QFETCH(int, target);
        QFETCH(bool, awaited);
        QFETCH(bool, copies);
        currentChannel = current;
        copyTarget = target;
        if (current < 33) {
            inputRecords[current].delay = 99;
            inputRecords[current].mute = 0x7F;
            inputRecords[current].fader = 200;
        } else if (current >= 38) {
            outputRecords[current - 38].phase = 1;
            outputRecords[current - 38].fader = 200;
        }
        QVector<InputRecord> inputsBefore(std::begin(inputRecords), std::end(inputRecords));
        QVector<OutputRecord> outputsBefore(std::begin(outputRecords), std::end(outputRecords));
        RecordingHost host;
        host.copyWaits = awaited;
        ReceiveParser parser(&host);
        host.parser = &parser;
        parser.parse(hex("65824101"));
        QCOMPARE(host.log, awaited ? QStringList{"copy done"} : QStringList());
        if (copies && current < 33) {
            QCOMPARE(inputRecords[target].delay, 99);
            QCOMPARE(inputRecords[target].mute, inputsBefore[target].mute);
            QCOMPARE(inputRecords[target].fader, inputsBefore[target].fader);
            QCOMPARE(inputRecords[target].linkPartner, inputsBefore[target].linkPartner);
            inputRecords[target] = inputsBefore[target];
        } else if (copies) {
            QCOMPARE(outputRecords[target].phase, 1);
            QCOMPARE(outputRecords[target].fader, outputsBefore[target].fader);
            outputRecords[target] = outputsBefore[target];
        }
        // Nothing else changed, the stereo input and the main output above all.
        for (int i = 0; i < kInputChannels; ++i)
            QVERIFY2(!memcmp(&inputRecords[i], &inputsBefore[i], sizeof(InputRecord)), qPrintable(QString::number(i)));
        for (int i = 0; i < kOutputChannels; ++i)
            QVERIFY2(!memcmp(&outputRecords[i], &outputsBefore[i], sizeof(OutputRecord)), qPrintable(QString::number(i)));
    }

    // The dump has the size of the handshake's variant: 96 more bytes are
    // not read as the link bytes of the larger dump.
    void dumpOfTheVariantsSize()
    {
        RecordingHost host;
        ReceiveParser parser(&host);
        host.parser = &parser;
        QByteArray dump = standInDump(kDumpSizeWithoutLinks);
        dump[111] = char(0x42); // gain of input 1, the first byte after the preamble
        dump[112] = char(0x43); // gain of input 2
        inputRecords[0].linkPartner = 100;
        parser.parse(hex("658231ff") + dump + mp3Block96());
        QCOMPARE(host.log, (QStringList{"dump", "mp3 2 meters"}));
        QCOMPARE(inputRecords[0].gain, 0x42);
        QCOMPARE(inputRecords[1].gain, 0x43);
        QCOMPARE(inputRecords[0].linkPartner, 100);
    }
};

QTEST_GUILESS_MAIN(TestReceiveParser)
#include "tst_receiveparser.moc"
