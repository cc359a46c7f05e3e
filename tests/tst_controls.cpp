/*
 * Drives the custom widgets with wheel, mouse and key events and with offscreen grabs, then checks
 * their values, emitted signals and painted pixels. sendWheel builds one wheel event at a widget's
 * centre and delivers it at once. ProbeDelegate overrides two of ItemDelegate's drawing hooks to
 * record what reaches them. QTest runs each slot once per row of the _data function that shares
 * its name.
 */
#include <QtTest>

#include <QComboBox>
#include <QPainter>
#include <QScrollBar>
#include <QStringListModel>
#include <QStyleOptionSlider>
#include <QStyleOptionSpinBox>

#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "dlistview.h"
#include "doubleslider.h"
#include "dslider.h"
#include "itemdelegate.h"

namespace {

// Gives the slider a 6px vertical groove and a 24px handle that reaches 12px past each side of it;
// the pixel positions in sliderTicks depend on this look.
const char kFaderSheet[] =
    "QSlider::groove:vertical{background:rgb(20,20,20);width:6px;}"
    "QSlider::handle:vertical{background:rgb(200,200,200);height:24px;margin:0 -12px;}";

void sendWheel(QWidget *w, QPoint angle)
{
    // Both positions are the widget centre so the event lands on it; the pixel delta is empty, so
    // only the angle delta counts.
    const QPointF pos(w->width() / 2.0, w->height() / 2.0);
    QWheelEvent ev(pos, w->mapToGlobal(pos.toPoint()), QPoint(), angle,
                   Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // Sent directly rather than posted, so the value has changed by the time the call returns.
    QApplication::sendEvent(w, &ev);
}

// Records what the base delegate is asked to draw.
class ProbeDelegate : public ItemDelegate
{
public:
    // Mutable because the hooks that fill these fields are const.
    mutable int focusFrames = 0;
    mutable QColor highlight;
    mutable QColor text;

protected:
    // Counts only calls made while the item has focus; the test requires that none arrive.
    void drawFocus(QPainter *, const QStyleOptionViewItem &option, const QRect &) const override
    {
        if (option.state & QStyle::State_HasFocus)
            ++focusFrames;
    }
    void drawDisplay(QPainter *, const QStyleOptionViewItem &option, const QRect &,
                     const QString &) const override
    {
        // Records the colours in the option that ItemDelegate passes down, so the test sees the
        // palette after the delegate's own changes.
        highlight = option.palette.color(QPalette::Active, QPalette::Highlight);
        text = option.palette.color(QPalette::Inactive, QPalette::Text);
    }
};

} // namespace

class TestControls : public QObject
{
    Q_OBJECT
private slots:
    void sliderWheel_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QPoint>("angle");
        QTest::addColumn<int>("expected");
        QTest::newRow("notch up") << 10 << QPoint(0, 120) << 11;
        QTest::newRow("notch down") << 10 << QPoint(0, -120) << 9;
        // Eight notches in one event, or a tiny touchpad delta, each still move by exactly one.
        QTest::newRow("fast spin up is still one") << 10 << QPoint(0, 960) << 11;
        QTest::newRow("fine touchpad down is still one") << 10 << QPoint(0, -3) << 9;
        // Without a vertical component the value must not move and no signal may fire.
        QTest::newRow("zero delta ignored") << 10 << QPoint(0, 0) << 10;
        QTest::newRow("tilt only ignored") << 10 << QPoint(120, 0) << 10;
        // QSlider's default range is 0..99, so the wheel must not push past 99.
        QTest::newRow("at maximum") << 99 << QPoint(0, 120) << 99;
        QTest::newRow("at minimum") << 0 << QPoint(0, -120) << 0;
    }
    void sliderWheel()
    {
        QFETCH(int, start);
        QFETCH(QPoint, angle);
        QFETCH(int, expected);
        DSlider slider;
        slider.setSingleStep(5); // the wheel moves by one whatever the step
        slider.setValue(start);
        QSignalSpy spy(&slider, &QSlider::valueChanged);
        sendWheel(&slider, angle);
        QCOMPARE(slider.value(), expected);
        // One valueChanged per wheel event that moves the value, none when it is clamped or
        // ignored.
        QCOMPARE(spy.count(), expected == start ? 0 : 1);
    }

