// The overview page's form: every named object with its class, size limits,
// ranges and initial values; the output stack; the keyboard focus order; the
// layout at the default size and when the page is resized; initial looks and
// texts.

#include <QAbstractSlider>
#include <QScrollBar>
#include <QStackedLayout>
#include <QtTest>

#include "selectviewform.h"

namespace {

// 16777215 is Qt's default maximum widget size, so a size limit of NL in a row means "unbounded"
// in that direction.
const int NL = 16777215; // no size limit
// A row whose minimum size is kSkip has no size check in objects(); layouts and unmeasured widgets
// use it.
const QSize kSkip(-1, -1);

// Builds one page from the generated form. Tests that show or resize the page make their own Form,
// so the shared one stays hidden and unchanged.
struct Form {
    QWidget page;
    Ui_SelectView ui;
    Form() { ui.setupUi(&page); }
    // The default height of 653 matches the page's designed size, which everyObjectNamedOnce
    // checks.
    void showAt(int width, int height = 653)
    {
        page.resize(width, height);
        page.show();
        // After exposure, the pending events are processed so layouts have applied their geometry
        // before any width or position is read.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QCoreApplication::processEvents();
    }
};

// Strip frames and routing frames of the input channels, channel n at n - 1.
const char *const kInputFrames[32] = {"frame_3", "frame_4", "frame_6", "frame_5", "frame_8", "frame_9", "frame_10",
    "frame_11", "frame_12", "frame_13", "frame_14", "frame_15", "frame_29", "frame_30", "frame_32", "frame_31",
    "frame_33", "frame_36", "frame_35", "frame_34", "frame_37", "frame_38", "frame_39", "frame_40", "frame_41",
    "frame_42", "frame_43", "frame_44", "frame_45", "frame_46", "frame_47", "frame_49"};

// Only channel 1's routing frame lacks a number suffix; for example n = 7 gives "frame_sned_7".
QString routingFrame(int n)
{
    return n == 1 ? QStringLiteral("frame_sned") : QStringLiteral("frame_sned_%1").arg(n);
}

// The twelve focusable controls of channel n, in the order focusOrder expects them in the chain; n
// = 3 runs from toolButton_enter_CH3 to horizontalSlider_CH3.
QStringList inputControls(int n)
{
    const QString c = QStringLiteral("CH%1").arg(n);
    return {"toolButton_enter_" + c, "toolButton_mute_" + c, "toolButton_PFL_" + c, "toolButton_48V_" + c,
            "horizontalSlider_" + c + "_Pan", "toolButton_" + c + "_L", "toolButton_" + c + "_R",
            "toolButton_" + c + "_SUB1", "toolButton_" + c + "_SUB2", "toolButton_" + c + "_SUB3",
            "toolButton_" + c + "_SUB4", "horizontalSlider_" + c};
}

// Both bus tables are indexed by bus number minus one, matching the k - 1 lookups in objects_data.
const char *const kBusRoutingFrames[9] = {"frame_54", "frame_19", "frame_17", "frame_7", "frame_2",
                                          "frame_55", "frame_56", "frame_57", "frame_58"};
const char *const kBusFrames[9] = {"frame_23", "frame_24", "frame_25", "frame_26", "frame_27",
                                   "frame_28", "frame_51", "frame_52", "frame_53"};

} // namespace

// The data-driven objects test adds its rows through the row and fixed helpers. Read-only tests
// share one page built in initTestCase, while geometry tests build their own.
class TestOverviewForm : public QObject
{
    Q_OBJECT

    Form *shared = nullptr;

    // Appends one data row with values in the order of objects_data's columns, using the name as
    // the row tag. A font of 0 skips the font check, and the -1 range values are compared only for
    // sliders and progress bars.
    void row(const QString &name, const char *className, QSize min = kSkip, QSize max = kSkip, int font = 0,
             int minimum = -1, int maximum = -1, int value = -1)
    {
        QTest::newRow(qPrintable(name)) << name << QString::fromLatin1(className) << min << max << font << minimum
                                        << maximum << value;
    }
    // For widgets of one fixed size: the minimum and maximum are the same.
    void fixed(const QString &name, const char *className, QSize size, int font = 0)
    {
        row(name, className, size, size, font);
    }

private slots:
    // Built once here and deleted in cleanupTestCase; tests that use it only read it.
    void initTestCase()
    {
        shared = new Form;
    }
    void cleanupTestCase()
    {
        delete shared;
    }

    void objects_data();
    void objects();
    void everyObjectNamedOnce();
    void membersPointAtTheirObjects();
    void outputStack();
    void focusOrder();
    void defaultSize();
    void resizing_data();
    void resizing();
    void sideStripsStandLevel();
    void initialLooks();
    void texts_data();
    void texts();
};

