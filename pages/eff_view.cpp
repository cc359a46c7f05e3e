/*
 * Runs the page of one effect module. showChannel maps a channel to an index into fxRecords and
 * loads that record into the EQ section (EqPage), the effect blocks (FxBlockSection) and the ten
 * send sliders. Sliders reach the page through six signal mappers and buttons through four button
 * groups; each group or mapper turns a widget into an integer id that a slot looks up in a table.
 * The send and EQ switch slots write the record first and then send a command pair for the
 * module's channel through sendPair. ready is lowered while widgets load, so the slots that check
 * it send nothing. Presets load through a LoadFxMode dialog and are saved through a menu that is
 * rebuilt on each language change.
 */
#include "eff_view.h"
#include "eff_viewform.h"

#include <QAction>
#include <QButtonGroup>
#include <QDebug>
#include <QDoubleValidator>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QScrollBar>
#include <QSignalMapper>

#include "alldata.h"
#include "commandpair.h"
#include "commandqueue.h"
#include "switchid.h"
#include "fileexport.h"
#include "globals.h"
#include "loadfxmode.h"
#include "pagelooks.h"
#include "savefiledialog.h"

namespace {

// User presets take ids 21 to 40 (k + kUserPresets); factory presets take ids 1 to 20.
constexpr int kUserPresets = 20;
// Menu id of the export action, outside both preset ranges.
constexpr int kExportId = 50;



// Names of the factory preset ids 1 to 20, at index id - 1.
const char *const kFactoryPresetNames[kUserPresets] = {
    QT_TRANSLATE_NOOP("QLabel", "房间 1"),        QT_TRANSLATE_NOOP("QLabel", "房间 2"),
    QT_TRANSLATE_NOOP("QLabel", "小房间 1"),      QT_TRANSLATE_NOOP("QLabel", "小房间 2"),
    QT_TRANSLATE_NOOP("QLabel", "大房间"),        QT_TRANSLATE_NOOP("QLabel", "厅堂 1"),
    QT_TRANSLATE_NOOP("QLabel", "厅堂 2"),        QT_TRANSLATE_NOOP("QLabel", "厅堂 3"),
    QT_TRANSLATE_NOOP("QLabel", "混响+延时 1"),   QT_TRANSLATE_NOOP("QLabel", "混响+延时 2"),
    QT_TRANSLATE_NOOP("QLabel", "混响+延时 3"),   QT_TRANSLATE_NOOP("QLabel", "混响 + 延时 4"),
    QT_TRANSLATE_NOOP("QLabel", "混响+延时 5"),   QT_TRANSLATE_NOOP("QLabel", "混响+延时 6"),
    QT_TRANSLATE_NOOP("QLabel", "双延时+混响 1"), QT_TRANSLATE_NOOP("QLabel", "双延时+混响 2"),
    QT_TRANSLATE_NOOP("QLabel", "双延时+混响 3"), QT_TRANSLATE_NOOP("QLabel", "专业"),
    QT_TRANSLATE_NOOP("QLabel", "实力"),          QT_TRANSLATE_NOOP("QLabel", "会议"),
};

using Slider = DSlider *Ui_EFF_View::*;

// The sliders of one signal mapper with their ids, and the slot that takes
// the mapped id.
struct MapperRow {
    // Member of EFF_View that holds this row's mapper.
    QSignalMapper *EFF_View::*mapper;
    // Id of the first slider; each following slider takes the next id.
    int firstId;
    std::initializer_list<Slider> sliders;
    // Slot of EFF_View that receives the mapped id.
    const char *slot;
};

using Button = QAbstractButton *;

} // namespace

