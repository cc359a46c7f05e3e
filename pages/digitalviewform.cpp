/*
 * Builds the digital input page's widget tree by hand: a title row, a top bar with the pan slider
 * and routing strip, then a scroll area holding the EQ, aux send and compressor sections. Each
 * section is built by InputFormParts or FormKit from a table of this form's member slots, captions
 * and looks. The builders are handed texts along with the captions marked by TR, and retranslateUi
 * applies texts, so setupUi must run first.
 */
#include "digitalviewform.h"

#include <QtCore/QMetaObject>

#include "inputformparts.h"
#include "pagelooks.h"

// Marks a caption for translation in the DigitalView context without translating it. The builders
// hand it to texts, which retranslateUi applies.
#define TR(text) QT_TRANSLATE_NOOP("DigitalView", text)

using Look = FormKit::Look;
using Parts = InputFormParts;

void Ui_DigitalView::setupUi(QWidget *DigitalView)
{
    if (DigitalView->objectName().isEmpty())
        DigitalView->setObjectName(QStringLiteral("DigitalView"));
    // Equal minimum and maximum pin the height at 380. The width may grow from 690 up to
    // FormKit::kOpen.
    DigitalView->resize(918, 380);
    DigitalView->setMinimumSize(690, 380);
    DigitalView->setMaximumSize(FormKit::kOpen, 380);
    texts.windowTitle(DigitalView, TR("Form"));

    // Page column: 2 px between rows; margins are left 5, top 5, right 5 and bottom 2.
    verticalLayout_3 = FormKit::box(KIT_SLOT(verticalLayout_3), DigitalView, FormKit::Box().spaced(2).margins(5, 5, 5, 2));
    Parts::titleRow({KIT_SLOT(horizontalLayout), KIT_SLOT(verticalLayout),
                     {KIT_SLOT(line_3), KIT_SLOT(line_4), KIT_SLOT(line_5), KIT_SLOT(line_6), KIT_SLOT(line_7),
                      KIT_SLOT(line_8)},
                     KIT_SLOT(label_title), TR("数字通道"), KIT_SLOT(verticalLayout_2)},
                    DigitalView, verticalLayout_3, texts);

    // Top bar: pan, then the routing strip.
    frame = FormKit::make(KIT_SLOT(frame), DigitalView);
    // The top bar is pinned at 36 px high.
    frame->setMinimumSize(0, 36);
    frame->setMaximumSize(FormKit::kOpen, 36);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    FormKit::addWidgetTo(verticalLayout_3, frame);
    // Pan and routing sit 20 px apart, 10 px in from each side.
    horizontalLayout_8 = FormKit::box(KIT_SLOT(horizontalLayout_8), frame, FormKit::Box().spaced(20).margins(10, 0, 10, 0));
    FormKit::SliderRowDesign panDesign;
    panDesign.group = FormKit::Box().spaced(0);
    panDesign.caption = Look().minSize(40, 15).maxSize(150, 15).sheet(Parts::kSmallLabelSheet).centred();
    // The pan value label takes the same look as its caption.
    panDesign.value = panDesign.caption;
    panDesign.slider = Look().minSize(150, -1).maxSize(208, FormKit::kOpen).sheet(PageLooks::kHorizontalSlider);
    FormKit::sliderRow({KIT_SLOT(verticalLayout_11), KIT_SLOT(horizontalLayout_27), KIT_SLOT(label_T_PAN), TR("声像："),
                        KIT_SLOT(label_PAN), TR("L = R"), KIT_SLOT(horizontalSlider_Pan), Parts::range(200, 50)},
                       panDesign, frame, horizontalLayout_8, texts);
    // A 100 by 20 spacer separates the pan from the routing buttons.
    FormKit::hSpacer(horizontalLayout_8, 100, 20);
    // Six routing buttons, each paired by position with its caption in the second list.
    Parts::routeStrip({KIT_SLOT(frame_send_2), KIT_SLOT(horizontalLayout_11),
                       {KIT_SLOT(toolButton_to_L), KIT_SLOT(toolButton_to_R), KIT_SLOT(toolButton_to_SUB1),
                        KIT_SLOT(toolButton_to_SUB2), KIT_SLOT(toolButton_to_SUB3), KIT_SLOT(toolButton_to_SUB4)},
                       {TR("L"), TR("R"), TR("SUB1"), TR("SUB2"), TR("SUB3"), TR("SUB4")}},
                      frame, horizontalLayout_8, texts);

    // Returns the horizontal layout inside the scroll area's contents; the three sections are
    // added to it from left to right.
    QHBoxLayout *sections = Parts::scrollArea(
        {KIT_SLOT(scrollArea), KIT_SLOT(scrollAreaWidgetContents), KIT_SLOT(horizontalLayout_24), QRect(-191, 0, 1588, 276)},
        DigitalView, verticalLayout_3);
    QWidget *contents = scrollAreaWidgetContents;

    // EQ.
    Parts::EqSection eq = Parts::commonEq(*this);
    // commonEq fills the names this form shares with the other input forms. The lines after it set
    // the ones this form names its own way: the title, the cut captions, the value captions, and
    // band 5's layouts and number.
    eq.title = KIT_SLOT(label_EQ_T);
    eq.cuts[0].caption = KIT_SLOT(label_HPF_T);
    eq.cuts[1].caption = KIT_SLOT(label_LPF_T);
    eq.captionLabels[0] = KIT_SLOT(label_GAIN_T);
    eq.captionLabels[1] = KIT_SLOT(label_FREQ_T);
    eq.captionLabels[2] = KIT_SLOT(label_Q_T);
    eq.bands[4].frameRow = KIT_SLOT(horizontalLayout_25);
    eq.bands[4].column = KIT_SLOT(verticalLayout_12);
    eq.bands[4].number = KIT_SLOT(label_22);
    eq.bands[4].passRow = KIT_SLOT(horizontalLayout_28);
    eq.bands[4].shelfRow = KIT_SLOT(horizontalLayout_29);
    Parts::EqStyle eqStyle;
    // The EQ panel is 858 px wide and at least 275 high.
    eqStyle.frame = Look().minSize(858, 275).maxSize(858, FormKit::kOpen).sheet(PageLooks::kPanel);
    eqStyle.cutLabel = Look().sheet(PageLooks::kTransparent);
    eqStyle.cutSlider = Look().fixedSize(225, 20).sheet(PageLooks::kHorizontalSlider);
    eqStyle.cutSliderDefaultFocus = true;
    eqStyle.captions = FormKit::Box().spaced(15).margins(0, 0, 0, 12);
    Parts::eqSection(eq, eqStyle, contents, sections, texts);

    // Aux sends: aux 1 to 4 on the left, aux 5/6 on the right.
    FormKit::SliderRowDesign sendRows;
    // Send rows have an 80 px caption, a value label up to 110 px, a 50 by 20 button and a 210 by
    // 20 slider.
    sendRows.caption = Look().minSize(80, 0).maxSize(80, 20).sheet(PageLooks::kTransparent);
    sendRows.value = Look().minSize(0, 20).maxSize(110, 20).sheet(PageLooks::kTransparent);
    sendRows.button = Look().fixedSize(50, 20).sheet(PageLooks::kSwitch3);
    // The row design's slider look has an empty sheet. Aux 1 to 3 get ownSliderSheet through their
    // last entry field, so aux 4 and 5/6 keep the empty sheet.
    sendRows.slider = Look().fixedSize(210, 20).sheet("");
    const Look ownSliderSheet = Look().fixedSize(210, 20).sheet(PageLooks::kHorizontalSlider);
    const FormKit::Range sendRange = Parts::range(250);
    // Each send row lists its layouts, caption, value label, slider, range and fader button with
    // their texts, in SendSection's field order.
    Parts::SendSection send{
        KIT_SLOT(frame_send), KIT_SLOT(verticalLayout_35), KIT_SLOT(label_SEND_T), TR("音量派送"),
        KIT_SLOT(horizontalLayout_38), KIT_SLOT(verticalLayout_36), KIT_SLOT(verticalLayout_41),
        {{KIT_SLOT(verticalLayout_39), KIT_SLOT(horizontalLayout_41), KIT_SLOT(label_AUX1_T), TR("辅助1："),
          KIT_SLOT(label_AUX1_VOL), TR("100Hz"), KIT_SLOT(horizontalSlider_AUX1_VOL_SEND), sendRange,
          KIT_SLOT(toolButton_auxiliary_Fader1), TR("推子前"), nullptr, nullptr, &ownSliderSheet},
         {KIT_SLOT(verticalLayout_40), KIT_SLOT(horizontalLayout_42), KIT_SLOT(label_AUX2_T), TR("辅助2："),
          KIT_SLOT(label_AUX2_VOL), TR("100Hz"), KIT_SLOT(horizontalSlider_AUX2_VOL_SEND), sendRange,
          KIT_SLOT(toolButton_auxiliary_Fader2), TR("推子后"), nullptr, nullptr, &ownSliderSheet},
         {KIT_SLOT(verticalLayout_42), KIT_SLOT(horizontalLayout_43), KIT_SLOT(label_AUX3_T), TR("辅助3："),
          KIT_SLOT(label_AUX3_VOL), TR("100Hz"), KIT_SLOT(horizontalSlider_AUX3_VOL_SEND), sendRange,
          KIT_SLOT(toolButton_auxiliary_Fader3), TR("推子前"), nullptr, nullptr, &ownSliderSheet},
         {KIT_SLOT(verticalLayout_43), KIT_SLOT(horizontalLayout_44), KIT_SLOT(label_AUX4_T), TR("辅助4："),
          KIT_SLOT(label_AUX4_VOL), TR("100Hz"), KIT_SLOT(horizontalSlider_AUX4_VOL_SEND), sendRange,
          KIT_SLOT(toolButton_auxiliary_Fader4), TR("推子前")},
         {KIT_SLOT(verticalLayout_44), KIT_SLOT(horizontalLayout_45), KIT_SLOT(label_AUX5_6_T), TR("辅助5/6："),
          KIT_SLOT(label_AUX5_VOL), TR("100Hz"), KIT_SLOT(horizontalSlider_AUX5_VOL_SEND), sendRange,
          KIT_SLOT(toolButton_auxiliary_Fader5), TR("推子前")}},
        false};
    // The send panel is 448 px wide and at least 275 high, like the EQ panel.
    Parts::sendSection(send, Look().minSize(448, 275).maxSize(448, FormKit::kOpen).sheet(PageLooks::kPanelWithSliders),
                       sendRows, contents, sections, texts);

    // Compressor.
    FormKit::SliderRowDesign compRows;
    compRows.caption = Look().minSize(80, 0).maxSize(80, 20).sheet(PageLooks::kTransparent);
    // Compressor value labels have a fixed 20 px height and a free width; the sliders are 250 to
    // 300 px wide.
    compRows.value = Look().fixedHeight(20).sheet(PageLooks::kTransparent);
    compRows.slider = Look().minSize(250, 20).maxSize(300, 20).sheet("");
    // Four compressor rows, attack, release, limit and ratio, each with its own range.
    Parts::DynamicsSection comp{
        KIT_SLOT(frame_limiter), KIT_SLOT(verticalLayout_23), KIT_SLOT(horizontalLayout_26), KIT_SLOT(label_COMP_T),
        TR("压限器"), KIT_SLOT(toolButton_comp_sw), TR("开"),
        {{KIT_SLOT(verticalLayout_19), KIT_SLOT(horizontalLayout_13), KIT_SLOT(label_Attack_T), TR("启动时间："),
          KIT_SLOT(label_Start_time), TR("100Hz"), KIT_SLOT(horizontalSlider_Start_time), Parts::attackRange()},
         {KIT_SLOT(verticalLayout_20), KIT_SLOT(horizontalLayout_14), KIT_SLOT(label_Release_T), TR("释放时间："),
          KIT_SLOT(label_release), TR("100Hz"), KIT_SLOT(horizontalSlider_release), Parts::range(127)},
         {KIT_SLOT(verticalLayout_21), KIT_SLOT(horizontalLayout_15), KIT_SLOT(label_Limit_T), TR("阀值："),
          KIT_SLOT(label_Limiter), TR("100Hz"), KIT_SLOT(horizontalSlider_Limiter), Parts::range(56)},
         {KIT_SLOT(verticalLayout_22), KIT_SLOT(horizontalLayout_16), KIT_SLOT(label_Ratio_T), TR("比率："),
          KIT_SLOT(label_ratio), TR("100Hz"), KIT_SLOT(horizontalSlider_ratio), Parts::range(100)}}};
    // The compressor panel is 272 px wide and at least 275 high.
    Parts::dynamicsSection(comp, Look().minSize(272, 275).maxSize(272, FormKit::kOpen).sheet(PageLooks::kPanelWithSliders),
                           compRows, contents, sections, texts);
    // A 40 by 20 spacer closes the row of sections.
    FormKit::hSpacer(sections, 40, 20);

    // Applies every collected text once the whole tree exists.
    retranslateUi(DigitalView);
    // Connects the page's on_<object>_<signal> slots to the children with those object names, so
    // every child must be built before this call.
    QMetaObject::connectSlotsByName(DigitalView);
}

void Ui_DigitalView::retranslateUi(QWidget *)
{
    // Applies each text collected during setupUi, translated in the DigitalView context.
    texts.apply("DigitalView");
}
