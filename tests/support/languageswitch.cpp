/*
 * Removes any installed translator, optionally installs one loaded from the English resource, then
 * posts and processes events three times so language change events reach the widgets before it
 * returns.
 */
#include "languageswitch.h"

#include <QCoreApplication>

LanguageSwitch::~LanguageSwitch()
{
    // Removed before the unique_ptr destroys it, so the application never keeps a pointer to a
    // deleted translator.
    if (translator)
        QCoreApplication::removeTranslator(translator.get());
}

bool LanguageSwitch::setEnglish(bool english)
{
    if (translator) {
        QCoreApplication::removeTranslator(translator.get());
        translator.reset();
    }
    bool ok = true;
    if (english) {
        translator.reset(new QTranslator);
        ok = translator->load(QStringLiteral(":/translations/en.qm"));
        QCoreApplication::installTranslator(translator.get());
    }
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    return ok;
}
