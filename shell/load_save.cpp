#include "load_save.h"

#include <QMouseEvent>
#include <QPushButton>

// The least form of the scene dialog: its interface for the main window. The
// scene buttons and file handling come with the dialog's own form.

Load_Save::Load_Save(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Load_Save"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

Load_Save::~Load_Save() = default;

void Load_Save::setMode(int m)
{
    mode = m;
}

void Load_Save::retranslate()
{
}

QPushButton *Load_Save::modeButton(int) const
{
    return nullptr;
}

void Load_Save::Mode(int)
{
    close();
}

void Load_Save::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        dragging = true;
        dragOffset = event->globalPos() - pos();
        event->accept();
    }
}

void Load_Save::mouseReleaseEvent(QMouseEvent *)
{
    dragging = false;
}

void Load_Save::mouseMoveEvent(QMouseEvent *event)
{
    if (dragging && event->buttons() != Qt::NoButton) {
        move(event->globalPos() - dragOffset);
        event->accept();
    }
}

void Load_Save::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
}
