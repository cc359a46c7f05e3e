// The channel strip and dynamics of the three input pages (mono inputs,
// stereo input, digital input): every slider and switch button through the
// page's own widgets to the exact command pair, the record field and the
// label text; the gate's release never above its attack; loading sends
// nothing; and what sets the stereo and digital pages apart.

#include <QAbstractSlider>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <cstring>
#include <memory>

#include "alldata.h"
#include "bytelist.h"
#include "chartview.h"
#include "digitalview.h"
#include "globals.h"
#include "languageswitch.h"
#include "inputview.h"
#include "recordsnapshot.h"
#include "resources.h"
#include "standinmixer.h"
#include "stereoview.h"

namespace {

QByteArray replyOf(int ch, int code)
{
    return byteList({0x65, 0x82, ch, code});
}

// The channel each page serves in these tests.
int channelOf(const QString &kind)
{
    return kind == QLatin1String("stereo") ? 33 : kind == QLatin1String("digital") ? 32 : 5;
}

// Gate and compressor start from values that tell their four fields apart.
void presetDynamics(InputRecord &r)
{
    r.gateThreshold = 10;
    r.gateAttack = 60;
    r.gateHold = 5;
    r.gateRelease = 40;
    r.compThreshold = 20;
    r.compRatio = 30;
    r.compAttack = 40;
    r.compRelease = 50;
}

// The value bytes a frame of code carries for the record, as the frame
// layouts have them: the gate and compressor groups whole, a send as its
// index then its level, everything else one byte.
QByteArray valueBytesOf(const InputRecord &r, int code, int field)
{
    const ConstFieldView f = r.fields();
    switch (code) {
    case 0x11:
        return byteList({f[30], f[31], f[32], f[33]});
    case 0x0F:
        return byteList({f[35], f[36], f[37], f[38]});
    case 0x16:
        return byteList({field - 43, f[field]});
    case 0x1A:
        return byteList({field - 52, f[field]});
    case 0x1B:
        return byteList({field - 47, f[field]});
    case 0x18:
        return byteList({field - 57, f[field]});
    case 0x19:
        return byteList({field - 59, f[field]});
    default:
        return byteList({f[field]});
    }
}

// One row per page kind.
void addPageRows(std::initializer_list<const char *> kinds)
{
    QTest::addColumn<QString>("pageKind");
    for (const char *kind : kinds)
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

} // namespace

// A page of the kind; skips the test while that page has no form.
#define MAKE_PAGE(...)                                                                                                 \
    do {                                                                                                               \
        makePage(__VA_ARGS__);                                                                                         \
        if (!page->findChild<QWidget *>(QStringLiteral("horizontalSlider_Pan")))                                      \
            QSKIP("this page has no form yet");                                                                        \
    } while (false)

class TestInputStrip : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> holder;
    Chartview *chart = nullptr;
    QWidget *page = nullptr;
    QString kind;
    LanguageSwitch language;

    // A page of the kind with its own shared graph, shown on its channel.
    void makePage(const QString &pageKind, bool load = true)
    {
        kind = pageKind;
        holder.reset(new QWidget);
        chart = new Chartview(holder.get());
        if (kind == QLatin1String("stereo"))
            page = new StereoView(chart, holder.get());
        else if (kind == QLatin1String("digital"))
            page = new DigitalView(chart, holder.get());
        else
            page = new InputView(chart, holder.get());
        page->resize(1400, 380);
        if (load)
            showChannel(channelOf(kind));
    }
    void showChannel(int ch)
    {
        if (auto *p = qobject_cast<StereoView *>(page))
            p->showChannel(ch);
        else if (auto *p = qobject_cast<DigitalView *>(page))
            p->showChannel(ch);
        else if (auto *p = qobject_cast<InputView *>(page))
            p->showChannel(ch);
    }
    int shownChannel() const
    {
        if (auto *p = qobject_cast<StereoView *>(page))
            return p->shownChannel();
        if (auto *p = qobject_cast<DigitalView *>(page))
            return p->shownChannel();
        return qobject_cast<InputView *>(page)->shownChannel();
    }
    template <class T>
    T *child(const QString &name) const
    {
        return page->findChild<T *>(name);
    }
    // The EQ operations MainView calls on the page on show: a band drag, a
    // cut handle drag, the cut labels after a resize, a refresh after a data
    // read.
    void callEqOperations()
    {
        const GEQ_Param band{6.0f, 2.0f, 1000, 1};
        const GEQ_Param cut{0.0f, 0.0f, 400, 100};
        for (const GEQ_Param &p : {band, cut}) {
            if (auto *s = qobject_cast<StereoView *>(page))
                s->applyEqParam(p);
            else if (auto *d = qobject_cast<DigitalView *>(page))
                d->applyEqParam(p);
        }
        if (auto *s = qobject_cast<StereoView *>(page)) {
            s->updateCutLabels();
            s->refreshFromData();
        } else if (auto *d = qobject_cast<DigitalView *>(page)) {
            d->updateCutLabels();
            d->refreshFromData();
        }
    }
    QAbstractSlider *slider(const QString &name) const { return child<QAbstractSlider>(name); }
    QLabel *label(const QString &name) const { return child<QLabel>(name); }
    QToolButton *button(const QString &name) const { return child<QToolButton>(name); }
    void setEnglish(bool english) { QVERIFY(language.setEnglish(english)); }

private slots:
    void initTestCase() { initShellResources(); }

