#ifndef FXBLOCKSECTION_H
#define FXBLOCKSECTION_H

#include <QPointer>
#include <QString>
#include <QtGlobal>

#include <functional>

#include "records.h"

class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QLabel;
class QSlider;
class QToolButton;
class QWidget;

// The five effect blocks of an effect module (Wah-Wah, Distortion,
// Pitch-shift, Reverb/Delay, Mod-Fx) on the effect page: their switches, the
// 32 parameter sliders with their value labels, the Wah-Wah and Distortion
// type radios and the two algorithm combos.
//
// The class is in two halves. The tables (which slider holds which
// parameter, how each value reads, the algorithm defaults and which sliders
// an algorithm uses) are static and need no widget. One object lives in the
// page (a plain member, not a QObject): it finds the block widgets on the
// page by their object names and does what each block control does: write
// the module's record, show the value and send one command pair. The page
// keeps its declared slots as one-line forwarders, for example
//     void EFF_View::allReverbDelaySlot_vol(int id) { blocks.paramMoved(FxBlockSection::ReverbDelay, id); }
//
// The record comes from a callback and is asked for on every call: until it
// gives a record (no module shown yet), every call does nothing.
class FxBlockSection
{
public:
    enum Block { WahWah = 0, Distortion = 1, Pitch = 2, ReverbDelay = 3, ModFx = 4 };
    enum { BlockCount = 5, ParamCount = 32, ReverbAlgorithms = 12, ReverbParams = 11, ModAlgorithms = 8,
           ModParams = 8, FirstDelayParam = 7 };

    // How a parameter byte reads on its value label.
    enum LabelRule {
        Percent,      // AllData::PercentText
        Percent200,   // AllData::Percent200Text
        Hz8000,       // AllData::Hz8000Text
        Hz1200,       // AllData::Hz1200Text
        Hz1500To8000, // AllData::Hz1500To8000Text
        PlainMs,      // AllData::PlainMsText
        Ms1200,       // AllData::Ms1200Text
        ShortMs,      // AllData::ShortMsText
        SlowHzTable,  // AllData::SlowHzTableText
        DbTable,      // AllData::DbTableText
        Semitone,     // AllData::SemitoneText
        Number        // the byte in decimal, no unit
    };

    // One parameter slider: its block, its parameter index (its mapper id
    // is index + 1; the record holds it at byte 1 + index of the block), the
    // object names of slider and value label, and its label rule.
    struct Param {
        int block;
        int index;
        const char *slider;
        const char *label;
        LabelRule rule;
    };
    // The 32 sliders, block after block in block order, each block in
    // parameter order: the order in which a module is loaded.
    static const Param kParams[ParamCount];

    // Object names of the five block switches, by block.
    static const char *const kSwitchButtons[BlockCount];

    // The parameters of each block that a slider shows (3, 5, 5, 11, 8); 0
    // for another block.
    static int paramCount(int block);
    // The slider row of block's mapper id (1..paramCount); null for id 0,
    // an id past the block's last slider or another block.
    static const Param *find(int block, int mapperId);

    // The label text of a parameter byte; bytes the rule cannot show give
    // the rule's fallback text.
    static QString labelText(LabelRule rule, int value);

    // The byte that holds a block's type radios (Wah-Wah parameter 3,
    // Distortion parameter 5) as a parameter index; -1 for another block.
    static int typeParam(int block);

    // Algorithm defaults: parameters 0..10 of Reverb/Delay for algorithms
    // 0..11, parameters 0..7 of Mod-Fx for algorithms 0..7.
    static const quint8 kReverbDefaults[ReverbAlgorithms][ReverbParams];
    static const quint8 kModDefaults[ModAlgorithms][ModParams];
    // Writes the defaults of block 3 or 4's algorithm into r; returns false
    // (and writes nothing) for any other block or algorithm.
    static bool writeDefaults(FxRecord &r, int block, int algorithm);

    // Whether an algorithm of block 3 or 4 uses the slider of parameter
    // param: 1 enabled, 0 disabled, -1 no rule (another block, an algorithm
    // or a parameter out of range: the slider keeps its state).
    static int sliderEnabled(int block, int algorithm, int param);

    // ---- the object on the page --------------------------------------------

    using RecordFn = std::function<FxRecord *()>;
    // The page's command pair for (ParamType, kind, extra) on its channel.
    using SendFn = std::function<void(int type, int kind, int extra)>;

    // page: the page widget whose children are searched; ready: the page's
    // ready flag, read and set here; record: the module on show (null
    // before the first); send: the page's command pair sender.
    FxBlockSection(QWidget *page, bool &ready, RecordFn record, SendFn send);
    FxBlockSection(const FxBlockSection &) = delete;
    FxBlockSection &operator=(const FxBlockSection &) = delete;

    // Once, after the form is set up: finds the sliders, labels, switches
    // and combos by name, and takes the two type radio groups (ids =
    // stored type). A widget the form lacks stays null and is skipped.
    void attachWidgets(QButtonGroup *wahTypes, QButtonGroup *distortionTypes);

    // ---- the controls (value controls return at once while not ready) ----

    // A parameter slider moved: its value (from the slider) into the record,
    // the label, one pair.
    void paramMoved(int block, int mapperId);
    // A block switch clicked: 0 becomes 127, anything else 0; look; one pair.
    // Acts whatever the ready flag is (only a click gets here).
    void switchClicked(int block);
    // A type radio of block 0 or 1 clicked: stored and sent unless it is the
    // stored type already.
    void typeClicked(int block, int id);
    // An algorithm chosen in the combo of block 3 or 4: stored, its defaults
    // written and shown (without sending them), one pair for the algorithm.
    // No current item (-1) stores and sends nothing.
    void algorithmChosen(int block, int index);

    // ---- loading (the caller holds the ready flag down) ----------------------

    // Every block widget from the record: slider values, labels, switch
    // looks, type radios, algorithm combos, then the labels and enabling of
    // blocks 3 and 4.
    void refresh();
    // The five block switches' looks and texts from the record, in the
    // current language.
    void showSwitches();
    // Block 3 or 4: labels and sliders from the record, then the algorithm's
    // slider enabling (an unknown algorithm leaves the enabling alone).
    void updateLabels(int block, int algorithm);
    // writeDefaults on the module's record.
    void applyAlgorithmDefaults(int block, int algorithm);
    // Checks the radio of type in block 0 or 1; a type without a radio
    // changes nothing.
    void checkType(int block, int type);

    // ---- widgets, for the page and tests ----------------------------------------

    QSlider *slider(int row) const;
    QLabel *valueLabel(int row) const;
    QToolButton *switchButton(int block) const;
    QComboBox *algorithmCombo(int block) const;

private:
    static int firstRow(int block);
    quint8 *paramByte(FxRecord &r, int block, int index) const;
    void showParam(int row);
    void sendParam(int block, int index);

    QWidget *page;
    bool &ready;
    RecordFn record;
    SendFn send;
    QPointer<QSlider> sliders[ParamCount];
    QPointer<QLabel> labels[ParamCount];
    QPointer<QToolButton> switches[BlockCount];
    QPointer<QComboBox> combos[2]; // Reverb/Delay, Mod-Fx
    QPointer<QButtonGroup> typeGroups[2]; // Wah-Wah, Distortion
};

#endif // FXBLOCKSECTION_H
