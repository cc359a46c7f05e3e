#ifndef TITELALLLEVEL_H
#define TITELALLLEVEL_H

#include <QWidget>

class NewVumeter1;
class NewVumeter2;
class Ui_TitelAllLevel;

// The strip of 48 level meters across the top of the main window, in mixer
// order. A press on a meter asks for that channel's parameter page.
class TitelAllLevel : public QWidget
{
    Q_OBJECT
public:
    explicit TitelAllLevel(QWidget *parent = nullptr);
    ~TitelAllLevel() override;

signals:
    void enterInterface(int channel);

public slots:
    // Copies every channel's meter levels from the state records.
    void setLevelValue();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    NewVumeter1 *monoMeter(int channel) const;
    NewVumeter2 *stereoMeter(int channel) const;

    Ui_TitelAllLevel *ui;
};

#endif // TITELALLLEVEL_H
