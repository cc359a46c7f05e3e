#ifndef GLOBALS_H
#define GLOBALS_H

#include <QByteArray>
#include <QString>

#include "records.h"

// The mixer state: process-wide, touched on the GUI thread only (the link's
// worker thread writes deviceVariant during the handshake and reads the
// network target when it connects).
extern InputRecord inputRecords[kInputChannels];
extern FxRecord fxRecords[kFxChannels];
extern OutputRecord outputRecords[kOutputChannels];

extern int currentChannel;
extern int copyTarget;
extern int lastScene;
extern float mixGain[9];
extern int mixToMain[9];
extern int playDevice;
extern int recordDevice;
extern int footSwitch1;
extern int footSwitch2;
extern int mp3PlayMode;
extern int deviceVariant;
extern QByteArray sceneBuffer;
extern QByteArray fxDataBuffer;
extern QString networkIp;
extern QString networkPort;
extern QString appVersion;
extern QString appTitle;
extern QString buildDate;

#endif // GLOBALS_H
