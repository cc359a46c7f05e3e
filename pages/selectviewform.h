/*
 * Declares the pointer table for the mixer overview page: one member per widget, layout or spacer,
 * plus the two setup methods, with no logic of its own. The Ui::SelectView alias at the end
 * follows the usual Qt form pattern, in which a page holds an instance, calls setupUi on its own
 * widget once, and then reaches every control by member name. In declaration order the members
 * fall into four groups: the page skeleton, thirty-two mono input strips paired under sixteen link
 * frames, the stereo, digital and four effect strips, and the ten output pages with the selector
 * column and level bars.
 */
#ifndef SELECTVIEWFORM_H
#define SELECTVIEWFORM_H

// Widget tree of the mixer overview page. Written by hand rather than from a
// designer file: the page holds close to a thousand widgets of a handful of
// designs, so each design is built by one routine from a small per-strip
// table (selectviewform.cpp). The members are what the page code uses to reach
// its widgets; each one points to the object of the same name. Nothing here
// owns anything: every widget belongs to the page through its parent chain.

#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

#include "dslider.h"
#include "vumeter2.h"

// The class holds only raw pointers and declares no constructor, so in an instance that is not
// value-initialised every member is indeterminate until setupUi has run; reading one, or testing
// it against null, before then is undefined behaviour. Copying an instance copies the pointers,
// not the widgets, so both copies then refer to the same tree.
class Ui_SelectView
{
public:
    // Page skeleton: the scrolling strip row on the left, the output column
    // on the right.
    QHBoxLayout *horizontalLayout_7;
    // Holds the strip row, which carries thirty-eight strips (32 mono, stereo, digital and four
    // effects) and so can be wider than the page; scrollAreaWidgetContents is the widget that
    // moves inside it.
    QScrollArea *scrollArea;
    QWidget *scrollAreaWidgetContents;
    // Layout of the scrolled contents, the row the strips sit in; horizontalSpacer is the
    // skeleton's only spacer.
    QHBoxLayout *horizontalLayout;
    QSpacerItem *horizontalSpacer;
    QHBoxLayout *horizontalLayout_2;
    // Shows one output page at a time. It has ten pages, page_MAIN and page_AUX1 to page_AUX9,
    // which pair by name with the ten selector buttons toolButton_MAIN_S to toolButton_AUX9_S
    // further down.
    QStackedWidget *stackedWidget;
    QVBoxLayout *verticalLayout_2;

