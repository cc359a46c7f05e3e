// Dragging an EQ handle on the graph of each channel page, with the mouse,
// through the parameter page container: what the record holds afterwards
// and the band (or cut) frames the page sends. A drag moves the handle by the
// pointer's movement from the press, wherever the handle was grabbed, and a Q
// that is a whole number of tenths stays one.

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <memory>

#include "alldata.h"
#include "chartview.h"
#include "ddoublespinbox.h"
#include "eqpagefixture.h"
#include "globals.h"
#include "mainview.h"
#include "resources.h"
#include "standinmixer.h"

namespace {

using Pair = QPair<QByteArray, QByteArray>;

// Codes passed to StandInMixer::reply and paramFrame to build the expected pair for a band frame,
// a low cut frame and a high cut frame. grabOffCentre chooses between the two cut codes by item.
const int kBandCode = 0x0B;
const int kLowCutCode = 0x04;
const int kHighCutCode = 0x05;

// Pointers into one channel's record, so a test can seed and check a band or cut in place whatever
// the record type. gain, q and freq point at per-band arrays indexed by band; the two cuts point
// at single values.
struct EqFields {
    int32_t *gain;
    int32_t *q;
    int32_t *freq;
    int32_t *lowCut;
    int32_t *highCut;
};

// Maps a channel number to its record. Channels 0 to 33 index inputRecords directly, 34 to 37
// index fxRecords from 0, and anything higher indexes outputRecords from 38, so channel 47 reads
// outputRecords[9]. No upper bound is checked.
EqFields fieldsOf(int ch)
{
    if (ch <= 33) {
        InputRecord &r = inputRecords[ch];
        return {r.eqGain, r.eqQ, r.eqFreq, &r.lowCutFreq, &r.highCutFreq};
    }
    if (ch <= 37) {
        FxRecord &r = fxRecords[ch - 34];
        return {r.eqGain, r.eqQ, r.eqFreq, &r.lowCutFreq, &r.highCutFreq};
    }
    OutputRecord &r = outputRecords[ch - 38];
    return {r.eqGain, r.eqQ, r.eqFreq, &r.lowCutFreq, &r.highCutFreq};
}

// Each int becomes one byte through char, so only its low 8 bits survive. Callers therefore split
// frequency indexes into a high and a low byte before passing them in.
QByteArray bytes(std::initializer_list<int> list)
{
    QByteArray b;
    for (int v : list)
        b.append(char(v));
    return b;
}

// Expected reply and frame for one band. The payload is band, Q×10, gain index, then the frequency
// index high byte first, so band 1, Q 14, gain 180 at index 303 gives 1, 14, 180, 0x01, 0x2F.
Pair bandPair(int ch, int band, int q, int gain, int freq)
{
    return {StandInMixer::reply(ch, kBandCode),
            StandInMixer::paramFrame(ch, kBandCode, bytes({band, q, gain, freq >> 8, freq & 0xFF}))};
}

// Cut frames carry only the frequency index, high byte first.
Pair cutPair(int ch, int code, int freq)
{
    return {StandInMixer::reply(ch, code), StandInMixer::paramFrame(ch, code, bytes({freq >> 8, freq & 0xFF}))};
}

Pair lowCutPair(int ch, int freq)
{
    return cutPair(ch, kLowCutCode, freq);
}

// The plot of a graph of this size: from x 25, y 15, 40 and 35 pixels
// narrower and lower than the widget, three decades over 36 dB.
struct Plot {
    // Width and height of the plot area in pixels, not of the whole widget.
    double width, height;
    explicit Plot(const QSize &s) : width(s.width() - 40.0), height(s.height() - 35.0) {}
    // Pixels per natural-log unit of frequency, so that the three decades from 20 Hz to 20 kHz
    // fill the width. With width 300, xScale is about 43.4 and 20 kHz lands at x 325.
    double xScale() const { return width / 3 / std::log(10.0); }
    // Pixels per dB across 36 dB, so y 15 is +12 dB and the bottom edge of the plot is -24 dB.
    double yScale() const { return height / 36; }
    double xOfHz(double hz) const { return (std::log(hz) - std::log(20.0)) * xScale() + 25; }
    double yOfDb(double db) const { return (12 - db) * yScale() + 15; }
    // Inverse of xOfHz, pinned to 20 Hz left of the plot and 20000 Hz right of it. The int
    // conversion truncates, so a pixel that falls between two frequencies rounds down.
    int hzOfX(double x) const
    {
        if (x <= 25)
            return 20;
        if (x >= 25 + width)
            return 20000;
        return int(std::exp((x - 25) / xScale() + std::log(20.0)));
    }
    // Inverse of yOfDb, but clamped to -12..+12 dB, which is narrower than the 36 dB drawn. A drag
    // below the -12 dB line therefore still stores -12 dB.
    float dbOfY(double y) const
    {
        const float db = float(12 - (y - 15) / yScale());
        return std::min(std::max(db, -12.0f), 12.0f);
    }
};

} // namespace

