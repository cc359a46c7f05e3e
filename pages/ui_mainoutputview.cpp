/*
 * Builds the main output page by hand: a title row, a tool row with phase, pan and two delays,
 * then a sideways-scrolling strip holding a 31-band EQ frame and a compressor frame. Repeated
 * groups are described by tables of UiMember entries, a pointer to a member plus its name, and
 * create() turns each entry into an object stored in that member and named after it, which
 * connectSlotsByName depends on. retranslateUi walks the same tables to set texts, and band() uses
 * kBands to give page code one band's controls by index. setupUi has to run first, since
 * retranslateUi and band() both read the members it sets.
 */
#include "ui_mainoutputview.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>
#include <QtGui/QFont>

// Every object is made by create(): it points the member at the new object
// and gives the object the member's name, so the two cannot drift apart.

namespace {

// One table entry both says where the new object is stored and what object name it gets.
template <class T>
struct UiMember {
    T *Ui_MainOutputView::*member;
    const char *name;
};

// Stringises the member name, so the name and the member cannot differ; where the element type
// cannot be deduced, as in braced lists for range-for, it is written UiMember<T>M(x).
#define M(name) {&Ui_MainOutputView::name, #name}

// The Parent template lets the caller pass a widget or a typed null pointer; with null the object
// has no parent until it is added to a layout or widget.
template <class T, class Parent>
T *create(Ui_MainOutputView &ui, const UiMember<T> &m, Parent *parent)
{
    T *object = new T(parent);
    object->setObjectName(QString::fromLatin1(m.name));
    ui.*m.member = object;
    return object;
}

// Looks texts up in the "MainOutputView" context, the same context the QT_TRANSLATE_NOOP marks in
// kFilterNames use.
QString formText(const char *source)
{
    return QCoreApplication::translate("MainOutputView", source, nullptr);
}

// Equals QWIDGETSIZE_MAX, Qt's largest widget size, so a maximum of kNoLimit leaves that side
// unbounded.
const int kNoLimit = 16777215;
const Qt::Alignment kCentred = Qt::AlignHCenter | Qt::AlignVCenter;

// ---- style sheets ------------------------------------------------------

#define HSLIDER_RULES                                                                                         \
    "QSlider::groove:horizontal {\n            height: 4px;\n            background: rgb(0,0,0);\n\t\t\tborder-radius:2px;\n" \
    "margin: 0 15px;\n}\n\nQSlider::handle:horizontal\n{\n        height:10px;\n        width:30px;\n\t\tmargin: -7 -15px;\n" \
    "\tborder-image: url(:/new/prefix1/image/STGEQ_Fader_H.png);\n }\n"
#define VSLIDER_RULES                                                                                        \
    "QSlider::groove:vertical {\n            width: 4px;\n            background: rgb(0,0,0);\n\t\t\tborder-radius:2px;\n" \
    "\tmargin: 15 0px;\n}\n\nQSlider::handle:vertical\n{\n    height:30px;\n    width:10px;\n\tmargin: -15 -7px;\n"      \
    "\tborder-image: url(:/new/prefix1/image/STGEQ_Fader_Red.png);\n }"
// The radius must be a string literal since it is joined to the rules by literal concatenation;
// 6px gives kSwitchSheet and 3px kCompSwitchSheet.
#define GREEN_BUTTON_RULES(radius)                                                                             \
    "QToolButton\n{\n    border-radius: " radius ";\n\tborder: 1px solid gray;\n\tbackground-color: rgb(120, 239, 118);\n}\n\n" \
    "QToolButton:hover\n{\n\t\n\tbackground-color: rgb(125, 248, 123);\n}\n\n\n"                                \
    "QToolButton:pressed\n{\n\tbackground-color: rgb(230, 230, 230,0);\n}"

const char kLineSheet[] = "color: rgb(0, 0, 0);";
const char kTitleSheet[] = "QLabel{\n\tborder:0px;\n\tcolor: rgb(255, 255, 255);\n\n}";
const char kSwitchSheet[] = GREEN_BUTTON_RULES("6px");
const char kStripLabelSheet[] = "QLabel{\n\tborder:0px;\n\tborder-radius:0px;\n\tcolor:rgb(150,150,150);\n}\n";
// The cut sliders and the pan slider use this variant with a trailing line break; the delay
// sliders use kDelaySliderSheet.
const char kCutSliderSheet[] = HSLIDER_RULES "\n";
const char kDelaySliderSheet[] = HSLIDER_RULES;
const char kScrollAreaSheet[] = "QLabel\n{\n\tcolor:rgb(150,150,150);\n}\n";
const char kContentsSheet[] = "QWidget#scrollAreaWidgetContents\n{\n\tbackground-color: rgb(0, 0, 0);\n\tborder:1px rgb(0, 0, 0);\n}";
// The ID selector matches frame_EQ alone, so the band frames inside it do not take its background
// and border.
const char kEqFrameSheet[] =
    "QFrame#frame_EQ{\n\tborder-radius:6px;\n    background-color: rgb(60, 60,60);\n\tborder:1px solid rgb(100,100,100);\n}";
const char kBandFrameSheet[] = "QFrame\n{\n\tborder:1px solid rgb(194, 194, 194);\n\tborder-radius:6px;\n}\n\n\nQLabel\n{\n\tborder:0px ;\n}";
// trimmedGainSheet picks between this sheet and kGainSliderSheetB for each band.
const char kGainSliderSheet[] = VSLIDER_RULES "\n";
const char kGainSliderSheetB[] = VSLIDER_RULES;
// The horizontal slider rules are appended unscoped, so they reach every horizontal slider inside
// frame_limiter; compRow gives its sliders no sheet of their own and relies on this.
const char kCompFrameSheet[] = "QFrame#frame_limiter{\n\tborder-radius:6px;\n    background-color: rgb(60, 60,60);\n"
                               "\tborder:1px solid rgb(100,100,100);\n}\n\n" HSLIDER_RULES;
const char kCompTitleSheet[] = "QLabel{\n\tborder:0px;\n}";
const char kCompSwitchSheet[] = GREEN_BUTTON_RULES("3px");

// ---- fonts ---------------------------------------------------------------

QFont font(const char *family, int pointSize, bool bold)
{
    QFont f;
    // A null family leaves the application's default family in place.
    if (family)
        f.setFamily(QString::fromUtf8(family));
    f.setPointSize(pointSize);
    // Bold sets the weight to 75 as well.
    if (bold) {
        f.setBold(true);
        f.setWeight(75);
    }
    return f;
}

// Written as escaped UTF-8 bytes so the source file's encoding does not matter; font() reads it
// with fromUtf8.
const char kTitleFamily[] = "\xe6\x96\xb9\xe6\xad\xa3\xe5\x85\xb0\xe4\xba\xad\xe9\xbb\x91\xe7\xae\x80\xe4\xbd\x93"; // 方正兰亭黑简体

// ---- tables --------------------------------------------------------------

struct BandColumn {
    // One band's members in the order bandColumn stacks them, from the frame down to the Q box.
    UiMember<QFrame> frame;
    UiMember<QVBoxLayout> layout;
    UiMember<QLabel> number;
    UiMember<DoubleSlider> gain;
    UiMember<QLineEdit> gainEdit;
    UiMember<QLineEdit> freqEdit;
    UiMember<DDoubleSpinBox> q;
};

// Band 1 leftmost. The frames, layouts and number labels are not numbered
// by band.
const BandColumn kBands[] = {
    {M(frame_2), M(verticalLayout_5), M(label_18), M(horizontalSlider_DB1), M(lineEdit_EQ_DB1), M(lineEdit_EQ_Freq1), M(doubleSpinBox_Q1)},
    {M(frame_3), M(verticalLayout_6), M(label_19), M(horizontalSlider_DB2), M(lineEdit_EQ_DB2), M(lineEdit_EQ_Freq2), M(doubleSpinBox_Q2)},
    {M(frame_4), M(verticalLayout_7), M(label_20), M(horizontalSlider_DB3), M(lineEdit_EQ_DB3), M(lineEdit_EQ_Freq3), M(doubleSpinBox_Q3)},
    {M(frame_5), M(verticalLayout_8), M(label_21), M(horizontalSlider_DB4), M(lineEdit_EQ_DB4), M(lineEdit_EQ_Freq4), M(doubleSpinBox_Q4)},
    {M(frame_6), M(verticalLayout_9), M(label_27), M(horizontalSlider_DB5), M(lineEdit_EQ_DB5), M(lineEdit_EQ_Freq5), M(doubleSpinBox_Q5)},
    {M(frame_7), M(verticalLayout_10), M(label_28), M(horizontalSlider_DB6), M(lineEdit_EQ_DB6), M(lineEdit_EQ_Freq6), M(doubleSpinBox_Q6)},
    {M(frame_8), M(verticalLayout_11), M(label_29), M(horizontalSlider_DB7), M(lineEdit_EQ_DB7), M(lineEdit_EQ_Freq7), M(doubleSpinBox_Q7)},
    {M(frame_9), M(verticalLayout_13), M(label_30), M(horizontalSlider_DB8), M(lineEdit_EQ_DB8), M(lineEdit_EQ_Freq8), M(doubleSpinBox_Q8)},
    {M(frame_10), M(verticalLayout_14), M(label_31), M(horizontalSlider_DB9), M(lineEdit_EQ_DB9), M(lineEdit_EQ_Freq9), M(doubleSpinBox_Q9)},
    {M(frame_11), M(verticalLayout_15), M(label_32), M(horizontalSlider_DB10), M(lineEdit_EQ_DB10), M(lineEdit_EQ_Freq10), M(doubleSpinBox_Q10)},
    {M(frame_12), M(verticalLayout_24), M(label_33), M(horizontalSlider_DB11), M(lineEdit_EQ_DB11), M(lineEdit_EQ_Freq11), M(doubleSpinBox_Q11)},
    {M(frame_13), M(verticalLayout_25), M(label_34), M(horizontalSlider_DB12), M(lineEdit_EQ_DB12), M(lineEdit_EQ_Freq12), M(doubleSpinBox_Q12)},
    {M(frame_14), M(verticalLayout_26), M(label_35), M(horizontalSlider_DB13), M(lineEdit_EQ_DB13), M(lineEdit_EQ_Freq13), M(doubleSpinBox_Q13)},
    {M(frame_15), M(verticalLayout_27), M(label_36), M(horizontalSlider_DB14), M(lineEdit_EQ_DB14), M(lineEdit_EQ_Freq14), M(doubleSpinBox_Q14)},
    {M(frame_16), M(verticalLayout_28), M(label_37), M(horizontalSlider_DB15), M(lineEdit_EQ_DB15), M(lineEdit_EQ_Freq15), M(doubleSpinBox_Q15)},
    {M(frame_17), M(verticalLayout_32), M(label_22), M(horizontalSlider_DB16), M(lineEdit_EQ_DB16), M(lineEdit_EQ_Freq16), M(doubleSpinBox_Q16)},
    {M(frame_18), M(verticalLayout_33), M(label_23), M(horizontalSlider_DB17), M(lineEdit_EQ_DB17), M(lineEdit_EQ_Freq17), M(doubleSpinBox_Q17)},
    {M(frame_19), M(verticalLayout_34), M(label_24), M(horizontalSlider_DB18), M(lineEdit_EQ_DB18), M(lineEdit_EQ_Freq18), M(doubleSpinBox_Q18)},
    {M(frame_20), M(verticalLayout_35), M(label_25), M(horizontalSlider_DB19), M(lineEdit_EQ_DB19), M(lineEdit_EQ_Freq19), M(doubleSpinBox_Q19)},
    {M(frame_21), M(verticalLayout_36), M(label_26), M(horizontalSlider_DB20), M(lineEdit_EQ_DB20), M(lineEdit_EQ_Freq20), M(doubleSpinBox_Q20)},
    {M(frame_22), M(verticalLayout_37), M(label_38), M(horizontalSlider_DB21), M(lineEdit_EQ_DB21), M(lineEdit_EQ_Freq21), M(doubleSpinBox_Q21)},
    {M(frame_23), M(verticalLayout_38), M(label_39), M(horizontalSlider_DB22), M(lineEdit_EQ_DB22), M(lineEdit_EQ_Freq22), M(doubleSpinBox_Q22)},
    {M(frame_24), M(verticalLayout_39), M(label_40), M(horizontalSlider_DB23), M(lineEdit_EQ_DB23), M(lineEdit_EQ_Freq23), M(doubleSpinBox_Q23)},
    {M(frame_25), M(verticalLayout_40), M(label_41), M(horizontalSlider_DB24), M(lineEdit_EQ_DB24), M(lineEdit_EQ_Freq24), M(doubleSpinBox_Q24)},
    {M(frame_26), M(verticalLayout_41), M(label_42), M(horizontalSlider_DB25), M(lineEdit_EQ_DB25), M(lineEdit_EQ_Freq25), M(doubleSpinBox_Q25)},
    {M(frame_27), M(verticalLayout_42), M(label_43), M(horizontalSlider_DB26), M(lineEdit_EQ_DB26), M(lineEdit_EQ_Freq26), M(doubleSpinBox_Q26)},
    {M(frame_28), M(verticalLayout_43), M(label_44), M(horizontalSlider_DB27), M(lineEdit_EQ_DB27), M(lineEdit_EQ_Freq27), M(doubleSpinBox_Q27)},
    {M(frame_29), M(verticalLayout_44), M(label_45), M(horizontalSlider_DB28), M(lineEdit_EQ_DB28), M(lineEdit_EQ_Freq28), M(doubleSpinBox_Q28)},
    {M(frame_30), M(verticalLayout_45), M(label_46), M(horizontalSlider_DB29), M(lineEdit_EQ_DB29), M(lineEdit_EQ_Freq29), M(doubleSpinBox_Q29)},
    {M(frame_31), M(verticalLayout_46), M(label_47), M(horizontalSlider_DB30), M(lineEdit_EQ_DB30), M(lineEdit_EQ_Freq30), M(doubleSpinBox_Q30)},
    {M(frame_32), M(verticalLayout_47), M(label_48), M(horizontalSlider_DB31), M(lineEdit_EQ_DB31), M(lineEdit_EQ_Freq31), M(doubleSpinBox_Q31)},
};
// Every band loop and the range check in band() use this count.
const int kBandCount = int(sizeof kBands / sizeof kBands[0]);
// Adding or removing a row in kBands stops the build until this count is changed too.
static_assert(sizeof kBands / sizeof kBands[0] == 31, "31 bands");

// The gain sliders of these bands carry the sheet without its last line break.
bool trimmedGainSheet(int band)
{
    // n is the 1-based band number: index 4 gives n = 5 and the trimmed sheet, index 5 gives n = 6
    // and the full one; bands 2-5, 7-10, 13 and 14 are trimmed, all others are not.
    const int n = band + 1;
    return (n >= 2 && n <= 5) || (n >= 7 && n <= 10) || n == 13 || n == 14;
}

// A caption and a value read-out side by side above a slider.
template <class Slider>
struct SliderRow {
    // column stacks heading over slider, and heading holds caption then value.
    UiMember<QVBoxLayout> column;
    UiMember<QHBoxLayout> heading;
    UiMember<QLabel> caption;
    UiMember<QLabel> value;
    UiMember<Slider> slider;
};

const SliderRow<DSlider> kPanRow = {M(verticalLayout_29), M(horizontalLayout_27), M(label_T_PAN), M(label_PAN),
                                    M(horizontalSlider_Pan)};
// The delay sliders are plain QSlider, unlike the DSlider used for pan.
const SliderRow<QSlider> kDelayRows[] = {
    {M(verticalLayout_30), M(horizontalLayout_28), M(label_T_DELAY_L), M(label_Delay_L), M(horizontalSlider_Delay_L)},
    {M(verticalLayout_31), M(horizontalLayout_29), M(label_T_DELAY_R), M(label_Delay_R), M(horizontalSlider_Delay_R)},
};

// maximum is passed to the slider's setMaximum; the minimum stays at the slider's default.
struct CompRow {
    SliderRow<DSlider> row;
    int maximum;
};
// Attack and release run to 127, limit to 56 and ratio to 100.
const CompRow kCompRows[] = {
    {{M(verticalLayout_19), M(horizontalLayout_13), M(label_T_ATTACK), M(label_Start_time), M(horizontalSlider_Start_time)}, 127},
    {{M(verticalLayout_20), M(horizontalLayout_14), M(label_T_RELEASE), M(label_release), M(horizontalSlider_release)}, 127},
    {{M(verticalLayout_21), M(horizontalLayout_15), M(label_T_LIMIT), M(label_Limiter), M(horizontalSlider_Limiter)}, 56},
    {{M(verticalLayout_22), M(horizontalLayout_16), M(label_T_RATIO), M(label_ratio), M(horizontalSlider_ratio)}, 100},
};

struct CutRow {
    UiMember<QVBoxLayout> column;
    UiMember<QHBoxLayout> heading;
    UiMember<QLabel> caption;
    UiMember<QLabel> value;
    UiMember<DComboBox> type;
    UiMember<DSlider> slider;
    int bottomMargin; // -1: the layout's default
};
// The high-pass column keeps the default bottom margin; the low-pass column sets it to 0.
const CutRow kCutRows[] = {
    {M(verticalLayout_16), M(horizontalLayout_21), M(label_T_HPF), M(label_LCut), M(comboBox_L), M(horizontalSlider_LCut), -1},
    {M(verticalLayout_17), M(horizontalLayout_22), M(label_T_LPF), M(label_HCut), M(comboBox_H), M(horizontalSlider_HCut), 0},
};

// The filter types, in the order the page stores and sends them.
const char *const kFilterNames[] = {
    QT_TRANSLATE_NOOP("MainOutputView", "Bypass"),      QT_TRANSLATE_NOOP("MainOutputView", "Bworth-12dB"),
    QT_TRANSLATE_NOOP("MainOutputView", "Bessel-12dB"), QT_TRANSLATE_NOOP("MainOutputView", "Lnkwtz-12dB"),
    QT_TRANSLATE_NOOP("MainOutputView", "Bwoth-24dB"),  QT_TRANSLATE_NOOP("MainOutputView", "Bessel-24dB"),
    QT_TRANSLATE_NOOP("MainOutputView", "Lnkwtz-24dB")};
// cutRow adds this many empty items to each combo and retranslateUi names item i after
// kFilterNames[i], so the table order is the item index.
const int kFilterCount = int(sizeof kFilterNames / sizeof kFilterNames[0]);

// ---- builders --------------------------------------------------------------

void setSizes(QWidget *w, int minW, int minH, int maxW, int maxH)
{
    // Equal minimum and maximum pin a side: setSizes(w, 50, 20, 50, 20) fixes w at 50 by 20.
    w->setMinimumSize(QSize(minW, minH));
    w->setMaximumSize(QSize(maxW, maxH));
}

QVBoxLayout *nestedColumn(Ui_MainOutputView &ui, const UiMember<QVBoxLayout> &m, int spacing)
{
    // The column has no parent and must be added to another layout by the caller; a negative
    // spacing keeps the layout's default.
    QVBoxLayout *layout = create(ui, m, static_cast<QWidget *>(nullptr));
    if (spacing >= 0)
        layout->setSpacing(spacing);
    return layout;
}

QHBoxLayout *nestedRow(Ui_MainOutputView &ui, const UiMember<QHBoxLayout> &m, int spacing)
{
    QHBoxLayout *layout = create(ui, m, static_cast<QWidget *>(nullptr));
    if (spacing >= 0)
        layout->setSpacing(spacing);
    return layout;
}

// A 3-pixel horizontal rule, fixed at 3 high and free in width, appended to into.
QFrame *line(Ui_MainOutputView &ui, const UiMember<QFrame> &m, QWidget *parent, QBoxLayout *into)
{
    QFrame *l = create(ui, m, parent);
    setSizes(l, 0, 3, kNoLimit, 3);
    l->setStyleSheet(QString::fromLatin1(kLineSheet));
    l->setFrameShadow(QFrame::Plain);
    l->setLineWidth(3);
    l->setMidLineWidth(3);
    l->setFrameShape(QFrame::HLine);
    into->addWidget(l);
    return l;
}

// A button fixed at width by 30 pixels with the given sheet.
QToolButton *switchButton(Ui_MainOutputView &ui, const UiMember<QToolButton> &m, QWidget *parent, QBoxLayout *into,
                          int width, const char *sheet)
{
    QToolButton *b = create(ui, m, parent);
    setSizes(b, width, 30, width, 30);
    b->setStyleSheet(QString::fromLatin1(sheet));
    into->addWidget(b);
    return b;
}

// Creates the label under parent and appends it to into without further styling.
QLabel *label(Ui_MainOutputView &ui, const UiMember<QLabel> &m, QWidget *parent, QBoxLayout *into)
{
    QLabel *l = create(ui, m, parent);
    into->addWidget(l);
    return l;
}

// Pan and delays: the read-outs in sheet 4 over a horizontal slider 150 to
// 208 wide, starting at 50.
template <class Slider>
void stripRow(Ui_MainOutputView &ui, const SliderRow<Slider> &r, QWidget *parent, QBoxLayout *into, int maximum,
              const char *sliderSheet)
{
    QVBoxLayout *column = nestedColumn(ui, r.column, 0);
    QHBoxLayout *heading = nestedRow(ui, r.heading, 0);
    // Caption and value get the same size, sheet and centring.
    for (const UiMember<QLabel> &m : {r.caption, r.value}) {
        QLabel *l = label(ui, m, parent, heading);
        setSizes(l, 50, 15, 2000, 15);
        l->setStyleSheet(QString::fromLatin1(kStripLabelSheet));
        l->setAlignment(kCentred);
    }
    column->addLayout(heading);
    Slider *s = create(ui, r.slider, parent);
    setSizes(s, 150, 0, 208, kNoLimit);
    s->setFocusPolicy(Qt::WheelFocus);
    s->setStyleSheet(QString::fromLatin1(sliderSheet));
    // Pan passes 200 and the delays 100 as the maximum; the value 50 is set after the range.
    s->setMaximum(maximum);
    s->setValue(50);
    s->setOrientation(Qt::Horizontal);
    column->addWidget(s);
    into->addLayout(column);
}

void cutRow(Ui_MainOutputView &ui, const CutRow &r, QWidget *parent, QBoxLayout *into)
{
    QVBoxLayout *column = nestedColumn(ui, r.column, 1);
    if (r.bottomMargin >= 0)
        column->setContentsMargins(-1, -1, -1, r.bottomMargin);
    QHBoxLayout *heading = nestedRow(ui, r.heading, 0);
    setSizes(label(ui, r.caption, parent, heading), 40, 0, 40, 20);
    label(ui, r.value, parent, heading);
    // Built without create() but named and stored the same way; its items start empty and
    // retranslateUi fills their texts.
    auto *combo = new DComboBox(parent);
    for (int i = 0; i < kFilterCount; ++i)
        combo->addItem(QString());
    combo->setObjectName(QString::fromLatin1(r.type.name));
    ui.*r.type.member = combo;
    setSizes(combo, 110, 20, 110, 20);
    combo->setFont(font(nullptr, 10, false));
    combo->setFocusPolicy(Qt::StrongFocus);
    heading->addWidget(combo);
    column->addLayout(heading);
    DSlider *s = create(ui, r.slider, parent);
    setSizes(s, 225, 20, 225, 20);
    s->setFocusPolicy(Qt::WheelFocus);
    s->setStyleSheet(QString::fromLatin1(kCutSliderSheet));
    // Both cut sliders run up to 1000; their value is left at the default.
    s->setMaximum(1000);
    s->setOrientation(Qt::Horizontal);
    column->addWidget(s);
    into->addLayout(column);
}

// band is a 0-based index into kBands and is not range-checked here; setupUi passes only 0 to
// kBandCount - 1.
void bandColumn(Ui_MainOutputView &ui, int band, QWidget *parent, QBoxLayout *into)
{
    const BandColumn &c = kBands[band];
    QFrame *frame = create(ui, c.frame, parent);
    setSizes(frame, 60, 260, 60, 260);
    frame->setStyleSheet(QString::fromLatin1(kBandFrameSheet));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    QVBoxLayout *layout = create(ui, c.layout, frame);
    layout->setContentsMargins(4, 4, 4, 4);

    QLabel *number = label(ui, c.number, frame, layout);
    setSizes(number, 30, 20, 100, 20);
    number->setAlignment(kCentred);

    DoubleSlider *gain = create(ui, c.gain, frame);
    setSizes(gain, 0, 150, 100, 150);
    gain->setFocusPolicy(Qt::WheelFocus);
    gain->setStyleSheet(QString::fromLatin1(trimmedGainSheet(band) ? kGainSliderSheetB : kGainSliderSheet));
    // Gain sliders run up to 240 and start at 50.
    gain->setMaximum(240);
    gain->setValue(50);
    gain->setOrientation(Qt::Vertical);
    layout->addWidget(gain);

    for (const UiMember<QLineEdit> &m : {c.gainEdit, c.freqEdit}) {
        QLineEdit *edit = create(ui, m, frame);
        setSizes(edit, 50, 20, 50, 20);
        if (&m == &c.gainEdit)
            edit->setMaxLength(5);
        edit->setAlignment(kCentred);
        layout->addWidget(edit);
    }

    // Q runs from 0.3 to 15.0 in steps of 0.1, shown with one decimal.
    DDoubleSpinBox *q = create(ui, c.q, frame);
    setSizes(q, 50, 0, 50, kNoLimit);
    q->setFocusPolicy(Qt::StrongFocus);
    q->setDecimals(1);
    q->setMinimum(0.3);
    q->setMaximum(15.0);
    q->setSingleStep(0.1);
    layout->addWidget(q);

    into->addWidget(frame);
}

// Caption fixed at 80 wide, read-out free in width, slider 250 to 300 wide; all heights 20.
void compRow(Ui_MainOutputView &ui, const CompRow &r, QWidget *parent, QBoxLayout *into)
{
    QVBoxLayout *column = nestedColumn(ui, r.row.column, 1);
    QHBoxLayout *heading = nestedRow(ui, r.row.heading, 0);
    setSizes(label(ui, r.row.caption, parent, heading), 80, 0, 80, 20);
    setSizes(label(ui, r.row.value, parent, heading), 0, 20, kNoLimit, 20);
    column->addLayout(heading);
    DSlider *s = create(ui, r.row.slider, parent);
    setSizes(s, 250, 20, 300, 20);
    s->setFocusPolicy(Qt::WheelFocus);
    s->setMaximum(r.maximum);
    s->setOrientation(Qt::Horizontal);
    column->addWidget(s);
    into->addLayout(column);
}

// A label pinned to exactly w by h.
QLabel *fixedLabel(Ui_MainOutputView &ui, const UiMember<QLabel> &m, QWidget *parent, QBoxLayout *into, int w, int h)
{
    QLabel *l = label(ui, m, parent, into);
    setSizes(l, w, h, w, h);
    return l;
}

} // namespace