    void sliderUpperLimit_data()
    {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("expected");
        QTest::newRow("limit below value") << 0 << 40 << 40;
        // -1 means no limit.
        QTest::newRow("no limit") << 0 << -1 << 50;
        QTest::newRow("limit above value") << 0 << 60 << 50;
        QTest::newRow("limit equal to value") << 0 << 50 << 50;
        // A limit below the minimum ends at the minimum: 5 is clamped to 20.
        QTest::newRow("limit below minimum") << 20 << 5 << 20;
    }
    void sliderUpperLimit()
    {
        QFETCH(int, minimum);
        QFETCH(int, limit);
        QFETCH(int, expected);
        DSlider slider;
        slider.setRange(minimum, 100);
        // Given a size so that grab() paints the slider, which is when the limit takes effect.
        slider.resize(40, 200);
        slider.setValue(50);
        QSignalSpy spy(&slider, &QSlider::valueChanged);
        slider.SetUpperLimit(limit);
        QCOMPARE(slider.value(), 50); // only the next paint applies it
        slider.grab();
        // A second paint must not emit again, so the spy still holds at most one signal.
        slider.grab();
        QCOMPARE(slider.value(), expected);
        QCOMPARE(spy.count(), expected == 50 ? 0 : 1);
        if (!spy.isEmpty())
            QCOMPARE(spy.first().first().toInt(), expected);
    }

