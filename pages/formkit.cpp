/*
 * Builds the widgets and layouts of a channel page from table rows and shared designs. make()
 * creates each object, names it and fills its Ui_ member. dress() and setBox() apply only the
 * fields a Look or Box sets. Every text goes into a Texts list and is shown only when apply()
 * runs. The composite routines sliderRow and bandColumn call label, button, slider and the layout
 * helpers in a fixed order, and that order sets where each widget sits. Texts keeps raw widget
 * pointers, so apply must run only while the recorded widgets still exist.
 */
#include "formkit.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSpacerItem>
#include <QToolButton>

// The same in both languages: the filter names are not translated.
const char *const FormKit::kFilterTypes[7] = {
    "Bypass", "Bworth-12dB", "Bessel-12dB", "Lnkwtz-12dB", "Bwoth-24dB", "Bessel-24dB", "Lnkwtz-24dB",
};

// setWeight(75) runs after setBold, so the weight ends at 75 whatever setBold chose; a null family
// keeps the default font's family.
QFont FormKit::font(const char *family, int pointSize, bool bold)
{
    QFont f;
    if (family)
        f.setFamily(QString::fromUtf8(family));
    f.setPointSize(pointSize);
    if (bold) {
        f.setBold(true);
        f.setWeight(75);
    }
    return f;
}

// ---- texts ---------------------------------------------------------------------

void FormKit::Texts::text(QLabel *label, const char *source)
{
    // A null widget or source records nothing, so retranslation never touches that widget's text.
    if (label && source)
        entries.push_back({label, LabelText, 0, source});
}

void FormKit::Texts::text(QToolButton *button, const char *source)
{
    if (button && source)
        entries.push_back({button, ButtonText, 0, source});
}

void FormKit::Texts::windowTitle(QWidget *widget, const char *source)
{
    if (widget && source)
        entries.push_back({widget, WindowTitle, 0, source});
}

void FormKit::Texts::item(QComboBox *combo, int index, const char *source)
{
    if (combo && source)
        entries.push_back({combo, ItemText, index, source});
}

// A cleared entry carries an empty source that is never translated; apply uses it only to empty
// the edit.
void FormKit::Texts::cleared(QLineEdit *edit)
{
    if (edit)
        entries.push_back({edit, Cleared, 0, ""});
}

void FormKit::Texts::apply(const char *context) const
{
    for (const Entry &e : entries) {
        // Entries apply in recording order, so a later entry for the same object wins. A Cleared
        // entry yields a null QString and empties the edit.
        const QString text = e.kind == Cleared ? QString() : QCoreApplication::translate(context, e.source, nullptr);
        switch (e.kind) {
        case LabelText:
            // The cast is sound only because each recording overload pairs its kind with the
            // widget type it accepted.
            static_cast<QLabel *>(e.object)->setText(text);
            break;
        case ButtonText:
            static_cast<QToolButton *>(e.object)->setText(text);
            break;
        case WindowTitle:
            static_cast<QWidget *>(e.object)->setWindowTitle(text);
            break;
        case ItemText:
            // The index must already exist in the combo; filterCombo adds its seven items before
            // it records them.
            static_cast<QComboBox *>(e.object)->setItemText(e.index, text);
            break;
        case Cleared:
            static_cast<QLineEdit *>(e.object)->setText(text);
            break;
        }
    }
}

// ---- single objects -----------------------------------------------------------------

void FormKit::name(QObject *object, const char *name)
{
    // A null name leaves the object unnamed; the object itself must not be null.
    if (name)
        object->setObjectName(QString::fromLatin1(name));
}

