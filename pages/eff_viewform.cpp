/*
 * Builds the widget tree of the effect module page as members of Ui_EFF_View. The page has a title
 * and save bar, and below it a horizontally scrolling strip of three panels: the five EQ band
 * columns with the two cut filters, the ten send rows, and the effect area (preset button, block
 * switch grid, five parameter tabs). setupUi runs the builders in a fixed order, because each one
 * adds into layouts an earlier one created. Every visible text is recorded in `texts` while
 * building. After building, setupUi collects the spacer items, replays the texts through
 * retranslateUi, selects the first tab and connects slots by object name. retranslateUi applies
 * the recorded texts, then sets the group box titles, radio texts and tab titles that the kit does
 * not record.
 */
#include "eff_viewform.h"

#include "pagelooks.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>
#include <QtGui/QFont>
#include <QtWidgets/QStyle>

// Every object is made through the form kit, which names it after the member
// it fills (KIT_SLOT). The repeated parts (band columns, send rows, effect
// parameter rows, block switch rows) come from the tables below.

namespace {

using Look = FormKit::Look;
using Box = FormKit::Box;
using Range = FormKit::Range;

// Marks a source text for the "EFF_View" translation context without translating it, so the tables
// below hold untranslated literals. The real translation happens later in texts.apply or
// QCoreApplication::translate, which must use the same context string for the lookup to match.
#define TR(text) QT_TRANSLATE_NOOP("EFF_View", text)

// ---- style sheets ---------------------------------------------------------

const char kBlueButtonSheet[] =
    "QToolButton\n{\n\tborder: 1px solid rgb(50,50,50);\n    border-radius:4px;\n\tcolor: rgb(150,150, 150);\n"
    "\tbackground-color: rgb(0, 47, 83);\n}\n\nQToolButton::menu-indicator{image:None;}\n\nQToolButton:hover\n{\n"
    "\tbackground-color: rgb(0, 56, 100);\n}\n\nQToolButton:pressed\n{\n\tbackground-color: rgb(0, 56, 100);\n}";
// Shared sheets as this form carries them: the panel without its last line
// break, the slider with one line break less or more.
const QByteArray kPanelSheet = QByteArray(PageLooks::kPanel).chopped(1);
// Three variants of the shared slider sheet, indexed 1 to 3 by the send rows: index 1 drops the
// last character, index 2 is PageLooks::kHorizontalSlider unchanged, and index 3 adds one trailing
// line break.
const QByteArray kSliderSheet1 = QByteArray(PageLooks::kHorizontalSlider).chopped(1);
const QByteArray kSliderSheet3 = QByteArray(PageLooks::kHorizontalSlider) + '\n';
// Sheet of the band 1 LS and band 5 HS shape buttons, set through design.shelf in buildEqPanel.
const char kShelfButtonSheet[] =
    "QToolButton\n{\n    border-radius: 3px;\n\tborder: 1px solid gray;\n\tcolor:rgb(180,180,180);\n"
    "\tbackground-color: rgb(222, 222, 222);\n}\n\nQToolButton:hover\n{\n\tbackground-color: rgb(230, 230, 230);\n}\n\n"
    "\n\nQToolButton:pressed\n{\n\tbackground-color: rgba(230, 230, 230,0);\n}\n";
#define GAIN_SHEET                                                                                                     \
    "QSlider::groove:vertical {\n            width: 4px;\n            background: rgb(0,0,0);\n"                    \
    "\t\t\tborder-radius:2px;\n\tmargin: 15 0px;\n}\n\nQSlider::handle:vertical\n{\n    height:30px;\n"             \
    "    width:10px;\n\tmargin: -15 -7px;\n\tborder-image: url(:/new/prefix1/image/STGEQ_Fader_Red.png);\n }"
// Gain fader sheet for bands 1 to 3 only; the loop in buildEqPanel gives bands 4 and 5
// PageLooks::kBandSlider instead.
const char kGainSliderSheet[] = GAIN_SHEET;
#undef GAIN_SHEET
// Set on the whole tab widget, so it styles the tabs, the radio buttons and every horizontal
// slider on the five pages. A disabled slider's handle is drawn fully transparent, which hides the
// handle while the slider is disabled.
const char kTabSheet[] =
    "  QTabWidget::pane { /* The tab widget frame */\n\tborder:0px;\n\tbackground-color: rgb(50, 50,50);\n  }\n\n"
    "QRadioButton\n{\n\tcolor: rgb(150,150, 150);\n}\n\n  /* Style the tab using the tab sub-control. Note that\n"
    "      it reads QTabBar _not_ QTabWidget */\n  QTabBar::tab {\n      border: 0px;;\n\t  color: rgb(150,150, 150);\n"
    "\t  background-color: rgba(0, 47, 83,0);\n      border-top-left-radius: 4px;\n      border-top-right-radius: 4px;\n"
    "      min-width: 35ex;\n\t  min-height:8ex;\n  }\n\n   QTabBar::tab:hover {\n\t  font-weight:bold;\n"
    "      color: rgb(200,200, 200);\n  }\n\n  QTabBar::tab:selected {\n      background-color: rgb(50, 50,50);\n"
    "      color: rgb(200,200, 200);\n\t  font-weight:bold;\n  }\n\n  QTabBar::tab:!selected {\n"
    "      margin-top: 0px; /* make non-selected tabs look smaller */\n  }\n\n\n\nQSlider::groove:horizontal{\n"
    "            height: 4px;\n            background: rgb(0,0,0);\n\t\t\tborder-radius:2px;\n\t\t\tmargin: 0 15px;\n}\n\n"
    "QSlider::handle:enabled:horizontal\n{\n        height:10px;\n        width:30px;\n\t\tmargin: -7 -15px;\n"
    "\t    border-image: url(:/new/prefix1/image/STGEQ_Fader_H.png);\n}\n\nQSlider::handle:!enabled:horizontal{\n"
    "background-color: rgba(150, 150, 150,0);\n}\n ";
// Used by tabGroup for every group box placed directly on a tab page; the top margin leaves room
// for the centred title.
const char kGroupSheet[] =
    "\n QGroupBox {\n      border:1px solid rgb(100,100,100);\n      border-radius: 3px;\n"
    "      margin-top: 2ex; /* leave space at the top for the title */\n  }\n\n  QGroupBox::title {\n"
    "      subcontrol-origin: margin;\n      subcontrol-position: top center; \n\t  color:rgb(150,150,150);\n  }";
// Text colour for line_9, the separator under the preset bar.
const char kPresetLineSheet[] = "color: rgb(100,100,100);";
// Gives the fixed algorithm labels (Distortion, Wah-Wah and Pitch-shift rows) the same frame and
// colours as kBlueButtonSheet, so they line up with the two algorithm combos in the same grid
// column.
const char kAlgorithmLabelSheet[] =
    "QLabel\n{\n\tborder: 1px solid rgb(50,50,50);\n    border-radius:4px;\n\tcolor: rgb(150,150, 150);\n"
    "\tbackground-color: rgb(0, 47, 83);\n}";

// ---- fonts ----------------------------------------------------------------

QFont boldOnly()
{
    // A default font with only the bold flag and weight changed, used for the block names and
    // colons in buildBlockGrid and the ':' of the preset bar.
    QFont f;
    f.setBold(true);
    f.setWeight(75);
    return f;
}

// A default font with only the point size changed; buildBlockGrid uses 8 points for the algorithm
// combos.
QFont sizeOnly(int points)
{
    QFont f;
    f.setPointSize(points);
    return f;
}

// ---- item texts -------------------------------------------------------------

const char *const kReverbAlgorithms[12] = {
    "Small Hall", "Large Hall", "Small Room", "Large Room", "Small Plate", "Spring 65", "ping-pong Delay",
    "Tape Delay", "Delay+Reverb", "Stereo Delay+Reverb", "Long Delay", "Short Delay",
};
// Mod-Fx algorithm names in combo index order. The count passed to the combo helper in
// buildBlockGrid (8 here, 12 for the reverb list) must equal the array length, or items are missed
// or read out of bounds.
const char *const kModAlgorithms[8] = {
    "Chorus", "Flanger", "Paning", "Phaser", "SineChorus", "Tremolo", "StepPhaser", "Vibrato",
};

// Starting text of every value label in the cut filter rows, the send rows and the tab rows, shown
// until the page writes a real value.
const char kValueText[] = TR("100Hz");

// An empty slot of type T, made by default construction.
template <class T>
FormKit::Slot<T> none()
{
    return FormKit::Slot<T>();
}

// One caption / value / slider row of a table.
FormKit::SliderRow tableRow(FormKit::Slot<QVBoxLayout> group, FormKit::Slot<QHBoxLayout> row,
                          FormKit::Slot<QLabel> caption, const char *text, FormKit::Slot<QLabel> value,
                          FormKit::Slot<DSlider> slider, Range range, const Look *sliderLook)
{
    // Packs one table row; only the slots, caption, range and slider look vary, while the value
    // label always starts with kValueText.
    FormKit::SliderRow r;
    r.group = group;
    r.row = row;
    r.caption = caption;
    r.captionText = text;
    r.value = value;
    r.valueText = kValueText;
    r.slider = slider;
    r.range = range;
    r.sliderLook = sliderLook;
    return r;
}

// One range shared by all ten send rows.
const Range kSendRange{0, 250, 1, 10, 0};
// Shared by every tab parameter slider except the 1/2 Tone row, which takes kSemitoneRange.
const Range kParamRange{0, 127, 1, 10, 0};
// The 1/2 Tone row's range, used only by the Pitch-shift tab.
const Range kSemitoneRange{52, 76, 1, 10, 52};

// A parameter row placed in a grid cell.
struct Cell {
    // A row together with its grid row (r) and column (c); the Reverb and Mod grids list seven
    // such cells and leave cell (0,1) empty.
    FormKit::SliderRow row;
    int r, c;
};

// The rows of a group box that holds them in a grid (spacing and margins 3).
QGridLayout *rowsInGrid(QGroupBox *box, QGridLayout *grid, const Cell (&cells)[7],
                        const FormKit::SliderRowDesign &design, FormKit::Texts &texts)
{
    // Grid spacing and margins are set before rows are added, so all cells share them.
    grid->setSpacing(3);
    grid->setContentsMargins(3, 3, 3, 3);
    // Each row is built with the group box as widget parent and no parent layout, then inserted at
    // its own cell, so the array order does not decide the position.
    for (const Cell &cell : cells)
        grid->addLayout(FormKit::sliderRow(cell.row, design, box, nullptr, texts), cell.r, cell.c);
    // Returns the grid so the caller can store it in its member in the same expression.
    return grid;
}

// Sets a fixed geometry on a widget that no layout manages and returns the same pointer, so
// creation, placement and member assignment fit in one expression.
template <class T>
T *placed(T *widget, int x, int y, int w, int h)
{
    // Absolute geometry; nothing resizes these widgets later, so their size and position stay as
    // given here.
    widget->setGeometry(QRect(x, y, w, h));
    return widget;
}

// A group box on a tab page: fixed place, size limits, the tab font and sheet.
QGroupBox *tabGroup(QGroupBox *box, const QRect &geometry, const Look &limits)
{
    // The geometry is absolute, because tab pages have no layout.
    box->setGeometry(geometry);
    // A copy, so the caller's size limits are not changed when the font and the group sheet are
    // added on top.
    Look look = limits;
    FormKit::dress(box, look.font(PageLooks::comboFont()).sheet(kGroupSheet));
    return box;
}

// A tab page in a scroll area of its own: the tab bar takes more or less of
// the pane with the font, and what the rest cannot hold scrolls instead of
// being cut. The page keeps the pane's background.
QScrollArea *tabArea(QWidget *page, const char *name)
{
    // The scroll area becomes the tab page; retranslateUi later finds each tab by this area, not
    // by the inner page.
    auto *area = new QScrollArea;
    area->setObjectName(QString::fromLatin1(name));
    area->setFrameShape(QFrame::NoFrame);
    // A resizable widget follows the viewport's size but never shrinks below its minimum size;
    // holdContents sets that minimum, which is what makes scrolling happen.
    area->setWidgetResizable(true);
    // Viewport and page both skip filling their background, so the pane colour from kTabSheet
    // shows through.
    area->viewport()->setAutoFillBackground(false);
    area->setWidget(page);
    page->setAutoFillBackground(false);
    return area;
}

// Once a tab page is built: it asks for the room its placed groups take, so
// that its area scrolls when the pane is smaller.
void holdContents(QWidget *page)
{
    // The bounding rectangle of the page's children, here the absolutely placed group boxes.
    const QRect used = page->childrenRect();
    // right() is left + width - 1, hence the + 1. For example, groupBox_2 at x 440 with width 221
    // ends at 660, so the Reverb/Delay page asks for at least 661 pixels.
    page->setMinimumSize(used.right() + 1, used.bottom() + 1);
}

// Names a layout made with new instead of through the kit, so connectSlotsByName and findChild can
// still find it.
QGridLayout *grid(QGridLayout *layout, const char *name)
{
    layout->setObjectName(QString::fromLatin1(name));
    return layout;
}

void restoreStyleFocus(QSlider *slider)
{
    // Takes the focus policy that the current style reports for buttons and casts the style hint's
    // int to Qt::FocusPolicy. This replaces whatever policy the kit set when it created the
    // slider.
    slider->setFocusPolicy(Qt::FocusPolicy(slider->style()->styleHint(QStyle::SH_Button_FocusPolicy)));
}

} // namespace