void TestOverviewForm::objects_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QSize>("minSize");
    QTest::addColumn<QSize>("maxSize");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");

    // The meter sizes fix the height at 160 and leave the width free; button, route and level are
    // fixed sizes shared by many strips.
    const QSize button(60, 30), route(28, 24), level(60, 20), meterMin(0, 160), meterMax(NL, 160);
    // The named strip columns may be 240 to 296 pixels high and at most 7 pixels wide.
    const QSize columnMin(0, 240), columnMax(7, 296);

    // Skeleton.
    row("horizontalLayout_7", "QHBoxLayout");
    row("scrollArea", "QScrollArea");
    row("scrollAreaWidgetContents", "QWidget", QSize(0, 0), QSize(NL, NL));
    row("horizontalLayout", "QHBoxLayout");
    row("horizontalLayout_2", "QHBoxLayout");
    row("stackedWidget", "QStackedWidget", QSize(80, 0), QSize(80, NL));
    row("verticalLayout_2", "QVBoxLayout");
    row("label_13", "QLabel", QSize(20, 0), QSize(20, NL));

    // Link frames and input strips.
    for (int k = 1; k <= 16; ++k) {
        // Only the first link frame has a maximum width; the others are unbounded, yet the
        // resizing test still finds every one 162 pixels wide.
        row(QStringLiteral("frame_Link_%1").arg(k), "QFrame", QSize(162, 0), k == 1 ? QSize(162, NL) : QSize(NL, NL));
        // Point size 16, which objects() expects to be bold, as any size other than 9.
        row(QStringLiteral("label_Link_%1").arg(k), "QLabel", QSize(0, 25), QSize(NL, NL), 16);
    }
    for (int n = 1; n <= 32; ++n) {
        const QString c = QStringLiteral("CH%1").arg(n);
        row(kInputFrames[n - 1], "QFrame", QSize(80, 280), QSize(80, NL));
        fixed("label_T_" + c, "QLabel", button, 10);
        for (const char *b : {"enter_", "mute_", "PFL_", "48V_"})
            fixed("toolButton_" + QLatin1String(b) + c, "QToolButton", button);
        // Pan labels of channels 1 to 9 are fixed at 60 x 20; from channel 10 on they range from
        // 20 to 2000 pixels wide.
        if (n <= 9)
            fixed("label_" + c + "_PAN", "QLabel", QSize(60, 20));
        else
            row("label_" + c + "_PAN", "QLabel", QSize(20, 20), QSize(2000, 20));
        // Pan controls run from 0 to 200; channel 1 starts at 60 and every other channel at 50.
        row("horizontalSlider_" + c + "_Pan", "DSlider", QSize(60, 20), QSize(60, 20), 0, 0, 200, n == 1 ? 60 : 50);
        fixed(routingFrame(n), "QFrame", QSize(59, 76));
        for (const char *r : {"_L", "_R", "_SUB1", "_SUB2", "_SUB3", "_SUB4"})
            fixed("toolButton_" + c + QLatin1String(r), "QToolButton", route);
        fixed("label_" + c, "QLabel", level);
        // Input faders run from 0 to 250 and are 140 to 250 pixels high; channel 1 starts at 0 and
        // the rest at 50.
        row("horizontalSlider_" + c, "DSlider", QSize(60, 140), QSize(60, 250), 0, 0, 250, n == 1 ? 0 : 50);
        // Input meters count from 0, so channel n has vumeter_in_L_(n - 1); channel 32 has
        // vumeter_in_L_31.
        row(QStringLiteral("vumeter_in_L_%1").arg(n - 1), "Vumeter2", meterMin, meterMax);
    }

    // Stereo, digital and effect strips.
    struct Side {
        const char *frame, *title, *suffix, *blank, *level, *fader, *routing;
        int maxWidth, meter;
    };
    // EFF2 to EFF4 frames may grow to 100 pixels wide; ST1, digital and EFF1 stay at 80.
    const Side sides[] = {
        {"frame_16", "label_T_ST1", "ST1", "label_19", "label_ST1", "horizontalSlider_ST1", "frame_sned_33", 80, 32},
        {"frame_18", "label_T_Digital", "digital", "label_18", "label_digital", "horizontalSlider_Digital", "frame_sned_34", 80, 33},
        {"frame_20", "label_T_Fx1", "EFF1", "label_32", "label_EFF1", "horizontalSlider_EFF1", "frame_sned_35", 80, 34},
        {"frame_21", "label_T_Fx2", "EFF2", "label_33", "label_EFF2", "horizontalSlider_EFF2", "frame_sned_36", 100, 35},
        {"frame_50", "label_T_Fx3", "EFF3", "label_46", "label_EFF3", "horizontalSlider_EFF3", "frame_sned_37", 100, 36},
        {"frame_48", "label_T_Fx4", "EFF4", "label_45", "label_EFF4", "horizontalSlider_EFF4", "frame_sned_38", 100, 37},
    };
    for (const Side &s : sides) {
        row(s.frame, "QFrame", QSize(80, 280), QSize(s.maxWidth, NL));
        fixed(s.title, "QLabel", button, 10);
        fixed(QStringLiteral("toolButton_enter_") + s.suffix, "QToolButton", button);
        fixed(QStringLiteral("toolButton_mute_") + s.suffix, "QToolButton", button);
        row(s.blank, "QLabel", QSize(0, 30), QSize(NL, 30));
        fixed(s.routing, "QFrame", QSize(59, 76));
        fixed(s.level, "QLabel", level);
        row(s.fader, "DSlider", QSize(60, 140), QSize(60, 250), 0, 0, 250, 50);
        row(QStringLiteral("vumeter_in_L_%1").arg(s.meter), "Vumeter2", meterMin, meterMax);
        row(QStringLiteral("vumeter_in_R_%1").arg(s.meter - 32), "Vumeter2", meterMin, meterMax);
    }
    // The PFL names spell their suffixes differently from the enter and mute buttons (PFL_Digital
    // beside enter_digital), so they get a list of their own.
    for (const char *pfl : {"toolButton_PFL_ST1", "toolButton_PFL_Digital", "toolButton_PFL_EFF1", "toolButton_PFL_EFF2",
                            "toolButton_PFL_EFF3", "toolButton_PFL_EFF4"})
        fixed(pfl, "QToolButton", button);
    row("label_ST1_PAN", "QLabel", QSize(20, 20), QSize(2000, 20));
    row("horizontalSlider_ST1_Pan", "DSlider", QSize(50, 20), QSize(NL, 20), 0, 0, 200, 50);
    fixed("label_DIGITAL_PAN", "QLabel", QSize(60, 20));
    row("horizontalSlider_DIGITAL_Pan", "DSlider", QSize(60, 20), QSize(60, 20), 0, 0, 200, 50);
    // Placeholder labels come in two size classes: these 20 to 2000 pixels wide, the next four at
    // least 50 and unbounded.
    for (const char *placeholder : {"label_DIGITAL_L_3", "label_DIGITAL_L_6", "label_DIGITAL_L_48", "label_DIGITAL_L_44"})
        row(placeholder, "QLabel", QSize(20, 20), QSize(2000, 20));
    for (const char *placeholder : {"label_DIGITAL_L_5", "label_DIGITAL_L_7", "label_DIGITAL_L_49", "label_DIGITAL_L_45"})
        row(placeholder, "QLabel", QSize(50, 20), QSize(NL, 20));
    for (const char *r : {"toolButton_ST1_L", "toolButton_ST1_R", "toolButton_ST1_SUB1", "toolButton_ST1_SUB2",
                          "toolButton_ST1_SUB3", "toolButton_ST1_SUB4", "toolButton_DIGITAL_L", "toolButton_DIGITAL_R",
                          "toolButton_DIG_SUB1", "toolButton_DIG_SUB2", "toolButton_DIG_SUB3", "toolButton_DIG_SUB4"})
        fixed(r, "QToolButton", route);
    // Named containers of these strips.
    for (const char *column : {"gridWidget_34", "gridWidget_35", "gridWidget_52", "gridWidget_53", "gridWidget_50",
                               "gridWidget_51", "gridWidget_48", "gridWidget_49", "gridWidget_46", "gridWidget_47",
                               "gridWidget_44", "gridWidget_45"})
        row(column, "QWidget", columnMin, columnMax);
    for (const char *layout : {"verticalLayout_18", "verticalLayout_41", "verticalLayout_137", "verticalLayout_21",
                               "verticalLayout_43", "verticalLayout_138", "verticalLayout_25", "verticalLayout_58",
                               "verticalLayout_139", "verticalLayout_62", "verticalLayout_59", "verticalLayout_143",
                               "verticalLayout_114", "verticalLayout_115", "verticalLayout_141", "verticalLayout_112",
                               "verticalLayout_113", "verticalLayout_142"})
        row(layout, "QVBoxLayout");
    for (const char *layout : {"horizontalLayout_146", "horizontalLayout_147", "horizontalLayout_148",
                               "horizontalLayout_149", "horizontalLayout_150", "horizontalLayout_151"})
        row(layout, "QHBoxLayout");
    for (const char *layout : {"gridLayout_65", "gridLayout_71", "gridLayout_72", "gridLayout_73", "gridLayout_89",
                               "gridLayout_90", "gridLayout_75", "gridLayout_87", "gridLayout_88", "gridLayout_77",
                               "gridLayout_85", "gridLayout_86", "gridLayout_79", "gridLayout_83", "gridLayout_84",
                               "gridLayout_70", "gridLayout_81", "gridLayout_82"})
        row(layout, "QGridLayout");
    // Filler widgets are listed without sizes, so only their single name and class are checked.
    for (const char *filler : {"widget_97", "widget_99", "widget_100", "widget_102", "widget_151", "widget_153",
                               "widget_154", "widget_156", "widget_145", "widget_147", "widget_148", "widget_150",
                               "widget_139", "widget_141", "widget_142", "widget_144", "widget_133", "widget_135",
                               "widget_136", "widget_138", "widget_127", "widget_129", "widget_130", "widget_132"})
        row(filler, "QWidget");

    // Output pages.
    row("page_MAIN", "QWidget");
    // Output frames need at least 380 pixels of height; input strips need 280.
    row("frame_22", "QFrame", QSize(80, 380), QSize(80, NL));
    fixed("label_T_MAIN", "QLabel", button, 10);
    for (const char *b : {"toolButton_enter_Main", "toolButton_mute_Main", "toolButton_PFL_Main"})
        fixed(b, "QToolButton", button);
    fixed("label_MAIN_PAN", "QLabel", QSize(60, 20));
    row("horizontalSlider_MAIN_Pan", "DSlider", QSize(60, 20), QSize(60, 20), 0, 0, 200, 50);
    fixed("label_Main", "QLabel", level);
    // The main fader needs at least 180 pixels, against 140 for input faders.
    row("horizontalSlider_Main", "DSlider", QSize(60, 180), QSize(60, 250), 0, 0, 250, 50);
    row("vumeter_out_L_10", "Vumeter2", meterMin, meterMax);
    row("vumeter_out_R_2", "Vumeter2", meterMin, meterMax);
    row("vumeter_out_R_1", "Vumeter2", meterMin, meterMax);
    for (const char *column : {"gridWidget_54", "gridWidget_55", "gridWidget_36", "gridWidget_37", "gridWidget_38",
                               "gridWidget_40", "gridWidget_39", "gridWidget_41", "gridWidget_42", "gridWidget_43",
                               "gridWidget_56", "gridWidget_57"})
        row(column, "QWidget", columnMin, columnMax);
    for (const char *layout : {"verticalLayout_45", "verticalLayout_3", "verticalLayout_61", "verticalLayout_46",
                               "verticalLayout_26", "verticalLayout_47", "verticalLayout_27", "verticalLayout_48",
                               "verticalLayout_28", "verticalLayout_49", "verticalLayout_29", "verticalLayout_51",
                               "verticalLayout_30", "verticalLayout_50", "verticalLayout_31", "verticalLayout_19",
                               "verticalLayout_42", "verticalLayout_4", "verticalLayout_140", "verticalLayout_148",
                               "verticalLayout_146"})
        row(layout, "QVBoxLayout");
    for (const char *layout : {"horizontalLayout_19", "horizontalLayout_17", "horizontalLayout_16", "horizontalLayout_15",
                               "horizontalLayout_8", "horizontalLayout_20", "horizontalLayout_22", "horizontalLayout_23",
                               "horizontalLayout_24"})
        row(layout, "QHBoxLayout");
    for (const char *layout : {"gridLayout_74", "gridLayout_91", "gridLayout_92", "gridLayout_66", "gridLayout_67",
                               "gridLayout_68", "gridLayout_76", "gridLayout_78", "gridLayout_80", "gridLayout_95",
                               "gridLayout_96", "gridLayout_93", "gridLayout_94", "gridLayout_97", "gridLayout_98",
                               "gridLayout_99", "gridLayout_100", "gridLayout_101", "gridLayout_102", "gridLayout_103",
                               "gridLayout_104", "gridLayout_105"})
        row(layout, "QGridLayout");
    for (const char *filler : {"widget_157", "widget_159", "widget_160", "widget_162", "widget_103", "widget_105",
                               "widget_109", "widget_111", "widget_112", "widget_114", "widget_118", "widget_120",
                               "widget_115", "widget_117", "widget_121", "widget_123", "widget_124", "widget_126",
                               "widget_163", "widget_165", "widget_166", "widget_168", "widget_169", "widget_171"})
        row(filler, "QWidget");
    // One stack page per bus: frame, title, three buttons, an L/R routing pair, level label, fader
    // and one left meter.
    for (int k = 1; k <= 9; ++k) {
        const QString a = QStringLiteral("AUX%1").arg(k);
        row("page_" + a, "QWidget");
        row(kBusFrames[k - 1], "QFrame", QSize(80, 380), QSize(80, NL));
        fixed("label_T_" + a, "QLabel", button, 10);
        for (const char *b : {"enter_", "mute_", "PFL_"})
            fixed("toolButton_" + QLatin1String(b) + a, "QToolButton", button);
        fixed(kBusRoutingFrames[k - 1], "QFrame", QSize(59, 26));
        fixed(QStringLiteral("toolButton_SUB%1_L").arg(k), "QToolButton", route);
        fixed(QStringLiteral("toolButton_SUB%1_R").arg(k), "QToolButton", route);
        fixed("label_" + a, "QLabel", level);
        row("horizontalSlider_" + a, "DSlider", QSize(60, 180), QSize(60, 250), 0, 0, 250, 50);
        row(QStringLiteral("vumeter_out_L_%1").arg(k), "Vumeter2", meterMin, meterMax);
    }

    // Output selector and level bars.
    row("scrollArea_send", "QScrollArea", QSize(55, 100), QSize(55, NL));
    row("scrollAreaWidgetContents_2", "QWidget");
    row("verticalLayout_144", "QVBoxLayout");
    // Selector buttons use point size 9, the one size objects() expects not to be bold.
    row("toolButton_MAIN_S", "QToolButton", QSize(40, 33), QSize(50, 33), 9);
    // Widths are 40 to 50, except AUX8, which needs at least 46, and AUX9, which is fixed at 48.
    for (int k = 1; k <= 9; ++k)
        row(QStringLiteral("toolButton_AUX%1_S").arg(k), "QToolButton", QSize(k == 8 ? 46 : k == 9 ? 48 : 40, 33),
            QSize(k == 9 ? 48 : 50, 33), 9);
    fixed("frame_LR", "QFrame", QSize(55, 360));
    row("horizontalLayout_21", "QHBoxLayout");
    for (const char *side : {"L", "R"}) {
        fixed(QStringLiteral("progressBar_") + side, "QFrame", QSize(17, 352));
        const QString segment = QStringLiteral("progressBar_") + side;
        // Each side's bar stacks three segments covering 0 to 90, 90 to 120 and 120 to 127; each
        // starts at its minimum, and they are 200, 110 and 40 pixels high.
        row(segment + "3", "QProgressBar", QSize(15, 40), QSize(15, 40), 0, 120, 127, 120);
        row(segment + "2", "QProgressBar", QSize(15, 110), QSize(15, 110), 0, 90, 120, 90);
        row(segment + "1", "QProgressBar", QSize(15, 200), QSize(15, 200), 0, 0, 90, 0);
    }
    row("verticalLayout_32", "QVBoxLayout");
    row("verticalLayout_33", "QVBoxLayout");
}

