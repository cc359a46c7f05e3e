/*
 * Tests the 48-meter level bar by writing level values into global records, calling setLevelValue
 * and reading the meters back. Channels 0–33 map to inputRecords, 34–37 to fxRecords and 38–47 to
 * outputRecords, through leftField and rightField. Channels 32–37, 46 and 47 are stereo
 * NewVumeter2 meters; the rest are NewVumeter1. init() zeroes every record first, because the
 * globals persist across rows. Pressing a meter must emit enterInterface once with its channel,
 * and pressing anything else must emit nothing.
 */
#include <QtTest>

#include <QLabel>
#include <QPushButton>

#include "globals.h"
#include "newvumeter1.h"
#include "newvumeter2.h"
#include "titelalllevel.h"

namespace {

// These eight channels match the eight NewVumeter2 instances counted in formBasics.
bool isStereo(int ch)
{
    return (ch >= 32 && ch <= 37) || ch == 46 || ch == 47;
}

// Meters are found by the name widget_LEV_<channel>; the result is null if no such meter exists.
QWidget *meterOf(TitelAllLevel &bar, int ch)
{
    return bar.findChild<QWidget *>(QStringLiteral("widget_LEV_%1").arg(ch));
}

// Returns a reference into the global records. For example, channel 39 maps to outputRecords[1]
// and channel 36 to fxRecords[2]. The function does no bounds check, so ch must be 0–47.
int &leftField(int ch)
{
    if (ch < 34)
        return inputRecords[ch].meterLeft;
    if (ch < 38)
        return fxRecords[ch - 34].meterLeft;
    return outputRecords[ch - 38].meterLeft;
}

int &rightField(int ch)
{
    if (ch < 34)
        return inputRecords[ch].meterRight;
    if (ch < 38)
        return fxRecords[ch - 34].meterRight;
    return outputRecords[ch - 38].meterRight;
}

// The event is aimed at the widget's centre. A release carries no held buttons, while every other
// type carries the button. sendEvent delivers directly, so the bar need not be shown.
void sendMouse(QWidget *w, QEvent::Type type, Qt::MouseButton button)
{
    const QPointF pos(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent ev(type, pos, w->mapToGlobal(pos.toPoint()), button,
                   type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button),
                   Qt::NoModifier);
    QApplication::sendEvent(w, &ev);
}

} // namespace

