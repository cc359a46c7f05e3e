/*
 * Keeps a channel page's EQ widgets, one bound mixer record and the graph shared by all pages in
 * step. Each edit slot writes one record field, then the applyBand helpers or the cut code bring
 * the graph and widgets to the value the record now holds, call send, and finally hand the written
 * field to the mirror callback. Which page owns the graph is kept in a dynamic property on the
 * chart, holding the address of the EqPage that last called takeChart; shownChart is null for
 * every other page, so their graph calls are skipped. The page's ready flag, shared by reference,
 * is lowered while values are loaded so that signals raised by setValue and setText return early
 * from the slots.
 */
#include "eqpage.h"

#include <QComboBox>
#include <QDoubleValidator>
#include <QEvent>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QSlider>
#include <QVariant>

#include <algorithm>
#include <cmath>

#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "dlistview.h"
#include "itemdelegate.h"

namespace {

// The graph remembers which section it shows; the property dies with it.
const char kOwnerProperty[] = "eqSectionOnShow";

// Natural log of 1000, the ratio of 20000 Hz to 20 Hz, so cut positions 0..1000 span that range on
// a log scale.
const double kLn1000 = std::log(1000.0);

// How far, in tenths, a Q from the graph may lie off a whole tenth and still
// be taken as that tenth: far above the float's error for a Q the mixer
// holds (a few 1e-5 tenths at 15), far below a hundredth of a tenth.
const double kQTenthsSlack = 1e-3;

} // namespace

// The band count is clamped to 0..MaxBands so the fixed bandWidgets array is never indexed past
// its end: 40 gives 31, -2 gives 0.
EqPage::EqPage(QWidget *pageWidget, Chartview *sharedChart, int bandCount, bool &readyFlag, SendFn sendFn)
    : page(pageWidget)
    , chart(sharedChart)
    , bands(std::min(std::max(bandCount, 0), int(MaxBands)))
    , ready(readyFlag)
    , send(std::move(sendFn))
{
}

EqPage::~EqPage()
{
    // The property is cleared only while it still holds this page's address, so the graph never
    // keeps the address of a destroyed page that a later object at the same address could match.
    if (onShow())
        chart->setProperty(kOwnerProperty, QVariant());
}

// ---- set-up ------------------------------------------------------------------

void EqPage::attachWidgets()
{
    for (int b = 0; b < bands; ++b) {
        // Widget names count bands from 1, so band index 2 looks up horizontalSlider_DB3.
        const QString n = QString::number(b + 1);
        bandWidgets[b].slider = page->findChild<QSlider *>(QStringLiteral("horizontalSlider_DB") + n);
        bandWidgets[b].gain = page->findChild<QLineEdit *>(QStringLiteral("lineEdit_EQ_DB") + n);
        bandWidgets[b].freq = page->findChild<QLineEdit *>(QStringLiteral("lineEdit_EQ_Freq") + n);
        bandWidgets[b].q = page->findChild<DDoubleSpinBox *>(QStringLiteral("doubleSpinBox_Q") + n);
    }
    // findChild returns null for a name the form lacks; the accessors then return null and callers
    // skip that widget.
    cutSliders[LowCut] = page->findChild<QSlider *>(QStringLiteral("horizontalSlider_LCut"));
    cutSliders[HighCut] = page->findChild<QSlider *>(QStringLiteral("horizontalSlider_HCut"));
    cutLabels[LowCut] = page->findChild<QLabel *>(QStringLiteral("label_LCut"));
    cutLabels[HighCut] = page->findChild<QLabel *>(QStringLiteral("label_HCut"));
    cutCombos[LowCut] = page->findChild<QComboBox *>(QStringLiteral("comboBox_L"));
    cutCombos[HighCut] = page->findChild<QComboBox *>(QStringLiteral("comboBox_H"));
}

void EqPage::setBandWidgets(int band, QSlider *slider, QLineEdit *gain, QLineEdit *freq, DDoubleSpinBox *q)
{
    // An out-of-range band is ignored.
    if (!hasBand(band))
        return;
    bandWidgets[band] = BandWidgets{slider, gain, freq, q};
}