// Looks the name up among all descendants and demands exactly one match. The meta-object class
// name must equal the row's class exactly, so a subclass in its place fails.
void TestOverviewForm::objects()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QSize, minSize);
    QFETCH(QSize, maxSize);
    QFETCH(int, pointSize);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, value);

    const QList<QObject *> found = shared->page.findChildren<QObject *>(name);
    QCOMPARE(found.size(), 1);
    QObject *object = found.first();
    QCOMPARE(QString::fromLatin1(object->metaObject()->className()), className);

    QWidget *widget = qobject_cast<QWidget *>(object);
    // The widget check comes first because layouts have no size; only widget rows carry a minimum
    // size.
    if (minSize != kSkip) {
        QVERIFY(widget);
        QCOMPARE(widget->minimumSize(), minSize);
        QCOMPARE(widget->maximumSize(), maxSize);
    }
    if (pointSize) {
        QCOMPARE(widget->font().pointSize(), pointSize);
        // Every font the rows check is bold except the selector's size 9.
        QCOMPARE(widget->font().bold(), pointSize != 9);
    }
    // Any QSlider, subclasses included, is held to the row's range and start value.
    if (auto *slider = qobject_cast<QSlider *>(object)) {
        QCOMPARE(slider->minimum(), minimum);
        QCOMPARE(slider->maximum(), maximum);
        QCOMPARE(slider->value(), value);
        QCOMPARE(slider->focusPolicy(), Qt::WheelFocus);
        // Faders (0 to 250) stand upright and draw their own scale; pan
        // controls (0 to 200) lie flat without tick marks.
        const bool fader = maximum == 250;
        QCOMPARE(slider->orientation(), fader ? Qt::Vertical : Qt::Horizontal);
        QCOMPARE(slider->tickPosition(), fader ? QSlider::TicksBothSides : QSlider::NoTicks);
    }
    // Segments are vertical and read bottom to top, and they keep their text visible.
    if (auto *bar = qobject_cast<QProgressBar *>(object)) {
        QCOMPARE(bar->minimum(), minimum);
        QCOMPARE(bar->maximum(), maximum);
        QCOMPARE(bar->value(), value);
        QCOMPARE(bar->orientation(), Qt::Vertical);
        QCOMPARE(bar->textDirection(), QProgressBar::BottomToTop);
        QCOMPARE(bar->alignment(), Qt::AlignCenter);
        QVERIFY(bar->isTextVisible());
        QVERIFY(!bar->invertedAppearance());
    }
}