class TestLevelBar : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test function and data row, so values written by one row never reach the
    // next.
    void init()
    {
        for (int ch = 0; ch < 48; ++ch)
            leftField(ch) = rightField(ch) = 0;
    }

    void meterKindsAndCaptions_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<QString>("caption");
        for (int ch = 0; ch < 32; ++ch)
            QTest::addRow("input %d", ch + 1) << ch << QString::number(ch + 1);
        QTest::newRow("digital") << 32 << "D";
        QTest::newRow("stereo") << 33 << "S";
        for (int i = 1; i <= 4; ++i)
            QTest::addRow("fx %d", i) << 33 + i << QString::number(i);
        for (int i = 1; i <= 4; ++i)
            QTest::addRow("sub %d", i) << 37 + i << QStringLiteral("S%1").arg(i);
        for (int i = 1; i <= 4; ++i)
            QTest::addRow("aux %d", i) << 41 + i << QStringLiteral("A%1").arg(i);
        QTest::newRow("aux 5/6") << 46 << "56";
        QTest::newRow("main") << 47 << "M";
    }
    void meterKindsAndCaptions()
    {
        QFETCH(int, channel);
        QFETCH(QString, caption);
        TitelAllLevel bar;
        QWidget *w = meterOf(bar, channel);
        QVERIFY(w);
        // Each channel's meter class follows isStereo; the captions and zero starting levels are
        // checked either way.
        if (isStereo(channel)) {
            auto *m = qobject_cast<NewVumeter2 *>(w);
            QVERIFY(m);
            QCOMPARE(m->captionText(), caption);
            QCOMPARE(m->leftLevel(), 0.0);
        } else {
            auto *m = qobject_cast<NewVumeter1 *>(w);
            QVERIFY(m);
            QCOMPARE(m->captionText(), caption);
            QCOMPARE(m->leftLevel(), 0.0);
        }
    }

    void formBasics()
    {
        TitelAllLevel bar;
        QCOMPARE(bar.objectName(), QStringLiteral("TitelAllLevel"));
        QCOMPARE(bar.size(), QSize(1306, 135));
        QCOMPARE(bar.findChildren<NewVumeter1 *>().size(), 40);
        QCOMPARE(bar.findChildren<NewVumeter2 *>().size(), 8);
        QStringList labels;
        for (const char *name : {"label_T_CH3", "label_T_CH3_2", "label_T_CH3_3"}) {
            auto *label = bar.findChild<QLabel *>(name);
            QVERIFY(label);
            labels << label->text();
        }
        QCOMPARE(labels, QStringList({"IN", "FX", "OUT"}));
        // Mixer order on screen: main before the groups, aux 5/6 last.
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        // Each listed meter must lie strictly left of the next one on screen.
        const int order[] = {0, 31, 32, 33, 34, 37, 47, 38, 41, 42, 45, 46};
        for (size_t i = 1; i < sizeof order / sizeof *order; ++i)
            QVERIFY2(meterOf(bar, order[i - 1])->x() < meterOf(bar, order[i])->x(),
                     qPrintable(QString("%1 before %2").arg(order[i - 1]).arg(order[i])));
    }

    void levelsFromRecords()
    {
        // Distinct levels per channel and side catch any crossed mapping.
        for (int ch = 0; ch < 48; ++ch) {
            // Odd values go to the left side and even values to the right, e.g. channel 5 gets 11
            // and 12.
            leftField(ch) = ch * 2 + 1;
            rightField(ch) = ch * 2 + 2;
        }
        TitelAllLevel bar;
        // The meters read the records only when setLevelValue runs.
        bar.setLevelValue();
        for (int ch = 0; ch < 48; ++ch) {
            const QByteArray where = QByteArray::number(ch);
            QWidget *w = meterOf(bar, ch);
            if (isStereo(ch)) {
                auto *m = qobject_cast<NewVumeter2 *>(w);
                QVERIFY2(m, where);
                QVERIFY2(m->leftLevel() == ch * 2 + 1, where);
                QVERIFY2(m->rightLevel() == ch * 2 + 2, where);
            } else {
                auto *m = qobject_cast<NewVumeter1 *>(w);
                QVERIFY2(m, where);
                QVERIFY2(m->leftLevel() == ch * 2 + 1, where);
                QVERIFY2(m->rightLevel() == 0, where); // mono meters take the left level only
            }
        }
        // The examples by caption: "S2" shows output record 1, effect "3" record 2.
        QCOMPARE(qobject_cast<NewVumeter1 *>(meterOf(bar, 39))->leftLevel(),
                 double(outputRecords[1].meterLeft));
        QCOMPARE(qobject_cast<NewVumeter2 *>(meterOf(bar, 36))->rightLevel(),
                 double(fxRecords[2].meterRight));
    }

    void levelsClamped_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<double>("shown");
        // The shown level is limited to 0–127. INT_MAX and INT_MIN are included to check that the
        // extremes still land on the bounds.
        QTest::newRow("above") << 200 << 127.0;
        QTest::newRow("huge") << 0x7fffffff << 127.0;
        QTest::newRow("negative") << -5 << 0.0;
        QTest::newRow("most negative") << int(0x80000000) << 0.0;
        QTest::newRow("zero") << 0 << 0.0;
    }
    void levelsClamped()
    {
        QFETCH(int, level);
        QFETCH(double, shown);
        for (int ch = 0; ch < 48; ++ch)
            leftField(ch) = rightField(ch) = level;
        TitelAllLevel bar;
        bar.setLevelValue();
        for (int ch = 0; ch < 48; ++ch) {
            if (isStereo(ch)) {
                auto *m = qobject_cast<NewVumeter2 *>(meterOf(bar, ch));
                QCOMPARE(m->leftLevel(), shown);
                QCOMPARE(m->rightLevel(), shown);
            } else {
                QCOMPARE(qobject_cast<NewVumeter1 *>(meterOf(bar, ch))->leftLevel(), shown);
            }
        }
    }

    void pressEmitsChannel_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("button");
        // Every channel is pressed with the left button, plus a few rows with other buttons.
        for (int ch = 0; ch < 48; ++ch)
            QTest::addRow("left on %d", ch) << ch << int(Qt::LeftButton);
        QTest::newRow("right on 0") << 0 << int(Qt::RightButton);
        QTest::newRow("middle on 47") << 47 << int(Qt::MiddleButton);
        QTest::newRow("right on 46") << 46 << int(Qt::RightButton);
    }
    void pressEmitsChannel()
    {
        QFETCH(int, channel);
        QFETCH(int, button);
        TitelAllLevel bar;
        QSignalSpy spy(&bar, &TitelAllLevel::enterInterface);
        QWidget *meter = meterOf(bar, channel);
        sendMouse(meter, QEvent::MouseButtonPress, Qt::MouseButton(button));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().toInt(), channel);
        // Only the press emits. The release, move and double-click that follow must leave the
        // count at 1.
        sendMouse(meter, QEvent::MouseButtonRelease, Qt::MouseButton(button));
        sendMouse(meter, QEvent::MouseMove, Qt::NoButton);
        sendMouse(meter, QEvent::MouseButtonDblClick, Qt::MouseButton(button));
        QCOMPARE(spy.count(), 1);
    }

    void pressElsewhereEmitsNothing_data()
    {
        QTest::addColumn<QString>("name");
        // Presses on labels, the button, the separator, the spacer and the background must not
        // emit.
        QTest::newRow("IN label") << "label_T_CH3";
        QTest::newRow("OUT label") << "label_T_CH3_3";
        QTest::newRow("button") << "pushButton";
        QTest::newRow("separator") << "line";
        QTest::newRow("spacer") << "widget_1";
        QTest::newRow("background") << "widget";
    }
    void pressElsewhereEmitsNothing()
    {
        QFETCH(QString, name);
        TitelAllLevel bar;
        QSignalSpy spy(&bar, &TitelAllLevel::enterInterface);
        QWidget *w = bar.findChild<QWidget *>(name);
        QVERIFY(w);
        sendMouse(w, QEvent::MouseButtonPress, Qt::LeftButton);
        QCOMPARE(spy.count(), 0);
    }

    void realClickOnShownBar()
    {
        TitelAllLevel bar;
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QSignalSpy spy(&bar, &TitelAllLevel::enterInterface);
        QWidget *main = meterOf(bar, 47);
        // mouseClick sends a press and a release through a shown window, which should produce
        // exactly one signal.
        QTest::mouseClick(main, Qt::LeftButton, Qt::NoModifier, main->rect().center());
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().toInt(), 47);
    }
};

QTEST_MAIN(TestLevelBar)
#include "tst_levelbar.moc"