void EqPage::installValidators()
{
    // One validator is shared by all gain edits; parenting it to the page gives the page
    // ownership.
    auto *dbValidator = new QDoubleValidator(page);
    dbValidator->setRange(-99999, 99999, 0);
    dbValidator->setNotation(QDoubleValidator::StandardNotation);
    dbValidator->setDecimals(1);
    auto *hzValidator = new QIntValidator(0, 99999, page);
    for (int b = 0; b < bands; ++b) {
        if (QLineEdit *edit = gainEdit(b))
            edit->setValidator(dbValidator);
        if (QLineEdit *edit = freqEdit(b))
            edit->setValidator(hzValidator);
    }
}

void EqPage::installFocusFilter(QObject *filter)
{
    for (int b = 0; b < bands; ++b) {
        if (QSlider *slider = bandSlider(b))
            slider->installEventFilter(filter);
    }
    for (int cut : {LowCut, HighCut}) {
        if (QSlider *slider = cutSlider(cut))
            slider->installEventFilter(filter);
    }
}

void EqPage::dressCutCombos(const char *popupSheet)
{
    for (int cut : {LowCut, HighCut}) {
        if (QComboBox *combo = cutCombo(cut))
            dressComboPopup(combo, popupSheet);
    }
}

void EqPage::dressComboPopup(QComboBox *combo, const char *popupSheet)
{
    // Most popups are never opened: a DComboBox gets its list when it first
    // opens it.
    if (auto *lazy = qobject_cast<DComboBox *>(combo)) {
        const QString sheet = QString::fromUtf8(popupSheet);
        lazy->setPopupDressing([sheet](QComboBox *c) { dressComboPopupNow(c, sheet); });
        return;
    }
    dressComboPopupNow(combo, QString::fromUtf8(popupSheet));
}

void EqPage::dressComboPopupNow(QComboBox *combo, const QString &popupSheet)
{
    // The combo takes the view; after setView its parent widget is the popup container, which gets
    // the frameless, translucent window.
    auto *view = new DListView();
    combo->setView(view);
    if (QWidget *popup = view->parentWidget()) {
        popup->setAttribute(Qt::WA_TranslucentBackground);
        popup->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    }
    view->setStyleSheet(popupSheet);
    view->setItemDelegate(new ItemDelegate());
}

void EqPage::setCutTypeKinds(int lowKind, int highKind)
{
    cutTypeKinds[LowCut] = lowKind;
    cutTypeKinds[HighCut] = highKind;
}

void EqPage::setMirror(MirrorFn m)
{
    mirrorFn = std::move(m);
}

// ---- the shared graph -----------------------------------------------------------

void EqPage::takeChart()
{
    if (!chart)
        return;
    // Each page overwrites the same property, so the last page to call this owns the graph.
    chart->setProperty(kOwnerProperty, QVariant::fromValue(reinterpret_cast<quintptr>(this)));
    showCutHandles(chart);
}

bool EqPage::onShow() const
{
    // An unset property converts to 0, which never equals a live object's address, so no page is
    // on show before takeChart; a destroyed chart makes the QPointer null.
    return chart && chart->property(kOwnerProperty).value<quintptr>() == reinterpret_cast<quintptr>(this);
}

Chartview *EqPage::shownChart() const
{
    return onShow() ? chart.data() : nullptr;
}

int EqPage::selectedItem() const
{
    const Chartview *c = shownChart();
    return c ? c->selectedItem() : -1;
}

void EqPage::select(int item)
{
    Chartview *c = shownChart();
    // Re-selecting the current item is skipped.
    if (c && c->selectedItem() != item)
        c->selectItem(item);
}

// ---- loading -------------------------------------------------------------------------

EqCurveBlock EqPage::curve() const
{
    // Value-initialised, so an unbound record returns all zeros and bands beyond the loop stay 0.
    EqCurveBlock block{};
    if (!isBound())
        return block;
    // Bounded by both the band count and the record's array size, so a short record is never read
    // past its end.
    for (int b = 0; b < bands && b < fields.capacity; ++b) {
        block.freq[b] = float(AllData::IndexToFreq(fields.freq[b]));
        block.gain[b] = AllData::IndexToDb(fields.gain[b]);
        // A stored 14 gives 1.4; a stored 0 gives the Q box minimum.
        block.q[b] = curveQ(fields.q[b], qMinimum(b));
        block.shape[b] = 0;
    }
    block.lowCutFreq = float(AllData::IndexToFreq(*fields.lowCutFreq));
    block.highCutFreq = float(AllData::IndexToFreq(*fields.highCutFreq));
    block.lowCutType = *fields.lowCutType;
    block.highCutType = *fields.highCutType;
    block.bandCount = bands;
    return block;
}

