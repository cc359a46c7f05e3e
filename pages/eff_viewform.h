/*
 * Gives the effect page's widgets a single object of raw pointers that a view fills by calling
 * setupUi with its page widget and then reaches field by field. The tree hangs from that page: the
 * title row and the save bar sit above a scroll area. Inside the scroll area, the equaliser, send
 * and effect frames sit side by side. Apart from the spacer slots and their count, no member has
 * an initialiser, so each pointer holds an indeterminate value until setupUi has run. Only after
 * that may retranslateUi or the owning view touch a widget.
 */
#ifndef EFF_VIEWFORM_H
#define EFF_VIEWFORM_H

// Widget tree of the effect page: a title row, the save bar and a scrolling
// band with three fixed panels (equaliser with the cut filters, sends, effect
// blocks in five tabs). Written by hand: the band columns, the send rows and
// the 32 effect parameter rows are built by the form kit from tables
// (eff_viewform.cpp). Each member points to the object of the same name;
// nothing here owns anything.

#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "doubleslider.h"
#include "dslider.h"
#include "formkit.h"

// Holds the pointers, the spacer record and the private text table in one plain object with no
// constructor, so reading it before setupUi has filled the pointers is reading garbage.
class Ui_EFF_View
{
public:
    // Page, title row and save bar.
    QVBoxLayout *verticalLayout_3;
    QHBoxLayout *horizontalLayout;
    QVBoxLayout *verticalLayout, *verticalLayout_2;
    // Six separator frames are shared by the page, across the title area and the panels rather
    // than one per panel.
    QFrame *line_3, *line_4, *line_5, *line_6, *line_7, *line_8;
    QLabel *label_title;
    QFrame *frame;
    QHBoxLayout *horizontalLayout_25;
    QToolButton *toolButton_Save;
    // The single scroll area for the three panels; scrollAreaWidgetContents is its content widget
    // and horizontalLayout_24 lines the panels up in it.
    QScrollArea *scrollArea;
    QWidget *scrollAreaWidgetContents;
    QHBoxLayout *horizontalLayout_24;

    // Equaliser panel.
    QFrame *frame_EQ;
    QHBoxLayout *horizontalLayout_2, *horizontalLayout_27, *horizontalLayout_21, *horizontalLayout_22, *horizontalLayout_23;
    QVBoxLayout *verticalLayout_18, *verticalLayout_16, *verticalLayout_17, *verticalLayout_14;
    QLabel *label_T_EQ, *label_T_HPF, *label_LCut, *label_T_LPF, *label_HCut, *label_T_GAIN, *label_T_FREQ, *label_T_Q;
    QToolButton *toolButton_eq_sw;
    // The cut-filter type boxes pair with the two cut sliders below, one box and one slider for
    // each of the low and high side.
    DComboBox *comboBox_L, *comboBox_H;
    DSlider *horizontalSlider_LCut, *horizontalSlider_HCut;
    // The five band frames.
    QFrame *frame_EQ1, *frame_EQ2, *frame_EQ3, *frame_EQ4, *frame_EQ5;
    // These five layouts and the five vertical layouts after them match frame_EQ1 to frame_EQ5 in
    // order, one pair per band frame.
    QHBoxLayout *horizontalLayout_17, *horizontalLayout_5, *horizontalLayout_6, *horizontalLayout_20, *horizontalLayout_34;
    QVBoxLayout *verticalLayout_7, *verticalLayout_8, *verticalLayout_9, *verticalLayout_10, *verticalLayout_13;
    QLabel *label_18, *label_19, *label_20, *label_21, *label_26;
    QHBoxLayout *horizontalLayout_7, *horizontalLayout_4, *horizontalLayout_35, *horizontalLayout_36;
    // Only bands 1 and 5 carry the two extra buttons, each in its own row layout, so code that
    // loops over all five bands must not expect them on bands 2 to 4.
    QToolButton *toolButton_pass1, *toolButton_ls1, *toolButton_pass5, *toolButton_ls5;
    // The next four lines are index-matched per band: gain text, frequency text, Q spin box and
    // gain slider for band N all end in N.
    QLineEdit *lineEdit_EQ_DB1, *lineEdit_EQ_DB2, *lineEdit_EQ_DB3, *lineEdit_EQ_DB4, *lineEdit_EQ_DB5;
    QLineEdit *lineEdit_EQ_Freq1, *lineEdit_EQ_Freq2, *lineEdit_EQ_Freq3, *lineEdit_EQ_Freq4, *lineEdit_EQ_Freq5;
    DDoubleSpinBox *doubleSpinBox_Q1, *doubleSpinBox_Q2, *doubleSpinBox_Q3, *doubleSpinBox_Q4, *doubleSpinBox_Q5;
    // The band gain uses DoubleSlider while every other slider on the page is a DSlider, so the
    // two kinds must not be mixed when wiring signals.
    DoubleSlider *horizontalSlider_DB1, *horizontalSlider_DB2, *horizontalSlider_DB3, *horizontalSlider_DB4, *horizontalSlider_DB5;

