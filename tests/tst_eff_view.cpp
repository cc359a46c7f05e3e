/*
 * Tests the effect page EFF_View, hosted by EffPageHost together with the Chartview it draws its
 * EQ curve on. The checks cover the form's objects, sizes, layouts and texts, how records of
 * effect channels 34 to 37 load into the controls and the graph, focus coupling with the graph,
 * language changes, and the preset paths: save menu, load button, preset dialog, and .fx export
 * and import. Each test function starts from reset records, current channel 34, a closed
 * CommandQueue and a new page. ModalDriver answers and records each modal window. A
 * CommunicationWrite spy and recordsSnapshot() show what was sent and that the records are
 * unchanged.
 */
#include <QtTest>

#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalMapper>
#include <QPointer>
#include <QSignalSpy>
#include <QSpacerItem>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>
#include <QValidator>

#include "alldata.h"
#include "chartview.h"
#include "commandqueue.h"
#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "doubleslider.h"
#include "dslider.h"
#include "eff_view.h"
#include "effpagehost.h"
#include "fifofile.h"
#include "fxblocksection.h"
#include "globals.h"
#include "languageswitch.h"
#include "loadfxmode.h"
#include "lockedfolder.h"
#include "modaldriver.h"
#include "presetworkdir.h"
#include "recordsnapshot.h"
#include "resources.h"
#include "standinmixer.h"

// The effect page: its form, loading a module, the graph and focus coupling,
// the language, and the presets (load button, preset dialog, save menu).
namespace {

// Opens or closes the shared CommandQueue. The tests use it as the link state: with it closed, the
// save entries and the load button only warn, and with it open they send frames.
void setLink(bool up)
{
    CommandQueue::shared().open(up);
}

// Lists a layout's direct items by object name, in layout order. Nested layouts appear under their
// own name, not their contents, so each formLayouts row checks one level. Spacers appear as
// "spacer". An item that is none of the three kinds is left out.
QStringList itemNames(const QLayout *layout)
{
    QStringList names;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget())
            names << item->widget()->objectName();
        else if (item->layout())
            names << item->layout()->objectName();
        else if (item->spacerItem())
            names << QStringLiteral("spacer");
    }
    return names;
}

} // namespace

class TestEffView : public QObject
{
    Q_OBJECT

    PresetWorkDir work;
    // Owns the widget that EffPageHost::make builds. make sets chart and page through its
    // arguments, and both point into this widget, so they are dangling once cleanup() resets it.
    std::unique_ptr<QWidget> host;
    Chartview *chart = nullptr;
    EFF_View *page = nullptr;

    // Resolves a name inside the PresetWorkDir folder that initTestCase() enters.
    QString path(const QString &name) const { return work.path(name); }
    // Finds a page child of class T by object name; Qt's findChild returns nullptr when no child
    // matches.
    template <class T>
    T *child(const char *name) const
    {
        return page->findChild<T *>(QString::fromLatin1(name));
    }

private slots:
    void initTestCase() { QVERIFY(work.enter()); }
    void cleanupTestCase() { work.leave(); }

    // Records are reset before the page is built, so the page starts from the initial records.
    // Channel 34 is effect module 1, as the showChannel rows number them.
    void init()
    {
        AllData::InitRecords();
        currentChannel = 34;
        setLink(false);
        host = EffPageHost::make(chart, page);
        host->show();
    }
    // Destroying the host removes the page and the chart. The link is closed again because several
    // tests open it.
    void cleanup()
    {
        host.reset();
        setLink(false);
    }

    // -- The form ---------------------------------------------------------

