#include "commandpair.h"

#include "alldata.h"

bool CommandPair::send(const Write &write, int type, int ch, int sub, int extra)
{
    const QByteArray frame = AllData::ParamCommand(type, ch, sub, extra);
    // An empty frame addresses nothing on the mixer: no reply would match it.
    if (frame.isEmpty() || !write)
        return false;
    write(AllData::ExpectedReply(ch, type, sub, extra), frame);
    return true;
}
