/*
 * Benchmarks the data store's encoding and decoding: a parameter command with its expected reply,
 * scene packing and unpacking, and unpacking a full dump of two sizes. The records are initialised
 * once, before every case.
 */
#include <QtTest>

#include "alldata.h"

// Costs of the store operations on the edit and receive paths.
class BenchAllData : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        AllData::InitRecords();
    }

    void paramCommandAndReply_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("ch");
        QTest::addColumn<int>("sub");
        QTest::newRow("fader") << int(ParamType::Fader) << 5 << -1;
        QTest::newRow("eq band main") << int(ParamType::EqBand) << 47 << 30;
        QTest::newRow("fx block param") << int(ParamType::FxBlockParam) << 35 << 3;
    }
    void paramCommandAndReply()
    {
        QFETCH(int, type);
        QFETCH(int, ch);
        QFETCH(int, sub);
        // Only effect block parameters take an extra value, 10 here; other rows pass -1.
        const int extra = type == ParamType::FxBlockParam ? 10 : -1;
        QBENCHMARK {
            const QByteArray reply = AllData::ExpectedReply(ch, type, sub, extra);
            const QByteArray frame = AllData::ParamCommand(type, ch, sub, extra);
            Q_UNUSED(reply);
            Q_UNUSED(frame);
        }
    }

    void packScene()
    {
        QBENCHMARK {
            const QByteArray scene = AllData::PackScene();
            Q_UNUSED(scene);
        }
    }

    void unpackScene()
    {
        // Packed once outside the loop, so only unpacking is timed.
        const QByteArray scene = AllData::PackScene();
        QBENCHMARK {
            AllData::UnpackScene(scene);
        }
    }

    void unpackAllData_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("3540 with links") << int(kDumpSizeWithLinks);
        QTest::newRow("3444 without links") << int(kDumpSizeWithoutLinks);
    }
    void unpackAllData()
    {
        QFETCH(int, size);
        // Every byte is 0x40; the row names give the two sizes.
        QByteArray dump(size, '\x40');
        QBENCHMARK {
            AllData::UnpackAllData(dump);
        }
    }
};

// No QApplication is created, so nothing timed here may make widgets.
QTEST_APPLESS_MAIN(BenchAllData)
#include "bench_alldata.moc"
