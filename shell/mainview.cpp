/*
 * MainView shows one channel page at a time in a stacked layout: seven pages draw on one shared EQ
 * chart, beside an input strip and an output strip with mute, PFL, fader and meters. A channel
 * reaches the strips through showChannel, the two selectors or the enter buttons; each loads the
 * strip fields from the AllData records and turns the stack to the channel's page. Strip edits
 * write the record (and a link partner's) and leave as command pairs through CommunicationWrite.
 * Mixer updates arrive in setSynchronized. The ready flag stays false while code moves the
 * sliders, so those moves send nothing back.
 */
#include "mainview.h"

#include <QEvent>
#include <QPointer>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QStackedLayout>

#include "alldata.h"
#include "commandpair.h"

#include "auxoutputview.h"
#include "digitalview.h"
#include "dlistview.h"
#include "eff_view.h"
#include "globals.h"
#include "inputview.h"
#include "itemdelegate.h"
#include "mainoutputview.h"
#include "outputview.h"
#include "pagelooks.h"
#include "stereoview.h"
#include "mainviewform.h"

namespace {
// Output selector index to channel: 0 is the main output, index n from 1 up is kFirstOutputChannel
// + n - 1, so index 3 gives kFirstOutputChannel + 2.
int outputIndexToChannel(int index)
{
    return index == 0 ? kMainChannel : kFirstOutputChannel + index - 1;
}
// Inverse of the above; every channel at or above kMainChannel maps to index 0.
int outputChannelToIndex(int ch)
{
    return ch >= kMainChannel ? 0 : ch - kFirstOutputChannel + 1;
}
} // namespace

MainView::MainView(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::MainView)
{
    ui->setupUi(this);

    // setView moves the view into the combo's popup container, so its parent is that container;
    // the container is made frameless and translucent, and the check covers a view with no parent.
    for (QComboBox *combo : {static_cast<QComboBox *>(ui->comboBox_INCH), static_cast<QComboBox *>(ui->comboBox_OUTCH)}) {
        auto *view = new DListView();
        combo->setView(view);
        if (QWidget *popup = view->parentWidget()) {
            popup->setAttribute(Qt::WA_TranslucentBackground);
            popup->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
        }
        view->setStyleSheet(QString::fromLatin1(PageLooks::kComboPopup));
        combo->setItemDelegate(new ItemDelegate());
    }

    // -1 means no channel on that strip yet; showChannel puts defaults in its place.
    outputStripChannel = -1;
    inputStripChannel = -1;
    ready = true;

    // All seven pages share this one chart; the chart's signals come here first and go to the page
    // of the side on show.
    Chartview *chart = ui->widget_EQ_View;
    inputView = new InputView(chart, ui->widget_control);
    stereoView = new StereoView(chart, ui->widget_control);
    digitalView = new DigitalView(chart, ui->widget_control);
    effView = new EFF_View(chart, ui->widget_control);
    mainOutputView = new MainOutputView(chart, ui->widget_control);
    outputView = new OutputView(chart, ui->widget_control);
    auxOutputView = new AuxOutputView(chart, ui->widget_control);

    // The stack's order follows the list below, and the first page added, the input page, is
    // current until a page is turned.
    pageLayout = new QStackedLayout(ui->widget_control);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    const QList<QWidget *> pages = {inputView, stereoView, digitalView, effView,
                                    mainOutputView, outputView, auxOutputView};
    for (QWidget *page : pages)
        pageLayout->addWidget(page);

    // Only these three pages forward interfaceEnabled.
    connect(inputView, SIGNAL(interfaceEnabled(bool)), this, SIGNAL(interfaceEnabled(bool)));
    connect(outputView, SIGNAL(interfaceEnabled(bool)), this, SIGNAL(interfaceEnabled(bool)));
    connect(auxOutputView, SIGNAL(interfaceEnabled(bool)), this, SIGNAL(interfaceEnabled(bool)));
    for (QWidget *page : pages)
        connect(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)), this, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
    connect(chart, SIGNAL(valueChange(GEQ_Param)), this, SLOT(EQ_ValueChange(GEQ_Param)));
    connect(chart, SIGNAL(selectChang(int)), this, SLOT(selectChang(int)));
    connect(chart, SIGNAL(sizeChange()), this, SLOT(EQ_ViewSizeChange()));
    connect(this, SIGNAL(FxModechange()), effView, SLOT(onParamInit()));
    // Each page in the list receives every mixer update, whether on show or not.
    for (QWidget *page : pages)
        connect(this, SIGNAL(setSynchronized_sign(int,int,int,int,int,int,int)), page,
                SLOT(setSynchronized(int,int,int,int,int,int,int)));
}