// The EQ section sends through sendPair and the blocks read the current record through record(),
// so both follow effectIndex as it changes. ready is raised only at the end of construction.
EFF_View::EFF_View(Chartview *chartView, QWidget *parent)
    : FiveBandPage(parent)
    , ui(new Ui::EFF_View)
    , loadFxMode(nullptr)
    , chart(chartView)
    , eq(this, chartView, 5, ready, [this](int type, int kind) { sendPair(type, kind); })
    , blocks(this, ready, [this] { return record(); }, [this](int type, int kind, int extra) { sendPair(type, kind, extra); })
{
    ui->setupUi(this);
    eq.attachWidgets();
    eq.installFocusFilter(this);
    eq.installValidators();
    mapSliders();
    eq.dressCutCombos();
    EqPage::dressComboPopup(ui->comboBox_Reverb);
    EqPage::dressComboPopup(ui->comboBox_Mode);
    // Mappers and groups need the widgets from setupUi. groupButtons must come before
    // blocks.attachWidgets, which takes the two type groups that groupButtons creates.
    groupButtons();
    blocks.attachWidgets(wahTypes, distortionTypes);

    loadFxMode = new LoadFxMode(this);
    // Re-emits the dialog's command pair as the page's own signal; the direct connection emits it
    // inside the dialog's emit.
    connect(loadFxMode, &LoadFxMode::CommunicationWrite, loadFxMode,
            [this](const QByteArray &reply, const QByteArray &frame) { emit CommunicationWrite(reply, frame); },
            Qt::DirectConnection);
    connect(loadFxMode, SIGNAL(SetFxIDText()), this, SLOT(SetFxIDText()));
    // When the dialog reports new effect data, the page reloads it through onParamInit.
    connect(loadFxMode, SIGNAL(updateEffData()), this, SLOT(onParamInit()));

    ready = true;
    ui->scrollArea->horizontalScrollBar()->setStyleSheet(QString::fromLatin1(PageLooks::kPageScrollBar));
}

// The six signal mappers, each slider with its id, in the order they are made.
void EFF_View::mapSliders()
{
    // Created without a parent; the destructor deletes them.
    sendMapper = new QSignalMapper();
    wahMapper = new QSignalMapper();
    distortionMapper = new QSignalMapper();
    pitchMapper = new QSignalMapper();
    reverbMapper = new QSignalMapper();
    modMapper = new QSignalMapper();
    using U = Ui_EFF_View;
    // Send ids start at 0 and match kSends: main is 0, aux 1 to 5 are ids 1 to 5, and groups are 6
    // to 9. Every block mapper starts at 1; for example, wah filter is 1, auto wah 2 and resonance
    // 3.
    const MapperRow mappers[] = {
        {&EFF_View::sendMapper, 0,
         {&U::horizontalSlider_MAIN_VOL_SEND, &U::horizontalSlider_AUX1_VOL_SEND, &U::horizontalSlider_AUX2_VOL_SEND,
          &U::horizontalSlider_AUX3_VOL_SEND, &U::horizontalSlider_AUX4_VOL_SEND, &U::horizontalSlider_AUX5_VOL_SEND,
          &U::horizontalSlider_SUB_VOL_SEND_1, &U::horizontalSlider_SUB_VOL_SEND_2, &U::horizontalSlider_SUB_VOL_SEND_3,
          &U::horizontalSlider_SUB_VOL_SEND_4},
         SLOT(allSliderSlot_Vol(int))},
        {&EFF_View::wahMapper, 1,
         {&U::horizontalSlider_WahWah_Filter, &U::horizontalSlider_WahWah_AutoWah, &U::horizontalSlider_WahWah_Resonance},
         SLOT(allWahWahSlot_vol(int))},
        {&EFF_View::distortionMapper, 1,
         {&U::horizontalSlider_Distortion_PreGain, &U::horizontalSlider_Distortion_Filter,
          &U::horizontalSlider_Distortion_Resonance, &U::horizontalSlider_Distortion_RC_LPF,
          &U::horizontalSlider_Distortion_PostGain},
         SLOT(allDistortionSlot_vol(int))},
        {&EFF_View::pitchMapper, 1,
         {&U::horizontalSlider_Pitch_Tone, &U::horizontalSlider_Pitch_FineOne, &U::horizontalSlider_Pitch_Filter,
          &U::horizontalSlider_Pitch_Resonance, &U::horizontalSlider_Pitch_Dry_Wat_Mix},
         SLOT(allPitchShiftSlot_vol(int))},
        {&EFF_View::reverbMapper, 1,
         {&U::horizontalSlider_Reverb_LevelRev, &U::horizontalSlider_Reverb_PreHP, &U::horizontalSlider_Reverb_PreDelay,
          &U::horizontalSlider_Reverb_TimeRev, &U::horizontalSlider_Reverb_HDamp, &U::horizontalSlider_Reverb_Tone,
          &U::horizontalSlider_Reverb_ToneFreq, &U::horizontalSlider_Reverb_LevelDel, &U::horizontalSlider_Reverb_PreLP,
          &U::horizontalSlider_Reverb_TimeDel, &U::horizontalSlider_Reverb_Feedback},
         SLOT(allReverbDelaySlot_vol(int))},
        {&EFF_View::modMapper, 1,
         {&U::horizontalSlider_Mod_Level, &U::horizontalSlider_Mod_DelTime, &U::horizontalSlider_Mod_Feedback,
          &U::horizontalSlider_Mod_PreHP, &U::horizontalSlider_Mod_HDamp, &U::horizontalSlider_Mod_Rate,
          &U::horizontalSlider_Mod_Depth, &U::horizontalSlider_Mod_TremShape},
         SLOT(allModeFxSlot_vol(int))},
    };
    for (const MapperRow &row : mappers) {
        QSignalMapper *mapper = this->*row.mapper;
        int id = row.firstId;
        for (Slider s : row.sliders) {
            // Each valueChanged goes to the mapper's map(), which emits mapped with that slider's
            // id.
            mapper->setMapping(ui->*s, id++);
            connect(ui->*s, SIGNAL(valueChanged(int)), mapper, SLOT(map()));
        }
        connect(mapper, SIGNAL(mapped(int)), this, row.slot);
    }
}