void Ui_EFF_View::setupUi(QWidget *EFF_View)
{
    // Only an unnamed widget gets the default name, so a name the caller already set is kept.
    if (EFF_View->objectName().isEmpty())
        EFF_View->setObjectName(QString::fromUtf8("EFF_View"));
    // Height is pinned to 380 by the minimum and maximum; width may grow without limit from 690
    // up.
    EFF_View->resize(893, 380);
    EFF_View->setMinimumSize(QSize(690, 380));
    EFF_View->setMaximumSize(QSize(FormKit::kOpen, 380));
    // The records start empty, so this build's texts are the only ones retranslateUi applies.
    texts = FormKit::Texts();
    texts.windowTitle(EFF_View, TR("Form"));
    // Top-level column: title row, save frame and scroll strip, stacked in the order they are
    // added below.
    verticalLayout_3 = FormKit::box(KIT_SLOT(verticalLayout_3), EFF_View, Box().spaced(2).margins(5, 5, 5, 2));

    // Must run first, since it adds the title row and the save frame to verticalLayout_3 before
    // the scroll area is added at the end.
    buildTitleAndSaveBar(EFF_View);

    // Fixed height of 295; its contents hold the three panels side by side and scroll horizontally
    // when the page is narrower than their fixed widths.
    scrollArea = FormKit::make(KIT_SLOT(scrollArea), EFF_View);
    FormKit::dress(scrollArea, Look().minSize(0, 295).maxSize(FormKit::kOpen, 295).sheet(PageLooks::kScrollArea));
    FormKit::scrollContents(scrollArea, KIT_SLOT(scrollAreaWidgetContents), QRect(-294, 0, 2518, 276),
                            Look().minSize(0, 275).maxSize(FormKit::kOpen, FormKit::kOpen).sheet(PageLooks::kContents));
    // The three panels are added to this row left to right in the order of the three builder
    // calls.
    horizontalLayout_24 =
        FormKit::box(KIT_SLOT(horizontalLayout_24), scrollAreaWidgetContents, Box().spaced(2).margins(2));
    buildEqPanel();
    buildSendPanel();
    buildEffectPanel();
    verticalLayout_3->addWidget(scrollArea);

    // The spacers, as the layouts hold them.
    spacerCount = 0;
    // Walks every layout under the page and collects each spacer item it holds.
    for (QLayout *layout : EFF_View->findChildren<QLayout *>()) {
        for (int i = 0; i < layout->count(); ++i) {
            if (QSpacerItem *s = layout->itemAt(i)->spacerItem()) {
                // Only the first 20 spacers are stored, but spacerCount keeps counting past 20, so
                // any reader of spacers must clamp the index to 20.
                if (spacerCount < 20)
                    spacers[spacerCount] = s;
                ++spacerCount;
            }
        }
    }

    // Runs only after all builders, because it sets titles on group boxes, radios and tabs that
    // must already exist.
    retranslateUi(EFF_View);
    // Opens on the first tab added, which is Distortion.
    tabWidget->setCurrentIndex(0);
    // Connects slots named on_<object>_<signal>, such as on_comboBox_Reverb_currentIndexChanged,
    // to the child with that object name; renaming a widget silently breaks its connection.
    QMetaObject::connectSlotsByName(EFF_View);
}

