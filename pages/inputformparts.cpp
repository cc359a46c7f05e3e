/*
 * Builds the shared pieces of the input forms: the title row, routing strip, scroll area and the
 * EQ, send and dynamics sections, each placed into a box layout the caller supplies. Each builder
 * takes a struct of slots naming the widgets and layouts to create, so the same code serves any
 * form that supplies matching names; commonEq fills such a struct for the EQ from
 * InputFormMembers. The three section builders all go through sectionFrame, and the EQ band
 * columns start from bandDesign with EQ-only looks added on top. The texts argument is passed on
 * to each FormKit call that sets a caption.
 */
#include "inputformparts.h"

#include "inputformmembers.h"
#include "pagelooks.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QScrollArea>
#include <QSlider>
#include <QToolButton>

// Stylesheet for small captions: no border, no rounding and a grey text colour.
const char InputFormParts::kSmallLabelSheet[] = "QLabel{border:0px;border-radius:0px;color: rgb(150,150,150);}";

// Same maximum and start as range(127, 0), but with 0 and 1 in the two middle fields instead of 1
// and 10.
FormKit::Range InputFormParts::attackRange()
{
    return FormKit::Range{0, 127, 0, 1, 0};
}

// The fields are 0, the given maximum, 1, 10 and the given start value, e.g. range(1000, 0) gives
// {0, 1000, 1, 10, 0}, the same values eqSection gives its cut sliders.
FormKit::Range InputFormParts::range(int maximum, int value)
{
    return FormKit::Range{0, maximum, 1, 10, value};
}

void InputFormParts::titleRow(const TitleRow &names, QWidget *parent, QBoxLayout *into, Texts &texts)
{
    QHBoxLayout *row = FormKit::box(names.row, nullptr, FormKit::Box(), into);
    QVBoxLayout *side = FormKit::box(names.left, nullptr, FormKit::Box().spaced(10), row);
    for (int i = 0; i < 6; ++i) {
        if (i == 3) {
            FormKit::label(names.title, parent, row,
                           Look().fixedSize(150, 30).font(PageLooks::titleFont()).sheet(PageLooks::kTitle).centred(), names.titleText,
                           texts);
            side = FormKit::box(names.right, nullptr, FormKit::Box().spaced(10), row);
        }
        FormKit::line(names.lines[i], parent, side, PageLooks::kLine);
    }
}

QFrame *InputFormParts::routeStrip(const RouteStrip &names, QWidget *parent, QBoxLayout *into, Texts &texts)
{
    QFrame *frame = FormKit::make(names.frame, parent);
    // Six 50-pixel buttons with five 1-pixel gaps and 1-pixel margins need 307 pixels, inside the
    // 300 to 350 width allowed here.
    FormKit::dress(frame, Look().minSize(300, 30).maxSize(350, 35).sheet(PageLooks::kRoutingFrame));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    QHBoxLayout *box = FormKit::box(names.box, frame, FormKit::Box().spaced(1).margins(1));
    for (int i = 0; i < 6; ++i)
        FormKit::button(names.buttons[i], frame, box, Look().fixedSize(50, 30).sheet(PageLooks::kSwitch6), names.texts[i],
                        texts);
    FormKit::addWidgetTo(into, frame);
    return frame;
}

QHBoxLayout *InputFormParts::scrollArea(const ScrollArea &names, QWidget *parent, QBoxLayout *into)
{
    // Height is pinned to 295 while width runs from 0 to FormKit::kOpen. The returned box is laid
    // out on the contents widget, not on the area, and the caller adds the sections to it.
    QScrollArea *area = FormKit::make(names.area, parent);
    area->setMinimumSize(0, 295);
    area->setMaximumSize(FormKit::kOpen, 295);
    area->setStyleSheet(QString::fromLatin1(PageLooks::kScrollArea));
    QWidget *contents = FormKit::scrollContents(area, names.contents, names.geometry,
                                                Look().minSize(0, 275).sheet(PageLooks::kContents));
    FormKit::addWidgetTo(into, area);
    return FormKit::box(names.box, contents, FormKit::Box().spaced(2).margins(2));
}