// The four button groups with their ids.
void EFF_View::groupButtons()
{
    struct GroupRow {
        QButtonGroup *EFF_View::*group;
        std::initializer_list<std::pair<int, Button>> buttons;
        const char *slot;
    };
    eqButtons = new QButtonGroup();
    blockSwitches = new QButtonGroup();
    distortionTypes = new QButtonGroup();
    wahTypes = new QButtonGroup();
    // EQ ids come from SwitchId and select rows of kEqSwitches. Block switches 0 to 4 and the type
    // buttons 0 to 6 and 0 to 1 are indexes passed on to the block section.
    const GroupRow groups[] = {
        {&EFF_View::eqButtons,
         {{SwitchId::EqSwitch, ui->toolButton_eq_sw}, {SwitchId::FxShelf1, ui->toolButton_ls1},
          {SwitchId::FxShelf5, ui->toolButton_ls5}, {SwitchId::FxPass1, ui->toolButton_pass1},
          {SwitchId::FxPass5, ui->toolButton_pass5}},
         SLOT(allButtonSlot_SW(int))},
        {&EFF_View::blockSwitches,
         {{0, ui->toolButton_WahWah_SW}, {1, ui->toolButton_Distortion_SW}, {2, ui->toolButton_Pitch_SW},
          {3, ui->toolButton_Reverb_SW}, {4, ui->toolButton_Mode_SW}},
         SLOT(allButtonSlot_Mode_SW(int))},
        {&EFF_View::distortionTypes,
         {{0, ui->radioButton_Raw}, {1, ui->radioButton_Hyperbolic}, {2, ui->radioButton_Tubel1},
          {3, ui->radioButton_Tubel2}, {4, ui->radioButton_Tubel3}, {5, ui->radioButton_Parabolic1},
          {6, ui->radioButton_Parabolic2}},
         SLOT(CheckBoxSlot_Mode(int))},
        {&EFF_View::wahTypes, {{0, ui->radioButton_LPF}, {1, ui->radioButton_BPF}}, SLOT(CheckBoxSlot_Type(int))},
    };
    for (const GroupRow &row : groups) {
        QButtonGroup *group = this->*row.group;
        for (const auto &entry : row.buttons)
            group->addButton(entry.second, entry.first);
        // buttonClicked(int) passes the id given in addButton.
        connect(group, SIGNAL(buttonClicked(int)), this, row.slot);
    }
}

