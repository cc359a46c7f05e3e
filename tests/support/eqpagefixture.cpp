/*
 * Support for EQ page tests: it maps a channel number to its record's EQ fields, builds the reply
 * and frame pair of a band edit, converts a frequency and level to graph pixels, drives the chart
 * with mouse events, and checks that a page reads and draws the same after its channel is
 * reopened. init resets the records, then builds and shows a fresh MainView before every test row,
 * and cleanup destroys it, so each row starts from the same data.
 */
#include "eqpagefixture.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QtTest>

#include <algorithm>
#include <cmath>

#include "alldata.h"
#include "chartview.h"
#include "globals.h"
#include "resources.h"
#include "standinmixer.h"

namespace {
// Command code shared by the reply and the parameter frame of every band edit that bandPair
// builds.
const int kBandCode = 0x0B;
} // namespace

EqPageFixture::Band EqPageFixture::bandOf(int ch, int band)
{
    // Channels 0 to 33 index inputRecords directly, 34 to 37 map to fxRecords 0 to 3, and anything
    // above 37 maps to outputRecords, so channel 40 gives outputRecords[2].
    if (ch <= 33) {
        InputRecord &r = inputRecords[ch];
        return {&r.eqGain[band], &r.eqQ[band], &r.eqFreq[band]};
    }
    if (ch <= 37) {
        FxRecord &r = fxRecords[ch - 34];
        return {&r.eqGain[band], &r.eqQ[band], &r.eqFreq[band]};
    }
    OutputRecord &r = outputRecords[ch - 38];
    return {&r.eqGain[band], &r.eqQ[band], &r.eqFreq[band]};
}

int32_t *EqPageFixture::highCutOf(int ch)
{
    // Same channel split as bandOf, for the high cut field.
    if (ch <= 33)
        return &inputRecords[ch].highCutFreq;
    if (ch <= 37)
        return &fxRecords[ch - 34].highCutFreq;
    return &outputRecords[ch - 38].highCutFreq;
}

EqPageFixture::Pair EqPageFixture::bandPair(int ch, int band, int q, int gain, int freq)
{
    // Payload is band, q, gain, then freq as high byte and low byte, so freq 1000 gives 0x03,
    // 0xE8; each value is cut to one char.
    QByteArray data;
    for (int v : {band, q, gain, freq >> 8, freq & 0xFF})
        data.append(char(v));
    return {StandInMixer::reply(ch, kBandCode), StandInMixer::paramFrame(ch, kBandCode, data)};
}

QPointF EqPageFixture::plotPoint(const QSize &size, double hz, double db)
{
    // x is logarithmic: 20 Hz lands at x 25, and each decade adds (width - 40) / 3 pixels, so 200
    // Hz on an 800-wide graph lands at 25 + 253.3 = 278.3. y is linear: +12 dB sits at y 15, and
    // each dB moves (height - 35) / 36 pixels down.
    const double xScale = (size.width() - 40.0) / 3 / std::log(10.0);
    const double yScale = (size.height() - 35.0) / 36;
    return {(std::log(hz) - std::log(20.0)) * xScale + 25, (12 - db) * yScale + 15};
}

Chartview *EqPageFixture::chart() const
{
    return view->findChild<Chartview *>(QStringLiteral("widget_EQ_View"));
}

void EqPageFixture::mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // The event carries both the chart-local point and its global position, and sendEvent delivers
    // it synchronously, so the chart has handled it before mouse returns.
    QMouseEvent ev(type, QPointF(at), QPointF(chart()->mapToGlobal(at)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(chart(), &ev);
}

QStringList EqPageFixture::shownValues() const
{
    QStringList values;
    // Only visible widgets count, because hidden pages carry widgets with the same names. Each
    // entry reads objectName=value, grouped by widget type in findChildren order.
    const auto add = [&](QWidget *w, const QString &value) {
        if (w->isVisible())
            values << w->objectName() + QLatin1Char('=') + value;
    };
    for (QLineEdit *w : view->findChildren<QLineEdit *>())
        add(w, w->text());
    for (QLabel *w : view->findChildren<QLabel *>())
        add(w, w->text());
    for (QAbstractSlider *w : view->findChildren<QAbstractSlider *>())
        add(w, QString::number(w->value()));
    for (QAbstractSpinBox *w : view->findChildren<QAbstractSpinBox *>())
        add(w, w->text());
    for (QComboBox *w : view->findChildren<QComboBox *>())
        add(w, QString::number(w->currentIndex()));
    return values;
}

void EqPageFixture::compareWithReload(int ch)
{
    // Selection, visible values, curve block and picture are captured before the channel is
    // reopened, and the same item is then reselected so that values and drawing that depend on the
    // selection can match.
    const int item = chart()->selectedItem();
    const QStringList edited = shownValues();
    const EqCurveBlock block = chart()->curveBlock();
    const QImage picture = chart()->grab().toImage();
    view->showChannel(ch);
    chart()->selectItem(item);
    const EqCurveBlock reloaded = chart()->curveBlock();
    // Only the first bandCount bands are compared, then the two cut frequencies on their own.
    for (int b = 0; b < block.bandCount; ++b) {
        QCOMPARE(block.freq[b], reloaded.freq[b]);
        QCOMPARE(block.gain[b], reloaded.gain[b]);
        QCOMPARE(block.q[b], reloaded.q[b]);
    }
    QCOMPARE(block.lowCutFreq, reloaded.lowCutFreq);
    QCOMPARE(block.highCutFreq, reloaded.highCutFreq);
    const QStringList again = shownValues();
    // Entries are compared pairwise up to the shorter list first, so a failure names the first
    // differing entry before the lengths are checked.
    for (int i = 0; i < std::min(edited.size(), again.size()); ++i)
        QCOMPARE(edited.at(i), again.at(i));
    QCOMPARE(edited.size(), again.size());
    // The chart is compared as a whole image, pixel by pixel.
    QVERIFY(picture == chart()->grab().toImage());
}

void EqPageFixture::initTestCase()
{
    initShellResources();
}

void EqPageFixture::init()
{
    // Records and the current channel are reset before the view is built, so nothing edited by the
    // previous row carries over.
    AllData::InitRecords();
    currentChannel = 0;
    view.reset(new MainView(nullptr));
    view->resize(1200, 656);
    view->show();
    // Waits until the window is exposed, because visibility checks and grabs need it on screen; a
    // failure ends init for this row.
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
}

void EqPageFixture::cleanup()
{
    view.reset();
}