    // Input strips, in the order they are built. The meter columns, their
    // fillers and the layouts of these strips carry names of our own.
    // link frame 1: channels 1 and 2
    QFrame *frame_Link_1;
    // Link frame k spans channels 2k-1 and 2k. To find the link frame of channel n, take k = (n +
    // 1) / 2 in integer division: channel 10 gives 11 / 2 = 5, so frame_Link_5, which also spans
    // channel 9. frame_Link_16 spans channels 31 and 32, the last mono pair.
    QGridLayout *gridLayout_Link_1;
    // There is one label per link frame, label_Link_1 to label_Link_16, numbered like the frame
    // rather than like its channels, so label_Link_3 sits with channels 5 and 6.
    QLabel *label_Link_1;
    // channel 2
    QFrame *frame_4, *frame_sned_2;
    // Each mono strip has three labels. The stereo and digital strips add a fourth, plainly
    // numbered one (label_19 and label_18), and the effect strips have five each.
    QLabel *label_T_CH2, *label_CH2_PAN, *label_CH2;
    // toolButton_48V_CHn exists only on the thirty-two mono strips. The stereo, digital and effect
    // strips have enter, mute and PFL only, and the output pages have no 48V button either, so
    // code that loops over strips must end its 48V part at channel 32.
    QToolButton *toolButton_enter_CH2, *toolButton_mute_CH2, *toolButton_PFL_CH2, *toolButton_48V_CH2;
    // Each mono strip has six routing buttons: L, R and SUB1 to SUB4. The stereo and digital
    // strips carry the same six, while the effect strips carry none. The SUB number here follows
    // the channel (toolButton_CH5_SUB3), which sets these apart from the AUX page buttons, which
    // put the bus number first (toolButton_SUB3_L).
    QToolButton *toolButton_CH2_L, *toolButton_CH2_R, *toolButton_CH2_SUB1, *toolButton_CH2_SUB2, *toolButton_CH2_SUB3, *toolButton_CH2_SUB4;
    // Each mono strip has two DSlider members, and only the _Pan suffix tells the pan slider from
    // the level slider. The effect strips and the AUX pages have the level slider alone, while
    // page_MAIN has both.
    DSlider *horizontalSlider_CH2_Pan, *horizontalSlider_CH2;
    // The mono input meters count from zero while the channels count from one, so channel n uses
    // vumeter_in_L_(n-1): channel 1 is vumeter_in_L_0 and channel 32 is vumeter_in_L_31. The same
    // index then continues through the stereo strip (32), the digital strip (33) and effect strips
    // 1 to 4 (34 to 37).
    Vumeter2 *vumeter_in_L_1;
    // Each meter comes with one grid widget and two companion widgets, and this strip has one
    // meter, so it has one of each. The count holds across the page: the strips with two meters
    // (stereo, digital, effects, MAIN and AUX9) declare two grid widgets and four companion
    // widgets.
    QWidget *gridWidget_CH2, *widget_CH2_top, *widget_CH2_bottom;
    // There are three column layouts per mono strip. The effect strips also declare three column
    // layouts, although they have neither a pan slider nor routing buttons.
    QVBoxLayout *verticalLayout_CH2, *verticalLayout_CH2_Pan, *verticalLayout_CH2_send;
    // These are three row layouts for the routing part; setupUi, which builds the whole tree,
    // decides which of the six routing buttons goes into which row.
    QHBoxLayout *horizontalLayout_CH2_send1, *horizontalLayout_CH2_send2, *horizontalLayout_CH2_send3;
    // There are two grid layouts per mono strip, one named for the fader and one for the meter.
    // The strips with two meters declare three, which fits one grid layout per meter plus one.
    QGridLayout *gridLayout_CH2_Fader, *gridLayout_CH2_Meter;
    // channel 1
    QFrame *frame_3, *frame_sned;
    QLabel *label_T_CH1, *label_CH1_PAN, *label_CH1;
    QToolButton *toolButton_enter_CH1, *toolButton_mute_CH1, *toolButton_PFL_CH1, *toolButton_48V_CH1;
    QToolButton *toolButton_CH1_L, *toolButton_CH1_R, *toolButton_CH1_SUB1, *toolButton_CH1_SUB2, *toolButton_CH1_SUB3, *toolButton_CH1_SUB4;
    DSlider *horizontalSlider_CH1_Pan, *horizontalSlider_CH1;
    // This is the first mono meter: index 0 here belongs to channel 1.
    Vumeter2 *vumeter_in_L_0;
    QWidget *gridWidget_CH1, *widget_CH1_top, *widget_CH1_bottom;
    QVBoxLayout *verticalLayout_CH1, *verticalLayout_CH1_Pan, *verticalLayout_CH1_send;
    QHBoxLayout *horizontalLayout_CH1_send1, *horizontalLayout_CH1_send2, *horizontalLayout_CH1_send3;
    QGridLayout *gridLayout_CH1_Fader, *gridLayout_CH1_Meter;
    // link frame 2: channels 3 and 4
    QFrame *frame_Link_2;
    // Each link frame has a single grid layout of its own, gridLayout_Link_k, numbered like the
    // frame.
    QGridLayout *gridLayout_Link_2;
    QLabel *label_Link_2;
    // channel 3
    QFrame *frame_6, *frame_sned_3;
    QLabel *label_T_CH3, *label_CH3_PAN, *label_CH3;
    QToolButton *toolButton_enter_CH3, *toolButton_mute_CH3, *toolButton_PFL_CH3, *toolButton_48V_CH3;
    QToolButton *toolButton_CH3_L, *toolButton_CH3_R, *toolButton_CH3_SUB1, *toolButton_CH3_SUB2, *toolButton_CH3_SUB3, *toolButton_CH3_SUB4;
    DSlider *horizontalSlider_CH3_Pan, *horizontalSlider_CH3;
    Vumeter2 *vumeter_in_L_2;
    QWidget *gridWidget_CH3, *widget_CH3_top, *widget_CH3_bottom;
    QVBoxLayout *verticalLayout_CH3, *verticalLayout_CH3_Pan, *verticalLayout_CH3_send;
    QHBoxLayout *horizontalLayout_CH3_send1, *horizontalLayout_CH3_send2, *horizontalLayout_CH3_send3;
    QGridLayout *gridLayout_CH3_Fader, *gridLayout_CH3_Meter;
    // channel 4
    QFrame *frame_5, *frame_sned_4;
    QLabel *label_T_CH4, *label_CH4_PAN, *label_CH4;
    QToolButton *toolButton_enter_CH4, *toolButton_mute_CH4, *toolButton_PFL_CH4, *toolButton_48V_CH4;
    QToolButton *toolButton_CH4_L, *toolButton_CH4_R, *toolButton_CH4_SUB1, *toolButton_CH4_SUB2, *toolButton_CH4_SUB3, *toolButton_CH4_SUB4;
    DSlider *horizontalSlider_CH4_Pan, *horizontalSlider_CH4;
    Vumeter2 *vumeter_in_L_3;
    QWidget *gridWidget_CH4, *widget_CH4_top, *widget_CH4_bottom;
    QVBoxLayout *verticalLayout_CH4, *verticalLayout_CH4_Pan, *verticalLayout_CH4_send;
    QHBoxLayout *horizontalLayout_CH4_send1, *horizontalLayout_CH4_send2, *horizontalLayout_CH4_send3;
    QGridLayout *gridLayout_CH4_Fader, *gridLayout_CH4_Meter;
    // link frame 3: channels 5 and 6
    QFrame *frame_Link_3;
    QGridLayout *gridLayout_Link_3;
    QLabel *label_Link_3;
    // channel 5
    QFrame *frame_8, *frame_sned_5;
    QLabel *label_T_CH5, *label_CH5_PAN, *label_CH5;
    QToolButton *toolButton_enter_CH5, *toolButton_mute_CH5, *toolButton_PFL_CH5, *toolButton_48V_CH5;
    QToolButton *toolButton_CH5_L, *toolButton_CH5_R, *toolButton_CH5_SUB1, *toolButton_CH5_SUB2, *toolButton_CH5_SUB3, *toolButton_CH5_SUB4;
    DSlider *horizontalSlider_CH5_Pan, *horizontalSlider_CH5;
    Vumeter2 *vumeter_in_L_4;
    QWidget *gridWidget_CH5, *widget_CH5_top, *widget_CH5_bottom;
    QVBoxLayout *verticalLayout_CH5, *verticalLayout_CH5_Pan, *verticalLayout_CH5_send;
    QHBoxLayout *horizontalLayout_CH5_send1, *horizontalLayout_CH5_send2, *horizontalLayout_CH5_send3;
    QGridLayout *gridLayout_CH5_Fader, *gridLayout_CH5_Meter;
    // channel 6
    QFrame *frame_9, *frame_sned_6;
    QLabel *label_T_CH6, *label_CH6_PAN, *label_CH6;
    QToolButton *toolButton_enter_CH6, *toolButton_mute_CH6, *toolButton_PFL_CH6, *toolButton_48V_CH6;
    QToolButton *toolButton_CH6_L, *toolButton_CH6_R, *toolButton_CH6_SUB1, *toolButton_CH6_SUB2, *toolButton_CH6_SUB3, *toolButton_CH6_SUB4;
    DSlider *horizontalSlider_CH6_Pan, *horizontalSlider_CH6;
    Vumeter2 *vumeter_in_L_5;
    QWidget *gridWidget_CH6, *widget_CH6_top, *widget_CH6_bottom;
    QVBoxLayout *verticalLayout_CH6, *verticalLayout_CH6_Pan, *verticalLayout_CH6_send;
    QHBoxLayout *horizontalLayout_CH6_send1, *horizontalLayout_CH6_send2, *horizontalLayout_CH6_send3;
    QGridLayout *gridLayout_CH6_Fader, *gridLayout_CH6_Meter;
    // link frame 4: channels 7 and 8
    QFrame *frame_Link_4;
    QGridLayout *gridLayout_Link_4;
    QLabel *label_Link_4;
    // channel 7
    QFrame *frame_10, *frame_sned_7;
    QLabel *label_T_CH7, *label_CH7_PAN, *label_CH7;
    QToolButton *toolButton_enter_CH7, *toolButton_mute_CH7, *toolButton_PFL_CH7, *toolButton_48V_CH7;
    QToolButton *toolButton_CH7_L, *toolButton_CH7_R, *toolButton_CH7_SUB1, *toolButton_CH7_SUB2, *toolButton_CH7_SUB3, *toolButton_CH7_SUB4;
    DSlider *horizontalSlider_CH7_Pan, *horizontalSlider_CH7;
    Vumeter2 *vumeter_in_L_6;
    QWidget *gridWidget_CH7, *widget_CH7_top, *widget_CH7_bottom;
    QVBoxLayout *verticalLayout_CH7, *verticalLayout_CH7_Pan, *verticalLayout_CH7_send;
    QHBoxLayout *horizontalLayout_CH7_send1, *horizontalLayout_CH7_send2, *horizontalLayout_CH7_send3;
    QGridLayout *gridLayout_CH7_Fader, *gridLayout_CH7_Meter;
    // channel 8
    QFrame *frame_11, *frame_sned_8;
    QLabel *label_T_CH8, *label_CH8_PAN, *label_CH8;
    QToolButton *toolButton_enter_CH8, *toolButton_mute_CH8, *toolButton_PFL_CH8, *toolButton_48V_CH8;
    QToolButton *toolButton_CH8_L, *toolButton_CH8_R, *toolButton_CH8_SUB1, *toolButton_CH8_SUB2, *toolButton_CH8_SUB3, *toolButton_CH8_SUB4;
    DSlider *horizontalSlider_CH8_Pan, *horizontalSlider_CH8;
    Vumeter2 *vumeter_in_L_7;
    QWidget *gridWidget_CH8, *widget_CH8_top, *widget_CH8_bottom;
    QVBoxLayout *verticalLayout_CH8, *verticalLayout_CH8_Pan, *verticalLayout_CH8_send;
    QHBoxLayout *horizontalLayout_CH8_send1, *horizontalLayout_CH8_send2, *horizontalLayout_CH8_send3;
    QGridLayout *gridLayout_CH8_Fader, *gridLayout_CH8_Meter;
    // link frame 5: channels 9 and 10
    QFrame *frame_Link_5;
    QGridLayout *gridLayout_Link_5;
    QLabel *label_Link_5;
    // channel 9
    QFrame *frame_12, *frame_sned_9;
    QLabel *label_T_CH9, *label_CH9_PAN, *label_CH9;
    QToolButton *toolButton_enter_CH9, *toolButton_mute_CH9, *toolButton_PFL_CH9, *toolButton_48V_CH9;
    QToolButton *toolButton_CH9_L, *toolButton_CH9_R, *toolButton_CH9_SUB1, *toolButton_CH9_SUB2, *toolButton_CH9_SUB3, *toolButton_CH9_SUB4;
    DSlider *horizontalSlider_CH9_Pan, *horizontalSlider_CH9;
    Vumeter2 *vumeter_in_L_8;
    QWidget *gridWidget_CH9, *widget_CH9_top, *widget_CH9_bottom;
    QVBoxLayout *verticalLayout_CH9, *verticalLayout_CH9_Pan, *verticalLayout_CH9_send;
    QHBoxLayout *horizontalLayout_CH9_send1, *horizontalLayout_CH9_send2, *horizontalLayout_CH9_send3;
    QGridLayout *gridLayout_CH9_Fader, *gridLayout_CH9_Meter;
    // channel 10
    QFrame *frame_13, *frame_sned_10;
    QLabel *label_T_CH10, *label_CH10_PAN, *label_CH10;
    QToolButton *toolButton_enter_CH10, *toolButton_mute_CH10, *toolButton_PFL_CH10, *toolButton_48V_CH10;
    QToolButton *toolButton_CH10_L, *toolButton_CH10_R, *toolButton_CH10_SUB1, *toolButton_CH10_SUB2, *toolButton_CH10_SUB3, *toolButton_CH10_SUB4;
    DSlider *horizontalSlider_CH10_Pan, *horizontalSlider_CH10;
    Vumeter2 *vumeter_in_L_9;
    QWidget *gridWidget_CH10, *widget_CH10_top, *widget_CH10_bottom;
    QVBoxLayout *verticalLayout_CH10, *verticalLayout_CH10_Pan, *verticalLayout_CH10_send;
    QHBoxLayout *horizontalLayout_CH10_send1, *horizontalLayout_CH10_send2, *horizontalLayout_CH10_send3;
    QGridLayout *gridLayout_CH10_Fader, *gridLayout_CH10_Meter;
    // link frame 6: channels 11 and 12
    QFrame *frame_Link_6;
    QGridLayout *gridLayout_Link_6;
    QLabel *label_Link_6;
    // channel 11
    QFrame *frame_14, *frame_sned_11;
    QLabel *label_T_CH11, *label_CH11_PAN, *label_CH11;
    QToolButton *toolButton_enter_CH11, *toolButton_mute_CH11, *toolButton_PFL_CH11, *toolButton_48V_CH11;
    QToolButton *toolButton_CH11_L, *toolButton_CH11_R, *toolButton_CH11_SUB1, *toolButton_CH11_SUB2, *toolButton_CH11_SUB3, *toolButton_CH11_SUB4;
    DSlider *horizontalSlider_CH11_Pan, *horizontalSlider_CH11;
    Vumeter2 *vumeter_in_L_10;
    QWidget *gridWidget_CH11, *widget_CH11_top, *widget_CH11_bottom;
    QVBoxLayout *verticalLayout_CH11, *verticalLayout_CH11_Pan, *verticalLayout_CH11_send;
    QHBoxLayout *horizontalLayout_CH11_send1, *horizontalLayout_CH11_send2, *horizontalLayout_CH11_send3;
    QGridLayout *gridLayout_CH11_Fader, *gridLayout_CH11_Meter;
    // channel 12
    QFrame *frame_15, *frame_sned_12;
    QLabel *label_T_CH12, *label_CH12_PAN, *label_CH12;
    QToolButton *toolButton_enter_CH12, *toolButton_mute_CH12, *toolButton_PFL_CH12, *toolButton_48V_CH12;
    QToolButton *toolButton_CH12_L, *toolButton_CH12_R, *toolButton_CH12_SUB1, *toolButton_CH12_SUB2, *toolButton_CH12_SUB3, *toolButton_CH12_SUB4;
    DSlider *horizontalSlider_CH12_Pan, *horizontalSlider_CH12;
    Vumeter2 *vumeter_in_L_11;
    QWidget *gridWidget_CH12, *widget_CH12_top, *widget_CH12_bottom;
    QVBoxLayout *verticalLayout_CH12, *verticalLayout_CH12_Pan, *verticalLayout_CH12_send;
    QHBoxLayout *horizontalLayout_CH12_send1, *horizontalLayout_CH12_send2, *horizontalLayout_CH12_send3;
    QGridLayout *gridLayout_CH12_Fader, *gridLayout_CH12_Meter;
    // link frame 7: channels 13 and 14
    QFrame *frame_Link_7;
    QGridLayout *gridLayout_Link_7;
    QLabel *label_Link_7;
    // channel 13
    QFrame *frame_29, *frame_sned_13;
    QLabel *label_T_CH13, *label_CH13_PAN, *label_CH13;
    QToolButton *toolButton_enter_CH13, *toolButton_mute_CH13, *toolButton_PFL_CH13, *toolButton_48V_CH13;
    QToolButton *toolButton_CH13_L, *toolButton_CH13_R, *toolButton_CH13_SUB1, *toolButton_CH13_SUB2, *toolButton_CH13_SUB3, *toolButton_CH13_SUB4;
    DSlider *horizontalSlider_CH13_Pan, *horizontalSlider_CH13;
    Vumeter2 *vumeter_in_L_12;
    QWidget *gridWidget_CH13, *widget_CH13_top, *widget_CH13_bottom;
    QVBoxLayout *verticalLayout_CH13, *verticalLayout_CH13_Pan, *verticalLayout_CH13_send;
    QHBoxLayout *horizontalLayout_CH13_send1, *horizontalLayout_CH13_send2, *horizontalLayout_CH13_send3;
    QGridLayout *gridLayout_CH13_Fader, *gridLayout_CH13_Meter;
    // channel 14
    QFrame *frame_30, *frame_sned_14;
    QLabel *label_T_CH14, *label_CH14_PAN, *label_CH14;
    QToolButton *toolButton_enter_CH14, *toolButton_mute_CH14, *toolButton_PFL_CH14, *toolButton_48V_CH14;
    QToolButton *toolButton_CH14_L, *toolButton_CH14_R, *toolButton_CH14_SUB1, *toolButton_CH14_SUB2, *toolButton_CH14_SUB3, *toolButton_CH14_SUB4;
    DSlider *horizontalSlider_CH14_Pan, *horizontalSlider_CH14;
    Vumeter2 *vumeter_in_L_13;
    QWidget *gridWidget_CH14, *widget_CH14_top, *widget_CH14_bottom;
    QVBoxLayout *verticalLayout_CH14, *verticalLayout_CH14_Pan, *verticalLayout_CH14_send;
    QHBoxLayout *horizontalLayout_CH14_send1, *horizontalLayout_CH14_send2, *horizontalLayout_CH14_send3;
    QGridLayout *gridLayout_CH14_Fader, *gridLayout_CH14_Meter;
    // link frame 8: channels 15 and 16
    QFrame *frame_Link_8;
    QGridLayout *gridLayout_Link_8;
    QLabel *label_Link_8;
    // channel 15
    QFrame *frame_32, *frame_sned_15;
    QLabel *label_T_CH15, *label_CH15_PAN, *label_CH15;
    QToolButton *toolButton_enter_CH15, *toolButton_mute_CH15, *toolButton_PFL_CH15, *toolButton_48V_CH15;
    QToolButton *toolButton_CH15_L, *toolButton_CH15_R, *toolButton_CH15_SUB1, *toolButton_CH15_SUB2, *toolButton_CH15_SUB3, *toolButton_CH15_SUB4;
    DSlider *horizontalSlider_CH15_Pan, *horizontalSlider_CH15;
    Vumeter2 *vumeter_in_L_14;
    QWidget *gridWidget_CH15, *widget_CH15_top, *widget_CH15_bottom;
    QVBoxLayout *verticalLayout_CH15, *verticalLayout_CH15_Pan, *verticalLayout_CH15_send;
    QHBoxLayout *horizontalLayout_CH15_send1, *horizontalLayout_CH15_send2, *horizontalLayout_CH15_send3;
    QGridLayout *gridLayout_CH15_Fader, *gridLayout_CH15_Meter;
    // channel 16
    QFrame *frame_31, *frame_sned_16;
    QLabel *label_T_CH16, *label_CH16_PAN, *label_CH16;
    QToolButton *toolButton_enter_CH16, *toolButton_mute_CH16, *toolButton_PFL_CH16, *toolButton_48V_CH16;
    QToolButton *toolButton_CH16_L, *toolButton_CH16_R, *toolButton_CH16_SUB1, *toolButton_CH16_SUB2, *toolButton_CH16_SUB3, *toolButton_CH16_SUB4;
    DSlider *horizontalSlider_CH16_Pan, *horizontalSlider_CH16;
    Vumeter2 *vumeter_in_L_15;
    QWidget *gridWidget_CH16, *widget_CH16_top, *widget_CH16_bottom;
    QVBoxLayout *verticalLayout_CH16, *verticalLayout_CH16_Pan, *verticalLayout_CH16_send;
    QHBoxLayout *horizontalLayout_CH16_send1, *horizontalLayout_CH16_send2, *horizontalLayout_CH16_send3;
    QGridLayout *gridLayout_CH16_Fader, *gridLayout_CH16_Meter;
    // link frame 9: channels 17 and 18
    QFrame *frame_Link_9;
    QGridLayout *gridLayout_Link_9;
    QLabel *label_Link_9;
    // channel 17
    QFrame *frame_33, *frame_sned_17;
    QLabel *label_T_CH17, *label_CH17_PAN, *label_CH17;
    QToolButton *toolButton_enter_CH17, *toolButton_mute_CH17, *toolButton_PFL_CH17, *toolButton_48V_CH17;
    QToolButton *toolButton_CH17_L, *toolButton_CH17_R, *toolButton_CH17_SUB1, *toolButton_CH17_SUB2, *toolButton_CH17_SUB3, *toolButton_CH17_SUB4;
    DSlider *horizontalSlider_CH17_Pan, *horizontalSlider_CH17;
    Vumeter2 *vumeter_in_L_16;
    QWidget *gridWidget_CH17, *widget_CH17_top, *widget_CH17_bottom;
    QVBoxLayout *verticalLayout_CH17, *verticalLayout_CH17_Pan, *verticalLayout_CH17_send;
    QHBoxLayout *horizontalLayout_CH17_send1, *horizontalLayout_CH17_send2, *horizontalLayout_CH17_send3;
    QGridLayout *gridLayout_CH17_Fader, *gridLayout_CH17_Meter;
    // channel 18
    QFrame *frame_36, *frame_sned_18;
    QLabel *label_T_CH18, *label_CH18_PAN, *label_CH18;
    QToolButton *toolButton_enter_CH18, *toolButton_mute_CH18, *toolButton_PFL_CH18, *toolButton_48V_CH18;
    QToolButton *toolButton_CH18_L, *toolButton_CH18_R, *toolButton_CH18_SUB1, *toolButton_CH18_SUB2, *toolButton_CH18_SUB3, *toolButton_CH18_SUB4;
    DSlider *horizontalSlider_CH18_Pan, *horizontalSlider_CH18;
    Vumeter2 *vumeter_in_L_17;
    QWidget *gridWidget_CH18, *widget_CH18_top, *widget_CH18_bottom;
    QVBoxLayout *verticalLayout_CH18, *verticalLayout_CH18_Pan, *verticalLayout_CH18_send;
    QHBoxLayout *horizontalLayout_CH18_send1, *horizontalLayout_CH18_send2, *horizontalLayout_CH18_send3;
    QGridLayout *gridLayout_CH18_Fader, *gridLayout_CH18_Meter;
    // link frame 10: channels 19 and 20
    QFrame *frame_Link_10;
    QGridLayout *gridLayout_Link_10;
    QLabel *label_Link_10;
    // channel 19
    QFrame *frame_35, *frame_sned_19;
    QLabel *label_T_CH19, *label_CH19_PAN, *label_CH19;
    QToolButton *toolButton_enter_CH19, *toolButton_mute_CH19, *toolButton_PFL_CH19, *toolButton_48V_CH19;
    QToolButton *toolButton_CH19_L, *toolButton_CH19_R, *toolButton_CH19_SUB1, *toolButton_CH19_SUB2, *toolButton_CH19_SUB3, *toolButton_CH19_SUB4;
    DSlider *horizontalSlider_CH19_Pan, *horizontalSlider_CH19;
    Vumeter2 *vumeter_in_L_18;
    QWidget *gridWidget_CH19, *widget_CH19_top, *widget_CH19_bottom;
    QVBoxLayout *verticalLayout_CH19, *verticalLayout_CH19_Pan, *verticalLayout_CH19_send;
    QHBoxLayout *horizontalLayout_CH19_send1, *horizontalLayout_CH19_send2, *horizontalLayout_CH19_send3;
    QGridLayout *gridLayout_CH19_Fader, *gridLayout_CH19_Meter;
    // channel 20
    QFrame *frame_34, *frame_sned_20;
    QLabel *label_T_CH20, *label_CH20_PAN, *label_CH20;
    QToolButton *toolButton_enter_CH20, *toolButton_mute_CH20, *toolButton_PFL_CH20, *toolButton_48V_CH20;
    QToolButton *toolButton_CH20_L, *toolButton_CH20_R, *toolButton_CH20_SUB1, *toolButton_CH20_SUB2, *toolButton_CH20_SUB3, *toolButton_CH20_SUB4;
    DSlider *horizontalSlider_CH20_Pan, *horizontalSlider_CH20;
    Vumeter2 *vumeter_in_L_19;
    QWidget *gridWidget_CH20, *widget_CH20_top, *widget_CH20_bottom;
    QVBoxLayout *verticalLayout_CH20, *verticalLayout_CH20_Pan, *verticalLayout_CH20_send;
    QHBoxLayout *horizontalLayout_CH20_send1, *horizontalLayout_CH20_send2, *horizontalLayout_CH20_send3;
    QGridLayout *gridLayout_CH20_Fader, *gridLayout_CH20_Meter;
    // link frame 11: channels 21 and 22
    QFrame *frame_Link_11;
    QGridLayout *gridLayout_Link_11;
    QLabel *label_Link_11;
    // channel 21
    QFrame *frame_37, *frame_sned_21;
    QLabel *label_T_CH21, *label_CH21_PAN, *label_CH21;
    QToolButton *toolButton_enter_CH21, *toolButton_mute_CH21, *toolButton_PFL_CH21, *toolButton_48V_CH21;
    QToolButton *toolButton_CH21_L, *toolButton_CH21_R, *toolButton_CH21_SUB1, *toolButton_CH21_SUB2, *toolButton_CH21_SUB3, *toolButton_CH21_SUB4;
    DSlider *horizontalSlider_CH21_Pan, *horizontalSlider_CH21;
    Vumeter2 *vumeter_in_L_20;
    QWidget *gridWidget_CH21, *widget_CH21_top, *widget_CH21_bottom;
    QVBoxLayout *verticalLayout_CH21, *verticalLayout_CH21_Pan, *verticalLayout_CH21_send;
    QHBoxLayout *horizontalLayout_CH21_send1, *horizontalLayout_CH21_send2, *horizontalLayout_CH21_send3;
    QGridLayout *gridLayout_CH21_Fader, *gridLayout_CH21_Meter;
    // channel 22
    QFrame *frame_38, *frame_sned_22;
    QLabel *label_T_CH22, *label_CH22_PAN, *label_CH22;
    QToolButton *toolButton_enter_CH22, *toolButton_mute_CH22, *toolButton_PFL_CH22, *toolButton_48V_CH22;
    QToolButton *toolButton_CH22_L, *toolButton_CH22_R, *toolButton_CH22_SUB1, *toolButton_CH22_SUB2, *toolButton_CH22_SUB3, *toolButton_CH22_SUB4;
    DSlider *horizontalSlider_CH22_Pan, *horizontalSlider_CH22;
    Vumeter2 *vumeter_in_L_21;
    QWidget *gridWidget_CH22, *widget_CH22_top, *widget_CH22_bottom;
    QVBoxLayout *verticalLayout_CH22, *verticalLayout_CH22_Pan, *verticalLayout_CH22_send;
    QHBoxLayout *horizontalLayout_CH22_send1, *horizontalLayout_CH22_send2, *horizontalLayout_CH22_send3;
    QGridLayout *gridLayout_CH22_Fader, *gridLayout_CH22_Meter;
    // link frame 12: channels 23 and 24
    QFrame *frame_Link_12;
    QGridLayout *gridLayout_Link_12;
    QLabel *label_Link_12;
    // channel 23
    QFrame *frame_39, *frame_sned_23;
    QLabel *label_T_CH23, *label_CH23_PAN, *label_CH23;
    QToolButton *toolButton_enter_CH23, *toolButton_mute_CH23, *toolButton_PFL_CH23, *toolButton_48V_CH23;
    QToolButton *toolButton_CH23_L, *toolButton_CH23_R, *toolButton_CH23_SUB1, *toolButton_CH23_SUB2, *toolButton_CH23_SUB3, *toolButton_CH23_SUB4;
    DSlider *horizontalSlider_CH23_Pan, *horizontalSlider_CH23;
    Vumeter2 *vumeter_in_L_22;
    QWidget *gridWidget_CH23, *widget_CH23_top, *widget_CH23_bottom;
    QVBoxLayout *verticalLayout_CH23, *verticalLayout_CH23_Pan, *verticalLayout_CH23_send;
    QHBoxLayout *horizontalLayout_CH23_send1, *horizontalLayout_CH23_send2, *horizontalLayout_CH23_send3;
    QGridLayout *gridLayout_CH23_Fader, *gridLayout_CH23_Meter;
    // channel 24
    QFrame *frame_40, *frame_sned_24;
    QLabel *label_T_CH24, *label_CH24_PAN, *label_CH24;
    QToolButton *toolButton_enter_CH24, *toolButton_mute_CH24, *toolButton_PFL_CH24, *toolButton_48V_CH24;
    QToolButton *toolButton_CH24_L, *toolButton_CH24_R, *toolButton_CH24_SUB1, *toolButton_CH24_SUB2, *toolButton_CH24_SUB3, *toolButton_CH24_SUB4;
    DSlider *horizontalSlider_CH24_Pan, *horizontalSlider_CH24;
    Vumeter2 *vumeter_in_L_23;
    QWidget *gridWidget_CH24, *widget_CH24_top, *widget_CH24_bottom;
    QVBoxLayout *verticalLayout_CH24, *verticalLayout_CH24_Pan, *verticalLayout_CH24_send;
    QHBoxLayout *horizontalLayout_CH24_send1, *horizontalLayout_CH24_send2, *horizontalLayout_CH24_send3;
    QGridLayout *gridLayout_CH24_Fader, *gridLayout_CH24_Meter;
    // link frame 13: channels 25 and 26
    QFrame *frame_Link_13;
    QGridLayout *gridLayout_Link_13;
    QLabel *label_Link_13;
    // channel 25
    QFrame *frame_41, *frame_sned_25;
    QLabel *label_T_CH25, *label_CH25_PAN, *label_CH25;
    QToolButton *toolButton_enter_CH25, *toolButton_mute_CH25, *toolButton_PFL_CH25, *toolButton_48V_CH25;
    QToolButton *toolButton_CH25_L, *toolButton_CH25_R, *toolButton_CH25_SUB1, *toolButton_CH25_SUB2, *toolButton_CH25_SUB3, *toolButton_CH25_SUB4;
    DSlider *horizontalSlider_CH25_Pan, *horizontalSlider_CH25;
    Vumeter2 *vumeter_in_L_24;
    QWidget *gridWidget_CH25, *widget_CH25_top, *widget_CH25_bottom;
    QVBoxLayout *verticalLayout_CH25, *verticalLayout_CH25_Pan, *verticalLayout_CH25_send;
    QHBoxLayout *horizontalLayout_CH25_send1, *horizontalLayout_CH25_send2, *horizontalLayout_CH25_send3;
    QGridLayout *gridLayout_CH25_Fader, *gridLayout_CH25_Meter;
    // channel 26
    QFrame *frame_42, *frame_sned_26;
    QLabel *label_T_CH26, *label_CH26_PAN, *label_CH26;
    QToolButton *toolButton_enter_CH26, *toolButton_mute_CH26, *toolButton_PFL_CH26, *toolButton_48V_CH26;
    QToolButton *toolButton_CH26_L, *toolButton_CH26_R, *toolButton_CH26_SUB1, *toolButton_CH26_SUB2, *toolButton_CH26_SUB3, *toolButton_CH26_SUB4;
    DSlider *horizontalSlider_CH26_Pan, *horizontalSlider_CH26;
    Vumeter2 *vumeter_in_L_25;
    QWidget *gridWidget_CH26, *widget_CH26_top, *widget_CH26_bottom;
    QVBoxLayout *verticalLayout_CH26, *verticalLayout_CH26_Pan, *verticalLayout_CH26_send;
    QHBoxLayout *horizontalLayout_CH26_send1, *horizontalLayout_CH26_send2, *horizontalLayout_CH26_send3;
    QGridLayout *gridLayout_CH26_Fader, *gridLayout_CH26_Meter;
    // link frame 14: channels 27 and 28
    QFrame *frame_Link_14;
    QGridLayout *gridLayout_Link_14;
    QLabel *label_Link_14;
    // channel 27
    QFrame *frame_43, *frame_sned_27;
    QLabel *label_T_CH27, *label_CH27_PAN, *label_CH27;
    QToolButton *toolButton_enter_CH27, *toolButton_mute_CH27, *toolButton_PFL_CH27, *toolButton_48V_CH27;
    QToolButton *toolButton_CH27_L, *toolButton_CH27_R, *toolButton_CH27_SUB1, *toolButton_CH27_SUB2, *toolButton_CH27_SUB3, *toolButton_CH27_SUB4;
    DSlider *horizontalSlider_CH27_Pan, *horizontalSlider_CH27;
    Vumeter2 *vumeter_in_L_26;
    QWidget *gridWidget_CH27, *widget_CH27_top, *widget_CH27_bottom;
    QVBoxLayout *verticalLayout_CH27, *verticalLayout_CH27_Pan, *verticalLayout_CH27_send;
    QHBoxLayout *horizontalLayout_CH27_send1, *horizontalLayout_CH27_send2, *horizontalLayout_CH27_send3;
    QGridLayout *gridLayout_CH27_Fader, *gridLayout_CH27_Meter;
    // channel 28
    QFrame *frame_44, *frame_sned_28;
    QLabel *label_T_CH28, *label_CH28_PAN, *label_CH28;
    QToolButton *toolButton_enter_CH28, *toolButton_mute_CH28, *toolButton_PFL_CH28, *toolButton_48V_CH28;
    QToolButton *toolButton_CH28_L, *toolButton_CH28_R, *toolButton_CH28_SUB1, *toolButton_CH28_SUB2, *toolButton_CH28_SUB3, *toolButton_CH28_SUB4;
    DSlider *horizontalSlider_CH28_Pan, *horizontalSlider_CH28;
    Vumeter2 *vumeter_in_L_27;
    QWidget *gridWidget_CH28, *widget_CH28_top, *widget_CH28_bottom;
    QVBoxLayout *verticalLayout_CH28, *verticalLayout_CH28_Pan, *verticalLayout_CH28_send;
    QHBoxLayout *horizontalLayout_CH28_send1, *horizontalLayout_CH28_send2, *horizontalLayout_CH28_send3;
    QGridLayout *gridLayout_CH28_Fader, *gridLayout_CH28_Meter;
    // link frame 15: channels 29 and 30
    QFrame *frame_Link_15;
    QGridLayout *gridLayout_Link_15;
    QLabel *label_Link_15;
    // channel 29
    QFrame *frame_45, *frame_sned_29;
    QLabel *label_T_CH29, *label_CH29_PAN, *label_CH29;
    QToolButton *toolButton_enter_CH29, *toolButton_mute_CH29, *toolButton_PFL_CH29, *toolButton_48V_CH29;
    QToolButton *toolButton_CH29_L, *toolButton_CH29_R, *toolButton_CH29_SUB1, *toolButton_CH29_SUB2, *toolButton_CH29_SUB3, *toolButton_CH29_SUB4;
    DSlider *horizontalSlider_CH29_Pan, *horizontalSlider_CH29;
    Vumeter2 *vumeter_in_L_28;
    QWidget *gridWidget_CH29, *widget_CH29_top, *widget_CH29_bottom;
    QVBoxLayout *verticalLayout_CH29, *verticalLayout_CH29_Pan, *verticalLayout_CH29_send;
    QHBoxLayout *horizontalLayout_CH29_send1, *horizontalLayout_CH29_send2, *horizontalLayout_CH29_send3;
    QGridLayout *gridLayout_CH29_Fader, *gridLayout_CH29_Meter;
    // channel 30
    QFrame *frame_46, *frame_sned_30;
    QLabel *label_T_CH30, *label_CH30_PAN, *label_CH30;
    QToolButton *toolButton_enter_CH30, *toolButton_mute_CH30, *toolButton_PFL_CH30, *toolButton_48V_CH30;
    QToolButton *toolButton_CH30_L, *toolButton_CH30_R, *toolButton_CH30_SUB1, *toolButton_CH30_SUB2, *toolButton_CH30_SUB3, *toolButton_CH30_SUB4;
    DSlider *horizontalSlider_CH30_Pan, *horizontalSlider_CH30;
    Vumeter2 *vumeter_in_L_29;
    QWidget *gridWidget_CH30, *widget_CH30_top, *widget_CH30_bottom;
    QVBoxLayout *verticalLayout_CH30, *verticalLayout_CH30_Pan, *verticalLayout_CH30_send;
    QHBoxLayout *horizontalLayout_CH30_send1, *horizontalLayout_CH30_send2, *horizontalLayout_CH30_send3;
    QGridLayout *gridLayout_CH30_Fader, *gridLayout_CH30_Meter;
    // link frame 16: channels 31 and 32
    QFrame *frame_Link_16;
    QGridLayout *gridLayout_Link_16;
    QLabel *label_Link_16;
    // channel 31
    QFrame *frame_47, *frame_sned_31;
    QLabel *label_T_CH31, *label_CH31_PAN, *label_CH31;
    QToolButton *toolButton_enter_CH31, *toolButton_mute_CH31, *toolButton_PFL_CH31, *toolButton_48V_CH31;
    QToolButton *toolButton_CH31_L, *toolButton_CH31_R, *toolButton_CH31_SUB1, *toolButton_CH31_SUB2, *toolButton_CH31_SUB3, *toolButton_CH31_SUB4;
    DSlider *horizontalSlider_CH31_Pan, *horizontalSlider_CH31;
    Vumeter2 *vumeter_in_L_30;
    QWidget *gridWidget_CH31, *widget_CH31_top, *widget_CH31_bottom;
    QVBoxLayout *verticalLayout_CH31, *verticalLayout_CH31_Pan, *verticalLayout_CH31_send;
    QHBoxLayout *horizontalLayout_CH31_send1, *horizontalLayout_CH31_send2, *horizontalLayout_CH31_send3;
    QGridLayout *gridLayout_CH31_Fader, *gridLayout_CH31_Meter;
    // channel 32
    QFrame *frame_49, *frame_sned_32;
    // Channel 32 is frame_49 rather than frame_48, because frame_48 is the outer frame of the
    // fourth effect strip.
    QLabel *label_T_CH32, *label_CH32_PAN, *label_CH32;
    QToolButton *toolButton_enter_CH32, *toolButton_mute_CH32, *toolButton_PFL_CH32, *toolButton_48V_CH32;
    QToolButton *toolButton_CH32_L, *toolButton_CH32_R, *toolButton_CH32_SUB1, *toolButton_CH32_SUB2, *toolButton_CH32_SUB3, *toolButton_CH32_SUB4;
    DSlider *horizontalSlider_CH32_Pan, *horizontalSlider_CH32;
    Vumeter2 *vumeter_in_L_31;
    QWidget *gridWidget_CH32, *widget_CH32_top, *widget_CH32_bottom;
    QVBoxLayout *verticalLayout_CH32, *verticalLayout_CH32_Pan, *verticalLayout_CH32_send;
    QHBoxLayout *horizontalLayout_CH32_send1, *horizontalLayout_CH32_send2, *horizontalLayout_CH32_send3;
    QGridLayout *gridLayout_CH32_Fader, *gridLayout_CH32_Meter;