EFF_View::~EFF_View()
{
    // The groups and mappers have no parent; they go with the page.
    delete eqButtons;
    delete blockSwitches;
    delete wahTypes;
    delete distortionTypes;
    delete sendMapper;
    delete wahMapper;
    delete distortionMapper;
    delete pitchMapper;
    delete reverbMapper;
    delete modMapper;
    // ui goes last, after the groups and mappers that refer to its widgets.
    delete ui;
}

FxRecord *EFF_View::record() const
{
    // Null while effectIndex is outside 0 to kFxChannels - 1, which the callers read as no module
    // shown.
    if (effectIndex < 0 || effectIndex >= kFxChannels)
        return nullptr;
    return &fxRecords[effectIndex];
}

void EFF_View::sendPair(int type, int kind, int extra)
{
    // Effect index 0 sends on channel kFirstFxChannel, index 1 on the next channel, and so on.
    const int ch = effectIndex + kFirstFxChannel;
    CommandPair::send(this, &EFF_View::CommunicationWrite, type, ch, kind, extra);
}

// ---- loading a module ------------------------------------------------------

void EFF_View::showChannel(int ch)
{
    // Lowered before anything loads. A channel outside the effect range returns with ready still
    // down and the previous index kept.
    ready = false;
    setFocus(Qt::OtherFocusReason);
    if (ch < kFirstFxChannel || ch >= kFirstFxChannel + kFxChannels)
        return;
    effectIndex = ch - kFirstFxChannel;
    // The range check above makes record() non-null here.
    const FxRecord &r = *record();
    eq.bind(record());
    eq.takeChart(); // cut handles enabled and shown

    SetFxIDText();
    ui->tabWidget->setCurrentIndex(0);
    ui->label_title->setText(QLabel::tr("效果通道%1").arg(ch - 33));
    refreshFxParams();

    // The band 1 and 5 shapes come from the record; the rest of the curve block is what the EQ
    // section holds.
    EqCurveBlock block = eq.curve();
    block.shape[0] = r.band1Shape;
    block.shape[4] = r.band5Shape;
    eq.putCurve(block); // drawing stays off until the end
    // Styles the button from the record's switch and returns the bypass state for the graph.
    const int bypass = AllData::SetEqSwitchStyle(r.eqSwitch, ui->toolButton_eq_sw);
    // shownChart is null when the page does not hold the graph, and then every graph call is
    // skipped.
    if (Chartview *c = eq.shownChart())
        c->setBypass(bypass);
    eq.showBands();
    // Only bands 1 and 5 (indexes 0 and 4) have shape switches.
    for (int band : {0, 4}) {
        showShapeLooks(band);
        if (Chartview *c = eq.shownChart())
            c->setBandShape(band, band == 0 ? r.band1Shape : r.band5Shape);
    }
    eq.showCuts();
    showSends();
    // Drawing resumes only after every part is loaded; then ready lets the slots send again.
    eq.endDrawing();
    ready = true;
}

void EFF_View::refreshFromData()
{
    // Reloads only the EQ from the record; sends and effect blocks are left as they are.
    const FxRecord *r = record();
    if (!r)
        return; // no module shown yet
    ready = false;
    // The graph is shared by every page: only the page on show loads onto it.
    Chartview *c = isHidden() ? nullptr : eq.shownChart();
    if (c) {
        EqCurveBlock block = c->curveBlock();
        const EqCurveBlock fresh = eq.curve();
        // Each band takes its frequency, gain and Q from the EQ section. Shapes are cleared, and
        // only bands 0 and 4 take theirs from the record. The rest of the graph's block is kept.
        for (int b = 0; b < 5; ++b) {
            block.freq[b] = fresh.freq[b];
            block.gain[b] = fresh.gain[b];
            block.q[b] = fresh.q[b];
            block.shape[b] = 0;
        }
        block.shape[0] = r->band1Shape;
        block.shape[4] = r->band5Shape;
        block.lowCutFreq = fresh.lowCutFreq;
        block.highCutFreq = fresh.highCutFreq;
        block.lowCutType = fresh.lowCutType;
        block.highCutType = fresh.highCutType;
        block.bandCount = 5;
        eq.putCurve(block);
    }
    eq.showBands();
    ui->comboBox_L->setCurrentIndex(r->lowCutType);
    ui->comboBox_H->setCurrentIndex(r->highCutType);
    showShapeLooks(0);
    showShapeLooks(4); // both pairs follow the record, not only band 1
    eq.updateCutLabels();
    ready = false;
    // endDrawing runs only when the curve went onto the graph.
    if (c)
        eq.endDrawing();
    const int bypass = AllData::SetEqSwitchStyle(r->eqSwitch, ui->toolButton_eq_sw);
    if (c)
        c->setBypass(bypass);
    ready = true;
}

