#ifndef READCUTS_H
#define READCUTS_H

#include <QByteArray>
#include <QList>

class QRandomGenerator;

// Where the link's reads cut a stream of the mixer's bytes: the offsets at
// which one read ends and the next begins.
class ReadCuts
{
public:
    // One write of the mixer: where its bytes begin in the stream and when
    // it was sent (ms from the stream's start). Writes are in stream order.
    struct Write {
        int offset = 0;
        double sentMs = 0;
    };

    // The reads of a stream cut at these offsets (any order; 0, offsets at
    // or past the end and repeats are ignored): the last read ends at the
    // stream's end.
    static QList<QByteArray> split(const QByteArray &stream, QList<int> cuts);
    // A read boundary after every byte from `from` to `to`, both included.
    static QList<int> everyByte(int from, int to);

    // A serial link at 115200 baud 8N1: the bytes go out one after another
    // at 11.52 a millisecond, a write waiting for the one before it, and
    // the program reads what has arrived every 60 to 100 ms.
    static QList<int> serial(const QList<Write> &writes, int size, QRandomGenerator &rng);
    // TCP: what was written between two reads arrives at once, in segments
    // of 1448 bytes, and a read may fall between two segments.
    static QList<int> tcp(const QList<Write> &writes, int size, QRandomGenerator &rng);

    static constexpr double kSerialBytesPerMs = 115200.0 / 10 / 1000;
    static constexpr int kTcpSegment = 1448;

private:
    // The first read time (up to one period) and the next ones.
    static double nextReadMs(double ms, QRandomGenerator &rng);
};

#endif // READCUTS_H