    // Send panel.
    QFrame *frame_send;
    QVBoxLayout *verticalLayout_15;
    QLabel *label_T_SEND;
    QHBoxLayout *horizontalLayout_38;
    QVBoxLayout *verticalLayout_36, *verticalLayout_41, *verticalLayout_61;
    QVBoxLayout *verticalLayout_37, *verticalLayout_39, *verticalLayout_40, *verticalLayout_42, *verticalLayout_43;
    QVBoxLayout *verticalLayout_44, *verticalLayout_45, *verticalLayout_60, *verticalLayout_77, *verticalLayout_79;
    QHBoxLayout *horizontalLayout_39, *horizontalLayout_41, *horizontalLayout_42, *horizontalLayout_43, *horizontalLayout_44;
    QHBoxLayout *horizontalLayout_45, *horizontalLayout_46, *horizontalLayout_61, *horizontalLayout_62, *horizontalLayout_78;
    // Ten sends in all: six title labels here and four below, each with a value label and a slider
    // at the same position. The sixth title is AUX5_6 while its value label and slider say AUX5.
    QLabel *label_T_MAIN, *label_T_AUX1, *label_T_AUX2, *label_T_AUX3, *label_T_AUX4, *label_T_AUX5_6;
    QLabel *label_T_SUB1, *label_T_SUB2, *label_T_SUB3, *label_T_SUB4;
    QLabel *label_MAIN_VOL_SEND, *label_AUX1_VOL, *label_AUX2_VOL, *label_AUX3_VOL, *label_AUX4_VOL, *label_AUX5_VOL;
    QLabel *label_SUB_VOL_1, *label_SUB_VOL_2, *label_SUB_VOL_3, *label_SUB_VOL_4;
    DSlider *horizontalSlider_MAIN_VOL_SEND, *horizontalSlider_AUX1_VOL_SEND, *horizontalSlider_AUX2_VOL_SEND;
    DSlider *horizontalSlider_AUX3_VOL_SEND, *horizontalSlider_AUX4_VOL_SEND, *horizontalSlider_AUX5_VOL_SEND;
    DSlider *horizontalSlider_SUB_VOL_SEND_1, *horizontalSlider_SUB_VOL_SEND_2, *horizontalSlider_SUB_VOL_SEND_3;
    DSlider *horizontalSlider_SUB_VOL_SEND_4;

    // Effect panel: preset row, block switch grid and the tabs.
    QFrame *frame_limiter;
    QTabWidget *tabWidget;
    QFrame *line_9;
    QWidget *layoutWidget3, *layoutWidget4;
    QHBoxLayout *horizontalLayout_10;
    QLabel *label_FxMode_T, *label_37;
    QToolButton *toolButton_LoadMode;
    QGridLayout *gridLayout_2;
    QHBoxLayout *horizontalLayout_19, *horizontalLayout_3, *horizontalLayout_26, *horizontalLayout_28, *horizontalLayout_29;
    // Read these two lines column by column with the switch buttons on the next line: each name
    // label, its colon label and its switch share one of the five row layouts.
    QLabel *label_2, *label, *label_6, *label_7, *label_8;      // block names
    QLabel *label_33, *label_32, *label_34, *label_35, *label_36; // their colons
    QToolButton *toolButton_Distortion_SW, *toolButton_WahWah_SW, *toolButton_Pitch_SW, *toolButton_Reverb_SW, *toolButton_Mode_SW;
    QLabel *label_5, *label_3, *label_4;
    // Only the reverb and mode blocks get a type box in the grid; the other three blocks have a
    // switch alone.
    DComboBox *comboBox_Reverb, *comboBox_Mode;

    // The tabs' pages, each in the scroll area that the tab widget holds.
    QScrollArea *scrollArea_tab_2, *scrollArea_tab, *scrollArea_tab_3, *scrollArea_tab_4, *scrollArea_tab_5;

