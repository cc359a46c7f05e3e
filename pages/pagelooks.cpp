/*
 * Defines the PageLooks style sheets and fonts, plus three helpers that switch a button's sheet to
 * show a state. Repeated fragments are macros joined by literal concatenation at compile time: the
 * panel frame, the horizontal slider, the switch button with its corner radius as argument, and a
 * lit and a dark hover tail for the run-time sheets. Each helper picks one sheet and hands it to
 * AllData::SetSheet, converted from Latin-1.
 */
#include "pagelooks.h"

#include <QString>
#include <QToolButton>

#include "alldata.h"
#include "formkit.h"

// Horizontal slider sheet: a 4 px black groove with 15 px side margins, and a 30 x 10 image handle
// whose negative margins let it overhang the groove. Both kPanelWithSliders and kHorizontalSlider
// expand it.
#define SLIDER_H_SHEET                                                                                           \
    "QSlider::groove:horizontal {\n            height: 4px;\n            background: rgb(0,0,0);\n"             \
    "\t\t\tborder-radius:2px;\nmargin: 0 15px;\n}\n\nQSlider::handle:horizontal\n{\n        height:10px;\n"      \
    "        width:30px;\n\t\tmargin: -7 -15px;\n\tborder-image: url(:/new/prefix1/image/STGEQ_Fader_H.png);\n }\n\n"
// The QFrame#%1 selector means only the frame whose name dress puts in gets the rounded grey
// panel; frames nested inside it keep their own look.
#define PANEL_SHEET                                                                                              \
    "QFrame#%1{\n\tborder-radius:6px;\n    background-color: rgb(60, 60,60);\n\tborder:1px solid rgb(100,100,100);\n}\n"
// radius must be a string literal such as "6px", because it is spliced in by literal
// concatenation. Here it is expanded as kSwitch6 and kSwitch3.
#define SWITCH_SHEET(radius)                                                                                     \
    "QToolButton\n{\n    border-radius: " radius ";\n\tborder: 1px solid gray;\n\tbackground-color: rgb(120, 239, 118);\n}\n\n" \
    "QToolButton:hover\n{\n\t\n\tbackground-color: rgb(125, 248, 123);\n}\n\n\n"                                 \
    "QToolButton:pressed\n{\n\tbackground-color: rgba(230, 230, 230,0);\n}"

const char PageLooks::kLine[] = "color: rgb(0, 0, 0);";
const char PageLooks::kTransparent[] = "background-color: rgba(211, 211, 211,0);";
const char PageLooks::kTitle[] = "QLabel{\n\tborder:0px;\n\tcolor: rgb(255, 255, 255);\n\n}";
const char PageLooks::kSectionTitle[] = "QLabel{\n\tborder:0px;\n}";
const char PageLooks::kScrollArea[] = "QLabel\n{\n\tcolor:rgb(150,150,150);\n}\n";
const char PageLooks::kContents[] =
    "QWidget#scrollAreaWidgetContents\n{\n\tbackground-color: rgb(0, 0, 0);\n\tborder:1px rgb(0, 0, 0);\n}";
const char PageLooks::kPanel[] = PANEL_SHEET;
// The panel part applies to the named frame alone, but the appended QSlider rules have no name
// selector, so they reach every slider inside that frame.
const char PageLooks::kPanelWithSliders[] = PANEL_SHEET "\n" SLIDER_H_SHEET;
const char PageLooks::kHorizontalSlider[] = SLIDER_H_SHEET;
const char PageLooks::kBandSlider[] =
    "QSlider::groove:vertical {\n            width: 4px;\n            background: rgb(0,0,0);\n"
    "\t\t\tborder-radius:2px;\n\tmargin: 15 0px;\n}\n\nQSlider::handle:vertical\n{\n    height:30px;\n"
    "    width:10px;\n\tmargin: -15 -7px;\n\tborder-image: url(:/new/prefix1/image/STGEQ_Fader_Red.png);\n }\n";
