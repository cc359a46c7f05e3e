// Cost of the sub group and aux output pages: loading a bus (15 bands, the
// cut filters, switches and, on the sub group page, the channel and
// compressor sliders, with the shared graph at its container size) and one
// step of band 8's gain slider through the page to the emitted command pair.
// Both should stay well inside one frame at 60 Hz (16 ms). Each runs with
// the graph drawn and with a graph that has no size and so draws nothing,
// which leaves the page's own share.

#include <QtTest>

#include <QSlider>

#include <memory>

#include "alldata.h"
#include "benchsteps.h"
#include "auxoutputview.h"
#include "chartview.h"
#include "globals.h"
#include "outputview.h"

class BenchBusPages : public QObject
{
    Q_OBJECT

    std::unique_ptr<Chartview> chart;
    std::unique_ptr<QWidget> page;
    int pairs = 0;

    // The two buses a run alternates between, and the page for them.
    void makePage(bool sub, bool drawn)
    {
        page.reset();
        chart.reset(new Chartview);
        if (drawn) {
            chart->resize(1340, 290);
            chart->show();
        }
        if (sub)
            page.reset(new OutputView(chart.get()));
        else
            page.reset(new AuxOutputView(chart.get()));
        page->resize(1340, 380);
        page->show();
        connect(page.get(), SIGNAL(CommunicationWrite(QByteArray,QByteArray)), this, SLOT(count()));
        QCoreApplication::processEvents();
    }
    void load(int ch)
    {
        if (auto *sub = qobject_cast<OutputView *>(page.get()))
            sub->showChannel(ch);
        else
            static_cast<AuxOutputView *>(page.get())->showChannel(ch);
    }

public slots:
    void count() { ++pairs; }

private slots:

    void initTestCase()
    {
        AllData::InitRecords();
        for (int i = 0; i < 9; ++i) {
            for (int b = 0; b < 15; ++b) {
                outputRecords[i].eqGain[b] = 60 + 8 * b + i;
                outputRecords[i].eqQ[b] = 5 + 3 * b;
                outputRecords[i].eqFreq[b] = 100 + 180 * b + i;
            }
            outputRecords[i].compAttack = 40 + i;
        }
    }
    void cleanupTestCase()
    {
        page.reset();
        chart.reset();
    }

    void showChannel_data()
    {
        QTest::addColumn<bool>("sub");
        QTest::addColumn<int>("first");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("sub groups 38/39, graph 1340x290") << true << 38 << true;
        QTest::newRow("aux 1/2, graph 1340x290") << false << 42 << true;
        QTest::newRow("sub groups 38/39, graph not drawn") << true << 38 << false;
        QTest::newRow("aux 1/2, graph not drawn") << false << 42 << false;
    }
    void showChannel()
    {
        QFETCH(bool, sub);
        QFETCH(int, first);
        QFETCH(bool, drawn);
        makePage(sub, drawn);
        int ch = first;
        pairs = 0;
        QBENCHMARK {
            load(ch);
            ch = ch == first ? first + 1 : first;
        }
        QCOMPARE(pairs, 0);
    }

    void bandGainStep_data() { showChannel_data(); }
    void bandGainStep()
    {
        QFETCH(bool, sub);
        QFETCH(int, first);
        QFETCH(bool, drawn);
        makePage(sub, drawn);
        load(first);
        auto *slider = page->findChild<QSlider *>(QStringLiteral("horizontalSlider_DB8"));
        QVERIFY(slider);
        pairs = 0;
        const int steps = benchSliderSteps(slider);
        QCOMPARE(pairs, steps);
    }
};

QTEST_MAIN(BenchBusPages)
#include "bench_buspages.moc"