    void init()
    {
        AllData::InitRecords();
        for (InputRecord &r : inputRecords)
            presetDynamics(r);
        deviceVariant = 1;
    }

    void cleanup()
    {
        setEnglish(false);
        holder.reset();
        page = nullptr;
    }

    // -- Sliders: the pair, the field and the label --------------------------

    void sliders_data()
    {
        QTest::addColumn<QString>("pageKind");
        QTest::addColumn<QString>("sliderName");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("labelName");
        QTest::addColumn<QString>("text");

        // Which pages have the slider: i input, s stereo, d digital.
        struct Row {
            const char *pages;
            const char *slider;
            int value;
            int field;
            int code;
            const char *inputLabel; // the stereo and digital pages' name where it differs
            const char *otherLabel;
            const char *text;
        };
        const Row rows[] = {
            {"is", "horizontalSlider_Gain", 0, 3, 0x14, "label_Gain", nullptr, "-32dB"},
            {"is", "horizontalSlider_Gain", 48, 3, 0x14, "label_Gain", nullptr, "0dB"},
            {"is", "horizontalSlider_Gain", 63, 3, 0x14, "label_Gain", nullptr, "10dB"},
            {"i", "horizontalSlider_Delay", 100, 40, 0x29, "label_Delay", nullptr, "20.0ms"},
            {"i", "horizontalSlider_Delay", 37, 40, 0x29, "label_Delay", nullptr, "7.4ms"},
            {"i", "horizontalSlider_Delay", 0, 40, 0x29, "label_Delay", nullptr, "0.0ms"},
            {"isd", "horizontalSlider_Pan", 0, 42, 0x15, "label_PAN", nullptr, "L 100%"},
            {"isd", "horizontalSlider_Pan", 100, 42, 0x15, "label_PAN", nullptr, "L = R "},
            {"isd", "horizontalSlider_Pan", 200, 42, 0x15, "label_PAN", nullptr, "R 100%"},
            {"i", "horizontalSlider_EFF1_VOL_SEND", 190, 43, 0x16, "label_EFF_VOL_SEND", nullptr, "0dB"},
            {"i", "horizontalSlider_EFF2_VOL_SEND", 250, 44, 0x16, "label_EFF2_VOL_SEND", nullptr, nullptr},
            {"i", "horizontalSlider_EFF4_VOL_SEND", 0, 46, 0x16, "label_EFF4_VOL_SEND", nullptr, "- \u221E"},
            {"isd", "horizontalSlider_AUX1_VOL_SEND", 0, 52, 0x1A, "label_AUX1_VOL", nullptr, "- \u221E"},
            {"isd", "horizontalSlider_AUX3_VOL_SEND", 190, 54, 0x1A, "label_AUX3_VOL", nullptr, "0dB"},
            {"isd", "horizontalSlider_AUX5_VOL_SEND", 250, 56, 0x1A, "label_AUX5_VOL", nullptr, nullptr},
            {"is", "horizontalSlider_Limiter_Gate", 0, 30, 0x11, "label_Limiter_Gate", nullptr, "-135dB"},
            {"is", "horizontalSlider_Limiter_Gate", 32, 30, 0x11, "label_Limiter_Gate", nullptr, "-39dB"},
            {"is", "horizontalSlider_Hold", 127, 32, 0x11, "label_Hold", nullptr, "127ms"},
            {"is", "horizontalSlider_Hold", 0, 32, 0x11, "label_Hold", nullptr, "0ms"},
            {"is", "horizontalSlider_Start_time_Gate", 127, 31, 0x11, "label_Start_time_Gate", nullptr, "127ms"},
            {"is", "horizontalSlider_release_Gate", 0, 33, 0x11, "label_release_Gate", nullptr, "0ms"},
            {"is", "horizontalSlider_release_Gate", 60, 33, 0x11, "label_release_Gate", nullptr, "60ms"},
            {"isd", "horizontalSlider_Limiter", 0, 35, 0x0F, "label_Limiter_Comp", "label_Limiter", "-50.0dB"},
            {"isd", "horizontalSlider_Limiter", 50, 35, 0x0F, "label_Limiter_Comp", "label_Limiter", "0dB"},
            {"isd", "horizontalSlider_Limiter", 56, 35, 0x0F, "label_Limiter_Comp", "label_Limiter", "+6.0dB"},
            {"isd", "horizontalSlider_ratio", 0, 36, 0x0F, "label_ratio_Comp", "label_ratio", "1.00 : 1"},
            {"isd", "horizontalSlider_ratio", 50, 36, 0x0F, "label_ratio_Comp", "label_ratio", "2.00 : 1"},
            {"isd", "horizontalSlider_ratio", 100, 36, 0x0F, "label_ratio_Comp", "label_ratio", "INF : 1"},
            {"isd", "horizontalSlider_Start_time", 127, 37, 0x0F, "label_Start_time_Comp", "label_Start_time", "500ms"},
            {"isd", "horizontalSlider_Start_time", 0, 37, 0x0F, "label_Start_time_Comp", "label_Start_time", "0ms"},
            {"isd", "horizontalSlider_release", 64, 38, 0x0F, "label_release_Comp", "label_release", "1007ms"},
            {"isd", "horizontalSlider_release", 127, 38, 0x0F, "label_release_Comp", "label_release", "2000ms"},
        };
        const struct {
            char letter;
            const char *kind;
        } pages[] = {{'i', "input"}, {'s', "stereo"}, {'d', "digital"}};
        for (const auto &p : pages) {
            for (const Row &r : rows) {
                if (!std::strchr(r.pages, p.letter))
                    continue;
                const bool input = p.letter == 'i';
                const QString labelName = QString::fromLatin1(!input && r.otherLabel ? r.otherLabel : r.inputLabel);
                const QString text = r.text ? QString::fromUtf8(r.text) : AllData::LevelText(r.value);
                QTest::addRow("%s %s %d", p.kind, r.slider + 17, r.value)
                    << QString::fromLatin1(p.kind) << QString::fromLatin1(r.slider) << r.value << r.field << r.code
                    << labelName << text;
            }
        }
    }

