#ifndef EQPAGE_H
#define EQPAGE_H

#include <QPointer>
#include <QString>
#include <QtGlobal>

#include <functional>

#include "alldata.h"
#include "chartview.h"
#include "globals.h"
#include "pagelooks.h"

class DDoubleSpinBox;
class QComboBox;
class QEvent;
class QLabel;
class QLineEdit;
class QObject;
class QSlider;
class QWidget;

// The EQ section of a channel page: 5, 15 or 31 parametric bands and the two
// cut filters, coupled both ways with the EQ graph that all pages share. One
// EqPage is a plain member of each page. An edit writes the bound record,
// brings widgets and graph to the value, sends the command pair and hands the
// written field to the mirror callback (the mono input's link partner).
//
// The page's slots forward here, for example
//     void InputView::on_horizontalSlider_DB3_valueChanged(int v) { eq.bandSliderMoved(2, v); }
// and its showChannel binds the channel's record and takes the graph:
//     ready = false;
//     eq.bind(AllData::InputRecordOf(ch));
//     eq.takeChart();
//     EqCurveBlock block = eq.curve();  // what the page draws itself goes in
//     eq.putCurve(block);
//     eq.showBands();
//     eq.showCuts();
//     eq.endDrawing();                  // draws once
//     ready = true;
// Only the page that took the graph last reads or writes it (shownChart() is
// null for the others), and nothing happens before the first bind().
class EqPage
{
public:
    // The page's command pair for (ParamType, kind) on its channel.
    using SendFn = std::function<void(int type, int kind)>;
    // Called after a field of the bound record has been written (and sent);
    // field points into that record.
    using MirrorFn = std::function<void(const qint32 *field)>;

    // Cut filter numbers, as the graph counts them (setCutFromSlider,
    // cutHandlePos): the low cut is graph item 100, the high cut item 200.
    enum Cut { LowCut = 0, HighCut = 1 };
    enum { LowCutItem = 100, HighCutItem = 200, MaxBands = 31 };

    // page: the page widget (its form is searched by attachWidgets and the
    // validators are its children); chart: the shared graph, not owned;
    // bandCount: 5, 15 or 31; ready: the page's ready flag, which this
    // object reads and sets; send: the page's command pair sender.
    EqPage(QWidget *page, Chartview *chart, int bandCount, bool &ready, SendFn send);
    ~EqPage();
    EqPage(const EqPage &) = delete;
    EqPage &operator=(const EqPage &) = delete;

    int bandCount() const { return bands; }

    // ---- set-up, once, in the page's constructor after setupUi ----------

    // Finds the section's widgets on the page by the names every EQ form
    // uses: horizontalSlider_DB<n>, lineEdit_EQ_DB<n>, lineEdit_EQ_Freq<n>,
    // doubleSpinBox_Q<n> (n = 1..bandCount), horizontalSlider_LCut/HCut,
    // label_LCut/HCut, comboBox_L/H. A widget the form lacks stays null and
    // everything that would use it is skipped.
    void attachWidgets();
    // Overrides one band's widgets (for a form with other names).
    void setBandWidgets(int band, QSlider *slider, QLineEdit *gainEdit, QLineEdit *freqEdit, DDoubleSpinBox *q);
    // One QDoubleValidator (-99999..99999, one decimal, standard notation)
    // on every gain edit and one QIntValidator (0..99999) on every
    // frequency edit, both children of the page.
    void installValidators();
    // Installs filter as event filter on the band gain sliders (band order),
    // then on the low-cut and high-cut sliders. The page's eventFilter then
    // calls focusEvent().
    void installFocusFilter(QObject *filter);
    // Each cut type combo gets a DListView (translucent frameless popup,
    // the given sheet, an ItemDelegate); a DComboBox gets it just before its
    // popup first opens.
    void dressCutCombos(const char *popupSheet = PageLooks::kComboPopup);
    // The same popup for any other combo of a page (the effect algorithms).
    static void dressComboPopup(QComboBox *combo, const char *popupSheet = PageLooks::kComboPopup);
    // The same, at once.
    static void dressComboPopupNow(QComboBox *combo, const QString &popupSheet);
    // The kinds sent with the cut type pairs (low, high). Default -1, -1;
    // the bus pages send 0 and 1.
    void setCutTypeKinds(int lowKind, int highKind);
    void setMirror(MirrorFn mirror);

