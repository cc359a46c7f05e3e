#include "receiveparser.h"

#include <QLoggingCategory>

#include "alldata.h"
#include "commandbyte.h"
#include "commandqueue.h"
#include "devicecheck.h"
#include "globals.h"
#include "messageframing.h"
#include "paramtype.h"
#include "receiveparserhost.h"
#include "statusblocks.h"

// Off by default: blocks arrive every 80 ms.
Q_LOGGING_CATEGORY(lcReceive, "mixer.receive", QtInfoMsg)

namespace {
QByteArray bytes(std::initializer_list<int> list)
{
    QByteArray b;
    for (int v : list)
        b.append(char(v));
    return b;
}

inline int u8(const QByteArray &b, int i)
{
    return static_cast<unsigned char>(b.at(i));
}

// The byte that follows the last occurrence of pattern, or -1 when the
// block ends right after it.
int byteAfterLast(const QByteArray &block, const QByteArray &pattern)
{
    const int at = block.lastIndexOf(pattern) + pattern.size();
    return at < block.size() ? u8(block, at) : -1;
}
} // namespace

ReceiveParser::ReceiveParser(ReceiveParserHost *h)
    : host(h)
{
    mp3StatusPattern = bytes({0x39, 0xB5, 0x00});
    deviceQueryPattern = QByteArray(reinterpret_cast<const char *>(DeviceCheck::kDeviceQuery), 3);
    for (int m = 0; m < 4; ++m) {
        fxDataPatterns[m] = bytes({0x65, 0x82, kFirstFxChannel + m, ParamCode::FxPreset});
        fxStoredPatterns[m] = bytes({0x65, 0x82, kFirstFxChannel + m, ParamCode::FxStore});
    }
    sceneStoredPattern = bytes({0x65, 0x82, CommandByte::StoreScene});
    connectPattern = bytes({0x65, 0x82, CommandByte::Connect});
    copyDonePattern = bytes({0x65, 0x82, CommandByte::Copy});
    eqResetPattern = bytes({0x65, 0x82, CommandByte::EqReset});
    sceneDonePattern = bytes({0x65, 0x82, 0xFF, ParamCode::Scene});
    reloadPattern = bytes({0x65, 0x82, CommandByte::RecallScene});
    dumpStartPattern = bytes({0x65, 0x82, CommandByte::DataRequest, 0xFF});
    dspReadyPattern = bytes({0x65, 0x82, 0x7F});
    syncHeaderPattern = QByteArray(frameHeader, kFrameHeaderSize);
}

int ReceiveParser::expectedDumpSize()
{
    return deviceVariant == 1 ? kDumpSizeWithLinks : kDumpSizeWithoutLinks;
}

void ReceiveParser::resetDump()
{
    dumpBuffer.clear();
    collecting = false;
    carried.clear();
    ++dumpGeneration;
}

void ReceiveParser::reset()
{
    resetDump();
}

void ReceiveParser::parse(const QByteArray &block)
{
    qCDebug(lcReceive) << "[receive]" << block.size();
    if (block.isEmpty())
        return;
    if (!collecting) {
        scan(block);
        return;
    }
    // Whole messages from the first byte on where the dump should go on:
    // the mixer has stopped sending the dump and gone back to its reports.
    // Anything else is dump data, whatever its first bytes are.
    if (MessageFraming::messagesOnly(block, 0, true)) {
        overrun();
        return;
    }
    // A dump being collected takes the bytes it still lacks; the rest of
    // the block holds the messages that followed it.
    const QByteArray rest = collect(block);
    if (!rest.isEmpty())
        scan(rest);
}

QByteArray ReceiveParser::collect(const QByteArray &block)
{
    const int need = expectedDumpSize() - dumpBuffer.size();
    if (need > block.size()) {
        dumpBuffer.append(block);
        return QByteArray();
    }
    // Bytes after the dump's last byte that are not the mixer's messages
    // are the middle of one: the dump was short and took its end from what
    // followed it.
    if (!MessageFraming::messagesOnly(block, need)) {
        overrun();
        return QByteArray();
    }
    // Dropped before the dump is applied: its notice runs an event loop
    // that parses further blocks.
    const QByteArray dump = dumpBuffer + block.left(need);
    resetDump();
    applyDump(dump, true);
    return block.mid(need);
}

