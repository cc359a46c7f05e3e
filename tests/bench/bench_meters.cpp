// The meters at the mixer's meter rate: one status block's worth of meter
// updates on the level bar and on the overview page, repainted as the event
// loop repaints them, with all levels changing and with none changing (a
// mixer with no signal). One block must cost a small fraction of the 80 ms
// between blocks; unchanged levels should cost next to nothing.

#include <QtTest>

#include "globals.h"
#include "meterlevels.h"
#include "selectview.h"
#include "titelalllevel.h"

namespace {

// Shows the widget at a size of the main window's and runs one refresh per
// iteration, followed by the repaint the event loop makes of it.
template <class W, class Refresh>
void run(W &widget, QSize size, bool changing, Refresh refresh)
{
    widget.resize(size);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    // The steady state is measured: the first blocks draw whatever the
    // meters keep of their pictures, which the adaptive count would
    // otherwise take for one block's cost and stop at. Every level is shown
    // once before.
    int phase = 0;
    for (int warmUp = 0; warmUp < 130; ++warmUp) {
        fillMeterLevels(++phase);
        refresh();
        QCoreApplication::processEvents();
    }
    QBENCHMARK {
        if (changing)
            fillMeterLevels(++phase);
        refresh();
        QCoreApplication::processEvents();
    }
}

} // namespace

class BenchMeters : public QObject
{
    Q_OBJECT
private slots:
    void levelBar_data() { addChanging(); }
    void levelBar()
    {
        QFETCH(bool, changing);
        TitelAllLevel bar;
        run(bar, QSize(1600, 135), changing, [&] { bar.setLevelValue(); });
    }

    void overviewPage_data() { addChanging(); }
    void overviewPage()
    {
        QFETCH(bool, changing);
        SelectView page;
        run(page, QSize(1600, 700), changing, [&] { page.UpdateVumeter(); });
    }

private:
    static void addChanging()
    {
        QTest::addColumn<bool>("changing");
        QTest::newRow("changing") << true;
        QTest::newRow("unchanged") << false;
    }
};

QTEST_MAIN(BenchMeters)
#include "bench_meters.moc"
