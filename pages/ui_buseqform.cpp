/*
 * Builds the widget tree of a bus EQ form in three steps that must run in this order: setupHead
 * lays out the page, the title row, the tool row and an empty scroll area with its contents
 * widget; setupEqFrame fills the contents with the EQ frame (switch, two cut filters, row captions
 * and 15 band columns); setupTail then hands the contents to the scroll area and puts the scroll
 * area under the tool row. A Variant supplies the page name, the start width and whether the
 * aux-only details apply, so one set of code serves each form it describes. Every widget comes
 * from a FormKit helper told which member slot to fill, and the four band accessors give the page
 * code one band's widgets by a 0-based index.
 */
#include "ui_buseqform.h"

#include <QtCore/QRect>

namespace {

using K = FormKit;

// The texts of the common tree. They are looked up in the form's own
// context ("OutputView" or "AuxOutputView"); only the aux form has English
// for them.
#define AUX_TEXT(s) QT_TRANSLATE_NOOP("AuxOutputView", s)

// Used for all six rules of the title row, three on each side of the title.
const char kLineSheet[] = "color: rgb(0, 0, 0);";
const char kTitleSheet[] = "QLabel{\n\tborder:0px;\n\tcolor: rgb(255, 255, 255);\n}";
// Only the copy button uses this sheet; the menu-indicator rule hides the arrow a QToolButton with
// a menu would otherwise draw.
const char kCopySheet[] =
    "QToolButton\n{\n\tborder: 1px solid rgb(50,50,50);\n    border-radius:4px;\n\tcolor: rgb(150,150, 150);\n"
    "\tbackground-color: rgb(0, 47, 83);\n}\n\nQToolButton::menu-indicator{image:None;}\n\nQToolButton:hover\n{\n"
    "\tbackground-color: rgb(0, 56, 100);\n}\n\nQToolButton:pressed\n{\n\tbackground-color: rgb(0, 56, 100);\n}";
const char kStripSheet[] = "QLabel\n{\n\tcolor:rgb(150,150,150);\n}\n";
// The ID selector matches only an object named scrollAreaWidgetContents, so renaming that member's
// object drops this look.
const char kContentsSheet[] =
    "QWidget#scrollAreaWidgetContents\n{\n\tbackground-color: rgb(0, 0, 0);\n\tborder:1px rgb(0, 0, 0);\n}";
// Used by every band frame. QLabel derives from QFrame, so the QFrame rule would also frame each
// band's number label; the QLabel rule takes that border off again.
const char kBandFrameSheet[] = "QFrame\n{\n\tborder:1px solid rgb(194, 194, 194);\n\tborder-radius:6px;\n}\n\n\n"
                               "QLabel\n{\n\tborder:0px ;\n}";
// The vertical gain sliders of all 15 bands share this sheet.
const char kBandSliderSheet[] =
    "QSlider::groove:vertical {\n            width: 4px;\n            background: rgb(0,0,0);\n"
    "\t\t\tborder-radius:2px;\n\tmargin: 15 0px;\n}\n\nQSlider::handle:vertical\n{\n    height:30px;\n"
    "    width:10px;\n\tmargin: -15 -7px;\n\tborder-image: url(:/new/prefix1/image/STGEQ_Fader_Red.png);\n }";

} // namespace

// A class member rather than file-local, so other code using the class can give its switches the
// same look; here it dresses the phase, L, R and EQ switches.
const char Ui_BusEqForm::kSwitchSheet[] =
    "QToolButton\n{\n    border-radius: 6px;\n\tborder: 1px solid gray;\n\tbackground-color: rgb(120, 239, 118);\n}\n\n"
    "QToolButton:hover\n{\n\t\n\tbackground-color: rgb(125, 248, 123);\n}\n\n\nQToolButton:pressed\n{\n"
    "\tbackground-color: rgb(230, 230, 230,0);\n}";
