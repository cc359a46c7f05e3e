// The level bar is refreshed at the mixer's meter rate (12.5 Hz); one update
// must cost a small fraction of the 80 ms between them.

#include <QtTest>

#include "globals.h"
#include "meterlevels.h"
#include "titelalllevel.h"

class BenchLevelBar : public QObject
{
    Q_OBJECT
private slots:
    void setLevelValueAndPaint()
    {
        TitelAllLevel bar;
        bar.resize(1306, 135);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        int phase = 0;
        QBENCHMARK {
            fillMeterLevels(phase++);
            bar.setLevelValue();
            bar.repaint();
        }
    }

    // As a status block comes in while the program runs: the levels change
    // and the window repaints what changed, no more.
    void setLevelValueAndUpdate()
    {
        TitelAllLevel bar;
        bar.resize(1306, 135);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        int phase = 0;
        // The first blocks take the meters' cached pictures.
        for (int i = 0; i < 200; ++i) {
            fillMeterLevels(phase++);
            bar.setLevelValue();
            QCoreApplication::processEvents();
        }
        QBENCHMARK {
            fillMeterLevels(phase++);
            bar.setLevelValue();
            QCoreApplication::processEvents();
        }
    }

    void setLevelValueOnly()
    {
        TitelAllLevel bar;
        bar.resize(1306, 135);
        int phase = 0;
        QBENCHMARK {
            fillMeterLevels(phase++);
            bar.setLevelValue();
        }
    }
};

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    BenchLevelBar bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_levelbar.moc"
