// The mono input page's form: every object the page touches with its class,
// range, steps, initial value and size, the slots bound by name, and the
// form's texts and geometry.

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMetaMethod>
#include <QScrollArea>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include "chartview.h"
#include "ddoublespinbox.h"
#include "inputview.h"
#include "inputviewform.h"

namespace {

// kOpen equals QWIDGETSIZE_MAX. Qt reports this value for a width or height that has no maximum
// set, so rows use it wherever the form leaves that side unbounded.
const int kOpen = QWIDGETSIZE_MAX;

// Each Row holds one expected object, which objects() compares field by field. The string fields
// use the same formats that describe() produces. An empty string means that kind of widget reports
// nothing for that property.
struct Row {
    QString name;
    QString className;
    QString range;  // "min..max", "7 items", "length n" or empty
    QString steps;  // "single/page" or empty
    QString value;  // initial value or empty
    QSize minSize;
    QSize maxSize;
    // A value of -1 skips the focus check, because objects() compares the policy only when focus
    // is zero or more.
    int focus;      // Qt::FocusPolicy, -1 unchecked
};

// The stream order here must match the order and types of the columns declared in objects_data().
// A field added to Row needs a column and a stream entry at the same position. The object name
// also serves as the row tag.
void addRow(const Row &r)
{
    QTest::newRow(qPrintable(r.name)) << r.name << r.className << r.range << r.steps << r.value << r.minSize
                                      << r.maxSize << r.focus;
}

// What the widget says about the same properties, in the row's terms.
void describe(QWidget *w, QString &range, QString &steps, QString &value)
{
    // Rows for DSlider and DoubleSlider expect slider-style strings, so those classes must reach
    // this branch through qobject_cast to QSlider.
    if (auto *s = qobject_cast<QSlider *>(w)) {
        range = QStringLiteral("%1..%2").arg(s->minimum()).arg(s->maximum());
        steps = QStringLiteral("%1/%2").arg(s->singleStep()).arg(s->pageStep());
        // A vertical slider gets " V" after its value. The band sliders are therefore expected as
        // "50 V", while horizontal ones read plainly, e.g. "0".
        value = QString::number(s->value()) + (s->orientation() == Qt::Vertical ? QStringLiteral(" V") : QString());
    } else if (auto *q = qobject_cast<QDoubleSpinBox *>(w)) {
        range = QStringLiteral("%1..%2").arg(q->minimum()).arg(q->maximum());
        // For spin boxes the steps slot holds the single step and the decimals rather than a page
        // step. So "0.1/1" means a step of 0.1 shown with one decimal. arg(double) prints 0.3 as
        // "0.3" and 15 as "15".
        steps = QStringLiteral("%1/%2").arg(q->singleStep()).arg(q->decimals());
        value = QString::number(q->value());
    } else if (auto *c = qobject_cast<QComboBox *>(w)) {
        // For combo boxes the range is the item count and the value is the current index, e.g. "7
        // items" and "0".
        range = QStringLiteral("%1 items").arg(c->count());
        value = QString::number(c->currentIndex());
    } else if (auto *e = qobject_cast<QLineEdit *>(w)) {
        // A QLineEdit whose maxLength was never set reports 32767, so "length 32767" means the
        // form set no limit.
        range = QStringLiteral("length %1").arg(e->maxLength());
        value = e->text();
    }
}

} // namespace

// Checks the form generated for InputView. It covers per-object class, range, steps, value, size
// and focus; name-bound slots; root geometry and layout; literal texts; and how setupUi treats an
// existing object name.
class TestInputViewForm : public QObject
{
    Q_OBJECT

private slots:
    void objects_data();
    void objects();
    void slotsAreBoundByName();
    void rootAndLayout();
    void textsAsWritten();
    void keepsAnExistingName();
};