class TestEqDrag : public EqPageFixture
{
    Q_OBJECT

    // Press on the handle, one move by offset with the button held, release.
    void drag(QPoint at, QPoint offset, Qt::MouseButton button)
    {
        // The press carries the button both as the event's button and in the held buttons. The
        // move carries no button but keeps it held, and the release drops it from the held
        // buttons.
        mouse(QEvent::MouseButtonPress, at, button, button);
        mouse(QEvent::MouseMove, at + offset, Qt::NoButton, button);
        mouse(QEvent::MouseButtonRelease, at + offset, button, Qt::NoButton);
    }

private slots:
    void bandDrag_data()
    {
        QTest::addColumn<int>("ch");
        QTest::addColumn<int>("band");
        QTest::addColumn<int>("storedQ");  // Q x 10
        QTest::addColumn<int>("freq");     // frequency index
        QTest::addColumn<int>("gain");     // gain index
        QTest::addColumn<int>("button");
        QTest::addColumn<QPoint>("offset"); // of the one move, from the press
        QTest::addColumn<int>("q1");       // Q x 10 after the first drag
        QTest::addColumn<int>("q2");       // and after the same drag once more

        const int left = Qt::LeftButton;
        const int right = Qt::RightButton;
        const QPoint up(0, -12);
        const QPoint along(15, 0);
        // Index 100 is 120 Hz, 303 is 496 Hz; gain 180 is +6 dB, 187 +6.7 dB.
        QTest::newRow("input, Q 1.4, 120 Hz, up") << 0 << 1 << 14 << 100 << 180 << left << up << 14 << 14;
        QTest::newRow("input, Q 1.3, 496 Hz, along") << 5 << 2 << 13 << 303 << 187 << left << along << 13 << 13;
        // Right-button drags change only Q, by one tenth per pixel of horizontal movement. The
        // second drag starts from the first one's result, so 20 + 5 gives 25 and then 30.
        QTest::newRow("input, Q 2.0 + 5 px") << 7 << 3 << 20 << 303 << 180 << right << QPoint(5, 0) << 25 << 30;
        QTest::newRow("stereo, Q 1.2, 496 Hz, up") << 33 << 1 << 12 << 303 << 180 << left << up << 12 << 12;
        // Vertical movement is ignored for a right drag: the offset (4, 4) adds 4 tenths on each
        // drag.
        QTest::newRow("stereo, Q 1.4 + 4 px") << 33 << 2 << 14 << 100 << 180 << right << QPoint(4, 4) << 18 << 22;
        QTest::newRow("digital, Q 0.7, 120 Hz, up") << 32 << 0 << 7 << 100 << 180 << left << up << 7 << 7;
        QTest::newRow("digital, Q 1.3, along") << 32 << 4 << 13 << 100 << 187 << left << along << 13 << 13;
        QTest::newRow("effect, Q 1.4, 120 Hz, up") << 35 << 1 << 14 << 100 << 180 << left << up << 14 << 14;
        QTest::newRow("effect, Q 0.7 + 1 px") << 36 << 2 << 7 << 303 << 187 << right << QPoint(1, 0) << 7 << 7;
        QTest::newRow("group, Q 1.2, 496 Hz, up") << 39 << 6 << 12 << 303 << 180 << left << up << 12 << 12;
        QTest::newRow("group, Q 1.3 + 3 px") << 40 << 0 << 13 << 100 << 180 << right << QPoint(3, 0) << 16 << 19;
        QTest::newRow("aux, Q 0.7, 120 Hz, up") << 43 << 3 << 7 << 100 << 180 << left << up << 7 << 7;
        QTest::newRow("aux, Q 2.0 - 2 px") << 44 << 5 << 20 << 303 << 180 << right << QPoint(-2, -3) << 18 << 16;
        QTest::newRow("aux 5/6, Q 1.4, along") << 46 << 9 << 14 << 303 << 187 << left << along << 14 << 14;
        QTest::newRow("main, Q 1.4, 120 Hz, up") << 47 << 20 << 14 << 100 << 180 << left << up << 14 << 14;
        QTest::newRow("main, Q 1.2, 496 Hz, down and along")
            << 47 << 3 << 12 << 303 << 187 << left << QPoint(15, 9) << 12 << 12;
        // Q floors at 3 tenths: 7 - 3 gives 4, and 4 - 3 gives 1, which is held at 3.
        QTest::newRow("main, Q 0.7 - 3 px") << 47 << 30 << 7 << 303 << 180 << right << QPoint(-3, 0) << 4 << 3;
    }

