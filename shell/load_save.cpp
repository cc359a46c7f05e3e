/*
 * A dialog that recalls or stores the mixer's scenes, with one button per scene slot and one for a
 * file on the computer. The mode set before showing decides whether a click recalls or stores a
 * slot, or imports or exports a file, and every click then closes the dialog. Scene commands go
 * out through CommandPair with CommunicationWrite, and an imported block is kept in sceneBuffer.
 * Pressing and dragging with the left button moves the dialog.
 */
#include "load_save.h"
#include "load_saveform.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QShowEvent>

#include "alldata.h"
#include "commandpair.h"
#include "fileexport.h"
#include "globals.h"
#include "savefiledialog.h"

namespace {

// These are the values of mode: recall loads from a slot or a file, and store saves to one. With
// any other mode, a click only closes the dialog.
constexpr int kRecallMode = 100;
constexpr int kStoreMode = 200;
constexpr int kSceneCount = Ui_Load_Save::kSceneCount;
// This is the computer button's index in modeButton and Mode, kept apart from every scene index.
constexpr int kPcButton = 100;
// This is the linkPartner value for an input with no partner.
constexpr int kNotLinked = 100;

// Orange text on a transparent background marks the last recalled scene.
const char kHighlightStyle[] =
    "QPushButton{border:1px solid rgb(40,40,40);border-radius:3px;color:rgb(255,127,39);"
    "background-color:rgba(83, 26, 26, 0);}\n"
    "QPushButton:hover{color:rgb(255,255,255);}\n"
    "QPushButton:pressed{border:1px solid rgb(180,180,180);}";

QString sceneFilter()
{
    return Load_Save::tr("Wexan Files(*.wx)");
}

} // namespace

Load_Save::Load_Save(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::Load_Save)
    , dragging(false)
    , dragOffset(0, 0)
    , mode(kRecallMode)
    , highlightedScene(-1)
{
    // Window flags first: changed on a built form, they make the dialog a
    // new window and polish all of its widgets again.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->setupUi(this);
    for (int i = 0; i <= kPcButton; ++i) {
        QPushButton *button = modeButton(i);
        // Each click calls Mode with that button's index directly, inside the click's own call.
        connect(button, &QPushButton::clicked, button, [this, i]() { Mode(i); }, Qt::DirectConnection);
    }
}

Load_Save::~Load_Save()
{
    delete ui;
}

void Load_Save::setMode(int m)
{
    mode = m;
}

void Load_Save::retranslate()
{
    for (int i = 0; i < kSceneCount; ++i)
        modeButton(i)->setText(QLabel::tr("模式 %1").arg(i + 1));
}

QPushButton *Load_Save::modeButton(int i) const
{
    if (i == kPcButton)
        return ui->Mode_PC;
    if (i < 0 || i >= kSceneCount)
        return nullptr;
    return ui->sceneButtons[i];
}

void Load_Save::showEvent(QShowEvent *event)
{
    // lastScene counts from 1. The highlight moves from the previously marked button to this one,
    // so only one button is marked at a time.
    if (lastScene >= 1 && lastScene <= kSceneCount) {
        if (highlightedScene != -1) {
            if (QPushButton *old = modeButton(highlightedScene - 1))
                old->setStyleSheet(QString());
        }
        highlightedScene = lastScene;
        modeButton(highlightedScene - 1)->setStyleSheet(QLatin1String(kHighlightStyle));
    }
    // The title and the computer button's text follow the mode, so setMode has to be called before
    // the dialog is shown.
    if (mode == kRecallMode) {
        setWindowTitle(QLabel::tr("调用"));
        ui->Mode_PC->setText(QLabel::tr("从电脑导入"));
    } else if (mode == kStoreMode) {
        setWindowTitle(QLabel::tr("保存"));
        ui->Mode_PC->setText(QLabel::tr("导出到电脑"));
    }
    QDialog::showEvent(event);
}

void Load_Save::Mode(int id)
{
    // A scene id goes out as id + 1, so the first button recalls scene 1. Only a recall updates
    // lastScene for the next highlight.
    if (mode == kRecallMode && id >= 0 && id < kSceneCount) {
        lastScene = id + 1;
        sendSceneCommand(CommandByte::RecallScene, id + 1);
    } else if (mode == kRecallMode && id == kPcButton) {
        importScene();
    } else if (mode == kStoreMode && id >= 0 && id < kSceneCount) {
        sendSceneCommand(CommandByte::StoreScene, id + 1);
    } else if (mode == kStoreMode && id == kPcButton) {
        exportScene();
    }
    // The dialog closes after every click, including a click that matched no case.
    close();
}

void Load_Save::sendSceneCommand(int command, int scene)
{
    CommandPair::send(this, &Load_Save::CommunicationWrite, ParamType::Command, command, scene);
}

void Load_Save::importScene()
{
    const QString name = QFileDialog::getOpenFileName(this, QLabel::tr("打开数据"), QStringLiteral("data"),
                                                      sceneFilter());
    if (name.isEmpty())
        return;

    // The size is checked before anything is read: a file of another size
    // (or a pipe or device, which would block or never end) is not a scene.
    QByteArray block;
    const QFileInfo info(name);
    if (info.isFile() && info.size() == kSceneBlockSize) {
        QFile file(name);
        // Reading one byte more than a block means a file that grew after the size check comes
        // back too long.
        if (file.open(QIODevice::ReadOnly))
            block = file.read(kSceneBlockSize + 1);
    }
    // Every field takes any byte, as the mixer itself may send it.
    if (!AllData::IsScene(block)) {
        // A refused file leaves nothing that a late acknowledgement could
        // apply over the records.
        sceneBuffer.clear();
        QMessageBox::information(this, appTitle, QLabel::tr("数据错误，请核对数据!"), QMessageBox::Ok);
        return;
    }

    // The accepted block is kept, and each mono input's link is cleared before the scene command
    // goes out.
    sceneBuffer = block;
    for (int ch = 0; ch < kMonoInputs; ++ch)
        inputRecords[ch].linkPartner = kNotLinked;
    CommandPair::send(this, &Load_Save::CommunicationWrite, ParamType::Scene, 0xFF, 0x32);
}

void Load_Save::exportScene()
{
    // An empty name means the dialog was cancelled, so nothing is written.
    const QString name = SaveFileDialog::askName(this, QLabel::tr("保存数据"), QStringLiteral("data"), sceneFilter());
    if (name.isEmpty())
        return;

    // The packed scene goes to FileExport::writeAndReport together with the size it must have.
    FileExport::writeAndReport(this, name, AllData::PackScene(), kSceneBlockSize);
}

void Load_Save::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    dragging = true;
    // The offset is the cursor's distance from the window's corner. For example, a window at
    // (100,100) clicked at (130,110) keeps (30,10), so the cursor at (200,200) places the window
    // at (170,190).
    dragOffset = event->globalPos() - pos();
    event->accept();
}

void Load_Save::mouseMoveEvent(QMouseEvent *event)
{
    // The window moves only while a button is held, and it keeps the offset taken at the press.
    if (dragging && event->buttons() != Qt::NoButton) {
        move(event->globalPos() - dragOffset);
        event->accept();
    }
}

void Load_Save::mouseReleaseEvent(QMouseEvent *event)
{
    Q_UNUSED(event);
    // Releasing any button ends the drag.
    dragging = false;
}
