#ifndef INPUTSTRIP_H
#define INPUTSTRIP_H

#include <QByteArray>
#include <QPointer>
#include <QString>

#include <array>
#include <functional>

#include "records.h"

class QAbstractSlider;
class QAction;
class QButtonGroup;
class QSignalMapper;
class QLabel;
class QMenu;
class QScrollArea;
struct InputFormMembers;
class QToolButton;
class QWidget;
class EqPage;

// The channel strip and dynamics that the three input pages (mono inputs,
// stereo input, digital input) share: gain, delay, pan, the effect and aux
// sends, the gate with its release never above its attack, the compressor,
// their value labels, the switch buttons, the stereo link of two mono
// inputs and the copy menu. Each page hands over the widgets it has; a
// control a page lacks is a null pointer, and whatever belongs to it does
// nothing. Every edit follows one road: the value goes into the record of
// the page's channel, the page shows it, one command pair is written, and
// on a page that links channels the field is copied to the link partner.
class InputStrip
{
public:
    // The sliders with a value label, in the order their fields lie in the
    // record's groups.
    enum Control {
        Gain,
        Delay,
        Pan,
        FxSend1,
        FxSend2,
        FxSend3,
        FxSend4,
        GateThreshold,
        GateAttack,
        GateHold,
        GateRelease,
        CompThreshold,
        CompRatio,
        CompAttack,
        CompRelease,
        ControlCount
    };

    struct Widgets {
        std::array<QAbstractSlider *, ControlCount> slider{};
        std::array<QLabel *, ControlCount> label{};
        std::array<QAbstractSlider *, 5> auxSend{};
        std::array<QLabel *, 5> auxLabel{};
        std::array<QToolButton *, 6> route{}; // L, R, SUB1..SUB4
        std::array<QToolButton *, 5> prePost{};
        QToolButton *eqSwitch = nullptr;
        QToolButton *compSwitch = nullptr;
        QToolButton *gateSwitch = nullptr;
        QToolButton *shelf1 = nullptr;
        QToolButton *shelf5 = nullptr;
        QToolButton *pass1 = nullptr;
        QToolButton *pass5 = nullptr;
        QToolButton *phantom = nullptr;
        QToolButton *link = nullptr;
        QToolButton *copy = nullptr;
    };

    // How the strip reaches its page: the command pair (reply pattern, then
    // frame) and, for a page with a copy menu, the request to disable the
    // window until the mixer has copied.
    struct Hooks {
        std::function<void(const QByteArray &, const QByteArray &)> write;
        std::function<void(bool)> interfaceEnabled;
        // For a page that has no channel until it is first shown: false
        // until then, and the strip touches no record meanwhile.
        std::function<bool()> hasChannel;
    };

    // channel and ready are the page's own members, read at every edit; the
    // graph is reached through the page's EQ section, and only while the
    // page is on show. linkable: the page mirrors edits to a link partner
    // (mono inputs).
    InputStrip(QWidget *page, EqPage *eq, const Widgets &widgets, const int *channel, const bool *ready,
               bool linkable, const Hooks &hooks);
    ~InputStrip();

    InputStrip(const InputStrip &) = delete;
    InputStrip &operator=(const InputStrip &) = delete;

    // The label text of a control's value; the effect sends show theirs
    // through AllData::SetLevelLabel.
    static QString valueText(Control control, int value);

    // One command pair for the shown channel (the EQ section's sender).
    void sendPair(int type, int kind);

    // A slider of the table moved to value.
    void edit(Control control, int value);
    // A switch button or an aux send slider, by its switch id.
    void switchPressed(int id);
    // The look of switch id's widgets from the record; sends nothing.
    void showSwitch(int id);
    // The looks of every switch button, routing first.
    void showSwitches();

    // The widgets that the stereo and digital forms share (pan, sends,
    // compressor, switches); the page adds those of its own.
    static Widgets commonWidgets(const InputFormMembers &ui);

    // The page's set-up after its form: the EQ section's widgets, focus
    // filter (the page), validators and combo popups, the switch wiring and
    // the scroll bar's look.
    void setUpPage(QButtonGroup *group, QSignalMapper *mapper, QScrollArea *area);

    // The page's switch buttons join group under their switch ids and its
    // aux send sliders map to ids 6..10; both deliver to the page's
    // allButtonSlot_SW(int).
    void wireSwitches(QButtonGroup *group, QSignalMapper *mapper) const;
    static void mapSendSlider(QAbstractSlider *slider, QSignalMapper *mapper, int id);

    // Loading, with the page not ready: the EQ onto the widgets (and the
    // graph when the page has it), the strip, every switch's look and the
    // dynamics.
    void load();
    // Gain, pan, delay and the sends.
    void loadStrip();
    // The compressor, then the gate with the release slider's limit.
    void loadDynamics();
    // The translated texts of the EQ, compressor, gate and pre/post buttons.
    void retranslateSwitches();
    // Captions set again through the context "QLabel" on a language change.
    struct Caption {
        const char *object;
        const char *source; // QT_TRANSLATE_NOOP("QLabel", ...)
    };
    template <int N>
    static void setCaptions(QWidget *page, const Caption (&captions)[N])
    {
        setCaptions(page, captions, N);
    }
    static void setCaptions(QWidget *page, const Caption *captions, int count);


    // The copy menu on the copy button, built again on a language change;
    // the shown channel's entry is disabled.
    void buildCopyMenu();
    // The shown channel changed from previous: its entry is offered again.
    void showCopyTargets(int previous);
    // The copy request of one of the menu's entries.
    void copyTo(QAction *action);
    QMenu *copyMenu() const;
    QAction *copyAction(int target) const;

    // Links or unlinks mono input ch with its neighbour (no question asked):
    // both partner fields, the settings copied onto the neighbour, the Link
    // pair for ch.
    void setLinked(int ch, bool link);

    // The record of channel ch's link partner, or null when not linked.
    static InputRecord *linkPartnerOf(int ch);

private:
    InputRecord *record() const;
    void send(int ch, int type, int kind);
    void mirror(int ch, int field);
    void showValue(Control control, int value);
    void gateAttack(InputRecord *r, int value);
    void gateRelease(InputRecord *r, int value);
    bool confirm(const char *text) const;
    void phantomPressed();
    void linkPressed();

    QWidget *page;
    EqPage *eq;
    Widgets w;
    const int *channel;
    const bool *ready;
    bool linkable;
    Hooks hooks;
    QPointer<QMenu> menu;
    std::array<QAction *, 32> actions{};
};

#endif // INPUTSTRIP_H
