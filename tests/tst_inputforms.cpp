// The hand-written forms of the stereo and digital input pages: every
// control the pages touch with its class, range, steps, initial value and
// size; the layouts the forms name; the texts they set; and that every slot
// named after a form object is bound to it.

#include <QAbstractSlider>
#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QtTest>

#include <cstring>
#include <memory>

#include "chartview.h"
#include "digitalview.h"
#include "resources.h"
#include "stereoview.h"
#include "stereoviewform.h"

namespace {

// QWIDGETSIZE_MAX is the limit Qt reports for a dimension with no maximum; the rows use it where a
// form leaves width or height open.
const int kOpen = QWIDGETSIZE_MAX;

// Any form name other than stereo builds the digital page. The unique_ptr deletes the page when
// the test ends, so every test and data row works on a fresh page built on the shared chart.
std::unique_ptr<QWidget> makePage(const QString &form, Chartview *chart)
{
    if (form == QLatin1String("stereo"))
        return std::unique_ptr<QWidget>(new StereoView(chart));
    return std::unique_ptr<QWidget>(new DigitalView(chart));
}

} // namespace

// Checks the forms through real pages: each test builds one, looks controls up by object name and
// compares what the form gave them.
class TestInputForms : public QObject
{
    Q_OBJECT

    Chartview chart;

private slots:
    // Runs once before the first test, so every page is built after initShellResources.
    void initTestCase() { initShellResources(); }

