// The channel page kit: the form-building routines (FormKit) and the EQ
// section helper (EqPage), on a small form built here.

#include <QBoxLayout>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

#include <cstring>

#include <memory>
#include <utility>
#include <vector>

#include "alldata.h"
#include "chartview.h"
#include "eqpage.h"
#include "formkit.h"

namespace {

// Translates every text to "<context>|<source>", so a test sees which
// context a text went through.
class TaggingTranslator : public QTranslator
{
public:
    // Ignores the disambiguation and the plural count, and the result always holds at least the
    // bar, so no lookup comes back empty and every text set while this translator is installed
    // shows the context it was translated under.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        return QString::fromLatin1(context) + QLatin1Char('|') + QString::fromUtf8(source);
    }
    // A QTranslator with nothing loaded reports itself empty; this one loads no file yet answers
    // every lookup, so it reports false.
    bool isEmpty() const override { return false; }
};

// Object names of the five bands, one entry per band; the setup loop hands entry b of each table
// to band b, and the tests find widgets by these names, such as frame_EQ1 or horizontalSlider_DB3.
const char *const kFrames[] = {"frame_EQ1", "frame_EQ2", "frame_EQ3", "frame_EQ4", "frame_EQ5"};
// The fifth name breaks the run of numbers, and bandColumnTree expects numbers[4] to carry exactly
// "label_26".
const char *const kNumbers[] = {"label_18", "label_19", "label_20", "label_21", "label_26"};
const char *const kSliders[] = {"horizontalSlider_DB1", "horizontalSlider_DB2", "horizontalSlider_DB3",
                                "horizontalSlider_DB4", "horizontalSlider_DB5"};
const char *const kGains[] = {"lineEdit_EQ_DB1", "lineEdit_EQ_DB2", "lineEdit_EQ_DB3", "lineEdit_EQ_DB4",
                              "lineEdit_EQ_DB5"};
const char *const kFreqs[] = {"lineEdit_EQ_Freq1", "lineEdit_EQ_Freq2", "lineEdit_EQ_Freq3", "lineEdit_EQ_Freq4",
                              "lineEdit_EQ_Freq5"};
const char *const kQs[] = {"doubleSpinBox_Q1", "doubleSpinBox_Q2", "doubleSpinBox_Q3", "doubleSpinBox_Q4",
                           "doubleSpinBox_Q5"};
// Texts of the band number labels; bandColumnTree reads "5" back from the fifth label.
const char *const kBandTexts[] = {"1", "2", "3", "4", "5"};

// A five-band EQ form as the input pages have it, built with the kit.
struct Ui_Small {
    QHBoxLayout *bandsRow = nullptr;
    // Per-band pointers, filled through slotOf when the loop in setupUi builds each band.
    QFrame *frames[5] = {};
    QHBoxLayout *frameRow_1 = nullptr;
    QVBoxLayout *column_1 = nullptr;
    QLabel *numbers[5] = {};
    DoubleSlider *sliders[5] = {};
    QLineEdit *gains[5] = {};
    QLineEdit *freqs[5] = {};
    DDoubleSpinBox *qs[5] = {};
    QHBoxLayout *passRow1 = nullptr;
    QToolButton *toolButton_pass1 = nullptr;
    QHBoxLayout *shelfRow1 = nullptr;
    QToolButton *toolButton_ls1 = nullptr;
    QVBoxLayout *cutColumn = nullptr;
    QHBoxLayout *cutRow = nullptr;
    QLabel *label_T_HPF = nullptr;
    QLabel *label_LCut = nullptr;
    DComboBox *comboBox_L = nullptr;
    DSlider *horizontalSlider_LCut = nullptr;
    QLabel *label_T_LPF = nullptr;
    QLabel *label_HCut = nullptr;
    DComboBox *comboBox_H = nullptr;
    DSlider *horizontalSlider_HCut = nullptr;
    QVBoxLayout *auxGroup = nullptr;
    QToolButton *toolButton_auxiliary_Fader1 = nullptr;
    QFrame *line_3 = nullptr;
    // Collects the texts the kit sets while building, so that apply can set them all again through
    // one translation context.
    FormKit::Texts texts;

