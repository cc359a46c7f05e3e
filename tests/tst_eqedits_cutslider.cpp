// A cut slider moved on each kind of channel page, through the parameter
// page container: the label and the graph show the Hz the record holds.

#include <QAbstractSlider>
#include <QLabel>
#include <QtTest>

#include "alldata.h"
#include "chartview.h"
#include "eqpagefixture.h"

class TestEqCutSlider : public EqPageFixture
{
    Q_OBJECT

private slots:
    // A cut slider moved to a place between two stored steps: the label and
    // the graph show the Hz the record holds, as a reload shows them.
    void cutSliderShowsStored_data()
    {
        QTest::addColumn<int>("ch");
        QTest::addColumn<int>("position");
        for (int ch : {0, 32, 33, 35, 38, 43, 46, 47}) {
            // 632, 2517 and 6324 Hz from the slider; 2517 lies between two steps.
            for (int position : {500, 700, 833})
                QTest::newRow(qPrintable(QStringLiteral("ch %1 at %2").arg(ch).arg(position))) << ch << position;
        }
    }

    void cutSliderShowsStored()
    {
        QFETCH(int, ch);
        QFETCH(int, position);
        view->showChannel(ch);
        QAbstractSlider *slider = shown<QAbstractSlider>(QStringLiteral("horizontalSlider_HCut"));
        QVERIFY(slider);
        slider->setValue(position);
        const int stored = AllData::IndexToFreq(*highCutOf(ch));
        QCOMPARE(shown<QLabel>(QStringLiteral("label_HCut"))->text(), QStringLiteral("%1Hz").arg(stored));
        QCOMPARE(int(chart()->curveBlock().highCutFreq), stored);
        const QString label = shown<QLabel>(QStringLiteral("label_HCut"))->text();
        const EqCurveBlock block = chart()->curveBlock();
        view->showChannel(ch);
        QCOMPARE(shown<QLabel>(QStringLiteral("label_HCut"))->text(), label);
        QCOMPARE(chart()->curveBlock().highCutFreq, block.highCutFreq);
    }
};

QTEST_MAIN(TestEqCutSlider)
#include "tst_eqedits_cutslider.moc"