void TestOverviewForm::everyObjectNamedOnce()
{
    // Every widget and layout of the form has a name of its own; the scroll
    // areas' and the stack's inner parts are Qt's ("qt_...").
    QSet<QString> names;
    // Walks every descendant; objects that are neither widgets nor layouts carry no form name and
    // are skipped.
    const QList<QObject *> all = shared->page.findChildren<QObject *>();
    int sliders = 0, meters = 0, buttons = 0, segments = 0;
    for (QObject *object : all) {
        if (!object->isWidgetType() && !qobject_cast<QLayout *>(object))
            continue;
        const QString name = object->objectName();
        if (name.startsWith(QLatin1String("qt_")))
            continue;
        const bool qtPart = qobject_cast<QScrollBar *>(object) || qobject_cast<QStackedLayout *>(object)
                            || (object->parent() && object->parent()->objectName().startsWith(QLatin1String("qt_")));
        if (qtPart)
            continue; // inner parts of the scroll areas and of the stack
        QVERIFY2(!name.isEmpty(), qPrintable(QString::fromLatin1(object->metaObject()->className()) + " in "
                                              + (object->parent() ? object->parent()->objectName() : QString())));
        QVERIFY2(!names.contains(name), qPrintable(name));
        names.insert(name);
        // Each bool adds 0 or 1, so these count the matching classes among the named objects.
        sliders += qobject_cast<DSlider *>(object) != nullptr;
        meters += qobject_cast<Vumeter2 *>(object) != nullptr;
        buttons += qobject_cast<QToolButton *>(object) != nullptr;
        segments += qobject_cast<QProgressBar *>(object) != nullptr;
    }
    // 48 faders are 32 inputs, 6 side strips and 10 outputs; 35 pan controls are 32 inputs plus
    // ST1, digital and main.
    QCOMPARE(sliders, 48 + 35);         // faders and pan controls
    // Left input meters 0 to 37 make 38 and right input meters 0 to 5 make 6; left outputs 1 to 10
    // make 10 and right outputs R_1 and R_2 make 2.
    QCOMPARE(meters, 38 + 6 + 10 + 2);  // left and right, input and output side
    // Ten buttons per input channel, nine each for ST1 and digital, three per effect strip, three
    // per output page, an L/R pair per bus and ten selectors: 408 in all.
    QCOMPARE(buttons, 32 * 10 + 2 * 9 + 4 * 3 + 10 * 3 + 9 * 2 + 10);
    QCOMPARE(segments, 6);
    QCOMPARE(shared->page.objectName(), QStringLiteral("SelectView"));
    QCOMPARE(shared->page.size(), QSize(1264, 653));

    // A page that already has a name keeps it.
    QWidget named;
    named.setObjectName("overview");
    Ui_SelectView ui;
    ui.setupUi(&named);
    QCOMPARE(named.objectName(), QStringLiteral("overview"));
}

