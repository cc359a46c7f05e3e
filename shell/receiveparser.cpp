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
inline int u8(const QByteArray &b, int i)
{
    return static_cast<unsigned char>(b.at(i));
}

// 39 B5 00, in front of the status block's fields.
constexpr int kStatusHeaderSize = 3;
} // namespace

ReceiveParser::ReceiveParser(ReceiveParserHost *h)
    : host(h)
{
}

int ReceiveParser::expectedDumpSize()
{
    return deviceVariant == 1 ? kDumpSizeWithLinks : kDumpSizeWithoutLinks;
}

void ReceiveParser::dropDump()
{
    dumpBuffer.clear();
    collecting = false;
    heldDump.clear();
    heldTail.clear();
}

void ReceiveParser::reset()
{
    dropDump();
    carried.clear();
    startKnown = true;
    reads.clear();
    pending.clear();
}

void ReceiveParser::parse(const QByteArray &block)
{
    qCDebug(lcReceive) << "[receive]" << block.size();
    if (block.isEmpty())
        return;
    reads.append(block);
    // A read is split whole before any of its messages is acted on, so that
    // a notice opened by one (an event loop, in which the next reads come)
    // finds the dump's collection set up and the read's other messages in
    // line before the next read's.
    for (;;) {
        if (!pending.isEmpty()) {
            act(pending.takeFirst());
        } else if (!reads.isEmpty()) {
            take(reads.takeFirst());
        } else {
            break;
        }
    }
}

// Where the dump's bytes end and the next messages begin is not known.
void ReceiveParser::overrun()
{
    startKnown = false;
    push(Step::Overrun);
}

void ReceiveParser::push(Step step, const QByteArray &bytes, bool collected)
{
    Pending p;
    p.step = step;
    p.bytes = bytes;
    p.collected = collected;
    pending.append(p);
}

void ReceiveParser::pushMessage(MessageFraming::Kind kind, const QByteArray &bytes, bool startsRead)
{
    Pending p;
    p.kind = kind;
    p.bytes = bytes;
    p.startsRead = startsRead;
    pending.append(p);
}

void ReceiveParser::take(const QByteArray &block)
{
    if (!heldDump.isEmpty()) {
        const QByteArray dump = heldDump;
        const bool collected = heldCollected;
        const QByteArray after = heldTail + block;
        dropDump();
        endDump(dump, collected, after);
        return;
    }
    if (!collecting) {
        takeMessages(block, startKnown);
        return;
    }
    // A whole message of its own length from the first byte on, and
    // messages up to the end, where the dump should go on: the mixer has
    // stopped sending the dump and gone back to its reports. Anything else
    // is dump data, whatever its first bytes are: a message cut by the end of
    // the read, or one that takes every byte to the end, tells nothing.
    // Nothing of the dump is taken, nor anything after it in the read.
    if (MessageFraming::wholeMessageFollows(block, 0)) {
        dropDump();
        overrun();
        return;
    }
    // A dump being collected takes the bytes it still lacks; the rest of
    // the read holds the messages that followed it.
    const int need = expectedDumpSize() - dumpBuffer.size();
    if (need > block.size()) {
        dumpBuffer.append(block);
        return;
    }
    const QByteArray dump = dumpBuffer + block.left(need);
    dropDump();
    endDump(dump, true, block.mid(need));
}

// Bytes after the dump's last byte that are not the mixer's messages are the
// middle of one: the dump was short and took its end from what followed it,
// or it is longer than the handshake named.
void ReceiveParser::endDump(const QByteArray &dump, bool collected, const QByteArray &after)
{
    switch (MessageFraming::afterDump(after, 0)) {
    case MessageFraming::DumpEnd::Messages:
        push(Step::ApplyDump, dump, collected);
        takeMessages(after, true);
        break;
    case MessageFraming::DumpEnd::Undecided:
        heldDump = dump;
        heldCollected = collected;
        heldTail = after;
        break;
    case MessageFraming::DumpEnd::NotMessages:
        overrun();
        break;
    }
}

