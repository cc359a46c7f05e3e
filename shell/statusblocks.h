#ifndef STATUSBLOCKS_H
#define STATUSBLOCKS_H

#include <QByteArray>
#include <QString>
#include <QVector>

// Decoders of the three structured messages the mixer sends: the sync list
// (changes made on the mixer itself), the effect module data that follow an
// effect preset recall, and the MP3 status block with the meters. The bytes
// are untrusted: only what is wholly present is decoded, the rest skipped.
class StatusBlocks
{
public:
    // One parameter change reported by the mixer.
    struct SyncEntry {
        int channel = 0;
        int code = 0;
        int d[5] = {0, 0, 0, 0, 0};
    };

    // Decodes the frames of a sync list that starts at s. The entries that
    // the pages apply are appended to out; *rest (if given) receives the
    // offset of the bytes that follow the last frame consumed.
    static void decodeSyncList(const QByteArray &s, QVector<SyncEntry> *out, int *rest = nullptr);
    // Whether an entry with this length byte, channel, code and first value
    // is one the pages may apply.
    static bool isDeliverable(int length, int channel, int code, int d0);

    // Writes 76 bytes of effect module data into fxRecords[module]. Data of
    // another size, or a module outside 0..3, change nothing (returns false).
    static bool parseFxData(int module, const QByteArray &data);

    struct Mp3Status {
        bool hasState = false;  // levels, mode and status present
        int levelA = 0, levelB = 0, mode = 0, status = 0;
        bool hasHeader = false; // the counters and times are present
        int fileCount = 0, currentFile = 0, elapsed = 0, total = 0;
        bool hasFolder = false;
        QString folder;
        bool hasSong = false;
        QString song;
        int meterOffset = -1;   // where the 56 meter bytes start, -1 if absent
    };
    // Where the folder name starts in the bytes after 39 B5 00: a
    // recording's block has no total time.
    static int namesOffset(int status) { return status == 3 ? 10 : 12; }
    // Decodes the bytes that follow 39 B5 00.
    static Mp3Status decodeMp3Status(const QByteArray &s);
    // Writes the 56 meter bytes at s[offset] into the records.
    static bool applyMeters(const QByteArray &s, int offset);

    static constexpr int kMeterBytes = 56;

private:
    StatusBlocks() = delete;
};

#endif // STATUSBLOCKS_H