    void root_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QSize>("size");
        // Both pages share height 380 and minimum width 690; only their initial width differs.
        QTest::newRow("stereo") << "stereo" << QSize(858, 380);
        QTest::newRow("digital") << "digital" << QSize(918, 380);
    }

    void root()
    {
        QFETCH(QString, form);
        QFETCH(QSize, size);
        auto page = makePage(form, &chart);
        // Minimum and maximum height are both 380, so the page can only stretch sideways, up to
        // kOpen.
        QCOMPARE(page->size(), size);
        QCOMPARE(page->minimumSize(), QSize(690, 380));
        QCOMPARE(page->maximumSize(), QSize(kOpen, 380));
        QCOMPARE(page->windowTitle(), QStringLiteral("Form"));
        QCOMPARE(page->objectName(), form == "stereo" ? QStringLiteral("StereoView") : QStringLiteral("DigitalView"));
        // The scroll area is fixed at 295 pixels high and resizes its contents widget, which must
        // be at least 275 high.
        auto *area = page->findChild<QScrollArea *>(QStringLiteral("scrollArea"));
        QVERIFY(area);
        QCOMPARE(area->minimumHeight(), 295);
        QCOMPARE(area->maximumHeight(), 295);
        QVERIFY(area->widgetResizable());
        QCOMPARE(area->widget()->objectName(), QStringLiteral("scrollAreaWidgetContents"));
        QCOMPARE(area->widget()->minimumHeight(), 275);
        // The horizontal scroll bar carries its own style sheet with this colour.
        QVERIFY(area->horizontalScrollBar()->styleSheet().contains("rgb(125,75,53)"));
    }

    // A page that already has a name keeps it.
    void keepsItsName()
    {
        QWidget plain;
        plain.setObjectName(QStringLiteral("mine"));
        // The generated form class is applied to a plain QWidget, so this checks setupUi itself
        // rather than a page constructor.
        Ui_StereoView ui;
        ui.setupUi(&plain);
        QCOMPARE(plain.objectName(), QStringLiteral("mine"));
    }

    void sliders_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("singleStep");
        QTest::addColumn<int>("pageStep");
        QTest::addColumn<int>("value");
        QTest::addColumn<QSize>("minSize");
        QTest::addColumn<QSize>("maxSize");
        QTest::addColumn<bool>("vertical");
        // forms lists the first letters of the forms that carry the slider: s for stereo, d for
        // digital.
        struct Row {
            const char *forms;
            const char *name;
            const char *className;
            int maximum, single, page, value;
            QSize minSize, maxSize;
            bool vertical;
        };
        // Size limits shared by the last eight rows.
        const QSize dyn(250, 20), dynMax(300, 20);
        const Row rows[] = {
            {"s", "horizontalSlider_Gain", "DSlider", 63, 1, 10, 0, {200, 20}, {300, 20}, false},
            {"s", "horizontalSlider_Pan", "DSlider", 200, 1, 10, 50, {200, 0}, {kOpen, kOpen}, false},
            {"d", "horizontalSlider_Pan", "DSlider", 200, 1, 10, 50, {150, 0}, {208, kOpen}, false},
            {"sd", "horizontalSlider_LCut", "DSlider", 1000, 1, 10, 0, {225, 20}, {225, 20}, false},
            {"sd", "horizontalSlider_HCut", "DSlider", 1000, 1, 10, 0, {225, 20}, {225, 20}, false},
            {"sd", "horizontalSlider_DB1", "DoubleSlider", 240, 1, 10, 50, {0, 200}, {20, 200}, true},
            {"sd", "horizontalSlider_DB5", "DoubleSlider", 240, 1, 10, 50, {0, 200}, {20, 200}, true},
            {"sd", "horizontalSlider_AUX1_VOL_SEND", "DSlider", 250, 1, 10, 0, {210, 20}, {210, 20}, false},
            {"sd", "horizontalSlider_AUX5_VOL_SEND", "DSlider", 250, 1, 10, 0, {210, 20}, {210, 20}, false},
            {"s", "horizontalSlider_Start_time_Gate", "DSlider", 127, 0, 1, 0, dyn, dynMax, false},
            {"s", "horizontalSlider_release_Gate", "DSlider", 127, 1, 10, 0, dyn, dynMax, false},
            {"s", "horizontalSlider_Limiter_Gate", "DSlider", 32, 1, 10, 0, dyn, dynMax, false},
            {"s", "horizontalSlider_Hold", "DSlider", 127, 1, 10, 0, dyn, dynMax, false},
            {"sd", "horizontalSlider_Start_time", "DSlider", 127, 0, 1, 0, dyn, dynMax, false},
            {"sd", "horizontalSlider_release", "DSlider", 127, 1, 10, 0, dyn, dynMax, false},
            {"sd", "horizontalSlider_Limiter", "DSlider", 56, 1, 10, 0, dyn, dynMax, false},
            {"sd", "horizontalSlider_ratio", "DSlider", 100, 1, 10, 0, dyn, dynMax, false},
        };
        // Each row becomes one data row per form whose first letter is in forms, named after the
        // form and the object, for example stereo horizontalSlider_Gain; an sd row yields two data
        // rows.
        for (const Row &r : rows)
            for (const char *form : {"stereo", "digital"})
                if (std::strchr(r.forms, form[0]))
                    QTest::addRow("%s %s", form, r.name)
                        << form << r.name << r.className << r.maximum << r.single << r.page << r.value << r.minSize
                        << r.maxSize << r.vertical;
    }

    void sliders()
    {
        QFETCH(QString, form);
        QFETCH(QString, name);
        QFETCH(QString, className);
        QFETCH(int, maximum);
        QFETCH(int, singleStep);
        QFETCH(int, pageStep);
        QFETCH(int, value);
        QFETCH(QSize, minSize);
        QFETCH(QSize, maxSize);
        QFETCH(bool, vertical);
        auto page = makePage(form, &chart);
        // findChild searches the whole page recursively, so the slider is found whatever frame or
        // layout holds it.
        auto *s = page->findChild<QAbstractSlider *>(name);
        QVERIFY(s);
        // The meta object gives the most derived class name, so this tells DSlider from
        // DoubleSlider and from a plain slider.
        QCOMPARE(QString::fromLatin1(s->metaObject()->className()), className);
        // Every slider starts its range at 0.
        QCOMPARE(s->minimum(), 0);
        QCOMPARE(s->maximum(), maximum);
        QCOMPARE(s->singleStep(), singleStep);
        QCOMPARE(s->pageStep(), pageStep);
        QCOMPARE(s->value(), value);
        QCOMPARE(s->minimumSize(), minSize);
        QCOMPARE(s->maximumSize(), maxSize);
        QCOMPARE(s->orientation(), vertical ? Qt::Vertical : Qt::Horizontal);
        // The digital form leaves the cut sliders' focus as Qt has it.
        const bool defaultFocus = form == "digital" && name.contains("Cut");
        // A default-built QSlider gives the focus policy Qt starts with, so that value is not
        // written out here; every other slider must take wheel focus.
        QCOMPARE(s->focusPolicy(), defaultFocus ? QSlider().focusPolicy() : Qt::WheelFocus);
    }

    // Arrow keys do not move an attack slider; Page Up moves it by one.
    void attackKeys()
    {
        // The stereo attack slider has single step 0 and page step 1, per the slider table.
        StereoView page(&chart);
        auto *attack = page.findChild<QAbstractSlider *>(QStringLiteral("horizontalSlider_Start_time_Gate"));
        attack->setValue(10);
        // With a single step of 0, the Right arrow leaves the value at 10.
        QTest::keyClick(attack, Qt::Key_Right);
        QCOMPARE(attack->value(), 10);
        // Page Up adds the page step of 1, giving 11.
        QTest::keyClick(attack, Qt::Key_PageUp);
        QCOMPARE(attack->value(), 11);
    }

    void editsAndCombos_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("stereo") << "stereo";
        QTest::newRow("digital") << "digital";
    }

    void editsAndCombos()
    {
        QFETCH(QString, form);
        auto page = makePage(form, &chart);
        // Each of the five EQ bands has a gain edit, a frequency edit and a Q spin box, named with
        // the band number 1 to 5.
        for (int n = 1; n <= 5; ++n) {
            auto *gain = page->findChild<QLineEdit *>(QStringLiteral("lineEdit_EQ_DB%1").arg(n));
            auto *freq = page->findChild<QLineEdit *>(QStringLiteral("lineEdit_EQ_Freq%1").arg(n));
            auto *q = page->findChild<QDoubleSpinBox *>(QStringLiteral("doubleSpinBox_Q%1").arg(n));
            QVERIFY(gain && freq && q);
            QCOMPARE(gain->maxLength(), 5);
            // 32767 is QLineEdit's own default, so the frequency edits set no length limit, while
            // the gain edits allow five characters.
            QCOMPARE(freq->maxLength(), 32767);
            QCOMPARE(gain->size(), QSize(60, 20));
            QCOMPARE(gain->minimumSize(), QSize(60, 20));
            QCOMPARE(gain->alignment(), Qt::AlignCenter);
            QCOMPARE(q->decimals(), 1);
            // Q runs from 0.3 to 15 in steps of 0.1 with one decimal, starting at its minimum.
            QCOMPARE(q->minimum(), 0.3);
            QCOMPARE(q->maximum(), 15.0);
            QCOMPARE(q->singleStep(), 0.1);
            QCOMPARE(q->value(), 0.3);
            QCOMPARE(q->baseSize(), QSize(60, 20));
            QCOMPARE(q->focusPolicy(), Qt::StrongFocus);
        }
        // The filter type items exactly as the form spells them, in order; both cut combos must
        // list the same seven.
        const QStringList items = {"Bypass", "Bworth-12dB", "Bessel-12dB", "Lnkwtz-12dB",
                                   "Bwoth-24dB", "Bessel-24dB", "Lnkwtz-24dB"};
        for (const char *name : {"comboBox_L", "comboBox_H"}) {
            auto *combo = page->findChild<QComboBox *>(QLatin1String(name));
            QVERIFY(combo);
            QCOMPARE(QString::fromLatin1(combo->metaObject()->className()), QStringLiteral("DComboBox"));
            QStringList texts;
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
            QCOMPARE(texts, items);
            QCOMPARE(combo->minimumSize(), QSize(110, 20));
            QCOMPARE(combo->maximumSize(), QSize(110, 20));
            QCOMPARE(combo->focusPolicy(), Qt::StrongFocus);
            // Besides the shared items, sizes and focus, the two combos differ in insert policy:
            // the low cut inserts at the current item, the high cut at the bottom.
            QCOMPARE(combo->insertPolicy(),
                     QLatin1String(name) == QLatin1String("comboBox_L") ? QComboBox::InsertAtCurrent
                                                                        : QComboBox::InsertAtBottom);
        }
    }

    void widgets_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("minSize");
        QTest::addColumn<QSize>("maxSize");
        QTest::addColumn<QString>("text"); // as the form sets it; null: not checked
        // forms uses the same s and d letters as the slider rows.
        struct Row {
            const char *forms;
            const char *name;
            QSize minSize, maxSize;
            const char *text;
        };
        // Frames, labels and tool buttons. Several frames are fixed size on the stereo form but
        // open in height on the digital form, as frame_EQ, frame_send and frame_limiter show.
        const Row rows[] = {
            {"sd", "label_title", {150, 30}, {150, 30}, nullptr},
            {"s", "toolButton_48V", {80, 30}, {80, 30}, "48V"},
            {"sd", "toolButton_to_L", {50, 30}, {50, 30}, "L"},
            {"sd", "toolButton_to_SUB4", {50, 30}, {50, 30}, "SUB4"},
            {"sd", "toolButton_eq_sw", {50, 30}, {50, 30}, "开"},
            {"s", "toolButton_gate_sw", {50, 30}, {50, 30}, "开"},
            {"sd", "toolButton_comp_sw", {50, 30}, {50, 30}, "开"},
            {"sd", "toolButton_pass1", {30, 30}, {30, 30}, "P"},
            {"sd", "toolButton_ls1", {30, 30}, {30, 30}, "LS"},
            {"sd", "toolButton_ls5", {30, 30}, {30, 30}, "HS"},
            {"sd", "toolButton_auxiliary_Fader1", {50, 20}, {50, 20}, "推子前"},
            {"sd", "toolButton_auxiliary_Fader2", {50, 20}, {50, 20}, "推子后"},
            {"s", "frame_CH", {230, 275}, {230, 275}, nullptr},
            {"s", "frame_EQ", {858, 275}, {858, 275}, nullptr},
            {"d", "frame_EQ", {858, 275}, {858, kOpen}, nullptr},
            {"s", "frame_send", {448, 275}, {448, 275}, nullptr},
            {"d", "frame_send", {448, 275}, {448, kOpen}, nullptr},
            {"s", "frame_Gate", {272, 275}, {272, 275}, nullptr},
            {"s", "frame_limiter", {272, 275}, {272, 275}, nullptr},
            {"d", "frame_limiter", {272, 275}, {272, kOpen}, nullptr},
            {"sd", "frame_EQ3", {98, 250}, {98, 250}, nullptr},
            {"s", "frame_3", {300, 30}, {350, 35}, nullptr},
            {"d", "frame_send_2", {300, 30}, {350, 35}, nullptr},
            {"sd", "frame", {0, 36}, {kOpen, 36}, nullptr},
            {"s", "label_T_EQ", {80, 30}, {40, 30}, "均衡器"},
            {"d", "label_EQ_T", {80, 30}, {40, 30}, "均衡器"},
            {"s", "label_T_SEND", {430, 30}, {430, 30}, "音量派送"},
            {"d", "label_SEND_T", {430, 30}, {430, 30}, "音量派送"},
            {"s", "label_T_GATE", {150, 30}, {300, 30}, "噪声门"},
            {"s", "label_T_COMP", {150, 30}, {300, 30}, "压限器"},
            {"d", "label_COMP_T", {150, 30}, {300, 30}, "压限器"},
            {"s", "label_T_HPF", {40, 0}, {40, 20}, "高通："},
            {"d", "label_LPF_T", {40, 0}, {40, 20}, "低通："},
            {"s", "label_T_AUX5_6", {80, 0}, {80, 20}, "辅助5/6："},
            {"d", "label_AUX5_6_T", {80, 0}, {80, 20}, "辅助5/6："},
            {"s", "label_AUX3_VOL", {10, 20}, {110, 20}, "100Hz"},
            {"d", "label_AUX3_VOL", {0, 20}, {110, 20}, "100Hz"},
            {"s", "label_T_LIMIT_2", {80, 0}, {80, 20}, "阀值："},
            {"s", "label_T_RATIO", {80, 0}, {80, 20}, "比率："},
            {"d", "label_Limit_T", {80, 0}, {80, 20}, "阀值："},
            {"s", "label_T_PAN", {0, 0}, {40, 20}, "声像："},
            {"d", "label_T_PAN", {40, 15}, {150, 15}, "声像："},
            {"d", "label_PAN", {40, 15}, {150, 15}, "L = R"},
            {"s", "label_Gain", {0, 20}, {kOpen, 20}, "100dB"},
            {"s", "label_31", {30, 30}, {30, 30}, "5"},
            {"d", "label_22", {30, 30}, {30, 30}, "5"},
            {"s", "label_T_GAIN", {0, 0}, {kOpen, kOpen}, "增益（dB）："},
            {"d", "label_Q_T", {0, 0}, {kOpen, kOpen}, "Q值："},
        };
        // A null text leaves the text unchecked; the texts are read as UTF-8 because several are
        // Chinese.
        for (const Row &r : rows)
            for (const char *form : {"stereo", "digital"})
                if (std::strchr(r.forms, form[0]))
                    QTest::addRow("%s %s", form, r.name)
                        << form << r.name << r.minSize << r.maxSize << (r.text ? QString::fromUtf8(r.text) : QString());
    }

    void widgets()
    {
        QFETCH(QString, form);
        QFETCH(QString, name);
        QFETCH(QSize, minSize);
        QFETCH(QSize, maxSize);
        QFETCH(QString, text);
        auto page = makePage(form, &chart);
        // Looked up as QWidget, since the rows mix frames, labels and tool buttons.
        auto *w = page->findChild<QWidget *>(name);
        QVERIFY(w);
        QCOMPARE(w->minimumSize(), minSize);
        QCOMPARE(w->maximumSize(), maxSize);
        if (!text.isNull()) {
            // Rows that carry a text name a label or a tool button; the label's text is used when
            // the cast succeeds, otherwise the tool button's.
            const QString shown = qobject_cast<QLabel *>(w) ? qobject_cast<QLabel *>(w)->text()
                                                            : qobject_cast<QToolButton *>(w)->text();
            QCOMPARE(shown, text);
        }
    }

    // The layouts the forms name, with their spacing where the form sets it.
    void layouts_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("spacing"); // -1: not checked
        const struct {
            const char *form;
            const char *name;
            int spacing;
        } rows[] = {
            {"stereo", "verticalLayout_24", 2},   {"stereo", "horizontalLayout_25", 20},
            {"stereo", "horizontalLayout_10", 1}, {"stereo", "horizontalLayout_24", 2},
            {"stereo", "verticalLayout_14", 13},  {"stereo", "horizontalLayout_37", 5},
            {"stereo", "verticalLayout_31", 1},   {"stereo", "horizontalLayout_39", 0},
            {"stereo", "horizontalLayout_40", -1}, {"stereo", "verticalLayout_29", -1},
            {"digital", "verticalLayout_3", 2},   {"digital", "horizontalLayout_8", 20},
            {"digital", "horizontalLayout_11", 1}, {"digital", "verticalLayout_14", 15},
            {"digital", "horizontalLayout_38", 5}, {"digital", "verticalLayout_42", 1},
            {"digital", "horizontalLayout_29", -1}, {"digital", "verticalLayout_11", 0},
        };
        // Data rows are named after the form and the layout, for example digital verticalLayout_3.
        for (const auto &r : rows)
            QTest::addRow("%s %s", r.form, r.name) << r.form << r.name << r.spacing;
    }

    void layouts()
    {
        QFETCH(QString, form);
        QFETCH(QString, name);
        QFETCH(int, spacing);
        auto page = makePage(form, &chart);
        // QBoxLayout covers both horizontal and vertical layouts, and the recursive findChild
        // reaches nested layouts too.
        auto *layout = page->findChild<QBoxLayout *>(name);
        QVERIFY(layout);
        // A spacing of -1 in the table only checks that the layout exists.
        if (spacing >= 0)
            QCOMPARE(layout->spacing(), spacing);
    }

    // The aux 3 row sits in the aux 2 group on the stereo form and in the
    // left column on the digital form.
    void aux3Placement()
    {
        StereoView stereo(&chart);
        DigitalView digital(&chart);
        // Finds the layout that holds a nested layout of the given name. It walks every layout of
        // the page and each of its items, returns the first layout whose item is the target, or an
        // empty string when none is.
        auto parentOf = [](QWidget *page, const char *name) {
            const QString target = QLatin1String(name);
            for (QLayout *l : page->findChildren<QLayout *>())
                for (int i = 0; i < l->count(); ++i)
                    if (l->itemAt(i)->layout() && l->itemAt(i)->layout()->objectName() == target)
                        return l->objectName();
            return QString();
        };
        QCOMPARE(parentOf(&stereo, "verticalLayout_31"), QStringLiteral("verticalLayout_28"));
        QCOMPARE(parentOf(&digital, "verticalLayout_42"), QStringLiteral("verticalLayout_36"));
    }

    // Every on_<object>_<signal> slot of the pages has its object, so that
    // connectSlotsByName binds it.
    void slotsBound_data() { editsAndCombos_data(); }

    void slotsBound()
    {
        QFETCH(QString, form);
        auto page = makePage(form, &chart);
        const QMetaObject *meta = page->metaObject();
        // Counts the on_ slots seen, so adding or losing one changes the total checked at the end.
        int named = 0;
        // From QWidget's methods on: the shared slots are the page's bases'.
        for (int i = QWidget::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
            // name() is the method name without its parameter list.
            const QByteArray slot = meta->method(i).name();
            if (!slot.startsWith("on_"))
                continue;
            ++named;
            // The object name is the text between on_ and the last underscore, so
            // on_toolButton_48V_clicked gives toolButton_48V; this works because the signal part
            // after the last underscore has none of its own.
            const int split = slot.lastIndexOf('_');
            const QString object = QString::fromLatin1(slot.mid(3, split - 3));
            // The object name is printed when it is missing, to show which slot has no object.
            QVERIFY2(page->findChild<QObject *>(object), qPrintable(object));
        }
        // The totals pin how many slots were checked, so a slot renamed away from the on_ prefix
        // fails here.
        QCOMPARE(named, form == "stereo" ? 34 : 29);
    }
};

// QTEST_MAIN creates a QApplication, which the widgets need before any page is built.
QTEST_MAIN(TestInputForms)
#include "tst_inputforms.moc"
