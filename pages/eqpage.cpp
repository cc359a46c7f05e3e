#include "eqpage.h"

#include <QLabel>
#include <QSlider>

namespace EqPage {

QWidget *bandSlider(QWidget *page, int band)
{
    return page->findChild<QWidget *>(QStringLiteral("horizontalSlider_DB%1").arg(band + 1));
}

void showCutHandles(Chartview *chart)
{
    chart->setCutHandlesEnabled(true);
    chart->setLowCutVisible(true);
    chart->setHighCutVisible(true);
}

void selectBand(QWidget *page, int band, int bandCount)
{
    if (band < 0 || band >= bandCount)
        return;
    if (QWidget *slider = bandSlider(page, band))
        slider->setFocus();
}

void showCurve(Chartview *chart, const EqCurveBlock &block)
{
    chart->setDrawEnabled(false);
    chart->setCurveBlock(block);
    // The cut filters' stages follow their types.
    chart->setLowCutType(block.lowCutType);
    chart->setHighCutType(block.highCutType);
    chart->setDrawEnabled(true);
}

void showCutLabels(QWidget *page, const Chartview *chart, int lowCutFreq, int highCutFreq)
{
    if (auto *label = page->findChild<QLabel *>(QStringLiteral("label_LCut")))
        label->setText(QString::number(AllData::IndexToFreq(lowCutFreq)) + QStringLiteral("Hz"));
    if (auto *label = page->findChild<QLabel *>(QStringLiteral("label_HCut")))
        label->setText(QString::number(AllData::IndexToFreq(highCutFreq)) + QStringLiteral("Hz"));
    if (auto *slider = page->findChild<QSlider *>(QStringLiteral("horizontalSlider_LCut")))
        slider->setValue(chart->cutHandlePos(0));
    if (auto *slider = page->findChild<QSlider *>(QStringLiteral("horizontalSlider_HCut")))
        slider->setValue(chart->cutHandlePos(1));
}

} // namespace EqPage