void FormKit::dress(QWidget *widget, const Look &look)
{
    // Each bound at -1 keeps its current value. For example, minW 60 and minH -1 on a widget with
    // minimum 0x0 gives 60x0.
    if (look.minW >= 0 || look.minH >= 0) {
        const QSize now = widget->minimumSize();
        widget->setMinimumSize(look.minW >= 0 ? look.minW : now.width(), look.minH >= 0 ? look.minH : now.height());
    }
    if (look.maxW >= 0 || look.maxH >= 0) {
        const QSize now = widget->maximumSize();
        widget->setMaximumSize(look.maxW >= 0 ? look.maxW : now.width(), look.maxH >= 0 ? look.maxH : now.height());
    }
    // Increment and base size are set only when both incW and incH are set; one alone is ignored.
    if (look.incW >= 0 && look.incH >= 0) {
        widget->setSizeIncrement(look.incW, look.incH);
        widget->setBaseSize(look.incW, look.incH);
    }
    if (look.focus >= 0)
        widget->setFocusPolicy(Qt::FocusPolicy(look.focus));
    if (look.hasFont)
        widget->setFont(look.fontValue);
    if (look.styleSheet) {
        QString sheet = QString::fromUtf8(look.styleSheet);
        // The object's name fills every %1, so dress must come after make has named the widget.
        // For example, "QFrame#%1{...}" on frame_2 becomes "QFrame#frame_2{...}".
        if (sheet.contains(QLatin1String("%1")))
            sheet = sheet.arg(widget->objectName());
        widget->setStyleSheet(sheet);
    }
    // Alignment reaches only labels and line edits; other widgets ignore it.
    if (look.hasAlign) {
        if (auto *label = qobject_cast<QLabel *>(widget))
            label->setAlignment(look.align);
        else if (auto *edit = qobject_cast<QLineEdit *>(widget))
            edit->setAlignment(look.align);
    }
}

void FormKit::setBox(QLayout *layout, const Box &box)
{
    if (box.spacing >= 0)
        layout->setSpacing(box.spacing);
    // Each side at -1 keeps the layout's current margin, so a Box can change one side alone.
    if (box.left >= 0 || box.top >= 0 || box.right >= 0 || box.bottom >= 0) {
        int l, t, r, b;
        layout->getContentsMargins(&l, &t, &r, &b);
        layout->setContentsMargins(box.left >= 0 ? box.left : l, box.top >= 0 ? box.top : t,
                                   box.right >= 0 ? box.right : r, box.bottom >= 0 ? box.bottom : b);
    }
}

void FormKit::addLayoutTo(QBoxLayout *outer, QLayout *inner)
{
    // A null outer or inner adds nothing, so builders can be called with no target layout.
    if (outer && inner)
        outer->addLayout(inner);
}

void FormKit::addWidgetTo(QBoxLayout *outer, QWidget *widget)
{
    if (outer && widget)
        outer->addWidget(widget);
}

QWidget *FormKit::scrollContents(QScrollArea *area, const Slot<QWidget> &contents, const QRect &geometry,
                                 const Look &look)
{
    // Made without a parent; setWidget below gives the area ownership of it.
    QWidget *widget = make(contents, nullptr);
    if (!geometry.isNull())
        widget->setGeometry(geometry);
    dress(widget, look);
    // With a resizable widget, the area resizes the contents to its own size, so the geometry here
    // is only a starting size.
    area->setWidgetResizable(true);
    // Handed to the area while still empty: filled later, its children are
    // polished when the form is first shown, not once here and again there.
    area->setWidget(widget);
    return widget;
}

QSpacerItem *FormKit::spacer(QBoxLayout *into, int w, int h, QSizePolicy::Policy horizontal,
                             QSizePolicy::Policy vertical, QSpacerItem **member)
{
    auto *item = new QSpacerItem(w, h, horizontal, vertical);
    // The member is filled first. With a null into, the spacer is returned unattached and the
    // caller must add or delete it.
    if (member)
        *member = item;
    if (into)
        into->addItem(item);
    return item;
}

QSpacerItem *FormKit::hSpacer(QBoxLayout *into, int w, int h, QSpacerItem **member)
{
    return spacer(into, w, h, QSizePolicy::Expanding, QSizePolicy::Minimum, member);
}

QSpacerItem *FormKit::vSpacer(QBoxLayout *into, int w, int h, QSpacerItem **member)
{
    return spacer(into, w, h, QSizePolicy::Minimum, QSizePolicy::Expanding, member);
}