// Centres the title between two columns of three lines each, then adds a frame whose spacer pushes
// the save button to the right.
void Ui_EFF_View::buildTitleAndSaveBar(QWidget *page)
{
    // Created without a widget parent and added straight into verticalLayout_3, so it ends up
    // above the save frame and the scroll area.
    horizontalLayout = FormKit::box(KIT_SLOT(horizontalLayout), nullptr, Box(), verticalLayout_3);
    verticalLayout = FormKit::box(KIT_SLOT(verticalLayout), nullptr, Box().spaced(10), horizontalLayout);
    FormKit::line(KIT_SLOT(line_3), page, verticalLayout, PageLooks::kLine);
    FormKit::line(KIT_SLOT(line_4), page, verticalLayout, PageLooks::kLine);
    FormKit::line(KIT_SLOT(line_5), page, verticalLayout, PageLooks::kLine);
    FormKit::label(KIT_SLOT(label_title), page, horizontalLayout,
                   Look().fixedSize(150, 30).font(PageLooks::titleFont()).sheet(PageLooks::kTitle).centred(),
                   TR("效果通道"), texts);
    verticalLayout_2 = FormKit::box(KIT_SLOT(verticalLayout_2), nullptr, Box().spaced(10), horizontalLayout);
    FormKit::line(KIT_SLOT(line_6), page, verticalLayout_2, PageLooks::kLine);
    FormKit::line(KIT_SLOT(line_7), page, verticalLayout_2, PageLooks::kLine);
    FormKit::line(KIT_SLOT(line_8), page, verticalLayout_2, PageLooks::kLine);

    // Fixed height of 36 through equal minimum and maximum height, holding only the save button.
    frame = FormKit::make(KIT_SLOT(frame), page);
    FormKit::dress(frame, Look().minSize(0, 36).maxSize(FormKit::kOpen, 36));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    horizontalLayout_25 = FormKit::box(KIT_SLOT(horizontalLayout_25), frame, Box().spaced(20).margins(10, 0, 10, 0));
    // Takes the free width to the left of the save button.
    FormKit::hSpacer(horizontalLayout_25, 100, 20);
    FormKit::button(KIT_SLOT(toolButton_Save), frame, horizontalLayout_25,
                    Look().fixedSize(80, 30).sheet(kBlueButtonSheet), TR("FxSave"), texts);
    verticalLayout_3->addWidget(frame);
}

