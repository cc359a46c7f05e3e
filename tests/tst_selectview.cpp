// The mixer overview page: strip edits and the command pairs they send,
// refresh, output selection, mix indication, values from the mixer, meters,
// level bars and the texts after a language switch.

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QScreen>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <cstring>
#include <functional>

#include "alldata.h"
#include "globals.h"
#include "messageboxanswer.h"
#include "resources.h"
#include "selectview.h"
#include "vumeter2.h"

namespace {

// Builds the command frame the page is expected to send. It holds the fixed 6-byte header, a
// length byte of value count + 3, the channel, the code and the values, then a checksum. The
// checksum is the low byte of channel + code + each value's low byte. Example: channel 2, code 39,
// value 127 gives length 4 and checksum 2 + 39 + 127 = 168.
QByteArray frameOf(int ch, int code, const QList<int> &values)
{
    QByteArray f("\xC5g5110", 6);
    f.append(char(values.size() + 3));
    f.append(char(ch));
    f.append(char(code));
    int sum = ch + code;
    for (int v : values) {
        f.append(char(v));
        sum += v & 0xFF;
    }
    f.append(char(sum & 0xFF));
    return f;
}

// First array of each CommunicationWrite pair: bytes 0x65 and 0x82, then the channel and the code.
QByteArray replyOf(int ch, int code)
{
    QByteArray r;
    r.append(char(0x65));
    r.append(char(0x82));
    r.append(char(ch));
    r.append(char(code));
    return r;
}

// A record field by channel: the record kind follows the channel number.
FieldView::Field fieldOf(int ch, int field)
{
    // Returns the field handle from fields(). The tests read it and also assign through it, as
    // switchEdits does to set a starting value.
    if (ch < kFirstFxChannel)
        return inputRecords[ch].fields()[field];
    if (ch < kFirstOutputChannel)
        return fxRecords[ch - kFirstFxChannel].fields()[field];
    return outputRecords[ch - kFirstOutputChannel].fields()[field];
}

// Raw bytes of all three record arrays, in that order, for comparing the whole record state.
// strayLinkPartner relies on the input records coming first when it masks channel 4.
QByteArray snapshotRecords()
{
    QByteArray s;
    s.append(reinterpret_cast<const char *>(inputRecords), sizeof inputRecords);
    s.append(reinterpret_cast<const char *>(fxRecords), sizeof fxRecords);
    s.append(reinterpret_cast<const char *>(outputRecords), sizeof outputRecords);
    return s;
}

// Names the look a style sheet gives a button, by its distinctive colour.
QString lookOf(const QWidget *w)
{
    // The checks run in order. The 48 V look must be tested before the routing look that shares
    // its green, and an empty sheet means the button keeps the form's own style.
    const QString s = w->styleSheet();
    if (s.contains("rgb(160, 51, 51)")) return "mute-on";
    if (s.contains("rgb(160,160,50)")) return "pfl-on";
    if (s.contains("rgb(41, 83, 41)") && s.contains("border: 1px")) return "48v-on";
    if (s.contains("rgb(41, 83, 41)")) return "route-on";
    if (s.contains("rgba(83, 26, 26,0)")) return "off";
    if (s.contains("rgb(60, 60,60)")) return "route-off";
    if (s.contains("rgba(255,166,0,0)")) return "selected-mixed";
    if (s.contains("rgba(0, 47, 83,0)")) return "selected";
    if (s.contains("rgb(165,107,0)")) return "mixed";
    if (s.isEmpty()) return "form";
    return "other";
}

// English for the page's run-time entries, as the translation file gives
// them; a stand-in for the shell's en.qm so the page can be tested alone.
class EnglishTable : public QTranslator
{
public:
    // Reports non-empty, since no translation file is loaded into it.
    bool isEmpty() const override { return false; }
    // Matches context and source against the fixed table and returns an empty string for anything
    // else. Qt treats an empty result as no translation, so every other text keeps its form value.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        static const struct { const char *ctx, *src, *en; } table[] = {
            {"QLabel", "通道", "CH"}, {"QLabel", "立体声", "ST"}, {"QLabel", "效果", "Fx"},
            {"QLabel", "数字通道", "DIGITAL"}, {"QLabel", "编组", "SUB"}, {"QLabel", "辅助", "AUX"},
            {"QLabel", "主输出", "Main"}, {"QLabel", "主", "MAIN"},
            {"QLabel", "已混合到主输出", "Mixed to the main output"},
            {"QLabel", "正在操作48V？", "You are operating 48V!"},
            {"QToolButton", "静音", "MUTE"}, {"QToolButton", "监听", "PFL"}, {"QToolButton", "进入", "ENTER"},
        };
        for (const auto &e : table) {
            if (qstrcmp(context, e.ctx) == 0 && qstrcmp(source, e.src) == 0)
                return QString::fromUtf8(e.en);
        }
        return QString();
    }
};

// The Chinese file maps every entry to its own source text.
class ChineseTable : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    // An empty result for every lookup leaves each text at its source.
    QString translate(const char *, const char *, const char *, int) const override { return QString(); }
};

} // namespace

// One shared SelectView receives user edits, mixer reports and translator changes. A spy on
// CommunicationWrite checks that each user edit sends exactly the expected reply and frame pair
// and that every other action sends nothing.
class TestSelectView : public QObject
{
    Q_OBJECT

private:
    // Created by the first init and reused by every case, then deleted in cleanupTestCase.
    SelectView *view = nullptr;
    // Made fresh in each init after the page is reset, and deleted in cleanup.
    QSignalSpy *spy = nullptr;

