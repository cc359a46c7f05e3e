/*
 * Routes the five-band EQ form's widget signals to the shared EQ handlers by band, and re-sets the
 * caption labels that the input, stereo and effect forms share. Each slot passes a fixed
 * zero-based band index, or EqPage::LowCut or HighCut, to eqPage(), so the slots hold no state and
 * all handling lives in EqPage. retranslateSendAndBandCaptions finds its labels by object name, so
 * it suits any of these forms.
 */
#include "fivebandpage.h"

#include <QLabel>

#include "eqpage.h"

// Sets each caption whose label exists on this form, translated at call time, so it belongs in the
// retranslation path.
void FiveBandPage::retranslateSendAndBandCaptions()
{
    // QT_TRANSLATE_NOOP only marks the sources for lupdate under the "QLabel" context; the real
    // lookup is QLabel::tr below, which uses that same context.
    const struct {
        const char *label;
        const char *text;
    } captions[] = {
        {"label_T_AUX1", QT_TRANSLATE_NOOP("QLabel", "辅助1：")},
        {"label_T_AUX2", QT_TRANSLATE_NOOP("QLabel", "辅助2：")},
        {"label_T_AUX3", QT_TRANSLATE_NOOP("QLabel", "辅助3：")},
        {"label_T_AUX4", QT_TRANSLATE_NOOP("QLabel", "辅助4：")},
        {"label_T_AUX5_6", QT_TRANSLATE_NOOP("QLabel", "辅助5/6：")},
        {"label_T_GAIN", QT_TRANSLATE_NOOP("QLabel", "增益(dB)：")},
        {"label_T_FREQ", QT_TRANSLATE_NOOP("QLabel", "频率(Hz)：")},
        {"label_T_Q", QT_TRANSLATE_NOOP("QLabel", "Q：")},
    };
    // findChild searches all descendants; a missing label returns null and is skipped, so that
    // form keeps its own text.
    for (const auto &c : captions) {
        if (auto *label = findChild<QLabel *>(QLatin1String(c.label)))
            label->setText(QLabel::tr(c.text));
    }
}

// The slots named after the form's widgets, in the form's order.
void FiveBandPage::on_horizontalSlider_DB1_valueChanged(int value) { eqPage().bandSliderMoved(0, value); }
// Indices are one less than the widget number: DB2 is band 1, DB5 is band 4.
void FiveBandPage::on_horizontalSlider_DB2_valueChanged(int value) { eqPage().bandSliderMoved(1, value); }
void FiveBandPage::on_horizontalSlider_DB3_valueChanged(int value) { eqPage().bandSliderMoved(2, value); }
void FiveBandPage::on_horizontalSlider_DB4_valueChanged(int value) { eqPage().bandSliderMoved(3, value); }
void FiveBandPage::on_horizontalSlider_DB5_valueChanged(int value) { eqPage().bandSliderMoved(4, value); }
// Only the band index is passed; the typed text itself is not forwarded.
void FiveBandPage::on_lineEdit_EQ_DB1_editingFinished() { eqPage().bandGainTyped(0); }
void FiveBandPage::on_lineEdit_EQ_DB2_editingFinished() { eqPage().bandGainTyped(1); }
void FiveBandPage::on_lineEdit_EQ_DB3_editingFinished() { eqPage().bandGainTyped(2); }
void FiveBandPage::on_lineEdit_EQ_DB4_editingFinished() { eqPage().bandGainTyped(3); }
void FiveBandPage::on_lineEdit_EQ_DB5_editingFinished() { eqPage().bandGainTyped(4); }
void FiveBandPage::on_lineEdit_EQ_Freq1_editingFinished() { eqPage().bandFreqTyped(0); }
void FiveBandPage::on_lineEdit_EQ_Freq2_editingFinished() { eqPage().bandFreqTyped(1); }
void FiveBandPage::on_lineEdit_EQ_Freq3_editingFinished() { eqPage().bandFreqTyped(2); }
void FiveBandPage::on_lineEdit_EQ_Freq4_editingFinished() { eqPage().bandFreqTyped(3); }
void FiveBandPage::on_lineEdit_EQ_Freq5_editingFinished() { eqPage().bandFreqTyped(4); }
void FiveBandPage::on_doubleSpinBox_Q1_editingFinished() { eqPage().bandQEdited(0); }
void FiveBandPage::on_doubleSpinBox_Q2_editingFinished() { eqPage().bandQEdited(1); }
void FiveBandPage::on_doubleSpinBox_Q3_editingFinished() { eqPage().bandQEdited(2); }
void FiveBandPage::on_doubleSpinBox_Q4_editingFinished() { eqPage().bandQEdited(3); }
void FiveBandPage::on_doubleSpinBox_Q5_editingFinished() { eqPage().bandQEdited(4); }
// The combo's index goes through unchanged; FormKit fills these combos so that index equals the
// filter type.
void FiveBandPage::on_comboBox_L_currentIndexChanged(int index) { eqPage().cutTypeChosen(EqPage::LowCut, index); }
void FiveBandPage::on_comboBox_H_currentIndexChanged(int index) { eqPage().cutTypeChosen(EqPage::HighCut, index); }
// The cut slots pass the cut side with the slider value, in the same way the band slots pass a
// band index.
void FiveBandPage::on_horizontalSlider_LCut_valueChanged(int value) { eqPage().cutSliderMoved(EqPage::LowCut, value); }
void FiveBandPage::on_horizontalSlider_HCut_valueChanged(int value) { eqPage().cutSliderMoved(EqPage::HighCut, value); }
