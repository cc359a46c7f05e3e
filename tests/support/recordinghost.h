#ifndef RECORDINGHOST_H
#define RECORDINGHOST_H

#include <QStringList>

#include "receiveparserhost.h"

class ReceiveParser;

// A receive parser host that logs each action as one line of text, in the
// order the parser asks for them.
class RecordingHost : public ReceiveParserHost
{
public:
    QStringList log;
    // Set it to see whether a dump is still being collected when the
    // parser reports it done or overrun.
    ReceiveParser *parser = nullptr;
    // What copyAwaited() answers: a copy waits unless a test says not.
    bool copyWaits = true;

    void writeRaw(const QByteArray &bytes) override;
    void connectionConfirmed(bool logLine) override;
    void disconnectReport() override;
    void dumpApplied(bool collected) override;
    void dumpOverrun() override;
    void reread() override;
    void sceneStored() override;
    void sceneRecallDone() override;
    void copyDone() override;
    bool copyAwaited() const override;
    void eqReset(int channel) override;
    void fxDataApplied(int module) override;
    void fxStored() override;
    void dspReady() override;
    void syncEntry(const StatusBlocks::SyncEntry &e) override;
    void mp3Status(const StatusBlocks::Mp3Status &s, bool meters) override;

protected:
    // " still collecting" while the parser collects a dump, else empty.
    QString stillCollecting() const;
};

#endif // RECORDINGHOST_H
