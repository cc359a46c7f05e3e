// Cost of the main output page on the work a user waits for (one frame at
// 60 Hz is 16.7 ms): loading channel 47 (31 band columns, cuts, compressor,
// pan and delays, the graph redrawn once), one drag step of a band on the
// graph through the page to its three command pairs, and one band gain
// slider step to its pair.

#include <QtTest>

#include <QSlider>
#include <QVBoxLayout>

#include <cmath>

#include "alldata.h"
#include "charthandles.h"
#include "chartview.h"
#include "globals.h"
#include "mainoutputview.h"
#include "resources.h"

namespace {

const QSize kChartSize(1200, 260);

QPoint handlePos(const Chartview &chart, int band)
{
    return ChartHandles::handlePos(chart.size(), chart.curveBlock(), band);
}

using ChartHandles::sendMouse;

} // namespace

class BenchMainOutputView : public QObject
{
    Q_OBJECT

    QWidget host;
    Chartview *chart = nullptr;
    MainOutputView *page = nullptr;
    int pairs = 0;

private slots:
    void initTestCase()
    {
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        initShellResources();
        AllData::InitRecords();
        OutputRecord &r = outputRecords[9];
        r.eqSwitch = 1;
        for (int b = 0; b < 31; ++b) {
            r.eqGain[b] = 120 + int(50 * std::sin(b * 0.7));
            r.eqQ[b] = 20 + b;
        }
        currentChannel = kMainChannel;
        auto *layout = new QVBoxLayout(&host);
        chart = new Chartview(&host);
        chart->setFixedSize(kChartSize);
        layout->addWidget(chart);
        page = new MainOutputView(chart, &host);
        layout->addWidget(page);
        connect(chart, &Chartview::valueChange, page, &MainOutputView::applyEqParam);
        connect(page, &MainOutputView::CommunicationWrite, this, [this] { ++pairs; });
        host.resize(1240, 700);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        page->showChannel(kMainChannel);
    }

    void showChannel()
    {
        QBENCHMARK {
            page->showChannel(kMainChannel);
        }
        QCOMPARE(pairs, 0);
    }

    // The graph's one full redraw that showChannel ends with, alone: the
    // rest of showChannel is the page's own share.
    void graphRedrawAlone()
    {
        page->showChannel(kMainChannel);
        QBENCHMARK {
            chart->setDrawEnabled(false);
            chart->setDrawEnabled(true);
        }
    }

    void bandDragStep()
    {
        page->showChannel(kMainChannel);
        const QPoint at = handlePos(*chart, 15);
        sendMouse(*chart, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(chart->selectedItem(), 15);
        pairs = 0;
        int step = 0;
        QBENCHMARK {
            ++step;
            sendMouse(*chart, QEvent::MouseMove, at + QPoint(step % 2 ? 6 : -6, step % 2 ? -20 : 20), Qt::NoButton,
                      Qt::LeftButton);
        }
        sendMouse(*chart, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(pairs, 3 * step);
    }

    void gainSliderStep()
    {
        page->showChannel(kMainChannel);
        auto *slider = page->findChild<QSlider *>(QStringLiteral("horizontalSlider_DB16"));
        QVERIFY(slider);
        pairs = 0;
        int step = 0;
        QBENCHMARK {
            ++step;
            slider->setValue(slider->value() == 150 ? 90 : 150);
        }
        QCOMPARE(pairs, step);
    }
};

QTEST_MAIN(BenchMainOutputView)
#include "bench_mainoutputview.moc"
