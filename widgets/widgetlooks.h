#ifndef WIDGETLOOKS_H
#define WIDGETLOOKS_H

#include <QString>

class QLabel;
class QToolButton;
class QWidget;

// The looks every page gives its level labels and switch buttons.
class WidgetLooks
{
public:
    static void SetLevelLabel(QLabel *label, int level);
    // Qt parses a sheet and polishes the widget and everything under it again
    // on every set, even to the sheet it already has: only a different one is set.
    static void SetSheet(QWidget *widget, const QString &sheet);
    // An on/off button lit (green) or dark; the pages' switches share them.
    static const char kSwitchOnSheet[];
    static const char kSwitchOffSheet[];
    static int SetEqSwitchStyle(int on, QToolButton *button);
    static int SetSwitchStyle(int on, QToolButton *button);
    static void SetPrePostStyle(int pre, QToolButton *button);

private:
    WidgetLooks() = delete;
};

#endif // WIDGETLOOKS_H