// Shared by eqSection, sendSection and dynamicsSection: makes the frame, applies the caller's
// look, makes it a raised styled panel and adds it to into.
QFrame *InputFormParts::sectionFrame(const Slot<QFrame> &slot, const Look &look, QWidget *parent, QBoxLayout *into)
{
    QFrame *frame = FormKit::make(slot, parent);
    FormKit::dress(frame, look);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    FormKit::addWidgetTo(into, frame);
    return frame;
}

FormKit::BandDesign InputFormParts::bandDesign()
{
    FormKit::BandDesign design;
    // Base design for the band columns; eqSection takes a copy and adds the Q, pass and shelf
    // looks, which this leaves unset.
    design.arrangement = FormKit::BandDesign::SliderBeside;
    design.frame = Look().fixedSize(98, 250).sheet(PageLooks::kBandFrame);
    design.number = Look().fixedSize(30, 30).centred();
    design.slider = Look().minSize(-1, 200).maxSize(20, 200).sheet(PageLooks::kBandSlider);
    design.gainEdit = Look().fixedSize(60, 20).centred();
    design.freqEdit = Look().fixedSize(60, 20).centred();
    return design;
}

QFrame *InputFormParts::eqSection(const EqSection &names, const EqStyle &style, QWidget *parent, QBoxLayout *into,
                                  Texts &texts)
{
    QFrame *frame = sectionFrame(names.frame, style.frame, parent, into);
    QHBoxLayout *frameBox = FormKit::box(names.frameBox, frame, FormKit::Box().margins(5));

    QVBoxLayout *left = FormKit::box(names.left, nullptr, FormKit::Box(), frameBox);
    QHBoxLayout *header = FormKit::box(names.header, nullptr, FormKit::Box(), left);
    FormKit::label(names.title, frame, header, Look().minSize(80, 30).maxSize(40, 30).font(PageLooks::eqTitleFont()).centred(),
                   names.titleText, texts);
    FormKit::button(names.eqSwitch, frame, header, Look().fixedSize(50, 30).sheet(PageLooks::kSwitch6), names.eqSwitchText,
                    texts);
    FormKit::vSpacer(left, 20, 40);
    // Two cut rows: c == 0 passes true to filterCombo and c == 1 passes false, and only the second
    // group has its bottom margin set to 0.
    for (int c = 0; c < 2; ++c) {
        const CutRow &cut = names.cuts[c];
        FormKit::Box groupBox = FormKit::Box().spaced(1);
        if (c == 1)
            groupBox.bottom = 0;
        QVBoxLayout *group = FormKit::box(cut.group, nullptr, groupBox, left);
        QHBoxLayout *row = FormKit::box(cut.row, nullptr, FormKit::Box().spaced(0), group);
        // caption is a copy of the const style.cutLabel, so narrowing it to 40 pixels leaves the
        // value label built next with the original look.
        Look caption = style.cutLabel;
        FormKit::label(cut.caption, frame, row, caption.minSize(40, -1).maxSize(40, 20), cut.captionText, texts);
        FormKit::label(cut.value, frame, row, style.cutLabel, cut.valueText, texts);
        FormKit::filterCombo(cut.combo, frame, row, Look().fixedSize(110, 20).font(PageLooks::comboFont()).sheet(""), c == 0,
                             texts);
        FormKit::Range cutRange{0, 1000, 1, 10, 0};
        DSlider *slider = FormKit::slider(cut.slider, frame, group, Qt::Horizontal, cutRange, style.cutSlider);
        if (style.cutSliderDefaultFocus)
            slider->setFocusPolicy(QSlider().focusPolicy());
    }

    FormKit::hSpacer(frameBox, 40, 20);
    QHBoxLayout *bands = FormKit::box(names.bandsBox, nullptr, FormKit::Box().spaced(6), frameBox);
    QVBoxLayout *captions = FormKit::box(names.captions, nullptr, style.captions, bands);
    FormKit::vSpacer(captions, 20, 40);
    for (int i = 0; i < 3; ++i)
        FormKit::label(names.captionLabels[i], frame, captions, Look(), names.captionTexts[i], texts);

    FormKit::BandDesign design = bandDesign();
    // These three looks are set only on this copy of bandDesign, for the EQ section.
    design.q = Look().baseSize(60, 20);
    design.pass = Look().fixedSize(30, 30).sheet(PageLooks::kSwitch3);
    design.shelf = Look().fixedSize(30, 30).sheet(PageLooks::kShape);
    for (const FormKit::BandColumn &band : names.bands)
        FormKit::bandColumn(band, design, frame, bands, texts);
    return frame;
}

