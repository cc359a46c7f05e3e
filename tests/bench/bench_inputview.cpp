// Cost of the mono input page: loading a channel (every widget and the
// graph) and one step of a band gain slider through the page to the emitted
// command pair. Both should stay well inside one frame at 60 Hz (16 ms).
// Each runs twice: with the shared graph at its size in the container on a
// 1366 px wide screen, and with a graph that has no size and so draws
// nothing, which leaves the page's own share.

#include <QtTest>

#include <QSlider>

#include "alldata.h"
#include "chartview.h"
#include "globals.h"
#include "inputview.h"

class BenchInputView : public QObject
{
    Q_OBJECT

private:
    Chartview *chart = nullptr;
    InputView *page = nullptr;
    int pairs = 0;

    void sizes()
    {
        QTest::addColumn<bool>("drawn");
        QTest::newRow("graph 1340x290") << true;
        QTest::newRow("graph not drawn") << false;
    }

private slots:
    void initTestCase()
    {
        AllData::InitRecords();
        for (int ch : {4, 5}) {
            for (int b = 0; b < 5; ++b) {
                inputRecords[ch].eqGain[b] = 100 + 20 * b + ch;
                inputRecords[ch].eqQ[b] = 7 + 5 * b;
                inputRecords[ch].eqFreq[b] = 300 + 500 * b + ch;
            }
        }
    }
    void init()
    {
        QFETCH(bool, drawn);
        chart = new Chartview;
        if (drawn) {
            chart->resize(1340, 290);
            chart->show();
        }
        page = new InputView(chart);
        page->resize(1340, 380);
        page->show();
        connect(page, &InputView::CommunicationWrite, this, [this] { ++pairs; }, Qt::DirectConnection);
        QCoreApplication::processEvents();
    }
    void cleanup()
    {
        delete page;
        delete chart;
    }

    void showChannel_data() { sizes(); }
    void bandGainStep_data() { sizes(); }

    // Two channels in turn, so every widget and the graph change each time.
    void showChannel()
    {
        int ch = 4;
        pairs = 0;
        QBENCHMARK {
            page->showChannel(ch);
            ch ^= 1;
        }
        QCOMPARE(pairs, 0);
    }

    // One slider step: record, edit, graph (selection and gain), the pair.
    void bandGainStep()
    {
        page->showChannel(4);
        auto *slider = page->findChild<QSlider *>(QStringLiteral("horizontalSlider_DB3"));
        QVERIFY(slider);
        pairs = 0;
        int steps = 0;
        QBENCHMARK {
            slider->setValue(slider->value() == 120 ? 121 : 120);
            ++steps;
        }
        QCOMPARE(pairs, steps);
    }
};

QTEST_MAIN(BenchInputView)
#include "bench_inputview.moc"
