/*
 * Tests the three meter widget classes: their default range and size hints, the clamping of
 * levels, the ordering of bounds, the static cover height, sampled pixels of grabbed pictures,
 * which paint events each kind of change causes, and whether the window's backing store matches an
 * independently drawn picture after many kinds of change. The Meter wrapper gives all three
 * classes one set of calls, so each data table drives every kind. ShownMeter places a meter in a
 * holder on a styled window and reads back the backing store. expectedPicture redraws panel and
 * bars from fixed logical geometry over a picture of a twin window that lacks the meter but got
 * the same change. The scale-two test runs this binary again as a child process with
 * QT_SCALE_FACTOR set, choosing the tests by name.
 */
#include <QtTest>

#include <QBackingStore>
#include <QPainter>
#include <QProcess>
#include <QScreen>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "meterbase.h"
#include "newvumeter1.h"
#include "newvumeter2.h"
#include "pixeldifference.h"
#include "vumeter2.h"

namespace {

// One interface over the three meter classes, so that every rule is tested
// on each of them from one table.
struct Meter
{
    // Owns the meter; the lambdas below capture the same raw pointer, so they are usable only
    // while this pointer still holds it.
    std::unique_ptr<MeterBase> widget;
    // Each forwards to the same-named member of the wrapped class, so one test body reads and
    // writes levels and bounds on any kind.
    std::function<void(double)> setLeft, setRight, setMin, setMax;
    std::function<double()> left, right, min, max;
};

// Hands the new widget to the unique_ptr before building the lambdas; make compiles only for
// classes that have all eight members called below.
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

// Any kind other than the two NewVumeter names yields a Vumeter2, so a misspelt kind quietly tests
// Vumeter2.
Meter makeMeter(const QString &kind)
{
    if (kind == "NewVumeter1")
        return make<NewVumeter1>();
    if (kind == "NewVumeter2")
        return make<NewVumeter2>();
    return make<Vumeter2>();
}

// Adds only the column; each data function then adds its own rows.
void addKinds()
{
    QTest::addColumn<QString>("kind");
}

// Probes take logical coordinates (100 x 540) and map them onto the image.
QRgb probe(const QImage &img, double x, double y)
{
    // Scales and truncates, e.g. logical (50, 450) on a 25 x 120 grab reads pixel (int(12.5),
    // int(100.0)) = (12, 100).
    return img.pixel(int(x * img.width() / 100.0), int(y * img.height() / 540.0));
}

bool lit(QRgb c)
{
    // Blue is not consulted: a probe counts as lit only when red or green is above 180.
    return qMax(qRed(c), qGreen(c)) > 180;
}

bool covered(QRgb c)
{
    // Every channel must be below 110, so a mid-bright pixel fails both lit and covered, and a
    // blurred edge probe fails the test.
    return qMax(qMax(qRed(c), qGreen(c)), qBlue(c)) < 110;
}

// Records every paint event in a window as it arrives: the widget's class
// and name, and the rectangle in the widget's coordinates.
class PaintLog : public QObject
{
public:
    // Installed on the application object, so paint events of every widget pass through
    // eventFilter before delivery.
    explicit PaintLog(QWidget *w)
        : window(w)
    {
        qApp->installEventFilter(this);
    }
    QStringList paints;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        auto *w = qobject_cast<QWidget *>(o);
        // Paint events of other top-level windows, such as the twin in screenShowsTheWholePaint,
        // are ignored.
        if (e->type() == QEvent::Paint && w && w->window() == window) {
            const QRect r = static_cast<QPaintEvent *>(e)->rect();
            // Rectangle in the receiving widget's coordinates, e.g. "meter 0,0 20x100"; paintOf
            // builds the same text so logs compare as plain strings.
            paints.append(QString("%1 %2,%3 %4x%5").arg(w->objectName()).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()));
        }
        // Returning false lets every event go on to its widget unchanged.
        return false;
    }

private:
    QWidget *window;
};