    // Separator between the input strips and the other strips.
    QLabel *label_13;

    // Stereo input strip.
    QFrame *frame_16, *frame_sned_33;
    // label_19 is the stereo strip's fourth label, the one the mono strips lack; its other three
    // follow the mono label pattern with ST1 in place of CHn.
    QLabel *label_T_ST1, *label_19, *label_ST1_PAN, *label_ST1;
    QToolButton *toolButton_enter_ST1, *toolButton_mute_ST1, *toolButton_PFL_ST1;
    QToolButton *toolButton_ST1_L, *toolButton_ST1_R, *toolButton_ST1_SUB1, *toolButton_ST1_SUB2, *toolButton_ST1_SUB3, *toolButton_ST1_SUB4;
    DSlider *horizontalSlider_ST1_Pan, *horizontalSlider_ST1;
    // The stereo strip has two meters. vumeter_in_L_32 continues the mono left index, and
    // vumeter_in_R_0 starts the right-hand index at zero, so that R_1 is the digital strip and R_2
    // to R_5 are effect strips 1 to 4.
    Vumeter2 *vumeter_in_L_32, *vumeter_in_R_0;
    // From this strip on, the grid widgets, companion widgets and layouts carry plain numbers
    // instead of the strip name, so none of them can be worked out from the strip's other members.
    // Each has to be looked up by the group comment above it.
    QWidget *gridWidget_34, *widget_97, *widget_99, *gridWidget_35, *widget_100, *widget_102;
    QVBoxLayout *verticalLayout_18, *verticalLayout_41, *verticalLayout_137;
    QHBoxLayout *horizontalLayout_146, *horizontalLayout_147, *horizontalLayout_148;
    // There are three grid layouts for the two meters, against two for a one-meter mono strip.
    QGridLayout *gridLayout_65, *gridLayout_71, *gridLayout_72;