// Builds the EQ panel. On the left are the title, the switch and the two cut filter groups; to
// their right are the gain, frequency and Q captions, then the five band columns.
void Ui_EFF_View::buildEqPanel()
{
    // frame_EQ is both the panel member and the widget parent of everything in the panel.
    QWidget *panel = frame_EQ = FormKit::make(KIT_SLOT(frame_EQ), scrollAreaWidgetContents);
    FormKit::dress(frame_EQ, Look().fixedSize(858, 275).sheet(kPanelSheet.constData()));
    horizontalLayout_2 = FormKit::box(KIT_SLOT(horizontalLayout_2), frame_EQ, Box().margins(5));

    verticalLayout_18 = FormKit::box(KIT_SLOT(verticalLayout_18), nullptr, Box(), horizontalLayout_2);
    horizontalLayout_27 = FormKit::box(KIT_SLOT(horizontalLayout_27), nullptr, Box(), verticalLayout_18);
    FormKit::label(KIT_SLOT(label_T_EQ), panel, horizontalLayout_27,
                   Look().minSize(80, 30).maxSize(40, 30).font(PageLooks::eqTitleFont()).centred(), TR("均衡器"),
                   texts);
    // The EQ on/off switch, next to the title.
    FormKit::button(KIT_SLOT(toolButton_eq_sw), panel, horizontalLayout_27,
                    Look().fixedSize(50, 30).sheet(PageLooks::kSwitch6), TR("开"), texts);
    // Pushes the two cut filter groups to the bottom of the left column.
    FormKit::vSpacer(verticalLayout_18, 20, 40);

    // The two cut filters: caption, frequency and type above the slider.
    struct CutRow {
        // One cut filter: its group and row layouts, caption, value label, type combo and slider,
        // plus the combo's popup flag and the slider sheet.
        FormKit::Slot<QVBoxLayout> group;
        Box groupBox;
        FormKit::Slot<QHBoxLayout> row;
        FormKit::Slot<QLabel> caption;
        const char *text;
        FormKit::Slot<QLabel> value;
        FormKit::Slot<DComboBox> combo;
        bool popupExtras;
        FormKit::Slot<DSlider> slider;
        const char *sliderSheet;
    };
    // High-pass first, then low-pass. They differ in the group margins, the popupExtras flag (true
    // only for the high-pass combo) and the slider sheet.
    const CutRow cuts[2] = {
        {KIT_SLOT(verticalLayout_16), Box().spaced(1), KIT_SLOT(horizontalLayout_21), KIT_SLOT(label_T_HPF), TR("高通："),
         KIT_SLOT(label_LCut), KIT_SLOT(comboBox_L), true, KIT_SLOT(horizontalSlider_LCut), kSliderSheet3.constData()},
        {KIT_SLOT(verticalLayout_17), Box().spaced(1).margins(-1, -1, -1, 0), KIT_SLOT(horizontalLayout_22),
         KIT_SLOT(label_T_LPF), TR("低通："), KIT_SLOT(label_HCut), KIT_SLOT(comboBox_H), false,
         KIT_SLOT(horizontalSlider_HCut), PageLooks::kHorizontalSlider},
    };
    // Each filter gets a caption, value and combo row on top and the slider below it in the same
    // group.
    for (const CutRow &cut : cuts) {
        QVBoxLayout *group = FormKit::box(cut.group, nullptr, cut.groupBox, verticalLayout_18);
        QHBoxLayout *row = FormKit::box(cut.row, nullptr, Box().spaced(0), group);
        FormKit::label(cut.caption, panel, row, Look().minSize(40, 0).maxSize(40, 20).sheet(PageLooks::kTransparent), cut.text,
                       texts);
        FormKit::label(cut.value, panel, row, Look().sheet(PageLooks::kTransparent), kValueText, texts);
        FormKit::filterCombo(cut.combo, panel, row, Look().fixedSize(110, 20).font(PageLooks::comboFont()).sheet(""),
                             cut.popupExtras, texts);
        // Both cut sliders share one range; the first uses kSliderSheet3 and the second the
        // unchanged shared slider sheet.
        DSlider *slider = FormKit::slider(cut.slider, panel, group, Qt::Horizontal, Range{0, 1000, 1, 10, 0},
                                          Look().fixedSize(225, 20).sheet(cut.sliderSheet));
        restoreStyleFocus(slider); // the cut sliders keep their class's focus policy
    }

    // Gap between the cut filters and the band columns.
    FormKit::hSpacer(horizontalLayout_2, 40, 20);
    horizontalLayout_23 = FormKit::box(KIT_SLOT(horizontalLayout_23), nullptr, Box().spaced(6), horizontalLayout_2);
    // The captions for gain, frequency and Q sit to the left of the bands; the spacer above them
    // and the bottom margin of 12 line them up with the band rows.
    verticalLayout_14 =
        FormKit::box(KIT_SLOT(verticalLayout_14), nullptr, Box().spaced(15).margins(0, 0, 0, 12), horizontalLayout_23);
    FormKit::vSpacer(verticalLayout_14, 20, 40);
    FormKit::label(KIT_SLOT(label_T_GAIN), panel, verticalLayout_14, Look(), TR("增益（dB）："), texts);
    FormKit::label(KIT_SLOT(label_T_FREQ), panel, verticalLayout_14, Look(), TR("频率（Hz）："), texts);
    FormKit::label(KIT_SLOT(label_T_Q), panel, verticalLayout_14, Look(), TR("Q值："), texts);

    // Shared design of the five band columns: the slider sits beside the edits, and the sizes are
    // fixed.
    FormKit::BandDesign design;
    design.arrangement = FormKit::BandDesign::SliderBeside;
    design.frame = Look().fixedSize(98, 250).sheet(PageLooks::kBandFrame);
    design.number = Look().fixedSize(30, 30).centred();
    design.slider = Look().minSize(0, 200).maxSize(20, 200).focusPolicy(Qt::WheelFocus).sheet(kGainSliderSheet);
    design.gainEdit = Look().fixedSize(60, 20).centred();
    design.freqEdit = Look().fixedSize(60, 20).centred();
    design.pass = Look().fixedSize(30, 30).sheet(PageLooks::kSwitch3);
    design.shelf = Look().fixedSize(30, 30).sheet(kShelfButtonSheet);
    // Static because the band columns keep pointers to these looks.
    static const Look emptyQSheet = Look().sheet("");
    static const Look lastGainSliders =
        Look().minSize(0, 200).maxSize(20, 200).focusPolicy(Qt::WheelFocus).sheet(PageLooks::kBandSlider);

    FormKit::BandColumn bands[5];
    const FormKit::Slot<QFrame> frames[5] = {KIT_SLOT(frame_EQ1), KIT_SLOT(frame_EQ2), KIT_SLOT(frame_EQ3),
                                             KIT_SLOT(frame_EQ4), KIT_SLOT(frame_EQ5)};
    const FormKit::Slot<QHBoxLayout> frameRows[5] = {KIT_SLOT(horizontalLayout_17), KIT_SLOT(horizontalLayout_5),
                                                     KIT_SLOT(horizontalLayout_6), KIT_SLOT(horizontalLayout_20),
                                                     KIT_SLOT(horizontalLayout_34)};
    const FormKit::Slot<QVBoxLayout> columns[5] = {KIT_SLOT(verticalLayout_7), KIT_SLOT(verticalLayout_8),
                                                   KIT_SLOT(verticalLayout_9), KIT_SLOT(verticalLayout_10),
                                                   KIT_SLOT(verticalLayout_13)};
    const FormKit::Slot<QLabel> numbers[5] = {KIT_SLOT(label_18), KIT_SLOT(label_19), KIT_SLOT(label_20),
                                              KIT_SLOT(label_21), KIT_SLOT(label_26)};
    const char *const numberTexts[5] = {TR("1"), TR("2"), TR("3"), TR("4"), TR("5")};
    const FormKit::Slot<DoubleSlider> sliders[5] = {KIT_SLOT(horizontalSlider_DB1), KIT_SLOT(horizontalSlider_DB2),
                                                    KIT_SLOT(horizontalSlider_DB3), KIT_SLOT(horizontalSlider_DB4),
                                                    KIT_SLOT(horizontalSlider_DB5)};
    const FormKit::Slot<QLineEdit> gains[5] = {KIT_SLOT(lineEdit_EQ_DB1), KIT_SLOT(lineEdit_EQ_DB2),
                                               KIT_SLOT(lineEdit_EQ_DB3), KIT_SLOT(lineEdit_EQ_DB4),
                                               KIT_SLOT(lineEdit_EQ_DB5)};
    const FormKit::Slot<QLineEdit> freqs[5] = {KIT_SLOT(lineEdit_EQ_Freq1), KIT_SLOT(lineEdit_EQ_Freq2),
                                               KIT_SLOT(lineEdit_EQ_Freq3), KIT_SLOT(lineEdit_EQ_Freq4),
                                               KIT_SLOT(lineEdit_EQ_Freq5)};
    const FormKit::Slot<DDoubleSpinBox> qs[5] = {KIT_SLOT(doubleSpinBox_Q1), KIT_SLOT(doubleSpinBox_Q2),
                                                 KIT_SLOT(doubleSpinBox_Q3), KIT_SLOT(doubleSpinBox_Q4),
                                                 KIT_SLOT(doubleSpinBox_Q5)};
    // Copies each band's slots into its column description. Bands 4 and 5 (b >= 3) override the
    // gain slider look with kBandSlider.
    for (int b = 0; b < 5; ++b) {
        bands[b].frame = frames[b];
        bands[b].frameRow = frameRows[b];
        bands[b].column = columns[b];
        bands[b].number = numbers[b];
        bands[b].numberText = numberTexts[b];
        bands[b].slider = sliders[b];
        bands[b].gainEdit = gains[b];
        bands[b].freqEdit = freqs[b];
        bands[b].q = qs[b];
        if (b >= 3)
            bands[b].sliderLook = &lastGainSliders;
    }
    // Only band 1's Q box gets an empty sheet override.
    bands[0].qLook = &emptyQSheet;
    // Bands 1 and 5 are the only ones with pass and shape buttons: LS on band 1 and HS on band 5.
    // Bands 2 to 4 leave these slots empty.
    bands[0].passRow = KIT_SLOT(horizontalLayout_7);
    bands[0].pass = KIT_SLOT(toolButton_pass1);
    bands[0].passText = TR("P");
    bands[0].shelfRow = KIT_SLOT(horizontalLayout_4);
    bands[0].shelf = KIT_SLOT(toolButton_ls1);
    bands[0].shelfText = TR("LS");
    bands[4].passRow = KIT_SLOT(horizontalLayout_35);
    bands[4].pass = KIT_SLOT(toolButton_pass5);
    bands[4].passText = TR("P");
    bands[4].shelfRow = KIT_SLOT(horizontalLayout_36);
    bands[4].shelf = KIT_SLOT(toolButton_ls5);
    bands[4].shelfText = TR("HS");
    // Builds the columns left to right into horizontalLayout_23, in band order 1 to 5.
    for (const FormKit::BandColumn &band : bands)
        FormKit::bandColumn(band, design, panel, horizontalLayout_23, texts);

    horizontalLayout_24->addWidget(frame_EQ);
}

