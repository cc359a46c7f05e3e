/*
 * Tests SyncRoute against the global input records. SendMain is expected to route with selectors 0
 * and 1 but not 2 or 255, and SubSend with 0 to 3 but not 4 or −1. applyToInput returns whether it
 * wrote. A sub-group send is copied to the input's link partner while a main send is not, and
 * channels outside the inputs leave the output and effect records untouched. init resets the
 * records before each test and links inputs 4 and 5.
 */
#include <QtTest>

#include "alldata.h"
#include "globals.h"
#include "syncroute.h"

// The routing entries of a sync list: which ones have a target, and what
// one writes into an input's record and its link partner's.
class TestSyncRoute : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        AllData::InitRecords();
        // Each input names the other as partner; the copy to a partner depends on this pair.
        inputRecords[4].linkPartner = 5; // 4 and 5 linked
        inputRecords[5].linkPartner = 4;
    }

    void targets_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("d0");
        QTest::addColumn<bool>("route");
        QTest::newRow("left") << int(ParamCode::SendMain) << 0 << true;
        QTest::newRow("right") << int(ParamCode::SendMain) << 1 << true;
        QTest::newRow("main, selector 2") << int(ParamCode::SendMain) << 2 << false;
        QTest::newRow("main, selector 255") << int(ParamCode::SendMain) << 255 << false;
        QTest::newRow("sub group 1") << int(ParamCode::SubSend) << 0 << true;
        QTest::newRow("sub group 4") << int(ParamCode::SubSend) << 3 << true;
        QTest::newRow("sub group, selector 4") << int(ParamCode::SubSend) << 4 << false;
        QTest::newRow("sub group, selector -1") << int(ParamCode::SubSend) << -1 << false;
        QTest::newRow("48 V is no route") << int(ParamCode::Phantom48V) << 0 << false;
    }
    void targets()
    {
        QFETCH(int, code);
        QFETCH(int, d0);
        QFETCH(bool, route);
        QCOMPARE(SyncRoute::isRoute(code, d0), route);
        // What has no target writes nothing, whatever the channel.
        const InputRecord before = inputRecords[4];
        QCOMPARE(SyncRoute::applyToInput(4, code, d0, 127), route);
        if (!route)
            QVERIFY(memcmp(&before, &inputRecords[4], sizeof before) == 0);
    }

    void writesTheInputAndAPartnerForSubGroupsOnly()
    {
        QVERIFY(SyncRoute::applyToInput(4, ParamCode::SendMain, 1, 127));
        QCOMPARE(inputRecords[4].toMainR, 127);
        // A pan side stays per channel: input 5's right send keeps its reset value 0.
        QCOMPARE(inputRecords[5].toMainR, 0); // left and right stay the channel's own
        QVERIFY(SyncRoute::applyToInput(4, ParamCode::SubSend, 2, 127));
        QCOMPARE(inputRecords[4].subSend[2], 127);
        QCOMPARE(inputRecords[5].subSend[2], 127);
        // Input 6 has no partner, so input 7 next to it keeps 0.
        QVERIFY(SyncRoute::applyToInput(6, ParamCode::SubSend, 2, 127)); // not linked
        QCOMPARE(inputRecords[6].subSend[2], 127);
        QCOMPARE(inputRecords[7].subSend[2], 0);
        // The stereo channel is an input too: selector 0 writes its left main send.
        QVERIFY(SyncRoute::applyToInput(kStereoChannel, ParamCode::SendMain, 0, 9));
        QCOMPARE(inputRecords[kStereoChannel].toMainL, 9);
    }

    void otherChannelsWriteNothing_data()
    {
        QTest::addColumn<int>("ch");
        QTest::newRow("effect module") << int(kFirstFxChannel);
        QTest::newRow("sub group") << int(kFirstOutputChannel);
        QTest::newRow("negative") << -1;
        QTest::newRow("whole mixer") << int(kWholeMixer);
    }
    void otherChannelsWriteNothing()
    {
        QFETCH(int, ch);
        // Snapshots the output and effect records as raw bytes, so a write into any of them shows
        // in the comparison.
        const QByteArray before = QByteArray(reinterpret_cast<const char *>(outputRecords), sizeof outputRecords)
                                  + QByteArray(reinterpret_cast<const char *>(fxRecords), sizeof fxRecords);
        QVERIFY(!SyncRoute::applyToInput(ch, ParamCode::SendMain, 0, 127));
        QVERIFY(!SyncRoute::applyToInput(ch, ParamCode::SubSend, 0, 127));
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(outputRecords), sizeof outputRecords)
                     + QByteArray(reinterpret_cast<const char *>(fxRecords), sizeof fxRecords),
                 before);
    }
};

// No widgets are made, so a guiless application is enough.
QTEST_GUILESS_MAIN(TestSyncRoute)
#include "tst_syncroute.moc"