// %1 is the band column frame's own name, filled in by FormKit::dress, so only that column gets
// the border.
const char PageLooks::kBandFrame[] = "QFrame#%1\n{\n\tborder:1px solid rgb(180,180,180);\n\tborder-radius:4px;\n}";
const char PageLooks::kSwitch6[] = SWITCH_SHEET("6px");
const char PageLooks::kSwitch3[] = SWITCH_SHEET("3px");
const char PageLooks::kShape[] =
    "QToolButton\n{\n    border-radius: 3px;\n\tborder: 1px solid gray;\n\tcolor: rgb(180,180,180);\n"
    "\tbackground-color: rgb(222, 222, 222);\n}\n\nQToolButton:hover\n{\n\tbackground-color: rgb(230, 230, 230);\n}\n\n"
    "QToolButton:pressed\n{\n\tbackground-color: rgba(230, 230, 230,0);\n}";
const char PageLooks::kCopy[] =
    "QToolButton\n{\n\tborder: 1px solid rgb(50,50,50);\n    border-radius:4px;\n\tcolor: rgb(150,150, 150);\n"
    "\tbackground-color: rgb(0, 47, 83);\n}\n\nQToolButton::menu-indicator{\n\timage:None;\n}\n\n"
    "QToolButton:hover\n{\n\tbackground-color: rgb(0, 56, 100);\n}\n\nQToolButton:pressed\n{\n"
    "\tbackground-color: rgb(0, 56, 100);\n}";
const char PageLooks::kRoutingFrame[] = "QFrame{\n\tbackground-color: rgb(50,50,50);\n\tborder:0px;\n\tborder-radius:3px;\n}";
const char PageLooks::kBusBandFrame[] =
    "QFrame\n{\n\tborder:1px solid rgb(194, 194, 194);\n\tborder-radius:6px;\n}\n\n\nQLabel\n{\n\tborder:0px ;\n}";

// The run-time sheets: a lit look (green, lighter on hover and press) or a
// dark one (transparent, a lighter border on hover and press).
#define LIT_TAIL                                                                                                 \
    "QToolButton:hover{    background-color: rgb(49, 100, 49);}QToolButton:pressed{    "                        \
    "background-color: rgb(49, 100, 49);}"
#define DARK_TAIL                                                                                                \
    "QToolButton:hover{    border: 1px solid rgb(150,150,150);}QToolButton:pressed{    "                          \
    "border: 1px solid rgb(150,150,150);}"

// The lit mute and PFL sheets are complete on their own. Their off state is
// AllData::kSwitchOffSheet, which the page chooses where it sets them.
const char PageLooks::kMuteOn[] =
    "QToolButton{    border: 1px solid rgb(50,50,50);    border-radius: 3px;    color: rgb(255,255,255);    "
    "background-color: rgb(160, 51, 51);}QToolButton:hover{    background-color: rgb(180, 58, 58);}"
    "QToolButton:pressed{    background-color: rgb(180, 58, 58);}";
const char PageLooks::kPflOn[] =
    "QToolButton{    border: 1px solid rgb(50,50,50);    border-radius: 3px;    color: rgb(255,255,255);    "
    "background-color: rgb(160,160,50);}QToolButton:hover{    background-color: rgb(180, 180, 56);}"
    "QToolButton:pressed{    background-color: rgb(180, 180, 56);}";
const char PageLooks::kRouteOff[] =
    "QToolButton{    border-radius: 3px;    color: rgb(150,150,150);    background-color: rgb(60, 60,60);}"
    "QToolButton:hover{    background-color: rgb(80, 80,80);    border-right:0px;}QToolButton:pressed{    "
    "background-color: rgb(80, 80,80);    border-right:0px;}";
// kRouteOn ends with LIT_TAIL, so a lit route button keeps a green hover and press. kRouteOff
// writes out its own grey hover and press without a right border.
const char PageLooks::kRouteOn[] = "QToolButton{    border-radius: 3px;    color:rgb(150,150,150);    "
                                   "background-color: rgb(41, 83, 41);}" LIT_TAIL;
// The two shape sheets differ only in background and tail: off is transparent with a lighter
// border on hover, on is green with the lit tail.
const char PageLooks::kShapeOff[] = "QToolButton{    border-radius: 4px;    border: 1px solid rgb(50,50,50);    "
                                    "color:rgb(150,150,150);    background-color: rgba(222, 222, 222,0);}" DARK_TAIL;
