/*
 * Decodes the mixer's status data into the shared channel records. decodeSyncList walks sync
 * frames by their length bytes and keeps the entries isDeliverable accepts; parseFxData copies an
 * FX data block into an FX record; decodeMp3Status reads an MP3 block in stages and finds its
 * meter bytes, which applyMeters then writes into the records.
 */
#include "statusblocks.h"

#include "alldata.h"
#include "globals.h"
#include "syncroute.h"

namespace {
inline int u8(const QByteArray &b, int i)
{
    return static_cast<unsigned char>(b.at(i));
}

// High byte first: bytes 0x01 0x2C give 300.
inline int u16(const QByteArray &b, int i)
{
    return u8(b, i) * 256 + u8(b, i + 1);
}
} // namespace

bool StatusBlocks::isDeliverable(int length, int channel, int code, int d0)
{
    // Length counts channel, code, values and checksum, so 4 to 8 allows one to five values;
    // routing codes need two.
    if (length < 4 || length > 8)
        return false;
    if (channel < 0 || channel >= kChannelCount)
        return false;
    switch (code) {
    case ParamCode::Fader:
    case ParamCode::Mute:
    case ParamCode::Pfl:
    case ParamCode::Phantom48V:
    case ParamCode::MainPan:
        return true;
    case ParamCode::SendMain:
    case ParamCode::SubSend:
        return length >= 5 && SyncRoute::isRoute(code, d0);
    default:
        return false;
    }
}

void StatusBlocks::decodeSyncList(const QByteArray &s, QVector<SyncEntry> *out, int *rest)
{
    const QByteArray header = QByteArray::fromRawData(frameHeader, kFrameHeaderSize);
    int pos = 0;
    const int size = s.size();
    // A frame: header (6), length L, then L bytes (channel, code, values,
    // checksum). The entry is the L bytes from the length byte on, so the
    // checksum may be cut off; anything shorter is left for the caller.
    while (size - pos > 6) {
        const int length = u8(s, pos + 6);
        // A frame spans 7 + L bytes, so one missing its last byte passes: size 20 with L 14 at pos
        // 0 is decoded, pos becomes 21, rest 20.
        if (pos + 6 + length > size)
            break;
        // A frame with a wrong header or a length under 3 is still skipped by its length byte.
        if (s.mid(pos, kFrameHeaderSize) == header && length >= 3) {
            SyncEntry e;
            e.channel = u8(s, pos + 7);
            e.code = u8(s, pos + 8);
            const int values = length - 3; // bytes 9 .. 5 + L
            for (int i = 0; i < values && i < 5; ++i)
                e.d[i] = u8(s, pos + 9 + i);
            if (out && isDeliverable(length, e.channel, e.code, e.d[0]))
                out->append(e);
        }
        pos += 7 + length;
    }
    if (rest)
        *rest = qMin(pos, size);
}

bool StatusBlocks::parseFxData(int module, const QByteArray &data)
{
    // Too short a block or a module out of range returns false and leaves the record untouched.
    if (module < 0 || module >= kFxChannels || data.size() < kFxDataBlockSize)
        return false;
    FxRecord &r = fxRecords[module];
    int p = 0;
    const int preset = u8(data, p++);
    // 0xFF keeps the current preset.
    if (preset != 0xFF)
        r.presetId = uint8_t(preset);
    for (int i = 0; i < kFxBlockCount; ++i)
        r.blockType[i] = uint8_t(u8(data, p++));
    for (int n = 0; n < kFxBlockCount; ++n) {
        uint8_t *block = r.block(n);
        for (int i = 0; i < FxRecord::blockSize(n); ++i)
            block[i] = uint8_t(u8(data, p++));
    }
    r.eqSwitch = u8(data, p++);
    r.lowCutFreq = u16(data, p);
    p += 2;
    r.lowCutType = u8(data, p++);
    r.highCutFreq = u16(data, p);
    p += 2;
    r.highCutType = u8(data, p++);
    r.band1Shape = u8(data, p++);
    r.band5Shape = u8(data, p++);
    // Each band is gain, Q, then a two-byte frequency.
    for (int i = 0; i < 5; ++i) {
        r.eqGain[i] = u8(data, p++);
        r.eqQ[i] = u8(data, p++);
        r.eqFreq[i] = u16(data, p);
        p += 2;
    }
    return true;
}

StatusBlocks::Mp3Status StatusBlocks::decodeMp3Status(const QByteArray &s)
{
    Mp3Status m;
    const int size = s.size();
    if (size < 4)
        return m;
    m.hasState = true;
    m.levelA = u8(s, 0);
    m.levelB = u8(s, 1);
    m.mode = u8(s, 2);
    m.status = u8(s, 3);
    const bool recording = m.status == 3;
    const int names = namesOffset(m.status);
    // The header runs up to namesOffset(status); while recording (status 3) the total reads 0.
    if (size < names)
        return m;
    m.hasHeader = true;
    m.fileCount = u16(s, 4);
    m.currentFile = u16(s, 6);
    m.elapsed = u16(s, 8);
    m.total = recording ? 0 : u16(s, 10);

    int pos = names;
    const int n = pos < size ? u8(s, pos) : -1;
    // A name is a length byte and that many bytes, taken only when all fit: pos 12, size 20,
    // length 7 takes bytes 13-19.
    if (n >= 0 && n < size - pos) {
        m.hasFolder = true;
        m.folder = QString::fromUtf8(s.constData() + pos + 1, n);
        pos += 1 + n;
        const int songLength = pos < size ? u8(s, pos) : -1;
        if (songLength >= 0 && songLength < size - pos) {
            m.hasSong = true;
            m.song = QString::fromUtf8(s.constData() + pos + 1, songLength);
        }
        // pos moves past the song even when it did not fit, leaving no room for meters.
        pos += 1 + qMax(songLength, 0);
    }
    // Meters are marked only where kMeterBytes remain after the names.
    if (pos <= size - kMeterBytes)
        m.meterOffset = pos;
    return m;
}

bool StatusBlocks::applyMeters(const QByteArray &s, int offset)
{
    if (offset < 0 || offset > s.size() - kMeterBytes)
        return false;
    const unsigned char *p = reinterpret_cast<const unsigned char *>(s.constData()) + offset;
    // Left meters of each input, FX and output, then right meters of the digital and stereo
    // inputs, each FX and outputs 8 and 9.
    for (int i = 0; i < kInputChannels; ++i)
        inputRecords[i].meterLeft = *p++;
    for (int i = 0; i < kFxChannels; ++i)
        fxRecords[i].meterLeft = *p++;
    for (int i = 0; i < kOutputChannels; ++i)
        outputRecords[i].meterLeft = *p++;
    inputRecords[kDigitalChannel].meterRight = *p++;
    inputRecords[kStereoChannel].meterRight = *p++;
    for (int i = 0; i < kFxChannels; ++i)
        fxRecords[i].meterRight = *p++;
    outputRecords[8].meterRight = *p++;
    outputRecords[9].meterRight = *p++;
    return true;
}