// Builds one row per named object. Numbered families such as the five EQ bands come from loops, so
// each name appears in exactly one row.
void TestInputViewForm::objects_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("range");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QSize>("minSize");
    QTest::addColumn<QSize>("maxSize");
    QTest::addColumn<int>("focus");

    // The policies are stored as int because the focus column is declared as int.
    const int wheel = Qt::WheelFocus;
    const int strong = Qt::StrongFocus;
    // Sliders.
    addRow({"horizontalSlider_Gain", "DSlider", "0..63", "1/10", "0", {200, 20}, {300, 20}, wheel});
    addRow({"horizontalSlider_Delay", "DSlider", "0..100", "1/10", "0", {200, 20}, {300, 20}, wheel});
    // Pan is the only slider row with a zero minimum height, an open maximum and a starting value
    // of 50.
    addRow({"horizontalSlider_Pan", "DSlider", "0..200", "1/10", "50", {200, 0}, {kOpen, kOpen}, wheel});
    addRow({"horizontalSlider_LCut", "DSlider", "0..1000", "1/10", "0", {225, 20}, {225, 20}, wheel});
    addRow({"horizontalSlider_HCut", "DSlider", "0..1000", "1/10", "0", {225, 20}, {225, 20}, wheel});
    // Each of the five EQ bands contributes five rows: its vertical slider, two line edits, a Q
    // spin box and the frame that holds them.
    for (int n = 1; n <= 5; ++n) {
        addRow({QStringLiteral("horizontalSlider_DB%1").arg(n), "DoubleSlider", "0..240", "1/10", "50 V", {0, 200},
                {20, 200}, wheel});
        addRow({QStringLiteral("lineEdit_EQ_DB%1").arg(n), "QLineEdit", "length 5", "", "", {60, 20}, {60, 20}, -1});
        // The frequency edits keep the default length, unlike the gain edits, which are limited to
        // 5 characters.
        addRow({QStringLiteral("lineEdit_EQ_Freq%1").arg(n), "QLineEdit", "length 32767", "", "", {60, 20}, {60, 20},
                -1});
        // A minimum of 0x0 with open maximums means the form puts no size constraint on these spin
        // boxes.
        addRow({QStringLiteral("doubleSpinBox_Q%1").arg(n), "DDoubleSpinBox", "0.3..15", "0.1/1", "0.3", {0, 0},
                {kOpen, kOpen}, strong});
        addRow({QStringLiteral("frame_EQ%1").arg(n), "QFrame", "", "", "", {98, 250}, {98, 250}, -1});
    }
    for (int n = 1; n <= 4; ++n)
        addRow({QStringLiteral("horizontalSlider_EFF%1_VOL_SEND").arg(n), "DSlider", "0..250", "1/10", "0", {210, 20},
                {210, 20}, wheel});
    for (int n = 1; n <= 5; ++n)
        addRow({QStringLiteral("horizontalSlider_AUX%1_VOL_SEND").arg(n), "DSlider", "0..250", "1/10", "0", {210, 20},
                {210, 20}, wheel});
    // These dynamics sliders differ only in their maximum and steps. The start-time sliders use
    // "0/1", a single step of 0 and a page step of 1.
    const struct {
        const char *name;
        int max;
        const char *steps;
    } dynamics[] = {
        {"horizontalSlider_Start_time_Gate", 127, "0/1"}, {"horizontalSlider_release_Gate", 127, "1/10"},
        {"horizontalSlider_Limiter_Gate", 32, "1/10"},    {"horizontalSlider_Hold", 127, "1/10"},
        {"horizontalSlider_Start_time", 127, "0/1"},      {"horizontalSlider_release", 127, "1/10"},
        {"horizontalSlider_Limiter", 56, "1/10"},         {"horizontalSlider_ratio", 100, "1/10"},
    };
    // Each entry becomes a DSlider row, e.g. horizontalSlider_Limiter_Gate gives range "0..32" and
    // steps "1/10".
    for (const auto &d : dynamics)
        addRow({d.name, "DSlider", QStringLiteral("0..%1").arg(d.max), d.steps, "0", {250, 20}, {300, 20}, wheel});
    // Both filter combos are DComboBox with StrongFocus, seven items and the first one selected.
    addRow({"comboBox_L", "DComboBox", "7 items", "", "0", {110, 20}, {110, 20}, strong});
    addRow({"comboBox_H", "DComboBox", "7 items", "", "0", {110, 20}, {110, 20}, strong});

    // Buttons.
    addRow({"toolButton_Copy", "QToolButton", "", "", "", {80, 30}, {80, 30}, -1});
    addRow({"toolButton_48V", "QToolButton", "", "", "", {80, 30}, {80, 30}, -1});
    addRow({"toolButton_Link", "QToolButton", "", "", "", {170, 30}, {170, 30}, -1});
    for (const char *name : {"toolButton_to_L", "toolButton_to_R", "toolButton_to_SUB1", "toolButton_to_SUB2",
                             "toolButton_to_SUB3", "toolButton_to_SUB4", "toolButton_eq_sw", "toolButton_gate_sw",
                             "toolButton_comp_sw"})
        addRow({name, "QToolButton", "", "", "", {50, 30}, {50, 30}, -1});
    for (const char *name : {"toolButton_pass1", "toolButton_pass5", "toolButton_ls1", "toolButton_ls5"})
        addRow({name, "QToolButton", "", "", "", {30, 30}, {30, 30}, -1});
    for (int n = 1; n <= 5; ++n)
        addRow({QStringLiteral("toolButton_auxiliary_Fader%1").arg(n), "QToolButton", "", "", "", {50, 20}, {50, 20},
                -1});

    // Labels.
    addRow({"label_title", "QLabel", "", "", "", {150, 30}, {150, 30}, -1});
    for (const char *name : {"label_T_GAIN_2", "label_T_Delay", "label_T_PAN"})
        addRow({name, "QLabel", "", "", "", {0, 0}, {40, 20}, -1});
    for (const char *name : {"label_Gain", "label_Delay", "label_PAN", "label_Start_time_Gate", "label_release_Gate",
                             "label_Limiter_Gate", "label_Hold", "label_Start_time_Comp", "label_release_Comp",
                             "label_Limiter_Comp", "label_ratio_Comp"})
        addRow({name, "QLabel", "", "", "", {0, 20}, {kOpen, 20}, -1});
    // The form gives a maximum below the minimum; the minimum wins in the layout.
    addRow({"label_T_EQ", "QLabel", "", "", "", {80, 30}, {40, 30}, -1});
    for (const char *name : {"label_T_HPF", "label_T_LPF"})
        addRow({name, "QLabel", "", "", "", {40, 0}, {40, 20}, -1});
    for (const char *name : {"label_LCut", "label_HCut", "label_T_GAIN", "label_T_FREQ", "label_T_Q"})
        addRow({name, "QLabel", "", "", "", {0, 0}, {kOpen, kOpen}, -1});
    for (const char *name : {"label_18", "label_19", "label_20", "label_21", "label_26"})
        addRow({name, "QLabel", "", "", "", {30, 30}, {30, 30}, -1});
    addRow({"label_T_SEND", "QLabel", "", "", "", {400, 30}, {800, 30}, -1});
    for (const char *name : {"label_T_Fx1", "label_T_Fx2", "label_T_Fx3", "label_T_Fx4", "label_T_AUX1", "label_T_AUX2",
                             "label_T_AUX3", "label_T_AUX4", "label_T_AUX5_6", "label_T_ATTACK", "label_T_RELEASE",
                             "label_T_LIMIT", "label_T_HOLD", "label_T_ATTACK_2", "label_T_RELEASE_2",
                             "label_T_LIMIT_2", "label_T_RATIO"})
        addRow({name, "QLabel", "", "", "", {80, 0}, {80, 20}, -1});
    for (const char *name : {"label_EFF_VOL_SEND", "label_EFF2_VOL_SEND", "label_EFF3_VOL_SEND", "label_EFF4_VOL_SEND"})
        addRow({name, "QLabel", "", "", "", {20, 20}, {160, 20}, -1});
    for (int n = 1; n <= 5; ++n)
        addRow({QStringLiteral("label_AUX%1_VOL").arg(n), "QLabel", "", "", "", {20, 20}, {110, 20}, -1});
    for (const char *name : {"label_T_GATE", "label_T_COMP"})
        addRow({name, "QLabel", "", "", "", {150, 30}, {300, 30}, -1});

    // Frames.
    addRow({"frame", "QFrame", "", "", "", {0, 36}, {kOpen, 36}, -1});
    addRow({"frame_2", "QFrame", "", "", "", {300, 30}, {350, 35}, -1});
    addRow({"frame_CH", "QFrame", "", "", "", {230, 0}, {230, 275}, -1});
    addRow({"frame_EQ", "QFrame", "", "", "", {858, 0}, {858, 275}, -1});
    addRow({"frame_send", "QFrame", "", "", "", {672, 0}, {672, 275}, -1});
    addRow({"frame_Gate", "QFrame", "", "", "", {272, 0}, {272, 275}, -1});
    addRow({"frame_limiter", "QFrame", "", "", "", {272, 0}, {272, 275}, -1});
    addRow({"scrollArea", "QScrollArea", "", "", "", {0, 0}, {kOpen, 295}, -1});
    // Builds line_3 through line_8, six 3-pixel-high frames with an open width.
    for (int n = 3; n <= 8; ++n)
        addRow({QStringLiteral("line_%1").arg(n), "QFrame", "", "", "", {0, 3}, {kOpen, 3}, -1});
}