// Builds the send panel: a title, then three columns of send rows with fixed widths and heights.
void Ui_EFF_View::buildSendPanel()
{
    frame_send = FormKit::make(KIT_SLOT(frame_send), scrollAreaWidgetContents);
    FormKit::dress(frame_send, Look().fixedSize(672, 275).sheet(kPanelSheet.constData()));
    verticalLayout_15 = FormKit::box(KIT_SLOT(verticalLayout_15), frame_send, Box().margins(5));
    FormKit::label(KIT_SLOT(label_T_SEND), frame_send, verticalLayout_15,
                   Look()
                       .minSize(600, 30)
                       .maxSize(700, 30)
                       .font(PageLooks::sectionFont())
                       .sheet(PageLooks::kSectionTitle)
                       .centred(),
                   TR("音量派送"), texts);
    // Vertical gap between the title and the three send columns.
    FormKit::vSpacer(verticalLayout_15, 20, 54);
    // Three side-by-side columns; the third gets a spacer first, so its two rows sit below empty
    // space.
    horizontalLayout_38 = FormKit::box(KIT_SLOT(horizontalLayout_38), nullptr, Box().spaced(5), verticalLayout_15);
    verticalLayout_36 = FormKit::box(KIT_SLOT(verticalLayout_36), nullptr, Box(), horizontalLayout_38);
    verticalLayout_41 = FormKit::box(KIT_SLOT(verticalLayout_41), nullptr, Box(), horizontalLayout_38);
    verticalLayout_61 = FormKit::box(KIT_SLOT(verticalLayout_61), nullptr, Box(), horizontalLayout_38);
    FormKit::vSpacer(verticalLayout_61, 20, 54);

    FormKit::SliderRowDesign design;
    design.caption = Look().minSize(80, 0).maxSize(80, 20).sheet(PageLooks::kTransparent);
    design.value = Look().minSize(50, 20).maxSize(160, 20).sheet(PageLooks::kTransparent);
    const Look slider = Look().minSize(100, 20).maxSize(210, 20).focusPolicy(Qt::WheelFocus);
    // Static because the rows keep pointers into this array. Index n (1 to 3) selects the slider
    // sheet variant; index 0 stays unset and is never used.
    static Look ends[4];
    for (int n = 1; n <= 3; ++n)
        ends[n] = Look(slider).sheet(n == 1   ? kSliderSheet1.constData()
                                     : n == 2 ? PageLooks::kHorizontalSlider
                                              : kSliderSheet3.constData());

    // The AUX3 row sits inside the AUX2 row's layout, below its slider.
    struct SendRow {
        QVBoxLayout **into;
        FormKit::SliderRow row;
    };
// One send row: the layout it goes into, and its slots with kSendRange and the sheet variant given
// by breaks.
#define SEND(into, g, r, cap, text, val, sl, breaks)                                                                   \
    {&into, tableRow(KIT_SLOT(g), KIT_SLOT(r), KIT_SLOT(cap), TR(text), KIT_SLOT(val), KIT_SLOT(sl), kSendRange,         \
                    &ends[breaks])}
    // Each row names a pointer to the layout member, not its value. This lets the AUX3 row target
    // verticalLayout_40, which is null until the AUX2 row creates it as its group, so AUX2 must
    // stay before AUX3. Column 1 holds main and aux 1 to 3, column 2 aux 4, aux 5/6 and sub 1 and
    // 2, and column 3 sub 3 and 4.
    const SendRow rows[10] = {
        SEND(verticalLayout_36, verticalLayout_37, horizontalLayout_39, label_T_MAIN, "主通道：", label_MAIN_VOL_SEND,
             horizontalSlider_MAIN_VOL_SEND, 2),
        SEND(verticalLayout_36, verticalLayout_39, horizontalLayout_41, label_T_AUX1, "辅助1：", label_AUX1_VOL,
             horizontalSlider_AUX1_VOL_SEND, 1),
        SEND(verticalLayout_36, verticalLayout_40, horizontalLayout_42, label_T_AUX2, "辅助2：", label_AUX2_VOL,
             horizontalSlider_AUX2_VOL_SEND, 2),
        SEND(verticalLayout_40, verticalLayout_42, horizontalLayout_43, label_T_AUX3, "辅助3：", label_AUX3_VOL,
             horizontalSlider_AUX3_VOL_SEND, 2),
        SEND(verticalLayout_41, verticalLayout_43, horizontalLayout_44, label_T_AUX4, "辅助4：", label_AUX4_VOL,
             horizontalSlider_AUX4_VOL_SEND, 2),
        SEND(verticalLayout_41, verticalLayout_44, horizontalLayout_45, label_T_AUX5_6, "辅助5/6：", label_AUX5_VOL,
             horizontalSlider_AUX5_VOL_SEND, 3),
        SEND(verticalLayout_41, verticalLayout_45, horizontalLayout_46, label_T_SUB1, "编助1：", label_SUB_VOL_1,
             horizontalSlider_SUB_VOL_SEND_1, 3),
        SEND(verticalLayout_41, verticalLayout_60, horizontalLayout_61, label_T_SUB2, "编助2：", label_SUB_VOL_2,
             horizontalSlider_SUB_VOL_SEND_2, 3),
        SEND(verticalLayout_61, verticalLayout_77, horizontalLayout_62, label_T_SUB3, "编助3：", label_SUB_VOL_3,
             horizontalSlider_SUB_VOL_SEND_3, 2),
        SEND(verticalLayout_61, verticalLayout_79, horizontalLayout_78, label_T_SUB4, "编助4：", label_SUB_VOL_4,
             horizontalSlider_SUB_VOL_SEND_4, 3),
    };
#undef SEND
    // Reads *r.into only now, after the earlier rows have created their group layouts.
    for (const SendRow &r : rows)
        FormKit::sliderRow(r.row, design, frame_send, *r.into, texts);

    horizontalLayout_24->addWidget(frame_send);
}

// Builds the effect panel without a layout: the tab widget, preset line, preset bar and block grid
// are placed at absolute positions inside frame_limiter.
void Ui_EFF_View::buildEffectPanel()
{
    frame_limiter = FormKit::make(KIT_SLOT(frame_limiter), scrollAreaWidgetContents);
    FormKit::dress(frame_limiter, Look().fixedSize(980, 275).sheet(kPanelSheet.constData()));

    // The tab widget takes the right part of the panel from x 300; the preset bar and block grid
    // fill the left 300 pixels.
    tabWidget = placed(FormKit::make(KIT_SLOT(tabWidget), frame_limiter), 300, 5, 671, 265);
    tabWidget->setStyleSheet(QString::fromUtf8(kTabSheet));
    // Tab texts too long for their tab are cut at the left end.
    tabWidget->setElideMode(Qt::ElideLeft);
    // Tabs are built before the preset bar and block grid.
    buildTabs();

    // Horizontal separator between the preset bar (top) and the block grid.
    line_9 = placed(FormKit::make(KIT_SLOT(line_9), frame_limiter), 5, 55, 291, 3);
    line_9->setMinimumSize(QSize(0, 3));
    line_9->setMaximumSize(QSize(FormKit::kOpen, 3));
    line_9->setStyleSheet(QString::fromUtf8(kPresetLineSheet));
    line_9->setFrameShadow(QFrame::Plain);
    line_9->setLineWidth(2);
    line_9->setMidLineWidth(2);
    line_9->setFrameShape(QFrame::HLine);

    // The preset bar: the FxMode caption, a colon and the button that opens the effect preset
    // dialog.
    layoutWidget3 = placed(FormKit::make(KIT_SLOT(layoutWidget3), frame_limiter), 40, 10, 224, 32);
    horizontalLayout_10 = FormKit::box(KIT_SLOT(horizontalLayout_10), layoutWidget3, Box().margins(0));
    FormKit::label(KIT_SLOT(label_FxMode_T), layoutWidget3, horizontalLayout_10,
                   Look().minSize(100, 30).maxSize(200, 30).font(PageLooks::eqTitleFont()).centred(),
                   TR("FxMode"), texts);
    FormKit::label(KIT_SLOT(label_37), layoutWidget3, horizontalLayout_10,
                   Look().minSize(10, 20).maxSize(10, 30).font(boldOnly()).centred(), TR(":"), texts);
    FormKit::button(KIT_SLOT(toolButton_LoadMode), layoutWidget3, horizontalLayout_10,
                    Look().fixedSize(100, 30).sheet(kBlueButtonSheet), TR("预置 - 20"), texts);

    // Fills the left area below the separator with the five block rows.
    buildBlockGrid();
    horizontalLayout_24->addWidget(frame_limiter);
}

