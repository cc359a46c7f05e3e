#ifndef FORMKIT_H
#define FORMKIT_H

// Building blocks for the hand-written Ui_ classes of the channel pages.
//
// A channel page form is a few hundred widgets of a handful of designs: band
// columns, slider rows (caption, value, slider), lines, switch buttons and
// filter type combos. Each design is built here by one routine from one row
// of a table; the row names the objects (and so the Ui_ members they fill)
// and carries the exceptions a form has for that row (an other sheet, an
// other size). The design shared by all rows of one table is a separate
// struct, so a form states its look once.
//
// Naming. Every object is created by make(), which gives it its object name
// and points the Ui_ member at it, so member and name cannot drift apart.
// Inside a Ui_X member function write KIT_SLOT(member) to pair &member with
// its spelling:
//     FormKit::make(KIT_SLOT(frame_EQ), scrollAreaWidgetContents);
// A Slot with a name but no member makes a named object that no member
// holds; an empty Slot (FormKit::Slot<T>()) makes an unnamed layout, and no
// widget at all where the widget is optional (the pass and shelf buttons of
// a band column, the pre/post button of a slider row).
//
// Texts. Every routine that sets a text records it in a Texts list held by
// the Ui_ class; Ui_X::retranslateUi calls texts.apply("X"), which sets each
// text through QCoreApplication::translate with that context. Source texts in
// tables go through QT_TRANSLATE_NOOP("X", "...") so lupdate sees them.
//
// Looks. A Look gathers what a form sets on one widget: size limits, style
// sheet, font, alignment, focus policy, base size. Nothing is set that the
// Look does not name. A sheet containing %1 gets the object's name there
// ("QFrame#%1{...}").
//
// Example (a 15-band bus form):
//     FormKit::BandDesign design;
//     design.arrangement = FormKit::BandDesign::SliderBelowNumber;
//     design.frame = FormKit::Look().fixedSize(60, 260).sheet(kBandFrameSheet);
//     ...
//     const FormKit::BandColumn bands[] = {
//         {KIT_SLOT(frame_2), {}, KIT_SLOT(verticalLayout_5), KIT_SLOT(label_18), "1", ...},
//     };
//     for (const auto &band : bands)
//         FormKit::bandColumn(band, design, frame_EQ, horizontalLayout_23, texts);

#include <QFont>
#include <QMargins>
#include <QSize>
#include <QSizePolicy>
#include <QString>
#include <QWidget>

#include <vector>

#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "doubleslider.h"
#include "dslider.h"

class QBoxLayout;
class QComboBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QScrollArea;
class QSlider;
class QSpacerItem;
class QToolButton;
class QVBoxLayout;

#define KIT_SLOT(member) FormKit::slotOf(&(member), #member)

// Look and Box live outside FormKit so that their member initialisers are
// complete where FormKit's own declarations use them as default arguments.

// What a form sets on one widget. Chain the setters:
//     FormKit::Look().fixedSize(60, 20).centred().sheet("")
// -1 in a size leaves that bound as Qt has it; kOpen is no limit.
struct FormLook {
    int minW = -1, minH = -1, maxW = -1, maxH = -1;
    const char *styleSheet = nullptr; // null: not set; "": the empty sheet
    bool hasFont = false;
    QFont fontValue;
    Qt::Alignment align;
    bool hasAlign = false;
    int focus = -1;                   // Qt::FocusPolicy, -1: default
    int incW = -1, incH = -1;         // size increment and base size

    FormLook &minSize(int w, int h) { minW = w; minH = h; return *this; }
    FormLook &maxSize(int w, int h) { maxW = w; maxH = h; return *this; }
    FormLook &fixedSize(int w, int h) { return minSize(w, h).maxSize(w, h); }
    FormLook &fixedWidth(int w) { minW = maxW = w; return *this; }
    FormLook &fixedHeight(int h) { minH = maxH = h; return *this; }
    FormLook &sheet(const char *s) { styleSheet = s; return *this; }
    FormLook &font(const QFont &f) { fontValue = f; hasFont = true; return *this; }
    FormLook &alignment(Qt::Alignment a) { align = a; hasAlign = true; return *this; }
    FormLook &centred() { return alignment(Qt::AlignCenter); }
    FormLook &focusPolicy(Qt::FocusPolicy p) { focus = int(p); return *this; }
    // Size increment and base size, both w x h.
    FormLook &baseSize(int w, int h) { incW = w; incH = h; return *this; }
};

// Layout spacing and margins; -1 leaves them to the style.
struct FormBox {
    int spacing = -1;
    int left = -1, top = -1, right = -1, bottom = -1;
    FormBox &spaced(int s) { spacing = s; return *this; }
    FormBox &margins(int all) { left = top = right = bottom = all; return *this; }
    FormBox &margins(int l, int t, int r, int b) { left = l; top = t; right = r; bottom = b; return *this; }
};