void EqPage::putCurve(const EqCurveBlock &block)
{
    if (Chartview *c = shownChart()) {
        // Drawing stays off until endDrawing, so loading the block and the widgets draws only
        // once.
        c->setDrawEnabled(false);
        c->setCurveBlock(block);
    }
}

void EqPage::endDrawing()
{
    if (Chartview *c = shownChart())
        c->setDrawEnabled(true);
}

void EqPage::showBands()
{
    if (!isBound())
        return;
    for (int b = 0; b < bands && b < fields.capacity; ++b) {
        showBandGain(b, AllData::IndexToDb(fields.gain[b]));
        showBandFreq(b, float(AllData::IndexToFreq(fields.freq[b])));
        // Unlike curve(), a stored Q of 0 reaches the box as 0.0, not as the minimum.
        showBandQ(b, fields.q[b] / 10.0f);
    }
}

void EqPage::showCut(int cut)
{
    if (QLabel *label = cutLabel(cut))
        label->setText(cutText(AllData::IndexToFreq(*cutFreqField(cut))));
    if (QSlider *slider = cutSlider(cut))
        slider->setValue(cutPosition(cut));
}

void EqPage::showCuts()
{
    if (!isBound())
        return;
    for (int cut : {LowCut, HighCut}) {
        showCut(cut);
        const int type = *cutTypeField(cut);
        // Setting the index can raise the combo's change signal; cutTypeChosen returns at once
        // because ready is down while loading.
        if (QComboBox *combo = cutCombo(cut))
            combo->setCurrentIndex(type);
        if (Chartview *c = shownChart()) {
            if (cut == LowCut)
                c->setLowCutType(type);
            else
                c->setHighCutType(type);
        }
    }
}

// ---- what MainView calls ---------------------------------------------------------------

void EqPage::refresh()
{
    if (!isBound())
        return;
    // Lowered so the widget updates below cannot re-enter the edit slots and send.
    ready = false;
    if (Chartview *c = shownChart()) {
        // Starts from the graph's own block, so its cut values, shapes and band count survive;
        // only each band's frequency, gain and Q are replaced.
        EqCurveBlock block = c->curveBlock();
        const EqCurveBlock fresh = curve();
        for (int b = 0; b < bands; ++b) {
            block.freq[b] = fresh.freq[b];
            block.gain[b] = fresh.gain[b];
            block.q[b] = fresh.q[b];
        }
        putCurve(block);
    }
    showBands();
    endDrawing();
    ready = true;
}

void EqPage::applyEqParam(const GEQ_Param &p)
{
    if (!isBound())
        return;
    ready = false;
    const int band = p.band;
    if (hasBand(band)) {
        fields.freq[band] = AllData::FreqToIndex(p.freq);
        fields.gain[band] = AllData::DbToIndex(p.gain);
        // The record takes indices and tenths of Q; the widgets and graph are then set from those
        // stored values.
        fields.q[band] = storedQFromGraph(p.q);
        // The graph gets back what the record holds: the pointer's values
        // lie between the mixer's steps.
        applyBandGain(band, true);
        // Each applyBand call sends the band, so one drag sends the same band three times.
        applyBandFreq(band, storedHz(band), true);
        applyBandQ(band, storedQ(band), true);
        mirror(&fields.freq[band]);
        mirror(&fields.gain[band]);
        mirror(&fields.q[band]);
    } else if (band == LowCutItem || band == HighCutItem) {
        const int cut = band == LowCutItem ? LowCut : HighCut;
        qint32 *field = cutFreqField(cut);
        *field = AllData::FreqToIndex(p.freq);
        // Read back from the index, so the graph, slider and label show the quantised Hz the mixer
        // gets.
        const int hz = AllData::IndexToFreq(*field);
        if (Chartview *c = shownChart())
            c->setCutFrequency(cut, float(hz));
        if (QSlider *slider = cutSlider(cut))
            slider->setValue(cutPosition(cut));
        if (QLabel *label = cutLabel(cut))
            label->setText(cutText(hz));
        // A cut frequency is sent with kind -1.
        send(cut == LowCut ? ParamType::LowCutFreq : ParamType::HighCutFreq, -1);
        mirror(field);
    }
    ready = true;
}