    // Digital input strip.
    QFrame *frame_18, *frame_sned_34;
    // The digital names mix case and spelling. label_digital and toolButton_mute_digital are lower
    // case, while toolButton_PFL_Digital and horizontalSlider_Digital are capitalised.
    // horizontalSlider_DIGITAL_Pan and the L and R buttons are in capitals, and the SUB buttons
    // shorten the word to DIG. Copy each name exactly.
    QLabel *label_T_Digital, *label_18, *label_DIGITAL_PAN, *label_digital;
    QToolButton *toolButton_enter_digital, *toolButton_mute_digital, *toolButton_PFL_Digital;
    QToolButton *toolButton_DIGITAL_L, *toolButton_DIGITAL_R, *toolButton_DIG_SUB1, *toolButton_DIG_SUB2, *toolButton_DIG_SUB3, *toolButton_DIG_SUB4;
    DSlider *horizontalSlider_DIGITAL_Pan, *horizontalSlider_Digital;
    // The digital strip's meters take left index 33 and right index 1, the next number in each
    // series after the stereo strip.
    Vumeter2 *vumeter_in_L_33, *vumeter_in_R_1;
    QWidget *gridWidget_52, *widget_151, *widget_153, *gridWidget_53, *widget_154, *widget_156;
    QVBoxLayout *verticalLayout_21, *verticalLayout_43, *verticalLayout_138;
    QHBoxLayout *horizontalLayout_149, *horizontalLayout_150, *horizontalLayout_151;
    QGridLayout *gridLayout_73, *gridLayout_89, *gridLayout_90;