const char PageLooks::kShapeOn[] = "QToolButton{    border-radius: 4px;    border: 1px solid rgb(50,50,50);    "
                                   "color:rgb(150,150,150);    background-color: rgb(41, 83, 41);}" LIT_TAIL;
// Only the horizontal parts are styled. The handle keeps a minimum width of 20 px, and the page
// areas on either side of it are left unpainted.
const char PageLooks::kPageScrollBar[] =
    "QScrollBar:horizontal {border: 0px;background-color: rgb(60, 60,60);height: 12px;}"
    "QScrollBar::handle:horizontal {background: rgb(125,75,53);margin: 1px 0px 0px 0px;border:1px solid rgb(20,20,20);"
    "border-radius:2px;min-width: 20px;}QScrollBar::handle:horizontal:hover{background: rgb(105,65,40);}"
    "QScrollBar::add-line:horizontal {border: 0px;background-color: rgba(255, 255, 255,0);width: 10px;"
    "subcontrol-position: right;subcontrol-origin: margin;}QScrollBar::sub-line:horizontal {border:0px;"
    "background-color: rgba(255, 255, 255,0);width: 20px;subcontrol-position: left;subcontrol-origin: margin;}"
    "QScrollBar:left-arrow:horizontal, QScrollBar::right-arrow:horizontal {border: 0px;width: 3px;height: 3px;}"
    "QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal {background: none;}";
// The comma before the alpha value of both title sheets is a full-width
// comma: the sheets are the forms' own, byte for byte.
const char PageLooks::kPlainTitle[] =
    "QLabel{color:rgb(255,255,255);background-color: rgb(255, 255, 255\xef\xbc\x8c" "0);border:0px;}";
// This matches kPlainTitle except for the orange text. Both title sheets contain non-Latin-1
// bytes, so the page reads them with QString::fromUtf8 rather than fromLatin1.
const char PageLooks::kMixedTitle[] =
    "QLabel{color:rgb(255,166,0);background-color: rgb(255, 255, 255\xef\xbc\x8c" "0);border:0px;}";
// Only the popup's list view is styled: a blue border, mostly opaque blue background and white
// text.
const char PageLooks::kComboPopup[] =
    "QListView{border:1px solid rgb(0, 160, 230); background-color: rgba(0, 160, 230,230);color:rgb(255,255,255)}";

QFont PageLooks::titleFont()
{
    return FormKit::font("方正兰亭黑简体", 12, true);
}

QFont PageLooks::sectionFont()
{
    return FormKit::font("方正兰亭黑简体", 11, true);
}

QFont PageLooks::eqTitleFont()
{
    // A null family leaves the family to the widget, so only size and weight are set.
    return FormKit::font(nullptr, 11, true);
}

QFont PageLooks::comboFont()
{
    return FormKit::font(nullptr, 10, false);
}

void PageLooks::setOnOff(QToolButton *button, bool on)
{
    // Switch buttons use AllData's on and off sheets rather than any sheet defined in this file.
    AllData::SetSheet(button, QString::fromLatin1(on ? AllData::kSwitchOnSheet : AllData::kSwitchOffSheet));
}

void PageLooks::setRoute(QToolButton *button, bool on)
{
    // Routing buttons use this file's own pair instead of the switch sheets, so they show green
    // when on and grey when off.
    AllData::SetSheet(button, QString::fromLatin1(on ? kRouteOn : kRouteOff));
}

void PageLooks::setShape(QToolButton *shelf, QToolButton *pass, int shape)
{
    // Exactly one of the pair is lit. For example, shape 2 (or any non-zero value) lights shelf
    // and darkens pass, while shape 0 lights pass and darkens shelf.
    AllData::SetSheet(shelf, QString::fromLatin1(shape != 0 ? kShapeOn : kShapeOff));
    AllData::SetSheet(pass, QString::fromLatin1(shape != 0 ? kShapeOff : kShapeOn));
}