// Builds a fresh page for every row. Exactly one child may carry the name, so a duplicated object
// name fails here.
void TestInputViewForm::objects()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, range);
    QFETCH(QString, steps);
    QFETCH(QString, value);
    QFETCH(QSize, minSize);
    QFETCH(QSize, maxSize);
    QFETCH(int, focus);

    // InputView takes the chart's address. The chart is declared first so that it is destroyed
    // after the page.
    Chartview chart;
    InputView page(&chart);
    const QList<QWidget *> found = page.findChildren<QWidget *>(name);
    QCOMPARE(found.size(), 1);
    QWidget *w = found.first();
    // className() names the most derived class that has its own meta-object, so each row must give
    // the exact class, not a base.
    QCOMPARE(QString::fromLatin1(w->metaObject()->className()), className);
    // These strings start empty because describe() leaves them untouched for frames, labels and
    // buttons.
    QString actualRange, actualSteps, actualValue;
    describe(w, actualRange, actualSteps, actualValue);
    QCOMPARE(actualRange, range);
    QCOMPARE(actualSteps, steps);
    QCOMPARE(actualValue, value);
    // The sizes are compared as the form sets them, not as a layout later resolves them.
    QCOMPARE(w->minimumSize(), minSize);
    QCOMPARE(w->maximumSize(), maxSize);
    if (focus >= 0)
        QCOMPARE(int(w->focusPolicy()), focus);
}

