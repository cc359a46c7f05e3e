/*
 * Shared steps of the page screenshot tools: picking the platform, reading the command line,
 * loading a translation, showing a view and grabbing it to PNG.
 */
#include "pageshot.h"

#include "startup.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPixmap>
#include <QTranslator>
#include <QWidget>

#include <cstdio>

#include "mainview.h"

void PageShot::preferOffscreen()
{
    // An existing choice of platform wins; it must be set before the QApplication reads it.
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
}

PageShot PageShot::fromArguments(const QString &defaultFolder)
{
    // Fonts are installed before any page is laid out, so the screenshots use them.
    installFonts(); // the pages in the program's own fonts
    QStringList args = QCoreApplication::arguments().mid(1);
    PageShot shot;
    // removeAll drops every "--english" wherever it stands, so the first remaining argument is the
    // folder; later ones are ignored.
    shot.english = args.removeAll(QStringLiteral("--english")) > 0;
    shot.dir = QDir(args.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/../") + defaultFolder
                                   : args.first());
    // Creates the folder and any missing parents; a failure shows only when save() cannot write.
    shot.dir.mkpath(QStringLiteral("."));
    return shot;
}

void PageShot::present(QWidget &view, QTranslator &translator, const QString &qm, const QSize &size)
{
    // With an empty name or a failed load no translator is installed, yet the LanguageChange below
    // still makes the view retranslate.
    if (!qm.isEmpty() && translator.load(qm))
        QCoreApplication::installTranslator(&translator);
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&view, &change);
    view.resize(size);
    view.show();
    // Lets the shown view lay itself out before anything is grabbed.
    QCoreApplication::processEvents();
}

bool PageShot::save(QWidget &widget, const QString &name) const
{
    // Pending layout and paint events are handled first, so the grab shows the widget's current
    // state.
    QCoreApplication::processEvents();
    const QString path = dir.filePath(name + QStringLiteral(".png"));
    const bool ok = widget.grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

void PageShot::showChannel(MainView &view, QTranslator &translator, const QSize &size, int ch) const
{
    // The flag from the command line picks the English or the Chinese translation.
    if (translator.load(english ? QStringLiteral(":/translations/en.qm") : QStringLiteral(":/translations/ch.qm")))
        QCoreApplication::installTranslator(&translator);
    // Delivers the LanguageChange events that installing a translator posts, so the view is
    // retranslated before it is shown.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    view.resize(size);
    view.show();
    QCoreApplication::processEvents();
    // The channel is selected and the meters redrawn only after the view has been shown and laid
    // out.
    view.showChannel(ch);
    view.UpdateVumeter();
}
