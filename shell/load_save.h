#ifndef LOAD_SAVE_H
#define LOAD_SAVE_H

#include <QByteArray>
#include <QDialog>
#include <QPoint>

class QPushButton;

// The scene dialog: recall (mode 100) or store (mode 200) one of the mixer's
// 100 scene memories, or import/export a scene file.
class Load_Save : public QDialog
{
    Q_OBJECT

public:
    explicit Load_Save(QWidget *parent = nullptr);
    ~Load_Save() override;

    void setMode(int mode);
    void retranslate();
    QPushButton *modeButton(int i) const;
    int currentMode() const { return mode; }

signals:
    void CommunicationWrite(QByteArray, QByteArray);

private slots:
    void Mode(int id);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    bool dragging = false;
    QPoint dragOffset;
    int mode = 100;
    int highlightedScene = -1;
};

#endif // LOAD_SAVE_H
