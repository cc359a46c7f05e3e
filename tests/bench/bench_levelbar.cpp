// The level bar is refreshed at the mixer's meter rate (12.5 Hz); one update
// must cost a small fraction of the 80 ms between them.

#include <QtTest>

#include "globals.h"
#include "titelalllevel.h"

namespace {

void fillLevels(int phase)
{
    for (int ch = 0; ch < 34; ++ch) {
        inputRecords[ch].meterLeft = (ch * 7 + phase) % 128;
        inputRecords[ch].meterRight = (ch * 11 + phase) % 128;
    }
    for (int i = 0; i < 4; ++i) {
        fxRecords[i].meterLeft = (i * 13 + phase) % 128;
        fxRecords[i].meterRight = (i * 17 + phase) % 128;
    }
    for (int i = 0; i < 10; ++i) {
        outputRecords[i].meterLeft = (i * 19 + phase) % 128;
        outputRecords[i].meterRight = (i * 23 + phase) % 128;
    }
}

} // namespace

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
            fillLevels(phase++);
            bar.setLevelValue();
            bar.repaint();
        }
    }

    void setLevelValueOnly()
    {
        TitelAllLevel bar;
        bar.resize(1306, 135);
        int phase = 0;
        QBENCHMARK {
            fillLevels(phase++);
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
