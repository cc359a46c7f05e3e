/*
 * Builds the widget tree of the sub group page. setupUi lays down the head and EQ frame of
 * Ui_BusEqForm, adds a channel frame before the EQ frame and a compressor frame after it, and
 * appends each frame to horizontalLayout_24 in turn. Every caption is recorded in texts under the
 * OutputView context, so retranslateUi only re-applies that record. Slots are connected last, by
 * object name, once every slider exists.
 */
#include "outputviewform.h"

#include <QtCore/QMetaObject>

#include "pagelooks.h"

namespace {

using K = FormKit;

// A grey, borderless label look used by the channel frame's captions and values. It belongs to
// this form and is not one of the PageLooks sheets.
const char kSmallLabelSheet[] = "QLabel{\n\tborder:0px;\n\tcolor: rgb(150,150,150);\n\tborder-radius:0px;\n}";

} // namespace

void Ui_OutputView::setupUi(QWidget *OutputView)
{
    // The same variant goes to setupHead and setupEqFrame, so the head and the EQ frame are built
    // for the same page.
    const Variant variant{"OutputView", 859, false};
    setupHead(OutputView, variant);
    // Each frame is appended to horizontalLayout_24 in call order. That order puts the channel
    // frame left of the EQ frame and the compressor frame right of it, so reordering these calls
    // reorders the page.
    setupChannelFrame();
    setupEqFrame(variant);
    setupCompressorFrame();
    setupTail();
    // Texts are applied only after every frame has registered its captions in texts.
    retranslateUi(OutputView);
    // This must stay last: it links the page's on_horizontalSlider_..._valueChanged slots to
    // widgets by object name, so a widget created after this call would stay unconnected.
    QMetaObject::connectSlotsByName(OutputView);
}

void Ui_OutputView::retranslateUi(QWidget *)
{
    // Re-applies every text recorded during setup under the OutputView context; the widget
    // argument is not needed for that.
    texts.apply("OutputView");
}

void Ui_OutputView::setupChannelFrame()
{
    frame_CH = K::make(KIT_SLOT(frame_CH), scrollAreaWidgetContents);
    // kPanel selects by object name through %1, which dress fills with this frame's name, so
    // frames nested inside do not take the panel look.
    K::dress(frame_CH, K::Look().fixedSize(230, 275).sheet(PageLooks::kPanel));
    verticalLayout_33 = K::box(KIT_SLOT(verticalLayout_33), frame_CH, K::Box().margins(5));
    // The spacer is added before the rows, so the three slider rows sit below it in the box.
    K::vSpacer(verticalLayout_33, 20, 74, &verticalSpacer_channel);

    K::SliderRowDesign design;
    design.caption = K::Look().minSize(0, 15).maxSize(70, 15).sheet(kSmallLabelSheet).centred();
    design.value =
        K::Look().minSize(50, 15).maxSize(2000, 15).sheet(kSmallLabelSheet).alignment(Qt::AlignLeft | Qt::AlignVCenter);
    design.slider = K::Look().minSize(200, 20).maxSize(300, 20).sheet(PageLooks::kHorizontalSlider);
    design.group = K::Box().spaced(0);
    // The rows run top to bottom: delay right (hidden later), delay, then MF. Their own slider
    // slot is left empty because the loop below fills the plain slider slot instead.
    const K::SliderRow rows[] = {
        {KIT_SLOT(verticalLayout_34),
         KIT_SLOT(horizontalLayout_30),
         KIT_SLOT(label_T_DELAY_R),
         QT_TRANSLATE_NOOP("OutputView", "延时:"),
         KIT_SLOT(label_Delay_R),
         QT_TRANSLATE_NOOP("OutputView", "L"),
         {},
         K::Range{0, 100, 1, 10, 50}},
        {KIT_SLOT(verticalLayout_30),
         KIT_SLOT(horizontalLayout_28),
         KIT_SLOT(label_T_DELAY),
         QT_TRANSLATE_NOOP("OutputView", "延时:"),
         KIT_SLOT(label_Delay),
         QT_TRANSLATE_NOOP("OutputView", "R"),
         {},
         K::Range{0, 100, 1, 10, 50}},
        {KIT_SLOT(verticalLayout_31),
         KIT_SLOT(horizontalLayout_29),
         KIT_SLOT(label_T_MF),
         QT_TRANSLATE_NOOP("OutputView", "移频:"),
         KIT_SLOT(label_MF),
         QT_TRANSLATE_NOOP("OutputView", "R"),
         {},
         K::Range{0, 5, 1, 10, 5}},
    };
    // These three are plain QSliders (the wheel steps as Qt has it).
    K::Slot<QSlider> sliders[] = {KIT_SLOT(horizontalSlider_Delay_R), KIT_SLOT(horizontalSlider_Delay),
                                  KIT_SLOT(horizontalSlider_MF)};
    // Rows and sliders are matched by index, so both arrays must keep the same order and the same
    // length of three.
    for (int i = 0; i < 3; ++i) {
        // Each row is copied because rows is const and its plainSlider must be set before
        // building.
        K::SliderRow row = rows[i];
        row.plainSlider = sliders[i];
        K::sliderRow(row, design, frame_CH, verticalLayout_33, texts);
    }
    K::addWidgetTo(horizontalLayout_24, frame_CH);
}

