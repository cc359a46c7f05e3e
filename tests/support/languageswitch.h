#ifndef LANGUAGESWITCH_H
#define LANGUAGESWITCH_H

#include <QTranslator>

#include <memory>

// Switches the application between the source texts and the English
// translation of the resource tree, as the language menu does, and lets the
// language change events arrive before it returns.
class LanguageSwitch
{
public:
    ~LanguageSwitch();
    // False when the English translation cannot be loaded.
    bool setEnglish(bool english);

private:
    std::unique_ptr<QTranslator> translator;
};

#endif // LANGUAGESWITCH_H