void EFF_View::onParamInit()
{
    // Effect data may arrive before any module has been shown.
    if (!record())
        return;
    ready = false;
    // Reloads the preset name, the dialog highlight and the blocks first, then the EQ.
    refreshFxParams();
    refreshFromData();
    ready = true;
}

void EFF_View::showShapeLooks(int band)
{
    const FxRecord *r = record();
    // Other bands have no shape buttons and are ignored.
    if (!r || (band != 0 && band != 4))
        return;
    if (band == 0)
        PageLooks::setShape(ui->toolButton_ls1, ui->toolButton_pass1, r->band1Shape);
    else
        PageLooks::setShape(ui->toolButton_ls5, ui->toolButton_pass5, r->band5Shape);
}

void EFF_View::showSends()
{
    // Each showSend sets a slider, whose valueChanged reaches allSliderSlot_Vol; showChannel keeps
    // ready down, so nothing is sent.
    for (int id = 0; id < kSendCount; ++id)
        showSend(id);
}

void EFF_View::setSynchronized(int, int, int, int, int, int, int)
{
}

// ---- language --------------------------------------------------------------

void EFF_View::retranslateView()
{
    // Switch and preset texts are redone only when a module is shown.
    if (const FxRecord *r = record()) {
        AllData::SetEqSwitchStyle(r->eqSwitch, ui->toolButton_eq_sw);
        blocks.showSwitches();
        SetFxIDText();
    }
    // A new menu carries the action texts in the new language.
    buildSaveMenu();

    // Before any module is shown, the title counts as module 1; index 2 shows as 3.
    const int module = (effectIndex < 0 ? 0 : effectIndex) + 1;
    ui->label_title->setText(QLabel::tr("效果通道%1").arg(module));
    const std::pair<QLabel *, const char *> before[] = {
        {ui->label_T_EQ, QT_TRANSLATE_NOOP("QLabel", "均衡器")},
        {ui->label_T_SEND, QT_TRANSLATE_NOOP("QLabel", "音量派送")},
    };
    for (const auto &t : before)
        t.first->setText(QLabel::tr(t.second));
    retranslateSendAndBandCaptions();
    ui->toolButton_Save->setText(QLabel::tr("效果保存"));
    ui->label_FxMode_T->setText(QLabel::tr("效果模式"));
    loadFxMode->retranslateView();
    // Group labels 1 to 4 are built from one translated word and their number.
    QLabel *const subs[4] = {ui->label_T_SUB1, ui->label_T_SUB2, ui->label_T_SUB3, ui->label_T_SUB4};
    for (int i = 0; i < 4; ++i)
        subs[i]->setText(QLabel::tr("编组") + QString::number(i + 1) + QString::fromUtf8("："));
    ui->label_T_MAIN->setText(QLabel::tr("主输出："));
    ui->label_T_HPF->setText(QLabel::tr("高通："));
    ui->label_T_LPF->setText(QLabel::tr("低通："));
}

// ---- presets on the page ---------------------------------------------------

QString EFF_View::fxPresetName(int id)
{
    // Ids outside 1 to 20 fall back to the name of id 1.
    if (id < 1 || id > kUserPresets)
        id = 1;
    return QLabel::tr(kFactoryPresetNames[id - 1]);
}

void EFF_View::SetFxIDText()
{
    const FxRecord *r = record();
    if (!r)
        return;
    const int id = r->presetId;
    // Ids above 20 are user presets, so id 25 reads as user 5. Ids 1 to 20 take their factory
    // name, and any other id takes the name of id 1.
    ui->toolButton_LoadMode->setText(id > kUserPresets ? QLabel::tr("用户 - %1").arg(id - kUserPresets)
                                                       : fxPresetName(id));
}