MainView::~MainView()
{
    delete ui;
}

// Inclusive channel ranges, tried in order; a channel outside all of them yields null, and
// showPage then leaves the page as it is.
ChannelPage *MainView::pageOf(int ch) const
{
    const struct {
        int first;
        int last;
        ChannelPage *page;
    } pages[] = {
        {0, kMonoInputs - 1, inputView},
        {kDigitalChannel, kDigitalChannel, digitalView},
        {kStereoChannel, kStereoChannel, stereoView},
        {kFirstFxChannel, kLastFxChannel, effView},
        {kFirstOutputChannel, kFirstAuxChannel - 1, outputView},
        {kFirstAuxChannel, kStereoAuxChannel, auxOutputView},
        {kMainChannel, kMainChannel, mainOutputView},
    };
    for (const auto &p : pages) {
        if (ch >= p.first && ch <= p.last)
            return p.page;
    }
    return nullptr;
}

void MainView::showPage(int ch)
{
    if (ChannelPage *page = pageOf(ch)) {
        page->showChannel(ch);
        turnToPage(page);
    }
}

void MainView::turnToPage(QWidget *page)
{
    QWidget *shown = pageLayout->currentWidget();
    // With no page on show, the same page, a hidden one, or updates already off, the plain switch
    // has no double paint to avoid.
    if (!shown || shown == page || !shown->isVisible() || !ui->widget_control->updatesEnabled()) {
        pageLayout->setCurrentWidget(page);
        return;
    }
    // The stack turns updates off while it swaps the pages and back on after,
    // which marks each widget of the new page dirty on its own, parents
    // first. Qt then paints an opaque widget among them (a scroll area's
    // viewport) once by itself and once more with its dirty children, so
    // much of a page would be painted twice. The page on show is hidden here
    // first, with updates on: that marks the whole page area dirty at once,
    // and every widget of the new page is painted once.
    const QPointer<QWidget> focus = window()->focusWidget();
    // Taken before hiding, because hiding the page moves the focus away from it.
    const bool focusWasOnShown = focus && shown->isAncestorOf(focus);
    shown->clearFocus();
    shown->hide();
    pageLayout->setCurrentWidget(page);
    // The focus goes where the stack would have moved it, had the page on
    // show still been there when it looked.
    if (!focusWasOnShown)
        return;
    const QWidget *now = window()->focusWidget();
    if (now && page->isAncestorOf(now))
        return; // the stack saw the focus still on the hidden page
    if (QWidget *last = page->focusWidget()) {
        last->setFocus();
        return;
    }
    // The QPointer is null if the old focus widget was deleted meanwhile, and the search stops.
    QWidget *start = focus;
    if (!start)
        return;
    // Walks the tab chain from the old focus until it comes back round to it, taking the first
    // tab-focusable, enabled, visible widget inside the new page.
    for (QWidget *next = start->nextInFocusChain(); next != start; next = next->nextInFocusChain()) {
        if ((next->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !next->focusProxy()
            && next->isVisibleTo(page) && next->isEnabled() && page->isAncestorOf(next)) {
            next->setFocus();
            return;
        }
    }
    // Nothing on the new page takes tab focus, so the page itself holds it.
    page->setFocus();
}

void MainView::showChannel(int ch)
{
    if (ch < 0 || ch >= kChannelCount)
        return; // not a channel: keep the page as it is
    // The selectors follow the strips here; their slots are for the user's
    // choices only, even while a selector still holds the focus.
    const QSignalBlocker blockInput(ui->comboBox_INCH);
    const QSignalBlocker blockOutput(ui->comboBox_OUTCH);
    // The slider slots send nothing while the strips are reloaded below.
    ready = false;
    currentChannel = ch;
    // Channels below kFirstOutputChannel are inputs, whose selector index is the channel itself.
    if (ch < kFirstOutputChannel) {
        inputSideShown = true;
        inputStripChannel = ch;
        ui->comboBox_INCH->setCurrentIndex(ch);
        showPage(ch);
    } else {
        inputSideShown = false;
        outputStripChannel = ch;
        showPage(ch);
    }
    // The strip not chosen here gets a default the first time: the main output, or input channel
    // 0.
    if (outputStripChannel == -1)
        outputStripChannel = kMainChannel;
    if (inputStripChannel == -1)
        inputStripChannel = 0;
    ui->comboBox_INCH->setCurrentIndex(inputStripChannel);
    ui->comboBox_OUTCH->setCurrentIndex(outputChannelToIndex(outputStripChannel));
    loadInputStrip();
    loadOutputStrip();
    updateMixLock();
    ready = true;
    // Called after ready is back on: the right meters show only for the strip channels that use
    // them.
    updateStereoMeters();
}

void MainView::refreshFromData(int ch)
{
    // Every page draws on the one shared graph: a page that is not on show
    // must not load its EQ onto it. It reloads anyway when it is shown next.
    ChannelPage *page = pageOf(ch);
    if (page && page == pageLayout->currentWidget())
        page->refreshFromData();
}

namespace {
// One three-segment bar: bottom 0..90, middle 90..120, top 120..127. The
// segment that holds the level shows it; those below are full, those above
// empty. Anything above 127 is not a level: the bar keeps its state.
void setLevelBar(QProgressBar *bottom, QProgressBar *middle, QProgressBar *top, int v)
{
    if (v > 127)
        return;
    // Example: v = 100 sets bottom 90, middle 100 and top 120, so the lower segment is full and
    // the upper one empty.
    if (v <= 90) {
        bottom->setValue(v);
        middle->setValue(90);
        top->setValue(120);
    } else if (v <= 120) {
        bottom->setValue(90);
        middle->setValue(v);
        top->setValue(120);
    } else {
        bottom->setValue(90);
        middle->setValue(120);
        top->setValue(v);
    }
}
} // namespace

void MainView::setLevelBarA(int v)
{
    setLevelBar(ui->progressBar_L1, ui->progressBar_L2, ui->progressBar_L3, v);
}

void MainView::setLevelBarB(int v)
{
    setLevelBar(ui->progressBar_R1, ui->progressBar_R2, ui->progressBar_R3, v);
}

void MainView::updateMixLock()
{
    const int ch = outputStripChannel;
    // A bus is any output channel below the main channel; its mix-to-main flag at 1 locks the
    // output fader.
    const bool isBus = ch >= kFirstOutputChannel && ch < kMainChannel;
    if (isBus && mixToMain[ch - kFirstOutputChannel] == 1) {
        ui->horizontalSlider_Output->setEnabled(false);
        ui->horizontalSlider_Output->setToolTip(QCoreApplication::translate("QLabel", "已混合到主输出"));
    } else {
        ui->horizontalSlider_Output->setEnabled(true);
        ui->horizontalSlider_Output->setToolTip(QString());
    }
    if (isBus)
        outputView->updateTitle();
}

void MainView::EQ_ValueChange(GEQ_Param Param)
{
    // The chart talks to the page of whichever strip side is on show, not to currentChannel.
    const int ch = inputSideShown ? inputStripChannel : outputStripChannel;
    if (ChannelPage *page = pageOf(ch))
        page->applyEqParam(Param);
}

void MainView::selectChang(int num)
{
    const int ch = inputSideShown ? inputStripChannel : outputStripChannel;
    if (ChannelPage *page = pageOf(ch))
        page->selectBand(num);
}

void MainView::EQ_ViewSizeChange()
{
    const int ch = inputSideShown ? inputStripChannel : outputStripChannel;
    if (ChannelPage *page = pageOf(ch))
        page->updateCutLabels();
}

void MainView::on_comboBox_INCH_currentIndexChanged(int index)
{
    // Reacts only while the selector has the focus, i.e. to the user's own choice. An index is
    // accepted only when it is an input channel.
    if (!ui->comboBox_INCH->hasFocus() || index < 0 || index >= kFirstOutputChannel)
        return;
    ready = false;
    inputStripChannel = currentChannel = index;
    inputSideShown = true;
    loadInputStrip();
    showPage(index);
    ready = true;
    updateStereoMeters();
}

void MainView::on_comboBox_OUTCH_currentIndexChanged(int index)
{
    // Ten entries (see fillOutputCombo) give indices 0 to 9.
    if (!ui->comboBox_OUTCH->hasFocus() || index < 0 || index > 9)
        return;
    ready = false;
    inputSideShown = false;
    const int ch = outputIndexToChannel(index);
    outputStripChannel = currentChannel = ch;
    loadOutputStrip();
    showPage(ch);
    updateMixLock();
    ready = true;
    updateStereoMeters();
}

void MainView::on_toolButton_Input_enter_clicked()
{
    // Pressing enter on the side already shown opens the selection window instead of switching.
    if (inputSideShown) {
        emit enterSelectWindow();
        return;
    }
    // No input channel chosen yet: nothing to switch to.
    if (inputStripChannel < 0)
        return;
    inputSideShown = true;
    ready = false;
    loadInputStrip();
    showPage(inputStripChannel);
    ready = true;
    currentChannel = inputStripChannel;
}

void MainView::on_toolButton_Output_enter_clicked()
{
    if (!inputSideShown) {
        emit enterSelectWindow();
        return;
    }
    if (outputStripChannel < 0)
        return;
    inputSideShown = false;
    ready = false;
    loadOutputStrip();
    showPage(outputStripChannel);
    ready = true;
    currentChannel = outputStripChannel;
}

namespace {
// The strip fields of a channel's record: mute, PFL and fader sit at
// different places in the three record kinds. All null for a channel that
// has no record.
struct StripFields {
    int32_t *mute = nullptr;
    int32_t *pfl = nullptr;
    int32_t *fader = nullptr;
    int32_t *meterLeft = nullptr;
    int32_t *meterRight = nullptr;
};

// Record kinds are tried as input, FX, then output; the first lookup that returns a record decides
// the field addresses.
StripFields stripFields(int ch)
{
    StripFields f;
    if (InputRecord *in = AllData::InputRecordOf(ch))
        f = {&in->mute, &in->pfl, &in->fader, &in->meterLeft, &in->meterRight};
    else if (FxRecord *fx = AllData::FxRecordOf(ch))
        f = {&fx->mute, &fx->pfl, &fx->fader, &fx->meterLeft, &fx->meterRight};
    else if (OutputRecord *out = AllData::OutputRecordOf(ch))
        f = {&out->mute, &out->pfl, &out->fader, &out->meterLeft, &out->meterRight};
    return f;
}

// The record of an input channel's link partner, or null.
InputRecord *linkPartnerOf(int ch)
{
    return AllData::InputRecordOf(AllData::LinkPartner(ch));
}

enum class StripField { Mute, Pfl, Fader };

// Writes value into the channel's record and, for a linked input, into the
// partner's record too.
void writeStripField(int ch, StripField which, int value)
{
    const StripFields f = stripFields(ch);
    int32_t *field = which == StripField::Mute ? f.mute : which == StripField::Pfl ? f.pfl : f.fader;
    if (!field)
        return;
    *field = value;
    // A linked partner receives the same value; the partner's own link is not followed.
    if (InputRecord *partner = linkPartnerOf(ch)) {
        if (which == StripField::Mute)
            partner->mute = value;
        else if (which == StripField::Pfl)
            partner->pfl = value;
        else
            partner->fader = value;
    }
}

} // namespace

void MainView::loadInputStrip()
{
    const StripFields f = stripFields(inputStripChannel);
    // A channel with no record, or not an input, leaves the strip as it is.
    if (!f.mute || inputStripChannel >= kFirstOutputChannel)
        return;
    // ready is restored rather than set to true, so a caller that turned it off keeps it off until
    // the caller ends.
    const bool wasReady = ready;
    ready = false;
    setPflStyle(ui->toolButton_PFL_Input, *f.pfl);
    setMuteStyle(ui->toolButton_Mute_Input, *f.mute);
    ui->horizontalSlider_Input->setValue(*f.fader);
    AllData::SetLevelLabel(ui->label_Input_Vol, *f.fader);
    ready = wasReady;
}

void MainView::loadOutputStrip()
{
    const StripFields f = stripFields(outputStripChannel);
    if (!f.mute || outputStripChannel < kFirstOutputChannel)
        return;
    const bool wasReady = ready;
    ready = false;
    setPflStyle(ui->toolButton_PFL_Output, *f.pfl);
    setMuteStyle(ui->toolButton_Mute_Output, *f.mute);
    ui->horizontalSlider_Output->setValue(*f.fader);
    AllData::SetLevelLabel(ui->label_Output_Vol, *f.fader);
    ready = wasReady;
}

void MainView::sendStripCommand(int type, int ch)
{
    CommandPair::send(this, &MainView::CommunicationWrite, type, ch);
}

void MainView::on_toolButton_Mute_Input_clicked()
{
    toggleStripSwitch(ParamType::Mute, false);
}

void MainView::on_toolButton_PFL_Input_clicked()
{
    toggleStripSwitch(ParamType::Pfl, false);
}

void MainView::on_toolButton_Mute_Output_clicked()
{
    toggleStripSwitch(ParamType::Mute, true);
}

void MainView::on_toolButton_PFL_Output_clicked()
{
    toggleStripSwitch(ParamType::Pfl, true);
}

void MainView::toggleStripSwitch(int type, bool outputStrip)
{
    const int ch = outputStrip ? outputStripChannel : inputStripChannel;
    // Does nothing when the strip's channel is on the wrong side, e.g. an input channel on the
    // output strip.
    if (outputStrip != (ch >= kFirstOutputChannel))
        return;
    const bool mute = type == ParamType::Mute;
    const StripFields f = stripFields(ch);
    const int32_t *field = mute ? f.mute : f.pfl;
    if (!field)
        return;
    // Toggle: 0 becomes 127, and any nonzero value becomes 0.
    const int value = *field == 0 ? 127 : 0;
    writeStripField(ch, mute ? StripField::Mute : StripField::Pfl, value);
    if (mute)
        setMuteStyle(outputStrip ? ui->toolButton_Mute_Output : ui->toolButton_Mute_Input, value);
    else
        setPflStyle(outputStrip ? ui->toolButton_PFL_Output : ui->toolButton_PFL_Input, value);
    // The record and the button change first; the command pair for the channel follows.
    sendStripCommand(type, ch);
}

void MainView::on_horizontalSlider_Input_valueChanged(int value)
{
    // A move made by code while loading or syncing: no write, no command.
    if (!ready)
        return;
    const int ch = inputStripChannel;
    if (!stripFields(ch).fader || ch >= kFirstOutputChannel)
        return;
    writeStripField(ch, StripField::Fader, value);
    AllData::SetLevelLabel(ui->label_Input_Vol, value);
    sendStripCommand(ParamType::Fader, ch);
}

void MainView::on_horizontalSlider_Output_valueChanged(int value)
{
    if (!ready)
        return;
    const int ch = outputStripChannel;
    if (!stripFields(ch).fader || ch < kFirstOutputChannel)
        return;
    writeStripField(ch, StripField::Fader, value);
    AllData::SetLevelLabel(ui->label_Output_Vol, value);
    sendStripCommand(ParamType::Fader, ch);
    // The main channel's fader also goes through AllData::ApplyMainFader.
    if (ch == kMainChannel)
        AllData::ApplyMainFader();
}

void MainView::on_toolButton_Reset_clicked()
{
    // The reset goes to currentChannel, the channel last chosen on either side.
    CommandPair::send(this, &MainView::CommunicationWrite, ParamType::Command, CommandByte::EqReset, currentChannel);
}

void MainView::UpdateVumeter()
{
    const StripFields in = stripFields(inputStripChannel);
    // The right meter is filled only for input channels from kMonoInputs up and output channels
    // from kStereoAuxChannel up, the same ranges as updateStereoMeters.
    if (in.meterLeft && inputStripChannel < kFirstOutputChannel) {
        ui->vumeter_in_L->setLeftValue(*in.meterLeft);
        if (inputStripChannel >= kMonoInputs)
            ui->vumeter_in_R->setLeftValue(*in.meterRight);
    }
    const StripFields out = stripFields(outputStripChannel);
    if (out.meterLeft && outputStripChannel >= kFirstOutputChannel) {
        ui->vumeter_out_L->setLeftValue(*out.meterLeft);
        if (outputStripChannel >= kStereoAuxChannel)
            ui->vumeter_out_R->setLeftValue(*out.meterRight);
    }
}

void MainView::setSynchronized(int ch, int code, int d0, int d1, int d2, int d3, int d4)
{
    // Forwarded before the range check, so the pages receive even messages whose channel this view
    // ignores.
    emit setSynchronized_sign(ch, code, d0, d1, d2, d3, d4);
    if (ch < 0 || ch >= kChannelCount)
        return;
    // The record is written for any channel; strip widgets change only when the channel is the one
    // on that strip.
    const bool inputStrip = ch < kFirstOutputChannel && ch == inputStripChannel;
    const bool outputStrip = ch >= kFirstOutputChannel && ch == outputStripChannel;
    // The slider updates below must not send the mixer's own value back to it.
    ready = false;
    switch (code) {
    case ParamCode::Mute:
        writeStripField(ch, StripField::Mute, d0);
        if (inputStrip)
            setMuteStyle(ui->toolButton_Mute_Input, d0);
        if (outputStrip)
            setMuteStyle(ui->toolButton_Mute_Output, d0);
        break;
    case ParamCode::Pfl:
        writeStripField(ch, StripField::Pfl, d0);
        if (inputStrip)
            setPflStyle(ui->toolButton_PFL_Input, d0);
        if (outputStrip)
            setPflStyle(ui->toolButton_PFL_Output, d0);
        break;
    case ParamCode::Fader:
        writeStripField(ch, StripField::Fader, d0);
        if (inputStrip) {
            ui->horizontalSlider_Input->setValue(d0);
            AllData::SetLevelLabel(ui->label_Input_Vol, d0);
        }
        if (outputStrip) {
            ui->horizontalSlider_Output->setValue(d0);
            AllData::SetLevelLabel(ui->label_Output_Vol, d0);
        }
        break;
    default:
        break;
    }
    ready = true;
}

void MainView::changeEvent(QEvent *event)
{
    // Language changes are answered here without passing the event to QWidget.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else
        QWidget::changeEvent(event);
}

void MainView::retranslate()
{
    // Refilling emits index changes (-1, then 0 for the first item): with a
    // selector still focused they would switch the strip to channel 0 or 47.
    const QSignalBlocker blockInput(ui->comboBox_INCH);
    const QSignalBlocker blockOutput(ui->comboBox_OUTCH);
    fillInputCombo();
    fillOutputCombo();
    // Puts back the selections the refill dropped; with no output channel chosen the output
    // selector shows none.
    ui->comboBox_INCH->setCurrentIndex(inputStripChannel);
    ui->comboBox_OUTCH->setCurrentIndex(outputStripChannel < 0 ? -1 : outputChannelToIndex(outputStripChannel));
    auto tb = [](const char *text) { return QCoreApplication::translate("QToolButton", text); };
    ui->toolButton_Reset->setText(tb("重置"));
    ui->toolButton_Input_enter->setText(tb("进入"));
    ui->toolButton_Output_enter->setText(tb("进入"));
    ui->toolButton_Mute_Input->setText(tb("静音"));
    ui->toolButton_Mute_Output->setText(tb("静音"));
    ui->toolButton_PFL_Input->setText(tb("监听"));
    ui->toolButton_PFL_Output->setText(tb("监听"));
    // A locked fader's tool tip follows the language; an unlocked one stays empty.
    if (!ui->horizontalSlider_Output->isEnabled())
        ui->horizontalSlider_Output->setToolTip(QCoreApplication::translate("QLabel", "已混合到主输出"));
}

// The input selector's index is used directly as the channel number, so the item order must follow
// the channel numbering.
void MainView::fillInputCombo()
{
    auto tl = [](const char *text) { return QCoreApplication::translate("QLabel", text); };
    DComboBox *combo = ui->comboBox_INCH;
    combo->clear();
    for (int i = 0; i < kMonoInputs; ++i)
        combo->addItem(tl("通道%1").arg(i + 1));
    combo->addItem(tl("数字通道"));
    combo->addItem(tl("立体声%1").arg(1));
    for (int i = 1; i <= 4; ++i)
        combo->addItem(tl("效果%1").arg(i));
}

// Ten items: main output, four buses, four auxiliaries and the shared last auxiliary;
// outputIndexToChannel turns their index into the channel.
void MainView::fillOutputCombo()
{
    auto tl = [](const char *text) { return QCoreApplication::translate("QLabel", text); };
    DComboBox *combo = ui->comboBox_OUTCH;
    combo->clear();
    combo->addItem(tl("主输出"));
    for (int i = 1; i <= 4; ++i)
        combo->addItem(tl("编组") + QString::number(i));
    for (int i = 1; i <= 4; ++i)
        combo->addItem(tl("辅助%1").arg(i));
    combo->addItem(tl("辅助5/6"));
}

void MainView::setMuteStyle(QToolButton *button, int on)
{
    // Any nonzero value counts as on.
    AllData::SetSheet(button, QString::fromLatin1(on ? PageLooks::kMuteOn : AllData::kSwitchOffSheet));
}

void MainView::setPflStyle(QToolButton *button, int on)
{
    AllData::SetSheet(button, QString::fromLatin1(on ? PageLooks::kPflOn : AllData::kSwitchOffSheet));
}

void MainView::updateStereoMeters()
{
    // Right meters appear only for input channels from kMonoInputs up and output channels from
    // kStereoAuxChannel up.
    ui->vumeter_in_R->setVisible(inputStripChannel >= kMonoInputs);
    ui->vumeter_out_R->setVisible(outputStripChannel >= kStereoAuxChannel);
}
