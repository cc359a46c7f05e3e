/*
 * Registers the mixer and translations resource trees, on the first call only.
 */
#include "resources.h"

#include <QtGlobal>

static void registerTrees()
{
    Q_INIT_RESOURCE(mixer);
    Q_INIT_RESOURCE(translations);
}

void initShellResources()
{
    static bool done = false;
    if (!done) {
        done = true;
        registerTrees();
    }
}
