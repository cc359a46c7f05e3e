/*
 * Builds the mono input page's widgets in code. The top holds a title row flanked by three lines
 * on each side and a bar with the copy, 48V and link buttons and the six routing buttons. Below it
 * a scroll area holds one row with, left to right, the strip, the five-band EQ, the sends, the
 * gate and the compressor. Each widget and layout is made through FormKit from a KIT_SLOT and
 * dressed by a Look, each slider also gets a Range, and each visible text is recorded in texts.
 * setupUi ends with retranslateUi, which puts those texts on, and then connectSlotsByName, which
 * needs every object already named.
 */
#include "inputviewform.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>

#include "inputformparts.h"
#include "pagelooks.h"

// Every object is made through the kit, which names it after the member it
// fills (KIT_SLOT). Texts are recorded as they are set and applied again by
// retranslateUi in the context "InputView".

using Box = FormKit::Box;
using Look = FormKit::Look;
using Range = FormKit::Range;
// Slot<T> names a member of this form for the kit to fill; the tables below hold one for each
// widget or layout.
template <class T> using Slot = FormKit::Slot<T>;

namespace {

const int kOpen = FormKit::kOpen;

// Look of a plain button of the form: fixed size and one sheet.
Look buttonLook(int w, int h, const char *sheet)
{
    // Both bounds are fixed, so a layout can neither stretch nor shrink the button. Example:
    // buttonLook(50, 30, ...) makes every routing button exactly 50 by 30.
    return Look().fixedSize(w, h).sheet(sheet);
}

// A section frame: fixed width, at most 275 high, its panel sheet.
QFrame *section(const Slot<QFrame> &slot, QWidget *parent, QBoxLayout *into, int width, const char *sheet)
{
    // A minimum and a maximum of width pin the frame's width, while its height may run from 0 up
    // to 275. The frame is parented to the scroll contents and appended to the sections row, so
    // the order of the section calls is the order on screen. Example: the strip passes 230 and the
    // EQ 858.
    QFrame *f = FormKit::make(slot, parent);
    FormKit::dress(f, Look().minSize(width, 0).maxSize(width, 275).sheet(sheet));
    FormKit::addWidgetTo(into, f);
    return f;
}

// A slider row of the send and dynamics sections: caption, value label
// (showing "100Hz" until the page loads a channel) and slider.
FormKit::SliderRow captionedRow(const Slot<QLabel> &caption, const char *captionText, const Slot<QLabel> &value,
                                const Slot<DSlider> &slider, const Range &range)
{
    // Only the caption, value, slider and range are set here. button, buttonText and valueLook
    // keep their defaults unless the caller fills them afterwards, as the send rows do.
    FormKit::SliderRow row;
    row.caption = caption;
    row.captionText = captionText;
    row.value = value;
    row.valueText = QT_TRANSLATE_NOOP("InputView", "100Hz");
    row.slider = slider;
    row.range = range;
    return row;
}

} // namespace

void Ui_InputView::setupUi(QWidget *page)
{
    // A page that already has a name keeps it; only an unnamed one becomes InputView.
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("InputView"));
    // The page starts at 879 by 380 and may not narrow below 690. Its height is capped at 380,
    // while its width is open.
    page->resize(879, 380);
    page->setMinimumSize(690, 0);
    page->setMaximumSize(kOpen, 380);
    page->setStyleSheet(QString());
    // Even the window title is recorded, so retranslateUi sets it again.
    texts.windowTitle(page, QT_TRANSLATE_NOOP("InputView", "Form"));

    // The root column takes the title row and the bar first, through setupTitleAndBar, and the
    // scroll area last.
    verticalLayout_root = FormKit::box(KIT_SLOT(verticalLayout_root), page, Box().spaced(2).margins(5, 5, 5, 2));
    setupTitleAndBar(page);

    scrollArea = FormKit::make(KIT_SLOT(scrollArea), page);
    scrollArea->setMinimumSize(0, 0);
    // The cap of 295 sits under the page's 380, which also has to hold the title row and the
    // 36-high bar.
    scrollArea->setMaximumSize(kOpen, 295);
    scrollArea->setStyleSheet(QString::fromLatin1(PageLooks::kScrollArea));
    scrollArea->setFrameShape(QFrame::StyledPanel);
    scrollArea->setFrameShadow(QFrame::Sunken);
    scrollArea->setAlignment(Qt::AlignCenter);
    // The contents start 2316 wide and 276 high, placed 486 pixels left of the viewport, and carry
    // the contents sheet.
    FormKit::scrollContents(scrollArea, KIT_SLOT(scrollAreaWidgetContents), QRect(-486, 0, 2316, 276),
                            Look().sheet(PageLooks::kContents));
    // All sections join this one row, 2 pixels apart and 2 pixels in from each edge.
    horizontalLayout_sections
        = FormKit::box(KIT_SLOT(horizontalLayout_sections), scrollAreaWidgetContents, Box().spaced(2).margins(2));

    // The call order sets the left-to-right order: strip, EQ, sends, then the gate and the
    // compressor from setupDynamics.
    setupStrip();
    setupEq();
    setupSends();
    setupDynamics();

    // It is added only after the sections are built, so in the root column the scroll area lands
    // below the bar.
    verticalLayout_root->addWidget(scrollArea);

    // retranslateUi puts every recorded text on. connectSlotsByName runs last, once every object
    // has its name, so a slot such as on_horizontalSlider_Gain_valueChanged reaches
    // horizontalSlider_Gain.
    retranslateUi(page);
    QMetaObject::connectSlotsByName(page);
}