    // Each drag: the record's band and three identical band pairs from it.
    void bandDrag()
    {
        QFETCH(int, ch);
        QFETCH(int, band);
        QFETCH(int, storedQ);
        QFETCH(int, freq);
        QFETCH(int, gain);
        QFETCH(int, button);
        QFETCH(QPoint, offset);
        QFETCH(int, q1);
        QFETCH(int, q2);
        // The record is seeded before showChannel so that the page draws the handle where the test
        // computes it.
        const EqFields f = fieldsOf(ch);
        f.q[band] = storedQ;
        f.freq[band] = freq;
        f.gain[band] = gain;
        view->showChannel(ch);
        // Expected positions come from the chart's actual size, not from a fixed one.
        const Plot plot(chart()->size());
        // Captures every frame the view writes; it is cleared before each drag so the counts are
        // per drag.
        QSignalSpy sent(view.get(), SIGNAL(CommunicationWrite(QByteArray,QByteArray)));

        const bool leftDrag = button == Qt::LeftButton;
        // Two identical drags in a row. freq and gain are reread on each pass, so the second drag
        // starts where the first one left the handle.
        for (int q : {q1, q2}) {
            const QByteArray where = "Q " + QByteArray::number(q);
            const int freqBefore = f.freq[band];
            const int gainBefore = f.gain[band];
            // Off the handle's centre, as a hand grabs it; the handle moves
            // as far as the pointer.
            const QPointF centre(plot.xOfHz(AllData::IndexToFreq(freqBefore)),
                                 plot.yOfDb(AllData::IndexToDb(gainBefore)));
            // int truncates the centre, and the press lands 2 px right of it and 2 px above it; it
            // must still select the handle.
            const QPoint at(int(centre.x()) + 2, int(centre.y()) - 2);
            sent.clear();
            drag(at, offset, Qt::MouseButton(button));
            QCOMPARE(chart()->selectedItem(), band);
            // Expected values come from the centre plus the pointer's movement, not from the press
            // point, so grabbing off centre must not shift the result. An axis with no movement
            // keeps its index exactly rather than going through a pixel round trip.
            const int freqAfter = leftDrag && offset.x() != 0
                ? AllData::FreqToIndex(plot.hzOfX(centre.x() + offset.x())) : freqBefore;
            const int gainAfter = leftDrag && offset.y() != 0
                ? AllData::DbToIndex(plot.dbOfY(centre.y() + offset.y())) : gainBefore;
            QVERIFY2(f.q[band] == q, where + " stored " + QByteArray::number(f.q[band]));
            QVERIFY2(f.freq[band] == freqAfter, where + " freq " + QByteArray::number(f.freq[band]));
            QVERIFY2(f.gain[band] == gainAfter, where + " gain " + QByteArray::number(f.gain[band]));
            const Pair pair = bandPair(ch, band, q, gainAfter, freqAfter);
            // The single move of each drag is expected to send the band three times, all as the
            // same frame; press and release add nothing.
            QCOMPARE(sent.count(), 3);
            for (const QList<QVariant> &args : sent)
                QCOMPARE(Pair(args.at(0).toByteArray(), args.at(1).toByteArray()), pair);
            // The page's Q box agrees with the record.
            DDoubleSpinBox *box = nullptr;
            // Every page has a box with this name, so only a visible one can belong to the shown
            // channel. band is zero-based while the names are one-based.
            for (DDoubleSpinBox *b : view->findChildren<DDoubleSpinBox *>(QStringLiteral("doubleSpinBox_Q%1").arg(band + 1)))
                if (b->isVisible())
                    box = b;
            QVERIFY(box);
            // Scaling by 10 and rounding compares the box's value with the record's tenths without
            // float error.
            QCOMPARE(qRound(box->value() * 10), q);
        }
    }

