/*
 * Defines the shared mixer state: the channel records and settings start zeroed or empty, except
 * copyTarget, which starts at -1.
 */
#include "globals.h"

InputRecord inputRecords[kInputChannels] = {};
FxRecord fxRecords[kFxChannels] = {};
OutputRecord outputRecords[kOutputChannels] = {};

int currentChannel = 0;
int copyTarget = -1;
int lastScene = 0;
float mixGain[9] = {};
int mixToMain[9] = {};
int playDevice = 0;
int recordDevice = 0;
int footSwitch1 = 0;
int footSwitch2 = 0;
int mp3PlayMode = 0;
int deviceVariant = 0;
QByteArray sceneBuffer;
QByteArray fxDataBuffer;
QString networkIp;
QString networkPort;
QString appVersion;
QString appTitle;
QString buildDate;
