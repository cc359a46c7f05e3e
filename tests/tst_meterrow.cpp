#include <QtTest>

#include <QLabel>
#include <QScreen>

#include <vector>

#include "meterbase.h"
#include "meterrow.h"
#include "newvumeter1.h"
#include "newvumeter2.h"
#include "pixeldifference.h"

namespace {

// A row of meters on one parent with a style-sheet background, as a group
// of the level bar: mono and stereo meters side by side, a few pixels apart,
// at odd and even places, with one row painter over them.
struct ShownRow
{
    QWidget host;
    QWidget *holder;
    std::vector<QPointer<MeterBase>> meters;
    MeterRow *row;

    explicit ShownRow(bool showIt = true)
        : holder(new QWidget(&host))
    {
        host.setObjectName("host");
        host.setStyleSheet("QWidget#host { background-color: rgb(40, 40, 40); }"
                           " QWidget#holder { background-color: rgb(46, 46, 50); }");
        holder->setObjectName("holder");
        holder->setAttribute(Qt::WA_StyledBackground);
        int x = 3;
        QVector<MeterBase *> list;
        for (int i = 0; i < 6; ++i) {
            MeterBase *m = i % 3 == 2 ? static_cast<MeterBase *>(new NewVumeter2(holder))
                                      : static_cast<MeterBase *>(new NewVumeter1(holder));
            const QSize size = i % 3 == 2 ? QSize(33, 116) : QSize(22, 116);
            m->setGeometry(QRect(QPoint(x, 4), size));
            m->setText(QString::number(i + 1));
            meters.emplace_back(m);
            list.append(m);
            x += size.width() + 2 + (i % 2);
        }
        row = new MeterRow(list, holder);
        holder->setGeometry(2, 3, x + 3, 126);
        host.resize(x + 10, 132);
        if (showIt)
            showNow();
    }
    void showNow()
    {
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        settle();
    }
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    // Each meter its own levels, shifted by the step.
    void setLevels(int step, bool settleAfter = true)
    {
        for (size_t i = 0; i < meters.size(); ++i) {
            if (!meters[i])
                continue;
            meters[i]->setLeftValue((step * 37 + int(i) * 11) % 128);
            meters[i]->setRightValue((step * 23 + int(i) * 7 + 5) % 128);
        }
        if (settleAfter)
            settle();
    }
    void walk(int from = 0)
    {
        for (int step = from; step < from + 4; ++step)
            setLevels(step);
    }
    QImage onScreen() const
    {
        return host.screen()->grabWindow(host.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    }
};

// Records every paint event under a window as it arrives: the widget and
// its rectangle in the window.
class PaintLog : public QObject
{
public:
    explicit PaintLog(QWidget *window)
        : top(window)
    {
        qApp->installEventFilter(this);
    }
    QList<QPair<QString, QRect>> paints;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        auto *w = qobject_cast<QWidget *>(o);
        if (e->type() == QEvent::Paint && w && w->window() == top)
            paints.append({w->objectName().isEmpty() ? QString(w->metaObject()->className()) : w->objectName(),
                           static_cast<QPaintEvent *>(e)->rect().translated(w->mapTo(top, QPoint()))});
        return false;
    }

private:
    QWidget *top;
};

// Changes the row as a host might, on the shown row and on its reference.
void applyChange(ShownRow &shown, const QString &change)
{
    MeterBase *second = shown.meters[1];
    if (change == "colorBg")
        second->setColorBg(QColor(90, 40, 120));
    else if (change == "caption")
        second->setText("A4");
    else if (change == "palette") {
        QPalette p = second->palette();
        p.setColor(QPalette::WindowText, QColor(250, 250, 0));
        second->setPalette(p);
    } else if (change == "resize")
        second->resize(second->size() + QSize(0, -9));
    else if (change == "moved")
        second->move(second->pos() + QPoint(0, 2));
    else if (change == "parent moved")
        shown.holder->move(shown.holder->pos() + QPoint(1, 1));
    else if (change == "parent style")
        shown.host.setStyleSheet("QWidget#host { background-color: rgb(40, 40, 40); }"
                                 " QWidget#holder { background-color: rgb(20, 60, 20); }");
    else if (change == "hidden")
        second->hide();
    else if (change == "taken out") {
        // Onto the window beside the row, where it paints itself.
        second->setParent(&shown.host);
        shown.host.resize(shown.host.width() + 30, shown.host.height());
        second->move(shown.host.width() - 28, 4);
        second->show();
    } else if (change == "destroyed")
        delete second;
}

} // namespace