    // ---- the record --------------------------------------------------------

    // The band and cut fields of r (InputRecord, FxRecord or OutputRecord:
    // anything with eqGain/eqQ/eqFreq arrays of at least bandCount entries
    // and lowCutFreq, highCutFreq, lowCutType, highCutType). A null r
    // unbinds: the section then does nothing.
    template <class Record>
    void bind(Record *r)
    {
        static_assert(sizeof(r->eqGain) / sizeof(r->eqGain[0]) <= MaxBands, "at most 31 bands");
        if (!r) {
            fields = Fields();
            return;
        }
        const int capacity = int(sizeof(r->eqGain) / sizeof(r->eqGain[0]));
        fields = Fields{r->eqGain, r->eqQ, r->eqFreq, &r->lowCutFreq, &r->highCutFreq, &r->lowCutType, &r->highCutType,
                        capacity};
    }
    bool isBound() const { return fields.gain != nullptr; }

    // ---- the shared graph ------------------------------------------------

    // This page is now on show: the graph is its until another page takes
    // it. Also enables and shows both cut handles.
    void takeChart();
    bool onShow() const;
    // The graph while this page is on show, else null. Pages route every
    // graph call of their own through it (bypass, band shapes, ...).
    Chartview *shownChart() const;
    // The graph's selection (-1 when not on show).
    int selectedItem() const;
    // Selects item on the graph unless it is selected already.
    void select(int item);

    // ---- loading (with the ready flag down) --------------------------------

    // The bound record's curve: every band's frequency, gain and Q (shape 0),
    // the cut frequencies and types, the band count; unused bands 0. Q is
    // the stored Q x 10 divided in float; a stored Q of 0 or less reaches
    // the graph as the Q box minimum (0.3). Empty block when unbound.
    EqCurveBlock curve() const;
    // Drawing off, then the block onto the graph (only when on show). The
    // drawing stays off until endDrawing().
    void putCurve(const EqCurveBlock &block);
    // Drawing on again: the graph redraws once and clears its selection.
    void endDrawing();
    // Every band's three widgets and slider from the bound record.
    void showBands();
    // Both cut labels and sliders from the record, then the type combos
    // (with the graph's types).
    void showCuts();

    // ---- what MainView calls on the page -----------------------------------

    // refreshFromData: the bands reloaded from the record. On show, the
    // graph's block gets the bands (cuts, shapes, count kept); the page's
    // widgets are refreshed either way. Ready is down meanwhile.
    void refresh();
    // A drag on the graph: band 0..bandCount-1 stores frequency, gain
    // (DbToIndex) and Q x 10 (storedQFromGraph), then shows gain, frequency
    // and Q, each sending the band (three identical pairs); a cut handle
    // stores its frequency, moves its slider and label and sends once.
    // Mirrored.
    void applyEqParam(const GEQ_Param &p);
    // The cut labels and slider positions from the record (the positions
    // depend on the graph's size). Sends nothing.
    void updateCutLabels();
    // A click on the graph selected item: the band's gain slider takes the
    // focus; cut handles and nothing selected move no focus.
    void selectBand(int item);
    // From the page's eventFilter: the focus on a band slider selects the
    // band, on the low-cut slider item 100, on the high-cut slider item 200.
    // Never consumes the event.
    void focusEvent(QObject *watched, QEvent *event);

    // ---- the edit slots (each returns at once while not ready) ---------------

    void bandSliderMoved(int band, int value); // gain slider at an index 0..240
    void bandGainTyped(int band);              // gain edit: dB clamped to +-12
    void bandFreqTyped(int band);              // frequency edit: Hz clamped to 20..20000
    void bandQEdited(int band);                // Q box: Q x 10 rounded
    void cutTypeChosen(int cut, int index);    // -1 (no item) stores and sends nothing
    void cutSliderMoved(int cut, int position);

