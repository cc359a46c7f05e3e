/*
 * Tests AllData's static helpers against the global records they share: EQ band defaults, the
 * main-fader follow rule, the bus-to-main gain ratio, bounds-checked record lookup by channel
 * number, start-up values, file opening and window raising. Before each test, init puts every
 * record back to its start-up state, so tests can set faders freely without affecting each other.
 * Most tests pair a _data table with a function that sets a few record fields, calls one helper
 * and compares fields or return values.
 */
#include <QtTest>
#include <QTemporaryDir>
#include <QWidget>

#include <cmath>
#include <memory>

#include "alldata.h"

// EQ defaults, the main-fader follow rule, record access, start-up values
// and the file and window helpers.
class TestStoreHelpers : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        AllData::InitRecords();
        // mixGain is cleared here too, so a gain set by mainFader cannot leak into a later test.
        for (float &g : mixGain)
            g = 0;
    }

    void resetBands_data()
    {
        QTest::addColumn<int>("bands");
        QTest::addColumn<int>("q");
        QTest::addColumn<QList<int>>("freqs");
        // Each written band gets gain 120 and the row's Q, and its frequency is stored as an
        // index, not in hertz.
        QTest::newRow("5") << 5 << 6 << QList<int>{60, 180, 512, 755, 2055};
        QTest::newRow("15") << 15 << 10
                            << QList<int>{20, 43, 80, 135, 180, 255, 348, 472, 655, 880, 1255, 1485, 1855, 2255, 2455};
        QTest::newRow("31") << 31 << 10
                            << QList<int>{0, 5, 12, 20, 30, 43, 60, 80, 105, 135, 155, 180, 213, 255, 305, 348,
                                          405, 472, 555, 655, 755, 880, 1043, 1255, 1355, 1485, 1655, 1855, 2105, 2455, 2855};
        // Band counts other than 5, 15 and 31 must leave all three arrays untouched.
        QTest::newRow("7 writes nothing") << 7 << -1 << QList<int>{};
        QTest::newRow("0 writes nothing") << 0 << -1 << QList<int>{};
    }
    void resetBands()
    {
        QFETCH(int, bands);
        QFETCH(int, q);
        QFETCH(QList<int>, freqs);
        // The -1 fill shows any slot that was written, and 32 slots catch a write one past the
        // largest count.
        int gains[32], fr[32], qs[32];
        for (int i = 0; i < 32; ++i)
            gains[i] = fr[i] = qs[i] = -1;
        AllData::ResetEqBands(gains, fr, qs, bands);
        for (int i = 0; i < 32; ++i) {
            const bool written = i < freqs.size();
            QCOMPARE(gains[i], written ? 120 : -1);
            QCOMPARE(qs[i], written ? q : -1);
            QCOMPARE(fr[i], written ? freqs[i] : -1);
        }
    }
    void reset31Ends()
    {
        int g[31], f[31], q[31];
        AllData::ResetEqBands(g, f, q, 31);
        // The two ends of the 31-band table are indices 0 and 2855, which map to 20 Hz and 20000
        // Hz.
        QCOMPARE(AllData::IndexToFreq(f[0]), 20);
        QCOMPARE(AllData::IndexToFreq(f[30]), 20000);
    }

    void mainFader_data()
    {
        QTest::addColumn<float>("gain");
        QTest::addColumn<int>("mix");
        QTest::addColumn<int>("fader");
        // With the main fader at 200, 1.5 gives 300, which is capped at 250. 0.333 gives 66.6,
        // which is truncated to 66.
        QTest::newRow("over 250") << 1.5f << 1 << 250;
        QTest::newRow("half") << 0.5f << 1 << 100;
        QTest::newRow("truncated") << 0.333f << 1 << 66;
        // Only a mix value of exactly 1 makes the fader follow, and a NaN ratio also leaves it at
        // 77.
        QTest::newRow("not mixed") << 0.5f << 0 << 77;
        QTest::newRow("mix value 2") << 0.5f << 2 << 77;
        QTest::newRow("NaN ratio") << std::nanf("") << 1 << 77;
        QTest::newRow("infinite ratio") << INFINITY << 1 << 250;
    }
    void mainFader()
    {
        QFETCH(float, gain);
        QFETCH(int, mix);
        QFETCH(int, fader);
        // Record 9 is the main fader. Records 3 and 9 are checked afterwards, so only the bus
        // whose mix flag is set may change.
        outputRecords[9].fader = 200;
        outputRecords[2].fader = 77;
        outputRecords[3].fader = 33;
        mixGain[2] = gain;
        mixToMain[2] = mix;
        AllData::ApplyMainFader();
        QCOMPARE(outputRecords[2].fader, fader);
        QCOMPARE(outputRecords[3].fader, 33);
        QCOMPARE(outputRecords[9].fader, 200);
    }

    // A fader at 0 counts as 1 in the ratio; the records are only read.
    void mixRatio_data()
    {
        QTest::addColumn<int>("busFader");
        QTest::addColumn<int>("mainFader");
        QTest::addColumn<float>("gain");
        // The gain is bus fader over main fader: 190 / 200 = 0.95.
        QTest::newRow("190 under 200") << 190 << 200 << 0.95f;
        QTest::newRow("bus at 0 under 190") << 0 << 190 << 1.0f / 190.0f;
        // A main fader at 0 counts as 1, so 95 / 1 gives 95.
        QTest::newRow("95 under a main fader at 0") << 95 << 0 << 95.0f;
        QTest::newRow("both at 0") << 0 << 0 << 1.0f;
    }
    void mixRatio()
    {
        QFETCH(int, busFader);
        QFETCH(int, mainFader);
        QFETCH(float, gain);
        outputRecords[9].fader = mainFader;
        outputRecords[4].fader = busFader;
        QCOMPARE(AllData::MixGain(4), gain);
        QCOMPARE(outputRecords[9].fader, mainFader);
        QCOMPARE(outputRecords[4].fader, busFader);
    }

    void checkedAccess_data()
    {
        QTest::addColumn<int>("ch");
        QTest::addColumn<int>("kind"); // 0 input, 1 effect, 2 output, -1 none
        QTest::addColumn<int>("bands");
        // Channels 0-33 are inputs, 34-37 effects and 38-47 outputs. Anything outside these ranges
        // gets no record and 0 bands.
        QTest::newRow("-1") << -1 << -1 << 0;
        QTest::newRow("0") << 0 << 0 << 5;
        QTest::newRow("33") << 33 << 0 << 5;
        QTest::newRow("34") << 34 << 1 << 5;
        QTest::newRow("37") << 37 << 1 << 5;
        QTest::newRow("38") << 38 << 2 << 15;
        QTest::newRow("46") << 46 << 2 << 15;
        // Only the last output, channel 47, has 31 bands. The other outputs have 15.
        QTest::newRow("47") << 47 << 2 << 31;
        QTest::newRow("48") << 48 << -1 << 0;
        QTest::newRow("255") << 255 << -1 << 0;
    }
    void checkedAccess()
    {
        QFETCH(int, ch);
        QFETCH(int, kind);
        QFETCH(int, bands);
        QCOMPARE(AllData::InputRecordOf(ch), kind == 0 ? &inputRecords[ch] : nullptr);
        // Effect and output records are indexed from their first channel: channel 34 is
        // fxRecords[0] and channel 38 is outputRecords[0].
        QCOMPARE(AllData::FxRecordOf(ch), kind == 1 ? &fxRecords[ch - 34] : nullptr);
        QCOMPARE(AllData::OutputRecordOf(ch), kind == 2 ? &outputRecords[ch - 38] : nullptr);
        QCOMPARE(AllData::EqBandCount(ch), bands);
    }

    void startValues()
    {
        for (const InputRecord &r : inputRecords) {
            QCOMPARE(r.mute, 127);
            QCOMPARE(r.pfl, 127);
            QCOMPARE(r.fader, 0);
            QCOMPARE(r.pan, 100);
            QCOMPARE(r.lowCutFreq, 20);
            QCOMPARE(r.highCutFreq, 2855);
            QCOMPARE(r.eqFreq[2], 1050);
            QCOMPARE(r.eqQ[4], 3);
            QCOMPARE(r.linkPartner, 100);
        }
        QCOMPARE(fxRecords[3].band5Shape, 127);
        QCOMPARE(outputRecords[0].eqFreq[14], 2130);
        QCOMPARE(outputRecords[0].eqGain[30], 120);
        QCOMPARE(outputRecords[9].eqFreq[30], 2855);
        QCOMPARE(outputRecords[9].eqQ[30], 3);
        QCOMPARE(outputRecords[9].pan, 100);
    }

    void importOpensReadOnly()
    {
        QTemporaryDir dir;
        const QString missing = dir.filePath("missing.fx");
        // By default OpenFile opens read-only. For a missing file it still returns a QFile object,
        // but the file is left closed and nothing is created.
        std::unique_ptr<QFile> f(AllData::OpenFile(missing));
        QVERIFY(f);
        QVERIFY(!f->isOpen());
        QVERIFY(!QFile::exists(missing));

        const QString existing = dir.filePath("preset.fx");
        {
            QFile w(existing);
            QVERIFY(w.open(QIODevice::WriteOnly));
            w.write("abcdef");
        }
        f.reset(AllData::OpenFile(existing));
        QVERIFY(f->isOpen());
        QCOMPARE(f->pos(), qint64(0));
        QCOMPARE(f->readAll(), QByteArray("abcdef"));
        // A write on the read-only file returns -1, and the size checked after closing shows the
        // content is unchanged.
        QCOMPARE(f->write("x"), qint64(-1));
        f.reset();
        QCOMPARE(QFileInfo(existing).size(), qint64(6));
    }

    void exportTruncates()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("out.fx");
        {
            QFile w(path);
            QVERIFY(w.open(QIODevice::WriteOnly));
            w.write(QByteArray(200, 'z'));
        }
        // Opening with WriteOnly truncates the old 200 bytes, so only the 5 new bytes remain.
        std::unique_ptr<QFile> f(AllData::OpenFile(path, QIODevice::WriteOnly));
        QVERIFY(f->isOpen());
        QCOMPARE(f->write("12345"), qint64(5));
        f.reset();
        QCOMPARE(QFileInfo(path).size(), qint64(5));

        const QString fresh = dir.filePath("new.fx");
        // ReadWrite creates a file that does not exist yet.
        f.reset(AllData::OpenFile(fresh, QIODevice::ReadWrite));
        QVERIFY(f->isOpen());
        f.reset();
        QVERIFY(QFile::exists(fresh));
    }

    void forceForeground()
    {
        QWidget w;
        AllData::ForceForeground(&w);
        QVERIFY(w.isVisible());
        // A null widget must be accepted.
        AllData::ForceForeground(nullptr);
    }
};

// QTEST_MAIN is used rather than the GUI-less form, because forceForeground needs an application
// that can create a QWidget.
QTEST_MAIN(TestStoreHelpers)
#include "tst_storehelpers.moc"
