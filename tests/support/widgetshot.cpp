/*
 * Saves a PNG of a widget and reports the outcome on standard output.
 */
#include "widgetshot.h"

#include <QCoreApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>

#include <cstdio>

bool saveWidgetShot(QWidget &widget, const QDir &dir, const QString &name)
{
    // Running pending events first lets queued layout and repaints land before the grab.
    QCoreApplication::processEvents();
    const QString path = dir.filePath(name + QStringLiteral(".png"));
    const bool ok = widget.grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}
