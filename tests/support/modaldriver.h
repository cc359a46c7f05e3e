#ifndef MODALDRIVER_H
#define MODALDRIVER_H

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

class QFileDialog;
class QWidget;

// Answers the modal dialogs (file dialogs, message boxes) that a tested
// call opens and runs in its own event loop. Each step is offered the
// active modal widget until it returns true; a modal widget that no step
// takes is recorded as unexpected and closed, so a test never hangs.
class ModalDriver : public QObject
{
    Q_OBJECT
public:
    struct Seen {
        QString kind;      // "file", "message" or "other"
        QString title;
        QString text;      // message text
        QString directory; // file dialog: absolute start directory
        QStringList filters;
        QWidget *parent = nullptr;
    };
    using Step = std::function<bool(QWidget *)>;

    ModalDriver();
    void add(const Step &step);
    // Ready-made steps.
    void chooseFile(const QString &path);
    void cancelFile();
    // Chooses path in an open file dialog and accepts it, as chooseFile does.
    static void acceptFile(QFileDialog *fd, const QString &path);
    void answerMessage(); // clicks the first button of a message box
    void answerYes();     // clicks Yes of a question
    void answerNo();      // clicks No of a question

    QList<Seen> seen;
    int unexpected = 0;
    bool done() const { return steps.isEmpty(); }

private:
    void poll();
    void record(QWidget *w);
    void closeUnexpected(QWidget *w);

    QList<Step> steps;
    QTimer timer;
    QPointer<QWidget> lastHandled;
    int stalledPolls = 0;
};

#endif // MODALDRIVER_H
