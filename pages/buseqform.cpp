/*
 * Builds the widget tree both bus forms share, in three calls the derived form makes in order.
 * setupHead creates the page, the title and tool rows and the empty scroll contents. setupEqFrame
 * fills the EQ frame and adds it to the contents' layout, and setupTail puts the scroll area into
 * the page; between those two the derived form may add its own items to horizontalLayout_24. Every
 * text goes through texts so retranslateUi can apply it again, and setupEqFrame also fills the
 * per-band arrays the band accessors read.
 */
#include "buseqform.h"

#include <QtCore/QRect>

#include "pagelooks.h"

namespace {

using K = FormKit;

// The texts of the common tree are looked up in the form's own context
// ("OutputView" or "AuxOutputView"; only the aux form has English for them).
// They are marked for lupdate in the aux form's context.

} // namespace

// Each accessor reads an array that setupEqFrame fills; before that call, or for an index outside
// 0..14, it returns null.
DoubleSlider *Ui_BusEqForm::bandSlider(int band) const
{
    return band >= 0 && band < BandCount ? bandSliders[band] : nullptr;
}

QLineEdit *Ui_BusEqForm::bandGainEdit(int band) const
{
    return band >= 0 && band < BandCount ? bandGainEdits[band] : nullptr;
}

QLineEdit *Ui_BusEqForm::bandFreqEdit(int band) const
{
    return band >= 0 && band < BandCount ? bandFreqEdits[band] : nullptr;
}

DDoubleSpinBox *Ui_BusEqForm::bandQSpinBox(int band) const
{
    return band >= 0 && band < BandCount ? bandQSpinBoxes[band] : nullptr;
}

void Ui_BusEqForm::setupHead(QWidget *page, const Variant &variant)
{
    // A name the caller already set is kept; only an unnamed page takes the variant's name.
    if (page->objectName().isEmpty())
        page->setObjectName(QString::fromLatin1(variant.pageName));
    // Equal minimum and maximum pin the height at 380; the width starts at the variant's value,
    // can shrink to 769 and grow up to K::kOpen.
    page->resize(variant.width, 380);
    page->setMinimumSize(769, 380);
    page->setMaximumSize(K::kOpen, 380);
    texts.windowTitle(page, QT_TRANSLATE_NOOP("AuxOutputView", "Form"));

    // The outermost layout, set on the page; the title row, the tool row and the strip stack in it
    // in the order they are added.
    verticalLayout_3 = K::box(KIT_SLOT(verticalLayout_3), page, K::Box().spaced(2).margins(5, 5, 5, 2));

    // The title between two stacks of three black rules.
    horizontalLayout = K::box(KIT_SLOT(horizontalLayout), nullptr, K::Box(), verticalLayout_3);
    // Both rule stacks and the title go into horizontalLayout, so the order of these calls gives
    // left rules, title, right rules.
    verticalLayout = K::box(KIT_SLOT(verticalLayout), nullptr, K::Box().spaced(10), horizontalLayout);
    for (auto line : {KIT_SLOT(line_3), KIT_SLOT(line_4), KIT_SLOT(line_5)})
        K::line(line, page, verticalLayout, PageLooks::kLine);
    K::label(KIT_SLOT(label_title), page, horizontalLayout,
             K::Look().fixedSize(150, 30).font(PageLooks::titleFont()).sheet(PageLooks::kTitle).centred(),
             QT_TRANSLATE_NOOP("AuxOutputView", "编组输出"), texts);
    verticalLayout_2 = K::box(KIT_SLOT(verticalLayout_2), nullptr, K::Box().spaced(10), horizontalLayout);
    for (auto line : {KIT_SLOT(line_6), KIT_SLOT(line_7), KIT_SLOT(line_8)})
        K::line(line, page, verticalLayout_2, PageLooks::kLine);

    // The tool row.
    frame = K::make(KIT_SLOT(frame), page);
    K::dress(frame, K::Look().minSize(0, 36).maxSize(K::kOpen, 36));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    horizontalLayout_2 = K::box(KIT_SLOT(horizontalLayout_2), frame, K::Box().spaced(20).margins(10, 0, 10, 0));
    // Built for both forms; the aux page hides it after setup.
    K::button(KIT_SLOT(toolButton_Copy), frame, horizontalLayout_2, K::Look().fixedSize(80, 30).sheet(PageLooks::kCopy),
              QT_TRANSLATE_NOOP("AuxOutputView", "复制"), texts);
    K::button(KIT_SLOT(toolButton_Phase), frame, horizontalLayout_2,
              K::Look().fixedSize(60, 30).sheet(PageLooks::kSwitch6), QT_TRANSLATE_NOOP("AuxOutputView", "正相"),
              texts);
    // The spacer pushes the L and R routing buttons to the far end of the tool row, away from copy
    // and phase.
    K::hSpacer(horizontalLayout_2, 100, 20, &horizontalSpacer_tools);
    K::button(KIT_SLOT(toolButton_to_L), frame, horizontalLayout_2,
              K::Look().fixedSize(50, 30).sheet(PageLooks::kSwitch6), QT_TRANSLATE_NOOP("AuxOutputView", "L"), texts);
    K::button(KIT_SLOT(toolButton_to_R), frame, horizontalLayout_2,
              K::Look().fixedSize(50, 30).sheet(PageLooks::kSwitch6), QT_TRANSLATE_NOOP("AuxOutputView", "R"), texts);
    K::addWidgetTo(verticalLayout_3, frame);

    // The strip scrolls sideways; its contents join the scroll area only
    // once they stand (setupTail).
    scrollArea = K::make(KIT_SLOT(scrollArea), page);
    K::dress(scrollArea, K::Look().minSize(0, 295).maxSize(K::kOpen, 295).sheet(PageLooks::kScrollArea));
    K::scrollContents(scrollArea, KIT_SLOT(scrollAreaWidgetContents), QRect(-538, 0, 1406, 276),
                      K::Look().minSize(0, 275).maxSize(K::kOpen, K::kOpen).sheet(PageLooks::kContents));
    // Left empty here; setupEqFrame and then the derived form fill it.
    horizontalLayout_24 =
        K::box(KIT_SLOT(horizontalLayout_24), scrollAreaWidgetContents, K::Box().spaced(2).margins(2));
}

