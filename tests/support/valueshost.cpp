/*
 * Turns each parser notification into one log line built from the records the parser has just
 * filled, and offers the same text builders as static functions, so that a test can write the
 * expected line from the fields it put into a message and compare the two.
 */
#include "valueshost.h"

#include "alldata.h"
#include "globals.h"
#include "markeddump.h"
#include "statusblocks.h"

// One line whether or not the answer began its read.
void ValuesHost::connectionConfirmed(bool) { log << QStringLiteral("confirmed"); }

// The layout is the dump size MarkedDump reports it took; the text of stillCollecting() follows it
// as the tail.
void ValuesHost::dumpApplied(bool) { log << dumpText(MarkedDump::layoutTaken(), stillCollecting()); }

void ValuesHost::fxDataApplied(int module)
{
    // A module outside 0..kFxChannels-1 has no record to read, so only its number is logged.
    if (module < 0 || module >= kFxChannels) {
        log << QStringLiteral("fx %1").arg(module);
        return;
    }
    // Module n is channel 34 + n (module 0 is channel 34); the block's first byte is dropped and
    // the preset is logged from the record instead.
    log << fxText(module, AllData::BuildFxDataBlock(34 + module).mid(1), fxRecords[module].presetId);
}

void ValuesHost::mp3Status(const StatusBlocks::Mp3Status &s, bool meters)
{
    // A block without meters logs none, and a missing folder or song logs a question mark.
    const QString m = meters ? metersText(inputRecords[0].meterLeft, outputRecords[9].meterLeft,
                                          outputRecords[9].meterRight)
                             : QStringLiteral("none");
    log << mp3Text(s.status, s.levelA, s.levelB, s.mode, s.fileCount, s.currentFile, s.elapsed, s.total,
                   s.hasFolder ? s.folder : QStringLiteral("?"), s.hasSong ? s.song : QStringLiteral("?"), m);
}

QString ValuesHost::mp3Text(int status, int levelA, int levelB, int mode, int files, int current, int elapsed,
                            int total, const QString &folder, const QString &song, const QString &meters)
{
    // The single-value arg calls fill %1 to %8; the last call fills the three lowest markers left,
    // so folder, song and meters land in %9, %10 and %11.
    return QStringLiteral("mp3 %1 levels %2/%3 mode %4 files %5/%6 time %7/%8 [%9] [%10] meters %11")
        .arg(status).arg(levelA).arg(levelB).arg(mode).arg(files).arg(current).arg(elapsed)
        .arg(status == 3 ? QStringLiteral("-") : QString::number(total)).arg(folder, song, meters);
}

QString ValuesHost::metersText(int first, int outLeft, int last)
{
    return QStringLiteral("%1,%2,%3").arg(first).arg(outLeft).arg(last);
}

QString ValuesHost::fxText(int module, const QByteArray &afterPreset, int preset)
{
    // The bytes appear as lowercase hex without separators, so 0A FF reads 0aff.
    return QStringLiteral("fx %1 %2 preset %3").arg(module).arg(QString::fromLatin1(afterPreset.toHex())).arg(preset);
}

QString ValuesHost::dumpText(int layout, const QString &tail)
{
    // Only the two known dump sizes get a name; any other size reads as neither layout.
    return (layout == kDumpSizeWithLinks ? QStringLiteral("dump larger")
            : layout == kDumpSizeWithoutLinks ? QStringLiteral("dump smaller")
                                              : QStringLiteral("dump in neither layout")) + tail;
}
