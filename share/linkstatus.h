#ifndef LINKSTATUS_H
#define LINKSTATUS_H

// The link events the main window acts on, by their codes: the link thread
// reports the first five (CommunicationThread::CommunicationCheckout), the
// receive parser raises DumpOverrun. Usable as ints, like CommandByte.
namespace LinkStatus {
enum Code : int {
    SerialOpen = 2,    // the serial link is up: the handshake was answered
    TcpOpen = 1,       // the TCP link is up: the handshake was answered
    OpenFailed = -2,   // no link could be opened
    ReplyMissing = -1, // a reply did not come, or the watchdog ran out
    ReplyMatched = 5,  // the reply of the frame in flight arrived
    DumpOverrun = -3   // the full data dump ran past its end
};
} // namespace LinkStatus

// How long the mixer may stay silent once the link is up before the
// watchdog ends the link: at any time, and while it stores data or
// initialises its DSP.
namespace Watchdog {
constexpr int kIntervalMs = 6000;
constexpr int kBusyIntervalMs = 20000;
} // namespace Watchdog

#endif // LINKSTATUS_H