// A label or a button: made, dressed, its text recorded, added.
template <class W>
static W *textWidget(const FormKit::Slot<W> &slot, QWidget *parent, QBoxLayout *into, const FormKit::Look &look,
                     const char *text, FormKit::Texts &texts)
{
    // The text is only recorded here, not set, so the widget shows no text until Texts::apply
    // runs.
    W *w = FormKit::make(slot, parent);
    FormKit::dress(w, look);
    texts.text(w, text);
    FormKit::addWidgetTo(into, w);
    return w;
}

QLabel *FormKit::label(const Slot<QLabel> &slot, QWidget *parent, QBoxLayout *into, const Look &look,
                       const char *text, Texts &texts)
{
    return textWidget(slot, parent, into, look, text, texts);
}

QToolButton *FormKit::button(const Slot<QToolButton> &slot, QWidget *parent, QBoxLayout *into, const Look &look,
                             const char *text, Texts &texts)
{
    return textWidget(slot, parent, into, look, text, texts);
}

QFrame *FormKit::line(const Slot<QFrame> &slot, QWidget *parent, QBoxLayout *into, const char *sheet)
{
    QFrame *f = make(slot, parent);
    // Minimum and maximum height of 3 fix the height at 3; the width stays free up to kOpen.
    f->setMinimumSize(0, 3);
    f->setMaximumSize(kOpen, 3);
    if (sheet)
        f->setStyleSheet(QString::fromUtf8(sheet));
    f->setFrameShadow(QFrame::Plain);
    f->setLineWidth(3);
    f->setMidLineWidth(3);
    f->setFrameShape(QFrame::HLine);
    addWidgetTo(into, f);
    return f;
}

DComboBox *FormKit::filterCombo(const Slot<DComboBox> &slot, QWidget *parent, QBoxLayout *into, const Look &look,
                                bool popupExtras, Texts &texts)
{
    DComboBox *combo = make(slot, parent);
    // Seven empty items are added first so that item indices 0 to 6 exist when apply sets their
    // texts.
    for (int i = 0; i < 7; ++i)
        combo->addItem(QString());
    // Focus is set before dress so that a Look's focus policy can override it.
    combo->setFocusPolicy(Qt::StrongFocus);
    dress(combo, look);
    if (popupExtras) {
        combo->setLayoutDirection(Qt::LeftToRight);
        combo->setInsertPolicy(QComboBox::InsertAtCurrent);
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    }
    for (int i = 0; i < 7; ++i)
        texts.item(combo, i, kFilterTypes[i]);
    addWidgetTo(into, combo);
    return combo;
}

void FormKit::setUpSlider(QSlider *s, Qt::Orientation orientation, const Range &range, const Look &look)
{
    // Wheel focus is set before dress, so a Look can override it.
    s->setFocusPolicy(Qt::WheelFocus);
    dress(s, look);
    // The bounds are set before the value so it is not clamped to QSlider's default 0..99 range.
    // For example, value 150 set before maximum 240 would end at 99.
    s->setMinimum(range.minimum);
    s->setMaximum(range.maximum);
    s->setSingleStep(range.singleStep);
    s->setPageStep(range.pageStep);
    s->setValue(range.value);
    s->setOrientation(orientation);
}

void FormKit::setUpQBox(DDoubleSpinBox *box)
{
    // Decimals come first: setting them later would round the already set bounds.
    box->setDecimals(1);
    box->setMinimum(0.3);
    box->setMaximum(15.0);
    box->setSingleStep(0.1);
}

// ---- slider rows ------------------------------------------------------------------------

QVBoxLayout *FormKit::sliderRow(const SliderRow &row, const SliderRowDesign &design, QWidget *parent,
                                QBoxLayout *into, Texts &texts)
{
    // Rows with a groupBox exception use it for the group's spacing and margins; the H row nests
    // in the group, and the group nests in into.
    QVBoxLayout *group = box(row.group, nullptr, row.groupBox ? *row.groupBox : design.group, into);
    QHBoxLayout *line = box(row.row, nullptr, design.row, group);
    label(row.caption, parent, line, row.captionLook ? *row.captionLook : design.caption, row.captionText, texts);
    label(row.value, parent, line, row.valueLook ? *row.valueLook : design.value, row.valueText, texts);
    // The button is built only when its slot is named, so an empty slot leaves the row without
    // one.
    if (row.button.named())
        button(row.button, parent, line, row.buttonLook ? *row.buttonLook : design.button, row.buttonText, texts);
    const Look &sliderLook = row.sliderLook ? *row.sliderLook : design.slider;
    // A named plainSlider replaces the DSlider, and the DSlider slot's member is then left
    // untouched.
    if (row.plainSlider.named())
        slider(row.plainSlider, parent, group, Qt::Horizontal, row.range, sliderLook);
    else
        slider(row.slider, parent, group, Qt::Horizontal, row.range, sliderLook);
    return group;
}

