/*
 * Declares an equaliser chart widget that only offers signals, together with the GEQ_Param struct
 * that those signals carry.
 */
#ifndef CHARTVIEW_H
#define CHARTVIEW_H
#include <QWidget>
#include <cstdint>
struct GEQ_Param { float gain; float q; uint16_t freq; uint16_t band; };
Q_DECLARE_METATYPE(GEQ_Param)
class Chartview : public QWidget
{
    Q_OBJECT
public:
    explicit Chartview(QWidget *parent = nullptr) : QWidget(parent) {}
signals:
    void valueChange(GEQ_Param);
    void selectChang(int);
    void sizeChange();
};
#endif