class FormKit
{
public:
    // Qt's largest widget size: "no limit".
    static constexpr int kOpen = QWIDGETSIZE_MAX;

    // Where a created object goes: the Ui_ member to fill (may be null) and
    // the object name to give it (null: none).
    template <class T>
    struct Slot {
        T **member = nullptr;
        const char *name = nullptr;
        bool named() const { return name != nullptr; }
    };
    template <class T>
    static Slot<T> slotOf(T **member, const char *name)
    {
        return Slot<T>{member, name};
    }

    using Look = FormLook;

    // A font by family (null: inherited), point size and boldness (weight 75).
    static QFont font(const char *family, int pointSize, bool bold);

    using Box = FormBox;

    // The texts a form sets, for retranslateUi.
    class Texts
    {
    public:
        void text(QLabel *label, const char *source);
        void text(QToolButton *button, const char *source);
        void windowTitle(QWidget *widget, const char *source);
        void item(QComboBox *combo, int index, const char *source);
        // A line edit emptied on every retranslation (not translated).
        void cleared(QLineEdit *edit);
        // Sets every recorded text, translated in context, in recording order.
        void apply(const char *context) const;
        int size() const { return int(entries.size()); }

    private:
        enum Kind { LabelText, ButtonText, WindowTitle, ItemText, Cleared };
        struct Entry {
            QObject *object;
            Kind kind;
            int index;
            const char *source;
        };
        std::vector<Entry> entries;
    };

    // ---- single objects ---------------------------------------------------

    // new T(parent), named and stored in the slot's member.
    template <class T>
    static T *make(const Slot<T> &slot, QWidget *parent)
    {
        T *object = new T(parent);
        name(object, slot.name);
        if (slot.member)
            *slot.member = object;
        return object;
    }
    // A layout: on parent (null: a nested layout, added to outer if given).
    template <class L>
    static L *box(const Slot<L> &slot, QWidget *parent, const Box &box = Box(), QBoxLayout *outer = nullptr)
    {
        L *layout = parent ? new L(parent) : new L();
        name(layout, slot.name);
        if (slot.member)
            *slot.member = layout;
        setBox(layout, box);
        if (outer)
            addLayoutTo(outer, layout);
        return layout;
    }
    static void dress(QWidget *widget, const Look &look);
    static void setBox(QLayout *layout, const Box &box);
    static void addLayoutTo(QBoxLayout *outer, QLayout *inner);
    static void addWidgetTo(QBoxLayout *outer, QWidget *widget);
    // A scroll area's contents widget, named and dressed, set to geometry
    // (a null rectangle leaves Qt's) and handed to area, which resizes it
    // with itself. The caller fills it afterwards.
    static QWidget *scrollContents(QScrollArea *area, const Slot<QWidget> &contents, const QRect &geometry,
                                   const Look &look);

    // Spacers. The policies of an "expanding" spacer: Expanding along its
    // direction, Minimum across.
    static QSpacerItem *spacer(QBoxLayout *into, int w, int h, QSizePolicy::Policy horizontal,
                               QSizePolicy::Policy vertical, QSpacerItem **member = nullptr);
    static QSpacerItem *hSpacer(QBoxLayout *into, int w, int h, QSpacerItem **member = nullptr);
    static QSpacerItem *vSpacer(QBoxLayout *into, int w, int h, QSpacerItem **member = nullptr);

    // A label with its look and its source text (null: no text), added to into.
    static QLabel *label(const Slot<QLabel> &slot, QWidget *parent, QBoxLayout *into, const Look &look,
                         const char *text, Texts &texts);
    // A plain tool button (switch, shape, copy): look and text, added to into.
    static QToolButton *button(const Slot<QToolButton> &slot, QWidget *parent, QBoxLayout *into, const Look &look,
                               const char *text, Texts &texts);
    // A horizontal line: HLine, Plain, line and mid-line width 3, height fixed
    // 3, the given sheet; added to into.
    static QFrame *line(const Slot<QFrame> &slot, QWidget *parent, QBoxLayout *into, const char *sheet);
    // A filter type combo with its seven items ("Bypass" ... "Lnkwtz-24dB",
    // index = filter type), added empty and named through texts. With
    // popupExtras the box also gets layout direction left to right, insert
    // policy InsertAtCurrent and size adjust policy
    // AdjustToMinimumContentsLengthWithIcon (some forms set these on the low
    // cut box only). Strong focus unless the look says otherwise.
    static DComboBox *filterCombo(const Slot<DComboBox> &slot, QWidget *parent, QBoxLayout *into, const Look &look,
                                  bool popupExtras, Texts &texts);
    // The seven filter type texts, in item order.
    static const char *const kFilterTypes[7];

