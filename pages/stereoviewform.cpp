/*
 * Builds the stereo input page's widget tree by hand, as a fixed-height form with a title row, a
 * top bar holding 48 V and the routing buttons, then a horizontal scroll area whose sections are
 * added in order: channel, EQ, aux sends, gate, compressor. Each widget is created into the member
 * named by KIT_SLOT, and every caption is recorded in texts rather than set directly.
 * retranslateUi then applies those texts, and connectSlotsByName wires StereoView's
 * on_<object>_<signal> slots. Object names must therefore match the slot names, and both calls
 * must come after every widget has been made.
 */
#include "stereoviewform.h"

#include <QtCore/QMetaObject>

#include "inputformparts.h"
#include "pagelooks.h"

// Only marks the text for extraction under the StereoView context; retranslateUi translates it
// later in the same context.
#define TR(text) QT_TRANSLATE_NOOP("StereoView", text)

using Look = FormKit::Look;
using Parts = InputFormParts;

void Ui_StereoView::setupUi(QWidget *StereoView)
{
    // A name the caller has already set is kept.
    if (StereoView->objectName().isEmpty())
        StereoView->setObjectName(QStringLiteral("StereoView"));
    // Width may range from 690 up without limit; height is held at 380 by equal minimum and
    // maximum.
    StereoView->resize(858, 380);
    StereoView->setMinimumSize(690, 380);
    StereoView->setMaximumSize(FormKit::kOpen, 380);
    StereoView->setStyleSheet(QString());
    texts.windowTitle(StereoView, TR("Form"));

    verticalLayout_24 = FormKit::box(KIT_SLOT(verticalLayout_24), StereoView, FormKit::Box().spaced(2).margins(5, 5, 5, 2));
    // The title row's label_title shows its placeholder text until StereoView::showChannel
    // replaces it.
    Parts::titleRow({KIT_SLOT(horizontalLayout_8), KIT_SLOT(verticalLayout_2),
                     {KIT_SLOT(line_3), KIT_SLOT(line_4), KIT_SLOT(line_5), KIT_SLOT(line_6), KIT_SLOT(line_7),
                      KIT_SLOT(line_8)},
                     KIT_SLOT(label_title), TR("立体声"), KIT_SLOT(verticalLayout_12)},
                    StereoView, verticalLayout_24, texts);

    // Top bar: 48 V, then the routing strip.
    frame = FormKit::make(KIT_SLOT(frame), StereoView);
    // Equal minimum and maximum heights pin the top bar at 36 pixels.
    frame->setMinimumSize(0, 36);
    frame->setMaximumSize(FormKit::kOpen, 36);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    FormKit::addWidgetTo(verticalLayout_24, frame);
    horizontalLayout_25 = FormKit::box(KIT_SLOT(horizontalLayout_25), frame, FormKit::Box().spaced(20).margins(10, 0, 10, 0));
    FormKit::button(KIT_SLOT(toolButton_48V), frame, horizontalLayout_25,
                    Look().fixedSize(80, 30).sheet(PageLooks::kSwitch6), TR("48V"), texts);
    // A 100 by 20 spacer separates the 48 V button from the routing strip.
    FormKit::hSpacer(horizontalLayout_25, 100, 20);
    // Six routing buttons, L, R and SUB1 to SUB4, each paired with its caption by position in the
    // two lists.
    Parts::routeStrip({KIT_SLOT(frame_3), KIT_SLOT(horizontalLayout_10),
                       {KIT_SLOT(toolButton_to_L), KIT_SLOT(toolButton_to_R), KIT_SLOT(toolButton_to_SUB1),
                        KIT_SLOT(toolButton_to_SUB2), KIT_SLOT(toolButton_to_SUB3), KIT_SLOT(toolButton_to_SUB4)},
                       {TR("L"), TR("R"), TR("SUB1"), TR("SUB2"), TR("SUB3"), TR("SUB4")}},
                      frame, horizontalLayout_25, texts);

    // Returns the row layout inside the scroll area's contents; the section frames below are added
    // to it left to right.
    QHBoxLayout *sections = Parts::scrollArea(
        {KIT_SLOT(scrollArea), KIT_SLOT(scrollAreaWidgetContents), KIT_SLOT(horizontalLayout_24), QRect(-324, 0, 2092, 276)},
        StereoView, verticalLayout_24);
    QWidget *contents = scrollAreaWidgetContents;

    // Channel: gain and pan.
    frame_CH = FormKit::make(KIT_SLOT(frame_CH), contents);
    FormKit::dress(frame_CH, Look().fixedSize(230, 275).sheet(PageLooks::kPanel));
    frame_CH->setFrameShape(QFrame::StyledPanel);
    frame_CH->setFrameShadow(QFrame::Raised);
    FormKit::addWidgetTo(sections, frame_CH);
    verticalLayout_3 = FormKit::box(KIT_SLOT(verticalLayout_3), frame_CH, FormKit::Box().margins(5));
    // The spacer above the two rows pushes them down inside the 275 pixel frame.
    FormKit::vSpacer(verticalLayout_3, 20, 74);
    FormKit::SliderRowDesign channelRows;
    channelRows.caption = Look().maxSize(40, 20).sheet("");
    channelRows.value = Look().fixedHeight(20).sheet("");
    channelRows.slider = Look().sheet(PageLooks::kHorizontalSlider);
    // These two looks replace channelRows.slider for one row each; the rows keep only a pointer to
    // them, so they must live until their sliderRow call, which these locals do.
    const Look gainLook = Look().minSize(200, 20).maxSize(300, 20).sheet(PageLooks::kHorizontalSlider);
    const Look panLook = Look().minSize(200, -1).maxSize(FormKit::kOpen, -1).sheet(PageLooks::kHorizontalSlider);
    FormKit::SliderRow gainRow{KIT_SLOT(verticalLayout), KIT_SLOT(horizontalLayout), KIT_SLOT(label_T_GAIN_2),
                               TR("增益："), KIT_SLOT(label_Gain), TR("100dB"), KIT_SLOT(horizontalSlider_Gain),
                               Parts::range(63)};
    gainRow.sliderLook = &gainLook;
    FormKit::sliderRow(gainRow, channelRows, frame_CH, verticalLayout_3, texts);
    // Set after the gain row is built, so zero spacing applies to the pan row only.
    channelRows.group = FormKit::Box().spaced(0);
    FormKit::SliderRow panRow{KIT_SLOT(verticalLayout_11), KIT_SLOT(horizontalLayout_27), KIT_SLOT(label_T_PAN),
                              TR("声像："), KIT_SLOT(label_PAN), TR("L = R"), KIT_SLOT(horizontalSlider_Pan),
                              Parts::range(200, 50)};
    panRow.sliderLook = &panLook;
    FormKit::sliderRow(panRow, channelRows, frame_CH, verticalLayout_3, texts);

    // EQ.
    Parts::EqSection eq = Parts::commonEq(*this);
    eq.title = KIT_SLOT(label_T_EQ);
    eq.cuts[0].caption = KIT_SLOT(label_T_HPF);
    eq.cuts[1].caption = KIT_SLOT(label_T_LPF);
    eq.captionLabels[0] = KIT_SLOT(label_T_GAIN);
    eq.captionLabels[1] = KIT_SLOT(label_T_FREQ);
    eq.captionLabels[2] = KIT_SLOT(label_T_Q);
    eq.bands[4].frameRow = KIT_SLOT(horizontalLayout_40);
    eq.bands[4].column = KIT_SLOT(verticalLayout_29);
    eq.bands[4].number = KIT_SLOT(label_31);
    eq.bands[4].passRow = KIT_SLOT(horizontalLayout_41);
    eq.bands[4].shelfRow = KIT_SLOT(horizontalLayout_42);
    Parts::EqStyle eqStyle;
    // The EQ frame is 858 by 275, as wide as the whole form's starting width.
    eqStyle.frame = Look().fixedSize(858, 275).sheet(PageLooks::kPanelWithSliders);
    eqStyle.cutSlider = Look().fixedSize(225, 20).sheet("");
    eqStyle.captions = FormKit::Box().spaced(13).margins(0, 0, 0, 9);
    Parts::eqSection(eq, eqStyle, contents, sections, texts);

    // Aux sends: aux 1 to 4 on the left (aux 3 inside the aux 2 group),
    // aux 5/6 on the right.
    FormKit::SliderRowDesign sendRows;
    // Unlike the other row designs, the send captions and values get no sheet.
    sendRows.caption = Look().minSize(80, 0).maxSize(80, 20);
    sendRows.value = Look().minSize(10, 20).maxSize(110, 20);
    sendRows.button = Look().fixedSize(50, 20).sheet(PageLooks::kSwitch3);
    sendRows.slider = Look().fixedSize(210, 20).sheet("");
    // All five send rows use this one range.
    const FormKit::Range sendRange = Parts::range(250);
    Parts::SendSection send{
        KIT_SLOT(frame_send), KIT_SLOT(verticalLayout_35), KIT_SLOT(label_T_SEND), TR("音量派送"),
        KIT_SLOT(horizontalLayout_37), KIT_SLOT(verticalLayout_13), KIT_SLOT(verticalLayout_30),
        {{KIT_SLOT(verticalLayout_27), KIT_SLOT(horizontalLayout_30), KIT_SLOT(label_T_AUX1), TR("辅助1："),
          KIT_SLOT(label_AUX1_VOL), TR("100Hz"), KIT_SLOT(horizontalSlider_AUX1_VOL_SEND), sendRange,
          KIT_SLOT(toolButton_auxiliary_Fader1), TR("推子前")},
         {KIT_SLOT(verticalLayout_28), KIT_SLOT(horizontalLayout_31), KIT_SLOT(label_T_AUX2), TR("辅助2："),
          KIT_SLOT(label_AUX2_VOL), TR("100Hz"), KIT_SLOT(horizontalSlider_AUX2_VOL_SEND), sendRange,
          KIT_SLOT(toolButton_auxiliary_Fader2), TR("推子后")},
         {KIT_SLOT(verticalLayout_31), KIT_SLOT(horizontalLayout_33), KIT_SLOT(label_T_AUX3), TR("辅助3："),
          KIT_SLOT(label_AUX3_VOL), TR("100Hz"), KIT_SLOT(horizontalSlider_AUX3_VOL_SEND), sendRange,
          KIT_SLOT(toolButton_auxiliary_Fader3), TR("推子前")},
         {KIT_SLOT(verticalLayout_32), KIT_SLOT(horizontalLayout_34), KIT_SLOT(label_T_AUX4), TR("辅助4："),
          KIT_SLOT(label_AUX4_VOL), TR("100Hz"), KIT_SLOT(horizontalSlider_AUX4_VOL_SEND), sendRange,
          KIT_SLOT(toolButton_auxiliary_Fader4), TR("推子前")},
         {KIT_SLOT(verticalLayout_33), KIT_SLOT(horizontalLayout_35), KIT_SLOT(label_T_AUX5_6), TR("辅助5/6："),
          KIT_SLOT(label_AUX5_VOL), TR("100Hz"), KIT_SLOT(horizontalSlider_AUX5_VOL_SEND), sendRange,
          KIT_SLOT(toolButton_auxiliary_Fader5), TR("推子前")}},
        true};
    // The send rows' "100Hz" texts are initial placeholders.
    Parts::sendSection(send, Look().fixedSize(448, 275).sheet(PageLooks::kPanelWithSliders), sendRows, contents, sections,
                       texts);

    // Gate, then compressor.
    FormKit::SliderRowDesign dynamicsRows;
    dynamicsRows.caption = Look().minSize(80, 0).maxSize(80, 20).sheet("");
    dynamicsRows.value = Look().fixedHeight(20).sheet("");
    dynamicsRows.slider = Look().minSize(250, 20).maxSize(300, 20).sheet("");
    // The gate and the compressor share this frame look, each 272 by 275.
    const Look dynamicsFrame = Look().fixedSize(272, 275).sheet(PageLooks::kPanelWithSliders);
    Parts::DynamicsSection gate{
        KIT_SLOT(frame_Gate), KIT_SLOT(verticalLayout_26), KIT_SLOT(horizontalLayout_29), KIT_SLOT(label_T_GATE),
        TR("噪声门"), KIT_SLOT(toolButton_gate_sw), TR("开"),
        {{KIT_SLOT(verticalLayout_34), KIT_SLOT(horizontalLayout_32), KIT_SLOT(label_T_ATTACK_2), TR("启动时间："),
          KIT_SLOT(label_Start_time_Gate), TR("100Hz"), KIT_SLOT(horizontalSlider_Start_time_Gate),
          Parts::attackRange()},
         {KIT_SLOT(verticalLayout_36), KIT_SLOT(horizontalLayout_36), KIT_SLOT(label_T_RELEASE_2), TR("释放时间："),
          KIT_SLOT(label_release_Gate), TR("100Hz"), KIT_SLOT(horizontalSlider_release_Gate), Parts::range(127)},
         {KIT_SLOT(verticalLayout_37), KIT_SLOT(horizontalLayout_38), KIT_SLOT(label_T_LIMIT_2), TR("阀值："),
          KIT_SLOT(label_Limiter_Gate), TR("100Hz"), KIT_SLOT(horizontalSlider_Limiter_Gate), Parts::range(32)},
         {KIT_SLOT(verticalLayout_38), KIT_SLOT(horizontalLayout_39), KIT_SLOT(label_T_HOLD), TR("保持时间："),
          KIT_SLOT(label_Hold), TR("100Hz"), KIT_SLOT(horizontalSlider_Hold), Parts::range(127)}}};
    // The gate must be built before the two sheets below are cleared, because that change is meant
    // only for the compressor.
    Parts::dynamicsSection(gate, dynamicsFrame, dynamicsRows, contents, sections, texts);
    dynamicsRows.caption.styleSheet = nullptr; // the compressor's labels carry no sheet
    dynamicsRows.value.styleSheet = nullptr;
    Parts::DynamicsSection comp{
        KIT_SLOT(frame_limiter), KIT_SLOT(verticalLayout_23), KIT_SLOT(horizontalLayout_26), KIT_SLOT(label_T_COMP),
        TR("压限器"), KIT_SLOT(toolButton_comp_sw), TR("开"),
        {{KIT_SLOT(verticalLayout_19), KIT_SLOT(horizontalLayout_13), KIT_SLOT(label_T_ATTACK), TR("启动时间："),
          KIT_SLOT(label_Start_time), TR("100Hz"), KIT_SLOT(horizontalSlider_Start_time), Parts::attackRange()},
         {KIT_SLOT(verticalLayout_20), KIT_SLOT(horizontalLayout_14), KIT_SLOT(label_T_RELEASE), TR("释放时间："),
          KIT_SLOT(label_release), TR("100Hz"), KIT_SLOT(horizontalSlider_release), Parts::range(127)},
         {KIT_SLOT(verticalLayout_21), KIT_SLOT(horizontalLayout_15), KIT_SLOT(label_T_LIMIT), TR("阀值："),
          KIT_SLOT(label_Limiter), TR("100Hz"), KIT_SLOT(horizontalSlider_Limiter), Parts::range(56)},
         {KIT_SLOT(verticalLayout_22), KIT_SLOT(horizontalLayout_16), KIT_SLOT(label_T_RATIO), TR("比率："),
          KIT_SLOT(label_ratio), TR("100Hz"), KIT_SLOT(horizontalSlider_ratio), Parts::range(100)}}};
    // Built last, so the compressor is the rightmost section in the scroll area.
    Parts::dynamicsSection(comp, dynamicsFrame, dynamicsRows, contents, sections, texts);

    // Applies the captions recorded in texts, so it must follow the last widget made.
    retranslateUi(StereoView);
    // Connects slots such as on_horizontalSlider_Gain_valueChanged to the objects of those names,
    // so it must come after every widget exists.
    QMetaObject::connectSlotsByName(StereoView);
}

void Ui_StereoView::retranslateUi(QWidget *)
{
    // The context given here matches the one TR marks the texts with, so the recorded captions are
    // looked up under it.
    texts.apply("StereoView");
}
