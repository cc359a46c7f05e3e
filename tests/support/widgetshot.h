#ifndef WIDGETSHOT_H
#define WIDGETSHOT_H

#include <QString>

class QDir;
class QWidget;

// Saves what widget shows as dir/name.png, after pending events have run,
// and prints the path with "wrote" or "FAILED". Returns whether it was saved.
bool saveWidgetShot(QWidget &widget, const QDir &dir, const QString &name);

#endif // WIDGETSHOT_H
