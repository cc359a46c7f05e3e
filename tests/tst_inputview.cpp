// The mono input page: user actions through its widgets to the command
// pairs it emits and the record fields it writes, loading, the graph's
// hooks, switches and their questions, link and copy, synchronisation and
// re-translation. Expected frames are built from the stand-in mixer's own
// frame helpers, not from the program's builders.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

#include <cstring>
#include <functional>
#include <memory>

#include "alldata.h"
#include "chartview.h"
#include "ddoublespinbox.h"
#include "dslider.h"
#include "globals.h"
#include "inputview.h"
#include "messageboxanswer.h"
#include "resources.h"
#include "standinmixer.h"
#include "stereoview.h"

namespace {

// Each CommunicationWrite pair is stored with copies of the shown channel's and its neighbour's
// records, taken inside the emit, so a test can tell whether a field was written before or after
// the pair left.
struct Emitted {
    QByteArray reply;
    QByteArray frame;
    InputRecord shown;   // the shown channel's record at the moment of the emit
    InputRecord partner; // and its neighbour's
};

// Each int is truncated to one char in order, so bytes({0x0B, 0x27}) is a two-byte array and
// bytes({}) is empty.
QByteArray bytes(std::initializer_list<int> list)
{
    QByteArray b;
    for (int v : list)
        b.append(char(v));
    return b;
}

// "reply frame" in hex, as the stand-in mixer builds them.
QString pairText(int ch, int code, const QByteArray &values)
{
    // The text has the same layout as pairs(): reply hex, " / ", frame hex. Expected and emitted
    // lists then compare as strings, and a failure prints readable bytes.
    return QString::fromLatin1(StandInMixer::reply(ch, code).toHex(' ') + " / "
                               + StandInMixer::paramFrame(ch, code, values).toHex(' '));
}

QString bandPair(int ch, int band, int q, int gain, int freq)
{
    // The band payload is band index, Q, gain, then the frequency split high byte first. For
    // example, freq 471 gives 1 and 215, since 471 = 256 + 215.
    return pairText(ch, 0x0B, bytes({band, q, gain, freq >> 8, freq & 0xFF}));
}

// The test's channel 4: a known EQ and strip, linked with channel 5.
void setUpChannel(InputRecord &r, int partner)
{
    // Every band gets distinct Q, gain and frequency, so a frame that names the wrong band shows
    // up. Every send and routing field starts at 0, so a first click on any of them turns it on.
    for (int b = 0; b < 5; ++b) {
        r.eqGain[b] = 120 + 10 * b;
        r.eqQ[b] = 10 * (b + 1);
        r.eqFreq[b] = 300 * (b + 1);
        r.auxPrePost[b] = 0;
        r.auxSend[b] = 0;
    }
    for (int i = 0; i < 4; ++i) {
        r.fxSend[i] = 0;
        r.subSend[i] = 0;
    }
    r.lowCutFreq = 100;
    r.highCutFreq = 2500;
    r.lowCutType = 1;
    r.highCutType = 2;
    r.gain = 20;
    r.phantom48V = 0;
    r.eqSwitch = 0;
    r.compSwitch = 0;
    r.gateSwitch = 0;
    r.band1Shape = 0;
    r.band5Shape = 0;
    r.toMainL = 0;
    r.toMainR = 0;
    // The tests treat 100 as not linked: init gives it to channel 6, and unlinking in
    // linkAndUnlink writes 100 to both channels.
    r.linkPartner = partner;
}

bool sameBlock(const EqCurveBlock &a, const EqCurveBlock &b)
{
    // The two graph blocks are compared byte by byte, so a change to any member, float or not,
    // makes them differ.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

class TestInputView : public QObject
{
    Q_OBJECT

private:
    // This is the one graph every page in a test is built with; pageNotOnShowLeavesTheGraphAlone
    // adds more pages on the same chart.
    std::unique_ptr<Chartview> chart;
    std::unique_ptr<InputView> page;
    // Filled only by the connection made in init; tests clear it between steps so each check sees
    // just the pairs of that step.
    QList<Emitted> emitted;

    // Looks up a child of the page by object name. A misspelt name gives a warning naming it
    // before the null pointer is used.
    template <class T>
    T *w(const QString &name) const
    {
        T *widget = page->findChild<T *>(name);
        if (!widget)
            qWarning("no widget %s", qPrintable(name));
        return widget;
    }
    // Renders every captured pair in pairText's format, in emit order, for direct comparison with
    // expected lists.
    QStringList pairs() const
    {
        QStringList out;
        for (const Emitted &e : emitted)
            out << QString::fromLatin1(e.reply.toHex(' ') + " / " + e.frame.toHex(' '));
        return out;
    }
    void act(const QString &action);

private slots:
    void initTestCase() { initShellResources(); }
    void init();
    void cleanup();

    void userActions_data();
    void userActions();
    void loadingSendsNothing();
    void dragOnTheGraph();
    void switchLooks();
    void routingToggles();
    void linkAndUnlink();
    void copyMenu();
    void linkButton();
    void synchronisation();
    void retranslation();

    // Mended faults.
    void pageNotOnShowLeavesTheGraphAlone();
    void nothingBeforeTheFirstShow();
    void qOfZeroReachesTheGraphAsTheMinimum();
    void cutTypeWithoutItemSendsNothing();
    void onlyAMonoInputIsAPartner_data();
    void onlyAMonoInputIsAPartner();
    void questionsKeepTheClickedValue_data();
    void questionsKeepTheClickedValue();
    void focusOnTheHighCutSelectsIt();
};

void TestInputView::init()
{
    // The records and the globals below are shared arrays and variables that tests write, so each
    // test starts from fresh records and fixed globals.
    AllData::InitRecords();
    deviceVariant = 1;
    chartSelection = -1;
    // Channels 4 and 5 name each other as partners. Channel 6 gets 100, which the tests treat as
    // unlinked, so its actions must never touch channel 7.
    setUpChannel(inputRecords[4], 5);
    setUpChannel(inputRecords[5], 4);
    setUpChannel(inputRecords[6], 100);
    chart.reset(new Chartview);
    chart->resize(800, 250);
    page.reset(new InputView(chart.get()));
    emitted.clear();
    // A direct connection runs the lambda inside the emit, before the page goes on. The snapshots
    // therefore show the records at that moment. ch ^ 1 is the neighbour: 4 and 5, 6 and 7.
    connect(page.get(), &InputView::CommunicationWrite, this,
            [this](const QByteArray &reply, const QByteArray &frame) {
                const int ch = page->shownChannel();
                emitted.append({reply, frame, inputRecords[ch], inputRecords[ch ^ 1]});
            },
            Qt::DirectConnection);
}

void TestInputView::cleanup()
{
    // The page is destroyed before the chart it was given, so that chart still exists while the
    // page is torn down.
    page.reset();
    chart.reset();
}

// "kind name value": slider, edit, q, combo set a value; click presses a
// button (a question is answered Yes).
void TestInputView::act(const QString &action)
{
    // The action is split on spaces; a click action has no third part, so value is then empty.
    const QStringList p = action.split(QLatin1Char(' '));
    const QString kind = p.value(0);
    const QString name = p.value(1);
    const QString value = p.value(2);
    if (kind == QLatin1String("slider")) {
        w<QSlider>(name)->setValue(value.toInt());
    } else if (kind == QLatin1String("edit")) {
        auto *edit = w<QLineEdit>(name);
        edit->setText(value);
        // setText does not emit editingFinished, so the signal is invoked by name to run the
        // page's handler as if the user had finished typing.
        QMetaObject::invokeMethod(edit, "editingFinished");
    } else if (kind == QLatin1String("q")) {
        auto *box = w<DDoubleSpinBox>(name);
        box->setValue(value.toDouble());
        QMetaObject::invokeMethod(box, "editingFinished");
    } else if (kind == QLatin1String("combo")) {
        w<QComboBox>(name)->setCurrentIndex(value.toInt());
    } else if (kind == QLatin1String("click")) {
        // These two buttons ask a question before acting, so a Yes answer is queued before the
        // click lets it go through.
        if (name == QLatin1String("toolButton_48V") || name == QLatin1String("toolButton_Link"))
            answerNextMessageBox(QMessageBox::Yes);
        w<QToolButton>(name)->click();
    }
}

void TestInputView::userActions_data()
{
    // field is an index into InputRecord::fields(), and value is what it must hold afterwards.
    // mirrored says whether partner channel 5 must end with the same value or keep its old one.
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("mirrored");

    const int ch = 4;
    // Band b of the test channel: Q 10(b+1), gain 120+10b, frequency 300(b+1).
    auto band = [ch](int b, int q, int gain, int freq) { return bandPair(ch, b, q, gain, freq); };
    // Only the gain changes: band index 1 keeps Q 20 and frequency 600 from setUpChannel.
    QTest::newRow("band 2 slider") << "slider horizontalSlider_DB2 200" << QStringList{band(1, 20, 200, 600)} << 11
                                   << 200 << true;
    // The typed gain moves the slider, whose own slot sends the band first.
    QTest::newRow("band 3 gain edit 15 dB") << "edit lineEdit_EQ_DB3 15"
                                            << QStringList{band(2, 30, 240, 900), band(2, 30, 240, 900)} << 12 << 240
                                            << true;
    // The typed 1000 Hz is stored as index 471 and sent as bytes 1 and 215.
    QTest::newRow("band 1 frequency edit 1000 Hz")
        << "edit lineEdit_EQ_Freq1 1000" << QStringList{band(0, 10, 120, 471)} << 20 << 471 << true;
    // The box shows Q in tenths: 1.4 is stored and sent as 14. Band 5 keeps gain 160 and frequency
    // 1500.
    QTest::newRow("band 5 Q box 1.4") << "q doubleSpinBox_Q5 1.4" << QStringList{band(4, 14, 160, 1500)} << 19 << 14
                                      << true;
    QTest::newRow("low cut type") << "combo comboBox_L 3" << QStringList{pairText(ch, 6, bytes({3}))} << 7 << 3 << true;
    QTest::newRow("high cut type") << "combo comboBox_H 5" << QStringList{pairText(ch, 7, bytes({5}))} << 8 << 5
                                   << true;
    // 2855 is sent high byte first as 0x0B 0x27, since 11 * 256 + 39 = 2855.
    QTest::newRow("low cut slider to 20 kHz")
        << "slider horizontalSlider_LCut 1000" << QStringList{pairText(ch, 4, bytes({0x0B, 0x27}))} << 5 << 2855 << true;
    QTest::newRow("high cut slider to 20 Hz")
        << "slider horizontalSlider_HCut 0" << QStringList{pairText(ch, 5, bytes({0, 0}))} << 6 << 0 << true;
    QTest::newRow("gain") << "slider horizontalSlider_Gain 48" << QStringList{pairText(ch, 20, bytes({48}))} << 3 << 48
                          << true;
    // Main routing rows are the only unmirrored ones. The first payload byte is 0 for L and 1 for
    // R, then 127 for on.
    QTest::newRow("to main L") << "click toolButton_to_L" << QStringList{pairText(ch, 24, bytes({0, 127}))} << 57 << 127
                               << false;
    QTest::newRow("to main R") << "click toolButton_to_R" << QStringList{pairText(ch, 24, bytes({1, 127}))} << 58 << 127
                               << false;
    // SUB k sends its index and 127 and writes field 59 + k; the aux rows below use fields 52 + k
    // for sends and 47 + k for pre/post.
    for (int k = 0; k < 4; ++k)
        QTest::addRow("to SUB%d", k + 1) << QStringLiteral("click toolButton_to_SUB%1").arg(k + 1)
                                         << QStringList{pairText(ch, 25, bytes({k, 127}))} << 59 + k << 127 << true;
    for (int k = 0; k < 5; ++k)
        QTest::addRow("aux %d send", k + 1) << QStringLiteral("slider horizontalSlider_AUX%1_VOL_SEND 190").arg(k + 1)
                                            << QStringList{pairText(ch, 26, bytes({k, 190}))} << 52 + k << 190 << true;
    for (int k = 0; k < 5; ++k)
        QTest::addRow("aux %d pre/post", k + 1) << QStringLiteral("click toolButton_auxiliary_Fader%1").arg(k + 1)
                                                << QStringList{pairText(ch, 27, bytes({k, 127}))} << 47 + k << 127
                                                << true;
    QTest::newRow("EQ on") << "click toolButton_eq_sw" << QStringList{pairText(ch, 10, bytes({1}))} << 9 << 1 << true;
    QTest::newRow("compressor on") << "click toolButton_comp_sw" << QStringList{pairText(ch, 14, bytes({1}))} << 39 << 1
                                   << true;
    QTest::newRow("gate on") << "click toolButton_gate_sw" << QStringList{pairText(ch, 16, bytes({1}))} << 34 << 1
                             << true;
    QTest::newRow("band 1 low shelf") << "click toolButton_ls1" << QStringList{pairText(ch, 12, bytes({127}))} << 25
                                      << 127 << true;
    QTest::newRow("band 5 high shelf") << "click toolButton_ls5" << QStringList{pairText(ch, 13, bytes({127}))} << 26
                                       << 127 << true;
    // The shape buttons set, they do not toggle: peak on a peak sends 0 again.
    QTest::newRow("band 1 peak") << "click toolButton_pass1" << QStringList{pairText(ch, 12, bytes({0}))} << 25 << 0
                                 << true;
    QTest::newRow("band 5 peak") << "click toolButton_pass5" << QStringList{pairText(ch, 13, bytes({0}))} << 26 << 0
                                 << true;
    // This row depends on act answering the 48 V question with Yes.
    QTest::newRow("48 V, Yes") << "click toolButton_48V" << QStringList{pairText(ch, 39, bytes({127}))} << 2 << 127
                               << true;
}

void TestInputView::userActions()
{
    QFETCH(QString, action);
    QFETCH(QStringList, expected);
    QFETCH(int, field);
    QFETCH(int, value);
    QFETCH(bool, mirrored);

    const int ch = 4;
    // The partner's value is read before anything runs, to check afterwards whether it was
    // mirrored.
    const int partnerBefore = inputRecords[5].fields()[field];
    page->showChannel(ch);
    // Showing a channel must not itself emit anything.
    QVERIFY(emitted.isEmpty());
    act(action);

    QCOMPARE(pairs(), expected);
    QCOMPARE(int(inputRecords[ch].fields()[field]), value);
    // The field was written before the pair left, the partner after it.
    QCOMPARE(int(emitted.last().shown.fields()[field]), value);
    QCOMPARE(int(emitted.first().partner.fields()[field]), partnerBefore);
    // Mirrored rows copy the value to channel 5 after the pair was emitted; the others leave
    // channel 5 as it was.
    QCOMPARE(int(inputRecords[5].fields()[field]), mirrored ? value : partnerBefore);
    QCOMPARE(inputRecords[5].linkPartner, 4); // the partner stays linked
}

void TestInputView::loadingSendsNothing()
{
    // Channel 7 gets non-default values for several kinds of control, so each label and slider
    // checked below must show the loaded value.
    inputRecords[7].gain = 48;
    inputRecords[7].pan = 200;
    inputRecords[7].delay = 37;
    inputRecords[7].eqGain[2] = 200;
    inputRecords[7].auxSend[2] = 190;
    inputRecords[7].gateAttack = 40;
    inputRecords[7].gateRelease = 35;
    inputRecords[7].compRelease = 64;
    // Showing channels 4, 7, 31 and 0 in turn, then 7, refreshing, and updating the cut labels
    // must emit nothing and leave the page ready.
    for (int ch : {4, 7, 31, 0})
        page->showChannel(ch);
    page->showChannel(7);
    page->refreshFromData();
    page->updateCutLabels();
    QVERIFY(emitted.isEmpty());
    QVERIFY(page->isReady());
    QCOMPARE(page->shownChannel(), 7);
    // The title shows the channel number counted from one, so channel 7 shows 8.
    QCOMPARE(w<QLabel>("label_title")->text(), QStringLiteral("通道8"));
    QCOMPARE(w<QLabel>("label_Gain")->text(), AllData::GainText(48));
    QCOMPARE(w<QLabel>("label_PAN")->text(), AllData::PanText(200));
    QCOMPARE(w<QLabel>("label_Delay")->text(), QStringLiteral("7.4ms"));
    QCOMPARE(w<QLineEdit>("lineEdit_EQ_DB3")->text(), QStringLiteral("8.0"));
    QCOMPARE(w<QSlider>("horizontalSlider_DB3")->value(), 200);
    QCOMPARE(w<QLabel>("label_AUX3_VOL")->text(), QStringLiteral("0dB"));
    QCOMPARE(w<QLabel>("label_release_Comp")->text(), QStringLiteral("1007ms"));
    QCOMPARE(w<QSlider>("horizontalSlider_release_Gate")->value(), 35);
    // The graph receives the band gain in dB, converted from the stored index 200 by IndexToDb.
    QCOMPARE(chart->curveBlock().gain[2], AllData::IndexToDb(200));
    // Loading a channel leaves no graph item selected.
    QCOMPARE(chart->selectedItem(), -1);
    // A number that is not a mono input keeps the channel.
    page->showChannel(40);
    QCOMPARE(page->shownChannel(), 7);
    QVERIFY(emitted.isEmpty());
}

void TestInputView::dragOnTheGraph()
{
    page->showChannel(4);
    // The parameter carries gain in dB, Q, frequency in Hz and an item number. Item 1 is band 2,
    // whose widgets end in 2, and three identical band pairs are expected.
    page->applyEqParam(GEQ_Param{3.0f, 1.47f, 2000, 1});
    // The expected indices come from AllData's converters, so the test follows their scales
    // instead of fixed numbers.
    const int freq = AllData::FreqToIndex(2000);
    const int gain = AllData::DbToIndex(3.0f);
    const QString band = bandPair(4, 1, 14, gain, freq);
    QCOMPARE(pairs(), (QStringList{band, band, band}));
    QCOMPARE(inputRecords[4].eqQ[1], 14); // truncated, not rounded
    QCOMPARE(inputRecords[5].eqQ[1], 14);  // mirrored
    QCOMPARE(w<QLineEdit>("lineEdit_EQ_DB2")->text(), QStringLiteral("3.0"));
    QCOMPARE(w<QLineEdit>("lineEdit_EQ_Freq2")->text(), QStringLiteral("2000"));
    QCOMPARE(w<QSlider>("horizontalSlider_DB2")->value(), gain);
    QCOMPARE(w<DDoubleSpinBox>("doubleSpinBox_Q2")->value(), 1.4); // what is stored

    emitted.clear();
    // Item 100 is the low cut. It sends one pair with code 4 and the frequency index as two bytes;
    // gain and Q are ignored.
    page->applyEqParam(GEQ_Param{0, 1, 500, 100});
    QCOMPARE(pairs(), (QStringList{pairText(4, 4, bytes({AllData::FreqToIndex(500) >> 8, AllData::FreqToIndex(500) & 0xFF}))}));
    QCOMPARE(w<QLabel>("label_LCut")->text(), QStringLiteral("500Hz"));
    // The low cut slider is set to the graph's own handle position, not to a value computed here.
    QCOMPARE(w<QSlider>("horizontalSlider_LCut")->value(), chart->cutHandlePos(0));
    QCOMPARE(inputRecords[5].lowCutFreq, AllData::FreqToIndex(500));

    emitted.clear();
    // Item 7 is neither a band nor a cut, so nothing is sent and the page stays ready.
    page->applyEqParam(GEQ_Param{0, 1, 500, 7});
    QVERIFY(emitted.isEmpty());
    QVERIFY(page->isReady());
}

// The looks switched at run time, to the letter.
void TestInputView::switchLooks()
{
    // The style sheets are compared character for character, spaces included, so any change to the
    // button look text fails here.
    const QString switchOn = QStringLiteral(
        "QToolButton{    border-radius: 3px;    color:rgb(150,150,150);    border: 1px solid rgb(50,50,50);    "
        "background-color: rgb(41, 83, 41);}QToolButton:hover{    background-color: rgb(49, 100, 49);}"
        "QToolButton:pressed{    background-color: rgb(49, 100, 49);}");
    const QString switchOff = QStringLiteral(
        "QToolButton{    border: 1px solid rgb(50,50,50);    border-radius: 3px;    color: rgb(150,150,150);    "
        "background-color: rgba(83, 26, 26,0);}QToolButton:hover{    border: 1px solid rgb(150,150,150);}"
        "QToolButton:pressed{    border: 1px solid rgb(150,150,150);}");
    const QString routeOn = QStringLiteral(
        "QToolButton{    border-radius: 3px;    color:rgb(150,150,150);    background-color: rgb(41, 83, 41);}"
        "QToolButton:hover{    background-color: rgb(49, 100, 49);}QToolButton:pressed{    "
        "background-color: rgb(49, 100, 49);}");
    const QString routeOff = QStringLiteral(
        "QToolButton{    border-radius: 3px;    color: rgb(150,150,150);    background-color: rgb(60, 60,60);}"
        "QToolButton:hover{    background-color: rgb(80, 80,80);    border-right:0px;}QToolButton:pressed{    "
        "background-color: rgb(80, 80,80);    border-right:0px;}");
    const QString shapeOn = QStringLiteral(
        "QToolButton{    border-radius: 4px;    border: 1px solid rgb(50,50,50);    color:rgb(150,150,150);    "
        "background-color: rgb(41, 83, 41);}QToolButton:hover{    background-color: rgb(49, 100, 49);}"
        "QToolButton:pressed{    background-color: rgb(49, 100, 49);}");
    const QString shapeOff = QStringLiteral(
        "QToolButton{    border-radius: 4px;    border: 1px solid rgb(50,50,50);    color:rgb(150,150,150);    "
        "background-color: rgba(222, 222, 222,0);}QToolButton:hover{    border: 1px solid rgb(150,150,150);}"
        "QToolButton:pressed{    border: 1px solid rgb(150,150,150);}");
    // Channel 6 is unlinked, so besides the three switched fields the Link button must show the
    // off look.
    inputRecords[6].phantom48V = 127;
    inputRecords[6].toMainL = 127;
    inputRecords[6].band1Shape = 127;
    page->showChannel(6);
    QCOMPARE(w<QToolButton>("toolButton_48V")->styleSheet(), switchOn);
    QCOMPARE(w<QToolButton>("toolButton_Link")->styleSheet(), switchOff);
    QCOMPARE(w<QToolButton>("toolButton_to_L")->styleSheet(), routeOn);
    QCOMPARE(w<QToolButton>("toolButton_to_R")->styleSheet(), routeOff);
    QCOMPARE(w<QToolButton>("toolButton_ls1")->styleSheet(), shapeOn);
    QCOMPARE(w<QToolButton>("toolButton_pass1")->styleSheet(), shapeOff);
    // Band 1 has shape 127 and band 5 has shape 0. In each band one of its two shape buttons is
    // lit and the other is not.
    QCOMPARE(w<QToolButton>("toolButton_ls5")->styleSheet(), shapeOff);
    QCOMPARE(w<QToolButton>("toolButton_pass5")->styleSheet(), shapeOn);
    // The graph receives the stored shape value 127 unchanged.
    QCOMPARE(chart->curveBlock().shape[0], 127);
    // The EQ switch drives the graph's bypass.
    w<QToolButton>("toolButton_eq_sw")->click();
    QCOMPARE(w<QToolButton>("toolButton_eq_sw")->text(), QStringLiteral("开"));
    w<QToolButton>("toolButton_eq_sw")->click();
    QCOMPARE(w<QToolButton>("toolButton_eq_sw")->text(), QStringLiteral("关"));
}

void TestInputView::routingToggles()
{
    page->showChannel(6);
    // Two clicks on SUB2 (index 1) toggle it: first 1 and 127, then 1 and 0.
    auto *button = w<QToolButton>("toolButton_to_SUB2");
    button->click();
    button->click();
    QCOMPARE(pairs(), (QStringList{pairText(6, 25, bytes({1, 127})), pairText(6, 25, bytes({1, 0}))}));
    emitted.clear();
    w<QToolButton>("toolButton_eq_sw")->click();
    w<QToolButton>("toolButton_eq_sw")->click();
    QCOMPARE(pairs(), (QStringList{pairText(6, 10, bytes({1})), pairText(6, 10, bytes({0}))}));
    // Channel 6's partner field is 100, so its neighbour 7 must not be mirrored.
    QCOMPARE(inputRecords[7].subSend[1], 0); // channel 6 is not linked
}

void TestInputView::linkAndUnlink()
{
    // Both channels are set to 100 so that 0 and 1 start unlinked.
    inputRecords[0].linkPartner = 100;
    inputRecords[1].linkPartner = 100;
    inputRecords[0].gain = 33;
    inputRecords[0].delay = 10;
    inputRecords[1].delay = 20;
    inputRecords[1].pan = 150;
    page->showChannel(0);
    answerNextMessageBox(QMessageBox::Yes);
    // Linking from channel 0 copies its gain 33 to channel 1 but keeps channel 1's delay and pan.
    // One pair with code 67 carries the new partner, 1.
    w<QToolButton>("toolButton_Link")->click();
    QCOMPARE(inputRecords[0].linkPartner, 1);
    QCOMPARE(inputRecords[1].linkPartner, 0);
    QCOMPARE(inputRecords[1].gain, 33);
    QCOMPARE(inputRecords[1].delay, 20); // kept
    QCOMPARE(inputRecords[1].pan, 150);  // kept
    QCOMPARE(pairs(), (QStringList{pairText(0, 67, bytes({1}))}));
    QCOMPARE(w<QToolButton>("toolButton_Link")->text(), QStringLiteral("CH1 < - > CH2 Linked"));

    emitted.clear();
    inputRecords[1].gain = 12;
    // Unlinking from channel 1 sets both partners to 100 and copies channel 1's gain 12 onto
    // channel 0; its pair carries 100.
    page->showChannel(1);
    answerNextMessageBox(QMessageBox::Yes);
    w<QToolButton>("toolButton_Link")->click();
    QCOMPARE(inputRecords[0].linkPartner, 100);
    QCOMPARE(inputRecords[1].linkPartner, 100);
    QCOMPARE(inputRecords[0].gain, 12);
    QCOMPARE(inputRecords[0].delay, 10);
    QCOMPARE(pairs(), (QStringList{pairText(1, 67, bytes({100}))}));

    // No leaves everything alone.
    emitted.clear();
    // A No answer must neither change the partner nor send anything.
    answerNextMessageBox(QMessageBox::No);
    w<QToolButton>("toolButton_Link")->click();
    QCOMPARE(inputRecords[1].linkPartner, 100);
    QVERIFY(emitted.isEmpty());
}

void TestInputView::copyMenu()
{
    // The spy records every interfaceEnabled emission from here on.
    QSignalSpy disabled(page.get(), &InputView::interfaceEnabled);
    page->showChannel(5);
    currentChannel = 5;
    QMenu *menu = w<QToolButton>("toolButton_Copy")->menu();
    QVERIFY(menu);
    const QList<QAction *> actions = menu->actions();
    // There is one entry per mono input, 32 in all. The entry for the shown channel 5 is disabled
    // and the others are enabled.
    QCOMPARE(actions.size(), 32);
    QVERIFY(!actions.at(5)->isEnabled());
    QVERIFY(actions.at(4)->isEnabled());
    // Triggering entry 0 sets copyTarget to 0 and emits interfaceEnabled(false) once. It also
    // sends one pair whose reply bytes are given literally, not through pairText.
    actions.at(0)->trigger();
    QCOMPARE(copyTarget, 0);
    QCOMPARE(disabled.count(), 1);
    QCOMPARE(disabled.first().first().toBool(), false);
    QCOMPARE(pairs(), (QStringList{QString::fromLatin1(QByteArray("\x65\x82\x41", 3).toHex(' ') + " / "
                                                       + StandInMixer::paramFrame(0x41, 5, bytes({0})).toHex(' '))}));
    // Showing another channel enables the old entry again.
    page->showChannel(6);
    QVERIFY(actions.at(5)->isEnabled());
    QVERIFY(!actions.at(6)->isEnabled());
}

void TestInputView::linkButton()
{
    // deviceVariant 0 hides the Link button. The page is shown first because isVisible is false
    // for any widget whose window is not shown.
    deviceVariant = 0;
    page->show();
    page->showChannel(6);
    QVERIFY(!w<QToolButton>("toolButton_Link")->isVisible());
    deviceVariant = 1;
    page->showChannel(6);
    QVERIFY(w<QToolButton>("toolButton_Link")->isVisible());
    // The text names the shown channel first, counted from one: channel 6 gives CH7 and its
    // neighbour CH8.
    QCOMPARE(w<QToolButton>("toolButton_Link")->text(), QStringLiteral("CH7 < - > CH8 Linked"));
    page->showChannel(7);
    QCOMPARE(w<QToolButton>("toolButton_Link")->text(), QStringLiteral("CH8 < - > CH7 Linked"));
}

void TestInputView::synchronisation()
{
    page->showChannel(4);
    auto *sub3 = w<QToolButton>("toolButton_to_SUB3");
    const QString offLook = sub3->styleSheet();
    // An entry for the partner changes both records and the shown button.
    page->setSynchronized(5, 25, 2, 127);
    QCOMPARE(inputRecords[5].subSend[2], 127);
    QCOMPARE(inputRecords[4].subSend[2], 127);
    QVERIFY(sub3->styleSheet() != offLook);
    // An entry for an unrelated channel changes its records only.
    page->setSynchronized(10, 25, 0, 127);
    QCOMPARE(inputRecords[10].subSend[0], 127);
    QCOMPARE(inputRecords[4].subSend[0], 0);
    // Main routing is not mirrored; out-of-range entries change nothing.
    page->setSynchronized(5, 24, 0, 127);
    QCOMPARE(inputRecords[5].toMainL, 127);
    QCOMPARE(inputRecords[4].toMainL, 0);
    // Record 4 is copied so the whole record can be checked byte for byte after invalid entries.
    // These are index 2 for main routing, SUB index 4, channel 40 and code 77.
    const InputRecord before = inputRecords[4];
    page->setSynchronized(4, 24, 2, 127);
    page->setSynchronized(4, 25, 4, 127);
    page->setSynchronized(40, 39, 127);
    page->setSynchronized(4, 77, 1, 1);
    QCOMPARE(std::memcmp(&before, &inputRecords[4], sizeof before), 0);
    // A 48 V entry for the shown channel is mirrored to its partner 5.
    page->setSynchronized(4, 39, 127);
    QCOMPARE(inputRecords[5].phantom48V, 127);
    // Synchronisation only updates records and widgets; it never sends a pair.
    QVERIFY(emitted.isEmpty());
    QVERIFY(page->isReady());
}

void TestInputView::retranslation()
{
    QTranslator english;
    // The English catalogue is loaded from the program's resources; the test stops here if it is
    // missing.
    QVERIFY(english.load(QStringLiteral(":/translations/en.qm")));
    page->showChannel(5);
    QCoreApplication::installTranslator(&english);
    // Delivers the queued LanguageChange events now, so the texts below are checked after
    // re-translation.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(w<QLabel>("label_title")->text(), QStringLiteral("CH6"));
    QCOMPARE(w<QLabel>("label_T_EQ")->text(), QStringLiteral("EQ"));
    QCOMPARE(w<QLabel>("label_T_Fx1")->text(), QStringLiteral("Fx1："));
    QCOMPARE(w<QLabel>("label_T_LIMIT")->text(), QStringLiteral("LimitLevel："));
    QCOMPARE(w<QToolButton>("toolButton_Copy")->text(), QStringLiteral("COPY"));
    QCOMPARE(w<QToolButton>("toolButton_eq_sw")->text(), QStringLiteral("OFF"));
    QCOMPARE(w<QToolButton>("toolButton_auxiliary_Fader1")->text(), QStringLiteral("Post"));
    // The copy menu entries are re-translated too, and the entry for the shown channel stays
    // disabled.
    QMenu *menu = w<QToolButton>("toolButton_Copy")->menu();
    QCOMPARE(menu->actions().at(5)->text(), QStringLiteral("CopyToCH6"));
    QVERIFY(!menu->actions().at(5)->isEnabled());
    // The Link question in English, with an empty title.
    QString shown;
    // The callback runs while the question is the active modal widget. It records the question's
    // text and title, then the question is answered No.
    answerNextMessageBox(QMessageBox::No, [&shown] {
        const auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        shown = box->text() + QLatin1Char('|') + box->windowTitle();
    });
    w<QToolButton>("toolButton_Link")->click();
    // The translator is removed before the checks; a failing QCOMPARE returns early and would
    // otherwise leave this local translator installed.
    QCoreApplication::removeTranslator(&english);
    QCOMPARE(shown, QStringLiteral("You are operating Linked!|"));
    QVERIFY(emitted.isEmpty());
}

// ---- mended faults --------------------------------------------------------------------------

// A page that is not on show never puts its EQ onto the shared graph, and
// the next drag cannot write another channel's bands into it.
void TestInputView::pageNotOnShowLeavesTheGraphAlone()
{
    page->showChannel(4);
    // A second page on the same chart takes over the graph when it shows channel 9.
    InputView other(chart.get());
    inputRecords[9].eqGain[0] = 30;
    other.showChannel(9); // the graph is now the other page's
    // The graph is copied while it shows channel 9, to check that the first page's refresh and cut
    // label update leave it unchanged.
    const EqCurveBlock shown = chart->curveBlock();
    inputRecords[4].eqGain[0] = 200;
    page->refreshFromData();
    QVERIFY(sameBlock(shown, chart->curveBlock()));
    QCOMPARE(w<QSlider>("horizontalSlider_DB1")->value(), 200); // its own widgets follow
    page->updateCutLabels();
    QVERIFY(sameBlock(shown, chart->curveBlock()));

    // The same when the page on show is of another kind.
    page->showChannel(4);
    // A stereo page on the same chart takes the graph; the mono page must then leave it alone as
    // well.
    StereoView stereo(chart.get());
    stereo.showChannel(kStereoChannel);
    const EqCurveBlock stereoShown = chart->curveBlock();
    page->refreshFromData();
    QVERIFY(sameBlock(stereoShown, chart->curveBlock()));
    QVERIFY(emitted.isEmpty());
}

void TestInputView::nothingBeforeTheFirstShow()
{
    // No channel has been shown yet. Every entry point below must leave record 0, the graph and
    // the emitted list unchanged, and the low cut label keeps 100Hz.
    const InputRecord before = inputRecords[0];
    const EqCurveBlock block = chart->curveBlock();
    page->setSynchronized(3, 39, 127); // leaves the page ready
    page->refreshFromData();
    page->applyEqParam(GEQ_Param{3.0f, 1.0f, 2000, 1});
    page->applyEqParam(GEQ_Param{0, 1, 500, 100});
    page->updateCutLabels();
    w<QSlider>("horizontalSlider_DB1")->setValue(200);
    w<QSlider>("horizontalSlider_Gain")->setValue(30);
    w<QToolButton>("toolButton_to_SUB1")->click();
    QCOMPARE(std::memcmp(&before, &inputRecords[0], sizeof before), 0);
    QVERIFY(sameBlock(block, chart->curveBlock()));
    QVERIFY(emitted.isEmpty());
    QCOMPARE(w<QLabel>("label_LCut")->text(), QStringLiteral("100Hz"));
}

void TestInputView::qOfZeroReachesTheGraphAsTheMinimum()
{
    // Q values 3, 0 and -5 all reach the graph as 0.3. The 3 is divided by ten in float, and 0 and
    // -5 are raised to the same minimum.
    inputRecords[4].eqQ[0] = 3;
    inputRecords[4].eqQ[1] = 0;
    inputRecords[4].eqQ[2] = -5;
    page->showChannel(4);
    QCOMPARE(chart->curveBlock().q[0], 0.3f); // divided in float, not 0
    QCOMPARE(chart->curveBlock().q[1], 0.3f);
    QCOMPARE(chart->curveBlock().q[2], 0.3f);
    QCOMPARE(inputRecords[4].eqQ[1], 0); // the record keeps its value
    inputRecords[4].eqQ[3] = 0;
    // refreshFromData applies the same lower bound as showChannel.
    page->refreshFromData();
    QCOMPARE(chart->curveBlock().q[3], 0.3f);
    QVERIFY(emitted.isEmpty());
}

void TestInputView::cutTypeWithoutItemSendsNothing()
{
    page->showChannel(4);
    // Index -1 means no item is selected. The cut types keep 1 and 2 from setUpChannel, and
    // nothing is sent.
    w<QComboBox>("comboBox_L")->setCurrentIndex(-1);
    w<QComboBox>("comboBox_H")->setCurrentIndex(-1);
    QCOMPARE(inputRecords[4].lowCutType, 1);
    QCOMPARE(inputRecords[4].highCutType, 2);
    QVERIFY(emitted.isEmpty());
}

void TestInputView::onlyAMonoInputIsAPartner_data()
{
    QTest::addColumn<int>("ch");
    QTest::addColumn<int>("partnerField");
    // Each of these partner values names no other mono input: 33, 32, 40, far out of range,
    // negative, and channel 6 itself.
    QTest::newRow("stereo input") << 6 << 33;
    QTest::newRow("digital input") << 6 << 32;
    QTest::newRow("a bus number") << 6 << 40;
    QTest::newRow("out of every range") << 6 << 100000;
    QTest::newRow("negative") << 6 << -3;
    QTest::newRow("itself") << 6 << 6;
}

void TestInputView::onlyAMonoInputIsAPartner()
{
    QFETCH(int, ch);
    QFETCH(int, partnerField);
    inputRecords[ch].linkPartner = partnerField;
    // These are the bytes of every record except channel ch's own, so a write to any other record,
    // partner or not, is caught.
    const QByteArray others = QByteArray(reinterpret_cast<const char *>(inputRecords), sizeof inputRecords)
                                  .remove(ch * int(sizeof(InputRecord)), int(sizeof(InputRecord)));
    page->showChannel(ch);
    // A routing click, a slider move and two synchronisation entries are the paths that mirror
    // onto a partner when one exists.
    w<QToolButton>("toolButton_to_SUB1")->click();
    w<QSlider>("horizontalSlider_DB1")->setValue(7);
    page->setSynchronized(ch, 25, 2, 127);
    page->setSynchronized(ch, 39, 127);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(inputRecords), sizeof inputRecords)
                 .remove(ch * int(sizeof(InputRecord)), int(sizeof(InputRecord))),
             others);
    // "41, 83, 41" is the background of the on look in switchLooks, so the Link button must not
    // look linked.
    QCOMPARE(w<QToolButton>("toolButton_Link")->styleSheet().contains(QLatin1String("41, 83, 41")), false);
}

