/*
 * Tests the effect page of the mixer editor under Qt Test. Each test resets every effect record to
 * a known module and builds the page in a shown host window. It then acts on named child widgets
 * or calls the page's graph hooks, and compares the record bytes and the (reply, frame) pairs
 * caught from the page's CommunicationWrite signal. init and cleanup rebuild host, chart and page
 * for every test function and data row, so no widget state carries over between them. show() and
 * reload() clear the caught pairs after loading, so an assertion sees only what the test's own
 * action sent; tests about loading call showChannel directly so those pairs stay.
 */
#include <QtTest>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>

#include <cstring>
#include <memory>

#include "alldata.h"
#include "chartview.h"
#include "ddoublespinbox.h"
#include "eff_view.h"
#include "effpagehost.h"
#include "fxblocksection.h"
#include "fxparamrows.h"
#include "globals.h"
#include "standinmixer.h"

// The effect page's parameter controls through their widgets: the EQ bands,
// cut filters, EQ and shape switches and the ten sends, then the five effect
// blocks (parameter sliders, switches, type radios, algorithm combos). Every
// user action is checked for the record field it writes and for the exact
// command pairs it emits, built here by the stand-in mixer's own frame
// helpers, apart from the program's frame builders.
namespace {

constexpr int kCh = 35;    // the module under test (effect 2)
constexpr int kIndex = 1;  // its entry of fxRecords

using Pair = QPair<QByteArray, QByteArray>;
using Pairs = QList<Pair>;

Pair pair(int code, std::initializer_list<int> values)
{
    QByteArray v;
    for (int b : values)
        v.append(char(b));
    return {StandInMixer::reply(kCh, code), StandInMixer::paramFrame(kCh, code, v)};
}

// The band frequency goes out high byte first, as index >> 8 then index & 0xFF; band 3's 800 gives
// the bytes 3 and 32.
Pair bandPair(int band, int q, int gain, int freq)
{
    return pair(0x0B, {band, q, gain, freq >> 8, freq & 0xFF});
}

// The effect record of the module under test. Tests write to it before show() or reload() to set
// up what the page loads.
FxRecord &rec()
{
    return fxRecords[kIndex];
}

// Reads the record from blockType through the end of the block bytes as one array. This relies on
// those fields lying back to back, with block b's switch at offset 6 + blockOffset(b), as
// blockSwitches checks.
QByteArray effectBytes(const FxRecord &r)
{
    return QByteArray(reinterpret_cast<const char *>(r.blockType), 6 + kFxBlocksBytes);
}

// A module with a known EQ and every block parameter at 10 (the 1/2 Tone at
// 60), Small Hall and Chorus, all blocks off.
void fillModule(FxRecord &r)
{
    r.lowCutFreq = 0;
    r.highCutFreq = 2855;
    r.lowCutType = 0;
    r.highCutType = 0;
    r.eqSwitch = 1;
    const int freqs[5] = {100, 400, 800, 1200, 2000};
    for (int b = 0; b < 5; ++b) {
        r.eqGain[b] = 120;
        r.eqQ[b] = 10;
        r.eqFreq[b] = freqs[b];
    }
    r.band1Shape = 0;
    r.band5Shape = 0;
    r.toMain = 100;
    for (int i = 0; i < 5; ++i)
        r.auxSend[i] = 100;
    for (int i = 0; i < 4; ++i)
        r.subSend[i] = 100;
    // Every block byte starts at 10, then byte 0 of each block, its on/off switch, is cleared.
    // Parameters start at index 1, so parameter p sits at block(b)[1 + p].
    for (int b = 0; b < kFxBlockCount; ++b) {
        std::memset(r.block(b), 10, size_t(FxRecord::blockSize(b)));
        r.block(b)[0] = 0;
    }
    // These bytes are the parameters the radio tests need: the wah type is parameter 3 (byte 4),
    // the distortion type parameter 5 (byte 6).
    r.block(2)[1] = 60;
    r.block(0)[4] = 0;   // wah type LPF
    r.block(1)[6] = 2;   // distortion type Tubel1
    // Algorithm 0 in every block. So the algorithm tests pick another starting value when the row
    // under test is algorithm 0, and the combo actually changes.
    std::memset(r.blockType, 0, sizeof r.blockType);
    r.presetId = 1;
}

} // namespace