// Builds a 5 by 3 grid. Rows 0 to 4 are Distortion, Wah-Wah, Pitch-shift, Reverb/Delay and
// Mode-Fx; column 0 holds name and colon, column 1 the on switch and column 2 the algorithm.
void Ui_EFF_View::buildBlockGrid()
{
    layoutWidget4 = placed(FormKit::make(KIT_SLOT(layoutWidget4), frame_limiter), 10, 70, 281, 192);
    gridLayout_2 = grid(new QGridLayout(layoutWidget4), "gridLayout_2");
    gridLayout_2->setVerticalSpacing(10);
    gridLayout_2->setContentsMargins(0, 0, 0, 0);

    struct BlockRow {
        FormKit::Slot<QHBoxLayout> row;
        FormKit::Slot<QLabel> name;
        const char *text;
        FormKit::Slot<QLabel> colon;
        FormKit::Slot<QToolButton> toggle;
    };
    const BlockRow rows[5] = {
        {KIT_SLOT(horizontalLayout_19), KIT_SLOT(label_2), TR("Distortion"), KIT_SLOT(label_33),
         KIT_SLOT(toolButton_Distortion_SW)},
        {KIT_SLOT(horizontalLayout_3), KIT_SLOT(label), TR("Wah-Wah"), KIT_SLOT(label_32), KIT_SLOT(toolButton_WahWah_SW)},
        {KIT_SLOT(horizontalLayout_26), KIT_SLOT(label_6), TR("Pitch-shift"), KIT_SLOT(label_34),
         KIT_SLOT(toolButton_Pitch_SW)},
        {KIT_SLOT(horizontalLayout_28), KIT_SLOT(label_7), TR("Reverb/Delay"), KIT_SLOT(label_35),
         KIT_SLOT(toolButton_Reverb_SW)},
        {KIT_SLOT(horizontalLayout_29), KIT_SLOT(label_8), TR("Mode-Fx"), KIT_SLOT(label_36), KIT_SLOT(toolButton_Mode_SW)},
    };
    QWidget *host = layoutWidget4;
    for (int i = 0; i < 5; ++i) {
        // The row is created without a parent layout and is placed into column 0 by the grid call
        // below.
        QHBoxLayout *row = FormKit::box(rows[i].row, nullptr, Box().spaced(0));
        FormKit::label(rows[i].name, host, row, Look().fixedSize(85, 20).font(boldOnly()), rows[i].text, texts);
        FormKit::label(rows[i].colon, host, row, Look().fixedSize(10, 20).font(boldOnly()).centred(), TR(":"), texts);
        gridLayout_2->addLayout(row, i, 0);
        // No parent layout is given, so the grid alone places the switch in column 1.
        gridLayout_2->addWidget(FormKit::button(rows[i].toggle, host, nullptr,
                                                Look().fixedSize(30, 30).sheet(PageLooks::kSwitch3), TR("开"), texts),
                                i, 1);
    }

    const Look algorithmCombo = Look().fixedSize(140, 30).font(sizeOnly(8)).focusPolicy(Qt::StrongFocus).sheet("");
    // Adds count empty items, then records each item's source text at its index, so the texts fill
    // the items when retranslateUi runs.
    auto combo = [&](const FormKit::Slot<DComboBox> &slot, const char *const *items, int count) {
        DComboBox *box = FormKit::make(slot, host);
        FormKit::dress(box, algorithmCombo);
        for (int i = 0; i < count; ++i) {
            box->addItem(QString());
            texts.item(box, i, items[i]);
        }
        return box;
    };
    const Look algorithmLabel = Look().sheet(kAlgorithmLabelSheet);
    // Only Reverb/Delay (row 3) and Mode-Fx (row 4) get algorithm combos; rows 0 to 2 show fixed
    // labels in the same column, added out of row order but placed by their explicit row.
    gridLayout_2->addWidget(combo(KIT_SLOT(comboBox_Mode), kModAlgorithms, 8), 4, 2);
    gridLayout_2->addWidget(FormKit::label(KIT_SLOT(label_3), host, nullptr, algorithmLabel, TR("Auto Wah1"), texts), 1, 2);
    gridLayout_2->addWidget(FormKit::label(KIT_SLOT(label_4), host, nullptr, algorithmLabel, TR("Light Detune"), texts), 2,
                            2);
    gridLayout_2->addWidget(FormKit::label(KIT_SLOT(label_5), host, nullptr, algorithmLabel, TR("Distortion"), texts), 0, 2);
    gridLayout_2->addWidget(combo(KIT_SLOT(comboBox_Reverb), kReverbAlgorithms, 12), 3, 2);
}