    // Builds the root box and a rule line, then the five band columns, then the cut column, then
    // the two slider rows, and only at the end registers the window title and applies all
    // collected texts under the context "Small".
    void setupUi(QWidget *page)
    {
        page->setObjectName(QStringLiteral("Small"));
        // The root box is laid on the page and kept only in this local; its slot names no member.
        auto *root = FormKit::box(FormKit::Slot<QVBoxLayout>(), page);
        FormKit::line(KIT_SLOT(line_3), page, root, "color: rgb(0, 0, 0);");
        // The slot carries a name but points at no member, so the layout is kept through the
        // returned pointer.
        bandsRow = FormKit::box(FormKit::Slot<QHBoxLayout>{nullptr, "bandsRow"}, nullptr, FormKit::Box().spaced(6), root);

        FormKit::BandDesign design;
        // The %1 becomes the frame's object name: for band 0 the sheet reads
        // "QFrame#frame_EQ1{border-radius:4px;}", as bandColumnTree checks.
        design.frame = FormKit::Look().fixedSize(98, 250).sheet("QFrame#%1{border-radius:4px;}");
        design.number = FormKit::Look().fixedSize(30, 30).centred();
        design.slider = FormKit::Look().minSize(0, 200).maxSize(20, 200);
        design.gainEdit = FormKit::Look().fixedSize(60, 20).centred();
        design.freqEdit = FormKit::Look().fixedSize(60, 20).centred();
        design.pass = FormKit::Look().fixedSize(30, 30);
        design.shelf = FormKit::Look().fixedSize(30, 30);
        // Band 0 alone gets this look for its Q box, and bandColumnTree expects that box to end
        // with an empty style sheet.
        const FormKit::Look emptySheet = FormKit::Look().sheet("");
        for (int b = 0; b < 5; ++b) {
            FormKit::BandColumn band;
            band.frame = FormKit::slotOf(&frames[b], kFrames[b]);
            band.number = FormKit::slotOf(&numbers[b], kNumbers[b]);
            band.numberText = kBandTexts[b];
            band.slider = FormKit::slotOf(&sliders[b], kSliders[b]);
            band.gainEdit = FormKit::slotOf(&gains[b], kGains[b]);
            band.freqEdit = FormKit::slotOf(&freqs[b], kFreqs[b]);
            band.q = FormKit::slotOf(&qs[b], kQs[b]);
            // Only band 0 gets named frame row and column slots and the pass and shelf buttons;
            // the other bands build no rows for those buttons, so their columns hold five items
            // against band 0's seven.
            if (b == 0) {
                band.frameRow = KIT_SLOT(frameRow_1);
                band.column = KIT_SLOT(column_1);
                band.passRow = KIT_SLOT(passRow1);
                band.pass = KIT_SLOT(toolButton_pass1);
                band.passText = "P";
                band.shelfRow = KIT_SLOT(shelfRow1);
                band.shelf = KIT_SLOT(toolButton_ls1);
                band.shelfText = "LS";
                band.qLook = &emptySheet;
            }
            // Each call adds one frame to bandsRow, so the frames sit in band order.
            FormKit::bandColumn(band, design, page, bandsRow, texts);
        }

        // The cut column, spaced 1, holds the row of captions and combos with spacing 0, and the
        // two cut sliders are added to the column below that row.
        cutColumn = FormKit::box(KIT_SLOT(cutColumn), nullptr, FormKit::Box().spaced(1), root);
        cutRow = FormKit::box(KIT_SLOT(cutRow), nullptr, FormKit::Box().spaced(0), cutColumn);
        const FormKit::Look captionLook = FormKit::Look().fixedWidth(40);
        FormKit::label(KIT_SLOT(label_T_HPF), page, cutRow, captionLook, "高通：", texts);
        FormKit::label(KIT_SLOT(label_LCut), page, cutRow, FormKit::Look(), "100Hz", texts);
        // The bool is what differs between the two filter combos; sliderRowsAndCombos finds
        // comboBox_L with InsertAtCurrent and comboBox_H with InsertAtBottom.
        FormKit::filterCombo(KIT_SLOT(comboBox_L), page, cutRow, FormKit::Look().fixedSize(110, 20), true, texts);
        // Range reads as minimum, maximum, single step and page step here: the gate row's {0, 127,
        // 0, 1, 0} gives singleStep 0 and pageStep 1.
        FormKit::slider(KIT_SLOT(horizontalSlider_LCut), page, cutColumn, Qt::Horizontal,
                        FormKit::Range{0, 1000, 1, 10, 0}, FormKit::Look().fixedSize(225, 20));
        // The high-cut caption and combo go into the same cutRow as the low-cut ones, after them.
        FormKit::label(KIT_SLOT(label_T_LPF), page, cutRow, captionLook, "低通：", texts);
        FormKit::label(KIT_SLOT(label_HCut), page, cutRow, FormKit::Look(), "100Hz", texts);
        FormKit::filterCombo(KIT_SLOT(comboBox_H), page, cutRow, FormKit::Look().fixedSize(110, 20), false, texts);
        FormKit::slider(KIT_SLOT(horizontalSlider_HCut), page, cutColumn, Qt::Horizontal,
                        FormKit::Range{0, 1000, 1, 10, 0}, FormKit::Look().fixedSize(225, 20));

        // The slider look of 210 by 20 is what sliderRowsAndCombos reads back as the aux send's
        // minimum size.
        FormKit::SliderRowDesign rowDesign;
        rowDesign.caption = FormKit::Look().minSize(80, 0).maxSize(80, 20);
        rowDesign.value = FormKit::Look().minSize(10, 20).maxSize(110, 20);
        rowDesign.button = FormKit::Look().fixedSize(50, 20);
        rowDesign.slider = FormKit::Look().fixedSize(210, 20);
        // With a group slot and a button, the row becomes auxGroup, spaced 1, holding a caption,
        // value and button row, with the send slider below it.
        FormKit::SliderRow aux;
        aux.group = KIT_SLOT(auxGroup);
        aux.caption = {nullptr, "label_T_AUX1"};
        aux.captionText = "辅助1：";
        aux.value = {nullptr, "label_AUX1_VOL"};
        aux.valueText = "100Hz";
        aux.slider = {nullptr, "horizontalSlider_AUX1_VOL_SEND"};
        aux.range = FormKit::Range{0, 250, 1, 10, 0};
        aux.button = KIT_SLOT(toolButton_auxiliary_Fader1);
        aux.buttonText = "推子前";
        FormKit::sliderRow(aux, rowDesign, page, root, texts);
        // No group slot and no button are given, so no toolButton_auxiliary_Fader2 exists;
        // sliderRowsAndCombos checks that.
        FormKit::SliderRow gate;
        gate.caption = {nullptr, "label_T_ATTACK"};
        gate.value = {nullptr, "label_Start_time_Gate"};
        gate.slider = {nullptr, "horizontalSlider_Start_time_Gate"};
        gate.range = FormKit::Range{0, 127, 0, 1, 0};
        FormKit::sliderRow(gate, rowDesign, page, root, texts);

        // The title is registered with the other texts, so the tagging translator turns it into
        // "Small|Form".
        texts.windowTitle(page, "Form");
        texts.apply("Small");
    }
};