void Ui_OutputView::setupCompressorFrame()
{
    frame_limiter = K::make(KIT_SLOT(frame_limiter), scrollAreaWidgetContents);
    // The frame's sheet also dresses every slider inside it.
    K::dress(frame_limiter, K::Look().fixedSize(272, 275).sheet(PageLooks::kPanelWithSliders));
    verticalLayout_23 = K::box(KIT_SLOT(verticalLayout_23), frame_limiter, K::Box().margins(5));
    // The title row has no widget parent and is nested inside the frame's vertical box, above the
    // spacer and the rows.
    horizontalLayout_26 = K::box(KIT_SLOT(horizontalLayout_26), nullptr, K::Box(), verticalLayout_23);
    K::label(KIT_SLOT(label_T_COMP), frame_limiter, horizontalLayout_26,
             K::Look()
                 .minSize(150, 30)
                 .maxSize(300, 30)
                 .font(PageLooks::sectionFont())
                 .sheet(PageLooks::kSectionTitle)
                 .centred(),
             QT_TRANSLATE_NOOP("OutputView", "压限器"), texts);
    K::button(KIT_SLOT(toolButton_comp_sw), frame_limiter, horizontalLayout_26,
              K::Look().fixedSize(50, 30).sheet(PageLooks::kSwitch3), QT_TRANSLATE_NOOP("OutputView", "开"), texts);
    K::vSpacer(verticalLayout_23, 20, 54, &verticalSpacer_comp);

    K::SliderRowDesign design;
    design.caption = K::Look().minSize(80, 0).maxSize(80, 20);
    design.value = K::Look().minSize(0, 20).maxSize(K::kOpen, 20);
    design.slider = K::Look().minSize(250, 20).maxSize(300, 20).sheet("");
    // Unlike the channel frame, these four rows name their slider slots directly, which fills the
    // DSlider fields the form declares for the compressor.
    const K::SliderRow rows[] = {
        {KIT_SLOT(verticalLayout_19), KIT_SLOT(horizontalLayout_13), KIT_SLOT(label_T_ATTACK),
         QT_TRANSLATE_NOOP("OutputView", "启动时间："), KIT_SLOT(label_Start_time),
         QT_TRANSLATE_NOOP("OutputView", "100Hz"), KIT_SLOT(horizontalSlider_Start_time), K::Range{0, 127, 0, 1, 0}},
        {KIT_SLOT(verticalLayout_20), KIT_SLOT(horizontalLayout_14), KIT_SLOT(label_T_RELEASE),
         QT_TRANSLATE_NOOP("OutputView", "释放时间："), KIT_SLOT(label_release),
         QT_TRANSLATE_NOOP("OutputView", "100Hz"), KIT_SLOT(horizontalSlider_release), K::Range{0, 127, 1, 10, 0}},
        {KIT_SLOT(verticalLayout_21), KIT_SLOT(horizontalLayout_15), KIT_SLOT(label_T_LIMIT),
         QT_TRANSLATE_NOOP("OutputView", "阀值："), KIT_SLOT(label_Limiter), QT_TRANSLATE_NOOP("OutputView", "100Hz"),
         KIT_SLOT(horizontalSlider_Limiter), K::Range{0, 56, 1, 10, 0}},
        {KIT_SLOT(verticalLayout_22), KIT_SLOT(horizontalLayout_16), KIT_SLOT(label_T_RATIO),
         QT_TRANSLATE_NOOP("OutputView", "比率："), KIT_SLOT(label_ratio), QT_TRANSLATE_NOOP("OutputView", "100Hz"),
         KIT_SLOT(horizontalSlider_ratio), K::Range{0, 100, 1, 10, 0}},
    };
    // One design serves all four rows, so caption, value and slider sizes are the same on every
    // compressor row.
    for (const K::SliderRow &row : rows)
        K::sliderRow(row, design, frame_limiter, verticalLayout_23, texts);
    K::addWidgetTo(horizontalLayout_24, frame_limiter);
}