QString paintOf(const QString &name, const QRect &r)
{
    return QString("%1 %2,%3 %4x%5").arg(name).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// A meter in a plain holder on a window with a style-sheet background, as
// on the pages, shown on the screen.
struct ShownMeter
{
    QWidget host;
    QWidget *holder;
    Meter meter;
    // Holder sits at (4, 2) and is 6 larger each way; the meter sits at (3, 3) inside it. For size
    // 20 x 100 the holder is 26 x 106 ending at (30, 108) and the host is 34 x 110, leaving 4
    // pixels right and 2 below.
    explicit ShownMeter(const QString &kind, QSize size, bool showIt = true)
        : holder(new QWidget(&host))
        , meter(makeMeter(kind))
    {
        host.setObjectName("host");
        holder->setObjectName("holder");
        // Only the host is styled; the unstyled holder paints no background of its own.
        host.setStyleSheet("QWidget#host { background-color: rgb(40, 40, 40); }");
        holder->setGeometry(QRect(QPoint(4, 2), size + QSize(6, 6)));
        meter.widget->setObjectName("meter");
        // Reparented after construction because make creates the meter without a parent. The meter
        // member is declared after host, so its unique_ptr deletes the meter first, which takes it
        // out of holder's children before host deletes them.
        meter.widget->setParent(holder);
        meter.widget->setGeometry(QRect(QPoint(3, 3), size));
        host.resize(size + QSize(14, 10));
        // Passing false lets a caller hide or change the meter before the window first appears.
        if (showIt)
            showNow();
    }
    void showNow()
    {
        host.show();
        // QVERIFY returns from this helper on failure; the calling test keeps running but has
        // already been marked failed.
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        settle();
    }
    // Moves the holder, as a scroll area moves its contents.
    void scrollBy(QPoint delta) { holder->move(holder->pos() + delta); }
    static void settle()
    {
        // A fixed three rounds: updates posted by one round are painted in the next.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    // What the screen shows now: the window's backing store, in its own
    // pixels (a grab of the offscreen screen keeps only a quarter of them
    // at a scale of 2).
    QImage onScreen() const
    {
        // The backing store's device is a QImage on raster platforms; anything else yields a null
        // image, which fails the size comparisons. It holds device pixels, so at scale 2 it is
        // twice the host size, as scaled checks.
        const auto *shown = dynamic_cast<const QImage *>(host.backingStore()->paintDevice());
        return shown ? shown->convertToFormat(QImage::Format_RGB32) : QImage();
    }
};

// What the window shows of a meter of this kind at its levels, over what it
// shows without it (under), drawn here from the meters' geometry apart from
// their code: the panel pass, then the bar pass, in a logical window of
// 100 x 540.
QImage expectedPicture(const QImage &under, const ShownMeter &shown, const QString &kind)
{
    const MeterBase &m = *shown.meter.widget;
    // Drawing goes onto a copy of the window without the meter.
    QImage picture = under;
    // Point sizes as on the widget, not as on a grabbed picture.
    picture.setDotsPerMeterX(qRound(m.logicalDpiX() / 0.0254));
    // Metres from logical dpi at 0.0254 m per inch, e.g. 96 dpi gives 3780, so the 38-point
    // caption font gets the same pixel size as on the widget.
    picture.setDotsPerMeterY(qRound(m.logicalDpiY() / 0.0254));
    const bool track = kind == "Vumeter2", stereo = kind == "NewVumeter2";
    // Colours come from the dynamic properties set by noteColours and applyLook, not from the
    // meter's getters.
    const QColor bg = m.property("testColorBg").value<QColor>();
    const QRect place(m.mapTo(&shown.host, QPoint()), m.size());
    auto begin = [&](QPainter &p) {
        // Clip to where meter and holder overlap, so a meter pushed past the holder's edge (the
        // clipped change) draws nothing outside it.
        p.setClipRect(place & QRect(shown.holder->mapTo(&shown.host, QPoint()), shown.holder->size()));
        p.setViewport(place);
        // Logical 100 x 540 is stretched onto the meter's rectangle, with x and y scaled
        // separately.
        p.setWindow(0, 0, 100, 540);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(m.palette().brush(m.foregroundRole()), 1));
    };
    {
        QPainter p(&picture);
        begin(p);
        p.setPen(QPen(bg, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // Horizontal shading from x 85 to 95: lighter bg at the left end, plain bg at the right.
        QLinearGradient panel(QPointF(85, 250), QPointF(95, 250));
        panel.setColorAt(0, bg.lighter(166));
        panel.setColorAt(1, bg);
        p.setBrush(panel);
        const double r = track ? 5 : 3;
        // With RelativeSize the radii are percentages of half the width and height: 5 for the
        // track panel, 3 otherwise.
        p.drawRoundedRect(QRectF(10, 5, 80, 530), r, r, Qt::RelativeSize);
        if (!track) {
            p.setPen(QPen(QColor(210, 210, 210), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
            QFont font("Microsoft Yahei");
            font.setStyleHint(QFont::SansSerif);
            font.setPointSize(38);
            font.setWeight(57);
            // Resolving against the widget's font fills in every attribute this font leaves unset.
            p.setFont(font.resolve(m.font()));
            // The stereo caption box is taller and starts higher: y 465 to 535 against 475 to 525.
            p.drawText(stereo ? QRectF(20, 465, 60, 70) : QRectF(20, 475, 60, 50), Qt::AlignCenter, m.captionText());
        }
    }
    // The first painter ended with the block above; an image can have only one active painter, so
    // the bar pass needs a fresh one.
    QPainter p(&picture);
    begin(p);
    // Vertical gradient: high colour at the top, orange at 0.3, low colour from 0.5 to the bottom,
    // which is 500, or 520 for the track.
    QLinearGradient bars(QPointF(50, 0), QPointF(50, track ? 520 : 500));
    bars.setColorAt(0, m.property("testColorHigh").value<QColor>());
    bars.setColorAt(0.3, QColor(255, 180, 0));
    bars.setColorAt(0.5, m.property("testColorLow").value<QColor>());
    bars.setColorAt(1, m.property("testColorLow").value<QColor>());
    p.setBrush(bars);
    const double span = m.maxLevel() - m.minLevel();
    auto cover = [&](double v, double height) {
        // Dark cover height from the top; e.g. 63.5 in 0..127 with height 445 gives 445 - 222.5 =
        // 222.5. A span of zero or less covers the whole bar.
        return span > 0 ? height - height * (qBound(m.minLevel(), v, m.maxLevel()) - m.minLevel()) / span : height;
    };
    if (track) {
        // Track: a lit rounded bar, then a dark rounded cover from the top sized by the left level
        // only; the right level and scale lines are never drawn for it.
        p.drawRoundedRect(QRectF(20, 10, 60, 520), 5, 5, Qt::RelativeSize);
        p.setBrush(QColor(30, 30, 30));
        p.drawRoundedRect(QRectF(20, 10, 60, cover(m.leftLevel(), 520)), 5, 5, Qt::RelativeSize);
        return picture;
    }
    if (stereo) {
        p.drawRect(QRectF(17, 15, 31, 445));
        p.drawRect(QRectF(50, 15, 31, 445));
        // Alpha 225 leaves the gradient faintly visible through the cover.
        p.setBrush(QColor(40, 40, 40, 225));
        p.drawRect(QRectF(17, 15, 30, cover(m.leftLevel(), 445)));
        p.drawRect(QRectF(50, 15, 30, cover(m.rightLevel(), 445)));
    } else {
        p.drawRect(QRectF(17, 15, 65, 445));
        p.setBrush(QColor(40, 40, 40, 225));
        p.drawRect(QRectF(17, 15, 65, cover(m.leftLevel(), 445)));
    }
    p.setPen(QPen(QColor(20, 20, 20), 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    for (int k = 2; k <= 15; ++k) {
        // Integer division: k = 2 gives 500 - 59 = 441, k = 3 gives 411, k = 15 gives 55, the
        // lines the pixel probes avoid.
        const int y = 500 - (445 * k) / 15;
        if (stereo) {
            p.drawLine(21, y, 44, y);
            p.drawLine(52, y, 79, y);
        } else {
            p.drawLine(21, y, 79, y);
        }
    }
    return picture;
}

// The meter's colours as the test set them, for the expected picture.
void noteColours(MeterBase &m, const QColor &bg, const QColor &high, const QColor &low)
{
    // Stored as dynamic properties so expectedPicture can read the colours the test meant.
    m.setProperty("testColorBg", bg);
    m.setProperty("testColorHigh", high);
    m.setProperty("testColorLow", low);
}

// Changes what a meter's pictures depend on; false for other changes.
bool applyLook(MeterBase &m, const QString &change)
{
    // Colour changes record the new colour for the expected picture; range, palette, disabled and
    // caption change the meter only, since expectedPicture reads levels, range, palette and
    // caption from the meter itself.
    if (change == "colorBg") {
        m.setColorBg(QColor(90, 40, 120));
        m.setProperty("testColorBg", QColor(90, 40, 120));
    } else if (change == "translucent panel") {
        // An alpha of 100 lets what lies under the panel show through it.
        m.setColorBg(QColor(90, 40, 120, 100));
        m.setProperty("testColorBg", QColor(90, 40, 120, 100));
    } else if (change == "colorHigh") {
        m.setColorHigh(QColor(0, 0, 255));
        m.setProperty("testColorHigh", QColor(0, 0, 255));
    } else if (change == "colorLow") {
        m.setColorLow(QColor(0, 200, 200));
        m.setProperty("testColorLow", QColor(0, 200, 200));
    } else if (change == "range")
        m.setMaxValue(90);
    else if (change == "palette") {
        QPalette p = m.palette();
        p.setColor(QPalette::WindowText, QColor(250, 250, 0));
        m.setPalette(p);
    } else if (change == "disabled")
        m.setEnabled(false);
    else if (change == "caption")
        m.setText("A4");
    else
        return false;
    // False above means the change is not a look change, so applyChange goes on to the layout
    // changes.
    return true;
}

// Moves the meter partly out of its holder's right edge and lays a widget
// over the part the holder hides, as a page's side panel lies beside the
// overview's scrolled strips.
void clipBesideWidgetAbove(ShownMeter &shown)
{
    MeterBase &m = *shown.meter.widget;
    // At least 2 pixels go past the holder; e.g. width 33 gives 11, width 5 gives 2.
    const int hidden = qMax(2, m.width() / 3);
    // Right edge lands `hidden` pixels past the holder's right edge: a 33-wide meter in a 39-wide
    // holder goes to x 17, ending at 50.
    m.move(shown.holder->width() - m.width() + hidden, m.y());
    auto *beside = new QWidget(&shown.host); // later than the holder: drawn over it
    beside->setObjectName("beside");
    beside->setStyleSheet("QWidget#beside { background-color: rgb(70, 20, 20); }");
    beside->setAttribute(Qt::WA_StyledBackground);
    // Starts at the holder's right edge plus one, i.e. directly beside it, 8 wide and as tall as
    // the holder.
    beside->setGeometry(QRect(shown.holder->geometry().topRight() + QPoint(1, 0), QSize(8, shown.holder->height())));
    // Widened by the strip's width so the strip lies inside the window.
    shown.host.resize(shown.host.width() + 8, shown.host.height());
    beside->show();
    shown.settle();
}

// Changes whatever a meter's pictures depend on.
void applyChange(ShownMeter &shown, const QString &change)
{
    MeterBase &m = *shown.meter.widget;
    // Captured before the change so resize and the later geometries start from the original size.
    const QSize size = m.size();
    if (applyLook(m, change))
        return;
    if (change == "resize")
        m.resize(size + QSize(3, 17));
    else if (change == "moved")
        m.move(m.pos() + QPoint(3, 1));
    else if (change == "scrolled") // the meter stays put in a parent that moves
        shown.scrollBy(QPoint(-2, 3));
    else if (change == "holder style") // a gradient: what shows depends on the place
        shown.host.setStyleSheet("QWidget#host { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, "
                                 "stop: 0 rgb(0, 90, 160), stop: 1 rgb(160, 40, 0)); } QWidget { color: rgb(0, 255, 255); }");
    else if (change == "holder palette") {
        // The style sheet is cleared so that only the palette sets the host's window colour.
        shown.host.setStyleSheet(QString());
        QPalette p = shown.host.palette();
        p.setColor(QPalette::Window, QColor(0, 90, 160));
        shown.host.setPalette(p);
    } else if (change == "widget below") { // as a fader's scale under a strip meter, seen once shown again
        auto *below = new QWidget(shown.holder);
        // One pixel larger than the meter on every side, so it shows as a blue frame around it.
        below->setGeometry(QRect(QPoint(1, 1), size + QSize(2, 2)));
        below->setAutoFillBackground(true);
        QPalette p = below->palette();
        p.setColor(QPalette::Window, QColor(0, 90, 160));
        below->setPalette(p);
        below->stackUnder(&m);
        below->show();
        // The twin's meter is hidden, and must stay hidden so the twin shows only what lies under
        // it.
        if (m.isVisible()) {
            m.hide();
            shown.settle();
            m.show();
        }
    } else if (change == "clipped")
        clipBesideWidgetAbove(shown);
    else if (change == "many levels") { // more cover heights than a meter keeps the rows of
        // 1101 level pairs: left 0.05 to 110.05 in steps of 0.1, right 127 down to 17, each
        // painted before the next.
        for (int i = 0; i <= 1100; ++i) {
            m.setLeftValue(i / 10.0 + 0.05);
            m.setRightValue(127 - i / 10.0);
            QCoreApplication::processEvents();
        }
    } else if (change == "covered a while") { // by an opaque widget above it, as a popup would
        auto *cover = new QWidget(&shown.host);
        cover->setAutoFillBackground(true);
        QPalette p = cover->palette();
        p.setColor(QPalette::Window, QColor(200, 0, 200));
        cover->setPalette(p);
        // Half the meter's size, starting a quarter down its height, in host coordinates.
        cover->setGeometry(QRect(m.mapTo(&shown.host, QPoint(0, size.height() / 4)), size / 2));
        cover->show();
        shown.settle();
        // Levels 0, 7, ... 126 are set while covered, so the pictures painted then cannot be
        // trusted once the cover is hidden.
        for (int v = 0; v <= 127; v += 7) { // the levels that are compared once it is gone
            m.setLeftValue(v);
            m.setRightValue(127 - v);
            shown.settle();
        }
        cover->hide();
    } else if (change == "holder hidden and shown") {
        shown.holder->hide();
        shown.settle();
        shown.holder->show();
    }
}

} // namespace

class TestMeters : public QObject
{
    Q_OBJECT
private slots:
    void defaults()
    {
        // Every kind starts at level 0 in 0..127 with a 100 x 540 size hint and a 10 x 54 minimum.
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

    // Each kind stores values clamped to 0..127: 200 becomes 127, -3 becomes 0.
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

    // Setting one bound beyond the other swaps them: min 200 with max 127 leaves 127..200, and max
    // -10 with min 0 leaves -10..0.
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
        // The stored value is clamped only when next set: 1000 becomes the new max.
        QCOMPARE(m.left(), max);
    }

    // Expected: height minus height times the clamped value's share of the span, or the full
    // height when the span is empty, inverted or not finite. E.g. 150 in 127..200 gives 445 - 445
    // * 23 / 73, about 304.8.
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
        // 445 is the bar height used by the NewVumeter geometry.
        const double h = MeterBase::coverHeight(value, minimum, maximum, 445);
        QVERIFY2(std::fabs(h - height) < 1e-9, qPrintable(QString::number(h)));
    }

    // Logical probe points: the bars of NewVumeter1/2 run from y 15 to 460
    // (scale lines at 441, 411, ... 55 avoided), the Vumeter2 track 10..530.
    void pixels_data()
    {
        // Pictures come from grab(), not from the screen.
        addKinds();
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("right");
        // Four probes for mono and track meters; stereo adds four more on the right bar at x 65.
        QTest::addColumn<QString>("expect"); // per probe: L lit, C covered
        const QSize full(100, 540), small(25, 120);
        // Probes: left bar at y 450, 340, 130, 30; then right bar the same.
        QTest::newRow("mono 0") << "NewVumeter1" << full << 0.0 << 0.0 << "CCCC";
        QTest::newRow("mono full") << "NewVumeter1" << full << 127.0 << 0.0 << "LLLL";
        // 63.5 of 127 covers 222.5 of 445 from y 15, down to 237.5: y 450 and 340 are lit, 130 and
        // 30 covered.
        QTest::newRow("mono half") << "NewVumeter1" << full << 63.5 << 0.0 << "LLCC";
        QTest::newRow("mono clamped above") << "NewVumeter1" << full << 500.0 << 0.0 << "LLLL";
        QTest::newRow("mono small") << "NewVumeter1" << small << 63.5 << 0.0 << "LLCC";
        QTest::newRow("stereo left only") << "NewVumeter2" << full << 127.0 << 0.0 << "LLLLCCCC";
        QTest::newRow("stereo right only") << "NewVumeter2" << full << 0.0 << 127.0 << "CCCCLLLL";
        QTest::newRow("stereo halves") << "NewVumeter2" << full << 63.5 << 63.5 << "LLCCLLCC";
        QTest::newRow("stereo small") << "NewVumeter2" << small << 127.0 << -5.0 << "LLLLCCCC";
        QTest::newRow("track 0") << "Vumeter2" << full << 0.0 << 127.0 << "CCCC";
        QTest::newRow("track full") << "Vumeter2" << full << 127.0 << 0.0 << "LLLL";
        // The track's cover reaches 10 + 260 = 270: probes at 500 and 400 lit, 150 and 40 covered.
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
        // The stereo left bar spans x 17 to 48 and the right 50 to 81; mono and track are probed
        // at 50.
        const double xs[] = {kind == "NewVumeter2" ? 32.0 : 50.0, 65.0};
        for (int i = 0; i < expect.size(); ++i) {
            // i / 4 chooses the bar and i % 4 the height.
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
        // Min 50 then max 50 gives an empty range, which must paint the bars covered.
        m.setMin(50);
        m.setMax(50);
        m.widget->resize(100, 540);
        const QImage img = m.widget->grab().toImage();
        const double y = kind == "Vumeter2" ? 500 : 450;
        QVERIFY(covered(probe(img, kind == "NewVumeter2" ? 32 : 50, y)));
        QVERIFY(covered(probe(img, kind == "NewVumeter2" ? 65 : 50, y)));
    }

    // Only what changes on screen is repainted, the meter alone (nothing
    // under it): an unchanged level nothing, a changed level its own bar,
    // a new caption the whole meter at the next level update (changed or
    // not).
    void repaintsOnlyOnChange_data()
    {
        addKinds();
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("clipped");
        QTest::newRow("mono in the level bar") << "NewVumeter1" << QSize(20, 100) << false;
        QTest::newRow("stereo in the level bar") << "NewVumeter2" << QSize(30, 100) << false;
        QTest::newRow("track on a page") << "Vumeter2" << QSize(16, 160) << false;
        QTest::newRow("track in an overview strip") << "Vumeter2" << QSize(5, 160) << false;
        QTest::newRow("track full size") << "Vumeter2" << QSize(100, 540) << false;
        QTest::newRow("mono full size") << "NewVumeter1" << QSize(100, 540) << false;
        QTest::newRow("smallest mono") << "NewVumeter1" << QSize(10, 54) << false;
        QTest::newRow("smallest stereo") << "NewVumeter2" << QSize(10, 54) << false;
        QTest::newRow("odd mono") << "NewVumeter1" << QSize(11, 54) << false;
        QTest::newRow("track clipped by its holder") << "Vumeter2" << QSize(5, 160) << true;
        QTest::newRow("stereo clipped by its holder") << "NewVumeter2" << QSize(33, 116) << true;
    }
    void repaintsOnlyOnChange()
    {
        QFETCH(QString, kind);
        QFETCH(QSize, size);
        QFETCH(bool, clipped);
        ShownMeter shown(kind, size);
        MeterBase &m = *shown.meter.widget;
        if (clipped)
            clipBesideWidgetAbove(shown);
        // Each setter below gives a value the meter already has, so none of them may cause a
        // paint.
        const QColor panel = kind == "Vumeter2" ? QColor(60, 60, 60) : QColor(55, 55, 55);
        m.setLeftValue(40);
        m.setRightValue(40);
        shown.settle();
        // Created after settling, so paints from showing and the first levels are not logged.
        PaintLog log(&shown.host);

        m.setLeftValue(40);
        m.setRightValue(40);
        m.setColorBg(panel); // its own
        m.setColorHigh(Qt::red);
        m.setColorLow(QColor(80, 255, 0));
        m.setColorValue(Qt::blue); // stored, never drawn
        m.setValueDim(3);          // the same
        m.setMaxValue(127);
        m.setMinValue(0);
        m.setText(m.captionText());
        shown.settle();
        QCOMPARE(log.paints, QStringList());

        // Of the meter what its holder leaves visible.
        const QRect visible = m.rect() & QRect(m.mapFrom(shown.holder, QPoint(0, 0)), shown.holder->size());
        const QRect left = m.barUpdateRect(0);
        QVERIFY(!left.isEmpty());
        // A level change must repaint a bar region, not the whole meter.
        QVERIFY(left != m.rect());
        m.setLeftValue(90);
        shown.settle();
        // Exactly one event: the meter's left bar clipped to its visible part, with nothing under
        // it repainted.
        QCOMPARE(log.paints, QStringList{paintOf("meter", left & visible)});

        log.paints.clear();
        m.setRightValue(90);
        shown.settle();
        if (kind == "NewVumeter2") {
            const QRect right = m.barUpdateRect(1);
            QVERIFY(!right.isEmpty());
            QCOMPARE(log.paints, QStringList{paintOf("meter", right & visible)});
        } else {
            // Mono and track meters draw only the left level, so the right one repaints nothing.
            QCOMPARE(log.paints, QStringList()); // the right level is not drawn
        }

        log.paints.clear();
        m.setText("S1");
        shown.settle();
        QCOMPARE(log.paints, QStringList());
        // The level is unchanged, yet the pending caption makes this update repaint the meter
        // whole.
        m.setLeftValue(90);
        shown.settle();
        // The new face is drawn over one picture of the holder at the meter's place.
        const QRect place(m.mapTo(&shown.host, QPoint()), m.size());
        // Two events in this order: the visible meter, then the host at the meter's place in host
        // coordinates.
        QCOMPARE(log.paints, (QStringList{paintOf("meter", visible), paintOf("host", place)}));

        log.paints.clear();
        m.setMaxValue(100);
        shown.settle();
        // A range change repaints the visible meter whole.
        QCOMPARE(log.paints, QStringList{paintOf("meter", visible)});
    }

    // What the screen shows after level changes, each repainting its bar,
    // is what the meter's own geometry gives drawn whole over what lies
    // under it, also after whatever the pictures depend on has changed.
    void screenShowsTheWholePaint_data()
    {
        addKinds();
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("change");
        const struct { const char *kind; QSize size; } meters[] = {
            {"NewVumeter1", QSize(20, 100)}, {"NewVumeter1", QSize(100, 540)}, {"NewVumeter1", QSize(10, 54)},
            {"NewVumeter2", QSize(30, 100)}, {"NewVumeter2", QSize(57, 311)}, {"NewVumeter2", QSize(10, 54)},
            {"Vumeter2", QSize(16, 160)},    {"Vumeter2", QSize(100, 540)},   {"Vumeter2", QSize(33, 97)},
            // As in the main window: the level bar and the overview strips.
            {"NewVumeter1", QSize(22, 116)}, {"NewVumeter1", QSize(11, 54)}, {"NewVumeter2", QSize(33, 116)},
            {"NewVumeter2", QSize(32, 116)}, {"Vumeter2", QSize(5, 160)},
        };
        for (const auto &m : meters) {
            for (const char *change : {"none", "resize", "moved", "scrolled", "colorBg", "translucent panel", "colorHigh",
                                       "colorLow", "range", "palette", "holder style", "holder palette", "disabled",
                                       "caption", "widget below", "clipped", "holder hidden and shown", "many levels", "covered a while"})
                QTest::addRow("%s %dx%d %s", m.kind, m.size.width(), m.size.height(), change)
                    << m.kind << m.size << change;
        }
    }
    void screenShowsTheWholePaint()
    {
        QFETCH(QString, kind);
        QFETCH(QSize, size);
        QFETCH(QString, change);
        ShownMeter shown(kind, size);
        MeterBase &m = *shown.meter.widget;
        // Marks the colours the meters use here, for expectedPicture to draw with.
        noteColours(m, kind == "Vumeter2" ? QColor(60, 60, 60) : QColor(55, 55, 55), Qt::red, QColor(80, 255, 0));
        // Includes out-of-range levels (-4 and 300) that must be clamped, and pairs where left and
        // right differ.
        const double levels[][2] = {{127, 0}, {63.5, 127}, {1, 20}, {0, 0}, {100, 99}, {126.9, 0.1}, {33.3, 64}, {-4, 300}};
        auto walk = [&] {
            for (const auto &l : levels) {
                m.setLeftValue(l[0]);
                m.setRightValue(l[1]);
                shown.settle();
            }
        };
        // Walking before and after the change makes pictures painted before it stand on screen
        // unless the meter redraws them.
        walk();
        applyChange(shown, change);
        shown.settle();
        walk();
        // What lies under the meter: the same window without it.
        ShownMeter twin(kind, size, false);
        twin.meter.widget->hide();
        twin.showNow();
        applyChange(twin, change);
        twin.settle();
        // The twin took the same change, so the meters must sit alike for the two pictures to line
        // up.
        QCOMPARE(twin.meter.widget->geometry(), m.geometry());
        const QImage under = twin.host.grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Levels 0, 7, ... 126, with the right level mirrored, each compared after its own bar
        // repaint.
        for (int v = 0; v <= 127; v += 7) {
            m.setLeftValue(v);
            m.setRightValue(127 - v);
            shown.settle();
            const QImage screen = shown.onScreen();
            const QImage expected = expectedPicture(under, shown, kind);
            QCOMPARE(screen.size(), expected.size());
            // Images are saved only when METER_TEST_DUMP is set, to fixed paths that are
            // overwritten on each failure.
            if (screen != expected && qEnvironmentVariableIsSet("METER_TEST_DUMP")) {
                screen.save("/tmp/meter-screen.png");
                expected.save("/tmp/meter-expected.png");
            }
            QVERIFY2(screen == expected, qPrintable(QString("at %1: pixels differ within %2").arg(v).arg(describeDifference(screen, expected))));
        }
    }

    // The same at twice the pixels a unit (a high-density screen): the test
    // runs itself again with the scale factor set.
    void screenShowsTheWholePaintAtScaleTwo()
    {
        // In the child process the variable is set, so this test does not start another child.
        if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
            QSKIP("already scaled");
        QProcess self;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_SCALE_FACTOR", "2");
        self.setProcessEnvironment(env);
        self.setProcessChannelMode(QProcess::MergedChannels);
        // Test function names as arguments make the child run only those, including scaled, which
        // skips outside scale 2.
        self.start(QCoreApplication::applicationFilePath(), {"screenShowsTheWholePaint", "repaintsOnlyOnChange", "pixels", "scaled"});
        QVERIFY(self.waitForFinished(240000));
        // On failure shows the last 3000 bytes of the child's merged output.
        QVERIFY2(self.exitStatus() == QProcess::NormalExit && self.exitCode() == 0, self.readAll().right(3000).constData());
    }
    void scaled()
    {
        // Runs only in the scaled child, where it confirms a device pixel ratio of 2 and a backing
        // store in device pixels.
        if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
            QSKIP("run at scale 2 only");
        ShownMeter shown("Vumeter2", QSize(16, 160));
        QCOMPARE(shown.meter.widget->devicePixelRatioF(), 2.0);
        QCOMPARE(shown.onScreen().size(), shown.host.size() * 2);
    }
};

QTEST_MAIN(TestMeters)
#include "tst_meters.moc"
