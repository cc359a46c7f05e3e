/*
 * Builds the whole widget tree of the SelectView form from constant tables rather than from one
 * block of code per widget, and then sets its texts. Each table row names Ui_SelectView members
 * through M(); create() makes the object, gives it that name and stores it in the member, and
 * get() reads members back, returning null for rows marked NO_MEMBER. setupUi builds a scrolling
 * row of sixteen link frames, each holding two input strips, followed by a separator and six side
 * strips. It then builds a stack of ten output pages, a column of ten page buttons and two
 * three-segment level bars. retranslateUi writes text into most of the members that setupUi
 * creates, so it must run after setupUi; setupUi calls it itself before showing page 0 and
 * connecting slots by name.
 */
#include "selectviewform.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>
#include <QtGui/QFont>

#include "pagelooks.h"

// Every object of the form is made by create(): it points the member at the
// new object and gives the object the member's name, so the two cannot drift
// apart. The tables below name members through M(), which pairs a member
// pointer with its spelling.

namespace {

// Names one Ui_SelectView member of type T in two forms: as a pointer to member, used to store or
// read the object, and as the spelling that becomes its object name. A row built with NO_MEMBER
// holds null in both and marks a control that a strip does not have.
template <class T>
struct UiMember {
    T *Ui_SelectView::*member;
    const char *name;
    // Tests only the member pointer. NO_MEMBER nulls the name at the same time, so in the tables
    // the two never disagree.
    bool exists() const { return member != nullptr; }
};

// Stringizing the argument makes the object name the member's own identifier. Because the member
// pointer must resolve, the compiler rejects any row that names a member Ui_SelectView does not
// declare.
#define M(name) {&Ui_SelectView::name, #name}
// A brace form that fits any UiMember<T>. Such a row must never reach create(), which dereferences
// the member pointer. Every caller either checks exists() first or only reaches rows that the
// tables fill.
#define NO_MEMBER {nullptr, nullptr}

// The parent goes to the constructor, so widgets join the Qt object tree at once, and a layout
// given a widget is installed as that widget's layout. Layouts meant for nesting are made with a
// null parent and adopted later by addLayout(). The object is named before it is stored, and the
// return value lets the builders chain calls.
template <class T>
T *create(Ui_SelectView &ui, const UiMember<T> &m, QWidget *parent)
{
    T *object = new T(parent);
    object->setObjectName(QString::fromLatin1(m.name));
    ui.*m.member = object;
    return object;
}

// Gives null for absent rows so that optional controls can be tested with an if. Rows the tables
// always fill are dereferenced directly by retranslateUi.
template <class T>
T *get(const Ui_SelectView &ui, const UiMember<T> &m)
{
    return m.exists() ? ui.*m.member : nullptr;
}

// The context SelectView is the one every QT_TRANSLATE_NOOP in the tables uses, so texts marked
// there for extraction find their translations here at run time. No disambiguation string is
// passed.
QString formText(const char *source)
{
    return QCoreApplication::translate("SelectView", source, nullptr);
}

// Equal to Qt's QWIDGETSIZE_MAX, the largest size a widget may have, so as a maximum it sets no
// bound. Most routines below spell the same value out as an integer.
const QSize kNoLimit(16777215, 16777215);

// ---- style sheets ------------------------------------------------------

const char kPageStyle[] = "QWidget#SelectView\n{\n\tbackground-color: rgb(60, 60, 60);\n}";
// Makes the strip scroll area see-through and borderless, and turns every QLabel inside it white,
// because a sheet reaches all child widgets. The horizontal scroll bar is 10 pixels high with a
// translucent rounded handle, an invisible track and tiny arrows.
const char kStripAreaStyle[] =
    "QScrollArea\n{\n\tbackground-color: rgba(60, 60, 60,0);\n\tborder:0px;\n}\n\nQLabel\n{\n\tcolor: rgb(255, 255, 255);\n}\n\n"
    "QScrollBar:horizontal {\n     border: 0px;\n\t background-color: rgba(255, 255, 255,0);\n     height: 10px;\n     margin: 0px 0px 0 0px;\n }\n"
    " QScrollBar::handle:horizontal {\n     background: rgba(0, 0, 0,80);\n\t border-radius:5px;\n     min-width: 20px;\n }\n"
    " QScrollBar::add-line:horizontal {\n     border: 0px;\n     background-color: rgba(255, 255, 255,0);\n     width: 10px;\n     subcontrol-position: right;\n     subcontrol-origin: margin;\n }\n\n"
    " QScrollBar::sub-line:horizontal {\n     border:0px;\n     background-color: rgba(255, 255, 255,0);\n     width: 20px;\n     subcontrol-position: left;\n     subcontrol-origin: margin;\n }\n\n"
    " QScrollBar:left-arrow:horizontal, QScrollBar::right-arrow:horizontal {\n     border: 0px;\n     width: 3px;\n     height: 3px;\n     \n }\n\n"
    " QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal {\n     background: none;\n }";
// The ID selector matches only the row widget. A plain QWidget rule would spread the transparent
// background to every strip inside it.
const char kStripRowStyle[] = "QWidget#scrollAreaWidgetContents\n{\n\tbackground-color: rgba(60, 60, 60,0);\n}";

// Gives each strip a rounded grey border and a solid background. QLabel derives from QFrame, so
// this rule also reaches the strip's labels unless their own sheets set border and background
// again, as the title, pan, level and blank sheets do.
const char kStripFrameStyle[] = "QFrame{\n\tbackground-color: rgb(60, 60,60);\n\tborder:1px solid rgb(100,100,100);\n\tborder-radius:6px;\n}\n\n";
// The comma before the alpha value is a full-width comma: the sheet is the
// form's own, byte for byte.
const char kTitleStyle[] = "QLabel{\n\tbackground-color: rgb(255, 255, 255\xef\xbc\x8c" "0);\n\tborder:0px;\n} ";
// Dark blue enter button with grey text, slightly lighter when hovered or pressed.
const char kEnterStyle[] =
    "QToolButton\n{\n\tborder: 1px solid rgb(50,50,50);\n    border-radius:4px;\n\tcolor: rgb(150,150, 150);\n\tbackground-color: rgb(0, 47, 83);\n}\n\n"
    "QToolButton:hover\n{\n\tbackground-color: rgb(0, 56, 100);\n}\n\nQToolButton:pressed\n{\n\tbackground-color: rgb(0, 56, 100);\n}";
// The BrightButtons mute look: solid red with black text, a lighter red on hover and no fill while
// pressed. Side strips and output pages always use it.
const char kRedMuteStyle[] =
    "QToolButton\n{\n\tborder: 1px solid gray;\n    border-radius: 3px;\n\tcolor: rgb(0, 0,0);\n\t\n\tbackground-color: rgb(229, 74, 74);\n}\n\n"
    "QToolButton:hover\n{\n\tbackground-color: rgb(255, 79, 79);\n}\n\nQToolButton:pressed\n{\n\tbackground-color: rgba(221, 242, 255,0);\n}";
// The DarkButtons mute look, dark red with grey text. In the table only the channel 1 row uses it.
const char kDarkRedMuteStyle[] =
    "QToolButton\n{\n\tborder: 1px solid rgb(50,50,50);\n    border-radius: 3px;\n\tcolor: rgb(150,150,150);\n\tbackground-color: rgb(83, 26, 26);\n}\n\n"
    "QToolButton:hover\n{\n\tbackground-color: rgb(100, 31, 31);\n}\n\nQToolButton:pressed\n{\n\tbackground-color: rgb(100, 31, 31);\n}";
// The ClearMute look has no fill at all; its border turns lighter on hover or press. Only the
// channel 2 row uses it.
const char kClearMuteStyle[] =
    "QToolButton\n{\n\tborder: 1px solid rgb(50,50,50);\n    border-radius: 3px;\n\tcolor: rgb(150,150,150);\n\tbackground-color: rgba(83, 26, 26,0);\n}\n\n"
    "QToolButton:hover\n{\n\tborder: 1px solid rgb(150,150,150);\n}\n\nQToolButton:pressed\n{\n\tborder: 1px solid rgb(150,150,150);\n}";
// The bright PFL look, solid yellow with black text. Every strip uses it except the channel 1 row.
const char kYellowPflStyle[] =
    "QToolButton\n{\n\tborder: 1px solid gray;\n    border-radius: 3px;\n\tcolor: rgb(0,0,0);\n\tbackground-color: rgb(223, 223, 89);\t\n}\n\n"
    "QToolButton:hover\n{\n\t\n\tbackground-color: rgb(241, 241, 96);\n}\n\nQToolButton:pressed\n{\n\tbackground-color: rgba(221, 242, 255,0);\n}";
// The dark PFL look, chosen only together with the dark mute look.
const char kDarkYellowPflStyle[] =
    "QToolButton\n{\n\tborder: 1px solid rgb(50,50,50);\n    border-radius: 3px;\n\tcolor: rgb(150,150,150);\n\tbackground-color: rgb(83, 83, 33);\n}\n\n"
    "QToolButton:hover\n{\n\n\tbackground-color: rgb(100, 100, 39);\n}\n\nQToolButton:pressed\n{\n\tbackground-color: rgb(100, 100, 39);\n}";
// The bright 48 V look, solid green. In this form only input strips have a 48 V button.
const char kGreen48VStyle[] =
    "QToolButton\n{\n    border-radius: 3px;\n\tborder: 1px solid gray;\n\tbackground-color: rgb(120, 239, 118);\n}\n\n"
    "QToolButton:hover\n{\n\t\n\tbackground-color: rgb(125, 248, 123);\n}\n\n\nQToolButton:pressed\n{\n\tbackground-color: rgba(230, 230, 230,0);\n}";
// The dark 48 V look, paired with the two other dark sheets in a DarkButtons row.
const char kDarkGreen48VStyle[] =
    "QToolButton\n{\n    border-radius: 3px;\n\tcolor:rgb(150,150,150);\n\tborder: 1px solid rgb(50,50,50);\n\tbackground-color: rgb(41, 83, 41);\n}\n\n"
    "QToolButton:hover\n{\n\t\n\tbackground-color: rgb(49, 100, 49);\n}\n\n\nQToolButton:pressed\n{\n\tbackground-color: rgb(49, 100, 49);\n}";
// A thin grey outline on a transparent background for the pan read-out above each pan control.
const char kPanLabelStyle[] =
    "QLabel{\n\tborder:1px solid rgb(194, 194, 194);\n\tborder-radius:2px;\n\tbackground-color: rgba(206, 206, 206,0);\n}\n";
// Horizontal pan control: a transparent 5-pixel groove, a 15 by 13 pixel handle drawn from a
// resource image and reaching 5 pixels above and below the groove, and grey page areas on either
// side of the handle.
const char kPanSliderStyle[] =
    "QSlider::groove:horizontal {\n        height:5px;\n\t\t\n\tbackground-color: rgba(255, 255, 255,0);\n}\n\n"
    "QSlider::handle:horizontal\n{\n        height:13px;\n        width:15px;\n\t\tmargin:-5px 0px;\n\tborder-image: url(:/new/prefix1/image/button2.png);\n }\n\n"
    " QSlider::add-page:horizontal {\n    margin-left:9px; \n\tbackground-color: rgb(100, 100,100);\n \tborder-radius:2px;\n }\n\n"
    " QSlider::sub-page:horizontal {\n      margin-right:10px; \n\t\tbackground-color: rgb(100, 100,100);\n     border-radius:2px;\n } \n";
// Used for routing frames that have no buttons, which are the effect strips'. These frames keep
// their 59 by 76 pixels but draw nothing.
const char kEmptyRoutingFrameStyle[] = "QFrame{\n\tbackground-color: rgba(50,50,50,0);\n\tborder:0px;\n\tborder-radius:3px;\n}";
// Grey routing button with rounded corners that turns green on hover or press.
const char kRoutingButtonStyle[] =
    "QToolButton\n{\n\tborder-radius: 3px;\n\tcolor: rgb(150,150,150);\n\tbackground-color: rgb(60, 60,60);\n}\n"
    "QToolButton:hover\n{\n\t\n\tbackground-color: rgb(49, 100, 49);\n}\n\n\nQToolButton:pressed\n{\n\tbackground-color: rgb(49, 100, 49);\n}";
// Outlined box for the level read-out that sits above each fader.
const char kLevelLabelStyle[] = "QLabel\n{\n\tborder:1px solid rgb(194, 194, 194);\n\tborder-radius:2px;\n}";
// Vertical fader: a 4-pixel black groove set in 20 pixels at each end, and a 40-pixel image
// handle. A second image is shown while the handle is hovered or has focus.
const char kFaderStyle[] =
    "QSlider::groove:vertical {\n            width: 4px;\n            background: rgb(0,0,0);\n\t\t\tborder-radius:2px;\n\tmargin: 20 0px;\n}\n\n"
    "QSlider::handle:vertical\n{\n    height:40px;\n    width:10px;\n\tmargin: -20 -11px;\n\tborder-image: url(:/new/prefix1/image/Fader.png);\n }\n\n"
    "QSlider::handle:vertical:focus\n{\n\tborder-image: url(:/new/prefix1/image/Fader_hover .png);\n}\n\n"
    "QSlider::handle:vertical:hover\n{\n\tborder-image: url(:/new/prefix1/image/Fader_hover .png);\n}\n\n";
// Black bar with a grey outline, placed between the last link frame and the stereo strip.
const char kSeparatorStyle[] =
    "QLabel{\n\t\n\tbackground-color: rgb(0, 0, 0);\n\tborder:1px solid rgb(100, 100, 100);\n\tborder-radius:20px;\n}\n\n\n\n";
// Placeholder labels, with no border and a transparent background. retranslateUi gives them all
// empty text.
const char kBlankLabelStyle[] =
    "QLabel{\n\tborder:0px;\n\tborder-radius:0px;\n\tcolor:rgb(189, 0, 0);\n\tbackground-color: rgba(206, 206, 206,0);\n}\n";
// Borderless frames and white labels throughout the output stack.
const char kStackStyle[] = "QFrame{\n\tborder:0px;\n}\n\nQLabel\n{\ncolor: rgb(255, 255, 255);\n}\n\n";
// Output strip frame: darker than the input strips, with a grey rule on its left edge and no top
// border.
const char kOutputStripStyle[] =
    "QFrame{\n\tbackground-color: rgb(40,40,40);\n\tborder-top:0px;\n\tborder-left:2px solid rgb(80,80,80);\n}";
// Left half of the joined pair on the bus pages. It is green with no right border, and the right
// half has no left border, so the two draw as one bar.
const char kRoutingLStyle[] =
    "QToolButton\n{\n    border-radius: 3px;\n\tborder: 1px solid gray;\n\tborder-right:0px;\n\tbackground-color: rgb(120, 239, 118);\n}\n\n"
    "QToolButton:hover\n{\n\t\n\tbackground-color: rgb(125, 248, 123);\n}\n\n\nQToolButton:pressed\n{\n\tbackground-color: rgba(230, 230, 230,0);\n}";
// Right half, the mirror of the left half's sheet, with the left border removed instead.
const char kRoutingRStyle[] =
    "QToolButton\n{\n    border-radius: 3px;\n\tborder: 1px solid gray;\n\tborder-left:0px;\n\tbackground-color: rgb(120, 239, 118);\n}\n\n"
    "QToolButton:hover\n{\n\t\n\tbackground-color: rgb(125, 248, 123);\n}\n\n\nQToolButton:pressed\n{\n\tbackground-color: rgba(230, 230, 230,0);\n}";
// The page selector column, with a grey rule on its left; makeSelector holds it at 55 pixels wide.
const char kSelectorAreaStyle[] =
    "QScrollArea\n{\n\tbackground-color: rgb(40,40,40);\n\tborder:0px;\n\tborder-left:1px solid rgb(80,80,80);\n\n}";
// Styles the content widget by ID and every QToolButton inside it. This is how the ten page
// buttons get their look, since makeSelector gives each of them an empty sheet of its own.
const char kSelectorContentStyle[] =
    "QWidget#scrollAreaWidgetContents_2\n{\n    background-color: rgb(40,40,40);\n\tborder:0px;\n}\n\n\n"
    "QToolButton\n{\n\tborder: 0px;\n\tborder-bottom:1px solid  rgb(80,80,80);\n\tcolor: rgb(150,150, 150);\n\tbackground-color: rgb(0, 47, 83);\n}\n\n"
    "QToolButton:hover\n{\n\tcolor: rgb(220,220, 220);\n\tborder-bottom:2px solid  rgb(220,220, 220);\n}";
// Frame around the two level bars, ruled at the top and left like the selector above it.
const char kLevelFrameStyle[] =
    "QFrame{\n\tbackground-color: rgb(40,40,40);\n\tborder:0px;\n\tborder-top:1px solid rgb(80,80,80);\n\tborder-left:1px solid rgb(80,80,80);\n}";
// The bar holder frames draw no border; the three segments supply the outline.
const char kBarHolderStyle[] = "QFrame\n{\n\tborder:0px;\n}";
// Top segment, with rounded top corners and no bottom border. The yellow segment below has neither
// top nor bottom border, and the green one has no top border, so stacked together the three draw
// one continuous outline. Each has a translucent track and a solid chunk.
const char kRedSegmentStyle[] =
    "QProgressBar {\n\t\ntext-align: center;\nborder: 1px solid grey;\nborder-top-right-radius: 7px;\nborder-top-left-radius: 7px;\nborder-bottom:0px;\nbackground-color: rgba(255, 0, 0,50);\n}\n"
    "QProgressBar::chunk\n{   \n\tbackground-color: rgb(220, 0, 0);\n\tborder-top-right-radius: 6px;\n   border-top-left-radius: 6px;\n}";
// Middle segment, square-cornered; see the red segment for how the borders join.
const char kYellowSegmentStyle[] =
    "QProgressBar {\ntext-align: center;\nborder: 1px solid grey;\nborder-top:0px;\nborder-bottom:0px;\nborder-radius: 0px;\nbackground-color: rgba(255, 255, 0,50);\n}\n"
    "QProgressBar::chunk\n{   \n\tbackground-color: rgb(220, 220, 0);\n}\n";
// Bottom segment; its bottom border closes the shared outline.
const char kGreenSegmentStyle[] =
    "QProgressBar {\t\ntext-align: center;\nborder: 1px solid grey;\nborder-radius: 0px;\nborder-top:0px;\nbackground-color: rgba(0, 255, 0 , 50);\n}\n"
    "QProgressBar::chunk\n{   \n\tbackground-color: rgb(0, 220, 0);\n}\n";

// ---- tables --------------------------------------------------------------

struct MeterColumn {
    // The five parts of one meter column as makeMeterColumn builds it: container widget, its grid,
    // an empty widget above, the meter, and an empty widget below. A column whose members are all
    // NO_MEMBER, as NO_METER gives, is not built.
    UiMember<QWidget> column;
    UiMember<QGridLayout> grid;
    UiMember<QWidget> top;
    UiMember<Vumeter2> meter;
    UiMember<QWidget> bottom;
};

// Selects the mute, PFL and 48 V sheets of an input strip in makeInputStrip. In kInputStrips only
// the channel 2 row is ClearMute and only the channel 1 row is DarkButtons; every other row is
// BrightButtons.
enum ButtonLook {
    BrightButtons, // red mute, yellow PFL, green 48 V
    DarkButtons,   // dark red, dark yellow, dark green
    ClearMute      // clear mute button, bright PFL and 48 V
};

// One mono input strip. The rows stand in build order: in the first link
// frame channel 2 is built before channel 1, in every later one the odd
// channel comes first. The build order is the keyboard focus order.
struct InputStrip {
    int channel;
    int column; // grid column inside the link frame
    const char *title;
    UiMember<QFrame> frame;
    UiMember<QVBoxLayout> layout;
    UiMember<QLabel> titleLabel;
    UiMember<QToolButton> buttons[4]; // enter, mute, PFL, 48 V
    UiMember<QVBoxLayout> panBlock;
    UiMember<QLabel> panLabel;
    UiMember<DSlider> pan;
    UiMember<QFrame> routing;
    UiMember<QVBoxLayout> routingLayout;
    UiMember<QHBoxLayout> routingRows[3];
    UiMember<QToolButton> routes[6]; // L, R, SUB1 to SUB4
    UiMember<QLabel> level;
    UiMember<QGridLayout> faderBlock;
    UiMember<DSlider> fader;
    MeterColumn meter;
    // Starting slider positions handed to makeFader and makePan, whose ranges run 0 to 250 and 0
    // to 200. The channel 1 row starts at 0 and 60; every other row starts at 50 and 50.
    int faderValue;
    int panValue;
    bool panLabelFixed;   // read-out 60 pixels wide instead of the strip's inner width
    int faderSpacing;     // -1: left to the layout
    bool faderStretch;    // columns stretch 10 (fader) : 1 (meter)
    // Read only to pick the three button sheets; see ButtonLook.
    ButtonLook look;
};

// Thirty-two rows, two per link frame: frame k receives rows 2k and 2k + 1. The fourth frame, k =
// 3, gets rows 6 and 7, which are channels 7 and 8. Each row's column field places it left or
// right whatever its row order. Channel n uses vumeter_in_L_ numbered n − 1. panLabelFixed is set
// for channels 1 to 9 only. Only the first two rows set a fader spacing, and only channel 1 sets
// column stretch.
const InputStrip kInputStrips[] = {
    {2, 1, QT_TRANSLATE_NOOP("SelectView", "通道2"), M(frame_4), M(verticalLayout_CH2), M(label_T_CH2),
     {M(toolButton_enter_CH2), M(toolButton_mute_CH2), M(toolButton_PFL_CH2), M(toolButton_48V_CH2)},
     M(verticalLayout_CH2_Pan), M(label_CH2_PAN), M(horizontalSlider_CH2_Pan), M(frame_sned_2), M(verticalLayout_CH2_send),
     {M(horizontalLayout_CH2_send1), M(horizontalLayout_CH2_send2), M(horizontalLayout_CH2_send3)},
     {M(toolButton_CH2_L), M(toolButton_CH2_R), M(toolButton_CH2_SUB1), M(toolButton_CH2_SUB2), M(toolButton_CH2_SUB3), M(toolButton_CH2_SUB4)},
     M(label_CH2), M(gridLayout_CH2_Fader), M(horizontalSlider_CH2),
     {M(gridWidget_CH2), M(gridLayout_CH2_Meter), M(widget_CH2_top), M(vumeter_in_L_1), M(widget_CH2_bottom)},
     50, 50, true, 6, false, ClearMute},
    {1, 0, QT_TRANSLATE_NOOP("SelectView", "通道1"), M(frame_3), M(verticalLayout_CH1), M(label_T_CH1),
     {M(toolButton_enter_CH1), M(toolButton_mute_CH1), M(toolButton_PFL_CH1), M(toolButton_48V_CH1)},
     M(verticalLayout_CH1_Pan), M(label_CH1_PAN), M(horizontalSlider_CH1_Pan), M(frame_sned), M(verticalLayout_CH1_send),
     {M(horizontalLayout_CH1_send1), M(horizontalLayout_CH1_send2), M(horizontalLayout_CH1_send3)},
     {M(toolButton_CH1_L), M(toolButton_CH1_R), M(toolButton_CH1_SUB1), M(toolButton_CH1_SUB2), M(toolButton_CH1_SUB3), M(toolButton_CH1_SUB4)},
     M(label_CH1), M(gridLayout_CH1_Fader), M(horizontalSlider_CH1),
     {M(gridWidget_CH1), M(gridLayout_CH1_Meter), M(widget_CH1_top), M(vumeter_in_L_0), M(widget_CH1_bottom)},
     0, 60, true, 6, true, DarkButtons},
    {3, 0, QT_TRANSLATE_NOOP("SelectView", "通道3"), M(frame_6), M(verticalLayout_CH3), M(label_T_CH3),
     {M(toolButton_enter_CH3), M(toolButton_mute_CH3), M(toolButton_PFL_CH3), M(toolButton_48V_CH3)},
     M(verticalLayout_CH3_Pan), M(label_CH3_PAN), M(horizontalSlider_CH3_Pan), M(frame_sned_3), M(verticalLayout_CH3_send),
     {M(horizontalLayout_CH3_send1), M(horizontalLayout_CH3_send2), M(horizontalLayout_CH3_send3)},
     {M(toolButton_CH3_L), M(toolButton_CH3_R), M(toolButton_CH3_SUB1), M(toolButton_CH3_SUB2), M(toolButton_CH3_SUB3), M(toolButton_CH3_SUB4)},
     M(label_CH3), M(gridLayout_CH3_Fader), M(horizontalSlider_CH3),
     {M(gridWidget_CH3), M(gridLayout_CH3_Meter), M(widget_CH3_top), M(vumeter_in_L_2), M(widget_CH3_bottom)},
     50, 50, true, -1, false, BrightButtons},
    {4, 1, QT_TRANSLATE_NOOP("SelectView", "通道4"), M(frame_5), M(verticalLayout_CH4), M(label_T_CH4),
     {M(toolButton_enter_CH4), M(toolButton_mute_CH4), M(toolButton_PFL_CH4), M(toolButton_48V_CH4)},
     M(verticalLayout_CH4_Pan), M(label_CH4_PAN), M(horizontalSlider_CH4_Pan), M(frame_sned_4), M(verticalLayout_CH4_send),
     {M(horizontalLayout_CH4_send1), M(horizontalLayout_CH4_send2), M(horizontalLayout_CH4_send3)},
     {M(toolButton_CH4_L), M(toolButton_CH4_R), M(toolButton_CH4_SUB1), M(toolButton_CH4_SUB2), M(toolButton_CH4_SUB3), M(toolButton_CH4_SUB4)},
     M(label_CH4), M(gridLayout_CH4_Fader), M(horizontalSlider_CH4),
     {M(gridWidget_CH4), M(gridLayout_CH4_Meter), M(widget_CH4_top), M(vumeter_in_L_3), M(widget_CH4_bottom)},
     50, 50, true, -1, false, BrightButtons},
    {5, 0, QT_TRANSLATE_NOOP("SelectView", "通道5"), M(frame_8), M(verticalLayout_CH5), M(label_T_CH5),
     {M(toolButton_enter_CH5), M(toolButton_mute_CH5), M(toolButton_PFL_CH5), M(toolButton_48V_CH5)},
     M(verticalLayout_CH5_Pan), M(label_CH5_PAN), M(horizontalSlider_CH5_Pan), M(frame_sned_5), M(verticalLayout_CH5_send),
     {M(horizontalLayout_CH5_send1), M(horizontalLayout_CH5_send2), M(horizontalLayout_CH5_send3)},
     {M(toolButton_CH5_L), M(toolButton_CH5_R), M(toolButton_CH5_SUB1), M(toolButton_CH5_SUB2), M(toolButton_CH5_SUB3), M(toolButton_CH5_SUB4)},
     M(label_CH5), M(gridLayout_CH5_Fader), M(horizontalSlider_CH5),
     {M(gridWidget_CH5), M(gridLayout_CH5_Meter), M(widget_CH5_top), M(vumeter_in_L_4), M(widget_CH5_bottom)},
     50, 50, true, -1, false, BrightButtons},
    {6, 1, QT_TRANSLATE_NOOP("SelectView", "通道6"), M(frame_9), M(verticalLayout_CH6), M(label_T_CH6),
     {M(toolButton_enter_CH6), M(toolButton_mute_CH6), M(toolButton_PFL_CH6), M(toolButton_48V_CH6)},
     M(verticalLayout_CH6_Pan), M(label_CH6_PAN), M(horizontalSlider_CH6_Pan), M(frame_sned_6), M(verticalLayout_CH6_send),
     {M(horizontalLayout_CH6_send1), M(horizontalLayout_CH6_send2), M(horizontalLayout_CH6_send3)},
     {M(toolButton_CH6_L), M(toolButton_CH6_R), M(toolButton_CH6_SUB1), M(toolButton_CH6_SUB2), M(toolButton_CH6_SUB3), M(toolButton_CH6_SUB4)},
     M(label_CH6), M(gridLayout_CH6_Fader), M(horizontalSlider_CH6),
     {M(gridWidget_CH6), M(gridLayout_CH6_Meter), M(widget_CH6_top), M(vumeter_in_L_5), M(widget_CH6_bottom)},
     50, 50, true, -1, false, BrightButtons},
    {7, 0, QT_TRANSLATE_NOOP("SelectView", "通道7"), M(frame_10), M(verticalLayout_CH7), M(label_T_CH7),
     {M(toolButton_enter_CH7), M(toolButton_mute_CH7), M(toolButton_PFL_CH7), M(toolButton_48V_CH7)},
     M(verticalLayout_CH7_Pan), M(label_CH7_PAN), M(horizontalSlider_CH7_Pan), M(frame_sned_7), M(verticalLayout_CH7_send),
     {M(horizontalLayout_CH7_send1), M(horizontalLayout_CH7_send2), M(horizontalLayout_CH7_send3)},
     {M(toolButton_CH7_L), M(toolButton_CH7_R), M(toolButton_CH7_SUB1), M(toolButton_CH7_SUB2), M(toolButton_CH7_SUB3), M(toolButton_CH7_SUB4)},
     M(label_CH7), M(gridLayout_CH7_Fader), M(horizontalSlider_CH7),
     {M(gridWidget_CH7), M(gridLayout_CH7_Meter), M(widget_CH7_top), M(vumeter_in_L_6), M(widget_CH7_bottom)},
     50, 50, true, -1, false, BrightButtons},
    {8, 1, QT_TRANSLATE_NOOP("SelectView", "通道8"), M(frame_11), M(verticalLayout_CH8), M(label_T_CH8),
     {M(toolButton_enter_CH8), M(toolButton_mute_CH8), M(toolButton_PFL_CH8), M(toolButton_48V_CH8)},
     M(verticalLayout_CH8_Pan), M(label_CH8_PAN), M(horizontalSlider_CH8_Pan), M(frame_sned_8), M(verticalLayout_CH8_send),
     {M(horizontalLayout_CH8_send1), M(horizontalLayout_CH8_send2), M(horizontalLayout_CH8_send3)},
     {M(toolButton_CH8_L), M(toolButton_CH8_R), M(toolButton_CH8_SUB1), M(toolButton_CH8_SUB2), M(toolButton_CH8_SUB3), M(toolButton_CH8_SUB4)},
     M(label_CH8), M(gridLayout_CH8_Fader), M(horizontalSlider_CH8),
     {M(gridWidget_CH8), M(gridLayout_CH8_Meter), M(widget_CH8_top), M(vumeter_in_L_7), M(widget_CH8_bottom)},
     50, 50, true, -1, false, BrightButtons},
    {9, 0, QT_TRANSLATE_NOOP("SelectView", "通道9"), M(frame_12), M(verticalLayout_CH9), M(label_T_CH9),
     {M(toolButton_enter_CH9), M(toolButton_mute_CH9), M(toolButton_PFL_CH9), M(toolButton_48V_CH9)},
     M(verticalLayout_CH9_Pan), M(label_CH9_PAN), M(horizontalSlider_CH9_Pan), M(frame_sned_9), M(verticalLayout_CH9_send),
     {M(horizontalLayout_CH9_send1), M(horizontalLayout_CH9_send2), M(horizontalLayout_CH9_send3)},
     {M(toolButton_CH9_L), M(toolButton_CH9_R), M(toolButton_CH9_SUB1), M(toolButton_CH9_SUB2), M(toolButton_CH9_SUB3), M(toolButton_CH9_SUB4)},
     M(label_CH9), M(gridLayout_CH9_Fader), M(horizontalSlider_CH9),
     {M(gridWidget_CH9), M(gridLayout_CH9_Meter), M(widget_CH9_top), M(vumeter_in_L_8), M(widget_CH9_bottom)},
     50, 50, true, -1, false, BrightButtons},
    {10, 1, QT_TRANSLATE_NOOP("SelectView", "通道10"), M(frame_13), M(verticalLayout_CH10), M(label_T_CH10),
     {M(toolButton_enter_CH10), M(toolButton_mute_CH10), M(toolButton_PFL_CH10), M(toolButton_48V_CH10)},
     M(verticalLayout_CH10_Pan), M(label_CH10_PAN), M(horizontalSlider_CH10_Pan), M(frame_sned_10), M(verticalLayout_CH10_send),
     {M(horizontalLayout_CH10_send1), M(horizontalLayout_CH10_send2), M(horizontalLayout_CH10_send3)},
     {M(toolButton_CH10_L), M(toolButton_CH10_R), M(toolButton_CH10_SUB1), M(toolButton_CH10_SUB2), M(toolButton_CH10_SUB3), M(toolButton_CH10_SUB4)},
     M(label_CH10), M(gridLayout_CH10_Fader), M(horizontalSlider_CH10),
     {M(gridWidget_CH10), M(gridLayout_CH10_Meter), M(widget_CH10_top), M(vumeter_in_L_9), M(widget_CH10_bottom)},
     50, 50, false, -1, false, BrightButtons},
    {11, 0, QT_TRANSLATE_NOOP("SelectView", "通道11"), M(frame_14), M(verticalLayout_CH11), M(label_T_CH11),
     {M(toolButton_enter_CH11), M(toolButton_mute_CH11), M(toolButton_PFL_CH11), M(toolButton_48V_CH11)},
     M(verticalLayout_CH11_Pan), M(label_CH11_PAN), M(horizontalSlider_CH11_Pan), M(frame_sned_11), M(verticalLayout_CH11_send),
     {M(horizontalLayout_CH11_send1), M(horizontalLayout_CH11_send2), M(horizontalLayout_CH11_send3)},
     {M(toolButton_CH11_L), M(toolButton_CH11_R), M(toolButton_CH11_SUB1), M(toolButton_CH11_SUB2), M(toolButton_CH11_SUB3), M(toolButton_CH11_SUB4)},
     M(label_CH11), M(gridLayout_CH11_Fader), M(horizontalSlider_CH11),
     {M(gridWidget_CH11), M(gridLayout_CH11_Meter), M(widget_CH11_top), M(vumeter_in_L_10), M(widget_CH11_bottom)},
     50, 50, false, -1, false, BrightButtons},
    {12, 1, QT_TRANSLATE_NOOP("SelectView", "通道12"), M(frame_15), M(verticalLayout_CH12), M(label_T_CH12),
     {M(toolButton_enter_CH12), M(toolButton_mute_CH12), M(toolButton_PFL_CH12), M(toolButton_48V_CH12)},
     M(verticalLayout_CH12_Pan), M(label_CH12_PAN), M(horizontalSlider_CH12_Pan), M(frame_sned_12), M(verticalLayout_CH12_send),
     {M(horizontalLayout_CH12_send1), M(horizontalLayout_CH12_send2), M(horizontalLayout_CH12_send3)},
     {M(toolButton_CH12_L), M(toolButton_CH12_R), M(toolButton_CH12_SUB1), M(toolButton_CH12_SUB2), M(toolButton_CH12_SUB3), M(toolButton_CH12_SUB4)},
     M(label_CH12), M(gridLayout_CH12_Fader), M(horizontalSlider_CH12),
     {M(gridWidget_CH12), M(gridLayout_CH12_Meter), M(widget_CH12_top), M(vumeter_in_L_11), M(widget_CH12_bottom)},
     50, 50, false, -1, false, BrightButtons},
    {13, 0, QT_TRANSLATE_NOOP("SelectView", "通道13"), M(frame_29), M(verticalLayout_CH13), M(label_T_CH13),
     {M(toolButton_enter_CH13), M(toolButton_mute_CH13), M(toolButton_PFL_CH13), M(toolButton_48V_CH13)},
     M(verticalLayout_CH13_Pan), M(label_CH13_PAN), M(horizontalSlider_CH13_Pan), M(frame_sned_13), M(verticalLayout_CH13_send),
     {M(horizontalLayout_CH13_send1), M(horizontalLayout_CH13_send2), M(horizontalLayout_CH13_send3)},
     {M(toolButton_CH13_L), M(toolButton_CH13_R), M(toolButton_CH13_SUB1), M(toolButton_CH13_SUB2), M(toolButton_CH13_SUB3), M(toolButton_CH13_SUB4)},
     M(label_CH13), M(gridLayout_CH13_Fader), M(horizontalSlider_CH13),
     {M(gridWidget_CH13), M(gridLayout_CH13_Meter), M(widget_CH13_top), M(vumeter_in_L_12), M(widget_CH13_bottom)},
     50, 50, false, -1, false, BrightButtons},
    {14, 1, QT_TRANSLATE_NOOP("SelectView", "通道14"), M(frame_30), M(verticalLayout_CH14), M(label_T_CH14),
     {M(toolButton_enter_CH14), M(toolButton_mute_CH14), M(toolButton_PFL_CH14), M(toolButton_48V_CH14)},
     M(verticalLayout_CH14_Pan), M(label_CH14_PAN), M(horizontalSlider_CH14_Pan), M(frame_sned_14), M(verticalLayout_CH14_send),
     {M(horizontalLayout_CH14_send1), M(horizontalLayout_CH14_send2), M(horizontalLayout_CH14_send3)},
     {M(toolButton_CH14_L), M(toolButton_CH14_R), M(toolButton_CH14_SUB1), M(toolButton_CH14_SUB2), M(toolButton_CH14_SUB3), M(toolButton_CH14_SUB4)},
     M(label_CH14), M(gridLayout_CH14_Fader), M(horizontalSlider_CH14),
     {M(gridWidget_CH14), M(gridLayout_CH14_Meter), M(widget_CH14_top), M(vumeter_in_L_13), M(widget_CH14_bottom)},
     50, 50, false, -1, false, BrightButtons},
    {15, 0, QT_TRANSLATE_NOOP("SelectView", "通道15"), M(frame_32), M(verticalLayout_CH15), M(label_T_CH15),
     {M(toolButton_enter_CH15), M(toolButton_mute_CH15), M(toolButton_PFL_CH15), M(toolButton_48V_CH15)},
     M(verticalLayout_CH15_Pan), M(label_CH15_PAN), M(horizontalSlider_CH15_Pan), M(frame_sned_15), M(verticalLayout_CH15_send),
     {M(horizontalLayout_CH15_send1), M(horizontalLayout_CH15_send2), M(horizontalLayout_CH15_send3)},
     {M(toolButton_CH15_L), M(toolButton_CH15_R), M(toolButton_CH15_SUB1), M(toolButton_CH15_SUB2), M(toolButton_CH15_SUB3), M(toolButton_CH15_SUB4)},
     M(label_CH15), M(gridLayout_CH15_Fader), M(horizontalSlider_CH15),
     {M(gridWidget_CH15), M(gridLayout_CH15_Meter), M(widget_CH15_top), M(vumeter_in_L_14), M(widget_CH15_bottom)},
     50, 50, false, -1, false, BrightButtons},
    {16, 1, QT_TRANSLATE_NOOP("SelectView", "通道16"), M(frame_31), M(verticalLayout_CH16), M(label_T_CH16),
     {M(toolButton_enter_CH16), M(toolButton_mute_CH16), M(toolButton_PFL_CH16), M(toolButton_48V_CH16)},
     M(verticalLayout_CH16_Pan), M(label_CH16_PAN), M(horizontalSlider_CH16_Pan), M(frame_sned_16), M(verticalLayout_CH16_send),
     {M(horizontalLayout_CH16_send1), M(horizontalLayout_CH16_send2), M(horizontalLayout_CH16_send3)},
     {M(toolButton_CH16_L), M(toolButton_CH16_R), M(toolButton_CH16_SUB1), M(toolButton_CH16_SUB2), M(toolButton_CH16_SUB3), M(toolButton_CH16_SUB4)},
     M(label_CH16), M(gridLayout_CH16_Fader), M(horizontalSlider_CH16),
     {M(gridWidget_CH16), M(gridLayout_CH16_Meter), M(widget_CH16_top), M(vumeter_in_L_15), M(widget_CH16_bottom)},
     50, 50, false, -1, false, BrightButtons},
    {17, 0, QT_TRANSLATE_NOOP("SelectView", "通道17"), M(frame_33), M(verticalLayout_CH17), M(label_T_CH17),
     {M(toolButton_enter_CH17), M(toolButton_mute_CH17), M(toolButton_PFL_CH17), M(toolButton_48V_CH17)},
     M(verticalLayout_CH17_Pan), M(label_CH17_PAN), M(horizontalSlider_CH17_Pan), M(frame_sned_17), M(verticalLayout_CH17_send),
     {M(horizontalLayout_CH17_send1), M(horizontalLayout_CH17_send2), M(horizontalLayout_CH17_send3)},
     {M(toolButton_CH17_L), M(toolButton_CH17_R), M(toolButton_CH17_SUB1), M(toolButton_CH17_SUB2), M(toolButton_CH17_SUB3), M(toolButton_CH17_SUB4)},
     M(label_CH17), M(gridLayout_CH17_Fader), M(horizontalSlider_CH17),
     {M(gridWidget_CH17), M(gridLayout_CH17_Meter), M(widget_CH17_top), M(vumeter_in_L_16), M(widget_CH17_bottom)},
     50, 50, false, -1, false, BrightButtons},
    {18, 1, QT_TRANSLATE_NOOP("SelectView", "通道18"), M(frame_36), M(verticalLayout_CH18), M(label_T_CH18),
     {M(toolButton_enter_CH18), M(toolButton_mute_CH18), M(toolButton_PFL_CH18), M(toolButton_48V_CH18)},
     M(verticalLayout_CH18_Pan), M(label_CH18_PAN), M(horizontalSlider_CH18_Pan), M(frame_sned_18), M(verticalLayout_CH18_send),
     {M(horizontalLayout_CH18_send1), M(horizontalLayout_CH18_send2), M(horizontalLayout_CH18_send3)},
     {M(toolButton_CH18_L), M(toolButton_CH18_R), M(toolButton_CH18_SUB1), M(toolButton_CH18_SUB2), M(toolButton_CH18_SUB3), M(toolButton_CH18_SUB4)},
     M(label_CH18), M(gridLayout_CH18_Fader), M(horizontalSlider_CH18),
     {M(gridWidget_CH18), M(gridLayout_CH18_Meter), M(widget_CH18_top), M(vumeter_in_L_17), M(widget_CH18_bottom)},
     50, 50, false, -1, false, BrightButtons},
    {19, 0, QT_TRANSLATE_NOOP("SelectView", "通道19"), M(frame_35), M(verticalLayout_CH19), M(label_T_CH19),
     {M(toolButton_enter_CH19), M(toolButton_mute_CH19), M(toolButton_PFL_CH19), M(toolButton_48V_CH19)},
     M(verticalLayout_CH19_Pan), M(label_CH19_PAN), M(horizontalSlider_CH19_Pan), M(frame_sned_19), M(verticalLayout_CH19_send),
     {M(horizontalLayout_CH19_send1), M(horizontalLayout_CH19_send2), M(horizontalLayout_CH19_send3)},
     {M(toolButton_CH19_L), M(toolButton_CH19_R), M(toolButton_CH19_SUB1), M(toolButton_CH19_SUB2), M(toolButton_CH19_SUB3), M(toolButton_CH19_SUB4)},
     M(label_CH19), M(gridLayout_CH19_Fader), M(horizontalSlider_CH19),
     {M(gridWidget_CH19), M(gridLayout_CH19_Meter), M(widget_CH19_top), M(vumeter_in_L_18), M(widget_CH19_bottom)},
     50, 50, false, -1, false, BrightButtons},
    {20, 1, QT_TRANSLATE_NOOP("SelectView", "通道20"), M(frame_34), M(verticalLayout_CH20), M(label_T_CH20),
     {M(toolButton_enter_CH20), M(toolButton_mute_CH20), M(toolButton_PFL_CH20), M(toolButton_48V_CH20)},
     M(verticalLayout_CH20_Pan), M(label_CH20_PAN), M(horizontalSlider_CH20_Pan), M(frame_sned_20), M(verticalLayout_CH20_send),
     {M(horizontalLayout_CH20_send1), M(horizontalLayout_CH20_send2), M(horizontalLayout_CH20_send3)},
     {M(toolButton_CH20_L), M(toolButton_CH20_R), M(toolButton_CH20_SUB1), M(toolButton_CH20_SUB2), M(toolButton_CH20_SUB3), M(toolButton_CH20_SUB4)},
     M(label_CH20), M(gridLayout_CH20_Fader), M(horizontalSlider_CH20),
     {M(gridWidget_CH20), M(gridLayout_CH20_Meter), M(widget_CH20_top), M(vumeter_in_L_19), M(widget_CH20_bottom)},
     50, 50, false, -1, false, BrightButtons},
    {21, 0, QT_TRANSLATE_NOOP("SelectView", "通道21"), M(frame_37), M(verticalLayout_CH21), M(label_T_CH21),
     {M(toolButton_enter_CH21), M(toolButton_mute_CH21), M(toolButton_PFL_CH21), M(toolButton_48V_CH21)},
     M(verticalLayout_CH21_Pan), M(label_CH21_PAN), M(horizontalSlider_CH21_Pan), M(frame_sned_21), M(verticalLayout_CH21_send),
     {M(horizontalLayout_CH21_send1), M(horizontalLayout_CH21_send2), M(horizontalLayout_CH21_send3)},
     {M(toolButton_CH21_L), M(toolButton_CH21_R), M(toolButton_CH21_SUB1), M(toolButton_CH21_SUB2), M(toolButton_CH21_SUB3), M(toolButton_CH21_SUB4)},
     M(label_CH21), M(gridLayout_CH21_Fader), M(horizontalSlider_CH21),
     {M(gridWidget_CH21), M(gridLayout_CH21_Meter), M(widget_CH21_top), M(vumeter_in_L_20), M(widget_CH21_bottom)},
     50, 50, false, -1, false, BrightButtons},
    {22, 1, QT_TRANSLATE_NOOP("SelectView", "通道22"), M(frame_38), M(verticalLayout_CH22), M(label_T_CH22),
     {M(toolButton_enter_CH22), M(toolButton_mute_CH22), M(toolButton_PFL_CH22), M(toolButton_48V_CH22)},
     M(verticalLayout_CH22_Pan), M(label_CH22_PAN), M(horizontalSlider_CH22_Pan), M(frame_sned_22), M(verticalLayout_CH22_send),
     {M(horizontalLayout_CH22_send1), M(horizontalLayout_CH22_send2), M(horizontalLayout_CH22_send3)},
     {M(toolButton_CH22_L), M(toolButton_CH22_R), M(toolButton_CH22_SUB1), M(toolButton_CH22_SUB2), M(toolButton_CH22_SUB3), M(toolButton_CH22_SUB4)},
     M(label_CH22), M(gridLayout_CH22_Fader), M(horizontalSlider_CH22),
     {M(gridWidget_CH22), M(gridLayout_CH22_Meter), M(widget_CH22_top), M(vumeter_in_L_21), M(widget_CH22_bottom)},
     50, 50, false, -1, false, BrightButtons},
    {23, 0, QT_TRANSLATE_NOOP("SelectView", "通道23"), M(frame_39), M(verticalLayout_CH23), M(label_T_CH23),
     {M(toolButton_enter_CH23), M(toolButton_mute_CH23), M(toolButton_PFL_CH23), M(toolButton_48V_CH23)},
     M(verticalLayout_CH23_Pan), M(label_CH23_PAN), M(horizontalSlider_CH23_Pan), M(frame_sned_23), M(verticalLayout_CH23_send),
     {M(horizontalLayout_CH23_send1), M(horizontalLayout_CH23_send2), M(horizontalLayout_CH23_send3)},
     {M(toolButton_CH23_L), M(toolButton_CH23_R), M(toolButton_CH23_SUB1), M(toolButton_CH23_SUB2), M(toolButton_CH23_SUB3), M(toolButton_CH23_SUB4)},
     M(label_CH23), M(gridLayout_CH23_Fader), M(horizontalSlider_CH23),
     {M(gridWidget_CH23), M(gridLayout_CH23_Meter), M(widget_CH23_top), M(vumeter_in_L_22), M(widget_CH23_bottom)},
     50, 50, false, -1, false, BrightButtons},
    {24, 1, QT_TRANSLATE_NOOP("SelectView", "通道24"), M(frame_40), M(verticalLayout_CH24), M(label_T_CH24),
     {M(toolButton_enter_CH24), M(toolButton_mute_CH24), M(toolButton_PFL_CH24), M(toolButton_48V_CH24)},
     M(verticalLayout_CH24_Pan), M(label_CH24_PAN), M(horizontalSlider_CH24_Pan), M(frame_sned_24), M(verticalLayout_CH24_send),
     {M(horizontalLayout_CH24_send1), M(horizontalLayout_CH24_send2), M(horizontalLayout_CH24_send3)},
     {M(toolButton_CH24_L), M(toolButton_CH24_R), M(toolButton_CH24_SUB1), M(toolButton_CH24_SUB2), M(toolButton_CH24_SUB3), M(toolButton_CH24_SUB4)},
     M(label_CH24), M(gridLayout_CH24_Fader), M(horizontalSlider_CH24),
     {M(gridWidget_CH24), M(gridLayout_CH24_Meter), M(widget_CH24_top), M(vumeter_in_L_23), M(widget_CH24_bottom)},
     50, 50, false, -1, false, BrightButtons},
    {25, 0, QT_TRANSLATE_NOOP("SelectView", "通道25"), M(frame_41), M(verticalLayout_CH25), M(label_T_CH25),
     {M(toolButton_enter_CH25), M(toolButton_mute_CH25), M(toolButton_PFL_CH25), M(toolButton_48V_CH25)},
     M(verticalLayout_CH25_Pan), M(label_CH25_PAN), M(horizontalSlider_CH25_Pan), M(frame_sned_25), M(verticalLayout_CH25_send),
     {M(horizontalLayout_CH25_send1), M(horizontalLayout_CH25_send2), M(horizontalLayout_CH25_send3)},
     {M(toolButton_CH25_L), M(toolButton_CH25_R), M(toolButton_CH25_SUB1), M(toolButton_CH25_SUB2), M(toolButton_CH25_SUB3), M(toolButton_CH25_SUB4)},
     M(label_CH25), M(gridLayout_CH25_Fader), M(horizontalSlider_CH25),
     {M(gridWidget_CH25), M(gridLayout_CH25_Meter), M(widget_CH25_top), M(vumeter_in_L_24), M(widget_CH25_bottom)},
     50, 50, false, -1, false, BrightButtons},
    {26, 1, QT_TRANSLATE_NOOP("SelectView", "通道26"), M(frame_42), M(verticalLayout_CH26), M(label_T_CH26),
     {M(toolButton_enter_CH26), M(toolButton_mute_CH26), M(toolButton_PFL_CH26), M(toolButton_48V_CH26)},
     M(verticalLayout_CH26_Pan), M(label_CH26_PAN), M(horizontalSlider_CH26_Pan), M(frame_sned_26), M(verticalLayout_CH26_send),
     {M(horizontalLayout_CH26_send1), M(horizontalLayout_CH26_send2), M(horizontalLayout_CH26_send3)},
     {M(toolButton_CH26_L), M(toolButton_CH26_R), M(toolButton_CH26_SUB1), M(toolButton_CH26_SUB2), M(toolButton_CH26_SUB3), M(toolButton_CH26_SUB4)},
     M(label_CH26), M(gridLayout_CH26_Fader), M(horizontalSlider_CH26),
     {M(gridWidget_CH26), M(gridLayout_CH26_Meter), M(widget_CH26_top), M(vumeter_in_L_25), M(widget_CH26_bottom)},
     50, 50, false, -1, false, BrightButtons},
    {27, 0, QT_TRANSLATE_NOOP("SelectView", "通道27"), M(frame_43), M(verticalLayout_CH27), M(label_T_CH27),
     {M(toolButton_enter_CH27), M(toolButton_mute_CH27), M(toolButton_PFL_CH27), M(toolButton_48V_CH27)},
     M(verticalLayout_CH27_Pan), M(label_CH27_PAN), M(horizontalSlider_CH27_Pan), M(frame_sned_27), M(verticalLayout_CH27_send),
     {M(horizontalLayout_CH27_send1), M(horizontalLayout_CH27_send2), M(horizontalLayout_CH27_send3)},
     {M(toolButton_CH27_L), M(toolButton_CH27_R), M(toolButton_CH27_SUB1), M(toolButton_CH27_SUB2), M(toolButton_CH27_SUB3), M(toolButton_CH27_SUB4)},
     M(label_CH27), M(gridLayout_CH27_Fader), M(horizontalSlider_CH27),
     {M(gridWidget_CH27), M(gridLayout_CH27_Meter), M(widget_CH27_top), M(vumeter_in_L_26), M(widget_CH27_bottom)},
     50, 50, false, -1, false, BrightButtons},
    {28, 1, QT_TRANSLATE_NOOP("SelectView", "通道28"), M(frame_44), M(verticalLayout_CH28), M(label_T_CH28),
     {M(toolButton_enter_CH28), M(toolButton_mute_CH28), M(toolButton_PFL_CH28), M(toolButton_48V_CH28)},
     M(verticalLayout_CH28_Pan), M(label_CH28_PAN), M(horizontalSlider_CH28_Pan), M(frame_sned_28), M(verticalLayout_CH28_send),
     {M(horizontalLayout_CH28_send1), M(horizontalLayout_CH28_send2), M(horizontalLayout_CH28_send3)},
     {M(toolButton_CH28_L), M(toolButton_CH28_R), M(toolButton_CH28_SUB1), M(toolButton_CH28_SUB2), M(toolButton_CH28_SUB3), M(toolButton_CH28_SUB4)},
     M(label_CH28), M(gridLayout_CH28_Fader), M(horizontalSlider_CH28),
     {M(gridWidget_CH28), M(gridLayout_CH28_Meter), M(widget_CH28_top), M(vumeter_in_L_27), M(widget_CH28_bottom)},
     50, 50, false, -1, false, BrightButtons},
    {29, 0, QT_TRANSLATE_NOOP("SelectView", "通道29"), M(frame_45), M(verticalLayout_CH29), M(label_T_CH29),
     {M(toolButton_enter_CH29), M(toolButton_mute_CH29), M(toolButton_PFL_CH29), M(toolButton_48V_CH29)},
     M(verticalLayout_CH29_Pan), M(label_CH29_PAN), M(horizontalSlider_CH29_Pan), M(frame_sned_29), M(verticalLayout_CH29_send),
     {M(horizontalLayout_CH29_send1), M(horizontalLayout_CH29_send2), M(horizontalLayout_CH29_send3)},
     {M(toolButton_CH29_L), M(toolButton_CH29_R), M(toolButton_CH29_SUB1), M(toolButton_CH29_SUB2), M(toolButton_CH29_SUB3), M(toolButton_CH29_SUB4)},
     M(label_CH29), M(gridLayout_CH29_Fader), M(horizontalSlider_CH29),
     {M(gridWidget_CH29), M(gridLayout_CH29_Meter), M(widget_CH29_top), M(vumeter_in_L_28), M(widget_CH29_bottom)},
     50, 50, false, -1, false, BrightButtons},
    {30, 1, QT_TRANSLATE_NOOP("SelectView", "通道30"), M(frame_46), M(verticalLayout_CH30), M(label_T_CH30),
     {M(toolButton_enter_CH30), M(toolButton_mute_CH30), M(toolButton_PFL_CH30), M(toolButton_48V_CH30)},
     M(verticalLayout_CH30_Pan), M(label_CH30_PAN), M(horizontalSlider_CH30_Pan), M(frame_sned_30), M(verticalLayout_CH30_send),
     {M(horizontalLayout_CH30_send1), M(horizontalLayout_CH30_send2), M(horizontalLayout_CH30_send3)},
     {M(toolButton_CH30_L), M(toolButton_CH30_R), M(toolButton_CH30_SUB1), M(toolButton_CH30_SUB2), M(toolButton_CH30_SUB3), M(toolButton_CH30_SUB4)},
     M(label_CH30), M(gridLayout_CH30_Fader), M(horizontalSlider_CH30),
     {M(gridWidget_CH30), M(gridLayout_CH30_Meter), M(widget_CH30_top), M(vumeter_in_L_29), M(widget_CH30_bottom)},
     50, 50, false, -1, false, BrightButtons},
    {31, 0, QT_TRANSLATE_NOOP("SelectView", "通道31"), M(frame_47), M(verticalLayout_CH31), M(label_T_CH31),
     {M(toolButton_enter_CH31), M(toolButton_mute_CH31), M(toolButton_PFL_CH31), M(toolButton_48V_CH31)},
     M(verticalLayout_CH31_Pan), M(label_CH31_PAN), M(horizontalSlider_CH31_Pan), M(frame_sned_31), M(verticalLayout_CH31_send),
     {M(horizontalLayout_CH31_send1), M(horizontalLayout_CH31_send2), M(horizontalLayout_CH31_send3)},
     {M(toolButton_CH31_L), M(toolButton_CH31_R), M(toolButton_CH31_SUB1), M(toolButton_CH31_SUB2), M(toolButton_CH31_SUB3), M(toolButton_CH31_SUB4)},
     M(label_CH31), M(gridLayout_CH31_Fader), M(horizontalSlider_CH31),
     {M(gridWidget_CH31), M(gridLayout_CH31_Meter), M(widget_CH31_top), M(vumeter_in_L_30), M(widget_CH31_bottom)},
     50, 50, false, -1, false, BrightButtons},
    {32, 1, QT_TRANSLATE_NOOP("SelectView", "通道32"), M(frame_49), M(verticalLayout_CH32), M(label_T_CH32),
     {M(toolButton_enter_CH32), M(toolButton_mute_CH32), M(toolButton_PFL_CH32), M(toolButton_48V_CH32)},
     M(verticalLayout_CH32_Pan), M(label_CH32_PAN), M(horizontalSlider_CH32_Pan), M(frame_sned_32), M(verticalLayout_CH32_send),
     {M(horizontalLayout_CH32_send1), M(horizontalLayout_CH32_send2), M(horizontalLayout_CH32_send3)},
     {M(toolButton_CH32_L), M(toolButton_CH32_R), M(toolButton_CH32_SUB1), M(toolButton_CH32_SUB2), M(toolButton_CH32_SUB3), M(toolButton_CH32_SUB4)},
     M(label_CH32), M(gridLayout_CH32_Fader), M(horizontalSlider_CH32),
     {M(gridWidget_CH32), M(gridLayout_CH32_Meter), M(widget_CH32_top), M(vumeter_in_L_31), M(widget_CH32_bottom)},
     50, 50, false, -1, false, BrightButtons},
};

// One link frame: the orange or transparent backing, the grid that holds its two strips, and the
// LINK label above them.
struct LinkFrame {
    UiMember<QFrame> frame;
    UiMember<QGridLayout> grid;
    UiMember<QLabel> label;
    bool clear; // transparent backing instead of the orange one
};

// Sixteen frames in row order. The second, third and fifth have the transparent backing; the
// others get the orange one.
const LinkFrame kLinkFrames[] = {
    {M(frame_Link_1), M(gridLayout_Link_1), M(label_Link_1), false},
    {M(frame_Link_2), M(gridLayout_Link_2), M(label_Link_2), true},
    {M(frame_Link_3), M(gridLayout_Link_3), M(label_Link_3), true},
    {M(frame_Link_4), M(gridLayout_Link_4), M(label_Link_4), false},
    {M(frame_Link_5), M(gridLayout_Link_5), M(label_Link_5), true},
    {M(frame_Link_6), M(gridLayout_Link_6), M(label_Link_6), false},
    {M(frame_Link_7), M(gridLayout_Link_7), M(label_Link_7), false},
    {M(frame_Link_8), M(gridLayout_Link_8), M(label_Link_8), false},
    {M(frame_Link_9), M(gridLayout_Link_9), M(label_Link_9), false},
    {M(frame_Link_10), M(gridLayout_Link_10), M(label_Link_10), false},
    {M(frame_Link_11), M(gridLayout_Link_11), M(label_Link_11), false},
    {M(frame_Link_12), M(gridLayout_Link_12), M(label_Link_12), false},
    {M(frame_Link_13), M(gridLayout_Link_13), M(label_Link_13), false},
    {M(frame_Link_14), M(gridLayout_Link_14), M(label_Link_14), false},
    {M(frame_Link_15), M(gridLayout_Link_15), M(label_Link_15), false},
    {M(frame_Link_16), M(gridLayout_Link_16), M(label_Link_16), false},
};

// Keeps makeLinkFrame's reads of rows 2k and 2k + 1 inside kInputStrips for every k the setupUi
// loop visits. Adding a frame without two strips fails to compile.
static_assert(sizeof(kInputStrips) / sizeof(kInputStrips[0]) == 2 * sizeof(kLinkFrames) / sizeof(kLinkFrames[0]),
              "two input strips per link frame");

// Stereo, digital and effect strips, in row order. The effect strips have no
// pan control and no routing buttons: blank labels of the same heights keep
// their lower rows level with the other strips.
struct SideStrip {
    const char *title;
    // Maximum frame width: 80 pixels for the stereo, digital and first effect strips, and 100 for
    // effects 2 to 4. The minimum is always 80.
    int maxWidth;
    UiMember<QFrame> frame;
    UiMember<QVBoxLayout> layout;
    UiMember<QLabel> titleLabel;
    UiMember<QToolButton> buttons[3]; // enter, mute, PFL
    UiMember<QLabel> blank;           // 30 pixels high: the 48 V row, or below the pan block
    UiMember<QVBoxLayout> panBlock;
    UiMember<QLabel> panLabel;        // pan read-out, or the first placeholder
    UiMember<DSlider> pan;            // none on the effect strips
    UiMember<QLabel> panBlank;        // second placeholder, effect strips only
    bool panFixed;                    // read-out and control fixed at 60 pixels
    UiMember<QFrame> routing;
    UiMember<QVBoxLayout> routingLayout;
    UiMember<QHBoxLayout> routingRows[3];
    UiMember<QToolButton> routes[6];
    UiMember<QLabel> level;
    UiMember<QGridLayout> faderBlock;
    UiMember<DSlider> fader;
    // Two meter columns side by side, left then right. The left meters continue the input
    // numbering with vumeter_in_L_32 to 37.
    MeterColumn meters[2];
};

// Six rows in row order after the separator. makeSideStrip tells the effect rows apart by their
// missing pan control. Those rows also leave their routing rows and buttons empty, so
// makeRoutingBlock builds only the transparent frame and its layout for them.
const SideStrip kSideStrips[] = {
    {QT_TRANSLATE_NOOP("SelectView", "立体声1"), 80, M(frame_16), M(verticalLayout_18), M(label_T_ST1),
     {M(toolButton_enter_ST1), M(toolButton_mute_ST1), M(toolButton_PFL_ST1)},
     M(label_19), M(verticalLayout_41), M(label_ST1_PAN), M(horizontalSlider_ST1_Pan), NO_MEMBER, false,
     M(frame_sned_33), M(verticalLayout_137), {M(horizontalLayout_146), M(horizontalLayout_147), M(horizontalLayout_148)},
     {M(toolButton_ST1_L), M(toolButton_ST1_R), M(toolButton_ST1_SUB1), M(toolButton_ST1_SUB2), M(toolButton_ST1_SUB3), M(toolButton_ST1_SUB4)},
     M(label_ST1), M(gridLayout_65), M(horizontalSlider_ST1),
     {{M(gridWidget_34), M(gridLayout_71), M(widget_97), M(vumeter_in_L_32), M(widget_99)},
      {M(gridWidget_35), M(gridLayout_72), M(widget_100), M(vumeter_in_R_0), M(widget_102)}}},
    {QT_TRANSLATE_NOOP("SelectView", "数字通道"), 80, M(frame_18), M(verticalLayout_21), M(label_T_Digital),
     {M(toolButton_enter_digital), M(toolButton_mute_digital), M(toolButton_PFL_Digital)},
     M(label_18), M(verticalLayout_43), M(label_DIGITAL_PAN), M(horizontalSlider_DIGITAL_Pan), NO_MEMBER, true,
     M(frame_sned_34), M(verticalLayout_138), {M(horizontalLayout_149), M(horizontalLayout_150), M(horizontalLayout_151)},
     {M(toolButton_DIGITAL_L), M(toolButton_DIGITAL_R), M(toolButton_DIG_SUB1), M(toolButton_DIG_SUB2), M(toolButton_DIG_SUB3), M(toolButton_DIG_SUB4)},
     M(label_digital), M(gridLayout_73), M(horizontalSlider_Digital),
     {{M(gridWidget_52), M(gridLayout_89), M(widget_151), M(vumeter_in_L_33), M(widget_153)},
      {M(gridWidget_53), M(gridLayout_90), M(widget_154), M(vumeter_in_R_1), M(widget_156)}}},
    {QT_TRANSLATE_NOOP("SelectView", "效果1"), 80, M(frame_20), M(verticalLayout_25), M(label_T_Fx1),
     {M(toolButton_enter_EFF1), M(toolButton_mute_EFF1), M(toolButton_PFL_EFF1)},
     M(label_32), M(verticalLayout_58), M(label_DIGITAL_L_3), NO_MEMBER, M(label_DIGITAL_L_5), false,
     M(frame_sned_35), M(verticalLayout_139), {NO_MEMBER, NO_MEMBER, NO_MEMBER},
     {NO_MEMBER, NO_MEMBER, NO_MEMBER, NO_MEMBER, NO_MEMBER, NO_MEMBER},
     M(label_EFF1), M(gridLayout_75), M(horizontalSlider_EFF1),
     {{M(gridWidget_50), M(gridLayout_87), M(widget_145), M(vumeter_in_L_34), M(widget_147)},
      {M(gridWidget_51), M(gridLayout_88), M(widget_148), M(vumeter_in_R_2), M(widget_150)}}},
    {QT_TRANSLATE_NOOP("SelectView", "效果2"), 100, M(frame_21), M(verticalLayout_62), M(label_T_Fx2),
     {M(toolButton_enter_EFF2), M(toolButton_mute_EFF2), M(toolButton_PFL_EFF2)},
     M(label_33), M(verticalLayout_59), M(label_DIGITAL_L_6), NO_MEMBER, M(label_DIGITAL_L_7), false,
     M(frame_sned_36), M(verticalLayout_143), {NO_MEMBER, NO_MEMBER, NO_MEMBER},
     {NO_MEMBER, NO_MEMBER, NO_MEMBER, NO_MEMBER, NO_MEMBER, NO_MEMBER},
     M(label_EFF2), M(gridLayout_77), M(horizontalSlider_EFF2),
     {{M(gridWidget_48), M(gridLayout_85), M(widget_139), M(vumeter_in_L_35), M(widget_141)},
      {M(gridWidget_49), M(gridLayout_86), M(widget_142), M(vumeter_in_R_3), M(widget_144)}}},
    {QT_TRANSLATE_NOOP("SelectView", "效果3"), 100, M(frame_50), M(verticalLayout_114), M(label_T_Fx3),
     {M(toolButton_enter_EFF3), M(toolButton_mute_EFF3), M(toolButton_PFL_EFF3)},
     M(label_46), M(verticalLayout_115), M(label_DIGITAL_L_48), NO_MEMBER, M(label_DIGITAL_L_49), false,
     M(frame_sned_37), M(verticalLayout_141), {NO_MEMBER, NO_MEMBER, NO_MEMBER},
     {NO_MEMBER, NO_MEMBER, NO_MEMBER, NO_MEMBER, NO_MEMBER, NO_MEMBER},
     M(label_EFF3), M(gridLayout_79), M(horizontalSlider_EFF3),
     {{M(gridWidget_46), M(gridLayout_83), M(widget_133), M(vumeter_in_L_36), M(widget_135)},
      {M(gridWidget_47), M(gridLayout_84), M(widget_136), M(vumeter_in_R_4), M(widget_138)}}},
    {QT_TRANSLATE_NOOP("SelectView", "效果4"), 100, M(frame_48), M(verticalLayout_112), M(label_T_Fx4),
     {M(toolButton_enter_EFF4), M(toolButton_mute_EFF4), M(toolButton_PFL_EFF4)},
     M(label_45), M(verticalLayout_113), M(label_DIGITAL_L_44), NO_MEMBER, M(label_DIGITAL_L_45), false,
     M(frame_sned_38), M(verticalLayout_142), {NO_MEMBER, NO_MEMBER, NO_MEMBER},
     {NO_MEMBER, NO_MEMBER, NO_MEMBER, NO_MEMBER, NO_MEMBER, NO_MEMBER},
     M(label_EFF4), M(gridLayout_70), M(horizontalSlider_EFF4),
     {{M(gridWidget_44), M(gridLayout_81), M(widget_127), M(vumeter_in_L_37), M(widget_129)},
      {M(gridWidget_45), M(gridLayout_82), M(widget_130), M(vumeter_in_R_5), M(widget_132)}}},
};

// The ten pages of the output stack, in stack order: index 0 is the main
// output, 1 to 9 the buses.
struct OutputPage {
    const char *title;
    UiMember<QWidget> page;
    UiMember<QVBoxLayout> pageLayout;
    UiMember<QFrame> frame;
    UiMember<QVBoxLayout> layout;
    UiMember<QLabel> titleLabel;
    UiMember<QToolButton> buttons[3]; // enter, mute, PFL
    // Main page: pan read-out and pan control.
    UiMember<QVBoxLayout> panBlock;
    // Filled only in the main row; the bus rows pass NO_PAN.
    UiMember<QLabel> panLabel;
    UiMember<DSlider> pan;
    // Bus pages: the joined L/R pair.
    UiMember<QFrame> routing;
    // Filled only in the bus rows. makeOutputPage takes the pan branch or the routing branch
    // depending on whether pan exists.
    UiMember<QHBoxLayout> routingLayout;
    // L then R; retranslateUi gives them the first two route texts.
    UiMember<QToolButton> routes[2];
    // A plain member pointer rather than a UiMember, because QSpacerItem is not a QObject and
    // takes no object name. makeOutputPage creates the spacer with new and stores it through this
    // pointer.
    QSpacerItem *Ui_SelectView::*spacer;
    UiMember<QLabel> level;
    UiMember<QGridLayout> faderBlock;
    UiMember<DSlider> fader;
    int faderSpacing; // -1: taken from the strip layout
    MeterColumn meters[2]; // the second one only on the two stereo outputs
};

// Fills all five MeterColumn members with NO_MEMBER, so meters[1].column.exists() is false and
// makeOutputPage builds only one column.
#define NO_METER {NO_MEMBER, NO_MEMBER, NO_MEMBER, NO_MEMBER, NO_MEMBER}
// Three NO_MEMBER entries for panBlock, panLabel and pan, in that field order.
#define NO_PAN NO_MEMBER, NO_MEMBER, NO_MEMBER
// The bus pages differ in their names only, but for the second meter and the
// fader block spacing of the stereo bus (the trailing arguments).
#define BUS_PAGE(k, pageLayout, frame, layout, routing, routingLayout, faderBlock, column, grid, top, bottom, spacing, ...) \
    {QT_TRANSLATE_NOOP("SelectView", "编组" #k), M(page_AUX##k), M(pageLayout), M(frame), M(layout), M(label_T_AUX##k), \
     {M(toolButton_enter_AUX##k), M(toolButton_mute_AUX##k), M(toolButton_PFL_AUX##k)}, NO_PAN, \
     M(routing), M(routingLayout), {M(toolButton_SUB##k##_L), M(toolButton_SUB##k##_R)}, \
     &Ui_SelectView::verticalSpacer_AUX##k, M(label_AUX##k), M(faderBlock), M(horizontalSlider_AUX##k), spacing, \
     {{M(column), M(grid), M(top), M(vumeter_out_L_##k), M(bottom)}, __VA_ARGS__}}

// Row 0 is the main page: pan control, no routing, fader spacing 0, and two meters,
// vumeter_out_L_10 and vumeter_out_R_2. BUS_PAGE(k, ...) pastes k into the fixed names. For
// example, BUS_PAGE(3, ...) names page_AUX3, label_T_AUX3, toolButton_SUB3_L and _R,
// verticalSpacer_AUX3 and vumeter_out_L_3, and takes the names that differ per page as arguments.
// Only bus 9 passes a second meter and spacing 0.
const OutputPage kOutputPages[] = {
    {QT_TRANSLATE_NOOP("SelectView", "主输出"), M(page_MAIN), M(verticalLayout_45), M(frame_22), M(verticalLayout_3),
     M(label_T_MAIN), {M(toolButton_enter_Main), M(toolButton_mute_Main), M(toolButton_PFL_Main)},
     M(verticalLayout_61), M(label_MAIN_PAN), M(horizontalSlider_MAIN_Pan),
     NO_MEMBER, NO_MEMBER, {NO_MEMBER, NO_MEMBER},
     &Ui_SelectView::verticalSpacer_MAIN, M(label_Main), M(gridLayout_74), M(horizontalSlider_Main), 0,
     {{M(gridWidget_54), M(gridLayout_91), M(widget_157), M(vumeter_out_L_10), M(widget_159)},
      {M(gridWidget_55), M(gridLayout_92), M(widget_160), M(vumeter_out_R_2), M(widget_162)}}},
    BUS_PAGE(1, verticalLayout_46, frame_23, verticalLayout_26, frame_54, horizontalLayout_19, gridLayout_66,
             gridWidget_36, gridLayout_67, widget_103, widget_105, -1, NO_METER),
    BUS_PAGE(2, verticalLayout_47, frame_24, verticalLayout_27, frame_19, horizontalLayout_17, gridLayout_68,
             gridWidget_37, gridLayout_76, widget_109, widget_111, -1, NO_METER),
    BUS_PAGE(3, verticalLayout_48, frame_25, verticalLayout_28, frame_17, horizontalLayout_16, gridLayout_78,
             gridWidget_38, gridLayout_80, widget_112, widget_114, -1, NO_METER),
    BUS_PAGE(4, verticalLayout_49, frame_26, verticalLayout_29, frame_7, horizontalLayout_15, gridLayout_95,
             gridWidget_40, gridLayout_96, widget_118, widget_120, -1, NO_METER),
    BUS_PAGE(5, verticalLayout_51, frame_27, verticalLayout_30, frame_2, horizontalLayout_8, gridLayout_93,
             gridWidget_39, gridLayout_94, widget_115, widget_117, -1, NO_METER),
    BUS_PAGE(6, verticalLayout_50, frame_28, verticalLayout_31, frame_55, horizontalLayout_20, gridLayout_97,
             gridWidget_41, gridLayout_98, widget_121, widget_123, -1, NO_METER),
    BUS_PAGE(7, verticalLayout_19, frame_51, verticalLayout_42, frame_56, horizontalLayout_22, gridLayout_99,
             gridWidget_42, gridLayout_100, widget_124, widget_126, -1, NO_METER),
    BUS_PAGE(8, verticalLayout_4, frame_52, verticalLayout_140, frame_57, horizontalLayout_23, gridLayout_101,
             gridWidget_43, gridLayout_102, widget_163, widget_165, -1, NO_METER),
    BUS_PAGE(9, verticalLayout_148, frame_53, verticalLayout_146, frame_58, horizontalLayout_24, gridLayout_103,
             gridWidget_56, gridLayout_104, widget_166, widget_168,
             0, {M(gridWidget_57), M(gridLayout_105), M(widget_169), M(vumeter_out_R_1), M(widget_171)}),
};

// One selector button with its text and width range. makeSelector holds every height at 33 pixels.
struct SelectorButton {
    UiMember<QToolButton> button;
    const char *text;
    int minWidth;
    int maxWidth;
};

// Ten buttons in the same order as kOutputPages, main first. All are 40 to 50 pixels wide except
// the ninth, at 46 to 50, and the tenth, fixed at 48.
const SelectorButton kSelectorButtons[] = {
    {M(toolButton_MAIN_S), QT_TRANSLATE_NOOP("SelectView", "主"), 40, 50},
    {M(toolButton_AUX1_S), QT_TRANSLATE_NOOP("SelectView", "辅1"), 40, 50},
    {M(toolButton_AUX2_S), QT_TRANSLATE_NOOP("SelectView", "辅2"), 40, 50},
    {M(toolButton_AUX3_S), QT_TRANSLATE_NOOP("SelectView", "辅3"), 40, 50},
    {M(toolButton_AUX4_S), QT_TRANSLATE_NOOP("SelectView", "辅4"), 40, 50},
    {M(toolButton_AUX5_S), QT_TRANSLATE_NOOP("SelectView", "辅5"), 40, 50},
    {M(toolButton_AUX6_S), QT_TRANSLATE_NOOP("SelectView", "辅6"), 40, 50},
    {M(toolButton_AUX7_S), QT_TRANSLATE_NOOP("SelectView", "辅7"), 40, 50},
    {M(toolButton_AUX8_S), QT_TRANSLATE_NOOP("SelectView", "辅8"), 46, 50},
    {M(toolButton_AUX9_S), QT_TRANSLATE_NOOP("SelectView", "辅9"), 48, 48},
};

// Three stacked segments make one level bar; their ranges meet at 90 and 120.
struct Segment {
    // Pixel height of one segment and the part of the level range it shows.
    int height;
    int minimum;
    int maximum;
    const char *style;
};

// Heights of 40 + 110 + 200 = 350 pixels fill all but 2 pixels of the 352-pixel holder. The ranges
// are green 0 to 90, yellow 90 to 120 and red 120 to 127.
const Segment kSegments[3] = { // top to bottom
    {40, 120, 127, kRedSegmentStyle},
    {110, 90, 120, kYellowSegmentStyle},
    {200, 0, 90, kGreenSegmentStyle},
};

// One level bar: holder frame, its layout, and three segments.
struct LevelBar {
    UiMember<QFrame> holder;
    UiMember<QVBoxLayout> layout;
    UiMember<QProgressBar> segments[3]; // top to bottom
};

// Left bar, then right bar. Segments are listed top to bottom, so progressBar_L3 is the red top of
// the left bar and progressBar_L1 its green bottom.
const LevelBar kLevelBars[] = {
    {M(progressBar_L), M(verticalLayout_32), {M(progressBar_L3), M(progressBar_L2), M(progressBar_L1)}},
    {M(progressBar_R), M(verticalLayout_33), {M(progressBar_R3), M(progressBar_R2), M(progressBar_R1)}},
};

// ---- routines, one per design ---------------------------------------------

void setLimits(QWidget *w, int minW, int minH, int maxW, int maxH)
{
    // Equal minimum and maximum hold that dimension constant; a maximum of 16777215 leaves it
    // free.
    w->setMinimumSize(QSize(minW, minH));
    w->setMaximumSize(QSize(maxW, maxH));
}

// Replaces the policy with zero stretch both ways but keeps the widget's own height-for-width
// flag, which a fresh QSizePolicy would otherwise drop.
void setPolicy(QWidget *w, QSizePolicy::Policy horizontal, QSizePolicy::Policy vertical)
{
    QSizePolicy policy(horizontal, vertical);
    policy.setHorizontalStretch(0);
    policy.setVerticalStretch(0);
    policy.setHeightForWidth(w->sizePolicy().hasHeightForWidth());
    w->setSizePolicy(policy);
}

// Applies the sheet plus a raised styled-panel shape; shared by strip frames, output frames and
// routing frames.
void setPanel(QFrame *frame, const char *style)
{
    frame->setStyleSheet(QString::fromUtf8(style));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
}

// Centres the text. Callers pass equal limits for a fixed size, or a wide maximum as with the
// 20-to-2000-pixel pan read-outs.
QLabel *makeLabel(Ui_SelectView &ui, const UiMember<QLabel> &m, QWidget *parent, int minW, int minH, int maxW,
                  int maxH, const char *style)
{
    QLabel *label = create(ui, m, parent);
    setLimits(label, minW, minH, maxW, maxH);
    label->setStyleSheet(QString::fromUtf8(style));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// Fixed at 60 by 30 pixels, the same size as the strip buttons below it, so the title lines up
// with them.
QLabel *makeTitle(Ui_SelectView &ui, const UiMember<QLabel> &m, QWidget *parent, const QFont &font)
{
    QLabel *title = makeLabel(ui, m, parent, 60, 30, 60, 30, kTitleStyle);
    title->setFont(font);
    return title;
}

// Enter, mute, PFL and 48 V buttons.
QToolButton *makeStripButton(Ui_SelectView &ui, const UiMember<QToolButton> &m, QWidget *parent, const char *style)
{
    // Every strip button is 60 by 30 pixels with a fixed policy, whatever its look.
    QToolButton *button = create(ui, m, parent);
    setPolicy(button, QSizePolicy::Fixed, QSizePolicy::Fixed);
    setLimits(button, 60, 30, 60, 30);
    button->setStyleSheet(QString::fromUtf8(style));
    button->setArrowType(Qt::NoArrow);
    return button;
}

// Fixed at 28 by 24 pixels, yet the horizontal policy is Expanding. The policy still passes up
// through the layouts, which is why setupUi gives the row's spacer the only stretch.
QToolButton *makeRoutingButton(Ui_SelectView &ui, const UiMember<QToolButton> &m, QWidget *parent, const char *style)
{
    QToolButton *button = create(ui, m, parent);
    setPolicy(button, QSizePolicy::Expanding, QSizePolicy::Fixed);
    setLimits(button, 28, 24, 28, 24);
    button->setStyleSheet(QString::fromUtf8(style));
    return button;
}

// A blank label holds the place of a control a strip does not have.
QLabel *makeBlank(Ui_SelectView &ui, const UiMember<QLabel> &m, QWidget *parent, int minW, int minH, int maxW,
                  int maxH, bool centred)
{
    // Sized like the control it stands in for. Only the effect strips' pan-block placeholders are
    // centred.
    QLabel *blank = create(ui, m, parent);
    setLimits(blank, minW, minH, maxW, maxH);
    blank->setStyleSheet(QString::fromUtf8(kBlankLabelStyle));
    if (centred)
        blank->setAlignment(Qt::AlignCenter);
    return blank;
}

// The maximum is set before the value because QSlider starts with a range of 0 to 99, and a larger
// value set first would be clamped. Height is held at 20 pixels; width is 60, or 50 with no upper
// bound, as passed.
DSlider *makePan(Ui_SelectView &ui, const UiMember<DSlider> &m, QWidget *parent, int minW, int maxW, int value)
{
    DSlider *pan = create(ui, m, parent);
    setLimits(pan, minW, 20, maxW, 20);
    pan->setFocusPolicy(Qt::WheelFocus);
    pan->setStyleSheet(QString::fromUtf8(kPanSliderStyle));
    pan->setMaximum(200);
    pan->setValue(value);
    pan->setOrientation(Qt::Horizontal);
    return pan;
}

// Follows the same order rule as makePan, here for a range of 0 to 250. Width is 60 pixels; height
// runs from minHeight (140 on strips, 180 on output pages) up to 250. Only input strips ask for a
// fixed horizontal policy.
DSlider *makeFader(Ui_SelectView &ui, const UiMember<DSlider> &m, QWidget *parent, int minHeight, bool fixedWidth,
                   int value)
{
    DSlider *fader = create(ui, m, parent);
    if (fixedWidth)
        setPolicy(fader, QSizePolicy::Fixed, QSizePolicy::Preferred);
    setLimits(fader, 60, minHeight, 60, 250);
    fader->setSizeIncrement(QSize(20, 0));
    fader->setFocusPolicy(Qt::WheelFocus);
    fader->setStyleSheet(QString::fromUtf8(kFaderStyle));
    fader->setMaximum(250);
    fader->setValue(value);
    fader->setOrientation(Qt::Vertical);
    fader->setTickPosition(QSlider::TicksBothSides);
    return fader;
}

// The meter stands 160 pixels high; the free height of its column goes to
// the empty rows above and below it, 2 : 1.
QWidget *makeMeterColumn(Ui_SelectView &ui, const MeterColumn &m, QWidget *parent)
{
    // The column is 0 to 7 pixels wide and 240 to 296 high. At 296 pixels, the 1-pixel margins and
    // the 160-pixel meter leave 296 − 2 − 160 = 134 pixels for the two empty rows.
    QWidget *column = create(ui, m.column, parent);
    setLimits(column, 0, 240, 7, 296);
    QGridLayout *grid = create(ui, m.grid, column);
    grid->setSpacing(0);
    grid->setContentsMargins(1, 1, 1, 1);
    grid->addWidget(create(ui, m.top, column), 0, 0, 1, 1);
    Vumeter2 *meter = create(ui, m.meter, column);
    setLimits(meter, 0, 160, 16777215, 160);
    grid->addWidget(meter, 1, 0, 1, 1);
    grid->addWidget(create(ui, m.bottom, column), 2, 0, 1, 1);
    grid->setRowStretch(0, 2);
    grid->setRowStretch(1, 8);
    grid->setRowStretch(2, 1);
    return column;
}

// L, R and SUB1 to SUB4 in three rows of two.
QFrame *makeRoutingBlock(Ui_SelectView &ui, const UiMember<QFrame> &frameMember, const UiMember<QVBoxLayout> &layoutMember,
                         const UiMember<QHBoxLayout> (&rows)[3], const UiMember<QToolButton> (&routes)[6],
                         QWidget *parent)
{
    // Fixed at 59 by 76 pixels. Three rows of 24-pixel buttons with 1-pixel spacing and margins
    // give 1 + 24 + 1 + 24 + 1 + 24 + 1 = 76 high, and two 28-pixel buttons give 1 + 28 + 1 + 28 +
    // 1 = 59 wide.
    QFrame *frame = create(ui, frameMember, parent);
    setLimits(frame, 59, 76, 59, 76);
    // Only the first route is tested, because in the tables a strip has either all six routes or
    // none.
    const bool empty = !routes[0].exists();
    setPanel(frame, empty ? kEmptyRoutingFrameStyle : PageLooks::kRoutingFrame);
    QVBoxLayout *layout = create(ui, layoutMember, frame);
    layout->setSpacing(1);
    layout->setContentsMargins(1, 1, 1, 1);
    // The early return comes after the layout is made, so routingLayout is set on the effect
    // strips too, even though it stays empty.
    if (empty)
        return frame;
    for (int row = 0; row < 3; ++row) {
        // Rows start without a parent and are adopted by the frame's layout through addLayout.
        QHBoxLayout *rowLayout = create(ui, rows[row], nullptr);
        rowLayout->setSpacing(1);
        // Row r takes routes 2r and 2r + 1: L and R, then SUB1 and SUB2, then SUB3 and SUB4.
        for (int i = 2 * row; i < 2 * row + 2; ++i)
            rowLayout->addWidget(makeRoutingButton(ui, routes[i], frame, kRoutingButtonStyle));
        layout->addLayout(rowLayout);
    }
    return frame;
}

// The frame is 80 pixels wide and at least 280 high. Widgets go into the layout top to bottom:
// title, four buttons, pan block, routing block, level label, and fader block.
QFrame *makeInputStrip(Ui_SelectView &ui, const InputStrip &s, QWidget *linkFrame, const QFont &titleFont)
{
    QFrame *frame = create(ui, s.frame, linkFrame);
    setLimits(frame, 80, 280, 80, 16777215);
    setPanel(frame, kStripFrameStyle);
    QVBoxLayout *layout = create(ui, s.layout, frame);
    layout->setSpacing(2);
    layout->setContentsMargins(8, 8, 8, 8);

    // For example, the channel 1 row (DarkButtons) gets the dark red, dark yellow and dark green
    // sheets. The channel 2 row (ClearMute) gets the clear mute with bright PFL and 48 V.
    const char *muteStyle = s.look == DarkButtons ? kDarkRedMuteStyle
                            : s.look == ClearMute ? kClearMuteStyle
                                                  : kRedMuteStyle;
    const char *pflStyle = s.look == DarkButtons ? kDarkYellowPflStyle : kYellowPflStyle;
    const char *phantomStyle = s.look == DarkButtons ? kDarkGreen48VStyle : kGreen48VStyle;

    layout->addWidget(makeTitle(ui, s.titleLabel, frame, titleFont));
    layout->addWidget(makeStripButton(ui, s.buttons[0], frame, kEnterStyle));
    layout->addWidget(makeStripButton(ui, s.buttons[1], frame, muteStyle));
    layout->addWidget(makeStripButton(ui, s.buttons[2], frame, pflStyle));
    layout->addWidget(makeStripButton(ui, s.buttons[3], frame, phantomStyle));

    // Made without a parent and adopted when it is added to the strip layout below.
    QVBoxLayout *panBlock = create(ui, s.panBlock, nullptr);
    panBlock->setSpacing(0);
    // Channels 1 to 9 get a fixed 60-pixel read-out; from channel 10 on it may stretch between 20
    // and 2000 pixels.
    if (s.panLabelFixed)
        panBlock->addWidget(makeLabel(ui, s.panLabel, frame, 60, 20, 60, 20, kPanLabelStyle));
    else
        panBlock->addWidget(makeLabel(ui, s.panLabel, frame, 20, 20, 2000, 20, kPanLabelStyle));
    // The input pan control stays fixed at 60 pixels, whatever width the read-out takes.
    panBlock->addWidget(makePan(ui, s.pan, frame, 60, 60, s.panValue));
    layout->addLayout(panBlock);

    layout->addWidget(makeRoutingBlock(ui, s.routing, s.routingLayout, s.routingRows, s.routes, frame));
    layout->addWidget(makeLabel(ui, s.level, frame, 60, 20, 60, 20, kLevelLabelStyle));

    QGridLayout *faderBlock = create(ui, s.faderBlock, nullptr);
    // A negative value, as in every row after the first two, leaves the layout's own spacing in
    // place.
    if (s.faderSpacing >= 0)
        faderBlock->setSpacing(s.faderSpacing);
    // Fader in column 0 and meter column in column 1, both in row 0.
    faderBlock->addWidget(makeFader(ui, s.fader, frame, 140, true, s.faderValue), 0, 0, 1, 1);
    faderBlock->addWidget(makeMeterColumn(ui, s.meter, frame), 0, 1, 1, 1);
    if (s.faderStretch) {
        faderBlock->setColumnStretch(0, 10);
        faderBlock->setColumnStretch(1, 1);
    }
    // The fader block goes in last, so it sits at the bottom of the strip.
    layout->addLayout(faderBlock);
    return frame;
}

// Link frame k holds two input strips side by side under its LINK label.
// Only the first frame has a width limit of its own; the trailing spacer of
// the row keeps the others at 162 pixels.
QFrame *makeLinkFrame(Ui_SelectView &ui, const LinkFrame &l, bool first, const InputStrip *strips, QWidget *row,
                      const QFont &titleFont, const QFont &linkFont)
{
    QFrame *frame = create(ui, l.frame, row);
    // 162 = 80 + 2 + 80: two fixed-width strips plus the grid's 2-pixel horizontal spacing, with
    // zero margins.
    frame->setMinimumSize(QSize(162, 0));
    if (first)
        frame->setMaximumSize(QSize(162, 16777215));
    // The sheet selects the frame by its name; the page's run-time link look
    // is built the same way.
    const QString selector = QLatin1Char('#') + QString::fromLatin1(l.frame.name);
    // The transparent variant uses the same colour with alpha 0.
    frame->setStyleSheet(l.clear ? selector + QStringLiteral("{\n\tborder:0px;\n\tbackground-color: rgba(185, 107, 28,0);\n} ")
                                 : selector + QStringLiteral("{\n\tborder:0px;\n\tbackground-color: rgb(185, 107, 28);\n}"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    QGridLayout *grid = create(ui, l.grid, frame);
    // Two pixels between the strips, and no gap between the LINK label and the strips.
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    // Each strip goes into row 1 of the grid, in the column the table gives, so the first frame's
    // channel 2 row still lands on the right.
    for (int i = 0; i < 2; ++i)
        grid->addWidget(makeInputStrip(ui, strips[i], frame, titleFont), 1, strips[i].column, 1, 1);
    // The LINK label is at least 25 pixels high and uses the 16-point link font.
    QLabel *label = create(ui, l.label, frame);
    label->setMinimumSize(QSize(0, 25));
    label->setFont(linkFont);
    label->setAlignment(Qt::AlignCenter);
    // Row 0, spanning both strip columns.
    grid->addWidget(label, 0, 0, 1, 2);
    return frame;
}

QFrame *makeSideStrip(Ui_SelectView &ui, const SideStrip &s, QWidget *row, const QFont &titleFont)
{
    // Effect strips are recognised by having no pan control; the table leaves their routes empty
    // too.
    const bool effect = !s.pan.exists();
    QFrame *frame = create(ui, s.frame, row);
    setLimits(frame, 80, 280, s.maxWidth, 16777215);
    setPanel(frame, kStripFrameStyle);
    QVBoxLayout *layout = create(ui, s.layout, frame);
    layout->setSpacing(2);
    layout->setContentsMargins(8, 8, 8, 8);

    // Side strips always use the bright looks and have no 48 V button.
    layout->addWidget(makeTitle(ui, s.titleLabel, frame, titleFont));
    layout->addWidget(makeStripButton(ui, s.buttons[0], frame, kEnterStyle));
    layout->addWidget(makeStripButton(ui, s.buttons[1], frame, kRedMuteStyle));
    layout->addWidget(makeStripButton(ui, s.buttons[2], frame, kYellowPflStyle));
    // Stereo and digital strips put the 30-pixel blank where input strips have the 48 V button;
    // effect strips put it after their pan block. Either way each side strip gains the same 30
    // pixels, so its level label and fader stay level with the input strips.
    if (!effect)
        layout->addWidget(makeBlank(ui, s.blank, frame, 0, 30, 16777215, 30, false));

    QVBoxLayout *panBlock = create(ui, s.panBlock, nullptr);
    panBlock->setSpacing(0);
    if (effect) {
        // Two 20-pixel placeholders stand in for the 20-pixel read-out and the 20-pixel pan
        // control.
        panBlock->addWidget(makeBlank(ui, s.panLabel, frame, 20, 20, 2000, 20, true));
        panBlock->addWidget(makeBlank(ui, s.panBlank, frame, 50, 20, 16777215, 20, true));
    } else if (s.panFixed) {
        panBlock->addWidget(makeLabel(ui, s.panLabel, frame, 60, 20, 60, 20, kPanLabelStyle));
        panBlock->addWidget(makePan(ui, s.pan, frame, 60, 60, 50));
    } else {
        panBlock->addWidget(makeLabel(ui, s.panLabel, frame, 20, 20, 2000, 20, kPanLabelStyle));
        // Only the stereo row: the control runs from 50 pixels up, with no upper bound.
        panBlock->addWidget(makePan(ui, s.pan, frame, 50, 16777215, 50));
    }
    layout->addLayout(panBlock);
    if (effect)
        layout->addWidget(makeBlank(ui, s.blank, frame, 0, 30, 16777215, 30, false));

    layout->addWidget(makeRoutingBlock(ui, s.routing, s.routingLayout, s.routingRows, s.routes, frame));
    layout->addWidget(makeLabel(ui, s.level, frame, 60, 20, 60, 20, kLevelLabelStyle));

    QGridLayout *faderBlock = create(ui, s.faderBlock, nullptr);
    // No spacing, and a zero right margin while the other three margins stay at the style default
    // given by −1.
    faderBlock->setSpacing(0);
    faderBlock->setContentsMargins(-1, -1, 0, -1);
    // Never fixed-width, and always starting at 50.
    faderBlock->addWidget(makeFader(ui, s.fader, frame, 140, false, 50), 0, 0, 1, 1);
    faderBlock->addWidget(makeMeterColumn(ui, s.meters[0], frame), 0, 1, 1, 1);
    // Second meter column in column 2, to the right of the first.
    faderBlock->addWidget(makeMeterColumn(ui, s.meters[1], frame), 0, 2, 1, 1);
    layout->addLayout(faderBlock);
    return frame;
}

void makeOutputPage(Ui_SelectView &ui, const OutputPage &p, const QFont &titleFont)
{
    // Joins the style-sheeted stack before it is filled, as the strip row.
    QWidget *page = create(ui, p.page, nullptr);
    // Pages are added in table order, so the stack index equals the row index: 0 is main, and k is
    // bus k.
    ui.stackedWidget->addWidget(page);
    QVBoxLayout *pageLayout = create(ui, p.pageLayout, page);
    pageLayout->setSpacing(0);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    QFrame *frame = create(ui, p.frame, page);
    // 80 pixels wide like the input strips, and at least 380 high.
    setLimits(frame, 80, 380, 80, 16777215);
    setPanel(frame, kOutputStripStyle);
    QVBoxLayout *layout = create(ui, p.layout, frame);
    layout->setSpacing(8);
    layout->setContentsMargins(8, 8, 8, 8);

    // Output strips always use the bright mute and PFL looks and have no 48 V button.
    layout->addWidget(makeTitle(ui, p.titleLabel, frame, titleFont));
    layout->addWidget(makeStripButton(ui, p.buttons[0], frame, kEnterStyle));
    layout->addWidget(makeStripButton(ui, p.buttons[1], frame, kRedMuteStyle));
    layout->addWidget(makeStripButton(ui, p.buttons[2], frame, kYellowPflStyle));

    // True only for the main page.
    if (p.pan.exists()) {
        QVBoxLayout *panBlock = create(ui, p.panBlock, nullptr);
        panBlock->setSpacing(0);
        panBlock->addWidget(makeLabel(ui, p.panLabel, frame, 60, 20, 60, 20, kPanLabelStyle));
        panBlock->addWidget(makePan(ui, p.pan, frame, 60, 60, 50));
        layout->addLayout(panBlock);
    } else {
        // The joined L/R pair fills its frame exactly: 1 + 28 + 1 + 28 + 1.
        QFrame *routing = create(ui, p.routing, frame);
        // 26 = 1 + 24 + 1: one row of 24-pixel buttons inside 1-pixel margins.
        setLimits(routing, 59, 26, 59, 26);
        setPanel(routing, PageLooks::kRoutingFrame);
        QHBoxLayout *pair = create(ui, p.routingLayout, routing);
        pair->setSpacing(1);
        pair->setContentsMargins(1, 1, 1, 1);
        // The two halves get the left and right sheets, so the pair draws as one green bar.
        pair->addWidget(makeRoutingButton(ui, p.routes[0], routing, kRoutingLStyle));
        pair->addWidget(makeRoutingButton(ui, p.routes[1], routing, kRoutingRStyle));
        layout->addWidget(routing);
    }

    // This spacer expands vertically to take the free height above the level label, which pushes
    // the level label and fader block to the bottom of the frame.
    QSpacerItem *spacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    ui.*p.spacer = spacer;
    layout->addItem(spacer);
    layout->addWidget(makeLabel(ui, p.level, frame, 60, 20, 60, 20, kLevelLabelStyle));

    QGridLayout *faderBlock = create(ui, p.faderBlock, nullptr);
    if (p.faderSpacing >= 0)
        faderBlock->setSpacing(p.faderSpacing);
    // Minimum height 180, taller than the strip faders' 140.
    faderBlock->addWidget(makeFader(ui, p.fader, frame, 180, false, 50), 0, 0, 1, 1);
    faderBlock->addWidget(makeMeterColumn(ui, p.meters[0], frame), 0, 1, 1, 1);
    // Only the main page and bus 9 have a second meter.
    if (p.meters[1].column.exists())
        faderBlock->addWidget(makeMeterColumn(ui, p.meters[1], frame), 0, 2, 1, 1);
    layout->addLayout(faderBlock);

    // The filled frame becomes the page's only widget.
    pageLayout->addWidget(frame);
}

void makeSelector(Ui_SelectView &ui, QWidget *page, const QFont &selectorFont)
{
    // Parented to the host widget; setupUi places it in its column layout afterwards. create() has
    // already stored the pointer in scrollArea_send.
    ui.scrollArea_send = create(ui, UiMember<QScrollArea> M(scrollArea_send), page);
    setLimits(ui.scrollArea_send, 55, 100, 55, 16777215);
    ui.scrollArea_send->setStyleSheet(QString::fromUtf8(kSelectorAreaStyle));
    // The vertical scroll bar is always shown and the horizontal one never, with the area held at
    // 55 pixels wide.
    ui.scrollArea_send->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ui.scrollArea_send->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui.scrollArea_send->setWidgetResizable(true);

    QWidget *contents = create(ui, UiMember<QWidget> M(scrollAreaWidgetContents_2), nullptr);
    // Initial geometry only; because widgetResizable is set, the scroll area resizes the content
    // widget itself.
    contents->setGeometry(QRect(0, 0, 48, 330));
    contents->setStyleSheet(QString::fromUtf8(kSelectorContentStyle));
    // In place before it is filled, as the strip row.
    ui.scrollArea_send->setWidget(contents);
    QVBoxLayout *layout = create(ui, UiMember<QVBoxLayout> M(verticalLayout_144), contents);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    // One button per table row, top to bottom, each 33 pixels high with its own width range.
    for (const SelectorButton &b : kSelectorButtons) {
        QToolButton *button = create(ui, b.button, contents);
        setPolicy(button, QSizePolicy::Fixed, QSizePolicy::Fixed);
        setLimits(button, b.minWidth, 33, b.maxWidth, 33);
        button->setFont(selectorFont);
        button->setStyleSheet(QString()); // the content widget's sheet gives the look
        button->setArrowType(Qt::NoArrow);
        layout->addWidget(button);
    }
    // The expanding spacer below the buttons keeps them at the top when the column is taller than
    // the 10 × 33 = 330 pixels they fill.
    ui.verticalSpacer_S = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    layout->addItem(ui.verticalSpacer_S);
}

void makeLevelBars(Ui_SelectView &ui, QWidget *page)
{
    // Fixed at 55 by 360 pixels. Each 17 by 352 holder inside takes its three segments with no
    // spacing or margins.
    QFrame *frame = create(ui, UiMember<QFrame> M(frame_LR), page);
    setLimits(frame, 55, 360, 55, 360);
    frame->setStyleSheet(QString::fromUtf8(kLevelFrameStyle));
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Raised);
    QHBoxLayout *layout = create(ui, UiMember<QHBoxLayout> M(horizontalLayout_21), frame);
    layout->setSpacing(2);
    // Ten-pixel side margins and 2 pixels between the left and right bars.
    layout->setContentsMargins(10, 0, 10, 0);
    for (const LevelBar &bar : kLevelBars) {
        QFrame *holder = create(ui, bar.holder, frame);
        setLimits(holder, 17, 352, 17, 352);
        holder->setStyleSheet(QString::fromUtf8(kBarHolderStyle));
        holder->setFrameShape(QFrame::NoFrame);
        holder->setFrameShadow(QFrame::Raised);
        QVBoxLayout *segments = create(ui, bar.layout, holder);
        segments->setSpacing(0);
        segments->setContentsMargins(0, 0, 0, 0);
        // Segments go in top to bottom (red, yellow, green), each with the height and range of its
        // kSegments row.
        for (int i = 0; i < 3; ++i) {
            const Segment &look = kSegments[i];
            QProgressBar *segment = create(ui, bar.segments[i], holder);
            setPolicy(segment, QSizePolicy::Minimum, QSizePolicy::Minimum);
            setLimits(segment, 15, look.height, 15, look.height);
            segment->setStyleSheet(QString::fromUtf8(look.style));
            // Minimum, maximum, then value: each segment starts empty.
            segment->setMinimum(look.minimum);
            segment->setMaximum(look.maximum);
            segment->setValue(look.minimum);
            segment->setAlignment(Qt::AlignCenter);
            segment->setTextVisible(true);
            // Vertical bars that fill upward. Text is switched on here, but retranslateUi gives
            // each segment an empty format, so no text is drawn.
            segment->setOrientation(Qt::Vertical);
            segment->setInvertedAppearance(false);
            segment->setTextDirection(QProgressBar::BottomToTop);
            segments->addWidget(segment);
        }
        layout->addWidget(holder);
    }
}

} // namespace

// Builds in a fixed order: top layout, strip scroll area with its row, output stack, selector and
// level bars, then texts. Only the host widget is passed in; everything else is created here and
// reachable through the members.
void Ui_SelectView::setupUi(QWidget *SelectView)
{
    // Names the host only if it has no name yet. kPageStyle selects #SelectView, so a host that
    // already carries another name keeps it, and the page background rule does not apply.
    if (SelectView->objectName().isEmpty())
        SelectView->setObjectName(QString::fromUtf8("SelectView"));
    SelectView->resize(1264, 653);
    SelectView->setStyleSheet(QString::fromUtf8(kPageStyle));

    // Three fonts, built once and passed down by reference; setFont copies them into each widget.
    QFont titleFont;
    titleFont.setPointSize(10);
    titleFont.setBold(true);
    titleFont.setWeight(75);
    QFont linkFont;
    linkFont.setPointSize(16);
    linkFont.setBold(true);
    linkFont.setWeight(75);
    QFont selectorFont;
    selectorFont.setPointSize(9);

    // Reference used by the create() and builder calls, which take the form by reference.
    Ui_SelectView &ui = *this;
    // Created with the host as parent, this becomes the host's top-level layout; everything else
    // is nested inside it.
    horizontalLayout_7 = create(ui, UiMember<QHBoxLayout> M(horizontalLayout_7), SelectView);
    horizontalLayout_7->setSpacing(0);
    horizontalLayout_7->setContentsMargins(0, 0, 0, 0);
    scrollArea = create(ui, UiMember<QScrollArea> M(scrollArea), SelectView);
    scrollArea->setStyleSheet(QString::fromUtf8(kStripAreaStyle));
    scrollArea->setWidgetResizable(true);
    scrollAreaWidgetContents = create(ui, UiMember<QWidget> M(scrollAreaWidgetContents), nullptr);
    scrollAreaWidgetContents->setGeometry(QRect(-2020, 0, 3144, 643));
    scrollAreaWidgetContents->setMinimumSize(QSize(0, 0));
    scrollAreaWidgetContents->setMaximumSize(kNoLimit);
    scrollAreaWidgetContents->setStyleSheet(QString::fromUtf8(kStripRowStyle));
    // The row widget joins the style-sheeted scroll area before the strips
    // are built in it: handed over afterwards, every one of its widgets
    // would be polished again for the new style.
    scrollArea->setWidget(scrollAreaWidgetContents);
    // Installed on the row widget. Link frames, separator, side strips and spacer go in left to
    // right with 2-pixel spacing and 3-pixel margins.
    horizontalLayout = create(ui, UiMember<QHBoxLayout> M(horizontalLayout), scrollAreaWidgetContents);
    horizontalLayout->setSpacing(2);
    horizontalLayout->setContentsMargins(3, 3, 3, 3);

    // Sixteen, taken from the table size. Frame k takes input rows 2k and 2k + 1, and only k = 0
    // gets the width limit.
    const int linkFrames = int(sizeof(kLinkFrames) / sizeof(kLinkFrames[0]));
    for (int k = 0; k < linkFrames; ++k)
        horizontalLayout->addWidget(makeLinkFrame(ui, kLinkFrames[k], k == 0, &kInputStrips[2 * k], scrollAreaWidgetContents,
                                                  titleFont, linkFont));

    // A 20-pixel-wide separator between the last link frame and the stereo strip; retranslateUi
    // keeps its text empty.
    label_13 = create(ui, UiMember<QLabel> M(label_13), scrollAreaWidgetContents);
    setLimits(label_13, 20, 0, 20, 16777215);
    label_13->setStyleSheet(QString::fromUtf8(kSeparatorStyle));
    horizontalLayout->addWidget(label_13);
    // Side strips follow in table order: stereo, digital, then effects 1 to 4.
    for (const SideStrip &strip : kSideStrips)
        horizontalLayout->addWidget(makeSideStrip(ui, strip, scrollAreaWidgetContents, titleFont));
    // The spacer takes whatever width the strips do not need. It carries the
    // row's only stretch: the routing buttons are horizontally expanding,
    // which makes every link frame without a width limit expanding too, and
    // with no stretch anywhere those frames would share the surplus with the
    // spacer and widen on very wide windows.
    horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout->addItem(horizontalSpacer);
    // count() − 1 is the index of the spacer just added, so the stretch lands on it alone.
    horizontalLayout->setStretch(horizontalLayout->count() - 1, 1);
    // The strip area comes first in the top layout, to the left of the output column.
    horizontalLayout_7->addWidget(scrollArea);

    // Parentless; adopted when it is added to the top layout at the end.
    horizontalLayout_2 = create(ui, UiMember<QHBoxLayout> M(horizontalLayout_2), nullptr);
    horizontalLayout_2->setSpacing(0);
    // Held at 80 pixels wide, the width of each output strip frame.
    stackedWidget = create(ui, UiMember<QStackedWidget> M(stackedWidget), SelectView);
    setLimits(stackedWidget, 80, 0, 80, 16777215);
    stackedWidget->setStyleSheet(QString::fromUtf8(kStackStyle));
    // Ten pages in table order; makeOutputPage adds each one to the stack.
    for (const OutputPage &page : kOutputPages)
        makeOutputPage(ui, page, titleFont);
    horizontalLayout_2->addWidget(stackedWidget);

    verticalLayout_2 = create(ui, UiMember<QVBoxLayout> M(verticalLayout_2), nullptr);
    verticalLayout_2->setSpacing(0);
    // Selector and level bars are parented to the host and stacked in one column to the right of
    // the output stack.
    makeSelector(ui, SelectView, selectorFont);
    verticalLayout_2->addWidget(scrollArea_send);
    makeLevelBars(ui, SelectView);
    verticalLayout_2->addWidget(frame_LR);
    horizontalLayout_2->addLayout(verticalLayout_2);
    horizontalLayout_7->addLayout(horizontalLayout_2);

    // Must come after the building, because retranslateUi dereferences the members it writes to.
    retranslateUi(SelectView);

    // Shows the main page first.
    stackedWidget->setCurrentIndex(0);
    // Connects host slots named on_<objectName>_<signal>. It matches against the object names that
    // create() gave, so those names must stay identical to the member spellings.
    QMetaObject::connectSlotsByName(SelectView);
}

// Sets every visible text and nothing else, so it can run again on a form that is already built.
// Rows that must exist are dereferenced directly; only optional members go through an if.
void Ui_SelectView::retranslateUi(QWidget *SelectView)
{
    SelectView->setWindowTitle(formText("Form"));
    // Shared texts are translated once per call and reused across all strips.
    const QString enter = formText("进入");
    const QString mute = formText("静音");
    const QString pfl = formText("监听");
    const QString routeTexts[6] = {formText("L"), formText("R"), formText("S1"), formText("S2"), formText("S3"), formText("S4")};
    // Same source text as the L route, so both look up the same translation entry.
    const QString panText = formText("L");

    // Every link frame label gets the same text.
    for (const LinkFrame &l : kLinkFrames)
        get(*this, l.label)->setText(formText("LINK"));
    // Every input row fills all of these members, so no test is needed.
    for (const InputStrip &s : kInputStrips) {
        get(*this, s.titleLabel)->setText(formText(s.title));
        get(*this, s.buttons[0])->setText(enter);
        get(*this, s.buttons[1])->setText(mute);
        get(*this, s.buttons[2])->setText(pfl);
        get(*this, s.buttons[3])->setText(formText("48V"));
        get(*this, s.panLabel)->setText(panText);
        for (int i = 0; i < 6; ++i)
            get(*this, s.routes[i])->setText(routeTexts[i]);
        get(*this, s.level)->setText(QString());
    }
    // The separator label is kept empty.
    label_13->setText(QString());
    // On side rows, panBlank exists only on effect strips and routes only on stereo and digital,
    // hence the tests. An effect strip's panLabel is a placeholder, so it gets empty text.
    for (const SideStrip &s : kSideStrips) {
        get(*this, s.titleLabel)->setText(formText(s.title));
        get(*this, s.buttons[0])->setText(enter);
        get(*this, s.buttons[1])->setText(mute);
        get(*this, s.buttons[2])->setText(pfl);
        get(*this, s.blank)->setText(QString());
        get(*this, s.panLabel)->setText(s.pan.exists() ? panText : QString());
        if (QLabel *blank = get(*this, s.panBlank))
            blank->setText(QString());
        for (int i = 0; i < 6; ++i)
            if (QToolButton *route = get(*this, s.routes[i]))
                route->setText(routeTexts[i]);
        get(*this, s.level)->setText(QString());
    }
    // On output rows, panLabel exists only on the main page and routes only on the bus pages; the
    // bus pages take the first two route texts, L and R.
    for (const OutputPage &p : kOutputPages) {
        get(*this, p.titleLabel)->setText(formText(p.title));
        get(*this, p.buttons[0])->setText(enter);
        get(*this, p.buttons[1])->setText(mute);
        get(*this, p.buttons[2])->setText(pfl);
        if (QLabel *pan = get(*this, p.panLabel))
            pan->setText(panText);
        for (int i = 0; i < 2; ++i)
            if (QToolButton *route = get(*this, p.routes[i]))
                route->setText(routeTexts[i]);
        get(*this, p.level)->setText(QString());
    }
    // Selector texts come from the table and are translated under the same context.
    for (const SelectorButton &b : kSelectorButtons)
        get(*this, b.button)->setText(formText(b.text));
    // An empty format leaves the segments without text, even though setupUi made their text
    // visible.
    for (const LevelBar &bar : kLevelBars)
        for (const UiMember<QProgressBar> &segment : bar.segments)
            get(*this, segment)->setFormat(QString());
}