    // A DSlider or DoubleSlider: orientation, range, steps, value, wheel focus
    // unless the look says otherwise; added to into.
    struct Range {
        int minimum = 0, maximum = 99, singleStep = 1, pageStep = 10, value = 0;
    };
    template <class S>
    static S *slider(const Slot<S> &slot, QWidget *parent, QBoxLayout *into, Qt::Orientation orientation,
                     const Range &range, const Look &look)
    {
        S *s = make(slot, parent);
        setUpSlider(s, orientation, range, look);
        addWidgetTo(into, s);
        return s;
    }

    // ---- slider rows ---------------------------------------------------------

    // A group: a V box (the group), in it an H box (the row) with the caption
    // label, the value label and an optional button, and the slider below
    // the row. The group is added to into.
    struct SliderRow {
        Slot<QVBoxLayout> group;
        Slot<QHBoxLayout> row;
        Slot<QLabel> caption;
        const char *captionText = nullptr;
        Slot<QLabel> value;
        const char *valueText = nullptr;
        Slot<DSlider> slider;
        Range range;
        Slot<QToolButton> button; // optional (pre/post)
        const char *buttonText = nullptr;
        // Exceptions to the design, null: the design's.
        const Look *captionLook = nullptr;
        const Look *valueLook = nullptr;
        const Look *sliderLook = nullptr;
        const Look *buttonLook = nullptr;
        const Box *groupBox = nullptr;
        // A plain QSlider in place of the DSlider (optional; used when named).
        Slot<QSlider> plainSlider;
    };
    struct SliderRowDesign {
        Look caption, value, slider, button;
        Box group = Box().spaced(1);
        Box row = Box().spaced(0);
    };
    // Returns the group's V box (a later row may nest in it).
    static QVBoxLayout *sliderRow(const SliderRow &row, const SliderRowDesign &design, QWidget *parent,
                                  QBoxLayout *into, Texts &texts);

    // ---- band columns -----------------------------------------------------------

    // One EQ band: a frame with
    //   SliderBeside (the 5-band input and effect forms): an H box (frameRow)
    //     holding a V box (column) of the number label, a spacer, for bands
    //     with shape buttons a row with the pass button and a row with the
    //     shelf button (each between two spacers), the gain edit, the
    //     frequency edit and the Q box; and right of the column the gain
    //     slider.
    //   SliderBelowNumber (the 15- and 31-band bus forms): a V box (column)
    //     of the number label, the gain slider, the gain edit, the
    //     frequency edit and the Q box.
    // The frame is added to into.
    struct BandColumn {
        Slot<QFrame> frame;
        Slot<QHBoxLayout> frameRow; // SliderBeside only
        Slot<QVBoxLayout> column;
        Slot<QLabel> number;
        const char *numberText = nullptr;
        Slot<DoubleSlider> slider;
        Slot<QLineEdit> gainEdit;
        Slot<QLineEdit> freqEdit;
        Slot<DDoubleSpinBox> q;
        // Shape buttons (SliderBeside; optional): rows and buttons.
        Slot<QHBoxLayout> passRow;
        Slot<QToolButton> pass;
        const char *passText = nullptr;
        Slot<QHBoxLayout> shelfRow;
        Slot<QToolButton> shelf;
        const char *shelfText = nullptr;
        // Exceptions to the design, null: the design's.
        const Look *frameLook = nullptr;
        const Look *sliderLook = nullptr;
        const Look *qLook = nullptr;
    };
    struct BandDesign {
        enum Arrangement { SliderBeside, SliderBelowNumber };
        Arrangement arrangement = SliderBeside;
        Look frame, number, slider, gainEdit, freqEdit, q, pass, shelf;
        Box frameBox = Box().margins(4); // the frame's own layout
        Box columnBox;                   // the column inside it (SliderBeside)
        Range sliderRange = Range{0, 240, 1, 10, 50};
        int gainEditMaxLength = 5;
        QSize numberSpacer = QSize(50, 13);  // SliderBeside: below the number
        QSize buttonSpacer = QSize(18, 20);  // SliderBeside: beside the buttons
    };
    static QFrame *bandColumn(const BandColumn &band, const BandDesign &design, QWidget *parent, QBoxLayout *into,
                              Texts &texts);

    // The Q box settings, in the order forms set them: 1 decimal, minimum
    // 0.3, maximum 15.0, step 0.1 (so it shows 0.3 until loaded).
    static void setUpQBox(DDoubleSpinBox *box);

private:
    static void name(QObject *object, const char *name);
    static void setUpSlider(QSlider *slider, Qt::Orientation orientation, const Range &range, const Look &look);
    static QToolButton *shapeRow(const Slot<QHBoxLayout> &row, const Slot<QToolButton> &button, const char *text,
                                 const Look &look, const BandDesign &design, QWidget *parent, QBoxLayout *into,
                                 Texts &texts);
};

#endif // FORMKIT_H