    // Distortion tab.
    QWidget *tab_2, *layoutWidget;
    // Each parameter row in the tabs below has a title label (_T), a value label (_V) and a
    // slider, set in one vertical and one horizontal layout. Distortion has five rows, Wah-Wah
    // three, Pitch five, Reverb/Delay eleven and Mod-Fx eight, which gives the 32 rows.
    QGroupBox *groupBox_8, *groupBox_7;
    QHBoxLayout *horizontalLayout_9;
    QVBoxLayout *verticalLayout_19, *verticalLayout_20;
    QGridLayout *gridLayout_3;
    // Seven distortion shapes are offered as radio buttons inside gridLayout_3.
    QRadioButton *radioButton_Tubel1, *radioButton_Hyperbolic, *radioButton_Tubel2, *radioButton_Parabolic1;
    QRadioButton *radioButton_Tubel3, *radioButton_Parabolic2, *radioButton_Raw;
    QVBoxLayout *verticalLayout_78, *verticalLayout_62, *verticalLayout_64, *verticalLayout_65, *verticalLayout_63;
    QHBoxLayout *horizontalLayout_79, *horizontalLayout_63, *horizontalLayout_65, *horizontalLayout_66, *horizontalLayout_64;
    QLabel *label_Distortion_PreGain_T, *label_Distortion_Filter_T, *label_Distortion_Resonance_T;
    QLabel *label_Distortion_RC_LPF_T, *label_Distortion_PostGain_T;
    QLabel *label_Distortion_PreGain_V, *label_Distortion_Filter_V, *label_Distortion_Resonance_V;
    QLabel *label_Distortion_RC_LPF_V, *label_Distortion_PostGain_V;
    DSlider *horizontalSlider_Distortion_PreGain, *horizontalSlider_Distortion_Filter, *horizontalSlider_Distortion_Resonance;
    DSlider *horizontalSlider_Distortion_RC_LPF, *horizontalSlider_Distortion_PostGain;

    // Wah-Wah tab.
    QWidget *tab, *layoutWidget1;
    QGroupBox *groupBox_5, *groupBox_6;
    QVBoxLayout *verticalLayout_6;
    QHBoxLayout *horizontalLayout_8;
    // Wah-Wah offers only two filter shapes as radio buttons.
    QRadioButton *radioButton_LPF, *radioButton_BPF;
    QVBoxLayout *verticalLayout_58, *verticalLayout_57, *verticalLayout_56;
    QHBoxLayout *horizontalLayout_59, *horizontalLayout_58, *horizontalLayout_57;
    QLabel *label_WahWah_Filter_T, *label_WahWah_Resonance_T, *label_WahWah_AutoWah_T;
    QLabel *label_WahWah_Filter_V, *label_WahWah_Resonance_V, *label_WahWah_AutoWah_V;
    DSlider *horizontalSlider_WahWah_Filter, *horizontalSlider_WahWah_Resonance, *horizontalSlider_WahWah_AutoWah;

    // Pitch-shift tab.
    QWidget *tab_3, *layoutWidget2;
    QGroupBox *groupBox_9;
    QHBoxLayout *horizontalLayout_11;
    QVBoxLayout *verticalLayout_11, *verticalLayout_12;
    QVBoxLayout *verticalLayout_72, *verticalLayout_71, *verticalLayout_70, *verticalLayout_68, *verticalLayout_69;
    QHBoxLayout *horizontalLayout_73, *horizontalLayout_72, *horizontalLayout_71, *horizontalLayout_69, *horizontalLayout_70;
    QLabel *label_Pitch_Tone_T, *label_Pitch_FineOne_T, *label_Pitch_Filter_T, *label_Pitch_Resonance_T, *label_Pitch_Dry_T;
    QLabel *label_Pitch_Tone_V, *label_Pitch_FineOne_V, *label_Pitch_Filter_V, *label_Pitch_Resonance_V, *label_Pitch_Dry_V;
    DSlider *horizontalSlider_Pitch_Tone, *horizontalSlider_Pitch_FineOne, *horizontalSlider_Pitch_Filter;
    // The last pitch row's slider is named Dry_Wat_Mix while its labels say Dry, so a search on
    // one name misses the other.
    DSlider *horizontalSlider_Pitch_Resonance, *horizontalSlider_Pitch_Dry_Wat_Mix;

