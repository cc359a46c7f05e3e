#include "modaldriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QWidget>

ModalDriver::ModalDriver()
{
    timer.setInterval(10);
    connect(&timer, &QTimer::timeout, this, &ModalDriver::poll);
    timer.start();
}

void ModalDriver::add(const Step &step)
{
    steps.append(step);
}

void ModalDriver::chooseFile(const QString &path)
{
    add([path](QWidget *w) {
        auto *fd = qobject_cast<QFileDialog *>(w);
        if (!fd)
            return false;
        acceptFile(fd, path);
        return true;
    });
}

void ModalDriver::acceptFile(QFileDialog *fd, const QString &path)
{
    fd->selectFile(path);
    // selectFile leaves the name field alone while it has the focus,
    // which it may already have when the machine is slow and the dialog
    // was activated before this poll: the dialog would then accept an
    // empty name, stay open and be closed as unexpected. Put the path
    // there in any case.
    if (auto *name = fd->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
        name->setText(path);
    // Accepting may open a question in a nested event loop: do it from
    // the event loop, not from inside this poll.
    QTimer::singleShot(0, fd, [fd]() { static_cast<QDialog *>(fd)->accept(); }); // protected in QFileDialog
}

void ModalDriver::cancelFile()
{
    add([](QWidget *w) {
        auto *fd = qobject_cast<QFileDialog *>(w);
        if (!fd)
            return false;
        fd->reject();
        return true;
    });
}

void ModalDriver::answerMessage()
{
    add([](QWidget *w) {
        auto *mb = qobject_cast<QMessageBox *>(w);
        if (!mb || mb->buttons().isEmpty())
            return false;
        mb->buttons().first()->click();
        return true;
    });
}

void ModalDriver::answerYes()
{
    add([](QWidget *w) {
        auto *mb = qobject_cast<QMessageBox *>(w);
        if (!mb || !mb->button(QMessageBox::Yes))
            return false;
        mb->button(QMessageBox::Yes)->click();
        return true;
    });
}

void ModalDriver::answerNo()
{
    add([](QWidget *w) {
        auto *mb = qobject_cast<QMessageBox *>(w);
        if (!mb || !mb->button(QMessageBox::No))
            return false;
        mb->button(QMessageBox::No)->click();
        return true;
    });
}

void ModalDriver::record(QWidget *w)
{
    Seen s;
    s.title = w->windowTitle();
    s.parent = w->parentWidget();
    if (auto *fd = qobject_cast<QFileDialog *>(w)) {
        s.kind = QStringLiteral("file");
        s.directory = fd->directory().absolutePath();
        s.filters = fd->nameFilters();
    } else if (auto *mb = qobject_cast<QMessageBox *>(w)) {
        s.kind = QStringLiteral("message");
        s.text = mb->text();
    } else {
        s.kind = QStringLiteral("other");
    }
    seen.append(s);
}

void ModalDriver::poll()
{
    QWidget *w = QApplication::activeModalWidget();
    if (!w || !w->isVisible())
        return;
    if (w == lastHandled) {
        // A step took it but it did not close: give up on it after a while.
        if (++stalledPolls < 200)
            return;
        closeUnexpected(w);
        return;
    }
    stalledPolls = 0;
    record(w);
    lastHandled = w;
    if (!steps.isEmpty() && steps.first()(w)) {
        steps.removeFirst();
        return;
    }
    closeUnexpected(w);
}

void ModalDriver::closeUnexpected(QWidget *w)
{
    ++unexpected;
    if (auto *d = qobject_cast<QDialog *>(w))
        d->done(QDialog::Rejected);
    else
        w->close();
}