    // Effect strips 1 to 4.
    QFrame *frame_20, *frame_sned_35;
    // Each effect strip has five labels, two of them named label_DIGITAL_L_n even though they
    // belong to the effect strip and not to the digital strip. For effect 1 these are
    // label_DIGITAL_L_3 and label_DIGITAL_L_5; effect 2 has _6 and _7, effect 3 has _48 and _49,
    // and effect 4 has _44 and _45.
    QLabel *label_T_Fx1, *label_DIGITAL_L_3, *label_DIGITAL_L_5, *label_32, *label_EFF1;
    // An effect strip has only enter, mute and PFL, with no 48V, pan or routing buttons.
    QToolButton *toolButton_enter_EFF1, *toolButton_mute_EFF1, *toolButton_PFL_EFF1;
    DSlider *horizontalSlider_EFF1;
    // Effect 1 uses the meters vumeter_in_L_34 and vumeter_in_R_2, and each later effect strip
    // moves both indices up by one.
    Vumeter2 *vumeter_in_L_34, *vumeter_in_R_2;
    QWidget *gridWidget_50, *widget_145, *widget_147, *gridWidget_51, *widget_148, *widget_150;
    // The effect strips declare no horizontal layouts at all, whereas the stereo and digital
    // strips declare three each for their routing rows.
    QVBoxLayout *verticalLayout_25, *verticalLayout_58, *verticalLayout_139;
    QGridLayout *gridLayout_75, *gridLayout_87, *gridLayout_88;