    void formCounts_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<int>("count");
        QTest::newRow("QLabel") << "QLabel" << 114;
        QTest::newRow("DSlider") << "DSlider" << 44;
        QTest::newRow("QToolButton") << "QToolButton" << 12;
        QTest::newRow("QLineEdit") << "QLineEdit" << 10;
        QTest::newRow("QGroupBox") << "QGroupBox" << 9;
        QTest::newRow("QRadioButton") << "QRadioButton" << 9;
        QTest::newRow("DoubleSlider") << "DoubleSlider" << 5;
        QTest::newRow("DDoubleSpinBox") << "DDoubleSpinBox" << 5;
        QTest::newRow("DComboBox") << "DComboBox" << 4;
        // Layouts are counted by the same rule as widgets: named, of exactly this class, and
        // outside the preset dialog.
        QTest::newRow("QHBoxLayout") << "QHBoxLayout" << 69;
        QTest::newRow("QVBoxLayout") << "QVBoxLayout" << 65;
        QTest::newRow("QGridLayout") << "QGridLayout" << 4;
    }

    // Compares metaObject()->className() exactly, so a DSlider is not counted as a QSlider and a
    // subclass of QLabel is not counted as a QLabel.
    void formCounts()
    {
        QFETCH(QString, className);
        QFETCH(int, count);
        // Named objects of exactly that class, made by the form (the page's
        // own menus, dialog and popups are left out).
        int n = 0;
        QList<QObject *> all = page->findChildren<QObject *>();
        for (QObject *o : all) {
            // Unnamed objects, names Qt gives its own helpers ("qt_"), and names beginning with
            // "Scroll" are not the form's objects and are skipped.
            if (o->objectName().isEmpty() || o->objectName().startsWith("qt_") || o->objectName().startsWith("Scroll")
                || QString(o->metaObject()->className()) != className)
                continue;
            // Walks up the parent chain and stops at the first ancestor that is the preset dialog,
            // or at the top; anything inside the dialog is left out of the count.
            bool inDialog = false;
            for (QObject *p = o; p && !inDialog; p = p->parent())
                inDialog = p == page->presetDialog();
            if (!inDialog)
                ++n;
        }
        QCOMPARE(n, count);
    }

    // One row per object of each kind the page touches: class, parent or
    // layout, size limits, range and first value.
    void formObjects_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("container"); // parent widget, or the layout holding it
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QSize>("maximum");
        // Spin box bounds are stored times ten and rounded, so a range of 0.3 to 15.0 is written
        // as (3, 150).
        QTest::addColumn<QPoint>("range");      // sliders, spin box x10; (0,0) none
        QTest::addColumn<int>("value");         // sliders; -1 none
        // 16777215 is QWIDGETSIZE_MAX, the maximum a widget keeps when the form sets no limit.
        const int open = 16777215;
        // The defaults, no range and value -1, suit rows that are not sliders; formObjects only
        // reads range and value for sliders and spin boxes.
        auto row = [](const char *name, const char *cls, const char *container, QSize min, QSize max,
                      QPoint range = QPoint(), int value = -1) {
            QTest::newRow(name) << QString(name) << QString(cls) << QString(container) << min << max << range << value;
        };
        row("label_title", "QLabel", "horizontalLayout", QSize(150, 30), QSize(150, 30));
        row("line_3", "QFrame", "verticalLayout", QSize(0, 3), QSize(open, 3));
        row("line_8", "QFrame", "verticalLayout_2", QSize(0, 3), QSize(open, 3));
        row("frame", "QFrame", "verticalLayout_3", QSize(0, 36), QSize(open, 36));
        row("toolButton_Save", "QToolButton", "horizontalLayout_25", QSize(80, 30), QSize(80, 30));
        row("scrollArea", "QScrollArea", "verticalLayout_3", QSize(0, 295), QSize(open, 295));
        row("frame_EQ", "QFrame", "horizontalLayout_24", QSize(858, 275), QSize(858, 275));
        row("frame_send", "QFrame", "horizontalLayout_24", QSize(672, 275), QSize(672, 275));
        row("frame_limiter", "QFrame", "horizontalLayout_24", QSize(980, 275), QSize(980, 275));
        row("label_T_EQ", "QLabel", "horizontalLayout_27", QSize(80, 30), QSize(40, 30)); // minimum first, as the form has it
        row("toolButton_eq_sw", "QToolButton", "horizontalLayout_27", QSize(50, 30), QSize(50, 30));
        row("label_T_HPF", "QLabel", "horizontalLayout_21", QSize(40, 0), QSize(40, 20));
        row("comboBox_L", "DComboBox", "horizontalLayout_21", QSize(110, 20), QSize(110, 20));
        row("comboBox_H", "DComboBox", "horizontalLayout_22", QSize(110, 20), QSize(110, 20));
        row("horizontalSlider_LCut", "DSlider", "verticalLayout_16", QSize(225, 20), QSize(225, 20), QPoint(0, 1000), 0);
        row("horizontalSlider_HCut", "DSlider", "verticalLayout_17", QSize(225, 20), QSize(225, 20), QPoint(0, 1000), 0);
        row("frame_EQ1", "QFrame", "horizontalLayout_23", QSize(98, 250), QSize(98, 250));
        row("frame_EQ5", "QFrame", "horizontalLayout_23", QSize(98, 250), QSize(98, 250));
        row("label_18", "QLabel", "verticalLayout_7", QSize(30, 30), QSize(30, 30));
        row("label_26", "QLabel", "verticalLayout_13", QSize(30, 30), QSize(30, 30));
        row("toolButton_pass1", "QToolButton", "horizontalLayout_7", QSize(30, 30), QSize(30, 30));
        row("toolButton_ls1", "QToolButton", "horizontalLayout_4", QSize(30, 30), QSize(30, 30));
        row("toolButton_pass5", "QToolButton", "horizontalLayout_35", QSize(30, 30), QSize(30, 30));
        row("toolButton_ls5", "QToolButton", "horizontalLayout_36", QSize(30, 30), QSize(30, 30));
        row("lineEdit_EQ_DB3", "QLineEdit", "verticalLayout_9", QSize(60, 20), QSize(60, 20));
        row("lineEdit_EQ_Freq4", "QLineEdit", "verticalLayout_10", QSize(60, 20), QSize(60, 20));
        // The Q spin box runs from 0.3 to 15.0 with one decimal, as the x10 range shows.
        row("doubleSpinBox_Q2", "DDoubleSpinBox", "verticalLayout_8", QSize(0, 0), QSize(open, open), QPoint(3, 150));
        // The EQ gain sliders are DoubleSliders, checked as vertical, with range 0 to 240 and a
        // form value of 50.
        row("horizontalSlider_DB1", "DoubleSlider", "horizontalLayout_17", QSize(0, 200), QSize(20, 200), QPoint(0, 240), 50);
        row("horizontalSlider_DB5", "DoubleSlider", "horizontalLayout_34", QSize(0, 200), QSize(20, 200), QPoint(0, 240), 50);
        row("label_T_SEND", "QLabel", "verticalLayout_15", QSize(600, 30), QSize(700, 30));
        row("label_T_MAIN", "QLabel", "horizontalLayout_39", QSize(80, 0), QSize(80, 20));
        row("label_MAIN_VOL_SEND", "QLabel", "horizontalLayout_39", QSize(50, 20), QSize(160, 20));
        row("horizontalSlider_MAIN_VOL_SEND", "DSlider", "verticalLayout_37", QSize(100, 20), QSize(210, 20), QPoint(0, 250), 0);
        row("horizontalSlider_AUX3_VOL_SEND", "DSlider", "verticalLayout_42", QSize(100, 20), QSize(210, 20), QPoint(0, 250), 0);
        row("horizontalSlider_SUB_VOL_SEND_4", "DSlider", "verticalLayout_79", QSize(100, 20), QSize(210, 20), QPoint(0, 250), 0);
        row("tabWidget", "QTabWidget", "frame_limiter", QSize(0, 0), QSize(open, open));
        row("toolButton_LoadMode", "QToolButton", "horizontalLayout_10", QSize(100, 30), QSize(100, 30));
        row("label_37", "QLabel", "horizontalLayout_10", QSize(10, 20), QSize(10, 30));
        row("label_2", "QLabel", "horizontalLayout_19", QSize(85, 20), QSize(85, 20));
        row("label_36", "QLabel", "horizontalLayout_29", QSize(10, 20), QSize(10, 20));
        row("toolButton_Mode_SW", "QToolButton", "gridLayout_2", QSize(30, 30), QSize(30, 30));
        row("comboBox_Reverb", "DComboBox", "gridLayout_2", QSize(140, 30), QSize(140, 30));
        row("groupBox_8", "QGroupBox", "tab_2", QSize(50, 230), QSize(650, 230));
        row("groupBox_7", "QGroupBox", "verticalLayout_20", QSize(0, 50), QSize(open, 2000));
        row("groupBox_6", "QGroupBox", "verticalLayout_6", QSize(0, 50), QSize(open, 50));
        row("groupBox_11", "QGroupBox", "tab_5", QSize(0, 80), QSize(open, 80));
        row("radioButton_Parabolic2", "QRadioButton", "gridLayout_3", QSize(0, 0), QSize(open, open));
        row("label_Distortion_PreGain_V", "QLabel", "horizontalLayout_79", QSize(100, 20), QSize(100, 20));
        row("horizontalSlider_Distortion_PostGain", "DSlider", "verticalLayout_63", QSize(100, 20), QSize(210, 20), QPoint(0, 127), 0);
        row("horizontalSlider_WahWah_AutoWah", "DSlider", "verticalLayout_56", QSize(100, 20), QSize(210, 20), QPoint(0, 127), 0);
        row("horizontalSlider_Pitch_Tone", "DSlider", "verticalLayout_72", QSize(100, 20), QSize(210, 20), QPoint(52, 76), 52);
        row("horizontalSlider_Pitch_Dry_Wat_Mix", "DSlider", "verticalLayout_69", QSize(100, 20), QSize(210, 20), QPoint(0, 127), 0);
        row("horizontalSlider_Reverb_HDamp", "DSlider", "verticalLayout_52", QSize(100, 20), QSize(210, 20), QPoint(0, 127), 0);
        row("horizontalSlider_Reverb_Feedback", "DSlider", "verticalLayout_55", QSize(100, 20), QSize(210, 20), QPoint(0, 127), 0);
        row("horizontalSlider_Mod_TremShape", "DSlider", "verticalLayout_74", QSize(100, 20), QSize(210, 20), QPoint(0, 127), 0);
        row("horizontalSlider_Mod_Level", "DSlider", "verticalLayout_80", QSize(100, 20), QSize(210, 20), QPoint(0, 127), 0);
    }

    // Each row fixes one object's class, minimum and maximum size, and where it sits. Sliders and
    // spin boxes also check their range and first value.
    void formObjects()
    {
        QFETCH(QString, name);
        QFETCH(QString, className);
        QFETCH(QString, container);
        QFETCH(QSize, minimum);
        QFETCH(QSize, maximum);
        QFETCH(QPoint, range);
        QFETCH(int, value);
        auto *w = page->findChild<QWidget *>(name);
        QVERIFY(w);
        QCOMPARE(QString(w->metaObject()->className()), className);
        QCOMPARE(w->minimumSize(), minimum);
        QCOMPARE(w->maximumSize(), maximum);
        // The container name is tried first as a layout, and indexOf proves direct membership.
        // When no layout has that name, it must be the parent widget's name, as for tabWidget in
        // frame_limiter.
        if (auto *layout = page->findChild<QLayout *>(container))
            QVERIFY2(layout->indexOf(w) >= 0, qPrintable(name + " is not in " + container));
        else
            QCOMPARE(w->parentWidget()->objectName(), container);
        // The range and value come from the row. A DoubleSlider must be vertical and every other
        // slider horizontal.
        if (auto *slider = qobject_cast<QSlider *>(w)) {
            QCOMPARE(QPoint(slider->minimum(), slider->maximum()), range);
            QCOMPARE(slider->value(), value);
            QCOMPARE(slider->orientation(), className == "DoubleSlider" ? Qt::Vertical : Qt::Horizontal);
        }
        // Every spin box row expects one decimal and a first value of 0.3, the bottom of its
        // range.
        if (auto *box = qobject_cast<QDoubleSpinBox *>(w)) {
            QCOMPARE(QPoint(qRound(box->minimum() * 10), qRound(box->maximum() * 10)), range);
            QCOMPARE(box->decimals(), 1);
            QCOMPARE(box->value(), 0.3);
        }
    }

    // The layouts that hold several objects, in their order.
    void formLayouts_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("items");
        // The expected items are given as one space-separated string in layout order, with
        // "spacer" for spacer items, matching itemNames joined by spaces.
        auto row = [](const char *layout, const char *items) { QTest::newRow(layout) << QString(layout) << QString(items); };
        row("verticalLayout_3", "horizontalLayout frame scrollArea");
        row("horizontalLayout", "verticalLayout label_title verticalLayout_2");
        row("horizontalLayout_24", "frame_EQ frame_send frame_limiter");
        row("horizontalLayout_2", "verticalLayout_18 spacer horizontalLayout_23");
        row("verticalLayout_18", "horizontalLayout_27 spacer verticalLayout_16 verticalLayout_17");
        row("horizontalLayout_21", "label_T_HPF label_LCut comboBox_L");
        row("horizontalLayout_23", "verticalLayout_14 frame_EQ1 frame_EQ2 frame_EQ3 frame_EQ4 frame_EQ5");
        row("verticalLayout_14", "spacer label_T_GAIN label_T_FREQ label_T_Q");
        row("horizontalLayout_17", "verticalLayout_7 horizontalSlider_DB1");
        row("verticalLayout_7", "label_18 spacer horizontalLayout_7 horizontalLayout_4 lineEdit_EQ_DB1 lineEdit_EQ_Freq1 doubleSpinBox_Q1");
        row("horizontalLayout_7", "spacer toolButton_pass1 spacer");
        row("verticalLayout_9", "label_20 spacer lineEdit_EQ_DB3 lineEdit_EQ_Freq3 doubleSpinBox_Q3");
        row("verticalLayout_15", "label_T_SEND spacer horizontalLayout_38");
        row("verticalLayout_36", "verticalLayout_37 verticalLayout_39 verticalLayout_40");
        row("verticalLayout_40", "horizontalLayout_42 horizontalSlider_AUX2_VOL_SEND verticalLayout_42");
        row("verticalLayout_41", "verticalLayout_43 verticalLayout_44 verticalLayout_45 verticalLayout_60");
        row("verticalLayout_61", "spacer verticalLayout_77 verticalLayout_79");
        row("horizontalLayout_10", "label_FxMode_T label_37 toolButton_LoadMode");
        row("horizontalLayout_9", "verticalLayout_19 verticalLayout_20");
        row("verticalLayout_19", "verticalLayout_78 verticalLayout_62 verticalLayout_64 verticalLayout_65");
        row("verticalLayout_20", "groupBox_7 verticalLayout_63");
        row("verticalLayout_6", "groupBox_6 verticalLayout_58 verticalLayout_57 verticalLayout_56");
        row("horizontalLayout_8", "radioButton_LPF radioButton_BPF");
        row("verticalLayout_12", "spacer verticalLayout_69");
        row("verticalLayout_4", "verticalLayout_50 verticalLayout_53 verticalLayout_54 verticalLayout_55");
        row("horizontalLayout_73", "label_Pitch_Tone_T label_Pitch_Tone_V");
    }

    void formLayouts()
    {
        QFETCH(QString, layout);
        QFETCH(QString, items);
        auto *l = page->findChild<QLayout *>(layout);
        QVERIFY(l);
        QCOMPARE(itemNames(l).join(' '), items);
    }

    // Grid cells, the tabs, combo items and what the form leaves unset.
    void formGridsTabsAndItems()
    {
        // Returns an empty string for an empty cell, as row 0 of gridLayout and gridLayout_4
        // shows. Otherwise it returns the widget's name, or the name of the layout in that cell.
        auto cell = [this](const char *grid, int r, int c) {
            QLayoutItem *item = page->findChild<QGridLayout *>(grid)->itemAtPosition(r, c);
            if (!item)
                return QString();
            return item->widget() ? item->widget()->objectName() : item->layout()->objectName();
        };
        QCOMPARE(cell("gridLayout_2", 0, 0), QString("horizontalLayout_19"));
        QCOMPARE(cell("gridLayout_2", 1, 1), QString("toolButton_WahWah_SW"));
        QCOMPARE(cell("gridLayout_2", 0, 2), QString("label_5"));
        QCOMPARE(cell("gridLayout_2", 1, 2), QString("label_3"));
        QCOMPARE(cell("gridLayout_2", 3, 2), QString("comboBox_Reverb"));
        QCOMPARE(cell("gridLayout_2", 4, 2), QString("comboBox_Mode"));
        QCOMPARE(cell("gridLayout", 0, 1), QString());
        QCOMPARE(cell("gridLayout", 3, 1), QString("verticalLayout_51"));
        QCOMPARE(cell("gridLayout", 1, 1), QString("verticalLayout_52"));
        QCOMPARE(cell("gridLayout_4", 3, 1), QString("verticalLayout_74"));
        QCOMPARE(cell("gridLayout_4", 0, 1), QString());
        QCOMPARE(cell("gridLayout_3", 3, 0), QString("radioButton_Raw"));
        QCOMPARE(cell("gridLayout_3", 2, 1), QString("radioButton_Parabolic2"));

        // The tab widget keeps a fixed geometry of 671 by 265 at (300, 5).
        auto *tabs = child<QTabWidget>("tabWidget");
        QCOMPARE(tabs->geometry(), QRect(300, 5, 671, 265));
        QCOMPARE(tabs->count(), 5);
        const QStringList pages = {"tab_2", "tab", "tab_3", "tab_4", "tab_5"};
        const QStringList titles = {"Distortion", "Wah-Wah", "Pitch-shift", "Reverb/Delay", "Mod-Fx"};
        // Each page in a scroll area of its own, asking for the room of its
        // groups: what the pane cannot hold scrolls.
        for (int i = 0; i < 5; ++i) {
            // Each tab holds a resizable QScrollArea whose widget is the named tab page. Every
            // group box directly on the page must lie inside the page's minimum size, so the area
            // gives room for all of them and scrolls to reach what does not fit.
            auto *area = qobject_cast<QScrollArea *>(tabs->widget(i));
            QVERIFY(area);
            QCOMPARE(area->widget()->objectName(), pages[i]);
            QVERIFY(area->widgetResizable());
            const QRect held(QPoint(0, 0), area->widget()->minimumSize());
            for (QGroupBox *box : area->widget()->findChildren<QGroupBox *>(QString(), Qt::FindDirectChildrenOnly))
                QVERIFY2(held.contains(box->geometry()), qPrintable(box->objectName()));
            QCOMPARE(tabs->tabText(i), titles[i]);
        }
        // The first tab, Distortion, is current before any module is shown.
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(child<QGroupBox>("groupBox_2")->geometry(), QRect(440, 5, 221, 230));
        QCOMPARE(child<QWidget>("layoutWidget4")->geometry(), QRect(10, 70, 281, 192));
        QCOMPARE(child<QFrame>("line_9")->lineWidth(), 2);

        // Item counts and item texts are compared verbatim, spelling included.
        QCOMPARE(child<QComboBox>("comboBox_L")->count(), 7);
        QCOMPARE(child<QComboBox>("comboBox_L")->itemText(6), QString("Lnkwtz-24dB"));
        QCOMPARE(child<QComboBox>("comboBox_Reverb")->count(), 12);
        QCOMPARE(child<QComboBox>("comboBox_Reverb")->itemText(7), QString("Tape Delay"));
        QCOMPARE(child<QComboBox>("comboBox_Mode")->count(), 8);
        QCOMPARE(child<QComboBox>("comboBox_Mode")->itemText(2), QString("Paning"));

        // No radio button of the page starts checked.
        for (QRadioButton *r : page->findChildren<QRadioButton *>())
            QVERIFY(!r->isChecked());
        QCOMPARE(child<QRadioButton>("radioButton_Tubel2")->text(), QString("Tube2"));
        QCOMPARE(child<QLabel>("label_8")->text(), QString("Mode-Fx"));
        // Before any translation the label keeps the form's text, with full-width parentheses; the
        // translated Chinese row in texts_data uses ASCII parentheses instead.
        QCOMPARE(child<QLabel>("label_T_GAIN")->text(), QString("增益（dB）："));
        QCOMPARE(child<QLabel>("label_T_SUB2")->text(), QString("编助2："));
        QCOMPARE(child<QLabel>("label_Reverb_TimeDel_V")->text(), QString("100Hz"));
        QCOMPARE(child<QToolButton>("toolButton_LoadMode")->text(), QString("预置 - 20"));
        QCOMPARE(child<QLabel>("label_title")->font().pointSize(), 12);
        QVERIFY(child<QLabel>("label_title")->font().bold());
        QCOMPARE(child<QComboBox>("comboBox_Mode")->font().pointSize(), 8);
        QCOMPARE(child<QLineEdit>("lineEdit_EQ_DB1")->maxLength(), 5);
        // Style sheets are checked only at their start or end, including the trailing newlines the
        // form stores; horizontalSlider_Reverb_Tone has none at all.
        QVERIFY(child<QWidget>("frame_EQ3")->styleSheet().startsWith("QFrame#frame_EQ3\n{"));
        QVERIFY(child<QWidget>("frame_send")->styleSheet().startsWith("QFrame#frame_send{"));
        QVERIFY(child<QWidget>("horizontalSlider_DB4")->styleSheet().endsWith(" }\n"));
        QVERIFY(child<QWidget>("horizontalSlider_DB3")->styleSheet().endsWith(" }"));
        QVERIFY(child<QWidget>("horizontalSlider_AUX5_VOL_SEND")->styleSheet().endsWith(" }\n\n\n"));
        QVERIFY(child<QWidget>("horizontalSlider_Reverb_Tone")->styleSheet().isEmpty());
        QVERIFY(child<QWidget>("horizontalSlider_Distortion_Filter")->styleSheet().endsWith(" }\n\n"));
        // The page is pinned to a height of 380, with a minimum size of 690 by 380.
        QCOMPARE(page->size().height(), 380);
        QCOMPARE(page->maximumHeight(), 380);
        QCOMPARE(page->minimumSize(), QSize(690, 380));
    }

    // Every on_ slot of the page finds its widget and signal when the form
    // connects them by name.
    void slotsBoundByName()
    {
        // Static because the message handler is a lambda without captures, which a
        // QtMessageHandler function pointer requires. It is cleared because a static keeps its
        // contents between runs.
        static QStringList warnings;
        warnings.clear();
        // Only warnings that mention connectSlotsByName are kept; every other message during the
        // construction is dropped.
        auto previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &msg) {
            if (type == QtWarningMsg && msg.contains("connectSlotsByName"))
                warnings << msg;
        });
        // A second page is built on the same chart with no parent, so its constructor runs the
        // by-name connection under the handler above.
        EFF_View another(chart, nullptr);
        // The previous handler is restored right after construction, so later messages are printed
        // again.
        qInstallMessageHandler(previous);
        QCOMPARE(warnings, QStringList());
        int bound = 0;
        const QMetaObject *mo = another.metaObject();
        // The page's methods follow QWidget's; the signal and the EQ slots
        // are declared in its bases, so they come first.
        const int offset = QWidget::staticMetaObject.methodCount();
        // Counts methods added after QWidget's whose names start with "on_"; there must be 27.
        for (int i = offset; i < mo->methodCount(); ++i)
            bound += QByteArray(mo->method(i).name()).startsWith("on_");
        QCOMPARE(bound, 27);
        // The signal first, then the slots in their order.
        auto nameAt = [mo, offset](int i) { return QString(mo->method(offset + i).methodSignature()); };
        QCOMPARE(nameAt(0), QString("CommunicationWrite(QByteArray,QByteArray)"));
        QCOMPARE(nameAt(1), QString("on_horizontalSlider_DB1_valueChanged(int)"));
        QCOMPARE(nameAt(24), QString("on_horizontalSlider_HCut_valueChanged(int)"));
        QCOMPARE(nameAt(25), QString("SetFxIDText()"));
        QCOMPARE(nameAt(27), QString("SaveMenu_slot(int)"));
        QCOMPARE(nameAt(28), QString("allButtonSlot_SW(int)"));
        QCOMPARE(nameAt(39), QString("on_comboBox_Mode_currentIndexChanged(int)"));
        QCOMPARE(nameAt(40), QString("setSynchronized(int,int,int,int,int,int,int)"));
        QCOMPARE(nameAt(44), QString("setSynchronized(int,int,int)"));
        QCOMPARE(nameAt(45), QString("on_toolButton_LoadMode_clicked()"));
        QCOMPARE(mo->methodCount() - offset, 46);
    }

    void validators()
    {
        // Counts only Acceptable, not Intermediate, starting the validation at position 0.
        auto accepts = [](QLineEdit *e, QString text) {
            int pos = 0;
            return e->validator()->validate(text, pos) == QValidator::Acceptable;
        };
        for (int n = 1; n <= 5; ++n) {
            auto *gain = page->findChild<QLineEdit *>(QString("lineEdit_EQ_DB%1").arg(n));
            auto *freq = page->findChild<QLineEdit *>(QString("lineEdit_EQ_Freq%1").arg(n));
            // Gain takes one decimal and a sign, so -3.5 passes and 1.25 fails. Frequency takes
            // whole numbers of up to five digits, so 99999 passes while 100000 and 12.5 fail.
            QVERIFY(accepts(gain, "-3.5"));
            QVERIFY(!accepts(gain, "1.25"));
            QVERIFY(accepts(freq, "99999"));
            QVERIFY(!accepts(freq, "100000"));
            QVERIFY(!accepts(freq, "12.5"));
        }
    }

    // -- Loading a module -------------------------------------------------

    void showChannel_data()
    {
        // Channels 34 to 37 are effect modules 1 to 4, and fxRecords[ch - 34] holds each one.
        QTest::addColumn<int>("ch");
        QTest::newRow("module 1") << 34;
        QTest::newRow("module 2") << 35;
        QTest::newRow("module 3") << 36;
        QTest::newRow("module 4") << 37;
    }

    void showChannel()
    {
        QFETCH(int, ch);
        FxRecord &r = fxRecords[ch - 34];
        r.eqGain[1] = 150;
        // FreqToIndex stores a frequency as an index; the page shows it back as "4000" in the band
        // 4 box.
        r.eqFreq[3] = AllData::FreqToIndex(4000);
        r.eqQ[2] = 25;
        r.band5Shape = 127;
        r.band1Shape = 0;
        r.lowCutFreq = AllData::FreqToIndex(90);
        r.lowCutType = 3;
        r.highCutType = 5;
        r.toMain = 190;
        r.auxSend[4] = 0;
        r.subSend[3] = 200;
        r.presetId = 3;
        // The tab and the graph selection are moved first, so the test can show that showChannel
        // puts them back to the first tab and no selection.
        child<QTabWidget>("tabWidget")->setCurrentIndex(3);
        chart->selectItem(2);
        // Loading a module must neither write the records nor send any frame.
        const QByteArray before = recordsSnapshot();
        QSignalSpy sent(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        page->showChannel(ch);

        QCOMPARE(sent.count(), 0);
        QCOMPARE(recordsSnapshot(), before);
        QVERIFY(page->isReady());
        QCOMPARE(page->shownChannel(), ch);
        // The title number is ch - 33, so 34 gives 1 and 37 gives 4.
        QCOMPARE(child<QLabel>("label_title")->text(), QString("效果通道%1").arg(ch - 33));
        QCOMPARE(child<QTabWidget>("tabWidget")->currentIndex(), 0);
        QCOMPARE(chart->selectedItem(), -1);
        // The graph gets a 5-band block from the record. Gain 150 becomes 3.0 and Q 25 becomes
        // 2.5, while shapes 127 and 0 and the low cut type 3 pass unchanged.
        const EqCurveBlock block = chart->curveBlock();
        QCOMPARE(block.bandCount, 5);
        QCOMPARE(block.gain[1], 3.0f);
        QCOMPARE(block.q[2], 2.5f);
        QCOMPARE(block.shape[4], 127);
        QCOMPARE(block.shape[0], 0);
        QCOMPARE(block.lowCutType, 3);
        QCOMPARE(child<QLineEdit>("lineEdit_EQ_DB2")->text(), QString("3.0"));
        QCOMPARE(child<QSlider>("horizontalSlider_DB2")->value(), 150);
        QCOMPARE(child<QLineEdit>("lineEdit_EQ_Freq4")->text(), QString("4000"));
        QCOMPARE(child<QDoubleSpinBox>("doubleSpinBox_Q3")->value(), 2.5);
        QCOMPARE(child<QLabel>("label_LCut")->text(), QString("90Hz"));
        // The low cut slider takes the graph's handle position for cut item 0 rather than the
        // stored index.
        QCOMPARE(child<QSlider>("horizontalSlider_LCut")->value(), chart->cutHandlePos(0));
        QCOMPARE(child<QComboBox>("comboBox_L")->currentIndex(), 3);
        QCOMPARE(child<QComboBox>("comboBox_H")->currentIndex(), 5);
        // toMain 190 shows "0dB" on the main send label, and aux send 0 shows "- ∞".
        QCOMPARE(child<QSlider>("horizontalSlider_MAIN_VOL_SEND")->value(), 190);
        QCOMPARE(child<QLabel>("label_MAIN_VOL_SEND")->text(), QString("0dB"));
        QCOMPARE(child<QLabel>("label_AUX5_VOL")->text(), QString("- ∞"));
        QCOMPARE(child<QSlider>("horizontalSlider_SUB_VOL_SEND_4")->value(), 200);
        // Preset id 3 names a factory preset on the load button.
        QCOMPARE(child<QToolButton>("toolButton_LoadMode")->text(), QString("小房间 1"));
        // Band 5 is a high shelf, band 1 peaking.
        QVERIFY(child<QToolButton>("toolButton_ls5")->styleSheet().contains("rgb(41, 83, 41)"));
        // For each band the marking colour is on one of its two shape buttons, never both.
        QVERIFY(!child<QToolButton>("toolButton_pass5")->styleSheet().contains("rgb(41, 83, 41)"));
        QVERIFY(child<QToolButton>("toolButton_pass1")->styleSheet().contains("rgb(41, 83, 41)"));
        QVERIFY(!child<QToolButton>("toolButton_ls1")->styleSheet().contains("rgb(41, 83, 41)"));
    }

    // 33, 38 and -1 lie outside effect channels 34 to 37.
    void showChannelOutsideEffects_data()
    {
        QTest::addColumn<int>("ch");
        QTest::newRow("stereo") << 33;
        QTest::newRow("group") << 38;
        QTest::newRow("none") << -1;
    }

    // The page first shows module 3 with focus on a gain slider. Then the record changes to gain
    // 200, which the page must not pick up.
    void showChannelOutsideEffects()
    {
        QFETCH(int, ch);
        page->showChannel(36);
        const QString title = child<QLabel>("label_title")->text();
        child<QSlider>("horizontalSlider_DB3")->setFocus();
        fxRecords[2].eqGain[0] = 200;
        QSignalSpy sent(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        page->showChannel(ch);
        // An outside channel leaves the page not ready but keeps channel 36 and its title. The
        // band 1 box still shows "0.0", not the changed record, and focus leaves the slider.
        QVERIFY(!page->isReady());
        QCOMPARE(page->shownChannel(), 36);
        QCOMPARE(child<QLabel>("label_title")->text(), title);
        QCOMPARE(child<QLineEdit>("lineEdit_EQ_DB1")->text(), QString("0.0"));
        QVERIFY(!child<QSlider>("horizontalSlider_DB3")->hasFocus());
        // Moving a send slider while the page is not ready sends no frame.
        child<QSlider>("horizontalSlider_MAIN_VOL_SEND")->setValue(100);
        QCOMPARE(sent.count(), 0);
    }

    // Effect data that arrive before any module was shown change nothing.
    void effectDataBeforeFirstShow()
    {
        fxRecords[0].eqGain[0] = 200;
        fxRecords[0].presetId = 30;
        const EqCurveBlock before = chart->curveBlock();
        QSignalSpy sent(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        // onParamInit is called by name, followed by refreshFromData.
        QMetaObject::invokeMethod(page, "onParamInit");
        page->refreshFromData();
        QCOMPARE(sent.count(), 0);
        const EqCurveBlock after = chart->curveBlock();
        // Compares the whole block byte for byte, float bits included, so any write to the graph
        // would show.
        QCOMPARE(memcmp(&before, &after, sizeof before), 0);
        // The band 1 box keeps the form's empty text, and the load button keeps the form's text.
        QCOMPARE(child<QLineEdit>("lineEdit_EQ_DB1")->text(), QString());
        QCOMPARE(child<QToolButton>("toolButton_LoadMode")->text(), QString("预置 - 20"));
        QCOMPARE(page->shownChannel(), -1);
    }

    // New effect data reload the page; the graph follows only while the page
    // is on show, since every page draws on it.
    void effectDataReloadPage_data()
    {
        QTest::addColumn<bool>("hidden");
        QTest::newRow("on show") << false;
        QTest::newRow("hidden") << true;
    }

    void effectDataReloadPage()
    {
        QFETCH(bool, hidden);
        page->showChannel(35);
        if (hidden)
            page->hide();
        // A different block (15 bands, gain 7.0) is put on the graph first, so the test can tell
        // whether the page writes its own block over it.
        EqCurveBlock other = chart->curveBlock();
        other.bandCount = 15;
        other.gain[0] = 7.0f;
        chart->setCurveBlock(other);
        // Record 1 is module 2. Gain 100 shows as -2.0 and preset 22 as user preset 2.
        FxRecord &r = fxRecords[1];
        r.eqGain[0] = 100;
        r.band1Shape = 127;
        r.band5Shape = 127;
        r.lowCutType = 4;
        r.eqSwitch = 0;
        r.presetId = 22;
        QSignalSpy sent(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        QMetaObject::invokeMethod(page, "onParamInit");
        QCOMPARE(sent.count(), 0);
        QVERIFY(page->isReady());
        QCOMPARE(child<QLineEdit>("lineEdit_EQ_DB1")->text(), QString("-2.0"));
        QCOMPARE(child<QComboBox>("comboBox_L")->currentIndex(), 4);
        QCOMPARE(child<QToolButton>("toolButton_LoadMode")->text(), QString("用户 - 2"));
        QVERIFY(child<QToolButton>("toolButton_ls1")->styleSheet().contains("rgb(41, 83, 41)"));
        QVERIFY(child<QToolButton>("toolButton_ls5")->styleSheet().contains("rgb(41, 83, 41)"));
        const EqCurveBlock block = chart->curveBlock();
        // While hidden, the page leaves the graph's block as it was. On show, it writes its 5
        // bands, with gain -2.0, shape 127 and low cut type 4.
        if (hidden) {
            QCOMPARE(block.bandCount, 15);
            QCOMPARE(block.gain[0], 7.0f);
        } else {
            QCOMPARE(block.bandCount, 5);
            QCOMPARE(block.gain[0], -2.0f);
            QCOMPARE(block.shape[0], 127);
            QCOMPARE(block.lowCutType, 4);
        }
    }

    // Focus on a band or cut slider moves the graph's selection; the event
    // goes on to the slider.
    void focusSelectsOnGraph_data()
    {
        QTest::addColumn<QString>("slider");
        QTest::addColumn<int>("item");
        // Bands 1 to 5 map to graph items 0 to 4, and the low and high cut to items 100 and 200.
        QTest::newRow("band 1") << "horizontalSlider_DB1" << 0;
        QTest::newRow("band 5") << "horizontalSlider_DB5" << 4;
        QTest::newRow("low cut") << "horizontalSlider_LCut" << 100;
        QTest::newRow("high cut") << "horizontalSlider_HCut" << 200;
    }

    void focusSelectsOnGraph()
    {
        QFETCH(QString, slider);
        QFETCH(int, item);
        page->showChannel(34);
        // Item 2 is selected first, so each row shows an actual move.
        chart->selectItem(2);
        // The selection moves without the chart emitting selectChang, and no frame goes out.
        QSignalSpy selections(chart, SIGNAL(selectChang(int)));
        QSignalSpy sent(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        // The focus event is delivered straight to the slider with sendEvent; focus itself need
        // not move for the graph to follow.
        QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(page->findChild<QSlider *>(slider), &focus);
        QCOMPARE(chart->selectedItem(), item);
        QCOMPARE(selections.count(), 0);
        QCOMPARE(sent.count(), 0);
    }

    void synchronisationChangesNothing()
    {
        page->showChannel(34);
        const QByteArray before = recordsSnapshot();
        QSignalSpy sent(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        // Both setSynchronized overloads, with seven and three ints, are called by name; neither
        // writes a record or sends a frame.
        QVERIFY(QMetaObject::invokeMethod(page, "setSynchronized", Q_ARG(int, 34), Q_ARG(int, 2), Q_ARG(int, 127),
                                          Q_ARG(int, 0), Q_ARG(int, 0), Q_ARG(int, 0), Q_ARG(int, 0)));
        QVERIFY(QMetaObject::invokeMethod(page, "setSynchronized", Q_ARG(int, 35), Q_ARG(int, 1), Q_ARG(int, 9)));
        QCOMPARE(recordsSnapshot(), before);
        QCOMPARE(sent.count(), 0);
    }

    // -- Language ---------------------------------------------------------

    void texts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("expected");
        // label_title (module 3), label_T_SUB3, label_T_MAIN, label_T_AUX5_6,
        // label_T_GAIN, toolButton_Save, label_FxMode_T, label_T_HPF,
        // toolButton_eq_sw, dialog title
        QTest::newRow("english") << "en"
                                 << QStringList{"Fx3", "SUB3：", "MAIN：", "AUX5/6：", "Gain(dB)：", "FxSave",
                                                "FxMode", "HPF：", "ON", "FxMode"};
        // The columns follow the order of the comment above, with module 3 in the title.
        QTest::newRow("chinese") << "ch"
                                 << QStringList{"效果通道3", "编组3：", "主输出：", "辅助5/6：", "增益(dB)：",
                                                "效果保存", "效果模式", "高通：", "开", "效果模式"};
    }

    void texts()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, expected);
        QTranslator translator;
        // Translations come from the compiled resources; load fails if the .qm file is missing.
        QVERIFY(translator.load(QStringLiteral(":/translations/%1.qm").arg(language)));
        // The EQ switch is on, so its button shows the "on" text of each language.
        fxRecords[2].eqSwitch = 1;
        page->showChannel(36);
        QCoreApplication::installTranslator(&translator); // a language change reaches the page
        // installTranslator posts LanguageChange events; delivering them now lets the page
        // retranslate before the texts are read.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        const QStringList shown = {
            child<QLabel>("label_title")->text(),       child<QLabel>("label_T_SUB3")->text(),
            child<QLabel>("label_T_MAIN")->text(),      child<QLabel>("label_T_AUX5_6")->text(),
            child<QLabel>("label_T_GAIN")->text(),      child<QToolButton>("toolButton_Save")->text(),
            child<QLabel>("label_FxMode_T")->text(),    child<QLabel>("label_T_HPF")->text(),
            child<QToolButton>("toolButton_eq_sw")->text(), page->presetDialog()->windowTitle(),
        };
        // The translator is removed and the change delivered again, so later tests see the
        // untranslated texts.
        QCoreApplication::removeTranslator(&translator);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(shown, expected);
    }

    // The five block switches follow a language change at once, together
    // with the EQ switch, without the module being shown again.
    void blockSwitchTexts()
    {
        // Byte 0 of each block is its switch. Even blocks get 127 and odd blocks 0, so the five
        // buttons alternate on and off.
        for (int b = 0; b < FxBlockSection::BlockCount; ++b)
            fxRecords[1].block(b)[0] = b % 2 ? 0 : 127;
        page->showChannel(35);
        const auto switchTexts = [this] {
            QStringList texts;
            for (const char *name : FxBlockSection::kSwitchButtons)
                texts << child<QToolButton>(name)->text();
            return texts;
        };
        // LanguageSwitch switches the application language; setEnglish(true) must succeed before
        // the texts are read.
        LanguageSwitch language;
        QVERIFY(language.setEnglish(true));
        QCOMPARE(switchTexts(), (QStringList{"ON", "OFF", "ON", "OFF", "ON"}));
        language.setEnglish(false);
        QCOMPARE(switchTexts(), (QStringList{"开", "关", "开", "关", "开"}));
    }

    // The form's own texts follow the form's context until the page's
    // language handling replaces them.
    void formTextsInEnglish()
    {
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/translations/en.qm")));
        QCoreApplication::installTranslator(&translator);
        // The page is built while the English translator is installed, so the form's setup sees
        // it.
        EFF_View fresh(chart, nullptr);
        const QString send = fresh.findChild<QLabel *>("label_T_SEND")->text();
        const QString main = fresh.findChild<QLabel *>("label_T_MAIN")->text();
        const QString gain = fresh.findChild<QLabel *>("label_T_GAIN")->text();
        const QString sub = fresh.findChild<QLabel *>("label_T_SUB1")->text();
        QCoreApplication::removeTranslator(&translator);
        // SEND and MAIN get English texts in the form's context, while the gain and sub labels
        // keep the form's Chinese, the sub label with its own spelling.
        QCOMPARE(send, QString("SEND"));
        QCOMPARE(main, QString("MAIN："));
        QCOMPARE(gain, QString("增益（dB）："));
        QCOMPARE(sub, QString("编助1："));
    }

    // -- Presets on the page ----------------------------------------------

    void presetName_data()
    {
        // Ids 1 to 20 are factory presets, and ids 21 to 40 are user presets 1 to 20.
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("chinese");
        QTest::addColumn<QString>("english");
        QTest::newRow("factory 1") << 1 << "房间 1" << "Room 1";
        QTest::newRow("factory 12") << 12 << "混响 + 延时 4" << "REV+Delay 4";
        // The two trailing spaces are part of the expected English name.
        QTest::newRow("factory 18") << 18 << "专业" << "Professional  ";
        QTest::newRow("factory 20") << 20 << "会议" << "Meeting";
        QTest::newRow("user 1") << 21 << "用户 - 1" << "USER - 1";
        QTest::newRow("user 7") << 27 << "用户 - 7" << "USER - 7";
        QTest::newRow("user 20") << 40 << "用户 - 20" << "USER - 20";
        // Id 0 shows the name of preset 1, and id 200 shows user preset 180 (200 - 20), with no
        // upper bound applied.
        QTest::newRow("no preset yet") << 0 << "房间 1" << "Room 1";
        QTest::newRow("out of range") << 200 << "用户 - 180" << "USER - 180";
    }

    // Record 3 is module 4 (channel 37). The name is read once in Chinese and once after the
    // English translator is installed.
    void presetName()
    {
        QFETCH(int, id);
        QFETCH(QString, chinese);
        QFETCH(QString, english);
        fxRecords[3].presetId = uint8_t(id);
        page->showChannel(37);
        QCOMPARE(child<QToolButton>("toolButton_LoadMode")->text(), chinese);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/translations/en.qm")));
        QCoreApplication::installTranslator(&translator);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        const QString shown = child<QToolButton>("toolButton_LoadMode")->text();
        QCoreApplication::removeTranslator(&translator);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(shown, english);
    }

    void saveMenu()
    {
        // The save menu is built when the page gets a LanguageChange, so tests that use the menu
        // send one first.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(page, &change);
        QMenu *menu = page->saveMenu();
        QVERIFY(menu);
        QCOMPARE(child<QToolButton>("toolButton_Save")->menu(), menu);
        QCOMPARE(child<QToolButton>("toolButton_Save")->popupMode(), QToolButton::InstantPopup);
        QStringList texts;
        for (QAction *a : menu->actions())
            texts << a->text();
        // Twenty user entries, User-1 to User-20, then the export entry at index 20.
        QStringList expected;
        for (int k = 1; k <= 20; ++k)
            expected << QString("User-%1").arg(k);
        expected << "导出到电脑";
        QCOMPARE(texts, expected);

        // Each language change builds a new menu and mapper; the old ones go.
        QPointer<QMenu> old = menu;
        // Takes a QSignalMapper among the page's direct children; with several, the loop keeps the
        // last.
        QPointer<QSignalMapper> oldMapper;
        for (QSignalMapper *m : page->findChildren<QSignalMapper *>(QString(), Qt::FindDirectChildrenOnly))
            oldMapper = m;
        QVERIFY(oldMapper);
        // The second change replaces the menu and its mapper rather than adding to them. QPointer
        // becomes null when its object is deleted.
        const int menusBefore = page->findChildren<QMenu *>().size();
        QCoreApplication::sendEvent(page, &change);
        QCOMPARE(page->findChildren<QMenu *>().size(), menusBefore);
        QVERIFY(old.isNull());
        QVERIFY(oldMapper.isNull());
        QCOMPARE(page->saveMenu()->actions().size(), 21);
    }

    void storeToUserSlot_data()
    {
        QTest::addColumn<int>("ch");
        QTest::addColumn<int>("slot");
        QTest::newRow("user 1 on module 1") << 34 << 1;
        QTest::newRow("user 5 on module 2") << 35 << 5;
        QTest::newRow("user 20 on module 4") << 37 << 20;
    }

    // Storing to user slot k sends one pair: first the reply for the channel and 0x40, then a
    // parameter frame whose byte is 20 + k, so slot 5 on module 2 sends 25, the id of user preset
    // 5.
    void storeToUserSlot()
    {
        QFETCH(int, ch);
        QFETCH(int, slot);
        setLink(true);
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(page, &change);
        fxRecords[ch - 34].presetId = 4;
        page->showChannel(ch);
        const QString name = child<QToolButton>("toolButton_LoadMode")->text();
        const QByteArray before = recordsSnapshot();
        QSignalSpy sent(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        // No answers are set, so any modal window would be recorded; none may appear.
        ModalDriver driver;
        page->saveMenu()->actions().at(slot - 1)->trigger();
        QCOMPARE(driver.seen.size(), 0);
        QCOMPARE(sent.count(), 1);
        QCOMPARE(sent.at(0).at(0).toByteArray().toHex(' '), StandInMixer::reply(ch, 0x40).toHex(' '));
        QCOMPARE(sent.at(0).at(1).toByteArray().toHex(' '),
                 StandInMixer::paramFrame(ch, 0x40, QByteArray(1, char(20 + slot))).toHex(' '));
        // Storing leaves the records and the shown preset name unchanged.
        QCOMPARE(recordsSnapshot(), before);
        QCOMPARE(child<QToolButton>("toolButton_LoadMode")->text(), name);
    }

    // Without a link, every save entry and the load button only warn.
    void linkDownWarns_data()
    {
        // Indices 0 and 19 are user slots and 20 is export, while -1 stands for the load button.
        QTest::addColumn<int>("action"); // save menu entry, -1 the load button
        QTest::newRow("user 1") << 0;
        QTest::newRow("user 20") << 19;
        QTest::newRow("export") << 20;
        QTest::newRow("load button") << -1;
    }

    void linkDownWarns()
    {
        QFETCH(int, action);
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(page, &change);
        page->showChannel(34);
        const QByteArray before = recordsSnapshot();
        QSignalSpy sent(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        ModalDriver driver;
        // The single expected window is a message; the driver answers it.
        driver.answerMessage();
        if (action >= 0)
            page->saveMenu()->actions().at(action)->trigger();
        else
            child<QToolButton>("toolButton_LoadMode")->click();
        // The warning is one message box with appTitle, parented to the page. Nothing is sent,
        // nothing written, and the preset dialog stays hidden.
        QCOMPARE(driver.unexpected, 0);
        QCOMPARE(driver.seen.size(), 1);
        QCOMPARE(driver.seen.at(0).kind, QString("message"));
        QCOMPARE(driver.seen.at(0).title, appTitle);
        QCOMPARE(driver.seen.at(0).text, QString("请先连接到设备!"));
        QCOMPARE(driver.seen.at(0).parent, page);
        QCOMPARE(sent.count(), 0);
        QCOMPARE(recordsSnapshot(), before);
        QVERIFY(!page->presetDialog()->isVisible());
    }

    // Recall through the load button: the dialog runs modally and its pair
    // reaches the page's signal once, while the dialog is still emitting.
    void recallThroughLoadButton_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("name");
        QTest::newRow("preset 1") << "Pre_Room_1" << 1 << "房间 1";
        QTest::newRow("preset 20") << "Pre_Meeting" << 20 << "会议";
        QTest::newRow("preset 21") << "Mode1" << 21 << "用户 - 1";
        QTest::newRow("preset 40") << "Mode20" << 40 << "用户 - 20";
    }

    void recallThroughLoadButton()
    {
        QFETCH(QString, button);
        QFETCH(int, id);
        QFETCH(QString, name);
        setLink(true);
        // Both the current channel and the shown module are 36, so the recall lands in record 2.
        currentChannel = 36;
        page->showChannel(36);
        LoadFxMode *dialog = page->presetDialog();
        QSignalSpy fromDialog(dialog, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        QList<int> dialogCountAtRelay;
        // A direct connection records how many dialog emissions the spy had seen when the page
        // emitted. A value of 0 shows that the relay ran inside the dialog's emission, before that
        // spy recorded it.
        connect(page, &EFF_View::CommunicationWrite, this,
                [&] { dialogCountAtRelay << fromDialog.count(); }, Qt::DirectConnection);
        QSignalSpy sent(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        ModalDriver driver;
        // For the preset dialog, clicks the named button from a zero timer, so the click runs once
        // the dialog's own event loop is running. The handler returns true only for that dialog.
        driver.add([button](QWidget *w) {
            auto *d = qobject_cast<LoadFxMode *>(w);
            if (!d)
                return false;
            QTimer::singleShot(0, d->findChild<QPushButton *>(button), &QPushButton::click);
            return true;
        });
        // Answers the completion message, the second window seen after the dialog.
        driver.answerMessage();
        child<QToolButton>("toolButton_LoadMode")->click();
        QCOMPARE(driver.unexpected, 0);
        QVERIFY(driver.done());
        QCOMPARE(driver.seen.at(1).text, QString("调用完成!"));
        QVERIFY(!dialog->isVisible());
        // One emission, equal to the dialog's, carrying a parameter frame of the chosen id. The
        // record and the button text then follow that id.
        QCOMPARE(sent.count(), 1);
        QCOMPARE(dialogCountAtRelay, QList<int>{0});
        QCOMPARE(sent.at(0), fromDialog.at(0));
        QCOMPARE(sent.at(0).at(1).toByteArray().toHex(' '),
                 StandInMixer::paramFrame(36, 0x3C, QByteArray(1, char(id))).toHex(' '));
        QCOMPARE(int(fxRecords[2].presetId), id);
        QCOMPARE(child<QToolButton>("toolButton_LoadMode")->text(), name);
    }

    // While the dialog is up, new effect data move its highlight.
    void effectDataMoveHighlight()
    {
        // Preset id 3 lights presetButton(2); ids count from 1 and buttons from 0.
        currentChannel = 34;
        fxRecords[0].presetId = 3;
        page->showChannel(34);
        LoadFxMode *dialog = page->presetDialog();
        dialog->show();
        QVERIFY(dialog->presetButton(2)->styleSheet().contains("rgb(255,127,39)"));
        // After id 33, button 32 is lit, button 2 is cleared, and the load button reads user
        // preset 13 (33 - 20).
        fxRecords[0].presetId = 33;
        QMetaObject::invokeMethod(page, "onParamInit");
        QVERIFY(dialog->presetButton(2)->styleSheet().isEmpty());
        QVERIFY(dialog->presetButton(32)->styleSheet().contains("rgb(255,127,39)"));
        QCOMPARE(child<QToolButton>("toolButton_LoadMode")->text(), QString("用户 - 13"));
        dialog->hide();
    }

    // -- Export and import --------------------------------------------------

    void exportAndImportRoundTrip()
    {
        setLink(true);
        currentChannel = 35;
        page->showChannel(35);
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(page, &change);
        FxRecord &r = fxRecords[1];
        // Every block byte gets 7n + 3i + 1, so equal bytes in different places are rare; block 2
        // byte 1 is 18. Byte 0 is then overwritten with the switch, 255 for even blocks and 0 for
        // odd.
        for (int n = 0; n < kFxBlockCount; ++n) {
            r.blockType[n] = uint8_t(2 * n + 1);
            for (int i = 0; i < FxRecord::blockSize(n); ++i)
                r.block(n)[i] = uint8_t(7 * n + 3 * i + 1);
            r.block(n)[0] = n % 2 ? 0 : 255; // the switches
        }
        // Choices without an item, as a mixer may send them: the file still
        // holds them, and they come back.
        r.blockType[4] = 9;
        r.block(0)[1 + 3] = 2;
        r.block(1)[1 + 5] = 7;
        r.eqGain[2] = 155;
        r.eqQ[4] = 42;
        r.band1Shape = 127;
        r.highCutFreq = AllData::FreqToIndex(9000);
        // The expected file is the packed preset of the shown module, 91 bytes long.
        const QByteArray expected = AllData::PackFxPreset();
        QCOMPARE(expected.size(), 91);
        {
            QFile old(path("Data/out.fx"));
            QVERIFY(old.open(QIODevice::WriteOnly));
            // A longer file already in the way must end up exactly as long as the packed preset,
            // so none of its old tail may remain.
            old.write(QByteArray(500, 'x')); // a longer file in the way
        }
        {
            // Answers in order: the file choice, yes to replacing the file, then the completion
            // message.
            ModalDriver driver;
            driver.chooseFile(path("Data/out.fx"));
            driver.answerYes();
            driver.answerMessage();
            page->saveMenu()->actions().at(20)->trigger();
            QCOMPARE(driver.unexpected, 0);
            QVERIFY(driver.done());
            // The file dialog opens in the Data folder of the work root, with the .fx filter and
            // its title. The completion message has no parent.
            QCOMPARE(driver.seen.first().title, QString("保存数据"));
            QCOMPARE(driver.seen.first().filters, QStringList{"Text Files(*.fx)"});
            QCOMPARE(driver.seen.first().directory, QDir(work.root()).absoluteFilePath("Data"));
            QCOMPARE(driver.seen.last().text, QString("数据保存完成!"));
            QVERIFY(driver.seen.last().parent == nullptr);
        }
        QFile file(path("Data/out.fx"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), expected);
        file.close();

        // Other values, then the file back in through the page's preset dialog.
        r.eqGain[2] = 120;
        r.block(3)[4] = 0;
        r.presetId = 5;
        QSignalSpy sent(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        page->presetDialog()->show();
        ModalDriver driver;
        driver.chooseFile(path("Data/out.fx"));
        driver.answerMessage();
        // Mode_PC in the preset dialog imports a file, and the packed record must then equal the
        // exported one again.
        page->presetDialog()->findChild<QPushButton *>("Mode_PC")->click();
        QCOMPARE(driver.unexpected, 0);
        QVERIFY(driver.done());
        QCOMPARE(driver.seen.last().text, QString("数据调用完成!"));
        QCOMPARE(AllData::PackFxPreset(), expected);
        QCOMPARE(int(r.presetId), 5);
        QCOMPARE(sent.count(), 1);
        // One frame goes out. Its first part is compared as hex text, and only the first nine
        // bytes of the second part are checked: the header and three bytes.
        QCOMPARE(sent.at(0).at(0).toByteArray().toHex(' '), QByteArray("65 82 ff 43"));
        QCOMPARE(sent.at(0).at(1).toByteArray().left(9), StandInMixer::header() + QByteArray::fromHex("ff4323"));
        // The page reloaded from the imported record.
        QCOMPARE(child<QLineEdit>("lineEdit_EQ_DB3")->text(), QString("3.5"));
        QCOMPARE(child<QToolButton>("toolButton_LoadMode")->text(), QString("大房间"));
    }

    // A name chosen without the filter's extension is written with it, and
    // the question whether to replace a file names that file, also in a
    // folder with a dot in its name (Qt adds no extension there). A dot in
    // the name is no extension.
    void exportAddsExtension_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("answer"); // "" (no file in the way), "yes", "no"
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        for (const char *folder : {"plain", "with.dot"}) {
            // Each case runs in a plain folder and in one with a dot in its name.
            QTest::addRow("%s: new", folder) << folder << "" << "preset" << "preset.fx";
            QTest::addRow("%s: replaced", folder) << folder << "yes" << "preset" << "preset.fx";
            QTest::addRow("%s: kept", folder) << folder << "no" << "preset" << "preset.fx";
            // "gig 12.5" still gets ".fx" appended, since the part after the dot is not taken as
            // an extension.
            QTest::addRow("%s: a dot in the name", folder) << folder << "" << "gig 12.5" << "gig 12.5.fx";
            // "preset.FX" is written as typed; the extension is recognised in capitals.
            QTest::addRow("%s: extension in capitals", folder) << folder << "" << "preset.FX" << "preset.FX";
        }
    }
    void exportAddsExtension()
    {
        QFETCH(QString, folder);
        QFETCH(QString, answer);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        setLink(true);
        currentChannel = 34;
        page->showChannel(34);
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(page, &change);
        // A fresh folder in Data for each row, removed with its contents when the QTemporaryDir
        // goes out of scope.
        QTemporaryDir parent(path("Data/XXXXXX"));
        QVERIFY(parent.isValid());
        const QDir there(parent.filePath(folder));
        QVERIFY(there.mkpath("."));
        // Rows with an answer first place a "preset.fx" holding "old", so the name typed without
        // extension meets an existing file.
        if (!answer.isEmpty()) {
            QFile old(there.filePath("preset.fx"));
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        ModalDriver driver;
        driver.chooseFile(there.filePath(typed));
        if (answer == "yes")
            driver.answerYes();
        if (answer == "no") {
            driver.answerNo();
            driver.cancelFile(); // the file dialog stays open after a No
        } else {
            driver.answerMessage();
        }
        page->saveMenu()->actions().at(20)->trigger();
        QCOMPARE(driver.unexpected, 0);
        QVERIFY(driver.done());
        // The second window is the question whether to replace the file. It names "preset.fx",
        // with the extension added, even though only "preset" was typed.
        if (!answer.isEmpty()) {
            QCOMPARE(driver.seen.at(1).kind, QString("message"));
            QVERIFY2(driver.seen.at(1).text.startsWith("preset.fx already exists."), qPrintable(driver.seen.at(1).text));
        }
        QCOMPARE(driver.seen.size(), answer.isEmpty() ? 2 : 3);
        // The folder holds exactly one file under the written name. After No, that file still
        // holds "old".
        QCOMPARE(there.entryList(QDir::Files), QStringList{written});
        QFile file(there.filePath(written));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), answer == "no" ? QByteArray("old") : AllData::PackFxPreset());
    }

    void cancelledExport()
    {
        setLink(true);
        page->showChannel(34);
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(page, &change);
        // The file list is taken before the export, so a cancel must leave it unchanged.
        const QStringList files = QDir(path("Data")).entryList(QDir::Files);
        QSignalSpy sent(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        ModalDriver driver;
        driver.cancelFile();
        page->saveMenu()->actions().at(20)->trigger();
        QCOMPARE(driver.unexpected, 0);
        QCOMPARE(driver.seen.size(), 1); // the file dialog, no message
        QCOMPARE(sent.count(), 0);
        QCOMPARE(QDir(path("Data")).entryList(QDir::Files), files);
    }

    // A failed export reports the error and keeps the old file whole.
    void failedExportKeepsOldFile()
    {
        setLink(true);
        currentChannel = 34;
        page->showChannel(34);
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(page, &change);
        // The folder holds old.fx and is made unwritable. Where the rights cannot be taken, the
        // test is skipped.
        LockedFolder locked(work.root(), "locked", "old.fx", "the old preset");
        if (!locked.isLocked())
            QSKIP("cannot take the rights of an ordinary user");
        ModalDriver driver;
        driver.chooseFile(locked.filePath());
        driver.answerYes();
        driver.answerMessage();
        page->saveMenu()->actions().at(20)->trigger();
        // The folder is released before any check, so a failing comparison, which returns at once,
        // still leaves it removable.
        locked.release();
        QCOMPARE(driver.unexpected, 0);
        QVERIFY(driver.done());
        // The error is reported in a message parented to the page. The old file keeps its
        // contents, and no other file is left next to it.
        QCOMPARE(driver.seen.last().text, QString("数据保存中，出现未知错误!"));
        QCOMPARE(driver.seen.last().parent, page);
        QFile old(locked.filePath());
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("the old preset"));
        QCOMPARE(QDir(locked.folderPath()).entryList(QDir::Files), QStringList{"old.fx"});
    }

    // A name that is a pipe is no file to replace: the export reports the
    // error and leaves the pipe as it was.
    void exportRefusesPipe()
    {
        setLink(true);
        currentChannel = 34;
        page->showChannel(34);
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(page, &change);
        // FifoFile makes a named pipe under the preset's name.
        FifoFile pipe(path("Data/pipe.fx"));
        QVERIFY(pipe.isValid());
        // QDir::System is needed to list special files such as a pipe, and Hidden and
        // NoDotAndDotDot make the listing complete and comparable.
        const QDir::Filters all = QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot;
        const QStringList entries = QDir(path("Data")).entryList(all);
        ModalDriver driver;
        driver.chooseFile(pipe.path());
        driver.answerYes(); // the file dialog's question whether to replace it
        driver.answerMessage();
        page->saveMenu()->actions().at(20)->trigger();
        QCOMPARE(driver.unexpected, 0);
        QVERIFY(driver.done());
        QCOMPARE(driver.seen.last().text, QString("数据保存中，出现未知错误!"));
        QCOMPARE(driver.seen.last().parent, page);
        // The pipe is still a pipe, and the folder listing is the same as before the export.
        QVERIFY(pipe.isPipe());
        QCOMPARE(QDir(path("Data")).entryList(all), entries);
    }
};

// QTEST_MAIN creates an application object that can show widgets, which the page, the chart and
// the modal dialogs need.
QTEST_MAIN(TestEffView)
#include "tst_eff_view.moc"