// While the 48 V or Link question is open the mixer reports a change of the
// same field: Yes applies what was chosen at the click.
void TestInputView::questionsKeepTheClickedValue_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("clickedTarget");
    QTest::addColumn<QString>("expected");
    // Channel 6 starts with 48 V at 0, so the click chooses 127. For Link, it starts unlinked, so
    // the click chooses its neighbour 7; field 65 is linkPartner's index.
    QTest::newRow("48V") << "toolButton_48V" << 2 << 127 << pairText(6, 39, bytes({127}));
    QTest::newRow("Link") << "toolButton_Link" << 65 << 7 << pairText(6, 67, bytes({7}));
}

void TestInputView::questionsKeepTheClickedValue()
{
    QFETCH(QString, button);
    QFETCH(int, field);
    QFETCH(int, clickedTarget);
    QFETCH(QString, expected);
    page->showChannel(6);
    // While the question is open, the record changes under the page: a 48 V report, or a reload
    // that links 6 and 7. Yes must still write and send the value chosen at the click.
    answerNextMessageBox(QMessageBox::Yes, [this, field] {
        if (field == 2) {
            page->setSynchronized(6, 39, 127);
        } else {
            inputRecords[6].linkPartner = 7; // as a reload from the mixer would
            inputRecords[7].linkPartner = 6;
            page->refreshFromData();
        }
    });
    w<QToolButton>(button)->click();
    QCOMPARE(int(inputRecords[6].fields()[field]), clickedTarget);
    QCOMPARE(pairs(), QStringList{expected});
}