    QFrame *frame_21, *frame_sned_36;
    QLabel *label_T_Fx2, *label_DIGITAL_L_6, *label_DIGITAL_L_7, *label_33, *label_EFF2;
    QToolButton *toolButton_enter_EFF2, *toolButton_mute_EFF2, *toolButton_PFL_EFF2;
    DSlider *horizontalSlider_EFF2;
    Vumeter2 *vumeter_in_L_35, *vumeter_in_R_3;
    QWidget *gridWidget_48, *widget_139, *widget_141, *gridWidget_49, *widget_142, *widget_144;
    QVBoxLayout *verticalLayout_62, *verticalLayout_59, *verticalLayout_143;
    QGridLayout *gridLayout_77, *gridLayout_85, *gridLayout_86;

    // Effect 3 is frame_50 and effect 4 is frame_48, so the frame numbers are out of order between
    // the effect strips too, and frame_49 falls between them as channel 32.
    QFrame *frame_50, *frame_sned_37;
    QLabel *label_T_Fx3, *label_DIGITAL_L_48, *label_DIGITAL_L_49, *label_46, *label_EFF3;
    QToolButton *toolButton_enter_EFF3, *toolButton_mute_EFF3, *toolButton_PFL_EFF3;
    DSlider *horizontalSlider_EFF3;
    Vumeter2 *vumeter_in_L_36, *vumeter_in_R_4;
    QWidget *gridWidget_46, *widget_133, *widget_135, *gridWidget_47, *widget_136, *widget_138;
    QVBoxLayout *verticalLayout_114, *verticalLayout_115, *verticalLayout_141;
    QGridLayout *gridLayout_79, *gridLayout_83, *gridLayout_84;