    void sliders()
    {
        QFETCH(QString, pageKind);
        QFETCH(QString, sliderName);
        QFETCH(int, value);
        QFETCH(int, field);
        QFETCH(int, code);
        QFETCH(QString, labelName);
        QFETCH(QString, text);
        MAKE_PAGE(pageKind);
        const int ch = channelOf(pageKind);
        QAbstractSlider *s = slider(sliderName);
        QVERIFY(s);
        QVERIFY(label(labelName));
        // Start away from the value, so that moving there is a change.
        const int start = value == s->minimum() ? s->minimum() + 1 : s->minimum();
        inputRecords[ch].fields()[field] = start;
        if (field == 33)
            inputRecords[ch].gateAttack = 127; // the release may go up to the value
        showChannel(ch);
        QCOMPARE(s->value(), start);

        InputRecord expected[kInputChannels];
        std::memcpy(expected, inputRecords, sizeof inputRecords);
        expected[ch].fields()[field] = value;
        QSignalSpy sent(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        s->setValue(value);
        QCOMPARE(sent.count(), 1);
        QCOMPARE(sent.at(0).at(0).toByteArray(), replyOf(ch, code));
        QCOMPARE(sent.at(0).at(1).toByteArray(),
                 StandInMixer::paramFrame(ch, code, valueBytesOf(expected[ch], code, field)));
        // Only the shown channel's field changed, in every record.
        QCOMPARE(std::memcmp(expected, inputRecords, sizeof inputRecords), 0);
        QCOMPARE(label(labelName)->text(), text);
    }

    // Loading a channel sets every slider and label and sends nothing.
    void loadingSendsNothing_data() { addPageRows({"input", "stereo", "digital"}); }

    void loadingSendsNothing()
    {
        QFETCH(QString, pageKind);
        MAKE_PAGE(pageKind, false);
        const int ch = channelOf(pageKind);
        InputRecord &r = inputRecords[ch];
        r.gain = 63;
        r.pan = 0;
        r.auxSend[2] = 190;
        r.compRelease = 64;
        r.gateThreshold = 32;
        const QByteArray before = recordsSnapshot();
        QSignalSpy sent(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        showChannel(ch);
        QCOMPARE(sent.count(), 0);
        QCOMPARE(recordsSnapshot(), before);
        QCOMPARE(slider("horizontalSlider_Pan")->value(), 0);
        QCOMPARE(label("label_PAN")->text(), QStringLiteral("L 100%"));
        QCOMPARE(slider("horizontalSlider_AUX3_VOL_SEND")->value(), 190);
        QCOMPARE(label("label_AUX3_VOL")->text(), QStringLiteral("0dB"));
        QCOMPARE(slider("horizontalSlider_release")->value(), 64);
        QCOMPARE(label(pageKind == "input" ? "label_release_Comp" : "label_release")->text(), QStringLiteral("1007ms"));
        if (pageKind != "digital") {
            QCOMPARE(slider("horizontalSlider_Gain")->value(), 63);
            QCOMPARE(label("label_Gain")->text(), QStringLiteral("10dB"));
            QCOMPARE(label("label_Limiter_Gate")->text(), QStringLiteral("-39dB"));
        }
    }

    // -- The gate: its release never above its attack -------------------------

    void gateRule_data() { addPageRows({"input", "stereo"}); }

    // Moving the attack below the release pulls the release along: the
    // release slider's own pair comes first, then the attack's, both with
    // release = attack.
    void gateRule()
    {
        QFETCH(QString, pageKind);
        MAKE_PAGE(pageKind, false);
        const int ch = channelOf(pageKind);
        inputRecords[ch].gateAttack = 40;
        inputRecords[ch].gateRelease = 35;
        showChannel(ch);
        QSignalSpy sent(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        slider("horizontalSlider_Start_time_Gate")->setValue(30);
        const QByteArray gate30 = StandInMixer::paramFrame(ch, 0x11, byteList({10, 30, 5, 30}));
        QCOMPARE(sent.count(), 2);
        QCOMPARE(sent.at(0).at(1).toByteArray(), gate30);
        QCOMPARE(sent.at(1).at(1).toByteArray(), gate30);
        QCOMPARE(inputRecords[ch].gateRelease, 30);
        QCOMPARE(slider("horizontalSlider_release_Gate")->value(), 30);
        QCOMPARE(label("label_release_Gate")->text(), QStringLiteral("30ms"));
        QCOMPARE(label("label_Start_time_Gate")->text(), QStringLiteral("30ms"));

        // An attack above the release leaves the release alone: one pair.
        sent.clear();
        slider("horizontalSlider_Start_time_Gate")->setValue(50);
        QCOMPARE(sent.count(), 1);
        QCOMPARE(sent.at(0).at(1).toByteArray(), StandInMixer::paramFrame(ch, 0x11, byteList({10, 50, 5, 30})));

        // A release dragged above the attack is sent unchanged; when the
        // slider paints it stops at its limit and sends release = attack.
        sent.clear();
        slider("horizontalSlider_release_Gate")->setValue(70);
        QCOMPARE(sent.count(), 1);
        QCOMPARE(sent.at(0).at(1).toByteArray(), StandInMixer::paramFrame(ch, 0x11, byteList({10, 50, 5, 30})));
        QCOMPARE(inputRecords[ch].gateRelease, 30);
        QCOMPARE(label("label_release_Gate")->text(), QStringLiteral("30ms"));
        slider("horizontalSlider_release_Gate")->grab();
        QCOMPARE(sent.count(), 2);
        QCOMPARE(sent.at(1).at(1).toByteArray(), StandInMixer::paramFrame(ch, 0x11, byteList({10, 50, 5, 50})));
        QCOMPARE(inputRecords[ch].gateRelease, 50);
        QCOMPARE(slider("horizontalSlider_release_Gate")->value(), 50);
        QCOMPARE(label("label_release_Gate")->text(), QStringLiteral("50ms"));
    }

    // A record from the mixer with its release above its attack loads
    // without a pair; the release slider, painted, stops at the attack and
    // sends that correction as one gate pair.
    void loadedReleaseAboveAttack()
    {
        QFETCH(QString, pageKind);
        MAKE_PAGE(pageKind, false);
        const int ch = channelOf(pageKind);
        inputRecords[ch].gateAttack = 20;
        inputRecords[ch].gateRelease = 90;
        QSignalSpy sent(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        showChannel(ch);
        QCOMPARE(sent.count(), 0);
        QCOMPARE(inputRecords[ch].gateRelease, 90);
        QCOMPARE(label("label_release_Gate")->text(), QStringLiteral("90ms"));
        slider("horizontalSlider_release_Gate")->grab();
        QCOMPARE(sent.count(), 1);
        QCOMPARE(sent.at(0).at(0).toByteArray(), replyOf(ch, 0x11));
        QCOMPARE(sent.at(0).at(1).toByteArray(), StandInMixer::paramFrame(ch, 0x11, byteList({10, 20, 5, 20})));
        QCOMPARE(inputRecords[ch].gateRelease, 20);
        QCOMPARE(label("label_release_Gate")->text(), QStringLiteral("20ms"));
    }
    void loadedReleaseAboveAttack_data() { gateRule_data(); }

    // -- Switch buttons ------------------------------------------------------

    void switches_data()
    {
        QTest::addColumn<QString>("pageKind");
        QTest::addColumn<QString>("buttonName");
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("first");  // the field after the first click
        QTest::addColumn<int>("second"); // and after the second
        struct Row {
            const char *pages;
            const char *button;
            int field;
            int code;
            int first;
            int second;
        };
        // Fields start at 0, the shapes at peak and the send points post.
        const Row rows[] = {
            {"sd", "toolButton_to_L", 57, 0x18, 127, 0},
            {"sd", "toolButton_to_R", 58, 0x18, 127, 0},
            {"sd", "toolButton_to_SUB2", 60, 0x19, 127, 0},
            {"sd", "toolButton_to_SUB4", 62, 0x19, 127, 0},
            {"sd", "toolButton_eq_sw", 9, 0x0A, 1, 0},
            {"sd", "toolButton_comp_sw", 39, 0x0E, 1, 0},
            {"s", "toolButton_gate_sw", 34, 0x10, 1, 0},
            {"sd", "toolButton_auxiliary_Fader1", 47, 0x1B, 127, 0},
            {"sd", "toolButton_auxiliary_Fader5", 51, 0x1B, 127, 0},
            {"sd", "toolButton_ls1", 25, 0x0C, 127, 127},
            {"sd", "toolButton_ls5", 26, 0x0D, 127, 127},
            {"sd", "toolButton_pass1", 25, 0x0C, 0, 0},
            {"sd", "toolButton_pass5", 26, 0x0D, 0, 0},
        };
        for (const char *kindName : {"stereo", "digital"}) {
            for (const Row &r : rows) {
                if (!std::strchr(r.pages, kindName[0]))
                    continue;
                QTest::addRow("%s %s", kindName, r.button + 11)
                    << QString::fromLatin1(kindName) << QString::fromLatin1(r.button) << r.field << r.code << r.first
                    << r.second;
            }
        }
    }

    void switches()
    {
        QFETCH(QString, pageKind);
        QFETCH(QString, buttonName);
        QFETCH(int, field);
        QFETCH(int, code);
        QFETCH(int, first);
        QFETCH(int, second);
        MAKE_PAGE(pageKind, false);
        const int ch = channelOf(pageKind);
        InputRecord &r = inputRecords[ch];
        for (int f : {9, 25, 26, 34, 39, 47, 48, 49, 50, 51, 57, 58, 59, 60, 61, 62})
            r.fields()[f] = 0;
        showChannel(ch);
        QToolButton *b = button(buttonName);
        QVERIFY(b);
        QSignalSpy sent(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        for (int value : {first, second}) {
            InputRecord expected[kInputChannels];
            std::memcpy(expected, inputRecords, sizeof inputRecords);
            expected[ch].fields()[field] = value;
            sent.clear();
            b->click();
            QCOMPARE(sent.count(), 1);
            QCOMPARE(sent.at(0).at(0).toByteArray(), replyOf(ch, code));
            QCOMPARE(sent.at(0).at(1).toByteArray(),
                     StandInMixer::paramFrame(ch, code, valueBytesOf(expected[ch], code, field)));
            QCOMPARE(std::memcmp(expected, inputRecords, sizeof inputRecords), 0);
        }
        // The look follows the record: a lit routing button, shape or switch
        // is green, an unlit one is not.
        const bool lit = second != 0;
        if (buttonName.contains("pass")) // the peak button lights when the shelf is off
            QVERIFY(b->styleSheet().contains("rgb(41, 83, 41)"));
        else if (buttonName.contains("Fader"))
            QCOMPARE(b->text(), QString::fromUtf8(lit ? "推子前" : "推子后"));
        else
            QCOMPARE(b->styleSheet().contains("rgb(41, 83, 41)"), lit);
    }

    // The EQ switch also tells the graph whether the EQ is bypassed, and the
    // shape buttons select their band on it and set its shape.
    void switchesReachTheGraph_data() { loadingSendsNothing_data(); }

    void switchesReachTheGraph()
    {
        QFETCH(QString, pageKind);
        MAKE_PAGE(pageKind, false);
        const int ch = channelOf(pageKind);
        inputRecords[ch].eqSwitch = 1;
        inputRecords[ch].band5Shape = 0;
        showChannel(ch);
        button("toolButton_eq_sw")->click();
        QCOMPARE(button("toolButton_eq_sw")->text(), QString::fromUtf8("关"));
        button("toolButton_ls5")->click();
        QCOMPARE(chart->selectedItem(), 4);
        QCOMPARE(chart->curveBlock().shape[4], 127);
        button("toolButton_pass1")->click();
        QCOMPARE(chart->selectedItem(), 0);
        QCOMPARE(chart->curveBlock().shape[0], 0);
    }

    // Aux send sliders reach the switch slot: the level goes into the
    // record and its label, one pair each step.
    void auxSendDrag_data() { loadingSendsNothing_data(); }

    void auxSendDrag()
    {
        QFETCH(QString, pageKind);
        MAKE_PAGE(pageKind);
        const int ch = channelOf(pageKind);
        QSignalSpy sent(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        QAbstractSlider *s = slider("horizontalSlider_AUX2_VOL_SEND");
        for (int v = 1; v <= 3; ++v)
            s->setValue(v);
        QCOMPARE(sent.count(), 3);
        QCOMPARE(sent.at(2).at(1).toByteArray(), StandInMixer::paramFrame(ch, 0x1A, byteList({1, 3})));
        QCOMPARE(inputRecords[ch].auxSend[1], 3);
        QCOMPARE(label("label_AUX2_VOL")->text(), AllData::LevelText(3));
    }

    // -- Stereo and digital: what sets them apart -----------------------------

    void absentControls_data()
    {
        QTest::addColumn<QString>("pageKind");
        QTest::addColumn<QString>("name");
        for (const char *name : {"horizontalSlider_Delay", "label_Delay", "horizontalSlider_EFF1_VOL_SEND",
                                 "horizontalSlider_EFF4_VOL_SEND", "label_EFF_VOL_SEND", "toolButton_Link",
                                 "toolButton_Copy"}) {
            QTest::addRow("stereo %s", name) << "stereo" << name;
            QTest::addRow("digital %s", name) << "digital" << name;
        }
        for (const char *name : {"horizontalSlider_Gain", "label_Gain", "toolButton_48V", "toolButton_gate_sw",
                                 "horizontalSlider_Start_time_Gate", "horizontalSlider_release_Gate",
                                 "horizontalSlider_Limiter_Gate", "horizontalSlider_Hold", "frame_Gate", "frame_CH"})
            QTest::addRow("digital %s", name) << "digital" << name;
    }

    void absentControls()
    {
        QFETCH(QString, pageKind);
        QFETCH(QString, name);
        MAKE_PAGE(pageKind);
        QVERIFY(!page->findChild<QObject *>(name));
    }

    // Neither page asks to disable the window nor copies to a partner: they
    // have no copy menu and no link.
    void noCopyOrLinkSignals()
    {
        for (const QString &pageKind : {QStringLiteral("stereo"), QStringLiteral("digital")}) {
            makePage(pageKind);
            QCOMPARE(page->metaObject()->indexOfSignal("interfaceEnabled(bool)"), -1);
            QCOMPARE(page->metaObject()->indexOfSlot("CopyMenu_slot(QAction*)"), -1);
        }
    }

    // The stereo page is ready from the start, titles itself by its channel
    // less 32 and hides the 48 V button for the stereo input; any other
    // number is not taken as its channel.
    void stereoShowChannel_data()
    {
        QTest::addColumn<int>("ch");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("phantomShown");
        QTest::newRow("stereo input") << 33 << QString::fromUtf8("立体声通道1") << false;
        QTest::newRow("digital input") << 32 << QString::fromUtf8("立体声通道0") << true;
        QTest::newRow("a mono input") << 5 << QString::fromUtf8("立体声通道-27") << true;
        QTest::newRow("beyond the inputs") << 40 << QString::fromUtf8("立体声通道8") << false;
    }

    void stereoShowChannel()
    {
        QFETCH(int, ch);
        QFETCH(QString, title);
        QFETCH(bool, phantomShown);
        MAKE_PAGE(QStringLiteral("stereo"), false);
        auto *stereo = qobject_cast<StereoView *>(page);
        QVERIFY(stereo->isReady());
        QCOMPARE(stereo->shownChannel(), 33);
        holder->show();
        inputRecords[33].pan = 20;
        if (ch != 33)
            inputRecords[ch < 34 ? ch : 0].pan = 180; // never loaded
        QSignalSpy sent(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        stereo->showChannel(ch);
        QCOMPARE(sent.count(), 0);
        QCOMPARE(stereo->shownChannel(), 33);
        QVERIFY(stereo->isReady());
        QCOMPARE(label("label_title")->text(), title);
        QCOMPARE(button("toolButton_48V")->isVisible(), phantomShown);
        QCOMPARE(slider("horizontalSlider_Pan")->value(), 20); // from the stereo input's record
        // An edit still goes to the stereo input.
        slider("horizontalSlider_Pan")->setValue(21);
        QCOMPARE(sent.count(), 1);
        QCOMPARE(inputRecords[33].pan, 21);
        QCOMPARE(sent.at(0).at(1).toByteArray(), StandInMixer::paramFrame(33, 0x15, byteList({21})));
    }

    // The digital page takes only channel 32; any other number leaves it
    // inert until the next call with 32.
    void digitalShowChannel()
    {
        MAKE_PAGE(QStringLiteral("digital"), false);
        auto *digital = qobject_cast<DigitalView *>(page);
        QVERIFY(digital->isReady());
        QCOMPARE(digital->shownChannel(), 32);
        digital->showChannel(32);
        QCOMPARE(label("label_title")->text(), QString::fromUtf8("数字通道"));
        inputRecords[32].pan = 150;
        inputRecords[33].pan = 10;
        QSignalSpy sent(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        digital->showChannel(33);
        QVERIFY(!digital->isReady());
        QCOMPARE(slider("horizontalSlider_Pan")->value(), 100); // nothing was loaded
        const QByteArray before = recordsSnapshot();
        slider("horizontalSlider_Pan")->setValue(120);
        button("toolButton_to_L")->click();
        slider("horizontalSlider_ratio")->setValue(9);
        QCOMPARE(sent.count(), 0);
        QCOMPARE(recordsSnapshot(), before);
        // What MainView calls on the page does not wake it either.
        callEqOperations();
        QVERIFY(!digital->isReady());
        slider("horizontalSlider_Pan")->setValue(130);
        slider("horizontalSlider_DB2")->setValue(200);
        QCOMPARE(sent.count(), 0);
        QCOMPARE(recordsSnapshot(), before);
        digital->showChannel(32);
        QVERIFY(digital->isReady());
        QCOMPARE(slider("horizontalSlider_Pan")->value(), 150);
        slider("horizontalSlider_Pan")->setValue(151);
        QCOMPARE(sent.count(), 1);
        QCOMPARE(sent.at(0).at(1).toByteArray(), StandInMixer::paramFrame(32, 0x15, byteList({151})));
    }

    // Before its first showChannel a page has no channel on show: the EQ
    // operations MainView forwards, and every control, change no record and
    // send nothing; the first showChannel loads and wakes the page.
    void inertBeforeFirstShow_data()
    {
        QTest::addColumn<QString>("pageKind");
        QTest::newRow("stereo") << "stereo";
        QTest::newRow("digital") << "digital";
    }

    void inertBeforeFirstShow()
    {
        QFETCH(QString, pageKind);
        MAKE_PAGE(pageKind, false);
        const int ch = channelOf(pageKind);
        inputRecords[ch].pan = 150;
        QSignalSpy sent(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        const QByteArray before = recordsSnapshot();
        callEqOperations();
        slider("horizontalSlider_Pan")->setValue(120);
        slider("horizontalSlider_DB2")->setValue(200);
        slider("horizontalSlider_LCut")->setValue(300);
        button("toolButton_to_L")->click();
        button("toolButton_eq_sw")->click();
        QCOMPARE(sent.count(), 0);
        QCOMPARE(recordsSnapshot(), before);

        showChannel(ch);
        QCOMPARE(sent.count(), 0);
        QCOMPARE(slider("horizontalSlider_Pan")->value(), 150);
        slider("horizontalSlider_Pan")->setValue(151);
        QCOMPARE(sent.count(), 1);
        QCOMPARE(sent.at(0).at(1).toByteArray(), StandInMixer::paramFrame(ch, 0x15, byteList({151})));
    }

    // The stereo and digital pages leave synchronisation entries to the
    // input page: theirs change nothing.
    void synchronisationIgnored()
    {
        for (const QString &pageKind : {QStringLiteral("stereo"), QStringLiteral("digital")}) {
            makePage(pageKind);
            const int ch = channelOf(pageKind);
            const QByteArray before = recordsSnapshot();
            const QString sheet = button("toolButton_to_SUB1")->styleSheet();
            QVERIFY(QMetaObject::invokeMethod(page, "setSynchronized", Q_ARG(int, ch), Q_ARG(int, 25), Q_ARG(int, 0),
                                              Q_ARG(int, 127), Q_ARG(int, 0), Q_ARG(int, 0), Q_ARG(int, 0)));
            QCOMPARE(recordsSnapshot(), before);
            QCOMPARE(button("toolButton_to_SUB1")->styleSheet(), sheet);
        }
    }

    // A language change retitles both pages and renews their captions and
    // the texts of their switches; the digital page restyles only while it
    // shows channel 32.
    void languageChange_data()
    {
        QTest::addColumn<QString>("pageKind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("english");
        const char *both[][2] = {
            {"label_title", nullptr},
            {"toolButton_eq_sw", "ON"},
            {"toolButton_comp_sw", "OFF"},
            {"toolButton_auxiliary_Fader1", "Pre"},
            {"toolButton_auxiliary_Fader2", "Post"},
            {"label_T_PAN", "PAN\xef\xbc\x9a"},
        };
        for (const auto &row : both) {
            QTest::addRow("stereo %s", row[0]) << "stereo" << row[0] << (row[1] ? row[1] : "ST1");
            QTest::addRow("digital %s", row[0]) << "digital" << row[0] << (row[1] ? row[1] : "DIGITAL");
        }
        const char *stereo[][2] = {
            {"label_T_EQ", "EQ"},
            {"label_T_SEND", "SEND"},
            {"label_T_GATE", "GATE"},
            {"label_T_COMP", "COMP"},
            {"label_T_AUX5_6", "AUX5/6\xef\xbc\x9a"},
            {"label_T_GAIN", "Gain(dB)\xef\xbc\x9a"},
            {"label_T_ATTACK_2", "AttackTime\xef\xbc\x9a"},
            {"label_T_LIMIT_2", "LimitLevel\xef\xbc\x9a"},
            {"label_T_RATIO", "LimitRatio\xef\xbc\x9a"},
            {"label_T_HOLD", "HoldTime\xef\xbc\x9a"},
            {"label_T_GAIN_2", "Gain\xef\xbc\x9a"},
            {"label_T_HPF", "HPF\xef\xbc\x9a"},
            {"toolButton_gate_sw", "ON"},
        };
        for (const auto &row : stereo)
            QTest::addRow("stereo %s", row[0]) << "stereo" << row[0] << QString::fromUtf8(row[1]);
        const char *digital[][2] = {
            {"label_EQ_T", "EQ"},
            {"label_SEND_T", "SEND"},
            {"label_COMP_T", "COMP"},
            {"label_AUX1_T", "AUX1\xef\xbc\x9a"},
            {"label_Attack_T", "AttackTime\xef\xbc\x9a"},
            {"label_Limit_T", "LimitLevel\xef\xbc\x9a"},
            {"label_Ratio_T", "LimitRatio\xef\xbc\x9a"},
            {"label_GAIN_T", "Gain(dB)\xef\xbc\x9a"},
            {"label_Q_T", "Q\xef\xbc\x9a"},
            {"label_LPF_T", "LPF\xef\xbc\x9a"},
        };
        for (const auto &row : digital)
            QTest::addRow("digital %s", row[0]) << "digital" << row[0] << QString::fromUtf8(row[1]);
    }

    void languageChange()
    {
        QFETCH(QString, pageKind);
        QFETCH(QString, name);
        QFETCH(QString, english);
        MAKE_PAGE(pageKind, false);
        const int ch = channelOf(pageKind);
        inputRecords[ch].eqSwitch = 1;
        inputRecords[ch].compSwitch = 0;
        inputRecords[ch].gateSwitch = 1;
        inputRecords[ch].auxPrePost[0] = 127;
        inputRecords[ch].auxPrePost[1] = 0;
        showChannel(ch);
        setEnglish(true);
        QWidget *w = page->findChild<QWidget *>(name);
        QVERIFY(w);
        const QString text = qobject_cast<QLabel *>(w) ? qobject_cast<QLabel *>(w)->text()
                                                       : qobject_cast<QToolButton *>(w)->text();
        QCOMPARE(text, english);
    }
};

QTEST_MAIN(TestInputStrip)
#include "tst_inputstrip.moc"