    // Finds a named child of the page. A wrong name aborts the whole run through qFatal instead of
    // failing one case.
    template <typename T> T *w(const char *name)
    {
        T *widget = view->findChild<T *>(QString::fromLatin1(name));
        if (!widget)
            qFatal("no widget %s", name);
        return widget;
    }
    // Takes the single recorded emission and compares both arrays as spaced hex, so a failure
    // prints readable bytes.
    void expectOnePair(int ch, int code, const QList<int> &values)
    {
        QCOMPARE(spy->count(), 1);
        const QList<QVariant> args = spy->takeFirst();
        QCOMPARE(args.at(0).toByteArray().toHex(' '), replyOf(ch, code).toHex(' '));
        QCOMPARE(args.at(1).toByteArray().toHex(' '), frameOf(ch, code, values).toHex(' '));
    }
    // After anything that must leave the page usable: one user edit sends.
    void expectStillSends()
    {
        spy->clear();
        // The CH32 mute is a plain toggle that opens no question box, so one click must give
        // exactly one pair.
        w<QToolButton>("toolButton_mute_CH32")->click();
        QCOMPARE(spy->count(), 1);
        spy->clear();
    }

private slots:
    void init()
    {
        // One page serves every case (building the form is the slow part);
        // each case starts from the start-up records with the main output
        // selected and no bus mixed.
        AllData::InitRecords();
        // mixGain is reset to 1 for every bus, so gains set by earlier cases cannot change how the
        // main fader recomputes.
        for (float &g : mixGain)
            g = 1.0f;
        if (!view) {
            view = new SelectView(nullptr);
            view->resize(1264, 653);
        }
        // Selecting output 9 through the slot by name makes the main strip current again after a
        // case picked another output.
        QMetaObject::invokeMethod(view, "all_Button_allOut_slot", Q_ARG(int, 9));
        view->updateMixLabels();
        view->refreshFromData();
        // The spy is created after the reset, so nothing sent while setting up is counted.
        spy = new QSignalSpy(view, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
    }
    void cleanup()
    {
        delete spy;
        spy = nullptr;
    }
    void cleanupTestCase()
    {
        delete view;
        view = nullptr;
    }

    void construction()
    {
        // A separate page, so nothing done to the shared page affects what a fresh construction
        // shows.
        SelectView fresh(nullptr);
        for (int k = 1; k <= 16; ++k) {
            auto *label = fresh.findChild<QLabel *>(QString("label_Link_%1").arg(k));
            QVERIFY(label);
            // Before any refresh, badges 2, 3 and 5 are hidden and every other badge shows.
            QCOMPARE(label->isHidden(), k == 2 || k == 3 || k == 5);
        }
        // The accessors return null outside their ranges. Examples are an input meter for 38, any
        // send button for selector 6, selector 2 on bus 38, and selector 0 on 35 or 47.
        QVERIFY(!fresh.getInputVumeterObj(38));
        QCOMPARE(fresh.getInputVumeterObj(32), fresh.findChild<Vumeter2 *>("vumeter_in_L_32"));
        QCOMPARE(fresh.getSendButtonObj(1, 46), fresh.findChild<QToolButton *>("toolButton_SUB9_R"));
        QVERIFY(!fresh.getSendButtonObj(2, 38));
        QVERIFY(!fresh.getSendButtonObj(0, 35));
        QVERIFY(!fresh.getSendButtonObj(0, 47));
        QVERIFY(!fresh.getSendButtonObj(6, 0));
        QVERIFY(!fresh.get48VButtonObj(32));
        QVERIFY(!fresh.getMuteButtonObj(48));
        QVERIFY(!fresh.getMuteButtonObj(-1));
        QVERIFY(!fresh.getLinkFrameObj(16));
    }

    void enterButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("ch");
        QTest::newRow("CH1") << "toolButton_enter_CH1" << 0;
        QTest::newRow("ST1") << "toolButton_enter_ST1" << 33;
        QTest::newRow("digital") << "toolButton_enter_digital" << 32;
        QTest::newRow("EFF4") << "toolButton_enter_EFF4" << 37;
        QTest::newRow("AUX1") << "toolButton_enter_AUX1" << 38;
        QTest::newRow("AUX9") << "toolButton_enter_AUX9" << 46;
        QTest::newRow("main") << "toolButton_enter_Main" << 47;
    }
    void enterButtons()
    {
        QFETCH(QString, button);
        QFETCH(int, ch);
        // Entering a strip only emits enterInterface with the channel number, and no command goes
        // out.
        QSignalSpy enter(view, SIGNAL(enterInterface(int)));
        w<QToolButton>(button.toLatin1())->click();
        QCOMPARE(enter.count(), 1);
        QCOMPARE(enter.first().first().toInt(), ch);
        QCOMPARE(spy->count(), 0);
    }

    // Mute and PFL: field 0 or 1 of the channel's record toggles (0 <-> 127,
    // any other value to 0) and one pair goes out with the new value.
    void switchEdits_data()
    {
        // A before value of 1 or 200 toggles to 0, so any value other than 0 counts as on.
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("ch");
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::addColumn<QString>("look");
        QTest::newRow("mute CH1 off") << "toolButton_mute_CH1" << 0 << 0 << 127 << 0 << "off";
        QTest::newRow("mute CH1 on") << "toolButton_mute_CH1" << 0 << 0 << 0 << 127 << "mute-on";
        QTest::newRow("mute CH7 from 1") << "toolButton_mute_CH7" << 6 << 0 << 1 << 0 << "off";
        QTest::newRow("mute ST1") << "toolButton_mute_ST1" << 33 << 0 << 0 << 127 << "mute-on";
        QTest::newRow("mute digital") << "toolButton_mute_digital" << 32 << 0 << 0 << 127 << "mute-on";
        QTest::newRow("mute EFF2") << "toolButton_mute_EFF2" << 35 << 0 << 0 << 127 << "mute-on";
        QTest::newRow("mute AUX3") << "toolButton_mute_AUX3" << 40 << 0 << 127 << 0 << "off";
        QTest::newRow("mute main") << "toolButton_mute_Main" << 47 << 0 << 0 << 127 << "mute-on";
        QTest::newRow("PFL CH32") << "toolButton_PFL_CH32" << 31 << 1 << 0 << 127 << "pfl-on";
        QTest::newRow("PFL ST1") << "toolButton_PFL_ST1" << 33 << 1 << 127 << 0 << "off";
        QTest::newRow("PFL digital") << "toolButton_PFL_Digital" << 32 << 1 << 0 << 127 << "pfl-on";
        QTest::newRow("PFL EFF4") << "toolButton_PFL_EFF4" << 37 << 1 << 0 << 127 << "pfl-on";
        QTest::newRow("PFL AUX9") << "toolButton_PFL_AUX9" << 46 << 1 << 0 << 127 << "pfl-on";
        QTest::newRow("PFL main") << "toolButton_PFL_Main" << 47 << 1 << 200 << 0 << "off";
    }
    void switchEdits()
    {
        QFETCH(QString, button);
        QFETCH(int, ch);
        QFETCH(int, field);
        QFETCH(int, before);
        QFETCH(int, after);
        QFETCH(QString, look);
        // The starting value goes into the record without a refresh, so the new value is computed
        // from the record and not from the button's look.
        fieldOf(ch, field) = before;
        w<QToolButton>(button.toLatin1())->click();
        QCOMPARE(int(fieldOf(ch, field)), after);
        QCOMPARE(lookOf(w<QToolButton>(button.toLatin1())), look);
        // Mute sends code 2 and PFL sends code 3, each with the single new value.
        expectOnePair(ch, field == 0 ? 2 : 3, {after});
    }

