#include "pageshot.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QWidget>

#include <cstdio>

void PageShot::preferOffscreen()
{
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
}

PageShot PageShot::fromArguments(const QString &defaultFolder)
{
    QStringList args = QCoreApplication::arguments().mid(1);
    PageShot shot;
    shot.english = args.removeAll(QStringLiteral("--english")) > 0;
    shot.dir = QDir(args.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/../") + defaultFolder
                                   : args.first());
    shot.dir.mkpath(QStringLiteral("."));
    return shot;
}

bool PageShot::save(QWidget &widget, const QString &name) const
{
    QCoreApplication::processEvents();
    const QString path = dir.filePath(name + QStringLiteral(".png"));
    const bool ok = widget.grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}
