/*
 * Holds what both bus pages do, without being a QObject: the page hands in references to its
 * busIndex and ready members, and this object sets them. A load runs beginLoading, then the page's
 * own controls, then finishLoading, with ready down in between. Switch clicks go through
 * kSwitches, which ties each button id to a record field, its on value and the command sent; EQ
 * edits go through the EqPage member, whose send callback lands in send.
 */
#include "buspage.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QScrollBar>
#include <QSignalMapper>

#include "alldata.h"
#include "commandpair.h"
#include "globals.h"
#include "pagelooks.h"
#include "buseqform.h"

namespace {

// A switch button: the record field it toggles between 0 and its on value,
// and the command that carries the field.
struct SwitchRow {
    int id;
    // Pointer to the OutputRecord field, read and written as r->*field.
    int32_t OutputRecord::*field;
    int onValue;
    int type;
    int kind;
};

// Routing and phase turn on at 127, the EQ and compressor switches at 1; kind is 0 for L, 1 for R
// and -1 for the rest.
const SwitchRow kSwitches[] = {
    {SwitchId::ToL, &OutputRecord::toMainL, 127, ParamType::SendL, 0},
    {SwitchId::ToR, &OutputRecord::toMainR, 127, ParamType::SendR, 1},
    {SwitchId::EqSwitch, &OutputRecord::eqSwitch, 1, ParamType::EqSwitch, -1},
    {SwitchId::CompSwitch, &OutputRecord::compSwitch, 1, ParamType::CompSwitch, -1},
    {SwitchId::Phase, &OutputRecord::phase, 127, ParamType::Phase, -1},
};

// The captions both bus pages set on a language change.
struct Caption {
    QWidget *(*widget)(Ui_BusEqForm *);
    const char *source;
};

// These use the "QLabel" context, not the form's own, so a language change sets them from here.
const Caption kCaptions[] = {
    {[](Ui_BusEqForm *f) -> QWidget * { return f->toolButton_Copy; }, QT_TRANSLATE_NOOP("QLabel", "复制")},
    {[](Ui_BusEqForm *f) -> QWidget * { return f->label_T_EQ; }, QT_TRANSLATE_NOOP("QLabel", "均衡器")},
    {[](Ui_BusEqForm *f) -> QWidget * { return f->label_T_GAIN; }, QT_TRANSLATE_NOOP("QLabel", "增益(dB)：")},
    {[](Ui_BusEqForm *f) -> QWidget * { return f->label_T_FREQ; }, QT_TRANSLATE_NOOP("QLabel", "频率(Hz)：")},
    {[](Ui_BusEqForm *f) -> QWidget * { return f->label_T_Q; }, QT_TRANSLATE_NOOP("QLabel", "Q：")},
    {[](Ui_BusEqForm *f) -> QWidget * { return f->label_T_HPF; }, QT_TRANSLATE_NOOP("QLabel", "高通：")},
    {[](Ui_BusEqForm *f) -> QWidget * { return f->label_T_LPF; }, QT_TRANSLATE_NOOP("QLabel", "低通：")},
};

QString labelText(const char *source)
{
    return QCoreApplication::translate("QLabel", source);
}

// Only labels and buttons take the text; a null or other widget is left alone, since qobject_cast
// gives null for both.
void setText(QWidget *w, const QString &text)
{
    if (auto *label = qobject_cast<QLabel *>(w))
        label->setText(text);
    else if (auto *button = qobject_cast<QAbstractButton *>(w))
        button->setText(text);
}

} // namespace

// eq is declared first, so it is built first, with a send callback into this object; busIndex and
// ready bind to the page's members, so page and helper share one value.
BusPage::BusPage(QWidget *pageWidget, Ui_BusEqForm *f, Chartview *chart, int first, int last, int &bus, bool &readyFlag,
                 EmitFn emitFn)
    : eq(pageWidget, chart, Ui_BusEqForm::BandCount, readyFlag, [this](int type, int kind) { send(type, kind); })
    , page(pageWidget)
    , form(f)
    , firstBus(first)
    , lastBus(last)
    , busIndex(bus)
    , ready(readyFlag)
    , emitPair(std::move(emitFn))
{
}