// Dresses both cut-filter sliders.
const char Ui_BusEqForm::kHorizontalSliderSheet[] =
    "QSlider::groove:horizontal {\n            height: 4px;\n            background: rgb(0,0,0);\n"
    "\t\t\tborder-radius:2px;\nmargin: 0 15px;\n}\n\nQSlider::handle:horizontal\n{\n        height:10px;\n"
    "        width:30px;\n\t\tmargin: -7 -15px;\n\tborder-image: url(:/new/prefix1/image/STGEQ_Fader_H.png);\n }\n\n";
// %1 is the frame's own name.
const char Ui_BusEqForm::kPanelSheet[] = "QFrame#%1{\n\tborder-radius:6px;\n    background-color: rgb(60, 60,60);\n"
                                         "\tborder:1px solid rgb(100,100,100);\n}";

// Builds the table of current member pointers on each call, so it always reflects what
// setupEqFrame stored; band 0 gives horizontalSlider_DB1, band 14 gives horizontalSlider_DB15, and
// any index outside 0-14 (for example -1 or 15) gives nullptr.
DoubleSlider *Ui_BusEqForm::bandSlider(int band) const
{
    DoubleSlider *const all[BandCount] = {
        horizontalSlider_DB1,  horizontalSlider_DB2,  horizontalSlider_DB3,  horizontalSlider_DB4,  horizontalSlider_DB5,
        horizontalSlider_DB6,  horizontalSlider_DB7,  horizontalSlider_DB8,  horizontalSlider_DB9,  horizontalSlider_DB10,
        horizontalSlider_DB11, horizontalSlider_DB12, horizontalSlider_DB13, horizontalSlider_DB14, horizontalSlider_DB15};
    return band >= 0 && band < BandCount ? all[band] : nullptr;
}

// Same lookup as bandSlider, for the gain text boxes: band 2 gives lineEdit_EQ_DB3.
QLineEdit *Ui_BusEqForm::bandGainEdit(int band) const
{
    QLineEdit *const all[BandCount] = {
        lineEdit_EQ_DB1,  lineEdit_EQ_DB2,  lineEdit_EQ_DB3,  lineEdit_EQ_DB4,  lineEdit_EQ_DB5,
        lineEdit_EQ_DB6,  lineEdit_EQ_DB7,  lineEdit_EQ_DB8,  lineEdit_EQ_DB9,  lineEdit_EQ_DB10,
        lineEdit_EQ_DB11, lineEdit_EQ_DB12, lineEdit_EQ_DB13, lineEdit_EQ_DB14, lineEdit_EQ_DB15};
    return band >= 0 && band < BandCount ? all[band] : nullptr;
}

// Same lookup, for the frequency boxes; out-of-range bands give nullptr.
QLineEdit *Ui_BusEqForm::bandFreqEdit(int band) const
{
    QLineEdit *const all[BandCount] = {
        lineEdit_EQ_Freq1,  lineEdit_EQ_Freq2,  lineEdit_EQ_Freq3,  lineEdit_EQ_Freq4,  lineEdit_EQ_Freq5,
        lineEdit_EQ_Freq6,  lineEdit_EQ_Freq7,  lineEdit_EQ_Freq8,  lineEdit_EQ_Freq9,  lineEdit_EQ_Freq10,
        lineEdit_EQ_Freq11, lineEdit_EQ_Freq12, lineEdit_EQ_Freq13, lineEdit_EQ_Freq14, lineEdit_EQ_Freq15};
    return band >= 0 && band < BandCount ? all[band] : nullptr;
}

// Same lookup, for the Q spin boxes.
DDoubleSpinBox *Ui_BusEqForm::bandQSpinBox(int band) const
{
    DDoubleSpinBox *const all[BandCount] = {
        doubleSpinBox_Q1,  doubleSpinBox_Q2,  doubleSpinBox_Q3,  doubleSpinBox_Q4,  doubleSpinBox_Q5,
        doubleSpinBox_Q6,  doubleSpinBox_Q7,  doubleSpinBox_Q8,  doubleSpinBox_Q9,  doubleSpinBox_Q10,
        doubleSpinBox_Q11, doubleSpinBox_Q12, doubleSpinBox_Q13, doubleSpinBox_Q14, doubleSpinBox_Q15};
    return band >= 0 && band < BandCount ? all[band] : nullptr;
}

