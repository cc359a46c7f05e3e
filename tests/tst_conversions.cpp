/*
 * Pins the AllData helpers that map slider indices to frequencies and decibels and format the
 * texts shown under sliders and on labels. It also covers the helpers that set a button's text and
 * style sheet for a switch state. The frequency and dB tests check that the index mappings invert
 * each other. The text tests compare exact strings, so any change of format, rounding or table
 * shows up here. The 0..127 texts are also checked for their fallback outside that range, and the
 * table texts for rising with the index.
 */
#include <QtTest>
#include <QApplication>
#include <QLabel>
#include <QToolButton>

#include "alldata.h"

// Index/value conversions and the texts shown under sliders and on labels.
class TestConversions : public QObject
{
    Q_OBJECT
private slots:
    void freqRoundTrip_data()
    {
        QTest::addColumn<int>("hz");
        // Pairs straddle the points where the frequency step changes (150/152, 500/503, 1400/1404,
        // 4000/4010); each must map to an index and back unchanged.
        for (int hz : {20, 150, 152, 500, 503, 1400, 1404, 4000, 4010, 20000})
            QTest::newRow(qPrintable(QString::number(hz))) << hz;
    }
    void freqRoundTrip()
    {
        QFETCH(int, hz);
        QCOMPARE(AllData::IndexToFreq(AllData::FreqToIndex(hz)), hz);
    }
    void freqSteps_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("hz");
        // From the endpoints: 130 indices cover 130 Hz, 175 cover 350 Hz, 300 cover 900 Hz, 650
        // cover 2600 Hz and 1600 cover 16000 Hz, so index 131 lands on 152.
        QTest::newRow("0") << 0 << 20;
        QTest::newRow("20") << 20 << 40;
        QTest::newRow("130") << 130 << 150;
        QTest::newRow("131") << 131 << 152;
        QTest::newRow("305") << 305 << 500;
        QTest::newRow("605") << 605 << 1400;
        QTest::newRow("1255") << 1255 << 4000;
        QTest::newRow("2855") << 2855 << 20000;
    }
    void freqSteps()
    {
        QFETCH(int, index);
        QFETCH(int, hz);
        QCOMPARE(AllData::IndexToFreq(index), hz);
    }
    void freqBetweenStepsMapsLower()
    {
        // A frequency between two grid steps maps to the lower step: 151 gives 130 (150 Hz) and
        // 4009 gives 1255 (4000 Hz).
        QCOMPARE(AllData::FreqToIndex(151), 130);
        QCOMPARE(AllData::FreqToIndex(4009), 1255);
    }
    void everyIndexRoundTrips()
    {
        // Every index up to kFreqIndexMax must survive the round trip, so no two indices share a
        // frequency.
        for (int i = 0; i <= kFreqIndexMax; ++i)
            QCOMPARE(AllData::FreqToIndex(AllData::IndexToFreq(i)), i);
    }
    void db_data()
    {
        QTest::addColumn<float>("db");
        QTest::addColumn<int>("index");
        // 0 dB sits at index 120, with 10 indices per dB over -12..+12.
        QTest::newRow("+12") << 12.0f << 240;
        // A fraction of a step goes down: 0.05 dB gives 120 and -0.05 dB gives 119.
        QTest::newRow("0.05") << 0.05f << 120;
        QTest::newRow("-0.05") << -0.05f << 119;
        // 0.7f is slightly below 0.7 in single precision, yet it must still give 127, not 126.
        QTest::newRow("0.7 single precision") << 0.7f << 127;
        QTest::newRow("-12") << -12.0f << 0;
    }
    void db()
    {
        QFETCH(float, db);
        QFETCH(int, index);
        QCOMPARE(AllData::DbToIndex(db), index);
    }
    void indexToDb()
    {
        QCOMPARE(AllData::IndexToDb(0), -12.0f);
        QCOMPARE(AllData::IndexToDb(120), 0.0f);
        QCOMPARE(AllData::IndexToDb(240), 12.0f);
        // QCOMPARE on floats allows a fuzzy tolerance, so this row checks 0.7 up to rounding.
        QCOMPARE(AllData::IndexToDb(127), 0.7f);
    }

    void texts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("gain 0") << AllData::GainText(0) << "-32dB";
        QTest::newRow("gain 1") << AllData::GainText(1) << "-31.4dB";
        // Exactly 0 dB is written without decimals.
        QTest::newRow("gain 48") << AllData::GainText(48) << "0dB";
        QTest::newRow("gain 63") << AllData::GainText(63) << "10dB";
        // Level texts use 0.4 dB per index from 35 (-50.0) to 134 (-10.4), then 0.2 dB per index,
        // e.g. 160 gives -10 + 25 * 0.2 = -5.0.
        QTest::newRow("level 0") << AllData::LevelText(0) << "-120.0dB";
        QTest::newRow("level 34") << AllData::LevelText(34) << "-52.0dB";
        QTest::newRow("level 35") << AllData::LevelText(35) << "-50.0dB";
        QTest::newRow("level 134") << AllData::LevelText(134) << "-10.4dB";
        // Between 135 and 214 a space comes before dB, and 190 is the bare 0dB; outside that band
        // there is no space.
        QTest::newRow("level 135") << AllData::LevelText(135) << "-10.0 dB";
        QTest::newRow("level 159") << AllData::LevelText(159) << "-5.2 dB";
        QTest::newRow("level 160") << AllData::LevelText(160) << "-5.0 dB";
        QTest::newRow("level 189") << AllData::LevelText(189) << "-0.2 dB";
        QTest::newRow("level 190") << AllData::LevelText(190) << "0dB";
        QTest::newRow("level 191") << AllData::LevelText(191) << "+0.2 dB";
        QTest::newRow("level 214") << AllData::LevelText(214) << "+4.8 dB";
        QTest::newRow("level 215") << AllData::LevelText(215) << "+5.0dB";
        QTest::newRow("level 250") << AllData::LevelText(250) << "+10.0dB";
        QTest::newRow("threshold 0") << AllData::ThresholdText(0) << "-50.0dB";
        QTest::newRow("threshold 50") << AllData::ThresholdText(50) << "0dB";
        QTest::newRow("threshold 56") << AllData::ThresholdText(56) << "+6.0dB";
        QTest::newRow("ratio 0") << AllData::RatioText(0) << "1.00 : 1";
        QTest::newRow("ratio 50") << AllData::RatioText(50) << "2.00 : 1";
        QTest::newRow("ratio 99") << AllData::RatioText(99) << "100.00 : 1";
        // Index 100 and any negative index show INF.
        QTest::newRow("ratio 100") << AllData::RatioText(100) << "INF : 1";
        QTest::newRow("ratio -1") << AllData::RatioText(-1) << "INF : 1";
        QTest::newRow("pan 0") << AllData::PanText(0) << "L 100%";
        // 100 is the centre, written with a trailing space; right of it the percentage is the
        // index minus 100.
        QTest::newRow("pan 100") << AllData::PanText(100) << "L = R ";
        QTest::newRow("pan 150") << AllData::PanText(150) << "R 50%";
        QTest::newRow("pan 230") << AllData::PanText(230) << "R 130%";
        QTest::newRow("mf 3") << AllData::MfText(3) << "FB3";
        QTest::newRow("mf 0") << AllData::MfText(0) << "OFF";
        // A negative index gives an empty text.
        QTest::newRow("mf -1") << AllData::MfText(-1) << "";
        QTest::newRow("time 65") << AllData::TimeText(65) << "01:05";
        QTest::newRow("time 599") << AllData::TimeText(599) << "09:59";
        QTest::newRow("time 600") << AllData::TimeText(600) << "10:00";
        QTest::newRow("time 754") << AllData::TimeText(754) << "12:34";
        // Minutes take two digits and widen past 99: 6000 s is 100:00.
        QTest::newRow("time 6000") << AllData::TimeText(6000) << "100:00";
        QTest::newRow("semitone 52") << AllData::SemitoneText(52) << "-12";
        QTest::newRow("semitone 76") << AllData::SemitoneText(76) << "12";
        // 77 shows 0, right after the +12 at 76.
        QTest::newRow("semitone 77") << AllData::SemitoneText(77) << "0";
        QTest::newRow("plain ms 5") << AllData::PlainMsText(5) << "5 ms";
        QTest::newRow("ms1200 127") << AllData::Ms1200Text(127) << "1200 ms";
        QTest::newRow("short ms 0") << AllData::ShortMsText(0) << "0.66 ms";
        QTest::newRow("short ms 127") << AllData::ShortMsText(127) << "20.00 ms";
        QTest::newRow("hz6 127") << AllData::Hz6Text(127) << "5.99 Hz";
        QTest::newRow("hz1200 1") << AllData::Hz1200Text(1) << "9.00 Hz";
        QTest::newRow("hz8000 127") << AllData::Hz8000Text(127) << "8000 Hz";
        QTest::newRow("hz1500 0") << AllData::Hz1500To8000Text(0) << "1500 Hz";
        QTest::newRow("hz1500 127") << AllData::Hz1500To8000Text(127) << "8000 Hz";
        QTest::newRow("percent 127") << AllData::PercentText(127) << "100.00 %";
        QTest::newRow("percent200 127") << AllData::Percent200Text(127) << "200 %";
        QTest::newRow("percent200 1") << AllData::Percent200Text(1) << "1 %";
        QTest::newRow("db table 0") << AllData::DbTableText(0) << "-12.00 dB";
        QTest::newRow("db table 1") << AllData::DbTableText(1) << "-11.80 dB";
        QTest::newRow("db table 4 half away") << AllData::DbTableText(4) << "-11.30 dB";
        QTest::newRow("db table 64") << AllData::DbTableText(64) << "0.00 dB";
        QTest::newRow("db table 65") << AllData::DbTableText(65) << "0.10 dB";
        QTest::newRow("db table 75") << AllData::DbTableText(75) << "1.00 dB";
        QTest::newRow("db table 127") << AllData::DbTableText(127) << "6.00 dB";
        QTest::newRow("slow 0") << AllData::SlowHzTableText(0) << "0.02 Hz";
        QTest::newRow("slow 64") << AllData::SlowHzTableText(64) << "0.89 Hz";
        QTest::newRow("slow 65") << AllData::SlowHzTableText(65) << "0.96 Hz";
        QTest::newRow("slow 96") << AllData::SlowHzTableText(96) << "3.38 Hz";
        QTest::newRow("slow 127") << AllData::SlowHzTableText(127) << "5.80 Hz";
        QTest::newRow("ms 0") << AllData::MsText(0) << "0.02 ms";
        QTest::newRow("ms 96") << AllData::MsText(96) << "0.96 ms";
        QTest::newRow("ms 127") << AllData::MsText(127) << "7.08 ms";
        QTest::newRow("hz 0") << AllData::HzTableText(0) << "79.58 Hz";
        QTest::newRow("hz 1") << AllData::HzTableText(1) << "79.88 Hz";
        QTest::newRow("hz 120") << AllData::HzTableText(120) << "4643.20 Hz";
        QTest::newRow("hz 127") << AllData::HzTableText(127) << "5241.13 Hz";
        QTest::newRow("rate 0") << AllData::HzTableText2(0) << "1.00 Hz";
        QTest::newRow("rate 120") << AllData::HzTableText2(120) << "16.01 Hz";
        QTest::newRow("rate 127") << AllData::HzTableText2(127) << "128.50 Hz";
    }
    void texts()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(text, expected);
    }

    // Every 0..127 text falls back to its fixed text outside the range.
    void outOfRangeSteps_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("fallback");
        // In the same order as fns in outOfRangeSteps; the two lists must stay aligned by
        // position.
        const char *fallbacks[] = {"0 ms", "0 ms", "0 ms", "0 Hz", "0 Hz", "0 Hz", "1500 Hz", "0 %", "0 %",
                                   "-12 dB", "0 Hz", "0 ms", "0 Hz", "0 Hz"};
        for (int i = 0; i < 14; ++i)
            QTest::newRow(qPrintable(QString::number(i))) << i << QString(fallbacks[i]);
    }
    void outOfRangeSteps()
    {
        QFETCH(int, which);
        QFETCH(QString, fallback);
        QString (*fns[])(int) = {AllData::PlainMsText, AllData::Ms1200Text, AllData::ShortMsText,
                                 AllData::Hz6Text, AllData::Hz1200Text, AllData::Hz8000Text,
                                 AllData::Hz1500To8000Text, AllData::PercentText, AllData::Percent200Text,
                                 AllData::DbTableText, AllData::SlowHzTableText, AllData::MsText,
                                 AllData::HzTableText, AllData::HzTableText2};
        // 128 and -1 are the nearest values outside 0..127 on each side.
        QCOMPARE(fns[which](128), fallback);
        QCOMPARE(fns[which](-1), fallback);
    }

    // The table texts must never fall back as the value rises.
    void tablesRise_data()
    {
        QTest::addColumn<int>("which");
        for (int i = 0; i < 5; ++i)
            QTest::newRow(qPrintable(QString::number(i))) << i;
    }
    void tablesRise()
    {
        QFETCH(int, which);
        QString (*fns[])(int) = {AllData::DbTableText, AllData::SlowHzTableText, AllData::MsText,
                                 AllData::HzTableText, AllData::HzTableText2};
        // Starts far below any value so the first text always passes.
        double previous = -1e9;
        for (int a = 0; a <= 127; ++a) {
            const QString text = fns[which](a);
            // The number is the text up to the first space; the unit after it is ignored.
            const double v = text.section(' ', 0, 0).toDouble();
            QVERIFY2(v >= previous, qPrintable(text));
            // Every table text has exactly two decimals.
            QVERIFY2(text.section(' ', 0, 0).section('.', 1).size() == 2, qPrintable(text));
            previous = v;
        }
    }

    void levelLabel()
    {
        QLabel label;
        AllData::SetLevelLabel(&label, 0);
        // Index 0 shows minus infinity in a 12-point font; 190 uses 9 points.
        QCOMPARE(label.text(), QString::fromUtf8("- \u221E"));
        QCOMPARE(label.font().pointSize(), 12);
        AllData::SetLevelLabel(&label, 190);
        QCOMPARE(label.text(), QString("0dB"));
        QCOMPARE(label.font().pointSize(), 9);
        // A null label must be accepted without a crash.
        AllData::SetLevelLabel(nullptr, 5);
    }

    void switchLooks_data()
    {
        QTest::addColumn<int>("on");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("colour");
        // Any non-zero value counts as on and returns 0; zero returns 1.
        QTest::newRow("127") << 127 << 0 << QString::fromUtf8("开") << "rgb(41, 83, 41)";
        QTest::newRow("1") << 1 << 0 << QString::fromUtf8("开") << "rgb(41, 83, 41)";
        QTest::newRow("0") << 0 << 1 << QString::fromUtf8("关") << "rgba(83, 26, 26,0)";
    }
    void switchLooks()
    {
        QFETCH(int, on);
        QFETCH(int, result);
        QFETCH(QString, text);
        QFETCH(QString, colour);
        QToolButton eq, sw;
        QCOMPARE(AllData::SetEqSwitchStyle(on, &eq), result);
        QCOMPARE(AllData::SetSwitchStyle(on, &sw), result);
        QCOMPARE(eq.text(), text);
        QVERIFY(eq.styleSheet().contains(colour));
        // Both setters give the same sheet for the same state.
        QCOMPARE(sw.styleSheet(), eq.styleSheet());
    }
    void prePost()
    {
        QToolButton b;
        AllData::SetPrePostStyle(127, &b);
        QCOMPARE(b.text(), QString::fromUtf8("推子前"));
        // The sheet colour shows which of the two looks was set.
        QVERIFY(b.styleSheet().contains("rgba(222, 222, 222,0)"));
        AllData::SetPrePostStyle(0, &b);
        QCOMPARE(b.text(), QString::fromUtf8("推子后"));
        QVERIFY(b.styleSheet().contains("rgb(41, 83, 41)"));
    }
    // A state look repolishes its button only when the look changes: setting
    // a sheet, even the one it has, makes Qt parse and polish it again.
    void looksRepolishOnlyOnChange()
    {
        // Counts StyleChange events and returns false, so they still reach the button.
        struct StyleChanges : QObject
        {
            int count = 0;
            bool eventFilter(QObject *, QEvent *event) override
            {
                if (event->type() == QEvent::StyleChange)
                    ++count;
                return false;
            }
        } changes;
        QToolButton b;
        AllData::SetEqSwitchStyle(1, &b);
        // Polished before the filter goes in, so events from the first sheet are not counted.
        b.ensurePolished();
        b.installEventFilter(&changes);
        const QString onSheet = b.styleSheet();
        AllData::SetEqSwitchStyle(1, &b);
        // Setting the same sheet through SetSheet must be skipped too.
        AllData::SetSheet(&b, onSheet);
        QCOMPARE(changes.count, 0);
        AllData::SetEqSwitchStyle(0, &b);
        QVERIFY(changes.count > 0);
        QVERIFY(b.styleSheet() != onSheet);
        const int afterOff = changes.count;
        AllData::SetPrePostStyle(0, &b);
        // Switching to the pre/post look changes the sheet and repolishes; the same call again
        // must not.
        QVERIFY(changes.count > afterOff);
        const int afterPost = changes.count;
        AllData::SetPrePostStyle(0, &b);
        QCOMPARE(changes.count, afterPost);
        AllData::SetSheet(nullptr, onSheet); // no widget: nothing happens
    }
};

QTEST_MAIN(TestConversions)
#include "tst_conversions.moc"
