#ifndef INPUTFORMPARTS_H
#define INPUTFORMPARTS_H

// The sections that the input channel forms build alike: the title row
// between its lines, the routing strip, the EQ section with its cut rows and
// five band columns, the aux send section and a dynamics section (gate or
// compressor). Each form hands over a table of its object names (and its
// texts, in its own translation context) and the few looks in which it
// differs; the looks the forms share are here.

#include "formkit.h"

struct InputFormMembers;

class QScrollArea;

class InputFormParts
{
public:
    template <class T>
    using Slot = FormKit::Slot<T>;
    using Look = FormKit::Look;
    using Texts = FormKit::Texts;

    // The look of the digital form's pan labels; the other looks are the
    // pages' shared PageLooks.
    static const char kSmallLabelSheet[];

    // ---- title row: three lines, the title, three lines ------------------------

    struct TitleRow {
        Slot<QHBoxLayout> row;
        Slot<QVBoxLayout> left;
        Slot<QFrame> lines[6];
        Slot<QLabel> title;
        const char *titleText;
        Slot<QVBoxLayout> right;
    };
    static void titleRow(const TitleRow &names, QWidget *parent, QBoxLayout *into, Texts &texts);

    // ---- routing strip: L, R, SUB1..SUB4 in a dark frame ------------------------

    struct RouteStrip {
        Slot<QFrame> frame;
        Slot<QHBoxLayout> box;
        Slot<QToolButton> buttons[6];
        const char *texts[6];
    };
    static QFrame *routeStrip(const RouteStrip &names, QWidget *parent, QBoxLayout *into, Texts &texts);

    // ---- the scroll area and its contents -----------------------------------------

    struct ScrollArea {
        Slot<QScrollArea> area;
        Slot<QWidget> contents;
        Slot<QHBoxLayout> box;
        QRect geometry;
    };
    // Returns the box of the contents, already inside the area; the caller
    // adds the section frames to it.
    static QHBoxLayout *scrollArea(const ScrollArea &names, QWidget *parent, QBoxLayout *into);

    // ---- EQ section -----------------------------------------------------------------

    struct CutRow {
        Slot<QVBoxLayout> group;
        Slot<QHBoxLayout> row;
        Slot<QLabel> caption;
        const char *captionText;
        Slot<QLabel> value;
        const char *valueText;
        Slot<DComboBox> combo;
        Slot<DSlider> slider;
    };
    struct EqSection {
        Slot<QFrame> frame;
        Slot<QHBoxLayout> frameBox;
        Slot<QVBoxLayout> left;
        Slot<QHBoxLayout> header;
        Slot<QLabel> title;
        const char *titleText;
        Slot<QToolButton> eqSwitch;
        const char *eqSwitchText;
        CutRow cuts[2]; // low cut, high cut
        Slot<QHBoxLayout> bandsBox;
        Slot<QVBoxLayout> captions;
        Slot<QLabel> captionLabels[3]; // gain, frequency, Q
        const char *captionTexts[3];
        FormKit::BandColumn bands[5];
    };
    // What the forms set differently on the EQ section.
    struct EqStyle {
        Look frame;
        Look cutLabel;   // the caption and value labels of the cut rows
        Look cutSlider;
        bool cutSliderDefaultFocus = false; // keep Qt's focus policy for sliders
        FormKit::Box captions;
    };
    static QFrame *eqSection(const EqSection &names, const EqStyle &style, QWidget *parent, QBoxLayout *into,
                             Texts &texts);
    // The EQ section's names and texts that the stereo and digital forms
    // share; the form adds its title, caption labels and band 5's layouts
    // and number label.
    static EqSection commonEq(InputFormMembers &ui);

    // The band column looks the input forms share: frame, number, slider
    // and the two edits beside the slider; each form adds its Q box and
    // shape buttons.
    static FormKit::BandDesign bandDesign();

    // ---- a section of slider rows under a title -------------------------------------

    // The send section: title, then two columns, aux 1 to 4 on the left and
    // aux 5/6 on the right below a spacer. With aux3InAux2, the aux 3 row
    // sits in the aux 2 row's group, below its slider.
    struct SendSection {
        Slot<QFrame> frame;
        Slot<QVBoxLayout> frameBox;
        Slot<QLabel> title;
        const char *titleText;
        Slot<QHBoxLayout> columns;
        Slot<QVBoxLayout> left;
        Slot<QVBoxLayout> right;
        FormKit::SliderRow aux[5];
        bool aux3InAux2;
    };
    static QFrame *sendSection(const SendSection &names, const Look &frameLook, const FormKit::SliderRowDesign &rows,
                               QWidget *parent, QBoxLayout *into, Texts &texts);

    // A gate or compressor: a header of title and on/off button, a spacer
    // and four slider rows.
    struct DynamicsSection {
        Slot<QFrame> frame;
        Slot<QVBoxLayout> frameBox;
        Slot<QHBoxLayout> header;
        Slot<QLabel> title;
        const char *titleText;
        Slot<QToolButton> toggle;
        const char *toggleText;
        FormKit::SliderRow rows[4];
    };
    static QFrame *dynamicsSection(const DynamicsSection &names, const Look &frameLook,
                                   const FormKit::SliderRowDesign &rows, QWidget *parent, QBoxLayout *into,
                                   Texts &texts);

    // The ranges of the dynamics sliders: the attacks move by one page step
    // only (single step 0).
    static FormKit::Range attackRange();
    static FormKit::Range range(int maximum, int value = 0);

private:
    static QFrame *sectionFrame(const Slot<QFrame> &slot, const Look &look, QWidget *parent, QBoxLayout *into);
};

#endif // INPUTFORMPARTS_H
