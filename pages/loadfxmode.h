#ifndef LOADFXMODE_H
#define LOADFXMODE_H

#include <QByteArray>
#include <QDialog>

class QCloseEvent;
class QHideEvent;
class QPushButton;
class QShowEvent;

namespace Ui {
class LoadFxMode;
}

// The effect preset dialog: recalls one of the 20 factory or 20 user presets
// into the effect module on show (currentChannel), or imports a 91-byte
// effect preset file into it. Every command leaves as a pair through
// CommunicationWrite; the effect page owns the dialog and runs it modally.
class LoadFxMode : public QDialog
{
    Q_OBJECT

public:
    explicit LoadFxMode(QWidget *parent = nullptr);
    ~LoadFxMode() override;

    // Marks the button of the module's current preset while the dialog is up.
    void highlightPreset();
    void retranslateView();

    // Index 0-19: factory preset index + 1; 20-39: user preset index - 19.
    QPushButton *presetButton(int i) const;
    int highlightedPreset() const { return highlighted; }
    bool isShown() const { return shown; }

signals:
    void CommunicationWrite(QByteArray, QByteArray);
    void updateEffData();
    void SetFxIDText();

private slots:
    void Mode(int i);
    void DownloadFromPC();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void import();

    Ui::LoadFxMode *ui;
    int highlighted;
    bool shown;
};

#endif // LOADFXMODE_H
