/*
 * Builds the main output page's widget tree with the FormKit helpers. There is a title row between
 * two stacks of lines, a fixed-height strip with the phase switch and the pan and delay sliders,
 * and a scroll area holding the equaliser frame and the compressor frame side by side. Repeated
 * parts are each described once, as a design or a table (the two cut filter rows, the 31 band
 * columns, the four compressor rows), and then built in a loop. Sizes and sheets are value objects
 * chained from Look() and Box(), and texts are handed to the texts recorder so retranslateUi can
 * replay them. MainOutputView depends on the object names given here, both through
 * connectSlotsByName and through the ui members it reads.
 */
#include "mainoutputviewform.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>

#include "pagelooks.h"

// Built with the form kit: every object is made through a KIT_SLOT, which
// points the member at the new object and gives the object the member's
// name. Texts are recorded as the objects are made, which is the order
// retranslateUi sets them in.

namespace {

using Look = FormKit::Look;
using Box = FormKit::Box;
// Used as the maximum wherever a size is left open.
const int kOpen = FormKit::kOpen;

// ---- style sheets of this form alone (the shared ones are PageLooks') ------

const char kStripLabelSheet[] = "QLabel{\n\tborder:0px;\n\tborder-radius:0px;\n\tcolor:rgb(150,150,150);\n}\n";
// Shared sheets as this form carries them: without their last line break,
// the frames naming themselves.
const QByteArray kDelaySliderSheet = QByteArray(PageLooks::kHorizontalSlider).chopped(1);
// replace works on the fresh copy, so PageLooks::kPanel stays unchanged for other forms.
const QByteArray kEqFrameSheet = QByteArray(PageLooks::kPanel).replace("%1", "frame_EQ").chopped(1);
const QByteArray kGainSliderSheetTrimmed = QByteArray(PageLooks::kBandSlider).chopped(1);
const QByteArray kCompFrameSheet = QByteArray(PageLooks::kPanelWithSliders).replace("%1", "frame_limiter").chopped(1);

// The gain sliders of these bands carry their sheet without its last line
// break.
bool trimmedGainSheet(int band)
{
    // Takes the 0-based band and tests its 1-based number: band 1 (number 2) is trimmed, band 5
    // (number 6) is not; ten bands in all.
    const int n = band + 1;
    return (n >= 2 && n <= 5) || (n >= 7 && n <= 10) || n == 13 || n == 14;
}

} // namespace

