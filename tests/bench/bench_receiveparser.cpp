// Time the receive parser takes per block. The serial line delivers at most
// about 11.5 kB/s, so a full dump takes some 0.3 s to arrive and a status
// block with meters arrives every few hundred milliseconds; the parser must
// be thousands of times faster than that.
#include <QTest>

#include "alldata.h"
#include "commandqueue.h"
#include "globals.h"
#include "receiveparser.h"
#include "receiveparserhost.h"
#include "standinmixer.h"

namespace {
// Counts what the parser reports; does nothing the user would see.
class CountingHost : public ReceiveParserHost
{
public:
    int actions = 0;
    void writeRaw(const QByteArray &) override { ++actions; }
    void connectionConfirmed(bool) override { ++actions; }
    void disconnectReport() override { ++actions; }
    void dumpApplied(bool) override { ++actions; }
    void dumpOverrun() override { ++actions; }
    void reread() override { ++actions; }
    void sceneStored() override { ++actions; }
    void sceneRecallDone() override { ++actions; }
    void copyDone() override { ++actions; }
    bool copyAwaited() const override { return true; }
    void eqReset(int) override { ++actions; }
    void fxDataApplied(int) override { ++actions; }
    void fxStored() override { ++actions; }
    void dspReady() override { ++actions; }
    void syncEntry(const StatusBlocks::SyncEntry &) override { ++actions; }
    void mp3Status(const StatusBlocks::Mp3Status &, bool) override { ++actions; }
};
} // namespace

class BenchReceiveParser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        AllData::InitRecords();
        CommandQueue::shared().open(true); // the status block's meters are applied
    }
    void cleanupTestCase()
    {
        CommandQueue::shared().open(false);
    }

    void fullDumpBlock_data()
    {
        QTest::addColumn<int>("variant");
        QTest::newRow("variant 0, 3444 bytes") << 0;
        QTest::newRow("variant 1, 3540 bytes") << 1;
    }

    // The dump request's reply with the whole dump in one block.
    void fullDumpBlock()
    {
        QFETCH(int, variant);
        StandInMixer mixer(variant);
        deviceVariant = variant;
        const QByteArray block = StandInMixer::reply(0x31, 0xFF) + mixer.buildDump();
        CountingHost host;
        ReceiveParser parser(&host);
        QBENCHMARK {
            parser.parse(block);
        }
        QVERIFY(host.actions > 0);
    }

    // The dump in the pieces a serial read delivers.
    void dumpInPieces()
    {
        StandInMixer mixer(0);
        deviceVariant = 0;
        const QByteArray dump = mixer.buildDump();
        const QByteArray first = StandInMixer::reply(0x31, 0xFF) + dump.left(1000);
        CountingHost host;
        ReceiveParser parser(&host);
        QBENCHMARK {
            parser.parse(first);
            parser.parse(dump.mid(1000, 1000));
            parser.parse(dump.mid(2000, 1000));
            parser.parse(dump.mid(3000));
        }
        QVERIFY(host.actions > 0);
    }

    // A status block with names and the 56 meter bytes.
    void mp3StatusBlock()
    {
        QByteArray block = QByteArray::fromHex("39b500" "5a4001010010000300410100");
        block.append(char(9)).append("Live 2024");
        block.append(char(12)).append("Opening song");
        for (int i = 0; i < 56; ++i)
            block.append(char(i * 2));
        CountingHost host;
        ReceiveParser parser(&host);
        QBENCHMARK {
            parser.parse(block);
        }
        QVERIFY(host.actions > 0);
    }

    // A sync list of eight fader moves made on the mixer.
    void syncList()
    {
        QByteArray block;
        for (int ch = 0; ch < 8; ++ch)
            block.append(StandInMixer::paramFrame(ch, 0x01, QByteArray(1, char(100 + ch))));
        CountingHost host;
        ReceiveParser parser(&host);
        QBENCHMARK {
            parser.parse(block);
        }
        QVERIFY(host.actions > 0);
    }
};

QTEST_GUILESS_MAIN(BenchReceiveParser)
#include "bench_receiveparser.moc"
