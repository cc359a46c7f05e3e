// The memo of one drawing's pixels: it may only put them back over exactly
// the pixels, rectangle and key the drawing had.

#include <QtTest>

#include <QImage>
#include <QPainter>

#include "patchmemo.h"

namespace {

QImage backdrop()
{
    QImage image(64, 48, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 4, y * 5, (x ^ y) * 3));
    }
    return image;
}

PatchMemo::Key keyOf(double a, double b)
{
    PatchMemo::Key key;
    key.v[0] = a;
    key.v[1] = b;
    return key;
}

// A drawing that stays within the rectangle: an antialiased disc.
void drawDisc(QImage &image, const QRectF &disc)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::white);
    p.setBrush(QColor(170, 0, 127));
    p.drawEllipse(disc);
}

} // namespace

class TestPatchMemo : public QObject
{
    Q_OBJECT

private slots:
    void replay_data();
    void replay();
    void notKeptOutsideTheImage();
};

void TestPatchMemo::replay_data()
{
    QTest::addColumn<bool>("otherKey");
    QTest::addColumn<bool>("otherRect");
    QTest::addColumn<QPoint>("changedPixel"); // (-1, -1): none
    QTest::addColumn<bool>("otherFormat");
    QTest::addColumn<bool>("forgotten");
    QTest::addColumn<bool>("replayed");

    const QPoint none(-1, -1);
    QTest::newRow("same") << false << false << none << false << false << true;
    QTest::newRow("other key") << true << false << none << false << false << false;
    QTest::newRow("other rectangle") << false << true << none << false << false << false;
    QTest::newRow("pixel changed in a corner") << false << false << QPoint(30, 24) << false << false << false;
    QTest::newRow("pixel changed outside") << false << false << QPoint(31, 24) << false << false << true;
    QTest::newRow("other format") << false << false << none << true << false << false;
    QTest::newRow("forgotten") << false << false << none << false << true << false;
}

void TestPatchMemo::replay()
{
    QFETCH(bool, otherKey);
    QFETCH(bool, otherRect);
    QFETCH(QPoint, changedPixel);
    QFETCH(bool, otherFormat);
    QFETCH(bool, forgotten);
    QFETCH(bool, replayed);

    const QRect rect(10, 8, 21, 17);
    const QRectF disc(12.3, 10.6, 16, 12);
    QImage first = backdrop();
    PatchMemo memo;
    memo.begin(first, rect, keyOf(1, 2.5));
    drawDisc(first, disc);
    memo.end(first);
    if (forgotten)
        memo.forget();

    QImage again = backdrop();
    if (changedPixel.x() >= 0)
        again.setPixel(changedPixel, qRgb(1, 2, 3));
    if (otherFormat)
        again = again.convertToFormat(QImage::Format_RGB32);
    const QImage untouched = again;
    const bool done = memo.replay(again, otherRect ? rect.adjusted(0, 0, 1, 0) : rect,
                                  otherKey ? keyOf(1, 2.25) : keyOf(1, 2.5));
    QCOMPARE(done, replayed);
    if (!replayed) {
        QCOMPARE(again, untouched);
        return;
    }
    // Exactly what drawing again would have left.
    QImage drawn = untouched;
    drawDisc(drawn, disc);
    QCOMPARE(again, drawn);
}

void TestPatchMemo::notKeptOutsideTheImage()
{
    QImage image = backdrop();
    PatchMemo memo;
    const QRect past(50, 40, 20, 20);
    memo.begin(image, past, keyOf(3, 4));
    drawDisc(image, QRectF(52, 42, 10, 10));
    memo.end(image);
    QImage again = backdrop();
    QVERIFY(!memo.replay(again, past, keyOf(3, 4)));
}

QTEST_MAIN(TestPatchMemo)
#include "tst_patchmemo.moc"