    // Effect 4 holds the last input meters, vumeter_in_L_37 and vumeter_in_R_5, which close both
    // input meter series.
    QFrame *frame_48, *frame_sned_38;
    QLabel *label_T_Fx4, *label_DIGITAL_L_44, *label_DIGITAL_L_45, *label_45, *label_EFF4;
    QToolButton *toolButton_enter_EFF4, *toolButton_mute_EFF4, *toolButton_PFL_EFF4;
    DSlider *horizontalSlider_EFF4;
    Vumeter2 *vumeter_in_L_37, *vumeter_in_R_5;
    QWidget *gridWidget_44, *widget_127, *widget_129, *gridWidget_45, *widget_130, *widget_132;
    QVBoxLayout *verticalLayout_112, *verticalLayout_113, *verticalLayout_142;
    QGridLayout *gridLayout_70, *gridLayout_81, *gridLayout_82;

    // Output pages of the stack: the main output, then the nine buses.
    QWidget *page_MAIN;
    // MAIN is the only output page with a pan slider, and it has two meters. Unlike the AUX pages,
    // it has no routing button pair of its own.
    QFrame *frame_22;
    QLabel *label_T_MAIN, *label_MAIN_PAN, *label_Main;
    QToolButton *toolButton_enter_Main, *toolButton_mute_Main, *toolButton_PFL_Main;
    DSlider *horizontalSlider_MAIN_Pan, *horizontalSlider_Main;
    // The output meter numbers do not start at MAIN: MAIN uses vumeter_out_L_10 and
    // vumeter_out_R_2, while AUX9 holds vumeter_out_R_1.
    Vumeter2 *vumeter_out_L_10, *vumeter_out_R_2;
    QWidget *gridWidget_54, *widget_157, *widget_159, *gridWidget_55, *widget_160, *widget_162;
    QVBoxLayout *verticalLayout_45, *verticalLayout_3, *verticalLayout_61;
    // Each output page has its own vertical spacer, named verticalSpacer_ followed by the page
    // name.
    QSpacerItem *verticalSpacer_MAIN;
    QGridLayout *gridLayout_74, *gridLayout_91, *gridLayout_92;

    // Each AUX page has two frames, a strip frame in the run frame_23 to frame_28 or frame_51 to
    // frame_53, and a second frame with an unrelated number, here frame_54. It also has five
    // buttons and one slider, with one meter on AUX1 to AUX8.
    QWidget *page_AUX1;
    QFrame *frame_23, *frame_54;
    QLabel *label_T_AUX1, *label_AUX1;
    // On page_AUXn the toolButton_SUBn_L and toolButton_SUBn_R buttons carry the bus number, so
    // AUX3 has toolButton_SUB3_L and toolButton_SUB3_R. SUB5 to SUB9 appear only here, because the
    // strips route to SUB1 to SUB4 alone.
    QToolButton *toolButton_enter_AUX1, *toolButton_mute_AUX1, *toolButton_PFL_AUX1, *toolButton_SUB1_L, *toolButton_SUB1_R;
    DSlider *horizontalSlider_AUX1;
    // AUXn uses vumeter_out_L_n for every n from 1 to 9, so the page number gives the meter
    // directly.
    Vumeter2 *vumeter_out_L_1;
    // AUX1 has one grid widget and two companion widgets, the set that goes with a single meter.
    QWidget *gridWidget_36, *widget_103, *widget_105;
    QVBoxLayout *verticalLayout_46, *verticalLayout_26;
    QHBoxLayout *horizontalLayout_19;
    QSpacerItem *verticalSpacer_AUX1;
    // AUX1 has two grid layouts, which fits a one-meter page.
    QGridLayout *gridLayout_66, *gridLayout_67;

    // The second frame of each AUX page has a number outside any run: frame_19 here, frame_17 on
    // AUX3, frame_7 on AUX4, frame_2 on AUX5 and frame_55 to frame_58 on AUX6 to AUX9.
    QWidget *page_AUX2;
    QFrame *frame_24, *frame_19;
    QLabel *label_T_AUX2, *label_AUX2;
    QToolButton *toolButton_enter_AUX2, *toolButton_mute_AUX2, *toolButton_PFL_AUX2, *toolButton_SUB2_L, *toolButton_SUB2_R;
    DSlider *horizontalSlider_AUX2;
    Vumeter2 *vumeter_out_L_2;
    QWidget *gridWidget_37, *widget_109, *widget_111;
    QVBoxLayout *verticalLayout_47, *verticalLayout_27;
    QHBoxLayout *horizontalLayout_17;
    QSpacerItem *verticalSpacer_AUX2;
    QGridLayout *gridLayout_68, *gridLayout_76;

