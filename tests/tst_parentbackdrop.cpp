#include <QtTest>

#include <QFrame>
#include <QProgressBar>
#include <QScreen>

#include "parentbackdrop.h"

namespace {

// A level bar segment as on the overview: a translucent progress bar in a
// holder, in a frame with a style-sheet background, shown on the screen.
struct Shown
{
    QWidget window;
    QFrame *frame;
    QFrame *holder;
    QProgressBar *bar;
    explicit Shown(const QString &holderSheet)
        : frame(new QFrame(&window))
        , holder(new QFrame(frame))
        , bar(new QProgressBar(holder))
    {
        window.setObjectName("window");
        window.setStyleSheet("QWidget#window { background-color: rgb(20, 60, 20); }");
        frame->setObjectName("frame");
        frame->setStyleSheet("QFrame#frame { background-color: rgb(40, 40, 40); border-top: 1px solid rgb(80, 80, 80); }");
        frame->setGeometry(5, 5, 40, 150);
        holder->setObjectName("holder");
        holder->setStyleSheet(holderSheet);
        holder->setGeometry(6, 4, 25, 140);
        bar->setStyleSheet("QProgressBar { border: 1px solid grey; border-top: 0px; background-color: rgba(0, 255, 0, 50); }"
                           "QProgressBar::chunk { background-color: rgb(0, 220, 0); }");
        bar->setOrientation(Qt::Vertical);
        bar->setTextVisible(false);
        bar->setRange(0, 90);
        bar->setGeometry(3, 2, 15, 130);
        window.resize(60, 170);
    }
    void show()
    {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        settle();
    }
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    QImage onScreen() const
    {
        return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    }
};

// Counts the paint events of the widgets a repaint of the bar could drag
// along.
struct PaintLog : QObject
{
    QStringList painted;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && o->isWidgetType() && !qobject_cast<QProgressBar *>(o))
            painted.append(o->objectName());
        return false;
    }
};

// Marks the time between two filters on the bar: one that runs before the
// backdrop's filter and one that runs after it, just before the bar paints.
struct BarPaintWindow : QObject
{
    bool *inside;
    bool value;
    BarPaintWindow(bool *flag, bool v) : inside(flag), value(v) {}
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            *inside = value;
        return false;
    }
};

// Counts the holder's paint events that come while the bar paints.
struct NestedPaints : QObject
{
    const bool *inside;
    int count = 0;
    explicit NestedPaints(const bool *flag) : inside(flag) {}
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && *inside)
            ++count;
        return false;
    }
};

} // namespace

class TestParentBackdrop : public QObject
{
    Q_OBJECT
private slots:
    // The holders of paintsAsQtDoes.
    void firstPaintTakesNoPicture_data() { paintsAsQtDoes_data(); }
    void firstPaintTakesNoPicture()
    {
        // The first paint draws the holder under the bar anyway: the
        // holder's picture is taken after it, and the bar is marked to
        // repaint alone only then.
        QFETCH(QString, holderSheet);
        QFETCH(bool, alone);
        Shown shown(holderSheet);
        bool inside = false;
        BarPaintWindow close(&inside, false);
        BarPaintWindow open(&inside, true);
        NestedPaints nested(&inside);
        shown.bar->installEventFilter(&close);
        ParentBackdrop backdrop(nullptr);
        backdrop.take(shown.bar);
        shown.bar->installEventFilter(&open);
        shown.holder->installEventFilter(&nested);
        int opaqueWhenPainted = -1;
        struct FirstPaint : QObject
        {
            int *opaque;
            explicit FirstPaint(int *o) : opaque(o) {}
            bool eventFilter(QObject *o, QEvent *e) override
            {
                if (e->type() == QEvent::Paint && *opaque < 0)
                    *opaque = static_cast<QWidget *>(o)->testAttribute(Qt::WA_OpaquePaintEvent);
                return false;
            }
        } firstPaint(&opaqueWhenPainted);
        shown.bar->installEventFilter(&firstPaint);
        shown.show();
        QCOMPARE(opaqueWhenPainted, 0);
        QCOMPARE(nested.count, 0);
        QCOMPARE(shown.bar->testAttribute(Qt::WA_OpaquePaintEvent), alone);
        // Later changes of value draw the picture, never the holder again.
        shown.bar->setValue(40);
        shown.settle();
        QCOMPARE(nested.count, 0);
    }

    // The screen shows what Qt's own painting of the same widgets shows, as
    // values and the holder's look change; a bar in a holder of one opaque
    // colour repaints alone, one in any other holder (a border, a gradient,
    // what is below showing through) with its parents, as before.
    void paintsAsQtDoes_data()
    {
        QTest::addColumn<QString>("holderSheet");
        QTest::addColumn<bool>("alone");
        QTest::newRow("opaque sheet") << "QFrame#holder { background-color: rgb(40, 40, 40); border: 0px; }" << true;
        QTest::newRow("sheet with a border") << "QFrame#holder { background-color: rgb(50, 30, 30); border: 2px solid rgb(90, 90, 0); }" << false;
        QTest::newRow("gradient sheet")
            << "QFrame#holder { background: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 rgb(10, 10, 90), stop:1 rgb(90, 10, 10)); }"
            << false;
        QTest::newRow("translucent sheet") << "QFrame#holder { background-color: rgba(200, 200, 200, 60); }" << false;
        QTest::newRow("no background") << "QFrame#holder { border: 0px; }" << false;
    }
    void paintsAsQtDoes()
    {
        QFETCH(QString, holderSheet);
        QFETCH(bool, alone);
        Shown shown(holderSheet);
        ParentBackdrop backdrop(nullptr);
        backdrop.take(shown.bar);
        shown.show();
        Shown plain(holderSheet);
        plain.show();

        PaintLog log;
        qApp->installEventFilter(&log);
        for (int value : {10, 45, 90, 0, 60}) {
            // The first change after the show settles what the holder paints.
            log.painted.clear();
            shown.bar->setValue(value);
            shown.settle();
            const QStringList painted = log.painted;
            plain.bar->setValue(value);
            plain.settle();
            if (value != 10) {
                if (alone)
                    QCOMPARE(painted.join(","), QString());
                else
                    QVERIFY2(painted.contains("holder"), qPrintable(painted.join(",") + QString(" opaque %1").arg(shown.bar->testAttribute(Qt::WA_OpaquePaintEvent))));
            }
            QVERIFY2(shown.onScreen() == plain.onScreen(), qPrintable(QString("value %1").arg(value)));
        }
        qApp->removeEventFilter(&log);

        // A new look of the holder is taken up.
        const QString other = QString(holderSheet).replace("rgb(40, 40, 40)", "rgb(0, 0, 120)");
        shown.holder->setStyleSheet(other);
        plain.holder->setStyleSheet(other);
        shown.settle();
        plain.settle();
        for (int value : {30, 70}) {
            shown.bar->setValue(value);
            plain.bar->setValue(value);
            shown.settle();
            plain.settle();
            QVERIFY2(shown.onScreen() == plain.onScreen(), qPrintable(QString("new look, value %1").arg(value)));
        }
    }
};

QTEST_MAIN(TestParentBackdrop)
#include "tst_parentbackdrop.moc"
