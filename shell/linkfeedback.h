#ifndef LINKFEEDBACK_H
#define LINKFEEDBACK_H

#include <QString>

#include <functional>

class QWidget;

// The message boxes of the link side and the watchdog's clock, in one place
// so that tests can record the boxes instead of running their modal loops
// and can run the watchdog faster.
class LinkFeedback
{
public:
    enum Kind { Information, Notice, Question };
    // Receives every box instead of showing it; a question is answered with
    // the recorder's result (true: Yes).
    using Recorder = std::function<bool(int kind, const QString &text)>;
    static void setRecorder(Recorder recorder);

    // Information box with an Ok button, child of parent.
    static void information(QWidget *parent, const QString &text);
    // About-style notice without a parent.
    static void notice(const QString &text);
    // Yes/No question; true on Yes.
    static bool question(QWidget *parent, const QString &text);

    // Watchdog intervals are divided by this factor (tests only; 1 normally).
    static void setWatchdogDivisor(int divisor);
    static int watchdogInterval(int ms);

private:
    LinkFeedback() = delete;
};

#endif // LINKFEEDBACK_H