// Out of range indices, such as -1 or 31, give a Band of four null pointers; index 30 gives band
// 31's gain slider, gain edit, frequency edit and Q box, in that order.
Ui_MainOutputView::Band Ui_MainOutputView::band(int b) const
{
    if (b < 0 || b >= kBandCount)
        return Band{nullptr, nullptr, nullptr, nullptr};
    const BandColumn &c = kBands[b];
    return Band{this->*c.gain.member, this->*c.gainEdit.member, this->*c.freqEdit.member, this->*c.q.member};
}

void Ui_MainOutputView::setupUi(QWidget *MainOutputView)
{
    Ui_MainOutputView &ui = *this;
    QWidget *page = MainOutputView;
    // A name set by the caller is kept.
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("MainOutputView"));
    // Starts 2915 wide, never narrower than 769, and is fixed at 380 high.
    page->resize(2915, 380);
    setSizes(page, 769, 380, kNoLimit, 380);

    // The page's top layout: title row, tool row and scroll area are stacked in it in that order.
    verticalLayout_3 = create(ui, UiMember<QVBoxLayout>M(verticalLayout_3), page);
    verticalLayout_3->setSpacing(2);
    verticalLayout_3->setContentsMargins(5, 5, 5, 2);

    // title row
    horizontalLayout = nestedRow(ui, M(horizontalLayout), -1);
    verticalLayout = nestedColumn(ui, M(verticalLayout), 10);
    for (const UiMember<QFrame> &m : {UiMember<QFrame>M(line_3), UiMember<QFrame>M(line_4), UiMember<QFrame>M(line_5)})
        line(ui, m, page, verticalLayout);
    horizontalLayout->addLayout(verticalLayout);
    QLabel *title = fixedLabel(ui, M(label_title), page, horizontalLayout, 150, 30);
    title->setFont(font(kTitleFamily, 12, true));
    title->setStyleSheet(QString::fromLatin1(kTitleSheet));
    title->setAlignment(kCentred);
    verticalLayout_2 = nestedColumn(ui, M(verticalLayout_2), 10);
    for (const UiMember<QFrame> &m : {UiMember<QFrame>M(line_6), UiMember<QFrame>M(line_7), UiMember<QFrame>M(line_8)})
        line(ui, m, page, verticalLayout_2);
    horizontalLayout->addLayout(verticalLayout_2);
    verticalLayout_3->addLayout(horizontalLayout);

    // phase, pan and delays
    frame = create(ui, UiMember<QFrame>M(frame), page);
    setSizes(frame, 0, 36, kNoLimit, 36);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    horizontalLayout_2 = create(ui, UiMember<QHBoxLayout>M(horizontalLayout_2), frame);
    horizontalLayout_2->setSpacing(20);
    horizontalLayout_2->setContentsMargins(10, 0, 10, 0);
    switchButton(ui, M(toolButton_Phase), frame, horizontalLayout_2, 60, kSwitchSheet);
    // The expanding gap keeps the phase button at the left and pushes pan and the delays to the
    // right.
    horizontalSpacer = new QSpacerItem(100, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout_2->addItem(horizontalSpacer);
    stripRow(ui, kPanRow, frame, horizontalLayout_2, 200, kCutSliderSheet);
    for (const SliderRow<QSlider> &r : kDelayRows)
        stripRow(ui, r, frame, horizontalLayout_2, 100, kDelaySliderSheet);
    verticalLayout_3->addWidget(frame);

    // the scrolling row
    scrollArea = create(ui, UiMember<QScrollArea>M(scrollArea), page);
    setSizes(scrollArea, 0, 295, kNoLimit, 295);
    scrollArea->setStyleSheet(QString::fromLatin1(kScrollAreaSheet));
    scrollArea->setWidgetResizable(true);
    // Has no parent until setWidget at the end of setupUi.
    scrollAreaWidgetContents = create(ui, UiMember<QWidget>M(scrollAreaWidgetContents), static_cast<QWidget *>(nullptr));
    scrollAreaWidgetContents->setMinimumSize(QSize(0, 275));
    scrollAreaWidgetContents->setStyleSheet(QString::fromLatin1(kContentsSheet));
    QWidget *contents = scrollAreaWidgetContents;
    horizontalLayout_24 = create(ui, UiMember<QHBoxLayout>M(horizontalLayout_24), contents);
    horizontalLayout_24->setSpacing(2);
    horizontalLayout_24->setContentsMargins(2, 2, 2, 2);

    // equaliser
    frame_EQ = create(ui, UiMember<QFrame>M(frame_EQ), contents);
    // The EQ frame is fixed at 2600 by 275, the width all 31 bands are given.
    setSizes(frame_EQ, 2600, 275, 2600, 275);
    frame_EQ->setStyleSheet(QString::fromLatin1(kEqFrameSheet));
    horizontalLayout_3 = create(ui, UiMember<QHBoxLayout>M(horizontalLayout_3), frame_EQ);
    horizontalLayout_3->setSpacing(10);
    horizontalLayout_3->setContentsMargins(5, 5, 5, 5);
    verticalLayout_18 = nestedColumn(ui, M(verticalLayout_18), -1);
    horizontalLayout_4 = nestedRow(ui, M(horizontalLayout_4), -1);
    QLabel *eqTitle = label(ui, M(label_T_EQ), frame_EQ, horizontalLayout_4);
    eqTitle->setMinimumSize(QSize(80, 30));
    eqTitle->setMaximumSize(QSize(40, 30));
    eqTitle->setFont(font(nullptr, 11, true));
    eqTitle->setAlignment(kCentred);
    switchButton(ui, M(toolButton_eq_sw), frame_EQ, horizontalLayout_4, 50, kSwitchSheet);
    verticalLayout_18->addLayout(horizontalLayout_4);
    // Pushes the two cut-filter columns down, away from the title and switch.
    verticalSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    verticalLayout_18->addItem(verticalSpacer);
    for (const CutRow &r : kCutRows)
        cutRow(ui, r, frame_EQ, verticalLayout_18);
    horizontalLayout_3->addLayout(verticalLayout_18);
    horizontalSpacer_2 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout_3->addItem(horizontalSpacer_2);
    verticalLayout_12 = nestedColumn(ui, M(verticalLayout_12), 6);
    verticalLayout_12->setContentsMargins(-1, -1, -1, 5);
    verticalSpacer_2 = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    verticalLayout_12->addItem(verticalSpacer_2);
    for (const UiMember<QLabel> &m : {UiMember<QLabel>M(label_T_GAIN), UiMember<QLabel>M(label_T_FREQ), UiMember<QLabel>M(label_T_Q)})
        fixedLabel(ui, m, frame_EQ, verticalLayout_12, 55, 20);
    horizontalLayout_3->addLayout(verticalLayout_12);
    // Bands go in after the row captions, band 1 at the left.
    for (int b = 0; b < kBandCount; ++b)
        bandColumn(ui, b, frame_EQ, horizontalLayout_3);
    horizontalLayout_24->addWidget(frame_EQ);

    // compressor
    frame_limiter = create(ui, UiMember<QFrame>M(frame_limiter), contents);
    // The compressor frame is fixed at 272 by 275.
    setSizes(frame_limiter, 272, 275, 272, 275);
    frame_limiter->setStyleSheet(QString::fromLatin1(kCompFrameSheet));
    verticalLayout_23 = create(ui, UiMember<QVBoxLayout>M(verticalLayout_23), frame_limiter);
    verticalLayout_23->setContentsMargins(5, 5, 5, 5);
    horizontalLayout_26 = nestedRow(ui, M(horizontalLayout_26), -1);
    QLabel *compTitle = label(ui, M(label_T_COMP), frame_limiter, horizontalLayout_26);
    setSizes(compTitle, 150, 30, 300, 30);
    compTitle->setFont(font(kTitleFamily, 11, true));
    compTitle->setStyleSheet(QString::fromLatin1(kCompTitleSheet));
    compTitle->setAlignment(kCentred);
    switchButton(ui, M(toolButton_comp_sw), frame_limiter, horizontalLayout_26, 50, kCompSwitchSheet);
    verticalLayout_23->addLayout(horizontalLayout_26);
    verticalSpacer_3 = new QSpacerItem(20, 54, QSizePolicy::Minimum, QSizePolicy::Expanding);
    verticalLayout_23->addItem(verticalSpacer_3);
    for (const CompRow &r : kCompRows)
        compRow(ui, r, frame_limiter, verticalLayout_23);
    horizontalSlider_Start_time->setSingleStep(0);
    horizontalSlider_Start_time->setPageStep(1);
    horizontalLayout_24->addWidget(frame_limiter);

    // The contents go into the scroll area only after both frames are in place, and the scroll
    // area then goes below the tool row.
    scrollArea->setWidget(scrollAreaWidgetContents);
    verticalLayout_3->addWidget(scrollArea);

    // Texts are set once all members exist; connectSlotsByName then links slots named
    // on_<objectName>_<signal> on the page to the child with that object name, which is why
    // create() names every object after its member.
    retranslateUi(page);
    QMetaObject::connectSlotsByName(page);
}

