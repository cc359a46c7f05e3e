#ifndef LOAD_SAVE_H
#define LOAD_SAVE_H

#include <QByteArray>
#include <QDialog>
#include <QPoint>

class QMouseEvent;
class QPushButton;
class QShowEvent;

namespace Ui {
class Load_Save;
}

// The mixer's 100 scene memories and scene files on the PC. In recall mode
// (100) a scene button makes the mixer load that scene and the PC button
// sends a scene file to the mixer; in store mode (200) a scene button makes
// the mixer store its state there and the PC button writes the current state
// to a scene file. Commands leave as pairs through CommunicationWrite; the
// dialog closes itself after every button and never waits for the mixer.
class Load_Save : public QDialog
{
    Q_OBJECT
public:
    explicit Load_Save(QWidget *parent = nullptr);
    ~Load_Save() override;

    void setMode(int mode);
    void retranslate();
    // Index 0-99: the button of scene index + 1; 100: the PC button.
    QPushButton *modeButton(int i) const;

signals:
    void CommunicationWrite(QByteArray reply, QByteArray frame);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void Mode(int id);

private:
    // Store or recall of scene 1-100: one command pair for the link.
    void sendSceneCommand(int command, int scene);
    void importScene();
    void exportScene();

    Ui::Load_Save *ui;
    bool dragging;
    QPoint dragOffset;
    int mode;
    int highlightedScene;
};

#endif // LOAD_SAVE_H
