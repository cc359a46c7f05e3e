#ifndef METERBASE_H
#define METERBASE_H

#include <QColor>
#include <QHash>
#include <QImage>
#include <QPointer>
#include <QRect>
#include <QRectF>
#include <QSharedPointer>
#include <QString>
#include <QVector>
#include <QWidget>

class MeterRow;
class QImage;
class QPainter;
class QRegion;

// What the three level meters share: their fields, setters and size hints,
// and the way they repaint. A meter repaints only when something it draws
// has changed, and a level change repaints only the rectangle of the bar it
// moves. That rectangle is an opaque child (MeterBars) that shows the
// unchanging face of the bars from a cached picture, so that a level change
// repaints neither the meter's panel nor its parents. The face is taken over
// the window's own rendering of what lies under the meter (its parents'
// style sheets, widgets below it), at the meter's place in its window, as
// gradients round by position; it is dropped when size, place, colours,
// range, palette or style change, when a parent moves, resizes, shows or
// hides, and when the window repaints next to the bars. No face is taken
// where a widget above covers the bars. What a bar shows at a level is kept
// too, for all meters whose bars look alike, so that a level seen before is
// copied, not drawn again. Where a row painter (MeterRow) lies over a row of
// meters, it paints those pictures for all of them as one widget. The
// subclasses say what they draw.
class MeterBase : public QWidget
{
    Q_OBJECT
public:
    ~MeterBase() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Read-only views for hosts and tests.
    double leftLevel() const { return leftValue; }
    double rightLevel() const { return rightValue; }
    double minLevel() const { return minValue; }
    double maxLevel() const { return maxValue; }
    QString captionText() const { return text; }
    // How many sets of level pictures the meters share at present.
    static int sharedRowSets();

    // Where a change of one bar's level is repainted (widget pixels).
    QRect barUpdateRect(int bar) const;
    // Whether that rectangle is repainted on its own, without the parents.
    bool barRepaintsAlone(int bar);

    // Paints the bars' rectangle onto its child (MeterBars).
    void paintBarOn(QWidget *child, const QRegion &region);
    // The row painter over the meter's bars, if one is set up.
    MeterRow *meterRow() const;

signals:
    void valueLChanged(double value);
    void valueRChanged(double value);

public slots:
    void setColorBg(QColor color);
    void setColorValue(QColor color);
    void setColorHigh(QColor color);
    void setColorLow(QColor color);
    void setValueDim(int dim);
    void setLeftValue(double value);
    void setRightValue(double value);
    void setMinValue(double value);
    void setMaxValue(double value);
    void setText(QString caption);

protected:
    MeterBase(const QColor &background, const QString &caption, double panelRoundness, QWidget *parent);

    // Drawing in the logical window (100 x 540), each on a fresh painter
    // set up as on the widget: the caption after the panel, then the bars
    // and over them the covers (and scale lines) for the given levels.
    void paintCaption(QPainter &painter) const;
    // Where the caption is centred; none by default.
    virtual QRectF captionRect() const { return QRectF(); }
    virtual void paintBars(QPainter &painter) const = 0;
    virtual void paintCovers(QPainter &painter, double left, double right) const = 0;
    virtual int barCount() const = 0;
    // The logical rectangle of a bar, which its cover and lines stay inside.
    virtual QRectF barArea(int bar) const = 0;

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *object, QEvent *event) override;

    // Fields shared by the three meters; the subclasses draw from them.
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
    friend class MeterRow;
    void setColour(QColor &field, const QColor &color);
    void setLevel(double &field, double value, int bar);
    void lookChanged();
    void repaintBar(int bar);
    void dropFace();
    bool faceFits() const;
    void buildFace();
    QImage renderBackdrop(const QPoint &offset);
    QImage renderFace(QImage &canvas, const QImage &backdrop, const QPoint &offset, const double *levels = nullptr) const;
    QRect shownPart() const;
    // Whether a widget painted after from (a later sibling of it or of one
    // of its parents, except the one named) overlaps windowRect (window
    // pixels): a picture of from alone would hide it.
    static bool coveredFromAbove(const QWidget *from, const QRect &windowRect, const QWidget *except = nullptr);
    void watchSurroundings();
    void watchWidgetsBelow(const QRect &windowRect);
    void unwatchSurroundings();
    void faceOutdated(bool whilePainting);
    void beginLogical(QPainter &painter, const QRect &viewport) const;
    // The bars from their level pictures, the meter's corner at origin in
    // the painter's pixels, where they meet region (the painter's pixels).
    void paintPictures(QPainter &painter, const QPoint &origin, const QRegion &region);

    const double roundness;
    bool captionPending = false;

    // The cached face: what lies under the meter, its panel, caption and
    // bars, at faceOffset in the window.
    bool faceValid = false;
    bool faceRefused = false; // no face can be had here
    bool outdatePending = false;
    bool wholePaintDue = true; // until the meter is first painted
    bool renderingBackdrop = false; // this meter paints nothing meanwhile
    static int backdropRenders;     // of any meter, under way
    QPoint faceOffset;
    QRect faceWindowRect; // the bars' child in window pixels
    QImage face;
    QWidget *barsChild = nullptr;
    QPointer<MeterRow> row; // paints the bars of a row of meters as one widget
    // What a single bar shows at every level seen, shared by the meters
    // whose bars look alike (see meterbase.cpp); for bars whose edges share
    // columns, also what those columns show at every pair of levels.
    struct RowSet;
    static constexpr int kSharedColumns = 2; // the slot of those columns
    const QImage &levelPicture(int slot, double left, double right);
    void joinRowSet(int bar, const QRect &bars, const QImage &atLow, const QImage &atHigh);
    static QImage &sharedCanvas(const QSize &atLeast);
    static QMultiHash<uint, QWeakPointer<RowSet>> &rowSetsInUse();
    QSharedPointer<RowSet> barRows[3]; // bars in the meter's pixels, and their shared columns
    // The parents up to the window and the widgets under the meter, whose
    // changes outdate the face.
    QVector<QPointer<QWidget>> watched;
};

#endif // METERBASE_H