void Ui_MainOutputView::retranslateUi(QWidget *MainOutputView)
{
    // Every text is looked up in the "MainOutputView" context.
    MainOutputView->setWindowTitle(QCoreApplication::translate("MainOutputView", "Form"));
    label_title->setText(QCoreApplication::translate("MainOutputView", "主输出通道"));
    toolButton_Phase->setText(QCoreApplication::translate("MainOutputView", "正相"));
    label_T_PAN->setText(QCoreApplication::translate("MainOutputView", "声像："));
    label_PAN->setText(QCoreApplication::translate("MainOutputView", "L-R"));
    label_T_DELAY_L->setText(QCoreApplication::translate("MainOutputView", "延时左："));
    label_Delay_L->setText(QCoreApplication::translate("MainOutputView", "L"));
    label_T_DELAY_R->setText(QCoreApplication::translate("MainOutputView", "延时右："));
    label_Delay_R->setText(QCoreApplication::translate("MainOutputView", "R"));
    label_T_EQ->setText(QCoreApplication::translate("MainOutputView", "均衡器"));
    toolButton_eq_sw->setText(QCoreApplication::translate("MainOutputView", "开"));
    label_T_HPF->setText(QCoreApplication::translate("MainOutputView", "高通："));
    label_LCut->setText(QCoreApplication::translate("MainOutputView", "100Hz"));
    // Item i of each combo gets the translated kFilterNames[i]; both combos get the same list.
    for (int i = 0; i < kFilterCount; ++i)
        comboBox_L->setItemText(i, formText(kFilterNames[i]));
    label_T_LPF->setText(QCoreApplication::translate("MainOutputView", "低通："));
    label_HCut->setText(QCoreApplication::translate("MainOutputView", "100Hz"));
    for (int i = 0; i < kFilterCount; ++i)
        comboBox_H->setItemText(i, formText(kFilterNames[i]));
    label_T_GAIN->setText(QCoreApplication::translate("MainOutputView", "增益(dB)："));
    label_T_FREQ->setText(QCoreApplication::translate("MainOutputView", "频率(Hz)："));
    label_T_Q->setText(QCoreApplication::translate("MainOutputView", "Q值："));
    // Each band's number label shows its 1-based number through formText, so index 0 shows "1";
    // its gain and frequency edits are cleared.
    for (int b = 0; b < kBandCount; ++b) {
        const BandColumn &c = kBands[b];
        (this->*c.number.member)->setText(formText(QByteArray::number(b + 1).constData()));
        (this->*c.gainEdit.member)->setText(QString());
        (this->*c.freqEdit.member)->setText(QString());
    }
    label_T_COMP->setText(QCoreApplication::translate("MainOutputView", "压限器"));
    toolButton_comp_sw->setText(QCoreApplication::translate("MainOutputView", "开"));
    label_T_ATTACK->setText(QCoreApplication::translate("MainOutputView", "启动时间："));
    label_Start_time->setText(QCoreApplication::translate("MainOutputView", "100Hz"));
    label_T_RELEASE->setText(QCoreApplication::translate("MainOutputView", "释放时间："));
    label_release->setText(QCoreApplication::translate("MainOutputView", "100Hz"));
    label_T_LIMIT->setText(QCoreApplication::translate("MainOutputView", "阀值："));
    label_Limiter->setText(QCoreApplication::translate("MainOutputView", "100Hz"));
    label_T_RATIO->setText(QCoreApplication::translate("MainOutputView", "比率："));
    label_ratio->setText(QCoreApplication::translate("MainOutputView", "100Hz"));
}