void EFF_View::buildSaveMenu()
{
    // A language change rebuilds the menu: the old menu and mapper go.
    QMenu *oldMenu = saveMenuObject;
    QSignalMapper *oldMapper = saveMapper;
    // The new menu is set on the button before the old menu and its mapper are deleted, so the
    // button never holds a deleted menu.
    saveMenuObject = new QMenu(this);
    saveMapper = new QSignalMapper(this);
    // User-k maps to id k + 20, so User-1 sends 21 and User-20 sends 40.
    for (int k = 1; k <= kUserPresets; ++k)
        mapSaveAction(saveMenuObject->addAction(QLabel::tr("User-%1").arg(k)), saveMapper, k + kUserPresets);
    mapSaveAction(saveMenuObject->addAction(QLabel::tr("导出到电脑")), saveMapper, kExportId);
    connect(saveMapper, SIGNAL(mapped(int)), this, SLOT(SaveMenu_slot(int)));
    ui->toolButton_Save->setMenu(saveMenuObject);
    ui->toolButton_Save->setPopupMode(QToolButton::InstantPopup);
    delete oldMenu;
    delete oldMapper;
}

void EFF_View::mapSaveAction(QAction *action, QSignalMapper *mapper, int id)
{
    mapper->setMapping(action, id);
    connect(action, SIGNAL(triggered(bool)), mapper, SLOT(map()));
}

void EFF_View::SaveMenu_slot(int id)
{
    // Nothing is stored or exported while the link is down.
    if (!CommandQueue::shared().isLinkUp()) {
        QMessageBox::warning(this, appTitle, QLabel::tr("请先连接到设备!"), QMessageBox::Ok);
        return;
    }
    if (!record())
        return;
    // Menu ids 21 to 40 send a store command with the id as its kind and -1 as extra. Id 50
    // exports to a file, and any other id does nothing.
    if (id <= 2 * kUserPresets) {
        sendPair(ParamType::FxStore, id, -1);
    } else if (id == kExportId) {
        exportPreset();
    }
}

void EFF_View::exportPreset()
{
    const QString name =
        SaveFileDialog::askName(this, QLabel::tr("保存数据"), QStringLiteral("Data"), tr("Text Files(*.fx)"));
    // An empty name ends the export without writing anything.
    if (name.isEmpty())
        return;
    // Writes kFxPresetSize bytes of the packed preset to the chosen file.
    FileExport::writeAndReport(this, name, AllData::PackFxPreset(), kFxPresetSize);
}

void EFF_View::on_toolButton_LoadMode_clicked()
{
    // The preset dialog opens only while the link is up.
    if (CommandQueue::shared().isLinkUp())
        loadFxMode->exec();
    else
        QMessageBox::warning(this, appTitle, QLabel::tr("请先连接到设备!"), QMessageBox::Ok);
}

void EFF_View::refreshFxParams()
{
    // Preset name, then the dialog highlight, then every effect block from the record.
    SetFxIDText();
    loadFxMode->highlightPreset();
    blocks.refresh();
}

// ============================================================================
// Equaliser, filters and sends. The EQ section (EqPage) does the band and cut
// work; the slots forward to it.
// ============================================================================