    void lowCutDrag_data()
    {
        QTest::addColumn<int>("ch");
        QTest::addColumn<int>("freq");
        QTest::addColumn<QPoint>("offset");
        QTest::newRow("input, 120 Hz, up") << 2 << 100 << QPoint(0, -8);
        QTest::newRow("stereo, 496 Hz, down") << 33 << 303 << QPoint(0, 8);
        QTest::newRow("effect, 496 Hz, along") << 34 << 303 << QPoint(12, 5);
        QTest::newRow("main, 120 Hz, up") << 47 << 100 << QPoint(0, -8);
    }

    // A cut handle has only a frequency: a move up or down keeps it.
    void lowCutDrag()
    {
        QFETCH(int, ch);
        QFETCH(int, freq);
        QFETCH(QPoint, offset);
        // Only the low cut is seeded; the high cut keeps whatever value it already holds.
        const EqFields f = fieldsOf(ch);
        *f.lowCut = freq;
        view->showChannel(ch);
        const Plot plot(chart()->size());
        QSignalSpy sent(view.get(), SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        const double centreX = plot.xOfHz(AllData::IndexToFreq(freq));
        // Cut handles sit on the 0 dB line. As in bandDrag, the press lands 2 px right of and
        // above the truncated centre.
        const QPoint at(int(centreX) + 2, int(plot.yOfDb(0)) - 2);
        drag(at, offset, Qt::LeftButton);
        // The chart reports a low cut handle as item 100.
        QCOMPARE(chart()->selectedItem(), 100);
        // Only horizontal movement changes a cut, so the offsets (0, -8) and (0, 8) must keep the
        // stored index.
        const int expected = offset.x() != 0 ? AllData::FreqToIndex(plot.hzOfX(centreX + offset.x())) : freq;
        QCOMPARE(*f.lowCut, expected);
        // A cut drag sends one frame, unlike the three a band sends.
        QCOMPARE(sent.count(), 1);
        QCOMPARE(Pair(sent.at(0).at(0).toByteArray(), sent.at(0).at(1).toByteArray()), lowCutPair(ch, expected));
    }

    void grabOffCentre_data()
    {
        QTest::addColumn<int>("ch");
        QTest::addColumn<int>("item");   // band, 100 low cut, 200 high cut
        QTest::addColumn<int>("freq");   // frequency index before the drag
        QTest::addColumn<int>("button");
        QTest::addColumn<QVector<QPoint>>("path"); // pointer, from the press

        const int left = Qt::LeftButton;
        const int right = Qt::RightButton;
        // A hand's drag: never straight, a pixel or two sideways.
        const QVector<QPoint> upJitter = {{1, -2}, {0, -5}, {2, -9}, {1, -12}};
        const QVector<QPoint> alongJitter = {{4, 1}, {9, -1}, {14, 2}, {21, 1}};
        const QVector<QPoint> backJitter = {{-3, 2}, {-8, 3}, {-15, 1}, {-17, -2}};
        // These paths run far outside the plot. Top left must store 20 Hz and +12 dB, and bottom
        // right 20000 Hz and -12 dB, through the clamps in hzOfX and dbOfY.
        const QVector<QPoint> pastTopLeft = {{-40, -20}, {-300, -150}, {-900, -400}};
        const QVector<QPoint> pastBottomRight = {{40, 20}, {300, 150}, {1900, 500}};
        // For right drags only x moves Q: +400 tenths runs into the ceiling of 150, and -400 into
        // the floor of 3.
        const QVector<QPoint> qUp = {{3, 1}, {12, -1}, {400, 2}};
        const QVector<QPoint> qDown = {{-4, 0}, {-30, 2}, {-400, -1}};
        // Index 100 is 120 Hz, 400 is 785 Hz, 1500 is 6450 Hz.
        QTest::newRow("input band 2, up") << 0 << 1 << 100 << left << upJitter;
        QTest::newRow("input band 3, along") << 3 << 2 << 400 << left << alongJitter;
        QTest::newRow("input band 5, past the top left") << 5 << 4 << 1500 << left << pastTopLeft;
        QTest::newRow("input band 1, Q up") << 6 << 0 << 400 << right << qUp;
        QTest::newRow("stereo band 4, back") << 33 << 3 << 400 << left << backJitter;
        QTest::newRow("digital band 1, past the bottom right") << 32 << 0 << 100 << left << pastBottomRight;
        QTest::newRow("effect band 2, up") << 35 << 1 << 400 << left << upJitter;
        QTest::newRow("effect band 3, Q down") << 36 << 2 << 100 << right << qDown;
        QTest::newRow("group band 7, along") << 39 << 6 << 400 << left << alongJitter;
        QTest::newRow("aux band 12, up") << 44 << 11 << 1500 << left << upJitter;
        QTest::newRow("aux 5/6 band 15, past the top left") << 46 << 14 << 400 << left << pastTopLeft;
        QTest::newRow("main band 20, back") << 47 << 19 << 400 << left << backJitter;
        QTest::newRow("main band 31, past the bottom right") << 47 << 30 << 1500 << left << pastBottomRight;
        QTest::newRow("main band 9, Q up") << 47 << 8 << 100 << right << qUp;
        QTest::newRow("input low cut, along") << 1 << 100 << 400 << left << alongJitter;
        QTest::newRow("input high cut, back") << 2 << 200 << 1500 << left << backJitter;
        QTest::newRow("effect low cut, past the top left") << 37 << 100 << 400 << left << pastTopLeft;
        QTest::newRow("group high cut, past the bottom right") << 40 << 200 << 1500 << left << pastBottomRight;
        QTest::newRow("main low cut, up") << 47 << 100 << 400 << left << upJitter;
        QTest::newRow("main high cut, along") << 47 << 200 << 1500 << left << alongJitter;
    }

    // Grabbed at its centre or 4 or 8 pixels off it (left, right, above,
    // below), a handle dragged along the same jittered path stores the same
    // values: those of its centre moved by the pointer's movement, within
    // 20..20000 Hz, -12..+12 dB and Q 0.3..15. Every move sends the record.
    void grabOffCentre()
    {
        QFETCH(int, ch);
        QFETCH(int, item);
        QFETCH(int, freq);
        QFETCH(int, button);
        QFETCH(QVector<QPoint>, path);
        const EqFields f = fieldsOf(ch);
        // Items below 100 are bands; 100 is the low cut and 200 the high cut.
        const bool isBand = item < 100;
        const int band = isBand ? item : 0;
        // Chosen even for a band row, where it goes unused.
        int32_t *cut = item == 100 ? f.lowCut : f.highCut;
        const int gain = 180; // +6 dB: above the other bands' handles
        const int q = 14;

        // The centre, 4 and 8 px to each side, and one diagonal grab. Each must select the same
        // item and store the same values.
        const QPoint grabs[] = {{0, 0}, {4, 0}, {8, 0}, {-4, 0}, {-8, 0}, {0, 4}, {0, 8}, {0, -4}, {0, -8}, {6, -5}};
        for (const QPoint &grab : grabs) {
            const QByteArray where = "grab " + QByteArray::number(grab.x()) + "," + QByteArray::number(grab.y());
            // Resets every record, so each grab starts from the same state rather than from the
            // previous grab's result.
            AllData::InitRecords();
            if (isBand) {
                f.freq[band] = freq;
                f.gain[band] = gain;
                f.q[band] = q;
            } else {
                *cut = freq;
            }
            view->showChannel(ch);
            const Plot plot(chart()->size());
            const QPointF centre(plot.xOfHz(AllData::IndexToFreq(freq)), plot.yOfDb(isBand ? AllData::IndexToDb(gain) : 0));
            // Here the centre is rounded, not truncated, so a zero grab presses on the nearest
            // pixel to the centre.
            const QPoint at = QPoint(qRound(centre.x()), qRound(centre.y())) + grab;
            QSignalSpy sent(view.get(), SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
            mouse(QEvent::MouseButtonPress, at, Qt::MouseButton(button), Qt::MouseButton(button));
            // Checked straight after the press, before any move could shift the handle.
            QVERIFY2(chart()->selectedItem() == item, where);
            for (const QPoint &step : path)
                mouse(QEvent::MouseMove, at + step, Qt::NoButton, Qt::MouseButton(button));
            // The release lands on the last path point, so it adds no movement of its own.
            mouse(QEvent::MouseButtonRelease, at + path.last(), Qt::MouseButton(button), Qt::NoButton);

            const QPoint moved = path.last();
            if (!isBand) {
                // Only the final position decides the stored value. It is derived from the centre
                // plus the total movement, so the grab offset must drop out.
                const int expected = AllData::FreqToIndex(plot.hzOfX(centre.x() + moved.x()));
                QVERIFY2(*cut == expected, where + " cut " + QByteArray::number(*cut));
                // A cut must send at least one frame over the drag; only the last one is compared.
                QVERIFY2(!sent.isEmpty(), where);
                QCOMPARE(Pair(sent.last().at(0).toByteArray(), sent.last().at(1).toByteArray()),
                         cutPair(ch, item == 100 ? kLowCutCode : kHighCutCode, expected));
                continue;
            }
            int freqAfter = freq;
            int gainAfter = gain;
            int qAfter = q;
            if (button == Qt::LeftButton) {
                freqAfter = AllData::FreqToIndex(plot.hzOfX(centre.x() + moved.x()));
                gainAfter = AllData::DbToIndex(plot.dbOfY(centre.y() + moved.y()));
            } else {
                // Q changes by one tenth per pixel of horizontal movement and is clamped to
                // 3..150, the tenths of Q 0.3..15. Gain and frequency stay as seeded.
                qAfter = std::min(std::max(q + moved.x(), 3), 150);
            }
            QVERIFY2(f.freq[band] == freqAfter, where + " freq " + QByteArray::number(f.freq[band]));
            QVERIFY2(f.gain[band] == gainAfter, where + " gain " + QByteArray::number(f.gain[band]));
            QVERIFY2(f.q[band] == qAfter, where + " Q " + QByteArray::number(f.q[band]));
            // Three frames per move, with none for the press or the release: a four-step path must
            // send 12.
            QVERIFY2(sent.count() == 3 * path.size(), where);
            QCOMPARE(Pair(sent.last().at(0).toByteArray(), sent.last().at(1).toByteArray()),
                     bandPair(ch, band, qAfter, gainAfter, freqAfter));
        }
    }
};

// QTEST_MAIN creates the application object and runs every private slot once per data row.
QTEST_MAIN(TestEqDrag)
#include "tst_eqdrag.moc"