// Builds the five parameter pages in tab order: Distortion, Wah-Wah, Pitch-shift, Reverb/Delay and
// Mod-Fx.
void Ui_EFF_View::buildTabs()
{
    FormKit::SliderRowDesign design;
    design.caption = Look().minSize(80, 0).maxSize(80, 20).sheet(PageLooks::kTransparent);
    design.value = Look().fixedSize(100, 20).sheet(PageLooks::kTransparent);
    // The empty sheet leaves the tab sliders to kTabSheet, which the tab widget applies to its
    // descendants.
    design.slider = Look().minSize(100, 20).maxSize(210, 20).focusPolicy(Qt::WheelFocus).sheet("");
    // Distortion sliders take the shared slider sheet instead; static because the rows keep a
    // pointer to it.
    static const Look distortionSlider =
        Look().minSize(100, 20).maxSize(210, 20).focusPolicy(Qt::WheelFocus).sheet(PageLooks::kHorizontalSlider);
    // Row look passed for every tab except Distortion.
    const Look *plain = nullptr;

// A tab parameter row with its caption, value label, slider, range and slider look.
#define ROW(g, r, cap, text, val, sl, range, look)                                                                     \
    tableRow(KIT_SLOT(g), KIT_SLOT(r), KIT_SLOT(cap), TR(text), KIT_SLOT(val), KIT_SLOT(sl), range, look)

    // The first three pages join the style-sheeted tab widget while still
    // empty: handed over once built, every widget on them would be polished
    // again for the new parent's style. The grids of the last two lay out
    // a pixel differently when built in place, so they join once built.
    // Distortion: four rows left, the type group and one row right.
    tab_2 = FormKit::make(KIT_SLOT(tab_2), nullptr);
    scrollArea_tab_2 = tabArea(tab_2, "scrollArea_tab_2");
    tabWidget->addTab(scrollArea_tab_2, QString());
    // The Distortion group fills most of the page, and everything else sits inside it.
    tabGroup(FormKit::make(KIT_SLOT(groupBox_8), tab_2), QRect(10, 5, 401, 230), Look().minSize(50, 230).maxSize(650, 230));
    layoutWidget = placed(FormKit::make(KIT_SLOT(layoutWidget), groupBox_8), 10, 20, 380, 202);
    horizontalLayout_9 = FormKit::box(KIT_SLOT(horizontalLayout_9), layoutWidget, Box().margins(0));
    verticalLayout_19 = FormKit::box(KIT_SLOT(verticalLayout_19), nullptr, Box(), horizontalLayout_9);
    // PreGain, Filter, Resonance and RC-LPF fill the left column; PostGain goes into the right
    // column below the type group.
    const FormKit::SliderRow distortion[5] = {
        ROW(verticalLayout_78, horizontalLayout_79, label_Distortion_PreGain_T, "PreGain：", label_Distortion_PreGain_V,
            horizontalSlider_Distortion_PreGain, kParamRange, &distortionSlider),
        ROW(verticalLayout_62, horizontalLayout_63, label_Distortion_Filter_T, "Filter：", label_Distortion_Filter_V,
            horizontalSlider_Distortion_Filter, kParamRange, &distortionSlider),
        ROW(verticalLayout_64, horizontalLayout_65, label_Distortion_Resonance_T, "Resonance：",
            label_Distortion_Resonance_V, horizontalSlider_Distortion_Resonance, kParamRange, &distortionSlider),
        ROW(verticalLayout_65, horizontalLayout_66, label_Distortion_RC_LPF_T, "RC-LPF：", label_Distortion_RC_LPF_V,
            horizontalSlider_Distortion_RC_LPF, kParamRange, &distortionSlider),
        ROW(verticalLayout_63, horizontalLayout_64, label_Distortion_PostGain_T, "PostGain：",
            label_Distortion_PostGain_V, horizontalSlider_Distortion_PostGain, kParamRange, &distortionSlider),
    };
    // Only the first four rows here; row 4 is built after the type group so it lands below it.
    for (int i = 0; i < 4; ++i)
        FormKit::sliderRow(distortion[i], design, layoutWidget, verticalLayout_19, texts);
    verticalLayout_20 = FormKit::box(KIT_SLOT(verticalLayout_20), nullptr, Box(), horizontalLayout_9);
    groupBox_7 = FormKit::make(KIT_SLOT(groupBox_7), layoutWidget);
    FormKit::dress(groupBox_7, Look().minSize(0, 50).maxSize(FormKit::kOpen, 2000));
    gridLayout_3 = grid(new QGridLayout(groupBox_7), "gridLayout_3");
    gridLayout_3->setHorizontalSpacing(13);
    gridLayout_3->setVerticalSpacing(16);
    struct Radio {
        FormKit::Slot<QRadioButton> slot;
        int row, column;
    };
    // Seven distortion types in a two-column grid; cell (3,1) stays empty.
    const Radio types[7] = {
        {KIT_SLOT(radioButton_Tubel1), 0, 0}, {KIT_SLOT(radioButton_Hyperbolic), 0, 1},
        {KIT_SLOT(radioButton_Tubel2), 1, 0}, {KIT_SLOT(radioButton_Parabolic1), 1, 1},
        {KIT_SLOT(radioButton_Tubel3), 2, 0}, {KIT_SLOT(radioButton_Parabolic2), 2, 1},
        {KIT_SLOT(radioButton_Raw), 3, 0},
    };
    for (const Radio &r : types)
        gridLayout_3->addWidget(FormKit::make(r.slot, groupBox_7), r.row, r.column);
    radioButton_Parabolic2->setStyleSheet(QString());
    verticalLayout_20->addWidget(groupBox_7);
    FormKit::sliderRow(distortion[4], design, layoutWidget, verticalLayout_20, texts);
    // The minimum is set after the page holds all its groups, since it is taken from their
    // bounding rectangle.
    holdContents(tab_2);

    // Wah-Wah: the type group above three rows.
    tab = FormKit::make(KIT_SLOT(tab), nullptr);
    scrollArea_tab = tabArea(tab, "scrollArea_tab");
    tabWidget->addTab(scrollArea_tab, QString());
    tabGroup(FormKit::make(KIT_SLOT(groupBox_5), tab), QRect(10, 5, 251, 230), Look().minSize(200, 230).maxSize(650, 230));
    layoutWidget1 = placed(FormKit::make(KIT_SLOT(layoutWidget1), groupBox_5), 20, 20, 211, 205);
    verticalLayout_6 = FormKit::box(KIT_SLOT(verticalLayout_6), layoutWidget1, Box().margins(0));
    // The wah type group with LPF and BPF side by side, placed above the three rows.
    groupBox_6 = FormKit::make(KIT_SLOT(groupBox_6), layoutWidget1);
    FormKit::dress(groupBox_6, Look().minSize(0, 50).maxSize(FormKit::kOpen, 50));
    horizontalLayout_8 = FormKit::box(KIT_SLOT(horizontalLayout_8), groupBox_6);
    horizontalLayout_8->addWidget(FormKit::make(KIT_SLOT(radioButton_LPF), groupBox_6));
    horizontalLayout_8->addWidget(FormKit::make(KIT_SLOT(radioButton_BPF), groupBox_6));
    verticalLayout_6->addWidget(groupBox_6);
    const FormKit::SliderRow wah[3] = {
        ROW(verticalLayout_58, horizontalLayout_59, label_WahWah_Filter_T, "Filter：", label_WahWah_Filter_V,
            horizontalSlider_WahWah_Filter, kParamRange, plain),
        ROW(verticalLayout_57, horizontalLayout_58, label_WahWah_Resonance_T, "Resonance：", label_WahWah_Resonance_V,
            horizontalSlider_WahWah_Resonance, kParamRange, plain),
        ROW(verticalLayout_56, horizontalLayout_57, label_WahWah_AutoWah_T, "Auto Wah：", label_WahWah_AutoWah_V,
            horizontalSlider_WahWah_AutoWah, kParamRange, plain),
    };
    for (const FormKit::SliderRow &r : wah)
        FormKit::sliderRow(r, design, layoutWidget1, verticalLayout_6, texts);
    holdContents(tab);

    // Pitch-shift: four rows left, a spacer and the mix row right.
    tab_3 = FormKit::make(KIT_SLOT(tab_3), nullptr);
    scrollArea_tab_3 = tabArea(tab_3, "scrollArea_tab_3");
    tabWidget->addTab(scrollArea_tab_3, QString());
    tabGroup(FormKit::make(KIT_SLOT(groupBox_9), tab_3), QRect(10, 5, 461, 230), Look().minSize(200, 230).maxSize(650, 230));
    layoutWidget2 = placed(FormKit::make(KIT_SLOT(layoutWidget2), groupBox_9), 10, 20, 441, 202);
    horizontalLayout_11 = FormKit::box(KIT_SLOT(horizontalLayout_11), layoutWidget2, Box().margins(0));
    verticalLayout_11 = FormKit::box(KIT_SLOT(verticalLayout_11), nullptr, Box(), horizontalLayout_11);
    // 1/2 Tone, Fine one, Filter and Resonance go into the left column; Dry/Wet-Mix goes into the
    // right column under a spacer.
    const FormKit::SliderRow pitch[5] = {
        ROW(verticalLayout_72, horizontalLayout_73, label_Pitch_Tone_T, "1/2 Tone：", label_Pitch_Tone_V,
            horizontalSlider_Pitch_Tone, kSemitoneRange, plain),
        ROW(verticalLayout_71, horizontalLayout_72, label_Pitch_FineOne_T, "Fine one：", label_Pitch_FineOne_V,
            horizontalSlider_Pitch_FineOne, kParamRange, plain),
        ROW(verticalLayout_70, horizontalLayout_71, label_Pitch_Filter_T, "Filter：", label_Pitch_Filter_V,
            horizontalSlider_Pitch_Filter, kParamRange, plain),
        ROW(verticalLayout_68, horizontalLayout_69, label_Pitch_Resonance_T, "Resonance：", label_Pitch_Resonance_V,
            horizontalSlider_Pitch_Resonance, kParamRange, plain),
        ROW(verticalLayout_69, horizontalLayout_70, label_Pitch_Dry_T, "Dry/Wet-Mix：", label_Pitch_Dry_V,
            horizontalSlider_Pitch_Dry_Wat_Mix, kParamRange, plain),
    };
    for (int i = 0; i < 4; ++i)
        FormKit::sliderRow(pitch[i], design, layoutWidget2, verticalLayout_11, texts);
    verticalLayout_12 = FormKit::box(KIT_SLOT(verticalLayout_12), nullptr, Box(), horizontalLayout_11);
    FormKit::vSpacer(verticalLayout_12, 20, 40);
    // The spacer above pushes the mix row to the bottom of the right column.
    FormKit::sliderRow(pitch[4], design, layoutWidget2, verticalLayout_12, texts);
    // The longest caption: 80 pixels hold it in 8 points, not in the default 9.
    QFont mixCaptionFont;
    mixCaptionFont.setPointSize(8);
    label_Pitch_Dry_T->setFont(mixCaptionFont);
    holdContents(tab_3);

    // Reverb/Delay: a grid of seven rows (cell 0,1 empty) and a column of four.
    tab_4 = FormKit::make(KIT_SLOT(tab_4), nullptr);
    // tab_4 is still unparented here; it joins its scroll area and the tab widget only at the end
    // of this section.
    tabGroup(FormKit::make(KIT_SLOT(groupBox), tab_4), QRect(10, 5, 421, 230), Look().maxSize(FormKit::kOpen, 230));
    // LevelRev, PreHP, PreDelay and TimeRev fill column 0; HDamp, Tone and ToneFreq fill column 1
    // from row 1 down, leaving cell (0,1) empty.
    const Cell reverb[7] = {
        {ROW(verticalLayout_48, horizontalLayout_49, label_Reverb_LevelRev_T, "LevelRev：", label_Reverb_LevelRev_V,
             horizontalSlider_Reverb_LevelRev, kParamRange, plain), 0, 0},
        {ROW(verticalLayout_38, horizontalLayout_40, label_Reverb_PreHP_T, "PreHP：", label_Reverb_PreHP_V,
             horizontalSlider_Reverb_PreHP, kParamRange, plain), 1, 0},
        {ROW(verticalLayout_46, horizontalLayout_47, label_Reverb_PreDelay_T, "PreDelay：", label_Reverb_PreDelay_V,
             horizontalSlider_Reverb_PreDelay, kParamRange, plain), 2, 0},
        {ROW(verticalLayout_47, horizontalLayout_48, label_Reverb_TimeRev_T, "TimeRev：", label_Reverb_TimeRev_V,
             horizontalSlider_Reverb_TimeRev, kParamRange, plain), 3, 0},
        {ROW(verticalLayout_51, horizontalLayout_52, label_Reverb_ToneFreq_T, "ToneFreq：", label_Reverb_ToneFreq_V,
             horizontalSlider_Reverb_ToneFreq, kParamRange, plain), 3, 1},
        {ROW(verticalLayout_49, horizontalLayout_50, label_Reverb_Tone_T, "Tone：", label_Reverb_Tone_V,
             horizontalSlider_Reverb_Tone, kParamRange, plain), 2, 1},
        {ROW(verticalLayout_52, horizontalLayout_53, label_Reverb_HDamp_T, "HDamp：", label_Reverb_HDamp_V,
             horizontalSlider_Reverb_HDamp, kParamRange, plain), 1, 1},
    };
    gridLayout = rowsInGrid(groupBox, grid(new QGridLayout(groupBox), "gridLayout"), reverb, design, texts);
    // The Delay group sits to the right of the Reverb grid at x 440 and holds its four rows in a
    // plain column.
    tabGroup(FormKit::make(KIT_SLOT(groupBox_2), tab_4), QRect(440, 5, 221, 230), Look().maxSize(FormKit::kOpen, 230));
    verticalLayout_4 = FormKit::box(KIT_SLOT(verticalLayout_4), groupBox_2, Box().spaced(3).margins(3));
    const FormKit::SliderRow delay[4] = {
        ROW(verticalLayout_50, horizontalLayout_51, label_Reverb_LevelDel_T, "LevelDel：", label_Reverb_LevelDel_V,
            horizontalSlider_Reverb_LevelDel, kParamRange, plain),
        ROW(verticalLayout_53, horizontalLayout_54, label_Reverb_PreLP_T, "PreLP：", label_Reverb_PreLP_V,
            horizontalSlider_Reverb_PreLP, kParamRange, plain),
        ROW(verticalLayout_54, horizontalLayout_55, label_Reverb_TimeDel_T, "TimeDel：", label_Reverb_TimeDel_V,
            horizontalSlider_Reverb_TimeDel, kParamRange, plain),
        ROW(verticalLayout_55, horizontalLayout_56, label_Reverb_Feedback_T, "Feedback：", label_Reverb_Feedback_V,
            horizontalSlider_Reverb_Feedback, kParamRange, plain),
    };
    for (const FormKit::SliderRow &r : delay)
        FormKit::sliderRow(r, design, groupBox_2, verticalLayout_4, texts);
    // Taken before the page moves into its scroll area, while the groups are already placed.
    holdContents(tab_4);
    scrollArea_tab_4 = tabArea(tab_4, "scrollArea_tab_4");
    tabWidget->addTab(scrollArea_tab_4, QString());

    // Mod-Fx: a grid of seven rows (cell 0,1 empty) and the level row.
    tab_5 = FormKit::make(KIT_SLOT(tab_5), nullptr);
    tabGroup(FormKit::make(KIT_SLOT(groupBox_10), tab_5), QRect(10, 5, 421, 230), Look().maxSize(FormKit::kOpen, 230));
    // DelTime, Feedback, PreHP and HDamp fill column 0; Rate, Depth and TremShape fill column 1
    // from row 1 down, leaving cell (0,1) empty.
    const Cell mod[7] = {
        {ROW(verticalLayout_59, horizontalLayout_60, label_Mode_DelTime_T, "DelTime：", label_Mode_DelTime_V,
             horizontalSlider_Mod_DelTime, kParamRange, plain), 0, 0},
        {ROW(verticalLayout_66, horizontalLayout_67, label_Mode_Feedback_T, "Feedback：", label_Mode_Feedback_V,
             horizontalSlider_Mod_Feedback, kParamRange, plain), 1, 0},
        {ROW(verticalLayout_67, horizontalLayout_68, label_Mode_PreHP_T, "PreHP：", label_Mode_PreHP_V,
             horizontalSlider_Mod_PreHP, kParamRange, plain), 2, 0},
        {ROW(verticalLayout_73, horizontalLayout_74, label_Mode_HDamp_T, "HDamp：", label_Mode_HDamp_V,
             horizontalSlider_Mod_HDamp, kParamRange, plain), 3, 0},
        {ROW(verticalLayout_74, horizontalLayout_75, label_Mode_TremShape_T, "TremShape：", label_Mode_TremShape_V,
             horizontalSlider_Mod_TremShape, kParamRange, plain), 3, 1},
        {ROW(verticalLayout_75, horizontalLayout_76, label_Mode_Depth_T, "Depth：", label_Mode_Depth_V,
             horizontalSlider_Mod_Depth, kParamRange, plain), 2, 1},
        {ROW(verticalLayout_76, horizontalLayout_77, label_Mode_Rate_T, "Rate：", label_Mode_Rate_V,
             horizontalSlider_Mod_Rate, kParamRange, plain), 1, 1},
    };
    gridLayout_4 = rowsInGrid(groupBox_10, grid(new QGridLayout(groupBox_10), "gridLayout_4"), mod, design, texts);
    // The Level group sits at the lower right (y 154, height 80), beside the parameter grid.
    tabGroup(FormKit::make(KIT_SLOT(groupBox_11), tab_5), QRect(440, 154, 221, 80),
             Look().minSize(0, 80).maxSize(FormKit::kOpen, 80));
    verticalLayout_5 = FormKit::box(KIT_SLOT(verticalLayout_5), groupBox_11, Box().spaced(3).margins(3, 8, 3, 3));
    FormKit::sliderRow(ROW(verticalLayout_80, horizontalLayout_81, label_Mode_Level_T, "Level：", label_Mode_Level_V,
                           horizontalSlider_Mod_Level, kParamRange, plain),
                       design, groupBox_11, verticalLayout_5, texts);
    holdContents(tab_5);
    // As with Reverb/Delay, the finished page is wrapped and added last, so it becomes the fifth
    // tab.
    scrollArea_tab_5 = tabArea(tab_5, "scrollArea_tab_5");
    tabWidget->addTab(scrollArea_tab_5, QString());
#undef ROW
}

