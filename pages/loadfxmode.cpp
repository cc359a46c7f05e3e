#include "loadfxmode.h"
#include "loadfxmodeform.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHideEvent>
#include <QLabel>
#include <QMessageBox>
#include <QShowEvent>

#include <memory>

#include "alldata.h"
#include "commandpair.h"
#include "globals.h"

namespace {

constexpr int kPresetCount = 40;
constexpr int kFactoryPresets = 20;

const char kHighlightStyle[] =
    "QPushButton{   border: 1px solid rgb(40,40,40);   border-radius: 3px;   color: rgb(255,127,39);   "
    "background-color: rgba(83, 26, 26,0);}QPushButton:hover{   color: rgb(255,255,255);}QPushButton:pressed{   "
    "border: 1px solid rgb(180,180,180);}";

// The factory buttons in preset order, with the names the dialog gives them.
struct FactoryButton {
    QPushButton *Ui_LoadFxMode::*member;
    const char *text; // context "QLabel"
};

const FactoryButton kFactoryButtons[kFactoryPresets] = {
    {&Ui_LoadFxMode::Pre_Room_1, QT_TRANSLATE_NOOP("QLabel", "房间 1")},
    {&Ui_LoadFxMode::Pre_Room2, QT_TRANSLATE_NOOP("QLabel", "房间 2")},
    {&Ui_LoadFxMode::Pre_Small_Room_1, QT_TRANSLATE_NOOP("QLabel", "小房间 1")},
    {&Ui_LoadFxMode::Pre_Small_Room_2, QT_TRANSLATE_NOOP("QLabel", "小房间 2")},
    {&Ui_LoadFxMode::Pre_Big_Room, QT_TRANSLATE_NOOP("QLabel", "大房间")},
    {&Ui_LoadFxMode::Pre_Hall_1, QT_TRANSLATE_NOOP("QLabel", "厅堂 1")},
    {&Ui_LoadFxMode::Pre_Hall_2, QT_TRANSLATE_NOOP("QLabel", "厅堂 2")},
    {&Ui_LoadFxMode::Pre_Hall3, QT_TRANSLATE_NOOP("QLabel", "厅堂 3")},
    {&Ui_LoadFxMode::Pre_Rev_Delay_1, QT_TRANSLATE_NOOP("QLabel", "混响+延时 1")},
    {&Ui_LoadFxMode::Pre_Rev_Delay_2, QT_TRANSLATE_NOOP("QLabel", "混响+延时 2")},
    {&Ui_LoadFxMode::Pre_Rev_Delay_3, QT_TRANSLATE_NOOP("QLabel", "混响+延时 3")},
    {&Ui_LoadFxMode::Pre_Rev_Delay_4, QT_TRANSLATE_NOOP("QLabel", "混响+延时 4")},
    {&Ui_LoadFxMode::Pre_Rev_Delay_5, QT_TRANSLATE_NOOP("QLabel", "混响+延时 5")},
    {&Ui_LoadFxMode::Pre_Rev_Delay_6, QT_TRANSLATE_NOOP("QLabel", "混响+延时 6")},
    {&Ui_LoadFxMode::Pre_S_Delay_Rev_1, QT_TRANSLATE_NOOP("QLabel", "双延时+混响 1")},
    {&Ui_LoadFxMode::Pre_S_Delay_Rev_2, QT_TRANSLATE_NOOP("QLabel", "双延时+混响 2")},
    {&Ui_LoadFxMode::Pre_S_Delay_Rev_3, QT_TRANSLATE_NOOP("QLabel", "双延时+混响 3")},
    {&Ui_LoadFxMode::Pre_Professional, QT_TRANSLATE_NOOP("QLabel", "专业")},
    {&Ui_LoadFxMode::Pre_Strength, QT_TRANSLATE_NOOP("QLabel", "实力")},
    {&Ui_LoadFxMode::Pre_Meeting, QT_TRANSLATE_NOOP("QLabel", "会议")},
};

QPushButton *Ui_LoadFxMode::*const kUserButtons[kPresetCount - kFactoryPresets] = {
    &Ui_LoadFxMode::Mode1, &Ui_LoadFxMode::Mode2, &Ui_LoadFxMode::Mode3, &Ui_LoadFxMode::Mode4,
    &Ui_LoadFxMode::Mode5, &Ui_LoadFxMode::Mode6, &Ui_LoadFxMode::Mode7, &Ui_LoadFxMode::Mode8,
    &Ui_LoadFxMode::Mode9, &Ui_LoadFxMode::Mode10, &Ui_LoadFxMode::Mode11, &Ui_LoadFxMode::Mode12,
    &Ui_LoadFxMode::Mode13, &Ui_LoadFxMode::Mode14, &Ui_LoadFxMode::Mode15, &Ui_LoadFxMode::Mode16,
    &Ui_LoadFxMode::Mode17, &Ui_LoadFxMode::Mode18, &Ui_LoadFxMode::Mode19, &Ui_LoadFxMode::Mode20,
};

// The record of the module the dialog works on; null unless currentChannel
// is an effect module.
FxRecord *moduleRecord()
{
    return AllData::FxRecordOf(currentChannel);
}

} // namespace

