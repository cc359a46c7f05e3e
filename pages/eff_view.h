#ifndef EFF_VIEW_H
#define EFF_VIEW_H

#include "chartview.h"
#include "eqpage.h"
#include "fivebandpage.h"
#include "fxblocksection.h"
#include "records.h"

class LoadFxMode;
class QAction;
class QButtonGroup;
class QMenu;
class QSignalMapper;

namespace Ui {
class EFF_View;
}

// Parameter page of the four effect modules (channels 34-37), one module at
// a time: its 5-band EQ and cut filters on the shared graph, ten sends, the
// five effect blocks and the module's preset. Every control writes the
// module's record and sends one command pair; loading sends nothing. The
// page owns the effect preset dialog and relays its command pairs.
class EFF_View : public FiveBandPage
{
    Q_OBJECT

public:
    EFF_View(Chartview *chart, QWidget *parent = nullptr);
    ~EFF_View() override;

    // What the parameter page container calls, for channels 34-37.
    void showChannel(int ch) override;
    void refreshFromData() override;

    // The channel on show (34-37), -1 before the first valid showChannel.
    int shownChannel() const { return effectIndex < 0 ? -1 : effectIndex + 34; }
    bool isReady() const { return ready; }
    LoadFxMode *presetDialog() const { return loadFxMode; }
    QMenu *saveMenu() const { return saveMenuObject; }
    // The translated name of factory preset id (1-20; others give id 1's).
    static QString fxPresetName(int id);

private slots:
    void SetFxIDText();
    void onParamInit();
    void SaveMenu_slot(int id);
    void allButtonSlot_SW(int id);
    void allButtonSlot_Mode_SW(int id);
    void allSliderSlot_Vol(int id);
    void CheckBoxSlot_Mode(int id);
    void CheckBoxSlot_Type(int id);
    void allWahWahSlot_vol(int id);
    void allDistortionSlot_vol(int id);
    void allPitchShiftSlot_vol(int id);
    void allReverbDelaySlot_vol(int id);
    void allModeFxSlot_vol(int id);
    void on_comboBox_Reverb_currentIndexChanged(int index);
    void on_comboBox_Mode_currentIndexChanged(int index);
    // Synchronisation entries from the mixer: none concerns this page.
    void setSynchronized(int ch, int code, int d0, int d1 = 0, int d2 = 0, int d3 = 0, int d4 = 0);
    void on_toolButton_LoadMode_clicked();

private:
    // Page frame and presets.
    void mapSliders();
    void groupButtons();
    EqPage &eqPage() override { return eq; }
    void retranslateView() override;
    void on_lineEdit_EQ_DB5_editingFinished() override;
    void buildSaveMenu();
    void mapSaveAction(QAction *action, QSignalMapper *mapper, int id);
    void exportPreset();
    FxRecord *record() const;
    void sendPair(int type, int kind, int extra = -1);
    // Band 1 or band 5 shelf/peak buttons from the record's shape.
    void showShapeLooks(int band);
    void showSends();
    void loadEqToChart();

    // Equaliser, filters and sends.
    void showSwitch(int id);
    void showBandGain(int band, float db);
    void showBandFreq(int band, float hz);
    void showBandQ(int band, float q);
    void applyBandGain(int band, bool toChart);
    void applyBandFreq(int band, int hz, bool toChart);
    void applyBandQ(int band, float q, bool toChart);
    // Send id 0-9 (main, aux 1-4, aux 5/6, sub 1-4): its slider and label
    // from the record.
    void showSend(int id);
    static constexpr int kSendCount = 10;

    // Effect blocks.
    void refreshFxParams();
    void updateFxLabels(int block, int algorithm);
    void applyAlgorithmDefaults(int block, int algorithm);
    void checkWahType(int type);
    void checkDistortionType(int type);

    Ui::EFF_View *ui;
    LoadFxMode *loadFxMode;
    Chartview *chart;
    QButtonGroup *eqButtons;
    QButtonGroup *blockSwitches;
    QButtonGroup *wahTypes;
    QButtonGroup *distortionTypes;
    QSignalMapper *sendMapper;
    QSignalMapper *wahMapper;
    QSignalMapper *distortionMapper;
    QSignalMapper *pitchMapper;
    QSignalMapper *reverbMapper;
    QSignalMapper *modMapper;
    // The module on show, 0-3 (channel - 34); -1 until the first showChannel.
    int effectIndex = -1;
    bool ready = true;
    EqPage eq;
    FxBlockSection blocks;
    QMenu *saveMenuObject = nullptr;
    QSignalMapper *saveMapper = nullptr;
};

#endif // EFF_VIEW_H