// Can run again after setupUi, for example after a language change; it touches only texts, not
// structure.
void Ui_EFF_View::retranslateUi(QWidget *EFF_View)
{
    Q_UNUSED(EFF_View);
    // Re-translates every text recorded while building, in the same context that TR used.
    texts.apply("EFF_View");

    // Titles and texts the kit does not record: group boxes, radio buttons, tabs.
    struct Title {
        QGroupBox *box;
        const char *text;
    };
    // Group box titles are not recorded by the kit, so they are set here.
    const Title titles[] = {
        {groupBox_8, TR("Distortion")}, {groupBox_7, TR("Type")},        {groupBox_6, TR("Type")},
        {groupBox_5, TR("Parameter")},  {groupBox_9, TR("Parameters")},  {groupBox_10, TR("Parameters")},
        {groupBox, TR("Reverb")},       {groupBox_2, TR("Delay")},       {groupBox_11, TR("Level")},
    };
    for (const Title &t : titles)
        t.box->setTitle(QCoreApplication::translate("EFF_View", t.text, nullptr));
    struct RadioText {
        QRadioButton *button;
        const char *text;
    };
    // Radio texts, set here for the same reason.
    const RadioText radios[] = {
        {radioButton_Tubel1, TR("Tube1")},           {radioButton_Tubel2, TR("Tube2")},
        {radioButton_Tubel3, TR("Tube3")},           {radioButton_Hyperbolic, TR("Hyperbolic")},
        {radioButton_Parabolic1, TR("Parabolic1")},  {radioButton_Parabolic2, TR("Parabolic2")},
        {radioButton_Raw, TR("Raw")},                {radioButton_LPF, TR("LPF")},
        {radioButton_BPF, TR("BPF")},
    };
    for (const RadioText &r : radios)
        r.button->setText(QCoreApplication::translate("EFF_View", r.text, nullptr));
    struct TabText {
        QWidget *page;
        const char *text;
    };
    // Keyed by the scroll areas, because those are the widgets added as tab pages; the inner tab_*
    // pages are not pages of tabWidget.
    const TabText tabs[] = {
        {scrollArea_tab_2, TR("Distortion")}, {scrollArea_tab, TR("Wah-Wah")}, {scrollArea_tab_3, TR("Pitch-shift")},
        {scrollArea_tab_4, TR("Reverb/Delay")}, {scrollArea_tab_5, TR("Mod-Fx")},
    };
    // The index comes from indexOf, so these titles stay right whatever order the tabs were added
    // in.
    for (const TabText &t : tabs)
        tabWidget->setTabText(tabWidget->indexOf(t.page), QCoreApplication::translate("EFF_View", t.text, nullptr));
}
