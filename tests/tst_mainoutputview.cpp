// The main output page (channel 47): its form, what every control writes
// into record 9 and sends, the drag on the graph, loading and refreshing,
// the language change, and the shared graph left alone while the page is
// not on show.
//
// Expected frames are built by the stand-in mixer's own frame helper from
// the frame layout, not by the program's builders.

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QTranslator>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

#include "alldata.h"
#include "chartview.h"
#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "doubleslider.h"
#include "dslider.h"
#include "eqpage.h"
#include "globals.h"
#include "mainoutputview.h"
#include "resources.h"
#include "standinmixer.h"

namespace {

// The main output's channel number. init sets currentChannel to it, and every expected reply and
// frame is built for it.
const int kCh = 47;

using Pair = QPair<QByteArray, QByteArray>;

// Record 9 of outputRecords is the one the page loads and edits on kCh. Tests read and change it
// through this reference, and init rebuilds it before each test.
OutputRecord &rec()
{
    return outputRecords[9];
}

// Builds the pair the page must emit through CommunicationWrite for one parameter code: the reply
// StandInMixer::reply gives for kCh, and the frame StandInMixer::paramFrame makes from the value
// bytes. Comparing whole pairs checks both halves at once.
Pair pairOf(int code, const QByteArray &values)
{
    return {StandInMixer::reply(kCh, code), StandInMixer::paramFrame(kCh, code, values)};
}

// Packs small integers into bytes in order. Each value is cut to one char, so values over 255 must
// be split first, as bandPair and the cut-frequency rows do with a high and a low byte.
QByteArray bytes(std::initializer_list<int> list)
{
    QByteArray b;
    for (int v : list)
        b.append(char(v));
    return b;
}

// The band frame: band, Q x 10, gain index, frequency index high byte first.
Pair bandPair(int band, int q, int gain, int freq)
{
    // Example: band 30 from fillRecord (Q 40, gain 130, frequency index 1900) gives the bytes 30,
    // 40, 130, 7, 108, since 1900 = 7 * 256 + 108.
    return pairOf(0x0B, bytes({band, q, gain, freq >> 8, freq & 0xFF}));
}

// Record 9 with a value of its own in every field the page shows.
void fillRecord()
{
    // Each band gets distinct values, so a test can tell which band reached a widget. Band 0 has
    // gain 100, Q 10 and frequency index 100; band 15 has 115, 25 and 1000; band 30 has 130, 40
    // and 1900.
    OutputRecord &r = rec();
    for (int b = 0; b < 31; ++b) {
        r.eqGain[b] = 100 + b;
        r.eqQ[b] = 10 + b;
        r.eqFreq[b] = 100 + 60 * b;
    }
    r.lowCutFreq = 60;    // 80 Hz
    r.highCutFreq = 2000; // 11450 Hz
    r.lowCutType = 2;
    r.highCutType = 4;
    r.eqSwitch = 1;
    r.compSwitch = 0;
    r.phase = 0;
    r.pan = 80;
    r.delayLeft = 10;
    r.delayRight = 20;
    r.compThreshold = 30;
    r.compRatio = 40;
    r.compAttack = 50;
    r.compRelease = 60;
}

// How userActions drives its widget. Slide sets a focused slider's value; SlideUnfocused sets it
// while the page holds the focus; Type keys text into a line edit and presses Return; Spin sets a
// spin box and presses Return; Choose sets a combo box index; Click clicks a tool button.
enum Action { Slide, SlideUnfocused, Type, Spin, Choose, Click };

// The handler in place before initTestCase. It is kept in a global because the filtering handler
// must be a capture-less lambda to pass to qInstallMessageHandler, and that lambda forwards every
// other message here.
QtMessageHandler previousHandler = nullptr;

} // namespace