QFrame *InputFormParts::sendSection(const SendSection &names, const Look &frameLook,
                                    const FormKit::SliderRowDesign &rows, QWidget *parent, QBoxLayout *into,
                                    Texts &texts)
{
    QFrame *frame = sectionFrame(names.frame, frameLook, parent, into);
    QVBoxLayout *frameBox = FormKit::box(names.frameBox, frame, FormKit::Box().spaced(6).margins(5));
    FormKit::label(names.title, frame, frameBox,
                   Look().fixedSize(430, 30).font(PageLooks::sectionFont()).sheet(PageLooks::kSectionTitle).centred(), names.titleText,
                   texts);
    FormKit::vSpacer(frameBox, 20, 54);
    QHBoxLayout *columns = FormKit::box(names.columns, nullptr, FormKit::Box().spaced(5), frameBox);
    QVBoxLayout *left = FormKit::box(names.left, nullptr, FormKit::Box(), columns);
    QVBoxLayout *aux2 = nullptr;
    for (int k = 0; k < 4; ++k) {
        // With aux3InAux2, the third send row (k == 2) goes inside the group returned for the
        // second (k == 1), which is assigned on the iteration before it is used; otherwise all
        // four rows stack in the left column. The fifth send always goes in the right column below
        // its spacer.
        QBoxLayout *into = k == 2 && names.aux3InAux2 ? static_cast<QBoxLayout *>(aux2) : left;
        QVBoxLayout *group = FormKit::sliderRow(names.aux[k], rows, frame, into, texts);
        if (k == 1)
            aux2 = group;
    }
    QVBoxLayout *right = FormKit::box(names.right, nullptr, FormKit::Box(), columns);
    FormKit::vSpacer(right, 20, 54);
    FormKit::sliderRow(names.aux[4], rows, frame, right, texts);
    return frame;
}

QFrame *InputFormParts::dynamicsSection(const DynamicsSection &names, const Look &frameLook,
                                        const FormKit::SliderRowDesign &rows, QWidget *parent, QBoxLayout *into,
                                        Texts &texts)
{
    QFrame *frame = sectionFrame(names.frame, frameLook, parent, into);
    QVBoxLayout *frameBox = FormKit::box(names.frameBox, frame, FormKit::Box().margins(5));
    QHBoxLayout *header = FormKit::box(names.header, nullptr, FormKit::Box(), frameBox);
    FormKit::label(names.title, frame, header,
                   Look().minSize(150, 30).maxSize(300, 30).font(PageLooks::sectionFont()).sheet(PageLooks::kSectionTitle).centred(),
                   names.titleText, texts);
    FormKit::button(names.toggle, frame, header, Look().fixedSize(50, 30).sheet(PageLooks::kSwitch3), names.toggleText,
                    texts);
    FormKit::vSpacer(frameBox, 20, 54);
    for (const FormKit::SliderRow &row : names.rows)
        FormKit::sliderRow(row, rows, frame, frameBox, texts);
    return frame;
}

// The form texts below are the same in both languages: the pages set their
// translated captions themselves.
#define UI_SLOT(member) FormKit::slotOf(&ui.member, #member)

