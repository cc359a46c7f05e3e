// Renders the stereo and digital input pages inside the parameter page
// container to PNG files, in Chinese and in English, so that a person can
// look at them: a non-flat EQ, sends, gate and compressor away from their
// ends, some routing lit. Nothing compares the pictures.
//
// Usage: inputpages_shot [output folder]   (default: <build>/inputpages_shot)

#include <QApplication>
#include <QDir>
#include <QTranslator>

#include <cstdio>

#include "alldata.h"
#include "globals.h"
#include "mainview.h"
#include "resources.h"

namespace {

void dress(InputRecord &r)
{
    r.gain = 40;
    r.pan = 70;
    r.eqSwitch = 1;
    r.eqGain[0] = 170;
    r.eqGain[2] = 70;
    r.eqQ[2] = 25;
    r.eqGain[4] = 150;
    r.band1Shape = 127;
    r.lowCutFreq = AllData::FreqToIndex(80);
    r.highCutFreq = AllData::FreqToIndex(14000);
    r.lowCutType = 2;
    r.highCutType = 4;
    r.auxSend[0] = 190;
    r.auxSend[2] = 120;
    r.auxPrePost[0] = 127;
    r.toMainL = 127;
    r.toMainR = 127;
    r.subSend[1] = 127;
    r.gateSwitch = 1;
    r.gateThreshold = 12;
    r.gateAttack = 40;
    r.gateHold = 20;
    r.gateRelease = 30;
    r.compSwitch = 0;
    r.compThreshold = 44;
    r.compRatio = 50;
    r.compAttack = 20;
    r.compRelease = 64;
}

bool grab(MainView &view, const QDir &dir, const QString &name)
{
    QCoreApplication::processEvents();
    const QString path = dir.filePath(name + QStringLiteral(".png"));
    const bool ok = view.grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                     : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    initShellResources();
    const QStringList args = app.arguments().mid(1);
    QDir dir(args.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/../inputpages_shot")
                            : args.first());
    dir.mkpath(QStringLiteral("."));

    AllData::InitRecords();
    dress(inputRecords[kStereoChannel]);
    dress(inputRecords[kDigitalChannel]);
    inputRecords[kDigitalChannel].eqGain[1] = 200;

    MainView view(nullptr);
    view.show();
    QTranslator translator;
    int failed = 0;
    for (const char *language : {"ch", "en"}) {
        if (QByteArray(language) == "en") {
            if (!translator.load(QStringLiteral(":/translations/en.qm")))
                return 2;
            QCoreApplication::installTranslator(&translator);
        }
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&view, &change);
        QCoreApplication::processEvents();
        // The usual window, then one wide enough for every section.
        for (int width : {1240, 2500}) {
            view.resize(width, 656);
            const QString size = width > 2000 ? QStringLiteral("_wide") : QString();
            view.showChannel(kStereoChannel);
            failed += !grab(view, dir, QStringLiteral("stereo_%1%2").arg(QLatin1String(language), size));
            view.showChannel(kDigitalChannel);
            failed += !grab(view, dir, QStringLiteral("digital_%1%2").arg(QLatin1String(language), size));
        }
    }
    return failed ? 1 : 0;
}
