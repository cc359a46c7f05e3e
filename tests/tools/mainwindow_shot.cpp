// Renders the whole main window, built and started as the program starts it,
// to PNG files: the overview as it first comes up, then every kind of
// parameter page entered through the window, then the overview again. With
// --early the pages are entered at once after the window is shown, before
// the event loop has run, as a quick user or a link could. Nothing compares
// the pictures; put two runs side by side with ImageMagick's compare.
//
// Usage: mainwindow_shot [--english] [--early] [--size WxH] [output folder]
//        (default folder: <build>/mainwindow_shot, default size 1400x860)

#include <QApplication>
#include <QDir>
#include <QTranslator>

#include "globals.h"
#include "mainwindow.h"
#include "pageshot.h"
#include "startup.h"

int main(int argc, char **argv)
{
    PageShot::preferOffscreen();
    QApplication app(argc, argv);
    installFonts(); // the forms in the program's own fonts
    QStringList args = QCoreApplication::arguments().mid(1);
    const bool early = args.removeAll(QStringLiteral("--early")) > 0;
    QSize size(1400, 860);
    const int sizeAt = args.indexOf(QStringLiteral("--size"));
    if (sizeAt >= 0 && sizeAt + 1 < args.size()) {
        const QStringList wh = args.at(sizeAt + 1).split(QLatin1Char('x'));
        if (wh.size() == 2)
            size = QSize(wh.at(0).toInt(), wh.at(1).toInt());
        args.erase(args.begin() + sizeAt, args.begin() + sizeAt + 2);
    }
    PageShot shot;
    shot.english = args.removeAll(QStringLiteral("--english")) > 0;
    shot.dir = QDir(args.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/../mainwindow_shot")
                                   : args.first());
    shot.dir.mkpath(QStringLiteral("."));
    const QString prefix = QStringLiteral("mainwindow%1_").arg(early ? QStringLiteral("_early") : QString());

    MainWindow window;
    QTranslator translator;
    installLanguage(&translator, shot.english ? 1 : 0, &window);
    window.resize(size);
    window.show();

    // One channel of every page kind: input, stereo, digital, effect, group,
    // aux, main.
    const int channels[] = {2, kStereoChannel, kDigitalChannel, 35, kFirstOutputChannel + 1, 44, kMainChannel};
    int failed = 0;
    if (!early)
        failed += !shot.save(window, prefix + QStringLiteral("overview"));
    for (int ch : channels) {
        window.enterInterface(ch);
        failed += !shot.save(window, prefix + QStringLiteral("ch%1").arg(ch));
    }
    window.enterSelectWindow();
    failed += !shot.save(window, prefix + QStringLiteral("overview_again"));
    return failed ? 1 : 0;
}
