#include "startup.h"

#include <QCoreApplication>
#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QTranslator>

#include "configvalue.h"
#include "mainwindow.h"

int readLanguageSetting()
{
    const QString file = QStringLiteral("./translations/user.ini");
    QString value;
    ReadConfigValue(file, QStringLiteral("language"), value);
    if (value.isEmpty()) {
        value = QStringLiteral("0");
        WriteConfigValue(file, QStringLiteral("language"), value);
    }
    bool ok = false;
    const int language = value.toInt(&ok, 10);
    return ok ? language : 0;
}

void installLanguage(QTranslator *translator, int language, MainWindow *window)
{
    if (language == 0)
        translator->load(QStringLiteral(":/translations/ch.qm"));
    else if (language == 1)
        translator->load(QStringLiteral(":/translations/en.qm"));
    QCoreApplication::installTranslator(translator);
    // Installing an empty translator sends no language-change event, and the
    // pages set their run-time texts (channel selectors among them) only on
    // that event: send one, so they show the source texts instead of the
    // forms' placeholders.
    if (translator->isEmpty())
        QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::LanguageChange));
    window->setTranslator(translator, language);
}

// The forms were drawn for Windows fonts: their Latin letters narrower than
// the usual Linux sans (DejaVu), their Han characters a hei face. Carlito,
// metric-compatible with Calibri, gives the Latin letters a width the
// captions fit in; WenQuanYi Micro Hei, a hei face, draws the Han characters
// and the full-width colons, which Carlito lacks. The default family is set
// outright, so that every platform (offscreen as well as X11) builds the
// forms in the same font rather than in its theme's.
void installFonts()
{
    const QStringList standIns = {QStringLiteral("Carlito"), QStringLiteral("WenQuanYi Micro Hei")};
    for (const char *name : {"微软雅黑", "Microsoft Yahei", "方正兰亭黑简体"})
        QFont::insertSubstitutions(QString::fromUtf8(name), standIns);
    QFont font(standIns.first(), 9);
    font.setFamilies(standIns);
    QApplication::setFont(font);
}
