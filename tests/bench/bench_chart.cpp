// Cost of the EQ graph's drawing at the size of a wide parameter page:
// a full redraw with 31 bands (one frame at 60 Hz is 16 ms) and one drag
// step of a selected band (target 8 ms).

#include <QtTest>

#include <QMouseEvent>

#include <cmath>

#include "charthandles.h"
#include "chartview.h"

namespace {

const QSize kSize(1900, 300);

EqCurveBlock thirtyOneBands(float gainOffset)
{
    EqCurveBlock b;
    for (int i = 0; i < 31; ++i) {
        b.freq[i] = float(20 * std::pow(1000.0, (i + 0.5) / 31));
        b.gain[i] = float(6 * std::sin(i * 0.7)) + gainOffset;
        b.q[i] = 4.3f;
        b.shape[i] = 0;
    }
    b.shape[0] = 127;
    b.shape[4] = 127;
    b.lowCutFreq = 45;
    b.highCutFreq = 16000;
    b.lowCutType = 7;
    b.highCutType = 4;
    b.bandCount = 31;
    return b;
}

QPoint handlePos(const EqCurveBlock &b, int band)
{
    return ChartHandles::handlePos(kSize, b, band);
}

using ChartHandles::sendMouse;

} // namespace

class BenchChart : public QObject
{
    Q_OBJECT

private slots:
    void fullRedraw31Bands();
    void dragStepSelectedBand();
};

void BenchChart::fullRedraw31Bands()
{
    Chartview w;
    w.setAttribute(Qt::WA_DontShowOnScreen);
    w.resize(kSize);
    w.show();
    const EqCurveBlock a = thirtyOneBands(0);
    const EqCurveBlock b = thirtyOneBands(1.5f);
    bool flip = false;
    QBENCHMARK {
        // Loading a block redraws every band, the total curve and the handles.
        w.setCurveBlock(flip ? a : b);
        flip = !flip;
    }
}

void BenchChart::dragStepSelectedBand()
{
    Chartview w;
    w.setAttribute(Qt::WA_DontShowOnScreen);
    w.resize(kSize);
    w.show();
    const EqCurveBlock block = thirtyOneBands(0);
    w.setCurveBlock(block);
    const int band = 15;
    const QPoint start = handlePos(block, band);
    sendMouse(w, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(w.selectedItem(), band);
    int step = 0;
    QBENCHMARK {
        const QPoint to = start + QPoint(step % 2 ? 7 : -7, step % 2 ? -5 : 5);
        ++step;
        sendMouse(w, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    }
    sendMouse(w, QEvent::MouseButtonRelease, start, Qt::LeftButton, Qt::NoButton);
}

QTEST_MAIN(BenchChart)
#include "bench_chart.moc"
