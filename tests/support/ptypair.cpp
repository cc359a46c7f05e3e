/*
 * Runs socat to link two raw pseudo-terminals through symbolic links in a temporary folder, and
 * stops it when the object ends.
 */
#include "ptypair.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>

namespace {
QString socat()
{
    return QStandardPaths::findExecutable(QStringLiteral("socat"));
}
} // namespace

PtyPair::~PtyPair()
{
    if (process.state() == QProcess::NotRunning)
        return;
    // Asks socat to end, kills it after 5 s without exit, and waits once more so the process is
    // reaped.
    process.terminate();
    if (!process.waitForFinished(5000))
        process.kill();
    process.waitForFinished(5000);
}

bool PtyPair::available()
{
    return !socat().isEmpty();
}

bool PtyPair::start(int waitMs)
{
    if (!dir.isValid() || !available())
        return false;
    // Each pty address names its symbolic link in the temporary folder, so both ends have known
    // paths.
    process.start(socat(), {QStringLiteral("pty,raw,echo=0,link=") + programEnd(),
                            QStringLiteral("pty,raw,echo=0,link=") + mixerEnd()});
    if (!process.waitForStarted(waitMs))
        return false;
    // socat makes the links only after it starts, so a started process is not enough; both paths
    // must exist within waitMs.
    return QTest::qWaitFor([this] { return QFileInfo::exists(programEnd()) && QFileInfo::exists(mixerEnd()); },
                           waitMs);
}