void ReceiveParser::takeMessages(const QByteArray &block, bool known)
{
    QByteArray bytes = block;
    MessageFraming::Split s;
    bool stillCut = false;
    if (!carried.isEmpty()) {
        // A message the last read cut goes on in this one while it is still
        // cut. Otherwise it went on, or it ended where it stands (read as it
        // stands where it can be) and this read began anew, or it was no
        // message and the part its own read brought is dropped: whichever
        // skips fewest bytes.
        const QByteArray joined = carried + block;
        bytes = joined;
        s = MessageFraming::split(joined, true);
        stillCut = s.cutFrom == 0;
        if (!stillCut) {
            int fewest = s.skipped;
            bool asIs = false;
            const auto consider = [&](int from, bool restKnown, int dropped, bool readAsIs) {
                const QByteArray rest = carried.mid(from) + block;
                const MessageFraming::Split r = MessageFraming::split(rest, restKnown);
                if (dropped + r.skipped < fewest) {
                    fewest = dropped + r.skipped;
                    bytes = rest;
                    s = r;
                    asIs = readAsIs;
                }
            };
            if (carriedAsIs > 0)
                consider(carriedAsIs, true, 0, true);
            consider(carriedOwn, false, carriedOwn, false);
            if (asIs)
                pushMessage(carriedKind, carried.left(carriedAsIs), false);
        }
        carried.clear();
    } else {
        s = MessageFraming::split(bytes, known);
    }
    if (s.skipped > 0)
        qCDebug(lcReceive) << "[receive] skipped" << s.skipped;
    for (const MessageFraming::Message &m : s.messages) {
        const QByteArray message = bytes.mid(m.offset, m.length);
        if (m.kind == MessageFraming::Kind::Dump) {
            // All that follows is the dump's; it is the last message.
            takeDump(message.mid(MessageFraming::kDumpReplySize));
            return;
        }
        pushMessage(m.kind, message, m.offset == 0);
    }
    startKnown = s.endsKnown;
    if (s.cutFrom >= 0) {
        carried = bytes.mid(s.cutFrom);
        // What the read it began in brought of it: the rest may still turn
        // out to be messages of their own.
        if (!stillCut) {
            carriedOwn = carried.size();
            carriedKind = s.cutKind;
        }
        carriedAsIs = s.cutAsIs;
        startKnown = true;
    }
}

// How many of the bytes after the dump's reply are the dump, or -1 while
// they are fewer than it.
int ReceiveParser::dumpExtent(const QByteArray &after)
{
    const int size = after.size();
    // Under a handshake that named the smaller dump, that dump followed in
    // its read by whole messages which happen to make the larger size is
    // likelier than a larger dump whose last bytes happen to be whole
    // messages.
    if (size == kDumpSizeWithLinks && deviceVariant == 0
        && MessageFraming::wholeMessagesOnly(after, kDumpSizeWithoutLinks))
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
    if (expected == kDumpSizeWithLinks && MessageFraming::wholeMessageFollows(after, kDumpSizeWithoutLinks))
        return kDumpSizeWithoutLinks;
    return expected;
}

// Everything after the dump's reply is dump data, whatever bytes they
// happen to hold, and may be none yet.
void ReceiveParser::takeDump(const QByteArray &after)
{
    const int extent = dumpExtent(after);
    dropDump();
    if (extent < 0) {
        dumpBuffer = after;
        collecting = true;
        return;
    }
    endDump(after.left(extent), false, after.mid(extent));
}

void ReceiveParser::act(const Pending &p)
{
    switch (p.step) {
    case Step::Overrun:
        host->dumpOverrun();
        return;
    case Step::ApplyDump:
        AllData::UnpackAllData(p.bytes);
        host->dumpApplied(p.collected);
        return;
    case Step::Message:
        break;
    }
    switch (p.kind) {
    case MessageFraming::Kind::StatusBlock:
        mp3Status(p.bytes.mid(kStatusHeaderSize));
        break;
    case MessageFraming::Kind::Reply:
        reply(p.bytes, p.startsRead);
        break;
    case MessageFraming::Kind::SyncFrame:
        syncFrame(p.bytes);
        break;
    case MessageFraming::Kind::Dump:
        break; // taken apart when the read was split
    case MessageFraming::Kind::Query: {
        QByteArray answer;
        answer.append(char(DeviceCheck::kIdentByte));
        answer.append(char(deviceVariant == 1 ? DeviceCheck::kVariant1 : DeviceCheck::kVariant0));
        host->writeRaw(answer);
        break;
    }
    }
}

// One reply, 65 82 and two bytes (or one: p1 is then -1), acted on by the
// first rule that fits.
void ReceiveParser::reply(const QByteArray &r, bool startsRead)
{
    const int p0 = u8(r, 2);
    const int p1 = r.size() > 3 ? u8(r, 3) : -1;

    if (p0 == CommandByte::Connect) {
        // The mixer's disconnect report, wherever it stands in a read.
        if (p1 == 0x7F)
            host->connectionConfirmed(startsRead);
        else if (p1 == 0x00)
            host->disconnectReport();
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
            fxData(p0 - kFirstFxChannel, r.mid(4));
    } else if (p1 == ParamCode::FxStore) {
        host->fxStored();
    } else if (p0 == 0x7F) {
        host->dspReady();
    }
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
    if (!host->copyAwaited())
        return;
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

void ReceiveParser::syncFrame(const QByteArray &frame)
{
    QVector<StatusBlocks::SyncEntry> entries;
    StatusBlocks::decodeSyncList(frame, &entries);
    for (const StatusBlocks::SyncEntry &e : entries)
        host->syncEntry(e);
}

void ReceiveParser::mp3Status(const QByteArray &s)
{
    const StatusBlocks::Mp3Status status = StatusBlocks::decodeMp3Status(s);
    const bool meters = CommandQueue::shared().isLinkUp() && StatusBlocks::applyMeters(s, status.meterOffset);
    host->mp3Status(status, meters);
}
