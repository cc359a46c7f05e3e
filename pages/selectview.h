#ifndef SELECTVIEW_H
#define SELECTVIEW_H

#include <QByteArray>
#include <QWidget>

namespace Ui {
class SelectView;
}

// The mixer overview page: one strip per channel. This is the page's
// interface for the main window; the strips' logic fills it in.
class SelectView : public QWidget
{
    Q_OBJECT

public:
    explicit SelectView(QWidget *parent = nullptr);
    ~SelectView() override;

    void refreshFromData();
    void updateMixLabels();
    void setLevelBarA(int level);
    void setLevelBarB(int level);

signals:
    void enterInterface(int);
    void CommunicationWrite(QByteArray, QByteArray);

public slots:
    void UpdateVumeter();
    void setSynchronized(int ch, int code, int d0, int d1, int d2, int d3, int d4);

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui::SelectView *ui = nullptr;
    int selectedOut = -1;
    bool ready = true;
};

#endif // SELECTVIEW_H
