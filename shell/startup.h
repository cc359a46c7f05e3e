#ifndef STARTUP_H
#define STARTUP_H

class MainWindow;
class QTranslator;

// The language chosen in the settings file: 0 Chinese, 1 English, another
// number for no translation. A missing value is stored as "0"; text that is
// not a number counts as 0.
int readLanguageSetting();

// Gives the families the forms name (Windows fonts) stand-ins that the
// system has, and makes the stand-in the application's default font.
// Call after the application object exists and before any window is built.
void installFonts();

// Loads the translation of language into translator, installs it, hands it to
// the window, and makes sure every window sets its run-time texts even when no
// translation was loaded.
void installLanguage(QTranslator *translator, int language, MainWindow *window);

#endif // STARTUP_H
