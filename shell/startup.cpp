#include "startup.h"

#include <QCoreApplication>
#include <QEvent>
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