// Fixture for the effect page. chart and page are owned by host, and they are only valid between
// init and cleanup.
class TestEffViewParams : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> host;
    Chartview *chart = nullptr;
    EFF_View *page = nullptr;
    // Every (reply, frame) the page emitted since the last clear, in emission order.
    Pairs pairs;

    // qFatal aborts the whole run when an object name is missing, instead of failing just one row.
    template <class T>
    T *w(const QString &name) const
    {
        T *widget = page->findChild<T *>(name);
        if (!widget)
            qFatal("no widget %s", qPrintable(name));
        return widget;
    }
    // Loads the channel into the page, then drops whatever the load emitted.
    void show(int ch = kCh)
    {
        page->showChannel(ch);
        pairs.clear();
    }
    // Calls the page's load slot by name. The call fails if onParamInit is not a slot or
    // invokable.
    void reload()
    {
        QVERIFY(QMetaObject::invokeMethod(page, "onParamInit"));
        pairs.clear();
    }
    // Typed text and Return, without the focus (whose loss would finish
    // the edit a second time).
    void typeInto(QLineEdit *edit, const QString &text)
    {
        // Cleared first, so the typed text replaces the field's content rather than adding to it.
        edit->clear();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

private slots:
    void initTestCase()
    {
        // Debug output from the page is dropped; every other message still goes to stderr.
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
            if (type != QtDebugMsg)
                fprintf(stderr, "%s\n", qPrintable(message));
        });
    }

    void init()
    {
        // Records are reset before the page is built, so its first load sees the filled module.
        // Every entry of fxRecords is filled, not only kIndex, so tests that show other channels
        // start from known bytes too.
        AllData::InitRecords();
        for (FxRecord &r : fxRecords)
            fillModule(r);
        currentChannel = kCh;
        // make builds the host and sets chart and page, which the lines below use.
        host = EffPageHost::make(chart, page);
        // A direct connection stores each pair during the emitting call, so a QCOMPARE right after
        // the action already sees it.
        connect(page, &EFF_View::CommunicationWrite, page,
                [this](const QByteArray &reply, const QByteArray &frame) { pairs << Pair(reply, frame); },
                Qt::DirectConnection);
        host->show();
        // Waiting for exposure means the widgets are really shown before any test clicks or gives
        // focus.
        QVERIFY(QTest::qWaitForWindowExposed(host.get()));
        show();
    }
    void cleanup()
    {
        // Destroying the host deletes chart and page with it.
        host.reset();
        pairs.clear();
    }

    // -- Equaliser and filters ------------------------------------------------

    // One user action on an EQ widget (by object name): the record field it
    // writes (field number of the record) and the pairs it emits.
    void eqActions_data()
    {
        // field is an index into the record's fields() array, and value is what must stand there
        // after the action.
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("value");
        QTest::addColumn<Pairs>("expected");

        // The band's Q (10), frequency (800) and untouched bands come from fillModule; only the
        // gain byte changes.
        QTest::newRow("band 3 slider") << "horizontalSlider_DB3" << "150" << 10 << 150
                                       << Pairs{bandPair(2, 10, 150, 800)};
        // The field moves the slider, whose own handler sends first; then the
        // field sends the same band again.
        QTest::newRow("band 1 gain 15 dB") << "lineEdit_EQ_DB1" << "15" << 8 << 240
                                           << Pairs{bandPair(0, 10, 240, 100), bandPair(0, 10, 240, 100)};
        QTest::newRow("band 2 gain -20 dB") << "lineEdit_EQ_DB2" << "-20" << 9 << 0
                                            << Pairs{bandPair(1, 10, 0, 400), bandPair(1, 10, 0, 400)};
        QTest::newRow("band 4 gain 3.5 dB") << "lineEdit_EQ_DB4" << "3.5" << 11 << 155
                                            << Pairs{bandPair(3, 10, 155, 1200), bandPair(3, 10, 155, 1200)};
        // Band 5's field has a slot of the page's own, which logs the edit too.
        QTest::newRow("band 5 gain 3.5 dB") << "lineEdit_EQ_DB5" << "3.5" << 12 << 155
                                            << Pairs{bandPair(4, 10, 155, 2000), bandPair(4, 10, 155, 2000)};
        // Frequencies are stored as indexes. 25000 Hz is held to the top index 2855, sent as bytes
        // 11 and 39; 5 Hz falls to index 0.
        QTest::newRow("band 4 25000 Hz") << "lineEdit_EQ_Freq4" << "25000" << 21 << 2855
                                         << Pairs{bandPair(3, 10, 120, 2855)};
        QTest::newRow("band 1 5 Hz") << "lineEdit_EQ_Freq1" << "5" << 18 << 0 << Pairs{bandPair(0, 10, 120, 0)};
        QTest::newRow("band 2 1000 Hz") << "lineEdit_EQ_Freq2" << "1000" << 19 << 471
                                        << Pairs{bandPair(1, 10, 120, 471)};
        // Q is stored as ten times its value: 2.5 gives 25.
        QTest::newRow("band 5 Q 2.5") << "doubleSpinBox_Q5" << "2.5" << 17 << 25 << Pairs{bandPair(4, 25, 120, 2000)};
        // The cut slider's position is not the stored value. Position 500 maps to index 349, sent
        // high byte first as 1 and 93.
        QTest::newRow("low cut slider 500") << "horizontalSlider_LCut" << "500" << 3 << 349 // 632 Hz
                                            << Pairs{pair(0x04, {349 >> 8, 349 & 0xFF})};
        QTest::newRow("high cut slider 900") << "horizontalSlider_HCut" << "900" << 4 << 1857 // 10023 Hz
                                             << Pairs{pair(0x05, {1857 >> 8, 1857 & 0xFF})};
        QTest::newRow("low cut type 3") << "comboBox_L" << "3" << 5 << 3 << Pairs{pair(0x06, {3})};
        QTest::newRow("high cut type 5") << "comboBox_H" << "5" << 6 << 5 << Pairs{pair(0x07, {5})};
        // fillModule leaves the EQ switch at 1, so one click turns it off.
        QTest::newRow("EQ switch off") << "toolButton_eq_sw" << "" << 7 << 0 << Pairs{pair(0x0A, {0})};
        // The shelf shape is stored and sent as 127, the peak shape as 0.
        QTest::newRow("band 1 shelf") << "toolButton_ls1" << "" << 23 << 127 << Pairs{pair(0x0C, {127})};
        QTest::newRow("band 5 shelf") << "toolButton_ls5" << "" << 24 << 127 << Pairs{pair(0x0D, {127})};
        // The active shape clicked again stores and sends it again.
        QTest::newRow("band 1 peak again") << "toolButton_pass1" << "" << 23 << 0 << Pairs{pair(0x0C, {0})};
        QTest::newRow("band 5 peak again") << "toolButton_pass5" << "" << 24 << 0 << Pairs{pair(0x0D, {0})};
    }
    void eqActions()
    {
        QFETCH(QString, object);
        QFETCH(QString, input);
        QFETCH(int, field);
        QFETCH(int, value);
        QFETCH(Pairs, expected);
        QObject *o = page->findChild<QObject *>(object);
        QVERIFY(o);
        // Widgets are matched by their most specific use. Line edits get typed text, the spin box
        // a set value plus Return, and sliders and combos a direct set. Any other button, checked
        // last since it is the broadest type, gets a click.
        if (auto *edit = qobject_cast<QLineEdit *>(o)) {
            typeInto(edit, input);
        } else if (auto *box = qobject_cast<DDoubleSpinBox *>(o)) {
            box->setValue(input.toDouble());
            QTest::keyClick(box, Qt::Key_Return);
        } else if (auto *slider = qobject_cast<QSlider *>(o)) {
            slider->setValue(input.toInt());
        } else if (auto *combo = qobject_cast<QComboBox *>(o)) {
            combo->setCurrentIndex(input.toInt());
        } else if (auto *button = qobject_cast<QAbstractButton *>(o)) {
            button->click();
        }
        // The record is checked through fields() by number, so one column covers every EQ field.
        QCOMPARE(rec().fields()[field], value);
        QCOMPARE(pairs, expected);
    }

    void gainFieldShowsTheClampedValue()
    {
        // 15 dB is stored as 240 (shown as 12.0). The slider follows the clamped byte, not the
        // typed value.
        typeInto(w<QLineEdit>("lineEdit_EQ_DB1"), "15");
        QCOMPARE(w<QLineEdit>("lineEdit_EQ_DB1")->text(), QString("12.0"));
        QCOMPARE(w<QSlider>("horizontalSlider_DB1")->value(), 240);
        typeInto(w<QLineEdit>("lineEdit_EQ_Freq3"), "25000");
        QCOMPARE(w<QLineEdit>("lineEdit_EQ_Freq3")->text(), QString("20000"));
        // The frequency stored: 1000 Hz lies between the mixer's steps.
        typeInto(w<QLineEdit>("lineEdit_EQ_Freq3"), "1000");
        QCOMPARE(w<QLineEdit>("lineEdit_EQ_Freq3")->text(), QString("998"));
        // Reloading still shows 998, so the field shows the frequency of the stored index and not
        // the text that was typed.
        show();
        QCOMPARE(w<QLineEdit>("lineEdit_EQ_Freq3")->text(), QString("998"));
    }

    void lowCutSliderSelectsItsHandle()
    {
        // Item 1 is selected first, so the check below proves that moving the slider selects the
        // low cut handle, item 100.
        chart->selectItem(1);
        w<QSlider>("horizontalSlider_LCut")->setValue(500);
        QCOMPARE(chart->selectedItem(), 100);
        QCOMPARE(w<QLabel>("label_LCut")->text(), QString("632Hz"));
        QCOMPARE(rec().lowCutFreq, AllData::FreqToIndex(632));
    }

    void eqSwitchLooks()
    {
        // A non-zero value other than 1 checks that loading treats any non-zero value as on. The
        // first click stores 0, and the second stores 1 rather than the 5 it started from.
        rec().eqSwitch = 5; // any non-zero is on
        show();
        QCOMPARE(w<QToolButton>("toolButton_eq_sw")->text(), QString::fromUtf8("开"));
        w<QToolButton>("toolButton_eq_sw")->click();
        QCOMPARE(rec().eqSwitch, 0);
        QCOMPARE(w<QToolButton>("toolButton_eq_sw")->text(), QString::fromUtf8("关"));
        w<QToolButton>("toolButton_eq_sw")->click();
        QCOMPARE(rec().eqSwitch, 1);
        QCOMPARE(pairs, (Pairs{pair(0x0A, {0}), pair(0x0A, {1})}));
    }

    // A shape button selects its band on the graph, draws the shape and
    // gives the two buttons of the band their looks.
    void shapeButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("shape");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("unselected");
        QTest::newRow("band 1 shelf") << "toolButton_ls1" << 0 << 127 << "toolButton_ls1" << "toolButton_pass1";
        QTest::newRow("band 1 peak") << "toolButton_pass1" << 0 << 0 << "toolButton_pass1" << "toolButton_ls1";
        QTest::newRow("band 5 shelf") << "toolButton_ls5" << 4 << 127 << "toolButton_ls5" << "toolButton_pass5";
        QTest::newRow("band 5 peak") << "toolButton_pass5" << 4 << 0 << "toolButton_pass5" << "toolButton_ls5";
    }
    // The band starts with the opposite shape (127 - shape) and the graph has another band
    // selected. So the click must both change the shape and move the selection.
    void shapeButtons()
    {
        QFETCH(QString, button);
        QFETCH(int, item);
        QFETCH(int, shape);
        QFETCH(QString, selected);
        QFETCH(QString, unselected);
        rec().band1Shape = 127 - shape;
        rec().band5Shape = 127 - shape;
        show();
        chart->selectItem(item == 0 ? 4 : 0);
        w<QToolButton>(button)->click();
        QCOMPARE(chart->selectedItem(), item);
        QCOMPARE(chart->curveBlock().shape[item], shape);
        QVERIFY(w<QToolButton>(selected)->styleSheet().contains("rgb(41, 83, 41)"));
        QVERIFY(w<QToolButton>(unselected)->styleSheet().contains("rgba(222, 222, 222,0)"));
    }

    // A drag of band 3 on the graph: Q stored truncated, the widgets follow,
    // three identical band pairs; the slider it moves does not send again.
    void graphDragOfABand()
    {
        // Value-initialised, so fields the test does not set start at zero.
        GEQ_Param p{};
        p.band = 2;
        p.freq = 1000;
        p.gain = 3.0f;
        p.q = 0.76f;
        page->applyEqParam(p);
        // 1000 Hz lands on index 471 (shown as 998), gain 3.0 dB gives 120 + 30 = 150, and Q 0.76
        // is cut to 7, shown as 0.7.
        QCOMPARE(rec().eqFreq[2], 471);
        QCOMPARE(rec().eqGain[2], 150);
        QCOMPARE(rec().eqQ[2], 7);
        const Pair band = bandPair(2, 7, 150, 471);
        QCOMPARE(pairs, (Pairs{band, band, band}));
        QCOMPARE(w<QSlider>("horizontalSlider_DB3")->value(), 150);
        QCOMPARE(w<QLineEdit>("lineEdit_EQ_DB3")->text(), QString("3.0"));
        QCOMPARE(w<QLineEdit>("lineEdit_EQ_Freq3")->text(), QString("998"));
        QCOMPARE(w<DDoubleSpinBox>("doubleSpinBox_Q3")->value(), 0.7);
        // The page still reports ready after it has updated its own widgets during the drag.
        QVERIFY(page->isReady());
    }

    void graphDragOfTheLowCut()
    {
        // Band 100 is the low cut handle of the graph, the same item the low cut slider selects.
        chart->selectItem(100);
        GEQ_Param p{};
        p.band = 100;
        p.freq = 1000;
        page->applyEqParam(p);
        QCOMPARE(rec().lowCutFreq, 471);
        QCOMPARE(w<QLabel>("label_LCut")->text(), QString("998Hz"));
        // The slider is set from the handle's position on the graph, not from the frequency index
        // 471.
        QCOMPARE(w<QSlider>("horizontalSlider_LCut")->value(), chart->cutHandlePos(0));
        QCOMPARE(pairs, (Pairs{pair(0x04, {471 >> 8, 471 & 0xFF})}));
    }

    void graphDragOfAnotherItemDoesNothing()
    {
        // The whole record is taken as bytes, so a write to any field would show up.
        const QByteArray before(reinterpret_cast<const char *>(&rec()), sizeof(FxRecord));
        GEQ_Param p{};
        // Band 5 is neither one of the EQ bands 0 to 4 nor the cut handle 100.
        p.band = 5;
        p.freq = 1000;
        page->applyEqParam(p);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(&rec()), sizeof(FxRecord)), before);
        QVERIFY(pairs.isEmpty());
    }

    void resizeMovesTheCutSlidersSilently()
    {
        rec().lowCutFreq = 471;
        rec().highCutFreq = 1050;
        // updateCutLabels rereads both cut indexes from the record. It changes only labels and
        // slider positions, so no pairs appear.
        page->updateCutLabels();
        QCOMPARE(w<QLabel>("label_LCut")->text(), QString("998Hz"));
        QCOMPARE(w<QLabel>("label_HCut")->text(), QString("%1Hz").arg(AllData::IndexToFreq(1050)));
        QVERIFY(pairs.isEmpty());
    }

    void graphSelectionFocusesTheBandSlider()
    {
        // Focus only goes to a widget in the active window, so the host is activated and awaited
        // first.
        host->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(host.get()));
        // Bands are numbered from 0 and the widget names from 1, so band 3 focuses
        // horizontalSlider_DB4.
        page->selectBand(3);
        // QTRY_VERIFY polls, because the focus may move only once the event loop has run.
        QTRY_VERIFY(w<QSlider>("horizontalSlider_DB4")->hasFocus());
        QCOMPARE(chart->selectedItem(), 3);
        QWidget *focused = QApplication::focusWidget();
        // Selecting the low cut handle selects it on the graph but leaves the focus where it was.
        page->selectBand(100);
        QCOMPARE(QApplication::focusWidget(), focused);
        QVERIFY(pairs.isEmpty());
    }

    // -- Sends --------------------------------------------------------------------

    void sends_data()
    {
        QTest::addColumn<QString>("slider");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("kind");
        // kind is the first payload byte of the send command. Main uses 0 with its own code, aux 1
        // to 5/6 use 0 to 4, and sub 1 to 4 use 0 to 3.
        QTest::newRow("main") << "horizontalSlider_MAIN_VOL_SEND" << "label_MAIN_VOL_SEND" << 35 << 0x18 << 0;
        QTest::newRow("aux 1") << "horizontalSlider_AUX1_VOL_SEND" << "label_AUX1_VOL" << 25 << 0x1A << 0;
        QTest::newRow("aux 2") << "horizontalSlider_AUX2_VOL_SEND" << "label_AUX2_VOL" << 26 << 0x1A << 1;
        QTest::newRow("aux 3") << "horizontalSlider_AUX3_VOL_SEND" << "label_AUX3_VOL" << 27 << 0x1A << 2;
        QTest::newRow("aux 4") << "horizontalSlider_AUX4_VOL_SEND" << "label_AUX4_VOL" << 28 << 0x1A << 3;
        QTest::newRow("aux 5/6") << "horizontalSlider_AUX5_VOL_SEND" << "label_AUX5_VOL" << 29 << 0x1A << 4;
        QTest::newRow("sub 1") << "horizontalSlider_SUB_VOL_SEND_1" << "label_SUB_VOL_1" << 36 << 0x19 << 0;
        QTest::newRow("sub 2") << "horizontalSlider_SUB_VOL_SEND_2" << "label_SUB_VOL_2" << 37 << 0x19 << 1;
        QTest::newRow("sub 3") << "horizontalSlider_SUB_VOL_SEND_3" << "label_SUB_VOL_3" << 38 << 0x19 << 2;
        QTest::newRow("sub 4") << "horizontalSlider_SUB_VOL_SEND_4" << "label_SUB_VOL_4" << 39 << 0x19 << 3;
    }
    void sends()
    {
        QFETCH(QString, slider);
        QFETCH(QString, label);
        QFETCH(int, field);
        QFETCH(int, code);
        QFETCH(int, kind);
        // fillModule sets every send to 100, so the label starts at that level's text.
        QCOMPARE(w<QLabel>(label)->text(), AllData::LevelText(100));
        // 190 shows as 0dB and 0 as minus infinity; each move stores the raw slider value and
        // sends one pair.
        w<QSlider>(slider)->setValue(190);
        QCOMPARE(rec().fields()[field], 190);
        QCOMPARE(w<QLabel>(label)->text(), QString("0dB"));
        w<QSlider>(slider)->setValue(0);
        QCOMPARE(rec().fields()[field], 0);
        QCOMPARE(w<QLabel>(label)->text(), QString::fromUtf8("- \u221E"));
        QCOMPARE(pairs, (Pairs{pair(code, {kind, 190}), pair(code, {kind, 0})}));
    }

    // -- Effect blocks ----------------------------------------------------------------

    // Each parameter slider at its lowest, a middle and its highest value:
    // the byte stored, the label, exactly one pair (block, parameter, byte).
    void paramSliders_data()
    {
        QTest::addColumn<int>("row");
        // The 32 rows of kFxParamRows cover every parameter slider of the five blocks.
        for (int i = 0; i < 32; ++i)
            QTest::newRow(kFxParamRows[i].slider) << i;
    }
    void paramSliders()
    {
        QFETCH(int, row);
        const FxParamRow &want = kFxParamRows[row];
        // mapperId counts from 1, so the stored byte is block[mapperId] and the parameter number
        // sent is mapperId - 1.
        const int param = want.mapperId - 1;
        QSlider *slider = w<QSlider>(want.slider);
        QLabel *label = w<QLabel>(want.label);
        QCOMPARE(slider->minimum(), want.low);
        QCOMPARE(slider->maximum(), want.high);
        const int values[3] = {want.low, want.middle, want.high};
        const char *texts[3] = {want.lowText, want.middleText, want.highText};
        for (int k = 0; k < 3; ++k) {
            // Cleared for each step, so every value must yield exactly one pair by itself.
            pairs.clear();
            slider->setValue(values[k]);
            QCOMPARE(int(rec().block(want.block)[1 + param]), values[k]);
            QCOMPARE(label->text(), QString::fromUtf8(texts[k]));
            QCOMPARE(pairs, (Pairs{pair(0x3E, {want.block, param, values[k]})}));
        }
    }

    // A byte from the mixer that no slider can set: the label shows its
    // fallback, the slider its nearest end, and loading sends nothing.
    void paramBytesOutsideTheSliders_data() { paramSliders_data(); }
    void paramBytesOutsideTheSliders()
    {
        QFETCH(int, row);
        const FxParamRow &want = kFxParamRows[row];
        // 200 lies above every slider's range, since the slider is expected at its high end.
        rec().block(want.block)[want.mapperId] = 200;
        reload();
        QCOMPARE(w<QLabel>(want.label)->text(), QString::fromUtf8(want.fallbackText));
        QCOMPARE(w<QSlider>(want.slider)->value(), want.high);
        // Loading must not write the clamped slider value back: the record keeps the mixer's 200.
        QCOMPARE(int(rec().block(want.block)[want.mapperId]), 200);
        QVERIFY(pairs.isEmpty());
    }

    // Choosing an algorithm writes and shows its defaults, sets which sliders
    // it uses and sends exactly one pair: the algorithm, not the defaults.
    void algorithms_data()
    {
        QTest::addColumn<int>("row");
        // kFxAlgorithmRows has 20 rows, for algorithms of the reverb block (3) and the modulation
        // block (4).
        for (int i = 0; i < 20; ++i)
            QTest::newRow(kFxAlgorithmRows[i].name) << i;
    }
    void algorithms()
    {
        QFETCH(int, row);
        const FxAlgorithmRow &want = kFxAlgorithmRows[row];
        const int block = want.block;
        // Only the first count parameter sliders of the block are checked. Reverb rows start at
        // kFxParamRows[13] and modulation rows at [24].
        const int count = FxBlockSection::paramCount(block);
        // Start from another algorithm, so that the combo changes.
        rec().blockType[block] = uint8_t(want.algorithm == 0 ? 1 : 0);
        show();
        // A full copy of the record, so the loop at the end can prove that the other blocks and
        // their types were left alone.
        FxRecord before = rec();
        QComboBox *combo = w<QComboBox>(block == 3 ? "comboBox_Reverb" : "comboBox_Mode");
        QCOMPARE(combo->itemText(want.algorithm), QString::fromLatin1(want.name));
        combo->setCurrentIndex(want.algorithm);

        // The defaults are written and shown locally, but only the algorithm code goes out.
        QCOMPARE(pairs, (Pairs{pair(0x3D, {block, want.algorithm})}));
        QCOMPARE(int(rec().blockType[block]), want.algorithm);
        QCOMPARE(int(rec().block(block)[0]), 0); // the switch stays
        QString enabled;
        for (int i = 0; i < count; ++i) {
            const FxParamRow &p = kFxParamRows[block == 3 ? 13 + i : 24 + i];
            QCOMPARE(int(rec().block(block)[1 + i]), want.params[i]);
            QCOMPARE(w<QSlider>(p.slider)->value(), want.params[i]);
            QCOMPARE(w<QLabel>(p.label)->text(),
                     FxBlockSection::labelText(FxBlockSection::find(block, i + 1)->rule, want.params[i]));
            // Builds a string of '1' and '0', one per slider, to compare with the row's enabled
            // pattern.
            enabled += w<QSlider>(p.slider)->isEnabled() ? '1' : '0';
        }
        QCOMPARE(enabled, QString::fromLatin1(want.enabled));
        for (int b = 0; b < kFxBlockCount; ++b) {
            if (b == block)
                continue;
            QCOMPARE(QByteArray(reinterpret_cast<const char *>(rec().block(b)), FxRecord::blockSize(b)),
                     QByteArray(reinterpret_cast<const char *>(before.block(b)), FxRecord::blockSize(b)));
            QCOMPARE(rec().blockType[b], before.blockType[b]);
        }
    }

    void sameAlgorithmAgainDoesNothing()
    {
        rec().blockType[3] = 7;
        show();
        const QByteArray before = effectBytes(rec());
        // The combo already shows 7, so setting 7 changes nothing and the page must neither store
        // defaults nor send.
        w<QComboBox>("comboBox_Reverb")->setCurrentIndex(7);
        QCOMPARE(effectBytes(rec()), before);
        QVERIFY(pairs.isEmpty());
    }

    // Loading moves every slider and both combos but writes no defaults and
    // sends nothing, on every way a module is loaded.
    void loadingSendsNothing()
    {
        rec().blockType[3] = 7;
        rec().blockType[4] = 2;
        // Distinct bytes per block and index (3 × b + i). Any value a load wrote back or any
        // default it stored would then change effectBytes.
        for (int b = 0; b < kFxBlockCount; ++b)
            for (int i = 1; i < FxRecord::blockSize(b); ++i)
                rec().block(b)[i] = uint8_t(3 * b + i);
        rec().block(2)[1] = 70;
        const QByteArray before = effectBytes(rec());
        // Channel 36 and then kCh loads the module afresh. pairs is not cleared, so the final
        // check covers these loads too.
        page->showChannel(36);
        page->showChannel(kCh);
        QCOMPARE(w<QComboBox>("comboBox_Reverb")->currentIndex(), 7);
        QCOMPARE(w<QComboBox>("comboBox_Mode")->currentIndex(), 2);
        // Block 3's byte 10 was set to 3 × 3 + 10 = 19, and the slider shows it unchanged.
        QCOMPARE(w<QSlider>("horizontalSlider_Reverb_TimeDel")->value(), 3 * 3 + 10);
        QCOMPARE(w<QLabel>("label_Pitch_Tone_V")->text(), QString("6"));
        QVERIFY(!w<QSlider>("horizontalSlider_Reverb_LevelRev")->isEnabled());
        QVERIFY(w<QSlider>("horizontalSlider_Mod_TremShape")->isEnabled());
        QVERIFY(!w<QSlider>("horizontalSlider_Mod_Level")->isEnabled());
        // The two other load paths, onParamInit and refreshFromData, must also keep the record and
        // send nothing.
        reload();
        page->refreshFromData();
        QCOMPARE(effectBytes(rec()), before);
        QVERIFY(pairs.isEmpty());
    }

    // An algorithm no combo item stands for: no current item, and the
    // sliders keep their enabled states.
    void unknownAlgorithmKeepsTheEnabling()
    {
        // Known algorithms are loaded first, so each slider has a known enabled state before the
        // unknown values arrive.
        rec().blockType[4] = 2; // Paning: only Rate, Depth, TremShape
        rec().blockType[3] = 6; // ping-pong: only the delay sliders
        show();
        rec().blockType[4] = 9;
        rec().blockType[3] = 200;
        reload();
        QCOMPARE(w<QComboBox>("comboBox_Mode")->currentIndex(), -1);
        QCOMPARE(w<QComboBox>("comboBox_Reverb")->currentIndex(), -1);
        QVERIFY(!w<QSlider>("horizontalSlider_Mod_Level")->isEnabled());
        QVERIFY(w<QSlider>("horizontalSlider_Mod_Rate")->isEnabled());
        QVERIFY(!w<QSlider>("horizontalSlider_Reverb_LevelRev")->isEnabled());
        QVERIFY(w<QSlider>("horizontalSlider_Reverb_Feedback")->isEnabled());
        // The unknown algorithm byte stays in the record; loading does not replace it.
        QCOMPARE(int(rec().blockType[4]), 9);
        QVERIFY(pairs.isEmpty());
    }

    // A combo that loses its current item (index -1) while the page is ready
    // stores and sends nothing: 255 is no algorithm and no filter type.
    void comboWithoutItemStoresNothing_data()
    {
        QTest::addColumn<QString>("combo");
        QTest::newRow("reverb") << "comboBox_Reverb";
        QTest::newRow("mod") << "comboBox_Mode";
        QTest::newRow("low cut") << "comboBox_L";
        QTest::newRow("high cut") << "comboBox_H";
    }
    void comboWithoutItemStoresNothing()
    {
        QFETCH(QString, combo);
        // Every combo starts on a real item, so setting -1 really changes its index.
        rec().blockType[3] = 4;
        rec().blockType[4] = 3;
        rec().lowCutType = 2;
        rec().highCutType = 1;
        show();
        // The whole record is compared, because an index of -1 must not reach any field.
        const QByteArray before(reinterpret_cast<const char *>(&rec()), sizeof(FxRecord));
        QVERIFY(page->isReady());
        w<QComboBox>(combo)->setCurrentIndex(-1);
        QCOMPARE(w<QComboBox>(combo)->currentIndex(), -1);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(&rec()), sizeof(FxRecord)), before);
        QVERIFY(pairs.isEmpty());
    }

    // A block switch turns 0 into 127 and anything else into 0.
    void blockSwitches_data()
    {
        QTest::addColumn<int>("block");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("text");
        const char *const buttons[5] = {"toolButton_WahWah_SW", "toolButton_Distortion_SW", "toolButton_Pitch_SW",
                                        "toolButton_Reverb_SW", "toolButton_Mode_SW"};
        for (int b = 0; b < 5; ++b) {
            QTest::addRow("%s off to on", buttons[b]) << b << buttons[b] << 0 << 127 << QString::fromUtf8("开");
            QTest::addRow("%s on to off", buttons[b]) << b << buttons[b] << 127 << 0 << QString::fromUtf8("关");
            QTest::addRow("%s 64 to off", buttons[b]) << b << buttons[b] << 64 << 0 << QString::fromUtf8("关");
        }
    }
    void blockSwitches()
    {
        QFETCH(int, block);
        QFETCH(QString, button);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, text);
        // The switch is byte 0 of the block, and show() loads it so the button text starts from
        // the stored value.
        rec().block(block)[0] = uint8_t(from);
        show();
        QCOMPARE(w<QToolButton>(button)->text(), QString::fromUtf8(from ? "开" : "关"));
        const QByteArray before = effectBytes(rec());
        w<QToolButton>(button)->click();
        QCOMPARE(int(rec().block(block)[0]), to);
        QCOMPARE(w<QToolButton>(button)->text(), text);
        QCOMPARE(pairs, (Pairs{pair(0x3F, {block, to})}));
        QByteArray expected = before;
        // Only the switch byte of this block may change in the effect bytes; everything else,
        // types included, must match.
        expected[6 + FxRecord::blockOffset(block)] = char(to);
        QCOMPARE(effectBytes(rec()), expected);
    }

    // The type radios: a click on the stored type sends nothing; another
    // type is stored and sent as the block's type parameter.
    void typeButtons_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<int>("block");
        QTest::addColumn<int>("param");
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("sent");
        // fillModule stores wah type 0 (LPF) and distortion type 2 (Tubel1). Clicking those radios
        // stores the same byte and sends nothing; every other radio sends.
        QTest::newRow("LPF, stored") << "radioButton_LPF" << 0 << 3 << 0 << false;
        QTest::newRow("BPF") << "radioButton_BPF" << 0 << 3 << 1 << true;
        const char *const kinds[7] = {"radioButton_Raw", "radioButton_Hyperbolic", "radioButton_Tubel1",
                                      "radioButton_Tubel2", "radioButton_Tubel3", "radioButton_Parabolic1",
                                      "radioButton_Parabolic2"};
        for (int id = 0; id < 7; ++id)
            QTest::newRow(kinds[id]) << kinds[id] << 1 << 5 << id << (id != 2);
    }
    void typeButtons()
    {
        QFETCH(QString, radio);
        QFETCH(int, block);
        QFETCH(int, param);
        QFETCH(int, id);
        QFETCH(bool, sent);
        QVERIFY(w<QRadioButton>(block == 0 ? "radioButton_LPF" : "radioButton_Tubel1")->isChecked());
        w<QRadioButton>(radio)->click();
        // The radio's position in the row order is the byte stored, at block[1 + param].
        QCOMPARE(int(rec().block(block)[1 + param]), id);
        QCOMPARE(pairs, sent ? Pairs{pair(0x3E, {block, param, id})} : Pairs{});
        QVERIFY(w<QRadioButton>(radio)->isChecked());
    }

    // A type byte from the mixer that no radio stands for leaves the radios
    // as they were (and the page alive).
    void typeBytesWithoutARadio_data()
    {
        QTest::addColumn<int>("wahType");
        QTest::addColumn<int>("distortionType");
        QTest::newRow("2 and 7") << 2 << 7;
        QTest::newRow("255 and 255") << 255 << 255;
    }
    void typeBytesWithoutARadio()
    {
        QFETCH(int, wahType);
        QFETCH(int, distortionType);
        // BPF and Tubel2 (bytes 1 and 3) are loaded first, so the radios have a known checked
        // state before the unmatched bytes come in.
        rec().block(0)[4] = 1;
        rec().block(1)[6] = 3;
        show();
        QVERIFY(w<QRadioButton>("radioButton_BPF")->isChecked());
        QVERIFY(w<QRadioButton>("radioButton_Tubel2")->isChecked());
        rec().block(0)[4] = uint8_t(wahType);
        rec().block(1)[6] = uint8_t(distortionType);
        reload();
        // Both reload and showChannel are run, so both load paths are covered.
        page->showChannel(kCh);
        QVERIFY(w<QRadioButton>("radioButton_BPF")->isChecked());
        QVERIFY(w<QRadioButton>("radioButton_Tubel2")->isChecked());
        QCOMPARE(int(rec().block(1)[6]), distortionType);
        // A click then stores a real type again.
        w<QRadioButton>("radioButton_Raw")->click();
        // Raw is type 0, sent as parameter 5 of block 1. pairs was cleared by show() and reload(),
        // and showChannel here sent nothing, so this is the only pair.
        QCOMPARE(int(rec().block(1)[6]), 0);
        QCOMPARE(pairs, (Pairs{pair(0x3E, {1, 5, 0})}));
    }

    // The page acts on the module it shows, and before it has shown one
    // (or after a channel that is not an effect) its controls do nothing.
    void controlsActOnTheShownModuleOnly()
    {
        // The page works on the shown channel's entry of fxRecords: channel 35 maps to entry 1 and
        // channel 37 to entry 3.
        page->showChannel(37);
        pairs.clear();
        w<QSlider>("horizontalSlider_Reverb_TimeDel")->setValue(100);
        QCOMPARE(int(fxRecords[3].block(3)[10]), 100);
        QCOMPARE(w<QLabel>("label_Reverb_TimeDel_V")->text(), QString("944 ms"));
        QCOMPARE(pairs.size(), 1);
        QCOMPARE(pairs[0].second, StandInMixer::paramFrame(37, 0x3E, QByteArray::fromHex("030964")));
        // The module of kCh keeps its fillModule byte, so the slider wrote only to the shown
        // module.
        QCOMPARE(int(rec().block(3)[10]), 10);

        page->showChannel(38); // not an effect module: nothing sends
        pairs.clear();
        w<QSlider>("horizontalSlider_Reverb_TimeDel")->setValue(50);
        // A send slider and the modulation combo are tried as well, so every kind of control is
        // shown to stay silent on a non-effect channel.
        w<QSlider>("horizontalSlider_SUB_VOL_SEND_1")->setValue(10);
        w<QComboBox>("comboBox_Mode")->setCurrentIndex(5);
        QVERIFY(pairs.isEmpty());
    }

    void nothingBeforeTheFirstModule()
    {
        // The page is built without EffPageHost and never gets showChannel. The members now point
        // at the new widgets, so cleanup still deletes them with the host.
        host.reset();
        host.reset(new QWidget);
        chart = new Chartview(host.get());
        page = new EFF_View(chart, host.get());
        connect(page, &EFF_View::CommunicationWrite, page,
                [this](const QByteArray &reply, const QByteArray &frame) { pairs << Pair(reply, frame); });
        // The entire fxRecords array is compared, because with no module shown no entry may be
        // written.
        const QByteArray before(reinterpret_cast<const char *>(fxRecords), sizeof fxRecords);
        w<QToolButton>("toolButton_Reverb_SW")->click();
        w<QToolButton>("toolButton_eq_sw")->click();
        w<QSlider>("horizontalSlider_Mod_Rate")->setValue(40);
        w<QRadioButton>("radioButton_Tubel3")->click();
        w<QComboBox>("comboBox_Reverb")->setCurrentIndex(3);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(fxRecords), sizeof fxRecords), before);
        QVERIFY(pairs.isEmpty());
    }
};

QTEST_MAIN(TestEffViewParams)
#include "tst_eff_view_params.moc"
