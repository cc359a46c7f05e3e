/*
 * Answers the next modal message box by polling from the event loop, so the caller can start a
 * blocking call right after.
 */
#include "messageboxanswer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

void answerNextMessageBox(QMessageBox::StandardButton which, std::function<void()> during)
{
    // The timer has no parent and removes itself only once a box is found; until then it keeps
    // firing every 5 ms.
    auto *poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, which, during] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (during)
            during();
        if (which == QMessageBox::NoButton)
            box->close();
        else
            box->button(which)->click();
        // Stopped before deleteLater, so no second timeout reaches a box that is already answered.
        poll->stop();
        poll->deleteLater();
    });
    poll->start();
}