// Every on_<object>_<signal> slot of the page is connected to that
// object's signal.
void TestInputViewForm::slotsAreBoundByName()
{
    Chartview chart;
    InputView page(&chart);
    const QMetaObject *mo = page.metaObject();
    // Counts the slots verified, so that a slot added or removed shows up in the final total.
    int checked = 0;
    // From QWidget's methods on: the shared slots are the page's bases'.
    for (int i = QWidget::staticMetaObject.methodCount(); i < mo->methodCount(); ++i) {
        const QMetaMethod slot = mo->method(i);
        const QString signature = QString::fromLatin1(slot.methodSignature());
        // Only slots named on_<object>_<signal> are checked; all other methods are skipped.
        if (!signature.startsWith(QLatin1String("on_")))
            continue;
        // base is the signature without its parameter list.
        const QString base = signature.left(signature.indexOf(QLatin1Char('(')));
        // The signal name is the text after the last underscore, and the object name lies between
        // "on_" and that underscore. For example, on_a_b_clicked() gives object "a_b" and signal
        // "clicked". Object names may contain underscores; signal names may not.
        const QString signalName = base.mid(base.lastIndexOf(QLatin1Char('_')) + 1);
        const QString objectName = base.mid(3, base.lastIndexOf(QLatin1Char('_')) - 3);
        QObject *sender = page.findChild<QObject *>(objectName);
        QVERIFY2(sender, qPrintable(objectName));
        // The signal signature reuses the slot's parameter list, so each signal must take exactly
        // the slot's parameters.
        const QByteArray signalSignature =
            (signalName + signature.mid(signature.indexOf(QLatin1Char('(')))).toLatin1();
        const int signalIndex = sender->metaObject()->indexOfSignal(signalSignature.constData());
        QVERIFY2(signalIndex >= 0, signalSignature.constData());
        // disconnect() tells whether the connection was there.
        QVERIFY2(QObject::disconnect(sender, sender->metaObject()->method(signalIndex), &page, slot),
                 qPrintable(signature));
        ++checked;
    }
    // The total of 39 must match the number of on_ slots found. Adding or removing a bound slot
    // means updating this sum.
    QCOMPARE(checked, 5 + 5 + 5 + 5 + 2 + 2 + 15);
}

