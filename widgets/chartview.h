#ifndef CHARTVIEW_H
#define CHARTVIEW_H

#include <QColor>
#include <QImage>
#include <QList>
#include <QMetaType>
#include <QPainterPath>
#include <QPoint>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QVector>
#include <QWidget>
#include <QtGlobal>

class QPainter;

// The parameters the EQ graph draws: one channel's bands and cut filters.
// Passed and returned by value; 129 fields of 32 bits in this order.
struct EqCurveBlock
{
    float freq[31];    // Hz: centre of a peaking band, corner of a shelf
    float gain[31];    // dB
    float q[31];
    qint32 shape[31];  // 127 = shelf (band 0 low shelf, band 4 high shelf)
    float lowCutFreq;  // Hz
    float highCutFreq; // Hz
    qint32 lowCutType; // 0..9
    qint32 highCutType;
    qint32 bandCount;  // 0..31; -1 = nothing loaded
};
static_assert(sizeof(EqCurveBlock) == 129 * 4, "EqCurveBlock is 129 fields of 32 bits");

// One edit made with the mouse on the graph, sent with valueChange.
struct GEQ_Param
{
    float gain;  // dB
    float q;
    qint16 freq; // whole Hz
    qint16 band; // 0..30 a band, 100 low cut, 200 high cut
};
Q_DECLARE_METATYPE(GEQ_Param)

// The selected item, shared by every graph: -1 none, a band number,
// 100 the low-cut handle, 200 the high-cut handle.
extern int chartSelection;

class Chartview : public QWidget
{
    Q_OBJECT

public:
    explicit Chartview(QWidget *parent = nullptr);

    void setCurveBlock(EqCurveBlock block);
    EqCurveBlock curveBlock() const;
    void setLowCutType(int type);
    void setHighCutType(int type);
    void setBandShape(int band, int shape);

    int selectedItem() const;
    void selectItem(int item);
    void setSelectedFreq(float hz);
    void setSelectedGain(float db);
    void setSelectedQ(float value);
    // A cut filter's frequency (which 0 low cut, 1 high cut), limited to
    // 20..20000 Hz and truncated to whole Hz.
    void setCutFrequency(int which, float hz);
    void setCutHandlesEnabled(bool on);
    void setLowCutVisible(bool on);
    void setHighCutVisible(bool on);
    void setDrawEnabled(bool on);
    void setBypass(bool on);
    int setCutFromSlider(int which, int pos);
    int cutHandlePos(int which) const;

    // Responses in dB of one band and of one cut stage (analogue prototypes);
    // the arithmetic is EqResponse's.
    static float peakingResponse(double f, double f0, double q, double a);
    static float lowShelfResponse(double f, double f0, double q, double a);
    static float highShelfResponse(double f, double f0, double q, double a);
    static float highPassResponse(double f, double fc, double q);
    static float lowPassResponse(double f, double fc, double q);
    float cutResponse(double f) const;

    static double bandSampleFreq(int i);
    static double sumSampleFreq(int i);

signals:
    void valueChange(GEQ_Param param);
    void RangeChange();
    void selectChang(int item);
    void sizeChange();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    friend class TestChartview;

    // Geometry and curves
    void recomputeGeometry();
    bool hasPlot() const;
    void setCutStages(int type, int which);
    float bandResponse(int band, double f, double a) const;
    const float *bandResponses(int band);
    const float *cutResponses();
    void buildBandCurve(int band);
    void buildSumCurve();
    double xOfFreq(double f) const;
    double xOfLog(double lnF) const;
    double freqOfX(double x) const;
    double yOfDb(double g) const;

    // Drawing
    void initBandColours();
    void drawGrid();
    static void copyLayer(QImage &layer, const QImage &below);
    void redrawAll();
    void rebuildBaseLayer(int excluded);
    void redrawSelection();
    // The selection's layers when an item is selected, else everything.
    void redrawShown();
    void drawBandAreas(QImage &image, int count, int excluded);
    QPainterPath bandAreaPath() const;
    void buildSumPolylines();
    void drawSumCurve(QImage &image);
    bool bandHandleCentre(int band, float &x, double &y) const;
    bool cutHandleCentre(int which, float &x, double &y) const;
    void drawBandHandle(QPainter &p, int band, bool selected, int ringWidth);
    void drawCutHandle(QPainter &p, int which, bool selected, int ringWidth);
    void drawPlainHandles(QPainter &p, int count, int selected);
    QString infoText() const;
    void drawInfo(QPainter &p);
    void drawBypass(QPainter &p);

    // Interaction
    bool bandSelected() const;
    void setBandFreq(int band, int hz);
    void setCutFreq(int which, int hz);
    int hitTest(const QPointF &p);
    void growHitRect(const QRectF &r);
    void clearHits();
    void emitThenRedraw(const GEQ_Param &param);

    EqCurveBlock eqBlock;
    float widgetWidth = -1;
    float widgetHeight = -1;
    float marginLeft = 20;
    float marginRight = 10;
    float marginTop = 10;
    float marginBottom = 15;
    int dbTop = 12;
    int dbBottom = -24;
    float plotX = 0;
    float plotY = 0;
    float plotWidth = 0;
    float plotHeight = 0;
    int plotRight = 0;
    int plotBottom = 0;
    float xScale = 0;
    float yScale = 0;
    float zeroDbY = 0;
    QPointF infoPos;
    float lowCutStageQ[4] = {0, 0, 0, 0};
    float highCutStageQ[4] = {0, 0, 0, 0};
    int bandFreqMin = 20;
    int bandFreqMax = 20000;
    int lowCutMin = 20;
    int lowCutMax = 20000;
    int highCutMin = 20;
    int highCutMax = 20000;
    // Each band's response in dB at every sum sample from kFirstSample on
    // (band sample i is sum sample 3 i), kept until that band's frequency,
    // gain, Q or shape changes: a drag step then evaluates one band, not all.
    static const int kFirstSample = 24;
    static const int kSampleCount = 733;
    QVector<float> responseDb;
    float responseKey[31][4];
    bool responseValid[31] = {};
    // The cut filters' response at each sum sample the total curve takes,
    // kept until a cut frequency or type changes.
    static const int kFirstSumSample = 27;
    static const int kSumSampleCount = 717;
    QVector<float> cutDb;
    float cutKey[10];
    bool cutValid = false;
    // Strip widths for StripPainter: the pen's outline has more edges per
    // row than an area.
    static const int kAreaStripWidth = 128;
    static const int kCurveStripWidth = 64;
    QVector<QPointF> bandPoints;
    QVector<QPointF> sumPoints;

    QImage gridImage;
    QImage baseImage;
    QImage viewImage;
    QVector<QPolygonF> sumPolylines;
    QColor bandColour[31];
    QRectF bandRect[31];
    QRectF lowCutRect;
    QRectF highCutRect;
    bool drawEnabled = true;
    bool bypass = false;
    bool lowCutVisible = true;
    bool highCutVisible = true;
    int labelFontSize = 8;
    int labelWidth = 20;

    bool pressed = false;
    bool handleGrabbed = false;
    QPoint pressPos;
    float pressQ = 0;
    // The selected item's frequency and the band's level at the last press,
    // and the grabbed handle's centre less the press position: a left drag
    // moves the handle by the pointer's movement from the press.
    float pressFreq = 0;
    float pressGain = 0;
    QPointF grabOffset;
    // Set while valueChange is out: the move redraws once the page is done.
    bool redrawDeferred = false;
    bool cutHandlesEnabled = false;
    QList<int> hitCandidates;
    QRectF hitUnion;
};

#endif // CHARTVIEW_H