namespace {

// The send sliders by mapper id, with their labels and what they send.
struct SendRow {
    // Slider and label members of one send, with the command type and kind that a change to it
    // sends.
    DSlider *Ui_EFF_View::*slider;
    QLabel *Ui_EFF_View::*label;
    int type;
    int kind;
};
const SendRow kSends[] = {
    {&Ui_EFF_View::horizontalSlider_MAIN_VOL_SEND, &Ui_EFF_View::label_MAIN_VOL_SEND, ParamType::SendL, 0},
    {&Ui_EFF_View::horizontalSlider_AUX1_VOL_SEND, &Ui_EFF_View::label_AUX1_VOL, ParamType::AuxSend, 0},
    {&Ui_EFF_View::horizontalSlider_AUX2_VOL_SEND, &Ui_EFF_View::label_AUX2_VOL, ParamType::AuxSend, 1},
    {&Ui_EFF_View::horizontalSlider_AUX3_VOL_SEND, &Ui_EFF_View::label_AUX3_VOL, ParamType::AuxSend, 2},
    {&Ui_EFF_View::horizontalSlider_AUX4_VOL_SEND, &Ui_EFF_View::label_AUX4_VOL, ParamType::AuxSend, 3},
    {&Ui_EFF_View::horizontalSlider_AUX5_VOL_SEND, &Ui_EFF_View::label_AUX5_VOL, ParamType::AuxSend, 4},
    {&Ui_EFF_View::horizontalSlider_SUB_VOL_SEND_1, &Ui_EFF_View::label_SUB_VOL_1, ParamType::SubSend, 0},
    {&Ui_EFF_View::horizontalSlider_SUB_VOL_SEND_2, &Ui_EFF_View::label_SUB_VOL_2, ParamType::SubSend, 1},
    {&Ui_EFF_View::horizontalSlider_SUB_VOL_SEND_3, &Ui_EFF_View::label_SUB_VOL_3, ParamType::SubSend, 2},
    {&Ui_EFF_View::horizontalSlider_SUB_VOL_SEND_4, &Ui_EFF_View::label_SUB_VOL_4, ParamType::SubSend, 3},
};
// The table must keep one row for each send mapper id, 0 to 9.
static_assert(sizeof kSends / sizeof kSends[0] == 10, "ten sends");

// The record field of send id 0-9.
int32_t &sendLevel(FxRecord &r, int id)
{
    // Id 0 is the main send, 1 to 5 are aux sends 0 to 4, and 6 to 9 are group sends 0 to 3. For
    // example, id 3 gives auxSend[2] and id 7 gives subSend[1].
    return id == 0 ? r.toMain : id <= 5 ? r.auxSend[id - 1] : r.subSend[id - 6];
}

// The EQ button group: what each id writes (-1: toggles the EQ switch) and
// sends.
struct EqSwitchRow {
    int id;
    int32_t FxRecord::*field;
    int value;
    int type;
};
// Shelf buttons write 127 and pass buttons write 0 into the same shape field of band 1 or 5.
const EqSwitchRow kEqSwitches[] = {
    {SwitchId::EqSwitch, &FxRecord::eqSwitch, -1, ParamType::EqSwitch},
    {SwitchId::FxShelf1, &FxRecord::band1Shape, 127, ParamType::Band1Shape},
    {SwitchId::FxShelf5, &FxRecord::band5Shape, 127, ParamType::Band5Shape},
    {SwitchId::FxPass1, &FxRecord::band1Shape, 0, ParamType::Band1Shape},
    {SwitchId::FxPass5, &FxRecord::band5Shape, 0, ParamType::Band5Shape},
};

} // namespace

void EFF_View::on_lineEdit_EQ_DB5_editingFinished()
{
    qDebug() << "on_lineEdit_EQ_DB5_editingFinished";
    // Band 5's gain is index 4 in the EQ section.
    eq.bandGainTyped(4);
}

void EFF_View::allButtonSlot_SW(int id)
{
    // Only a click gets here, so the ready flag is not asked.
    FxRecord *r = record();
    if (!r)
        return;
    // Only the row with the clicked id acts; an unknown id changes nothing.
    for (const EqSwitchRow &row : kEqSwitches) {
        if (row.id != id)
            continue;
        int32_t &field = r->*row.field;
        // The EQ switch toggles: 0 becomes 1, and any other value becomes 0.
        field = row.value >= 0 ? row.value : (field == 0 ? 1 : 0);
        // Sent before the buttons are restyled from the record.
        sendPair(row.type, -1);
        showSwitch(id);
        return;
    }
}

void EFF_View::showSwitch(int id)
{
    const FxRecord *r = record();
    if (!r)
        return;
    Chartview *c = eq.shownChart();
    if (id == SwitchId::EqSwitch) {
        const int bypass = AllData::SetEqSwitchStyle(r->eqSwitch, ui->toolButton_eq_sw);
        if (c)
            c->setBypass(bypass != 0);
        return;
    }
    // Shelf and pass ids map to band index 0 or 4; any other id stops here.
    const int band = (id == SwitchId::FxShelf1 || id == SwitchId::FxPass1)   ? 0
                     : (id == SwitchId::FxShelf5 || id == SwitchId::FxPass5) ? 4
                                                                             : -1;
    if (band < 0)
        return;
    showShapeLooks(band);
    // The changed band becomes the selected one.
    eq.select(band);
    if (c)
        c->setBandShape(band, band == 0 ? r->band1Shape : r->band5Shape);
}