class TestMeterRow : public QObject
{
    Q_OBJECT
private slots:
    // Once every meter of the row has its cached pictures, a level change
    // of any of them repaints the row alone, as one rectangle; an unchanged
    // level repaints nothing.
    void repaintsAsOneWidget()
    {
        ShownRow shown;
        shown.walk();
        QVERIFY(shown.row->isVisible());
        for (const auto &m : shown.meters)
            QVERIFY(shown.row->paints(m));
        const QRect rowRect(shown.row->mapTo(&shown.host, QPoint()), shown.row->size());
        // The row spans the bars of all its meters, and the mouse goes
        // through it to the meter beneath.
        for (const auto &m : shown.meters) {
            const QRect bars(m->mapTo(&shown.host, m->barUpdateRect(0).topLeft()), m->barUpdateRect(0).size());
            QVERIFY(rowRect.contains(bars));
            QCOMPARE(shown.host.childAt(bars.center()), static_cast<QWidget *>(m));
        }

        PaintLog log(&shown.host);
        shown.setLevels(3); // the levels of the last step again
        QCOMPARE(log.paints, (QList<QPair<QString, QRect>>()));
        shown.setLevels(4);
        QCOMPARE(log.paints, (QList<QPair<QString, QRect>>{{"qt_meter_row", rowRect}}));
        log.paints.clear();
        shown.meters[5]->setRightValue(shown.meters[5]->rightLevel() + 1); // a stereo meter's right bar
        shown.settle();
        QCOMPARE(log.paints, (QList<QPair<QString, QRect>>{{"qt_meter_row", rowRect}}));
    }

    // After whatever changes a meter of the row, its parent or their
    // places, the row shows what the meters painted whole show: the row is
    // put away and taken up again, and a meter taken out of it, hidden or
    // gone is left to itself.
    void matchesWholePaint_data()
    {
        QTest::addColumn<QString>("change");
        for (const char *change : {"none", "colorBg", "caption", "palette", "resize", "moved", "parent moved",
                                   "parent style", "hidden", "taken out", "destroyed"})
            QTest::newRow(change) << change;
    }
    void matchesWholePaint()
    {
        QFETCH(QString, change);
        ShownRow shown;
        shown.walk();
        QVERIFY(shown.row->isVisible());
        MeterBase *second = shown.meters[1];
        applyChange(shown, change);
        shown.settle();
        // Each change puts the row away at once: nothing it painted before
        // may stand over the meters' new looks. A caption shows with the
        // next level.
        if (change != "none" && change != "caption")
            QVERIFY(!shown.row->isVisible());
        shown.walk(10);
        QVERIFY(shown.row->isVisible());
        if (change == "taken out" || change == "hidden")
            QVERIFY(!shown.row->paints(second));
        const QImage screen = shown.onScreen();

        // The same row painted whole only: its levels are set while it is
        // hidden, so that no meter takes a face and the row is never used.
        ShownRow reference(false);
        for (int step = 0; step < 4; ++step)
            reference.setLevels(step, false);
        applyChange(reference, change);
        for (int step = 10; step < 14; ++step)
            reference.setLevels(step, false);
        reference.showNow();
        QVERIFY(!reference.row->isVisible());
        const QImage whole = reference.onScreen();
        QCOMPARE(screen.size(), whole.size());
        QVERIFY2(screen == whole, qPrintable(QString("pixels differ from a whole paint within %1").arg(describeDifference(screen, whole))));
    }

    // The row is not used where it would hide a widget: one among the
    // meters, one above the row's parent over it, or one above a meter's
    // bars (that meter keeps no face). The meters then paint their bars
    // themselves, and the screen still shows what a whole paint shows.
    void refusedWhereItWouldHide_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::newRow("widget among the meters") << "among";
        QTest::newRow("widget above the parent") << "above parent";
        QTest::newRow("widget above a meter") << "above meter";
    }
    void refusedWhereItWouldHide()
    {
        QFETCH(QString, setup);
        auto place = [&](ShownRow &row) {
            MeterBase *first = row.meters[0];
            QWidget *parent = setup == "above parent" ? static_cast<QWidget *>(&row.host) : row.holder;
            auto *label = new QLabel(parent);
            label->setObjectName("marker");
            label->setStyleSheet("QLabel#marker { background-color: rgb(200, 30, 30); }");
            const QPoint gap = row.holder->mapTo(parent, first->geometry().topRight() + QPoint(1, 40));
            label->setGeometry(QRect(gap, QSize(setup == "above meter" ? 6 : 2, 12)));
            if (setup == "above meter")
                label->move(label->pos() - QPoint(8, 0));
            if (setup == "among")
                label->lower(); // under the meters: only the row would hide it
            label->show();
        };
        ShownRow shown;
        place(shown);
        shown.settle();
        shown.walk();
        QVERIFY(!shown.row->isVisible());
        const QImage screen = shown.onScreen();

        ShownRow reference(false);
        place(reference);
        for (int step = 0; step < 4; ++step)
            reference.setLevels(step, false);
        reference.showNow();
        const QImage whole = reference.onScreen();
        QCOMPARE(screen.size(), whole.size());
        QVERIFY2(screen == whole, qPrintable(QString("pixels differ from a whole paint within %1").arg(describeDifference(screen, whole))));
    }
};

QTEST_MAIN(TestMeterRow)
#include "tst_meterrow.moc"
