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

    template <class T>
    T *w(const char *name) const
    {
        T *widget = page->findChild<T *>(QString::fromLatin1(name));
        if (!widget)
            qFatal("no widget %s", name);
        return widget;
    }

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

    void parameterSliderStep()
    {
        QSlider *slider = w<QSlider>("horizontalSlider_Reverb_TimeDel");
        int v = 0;
        pairs = 0;
        QBENCHMARK {
            v = (v + 1) % 128;
            slider->setValue(v);
        }
        QVERIFY(pairs > 0);
    }

    void algorithmChange()
    {
        QComboBox *combo = w<QComboBox>("comboBox_Reverb");
        int a = 0;
        pairs = 0;
        QBENCHMARK {
            a = (a + 1) % 12;
            combo->setCurrentIndex(a);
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