void TestOverviewForm::membersPointAtTheirObjects()
{
    // Spot checks across every part of the form that the generated members point at the objects of
    // those names.
    const Ui_SelectView &ui = shared->ui;
    const QList<QPair<QObject *, const char *>> members = {
        {ui.toolButton_PFL_Digital, "toolButton_PFL_Digital"},
        {ui.label_T_Fx1, "label_T_Fx1"},
        {ui.toolButton_SUB1_L, "toolButton_SUB1_L"},
        {ui.toolButton_SUB9_R, "toolButton_SUB9_R"},
        {ui.frame_sned, "frame_sned"},
        {ui.frame_Link_16, "frame_Link_16"},
        {ui.vumeter_in_L_33, "vumeter_in_L_33"},
        {ui.vumeter_in_R_0, "vumeter_in_R_0"},
        {ui.vumeter_out_L_10, "vumeter_out_L_10"},
        {ui.horizontalSlider_MAIN_Pan, "horizontalSlider_MAIN_Pan"},
        {ui.horizontalSlider_CH32, "horizontalSlider_CH32"},
        {ui.progressBar_R1, "progressBar_R1"},
        {ui.page_AUX9, "page_AUX9"},
        {ui.verticalLayout_144, "verticalLayout_144"},
        {ui.horizontalLayout_7, "horizontalLayout_7"},
    };
    for (const auto &m : members) {
        QVERIFY2(m.first, m.second);
        QCOMPARE(m.first->objectName(), QString::fromLatin1(m.second));
    }
    // Widgets sit where the page code expects them.
    QCOMPARE(ui.label_Link_1->parentWidget(), ui.frame_Link_1);
    QCOMPARE(ui.frame_3->parentWidget(), ui.frame_Link_1);
    QCOMPARE(ui.toolButton_CH1_SUB4->parentWidget(), ui.frame_sned);
    QCOMPARE(ui.vumeter_in_L_0->parentWidget(), ui.gridWidget_CH1);
    QCOMPARE(ui.frame_16->parentWidget(), ui.scrollAreaWidgetContents);
    QCOMPARE(ui.scrollArea->widget(), ui.scrollAreaWidgetContents);
    QCOMPARE(ui.scrollArea_send->widget(), ui.scrollAreaWidgetContents_2);
    QCOMPARE(ui.progressBar_L3->parentWidget(), ui.progressBar_L);
    // Each link grid puts its channel pair side by side in row 1, with the LINK label spanning
    // both columns of row 0.
    QCOMPARE(ui.gridLayout_Link_1->itemAtPosition(1, 0)->widget(), ui.frame_3);  // channel 1 on the left
    QCOMPARE(ui.gridLayout_Link_1->itemAtPosition(1, 1)->widget(), ui.frame_4);
    QCOMPARE(ui.gridLayout_Link_1->itemAtPosition(0, 0)->widget(), ui.label_Link_1);
    QCOMPARE(ui.gridLayout_Link_1->itemAtPosition(0, 1)->widget(), ui.label_Link_1); // spans both columns

    // The strip row: 16 link frames, the separator, six strips, the spacer.
    QCOMPARE(ui.horizontalLayout->count(), 24);
    QCOMPARE(ui.horizontalLayout->itemAt(0)->widget(), ui.frame_Link_1);
    QCOMPARE(ui.horizontalLayout->itemAt(15)->widget(), ui.frame_Link_16);
    QCOMPARE(ui.horizontalLayout->itemAt(16)->widget(), ui.label_13);
    QCOMPARE(ui.horizontalLayout->itemAt(17)->widget(), ui.frame_16);
    QCOMPARE(ui.horizontalLayout->itemAt(18)->widget(), ui.frame_18);
    QCOMPARE(ui.horizontalLayout->itemAt(22)->widget(), ui.frame_48);
    QCOMPARE(ui.horizontalLayout->itemAt(23)->spacerItem(), ui.horizontalSpacer);
    // Every strip has nine layout items.
    for (QLayout *strip : {static_cast<QLayout *>(ui.verticalLayout_CH1), static_cast<QLayout *>(ui.verticalLayout_18),
                           static_cast<QLayout *>(ui.verticalLayout_21), static_cast<QLayout *>(ui.verticalLayout_112)})
        QCOMPARE(strip->count(), 9);
}

void TestOverviewForm::outputStack()
{
    Form form;
    const Ui_SelectView &ui = form.ui;
    // Ten pages: main at index 0, then AUX1 to AUX9 in order, with main shown first.
    QCOMPARE(ui.stackedWidget->count(), 10);
    QCOMPARE(ui.stackedWidget->currentIndex(), 0);
    QCOMPARE(ui.stackedWidget->currentWidget(), ui.page_MAIN);
    const QWidget *pages[] = {ui.page_MAIN, ui.page_AUX1, ui.page_AUX2, ui.page_AUX3, ui.page_AUX4,
                              ui.page_AUX5, ui.page_AUX6, ui.page_AUX7, ui.page_AUX8, ui.page_AUX9};
    for (int i = 0; i < 10; ++i)
        QCOMPARE(ui.stackedWidget->widget(i), pages[i]);

    // Main page: pan block, two meters, fader block spacing 0. Bus pages: the
    // L/R pair; the stereo bus has two meters and spacing 0, the others one
    // meter and the strip layout's spacing of 8.
    QVERIFY(ui.page_MAIN->findChild<DSlider *>("horizontalSlider_MAIN_Pan"));
    // Main carries enter, mute and PFL; a bus page adds its L/R routing pair, making five.
    QCOMPARE(ui.page_MAIN->findChildren<QToolButton *>().size(), 3);
    QCOMPARE(ui.page_MAIN->findChildren<Vumeter2 *>().size(), 2);
    QCOMPARE(ui.gridLayout_74->horizontalSpacing(), 0);
    QCOMPARE(ui.page_AUX9->findChildren<Vumeter2 *>().size(), 2);
    QCOMPARE(ui.gridLayout_103->horizontalSpacing(), 0);
    const QWidget *busPages[] = {ui.page_AUX1, ui.page_AUX2, ui.page_AUX3, ui.page_AUX4,
                                 ui.page_AUX5, ui.page_AUX6, ui.page_AUX7, ui.page_AUX8};
    for (const QWidget *page : busPages) {
        QCOMPARE(page->findChildren<Vumeter2 *>().size(), 1);
        QCOMPARE(page->findChildren<DSlider *>().size(), 1);
        QCOMPARE(page->findChildren<QToolButton *>().size(), 5);
    }
    QCOMPARE(ui.gridLayout_66->horizontalSpacing(), 8);
    QCOMPARE(ui.gridLayout_101->horizontalSpacing(), 8);
}