    // ---- band senders and setters -----------------------------------------

    // Bring graph (when toChart) and widgets to band's value and send the
    // band. The record has been written by the caller.
    void applyBandGain(int band, bool toChart);
    void applyBandFreq(int band, int hz, bool toChart);
    void applyBandQ(int band, float q, bool toChart);
    // Set the band's widgets only (gain edit and slider; frequency edit; Q box).
    void showBandGain(int band, float db);
    void showBandFreq(int band, float hz);
    void showBandQ(int band, float q);

    // ---- the arithmetic, once ------------------------------------------------

    // Q for the graph from a stored Q x 10 (float division; 0 or less gives
    // minimum).
    static float curveQ(int storedQ, float minimum = 0.3f);
    // Q x 10 to store: from a Q box rounded, from the graph truncated to its
    // tenth, where the float nearest a whole tenth counts as that tenth
    // (0.7f gives 7, 1.47f gives 14).
    static int storedQFromBox(double q);
    static int storedQFromGraph(float q);
    // A typed gain (text, 0 when not a number) clamped to +-12 dB, as index.
    static int typedGainIndex(const QString &text);
    // A typed frequency (text, 0 when not a number) clamped to 20..20000 Hz,
    // truncated.
    static int typedHz(const QString &text);
    // The cut slider position of hz, as the graph computes it
    // (cutHandlePos), for a page whose graph is not on show.
    static int cutPositionOfHz(double hz);
    // The cut slider position's frequency, as the graph computes it
    // (setCutFromSlider).
    static int cutHzOfPosition(int position);
    // "<hz>Hz".
    static QString cutText(int hz);

    // ---- widgets, for the page's own use -------------------------------------

    QSlider *bandSlider(int band) const;
    QLineEdit *gainEdit(int band) const;
    QLineEdit *freqEdit(int band) const;
    DDoubleSpinBox *qBox(int band) const;
    QSlider *cutSlider(int cut) const;
    QLabel *cutLabel(int cut) const;
    QComboBox *cutCombo(int cut) const;

    // Both cut filter handles on the graph, for a page that has just taken it.
    static void showCutHandles(Chartview *chart);

private:
    struct Fields {
        qint32 *gain = nullptr;
        qint32 *q = nullptr;
        qint32 *freq = nullptr;
        qint32 *lowCutFreq = nullptr;
        qint32 *highCutFreq = nullptr;
        qint32 *lowCutType = nullptr;
        qint32 *highCutType = nullptr;
        int capacity = 0;
    };
    struct BandWidgets {
        QPointer<QSlider> slider;
        QPointer<QLineEdit> gain;
        QPointer<QLineEdit> freq;
        QPointer<DDoubleSpinBox> q;
    };

    bool hasBand(int band) const;
    template <class ToGraph, class Show>
    void applyBand(int band, bool toChart, ToGraph toGraph, Show show);
    qint32 *cutFreqField(int cut) const;
    qint32 *cutTypeField(int cut) const;
    void mirror(const qint32 *field) const;
    void showCut(int cut);
    int cutPosition(int cut) const;
    float qMinimum(int band) const;
    // What the bound record holds for band, as the page shows it.
    int storedHz(int band) const;
    float storedQ(int band) const;
    void giveUpFocus(QWidget *edit);

    QWidget *page;
    QPointer<Chartview> chart;
    int bands;
    bool &ready;
    SendFn send;
    MirrorFn mirrorFn;
    Fields fields;
    BandWidgets bandWidgets[MaxBands];
    QPointer<QSlider> cutSliders[2];
    QPointer<QLabel> cutLabels[2];
    QPointer<QComboBox> cutCombos[2];
    int cutTypeKinds[2] = {-1, -1};
    // Set while a typed edit gives up the focus.
    bool finishingEdit = false;
};

#endif // EQPAGE_H