void Ui_BusEqForm::setupHead(QWidget *page, const Variant &variant)
{
    // A name the caller already gave the page is kept; only an unnamed page takes
    // variant.pageName.
    if (page->objectName().isEmpty())
        page->setObjectName(QString::fromLatin1(variant.pageName));
    // Height is pinned to 380 by equal minimum and maximum; only the width varies, from
    // variant.width at start, never below 769 and with no upper bound.
    page->resize(variant.width, 380);
    page->setMinimumSize(769, 380);
    page->setMaximumSize(K::kOpen, 380);
    texts.windowTitle(page, AUX_TEXT("Form"));

    // The page's top layout; the title row, the tool row and (in setupTail) the scroll area are
    // stacked in it in that order.
    verticalLayout_3 = K::box(KIT_SLOT(verticalLayout_3), page, K::Box().spaced(2).margins(5, 5, 5, 2));

    // The title between two stacks of three black rules.
    horizontalLayout = K::box(KIT_SLOT(horizontalLayout), nullptr, K::Box(), verticalLayout_3);
    // The left stack of rules; verticalLayout_2 below is its mirror on the right of the title.
    verticalLayout = K::box(KIT_SLOT(verticalLayout), nullptr, K::Box().spaced(10), horizontalLayout);
    for (auto line : {KIT_SLOT(line_3), KIT_SLOT(line_4), KIT_SLOT(line_5)})
        K::line(line, page, verticalLayout, kLineSheet);
    K::label(KIT_SLOT(label_title), page, horizontalLayout,
             K::Look().fixedSize(150, 30).font(K::font("方正兰亭黑简体", 12, true)).sheet(kTitleSheet).centred(),
             AUX_TEXT("编组输出"), texts);
    verticalLayout_2 = K::box(KIT_SLOT(verticalLayout_2), nullptr, K::Box().spaced(10), horizontalLayout);
    for (auto line : {KIT_SLOT(line_6), KIT_SLOT(line_7), KIT_SLOT(line_8)})
        K::line(line, page, verticalLayout_2, kLineSheet);

    // The tool row.
    frame = K::make(KIT_SLOT(frame), page);
    // The tool row is held at exactly 36 pixels high.
    K::dress(frame, K::Look().minSize(0, 36).maxSize(K::kOpen, 36));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    horizontalLayout_2 = K::box(KIT_SLOT(horizontalLayout_2), frame, K::Box().spaced(20).margins(10, 0, 10, 0));
    K::button(KIT_SLOT(toolButton_Copy), frame, horizontalLayout_2, K::Look().fixedSize(80, 30).sheet(kCopySheet),
              AUX_TEXT("复制"), texts);
    K::button(KIT_SLOT(toolButton_Phase), frame, horizontalLayout_2, K::Look().fixedSize(60, 30).sheet(kSwitchSheet),
              AUX_TEXT("正相"), texts);
    // The expanding gap between the phase button and L pushes L and R to the right end of the row;
    // the spacer is kept in horizontalSpacer_tools.
    K::hSpacer(horizontalLayout_2, 100, 20, &horizontalSpacer_tools);
    K::button(KIT_SLOT(toolButton_to_L), frame, horizontalLayout_2, K::Look().fixedSize(50, 30).sheet(kSwitchSheet),
              AUX_TEXT("L"), texts);
    K::button(KIT_SLOT(toolButton_to_R), frame, horizontalLayout_2, K::Look().fixedSize(50, 30).sheet(kSwitchSheet),
              AUX_TEXT("R"), texts);
    // The frame joins the page layout only after its buttons are in it.
    K::addWidgetTo(verticalLayout_3, frame);

    // The strip scrolls sideways; its contents join the scroll area only
    // once they stand (setupTail).
    scrollArea = K::make(KIT_SLOT(scrollArea), page);
    K::dress(scrollArea, K::Look().minSize(0, 295).maxSize(K::kOpen, 295).sheet(kStripSheet));
    scrollArea->setWidgetResizable(true);
    // Created without a parent; it gets one when setupTail passes it to the scroll area.
    scrollAreaWidgetContents = K::make(KIT_SLOT(scrollAreaWidgetContents), nullptr);
    scrollAreaWidgetContents->setGeometry(QRect(-538, 0, 1406, 276));
    K::dress(scrollAreaWidgetContents, K::Look().minSize(0, 275).maxSize(K::kOpen, K::kOpen).sheet(kContentsSheet));
    horizontalLayout_24 =
        K::box(KIT_SLOT(horizontalLayout_24), scrollAreaWidgetContents, K::Box().spaced(2).margins(2));
}