void Ui_InputView::setupTitleAndBar(QWidget *page)
{
    // Given no widget, each box here joins the layout passed last: the title row goes into the
    // root column, and the two line columns go into the title row.
    horizontalLayout_title = FormKit::box(KIT_SLOT(horizontalLayout_title), nullptr, Box(), verticalLayout_root);
    verticalLayout_linesLeft
        = FormKit::box(KIT_SLOT(verticalLayout_linesLeft), nullptr, Box().spaced(10), horizontalLayout_title);
    // Three lines stacked 10 apart to the left of the title, matched by three more to the right.
    for (const Slot<QFrame> &line : {KIT_SLOT(line_3), KIT_SLOT(line_4), KIT_SLOT(line_5)})
        FormKit::line(line, page, verticalLayout_linesLeft, PageLooks::kLine);
    // Fixed at 150 by 30 and centred. InputView overwrites this text with the channel title on
    // every load and on every language change.
    FormKit::label(KIT_SLOT(label_title), page, horizontalLayout_title,
                   Look().fixedSize(150, 30).font(PageLooks::titleFont()).sheet(PageLooks::kTitle).centred(),
                   QT_TRANSLATE_NOOP("InputView", "数字通道 "), texts);
    verticalLayout_linesRight
        = FormKit::box(KIT_SLOT(verticalLayout_linesRight), nullptr, Box().spaced(10), horizontalLayout_title);
    for (const Slot<QFrame> &line : {KIT_SLOT(line_6), KIT_SLOT(line_7), KIT_SLOT(line_8)})
        FormKit::line(line, page, verticalLayout_linesRight, PageLooks::kLine);

    // The bar is exactly 36 high and may take any width.
    frame = FormKit::make(KIT_SLOT(frame), page);
    FormKit::dress(frame, Look().minSize(0, 36).maxSize(kOpen, 36));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    // Left to right: copy, 48V, link, a 100-wide spacer, then the routing frame, 20 apart with
    // 10-pixel side margins.
    horizontalLayout_bar = FormKit::box(KIT_SLOT(horizontalLayout_bar), frame, Box().spaced(20).margins(10, 0, 10, 0));
    FormKit::button(KIT_SLOT(toolButton_Copy), frame, horizontalLayout_bar, buttonLook(80, 30, PageLooks::kCopy),
                    QT_TRANSLATE_NOOP("InputView", "复制"), texts);
    FormKit::button(KIT_SLOT(toolButton_48V), frame, horizontalLayout_bar, buttonLook(80, 30, PageLooks::kSwitch6),
                    QT_TRANSLATE_NOOP("InputView", "48V"), texts);
    // At 170 it is wider than its neighbours, to fit its longer text. InputView hides it when
    // deviceVariant is 0.
    FormKit::button(KIT_SLOT(toolButton_Link), frame, horizontalLayout_bar, buttonLook(170, 30, PageLooks::kSwitch6),
                    QT_TRANSLATE_NOOP("InputView", "CH0 < - > CH0 Linked"), texts);
    FormKit::hSpacer(horizontalLayout_bar, 100, 20, &horizontalSpacer_bar);
    frame_2 = FormKit::make(KIT_SLOT(frame_2), frame);
    // The routing frame may run from 300 to 350 wide and from 30 to 35 high.
    FormKit::dress(frame_2, Look().minSize(300, 30).maxSize(350, 35).sheet(PageLooks::kRoutingFrame));
    frame_2->setFrameShape(QFrame::StyledPanel);
    frame_2->setFrameShadow(QFrame::Raised);
    horizontalLayout_routing = FormKit::box(KIT_SLOT(horizontalLayout_routing), frame_2, Box().spaced(1).margins(1));
    // The order L, R, SUB1 to SUB4 is the one that stripWidgets repeats for the strip's route
    // array.
    const struct {
        Slot<QToolButton> slot;
        const char *text;
    } routing[] = {
        {KIT_SLOT(toolButton_to_L), QT_TRANSLATE_NOOP("InputView", "L")},
        {KIT_SLOT(toolButton_to_R), QT_TRANSLATE_NOOP("InputView", "R")},
        {KIT_SLOT(toolButton_to_SUB1), QT_TRANSLATE_NOOP("InputView", "SUB1")},
        {KIT_SLOT(toolButton_to_SUB2), QT_TRANSLATE_NOOP("InputView", "SUB2")},
        {KIT_SLOT(toolButton_to_SUB3), QT_TRANSLATE_NOOP("InputView", "SUB3")},
        {KIT_SLOT(toolButton_to_SUB4), QT_TRANSLATE_NOOP("InputView", "SUB4")},
    };
    for (const auto &r : routing)
        FormKit::button(r.slot, frame_2, horizontalLayout_routing, buttonLook(50, 30, PageLooks::kSwitch6), r.text,
                        texts);
    horizontalLayout_bar->addWidget(frame_2);
    verticalLayout_root->addWidget(frame);
}