void EqPage::updateCutLabels()
{
    if (!isBound())
        return;
    ready = false;
    showCut(LowCut);
    showCut(HighCut);
    ready = true;
}

void EqPage::selectBand(int item)
{
    // Graph items 100, 200 and -1 fail hasBand, so bandSlider is null and no focus moves.
    if (QSlider *slider = bandSlider(item))
        slider->setFocus(Qt::OtherFocusReason);
}

void EqPage::focusEvent(QObject *watched, QEvent *event)
{
    // Only FocusIn selects; the event is never consumed here.
    if (!watched || !event || event->type() != QEvent::FocusIn)
        return;
    for (int b = 0; b < bands; ++b) {
        if (watched == bandSlider(b)) {
            select(b);
            return;
        }
    }
    if (watched == cutSlider(LowCut))
        select(LowCutItem);
    else if (watched == cutSlider(HighCut))
        select(HighCutItem);
}

// ---- the edit slots ---------------------------------------------------------------------

void EqPage::bandSliderMoved(int band, int value)
{
    if (!ready || !isBound() || !hasBand(band))
        return;
    // The slider's value is the gain index itself, stored without conversion.
    fields.gain[band] = value;
    applyBandGain(band, true);
    mirror(&fields.gain[band]);
}

void EqPage::bandGainTyped(int band)
{
    // finishingEdit stops the second call that arrives when giveUpFocus clears the focus.
    if (!ready || finishingEdit || !isBound() || !hasBand(band))
        return;
    QLineEdit *edit = gainEdit(band);
    // With no edit the text is empty, which converts to 0 dB.
    fields.gain[band] = typedGainIndex(edit ? edit->text() : QString());
    applyBandGain(band, true);
    if (edit)
        giveUpFocus(edit);
    mirror(&fields.gain[band]);
}

void EqPage::bandFreqTyped(int band)
{
    if (!ready || finishingEdit || !isBound() || !hasBand(band))
        return;
    QLineEdit *edit = freqEdit(band);
    fields.freq[band] = AllData::FreqToIndex(typedHz(edit ? edit->text() : QString()));
    // The edit shows the Hz of the stored index, not the Hz as typed.
    applyBandFreq(band, storedHz(band), true);
    if (edit)
        giveUpFocus(edit);
    mirror(&fields.freq[band]);
}

void EqPage::bandQEdited(int band)
{
    if (!ready || finishingEdit || !isBound() || !hasBand(band))
        return;
    DDoubleSpinBox *box = qBox(band);
    if (!box)
        return;
    // Rounded rather than truncated, so a double slightly below a tenth still stores that tenth:
    // 2.3 stores 23.
    fields.q[band] = storedQFromBox(float(box->value()));
    applyBandQ(band, storedQ(band), true);
    // Only Enter gives up the focus; other changes, such as arrow steps, leave the box focused.
    if (box->enterPressed())
        giveUpFocus(box);
    mirror(&fields.q[band]);
}

void EqPage::giveUpFocus(QWidget *edit)
{
    // Losing the focus finishes the edit a second time; it has been taken.
    const QScopedValueRollback<bool> finishing(finishingEdit, true);
    edit->clearFocus();
}

void EqPage::cutTypeChosen(int cut, int index)
{
    // A combo with no current item reports -1; nothing is stored or sent then.
    if (!ready || !isBound() || (cut != LowCut && cut != HighCut) || index < 0)
        return;
    qint32 *field = cutTypeField(cut);
    *field = index;
    if (Chartview *c = shownChart()) {
        if (cut == LowCut)
            c->setLowCutType(index);
        else
            c->setHighCutType(index);
    }
    // Kinds default to -1 unless setCutTypeKinds set them.
    send(cut == LowCut ? ParamType::LowCutType : ParamType::HighCutType, cutTypeKinds[cut]);
    mirror(field);
}