LoadFxMode::LoadFxMode(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::LoadFxMode)
    , highlighted(-1)
    , shown(false)
{
    // Window flags first: changed on a built form, they make the dialog a
    // new window and give all of its widgets their style again.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->setupUi(this);
    for (int i = 0; i < kPresetCount; ++i) {
        QPushButton *button = presetButton(i);
        connect(button, &QPushButton::clicked, button, [this, i]() { Mode(i); }, Qt::DirectConnection);
    }
    connect(ui->Mode_PC, SIGNAL(clicked()), this, SLOT(DownloadFromPC()));
}

LoadFxMode::~LoadFxMode()
{
    delete ui;
}

QPushButton *LoadFxMode::presetButton(int i) const
{
    if (i >= 0 && i < kFactoryPresets)
        return ui->*kFactoryButtons[i].member;
    if (i >= kFactoryPresets && i < kPresetCount)
        return ui->*kUserButtons[i - kFactoryPresets];
    return nullptr;
}

void LoadFxMode::Mode(int i)
{
    FxRecord *r = moduleRecord();
    if (!r || !presetButton(i))
        return;
    r->presetId = uint8_t(i + 1);
    CommandPair::send(this, &LoadFxMode::CommunicationWrite, ParamType::FxPreset, currentChannel);
    emit SetFxIDText();
    shown = false;
    QMessageBox::about(nullptr, appTitle, QLabel::tr("调用完成!"));
    close();
}

void LoadFxMode::DownloadFromPC()
{
    if (moduleRecord())
        import();
    close();
}

void LoadFxMode::import()
{
    const QString name = QFileDialog::getOpenFileName(this, QLabel::tr("打开数据"), QStringLiteral("Data"),
                                                      tr("Text Files(*.fx)"));
    if (name.isEmpty())
        return;

    // Only a plain file of the preset's size is read (a pipe or a device
    // could block or never end), and at most one byte more than a preset,
    // so a file that grew meanwhile is still refused.
    QByteArray block;
    const QFileInfo info(name);
    if (info.isFile() && info.size() == kFxPresetSize) {
        const std::unique_ptr<QFile> file(AllData::OpenFile(name));
        if (file->isOpen())
            block = file->read(kFxPresetSize + 1);
        file->close();
    }
    // A file of the right size that holds no preset section would change
    // nothing: it is refused like any other wrong file, and nothing is sent.
    if (block.size() != kFxPresetSize || !AllData::IsFxPreset(block)) {
        QMessageBox::information(this, appTitle, QLabel::tr("数据错误，请核对数据!"), QMessageBox::Ok,
                                 QMessageBox::NoButton);
        return;
    }

    AllData::UnpackFxPreset(block);
    emit updateEffData();
    CommandPair::send(this, &LoadFxMode::CommunicationWrite, ParamType::FxImport, 0xFF, 0x43, currentChannel);
    QMessageBox::about(nullptr, appTitle, QLabel::tr("数据调用完成!"));
}

void LoadFxMode::highlightPreset()
{
    const FxRecord *r = moduleRecord();
    if (!shown || !r)
        return;
    const int id = r->presetId;
    if (id < 1 || id > kPresetCount)
        return;
    if (QPushButton *old = presetButton(highlighted - 1))
        old->setStyleSheet(QString());
    highlighted = id;
    presetButton(id - 1)->setStyleSheet(QString::fromLatin1(kHighlightStyle));
}

void LoadFxMode::retranslateView()
{
    setWindowTitle(QLabel::tr("效果模式"));
    ui->groupBox_2->setTitle(QLabel::tr("预置模式调用"));
    ui->groupBox->setTitle(QLabel::tr("用户模式调用"));
    for (int i = 0; i < kFactoryPresets; ++i)
        presetButton(i)->setText(QLabel::tr(kFactoryButtons[i].text));
    for (int i = kFactoryPresets; i < kPresetCount; ++i)
        presetButton(i)->setText(QLabel::tr("用户 - %1").arg(i - 19));
    ui->Mode_PC->setText(QLabel::tr("从电脑导入"));
}

void LoadFxMode::showEvent(QShowEvent *event)
{
    Q_UNUSED(event);
    shown = true;
    highlightPreset();
}

void LoadFxMode::closeEvent(QCloseEvent *event)
{
    Q_UNUSED(event);
    shown = false;
}

void LoadFxMode::hideEvent(QHideEvent *event)
{
    // Esc and reject() hide the dialog without a close event: whatever way
    // it goes, it no longer counts as shown.
    shown = false;
    QDialog::hideEvent(event);
}
