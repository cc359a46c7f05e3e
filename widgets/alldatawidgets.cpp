// The AllData helpers that work on widgets (declared in share/alldata.h).
#include "alldata.h"

#include <QCoreApplication>
#include <QFont>
#include <QLabel>
#include <QToolButton>
#include <QWidget>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

// The switch's on look: a filled background that lightens on hover and press. SetEqSwitchStyle
// applies it to a button whose state is nonzero.
const char AllData::kSwitchOnSheet[] =
    "QToolButton{    border-radius: 3px;    color:rgb(150,150,150);    border: 1px solid rgb(50,50,50);    "
    "background-color: rgb(41, 83, 41);}QToolButton:hover{    background-color: rgb(49, 100, 49);}"
    "QToolButton:pressed{    background-color: rgb(49, 100, 49);}";
// The off look: a fully transparent background, with the border lightening instead on hover and
// press.
const char AllData::kSwitchOffSheet[] =
    "QToolButton{    border: 1px solid rgb(50,50,50);    border-radius: 3px;    color: rgb(150,150,150);    "
    "background-color: rgba(83, 26, 26,0);}QToolButton:hover{    border: 1px solid rgb(150,150,150);}"
    "QToolButton:pressed{    border: 1px solid rgb(150,150,150);}";

namespace {
// Applied by SetPrePostStyle when pre is nonzero.
const char kPreSheet[] =
    "QToolButton{    border-radius: 2px;    border: 1px solid rgb(50,50,50);    color:rgb(150,150,150);    "
    "background-color: rgba(222, 222, 222,0);}QToolButton:hover{    border: 1px solid rgb(150,150,150);}"
    "QToolButton:pressed{    border: 1px solid rgb(150,150,150);}";
// Applied by SetPrePostStyle when pre is zero; it has the same fill as kSwitchOnSheet but a 2 px
// radius.
const char kPostSheet[] =
    "QToolButton{    border-radius: 2px;    border: 1px solid rgb(50,50,50);    color:rgb(150,150,150);    "
    "background-color: rgb(41, 83, 41);}QToolButton:hover{    background-color: rgb(49, 100, 49);}"
    "QToolButton:pressed{    background-color: rgb(49, 100, 49);}";
} // namespace

// A null label is ignored. Level 0 shows minus infinity in 12 pt. Any other level shows
// AllData::LevelText in 9 pt.
void AllData::SetLevelLabel(QLabel *label, int level)
{
    if (!label)
        return;
    QFont font;
    if (level == 0) {
        font.setPointSize(12);
        label->setFont(font);
        label->setText(QString::fromUtf8("- \u221E"));
    } else {
        font.setPointSize(9);
        label->setFont(font);
        label->setText(AllData::LevelText(level));
    }
}

void AllData::SetSheet(QWidget *widget, const QString &sheet)
{
    // Sets the sheet only when it differs, so a repeated call costs no restyle. A null widget is
    // ignored.
    if (widget && widget->styleSheet() != sheet)
        widget->setStyleSheet(sheet);
}

// Returns the opposite state: 0 for a nonzero on and 1 for zero. A null button still returns the
// value and only the styling is skipped.
int AllData::SetEqSwitchStyle(int on, QToolButton *button)
{
    if (on != 0) {
        if (button) {
            SetSheet(button, QLatin1String(kSwitchOnSheet));
            button->setText(QCoreApplication::translate("QLabel", "开"));
        }
        return 0;
    }
    if (button) {
        SetSheet(button, QLatin1String(kSwitchOffSheet));
        button->setText(QCoreApplication::translate("QLabel", "关"));
    }
    return 1;
}

int AllData::SetSwitchStyle(int on, QToolButton *button)
{
    // Shares SetEqSwitchStyle's look, text and return value.
    return SetEqSwitchStyle(on, button);
}

void AllData::SetPrePostStyle(int pre, QToolButton *button)
{
    if (!button)
        return;
    if (pre != 0) {
        SetSheet(button, QLatin1String(kPreSheet));
        button->setText(QCoreApplication::translate("QLabel", "推子前"));
    } else {
        SetSheet(button, QLatin1String(kPostSheet));
        button->setText(QCoreApplication::translate("QLabel", "推子后"));
    }
}

// A null window is ignored.
void AllData::ForceForeground(QWidget *window)
{
    if (!window)
        return;
#ifdef Q_OS_WIN
    // winId() gives the native handle Qt created for the window.
    HWND hwnd = reinterpret_cast<HWND>(window->winId());
    const DWORD foregroundThread = GetWindowThreadProcessId(GetForegroundWindow(), nullptr);
    const DWORD ownThread = GetCurrentThreadId();
    // Joining the input queue of the foreground window's thread lets SetForegroundWindow and
    // SetFocus take effect from this thread. The queues are separated again right after.
    AttachThreadInput(ownThread, foregroundThread, TRUE);
    SetForegroundWindow(hwnd);
    SetFocus(hwnd);
    AttachThreadInput(ownThread, foregroundThread, FALSE);
#else
    // No cross-process foreground stealing here: ask the window system.
    window->show();
    window->raise();
    window->activateWindow();
#endif
}