void BusPage::setUp(QToolButton *comp, QButtonGroup *&switchGroup, QSignalMapper *&sliderMapper,
                    QSignalMapper *&gainEditMapper, QSignalMapper *&freqEditMapper, QSignalMapper *&qMapper)
{
    compSwitch = comp;
    // The EQ section's steps run before the switch group and the mappers, in the order the header
    // lists.
    eq.attachWidgets();
    eq.setCutTypeKinds(0, 1);
    eq.installFocusFilter(page);
    eq.installValidators();
    eq.dressCutCombos();

    switchGroup = new QButtonGroup(page);
    switchGroup->addButton(form->toolButton_to_L, SwitchId::ToL);
    switchGroup->addButton(form->toolButton_to_R, SwitchId::ToR);
    switchGroup->addButton(form->toolButton_eq_sw, SwitchId::EqSwitch);
    // Without a compressor button the CompSwitch id has no button in the group, and toggleSwitch
    // refuses it.
    if (compSwitch)
        switchGroup->addButton(compSwitch, SwitchId::CompSwitch);
    switchGroup->addButton(form->toolButton_Phase, SwitchId::Phase);
    QObject::connect(switchGroup, SIGNAL(buttonClicked(int)), page, SLOT(allButtonSlot_SW(int)));

    sliderMapper = new QSignalMapper(page);
    gainEditMapper = new QSignalMapper(page);
    freqEditMapper = new QSignalMapper(page);
    qMapper = new QSignalMapper(page);
    // For each band b the slider maps valueChanged(int) and the three edits editingFinished, all
    // to b; a drag on band 1's slider thus reaches all_Slider_DB_slot(0).
    for (int b = 0; b < Ui_BusEqForm::BandCount; ++b) {
        QObject *sources[4] = {form->bandSlider(b), form->bandGainEdit(b), form->bandFreqEdit(b), form->bandQSpinBox(b)};
        QSignalMapper *mappers[4] = {sliderMapper, gainEditMapper, freqEditMapper, qMapper};
        for (int i = 0; i < 4; ++i) {
            mappers[i]->setMapping(sources[i], b);
            QObject::connect(sources[i], i == 0 ? SIGNAL(valueChanged(int)) : SIGNAL(editingFinished()), mappers[i],
                             SLOT(map()));
        }
    }
    QObject::connect(sliderMapper, SIGNAL(mapped(int)), page, SLOT(all_Slider_DB_slot(int)));
    QObject::connect(gainEditMapper, SIGNAL(mapped(int)), page, SLOT(all_LineEdit_DB_slot(int)));
    QObject::connect(freqEditMapper, SIGNAL(mapped(int)), page, SLOT(all_LineEdit_Freq_slot(int)));
    QObject::connect(qMapper, SIGNAL(mapped(int)), page, SLOT(all_DoubleSpinBox_Q_slot(int)));
}

void BusPage::dressScrollBar()
{
    form->scrollArea->horizontalScrollBar()->setStyleSheet(QString::fromLatin1(PageLooks::kPageScrollBar));
}

bool BusPage::isShown() const
{
    // A busIndex of -1, the aux page's start value, lies outside every range, so nothing counts as
    // shown before the first load.
    return busIndex >= firstBus && busIndex <= lastBus;
}

OutputRecord *BusPage::record() const
{
    return isShown() ? &outputRecords[busIndex] : nullptr;
}

void BusPage::send(int type, int kind)
{
    if (!isShown())
        return;
    CommandPair::send(emitPair, type, channel(), kind);
}

