// Times the effect page's block controls through the page, each to its
// emitted pair: one parameter slider step, one algorithm change (defaults
// written, 11 sliders and labels reloaded, enabling set) and the reload of
// every block widget that each module switch runs. One 60 Hz frame is 16 ms.
#include <QComboBox>
#include <QSlider>
#include <QtTest>

#include <memory>

#include "alldata.h"
#include "chartview.h"
#include "eff_view.h"
#include "effpagehost.h"
#include "globals.h"

class BenchEffBlocks : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> host;
    EFF_View *page = nullptr;
    int pairs = 0;

private slots:
    void initTestCase()
    {
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        AllData::InitRecords();
        Chartview *chart = nullptr;
        host = EffPageHost::make(chart, page);
        connect(page, &EFF_View::CommunicationWrite, this, [this] { ++pairs; });
        host->show();
        page->showChannel(35);
    }
    void cleanupTestCase() { host.reset(); }

    // One step of a control, through the page to its emitted pair: a
    // parameter slider, or an algorithm combo (defaults written, 11 sliders
    // and labels reloaded, their enabling set).
    void controlStep_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("steps");
        QTest::newRow("parameter slider") << "horizontalSlider_Reverb_TimeDel" << 128;
        QTest::newRow("algorithm combo") << "comboBox_Reverb" << 12;
    }
    void controlStep()
    {
        QFETCH(QString, control);
        QFETCH(int, steps);
        auto *slider = page->findChild<QSlider *>(control);
        auto *combo = page->findChild<QComboBox *>(control);
        QVERIFY(slider || combo);
        int v = 0;
        pairs = 0;
        QBENCHMARK {
            v = (v + 1) % steps;
            if (slider)
                slider->setValue(v);
            else
                combo->setCurrentIndex(v);
        }
        QVERIFY(pairs > 0);
    }

    void moduleSwitch()
    {
        int ch = 34;
        QBENCHMARK {
            ch = ch == 34 ? 35 : 34;
            page->showChannel(ch);
        }
    }
};

QTEST_MAIN(BenchEffBlocks)
#include "bench_eff_blocks.moc"
