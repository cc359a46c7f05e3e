#ifndef BUSPAGE_H
#define BUSPAGE_H

#include <QByteArray>
#include <QString>

#include <functional>

#include "eqpage.h"
#include "records.h"
#include "switchid.h"

class QButtonGroup;
class QEvent;
class QObject;
class QSignalMapper;
class QWidget;
class Ui_BusEqForm;

// What the sub group page (OutputView) and the aux output page
// (AuxOutputView) share, written once: the bus on show and its record, the
// command pair, the switch buttons, the title with its mix-to-main marker,
// the loading of everything both forms hold, the captions both retranslate,
// and the 15-band EQ section (an EqPage). Not a QObject: each page keeps its
// own slots and forwards them here in one line.
class BusPage
{
public:
    // The page's CommunicationWrite (reply pattern first, then the frame).
    using EmitFn = std::function<void(const QByteArray &reply, const QByteArray &frame)>;

    // page and form: the page and its form (set up before setUp); firstBus and
    // lastBus: the record indexes the page shows (channel - 38); busIndex
    // and ready: the page's members, which this object reads and sets.
    BusPage(QWidget *page, Ui_BusEqForm *form, Chartview *chart, int firstBus, int lastBus, int &busIndex,
            bool &ready, EmitFn emitPair);

    EqPage eq;

    // ---- construction --------------------------------------------------

    // Event filter on the band and cut sliders, the validators, the combo
    // popups, the switch group (the page's buttonClicked(int) slot
    // allButtonSlot_SW) and the four band mappers (to the page's
    // all_Slider_DB_slot, all_LineEdit_DB_slot, all_LineEdit_Freq_slot and
    // all_DoubleSpinBox_Q_slot), in that order. compSwitch is the page's
    // compressor switch, or null.
    void setUp(QToolButton *compSwitch, QButtonGroup *&switchGroup, QSignalMapper *&sliderMapper,
               QSignalMapper *&gainEditMapper, QSignalMapper *&freqEditMapper, QSignalMapper *&qMapper);
    // The scroll bar look of the strip.
    void dressScrollBar();

    // ---- the bus -------------------------------------------------------

    bool isShown() const;
    int channel() const { return busIndex + kFirstOutputChannel; }
    OutputRecord *record() const;
    // The command pair of (ParamType, kind) on the bus's channel; nothing
    // when no bus is shown or the frame addresses nothing.
    void send(int type, int kind);

    // ---- loading -------------------------------------------------------

    // Takes channel ch when it names one of the page's buses: ready down,
    // the focus to the page, busIndex set, the graph taken with both cut
    // handles, title(), the record's curve (drawing off), the EQ switch and
    // routing looks, bands, cut labels, sliders and combos. Returns false
    // (and changes nothing) for any other channel. The page then loads its
    // own controls and calls finishLoading().
    bool beginLoading(int ch, const std::function<void()> &title);
    // The graph draws again; ready up.
    void finishLoading();

    // ---- switches --------------------------------------------------------

    // A click: the field toggled, the pair sent, the button restyled. Ids
    // the page does not have do nothing.
    void toggleSwitch(int id);
    // The look of one switch from the record; others ids do nothing.
    void showSwitch(int id);

    // ---- texts -----------------------------------------------------------

    // The title text with "(MIX)" and the orange look while the bus is
    // mixed to the main output, else white.
    void showTitle(const QString &text);
    // The captions both pages set on a language change, and the EQ switch
    // text of the bus on show (the graph untouched).
    void retranslateCommon();

private:
    QWidget *page;
    Ui_BusEqForm *form;
    QToolButton *compSwitch = nullptr;
    int firstBus;
    int lastBus;
    int &busIndex;
    bool &ready;
    EmitFn emitPair;
};

#endif // BUSPAGE_H