// Compares the two blocks byte for byte, so the tests need no equality operator on EqCurveBlock.
bool sameBlock(const EqCurveBlock &a, const EqCurveBlock &b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// One (type, kind) pair handed to the section's send callback, recorded in Page::sent in the order
// of sending.
struct Sent {
    int type;
    int kind;
};

// A page with the small form, its EQ section and a record of its own.
struct Page {
    QWidget widget;
    Ui_Small ui;
    // Gate for the section's handlers: show clears it while loading and sets it afterwards, and
    // with it false bandEdits expects no handler to send anything.
    bool ready = false;
    std::vector<Sent> sent;
    // Record field numbers reported by the mirror callback, for example 21, 11 and 16 for band 1's
    // frequency, gain and Q.
    QList<int> mirrored;
    // Value-initialised to zeros; the constructor then sets the EQ fields the tests rely on.
    InputRecord record{};
    // Declared last, so widget, ready and sent already exist when its initialiser takes their
    // addresses; it is built before setupUi runs in the constructor body, so attachWidgets follows
    // setupUi.
    EqPage eq;

    explicit Page(Chartview *chart)
        : eq(&widget, chart, 5, ready, [this](int type, int kind) { sent.push_back({type, kind}); })
    {
        ui.setupUi(&widget);
        eq.attachWidgets();
        eq.installValidators();
        eq.setMirror([this](const qint32 *field) { mirrored.push_back(record.fields().numberOf(field)); });
        for (int b = 0; b < 5; ++b) {
            // A band slider reaches the section only through this connection, which is why a typed
            // gain that moves the slider makes a second band send.
            QObject::connect(ui.sliders[b], &QSlider::valueChanged, [this, b](int v) { eq.bandSliderMoved(b, v); });
        }
        for (int b = 0; b < 5; ++b) {
            // Band b starts at gain 120 + 10·b, which the test data read as 10 per dB around 0 dB
            // at 120: band 2 holds 140, +2 dB, so typing "2" leaves its slider unmoved and sends
            // once.
            record.eqGain[b] = 120 + 10 * b;
            record.eqQ[b] = 10 + b;
            record.eqFreq[b] = 400 + 100 * b;
        }
        // Cut frequencies start at the two ends of the index range, 0 and kFreqIndexMax.
        record.lowCutFreq = 0;
        record.highCutFreq = kFreqIndexMax;
        record.lowCutType = 1;
        record.highCutType = 2;
    }
    // What the page's showChannel does for its EQ.
    void show()
    {
        // Cleared first so the widget changes made while loading, such as slider moves, send
        // nothing; set again once everything is shown.
        ready = false;
        eq.bind(&record);
        // Makes this page the graph's page on show; after a second page calls it, the first page's
        // onShow is false.
        eq.takeChart();
        eq.putCurve(eq.curve());
        eq.showBands();
        eq.showCuts();
        eq.endDrawing();
        ready = true;
    }
};

} // namespace

class TestFormKit : public QObject
{
    Q_OBJECT

private slots:
    // Resets the global chartSelection before every test, so a selection left by one test cannot
    // reach the next.
    void init() { chartSelection = -1; }

    void bandColumnTree();
    void sliderRowsAndCombos();
    void textsGoThroughTheFormContext();

