#ifndef RECEIVEPARSERHOST_H
#define RECEIVEPARSERHOST_H

#include <QByteArray>

#include "statusblocks.h"

// What the receive parser asks of the window around it. The parser decides
// what a block means and updates the records; the host does everything the
// user sees and everything sent to the mixer. Tests implement it to record
// the actions.
class ReceiveParserHost
{
public:
    virtual ~ReceiveParserHost() = default;

    // Raw bytes for the mixer, outside the queue (the identity answer).
    virtual void writeRaw(const QByteArray &bytes) = 0;
    virtual void connectionConfirmed(bool logLine) = 0;
    virtual void disconnectReport() = 0;
    // The records now hold a full dump; collected: it came in pieces.
    virtual void dumpApplied(bool collected) = 0;
    // The dump being collected ran past its end (the mixer cut it short and
    // went on with other messages); nothing of it was taken.
    virtual void dumpOverrun() = 0;
    virtual void reread() = 0;
    virtual void sceneStored() = 0;
    // The records now hold the scene block sent from a file.
    virtual void sceneRecallDone() = 0;
    virtual void copyDone() = 0;
    // A copy waits for its acknowledgement: a late one copies nothing.
    virtual bool copyAwaited() const = 0;
    virtual void eqReset(int channel) = 0;
    virtual void fxDataApplied(int module) = 0;
    virtual void fxStored() = 0;
    virtual void dspReady() = 0;
    virtual void syncEntry(const StatusBlocks::SyncEntry &entry) = 0;
    // An MP3 status block; metersApplied: the records took its meters.
    virtual void mp3Status(const StatusBlocks::Mp3Status &status, bool metersApplied) = 0;
};

#endif // RECEIVEPARSERHOST_H