// Before every test, init builds a fresh host holding a Chartview and a MainOutputView. Each pair
// the page emits is recorded in sent, and the tests compare those pairs, record 9 and the widget
// texts with expected values. cleanup deletes the host and, with it, both children.
class TestMainOutputView : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> host;
    // Owned by host. Both raw pointers are reset in cleanup so no later test can reach a deleted
    // widget.
    Chartview *chart = nullptr;
    MainOutputView *page = nullptr;
    // Every CommunicationWrite pair, in the order emitted. It is cleared in init, so each test
    // starts with an empty list.
    QList<Pair> sent;

    // Finds a named child of the page. qFatal ends the whole run on a missing name, rather than
    // letting a later dereference of null crash.
    template <typename T>
    T *w(const QString &name) const
    {
        T *widget = page->findChild<T *>(name);
        if (!widget)
            qFatal("no widget %s", qPrintable(name));
        return widget;
    }

    // The chart and the page share one host layout, because the page draws on a graph it is handed
    // rather than one it creates. The window is shown and made active because widgets only take
    // the keyboard focus in an active window, and many tests rely on focus.
    void makePage()
    {
        host.reset(new QWidget);
        auto *layout = new QVBoxLayout(host.get());
        chart = new Chartview(host.get());
        // Gives the graph enough height for handleOf to find the band handles by pressing.
        chart->setMinimumHeight(240);
        layout->addWidget(chart);
        page = new MainOutputView(chart, host.get());
        layout->addWidget(page);
        connect(page, &MainOutputView::CommunicationWrite, this,
                [this](const QByteArray &reply, const QByteArray &frame) { sent << Pair(reply, frame); });
        // The page gets the graph's edits the way the container hands them on, so a drag on the
        // chart reaches applyEqParam.
        connect(chart, &Chartview::valueChange, page, &MainOutputView::applyEqParam);
        host->resize(1200, 640);
        host->show();
        host->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(host.get()));
    }

    // The focus can arrive after setFocus returns, so QTRY_VERIFY polls until the widget has it or
    // the timeout fails the test.
    void focus(QWidget *widget)
    {
        widget->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(widget->hasFocus());
    }

    // Performs a full click at a point, then reports whether the graph selected something. With
    // anyBand true, any band 0-30 counts; the cut handles use higher numbers and never count.
    // Otherwise, only the given band counts.
    bool pressHits(const QPoint &at, bool anyBand, int band)
    {
        QTest::mousePress(chart, Qt::LeftButton, {}, at);
        QTest::mouseRelease(chart, Qt::LeftButton, {}, at);
        const int hit = chart->selectedItem();
        return anyBand ? hit >= 0 && hit < 31 : hit == band;
    }

    // Where the handle of band sits on the graph (all bands on one line),
    // found by pressing: first down a few columns for the line of handles,
    // then along it.
    QPoint handleOf(int band)
    {
        // Scans the columns at 1/20 to 19/20 of the width, top to bottom in 2-pixel steps. It
        // keeps the first height at which any band handle is hit; the loop conditions stop as soon
        // as row is set.
        int row = -1;
        for (int k = 1; k < 20 && row < 0; ++k)
            for (int y = 2; y < chart->height() && row < 0; y += 2)
                if (pressHits(QPoint(chart->width() * k / 20, y), true, band))
                    row = y;
        // Then walks that row left to right. The first x that hits the wanted band is the handle's
        // left edge, and 4 pixels further in lies well inside it. Without a row or a hit, the
        // result is (-1, -1), which dragOnTheGraph checks.
        for (int x = 2; row >= 0 && x < chart->width(); x += 2)
            if (pressHits(QPoint(x, row), false, band))
                return QPoint(x + 4, row); // a little inside the handle
        return QPoint(-1, -1);
    }

    void dragTo(const QPoint &at)
    {
        // A hand-made move event carries the held left button in its buttons state, so the graph
        // sees the move as part of a drag. The press and release are left to the caller.
        QMouseEvent move(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(chart, &move);
    }

private slots:
    void initTestCase()
    {
        // Messages containing this text are dropped so they do not fill the test log. Every other
        // message goes to the handler installed before.
        previousHandler = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            if (message.contains(QStringLiteral("经过")))
                return;
            previousHandler(type, context, message);
        });
        // Done once for the whole run. Registering GEQ_Param lets QSignalSpy store the graph's
        // valueChange arguments as QVariants.
        initShellResources();
        qRegisterMetaType<GEQ_Param>();
    }

    void init()
    {
        // Each test starts from the start-up records, with record 9 then filled by fillRecord, and
        // loads them into a new page. The check after showChannel holds that loading a channel
        // sends nothing.
        AllData::InitRecords();
        fillRecord();
        currentChannel = kCh;
        sent.clear();
        makePage();
        page->showChannel(kCh);
        QVERIFY(sent.isEmpty());
    }

    void cleanup()
    {
        // Deleting the host deletes the chart and the page, which are its children, so the raw
        // pointers are cleared with it.
        host.reset();
        page = nullptr;
        chart = nullptr;
    }

    // -- the form ---------------------------------------------------------

    void formObjects_data()
    {
        // Each row names one form widget with its exact class and its minimum and maximum sizes.
        // Sliders also carry their range.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QSize>("maximum");
        // For sliders: minimum, maximum, single step, page step, start value.
        QTest::addColumn<QList<int>>("range");
        // Qt's QWIDGETSIZE_MAX, the size a widget reports when it has no maximum.
        const int open = 16777215;
        const QList<int> none;
        QTest::newRow("title") << "label_title" << "QLabel" << QSize(150, 30) << QSize(150, 30) << none;
        QTest::newRow("line") << "line_5" << "QFrame" << QSize(0, 3) << QSize(open, 3) << none;
        QTest::newRow("strip") << "frame" << "QFrame" << QSize(0, 36) << QSize(open, 36) << none;
        QTest::newRow("phase") << "toolButton_Phase" << "QToolButton" << QSize(60, 30) << QSize(60, 30) << none;
        QTest::newRow("pan caption") << "label_T_PAN" << "QLabel" << QSize(50, 15) << QSize(2000, 15) << none;
        QTest::newRow("delay value") << "label_Delay_R" << "QLabel" << QSize(50, 15) << QSize(2000, 15) << none;
        // Pan is a DSlider from 0 to 200 that starts at 50. Both delay sliders are plain QSliders
        // from 0 to 100.
        QTest::newRow("pan") << "horizontalSlider_Pan" << "DSlider" << QSize(150, 0) << QSize(208, open)
                             << QList<int>{0, 200, 1, 10, 50};
        QTest::newRow("delay L") << "horizontalSlider_Delay_L" << "QSlider" << QSize(150, 0) << QSize(208, open)
                                 << QList<int>{0, 100, 1, 10, 50};
        QTest::newRow("delay R") << "horizontalSlider_Delay_R" << "QSlider" << QSize(150, 0) << QSize(208, open)
                                 << QList<int>{0, 100, 1, 10, 50};
        QTest::newRow("scroll area") << "scrollArea" << "QScrollArea" << QSize(0, 295) << QSize(open, 295) << none;
        QTest::newRow("contents") << "scrollAreaWidgetContents" << "QWidget" << QSize(0, 275) << QSize(open, open) << none;
        QTest::newRow("eq block") << "frame_EQ" << "QFrame" << QSize(2600, 275) << QSize(2600, 275) << none;
        QTest::newRow("eq switch") << "toolButton_eq_sw" << "QToolButton" << QSize(50, 30) << QSize(50, 30) << none;
        QTest::newRow("hpf caption") << "label_T_HPF" << "QLabel" << QSize(40, 0) << QSize(40, 20) << none;
        QTest::newRow("low cut type") << "comboBox_L" << "DComboBox" << QSize(110, 20) << QSize(110, 20) << none;
        QTest::newRow("high cut type") << "comboBox_H" << "DComboBox" << QSize(110, 20) << QSize(110, 20) << none;
        // A fifth value of -1 means the form sets no start value, and formObjects then expects 0.
        QTest::newRow("low cut") << "horizontalSlider_LCut" << "DSlider" << QSize(225, 20) << QSize(225, 20)
                                 << QList<int>{0, 1000, 1, 10, -1};
        QTest::newRow("high cut") << "horizontalSlider_HCut" << "DSlider" << QSize(225, 20) << QSize(225, 20)
                                  << QList<int>{0, 1000, 1, 10, -1};
        QTest::newRow("gain caption") << "label_T_GAIN" << "QLabel" << QSize(55, 20) << QSize(55, 20) << none;
        QTest::newRow("comp block") << "frame_limiter" << "QFrame" << QSize(272, 275) << QSize(272, 275) << none;
        QTest::newRow("comp title") << "label_T_COMP" << "QLabel" << QSize(150, 30) << QSize(300, 30) << none;
        QTest::newRow("comp switch") << "toolButton_comp_sw" << "QToolButton" << QSize(50, 30) << QSize(50, 30) << none;
        QTest::newRow("attack caption") << "label_T_ATTACK" << "QLabel" << QSize(80, 0) << QSize(80, 20) << none;
        QTest::newRow("ratio value") << "label_ratio" << "QLabel" << QSize(0, 20) << QSize(open, 20) << none;
        // Attack is the only slider with a single step of 0 and a page step of 1.
        QTest::newRow("attack") << "horizontalSlider_Start_time" << "DSlider" << QSize(250, 20) << QSize(300, 20)
                                << QList<int>{0, 127, 0, 1, -1};
        QTest::newRow("release") << "horizontalSlider_release" << "DSlider" << QSize(250, 20) << QSize(300, 20)
                                 << QList<int>{0, 127, 1, 10, -1};
        QTest::newRow("threshold") << "horizontalSlider_Limiter" << "DSlider" << QSize(250, 20) << QSize(300, 20)
                                   << QList<int>{0, 56, 1, 10, -1};
        QTest::newRow("ratio") << "horizontalSlider_ratio" << "DSlider" << QSize(250, 20) << QSize(300, 20)
                               << QList<int>{0, 100, 1, 10, -1};
    }

    // A fresh form, before any channel is loaded: classes, sizes, ranges.
    void formObjects()
    {
        QFETCH(QString, name);
        QFETCH(QString, className);
        QFETCH(QSize, minimum);
        QFETCH(QSize, maximum);
        QFETCH(QList<int>, range);
        // A second page on the same chart that is never shown, so the form is checked as built and
        // not as loaded.
        MainOutputView fresh(chart);
        auto *widget = fresh.findChild<QWidget *>(name);
        QVERIFY2(widget, qPrintable(name));
        // The meta-object's class name tells a DSlider from a QSlider, which a qobject_cast to the
        // base class could not.
        QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);
        QCOMPARE(widget->minimumSize(), minimum);
        QCOMPARE(widget->maximumSize(), maximum);
        if (!range.isEmpty()) {
            auto *slider = qobject_cast<QSlider *>(widget);
            QVERIFY(slider);
            QCOMPARE(QList<int>({slider->minimum(), slider->maximum(), slider->singleStep(), slider->pageStep()}),
                     range.mid(0, 4));
            // Example: the low cut row's -1 expects 0, while the pan row's 50 expects 50.
            QCOMPARE(slider->value(), range.at(4) < 0 ? 0 : range.at(4));
            QCOMPARE(slider->orientation(), Qt::Horizontal);
            QCOMPARE(slider->focusPolicy(), Qt::WheelFocus);
        }
    }

    void formSheets_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("sheet");
        // The shared text of the horizontal slider sheets. Rows append a line break or panel text
        // to it, because the comparison is exact to the character.
        const QString hSlider = "QSlider::groove:horizontal {\n            height: 4px;\n            background: rgb(0,0,0);\n"
                                "\t\t\tborder-radius:2px;\nmargin: 0 15px;\n}\n\nQSlider::handle:horizontal\n{\n"
                                "        height:10px;\n        width:30px;\n\t\tmargin: -7 -15px;\n"
                                "\tborder-image: url(:/new/prefix1/image/STGEQ_Fader_H.png);\n }\n";
        const QString panel = "{\n\tborder-radius:6px;\n    background-color: rgb(60, 60,60);\n\tborder:1px solid rgb(100,100,100);\n}";
        QTest::newRow("line") << "line_8" << "color: rgb(0, 0, 0);";
        QTest::newRow("title") << "label_title" << "QLabel{\n\tborder:0px;\n\tcolor: rgb(255, 255, 255);\n\n}";
        QTest::newRow("strip label") << "label_Delay_L"
                                     << "QLabel{\n\tborder:0px;\n\tborder-radius:0px;\n\tcolor:rgb(150,150,150);\n}\n";
        // The pan and cut sheets end with an extra line break; the delay sheet has none.
        QTest::newRow("pan") << "horizontalSlider_Pan" << hSlider + "\n";
        QTest::newRow("cut") << "horizontalSlider_HCut" << hSlider + "\n";
        QTest::newRow("delay") << "horizontalSlider_Delay_R" << hSlider;
        QTest::newRow("eq block") << "frame_EQ" << "QFrame#frame_EQ" + panel;
        // The comp block's sheet joins the panel rules under its own selector with the slider
        // rules, followed by the shared slider text.
        QTest::newRow("comp block") << "frame_limiter" << "QFrame#frame_limiter" + panel + "\n\n" + hSlider;
        QTest::newRow("band frame") << "frame_17"
                                    << "QFrame\n{\n\tborder:1px solid rgb(194, 194, 194);\n\tborder-radius:6px;\n}\n\n\n"
                                       "QLabel\n{\n\tborder:0px ;\n}";
        QTest::newRow("comp title") << "label_T_COMP" << "QLabel{\n\tborder:0px;\n}";
        QTest::newRow("comp switch") << "toolButton_comp_sw"
                                     << "QToolButton\n{\n    border-radius: 3px;\n\tborder: 1px solid gray;\n"
                                        "\tbackground-color: rgb(120, 239, 118);\n}\n\nQToolButton:hover\n{\n\t\n"
                                        "\tbackground-color: rgb(125, 248, 123);\n}\n\n\nQToolButton:pressed\n{\n"
                                        "\tbackground-color: rgba(230, 230, 230,0);\n}";
        QTest::newRow("contents") << "scrollAreaWidgetContents"
                                  << "QWidget#scrollAreaWidgetContents\n{\n\tbackground-color: rgb(0, 0, 0);\n"
                                     "\tborder:1px rgb(0, 0, 0);\n}";
    }

    void formSheets()
    {
        QFETCH(QString, name);
        QFETCH(QString, sheet);
        MainOutputView fresh(chart);
        auto *widget = fresh.findChild<QWidget *>(name);
        QVERIFY2(widget, qPrintable(name));
        // An exact string comparison, so every space, tab and line break counts.
        QCOMPARE(widget->styleSheet(), sheet);
    }

    // The 31 columns with their irregular names, each column's widgets in
    // its own frame and layout.
    void bandColumns()
    {
        // The layout and number-label names for bands 1 to 31, in order. They follow no formula,
        // so they are listed; for example, band 8 uses verticalLayout_13 and band 16 uses
        // label_22.
        const int layouts[31] = {5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 24, 25, 26, 27, 28, 32,
                                 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47};
        const int labels[31] = {18, 19, 20, 21, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 22,
                                23, 24, 25, 26, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48};
        MainOutputView fresh(chart);
        QWidget *eqBlock = fresh.findChild<QWidget *>(QStringLiteral("frame_EQ"));
        auto *row = fresh.findChild<QHBoxLayout *>(QStringLiteral("horizontalLayout_3"));
        QVERIFY(eqBlock && row);
        int lastX = -1;
        // For band n, the frame is frame_(n+1): band 1 lives in frame_2 and band 31 in frame_32.
        // In the row layout, band 1 sits at index 3.
        for (int n = 1; n <= 31; ++n) {
            const QString tag = QString::number(n);
            auto *frame = fresh.findChild<QFrame *>(QStringLiteral("frame_%1").arg(n + 1));
            QVERIFY2(frame && frame->parentWidget() == eqBlock, qPrintable(tag));
            QCOMPARE(row->indexOf(frame), 2 + n); // after the filter section, the spacer and the captions
            QCOMPARE(frame->objectName(), QStringLiteral("frame_%1").arg(n + 1));
            QCOMPARE(frame->minimumSize(), QSize(60, 260));
            QCOMPARE(frame->maximumSize(), QSize(60, 260));
            QCOMPARE(frame->layout()->objectName(), QStringLiteral("verticalLayout_%1").arg(layouts[n - 1]));
            QCOMPARE(frame->layout()->contentsMargins(), QMargins(4, 4, 4, 4));
            auto *number = frame->findChild<QLabel *>(QStringLiteral("label_%1").arg(labels[n - 1]));
            QVERIFY2(number, qPrintable(tag));
            QCOMPARE(number->text(), tag);
            auto *gain = frame->findChild<DoubleSlider *>(QStringLiteral("horizontalSlider_DB%1").arg(n));
            auto *gainEdit = frame->findChild<QLineEdit *>(QStringLiteral("lineEdit_EQ_DB%1").arg(n));
            auto *freqEdit = frame->findChild<QLineEdit *>(QStringLiteral("lineEdit_EQ_Freq%1").arg(n));
            auto *q = frame->findChild<DDoubleSpinBox *>(QStringLiteral("doubleSpinBox_Q%1").arg(n));
            QVERIFY2(gain && gainEdit && freqEdit && q, qPrintable(tag));
            // Inside each column the order is fixed: number label, gain slider, gain edit,
            // frequency edit, Q box.
            QCOMPARE(frame->layout()->indexOf(number), 0);
            QCOMPARE(frame->layout()->indexOf(gain), 1);
            QCOMPARE(frame->layout()->indexOf(gainEdit), 2);
            QCOMPARE(frame->layout()->indexOf(freqEdit), 3);
            QCOMPARE(frame->layout()->indexOf(q), 4);
            QCOMPARE(gain->orientation(), Qt::Vertical);
            // Every gain slider runs from 0 to 240 and starts at 50 before a channel is loaded.
            QCOMPARE(QList<int>({gain->minimum(), gain->maximum(), gain->value()}), QList<int>({0, 240, 50}));
            // Bands 2-5, 7-10, 13 and 14 carry the sheet without its last line break.
            const bool trimmed = (n >= 2 && n <= 5) || (n >= 7 && n <= 10) || n == 13 || n == 14;
            // Untrimmed sheets end with " }\n". Trimmed ones must end with " }" instead, which the
            // next check covers.
            QCOMPARE(gain->styleSheet().endsWith(QLatin1String(" }\n")), !trimmed);
            QVERIFY(gain->styleSheet().endsWith(QLatin1String(" }")) || !trimmed);
            QCOMPARE(gainEdit->maxLength(), 5);
            // 32767 is QLineEdit's default maximum length, so the frequency edits leave it as it
            // is.
            QCOMPARE(freqEdit->maxLength(), 32767);
            QCOMPARE(gainEdit->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
            QCOMPARE(q->decimals(), 1);
            QCOMPARE(q->minimum(), 0.3);
            QCOMPARE(q->maximum(), 15.0);
            QCOMPARE(q->singleStep(), 0.1);
            QCOMPARE(q->value(), 0.3);
            QCOMPARE(q->focusPolicy(), Qt::StrongFocus);
            // Activating the layout places the frames now, so their x positions can be compared in
            // band order.
            frame->parentWidget()->layout()->activate();
            QVERIFY(frame->x() > lastX); // band 1 leftmost
            lastX = frame->x();
        }
    }

    // Slots in their meta-object order (those the bus pages share, in their
    // base, first), each by-name slot bound to its widget.
    void slotsAndConnections()
    {
        const QStringList expected = {
            "on_comboBox_L_currentIndexChanged(int)",          "on_comboBox_H_currentIndexChanged(int)",
            "on_horizontalSlider_LCut_valueChanged(int)",      "on_horizontalSlider_HCut_valueChanged(int)",
            "all_Slider_DB_slot(int)",                         "all_LineEdit_DB_slot(int)",
            "all_LineEdit_Freq_slot(int)",                     "all_DoubleSpinBox_Q_slot(int)",
            "allButtonSlot_SW(int)",                           "on_horizontalSlider_Start_time_valueChanged(int)",
            "on_horizontalSlider_release_valueChanged(int)",   "on_horizontalSlider_Limiter_valueChanged(int)",
            "on_horizontalSlider_ratio_valueChanged(int)",     "on_horizontalSlider_Pan_valueChanged(int)",
            "on_horizontalSlider_Delay_L_valueChanged(int)",   "on_horizontalSlider_Delay_R_valueChanged(int)",
            "setSynchronized(int,int,int,int,int,int,int)",    "setSynchronized(int,int,int,int,int,int)",
            "setSynchronized(int,int,int,int,int)",            "setSynchronized(int,int,int,int)",
            "setSynchronized(int,int,int)",
        };
        // offset is where the page's own methods start. The first is the signal, followed by the
        // 21 slots in order, so the method count past offset must be 22.
        const QMetaObject *mo = page->metaObject();
        const int offset = QWidget::staticMetaObject.methodCount();
        QCOMPARE(mo->method(offset).methodSignature(), QByteArray("CommunicationWrite(QByteArray,QByteArray)"));
        QCOMPARE(mo->methodCount() - offset, 1 + expected.size());
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(QString::fromLatin1(mo->method(offset + 1 + i).methodSignature()), expected.at(i));
        // setSynchronized is a no-op on this page.
        QVERIFY(QMetaObject::invokeMethod(page, "setSynchronized", Q_ARG(int, kCh), Q_ARG(int, 0x28), Q_ARG(int, 7)));
        // invokeMethod with three int arguments matches setSynchronized(int,int,int), and its true
        // result shows the slot was found and called. Nothing sent and the pan still at
        // fillRecord's 80 show it had no effect.
        QVERIFY(sent.isEmpty());
        QCOMPARE(rec().pan, 80);
    }

    // The page at its narrowest scrolls over contents at least 2878 wide; the
    // EQ caption's minimum beats its smaller maximum.
    void geometry()
    {
        page->showChannel(kCh);
        // About 799 pixels wide. The contents are at least 2878 wide, so the horizontal scroll bar
        // gets a positive maximum.
        host->resize(769 + 30, 640);
        QApplication::processEvents();
        auto *area = w<QScrollArea>(QStringLiteral("scrollArea"));
        // The page is 380 tall, with the scroll area fixed at 295 within it.
        QCOMPARE(page->height(), 380);
        QCOMPARE(area->height(), 295);
        QVERIFY(area->widget()->width() >= 2878);
        QVERIFY(area->horizontalScrollBar()->maximum() > 0);
        QCOMPARE(w<QFrame>(QStringLiteral("frame_EQ"))->height(), 275);
        QCOMPARE(w<QLabel>(QStringLiteral("label_T_EQ"))->width(), 80);
    }

    // -- loading ------------------------------------------------------------

    void showChannelLoadsEverything()
    {
        QCOMPARE(page->shownChannel(), kCh);
        QVERIFY(page->isReady());
        QCOMPARE(w<QLabel>("label_title")->text(), QString::fromUtf8("主通道"));
        for (int b : {0, 15, 30}) {
            const QString n = QString::number(b + 1);
            QCOMPARE(w<QSlider>("horizontalSlider_DB" + n)->value(), 100 + b);
            QCOMPARE(w<QLineEdit>("lineEdit_EQ_DB" + n)->text(), QString::number(AllData::IndexToDb(100 + b), 'f', 1));
            QCOMPARE(w<QLineEdit>("lineEdit_EQ_Freq" + n)->text(), QString::number(AllData::IndexToFreq(100 + 60 * b)));
            QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_Q" + n)->value(), (10 + b) / 10.0);
        }
        QCOMPARE(w<QLabel>("label_LCut")->text(), QStringLiteral("80Hz"));
        QCOMPARE(w<QLabel>("label_HCut")->text(), QStringLiteral("11450Hz"));
        // The cut sliders take the positions the graph gives its cut handles, not the record's
        // indexes, so their values are compared with cutHandlePos.
        QCOMPARE(w<QSlider>("horizontalSlider_LCut")->value(), chart->cutHandlePos(0));
        QCOMPARE(w<QSlider>("horizontalSlider_HCut")->value(), chart->cutHandlePos(1));
        QCOMPARE(w<QComboBox>("comboBox_L")->currentIndex(), 2);
        QCOMPARE(w<QComboBox>("comboBox_H")->currentIndex(), 4);
        // Pan 80 shows L 20%, and in userActions 150 shows R 50%, which puts the centre at 100.
        QCOMPARE(w<QLabel>("label_PAN")->text(), QStringLiteral("L 20%"));
        QCOMPARE(w<QSlider>("horizontalSlider_Pan")->value(), 80);
        // Delay 10 shows 3.0ms and 20 shows 6.0ms: 0.3 ms per step, as the 15.0ms and 30.0ms rows
        // also show.
        QCOMPARE(w<QLabel>("label_Delay_L")->text(), QStringLiteral("3.0ms"));
        QCOMPARE(w<QLabel>("label_Delay_R")->text(), QStringLiteral("6.0ms"));
        QCOMPARE(w<QSlider>("horizontalSlider_Delay_R")->value(), 20);
        QCOMPARE(w<QToolButton>("toolButton_eq_sw")->text(), QString::fromUtf8("开"));
        QCOMPARE(w<QToolButton>("toolButton_comp_sw")->text(), QString::fromUtf8("关"));
        QCOMPARE(w<QToolButton>("toolButton_Phase")->text(), QString::fromUtf8("正相"));
        QCOMPARE(w<QLabel>("label_Start_time")->text(), QStringLiteral("196ms")); // 50 * 500 / 127
        QCOMPARE(w<QLabel>("label_release")->text(), QStringLiteral("944ms"));    // 60 * 2000 / 127
        QCOMPARE(w<QLabel>("label_Limiter")->text(), AllData::ThresholdText(30));
        QCOMPARE(w<QLabel>("label_ratio")->text(), AllData::RatioText(40));
        QCOMPARE(w<QSlider>("horizontalSlider_ratio")->value(), 40);

        // The graph gets all 31 bands with shape 0, each gain in dB, and each Q as a tenth of the
        // stored value; for example, band 15's 25 becomes 2.5.
        const EqCurveBlock block = chart->curveBlock();
        QCOMPARE(block.bandCount, 31);
        for (int b = 0; b < 31; ++b) {
            QCOMPARE(block.shape[b], 0);
            QCOMPARE(block.gain[b], AllData::IndexToDb(100 + b));
            QCOMPARE(block.q[b], (10 + b) / 10.0f);
        }
        QCOMPARE(block.lowCutType, 2);
        QCOMPARE(block.highCutType, 4);
        QCOMPARE(block.lowCutFreq, 80.0f);
        // Loading a channel leaves no item selected on the graph.
        QCOMPARE(chart->selectedItem(), -1);
    }

    // Another channel only takes the focus off the sliders; the page then
    // ignores every edit until it loads the main output again.
    void showOtherChannel()
    {
        auto *pan = w<QSlider>("horizontalSlider_Pan");
        focus(pan);
        // 46 stands for any channel other than the main output.
        page->showChannel(46);
        QVERIFY(!page->isReady());
        QVERIFY(!pan->hasFocus());
        // With the focus given back, the slider, band and combo changes still send nothing and
        // leave record 9 as it was.
        focus(pan);
        pan->setValue(150);
        w<QSlider>("horizontalSlider_DB3")->setValue(200);
        w<QComboBox>("comboBox_L")->setCurrentIndex(5);
        QVERIFY(sent.isEmpty());
        QCOMPARE(rec().pan, 80);
        QCOMPARE(rec().eqGain[2], 102);
        QCOMPARE(rec().lowCutType, 2);
        page->showChannel(kCh);
        QVERIFY(page->isReady());
        // Reloading puts the slider back to the record's 80, discarding the 150 set while the page
        // was not ready, and reloading sends nothing.
        QCOMPARE(pan->value(), 80);
        QVERIFY(sent.isEmpty());
    }

    // -- what the user does ---------------------------------------------------

    void userActions_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QList<Pair>>("pairs");
        // The index into rec().fields(), as the rows use it. 3 is pan; 6 and 7 are the cut
        // frequencies; 8 and 9 the cut types; 10 the EQ switch; 11-41 the band gains; 42-72 the
        // band Qs; 73-103 the band frequencies; 104 the phase; 105 and 106 the delays; 107-110
        // threshold, ratio, attack and release; 111 the comp switch.
        QTest::addColumn<int>("field"); // -1: none
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("shownIn");
        QTest::addColumn<QString>("shown");

        // Makes n copies of one pair, for an edit expected to send the same frame more than once.
        const auto times = [](const Pair &p, int n) { return QList<Pair>() << QVector<Pair>(n, p).toList(); };
        for (int b : {0, 15, 30}) {
            const QString n = QString::number(b + 1);
            const int q = 10 + b, gain = 100 + b, freq = 100 + 60 * b;
            // Index 200 shows as 8.0. With 240 showing 12.0 and 0 showing -12.0 in the rows below,
            // each step is a tenth of a dB, and 120 is 0 dB.
            QTest::addRow("band %d slider", b + 1)
                << int(Slide) << "horizontalSlider_DB" + n << "200" << times(bandPair(b, q, 200, freq), 1) << 11 + b
                << 200 << "lineEdit_EQ_DB" + n << "8.0";
            // The typed gain moves the slider, whose own slot sends the band
            // too; the edit giving the focus up after Return sends nothing more.
            QTest::addRow("band %d gain typed", b + 1)
                << int(Type) << "lineEdit_EQ_DB" + n << "15" << times(bandPair(b, q, 240, freq), 2) << 11 + b << 240
                << "lineEdit_EQ_DB" + n << "12.0";
            // -30 lies below the range, so it is stored as 0 and shown as -12.0. The 15 in the row
            // above is likewise held to 240 and shown as 12.0.
            QTest::addRow("band %d gain typed low", b + 1)
                << int(Type) << "lineEdit_EQ_DB" + n << "-30" << times(bandPair(b, q, 0, freq), 2) << 11 + b << 0
                << "lineEdit_EQ_DB" + n << "-12.0";
            // The frequency stored: 1000 Hz lies between the mixer's steps.
            QTest::addRow("band %d freq typed", b + 1)
                << int(Type) << "lineEdit_EQ_Freq" + n << "1000" << times(bandPair(b, q, gain, 471), 1) << 73 + b << 471
                << "lineEdit_EQ_Freq" + n << "998";
            // The spin box holds Q, and the record holds ten times it: 2.5 is stored as 25.
            QTest::addRow("band %d Q", b + 1) << int(Spin) << "doubleSpinBox_Q" + n << "2.5"
                                              << times(bandPair(b, 25, gain, freq), 1) << 42 + b << 25 << QString()
                                              << QString();
        }
        // Out-of-range frequencies are held at the ends: 5 Hz becomes index 0 and shows 20, while
        // 25000 Hz becomes 2855 and shows 20000. Band 4's other bytes are fillRecord's Q 13 and
        // gain 103.
        QTest::newRow("freq typed low") << int(Type) << "lineEdit_EQ_Freq4" << "5"
                                        << times(bandPair(3, 13, 103, 0), 1) << 73 + 3 << 0 << "lineEdit_EQ_Freq4" << "20";
        QTest::newRow("freq typed high") << int(Type) << "lineEdit_EQ_Freq4" << "25000"
                                         << times(bandPair(3, 13, 103, 2855), 1) << 73 + 3 << 2855 << "lineEdit_EQ_Freq4"
                                         << "20000";
        // Band 4's Q is already 13 before this edit. The row still expects one frame carrying Q 13
        // and frequency index 280 (100 + 60 * 3).
        QTest::newRow("Q halves up") << int(Spin) << "doubleSpinBox_Q4" << "1.25"
                                     << times(bandPair(3, 13, 103, 280), 1) << 42 + 3 << 13 << QString() << QString();
        // Cut frequencies go out as two bytes, high byte first, like a band's frequency. The low
        // cut slider at 0 gives index 0 (20 Hz); the high cut slider at 1000 gives index 2855
        // (20000 Hz).
        QTest::newRow("low cut slider") << int(Slide) << "horizontalSlider_LCut" << "0"
                                        << times(pairOf(0x04, bytes({0, 0})), 1) << 6 << 0 << "label_LCut" << "20Hz";
        QTest::newRow("high cut slider") << int(Slide) << "horizontalSlider_HCut" << "1000"
                                         << times(pairOf(0x05, bytes({2855 >> 8, 2855 & 0xFF})), 1) << 7 << 2855
                                         << "label_HCut" << "20000Hz";
        QTest::newRow("low cut type") << int(Choose) << "comboBox_L" << "3" << times(pairOf(0x06, bytes({3})), 1) << 8
                                      << 3 << QString() << QString();
        QTest::newRow("high cut type") << int(Choose) << "comboBox_H" << "6" << times(pairOf(0x07, bytes({6})), 1) << 9
                                       << 6 << QString() << QString();
        // Index -1 leaves the combo box with no item. Nothing is sent, and the high cut type keeps
        // fillRecord's 4.
        QTest::newRow("cut type without item") << int(Choose) << "comboBox_H" << "-1" << QList<Pair>() << 9 << 4
                                               << QString() << QString();
        // Each switch click flips the record's value: the EQ switch goes from 1 to 0, the comp
        // switch from 0 to 1, and the phase from 0 to 127.
        QTest::newRow("EQ switch") << int(Click) << "toolButton_eq_sw" << "" << times(pairOf(0x0A, bytes({0})), 1) << 10
                                   << 0 << "toolButton_eq_sw" << QString::fromUtf8("关");
        QTest::newRow("comp switch") << int(Click) << "toolButton_comp_sw" << "" << times(pairOf(0x0E, bytes({1})), 1)
                                     << 111 << 1 << "toolButton_comp_sw" << QString::fromUtf8("开");
        QTest::newRow("phase") << int(Click) << "toolButton_Phase" << "" << times(pairOf(0x13, bytes({127})), 1) << 104
                               << 127 << "toolButton_Phase" << QString::fromUtf8("反相");
        // All four compressor values go out in one frame, in the order threshold, ratio, attack,
        // release. Only the moved value differs from the record's 30, 40, 50, 60.
        QTest::newRow("threshold") << int(Slide) << "horizontalSlider_Limiter" << "56"
                                   << times(pairOf(0x0F, bytes({56, 40, 50, 60})), 1) << 107 << 56 << "label_Limiter"
                                   << "+6.0dB";
        QTest::newRow("ratio") << int(Slide) << "horizontalSlider_ratio" << "50"
                               << times(pairOf(0x0F, bytes({30, 50, 50, 60})), 1) << 108 << 50 << "label_ratio"
                               << "2.00 : 1";
        QTest::newRow("attack") << int(Slide) << "horizontalSlider_Start_time" << "127"
                                << times(pairOf(0x0F, bytes({30, 40, 127, 60})), 1) << 109 << 127 << "label_Start_time"
                                << "500ms";
        // 64 * 2000 / 127 is about 1007.9 and shows as 1007ms, so the fraction is cut. The attack
        // row gives 127 * 500 / 127 = 500ms.
        QTest::newRow("release") << int(Slide) << "horizontalSlider_release" << "64"
                                 << times(pairOf(0x0F, bytes({30, 40, 50, 64})), 1) << 110 << 64 << "label_release"
                                 << "1007ms";
        QTest::newRow("pan") << int(Slide) << "horizontalSlider_Pan" << "150" << times(pairOf(0x28, bytes({150})), 1) << 3
                             << 150 << "label_PAN" << "R 50%";
        QTest::newRow("delay L") << int(Slide) << "horizontalSlider_Delay_L" << "50"
                                 << times(pairOf(0x29, bytes({50})), 1) << 105 << 50 << "label_Delay_L" << "15.0ms";
        QTest::newRow("delay R") << int(Slide) << "horizontalSlider_Delay_R" << "100"
                                 << times(pairOf(0x2A, bytes({100})), 1) << 106 << 100 << "label_Delay_R" << "30.0ms";
        // Set by anything but the user's own slider: nothing changes.
        QTest::newRow("pan unfocused") << int(SlideUnfocused) << "horizontalSlider_Pan" << "150" << QList<Pair>() << 3
                                       << 80 << "label_PAN" << "L 20%";
        QTest::newRow("delay R unfocused") << int(SlideUnfocused) << "horizontalSlider_Delay_R" << "100"
                                           << QList<Pair>() << 106 << 20 << "label_Delay_R" << "6.0ms";
        QTest::newRow("threshold unfocused") << int(SlideUnfocused) << "horizontalSlider_Limiter" << "56"
                                             << QList<Pair>() << 107 << 30 << "label_Limiter" << AllData::ThresholdText(30);
        QTest::newRow("release unfocused") << int(SlideUnfocused) << "horizontalSlider_release" << "64"
                                           << QList<Pair>() << 110 << 60 << "label_release" << "944ms";
    }

    void userActions()
    {
        QFETCH(int, action);
        QFETCH(QString, object);
        QFETCH(QString, input);
        QFETCH(QList<Pair>, pairs);
        QFETCH(int, field);
        QFETCH(int, stored);
        QFETCH(QString, shownIn);
        QFETCH(QString, shown);

        switch (action) {
        case Slide: {
            auto *s = w<QSlider>(object);
            // The slider takes the focus first, since the unfocused rows show that a change
            // without focus is ignored.
            focus(s);
            s->setValue(input.toInt());
            break;
        }
        case SlideUnfocused:
            focus(page);
            // The page holds the focus, so the slider's change does not come from the user.
            w<QSlider>(object)->setValue(input.toInt());
            break;
        case Type: {
            auto *edit = w<QLineEdit>(object);
            focus(edit);
            // Selecting the old text first makes the typed keys replace it.
            edit->selectAll();
            QTest::keyClicks(edit, input);
            QTest::keyClick(edit, Qt::Key_Return);
            // Return must take the focus off the edit. The typed-gain rows count on that focus
            // loss sending nothing more.
            QVERIFY(!edit->hasFocus());
            break;
        }
        case Spin: {
            auto *box = w<QDoubleSpinBox>(object);
            focus(box);
            box->setValue(input.toDouble());
            QTest::keyClick(box, Qt::Key_Return); // ends the edit and gives the focus up
            QVERIFY(!box->hasFocus());
            break;
        }
        case Choose:
            w<QComboBox>(object)->setCurrentIndex(input.toInt());
            break;
        case Click:
            w<QToolButton>(object)->click();
            break;
        }
        // Compared as whole lists, so extra, missing or reordered frames all fail.
        QCOMPARE(sent, pairs);
        QCOMPARE(rec().fields()[field], stored);
        // Rows with no widget to read, such as Q and the cut types, stop after the record check.
        if (!shownIn.isEmpty()) {
            QWidget *shownWidget = w<QWidget>(shownIn);
            // Labels and line edits are read by their text; any other shown widget is a tool
            // button.
            if (auto *label = qobject_cast<QLabel *>(shownWidget))
                QCOMPARE(label->text(), shown);
            else if (auto *edit = qobject_cast<QLineEdit *>(shownWidget))
                QCOMPARE(edit->text(), shown);
            else
                QCOMPARE(qobject_cast<QToolButton *>(shownWidget)->text(), shown);
        }
    }

    // A band edit selects its band on the graph and moves its point there.
    void bandEditsReachTheGraph()
    {
        // Focusing a band slider alone selects that band. A value of 210 then reaches the curve as
        // 9.0 dB.
        focus(w<QSlider>("horizontalSlider_DB16"));
        QCOMPARE(chart->selectedItem(), 15);
        w<QSlider>("horizontalSlider_DB16")->setValue(210);
        QCOMPARE(chart->curveBlock().gain[15], 9.0f);
        auto *freq = w<QLineEdit>("lineEdit_EQ_Freq31");
        focus(freq);
        freq->selectAll();
        // The 12000 Hz typed into band 31 is the frequency the curve holds afterwards.
        QTest::keyClicks(freq, "12000");
        QTest::keyClick(freq, Qt::Key_Return);
        QCOMPARE(chart->selectedItem(), 30);
        QCOMPARE(chart->curveBlock().freq[30], 12000.0f);
        w<QComboBox>("comboBox_L")->setCurrentIndex(6);
        QCOMPARE(chart->curveBlock().lowCutType, 6);
        QCOMPARE(chart->selectedItem(), 30); // a type leaves the selection alone
    }

    // Each click alternates the phase; any other non-zero value counts as
    // inverted and becomes 0.
    void phaseAlternates()
    {
        // 5 is neither 0 nor 127. The first click treats it as inverted and sends 0; the second
        // sends 127.
        rec().phase = 5;
        auto *phase = w<QToolButton>("toolButton_Phase");
        phase->click();
        phase->click();
        QCOMPARE(sent, QList<Pair>() << pairOf(0x13, bytes({0})) << pairOf(0x13, bytes({127})));
        QCOMPARE(rec().phase, 127);
    }

    // -- the graph ----------------------------------------------------------------

    // A real drag of band 16 over the 31-band curve: three identical band
    // pairs per step, the record and the band's widgets follow the handle.
    void dragOnTheGraph()
    {
        // The start-up bands: every handle on the 0 dB line, a third of an
        // octave apart, none over another.
        AllData::InitRecords();
        // InitRecords alone leaves every gain at 120, which the loop confirms. Only band 15's Q is
        // then set, so it can be followed to the graph as 2.5.
        for (int b = 0; b < 31; ++b)
            QCOMPARE(rec().eqGain[b], 120);
        rec().eqQ[15] = 25;
        // Reloading puts the reset record on the graph, so the handles sit where the start-up
        // bands place them.
        page->showChannel(kCh);
        const QPoint at = handleOf(15);
        QVERIFY(at.x() >= 0);
        // The spy counts the graph's edits while sent is cleared of the frames the handle search
        // may have caused.
        QSignalSpy drags(chart, &Chartview::valueChange);
        sent.clear();
        // One press on the handle, then one move 12 pixels right and 30 up, which must give
        // exactly one valueChange.
        QTest::mousePress(chart, Qt::LeftButton, {}, at);
        dragTo(at + QPoint(12, -30));
        QCOMPARE(drags.count(), 1);
        const GEQ_Param p = drags.first().first().value<GEQ_Param>();
        QCOMPARE(int(p.band), 15);
        // Moving up raises the gain, so it must exceed 0.5 dB.
        QVERIFY(p.gain > 0.5f);
        // Converting the graph's values back to indexes gives the band frame the page must send.
        // The single drag step produces that frame three times.
        const int gain = AllData::DbToIndex(p.gain);
        const int freq = AllData::FreqToIndex(p.freq);
        const int q = int(p.q * 10);
        QCOMPARE(q, 25); // the stored 25 went to the graph as 2.5, not 2
        QCOMPARE(sent, QList<Pair>() << bandPair(15, q, gain, freq) << bandPair(15, q, gain, freq)
                                     << bandPair(15, q, gain, freq));
        // The record and all four band widgets follow the handle. The Q keeps the stored 25 rather
        // than a value read back from the graph.
        QCOMPARE(rec().eqGain[15], gain);
        QCOMPARE(rec().eqFreq[15], freq);
        QCOMPARE(rec().eqQ[15], 25);
        QCOMPARE(w<QSlider>("horizontalSlider_DB16")->value(), gain);
        QCOMPARE(w<QLineEdit>("lineEdit_EQ_DB16")->text(), QString::number(AllData::IndexToDb(gain), 'f', 1));
        // What is stored, not the pointer's frequency between two steps.
        QCOMPARE(w<QLineEdit>("lineEdit_EQ_Freq16")->text(), QString::number(AllData::IndexToFreq(freq)));
        QCOMPARE(chart->curveBlock().freq[15], float(AllData::IndexToFreq(freq)));
        QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_Q16")->value(), 2.5);
        // Releasing leaves the graph out of its drag state.
        QTest::mouseRelease(chart, Qt::LeftButton, {}, at + QPoint(12, -30));
    }

    void applyEqParam_data()
    {
        QTest::addColumn<GEQ_Param>("param");
        QTest::addColumn<QList<Pair>>("pairs");
        // The index stored for 1000 Hz, as in the typed-frequency rows, where it shows as 998.
        const int freq1000 = 471;
        // Band 7: a gain of 3.5 dB is index 155; Q 1.27 is stored as 12, with the extra tenths
        // cut, not rounded; 1000 Hz is stored as 471.
        const Pair band7 = bandPair(7, 12, 155, freq1000);
        QTest::newRow("band 8") << GEQ_Param{3.5f, 1.27f, 1000, 7} << (QList<Pair>() << band7 << band7 << band7);
        // Band number 100 is the low cut: 120 Hz becomes index 100, sent as bytes 0 and 100. Band
        // number 200 is the high cut: 9000 Hz becomes index 1755.
        QTest::newRow("low cut") << GEQ_Param{0, 0, 120, 100} << (QList<Pair>() << pairOf(0x04, bytes({0, 100})));
        QTest::newRow("high cut") << GEQ_Param{0, 0, 9000, 200}
                                  << (QList<Pair>() << pairOf(0x05, bytes({1755 >> 8, 1755 & 0xFF})));
        // Any other band number, such as 150 or 31, sends nothing.
        QTest::newRow("no such item") << GEQ_Param{0, 0, 500, 150} << QList<Pair>();
        QTest::newRow("band past the last") << GEQ_Param{1, 1, 500, 31} << QList<Pair>();
    }

    // The graph's edits as the container hands them on.
    void applyEqParam()
    {
        QFETCH(GEQ_Param, param);
        QFETCH(QList<Pair>, pairs);
        // A copy of the record, so the no-op rows can prove that no byte of it changed.
        const OutputRecord before = rec();
        page->applyEqParam(param);
        QCOMPARE(sent, pairs);
        QVERIFY(page->isReady());
        if (param.band == 7) {
            QCOMPARE(rec().eqGain[7], 155);
            QCOMPARE(rec().eqQ[7], 12);
            QCOMPARE(w<QLineEdit>("lineEdit_EQ_DB8")->text(), QStringLiteral("3.5"));
            QCOMPARE(w<QLineEdit>("lineEdit_EQ_Freq8")->text(), QStringLiteral("998"));
            // The Q box shows the stored 12 as 1.2, not the graph's 1.27.
            QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_Q8")->value(), 1.2);
        } else if (param.band == 100) {
            QCOMPARE(rec().lowCutFreq, 100);
            QCOMPARE(w<QLabel>("label_LCut")->text(), QStringLiteral("120Hz"));
            QCOMPARE(w<QSlider>("horizontalSlider_LCut")->value(), chart->cutHandlePos(0));
        } else if (param.band == 200) {
            QCOMPARE(rec().highCutFreq, 1755);
            QCOMPARE(w<QLabel>("label_HCut")->text(), QStringLiteral("9000Hz"));
        } else {
            // memcmp over the whole record proves that no field changed.
            QCOMPARE(memcmp(&before, &rec(), sizeof before), 0);
        }
    }

    // Focus on a slider selects its item; a click on the graph gives a band's
    // slider the focus, and nothing else moves the focus.
    void focusAndSelection_data()
    {
        QTest::addColumn<QString>("slider");
        QTest::addColumn<int>("item");
        QTest::newRow("band 25") << "horizontalSlider_DB25" << 24;
        QTest::newRow("low cut") << "horizontalSlider_LCut" << 100;
        QTest::newRow("high cut") << "horizontalSlider_HCut" << 200;
    }

    void focusAndSelection()
    {
        QFETCH(QString, slider);
        QFETCH(int, item);
        QCOMPARE(chart->selectedItem(), -1);
        focus(w<QSlider>(slider));
        // Items 0-30 are the bands, 100 is the low cut and 200 the high cut. Selecting an item
        // through focus sends nothing.
        QCOMPARE(chart->selectedItem(), item);
        QVERIFY(sent.isEmpty());

        focus(page);
        // None of these numbers is a band, so the focus stays on the page.
        for (int none : {100, 200, -1, 31})
            page->selectBand(none);
        QVERIFY(page->hasFocus());
        // Band 30 gives the focus to its slider, horizontalSlider_DB31.
        page->selectBand(30);
        QVERIFY(w<QSlider>("horizontalSlider_DB31")->hasFocus());
    }

    void updateCutLabels()
    {
        w<QLabel>("label_LCut")->clear();
        {
            // Blocking signals changes the slider silently. It falls out of step with the record
            // and the graph, and its slot sends nothing.
            const QSignalBlocker quiet(w<QSlider>("horizontalSlider_HCut"));
            w<QSlider>("horizontalSlider_HCut")->setValue(3);
        }
        // Restores the label text from the record and the slider position from the graph's handle,
        // without sending.
        page->updateCutLabels();
        QVERIFY(sent.isEmpty());
        QCOMPARE(w<QLabel>("label_LCut")->text(), QStringLiteral("80Hz"));
        QCOMPARE(w<QSlider>("horizontalSlider_HCut")->value(), chart->cutHandlePos(1));
        QVERIFY(page->isReady());
    }

    // An EQ reset of the main output: the bands reload, the rest stays.
    void refreshFromData()
    {
        // The graph's high cut type is changed directly, so the test can show that refreshFromData
        // leaves it alone.
        chart->setHighCutType(1);
        rec().eqGain[2] = 170;
        rec().eqFreq[2] = 900;
        rec().pan = 190;
        rec().lowCutType = 6;
        // Only the bands reload: index 170 shows as 5.0 dB, on the widgets and on the curve. The
        // curve keeps the graph's high cut type 1 and the loaded low cut type 2, although the
        // record now holds 6. The pan label and the combo box keep their loaded values.
        page->refreshFromData();
        QVERIFY(sent.isEmpty());
        QCOMPARE(w<QSlider>("horizontalSlider_DB3")->value(), 170);
        QCOMPARE(w<QLineEdit>("lineEdit_EQ_DB3")->text(), QStringLiteral("5.0"));
        QCOMPARE(w<QLineEdit>("lineEdit_EQ_Freq3")->text(), QString::number(AllData::IndexToFreq(900)));
        const EqCurveBlock block = chart->curveBlock();
        QCOMPARE(block.gain[2], 5.0f);
        QCOMPARE(block.highCutType, 1);
        QCOMPARE(block.lowCutType, 2);
        QCOMPARE(block.bandCount, 31);
        QCOMPARE(w<QLabel>("label_PAN")->text(), QStringLiteral("L 20%"));
        QCOMPARE(w<QComboBox>("comboBox_L")->currentIndex(), 2);
    }

    // -- language ----------------------------------------------------------------

    // The form's own texts come from context "MainOutputView", the page's from
    // "QLabel"; with the program's English both show.
    void languages()
    {
        QTranslator english;
        // Loads the English translations from the program's resources. A failed load stops the
        // test here.
        QVERIFY(english.load(QStringLiteral(":/translations/en.qm")));
        QCoreApplication::installTranslator(&english);
        // Built after the install, so its form texts are translated as it is constructed.
        MainOutputView fresh(chart);
        // The form, before any language change reaches the page.
        QCOMPARE(fresh.findChild<QLabel *>("label_T_RATIO")->text(), QStringLiteral("LimitRatio："));
        // On the new form, the ratio caption, phase text and combo items are already English. The
        // delay and Q captions are still in the untranslated text.
        QCOMPARE(fresh.findChild<QLabel *>("label_T_DELAY_L")->text(), QString::fromUtf8("延时左："));
        QCOMPARE(fresh.findChild<QLabel *>("label_T_Q")->text(), QString::fromUtf8("Q值："));
        QCOMPARE(fresh.findChild<QToolButton *>("toolButton_Phase")->text(), QString::fromUtf8("0°"));
        QCOMPARE(fresh.findChild<QComboBox *>("comboBox_H")->itemText(4), QStringLiteral("Bwoth-24dB"));
        // Installing a translator posts a LanguageChange; processing events delivers it to the
        // page shown since init.
        QApplication::processEvents(); // the language change of the install
        QCOMPARE(page->findChild<QLabel *>("label_T_DELAY_L")->text(), QStringLiteral("Delay-L："));
        QCOMPARE(page->findChild<QLabel *>("label_title")->text(), QStringLiteral("MAIN"));
        QCOMPARE(page->findChild<QLabel *>("label_T_Q")->text(), QStringLiteral("Q："));
        // The switches name their state in the new language.
        QCOMPARE(w<QToolButton>("toolButton_eq_sw")->text(), QStringLiteral("ON"));
        QCOMPARE(w<QToolButton>("toolButton_comp_sw")->text(), QStringLiteral("OFF"));
        QCOMPARE(w<QToolButton>("toolButton_Phase")->text(), QStringLiteral(" 0 °"));
        // Removing the translator posts another change, which brings back the untranslated texts.
        // The title afterwards differs from the one showChannel set in init.
        QCoreApplication::removeTranslator(&english);
        QApplication::processEvents();
        QCOMPARE(w<QLabel>("label_T_RATIO")->text(), QString::fromUtf8("压缩比率："));
        QCOMPARE(w<QLabel>("label_title")->text(), QString::fromUtf8("主输出通道"));
        QCOMPARE(w<QToolButton>("toolButton_Phase")->text(), QString::fromUtf8("正相"));
        // Retranslating sends nothing.
        QVERIFY(sent.isEmpty());
    }

    // -- faults that must stay mended -----------------------------------------------

    // A band Q of 3 reaches the curve as 0.3 (not 0, which divides by zero
    // in the peaking response); 0 or less as the Q box minimum, the record
    // keeping its value.
    void qForTheCurve_data()
    {
        // stored goes into record 9's Q. drawn is the Q the curve must hold.
        QTest::addColumn<int>("stored");
        QTest::addColumn<float>("drawn");
        QTest::newRow("3") << 3 << 0.3f;
        QTest::newRow("25") << 25 << 2.5f;
        QTest::newRow("0") << 0 << 0.3f;
        QTest::newRow("negative") << -7 << 0.3f;
    }

    void qForTheCurve()
    {
        QFETCH(int, stored);
        QFETCH(float, drawn);
        rec().eqQ[20] = stored;
        // Band 20 goes through showChannel and band 21 through refreshFromData, since both load
        // the curve.
        page->showChannel(kCh);
        QCOMPARE(chart->curveBlock().q[20], drawn);
        // The record keeps the stored value, even 0 or a negative one.
        QCOMPARE(rec().eqQ[20], stored);
        rec().eqQ[21] = stored;
        page->refreshFromData();
        QCOMPARE(chart->curveBlock().q[21], drawn);
    }

    // Refreshing before the first show touches nothing; while another page
    // is on show the page refreshes its widgets but leaves that page's graph.
    void refreshLeavesAnotherPagesGraph()
    {
        // A second page on the same chart that is never shown.
        MainOutputView fresh(chart);
        auto *freshSlider = fresh.findChild<QSlider *>("horizontalSlider_DB3");
        const EqCurveBlock shown = chart->curveBlock();
        rec().eqGain[2] = 200;
        fresh.refreshFromData();
        // The never-loaded page leaves its slider at the form's 50, although the record now holds
        // 200.
        QCOMPARE(freshSlider->value(), 50); // the form's start value
        const EqCurveBlock after = chart->curveBlock();
        // A byte comparison of the whole curve block shows the graph was not touched.
        QCOMPARE(memcmp(&shown, &after, sizeof shown), 0);

        // Another page takes the graph (as every page's showChannel does).
        bool otherReady = true;
        // An EqPage on the same host and chart takes the graph, which then gets a five-band curve
        // with band 2 at -6 dB.
        EqPage other(host.get(), chart, 5, otherReady, [](int, int) {});
        other.takeChart();
        EqCurveBlock theirs{};
        theirs.bandCount = 5;
        theirs.gain[2] = -6.0f;
        chart->setCurveBlock(theirs);
        // The refresh updates the page's own slider to 200 but leaves the other page's curve in
        // place.
        page->refreshFromData();
        QCOMPARE(w<QSlider>("horizontalSlider_DB3")->value(), 200);
        QCOMPARE(chart->curveBlock().bandCount, 5);
        QCOMPARE(chart->curveBlock().gain[2], -6.0f);
        QVERIFY(sent.isEmpty());
    }

    // A language change restyles the switches; while another page is on show
    // the EQ switch must not put that page's graph into bypass.
    void languageChangeLeavesAnotherPagesBypass()
    {
        bool otherReady = true;
        EqPage other(host.get(), chart, 5, otherReady, [](int, int) {});
        other.takeChart();
        // Bypass is off and drawing is on, and events are processed, so the grab shows the other
        // page's graph as drawn.
        chart->setBypass(false);
        chart->setDrawEnabled(true);
        QApplication::processEvents();
        const QImage before = chart->grab().toImage();
        // With the EQ switch off, a language change on the page on show would draw its graph in
        // bypass.
        rec().eqSwitch = 0; // off here: bypass, were it this page's graph
        QEvent change(QEvent::LanguageChange);
        // The LanguageChange is sent straight to the page, not raised through a translator, so
        // only this page restyles.
        QCoreApplication::sendEvent(page, &change);
        QCOMPARE(w<QToolButton>("toolButton_eq_sw")->text(), QString::fromUtf8("关"));
        QApplication::processEvents();
        // A pixel comparison of the grabs shows the graph was drawn the same.
        QCOMPARE(chart->grab().toImage(), before);

        // On show, the same change does draw the bypass.
        page->showChannel(kCh);
        // showChannel takes the graph back. With eqSwitch still 0, it is drawn in bypass.
        QApplication::processEvents();
        const QImage bypassed = chart->grab().toImage();
        // After switching the EQ on and sending the same change, the image must differ from the
        // bypassed one.
        rec().eqSwitch = 1;
        QCoreApplication::sendEvent(page, &change);
        QApplication::processEvents();
        QVERIFY(chart->grab().toImage() != bypassed);
    }
};

QTEST_MAIN(TestMainOutputView)
#include "tst_mainoutputview.moc"
