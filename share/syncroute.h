#ifndef SYNCROUTE_H
#define SYNCROUTE_H

// The routing entries of the mixer's sync list, decided once for the decoder
// that passes them on and the pages that apply them. The first value names
// the target: ParamCode::SendMain 0 left or 1 right, ParamCode::SubSend sub
// group 0-3; the second value is the new state.
class SyncRoute
{
public:
    // Whether (code, d0) is a routing entry with a target.
    static bool isRoute(int code, int d0);
    // Writes a routing entry into the record of input ch (0-33): left or
    // right as it comes, a sub group also into a linked partner's record.
    // False, and nothing written, for another channel or entry.
    static bool applyToInput(int ch, int code, int d0, int d1);

private:
    SyncRoute() = delete;
};

#endif // SYNCROUTE_H