    // Reverb/Delay tab.
    QWidget *tab_4;
    QGroupBox *groupBox, *groupBox_2;
    QGridLayout *gridLayout;
    QVBoxLayout *verticalLayout_4;
    QVBoxLayout *verticalLayout_48, *verticalLayout_38, *verticalLayout_46, *verticalLayout_47, *verticalLayout_51;
    QVBoxLayout *verticalLayout_49, *verticalLayout_52, *verticalLayout_50, *verticalLayout_53, *verticalLayout_54;
    QVBoxLayout *verticalLayout_55;
    QHBoxLayout *horizontalLayout_49, *horizontalLayout_40, *horizontalLayout_47, *horizontalLayout_48, *horizontalLayout_52;
    QHBoxLayout *horizontalLayout_50, *horizontalLayout_53, *horizontalLayout_51, *horizontalLayout_54, *horizontalLayout_55;
    QHBoxLayout *horizontalLayout_56;
    QLabel *label_Reverb_LevelRev_T, *label_Reverb_PreHP_T, *label_Reverb_PreDelay_T, *label_Reverb_TimeRev_T;
    QLabel *label_Reverb_ToneFreq_T, *label_Reverb_Tone_T, *label_Reverb_HDamp_T, *label_Reverb_LevelDel_T;
    QLabel *label_Reverb_PreLP_T, *label_Reverb_TimeDel_T, *label_Reverb_Feedback_T;
    QLabel *label_Reverb_LevelRev_V, *label_Reverb_PreHP_V, *label_Reverb_PreDelay_V, *label_Reverb_TimeRev_V;
    QLabel *label_Reverb_ToneFreq_V, *label_Reverb_Tone_V, *label_Reverb_HDamp_V, *label_Reverb_LevelDel_V;
    QLabel *label_Reverb_PreLP_V, *label_Reverb_TimeDel_V, *label_Reverb_Feedback_V;
    DSlider *horizontalSlider_Reverb_LevelRev, *horizontalSlider_Reverb_PreHP, *horizontalSlider_Reverb_PreDelay;
    DSlider *horizontalSlider_Reverb_TimeRev, *horizontalSlider_Reverb_ToneFreq, *horizontalSlider_Reverb_Tone;
    DSlider *horizontalSlider_Reverb_HDamp, *horizontalSlider_Reverb_LevelDel, *horizontalSlider_Reverb_PreLP;
    DSlider *horizontalSlider_Reverb_TimeDel, *horizontalSlider_Reverb_Feedback;

    // Mod-Fx tab.
    QWidget *tab_5;
    QGroupBox *groupBox_10, *groupBox_11;
    QGridLayout *gridLayout_4;
    QVBoxLayout *verticalLayout_5;
    QVBoxLayout *verticalLayout_59, *verticalLayout_66, *verticalLayout_67, *verticalLayout_73, *verticalLayout_74;
    QVBoxLayout *verticalLayout_75, *verticalLayout_76, *verticalLayout_80;
    QHBoxLayout *horizontalLayout_60, *horizontalLayout_67, *horizontalLayout_68, *horizontalLayout_74, *horizontalLayout_75;
    QHBoxLayout *horizontalLayout_76, *horizontalLayout_77, *horizontalLayout_81;
    QLabel *label_Mode_DelTime_T, *label_Mode_Feedback_T, *label_Mode_PreHP_T, *label_Mode_HDamp_T;
    QLabel *label_Mode_TremShape_T, *label_Mode_Depth_T, *label_Mode_Rate_T, *label_Mode_Level_T;
    QLabel *label_Mode_DelTime_V, *label_Mode_Feedback_V, *label_Mode_PreHP_V, *label_Mode_HDamp_V;
    QLabel *label_Mode_TremShape_V, *label_Mode_Depth_V, *label_Mode_Rate_V, *label_Mode_Level_V;
    // The Mod-Fx sliders use the Mod prefix while their labels use Mode, so matching a slider to
    // its labels by name needs both spellings.
    DSlider *horizontalSlider_Mod_DelTime, *horizontalSlider_Mod_Feedback, *horizontalSlider_Mod_PreHP;
    DSlider *horizontalSlider_Mod_HDamp, *horizontalSlider_Mod_TremShape, *horizontalSlider_Mod_Depth;
    DSlider *horizontalSlider_Mod_Rate, *horizontalSlider_Mod_Level;

    // The form's spacers, in the order they are made (they have no names).
    QSpacerItem *spacers[20] = {};
    int spacerCount = 0;

    // Builds every widget under the given page and sets the pointers above; it must run once
    // before any other member is used.
    void setupUi(QWidget *EFF_View);
    // Sets the visible texts on widgets that already exist, so it depends on setupUi having filled
    // the pointers.
    void retranslateUi(QWidget *EFF_View);

private:
    // Only this builder receives the page. The other five take no widget, so any parent they
    // attach to must come from members that have been set before they run.
    void buildTitleAndSaveBar(QWidget *page);
    void buildEqPanel();
    void buildSendPanel();
    void buildEffectPanel();
    void buildBlockGrid();
    void buildTabs();

    // Private and per instance, so each built form keeps its own copy of the text table.
    FormKit::Texts texts;
};

namespace Ui {
// Adds nothing to Ui_EFF_View, so code may name either type and get the same members and the same
// setupUi.
class EFF_View : public Ui_EFF_View
{
};
} // namespace Ui

#endif // EFF_VIEWFORM_H