    void phantomQuestion_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("applied");
        QTest::newRow("yes") << int(QMessageBox::Yes) << true;
        QTest::newRow("no") << int(QMessageBox::No) << false;
        QTest::newRow("closed") << int(QMessageBox::NoButton) << false;
    }
    void phantomQuestion()
    {
        QFETCH(int, answer);
        QFETCH(bool, applied);
        auto *button = w<QToolButton>("toolButton_48V_CH3");
        const QString lookBefore = lookOf(button);
        // answerNextMessageBox presets the reply to the question the click opens. Closing the box
        // counts like No: the record, the look and the spy stay unchanged.
        answerNextMessageBox(QMessageBox::StandardButton(answer));
        button->click();
        if (applied) {
            QCOMPARE(int(inputRecords[2].phantom48V), 127);
            QCOMPARE(lookOf(button), QString("48v-on"));
            expectOnePair(2, 39, {127});
        } else {
            QCOMPARE(int(inputRecords[2].phantom48V), 0);
            QCOMPARE(lookOf(button), lookBefore);
            QCOMPARE(spy->count(), 0);
        }
    }

    // The mixer switches 48 V on while the question is open: Yes still
    // applies what the click asked for (on), it does not toggle anew.
    void phantomQuestionKeepsTheClickedValue()
    {
        auto *button = w<QToolButton>("toolButton_48V_CH3");
        QCOMPARE(int(inputRecords[2].phantom48V), 0);
        // The question box is modal and blocks inside click, so a timer polls for it. Once the box
        // is up, the mixer's report that 48 V is on arrives before Yes is pressed.
        auto *poll = new QTimer;
        poll->setInterval(5);
        QObject::connect(poll, &QTimer::timeout, poll, [poll, this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            // Code 39 is the 48 V entry, matching the pair the click sends.
            view->setSynchronized(2, 39, 127);
            box->button(QMessageBox::Yes)->click();
            poll->stop();
            // deleteLater, because the timer is still running its own timeout slot.
            poll->deleteLater();
        });
        poll->start();
        // Cleared so that only the pair sent after Yes is counted.
        spy->clear();
        button->click();
        QCOMPARE(int(inputRecords[2].phantom48V), 127);
        QCOMPARE(lookOf(button), QString("48v-on"));
        // The report already set 127, yet the pair still goes out with the value the click asked
        // for.
        expectOnePair(2, 39, {127});
    }

    void faderEdits_data()
    {
        QTest::addColumn<QString>("slider");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("ch");
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("value");
        QTest::newRow("CH1") << "horizontalSlider_CH1" << "label_CH1" << 0 << 4 << 190;
        QTest::newRow("CH32 to 0") << "horizontalSlider_CH32" << "label_CH32" << 31 << 4 << 0;
        QTest::newRow("ST1") << "horizontalSlider_ST1" << "label_ST1" << 33 << 4 << 250;
        QTest::newRow("digital") << "horizontalSlider_Digital" << "label_digital" << 32 << 4 << 17;
        QTest::newRow("EFF3") << "horizontalSlider_EFF3" << "label_EFF3" << 36 << 2 << 100;
        QTest::newRow("AUX5") << "horizontalSlider_AUX5" << "label_AUX5" << 42 << 5 << 160;
        QTest::newRow("main") << "horizontalSlider_Main" << "label_Main" << 47 << 5 << 200;
    }
    void faderEdits()
    {
        QFETCH(QString, slider);
        QFETCH(QString, label);
        QFETCH(int, ch);
        QFETCH(int, field);
        QFETCH(int, value);
        auto *s = w<QSlider>(slider.toLatin1());
        // setValue to the current value emits nothing, so the slider first moves one step away and
        // that pair is dropped.
        if (s->value() == value) {
            s->setValue(value + 1);
            spy->clear();
        }
        s->setValue(value);
        // The fader field depends on the record kind: 4 for inputs, 2 for effects and 5 for
        // outputs. Every one of them sends code 1.
        QCOMPARE(int(fieldOf(ch, field)), value);
        QCOMPARE(w<QLabel>(label.toLatin1())->text(),
                 value == 0 ? QString::fromUtf8("- \u221E") : AllData::LevelText(value));
        expectOnePair(ch, 1, {value});
    }

    // The main fader recomputes, in the records only, the buses mixed to
    // main; their faders on the page stay put and nothing is sent for them.
    void mainFaderMovesMixedBusesInRecords()
    {
        // Bus 1 is mixed and bus 2 is not, although both have a gain of 0.5, so only bus 1's
        // record may change.
        mixToMain[1] = 1;
        mixGain[1] = 0.5f;
        mixGain[2] = 0.5f;
        outputRecords[1].fader = 50;
        outputRecords[2].fader = 60;
        auto *aux2 = w<QSlider>("horizontalSlider_AUX2");
        const int aux2Before = aux2->value();
        w<QSlider>("horizontalSlider_Main")->setValue(201);
        // The expected 100 matches 201 × 0.5 with the fraction dropped. Bus 2 keeps its 60, and
        // the AUX2 slider does not move.
        QCOMPARE(int(outputRecords[1].fader), 100);
        QCOMPARE(int(outputRecords[2].fader), 60);
        QCOMPARE(aux2->value(), aux2Before);
        expectOnePair(47, 1, {201});
    }

    void panEdits_data()
    {
        QTest::addColumn<QString>("slider");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("ch");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("CH3 hard left") << "horizontalSlider_CH3_Pan" << "label_CH3_PAN" << 2 << 0 << "L 100%";
        // The labels count from a centre of 100. For example 30 reads L 70%, 150 reads R 50%, and
        // 0 or 200 read 100% on their side.
        QTest::newRow("ST1 hard right") << "horizontalSlider_ST1_Pan" << "label_ST1_PAN" << 33 << 200 << "R 100%";
        QTest::newRow("digital") << "horizontalSlider_DIGITAL_Pan" << "label_DIGITAL_PAN" << 32 << 150 << "R 50%";
        QTest::newRow("main") << "horizontalSlider_MAIN_Pan" << "label_MAIN_PAN" << 47 << 30 << "L 70%";
    }
    void panEdits()
    {
        QFETCH(QString, slider);
        QFETCH(QString, label);
        QFETCH(int, ch);
        QFETCH(int, value);
        QFETCH(QString, text);
        w<QSlider>(slider.toLatin1())->setValue(value);
        // Pan lives in outputRecords[9].pan for main and in the input record otherwise. Main sends
        // code 40 and inputs send code 21.
        QCOMPARE(int(ch == 47 ? outputRecords[9].pan : inputRecords[ch].pan), value);
        QCOMPARE(w<QLabel>(label.toLatin1())->text(), text);
        expectOnePair(ch, ch == 47 ? 40 : 21, {value});
    }

    void panCentreText()
    {
        auto *pan = w<QSlider>("horizontalSlider_CH9_Pan");
        // Moving to 101 first makes 100 a real change, so the label is rewritten.
        pan->setValue(101);
        pan->setValue(100);
        QCOMPARE(w<QLabel>("label_CH9_PAN")->text(), QString("L = R "));
    }

    void routingEdits_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("ch");
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("sub");
        // Code 24 carries L as selector 0 or R as selector 1. Code 25 carries SUB1 to SUB4 as
        // selectors 0 to 3, with record fields 59 to 62.
        QTest::newRow("CH1 L") << "toolButton_CH1_L" << 0 << 57 << 24 << 0;
        QTest::newRow("ST1 R") << "toolButton_ST1_R" << 33 << 58 << 24 << 1;
        QTest::newRow("digital L") << "toolButton_DIGITAL_L" << 32 << 57 << 24 << 0;
        QTest::newRow("CH5 SUB2") << "toolButton_CH5_SUB2" << 4 << 60 << 25 << 1;
        QTest::newRow("CH11 SUB3") << "toolButton_CH11_SUB3" << 10 << 61 << 25 << 2;
        QTest::newRow("digital SUB1") << "toolButton_DIG_SUB1" << 32 << 59 << 25 << 0;
        QTest::newRow("ST1 SUB4") << "toolButton_ST1_SUB4" << 33 << 62 << 25 << 3;
        QTest::newRow("AUX3 L") << "toolButton_SUB3_L" << 40 << 113 << 24 << 0;
        QTest::newRow("AUX9 R") << "toolButton_SUB9_R" << 46 << 114 << 24 << 1;
    }
    void routingEdits()
    {
        QFETCH(QString, button);
        QFETCH(int, ch);
        QFETCH(int, field);
        QFETCH(int, code);
        QFETCH(int, sub);
        // Every routing button starts off after init. Each click sends its code with the selector
        // and the new state, 127 for on and 0 for off.
        auto *b = w<QToolButton>(button.toLatin1());
        QCOMPARE(lookOf(b), QString("route-off"));
        b->click();
        QCOMPARE(int(fieldOf(ch, field)), 127);
        QCOMPARE(lookOf(b), QString("route-on"));
        expectOnePair(ch, code, {sub, 127});
        b->click();
        QCOMPARE(int(fieldOf(ch, field)), 0);
        QCOMPARE(lookOf(b), QString("route-off"));
        expectOnePair(ch, code, {sub, 0});
    }

    // CH1 and CH2 linked: mute, PFL, 48 V, fader and SUB follow the link in
    // records and looks; only one pair goes out, for the clicked channel.
    void linkedEdits_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("partnerControl");
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("code");
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<bool>("follows");
        QTest::newRow("mute") << "toolButton_mute_CH1" << "toolButton_mute_CH2" << 0 << 2 << QList<int>{0} << true;
        QTest::newRow("PFL") << "toolButton_PFL_CH1" << "toolButton_PFL_CH2" << 1 << 3 << QList<int>{0} << true;
        QTest::newRow("48V") << "toolButton_48V_CH1" << "toolButton_48V_CH2" << 2 << 39 << QList<int>{127} << true;
        QTest::newRow("SUB2") << "toolButton_CH1_SUB2" << "toolButton_CH2_SUB2" << 60 << 25 << QList<int>{1, 127} << true;
        QTest::newRow("L") << "toolButton_CH1_L" << "toolButton_CH2_L" << 57 << 24 << QList<int>{0, 127} << false;
        QTest::newRow("R") << "toolButton_CH1_R" << "toolButton_CH2_R" << 58 << 24 << QList<int>{1, 127} << false;
    }
    void linkedEdits()
    {
        QFETCH(QString, control);
        QFETCH(QString, partnerControl);
        QFETCH(int, field);
        QFETCH(int, code);
        QFETCH(QList<int>, values);
        QFETCH(bool, follows);
        // Both channels name each other, which makes CH1 and CH2 a linked pair.
        inputRecords[0].linkPartner = 1;
        inputRecords[1].linkPartner = 0;
        // The partner's value and look are taken before the click, for rows where the partner must
        // not follow.
        const int partnerBefore = inputRecords[1].fields()[field];
        const QString partnerLookBefore = lookOf(w<QToolButton>(partnerControl.toLatin1()));
        // Field 2 is 48 V, and its click opens the question box first.
        if (field == 2)
            answerNextMessageBox(QMessageBox::Yes);
        w<QToolButton>(control.toLatin1())->click();
        // The last value is the state written to the record. For routing rows a selector comes
        // before it.
        const int value = values.last();
        QCOMPARE(int(inputRecords[0].fields()[field]), value);
        if (follows) {
            QCOMPARE(int(inputRecords[1].fields()[field]), value);
            QCOMPARE(lookOf(w<QToolButton>(partnerControl.toLatin1())),
                     lookOf(w<QToolButton>(control.toLatin1())));
        } else {
            QCOMPARE(int(inputRecords[1].fields()[field]), partnerBefore);
            QCOMPARE(lookOf(w<QToolButton>(partnerControl.toLatin1())), partnerLookBefore);
        }
        // The pair carries only channel 0, the clicked channel, even when the partner follows.
        expectOnePair(0, code, values);
    }

    void linkedFaderAndPan()
    {
        inputRecords[0].linkPartner = 1;
        inputRecords[1].linkPartner = 0;
        w<QSlider>("horizontalSlider_CH1")->setValue(222);
        // The partner's record, slider and level label follow the fader.
        QCOMPARE(int(inputRecords[1].fader), 222);
        QCOMPARE(w<QSlider>("horizontalSlider_CH2")->value(), 222);
        QCOMPARE(w<QLabel>("label_CH2")->text(), AllData::LevelText(222));
        expectOnePair(0, 1, {222});

        w<QSlider>("horizontalSlider_CH1_Pan")->setValue(20);
        // Pan does not follow: the partner stays at 100, while channel 0's own pair carries 20.
        QCOMPARE(int(inputRecords[1].pan), 100);
        QCOMPARE(w<QSlider>("horizontalSlider_CH2_Pan")->value(), 100);
        expectOnePair(0, 21, {20});
    }

    // A partner field that names anything but the pair neighbour is no
    // link: the edit changes only its own channel and still sends its pair.
    void strayLinkPartner_data()
    {
        QTest::addColumn<int>("partner");
        QTest::newRow("itself") << 4;
        QTest::newRow("another mono input") << 10;
        QTest::newRow("the channel below, of another pair") << 3;
        QTest::newRow("the stereo input") << 33;
        QTest::newRow("effect channel") << 34;
        QTest::newRow("main") << 47;
        QTest::newRow("large") << 100000;
        QTest::newRow("negative") << -3;
    }
    void strayLinkPartner()
    {
        QFETCH(int, partner);
        inputRecords[4].linkPartner = partner;
        // The refresh lets the page take in the stray partner value before any edit.
        view->refreshFromData();
        const QByteArray before = snapshotRecords();
        w<QToolButton>("toolButton_mute_CH5")->click();
        w<QSlider>("horizontalSlider_CH5")->setValue(33);
        w<QToolButton>("toolButton_CH5_SUB1")->click();
        // Two mixer reports follow: mute on, then SUB1 off through selector 0 with state 0.
        setSync(4, 2, 127);
        setSync(4, 25, 0, 0);
        // Three user edits give three pairs, and the two mixer reports add none.
        QCOMPARE(spy->count(), 3);
        // Only channel 4's own fields changed.
        QByteArray after = snapshotRecords();
        // Copying channel 4's bytes back from the earlier snapshot masks the one record allowed to
        // change.
        for (int i = 0; i < int(sizeof(InputRecord)); ++i)
            after[4 * int(sizeof(InputRecord)) + i] = before[4 * int(sizeof(InputRecord)) + i];
        QVERIFY(after == before);
        // Badge 3 belongs to channels 4 and 5 and must stay hidden for every stray value.
        QVERIFY(w<QLabel>("label_Link_3")->isHidden());
    }

    // ------------------------------------------------------------ refresh

    void refreshLoadsStripsAndSendsNothing()
    {
        // Each setting below is read back from the page after one refresh. A fader of 0 shows the
        // infinity label in a larger font.
        inputRecords[0].fader = 0;
        inputRecords[5].fader = 190;
        inputRecords[5].mute = 0;
        inputRecords[5].pfl = 0;
        // A 48 V value of 1, not only 127, shows the button as on.
        inputRecords[5].phantom48V = 1;
        inputRecords[5].subSend[3] = 127;
        inputRecords[kStereoChannel].pan = 30;
        inputRecords[kDigitalChannel].fader = 260;
        fxRecords[1].fader = 111;
        outputRecords[9].pan = 150;
        outputRecords[9].fader = 77;
        // The toMainR of output 3 shows on the SUB4_R button, while SUB4_L stays off.
        outputRecords[3].toMainR = 127;
        // Each pair is linked one way only, yet badges 2 and 3 still show.
        inputRecords[2].linkPartner = 3;
        inputRecords[4].linkPartner = 5;
        // A refresh only loads the page from the records and sends nothing.
        view->refreshFromData();
        QCOMPARE(spy->count(), 0);

        QCOMPARE(w<QLabel>("label_CH1")->text(), QString::fromUtf8("- \u221E"));
        // The infinity text uses point size 12 and a level text point size 9.
        QCOMPARE(w<QLabel>("label_CH1")->font().pointSize(), 12);
        QCOMPARE(w<QSlider>("horizontalSlider_CH6")->value(), 190);
        QCOMPARE(w<QLabel>("label_CH6")->text(), QString("0dB"));
        QCOMPARE(w<QLabel>("label_CH6")->font().pointSize(), 9);
        // The start-up records have CH7 muted with PFL on, while CH6 was set to 0 here.
        QCOMPARE(lookOf(w<QToolButton>("toolButton_mute_CH6")), QString("off"));
        QCOMPARE(lookOf(w<QToolButton>("toolButton_mute_CH7")), QString("mute-on"));
        QCOMPARE(lookOf(w<QToolButton>("toolButton_PFL_CH7")), QString("pfl-on"));
        QCOMPARE(lookOf(w<QToolButton>("toolButton_48V_CH6")), QString("48v-on"));
        QCOMPARE(lookOf(w<QToolButton>("toolButton_48V_CH7")), QString("off"));
        QCOMPARE(lookOf(w<QToolButton>("toolButton_CH6_SUB4")), QString("route-on"));
        QCOMPARE(lookOf(w<QToolButton>("toolButton_SUB4_R")), QString("route-on"));
        QCOMPARE(lookOf(w<QToolButton>("toolButton_SUB4_L")), QString("route-off"));
        QCOMPARE(w<QSlider>("horizontalSlider_ST1_Pan")->value(), 30);
        QCOMPARE(w<QLabel>("label_ST1_PAN")->text(), QString("L 70%"));
        QCOMPARE(w<QLabel>("label_MAIN_PAN")->text(), QString("R 50%"));
        QCOMPARE(w<QLabel>("label_CH1_PAN")->text(), QString("L = R "));
        // The slider clamps; the label shows the record's own value.
        QCOMPARE(w<QSlider>("horizontalSlider_Digital")->value(), 250);
        QCOMPARE(w<QLabel>("label_digital")->text(), AllData::LevelText(260));
        QCOMPARE(w<QSlider>("horizontalSlider_EFF2")->value(), 111);
        QCOMPARE(w<QSlider>("horizontalSlider_Main")->value(), 77);

        // Link badges by the first channel of each pair.
        QVERIFY(!w<QLabel>("label_Link_1")->isVisibleTo(view));
        QVERIFY(w<QLabel>("label_Link_2")->isVisibleTo(view));
        QVERIFY(w<QLabel>("label_Link_3")->isVisibleTo(view));
        // The frame's sheet is scoped to its own object name. A linked frame gets the colour
        // opaque and an unlinked frame the same colour at alpha 0.
        QVERIFY(w<QFrame>("frame_Link_2")->styleSheet().startsWith("#frame_Link_2{"));
        QVERIFY(w<QFrame>("frame_Link_2")->styleSheet().contains("rgb(185, 107, 28);"));
        QVERIFY(w<QFrame>("frame_Link_1")->styleSheet().contains("rgba(185, 107, 28, 0);"));

        // The first refresh selects the main output.
        QCOMPARE(w<QStackedWidget>("stackedWidget")->currentWidget(), w<QWidget>("page_MAIN"));
        // Only the selected output shows the selected look; the others keep the form's style.
        QCOMPARE(lookOf(w<QToolButton>("toolButton_MAIN_S")), QString("selected"));
        QCOMPARE(lookOf(w<QToolButton>("toolButton_AUX1_S")), QString("form"));
        expectStillSends();
    }

    void outputSelection()
    {
        outputRecords[2].fader = 123;
        // Selecting AUX3 switches the stacked page and loads that strip from outputRecords[2].
        w<QToolButton>("toolButton_AUX3_S")->click();
        QCOMPARE(w<QStackedWidget>("stackedWidget")->currentWidget(), w<QWidget>("page_AUX3"));
        QCOMPARE(w<QSlider>("horizontalSlider_AUX3")->value(), 123);
        QCOMPARE(w<QLabel>("label_AUX3")->text(), AllData::LevelText(123));
        QCOMPARE(lookOf(w<QToolButton>("toolButton_AUX3_S")), QString("selected"));
        QCOMPARE(lookOf(w<QToolButton>("toolButton_MAIN_S")), QString("form"));

        // A second click on the selected output changes nothing.
        outputRecords[2].fader = 10;
        // Clicking the selected output does not reload the strip, so the record's new 10 does not
        // reach the slider.
        w<QToolButton>("toolButton_AUX3_S")->click();
        QCOMPARE(w<QSlider>("horizontalSlider_AUX3")->value(), 123);

        // A refresh keeps the selection and reloads that strip.
        view->refreshFromData();
        QCOMPARE(w<QStackedWidget>("stackedWidget")->currentWidget(), w<QWidget>("page_AUX3"));
        QCOMPARE(w<QSlider>("horizontalSlider_AUX3")->value(), 10);
        QCOMPARE(lookOf(w<QToolButton>("toolButton_AUX3_S")), QString("selected"));
        QCOMPARE(spy->count(), 0);
        expectStillSends();
    }

    void mixIndication_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<bool>("mixed");
        QTest::newRow("mixed") << 1 << true;
        QTest::newRow("not mixed") << 0 << false;
        QTest::newRow("2 is not mixed") << 2 << false;
    }
    void mixIndication()
    {
        QFETCH(int, entry);
        QFETCH(bool, mixed);
        // Only an entry of exactly 1 counts as mixed; 2 behaves like 0.
        mixToMain[1] = entry;
        view->updateMixLabels();
        auto *fader = w<QSlider>("horizontalSlider_AUX2");
        QCOMPARE(fader->isEnabled(), !mixed);
        // With no translator installed, the tooltip shows the form's source text.
        QCOMPARE(fader->toolTip(), mixed ? QString::fromUtf8("已混合到主输出") : QString());
        QCOMPARE(w<QLabel>("label_T_AUX2")->styleSheet().contains("rgb(255,166,0)"), mixed);
        QCOMPARE(lookOf(w<QToolButton>("toolButton_AUX2_S")), mixed ? QString("mixed") : QString("form"));
        QCOMPARE(lookOf(w<QToolButton>("toolButton_MAIN_S")), QString("selected"));

        // A mixed bus that is also selected gets its own combined look and returns to the mixed
        // look once main is selected.
        w<QToolButton>("toolButton_AUX2_S")->click();
        QCOMPARE(lookOf(w<QToolButton>("toolButton_AUX2_S")), mixed ? QString("selected-mixed") : QString("selected"));
        w<QToolButton>("toolButton_MAIN_S")->click();
        QCOMPARE(lookOf(w<QToolButton>("toolButton_AUX2_S")), mixed ? QString("mixed") : QString("form"));
        QCOMPARE(lookOf(w<QToolButton>("toolButton_MAIN_S")), QString("selected"));

        // A refresh leaves the mix lock alone.
        view->refreshFromData();
        QCOMPARE(fader->isEnabled(), !mixed);
        QCOMPARE(spy->count(), 0);
    }

    // ------------------------------------------------------------ mixer