    void sliderTicks_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("drawn");
        // Only TicksBothSides draws the scale; every other position leaves both edges free of
        // major-tick pixels.
        QTest::newRow("both sides") << int(QSlider::TicksBothSides) << true;
        QTest::newRow("none") << int(QSlider::NoTicks) << false;
        QTest::newRow("above") << int(QSlider::TicksAbove) << false;
        QTest::newRow("below") << int(QSlider::TicksBelow) << false;
    }
    void sliderTicks()
    {
        QFETCH(int, position);
        QFETCH(bool, drawn);
        DSlider slider;
        // Styled like the faders of the forms: the style then draws groove
        // and handle only, and the probes see the slider's own scale.
        slider.setStyleSheet(kFaderSheet);
        slider.setRange(0, 250);
        slider.setValue(0);
        slider.setTickPosition(QSlider::TickPosition(position));
        slider.resize(100, 240);
        const QImage img = slider.grab().toImage();
        // Major ticks are one grey and minor ticks a darker one; pixels are compared exactly.
        const QRgb major = qRgb(150, 150, 150);
        const QRgb minor = qRgb(100, 100, 100);
        // Rows 25px apart where major ticks are expected, checked near the left edge (x=2) and the
        // right edge (x=97).
        const int majors[] = {20, 45, 70, 95, 120, 145, 170, 195, 220};
        for (int y : majors) {
            QCOMPARE(img.pixel(2, y) == major, drawn);
            QCOMPARE(img.pixel(97, y) == major, drawn);
        }
        if (!drawn)
            return;
        // Rebuilds the slider's style option so that subControlRect returns where the styled
        // groove sits; the minor-tick checks are placed relative to it.
        QStyleOptionSlider opt;
        opt.initFrom(&slider);
        opt.orientation = slider.orientation();
        opt.minimum = slider.minimum();
        opt.maximum = slider.maximum();
        opt.tickPosition = slider.tickPosition();
        const QRect groove = slider.style()->subControlRect(QStyle::CC_Slider, &opt,
                                                            QStyle::SC_SliderGroove, &slider);
        // Rows between the first two majors (20 and 45) where minor ticks are expected.
        for (int y : {26, 32, 38}) {
            QCOMPARE(img.pixel(2, y), minor);
            // Minor ticks run from the left edge to 10px left of the groove and from 11px right of
            // it to the right edge; the pixel one step nearer the groove must not be
            // tick-coloured.
            QCOMPARE(img.pixel(groove.left() - 10, y), minor);
            QVERIFY(img.pixel(groove.left() - 9, y) != minor);
            QCOMPARE(img.pixel(groove.right() + 11, y), minor);
            QVERIFY(img.pixel(groove.right() + 10, y) != minor);
            QCOMPARE(img.pixel(98, y), minor);
        }
        // Row 23 lies between the major at 20 and the minor at 26 and must be neither tick colour.
        QVERIFY(img.pixel(2, 23) != minor && img.pixel(2, 23) != major);
    }

    void doubleSliderDoubleClick_data()
    {
        QTest::addColumn<int>("start");
        QTest::newRow("from 180") << 180;
        QTest::newRow("from 0") << 0;
        // 120 is the centre of 0..240, so no signal is expected from here.
        QTest::newRow("already centred") << 120;
    }
    void doubleSliderDoubleClick()
    {
        QFETCH(int, start);
        DoubleSlider slider;
        slider.setRange(0, 240);
        slider.setValue(start);
        QSignalSpy spy(&slider, &QSlider::valueChanged);
        QMouseEvent ev(QEvent::MouseButtonDblClick, QPointF(5, 5), Qt::LeftButton,
                       Qt::LeftButton, Qt::NoModifier);
        // Starts unaccepted so the check below proves that the slider accepted the double-click.
        ev.setAccepted(false);
        QApplication::sendEvent(&slider, &ev);
        QVERIFY(ev.isAccepted());
        // The double-click resets the slider to the middle of its range: (0 + 240) / 2 = 120.
        QCOMPARE(slider.value(), 120);
        QCOMPARE(spy.count(), start == 120 ? 0 : 1);
        if (!spy.isEmpty())
            QCOMPARE(spy.first().first().toInt(), 120);
    }

    void spinBoxIgnoresWheel()
    {
        DDoubleSpinBox box;
        box.setRange(0.3, 15);
        box.setSingleStep(0.1);
        box.setValue(1.4);
        QSignalSpy finished(&box, &QAbstractSpinBox::editingFinished);
        // Wheel events in either direction leave both the value and editingFinished untouched.
        sendWheel(&box, QPoint(0, 120));
        sendWheel(&box, QPoint(0, -240));
        QCOMPARE(box.value(), 1.4);
        QCOMPARE(finished.count(), 0);
    }

    void spinBoxStepFinishesEdit_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<double>("expected");
        QTest::newRow("up") << int(Qt::Key_Up) << 1.5;
        QTest::newRow("down") << int(Qt::Key_Down) << 1.3;
        // Page Up moves ten single steps: 1.4 + 10 * 0.1 = 2.4.
        QTest::newRow("page up") << int(Qt::Key_PageUp) << 2.4;
    }
    void spinBoxStepFinishesEdit()
    {
        QFETCH(int, key);
        QFETCH(double, expected);
        DDoubleSpinBox box;
        box.setRange(0.3, 15);
        box.setSingleStep(0.1);
        box.setValue(1.4);
        QSignalSpy finished(&box, &QAbstractSpinBox::editingFinished);
        QTest::keyClick(&box, Qt::Key(key));
        QCOMPARE(box.value(), expected);
        // Each key step must also emit editingFinished exactly once.
        QCOMPARE(finished.count(), 1);
    }

    void spinBoxUpArrowClick()
    {
        DDoubleSpinBox box;
        box.setRange(0.3, 15);
        box.setSingleStep(0.1);
        box.setValue(1.4);
        box.resize(90, 28);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // Mirrors the spin box's own style option so that subControlRect gives the up button as
        // the style lays it out.
        QStyleOptionSpinBox opt;
        opt.initFrom(&box);
        opt.subControls = QStyle::SC_All;
        opt.buttonSymbols = box.buttonSymbols();
        opt.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
        opt.frame = box.hasFrame();
        const QRect up = box.style()->subControlRect(QStyle::CC_SpinBox, &opt,
                                                     QStyle::SC_SpinBoxUp, &box);
        // An invalid rectangle would mean the style shows no up button, and the click below would
        // miss.
        QVERIFY(up.isValid());
        QSignalSpy changed(&box, QOverload<double>::of(&QDoubleSpinBox::valueChanged));
        QSignalSpy finished(&box, &QAbstractSpinBox::editingFinished);
        QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, up.center());
        QCOMPARE(box.value(), 1.5);
        QCOMPARE(changed.count(), 1);
        // One click on the arrow changes the value once and finishes editing once.
        QCOMPARE(finished.count(), 1);
    }

    void spinBoxEnterFlag_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<bool>("expected");
        QTest::newRow("nothing yet") << QList<int>() << false;
        QTest::newRow("return") << QList<int>{Qt::Key_Return} << true;
        QTest::newRow("keypad enter") << QList<int>{Qt::Key_Enter} << true;
        QTest::newRow("tab") << QList<int>{Qt::Key_Tab} << false;
        // The flag follows the latest key: a later Tab or arrow clears it, and Enter after a digit
        // sets it.
        QTest::newRow("return then tab") << QList<int>{Qt::Key_Return, Qt::Key_Tab} << false;
        QTest::newRow("digit then enter") << QList<int>{Qt::Key_2, Qt::Key_Enter} << true;
        QTest::newRow("enter then arrow") << QList<int>{Qt::Key_Enter, Qt::Key_Up} << false;
    }
    void spinBoxEnterFlag()
    {
        QFETCH(QList<int>, keys);
        QFETCH(bool, expected);
        DDoubleSpinBox box;
        for (int key : keys)
            QTest::keyClick(&box, Qt::Key(key));
        QCOMPARE(box.enterPressed(), expected);
    }

    void comboIgnoresWheel_data()
    {
        QTest::addColumn<QPoint>("angle");
        QTest::newRow("up") << QPoint(0, 120);
        QTest::newRow("down") << QPoint(0, -120);
        // -960 is eight notches down and still changes nothing.
        QTest::newRow("big") << QPoint(0, -960);
    }
    void comboIgnoresWheel()
    {
        QFETCH(QPoint, angle);
        DComboBox combo;
        combo.addItems({"Bypass", "Bworth-12dB", "Bessel-12dB"});
        combo.setCurrentIndex(1);
        // QOverload picks the int form of currentIndexChanged.
        QSignalSpy spy(&combo, QOverload<int>::of(&QComboBox::currentIndexChanged));
        sendWheel(&combo, angle);
        QCOMPARE(combo.currentIndex(), 1);
        QCOMPARE(spy.count(), 0);
    }

    void listViewScrollBars()
    {
        DListView view;
        QCOMPARE(view.verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        QCOMPARE(view.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        const QString sheet = view.verticalScrollBar()->styleSheet();
        // The vertical scroll bar carries its own sheet of exactly this length, while the view's
        // own sheet stays empty.
        QCOMPARE(sheet.size(), 1196);
        QVERIFY(sheet.startsWith("QScrollBar:vertical    {        width:14px;"));
        QVERIFY(sheet.endsWith("subcontrol-position:bottom;     }"));
        QVERIFY(view.styleSheet().isEmpty());
    }

    void listViewInComboPopup()
    {
        // The pages dress their combo boxes this way; more items than fit
        // must scroll vertically only.
        DComboBox combo;
        QStringList items;
        // Forty long items: more than the popup can show and wider than the 80px combo.
        for (int i = 0; i < 40; ++i)
            items << QStringLiteral("Item %1 with a rather long text to not fit").arg(i);
        combo.addItems(items);
        // The combo takes ownership of the view through setView.
        auto *view = new DListView;
        combo.setView(view);
        // setView places the view inside the popup container, which becomes its parent widget.
        QWidget *popup = view->parentWidget();
        QVERIFY(popup);
        popup->setAttribute(Qt::WA_TranslucentBackground);
        popup->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
        view->setItemDelegate(new ItemDelegate); // lives as long as the program, as on the pages
        combo.resize(80, 24);
        combo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&combo));
        combo.showPopup();
        // QTRY_VERIFY keeps polling because the popup may not be visible yet when showPopup
        // returns.
        QTRY_VERIFY(view->isVisible());
        // A positive maximum means the list scrolls vertically; the horizontal bar must stay
        // hidden despite the long texts.
        QVERIFY(view->verticalScrollBar()->maximum() > 0);
        QVERIFY(!view->horizontalScrollBar()->isVisible());
        combo.hidePopup();
    }

    void delegateDrawsNoFocusFrame_data()
    {
        QTest::addColumn<bool>("focus");
        QTest::addColumn<bool>("selected");
        QTest::newRow("focused current item") << true << true;
        QTest::newRow("focused item") << true << false;
        QTest::newRow("plain item") << false << false;
    }
    void delegateDrawsNoFocusFrame()
    {
        QFETCH(bool, focus);
        QFETCH(bool, selected);
        QStringListModel model({"Bypass"});
        ProbeDelegate delegate;
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 100, 20);
        // State_Active so that the palette's active group applies.
        option.state = QStyle::State_Enabled | QStyle::State_Active;
        if (focus)
            option.state |= QStyle::State_HasFocus;
        if (selected)
            option.state |= QStyle::State_Selected;
        // Yellow and white are set so the test can see whether the delegate replaces them.
        option.palette.setColor(QPalette::Highlight, Qt::yellow);
        option.palette.setColor(QPalette::Text, Qt::white);
        QImage img(100, 20, QImage::Format_ARGB32);
        QPainter painter(&img);
        delegate.paint(&painter, option, model.index(0));
        QCOMPARE(delegate.focusFrames, 0);
        // In every state the base drawing sees black at alpha 90 as the highlight and opaque black
        // as the inactive text.
        QCOMPARE(delegate.highlight, QColor(0, 0, 0, 90));
        QCOMPARE(delegate.text, QColor(0, 0, 0));
    }
};

QTEST_MAIN(TestControls)
#include "tst_controls.moc"
