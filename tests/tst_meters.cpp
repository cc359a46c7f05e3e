#include <QtTest>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "meterpaint.h"
#include "newvumeter1.h"
#include "newvumeter2.h"
#include "vumeter2.h"

namespace {

// One interface over the three meter classes, so that every rule is tested
// on each of them from one table.
struct Meter
{
    std::unique_ptr<QWidget> widget;
    std::function<void(double)> setLeft, setRight, setMin, setMax;
    std::function<double()> left, right, min, max;
};

template <class T>
Meter make()
{
    auto *m = new T;
    Meter r;
    r.widget.reset(m);
    r.setLeft = [m](double v) { m->setLeftValue(v); };
    r.setRight = [m](double v) { m->setRightValue(v); };
    r.setMin = [m](double v) { m->setMinValue(v); };
    r.setMax = [m](double v) { m->setMaxValue(v); };
    r.left = [m] { return m->leftLevel(); };
    r.right = [m] { return m->rightLevel(); };
    r.min = [m] { return m->minLevel(); };
    r.max = [m] { return m->maxLevel(); };
    return r;
}

Meter makeMeter(const QString &kind)
{
    if (kind == "NewVumeter1")
        return make<NewVumeter1>();
    if (kind == "NewVumeter2")
        return make<NewVumeter2>();
    return make<Vumeter2>();
}

void addKinds()
{
    QTest::addColumn<QString>("kind");
}

// Probes take logical coordinates (100 x 540) and map them onto the image.
QRgb probe(const QImage &img, double x, double y)
{
    return img.pixel(int(x * img.width() / 100.0), int(y * img.height() / 540.0));
}

bool lit(QRgb c)
{
    return qMax(qRed(c), qGreen(c)) > 180;
}

bool covered(QRgb c)
{
    return qMax(qMax(qRed(c), qGreen(c)), qBlue(c)) < 110;
}

} // namespace

class TestMeters : public QObject
{
    Q_OBJECT
private slots:
    void defaults()
    {
        for (const QString kind : {"NewVumeter1", "NewVumeter2", "Vumeter2"}) {
            Meter m = makeMeter(kind);
            QCOMPARE(m.left(), 0.0);
            QCOMPARE(m.right(), 0.0);
            QCOMPARE(m.min(), 0.0);
            QCOMPARE(m.max(), 127.0);
            QCOMPARE(m.widget->sizeHint(), QSize(100, 540));
            QCOMPARE(m.widget->minimumSizeHint(), QSize(10, 54));
        }
    }

    void valueClamping_data()
    {
        addKinds();
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("stored");
        for (const char *kind : {"NewVumeter1", "NewVumeter2", "Vumeter2"}) {
            QTest::addRow("%s above", kind) << kind << 200.0 << 127.0;
            QTest::addRow("%s below", kind) << kind << -3.0 << 0.0;
            QTest::addRow("%s inside", kind) << kind << 63.5 << 63.5;
            QTest::addRow("%s at max", kind) << kind << 127.0 << 127.0;
        }
    }
    void valueClamping()
    {
        QFETCH(QString, kind);
        QFETCH(double, value);
        QFETCH(double, stored);
        Meter m = makeMeter(kind);
        m.setLeft(value);
        m.setRight(value);
        QCOMPARE(m.left(), stored);
        QCOMPARE(m.right(), stored);
    }

    void rangeOrdering_data()
    {
        addKinds();
        QTest::addColumn<bool>("setMinimum");
        QTest::addColumn<double>("bound");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        for (const char *kind : {"NewVumeter1", "NewVumeter2", "Vumeter2"}) {
            QTest::addRow("%s min above max swaps", kind) << kind << true << 200.0 << 127.0 << 200.0;
            QTest::addRow("%s max below min swaps", kind) << kind << false << -10.0 << -10.0 << 0.0;
            QTest::addRow("%s plain min", kind) << kind << true << 50.0 << 50.0 << 127.0;
            QTest::addRow("%s plain max", kind) << kind << false << 64.0 << 0.0 << 64.0;
        }
    }
    void rangeOrdering()
    {
        QFETCH(QString, kind);
        QFETCH(bool, setMinimum);
        QFETCH(double, bound);
        QFETCH(double, min);
        QFETCH(double, max);
        Meter m = makeMeter(kind);
        m.setLeft(100);
        if (setMinimum)
            m.setMin(bound);
        else
            m.setMax(bound);
        QCOMPARE(m.min(), min);
        QCOMPARE(m.max(), max);
        QCOMPARE(m.left(), 100.0); // bounds do not re-clamp the stored value
        m.setLeft(1000);
        QCOMPARE(m.left(), max);
    }