void TestInputView::focusOnTheHighCutSelectsIt()
{
    page->showChannel(4);
    // Each slider and the graph item its focus must select: high cut 200, low cut 100, and item 2
    // for the band 3 slider.
    const struct {
        const char *slider;
        int item;
    } cases[] = {{"horizontalSlider_HCut", 200}, {"horizontalSlider_LCut", 100}, {"horizontalSlider_DB3", 2}};
    for (const auto &c : cases) {
        chart->selectItem(-1);
        // The FocusIn event is sent straight to the slider without moving real focus, which runs
        // its focus handling alone.
        QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(w<QSlider>(QString::fromLatin1(c.slider)), &focusIn);
        QCOMPARE(chart->selectedItem(), c.item);
    }
    // A click on the graph gives the band's slider the focus, a cut handle none.
    page->show();
    QApplication::setActiveWindow(page.get());
    // selectBand(3) gives the band 4 slider focus. selectBand(200), the high cut, leaves focus
    // where it was.
    page->selectBand(3);
    QCOMPARE(QApplication::focusWidget(), w<QWidget>("horizontalSlider_DB4"));
    page->selectBand(200);
    QCOMPARE(QApplication::focusWidget(), w<QWidget>("horizontalSlider_DB4"));
    QVERIFY(emitted.isEmpty());
}

// QTEST_MAIN creates the application and runs each private slot as a test, with init before and
// cleanup after each.
QTEST_MAIN(TestInputView)
#include "tst_inputview.moc"