// Nothing of the dump is taken, and nothing after it in the block.
void ReceiveParser::overrun()
{
    resetDump();
    host->dumpOverrun();
}

void ReceiveParser::scan(const QByteArray &block)
{
    const int replySize = dumpStartPattern.size();
    // The reply begun at the end of earlier blocks, carried on or completed
    // here; a read boundary may fall after any of its bytes.
    if (!carried.isEmpty()) {
        const QByteArray joined = carried + block;
        carried.clear();
        if (joined.startsWith(dumpStartPattern)) {
            dumpReplyFound(QByteArray(), joined.mid(replySize));
            return;
        }
        if (dumpStartPattern.startsWith(joined)) {
            carried = joined;
            return;
        }
    }
    const int at = block.indexOf(dumpStartPattern);
    if (at >= 0) {
        dumpReplyFound(block.left(at), block.mid(at + replySize));
        return;
    }
    messages(block);
    // Keep the longest end of the block that begins the reply (65, 65 82
    // or 65 82 31); those bytes mean nothing on their own.
    for (int n = replySize - 1; n > 0; --n) {
        if (block.endsWith(dumpStartPattern.left(n))) {
            carried = block.right(n);
            break;
        }
    }
}

// How many of the bytes after the dump's reply are the dump, or -1 while
// they are fewer than it.
int ReceiveParser::dumpExtent(const QByteArray &after)
{
    const int size = after.size();
    // The smaller dump followed in its read by a status block: under a
    // handshake that named the smaller dump, that is likelier than a larger
    // dump whose last 96 bytes happen to be a status block by its lengths.
    if (size == kDumpSizeWithLinks && deviceVariant == 0
        && MessageFraming::isWholeStatusBlock(after.mid(kDumpSizeWithoutLinks)))
        return kDumpSizeWithoutLinks;
    // A block of exactly either size is that dump, whatever the handshake
    // named.
    if (size == kDumpSizeWithLinks || size == kDumpSizeWithoutLinks)
        return size;
    const int expected = expectedDumpSize();
    if (size < expected)
        return -1;
    // Longer than the larger dump, and whole messages follow from where the
    // smaller would end: the smaller dump, whose next messages merely
    // happen to break where the larger would end.
    if (expected == kDumpSizeWithLinks && MessageFraming::messagesOnly(after, kDumpSizeWithoutLinks))
        return kDumpSizeWithoutLinks;
    return expected;
}

void ReceiveParser::dumpReplyFound(const QByteArray &before, const QByteArray &after)
{
    // Everything after the reply is dump data, whatever bytes they happen
    // to hold, and may be none yet. The collection is set up before the
    // messages in front of the reply are acted on: a notice they open
    // parses the next blocks, which belong to the dump.
    const int extent = dumpExtent(after);
    resetDump();
    const unsigned generation = dumpGeneration;
    if (extent < 0) {
        dumpBuffer = after;
        collecting = true;
    }
    if (!before.isEmpty())
        messages(before);
    if (extent < 0 || generation != dumpGeneration)
        return;
    if (!MessageFraming::messagesOnly(after, extent)) {
        overrun();
        return;
    }
    applyDump(after.left(extent), false);
    const QByteArray rest = after.mid(extent);
    if (!rest.isEmpty())
        scan(rest);
}