void EqPage::cutSliderMoved(int cut, int position)
{
    if (!ready || !isBound() || (cut != LowCut && cut != HighCut))
        return;
    // The graph's selection follows the slider before the value changes.
    select(cut == LowCut ? LowCutItem : HighCutItem);
    // The label and the graph show the Hz of the stored index, which is
    // what the mixer gets, not the slider's in-between Hz.
    qint32 *field = cutFreqField(cut);
    *field = AllData::FreqToIndex(cutHzOfPosition(position));
    const int hz = AllData::IndexToFreq(*field);
    if (Chartview *c = shownChart())
        c->setCutFrequency(cut, hz);
    if (QLabel *label = cutLabel(cut))
        label->setText(cutText(hz));
    send(cut == LowCut ? ParamType::LowCutFreq : ParamType::HighCutFreq, -1);
    mirror(field);
}

// ---- band senders and setters ---------------------------------------------------------

// The three band senders: select the band, the graph (when asked) and the
// widgets to the value, then the whole band to the mixer.
template <class ToGraph, class Show>
void EqPage::applyBand(int band, bool toChart, ToGraph toGraph, Show show)
{
    if (!isBound() || !hasBand(band))
        return;
    select(band);
    // The graph is written only while this page is on show and the caller asked for it; the
    // widgets are set either way.
    if (Chartview *c = shownChart(); c && toChart)
        toGraph(c);
    show();
    // The whole band goes to the mixer with its index as the kind.
    send(ParamType::EqBand, band);
}

void EqPage::applyBandGain(int band, bool toChart)
{
    // Falls back to 0 dB only for an unbound record or a bad band, where applyBand returns anyway.
    const float db = isBound() && hasBand(band) ? AllData::IndexToDb(fields.gain[band]) : 0.0f;
    // The show lambda captures by reference; applyBand calls it before returning, so band and db
    // are still alive.
    applyBand(band, toChart, [db](Chartview *c) { c->setSelectedGain(db); }, [&] { showBandGain(band, db); });
}

void EqPage::applyBandFreq(int band, int hz, bool toChart)
{
    applyBand(band, toChart, [hz](Chartview *c) { c->setSelectedFreq(float(hz)); },
              [&] { showBandFreq(band, float(hz)); });
}

void EqPage::applyBandQ(int band, float q, bool toChart)
{
    applyBand(band, toChart, [q](Chartview *c) { c->setSelectedQ(q); }, [&] { showBandQ(band, q); });
}

void EqPage::showBandGain(int band, float db)
{
    if (!hasBand(band))
        return;
    if (QLineEdit *edit = gainEdit(band))
        edit->setText(QString::number(db, 'f', 1));
    if (QSlider *slider = bandSlider(band); slider && isBound())
        slider->setValue(fields.gain[band]);
}

void EqPage::showBandFreq(int band, float hz)
{
    if (QLineEdit *edit = freqEdit(band))
        edit->setText(QString::number(hz, 'g', 6));
}

void EqPage::showBandQ(int band, float q)
{
    if (DDoubleSpinBox *box = qBox(band))
        box->setValue(q);
}

// ---- the arithmetic ----------------------------------------------------------------------

float EqPage::curveQ(int storedQ, float minimum)
{
    // A Q of zero would divide by zero in the peaking response.
    if (storedQ <= 0)
        return minimum;
    return storedQ / 10.0f;
}

int EqPage::storedQFromBox(double q)
{
    return qRound(q * 10.0);
}

int EqPage::storedQFromGraph(float q)
{
    // The graph holds Q as a float, so a whole number of tenths reaches here
    // as the float nearest to it, often just below (1.4 is 1.39999998, and a
    // right drag adds a tenth per pixel in float): that tenth is meant. Any
    // other Q is truncated to its tenth (1.47 gives 14).
    const double tenths = double(q) * 10.0;
    // 1.39999998 gives 13.9999998 tenths; it lies 2e-7 from 14, within the slack, so 14 is stored.
    const double nearest = std::round(tenths);
    if (std::abs(tenths - nearest) <= kQTenthsSlack)
        return int(nearest);
    // Otherwise truncated toward zero: 1.47 gives 14.7 and stores 14.
    return int(tenths);
}

int EqPage::typedGainIndex(const QString &text)
{
    float db = text.toFloat(); // 0 when not a number
    // toFloat returns 0 for text that is not a number, but "nan" parses to NaN, which would not
    // clamp.
    if (std::isnan(db))
        db = 0.0f;
    // "15" gives 12 dB and "-20" gives -12 dB before the conversion to an index.
    return AllData::DbToIndex(std::min(std::max(db, -12.0f), 12.0f));
}

