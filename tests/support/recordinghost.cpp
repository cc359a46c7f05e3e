/*
 * Logs every parser notification as one text line, so a test can compare the order of actions with
 * an expected list.
 */
#include "recordinghost.h"

#include "receiveparser.h"

void RecordingHost::writeRaw(const QByteArray &bytes)
{
    // Bytes appear as lowercase hex, so 0x0A 0xFF log "write 0aff".
    log << QStringLiteral("write ") + QString::fromLatin1(bytes.toHex());
}

void RecordingHost::connectionConfirmed(bool logLine)
{
    log << (logLine ? QStringLiteral("confirmed log") : QStringLiteral("confirmed"));
}

void RecordingHost::disconnectReport() { log << QStringLiteral("disconnect"); }

QString RecordingHost::stillCollecting() const
{
    // Without a parser the suffix stays empty.
    return parser && parser->collectingDump() ? QStringLiteral(" still collecting") : QString();
}

void RecordingHost::dumpApplied(bool collected)
{
    // Nothing of the dump may be left when its notice opens.
    log << (collected ? QStringLiteral("dump collected") : QStringLiteral("dump")) + stillCollecting();
}

void RecordingHost::dumpOverrun() { log << QStringLiteral("dump overrun") + stillCollecting(); }

void RecordingHost::reread() { log << QStringLiteral("reread"); }
void RecordingHost::sceneStored() { log << QStringLiteral("scene stored"); }
void RecordingHost::sceneRecallDone() { log << QStringLiteral("scene done"); }
void RecordingHost::copyDone() { log << QStringLiteral("copy done"); }
// Answers what the test set in copyWaits.
bool RecordingHost::copyAwaited() const { return copyWaits; }
void RecordingHost::eqReset(int channel) { log << QStringLiteral("eq reset %1").arg(channel); }
void RecordingHost::fxDataApplied(int module) { log << QStringLiteral("fx data %1").arg(module); }
void RecordingHost::fxStored() { log << QStringLiteral("fx stored"); }
void RecordingHost::dspReady() { log << QStringLiteral("dsp ready"); }

void RecordingHost::syncEntry(const StatusBlocks::SyncEntry &e)
{
    // Logs the channel, the code and all five data values, so any field that differs shows in the
    // log.
    log << QStringLiteral("sync %1 %2 %3 %4 %5 %6 %7")
               .arg(e.channel).arg(e.code).arg(e.d[0]).arg(e.d[1]).arg(e.d[2]).arg(e.d[3]).arg(e.d[4]);
}

void RecordingHost::mp3Status(const StatusBlocks::Mp3Status &s, bool meters)
{
    // A status of 3 with meters logs "mp3 3 meters".
    log << QStringLiteral("mp3 %1%2").arg(s.status).arg(meters ? QStringLiteral(" meters") : QString());
}