    void bandEdits_data();
    void bandEdits();
    void dragOnTheGraph();
    void cutSliderSelectsAndSends();
    void cutTypeWithoutItemSendsNothing();
    void focusSelectsOnTheGraph_data();
    void focusSelectsOnTheGraph();
    void nothingBeforeTheFirstShow();
    void pageNotOnShowLeavesTheGraphAlone();
    void qForTheCurveIsAFloatWithAFloor_data();
    void qForTheCurveIsAFloatWithAFloor();
    void arithmetic();
};

void TestFormKit::bandColumnTree()
{
    QWidget page;
    Ui_Small ui;
    ui.setupUi(&page);

    // Members point at the objects of their names, children of the frame.
    QFrame *frame1 = page.findChild<QFrame *>(QStringLiteral("frame_EQ1"));
    QVERIFY(frame1);
    QCOMPARE(ui.frames[0], frame1);
    QCOMPARE(frame1->minimumSize(), QSize(98, 250));
    QCOMPARE(frame1->maximumSize(), QSize(98, 250));
    QCOMPARE(frame1->styleSheet(), QStringLiteral("QFrame#frame_EQ1{border-radius:4px;}"));
    // The Look leaves frame shape untouched, so StyledPanel comes from bandColumn itself.
    QCOMPARE(frame1->frameShape(), QFrame::StyledPanel);
    QCOMPARE(ui.sliders[0]->parent(), frame1);
    QCOMPARE(ui.toolButton_pass1->parent(), frame1);
    QCOMPARE(ui.frameRow_1->objectName(), QStringLiteral("frameRow_1"));
    QCOMPARE(frame1->layout(), ui.frameRow_1);

    // Slider beside the column: the frame row holds column then slider; the
    // column holds number, spacer, pass row, shelf row, gain, freq, Q.
    QCOMPARE(ui.frameRow_1->count(), 2);
    QCOMPARE(ui.frameRow_1->itemAt(0)->layout(), ui.column_1);
    QCOMPARE(ui.frameRow_1->itemAt(1)->widget(), ui.sliders[0]);
    QCOMPARE(ui.column_1->count(), 7);
    QCOMPARE(ui.column_1->itemAt(0)->widget(), ui.numbers[0]);
    QVERIFY(ui.column_1->itemAt(1)->spacerItem());
    QCOMPARE(ui.column_1->itemAt(2)->layout(), ui.passRow1);
    QCOMPARE(ui.passRow1->itemAt(1)->widget(), ui.toolButton_pass1);
    QCOMPARE(ui.column_1->itemAt(3)->layout(), ui.shelfRow1);
    QCOMPARE(ui.column_1->itemAt(4)->widget(), ui.gains[0]);
    QCOMPARE(ui.column_1->itemAt(5)->widget(), ui.freqs[0]);
    QCOMPARE(ui.column_1->itemAt(6)->widget(), ui.qs[0]);
    // A band without shape buttons has no rows for them.
    auto *column2 = qobject_cast<QBoxLayout *>(ui.frames[1]->layout()->itemAt(0)->layout());
    QVERIFY(column2);
    // Number, spacer, gain, frequency and Q: band 0's seven without the pass and shelf rows.
    QCOMPARE(column2->count(), 5);

    QCOMPARE(ui.sliders[2]->orientation(), Qt::Vertical);
    // 240 is the top of the gain index, the value a typed 15 dB clamps to in bandEdits.
    QCOMPARE(ui.sliders[2]->maximum(), 240);
    QCOMPARE(ui.sliders[2]->value(), 50);
    QCOMPARE(ui.sliders[2]->focusPolicy(), Qt::WheelFocus);
    QCOMPARE(ui.gains[2]->maxLength(), 5);
    QCOMPARE(ui.gains[2]->alignment(), Qt::AlignCenter);
    // 32767 is QLineEdit's default, so frequency edits get no length limit while gain edits are
    // held to 5 characters.
    QCOMPARE(ui.freqs[2]->maxLength(), 32767);
    // The starting 0.3 equals the floor the curve Q keeps, shown with one decimal in steps of 0.1
    // up to 15.
    QCOMPARE(ui.qs[2]->value(), 0.3);
    QCOMPARE(ui.qs[2]->decimals(), 1);
    QCOMPARE(ui.qs[2]->maximum(), 15.0);
    QCOMPARE(ui.qs[2]->singleStep(), 0.1);
    QCOMPARE(ui.qs[2]->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(ui.qs[0]->styleSheet(), QString()); // the per-band exception
    QCOMPARE(ui.numbers[4]->objectName(), QStringLiteral("label_26"));
    QCOMPARE(ui.numbers[4]->text(), QStringLiteral("5"));

    QCOMPARE(ui.line_3->frameShape(), QFrame::HLine);
    // A rule line three pixels thick whose height is also capped at 3.
    QCOMPARE(ui.line_3->lineWidth(), 3);
    QCOMPARE(ui.line_3->maximumHeight(), 3);
}

void TestFormKit::sliderRowsAndCombos()
{
    QWidget page;
    Ui_Small ui;
    ui.setupUi(&page);

    QVERIFY(ui.auxGroup);
    QCOMPARE(ui.auxGroup->spacing(), 1);
    // The first item of the aux group is the row of caption, value and button; the slider is the
    // second.
    auto *row = qobject_cast<QHBoxLayout *>(ui.auxGroup->itemAt(0)->layout());
    QVERIFY(row);
    QCOMPARE(row->spacing(), 0);
    QCOMPARE(row->count(), 3);
    QCOMPARE(row->itemAt(0)->widget()->objectName(), QStringLiteral("label_T_AUX1"));
    QCOMPARE(row->itemAt(1)->widget()->objectName(), QStringLiteral("label_AUX1_VOL"));
    QCOMPARE(row->itemAt(2)->widget(), ui.toolButton_auxiliary_Fader1);
    auto *send = qobject_cast<DSlider *>(ui.auxGroup->itemAt(1)->widget());
    QVERIFY(send);
    QCOMPARE(send->objectName(), QStringLiteral("horizontalSlider_AUX1_VOL_SEND"));
    QCOMPARE(send->maximum(), 250);
    QCOMPARE(send->minimumSize(), QSize(210, 20));

    auto *attack = page.findChild<DSlider *>(QStringLiteral("horizontalSlider_Start_time_Gate"));
    QVERIFY(attack);
    // These step values come straight from the Range given for the gate row.
    QCOMPARE(attack->singleStep(), 0);
    QCOMPARE(attack->pageStep(), 1);
    QVERIFY(!page.findChild<QToolButton *>(QStringLiteral("toolButton_auxiliary_Fader2")));

    // Seven filter types from "Bypass" to "Lnkwtz-24dB".
    QCOMPARE(ui.comboBox_L->count(), 7);
    QCOMPARE(ui.comboBox_L->itemText(0), QStringLiteral("Bypass"));
    QCOMPARE(ui.comboBox_L->itemText(6), QStringLiteral("Lnkwtz-24dB"));
    QCOMPARE(ui.comboBox_L->insertPolicy(), QComboBox::InsertAtCurrent);
    QCOMPARE(ui.comboBox_H->insertPolicy(), QComboBox::InsertAtBottom);
    QCOMPARE(ui.comboBox_H->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(ui.horizontalSlider_LCut->maximum(), 1000);
}

void TestFormKit::textsGoThroughTheFormContext()
{
    QWidget page;
    Ui_Small ui;
    ui.setupUi(&page);
    // Text typed before apply; apply must empty it rather than translate it.
    ui.gains[1]->setText(QStringLiteral("3.0"));

    // The translator is installed only around apply, so only texts set by apply are tagged, and
    // the tag shows the context apply was given.
    TaggingTranslator tagger;
    QCoreApplication::installTranslator(&tagger);
    ui.texts.apply("Small");
    QCoreApplication::removeTranslator(&tagger);

    QCOMPARE(ui.label_T_HPF->text(), QStringLiteral("Small|高通："));
    QCOMPARE(ui.toolButton_ls1->text(), QStringLiteral("Small|LS"));
    // Combo items also go through the form's context, not just labels and buttons.
    QCOMPARE(ui.comboBox_H->itemText(3), QStringLiteral("Small|Lnkwtz-12dB"));
    QCOMPARE(page.windowTitle(), QStringLiteral("Small|Form"));
    QCOMPARE(ui.gains[1]->text(), QString()); // edits are emptied, not translated
}

// One edit through the section: the record field written, the pairs sent.
void TestFormKit::bandEdits_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("text");
    // Record field number: 10 + band for gain, 15 + band for Q, 20 + band for frequency, so band 2
    // gives 12, 17 and 22.
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("bandSends");
    QTest::addColumn<QString>("shown");

    // The typed gain moves the slider, whose own slot sends the band too.
    QTest::newRow("gain 15 dB clamps to 12") << "gain" << "15" << 10 + 2 << 240 << 2 << "12.0";
    // The bottom of the range: -20 dB clamps to -12 dB, index 0.
    QTest::newRow("gain -20 dB clamps to -12") << "gain" << "-20" << 10 + 2 << 0 << 2 << "-12.0";
    // An empty gain edit counts as 0 dB, index 120, which is band 2's starting value plus nothing
    // moved away from it.
    QTest::newRow("gain empty is 0 dB") << "gain" << "" << 10 + 2 << 120 << 2 << "0.0";
    // Band 2 already holds 140, so the slider does not move, its slot never fires, and only the
    // typed edit sends.
    QTest::newRow("gain unchanged slider") << "gain" << "2" << 10 + 2 << 140 << 1 << "2.0";
    // Below the range the frequency becomes index 0, shown again as 20 Hz.
    QTest::newRow("freq 5 Hz is 20") << "freq" << "5" << 20 + 2 << 0 << 1 << "20";
    QTest::newRow("freq 25000 Hz is 20000") << "freq" << "25000" << 20 + 2 << int(kFreqIndexMax) << 1 << "20000";
    // The edit shows the frequency of the stored index, not the typed number: 1000 Hz is stored as
    // FreqToIndex(1000) and reads back as 998.
    QTest::newRow("freq 1000 shows as stored") << "freq" << "1000" << 20 + 2 << AllData::FreqToIndex(1000) << 1
                                               << "998";
    // 1.4 in the box is stored as 14, ten times the shown value.
    QTest::newRow("Q 1.4 rounds to 14") << "q" << "1.4" << 15 + 2 << 14 << 1 << "1.4";
}

void TestFormKit::bandEdits()
{
    QFETCH(QString, edit);
    QFETCH(QString, text);
    QFETCH(int, field);
    QFETCH(int, stored);
    QFETCH(int, bandSends);
    QFETCH(QString, shown);

    Chartview chart;
    Page page(&chart);
    page.show();
    // Cleared so sends made while showing do not count.
    page.sent.clear();
    const int band = 2;
    if (edit == QLatin1String("gain")) {
        page.ui.gains[band]->setText(text);
        page.eq.bandGainTyped(band);
        QCOMPARE(page.ui.gains[band]->text(), shown);
        QCOMPARE(page.ui.sliders[band]->value(), stored);
        // The curve takes the dB of the stored index, so the clamped value reaches the graph.
        QCOMPARE(chart.curveBlock().gain[band], AllData::IndexToDb(stored));
    } else if (edit == QLatin1String("freq")) {
        page.ui.freqs[band]->setText(text);
        page.eq.bandFreqTyped(band);
        QCOMPARE(page.ui.freqs[band]->text(), shown);
        QCOMPARE(chart.curveBlock().freq[band], shown.toFloat());
    } else {
        // The Q box value is set first, then the handler called directly, as the box's own signal
        // is not connected here.
        page.ui.qs[band]->setValue(text.toDouble());
        page.eq.bandQEdited(band);
        QCOMPARE(chart.curveBlock().q[band], text.toFloat());
    }
    QCOMPARE(page.record.fields()[field], stored);
    QCOMPARE(int(page.sent.size()), bandSends);
    for (const Sent &s : page.sent) {
        QCOMPARE(s.type, int(ParamType::EqBand));
        QCOMPARE(s.kind, band);
    }
    // Every edit selects its band on the graph.
    QCOMPARE(chart.selectedItem(), band);
    QVERIFY(!page.mirrored.isEmpty());
    QCOMPARE(page.mirrored.last(), field);

    // Not ready: nothing at all.
    page.sent.clear();
    // With the gate closed, no handler sends, not even the slider handler with a new value.
    page.ready = false;
    page.eq.bandGainTyped(band);
    page.eq.bandFreqTyped(band);
    page.eq.bandQEdited(band);
    page.eq.bandSliderMoved(band, 7);
    QVERIFY(page.sent.empty());
}

void TestFormKit::dragOnTheGraph()
{
    Chartview chart;
    Page page(&chart);
    page.show();
    page.sent.clear();
    page.mirrored.clear();

    // Q arrives truncated (1.47 gives 14), three identical band pairs.
    page.eq.applyEqParam(GEQ_Param{3.0f, 1.47f, 2000, 1});
    QCOMPARE(page.record.eqGain[1], AllData::DbToIndex(3.0f));
    QCOMPARE(page.record.eqQ[1], 14);
    QCOMPARE(page.record.eqFreq[1], AllData::FreqToIndex(2000));
    QCOMPARE(int(page.sent.size()), 3);
    QCOMPARE(page.sent[2].type, int(ParamType::EqBand));
    QCOMPARE(page.ui.gains[1]->text(), QStringLiteral("3.0"));
    QCOMPARE(page.ui.freqs[1]->text(), QStringLiteral("2000"));
    QCOMPARE(page.ui.qs[1]->value(), 1.4); // what is stored, not 1.47 rounded
    QCOMPARE(page.ui.sliders[1]->value(), AllData::DbToIndex(3.0f));
    // Mirrored in the order frequency, gain, Q for band 1: fields 21, 11 and 16.
    QCOMPARE(page.mirrored, (QList<int>{21, 11, 16}));
    // The gate is open again after the graph update, so later edits still send.
    QVERIFY(page.ready);

    page.sent.clear();
    // A high-cut drag stores the frequency's index, shows 998 Hz for 1000 Hz, and puts the slider
    // where the graph has the cut handle.
    page.eq.applyEqParam(GEQ_Param{0, 1, 1000, 200});
    QCOMPARE(page.record.highCutFreq, AllData::FreqToIndex(1000));
    QCOMPARE(page.ui.label_HCut->text(), QStringLiteral("998Hz"));
    QCOMPARE(page.ui.horizontalSlider_HCut->value(), chart.cutHandlePos(1));
    QCOMPARE(int(page.sent.size()), 1);
    QCOMPARE(page.sent[0].type, int(ParamType::HighCutFreq));

    page.sent.clear();
    // Item 50 is neither a band nor a cut, so nothing is sent.
    page.eq.applyEqParam(GEQ_Param{0, 1, 1000, 50});
    QVERIFY(page.sent.empty());
}

void TestFormKit::cutSliderSelectsAndSends()
{
    Chartview chart;
    Page page(&chart);
    page.show();
    // Band 2 is selected first, so the check below shows the cut slider moved the selection to
    // 100.
    chart.selectItem(2);
    page.sent.clear();
    // The value is set on the slider and the handler called directly, with the same position.
    page.ui.horizontalSlider_LCut->setValue(1000);
    page.eq.cutSliderMoved(EqPage::LowCut, 1000);
    QCOMPARE(chart.selectedItem(), 100);
    // Position 1000 is the top index, shown as 20000 Hz; position 0 is index 0, shown as 20 Hz.
    QCOMPARE(page.record.lowCutFreq, kFreqIndexMax);
    QCOMPARE(page.ui.label_LCut->text(), QStringLiteral("20000Hz"));
    QCOMPARE(int(page.sent.size()), 1);
    QCOMPARE(page.sent[0].type, int(ParamType::LowCutFreq));
    page.eq.cutSliderMoved(EqPage::LowCut, 0);
    QCOMPARE(page.record.lowCutFreq, 0);
    QCOMPARE(page.ui.label_LCut->text(), QStringLiteral("20Hz"));
}

void TestFormKit::cutTypeWithoutItemSendsNothing()
{
    Chartview chart;
    Page page(&chart);
    page.show();
    // Sets the kind numbers sent with low- and high-cut type changes; the high-cut send below
    // carries 1.
    page.eq.setCutTypeKinds(0, 1);
    page.sent.clear();
    page.eq.cutTypeChosen(EqPage::HighCut, 4);
    QCOMPARE(page.record.highCutType, 4);
    QCOMPARE(int(page.sent.size()), 1);
    QCOMPARE(page.sent[0].type, int(ParamType::HighCutType));
    QCOMPARE(page.sent[0].kind, 1);

    // A combo with no current item reports -1: nothing is stored or sent.
    page.sent.clear();
    // Both cut sides are checked, as the section handles each side separately.
    page.eq.cutTypeChosen(EqPage::HighCut, -1);
    page.eq.cutTypeChosen(EqPage::LowCut, -1);
    QCOMPARE(page.record.highCutType, 4);
    QCOMPARE(page.record.lowCutType, 1);
    QVERIFY(page.sent.empty());
}

void TestFormKit::focusSelectsOnTheGraph_data()
{
    QTest::addColumn<QString>("slider");
    QTest::addColumn<int>("item");
    // Graph item numbers: bands count from 0, the low cut is 100 and the high cut 200.
    QTest::newRow("band 3") << "horizontalSlider_DB3" << 2;
    QTest::newRow("low cut") << "horizontalSlider_LCut" << 100;
    QTest::newRow("high cut") << "horizontalSlider_HCut" << 200;
}

void TestFormKit::focusSelectsOnTheGraph()
{
    QFETCH(QString, slider);
    QFETCH(int, item);
    Chartview chart;
    Page page(&chart);
    page.show();
    QWidget *watched = page.widget.findChild<QWidget *>(slider);
    QVERIFY(watched);
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    page.eq.focusEvent(watched, &focusIn);
    QCOMPARE(chart.selectedItem(), item);
    QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
    // The selection is cleared first so the check below shows focus out selects nothing.
    chart.selectItem(-1);
    page.eq.focusEvent(watched, &focusOut);
    QCOMPARE(chart.selectedItem(), -1);
}

void TestFormKit::nothingBeforeTheFirstShow()
{
    Chartview chart;
    Page page(&chart);
    // Snapshot taken before any show, so the block must come out unchanged.
    const EqCurveBlock before = chart.curveBlock();
    page.ready = true; // as a synchronisation entry may leave it
    page.eq.applyEqParam(GEQ_Param{3.0f, 1.0f, 2000, 1});
    page.eq.applyEqParam(GEQ_Param{0, 1, 1000, 100});
    page.eq.updateCutLabels();
    page.eq.refresh();
    page.eq.bandSliderMoved(0, 10);
    page.eq.cutSliderMoved(EqPage::LowCut, 500);
    page.eq.cutTypeChosen(EqPage::LowCut, 3);
    QVERIFY(page.sent.empty());
    // Still the text setupUi gave it: with no record bound, the cut labels are not updated.
    QCOMPARE(page.ui.label_LCut->text(), QStringLiteral("100Hz"));
    QCOMPARE(page.ui.gains[1]->text(), QString());
    QCOMPARE(sameBlock(before, chart.curveBlock()), true);
}

void TestFormKit::pageNotOnShowLeavesTheGraphAlone()
{
    Chartview chart;
    Page first(&chart);
    Page second(&chart);
    first.record.eqGain[0] = 200;
    first.show();
    second.show(); // the graph is now the second page's
    QVERIFY(second.eq.onShow());
    QVERIFY(!first.eq.onShow());
    const EqCurveBlock shown = chart.curveBlock();

    first.record.eqGain[0] = 10;
    // The first page is no longer on show, so refresh updates its own widgets but leaves the
    // graph's block alone.
    first.eq.refresh();
    QCOMPARE(sameBlock(shown, chart.curveBlock()), true);
    // Gain edits show dB with one decimal, as QString::number with 'f' and 1 gives.
    QCOMPARE(first.ui.gains[0]->text(), QString::number(AllData::IndexToDb(10), 'f', 1)); // its own widgets follow
    QCOMPARE(first.ui.sliders[0]->value(), 10);
    QVERIFY(first.ready);

    // The page on show does load its bands onto the graph.
    second.record.eqGain[0] = 30;
    // The page on show does write its bands onto the graph.
    second.eq.refresh();
    QCOMPARE(chart.curveBlock().gain[0], AllData::IndexToDb(30));

    // The cut slider of a page not on show gets the record's position,
    // computed without the graph, whose block stays the shown page's.
    const EqCurveBlock secondShown = chart.curveBlock();
    // A cut frequency of 200 Hz stored as an index, then turned back into a slider position by the
    // page's own mapping.
    first.record.lowCutFreq = AllData::FreqToIndex(200);
    first.eq.updateCutLabels();
    QCOMPARE(first.ui.horizontalSlider_LCut->value(),
             EqPage::cutPositionOfHz(AllData::IndexToFreq(first.record.lowCutFreq)));
    QCOMPARE(sameBlock(secondShown, chart.curveBlock()), true);
}

void TestFormKit::qForTheCurveIsAFloatWithAFloor_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<float>("curve");
    // The curve Q is the stored value divided by ten, kept at or above 0.3.
    QTest::newRow("3 is 0.3, not 0") << 3 << 0.3f;
    QTest::newRow("15 is 1.5") << 15 << 1.5f;
    // Zero and negative stored values both give the 0.3 floor.
    QTest::newRow("0 gives the minimum") << 0 << 0.3f;
    QTest::newRow("negative gives the minimum") << -7 << 0.3f;
}