// ---- band columns -----------------------------------------------------------------------

QToolButton *FormKit::shapeRow(const Slot<QHBoxLayout> &row, const Slot<QToolButton> &buttonSlot, const char *text,
                               const Look &look, const BandDesign &design, QWidget *parent, QBoxLayout *into,
                               Texts &texts)
{
    // The button sits between two expanding spacers of buttonSpacer size, which centres it in its
    // row.
    QHBoxLayout *line = box(row, nullptr, Box(), into);
    hSpacer(line, design.buttonSpacer.width(), design.buttonSpacer.height());
    QToolButton *b = button(buttonSlot, parent, line, look, text, texts);
    hSpacer(line, design.buttonSpacer.width(), design.buttonSpacer.height());
    return b;
}

QFrame *FormKit::bandColumn(const BandColumn &band, const BandDesign &design, QWidget *parent, QBoxLayout *into,
                            Texts &texts)
{
    QFrame *frame = make(band.frame, parent);
    dress(frame, band.frameLook ? *band.frameLook : design.frame);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);

    // SliderBeside gives the frame an H box with the column nested inside, so the slider can sit
    // beside the column. SliderBelowNumber makes the column the frame's own layout.
    const bool beside = design.arrangement == BandDesign::SliderBeside;
    QHBoxLayout *frameRow = nullptr;
    QVBoxLayout *column = nullptr;
    if (beside) {
        frameRow = box(band.frameRow, frame, design.frameBox);
        column = box(band.column, nullptr, design.columnBox, frameRow);
    } else {
        column = box(band.column, frame, design.frameBox);
    }

    // The number label comes first in both arrangements.
    label(band.number, frame, column, design.number, band.numberText, texts);
    const Look &sliderLook = band.sliderLook ? *band.sliderLook : design.slider;
    if (beside) {
        vSpacer(column, design.numberSpacer.width(), design.numberSpacer.height());
        if (band.pass.named())
            shapeRow(band.passRow, band.pass, band.passText, design.pass, design, frame, column, texts);
        if (band.shelf.named())
            shapeRow(band.shelfRow, band.shelf, band.shelfText, design.shelf, design, frame, column, texts);
    } else {
        // SliderBelowNumber puts the slider right after the number label.
        slider(band.slider, frame, column, Qt::Vertical, design.sliderRange, sliderLook);
    }

    // Gain and frequency edits are recorded as cleared, so each retranslation empties them again.
    QLineEdit *gain = make(band.gainEdit, frame);
    dress(gain, design.gainEdit);
    gain->setMaxLength(design.gainEditMaxLength);
    texts.cleared(gain);
    addWidgetTo(column, gain);

    QLineEdit *freq = make(band.freqEdit, frame);
    dress(freq, design.freqEdit);
    texts.cleared(freq);
    addWidgetTo(column, freq);

    // Strong focus comes before dress so a qLook can override it; setUpQBox runs after dress.
    DDoubleSpinBox *q = make(band.q, frame);
    q->setFocusPolicy(Qt::StrongFocus);
    dress(q, band.qLook ? *band.qLook : design.q);
    setUpQBox(q);
    addWidgetTo(column, q);

    // The slider is added to frameRow after the column, so it sits to the column's right.
    if (beside)
        slider(band.slider, frame, frameRow, Qt::Vertical, design.sliderRange, sliderLook);
    // The frame goes into into only after it is fully built.
    addWidgetTo(into, frame);
    return frame;
}
