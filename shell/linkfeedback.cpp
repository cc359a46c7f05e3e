/*
 * Shows the link's message boxes under the application title, or hands them to a recorder when one
 * is set. It also scales the watchdog's intervals by a divisor; both the recorder and the divisor
 * are state shared across this file.
 */
#include "linkfeedback.h"

#include <QMessageBox>

#include "globals.h"

namespace {
LinkFeedback::Recorder recorder;
int divisor = 1;
} // namespace

void LinkFeedback::setRecorder(Recorder r)
{
    recorder = std::move(r);
}

void LinkFeedback::information(QWidget *parent, const QString &text)
{
    if (recorder) {
        recorder(Information, text);
        return;
    }
    QMessageBox::information(parent, appTitle, text, QMessageBox::Ok);
}

void LinkFeedback::notice(const QString &text)
{
    if (recorder) {
        recorder(Notice, text);
        return;
    }
    QMessageBox::about(nullptr, appTitle, text);
}

bool LinkFeedback::question(QWidget *parent, const QString &text)
{
    if (recorder)
        return recorder(Question, text);
    return QMessageBox::question(parent, appTitle, text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::NoButton)
        == QMessageBox::Yes;
}

void LinkFeedback::setWatchdogDivisor(int d)
{
    // Zero or a negative value becomes 1, so watchdogInterval never divides by zero.
    divisor = d > 0 ? d : 1;
}

int LinkFeedback::watchdogInterval(int ms)
{
    // The result is at least 1 ms. For example, 1000 ms with divisor 4 gives 250, and 3 ms with
    // divisor 8 gives 0, which is raised to 1.
    return qMax(1, ms / divisor);
}