private:
    // Calls the page's setSynchronized slot by name with seven ints: channel, code, two data
    // values and three zeros. QVERIFY fails the case if the slot cannot be invoked.
    void setSync(int ch, int code, int d0, int d1 = 0)
    {
        QVERIFY(QMetaObject::invokeMethod(view, "setSynchronized", Q_ARG(int, ch), Q_ARG(int, code),
                                          Q_ARG(int, d0), Q_ARG(int, d1), Q_ARG(int, 0), Q_ARG(int, 0),
                                          Q_ARG(int, 0)));
    }

private slots:
    void syncSwitches_data()
    {
        QTest::addColumn<int>("ch");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("look");
        QTest::newRow("mute CH1 1") << 0 << 2 << 1 << 0 << "toolButton_mute_CH1" << "mute-on";
        QTest::newRow("mute CH1 0") << 0 << 2 << 0 << 0 << "toolButton_mute_CH1" << "off";
        QTest::newRow("mute EFF1") << 34 << 2 << 0 << 0 << "toolButton_mute_EFF1" << "off";
        QTest::newRow("mute main") << 47 << 2 << 0 << 0 << "toolButton_mute_Main" << "off";
        QTest::newRow("PFL ST1") << 33 << 3 << 0 << 1 << "toolButton_PFL_ST1" << "off";
        QTest::newRow("PFL AUX5") << 42 << 3 << 0 << 1 << "toolButton_PFL_AUX5" << "off";
        QTest::newRow("48V CH32") << 31 << 39 << 127 << 2 << "toolButton_48V_CH32" << "48v-on";
        QTest::newRow("L CH4") << 3 << 24 << 0 << 57 << "toolButton_CH4_L" << "route-on";
        QTest::newRow("R digital") << 32 << 24 << 1 << 58 << "toolButton_DIGITAL_R" << "route-on";
        QTest::newRow("SUB3 CH11") << 10 << 25 << 2 << 61 << "toolButton_CH11_SUB3" << "route-on";
        QTest::newRow("SUB4 ST1") << 33 << 25 << 3 << 62 << "toolButton_ST1_SUB4" << "route-on";
        QTest::newRow("L AUX1") << 38 << 24 << 0 << 113 << "toolButton_SUB1_L" << "route-on";
        QTest::newRow("R AUX3") << 40 << 24 << 1 << 114 << "toolButton_SUB3_R" << "route-on";
    }
    void syncSwitches()
    {
        QFETCH(int, ch);
        QFETCH(int, code);
        QFETCH(int, value);
        QFETCH(int, field);
        QFETCH(QString, button);
        QFETCH(QString, look);
        if (code == 24 || code == 25)
            setSync(ch, code, value, 127); // selector, then state
        else
            setSync(ch, code, value);
        // Codes 24 and 25 write the state 127 into the field chosen by the selector. Every other
        // code writes its value directly.
        QCOMPARE(int(fieldOf(ch, field)), (code == 24 || code == 25) ? 127 : value);
        QCOMPARE(lookOf(w<QToolButton>(button.toLatin1())), look);
        // A mixer report only updates the page and the records and never sends a pair back.
        QCOMPARE(spy->count(), 0);
        expectStillSends();
    }

    void syncFaderAndPan_data()
    {
        QTest::addColumn<int>("ch");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("slider");
        QTest::addColumn<int>("sliderValue");
        QTest::addColumn<int>("recordValue");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        QTest::newRow("fader CH2") << 1 << 1 << 190 << "horizontalSlider_CH2" << 190 << 190 << "label_CH2" << "0dB";
        // 255 is above the fader range, so the slider, the record and the label all end at 250.
        QTest::newRow("fader above range") << 1 << 1 << 255 << "horizontalSlider_CH2" << 250 << 250 << "label_CH2"
                                           << AllData::LevelText(250);
        QTest::newRow("fader EFF1") << 34 << 1 << 0 << "horizontalSlider_EFF1" << 0 << 0 << "label_EFF1"
                                    << QString::fromUtf8("- \u221E");
        QTest::newRow("fader AUX9") << 46 << 1 << 120 << "horizontalSlider_AUX9" << 120 << 120 << "label_AUX9"
                                    << AllData::LevelText(120);
        QTest::newRow("pan CH1") << 0 << 40 << 100 << "horizontalSlider_CH1_Pan" << 100 << 100 << "label_CH1_PAN" << "L = R ";
        QTest::newRow("pan ST1") << 33 << 40 << 0 << "horizontalSlider_ST1_Pan" << 0 << 0 << "label_ST1_PAN" << "L 100%";
        // 230 stays in the record and shows as R 130%, while the slider stops at its maximum of
        // 200.
        QTest::newRow("pan above range") << 5 << 40 << 230 << "horizontalSlider_CH6_Pan" << 200 << 230 << "label_CH6_PAN"
                                         << "R 130%";
        QTest::newRow("pan main") << 47 << 40 << 180 << "horizontalSlider_MAIN_Pan" << 180 << 180 << "label_MAIN_PAN"
                                  << "R 80%";
    }
    void syncFaderAndPan()
    {
        QFETCH(int, ch);
        QFETCH(int, code);
        QFETCH(int, value);
        QFETCH(QString, slider);
        QFETCH(int, sliderValue);
        QFETCH(int, recordValue);
        QFETCH(QString, label);
        QFETCH(QString, text);
        setSync(ch, code, value);
        QCOMPARE(w<QSlider>(slider.toLatin1())->value(), sliderValue);
        // Record field for each report: pan uses field 3 for main and 42 for inputs. The fader
        // uses field 4 for inputs, 2 for effects and 5 for outputs.
        const int field = code == 40 ? (ch == 47 ? 3 : 42) : (ch < 34 ? 4 : ch < 38 ? 2 : 5);
        QCOMPARE(int(fieldOf(ch, field)), recordValue);
        QCOMPARE(w<QLabel>(label.toLatin1())->text(), text);
        QCOMPARE(spy->count(), 0);
        expectStillSends();
    }

    // Channel 4 linked to 5: mute, PFL, 48 V, SUB and fader follow the link,
    // L/R routing and pan do not.
    void syncLinked_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("d0");
        QTest::addColumn<int>("d1");
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("follows");
        QTest::newRow("mute") << 2 << 0 << 0 << 0 << 0 << true;
        // PFL takes the reported 5 as it is, not just 0 or 127, and so does the partner.
        QTest::newRow("PFL") << 3 << 5 << 0 << 1 << 5 << true;
        QTest::newRow("48V") << 39 << 127 << 0 << 2 << 127 << true;
        QTest::newRow("SUB1") << 25 << 0 << 127 << 59 << 127 << true;
        QTest::newRow("fader") << 1 << 77 << 0 << 4 << 77 << true;
        QTest::newRow("L") << 24 << 0 << 127 << 57 << 127 << false;
        QTest::newRow("pan") << 40 << 20 << 0 << 42 << 20 << false;
    }
    void syncLinked()
    {
        QFETCH(int, code);
        QFETCH(int, d0);
        QFETCH(int, d1);
        QFETCH(int, field);
        QFETCH(int, value);
        QFETCH(bool, follows);
        // Channels 4 and 5 are linked both ways before each report.
        inputRecords[4].linkPartner = 5;
        inputRecords[5].linkPartner = 4;
        const int partnerBefore = inputRecords[5].fields()[field];
        setSync(4, code, d0, d1);
        QCOMPARE(int(inputRecords[4].fields()[field]), value);
        QCOMPARE(int(inputRecords[5].fields()[field]), follows ? value : partnerBefore);
        // The partner's slider follows a fader report too, not only its record.
        if (code == 1)
            QCOMPARE(w<QSlider>("horizontalSlider_CH6")->value(), 77);
        QCOMPARE(spy->count(), 0);
        expectStillSends();
    }

    void syncMainFaderMovesMixedBusesInRecords()
    {
        mixToMain[0] = 1;
        mixGain[0] = 2.0f;
        auto *aux1 = w<QSlider>("horizontalSlider_AUX1");
        const int aux1Before = aux1->value();
        // A main report of 100 with mixGain 2.0 sets bus 0's record fader to 200. The AUX1 slider
        // and the spy stay as they were.
        setSync(47, 1, 100);
        QCOMPARE(w<QSlider>("horizontalSlider_Main")->value(), 100);
        QCOMPARE(int(outputRecords[9].fader), 100);
        QCOMPARE(int(outputRecords[0].fader), 200);
        QCOMPARE(aux1->value(), aux1Before);
        QCOMPARE(spy->count(), 0);
    }

    // Entries the page has no field or no control for change nothing at
    // all (a stray selector must not write past a record) and leave the
    // page ready for user edits.
    void syncIgnored_data()
    {
        QTest::addColumn<int>("ch");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("d0");
        QTest::addColumn<int>("d1");
        QTest::newRow("input pan code 21") << 0 << 21 << 10 << 0;
        QTest::newRow("code 0") << 0 << 0 << 10 << 0;
        QTest::newRow("code 4") << 0 << 4 << 10 << 0;
        QTest::newRow("code 41") << 0 << 41 << 10 << 0;
        QTest::newRow("negative code") << 0 << -1 << 10 << 0;
        QTest::newRow("SUB selector 6") << 0 << 25 << 6 << 5;
        QTest::newRow("SUB selector 4") << 0 << 25 << 4 << 5;
        QTest::newRow("SUB selector 255") << 33 << 25 << 255 << 5;
        QTest::newRow("L/R selector 2") << 0 << 24 << 2 << 5;
        QTest::newRow("L/R selector 255") << 40 << 24 << 255 << 5;
        QTest::newRow("L/R effect") << 35 << 24 << 0 << 5;
        QTest::newRow("L/R main") << 47 << 24 << 0 << 5;
        QTest::newRow("SUB bus") << 40 << 25 << 0 << 5;
        QTest::newRow("48V digital") << 32 << 39 << 5 << 0;
        QTest::newRow("48V bus") << 44 << 39 << 5 << 0;
        QTest::newRow("pan effect") << 35 << 40 << 5 << 0;
        QTest::newRow("pan bus") << 46 << 40 << 5 << 0;
        QTest::newRow("fader ch 48") << 48 << 1 << 5 << 0;
        QTest::newRow("mute ch 255") << 255 << 2 << 5 << 0;
        QTest::newRow("PFL ch -1") << -1 << 3 << 5 << 0;
    }
    void syncIgnored()
    {
        QFETCH(int, ch);
        QFETCH(int, code);
        QFETCH(int, d0);
        QFETCH(int, d1);
        const QByteArray before = snapshotRecords();
        setSync(ch, code, d0, d1);
        // Comparing every record byte shows any write outside the channel's own fields, not just a
        // changed field.
        QVERIFY(snapshotRecords() == before);
        QCOMPARE(spy->count(), 0);
        expectStillSends();
    }

    void meters()
    {
        for (int ch = 0; ch < kInputChannels; ++ch)
            inputRecords[ch].meterLeft = ch;
        // The stereo and digital records are set apart from the 0 to 33 ramp to check which strip
        // shows which channel.
        inputRecords[kStereoChannel].meterLeft = 100;
        inputRecords[kDigitalChannel].meterLeft = 0;
        inputRecords[kStereoChannel].meterRight = 90;
        inputRecords[kDigitalChannel].meterRight = 200;
        for (int i = 0; i < kFxChannels; ++i) {
            fxRecords[i].meterLeft = 40 + i;
            fxRecords[i].meterRight = 50 + i;
        }
        for (int i = 0; i < kOutputChannels; ++i)
            outputRecords[i].meterLeft = 60 + i;
        outputRecords[8].meterRight = 255;
        outputRecords[9].meterRight = 128;
        // Invoked by name; the meters are read from the records only on this call.
        QMetaObject::invokeMethod(view, "UpdateVumeter");

        // Reads the left level that a named meter widget holds.
        auto level = [this](const QString &name) { return w<Vumeter2>(name.toLatin1())->leftLevel(); };
        for (int i = 0; i < 32; ++i)
            QCOMPARE(level(QString("vumeter_in_L_%1").arg(i)), double(i));
        QCOMPARE(level("vumeter_in_L_32"), 100.0); // stereo strip shows channel 33
        QCOMPARE(level("vumeter_in_L_33"), 0.0);   // digital strip shows channel 32
        QCOMPARE(level("vumeter_in_R_0"), 90.0);
        QCOMPARE(level("vumeter_in_R_1"), 127.0);  // 200 shows a full meter
        // The effect meters are named 34 to 37 on the left and 2 to 5 on the right.
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(level(QString("vumeter_in_L_%1").arg(34 + i)), double(40 + i));
            QCOMPARE(level(QString("vumeter_in_R_%1").arg(2 + i)), double(50 + i));
        }
        // Output meter names count from 1, so output 0 is vumeter_out_L_1.
        for (int i = 0; i < 10; ++i)
            QCOMPARE(level(QString("vumeter_out_L_%1").arg(i + 1)), double(60 + i));
        // A record value of 255 or 128 also shows 127, the same full meter as 200.
        QCOMPARE(level("vumeter_out_R_1"), 127.0);
        QCOMPARE(level("vumeter_out_R_2"), 127.0);
        QCOMPARE(spy->count(), 0);
    }

    void levelBars_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("yellow");
        QTest::addColumn<int>("red");
        // From a start of 100 (green full, yellow at 100, red empty).
        QTest::newRow("0") << 0 << 0 << 90 << 120;
        QTest::newRow("45") << 45 << 45 << 90 << 120;
        QTest::newRow("90") << 90 << 90 << 90 << 120;
        QTest::newRow("91") << 91 << 90 << 91 << 120;
        QTest::newRow("120") << 120 << 90 << 120 << 120;
        QTest::newRow("121") << 121 << 90 << 120 << 121;
        QTest::newRow("127") << 127 << 90 << 120 << 127;
        QTest::newRow("128 unchanged") << 128 << 90 << 100 << 120;
        QTest::newRow("255 unchanged") << 255 << 90 << 100 << 120;
    }
    void levelBars()
    {
        QFETCH(int, level);
        QFETCH(int, green);
        QFETCH(int, yellow);
        QFETCH(int, red);
        for (const char *side : {"L", "R"}) {
            // Both bars are reset to 100 before each side, so the untouched side's bar 2 must
            // still read 100.
            view->setLevelBarA(100);
            view->setLevelBarB(100);
            if (side[0] == 'L')
                view->setLevelBarA(level);
            else
                view->setLevelBarB(level);
            const QString p = QString("progressBar_") + side;
            QCOMPARE(w<QProgressBar>((p + "1").toLatin1())->value(), green);
            QCOMPARE(w<QProgressBar>((p + "2").toLatin1())->value(), yellow);
            QCOMPARE(w<QProgressBar>((p + "3").toLatin1())->value(), red);
            // The other bar keeps its own level.
            const QString q = QString("progressBar_") + (side[0] == 'L' ? "R" : "L");
            QCOMPARE(w<QProgressBar>((q + "2").toLatin1())->value(), 100);
        }
    }

    // A new level is painted with the window's next paint, not at once
    // from inside the setter, and the screen then shows the bars as a
    // fresh paint of the page does.
    void levelBarsPaintWithTheWindow()
    {
        // The page is shown and exposed so that grabWindow returns real screen pixels.
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));
        view->setLevelBarA(40);
        view->setLevelBarB(40);
        // Lets the paints for the level 40 finish before counting begins.
        QCoreApplication::processEvents();

        // An application-wide filter that counts paint events reaching any progress bar and never
        // consumes them.
        struct PaintCount : QObject {
            int paints = 0;
            bool eventFilter(QObject *o, QEvent *e) override
            {
                if (e->type() == QEvent::Paint && qobject_cast<QProgressBar *>(o))
                    ++paints;
                return false;
            }
        } count;
        qApp->installEventFilter(&count);
        for (int level : {100, 124, 60}) {
            count.paints = 0;
            view->setLevelBarA(level);
            view->setLevelBarB(127 - level);
            // No bar is painted from inside either setter.
            QCOMPARE(count.paints, 0);
            // QTRY_VERIFY spins the event loop until a paint arrives or its timeout fails the
            // case.
            QTRY_VERIFY(count.paints > 0);
            // Flushes the remaining paints before the screen is grabbed.
            QCoreApplication::processEvents();
            for (const char *name : {"progressBar_L1", "progressBar_L2", "progressBar_L3", "progressBar_R1",
                                     "progressBar_R2", "progressBar_R3"}) {
                QProgressBar *bar = w<QProgressBar>(name);
                const QRect r(bar->mapTo(view, QPoint()), bar->size());
                // The bar's rectangle is mapped into page coordinates. The pixels on screen must
                // equal a fresh off-screen render of the same rectangle.
                const QImage screen = view->screen()->grabWindow(view->winId(), r.x(), r.y(), r.width(), r.height())
                                          .toImage().convertToFormat(QImage::Format_RGB32);
                const QImage fresh = view->grab(r).toImage().convertToFormat(QImage::Format_RGB32);
                QVERIFY2(screen == fresh, name);
            }
        }
        qApp->removeEventFilter(&count);
        view->hide();
    }

    // ------------------------------------------------------------ texts

    void formTextsBeforeLanguageChange()
    {
        // Before any translator is installed, the form's own texts show and an unmixed fader has
        // no tooltip.
        QCOMPARE(w<QLabel>("label_T_AUX5")->text(), QString::fromUtf8("编组5"));
        QCOMPARE(w<QToolButton>("toolButton_AUX9_S")->text(), QString::fromUtf8("辅9"));
        QCOMPARE(w<QToolButton>("toolButton_MAIN_S")->text(), QString::fromUtf8("主"));
        QCOMPARE(w<QSlider>("horizontalSlider_AUX1")->toolTip(), QString());
    }

    void languageSwitch()
    {
        // Bus 4 is mixed, so the AUX5 tooltip shows the mixed text in each language, and AUX4
        // stays empty.
        mixToMain[4] = 1;
        EnglishTable english;
        ChineseTable chinese;
        // The rounds run English, Chinese, English, so the texts are checked switching both ways.
        for (int round = 0; round < 3; ++round) {
            const bool en = round != 1;
            QCoreApplication::installTranslator(en ? static_cast<QTranslator *>(&english) : &chinese);
            // installTranslator posts a LanguageChange event. Sending it at once updates the page
            // before the checks.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
            auto text = [this](const char *name) { return w<QWidget>(name)->property("text").toString(); };
            if (en) {
                QCOMPARE(text("label_T_CH12"), QString("CH12"));
                QCOMPARE(text("label_T_ST1"), QString("ST1"));
                QCOMPARE(text("label_T_Digital"), QString("DIGITAL"));
                QCOMPARE(text("label_T_Fx3"), QString("Fx3"));
                // In English, output strips 1 to 4 are labelled SUB and strips 5 on AUX, numbered
                // afresh, with strip 9 as AUX5/6.
                QCOMPARE(text("label_T_AUX4"), QString("SUB4"));
                QCOMPARE(text("label_T_AUX5"), QString("AUX1"));
                QCOMPARE(text("label_T_AUX9"), QString("AUX5/6"));
                QCOMPARE(text("label_T_MAIN"), QString("Main"));
                QCOMPARE(text("toolButton_MAIN_S"), QString("MAIN"));
                QCOMPARE(text("toolButton_AUX1_S"), QString("SUB\n1"));
                QCOMPARE(text("toolButton_AUX8_S"), QString("AUX\n4"));
                QCOMPARE(text("toolButton_AUX9_S"), QString("AUX\n5/6"));
                QCOMPARE(text("toolButton_mute_EFF2"), QString("MUTE"));
                QCOMPARE(text("toolButton_PFL_Digital"), QString("PFL"));
                QCOMPARE(text("toolButton_enter_Main"), QString("ENTER"));
                QCOMPARE(w<QSlider>("horizontalSlider_AUX5")->toolTip(), QString("Mixed to the main output"));
            } else {
                QCOMPARE(text("label_T_CH12"), QString::fromUtf8("通道12"));
                QCOMPARE(text("label_T_AUX4"), QString::fromUtf8("编组4"));
                QCOMPARE(text("label_T_AUX5"), QString::fromUtf8("辅助1"));
                QCOMPARE(text("label_T_AUX9"), QString::fromUtf8("辅助5/6"));
                QCOMPARE(text("toolButton_AUX1_S"), QString::fromUtf8("编组\n1"));
                QCOMPARE(text("toolButton_AUX9_S"), QString::fromUtf8("辅助\n5/6"));
                QCOMPARE(text("toolButton_mute_CH1"), QString::fromUtf8("静音"));
                QCOMPARE(w<QSlider>("horizontalSlider_AUX5")->toolTip(), QString::fromUtf8("已混合到主输出"));
            }
            QCOMPARE(w<QSlider>("horizontalSlider_AUX4")->toolTip(), QString());
            // Form texts that never change.
            QCOMPARE(text("toolButton_48V_CH1"), QString("48V"));
            QCOMPARE(text("toolButton_CH7_SUB3"), QString("S3"));
            QCOMPARE(text("toolButton_SUB2_L"), QString("L"));
            QCOMPARE(text("label_Link_4"), QString("LINK"));
            // Removing the translator leaves only one table installed for the next round.
            QCoreApplication::removeTranslator(en ? static_cast<QTranslator *>(&english) : &chinese);
        }
        QCOMPARE(spy->count(), 0);
    }

    // The application's translation files carry every run-time entry of
    // the page: English in en.qm, the source text itself in ch.qm.
    void translationFiles_data()
    {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("english");
        const char *rows[][3] = {
            {"QLabel", "通道", "CH"}, {"QLabel", "立体声", "ST"}, {"QLabel", "效果", "Fx"},
            {"QLabel", "数字通道", "DIGITAL"}, {"QLabel", "编组", "SUB"}, {"QLabel", "辅助", "AUX"},
            {"QLabel", "主输出", "Main"}, {"QLabel", "主", "MAIN"},
            {"QLabel", "已混合到主输出", "Mixed to the main output"},
            {"QLabel", "正在操作48V？", "You are operating 48V!"},
            {"QToolButton", "静音", "MUTE"}, {"QToolButton", "监听", "PFL"}, {"QToolButton", "进入", "ENTER"},
        };
        // Each row is named by its English text.
        for (const auto &r : rows)
            QTest::newRow(r[2]) << r[0] << QString::fromUtf8(r[1]) << r[2];
    }
    void translationFiles()
    {
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(QString, english);
        // Runs before the two files are loaded from :/translations.
        initShellResources();
        QTranslator en, ch;
        QVERIFY(en.load(QStringLiteral(":/translations/en.qm")));
        QVERIFY(ch.load(QStringLiteral(":/translations/ch.qm")));
        const QByteArray ctx = context.toLatin1(), src = source.toUtf8();
        QCOMPARE(en.translate(ctx, src), english);
        const QString chinese = ch.translate(ctx, src);
        // ch.qm may leave an entry out or give back its source text. Either way the Chinese text
        // is shown.
        QVERIFY(chinese.isEmpty() || chinese == source);
    }

    void phantomQuestionInEnglish()
    {
        EnglishTable english;
        QCoreApplication::installTranslator(&english);
        // Delivers the LanguageChange at once so that the question box is built with English text.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QString shown;
        // Parented to the test object and stopped after one answer, unlike the earlier timer that
        // deletes itself.
        auto *poll = new QTimer(this);
        poll->setInterval(5);
        connect(poll, &QTimer::timeout, this, [poll, &shown] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            // Text and title are joined by a bar. The expected empty part after the bar means the
            // box has no window title.
            shown = box->text() + "|" + box->windowTitle();
            // No leaves 48 V off, so no pair goes out.
            box->button(QMessageBox::No)->click();
            poll->stop();
        });
        poll->start();
        w<QToolButton>("toolButton_48V_CH1")->click();
        QCoreApplication::removeTranslator(&english);
        QCOMPARE(shown, QString("You are operating 48V!|"));
        QCOMPARE(spy->count(), 0);
    }
};

// Creates an application object, which the widget cases need.
QTEST_MAIN(TestSelectView)
#include "tst_selectview.moc"
