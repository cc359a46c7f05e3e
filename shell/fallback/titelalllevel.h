/*
 * A level header widget with an int-carrying enterInterface signal and a setLevelValue slot that
 * does nothing.
 */
#ifndef TITELALLLEVEL_H
#define TITELALLLEVEL_H
#include <QWidget>
class TitelAllLevel : public QWidget
{
    Q_OBJECT
public:
    explicit TitelAllLevel(QWidget *parent = nullptr) : QWidget(parent) {}
signals:
    void enterInterface(int);
public slots:
    void setLevelValue() {}
};
#endif