void Ui_BusEqForm::setupEqFrame(const Variant &variant)
{
    frame_EQ = K::make(KIT_SLOT(frame_EQ), scrollAreaWidgetContents);
    // The frame is always 1400 wide; with auxDetails its height may grow past 275, otherwise it is
    // fixed at 275.
    K::dress(frame_EQ,
             K::Look().minSize(1400, 275).maxSize(1400, variant.auxDetails ? K::kOpen : 275).sheet(PageLooks::kPanel));
    horizontalLayout_5 = K::box(KIT_SLOT(horizontalLayout_5), frame_EQ, K::Box().spaced(10).margins(5));

    // The switch and the two cut filters.
    verticalLayout_18 = K::box(KIT_SLOT(verticalLayout_18), nullptr, K::Box(), horizontalLayout_5);
    horizontalLayout_4 = K::box(KIT_SLOT(horizontalLayout_4), nullptr, K::Box(), verticalLayout_18);
    // The maximum width below the minimum is the form's own; the minimum wins.
    K::label(KIT_SLOT(label_T_EQ), frame_EQ, horizontalLayout_4,
             K::Look().minSize(80, 30).maxSize(40, 30).font(PageLooks::eqTitleFont()).centred(),
             QT_TRANSLATE_NOOP("AuxOutputView", "均衡器"), texts);
    K::button(KIT_SLOT(toolButton_eq_sw), frame_EQ, horizontalLayout_4,
              K::Look().fixedSize(50, 30).sheet(PageLooks::kSwitch6), QT_TRANSLATE_NOOP("AuxOutputView", "开"), texts);
    K::vSpacer(verticalLayout_18, 20, 40, &verticalSpacer_eq);

    const K::Look captionLook = K::Look().minSize(40, 0).maxSize(40, 20);
    K::Look comboLook = K::Look().fixedSize(110, 20).font(PageLooks::comboFont());
    // Only the aux variant sets an empty sheet on the combos; the other keeps just the font and
    // fixed size.
    if (variant.auxDetails)
        comboLook.sheet("");
    const K::Look cutSliderLook = K::Look().fixedSize(225, 20).sheet(PageLooks::kHorizontalSlider);
    const K::Range cutRange{0, 1000, 1, 10, 0};
    // One entry per cut filter: the slots to fill, its group's spacing, its caption and whether
    // its combo takes the extra properties.
    struct Cut {
        K::Slot<QVBoxLayout> group;
        K::Box groupBox;
        K::Slot<QHBoxLayout> row;
        K::Slot<QLabel> caption;
        const char *captionText;
        K::Slot<QLabel> value;
        K::Slot<DComboBox> combo;
        bool comboExtras;
        K::Slot<DSlider> slider;
    };
    // Only the low-cut combo can take the extras, and only in the aux variant; the high-cut entry
    // always passes false.
    const Cut cuts[] = {
        {KIT_SLOT(verticalLayout_16), K::Box().spaced(1), KIT_SLOT(horizontalLayout_21), KIT_SLOT(label_T_HPF),
         QT_TRANSLATE_NOOP("AuxOutputView", "高通："), KIT_SLOT(label_LCut), KIT_SLOT(comboBox_L), variant.auxDetails,
         KIT_SLOT(horizontalSlider_LCut)},
        {KIT_SLOT(verticalLayout_17), K::Box().spaced(1).margins(-1, -1, -1, 0), KIT_SLOT(horizontalLayout_22),
         KIT_SLOT(label_T_LPF), QT_TRANSLATE_NOOP("AuxOutputView", "低通："), KIT_SLOT(label_HCut),
         KIT_SLOT(comboBox_H), false, KIT_SLOT(horizontalSlider_HCut)},
    };
    // Each filter becomes a group under verticalLayout_18, below the EQ switch row: a row of
    // caption, value label and combo, then the slider beneath that row.
    for (const Cut &c : cuts) {
        QVBoxLayout *group = K::box(c.group, nullptr, c.groupBox, verticalLayout_18);
        QHBoxLayout *row = K::box(c.row, nullptr, K::Box().spaced(0), group);
        K::label(c.caption, frame_EQ, row, captionLook, c.captionText, texts);
        // Both value labels start with the same text, kept in texts like every caption.
        K::label(c.value, frame_EQ, row, K::Look(), QT_TRANSLATE_NOOP("AuxOutputView", "100Hz"), texts);
        K::filterCombo(c.combo, frame_EQ, row, comboLook, c.comboExtras, texts);
        K::slider(c.slider, frame_EQ, group, Qt::Horizontal, cutRange, cutSliderLook);
    }

    K::hSpacer(horizontalLayout_5, 40, 20, &horizontalSpacer_eq);

    // The row captions left of the bands.
    verticalLayout_12 =
        K::box(KIT_SLOT(verticalLayout_12), nullptr, K::Box().spaced(6).margins(-1, -1, -1, 5), horizontalLayout_5);
    K::vSpacer(verticalLayout_12, 20, 40, &verticalSpacer_captions);
    // 55 pixels hold "增益(dB)：" in 8 points, not in the default 9.
    QFont rowCaptionFont;
    rowCaptionFont.setPointSize(8);
    const K::Look rowCaptionLook = K::Look().fixedSize(55, 20).font(rowCaptionFont);
    K::label(KIT_SLOT(label_T_GAIN), frame_EQ, verticalLayout_12, rowCaptionLook,
             QT_TRANSLATE_NOOP("AuxOutputView", "增益(dB)："), texts);
    K::label(KIT_SLOT(label_T_FREQ), frame_EQ, verticalLayout_12, rowCaptionLook,
             QT_TRANSLATE_NOOP("AuxOutputView", "频率(Hz)："), texts);
    K::label(KIT_SLOT(label_T_Q), frame_EQ, verticalLayout_12, rowCaptionLook,
             QT_TRANSLATE_NOOP("AuxOutputView", "Q值："), texts);

    // The 15 bands: number, gain slider, gain edit, frequency edit, Q box.
    K::BandDesign design;
    // All 15 columns share one design; only the Q box look depends on the variant.
    design.arrangement = K::BandDesign::SliderBelowNumber;
    design.frame = K::Look().fixedSize(60, 260).sheet(PageLooks::kBusBandFrame);
    design.number = K::Look().minSize(30, 20).maxSize(100, 20).centred();
    design.slider = K::Look().minSize(0, 150).maxSize(100, 150).sheet(PageLooks::kBandSlider);
    design.gainEdit = K::Look().fixedSize(50, 20).centred();
    design.freqEdit = K::Look().fixedSize(50, 20).centred();
    // The aux variant lets the Q box grow in height from a base size with an empty sheet; the
    // other fixes only its width at 50.
    design.q = variant.auxDetails ? K::Look().minSize(50, 0).maxSize(50, K::kOpen).baseSize(60, 20).sheet("")
                                  : K::Look().fixedWidth(50);
    // BAND(n, ...) stringifies n for the number label and pastes it onto the slider, edit and Q
    // names, so BAND(3, frame_4, verticalLayout_7, label_20) gives the text "3",
    // horizontalSlider_DB3, lineEdit_EQ_DB3, lineEdit_EQ_Freq3 and doubleSpinBox_Q3; frame, layout
    // and label names are passed explicitly because they do not follow the band number.
    const K::BandColumn bands[BandCount] = {
#define BAND(n, frameName, layoutName, numberName)                                                                     \
    {KIT_SLOT(frameName),                                                                                              \
     {},                                                                                                               \
     KIT_SLOT(layoutName),                                                                                             \
     KIT_SLOT(numberName),                                                                                             \
     #n,                                                                                                               \
     KIT_SLOT(horizontalSlider_DB##n),                                                                                 \
     KIT_SLOT(lineEdit_EQ_DB##n),                                                                                      \
     KIT_SLOT(lineEdit_EQ_Freq##n),                                                                                    \
     KIT_SLOT(doubleSpinBox_Q##n)}
        BAND(1, frame_2, verticalLayout_5, label_18),    BAND(2, frame_3, verticalLayout_6, label_19),
        BAND(3, frame_4, verticalLayout_7, label_20),    BAND(4, frame_5, verticalLayout_8, label_21),
        BAND(5, frame_6, verticalLayout_9, label_27),    BAND(6, frame_7, verticalLayout_10, label_28),
        BAND(7, frame_8, verticalLayout_11, label_29),   BAND(8, frame_9, verticalLayout_13, label_30),
        BAND(9, frame_10, verticalLayout_14, label_31),  BAND(10, frame_11, verticalLayout_15, label_32),
        BAND(11, frame_12, verticalLayout_24, label_33), BAND(12, frame_13, verticalLayout_25, label_34),
        BAND(13, frame_14, verticalLayout_26, label_35), BAND(14, frame_15, verticalLayout_27, label_36),
        BAND(15, frame_16, verticalLayout_28, label_37),
#undef BAND
    };
    // bandColumn stores each new widget through its slot's member pointer, so the reads below must
    // follow it; they copy the pointers into the arrays behind the band accessors, index b holding
    // band b + 1.
    for (int b = 0; b < BandCount; ++b) {
        K::bandColumn(bands[b], design, frame_EQ, horizontalLayout_5, texts);
        bandSliders[b] = *bands[b].slider.member;
        bandGainEdits[b] = *bands[b].gainEdit.member;
        bandFreqEdits[b] = *bands[b].freqEdit.member;
        bandQSpinBoxes[b] = *bands[b].q.member;
    }

    // Added before anything the derived form adds, so the EQ frame comes first in the strip.
    K::addWidgetTo(horizontalLayout_24, frame_EQ);
}

// Runs after the derived form has added its items, so the scroll area enters the page last, below
// the tool row.
void Ui_BusEqForm::setupTail()
{
    K::addWidgetTo(verticalLayout_3, scrollArea);
}