// Builds the slot table for the EQ section from a form's members; eq{} value-initialises it, so
// fields not set below stay value-initialised.
InputFormParts::EqSection InputFormParts::commonEq(InputFormMembers &ui)
{
    EqSection eq{};
    eq.frame = UI_SLOT(frame_EQ);
    eq.frameBox = UI_SLOT(horizontalLayout_3);
    eq.left = UI_SLOT(verticalLayout_18);
    eq.header = UI_SLOT(horizontalLayout_2);
    eq.titleText = "均衡器";
    eq.eqSwitch = UI_SLOT(toolButton_eq_sw);
    eq.eqSwitchText = "开";
    // Cut rows are aggregate-initialised in CutRow's declaration order, with the third slot given
    // empty.
    eq.cuts[0] = {UI_SLOT(verticalLayout_16), UI_SLOT(horizontalLayout_21), {}, "高通：", UI_SLOT(label_LCut),
                  "100Hz", UI_SLOT(comboBox_L), UI_SLOT(horizontalSlider_LCut)};
    eq.cuts[1] = {UI_SLOT(verticalLayout_17), UI_SLOT(horizontalLayout_22), {}, "低通：", UI_SLOT(label_HCut),
                  "100Hz", UI_SLOT(comboBox_H), UI_SLOT(horizontalSlider_HCut)};
    eq.bandsBox = UI_SLOT(horizontalLayout_23);
    eq.captions = UI_SLOT(verticalLayout_14);
    eq.captionTexts[0] = "增益（dB）：";
    eq.captionTexts[1] = "频率（Hz）：";
    eq.captionTexts[2] = "Q值：";
    // Band 1 fills every field through its pass and shelf buttons and their texts; bands 2 to 4
    // stop after the Q box, leaving those buttons empty.
    eq.bands[0] = {UI_SLOT(frame_EQ1), UI_SLOT(horizontalLayout_17), UI_SLOT(verticalLayout_7), UI_SLOT(label_18), "1",
                   UI_SLOT(horizontalSlider_DB1), UI_SLOT(lineEdit_EQ_DB1), UI_SLOT(lineEdit_EQ_Freq1),
                   UI_SLOT(doubleSpinBox_Q1), UI_SLOT(horizontalLayout_7), UI_SLOT(toolButton_pass1), "P",
                   UI_SLOT(horizontalLayout_4), UI_SLOT(toolButton_ls1), "LS"};
    eq.bands[1] = {UI_SLOT(frame_EQ2), UI_SLOT(horizontalLayout_5), UI_SLOT(verticalLayout_8), UI_SLOT(label_19), "2",
                   UI_SLOT(horizontalSlider_DB2), UI_SLOT(lineEdit_EQ_DB2), UI_SLOT(lineEdit_EQ_Freq2),
                   UI_SLOT(doubleSpinBox_Q2)};
    eq.bands[2] = {UI_SLOT(frame_EQ3), UI_SLOT(horizontalLayout_6), UI_SLOT(verticalLayout_9), UI_SLOT(label_20), "3",
                   UI_SLOT(horizontalSlider_DB3), UI_SLOT(lineEdit_EQ_DB3), UI_SLOT(lineEdit_EQ_Freq3),
                   UI_SLOT(doubleSpinBox_Q3)};
    eq.bands[3] = {UI_SLOT(frame_EQ4), UI_SLOT(horizontalLayout_20), UI_SLOT(verticalLayout_10), UI_SLOT(label_21), "4",
                   UI_SLOT(horizontalSlider_DB4), UI_SLOT(lineEdit_EQ_DB4), UI_SLOT(lineEdit_EQ_Freq4),
                   UI_SLOT(doubleSpinBox_Q4)};
    // Band 5 is set field by field: it gets no layout or number-label slots, only its frame,
    // number text, gain, frequency and Q widgets and its pass and shelf buttons.
    FormKit::BandColumn &band5 = eq.bands[4];
    band5.frame = UI_SLOT(frame_EQ5);
    band5.numberText = "5";
    band5.slider = UI_SLOT(horizontalSlider_DB5);
    band5.gainEdit = UI_SLOT(lineEdit_EQ_DB5);
    band5.freqEdit = UI_SLOT(lineEdit_EQ_Freq5);
    band5.q = UI_SLOT(doubleSpinBox_Q5);
    band5.pass = UI_SLOT(toolButton_pass5);
    band5.passText = "P";
    band5.shelf = UI_SLOT(toolButton_ls5);
    band5.shelfText = "HS";
    // Band 1's Q box carries an empty sheet of its own.
    static const Look q1Look = Look().baseSize(60, 20).sheet("");
    // The look is a function-local static, so the pointer stays valid after commonEq returns and
    // is shared by every EqSection it builds.
    eq.bands[0].qLook = &q1Look;
    return eq;
}

#undef UI_SLOT
