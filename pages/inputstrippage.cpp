/*
 * Glue between the input pages and their InputStrip. setUpStrip builds the strip with a write hook
 * that re-emits each command pair as CommunicationWrite, then creates the switch group and send
 * mapper and has the strip wire them. The pan and compressor slider slots and the switch-id slot
 * only forward to the strip's edit and switchPressed. setUpStrip must run before any of these
 * slots fires.
 */
#include "inputstrippage.h"

#include <QButtonGroup>
#include <QSignalMapper>

void InputStripPage::setUpStrip(EqPage *eq, const InputStrip::Widgets &widgets, int *channel, bool *ready,
                                bool linkable, InputStrip::Hooks hooks, QScrollArea *scrollArea)
{
    // Whatever write hook the caller passed is replaced, so every input page's pairs leave through
    // this one signal.
    hooks.write = [this](const QByteArray &reply, const QByteArray &frame) { emit CommunicationWrite(reply, frame); };
    strip.reset(new InputStrip(this, eq, widgets, channel, ready, linkable, hooks));
    switchGroup = new QButtonGroup();
    sendMapper = new QSignalMapper();
    strip->setUpPage(switchGroup, sendMapper, scrollArea);
}

void InputStripPage::releaseStrip()
{
    strip.reset();
    delete switchGroup;
    delete sendMapper;
}

void InputStripPage::showSwitch(int id)
{
    strip->showSwitch(id);
}

void InputStripPage::mapSendSlider(QAbstractSlider *slider, QSignalMapper *mapper, int id)
{
    InputStrip::mapSendSlider(slider, mapper, id);
}

void InputStripPage::allButtonSlot_SW(int num)
{
    strip->switchPressed(num);
}

void InputStripPage::on_horizontalSlider_Pan_valueChanged(int value) { strip->edit(InputStrip::Pan, value); }
void InputStripPage::on_horizontalSlider_Start_time_valueChanged(int value) { strip->edit(InputStrip::CompAttack, value); }
void InputStripPage::on_horizontalSlider_release_valueChanged(int value) { strip->edit(InputStrip::CompRelease, value); }
void InputStripPage::on_horizontalSlider_Limiter_valueChanged(int value) { strip->edit(InputStrip::CompThreshold, value); }
void InputStripPage::on_horizontalSlider_ratio_valueChanged(int value) { strip->edit(InputStrip::CompRatio, value); }
