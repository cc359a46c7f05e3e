/*
 * Tests CommandPair::send, which builds a reply and a frame for a type, channel, sub and extra and
 * passes them to a writer. The writer is either a callable or an object with a signal. A valid
 * combination must reach the writer once, with the reply before the frame, and match what
 * AllData::ExpectedReply and AllData::ParamCommand build. An empty frame, or a writer with no
 * target, must make send return false and write nothing.
 */
#include <QtTest>

#include "alldata.h"
#include "commandbyte.h"
#include "commandpair.h"
#include "paramtype.h"

// The one road every page and the shell take to hand a command on: the
// reply first, the frame second, from one argument order, and nothing at
// all for a combination that addresses nothing on the mixer.
namespace {

// Only a signal for send to emit into, watched with QSignalSpy; nothing connects to it.
class PairSink : public QObject
{
    Q_OBJECT
signals:
    void CommunicationWrite(QByteArray, QByteArray);
};

} // namespace

class TestCommandPair : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test and data row, so each starts from freshly initialised records and the
    // same two preset values.
    void init()
    {
        AllData::InitRecords();
        currentChannel = 0;
        inputRecords[5].mute = 127;
        outputRecords[9].delayRight = 20;
    }

    void handsOnReplyThenFrame_data()
    {
        // A -1 marks an argument the row does not set; in Command rows, ch carries the command
        // byte.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("ch");
        QTest::addColumn<int>("sub");
        QTest::addColumn<int>("extra");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QByteArray>("frame");
        QTest::newRow("mute of channel 5") << int(ParamType::Mute) << 5 << -1 << -1 << QByteArray::fromHex("65820502")
                                           << QByteArray::fromHex("c567353131300405027f86");
        QTest::newRow("main output delay, right side")
            << int(ParamType::Delay) << 47 << 1 << -1 << QByteArray::fromHex("65822f2a")
            << QByteArray::fromHex("c56735313130042f2a146d");
        QTest::newRow("data request") << int(ParamType::Command) << int(CommandByte::DataRequest) << 0xFF << -1
                                      << QByteArray::fromHex("658231ff") << QByteArray::fromHex("c567353131300231ff");
        QTest::newRow("connect") << int(ParamType::Command) << int(CommandByte::Connect) << 0x7F << -1
                                 << QByteArray::fromHex("658230") << QByteArray::fromHex("c5673531313002307f");
    }
    void handsOnReplyThenFrame()
    {
        QFETCH(int, type);
        QFETCH(int, ch);
        QFETCH(int, sub);
        QFETCH(int, extra);
        QFETCH(QByteArray, reply);
        QFETCH(QByteArray, frame);
        QList<QByteArray> written;
        // The lambda appends in call order, so the comparison below also proves the reply is
        // written first.
        const auto write = [&](const QByteArray &r, const QByteArray &f) { written << r << f; };
        QVERIFY(CommandPair::send(write, type, ch, sub, extra));
        QCOMPARE(written, (QList<QByteArray>{reply, frame}));
        // The same pair as the two builders give it.
        QCOMPARE(reply, AllData::ExpectedReply(ch, type, sub, extra));
        QCOMPARE(frame, AllData::ParamCommand(type, ch, sub, extra));
    }

    // Combinations whose row builds nothing: no pair reaches the queue.
    void writesNothingForAnEmptyFrame_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("ch");
        QTest::addColumn<int>("sub");
        QTest::newRow("delay of an effect module") << int(ParamType::Delay) << 34 << -1;
        QTest::newRow("pan of a sub group") << int(ParamType::Pan) << 40 << -1;
        QTest::newRow("type 12") << 12 << 0 << -1;
        QTest::newRow("unknown command byte") << int(ParamType::Command) << int('Z') << 0;
    }
    void writesNothingForAnEmptyFrame()
    {
        QFETCH(int, type);
        QFETCH(int, ch);
        QFETCH(int, sub);
        // Checks the row itself, so a builder that starts producing a frame fails here instead of
        // at send.
        QVERIFY(AllData::ParamCommand(type, ch, sub, -1).isEmpty());
        int calls = 0;
        // The callable overload is checked first, then the object and signal overload on the same
        // row.
        QVERIFY(!CommandPair::send([&](const QByteArray &, const QByteArray &) { ++calls; }, type, ch, sub));
        QCOMPARE(calls, 0);
        PairSink sink;
        QSignalSpy spy(&sink, &PairSink::CommunicationWrite);
        QVERIFY(!CommandPair::send(&sink, &PairSink::CommunicationWrite, type, ch, sub));
        QCOMPARE(spy.count(), 0);
    }

    void emitsIntoASignal()
    {
        PairSink sink;
        QSignalSpy spy(&sink, &PairSink::CommunicationWrite);
        // With sub and extra left out, the result equals the mute row of the first table.
        QVERIFY(CommandPair::send(&sink, &PairSink::CommunicationWrite, ParamType::Mute, 5));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toByteArray(), QByteArray::fromHex("65820502"));
        QCOMPARE(spy.at(0).at(1).toByteArray(), QByteArray::fromHex("c567353131300405027f86"));
    }

    void noWriterWritesNothing()
    {
        // A default-constructed Write has no target, so send returns false even for a combination
        // that builds a frame.
        QVERIFY(!CommandPair::send(CommandPair::Write(), ParamType::Mute, 5));
    }
};

// No widgets are needed, only an event loop for the signal spy.
QTEST_GUILESS_MAIN(TestCommandPair)
#include "tst_commandpair.moc"