bool BusPage::beginLoading(int ch, const std::function<void()> &title)
{
    // A channel becomes a record index by subtracting kFirstOutputChannel; an index outside
    // firstBus..lastBus returns before anything changes.
    const int bus = ch - kFirstOutputChannel;
    if (bus < firstBus || bus > lastBus)
        return false;
    // ready is down for the whole load; eq holds a reference to the same flag.
    ready = false;
    // No slider of the page may keep the focus while values are loaded (the
    // delay, MF and compressor sliders act on focus). A focus outside the
    // page, on the container's channel selector, stays where it is.
    const QWidget *focused = QApplication::focusWidget();
    if (focused && page->isAncestorOf(focused))
        page->setFocus(Qt::OtherFocusReason);
    // Set before bind, since record() reads it.
    busIndex = bus;
    eq.bind(record());
    eq.takeChart();
    // Called after busIndex is set, so a title that checks isShown sees the new bus.
    title();
    eq.putCurve(eq.curve());
    // Only the EQ switch and routing are styled here; finishLoading styles all five ids
    // afterwards.
    showSwitch(SwitchId::EqSwitch);
    showSwitch(SwitchId::ToL);
    showSwitch(SwitchId::ToR);
    eq.showBands();
    eq.showCuts();
    return true;
}

void BusPage::finishLoading()
{
    for (const SwitchRow &s : kSwitches)
        showSwitch(s.id);
    eq.endDrawing();
    // ready comes up last, after drawing resumes.
    ready = true;
}

void BusPage::toggleSwitch(int id)
{
    OutputRecord *r = record();
    // No record when no bus is shown; CompSwitch is refused when the page has no compressor
    // button.
    if (!r || (id == SwitchId::CompSwitch && !compSwitch))
        return;
    for (const SwitchRow &s : kSwitches) {
        if (s.id != id)
            continue;
        // Any nonzero value counts as on: 127 goes to 0, 0 goes to onValue, and a stray 5 also
        // goes to 0.
        r->*s.field = r->*s.field == 0 ? s.onValue : 0;
        send(s.type, s.kind);
        showSwitch(id);
        return;
    }
}

void BusPage::showSwitch(int id)
{
    const OutputRecord *r = record();
    if (!r)
        return;
    switch (id) {
    case SwitchId::ToL:
    case SwitchId::ToR: {
        const int on = id == SwitchId::ToL ? r->toMainL : r->toMainR;
        PageLooks::setOnOff(id == SwitchId::ToL ? form->toolButton_to_L : form->toolButton_to_R, on != 0);
        break;
    }
    case SwitchId::EqSwitch: {
        // The value SetEqSwitchStyle returns is passed to the chart as its bypass, and only when
        // eq has a chart on show.
        const int bypass = AllData::SetEqSwitchStyle(r->eqSwitch, form->toolButton_eq_sw);
        if (Chartview *chart = eq.shownChart())
            chart->setBypass(bypass);
        break;
    }
    case SwitchId::CompSwitch:
        if (compSwitch)
            AllData::SetSwitchStyle(r->compSwitch, compSwitch);
        break;
    case SwitchId::Phase: {
        // Lit in normal phase, dark when inverted: the opposite of routing.
        const bool inverted = r->phase != 0;
        form->toolButton_Phase->setText(inverted ? QLabel::tr("反相") : QLabel::tr("正相"));
        PageLooks::setOnOff(form->toolButton_Phase, !inverted);
        break;
    }
    default:
        break;
    }
}

void BusPage::showTitle(const QString &text)
{
    if (!isShown())
        return;
    // Only the exact value 1 marks the bus as mixed; a title "X" then reads "X(MIX)" with the
    // mixed sheet.
    const bool mixed = mixToMain[busIndex] == 1;
    AllData::SetSheet(form->label_title, QString::fromUtf8(mixed ? PageLooks::kMixedTitle : PageLooks::kPlainTitle));
    form->label_title->setText(mixed ? text + QStringLiteral("(MIX)") : text);
}

void BusPage::retranslateCommon()
{
    // Restyled from the record so the EQ switch text follows the new language; skipped when no bus
    // is shown.
    if (const OutputRecord *r = record())
        AllData::SetEqSwitchStyle(r->eqSwitch, form->toolButton_eq_sw);
    for (const Caption &c : kCaptions)
        setText(c.widget(form), labelText(c.source));
}
