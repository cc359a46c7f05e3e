/*
 * Turns offsets into byte chunks, and simulates when reads over a serial line or TCP would cut a
 * stream written in timed pieces.
 */
#include "readcuts.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

QList<QByteArray> ReadCuts::split(const QByteArray &stream, QList<int> cuts)
{
    // The stream's size is added so the last read always ends at the stream's end.
    cuts << stream.size();
    std::sort(cuts.begin(), cuts.end());
    // Sorted and without repeats; for a 10-byte stream the cuts 4, 0, 4 and 12 become 0, 4, 10,
    // 12.
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    QList<QByteArray> reads;
    int from = 0;
    for (int cut : cuts) {
        // Skips 0 or less, repeats and offsets past the end; the example gives the reads 0..3 and
        // 4..9.
        if (cut <= from || cut > stream.size())
            continue;
        reads << stream.mid(from, cut - from);
        from = cut;
    }
    return reads;
}

QList<int> ReadCuts::everyByte(int from, int to)
{
    QList<int> cuts;
    // Both ends are included: from 3 to 5 gives 3, 4 and 5.
    for (int i = from; i <= to; ++i)
        cuts << i;
    return cuts;
}

double ReadCuts::nextReadMs(double ms, QRandomGenerator &rng)
{
    // Each read follows the one before by 60 to just under 100 ms.
    return ms + 60 + rng.bounded(40.0);
}

QList<int> ReadCuts::serial(const QList<Write> &writes, int size, QRandomGenerator &rng)
{
    // When each write starts and ends on the wire.
    QList<double> start, end;
    // When the wire has sent everything written so far.
    double wireFree = 0;
    for (int i = 0; i < writes.size(); ++i) {
        const int next = i + 1 < writes.size() ? writes[i + 1].offset : size;
        // A write goes out when it is sent or when the wire is free, whichever is later; 115 bytes
        // then take about 9.98 ms.
        const double s = std::max(writes[i].sentMs, wireFree);
        start << s;
        wireFree = s + (next - writes[i].offset) / kSerialBytesPerMs;
        end << wireFree;
    }
    QList<int> cuts;
    int got = 0;
    // The first read comes within the first 100 ms, and reads go on until all size bytes have
    // arrived.
    for (double read = rng.bounded(100.0); got < size; read = nextReadMs(read, rng)) {
        int arrived = 0;
        // The last write that had started by the read decides: all of it when it has finished,
        // else the whole bytes sent so far.
        for (int i = 0; i < writes.size() && start[i] <= read; ++i) {
            const int next = i + 1 < writes.size() ? writes[i + 1].offset : size;
            arrived = read >= end[i] ? next
                                     : writes[i].offset + int(std::floor((read - start[i]) * kSerialBytesPerMs));
        }
        // Only a read that brought new bytes makes a cut.
        if (arrived > got)
            cuts << arrived;
        got = std::max(got, arrived);
    }
    return cuts;
}

// Simulates TCP reads: at each read everything already written is in, but a segment boundary may
// split the read.
QList<int> ReadCuts::tcp(const QList<Write> &writes, int size, QRandomGenerator &rng)
{
    QList<int> cuts;
    int got = 0;
    for (double read = rng.bounded(100.0); got < size; read = nextReadMs(read, rng)) {
        int written = got;
        // written becomes the end of the last write sent by the read time.
        for (int i = 0; i < writes.size() && writes[i].sentMs <= read; ++i)
            written = i + 1 < writes.size() ? writes[i + 1].offset : size;
        // Each full segment boundary past got may cut, with a chance of one in two; from 0 to 3000
        // the candidates are 1448 and 2896.
        for (int segment = got + kTcpSegment; segment < written; segment += kTcpSegment) {
            if (rng.bounded(2))
                cuts << segment;
        }
        if (written > got)
            cuts << written;
        got = std::max(got, written);
    }
    return cuts;
}