void Ui_MainOutputView::setupUi(QWidget *MainOutputView)
{
    QWidget *page = MainOutputView;
    // A name already set by the caller is kept.
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("MainOutputView"));
    // Opens 2915 wide but may shrink to 769; equal minimum and maximum fix the height at 380.
    page->resize(2915, 380);
    page->setMinimumSize(QSize(769, 380));
    page->setMaximumSize(QSize(kOpen, 380));
    // The window title goes through the recorder like every other text, so retranslateUi renews it
    // too.
    texts.windowTitle(page, QT_TRANSLATE_NOOP("MainOutputView", "Form"));

    // The page's outer column: title row, parameter strip, then the scroll area.
    FormKit::box(KIT_SLOT(verticalLayout_3), page, Box().spaced(2).margins(5, 5, 5, 2));

    // title row
    FormKit::box(KIT_SLOT(horizontalLayout), nullptr);
    // Layouts made with nullptr have no parent until they are added to another layout, which then
    // owns them.
    FormKit::box(KIT_SLOT(verticalLayout), nullptr, Box().spaced(10));
    // Three lines stacked left of the title and three more on its right frame the title label.
    FormKit::line(KIT_SLOT(line_3), page, verticalLayout, PageLooks::kLine);
    FormKit::line(KIT_SLOT(line_4), page, verticalLayout, PageLooks::kLine);
    FormKit::line(KIT_SLOT(line_5), page, verticalLayout, PageLooks::kLine);
    horizontalLayout->addLayout(verticalLayout);
    FormKit::label(KIT_SLOT(label_title), page, horizontalLayout,
                   Look().fixedSize(150, 30).font(PageLooks::titleFont()).sheet(PageLooks::kTitle).centred(),
                   QT_TRANSLATE_NOOP("MainOutputView", "主输出通道"), texts);
    FormKit::box(KIT_SLOT(verticalLayout_2), nullptr, Box().spaced(10));
    FormKit::line(KIT_SLOT(line_6), page, verticalLayout_2, PageLooks::kLine);
    FormKit::line(KIT_SLOT(line_7), page, verticalLayout_2, PageLooks::kLine);
    FormKit::line(KIT_SLOT(line_8), page, verticalLayout_2, PageLooks::kLine);
    horizontalLayout->addLayout(verticalLayout_2);
    verticalLayout_3->addLayout(horizontalLayout);

    // phase, pan and delays
    FormKit::make(KIT_SLOT(frame), page);
    // Equal minimum and maximum heights fix the strip at 36 pixels while its width stays open.
    FormKit::dress(frame, Look().minSize(0, 36).maxSize(kOpen, 36));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    FormKit::box(KIT_SLOT(horizontalLayout_2), frame, Box().spaced(20).margins(10, 0, 10, 0));
    FormKit::button(KIT_SLOT(toolButton_Phase), frame, horizontalLayout_2, Look().fixedSize(60, 30).sheet(PageLooks::kSwitch6),
                    QT_TRANSLATE_NOOP("MainOutputView", "正相"), texts);
    // Spacer between the phase switch and the sliders; horizontalSpacer receives it.
    FormKit::hSpacer(horizontalLayout_2, 100, 20, &horizontalSpacer);
    {
        FormKit::SliderRowDesign strip;
        // Captions and value labels share one look.
        strip.caption = strip.value = Look().minSize(50, 15).maxSize(2000, 15).sheet(kStripLabelSheet).centred();
        strip.slider = Look().minSize(150, 0).maxSize(208, kOpen).sheet(PageLooks::kHorizontalSlider);
        strip.group = Box().spaced(0);
        const Look delaySlider = Look().minSize(150, 0).maxSize(208, kOpen).sheet(kDelaySliderSheet.constData());
        // Pan uses the row's regular slider slot with the strip's slider look.
        FormKit::SliderRow pan{KIT_SLOT(verticalLayout_29), KIT_SLOT(horizontalLayout_27), KIT_SLOT(label_T_PAN),
                               QT_TRANSLATE_NOOP("MainOutputView", "声像："), KIT_SLOT(label_PAN), "L-R",
                               KIT_SLOT(horizontalSlider_Pan), FormKit::Range{0, 200, 1, 10, 50}};
        // The delay rows leave the regular slider slot empty; their sliders are made through
        // plainSlider below, with the delaySlider look.
        FormKit::SliderRow delays[2] = {
            {KIT_SLOT(verticalLayout_30), KIT_SLOT(horizontalLayout_28), KIT_SLOT(label_T_DELAY_L), "延时左：",
             KIT_SLOT(label_Delay_L), "L", {}, FormKit::Range{0, 100, 1, 10, 50}},
            {KIT_SLOT(verticalLayout_31), KIT_SLOT(horizontalLayout_29), KIT_SLOT(label_T_DELAY_R), "延时右：",
             KIT_SLOT(label_Delay_R), "R", {}, FormKit::Range{0, 100, 1, 10, 50}},
        };
        delays[0].plainSlider = KIT_SLOT(horizontalSlider_Delay_L);
        delays[1].plainSlider = KIT_SLOT(horizontalSlider_Delay_R);
        // Pan first, then left and right delay, which fixes their left-to-right order after the
        // spacer.
        FormKit::sliderRow(pan, strip, frame, horizontalLayout_2, texts);
        for (FormKit::SliderRow &row : delays) {
            // delaySlider is a local of this block and outlives both sliderRow calls that read it
            // through sliderLook.
            row.sliderLook = &delaySlider;
            FormKit::sliderRow(row, strip, frame, horizontalLayout_2, texts);
        }
    }
    verticalLayout_3->addWidget(frame);

    // the scrolling row of the equaliser and the compressor
    FormKit::make(KIT_SLOT(scrollArea), page);
    // Fixed at 295 high around contents of at least 275; MainOutputView styles this area's
    // horizontal scroll bar after setupUi.
    FormKit::dress(scrollArea, Look().minSize(0, 295).maxSize(kOpen, 295).sheet(PageLooks::kScrollArea));
    QWidget *contents = FormKit::scrollContents(scrollArea, KIT_SLOT(scrollAreaWidgetContents), QRect(),
                                                Look().minSize(0, 275).sheet(PageLooks::kContents));
    FormKit::box(KIT_SLOT(horizontalLayout_24), contents, Box().spaced(2).margins(2));

    // equaliser: switch, cut filters, row captions, then the band columns
    FormKit::make(KIT_SLOT(frame_EQ), contents);
    // At 2600 wide, this frame with the compressor beside it is far wider than the page's minimum
    // of 769, so the area scrolls.
    FormKit::dress(frame_EQ, Look().fixedSize(2600, 275).sheet(kEqFrameSheet.constData()));
    FormKit::box(KIT_SLOT(horizontalLayout_3), frame_EQ, Box().spaced(10).margins(5));
    // Left column of the frame: title and switch on top, a spacer, then the two cut filter groups.
    FormKit::box(KIT_SLOT(verticalLayout_18), nullptr);
    FormKit::box(KIT_SLOT(horizontalLayout_4), nullptr);
    // Its minimum is above its maximum; the minimum wins.
    FormKit::label(KIT_SLOT(label_T_EQ), frame_EQ, horizontalLayout_4,
                   Look().minSize(80, 30).maxSize(40, 30).font(PageLooks::eqTitleFont()).centred(),
                   QT_TRANSLATE_NOOP("MainOutputView", "均衡器"), texts);
    FormKit::button(KIT_SLOT(toolButton_eq_sw), frame_EQ, horizontalLayout_4, Look().fixedSize(50, 30).sheet(PageLooks::kSwitch6),
                    QT_TRANSLATE_NOOP("MainOutputView", "开"), texts);
    verticalLayout_18->addLayout(horizontalLayout_4);
    FormKit::vSpacer(verticalLayout_18, 20, 40, &verticalSpacer);
    {
        // One cut filter group: caption, value label and filter type combo on one row, with the
        // slider below.
        struct CutRow {
            FormKit::Slot<QVBoxLayout> group;
            FormKit::Slot<QHBoxLayout> row;
            FormKit::Slot<QLabel> caption;
            const char *captionText;
            FormKit::Slot<QLabel> value;
            FormKit::Slot<DComboBox> type;
            FormKit::Slot<DSlider> slider;
            Box groupBox;
        };
        // HPF above LPF; they differ only in names, caption text and group margins.
        const CutRow cuts[] = {
            {KIT_SLOT(verticalLayout_16), KIT_SLOT(horizontalLayout_21), KIT_SLOT(label_T_HPF),
             QT_TRANSLATE_NOOP("MainOutputView", "高通："), KIT_SLOT(label_LCut), KIT_SLOT(comboBox_L),
             KIT_SLOT(horizontalSlider_LCut), Box().spaced(1)},
            {KIT_SLOT(verticalLayout_17), KIT_SLOT(horizontalLayout_22), KIT_SLOT(label_T_LPF),
             QT_TRANSLATE_NOOP("MainOutputView", "低通："), KIT_SLOT(label_HCut), KIT_SLOT(comboBox_H),
             KIT_SLOT(horizontalSlider_HCut), Box().spaced(1).margins(-1, -1, -1, 0)},
        };
        for (const CutRow &cut : cuts) {
            QVBoxLayout *group = FormKit::box(cut.group, nullptr, cut.groupBox);
            QHBoxLayout *row = FormKit::box(cut.row, nullptr, Box().spaced(0));
            FormKit::label(cut.caption, frame_EQ, row, Look().minSize(40, 0).maxSize(40, 20), cut.captionText, texts);
            FormKit::label(cut.value, frame_EQ, row, Look(), "100Hz", texts);
            FormKit::filterCombo(cut.type, frame_EQ, row, Look().fixedSize(110, 20).font(PageLooks::comboFont()),
                                 false, texts);
            group->addLayout(row);
            // The slider goes into the group after the row, so each caption row sits above its
            // slider.
            FormKit::slider(cut.slider, frame_EQ, group, Qt::Horizontal, FormKit::Range{0, 1000, 1, 10, 0},
                            Look().fixedSize(225, 20).sheet(PageLooks::kHorizontalSlider));
            // Both groups are added after the spacer, so they sit below it in the left column.
            verticalLayout_18->addLayout(group);
        }
    }
    horizontalLayout_3->addLayout(verticalLayout_18);
    // Spacer between the cut filters and the row captions.
    FormKit::hSpacer(horizontalLayout_3, 40, 20, &horizontalSpacer_2);
    // Caption column for the gain, frequency and Q rows, with its spacer placed above the three
    // captions.
    FormKit::box(KIT_SLOT(verticalLayout_12), nullptr, Box().spaced(6).margins(-1, -1, -1, 5));
    FormKit::vSpacer(verticalLayout_12, 20, 40, &verticalSpacer_2);
    // 55 pixels hold "增益(dB)：" in 8 points, not in the default 9.
    QFont captionFont;
    captionFont.setPointSize(8);
    // One fixed 55 by 20 look shared by the three captions.
    const Look caption = Look().fixedSize(55, 20).font(captionFont);
    FormKit::label(KIT_SLOT(label_T_GAIN), frame_EQ, verticalLayout_12, caption,
                   QT_TRANSLATE_NOOP("MainOutputView", "增益(dB)："), texts);
    FormKit::label(KIT_SLOT(label_T_FREQ), frame_EQ, verticalLayout_12, caption,
                   QT_TRANSLATE_NOOP("MainOutputView", "频率(Hz)："), texts);
    FormKit::label(KIT_SLOT(label_T_Q), frame_EQ, verticalLayout_12, caption, QT_TRANSLATE_NOOP("MainOutputView", "Q值："),
                   texts);
    horizontalLayout_3->addLayout(verticalLayout_12);
    {
        FormKit::BandDesign design;
        design.arrangement = FormKit::BandDesign::SliderBelowNumber;
        // Each band column is fixed at 60 by 260.
        design.frame = Look().fixedSize(60, 260).sheet(PageLooks::kBusBandFrame);
        design.number = Look().minSize(30, 20).maxSize(100, 20).centred();
        design.slider = Look().minSize(0, 150).maxSize(100, 150).sheet(PageLooks::kBandSlider);
        // Gain and frequency edits share one centred 50 by 20 look; Q is 50 wide with an open
        // height.
        design.gainEdit = design.freqEdit = Look().fixedSize(50, 20).centred();
        design.q = Look().minSize(50, 0).maxSize(50, kOpen);
        // Same sizes as the design's slider look; only its sheet lacks the final byte.
        const Look trimmedSlider = Look().minSize(0, 150).maxSize(100, 150).sheet(kGainSliderSheetTrimmed.constData());
        // Band 1 leftmost. The frames, layouts and number labels are not
        // numbered by band.
        FormKit::BandColumn bands[] = {
        {KIT_SLOT(frame_2), {}, KIT_SLOT(verticalLayout_5), KIT_SLOT(label_18), "1", KIT_SLOT(horizontalSlider_DB1), KIT_SLOT(lineEdit_EQ_DB1), KIT_SLOT(lineEdit_EQ_Freq1), KIT_SLOT(doubleSpinBox_Q1)},
        {KIT_SLOT(frame_3), {}, KIT_SLOT(verticalLayout_6), KIT_SLOT(label_19), "2", KIT_SLOT(horizontalSlider_DB2), KIT_SLOT(lineEdit_EQ_DB2), KIT_SLOT(lineEdit_EQ_Freq2), KIT_SLOT(doubleSpinBox_Q2)},
        {KIT_SLOT(frame_4), {}, KIT_SLOT(verticalLayout_7), KIT_SLOT(label_20), "3", KIT_SLOT(horizontalSlider_DB3), KIT_SLOT(lineEdit_EQ_DB3), KIT_SLOT(lineEdit_EQ_Freq3), KIT_SLOT(doubleSpinBox_Q3)},
        {KIT_SLOT(frame_5), {}, KIT_SLOT(verticalLayout_8), KIT_SLOT(label_21), "4", KIT_SLOT(horizontalSlider_DB4), KIT_SLOT(lineEdit_EQ_DB4), KIT_SLOT(lineEdit_EQ_Freq4), KIT_SLOT(doubleSpinBox_Q4)},
        {KIT_SLOT(frame_6), {}, KIT_SLOT(verticalLayout_9), KIT_SLOT(label_27), "5", KIT_SLOT(horizontalSlider_DB5), KIT_SLOT(lineEdit_EQ_DB5), KIT_SLOT(lineEdit_EQ_Freq5), KIT_SLOT(doubleSpinBox_Q5)},
        {KIT_SLOT(frame_7), {}, KIT_SLOT(verticalLayout_10), KIT_SLOT(label_28), "6", KIT_SLOT(horizontalSlider_DB6), KIT_SLOT(lineEdit_EQ_DB6), KIT_SLOT(lineEdit_EQ_Freq6), KIT_SLOT(doubleSpinBox_Q6)},
        {KIT_SLOT(frame_8), {}, KIT_SLOT(verticalLayout_11), KIT_SLOT(label_29), "7", KIT_SLOT(horizontalSlider_DB7), KIT_SLOT(lineEdit_EQ_DB7), KIT_SLOT(lineEdit_EQ_Freq7), KIT_SLOT(doubleSpinBox_Q7)},
        {KIT_SLOT(frame_9), {}, KIT_SLOT(verticalLayout_13), KIT_SLOT(label_30), "8", KIT_SLOT(horizontalSlider_DB8), KIT_SLOT(lineEdit_EQ_DB8), KIT_SLOT(lineEdit_EQ_Freq8), KIT_SLOT(doubleSpinBox_Q8)},
        {KIT_SLOT(frame_10), {}, KIT_SLOT(verticalLayout_14), KIT_SLOT(label_31), "9", KIT_SLOT(horizontalSlider_DB9), KIT_SLOT(lineEdit_EQ_DB9), KIT_SLOT(lineEdit_EQ_Freq9), KIT_SLOT(doubleSpinBox_Q9)},
        {KIT_SLOT(frame_11), {}, KIT_SLOT(verticalLayout_15), KIT_SLOT(label_32), "10", KIT_SLOT(horizontalSlider_DB10), KIT_SLOT(lineEdit_EQ_DB10), KIT_SLOT(lineEdit_EQ_Freq10), KIT_SLOT(doubleSpinBox_Q10)},
        {KIT_SLOT(frame_12), {}, KIT_SLOT(verticalLayout_24), KIT_SLOT(label_33), "11", KIT_SLOT(horizontalSlider_DB11), KIT_SLOT(lineEdit_EQ_DB11), KIT_SLOT(lineEdit_EQ_Freq11), KIT_SLOT(doubleSpinBox_Q11)},
        {KIT_SLOT(frame_13), {}, KIT_SLOT(verticalLayout_25), KIT_SLOT(label_34), "12", KIT_SLOT(horizontalSlider_DB12), KIT_SLOT(lineEdit_EQ_DB12), KIT_SLOT(lineEdit_EQ_Freq12), KIT_SLOT(doubleSpinBox_Q12)},
        {KIT_SLOT(frame_14), {}, KIT_SLOT(verticalLayout_26), KIT_SLOT(label_35), "13", KIT_SLOT(horizontalSlider_DB13), KIT_SLOT(lineEdit_EQ_DB13), KIT_SLOT(lineEdit_EQ_Freq13), KIT_SLOT(doubleSpinBox_Q13)},
        {KIT_SLOT(frame_15), {}, KIT_SLOT(verticalLayout_27), KIT_SLOT(label_36), "14", KIT_SLOT(horizontalSlider_DB14), KIT_SLOT(lineEdit_EQ_DB14), KIT_SLOT(lineEdit_EQ_Freq14), KIT_SLOT(doubleSpinBox_Q14)},
        {KIT_SLOT(frame_16), {}, KIT_SLOT(verticalLayout_28), KIT_SLOT(label_37), "15", KIT_SLOT(horizontalSlider_DB15), KIT_SLOT(lineEdit_EQ_DB15), KIT_SLOT(lineEdit_EQ_Freq15), KIT_SLOT(doubleSpinBox_Q15)},
        {KIT_SLOT(frame_17), {}, KIT_SLOT(verticalLayout_32), KIT_SLOT(label_22), "16", KIT_SLOT(horizontalSlider_DB16), KIT_SLOT(lineEdit_EQ_DB16), KIT_SLOT(lineEdit_EQ_Freq16), KIT_SLOT(doubleSpinBox_Q16)},
        {KIT_SLOT(frame_18), {}, KIT_SLOT(verticalLayout_33), KIT_SLOT(label_23), "17", KIT_SLOT(horizontalSlider_DB17), KIT_SLOT(lineEdit_EQ_DB17), KIT_SLOT(lineEdit_EQ_Freq17), KIT_SLOT(doubleSpinBox_Q17)},
        {KIT_SLOT(frame_19), {}, KIT_SLOT(verticalLayout_34), KIT_SLOT(label_24), "18", KIT_SLOT(horizontalSlider_DB18), KIT_SLOT(lineEdit_EQ_DB18), KIT_SLOT(lineEdit_EQ_Freq18), KIT_SLOT(doubleSpinBox_Q18)},
        {KIT_SLOT(frame_20), {}, KIT_SLOT(verticalLayout_35), KIT_SLOT(label_25), "19", KIT_SLOT(horizontalSlider_DB19), KIT_SLOT(lineEdit_EQ_DB19), KIT_SLOT(lineEdit_EQ_Freq19), KIT_SLOT(doubleSpinBox_Q19)},
        {KIT_SLOT(frame_21), {}, KIT_SLOT(verticalLayout_36), KIT_SLOT(label_26), "20", KIT_SLOT(horizontalSlider_DB20), KIT_SLOT(lineEdit_EQ_DB20), KIT_SLOT(lineEdit_EQ_Freq20), KIT_SLOT(doubleSpinBox_Q20)},
        {KIT_SLOT(frame_22), {}, KIT_SLOT(verticalLayout_37), KIT_SLOT(label_38), "21", KIT_SLOT(horizontalSlider_DB21), KIT_SLOT(lineEdit_EQ_DB21), KIT_SLOT(lineEdit_EQ_Freq21), KIT_SLOT(doubleSpinBox_Q21)},
        {KIT_SLOT(frame_23), {}, KIT_SLOT(verticalLayout_38), KIT_SLOT(label_39), "22", KIT_SLOT(horizontalSlider_DB22), KIT_SLOT(lineEdit_EQ_DB22), KIT_SLOT(lineEdit_EQ_Freq22), KIT_SLOT(doubleSpinBox_Q22)},
        {KIT_SLOT(frame_24), {}, KIT_SLOT(verticalLayout_39), KIT_SLOT(label_40), "23", KIT_SLOT(horizontalSlider_DB23), KIT_SLOT(lineEdit_EQ_DB23), KIT_SLOT(lineEdit_EQ_Freq23), KIT_SLOT(doubleSpinBox_Q23)},
        {KIT_SLOT(frame_25), {}, KIT_SLOT(verticalLayout_40), KIT_SLOT(label_41), "24", KIT_SLOT(horizontalSlider_DB24), KIT_SLOT(lineEdit_EQ_DB24), KIT_SLOT(lineEdit_EQ_Freq24), KIT_SLOT(doubleSpinBox_Q24)},
        {KIT_SLOT(frame_26), {}, KIT_SLOT(verticalLayout_41), KIT_SLOT(label_42), "25", KIT_SLOT(horizontalSlider_DB25), KIT_SLOT(lineEdit_EQ_DB25), KIT_SLOT(lineEdit_EQ_Freq25), KIT_SLOT(doubleSpinBox_Q25)},
        {KIT_SLOT(frame_27), {}, KIT_SLOT(verticalLayout_42), KIT_SLOT(label_43), "26", KIT_SLOT(horizontalSlider_DB26), KIT_SLOT(lineEdit_EQ_DB26), KIT_SLOT(lineEdit_EQ_Freq26), KIT_SLOT(doubleSpinBox_Q26)},
        {KIT_SLOT(frame_28), {}, KIT_SLOT(verticalLayout_43), KIT_SLOT(label_44), "27", KIT_SLOT(horizontalSlider_DB27), KIT_SLOT(lineEdit_EQ_DB27), KIT_SLOT(lineEdit_EQ_Freq27), KIT_SLOT(doubleSpinBox_Q27)},
        {KIT_SLOT(frame_29), {}, KIT_SLOT(verticalLayout_44), KIT_SLOT(label_45), "28", KIT_SLOT(horizontalSlider_DB28), KIT_SLOT(lineEdit_EQ_DB28), KIT_SLOT(lineEdit_EQ_Freq28), KIT_SLOT(doubleSpinBox_Q28)},
        {KIT_SLOT(frame_30), {}, KIT_SLOT(verticalLayout_45), KIT_SLOT(label_46), "29", KIT_SLOT(horizontalSlider_DB29), KIT_SLOT(lineEdit_EQ_DB29), KIT_SLOT(lineEdit_EQ_Freq29), KIT_SLOT(doubleSpinBox_Q29)},
        {KIT_SLOT(frame_31), {}, KIT_SLOT(verticalLayout_46), KIT_SLOT(label_47), "30", KIT_SLOT(horizontalSlider_DB30), KIT_SLOT(lineEdit_EQ_DB30), KIT_SLOT(lineEdit_EQ_Freq30), KIT_SLOT(doubleSpinBox_Q30)},
        {KIT_SLOT(frame_32), {}, KIT_SLOT(verticalLayout_47), KIT_SLOT(label_48), "31", KIT_SLOT(horizontalSlider_DB31), KIT_SLOT(lineEdit_EQ_DB31), KIT_SLOT(lineEdit_EQ_Freq31), KIT_SLOT(doubleSpinBox_Q31)},
        };
        // Keeps the table and the 31-step loop the same length; a missing or extra row fails to
        // compile.
        static_assert(sizeof bands / sizeof bands[0] == 31, "31 bands");
        for (int b = 0; b < 31; ++b) {
            // Only the bands picked by trimmedGainSheet switch to trimmedSlider; the others keep
            // the design's slider look.
            if (trimmedGainSheet(b))
                bands[b].sliderLook = &trimmedSlider;
            // Columns are appended to horizontalLayout_3 after the caption column, so band 1 sits
            // next to the captions and band 31 at the right edge.
            FormKit::bandColumn(bands[b], design, frame_EQ, horizontalLayout_3, texts);
        }
    }
    horizontalLayout_24->addWidget(frame_EQ);

    // compressor
    FormKit::make(KIT_SLOT(frame_limiter), contents);
    // Fixed at 272 by 275, with the frame's own name put into its sheet, as for frame_EQ.
    FormKit::dress(frame_limiter, Look().fixedSize(272, 275).sheet(kCompFrameSheet.constData()));
    FormKit::box(KIT_SLOT(verticalLayout_23), frame_limiter, Box().margins(5));
    FormKit::box(KIT_SLOT(horizontalLayout_26), nullptr);
    FormKit::label(KIT_SLOT(label_T_COMP), frame_limiter, horizontalLayout_26,
                   Look().minSize(150, 30).maxSize(300, 30).font(PageLooks::sectionFont()).sheet(PageLooks::kSectionTitle).centred(),
                   QT_TRANSLATE_NOOP("MainOutputView", "压限器"), texts);
    FormKit::button(KIT_SLOT(toolButton_comp_sw), frame_limiter, horizontalLayout_26,
                    Look().fixedSize(50, 30).sheet(PageLooks::kSwitch3), QT_TRANSLATE_NOOP("MainOutputView", "开"), texts);
    verticalLayout_23->addLayout(horizontalLayout_26);
    // Spacer between the title row and the four compressor rows.
    FormKit::vSpacer(verticalLayout_23, 20, 54, &verticalSpacer_3);
    {
        FormKit::SliderRowDesign comp;
        // Captions fixed at 80 wide, values any width at 20 high, sliders between 250 and 300
        // wide.
        comp.caption = Look().minSize(80, 0).maxSize(80, 20);
        comp.value = Look().minSize(0, 20).maxSize(kOpen, 20);
        comp.slider = Look().minSize(250, 20).maxSize(300, 20);
        // Attack, release, threshold and ratio, top to bottom; each value label shows 100Hz until
        // MainOutputView::showChannel writes its real text.
        const FormKit::SliderRow rows[] = {
            {KIT_SLOT(verticalLayout_19), KIT_SLOT(horizontalLayout_13), KIT_SLOT(label_T_ATTACK),
             QT_TRANSLATE_NOOP("MainOutputView", "启动时间："), KIT_SLOT(label_Start_time), "100Hz",
             KIT_SLOT(horizontalSlider_Start_time), FormKit::Range{0, 127, 0, 1, 0}},
            {KIT_SLOT(verticalLayout_20), KIT_SLOT(horizontalLayout_14), KIT_SLOT(label_T_RELEASE),
             QT_TRANSLATE_NOOP("MainOutputView", "释放时间："), KIT_SLOT(label_release), "100Hz",
             KIT_SLOT(horizontalSlider_release), FormKit::Range{0, 127, 1, 10, 0}},
            {KIT_SLOT(verticalLayout_21), KIT_SLOT(horizontalLayout_15), KIT_SLOT(label_T_LIMIT),
             QT_TRANSLATE_NOOP("MainOutputView", "阀值："), KIT_SLOT(label_Limiter), "100Hz",
             KIT_SLOT(horizontalSlider_Limiter), FormKit::Range{0, 56, 1, 10, 0}},
            {KIT_SLOT(verticalLayout_22), KIT_SLOT(horizontalLayout_16), KIT_SLOT(label_T_RATIO),
             QT_TRANSLATE_NOOP("MainOutputView", "比率："), KIT_SLOT(label_ratio), "100Hz",
             KIT_SLOT(horizontalSlider_ratio), FormKit::Range{0, 100, 1, 10, 0}},
        };
        // Each row is appended to verticalLayout_23 below the spacer.
        for (const FormKit::SliderRow &row : rows)
            FormKit::sliderRow(row, comp, frame_limiter, verticalLayout_23, texts);
    }
    horizontalLayout_24->addWidget(frame_limiter);

    // The scroll area comes last in the outer column, under the strip.
    verticalLayout_3->addWidget(scrollArea);

    // retranslateUi replays the texts recorded above, so it must run after every object is made.
    retranslateUi(page);
    // MainOutputView's on_horizontalSlider_..._valueChanged slots connect here by object name, so
    // these names must not change.
    QMetaObject::connectSlotsByName(page);
}

void Ui_MainOutputView::retranslateUi(QWidget *)
{
    // Uses the MainOutputView context, the same one the QT_TRANSLATE_NOOP markers above name; the
    // widget argument goes unused.
    texts.apply("MainOutputView");
}