void EFF_View::allSliderSlot_Vol(int id)
{
    FxRecord *r = record();
    // Nothing happens while loading or with no module shown, and ids outside the ten sends are
    // ignored.
    if (!ready || !r || id < 0 || id >= kSendCount)
        return;
    int32_t &level = sendLevel(*r, id);
    // The record is written first; the label then shows the stored level.
    level = (ui->*kSends[id].slider)->value();
    AllData::SetLevelLabel(ui->*kSends[id].label, level);
    sendPair(kSends[id].type, kSends[id].kind);
}

void EFF_View::showSend(int id)
{
    FxRecord *r = record();
    if (!r || id < 0 || id >= kSendCount)
        return;
    // Setting the slider raises valueChanged into allSliderSlot_Vol, which sends only when ready
    // is up.
    const int level = sendLevel(*r, id);
    (ui->*kSends[id].slider)->setValue(level);
    AllData::SetLevelLabel(ui->*kSends[id].label, level);
}

// Graph calls and typed values pass straight to the EQ section.
void EFF_View::showBandGain(int band, float db) { eq.showBandGain(band, db); }
void EFF_View::showBandFreq(int band, float hz) { eq.showBandFreq(band, hz); }
void EFF_View::showBandQ(int band, float q) { eq.showBandQ(band, q); }
void EFF_View::applyBandGain(int band, bool toChart) { eq.applyBandGain(band, toChart); }
void EFF_View::applyBandFreq(int band, int hz, bool toChart) { eq.applyBandFreq(band, hz, toChart); }
void EFF_View::applyBandQ(int band, float q, bool toChart) { eq.applyBandQ(band, q, toChart); }

// ============================================================================
// Effect blocks. The block section (FxBlockSection) holds the tables and does
// the work; the slots forward to it.
// ============================================================================

void EFF_View::allButtonSlot_Mode_SW(int id) { blocks.switchClicked(id); }
// Type buttons and block sliders pass their ids to the block section, together with the block they
// belong to.
void EFF_View::CheckBoxSlot_Mode(int id) { blocks.typeClicked(FxBlockSection::Distortion, id); }
void EFF_View::CheckBoxSlot_Type(int id) { blocks.typeClicked(FxBlockSection::WahWah, id); }
void EFF_View::allWahWahSlot_vol(int id) { blocks.paramMoved(FxBlockSection::WahWah, id); }
void EFF_View::allDistortionSlot_vol(int id) { blocks.paramMoved(FxBlockSection::Distortion, id); }
void EFF_View::allPitchShiftSlot_vol(int id) { blocks.paramMoved(FxBlockSection::Pitch, id); }
void EFF_View::allReverbDelaySlot_vol(int id) { blocks.paramMoved(FxBlockSection::ReverbDelay, id); }
void EFF_View::allModeFxSlot_vol(int id) { blocks.paramMoved(FxBlockSection::ModFx, id); }
// A new algorithm index goes to the block section for reverb/delay or for the modulation block.
void EFF_View::on_comboBox_Reverb_currentIndexChanged(int index) { blocks.algorithmChosen(FxBlockSection::ReverbDelay, index); }
void EFF_View::on_comboBox_Mode_currentIndexChanged(int index) { blocks.algorithmChosen(FxBlockSection::ModFx, index); }
// Label and default updates go to the block section for the given block and algorithm.
void EFF_View::updateFxLabels(int block, int algorithm) { blocks.updateLabels(block, algorithm); }
void EFF_View::applyAlgorithmDefaults(int block, int algorithm) { blocks.applyAlgorithmDefaults(block, algorithm); }
void EFF_View::checkWahType(int type) { blocks.checkType(FxBlockSection::WahWah, type); }
void EFF_View::checkDistortionType(int type) { blocks.checkType(FxBlockSection::Distortion, type); }