    QWidget *page_AUX3;
    QFrame *frame_25, *frame_17;
    QLabel *label_T_AUX3, *label_AUX3;
    QToolButton *toolButton_enter_AUX3, *toolButton_mute_AUX3, *toolButton_PFL_AUX3, *toolButton_SUB3_L, *toolButton_SUB3_R;
    DSlider *horizontalSlider_AUX3;
    Vumeter2 *vumeter_out_L_3;
    QWidget *gridWidget_38, *widget_112, *widget_114;
    QVBoxLayout *verticalLayout_48, *verticalLayout_28;
    QHBoxLayout *horizontalLayout_16;
    QSpacerItem *verticalSpacer_AUX3;
    QGridLayout *gridLayout_78, *gridLayout_80;

    QWidget *page_AUX4;
    QFrame *frame_26, *frame_7;
    QLabel *label_T_AUX4, *label_AUX4;
    QToolButton *toolButton_enter_AUX4, *toolButton_mute_AUX4, *toolButton_PFL_AUX4, *toolButton_SUB4_L, *toolButton_SUB4_R;
    DSlider *horizontalSlider_AUX4;
    Vumeter2 *vumeter_out_L_4;
    QWidget *gridWidget_40, *widget_118, *widget_120;
    QVBoxLayout *verticalLayout_49, *verticalLayout_29;
    QHBoxLayout *horizontalLayout_15;
    QSpacerItem *verticalSpacer_AUX4;
    QGridLayout *gridLayout_95, *gridLayout_96;

    QWidget *page_AUX5;
    QFrame *frame_27, *frame_2;
    QLabel *label_T_AUX5, *label_AUX5;
    QToolButton *toolButton_enter_AUX5, *toolButton_mute_AUX5, *toolButton_PFL_AUX5, *toolButton_SUB5_L, *toolButton_SUB5_R;
    DSlider *horizontalSlider_AUX5;
    Vumeter2 *vumeter_out_L_5;
    QWidget *gridWidget_39, *widget_115, *widget_117;
    QVBoxLayout *verticalLayout_51, *verticalLayout_30;
    QHBoxLayout *horizontalLayout_8;
    QSpacerItem *verticalSpacer_AUX5;
    QGridLayout *gridLayout_93, *gridLayout_94;

    QWidget *page_AUX6;
    QFrame *frame_28, *frame_55;
    QLabel *label_T_AUX6, *label_AUX6;
    QToolButton *toolButton_enter_AUX6, *toolButton_mute_AUX6, *toolButton_PFL_AUX6, *toolButton_SUB6_L, *toolButton_SUB6_R;
    DSlider *horizontalSlider_AUX6;
    Vumeter2 *vumeter_out_L_6;
    QWidget *gridWidget_41, *widget_121, *widget_123;
    QVBoxLayout *verticalLayout_50, *verticalLayout_31;
    QHBoxLayout *horizontalLayout_20;
    QSpacerItem *verticalSpacer_AUX6;
    QGridLayout *gridLayout_97, *gridLayout_98;

    QWidget *page_AUX7;
    QFrame *frame_51, *frame_56;
    QLabel *label_T_AUX7, *label_AUX7;
    QToolButton *toolButton_enter_AUX7, *toolButton_mute_AUX7, *toolButton_PFL_AUX7, *toolButton_SUB7_L, *toolButton_SUB7_R;
    DSlider *horizontalSlider_AUX7;
    Vumeter2 *vumeter_out_L_7;
    QWidget *gridWidget_42, *widget_124, *widget_126;
    QVBoxLayout *verticalLayout_19, *verticalLayout_42;
    QHBoxLayout *horizontalLayout_22;
    QSpacerItem *verticalSpacer_AUX7;
    QGridLayout *gridLayout_99, *gridLayout_100;

    QWidget *page_AUX8;
    QFrame *frame_52, *frame_57;
    QLabel *label_T_AUX8, *label_AUX8;
    QToolButton *toolButton_enter_AUX8, *toolButton_mute_AUX8, *toolButton_PFL_AUX8, *toolButton_SUB8_L, *toolButton_SUB8_R;
    DSlider *horizontalSlider_AUX8;
    Vumeter2 *vumeter_out_L_8;
    QWidget *gridWidget_43, *widget_163, *widget_165;
    QVBoxLayout *verticalLayout_4, *verticalLayout_140;
    QHBoxLayout *horizontalLayout_23;
    QSpacerItem *verticalSpacer_AUX8;
    QGridLayout *gridLayout_101, *gridLayout_102;

    // AUX9 departs from AUX1 to AUX8. It adds vumeter_out_R_1 and so has two grid widgets, four
    // companion widgets and three grid layouts. Code written against the shape of the other AUX
    // pages must not assume a single meter here.
    QWidget *page_AUX9;
    QFrame *frame_53, *frame_58;
    QLabel *label_T_AUX9, *label_AUX9;
    QToolButton *toolButton_enter_AUX9, *toolButton_mute_AUX9, *toolButton_PFL_AUX9, *toolButton_SUB9_L, *toolButton_SUB9_R;
    DSlider *horizontalSlider_AUX9;
    Vumeter2 *vumeter_out_L_9, *vumeter_out_R_1;
    QWidget *gridWidget_56, *widget_166, *widget_168, *gridWidget_57, *widget_169, *widget_171;
    // AUX9 still has only two column layouts and one row layout, just like the one-meter AUX
    // pages.
    QVBoxLayout *verticalLayout_148, *verticalLayout_146;
    QHBoxLayout *horizontalLayout_24;
    QSpacerItem *verticalSpacer_AUX9;
    QGridLayout *gridLayout_103, *gridLayout_104, *gridLayout_105;

    // Output selector column and the two level bars.
    QScrollArea *scrollArea_send;
    // This is the scrolled widget of the selector column, and verticalLayout_144 stacks the
    // selector buttons in it together with verticalSpacer_S.
    QWidget *scrollAreaWidgetContents_2;
    QVBoxLayout *verticalLayout_144;
    // Each selector button is named after a stack page with _S added: toolButton_MAIN_S goes with
    // page_MAIN, and toolButton_AUXn_S goes with page_AUXn, for ten buttons in all.
    QToolButton *toolButton_MAIN_S;
    QToolButton *toolButton_AUX1_S, *toolButton_AUX2_S, *toolButton_AUX3_S, *toolButton_AUX4_S, *toolButton_AUX5_S;
    QToolButton *toolButton_AUX6_S, *toolButton_AUX7_S, *toolButton_AUX8_S, *toolButton_AUX9_S;
    QSpacerItem *verticalSpacer_S;
    // frame_LR holds the left and right holder frames, side by side in horizontalLayout_21.
    QFrame *frame_LR;
    QHBoxLayout *horizontalLayout_21;
    QFrame *progressBar_L; // a holder frame; the bar proper is its three segments
    // This column layout of the left holder stacks its three segments; verticalLayout_33 does the
    // same for the right holder.
    QVBoxLayout *verticalLayout_32;
    // Each side has three QProgressBar segments, declared from 3 down to 1. Any value meant for a
    // side has to go to these segments, because the holder of the same side name is a QFrame with
    // no value of its own.
    QProgressBar *progressBar_L3, *progressBar_L2, *progressBar_L1;
    QFrame *progressBar_R;
    QVBoxLayout *verticalLayout_33;
    QProgressBar *progressBar_R3, *progressBar_R2, *progressBar_R1;

    // Builds the whole tree into SelectView; called once, before the page
    // touches any member.
    void setupUi(QWidget *SelectView);
    // The form's own texts, in context "SelectView"; called by setupUi.
    void retranslateUi(QWidget *SelectView);
};

namespace Ui {
// Ui::SelectView adds nothing to Ui_SelectView. It only gives the form the Ui::SelectView spelling
// that Qt page classes usually use for their form member.
class SelectView : public Ui_SelectView {};
} // namespace Ui

#endif // SELECTVIEWFORM_H