void ReceiveParser::messages(const QByteArray &block)
{
    if (block.contains(deviceQueryPattern)) {
        QByteArray answer;
        answer.append(char(DeviceCheck::kIdentByte));
        answer.append(char(deviceVariant == 1 ? DeviceCheck::kVariant1 : DeviceCheck::kVariant0));
        host->writeRaw(answer);
    }

    const bool startsWithReply = block.size() >= 2 && u8(block, 0) == 0x65 && u8(block, 1) == 0x82;
    if (!block.contains(mp3StatusPattern) && startsWithReply) {
        // The DSP report anywhere else in the block is not lost behind the
        // reply that decides.
        if (!replyAtStart(block) && block.contains(dspReadyPattern))
            host->dspReady();
        return;
    }
    // The DSP report anywhere in a block that also holds a status block or
    // another reply: without it the window would stay disabled behind the
    // overlay.
    if (block.contains(dspReadyPattern))
        host->dspReady();
    patternSearch(block);
}

// Returns whether the block's reply was the DSP report.
bool ReceiveParser::replyAtStart(const QByteArray &block)
{
    QByteArray r = block;
    const int sync = block.indexOf(syncHeaderPattern);
    if (sync >= 0) {
        const QByteArray s = block.mid(sync);
        int rest = 0;
        syncList(s, &rest);
        r = s.mid(rest);
    }
    const QByteArray p = r.mid(2);
    if (p.isEmpty())
        return false;
    const int p0 = u8(p, 0);
    const int p1 = p.size() > 1 ? u8(p, 1) : -1; // -1: not in the block

    if (p0 == CommandByte::Connect) {
        // The mixer's disconnect report counts wherever it starts.
        if (p1 == 0x7F)
            host->connectionConfirmed(true);
        else if (p1 == 0x00)
            host->disconnectReport();
    } else if (p0 == CommandByte::DataRequest && p1 == 0xFF) {
        // Only reached when the two bytes in front of P are not 65 82
        // (after a sync list): the reply itself is found by scan().
        dumpReplyFound(QByteArray(), p.mid(2));
    } else if (p0 == CommandByte::RecallScene) {
        host->reread();
    } else if (p0 == CommandByte::StoreScene) {
        host->sceneStored();
    } else if (p0 == CommandByte::Copy) {
        copyDone();
    } else if (p0 == CommandByte::EqReset) {
        if (p1 >= 0)
            eqReset(p1);
    } else if (p1 == ParamCode::Scene) {
        sceneRecallDone();
    } else if (p1 == ParamCode::FxPreset) {
        if (p0 >= kFirstFxChannel && p0 < kFirstOutputChannel)
            fxData(p0 - kFirstFxChannel, p.mid(2));
    } else if (p1 == ParamCode::FxStore) {
        host->fxStored();
    } else if (p0 == 0x7F) {
        host->dspReady();
        return true;
    }
    return false;
}

// The first reply found decides; a sync list is decoded as well, so a
// change made on the mixer is not lost behind a reply in the same read.
void ReceiveParser::patternSearch(const QByteArray &block)
{
    const bool replied = firstReplyPattern(block);
    const int sync = block.indexOf(syncHeaderPattern);
    if (sync >= 0) {
        syncList(block.mid(sync), nullptr);
        return;
    }
    if (replied)
        return;
    const int mp3 = block.lastIndexOf(mp3StatusPattern);
    if (mp3 >= 0)
        mp3Status(block.mid(mp3 + mp3StatusPattern.size()));
}

// Acts on the first reply pattern found, in the order of the list; returns
// whether there was one.
bool ReceiveParser::firstReplyPattern(const QByteArray &block)
{
    if (block.contains(connectPattern)) {
        const int value = byteAfterLast(block, connectPattern);
        if (value == 0x7F)
            host->connectionConfirmed(false);
        else if (value == 0x00)
            host->disconnectReport();
        return true;
    }
    if (block.contains(reloadPattern)) {
        host->reread();
        return true;
    }
    if (block.contains(eqResetPattern)) {
        const int channel = byteAfterLast(block, eqResetPattern);
        if (channel >= 0)
            eqReset(channel);
        return true;
    }
    if (block.contains(sceneStoredPattern)) {
        host->sceneStored();
        return true;
    }
    if (block.contains(copyDonePattern)) {
        copyDone();
        return true;
    }
    if (block.contains(sceneDonePattern)) {
        sceneRecallDone();
        return true;
    }
    for (const QByteArray &pattern : fxStoredPatterns) {
        if (block.contains(pattern)) {
            host->fxStored();
            return true;
        }
    }
    for (int m = 0; m < 4; ++m) {
        const int at = block.lastIndexOf(fxDataPatterns[m]);
        if (at >= 0) {
            fxData(m, block.mid(at + fxDataPatterns[m].size()));
            return true;
        }
    }
    return false;
}

