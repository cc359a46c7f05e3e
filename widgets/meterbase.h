#ifndef METERBASE_H
#define METERBASE_H

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <map>
#include <tuple>

class QPainter;

// What the three level meters share: their fields, setters and size hints,
// and their painting. A meter is opaque and paints every pixel of its
// rectangle from three pictures kept for its size and look, drawn over what
// its holder (the nearest parent that paints a background) shows at the
// meter's place, taken when the meter is shown, resized or moved in its
// window, or its look or its holder's changes:
//  - the face: panel, caption, the bars under their full covers, the scale;
//  - the lit bars: the same without covers;
//  - the bare bars: panel, caption and bars without covers or scale.
// A bar shows the face above its cover's lower edge and the lit bars below
// it; only the rows of that edge (and of a rounded cover's top, whose
// corners follow its height) are drawn afresh over the bare bars, once for
// each place and height, so every pixel is the one a plain paint gives.
// A setter that changes nothing repaints nothing; a level change repaints
// its own bar's rectangle.
class MeterBase : public QWidget
{
    Q_OBJECT
public:
    QSize sizeHint() const override { return QSize(100, 540); }
    QSize minimumSizeHint() const override { return QSize(10, 54); }

    // Read-only views for hosts and tests.
    double leftLevel() const { return leftValue; }
    double rightLevel() const { return rightValue; }
    double minLevel() const { return minValue; }
    double maxLevel() const { return maxValue; }
    QString captionText() const { return text; }

    // Where a change of one bar's level is repainted (widget pixels).
    QRect barUpdateRect(int bar) const;
    // Height of the unlit cover over a bar of height barHeight showing v.
    // The value is clamped into the range here because the range may have
    // changed after the value was stored; an empty or inverted range (or a
    // NaN) shows the bar fully covered.
    static double coverHeight(double v, double minValue, double maxValue, double barHeight);

    // What a kind of meter draws, in the logical window of 100 x 540.
    struct Design {
        double panelRoundness;
        QRectF caption; // null: no caption
        int bars;
        QRectF bar[2];   // the bars, lit from top to bottom
        QRectF cover[2]; // their covers at full height
        double trackRoundness; // of bars and covers; 0: plain rectangles
        QColor coverColour;
        double gradientEnd;
        int scaleSpans; // scale lines over the bars, one span a bar
        int span[2][2];
    };

signals:
    void valueLChanged(double value);
    void valueRChanged(double value);

public slots:
    void setColorBg(QColor color) { setColour(colorBg, color); }
    void setColorValue(QColor color) { colorValue = color; } // stored only: no drawing reads it
    void setColorHigh(QColor color) { setColour(colorHigh, color); }
    void setColorLow(QColor color) { setColour(colorLow, color); }
    void setValueDim(int dim) { valueDim = dim; } // stored only: no drawing reads it
    void setLeftValue(double value) { setLevel(leftValue, value, 0); }
    void setRightValue(double value) { setLevel(rightValue, value, 1); }
    void setMinValue(double value);
    void setMaxValue(double value);
    void setText(QString caption);

protected:
    MeterBase(const Design &design, const QColor &background, const QString &caption, QWidget *parent);

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

    // Fields shared by the three meters.
    double leftValue = 0;
    double rightValue = 0;
    double minValue = 0;
    double maxValue = 127;
    int valueDim = 15;
    QColor colorBg;
    QColor colorValue = QColor(255, 255, 255);
    QColor colorHigh = QColor(255, 0, 0);
    QColor colorMiddle = QColor(255, 180, 0);
    QColor colorLow = QColor(80, 255, 0);
    QColor colorText = QColor(210, 210, 210);
    QString text;

private:
    using KeptKey = std::tuple<int, int, int, int, double, double>;

    void setColour(QColor &field, const QColor &color);
    void setLevel(double &field, double value, int bar);
    void setRange(double low, double high);
    void dropPictures();
    void takePictures();
    void beginPicture(QPainter &painter, const QRect &area) const;
    void beginLogical(QPainter &painter) const;
    void paintCovers(QPainter &painter, bool full) const;
    QRectF coverAt(int bar) const;
    QRect rows(double top, double bottom) const;
    void blit(QPainter &painter, const QImage &picture, const QRect &part) const;
    void keepDrawn(QPainter &painter, const KeptKey &key, const QRect &part, const QRegion &painted);

    const Design &design;
    bool captionPending = false;
    QImage face, lit, bare;
    QColor picturePen; // the pen the pictures' covers were drawn with
    QPoint pictureOffset; // where in its window the meter was then
    // Rows drawn afresh, by their rectangle and the covers' heights.
    std::map<KeptKey, QImage> kept;
};

#endif // METERBASE_H
