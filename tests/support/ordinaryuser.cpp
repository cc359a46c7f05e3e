#include "ordinaryuser.h"

#include <unistd.h>

OrdinaryUser::~OrdinaryUser()
{
    release();
}

bool OrdinaryUser::take()
{
    if (wasRoot || geteuid() != 0)
        return true;
    wasRoot = seteuid(65534) == 0;
    return wasRoot;
}

void OrdinaryUser::release()
{
    if (wasRoot && seteuid(0) == 0)
        wasRoot = false;
}
