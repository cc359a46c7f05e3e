/*
 * Brings the window to the front. On Windows it shares input with the foreground thread; on other
 * systems it shows, raises and activates the window.
 */
#include "foregroundwindow.h"

#include <QWidget>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

void ForegroundWindow::ForceForeground(QWidget *window)
{
    if (!window)
        return;
#ifdef Q_OS_WIN
    HWND hwnd = reinterpret_cast<HWND>(window->winId());
    const DWORD foregroundThread = GetWindowThreadProcessId(GetForegroundWindow(), nullptr);
    const DWORD ownThread = GetCurrentThreadId();
    // Windows lets a thread take the foreground while it is attached to the foreground thread's
    // input, and the attachment is undone right afterwards.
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
