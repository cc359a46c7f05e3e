#ifndef SHOTFILE_H
#define SHOTFILE_H

#include <QString>

class QDir;
class QWidget;

// Renders widget into dir/name.png after the pending events, prints
// "wrote <path>" or "FAILED <path>" and returns whether it was saved. For the
// screenshot tools.
bool saveShot(QWidget &widget, const QDir &dir, const QString &name);

#endif // SHOTFILE_H
