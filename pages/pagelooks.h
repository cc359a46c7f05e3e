#ifndef PAGELOOKS_H
#define PAGELOOKS_H

#include <QFont>

class QToolButton;

// The looks the pages and their forms share: the style sheets of the forms
// (set once by setupUi), the sheets the pages switch at run time to show a
// state, and the fonts. Sheets that contain %1 select the object by its own
// name; FormKit::dress fills it in. The switches' on and off sheets are
// AllData's (kSwitchOnSheet, kSwitchOffSheet).
class PageLooks
{
public:
    // ---- form sheets --------------------------------------------------------
    static const char kLine[];             // the title row's black lines
    static const char kTransparent[];      // labels showing their parent's background
    static const char kTitle[];            // the page title label
    static const char kSectionTitle[];     // SEND, GATE, COMP titles
    static const char kScrollArea[];       // grey labels inside the scroll area
    static const char kContents[];         // the scroll area's black content widget
    static const char kPanel[];            // a section frame (%1)
    static const char kPanelWithSliders[]; // a section frame whose sliders take the slider sheet (%1)
    static const char kHorizontalSlider[]; // horizontal slider, STGEQ_Fader_H handle
    static const char kBandSlider[];       // vertical EQ gain slider, STGEQ_Fader_Red handle
    static const char kBandFrame[];        // a 5-band column frame (%1)
    static const char kSwitch6[];          // switch button, 6 px corners
    static const char kSwitch3[];          // switch button, 3 px corners
    static const char kShape[];            // shelf button as the form draws it
    static const char kCopy[];             // the copy button (no menu arrow)
    static const char kRoutingFrame[];     // the frame of the routing buttons
    static const char kBusBandFrame[];     // a bus or main EQ band's column frame

    // ---- run-time sheets (one line each) ----------------------------------------
    static const char kMuteOn[];           // a mute button lit (red)
    static const char kPflOn[];            // a PFL button lit (yellow)
    static const char kRouteOn[];
    static const char kRouteOff[];
    static const char kShapeOn[];
    static const char kShapeOff[];
    static const char kPageScrollBar[];    // the scroll area's horizontal scroll bar
    static const char kPlainTitle[];       // a bus title
    static const char kMixedTitle[];       // the title of a bus mixed to the main output
    static const char kComboPopup[];       // the list of a combo box's popup

    // ---- fonts ----------------------------------------------------------------------
    static QFont titleFont();   // page title: "方正兰亭黑简体" 12 pt bold
    static QFont sectionFont(); // section titles: "方正兰亭黑简体" 11 pt bold
    static QFont eqTitleFont(); // "EQ": 11 pt bold, inherited family
    static QFont comboFont();   // filter type combos: 10 pt

    // ---- state looks (set only where they differ, AllData::SetSheet) ---------------
    static void setOnOff(QToolButton *button, bool on);  // switch-on / switch-off sheet
    static void setRoute(QToolButton *button, bool on);  // route on / off sheet
    // A band's shelf and pass buttons for its shape (non-zero: shelf).
    static void setShape(QToolButton *shelf, QToolButton *pass, int shape);
};

#endif // PAGELOOKS_H