void TestFormKit::qForTheCurveIsAFloatWithAFloor()
{
    QFETCH(int, stored);
    QFETCH(float, curve);
    Chartview chart;
    Page page(&chart);
    page.record.eqQ[3] = stored;
    page.show();
    QCOMPARE(chart.curveBlock().q[3], curve);
    // Only the value sent to the curve is floored; the record keeps what it had.
    QCOMPARE(page.record.eqQ[3], stored); // the record keeps its value
    QCOMPARE(EqPage::curveQ(stored), curve);
}

void TestFormKit::arithmetic()
{
    // Box value times ten, rounded: 1.4 gives 14.
    QCOMPARE(EqPage::storedQFromBox(1.4), 14);
    // The float nearest a whole tenth is that tenth; anything else truncates.
    QCOMPARE(EqPage::storedQFromGraph(0.7f), 7);
    QCOMPARE(EqPage::storedQFromGraph(1.4f), 14);
    // The float sum lands at or next to 1.8 and still gives 18.
    QCOMPARE(EqPage::storedQFromGraph(1.4f + 0.4f), 18);
    QCOMPARE(EqPage::storedQFromGraph(1.5f), 15);
    QCOMPARE(EqPage::storedQFromGraph(1.47f), 14);
    // 1.399 is no whole tenth, so it truncates to 13 rather than rounding to 14.
    QCOMPARE(EqPage::storedQFromGraph(1.399f), 13);
    // Text that is not a number gives 120, the 0 dB index.
    QCOMPARE(EqPage::typedGainIndex(QStringLiteral("abc")), 120);
    // A typed frequency keeps only its whole hertz: 1002.9 gives 1002.
    QCOMPARE(EqPage::typedHz(QStringLiteral("1002.9")), 1002);
    // The page's own cut mapping agrees with the graph's.
    Chartview chart;
    // Selecting the low cut, item 100, first; the loop then moves cut 0 from the slider.
    chart.selectItem(100);
    // Both ends of the slider's 0 to 1000 range, the steps next to them and points between.
    for (int pos : {0, 1, 333, 500, 999, 1000}) {
        QCOMPARE(EqPage::cutHzOfPosition(pos), chart.setCutFromSlider(0, pos));
        QCOMPARE(EqPage::cutPositionOfHz(chart.curveBlock().lowCutFreq), chart.cutHandlePos(0));
    }
}

QTEST_MAIN(TestFormKit)
#include "tst_formkit.moc"