void TestInputViewForm::rootAndLayout()
{
    Chartview chart;
    InputView page(&chart);
    // setupUi gives the root this name because the widget had none, as keepsAnExistingName
    // confirms.
    QCOMPARE(page.objectName(), QStringLiteral("InputView"));
    QCOMPARE(page.size(), QSize(879, 380));
    QCOMPARE(page.minimumSize(), QSize(690, 0));
    QCOMPARE(page.maximumSize(), QSize(kOpen, 380));
    QCOMPARE(page.windowTitle(), QStringLiteral("Form"));
    auto *contents = page.findChild<QWidget *>(QStringLiteral("scrollAreaWidgetContents"));
    QVERIFY(contents);
    QCOMPARE(page.findChild<QScrollArea *>(QStringLiteral("scrollArea"))->widget(), contents);
    // Five fixed frames, four spacings of 2 and margins of 2: 2316 wide.
    QCOMPARE(contents->layout()->minimumSize().width(), 2316);
    // The page is resized and shown, and events are processed, so that layouts run before any
    // geometry is read.
    page.resize(900, 380);
    page.show();
    QCoreApplication::processEvents();
    // The width of 80 confirms that label_T_EQ's minimum of 80 overrides its maximum of 40.
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("label_T_EQ"))->width(), 80);
    QVERIFY(page.findChild<QFrame *>(QStringLiteral("frame_EQ"))->height() <= 275);
    // The band columns, in order, in the EQ frame.
    const QWidget *band1 = page.findChild<QWidget *>(QStringLiteral("frame_EQ1"));
    const QWidget *band5 = page.findChild<QWidget *>(QStringLiteral("frame_EQ5"));
    QCOMPARE(band1->parentWidget()->objectName(), QStringLiteral("frame_EQ"));
    QVERIFY(band1->x() < band5->x());
    QCOMPARE(page.findChild<QWidget *>(QStringLiteral("horizontalSlider_DB1"))->parentWidget(), band1);
    QCOMPARE(page.findChild<QWidget *>(QStringLiteral("toolButton_ls5"))->parentWidget(), band5);
}

void TestInputViewForm::textsAsWritten()
{
    Chartview chart;
    InputView page(&chart);
    const struct {
        const char *name;
        const char *text;
    } texts[] = {
        {"label_title", "数字通道 "},      {"toolButton_Copy", "复制"},     {"toolButton_Link", "CH0 < - > CH0 Linked"},
        {"label_T_GAIN", "增益（dB）："},  {"label_T_Q", "Q值："},         {"label_26", "5"},
        {"label_T_Fx1", "效果1："},        {"label_T_LIMIT", "阀值："},     {"label_T_RATIO", "比率："},
        {"label_PAN", "L = R"},            {"label_Gain", "100dB"},         {"label_AUX5_VOL", "100Hz"},
        {"toolButton_auxiliary_Fader2", "推子后"}, {"toolButton_auxiliary_Fader3", "推子前"}, {"toolButton_ls5", "HS"},
        {"toolButton_eq_sw", "开"},
    };
    // Reading the generic "text" property handles labels and tool buttons alike. The expected
    // literals are UTF-8 source text, hence fromUtf8.
    for (const auto &t : texts) {
        QObject *o = page.findChild<QObject *>(QString::fromLatin1(t.name));
        QVERIFY2(o, t.name);
        QCOMPARE(o->property("text").toString(), QString::fromUtf8(t.text));
    }
    // Both combos must list these seven items in this order, spelled exactly as shown.
    const QStringList items = {"Bypass", "Bworth-12dB", "Bessel-12dB", "Lnkwtz-12dB",
                               "Bwoth-24dB", "Bessel-24dB", "Lnkwtz-24dB"};
    for (const char *name : {"comboBox_L", "comboBox_H"}) {
        auto *combo = page.findChild<QComboBox *>(QString::fromLatin1(name));
        QStringList shown;
        for (int i = 0; i < combo->count(); ++i)
            shown << combo->itemText(i);
        QCOMPARE(shown, items);
    }
}

void TestInputViewForm::keepsAnExistingName()
{
    // Running setupUi on a widget that already has a name keeps that name, while its children
    // still get theirs.
    QWidget named;
    named.setObjectName(QStringLiteral("Named"));
    Ui_InputView ui;
    ui.setupUi(&named);
    QCOMPARE(named.objectName(), QStringLiteral("Named"));
    QCOMPARE(ui.horizontalSlider_DB3->objectName(), QStringLiteral("horizontalSlider_DB3"));
    // Without a prior name, setupUi names the root "InputView".
    QWidget plain;
    Ui_InputView ui2;
    ui2.setupUi(&plain);
    QCOMPARE(plain.objectName(), QStringLiteral("InputView"));
}

// The .moc include is needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestInputViewForm)
#include "tst_inputview_form.moc"