void Ui_InputView::setupStrip()
{
    // The strip column is 230 wide, and its rows follow a 74-high spacer.
    frame_CH = section(KIT_SLOT(frame_CH), scrollAreaWidgetContents, horizontalLayout_sections, 230, PageLooks::kPanel);
    verticalLayout_CH = FormKit::box(KIT_SLOT(verticalLayout_CH), frame_CH, Box().margins(5));
    FormKit::vSpacer(verticalLayout_CH, 20, 74, &verticalSpacer_CH);

    FormKit::SliderRowDesign design;
    // 40 pixels hold "Delay：" in 8 points, not in the default 9.
    QFont captionFont;
    captionFont.setPointSize(8);
    design.caption = Look().maxSize(40, 20).font(captionFont).sheet(PageLooks::kTransparent);
    // Each value label is 20 high with an open maximum width, so it takes whatever the caption and
    // the slider leave.
    design.value = Look().minSize(-1, 20).maxSize(kOpen, 20).sheet(PageLooks::kTransparent);
    design.slider = Look().minSize(200, 20).maxSize(300, 20).sheet(PageLooks::kHorizontalSlider);
    // Pan gets its own slider look, with an open maximum height, and a group with no spacing; the
    // other two rows take the design's.
    const Look panSlider = Look().minSize(200, 0).maxSize(kOpen, kOpen).sheet(PageLooks::kHorizontalSlider);
    const Box panGroup = Box().spaced(0);

    // Each row lists its group and row layouts, the caption and its text, the value label and its
    // placeholder text, then the slider and its Range. Pan alone spells out the further members:
    // no button and no texts, only its own slider look and group box.
    const FormKit::SliderRow rows[] = {
        {KIT_SLOT(verticalLayout_Gain), KIT_SLOT(horizontalLayout_Gain), KIT_SLOT(label_T_GAIN_2),
         QT_TRANSLATE_NOOP("InputView", "增益："), KIT_SLOT(label_Gain), QT_TRANSLATE_NOOP("InputView", "100dB"),
         KIT_SLOT(horizontalSlider_Gain), Range {0, 63, 1, 10, 0}},
        {KIT_SLOT(verticalLayout_Delay), KIT_SLOT(horizontalLayout_Delay), KIT_SLOT(label_T_Delay),
         QT_TRANSLATE_NOOP("InputView", "延时："), KIT_SLOT(label_Delay), QT_TRANSLATE_NOOP("InputView", "100dB"),
         KIT_SLOT(horizontalSlider_Delay), Range {0, 100, 1, 10, 0}},
        {KIT_SLOT(verticalLayout_Pan),
         KIT_SLOT(horizontalLayout_Pan),
         KIT_SLOT(label_T_PAN),
         QT_TRANSLATE_NOOP("InputView", "声像："),
         KIT_SLOT(label_PAN),
         QT_TRANSLATE_NOOP("InputView", "L = R"),
         KIT_SLOT(horizontalSlider_Pan),
         Range {0, 200, 1, 10, 50},
         {},
         nullptr,
         nullptr,
         nullptr,
         &panSlider,
         nullptr,
         &panGroup},
    };
    // The rows go in table order, top to bottom, into the strip frame under its spacer.
    for (const FormKit::SliderRow &row : rows)
        FormKit::sliderRow(row, design, frame_CH, verticalLayout_CH, texts);
}

