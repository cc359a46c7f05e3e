#ifndef INPUTSTRIPPAGE_H
#define INPUTSTRIPPAGE_H

#include <memory>

#include "fivebandpage.h"
#include "inputstrip.h"

class QAbstractSlider;
class QButtonGroup;
class QScrollArea;
class QSignalMapper;

// The mono, stereo and digital input pages: the five-band EQ page with the
// channel strip and dynamics of an InputStrip, whose slots are written here
// once. The gain and the gate are the pages' own: the digital input has
// neither.
class InputStripPage : public FiveBandPage
{
    Q_OBJECT

protected:
    using FiveBandPage::FiveBandPage;

    // Once the form is set up: the strip on the page's widgets, its
    // command pairs emitted as CommunicationWrite, with the switch group and
    // send mapper wired to allButtonSlot_SW.
    void setUpStrip(EqPage *eq, const InputStrip::Widgets &widgets, int *channel, bool *ready, bool linkable,
                    InputStrip::Hooks hooks, QScrollArea *scrollArea);
    // The strip first, then its group and mapper (they have no parent).
    void releaseStrip();
    void showSwitch(int id);
    void mapSendSlider(QAbstractSlider *slider, QSignalMapper *mapper, int id);

    std::unique_ptr<InputStrip> strip;
    QButtonGroup *switchGroup = nullptr;
    QSignalMapper *sendMapper = nullptr;

private slots:
    void allButtonSlot_SW(int num);
    void on_horizontalSlider_Pan_valueChanged(int value);
    void on_horizontalSlider_Start_time_valueChanged(int value);
    void on_horizontalSlider_release_valueChanged(int value);
    void on_horizontalSlider_Limiter_valueChanged(int value);
    void on_horizontalSlider_ratio_valueChanged(int value);
};

#endif // INPUTSTRIPPAGE_H