int EqPage::typedHz(const QString &text)
{
    const float v = text.toFloat();
    // A NaN fails both comparisons below and cannot be converted to int, so it is caught first.
    if (std::isnan(v))
        return 20;
    if (v > 20000.0f)
        return 20000;
    if (v < 20.0f)
        return 20;
    // Truncated: "440.7" gives 440.
    return int(v);
}

int EqPage::cutPositionOfHz(double hz)
{
    // Written as a negated comparison so NaN also gives 0; 20 Hz and below give position 0.
    if (!(hz > 20))
        return 0;
    // 200 Hz gives 1000 x ln(10) / ln(1000), 333.3, so position 333.
    const double pos = 1000.0 * std::log(hz / 20.0) / kLn1000;
    // Above 20000 Hz the position would pass 1000 and is clamped.
    return std::min(int(std::min(pos, 1000.0)), 1000);
}

int EqPage::cutHzOfPosition(int position)
{
    position = std::min(std::max(position, 0), 1000);
    // The ends are returned exactly instead of depending on how pow rounds before the int
    // truncation.
    if (position == 0)
        return 20;
    if (position == 1000)
        return 20000;
    // Position 333 gives 20 x 1000^0.333, about 199.5, truncated to 199.
    return int(20.0 * std::pow(1000.0, position / 1000.0));
}

QString EqPage::cutText(int hz)
{
    return QString::number(hz) + QStringLiteral("Hz");
}

// ---- widgets ---------------------------------------------------------------------------------

bool EqPage::hasBand(int band) const
{
    // The record's array size is checked only while bound; unbound, the band count alone decides.
    return band >= 0 && band < bands && (!isBound() || band < fields.capacity);
}

QSlider *EqPage::bandSlider(int band) const
{
    // The QPointer yields null once the widget has been destroyed.
    return hasBand(band) ? bandWidgets[band].slider.data() : nullptr;
}

QLineEdit *EqPage::gainEdit(int band) const
{
    return hasBand(band) ? bandWidgets[band].gain.data() : nullptr;
}

QLineEdit *EqPage::freqEdit(int band) const
{
    return hasBand(band) ? bandWidgets[band].freq.data() : nullptr;
}

DDoubleSpinBox *EqPage::qBox(int band) const
{
    return hasBand(band) ? bandWidgets[band].q.data() : nullptr;
}

QSlider *EqPage::cutSlider(int cut) const
{
    return cut == LowCut || cut == HighCut ? cutSliders[cut].data() : nullptr;
}

QLabel *EqPage::cutLabel(int cut) const
{
    return cut == LowCut || cut == HighCut ? cutLabels[cut].data() : nullptr;
}

QComboBox *EqPage::cutCombo(int cut) const
{
    return cut == LowCut || cut == HighCut ? cutCombos[cut].data() : nullptr;
}

qint32 *EqPage::cutFreqField(int cut) const
{
    // Any cut other than LowCut gets the high-cut field; both are null while unbound, so callers
    // check the cut and the binding first.
    return cut == LowCut ? fields.lowCutFreq : fields.highCutFreq;
}

qint32 *EqPage::cutTypeField(int cut) const
{
    return cut == LowCut ? fields.lowCutType : fields.highCutType;
}

void EqPage::mirror(const qint32 *field) const
{
    // The mirror callback is optional.
    if (mirrorFn)
        mirrorFn(field);
}

int EqPage::cutPosition(int cut) const
{
    // On show, the graph gives the position for its current size; otherwise the same formula is
    // computed here.
    if (const Chartview *c = shownChart())
        return c->cutHandlePos(cut);
    return cutPositionOfHz(AllData::IndexToFreq(*cutFreqField(cut)));
}

int EqPage::storedHz(int band) const
{
    // No range check: callers have passed hasBand and isBound.
    return AllData::IndexToFreq(fields.freq[band]);
}

float EqPage::storedQ(int band) const
{
    return curveQ(fields.q[band], qMinimum(band));
}

float EqPage::qMinimum(int band) const
{
    const DDoubleSpinBox *box = qBox(band);
    // 0.3 is used when the band has no Q box.
    return box ? float(box->minimum()) : 0.3f;
}

void EqPage::showCutHandles(Chartview *chart)
{
    // Both handles are enabled and made visible on each takeChart.
    chart->setCutHandlesEnabled(true);
    chart->setLowCutVisible(true);
    chart->setHighCutVisible(true);
}