void ReceiveParser::applyDump(const QByteArray &dump, bool collected)
{
    AllData::UnpackAllData(dump);
    host->dumpApplied(collected);
}

void ReceiveParser::sceneRecallDone()
{
    // A stray acknowledgement without a scene sent from a file.
    if (sceneBuffer.size() != kSceneBlockSize)
        return;
    // Applied once: a second acknowledgement must not bring an old scene
    // back over the edits made since.
    const QByteArray scene = sceneBuffer;
    sceneBuffer.clear();
    AllData::UnpackScene(scene);
    host->sceneRecallDone();
}

void ReceiveParser::copyDone()
{
    const int c = currentChannel;
    const int t = copyTarget;
    // The copy range of each kind: inputs 1-32 and the digital input; the
    // sub groups and aux buses, never the main output.
    if (c >= 0 && c <= kDigitalChannel && t >= 0 && t <= kDigitalChannel) {
        InputRecord &to = inputRecords[t];
        const InputRecord kept = to;
        to = inputRecords[c];
        to.mute = kept.mute;
        to.pfl = kept.pfl;
        to.fader = kept.fader;
        to.linkPartner = kept.linkPartner;
    } else if (c >= kFirstOutputChannel && c < kMainChannel && t >= 0 && t < kMainChannel - kFirstOutputChannel) {
        OutputRecord &to = outputRecords[t];
        const OutputRecord kept = to;
        to = outputRecords[c - kFirstOutputChannel];
        to.mute = kept.mute;
        to.pfl = kept.pfl;
        to.fader = kept.fader;
    }
    host->copyDone();
}

void ReceiveParser::eqReset(int c)
{
    if (InputRecord *in = AllData::InputRecordOf(c)) {
        AllData::ResetEqBands(in->eqGain, in->eqFreq, in->eqQ, 5);
        if (InputRecord *partner = AllData::InputRecordOf(AllData::LinkPartner(c)))
            AllData::ResetEqBands(partner->eqGain, partner->eqFreq, partner->eqQ, 5);
    } else if (FxRecord *fx = AllData::FxRecordOf(c)) {
        AllData::ResetEqBands(fx->eqGain, fx->eqFreq, fx->eqQ, 5);
    } else if (OutputRecord *out = AllData::OutputRecordOf(c)) {
        AllData::ResetEqBands(out->eqGain, out->eqFreq, out->eqQ, AllData::EqBandCount(c));
    }
    host->eqReset(c);
}

void ReceiveParser::fxData(int module, const QByteArray &afterPattern)
{
    // A length byte, then the data; a length of 128 or more, or beyond the
    // block, takes what is there.
    QByteArray data;
    if (!afterPattern.isEmpty()) {
        const int length = u8(afterPattern, 0);
        data = afterPattern.mid(1);
        if (length < 128 && length <= data.size())
            data.truncate(length);
    }
    StatusBlocks::parseFxData(module, data);
    host->fxDataApplied(module);
}

void ReceiveParser::syncList(const QByteArray &s, int *rest)
{
    QVector<StatusBlocks::SyncEntry> entries;
    StatusBlocks::decodeSyncList(s, &entries, rest);
    for (const StatusBlocks::SyncEntry &e : entries)
        host->syncEntry(e);
}

void ReceiveParser::mp3Status(const QByteArray &s)
{
    const StatusBlocks::Mp3Status status = StatusBlocks::decodeMp3Status(s);
    const bool meters = CommandQueue::shared().isLinkUp() && StatusBlocks::applyMeters(s, status.meterOffset);
    host->mp3Status(status, meters);
}