void Ui_InputView::setupEq()
{
    frame_EQ = section(KIT_SLOT(frame_EQ), scrollAreaWidgetContents, horizontalLayout_sections, 858, PageLooks::kPanel);
    horizontalLayout_EQ = FormKit::box(KIT_SLOT(horizontalLayout_EQ), frame_EQ, Box().margins(5));

    // Left column: title and switch, the two cut filters.
    verticalLayout_EQ_left = FormKit::box(KIT_SLOT(verticalLayout_EQ_left), nullptr, Box(), horizontalLayout_EQ);
    // Left column: the title row with the EQ switch, a spacer, then the high-pass and low-pass
    // groups that the loop below appends.
    horizontalLayout_EQ_title
        = FormKit::box(KIT_SLOT(horizontalLayout_EQ_title), nullptr, Box(), verticalLayout_EQ_left);
    FormKit::label(KIT_SLOT(label_T_EQ), frame_EQ, horizontalLayout_EQ_title,
                   Look().minSize(80, 30).maxSize(40, 30).font(PageLooks::eqTitleFont()).centred(),
                   QT_TRANSLATE_NOOP("InputView", "均衡器"), texts);
    FormKit::button(KIT_SLOT(toolButton_eq_sw), frame_EQ, horizontalLayout_EQ_title,
                    buttonLook(50, 30, PageLooks::kSwitch6), QT_TRANSLATE_NOOP("InputView", "开"), texts);
    FormKit::vSpacer(verticalLayout_EQ_left, 20, 40, &verticalSpacer_EQ);

    const Look cutCaption = Look().fixedWidth(40).maxSize(40, 20).sheet(PageLooks::kTransparent);
    const Look cutValue = Look().sheet(PageLooks::kTransparent);
    const Look combo = Look().fixedSize(110, 20).font(PageLooks::comboFont());
    const Look cutSlider = Look().fixedSize(225, 20).sheet(PageLooks::kHorizontalSlider);
    // One range serves both cut sliders.
    const Range cutRange {0, 1000, 1, 10, 0};
    // HPF comes first, then LPF; the LPF group differs only in its margins.
    const struct {
        Slot<QVBoxLayout> group;
        Slot<QHBoxLayout> row;
        Slot<QLabel> caption;
        const char *captionText;
        Slot<QLabel> value;
        Slot<DComboBox> combo;
        Slot<DSlider> slider;
        Box groupBox;
    } cuts[] = {
        {KIT_SLOT(verticalLayout_HPF), KIT_SLOT(horizontalLayout_HPF), KIT_SLOT(label_T_HPF),
         QT_TRANSLATE_NOOP("InputView", "高通："), KIT_SLOT(label_LCut), KIT_SLOT(comboBox_L),
         KIT_SLOT(horizontalSlider_LCut), Box().spaced(1)},
        {KIT_SLOT(verticalLayout_LPF), KIT_SLOT(horizontalLayout_LPF), KIT_SLOT(label_T_LPF),
         QT_TRANSLATE_NOOP("InputView", "低通："), KIT_SLOT(label_HCut), KIT_SLOT(comboBox_H),
         KIT_SLOT(horizontalSlider_HCut), Box().spaced(1).margins(-1, -1, -1, 0)},
    };
    // Each cut group holds a row of caption, placeholder value label and filter combo, with the
    // slider under that row in the same group.
    for (const auto &cut : cuts) {
        QVBoxLayout *group = FormKit::box(cut.group, nullptr, cut.groupBox, verticalLayout_EQ_left);
        QHBoxLayout *row = FormKit::box(cut.row, nullptr, Box().spaced(0), group);
        FormKit::label(cut.caption, frame_EQ, row, cutCaption, cut.captionText, texts);
        FormKit::label(cut.value, frame_EQ, row, cutValue, QT_TRANSLATE_NOOP("InputView", "100Hz"), texts);
        FormKit::filterCombo(cut.combo, frame_EQ, row, combo, false, texts);
        FormKit::slider(cut.slider, frame_EQ, group, Qt::Horizontal, cutRange, cutSlider);
    }

    // A 100-wide spacer separates the left column from the band area.
    FormKit::hSpacer(horizontalLayout_EQ, 100, 20, &horizontalSpacer_EQ);

    // The band area: row captions, then the five band columns.
    horizontalLayout_bands
        = FormKit::box(KIT_SLOT(horizontalLayout_bands), nullptr, Box().spaced(6), horizontalLayout_EQ);
    // The row captions for gain, frequency and Q sit in their own column, 15 apart after a spacer,
    // with 12 pixels below them.
    verticalLayout_bandCaptions = FormKit::box(KIT_SLOT(verticalLayout_bandCaptions), nullptr,
                                               Box().spaced(15).margins(0, 0, 0, 12), horizontalLayout_bands);
    FormKit::vSpacer(verticalLayout_bandCaptions, 20, 40, &verticalSpacer_bandCaptions);
    FormKit::label(KIT_SLOT(label_T_GAIN), frame_EQ, verticalLayout_bandCaptions, Look(),
                   QT_TRANSLATE_NOOP("InputView", "增益（dB）："), texts);
    FormKit::label(KIT_SLOT(label_T_FREQ), frame_EQ, verticalLayout_bandCaptions, Look(),
                   QT_TRANSLATE_NOOP("InputView", "频率（Hz）："), texts);
    FormKit::label(KIT_SLOT(label_T_Q), frame_EQ, verticalLayout_bandCaptions, Look(),
                   QT_TRANSLATE_NOOP("InputView", "Q值："), texts);

    // The shared band design gets this form's own looks for the pass and shelf buttons, 30 by 30.
    FormKit::BandDesign design = InputFormParts::bandDesign();
    design.pass = buttonLook(30, 30, PageLooks::kSwitch3);
    design.shelf = buttonLook(30, 30, PageLooks::kShape);

    // Only bands 1 and 5 name a pass button and a shelf button. Bands 2 to 4 list the first nine
    // members and leave the rest value-initialised. Band 1's shelf text is LS and band 5's is HS,
    // and stripWidgets makes their buttons the strip's shelf1 and shelf5.
    FormKit::BandColumn bands[5];
    bands[0] = {KIT_SLOT(frame_EQ1),
                KIT_SLOT(horizontalLayout_EQ1),
                KIT_SLOT(verticalLayout_EQ1),
                KIT_SLOT(label_18),
                QT_TRANSLATE_NOOP("InputView", "1"),
                KIT_SLOT(horizontalSlider_DB1),
                KIT_SLOT(lineEdit_EQ_DB1),
                KIT_SLOT(lineEdit_EQ_Freq1),
                KIT_SLOT(doubleSpinBox_Q1),
                KIT_SLOT(horizontalLayout_pass1),
                KIT_SLOT(toolButton_pass1),
                QT_TRANSLATE_NOOP("InputView", "P"),
                KIT_SLOT(horizontalLayout_ls1),
                KIT_SLOT(toolButton_ls1),
                QT_TRANSLATE_NOOP("InputView", "LS")};
    bands[1] = {KIT_SLOT(frame_EQ2),       KIT_SLOT(horizontalLayout_EQ2),      KIT_SLOT(verticalLayout_EQ2),
                KIT_SLOT(label_19),        QT_TRANSLATE_NOOP("InputView", "2"), KIT_SLOT(horizontalSlider_DB2),
                KIT_SLOT(lineEdit_EQ_DB2), KIT_SLOT(lineEdit_EQ_Freq2),         KIT_SLOT(doubleSpinBox_Q2)};
    bands[2] = {KIT_SLOT(frame_EQ3),       KIT_SLOT(horizontalLayout_EQ3),      KIT_SLOT(verticalLayout_EQ3),
                KIT_SLOT(label_20),        QT_TRANSLATE_NOOP("InputView", "3"), KIT_SLOT(horizontalSlider_DB3),
                KIT_SLOT(lineEdit_EQ_DB3), KIT_SLOT(lineEdit_EQ_Freq3),         KIT_SLOT(doubleSpinBox_Q3)};
    bands[3] = {KIT_SLOT(frame_EQ4),       KIT_SLOT(horizontalLayout_EQ4),      KIT_SLOT(verticalLayout_EQ4),
                KIT_SLOT(label_21),        QT_TRANSLATE_NOOP("InputView", "4"), KIT_SLOT(horizontalSlider_DB4),
                KIT_SLOT(lineEdit_EQ_DB4), KIT_SLOT(lineEdit_EQ_Freq4),         KIT_SLOT(doubleSpinBox_Q4)};
    bands[4] = {KIT_SLOT(frame_EQ5),
                KIT_SLOT(horizontalLayout_EQ5),
                KIT_SLOT(verticalLayout_EQ5),
                KIT_SLOT(label_26),
                QT_TRANSLATE_NOOP("InputView", "5"),
                KIT_SLOT(horizontalSlider_DB5),
                KIT_SLOT(lineEdit_EQ_DB5),
                KIT_SLOT(lineEdit_EQ_Freq5),
                KIT_SLOT(doubleSpinBox_Q5),
                KIT_SLOT(horizontalLayout_pass5),
                KIT_SLOT(toolButton_pass5),
                QT_TRANSLATE_NOOP("InputView", "P"),
                KIT_SLOT(horizontalLayout_ls5),
                KIT_SLOT(toolButton_ls5),
                QT_TRANSLATE_NOOP("InputView", "HS")};
    // The columns go left to right in band order, after the captions column.
    for (const FormKit::BandColumn &band : bands)
        FormKit::bandColumn(band, design, frame_EQ, horizontalLayout_bands, texts);
}

