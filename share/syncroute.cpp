/*
 * Decides which sync entries are routing changes and writes them into an input's record: a main
 * send sets left or right on that input alone, while a sub-group send also reaches the linked
 * partner's record.
 */
#include "syncroute.h"

#include "alldata.h"
#include "globals.h"

bool SyncRoute::isRoute(int code, int d0)
{
    if (code == ParamCode::SendMain)
        return d0 == 0 || d0 == 1;
    if (code == ParamCode::SubSend)
        return d0 >= 0 && d0 <= 3;
    return false;
}

bool SyncRoute::applyToInput(int ch, int code, int d0, int d1)
{
    InputRecord *r = AllData::InputRecordOf(ch);
    if (!r || !isRoute(code, d0))
        return false;
    if (code == ParamCode::SendMain) {
        (d0 == 0 ? r->toMainL : r->toMainR) = d1;
        return true;
    }
    r->subSend[d0] = d1;
    if (InputRecord *partner = AllData::InputRecordOf(AllData::LinkPartner(ch)))
        partner->subSend[d0] = d1;
    return true;
}