    void coverHeight_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("height");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("half") << 63.5 << 0.0 << 127.0 << 222.5;
        QTest::newRow("full") << 127.0 << 0.0 << 127.0 << 0.0;
        QTest::newRow("empty") << 0.0 << 0.0 << 127.0 << 445.0;
        QTest::newRow("shifted range") << 150.0 << 127.0 << 200.0 << 445.0 - 445.0 * 23.0 / 73.0;
        QTest::newRow("value above a later range") << 100.0 << 0.0 << 64.0 << 0.0;
        QTest::newRow("value below a later range") << 10.0 << 50.0 << 127.0 << 445.0;
        QTest::newRow("empty range") << 50.0 << 50.0 << 50.0 << 445.0;
        QTest::newRow("inverted range") << 50.0 << 60.0 << 40.0 << 445.0;
        QTest::newRow("nan value") << nan << 0.0 << 127.0 << 445.0;
        QTest::newRow("nan bound") << 10.0 << nan << 127.0 << 445.0;
        QTest::newRow("infinite span") << 0.0 << -inf << inf << 445.0;
    }
    void coverHeight()
    {
        QFETCH(double, value);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(double, height);
        const double h = MeterPaint::coverHeight(value, minimum, maximum, 445);
        QVERIFY2(std::fabs(h - height) < 1e-9, qPrintable(QString::number(h)));
    }

    // Logical probe points: the bars of NewVumeter1/2 run from y 15 to 460
    // (scale lines at 441, 411, ... 55 avoided), the Vumeter2 track 10..530.
    void pixels_data()
    {
        addKinds();
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("right");
        QTest::addColumn<QString>("expect"); // per probe: L lit, C covered
        const QSize full(100, 540), small(25, 120);
        // Probes: left bar at y 450, 340, 130, 30; then right bar the same.
        QTest::newRow("mono 0") << "NewVumeter1" << full << 0.0 << 0.0 << "CCCC";
        QTest::newRow("mono full") << "NewVumeter1" << full << 127.0 << 0.0 << "LLLL";
        QTest::newRow("mono half") << "NewVumeter1" << full << 63.5 << 0.0 << "LLCC";
        QTest::newRow("mono clamped above") << "NewVumeter1" << full << 500.0 << 0.0 << "LLLL";
        QTest::newRow("mono small") << "NewVumeter1" << small << 63.5 << 0.0 << "LLCC";
        QTest::newRow("stereo left only") << "NewVumeter2" << full << 127.0 << 0.0 << "LLLLCCCC";
        QTest::newRow("stereo right only") << "NewVumeter2" << full << 0.0 << 127.0 << "CCCCLLLL";
        QTest::newRow("stereo halves") << "NewVumeter2" << full << 63.5 << 63.5 << "LLCCLLCC";
        QTest::newRow("stereo small") << "NewVumeter2" << small << 127.0 << -5.0 << "LLLLCCCC";
        QTest::newRow("track 0") << "Vumeter2" << full << 0.0 << 127.0 << "CCCC";
        QTest::newRow("track full") << "Vumeter2" << full << 127.0 << 0.0 << "LLLL";
        QTest::newRow("track half") << "Vumeter2" << full << 63.5 << 127.0 << "LLCC";
        QTest::newRow("track strip size") << "Vumeter2" << QSize(16, 160) << 63.5 << 0.0 << "LLCC";
    }
    void pixels()
    {
        QFETCH(QString, kind);
        QFETCH(QSize, size);
        QFETCH(double, left);
        QFETCH(double, right);
        QFETCH(QString, expect);
        Meter m = makeMeter(kind);
        m.setLeft(left);
        m.setRight(right);
        m.widget->resize(size);
        const QImage img = m.widget->grab().toImage();
        const bool track = kind == "Vumeter2";
        const double ys[] = {450, 340, 130, 30};
        const double trackYs[] = {500, 400, 150, 40};
        const double xs[] = {kind == "NewVumeter2" ? 32.0 : 50.0, 65.0};
        for (int i = 0; i < expect.size(); ++i) {
            const double x = xs[i / 4];
            const double y = track ? trackYs[i % 4] : ys[i % 4];
            const QRgb c = probe(img, x, y);
            const bool wantLit = expect.at(i) == QLatin1Char('L');
            QVERIFY2(wantLit ? lit(c) : covered(c),
                     qPrintable(QString("probe %1 at (%2, %3): %4")
                                    .arg(i).arg(x).arg(y).arg(QColor(c).name())));
        }
    }

    void emptyRangePaintsCovered_data()
    {
        addKinds();
        QTest::newRow("NewVumeter1") << "NewVumeter1";
        QTest::newRow("NewVumeter2") << "NewVumeter2";
        QTest::newRow("Vumeter2") << "Vumeter2";
    }
    void emptyRangePaintsCovered()
    {
        QFETCH(QString, kind);
        Meter m = makeMeter(kind);
        m.setLeft(50);
        m.setRight(50);
        m.setMin(50);
        m.setMax(50);
        m.widget->resize(100, 540);
        const QImage img = m.widget->grab().toImage();
        const double y = kind == "Vumeter2" ? 500 : 450;
        QVERIFY(covered(probe(img, kind == "NewVumeter2" ? 32 : 50, y)));
        QVERIFY(covered(probe(img, kind == "NewVumeter2" ? 65 : 50, y)));
    }
};

QTEST_MAIN(TestMeters)
#include "tst_meters.moc"
