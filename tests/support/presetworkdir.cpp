/*
 * Prepares a temporary working folder with Data inside, the shell's resources and the title, and
 * can restore the previous working folder.
 */
#include "presetworkdir.h"

#include <QDir>

#include "globals.h"
#include "resources.h"

bool PresetWorkDir::enter()
{
    initShellResources();
    appTitle = QStringLiteral("Mixer");
    oldCwd = QDir::currentPath();
    // Stops at the first failing step, so the working folder changes only once Data exists.
    return dir.isValid() && QDir(dir.path()).mkpath(QStringLiteral("Data")) && QDir::setCurrent(dir.path());
}

void PresetWorkDir::leave()
{
    QDir::setCurrent(oldCwd);
}
