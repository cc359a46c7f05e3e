#ifndef VUMETER2_H
#define VUMETER2_H

#include <QColor>
#include <QString>
#include <QWidget>

// Rounded single-track level meter without caption (strip meters of the
// pages). Draws the left value only; levels 0..127 by default, the value
// setters clamp into the range.
class Vumeter2 : public QWidget
{
    Q_OBJECT
public:
    explicit Vumeter2(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Read-only views for hosts and tests.
    double leftLevel() const { return leftValue; }
    double rightLevel() const { return rightValue; }
    double minLevel() const { return minValue; }
    double maxLevel() const { return maxValue; }
    QString captionText() const { return text; }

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
    void paintEvent(QPaintEvent *event) override;

private:
    double leftValue = 0;
    double rightValue = 0;
    double minValue = 0;
    double maxValue = 127;
    int valueDim = 15;
    QColor colorBg = QColor(60, 60, 60);
    QColor colorValue = QColor(255, 255, 255);
    QColor colorHigh = QColor(255, 0, 0);
    QColor colorMiddle = QColor(255, 180, 0);
    QColor colorLow = QColor(80, 255, 0);
    QColor colorText = QColor(210, 210, 210);
    QString text = QStringLiteral("Text");
};

#endif // VUMETER2_H