void Ui_InputView::setupSends()
{
    // The send section is 672 wide and takes the panel sheet with sliders.
    frame_send = section(KIT_SLOT(frame_send), scrollAreaWidgetContents, horizontalLayout_sections, 672,
                         PageLooks::kPanelWithSliders);
    verticalLayout_send = FormKit::box(KIT_SLOT(verticalLayout_send), frame_send, Box().margins(5));
    FormKit::label(KIT_SLOT(label_T_SEND), frame_send, verticalLayout_send,
                   Look()
                       .minSize(400, 30)
                       .maxSize(800, 30)
                       .font(PageLooks::sectionFont())
                       .sheet(PageLooks::kSectionTitle)
                       .centred(),
                   QT_TRANSLATE_NOOP("InputView", "音量派送"), texts);
    FormKit::vSpacer(verticalLayout_send, 20, 54, &verticalSpacer_send);
    // Three columns side by side: the effect sends, aux 1 to 4, and aux 5/6, the last of which
    // starts with its own spacer.
    horizontalLayout_sendColumns
        = FormKit::box(KIT_SLOT(horizontalLayout_sendColumns), nullptr, Box(), verticalLayout_send);
    verticalLayout_sendFx = FormKit::box(KIT_SLOT(verticalLayout_sendFx), nullptr, Box(), horizontalLayout_sendColumns);
    verticalLayout_sendAux
        = FormKit::box(KIT_SLOT(verticalLayout_sendAux), nullptr, Box(), horizontalLayout_sendColumns);
    verticalLayout_sendAux56
        = FormKit::box(KIT_SLOT(verticalLayout_sendAux56), nullptr, Box(), horizontalLayout_sendColumns);
    FormKit::vSpacer(verticalLayout_sendAux56, 20, 54, &verticalSpacer_sendAux56);

    FormKit::SliderRowDesign design;
    // Captions are 80 wide, value labels 20 to 160 wide, sliders a fixed 210 by 20, and pre/post
    // buttons 50 by 20.
    design.caption = Look().fixedWidth(80).maxSize(80, 20).sheet(PageLooks::kTransparent);
    design.value = Look().minSize(20, 20).maxSize(160, 20).sheet(PageLooks::kTransparent);
    design.slider = Look().fixedSize(210, 20);
    design.button = buttonLook(50, 20, PageLooks::kSwitch3);
    // Aux 1 and 2 take the transparent value look, aux 3 to 5/6 the plain one without a sheet, and
    // the effect rows pass none.
    const Look auxValue = Look().minSize(20, 20).maxSize(110, 20).sheet(PageLooks::kTransparent);
    const Look auxValuePlain = Look().minSize(20, 20).maxSize(110, 20);
    // All nine send sliders share one range.
    const Range sendRange {0, 250, 1, 10, 0};

    // The effect rows leave the button empty and its text null. The aux rows name their pre/post
    // button and its starting text, and the aux 5/6 row goes into the third column.
    const struct {
        Slot<QLabel> caption;
        const char *captionText;
        Slot<QLabel> value;
        Slot<DSlider> slider;
        Slot<QToolButton> button;
        const char *buttonText;
        const Look *valueLook;
        QVBoxLayout *column;
    } rows[] = {
        {KIT_SLOT(label_T_Fx1),
         QT_TRANSLATE_NOOP("InputView", "效果1："),
         KIT_SLOT(label_EFF_VOL_SEND),
         KIT_SLOT(horizontalSlider_EFF1_VOL_SEND),
         {},
         nullptr,
         nullptr,
         verticalLayout_sendFx},
        {KIT_SLOT(label_T_Fx2),
         QT_TRANSLATE_NOOP("InputView", "效果2："),
         KIT_SLOT(label_EFF2_VOL_SEND),
         KIT_SLOT(horizontalSlider_EFF2_VOL_SEND),
         {},
         nullptr,
         nullptr,
         verticalLayout_sendFx},
        {KIT_SLOT(label_T_Fx3),
         QT_TRANSLATE_NOOP("InputView", "效果3："),
         KIT_SLOT(label_EFF3_VOL_SEND),
         KIT_SLOT(horizontalSlider_EFF3_VOL_SEND),
         {},
         nullptr,
         nullptr,
         verticalLayout_sendFx},
        {KIT_SLOT(label_T_Fx4),
         QT_TRANSLATE_NOOP("InputView", "效果4："),
         KIT_SLOT(label_EFF4_VOL_SEND),
         KIT_SLOT(horizontalSlider_EFF4_VOL_SEND),
         {},
         nullptr,
         nullptr,
         verticalLayout_sendFx},
        {KIT_SLOT(label_T_AUX1), QT_TRANSLATE_NOOP("InputView", "辅助1："), KIT_SLOT(label_AUX1_VOL),
         KIT_SLOT(horizontalSlider_AUX1_VOL_SEND), KIT_SLOT(toolButton_auxiliary_Fader1),
         QT_TRANSLATE_NOOP("InputView", "推子前"), &auxValue, verticalLayout_sendAux},
        {KIT_SLOT(label_T_AUX2), QT_TRANSLATE_NOOP("InputView", "辅助2："), KIT_SLOT(label_AUX2_VOL),
         KIT_SLOT(horizontalSlider_AUX2_VOL_SEND), KIT_SLOT(toolButton_auxiliary_Fader2),
         QT_TRANSLATE_NOOP("InputView", "推子后"), &auxValue, verticalLayout_sendAux},
        {KIT_SLOT(label_T_AUX3), QT_TRANSLATE_NOOP("InputView", "辅助3："), KIT_SLOT(label_AUX3_VOL),
         KIT_SLOT(horizontalSlider_AUX3_VOL_SEND), KIT_SLOT(toolButton_auxiliary_Fader3),
         QT_TRANSLATE_NOOP("InputView", "推子前"), &auxValuePlain, verticalLayout_sendAux},
        {KIT_SLOT(label_T_AUX4), QT_TRANSLATE_NOOP("InputView", "辅助4："), KIT_SLOT(label_AUX4_VOL),
         KIT_SLOT(horizontalSlider_AUX4_VOL_SEND), KIT_SLOT(toolButton_auxiliary_Fader4),
         QT_TRANSLATE_NOOP("InputView", "推子前"), &auxValuePlain, verticalLayout_sendAux},
        {KIT_SLOT(label_T_AUX5_6), QT_TRANSLATE_NOOP("InputView", "辅助5/6："), KIT_SLOT(label_AUX5_VOL),
         KIT_SLOT(horizontalSlider_AUX5_VOL_SEND), KIT_SLOT(toolButton_auxiliary_Fader5),
         QT_TRANSLATE_NOOP("InputView", "推子前"), &auxValuePlain, verticalLayout_sendAux56},
    };
    // captionedRow supplies the common fields. The button, its text and the value look come from
    // the table row, and each row goes into its own column.
    for (const auto &r : rows) {
        FormKit::SliderRow row = captionedRow(r.caption, r.captionText, r.value, r.slider, sendRange);
        row.button = r.button;
        row.buttonText = r.buttonText;
        row.valueLook = r.valueLook;
        FormKit::sliderRow(row, design, frame_send, r.column, texts);
    }
}