void TestOverviewForm::focusOrder()
{
    // Keyboard focus follows creation: channel 2 before channel 1, then the
    // odd channel of each pair first; the side strips; the output pages in
    // stack order; the selector top to bottom.
    QStringList expected;
    // Channel 2's controls come before channel 1's; from channel 3 on, the order is plain
    // ascending.
    QList<int> channels = {2, 1};
    for (int n = 3; n <= 32; ++n)
        channels << n;
    for (int n : channels)
        expected << inputControls(n);
    expected << QStringList{"toolButton_enter_ST1", "toolButton_mute_ST1", "toolButton_PFL_ST1",
                            "horizontalSlider_ST1_Pan", "toolButton_ST1_L", "toolButton_ST1_R", "toolButton_ST1_SUB1",
                            "toolButton_ST1_SUB2", "toolButton_ST1_SUB3", "toolButton_ST1_SUB4", "horizontalSlider_ST1"};
    expected << QStringList{"toolButton_enter_digital", "toolButton_mute_digital", "toolButton_PFL_Digital",
                            "horizontalSlider_DIGITAL_Pan", "toolButton_DIGITAL_L", "toolButton_DIGITAL_R",
                            "toolButton_DIG_SUB1", "toolButton_DIG_SUB2", "toolButton_DIG_SUB3", "toolButton_DIG_SUB4",
                            "horizontalSlider_Digital"};
    // Effect strips have only enter, mute, PFL and the fader in the chain, with no pan or routing.
    for (int k = 1; k <= 4; ++k)
        expected << QStringLiteral("toolButton_enter_EFF%1").arg(k) << QStringLiteral("toolButton_mute_EFF%1").arg(k)
                 << QStringLiteral("toolButton_PFL_EFF%1").arg(k) << QStringLiteral("horizontalSlider_EFF%1").arg(k);
    expected << "toolButton_enter_Main" << "toolButton_mute_Main" << "toolButton_PFL_Main"
             << "horizontalSlider_MAIN_Pan" << "horizontalSlider_Main";
    for (int k = 1; k <= 9; ++k)
        expected << QStringLiteral("toolButton_enter_AUX%1").arg(k) << QStringLiteral("toolButton_mute_AUX%1").arg(k)
                 << QStringLiteral("toolButton_PFL_AUX%1").arg(k) << QStringLiteral("toolButton_SUB%1_L").arg(k)
                 << QStringLiteral("toolButton_SUB%1_R").arg(k) << QStringLiteral("horizontalSlider_AUX%1").arg(k);
    expected << "toolButton_MAIN_S";
    for (int k = 1; k <= 9; ++k)
        expected << QStringLiteral("toolButton_AUX%1_S").arg(k);

    QStringList chain;
    QWidget *page = &shared->page;
    // Follows the focus chain once around until it returns to the page. Only buttons and sliders
    // are kept; scroll bars are excluded because the scroll areas own them.
    for (QWidget *w = page->nextInFocusChain(); w && w != page; w = w->nextInFocusChain()) {
        const bool control = qobject_cast<QAbstractButton *>(w)
                             || (qobject_cast<QAbstractSlider *>(w) && !qobject_cast<QScrollBar *>(w));
        if (control)
            chain << w->objectName();
    }
    // The lengths are compared first, so a missing or extra control fails before the element
    // checks, which report the first differing index.
    QCOMPARE(chain.size(), expected.size());
    for (int i = 0; i < chain.size(); ++i)
        QVERIFY2(chain.at(i) == expected.at(i),
                 qPrintable(QStringLiteral("%1: %2 instead of %3").arg(i).arg(chain.at(i), expected.at(i))));
}

