#ifndef PTYPAIR_H
#define PTYPAIR_H

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A pseudo-terminal pair made by socat, raw and without echo, for the link
// over a serial device in tests: the program opens one end, the stand-in
// mixer the other. The pair ends with the object.
class PtyPair
{
public:
    PtyPair() = default;
    ~PtyPair();
    PtyPair(const PtyPair &) = delete;
    PtyPair &operator=(const PtyPair &) = delete;

    // Whether socat is installed; a test without it skips.
    static bool available();
    // Starts socat and waits until both ends exist. False on failure.
    bool start(int waitMs);
    QString programEnd() const { return dir.filePath(QStringLiteral("program")); }
    QString mixerEnd() const { return dir.filePath(QStringLiteral("mixer")); }

private:
    QTemporaryDir dir;
    QProcess process;
};

#endif // PTYPAIR_H
