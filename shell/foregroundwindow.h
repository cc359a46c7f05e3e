#ifndef FOREGROUNDWINDOW_H
#define FOREGROUNDWINDOW_H

class QWidget;

// Bringing the program's window to the front when a second start asks.
class ForegroundWindow
{
public:
    // Brings the top-level window to the front although another process
    // owns the foreground; a null window does nothing.
    static void ForceForeground(QWidget *window);

private:
    ForegroundWindow() = delete;
};

#endif // FOREGROUNDWINDOW_H