void TestOverviewForm::defaultSize()
{
    Form form;
    form.showAt(1264);
    const Ui_SelectView &ui = form.ui;

    // 1264 minus the 80-pixel stack and the 55-pixel selector leaves 1129 for the strip area.
    QCOMPARE(ui.scrollArea->width(), 1129);
    QCOMPARE(ui.stackedWidget->width(), 80);
    QCOMPARE(ui.scrollArea_send->width(), 55);
    QCOMPARE(ui.frame_LR->size(), QSize(55, 360));
    QCOMPARE(ui.scrollArea_send->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(ui.scrollArea_send->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(ui.scrollArea_send->verticalScrollBar()->isVisible());

    // The row needs 16 x 162 + 20 + 6 x 80, plus 22 gaps of 2 between the
    // strips (none beside the spacer) and margins of 3.
    QScrollBar *bar = ui.scrollArea->horizontalScrollBar();
    QVERIFY(bar->isVisible());
    // 16 x 162 + 20 + 6 x 80 = 3092, plus 44 pixels of gaps and 6 of margins gives a row of 3142
    // pixels.
    QCOMPARE(ui.scrollAreaWidgetContents->width(), 3092 + 22 * 2 + 6);
    QCOMPARE(bar->value(), 0);
    QCOMPARE(ui.scrollAreaWidgetContents->x(), 0); // starts at its left end

    QWidget *viewport = ui.scrollArea->viewport();
    auto span = [&](QWidget *w) {
        const QPoint left = w->mapTo(viewport, QPoint(0, 0));
        return qMakePair(left.x(), left.x() + w->width());
    };
    const QFrame *frames[] = {ui.frame_Link_1, ui.frame_Link_2, ui.frame_Link_3,
                              ui.frame_Link_4, ui.frame_Link_5, ui.frame_Link_6};
    // Frames 1 to 6 fit whole. Frame 7 starts at 3 + 6 x (162 + 2) = 987 and ends at 1149, past
    // the viewport, which is at most 1129 wide.
    for (const QFrame *frame : frames)
        QVERIFY(span(const_cast<QFrame *>(frame)).second <= viewport->width());
    QVERIFY(span(ui.frame_Link_7).first < viewport->width());
    QVERIFY(span(ui.frame_Link_7).second > viewport->width());

    // Scrolled to the end the effect strips come into view.
    bar->setValue(bar->maximum());
    QCoreApplication::processEvents();
    QVERIFY(span(ui.frame_48).second <= viewport->width());
    QVERIFY(span(ui.frame_48).first >= 0);
}

// 4200 minus 135 leaves 4065, more than the 3142-pixel row, so that case has no horizontal
// scrolling.
void TestOverviewForm::resizing_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("narrow") << 700;
    QTest::newRow("default") << 1264;
    QTest::newRow("wide") << 2600;
    QTest::newRow("wider than the row") << 4200;
}

void TestOverviewForm::resizing()
{
    QFETCH(int, width);
    Form form;
    form.showAt(width, 900);
    const Ui_SelectView &ui = form.ui;

    // The output column keeps 80 + 55 pixels, the strip area takes the rest.
    QCOMPARE(ui.stackedWidget->width(), 80);
    QCOMPARE(ui.scrollArea_send->width(), 55);
    QCOMPARE(ui.frame_LR->width(), 55);
    // Whatever the page width, only the strip area changes size.
    QCOMPARE(ui.scrollArea->width(), width - 135);
    // No strip grows: the trailing spacer takes any surplus.
    for (QFrame *link : ui.scrollAreaWidgetContents->findChildren<QFrame *>(QRegularExpression("^frame_Link_\\d+$")))
        QCOMPARE(link->width(), 162);
    for (QWidget *strip : {static_cast<QWidget *>(ui.frame_16), static_cast<QWidget *>(ui.frame_18),
                           static_cast<QWidget *>(ui.frame_20), static_cast<QWidget *>(ui.frame_3),
                           static_cast<QWidget *>(ui.frame_49)})
        QCOMPARE(strip->width(), 80);
    // Effect strips 2 to 4 may take their natural width, up to 100 pixels.
    for (QWidget *strip : {static_cast<QWidget *>(ui.frame_21), static_cast<QWidget *>(ui.frame_50),
                           static_cast<QWidget *>(ui.frame_48)})
        QVERIFY(strip->width() >= 80 && strip->width() <= 100);
    QCOMPARE(ui.label_13->width(), 20);
    QCOMPARE(ui.frame_22->width(), 80);
    // Meters are 160 pixels high whatever the strip height; faders stay within
    // their limits.
    QCOMPARE(ui.vumeter_in_L_0->height(), 160);
    QCOMPARE(ui.vumeter_out_L_10->height(), 160);
    // Faders stay inside their limits even at a height of 900.
    QVERIFY(ui.horizontalSlider_CH1->height() >= 140 && ui.horizontalSlider_CH1->height() <= 250);
    QVERIFY(ui.horizontalSlider_Main->height() >= 180 && ui.horizontalSlider_Main->height() <= 250);
    // The bar scrolls exactly when the strip area is narrower than the 3142-pixel row: 2600 leaves
    // 2465 and scrolls, 4200 leaves 4065 and does not.
    QCOMPARE(ui.scrollArea->horizontalScrollBar()->maximum() > 0, width - 135 < 3142);
}

void TestOverviewForm::sideStripsStandLevel()
{
    // The blank labels of the effect strips keep their routing frame, level
    // read-out, fader and meters level with those of ST1 and digital.
    Form form;
    // The wide page shows every strip at once; tops are measured in the row's coordinates and
    // compared item by item with ST1's.
    form.showAt(4200, 900);
    const Ui_SelectView &ui = form.ui;
    QWidget *row = ui.scrollAreaWidgetContents;
    auto top = [row](QWidget *w) { return w->mapTo(row, QPoint(0, 0)).y(); };
    const QList<QList<QWidget *>> strips = {
        {ui.frame_sned_33, ui.label_ST1, ui.horizontalSlider_ST1, ui.vumeter_in_L_32, ui.vumeter_in_R_0},
        {ui.frame_sned_34, ui.label_digital, ui.horizontalSlider_Digital, ui.vumeter_in_L_33, ui.vumeter_in_R_1},
        {ui.frame_sned_35, ui.label_EFF1, ui.horizontalSlider_EFF1, ui.vumeter_in_L_34, ui.vumeter_in_R_2},
        {ui.frame_sned_36, ui.label_EFF2, ui.horizontalSlider_EFF2, ui.vumeter_in_L_35, ui.vumeter_in_R_3},
        {ui.frame_sned_37, ui.label_EFF3, ui.horizontalSlider_EFF3, ui.vumeter_in_L_36, ui.vumeter_in_R_4},
        {ui.frame_sned_38, ui.label_EFF4, ui.horizontalSlider_EFF4, ui.vumeter_in_L_37, ui.vumeter_in_R_5},
    };
    for (const auto &strip : strips) {
        for (int i = 0; i < strip.size(); ++i)
            QVERIFY2(top(strip.at(i)) == top(strips.first().at(i)), qPrintable(strip.at(i)->objectName()));
    }
    // The effect strips hold no pan control and no routing button.
    for (QFrame *effect : {ui.frame_20, ui.frame_21, ui.frame_50, ui.frame_48}) {
        // An effect strip's only slider is its fader, and its only buttons are enter, mute and
        // PFL.
        QCOMPARE(effect->findChildren<DSlider *>().size(), 1);
        QCOMPARE(effect->findChildren<QToolButton *>().size(), 3);
    }
}

void TestOverviewForm::initialLooks()
{
    Form form;
    form.showAt(1264);
    const Ui_SelectView &ui = form.ui;

    // The page sheet selects the page by its object name SelectView, and the comparison is exact,
    // whitespace included.
    QCOMPARE(form.page.styleSheet(), QStringLiteral("QWidget#SelectView\n{\n\tbackground-color: rgb(60, 60, 60);\n}"));
    // Link frames 2, 3 and 5 are clear, the others orange; each sheet selects
    // its own frame by name.
    for (int k = 1; k <= 16; ++k) {
        QFrame *frame = form.page.findChild<QFrame *>(QStringLiteral("frame_Link_%1").arg(k));
        const bool clear = k == 2 || k == 3 || k == 5;
        // The clear frames use alpha 0 and end with a trailing space; the exact comparison depends
        // on both.
        const QString expected = clear ? QStringLiteral("#frame_Link_%1{\n\tborder:0px;\n\tbackground-color: rgba(185, 107, 28,0);\n} ").arg(k)
                                       : QStringLiteral("#frame_Link_%1{\n\tborder:0px;\n\tbackground-color: rgb(185, 107, 28);\n}").arg(k);
        QCOMPARE(frame->styleSheet(), expected);
        QCOMPARE(frame->frameShape(), QFrame::StyledPanel);
        QCOMPARE(frame->frameShadow(), QFrame::Raised);
    }
    // Channel 1 starts with the dark buttons, channel 2 with a clear mute
    // button, every other strip bright.
    QVERIFY(ui.toolButton_mute_CH1->styleSheet().contains("rgb(83, 26, 26);"));
    QVERIFY(ui.toolButton_PFL_CH1->styleSheet().contains("rgb(83, 83, 33)"));
    QVERIFY(ui.toolButton_48V_CH1->styleSheet().contains("rgb(41, 83, 41)"));
    QVERIFY(ui.toolButton_mute_CH2->styleSheet().contains("rgba(83, 26, 26,0)"));
    QVERIFY(ui.toolButton_PFL_CH2->styleSheet().contains("rgb(223, 223, 89)"));
    for (QToolButton *mute : {ui.toolButton_mute_CH3, ui.toolButton_mute_CH32, ui.toolButton_mute_ST1,
                              ui.toolButton_mute_EFF4, ui.toolButton_mute_Main, ui.toolButton_mute_AUX9})
        QVERIFY(mute->styleSheet().contains("rgb(229, 74, 74)"));
    // The title sheet keeps its full-width comma.
    QVERIFY(ui.label_T_CH1->styleSheet().contains(QString::fromUtf8("255\xef\xbc\x8c" "0")));
    // Channel 1's fader block: spacing 6, columns 10 : 1.
    QCOMPARE(ui.gridLayout_CH1_Fader->horizontalSpacing(), 6);
    // Channel 1's fader grid gives column 0 a stretch of 10 where channel 2's gives 0, with the
    // same spacing of 6.
    QCOMPARE(ui.gridLayout_CH1_Fader->columnStretch(0), 10);
    QCOMPARE(ui.gridLayout_CH2_Fader->horizontalSpacing(), 6);
    QCOMPARE(ui.gridLayout_CH2_Fader->columnStretch(0), 0);

    // Labels whose own sheet sets no colour read white inside the strip area
    // and on the output pages; the selector buttons take the content sheet.
    QCOMPARE(ui.label_Link_1->palette().color(QPalette::WindowText), QColor(Qt::white));
    QCOMPARE(ui.label_T_MAIN->palette().color(QPalette::WindowText), QColor(Qt::white));
    QCOMPARE(ui.label_AUX3->palette().color(QPalette::WindowText), QColor(Qt::white));
    QVERIFY(ui.toolButton_AUX3_S->styleSheet().isEmpty());
    // The selector buttons have no sheet of their own, yet their text is grey 150, taken from the
    // content sheet.
    QCOMPARE(ui.toolButton_AUX3_S->palette().color(QPalette::ButtonText), QColor(150, 150, 150));

    QCOMPARE(ui.frame_LR->frameShape(), QFrame::NoFrame);
    QCOMPARE(ui.progressBar_L->frameShape(), QFrame::NoFrame);
    QCOMPARE(ui.frame_3->frameShape(), QFrame::StyledPanel);
    QCOMPARE(ui.frame_sned_38->frameShape(), QFrame::StyledPanel);
    QCOMPARE(ui.frame_22->frameShadow(), QFrame::Raised);
    // The segments start empty and meet at 90 and 120.
    for (QProgressBar *bar : {ui.progressBar_L1, ui.progressBar_L2, ui.progressBar_L3, ui.progressBar_R1,
                              ui.progressBar_R2, ui.progressBar_R3})
        QCOMPARE(bar->value(), bar->minimum());
    // Each segment's maximum is the next one's minimum, so the three segments cover the range
    // without gaps.
    QCOMPARE(ui.progressBar_L1->maximum(), ui.progressBar_L2->minimum());
    QCOMPARE(ui.progressBar_L2->maximum(), ui.progressBar_L3->minimum());
}

void TestOverviewForm::texts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // The row tag is the object's name, and an empty expected text means the widget starts blank.
    const QList<QPair<const char *, const char *>> rows = {
        {"label_T_CH1", "通道1"}, {"label_T_CH12", "通道12"}, {"label_T_CH32", "通道32"},
        {"label_T_ST1", "立体声1"}, {"label_T_Digital", "数字通道"}, {"label_T_Fx3", "效果3"},
        {"label_T_MAIN", "主输出"}, {"label_T_AUX1", "编组1"}, {"label_T_AUX5", "编组5"}, {"label_T_AUX9", "编组9"},
        {"toolButton_enter_CH2", "进入"}, {"toolButton_enter_AUX9", "进入"}, {"toolButton_mute_ST1", "静音"},
        {"toolButton_mute_Main", "静音"}, {"toolButton_PFL_Digital", "监听"}, {"toolButton_PFL_EFF4", "监听"},
        {"toolButton_48V_CH32", "48V"}, {"label_CH7_PAN", "L"}, {"label_ST1_PAN", "L"}, {"label_DIGITAL_PAN", "L"},
        {"label_MAIN_PAN", "L"}, {"toolButton_CH1_L", "L"}, {"toolButton_ST1_R", "R"}, {"toolButton_SUB9_L", "L"},
        {"toolButton_SUB9_R", "R"}, {"toolButton_CH3_SUB1", "S1"}, {"toolButton_CH3_SUB2", "S2"},
        {"toolButton_ST1_SUB3", "S3"}, {"toolButton_DIG_SUB4", "S4"}, {"label_Link_1", "LINK"},
        {"label_Link_16", "LINK"}, {"toolButton_MAIN_S", "主"}, {"toolButton_AUX1_S", "辅1"},
        {"toolButton_AUX9_S", "辅9"}, {"label_CH1", ""}, {"label_Main", ""}, {"label_13", ""},
        {"label_19", ""}, {"label_DIGITAL_L_45", ""},
    };
    for (const auto &r : rows)
        QTest::newRow(r.first) << QString::fromLatin1(r.first) << QString::fromUtf8(r.second);
}

void TestOverviewForm::texts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QObject *object = shared->page.findChild<QObject *>(name);
    QVERIFY(object);
    // An object that is not a label is read as a tool button.
    if (auto *label = qobject_cast<QLabel *>(object))
        QCOMPARE(label->text(), text);
    else
        QCOMPARE(qobject_cast<QToolButton *>(object)->text(), text);
    QCOMPARE(shared->page.windowTitle(), QStringLiteral("Form"));
    // Every segment has an empty format, so no text is drawn even though text is visible.
    for (QProgressBar *bar : shared->page.findChildren<QProgressBar *>())
        QVERIFY(bar->format().isEmpty());
}

QTEST_MAIN(TestOverviewForm)
#include "tst_overview_form.moc"