void Ui_InputView::setupDynamics()
{
    // The dynamics rows use no sheets of their own: captions 80 wide, value labels 20 high with
    // open width, sliders 250 to 300 wide.
    FormKit::SliderRowDesign design;
    design.caption = Look().fixedWidth(80).maxSize(80, 20);
    design.value = Look().minSize(-1, 20).maxSize(kOpen, 20);
    design.slider = Look().minSize(250, 20).maxSize(300, 20);
    const Look titleLook = Look()
                               .minSize(150, 30)
                               .maxSize(300, 30)
                               .font(PageLooks::sectionFont())
                               .sheet(PageLooks::kSectionTitle)
                               .centred();
    // Both on switches are 50 by 30.
    const Look switchLook = buttonLook(50, 30, PageLooks::kSwitch3);

    struct Row {
        Slot<QLabel> caption;
        const char *captionText;
        Slot<QLabel> value;
        Slot<DSlider> slider;
        Range range;
    };
    // Each section has a frame, a layout, a title row with its title and on switch, a spacer
    // member to fill, and exactly four rows.
    const struct Section {
        Slot<QFrame> frame;
        Slot<QVBoxLayout> layout;
        Slot<QHBoxLayout> titleRow;
        Slot<QLabel> title;
        const char *titleText;
        Slot<QToolButton> onSwitch;
        QSpacerItem **spacer;
        Row rows[4];
    } sections[] = {
        {KIT_SLOT(frame_Gate),
         KIT_SLOT(verticalLayout_Gate),
         KIT_SLOT(horizontalLayout_Gate_title),
         KIT_SLOT(label_T_GATE),
         QT_TRANSLATE_NOOP("InputView", "噪声门"),
         KIT_SLOT(toolButton_gate_sw),
         &verticalSpacer_Gate,
         {{KIT_SLOT(label_T_ATTACK), QT_TRANSLATE_NOOP("InputView", "启动时间："), KIT_SLOT(label_Start_time_Gate),
           KIT_SLOT(horizontalSlider_Start_time_Gate), Range {0, 127, 0, 1, 0}},
          {KIT_SLOT(label_T_RELEASE), QT_TRANSLATE_NOOP("InputView", "释放时间："), KIT_SLOT(label_release_Gate),
           KIT_SLOT(horizontalSlider_release_Gate), Range {0, 127, 1, 10, 0}},
          {KIT_SLOT(label_T_LIMIT), QT_TRANSLATE_NOOP("InputView", "阀值："), KIT_SLOT(label_Limiter_Gate),
           KIT_SLOT(horizontalSlider_Limiter_Gate), Range {0, 32, 1, 10, 0}},
          {KIT_SLOT(label_T_HOLD), QT_TRANSLATE_NOOP("InputView", "保持时间："), KIT_SLOT(label_Hold),
           KIT_SLOT(horizontalSlider_Hold), Range {0, 127, 1, 10, 0}}}},
        {KIT_SLOT(frame_limiter),
         KIT_SLOT(verticalLayout_limiter),
         KIT_SLOT(horizontalLayout_limiter_title),
         KIT_SLOT(label_T_COMP),
         QT_TRANSLATE_NOOP("InputView", "压限器"),
         KIT_SLOT(toolButton_comp_sw),
         &verticalSpacer_limiter,
         {{KIT_SLOT(label_T_ATTACK_2), QT_TRANSLATE_NOOP("InputView", "启动时间："), KIT_SLOT(label_Start_time_Comp),
           KIT_SLOT(horizontalSlider_Start_time), Range {0, 127, 0, 1, 0}},
          {KIT_SLOT(label_T_RELEASE_2), QT_TRANSLATE_NOOP("InputView", "释放时间："), KIT_SLOT(label_release_Comp),
           KIT_SLOT(horizontalSlider_release), Range {0, 127, 1, 10, 0}},
          {KIT_SLOT(label_T_LIMIT_2), QT_TRANSLATE_NOOP("InputView", "阀值："), KIT_SLOT(label_Limiter_Comp),
           KIT_SLOT(horizontalSlider_Limiter), Range {0, 56, 1, 10, 0}},
          {KIT_SLOT(label_T_RATIO), QT_TRANSLATE_NOOP("InputView", "比率："), KIT_SLOT(label_ratio_Comp),
           KIT_SLOT(horizontalSlider_ratio), Range {0, 100, 1, 10, 0}}}},
    };
    // The gate comes first, then the compressor, each 272 wide, each holding its title row, a
    // 54-high spacer and its four rows in table order. The gate lists attack, release, threshold
    // and hold rather than the Control enum's order. stripWidgets pairs sliders with controls by
    // name, so this order only sets the order on screen.
    for (const Section &s : sections) {
        QFrame *f
            = section(s.frame, scrollAreaWidgetContents, horizontalLayout_sections, 272, PageLooks::kPanelWithSliders);
        QVBoxLayout *layout = FormKit::box(s.layout, f, Box().margins(5));
        QHBoxLayout *titleRow = FormKit::box(s.titleRow, nullptr, Box(), layout);
        FormKit::label(s.title, f, titleRow, titleLook, s.titleText, texts);
        FormKit::button(s.onSwitch, f, titleRow, switchLook, QT_TRANSLATE_NOOP("InputView", "开"), texts);
        // s.spacer points at this form's spacer member, which the kit fills.
        FormKit::vSpacer(layout, 20, 54, s.spacer);
        for (const Row &r : s.rows) {
            FormKit::sliderRow(captionedRow(r.caption, r.captionText, r.value, r.slider, r.range), design, f, layout,
                               texts);
        }
    }
}

// Every text recorded during setupUi is set again in the context InputView; doing so does not need
// the page argument.
void Ui_InputView::retranslateUi(QWidget *)
{
    texts.apply("InputView");
}