// Needs setupHead to have run, since it builds inside scrollAreaWidgetContents and adds the result
// to horizontalLayout_24.
void Ui_BusEqForm::setupEqFrame(const Variant &variant)
{
    frame_EQ = K::make(KIT_SLOT(frame_EQ), scrollAreaWidgetContents);
    // Width fixed at 1400; the height is fixed at 275 except for the aux variant, whose maximum
    // height is left open.
    K::dress(frame_EQ, K::Look().minSize(1400, 275).maxSize(1400, variant.auxDetails ? K::kOpen : 275).sheet(kPanelSheet));
    horizontalLayout_5 = K::box(KIT_SLOT(horizontalLayout_5), frame_EQ, K::Box().spaced(10).margins(5));

    // The switch and the two cut filters.
    verticalLayout_18 = K::box(KIT_SLOT(verticalLayout_18), nullptr, K::Box(), horizontalLayout_5);
    horizontalLayout_4 = K::box(KIT_SLOT(horizontalLayout_4), nullptr, K::Box(), verticalLayout_18);
    // The maximum width below the minimum is the form's own; the minimum wins.
    K::label(KIT_SLOT(label_T_EQ), frame_EQ, horizontalLayout_4,
             K::Look().minSize(80, 30).maxSize(40, 30).font(K::font(nullptr, 11, true)).centred(), AUX_TEXT("均衡器"),
             texts);
    K::button(KIT_SLOT(toolButton_eq_sw), frame_EQ, horizontalLayout_4, K::Look().fixedSize(50, 30).sheet(kSwitchSheet),
              AUX_TEXT("开"), texts);
    K::vSpacer(verticalLayout_18, 20, 40, &verticalSpacer_eq);

    const K::Look captionLook = K::Look().minSize(40, 0).maxSize(40, 20);
    K::Look comboLook = K::Look().fixedSize(110, 20).font(K::font(nullptr, 10, false));
    // Only the aux variant sets an explicit empty sheet on the filter combos; the other leaves the
    // combos' sheet unset.
    if (variant.auxDetails)
        comboLook.sheet("");
    const K::Look cutSliderLook = K::Look().fixedSize(225, 20).sheet(kHorizontalSliderSheet);
    const K::Range cutRange{0, 1000, 1, 10, 0};
    // One cut-filter group: its column and the column's spacing, the heading row with caption,
    // read-out and filter-type combo, whether that combo gets the extra choices, and the slider
    // under the row.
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
    // High-pass first, then low-pass; only the high-pass combo can get the extras, and only for
    // the aux variant, while the low-pass column also gets a zero bottom margin.
    const Cut cuts[] = {
        {KIT_SLOT(verticalLayout_16), K::Box().spaced(1), KIT_SLOT(horizontalLayout_21), KIT_SLOT(label_T_HPF),
         AUX_TEXT("高通："), KIT_SLOT(label_LCut), KIT_SLOT(comboBox_L), variant.auxDetails,
         KIT_SLOT(horizontalSlider_LCut)},
        {KIT_SLOT(verticalLayout_17), K::Box().spaced(1).margins(-1, -1, -1, 0), KIT_SLOT(horizontalLayout_22),
         KIT_SLOT(label_T_LPF), AUX_TEXT("低通："), KIT_SLOT(label_HCut), KIT_SLOT(comboBox_H), false,
         KIT_SLOT(horizontalSlider_HCut)},
    };
    // Each pass nests a new column in verticalLayout_18 under the spacer, with the caption,
    // read-out and combo side by side and the slider below them.
    for (const Cut &c : cuts) {
        QVBoxLayout *group = K::box(c.group, nullptr, c.groupBox, verticalLayout_18);
        QHBoxLayout *row = K::box(c.row, nullptr, K::Box().spaced(0), group);
        K::label(c.caption, frame_EQ, row, captionLook, c.captionText, texts);
        K::label(c.value, frame_EQ, row, K::Look(), AUX_TEXT("100Hz"), texts);
        K::filterCombo(c.combo, frame_EQ, row, comboLook, c.comboExtras, texts);
        K::slider(c.slider, frame_EQ, group, Qt::Horizontal, cutRange, cutSliderLook);
    }

    K::hSpacer(horizontalLayout_5, 40, 20, &horizontalSpacer_eq);

    // The row captions left of the bands.
    verticalLayout_12 = K::box(KIT_SLOT(verticalLayout_12), nullptr, K::Box().spaced(6).margins(-1, -1, -1, 5),
                               horizontalLayout_5);
    // The spacer on top pushes the three captions down so they line up with the gain, frequency
    // and Q rows of the band columns.
    K::vSpacer(verticalLayout_12, 20, 40, &verticalSpacer_captions);
    const K::Look rowCaptionLook = K::Look().fixedSize(55, 20);
    K::label(KIT_SLOT(label_T_GAIN), frame_EQ, verticalLayout_12, rowCaptionLook, AUX_TEXT("增益(dB)："), texts);
    K::label(KIT_SLOT(label_T_FREQ), frame_EQ, verticalLayout_12, rowCaptionLook, AUX_TEXT("频率(Hz)："), texts);
    K::label(KIT_SLOT(label_T_Q), frame_EQ, verticalLayout_12, rowCaptionLook, AUX_TEXT("Q值："), texts);

    // The 15 bands: number, gain slider, gain edit, frequency edit, Q box.
    K::BandDesign design;
    // One design serves all 15 columns; only the Q look depends on the variant.
    design.arrangement = K::BandDesign::SliderBelowNumber;
    design.frame = K::Look().fixedSize(60, 260).sheet(kBandFrameSheet);
    design.number = K::Look().minSize(30, 20).maxSize(100, 20).centred();
    design.slider = K::Look().minSize(0, 150).maxSize(100, 150).sheet(kBandSliderSheet);
    design.gainEdit = K::Look().fixedSize(50, 20).centred();
    design.freqEdit = K::Look().fixedSize(50, 20).centred();
    design.q = variant.auxDetails ? K::Look().minSize(50, 0).maxSize(50, K::kOpen).baseSize(60, 20).sheet("")
                                  : K::Look().fixedWidth(50);
    // BAND(n, ...) turns n into the number label's text through #n and into the suffix of the
    // slider, edit and Q member names through ##n; frame, layout and number label names are passed
    // separately, so band 1 uses frame_2, verticalLayout_5 and label_18.
    const K::BandColumn bands[BandCount] = {
#define BAND(n, frameName, layoutName, numberName)                                                             \
    {KIT_SLOT(frameName), {}, KIT_SLOT(layoutName), KIT_SLOT(numberName), AUX_TEXT(#n),                         \
     KIT_SLOT(horizontalSlider_DB##n), KIT_SLOT(lineEdit_EQ_DB##n), KIT_SLOT(lineEdit_EQ_Freq##n),              \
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
    // Columns are appended left to right after the captions, so band 1 sits next to them and band
    // 15 at the right end.
    for (const K::BandColumn &band : bands)
        K::bandColumn(band, design, frame_EQ, horizontalLayout_5, texts);

    K::addWidgetTo(horizontalLayout_24, frame_EQ);
}

// Must run last: only here does the scroll area take the finished contents, and the scroll area is
// added to the page below the tool row.
void Ui_BusEqForm::setupTail()
{
    scrollArea->setWidget(scrollAreaWidgetContents);
    K::addWidgetTo(verticalLayout_3, scrollArea);
}
