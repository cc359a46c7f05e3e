// Loads the stand-in mixer's data dump into the records, shows the overview
// page with it in English (meters and level bars lit) and saves a picture,
// for a person to look at. Runs offscreen unless a platform is chosen.
// Usage: overview_page_shot [output.png]
// (default: overview_page.png in the build folder; a second picture with the
// strip row scrolled to its right end is saved beside it with "_end").

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextStream>
#include <QTranslator>

#include "alldata.h"
#include "globals.h"
#include "resources.h"
#include "selectview.h"
#include "standinmixer.h"
#include "startup.h"

namespace {

void quietDataLines(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("data ")))
        return;
    QTextStream(stderr) << qFormatLogMessage(type, context, message) << "\n";
}

} // namespace

int main(int argc, char *argv[])
{
    qInstallMessageHandler(quietDataLines);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installFonts(); // the forms in the program's own fonts
    initShellResources();

    const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                  : QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../overview_page.png"));
    QTextStream out(stdout);

    StandInMixer mixer(1);
    AllData::InitRecords();
    AllData::UnpackAllData(mixer.buildDump());

    // Levels as a status block would bring them: a spread across the strips.
    for (int ch = 0; ch < kInputChannels; ++ch) {
        inputRecords[ch].meterLeft = (ch * 23) % 128;
        inputRecords[ch].meterRight = (ch * 31) % 128;
    }
    for (int i = 0; i < kFxChannels; ++i) {
        fxRecords[i].meterLeft = 40 + 20 * i;
        fxRecords[i].meterRight = 30 + 20 * i;
    }
    for (int i = 0; i < kOutputChannels; ++i) {
        outputRecords[i].meterLeft = 60 + 6 * i;
        outputRecords[i].meterRight = 55 + 6 * i;
    }

    SelectView page(nullptr);
    page.resize(1264, 653);
    page.refreshFromData();
    page.updateMixLabels();

    QTranslator english;
    if (!english.load(QStringLiteral(":/translations/en.qm")))
        out << "no English translation in the resources\n";
    QCoreApplication::installTranslator(&english);

    page.show();
    QApplication::processEvents();
    page.UpdateVumeter();
    page.setLevelBarA(100);
    page.setLevelBarB(124);
    QApplication::processEvents();

    auto save = [&](const QString &file) {
        if (!page.grab().save(file)) {
            out << "could not write " << file << "\n";
            return false;
        }
        out << "wrote " << QFileInfo(file).absoluteFilePath() << "\n";
        return true;
    };
    if (!save(path))
        return 1;
    auto *area = page.findChild<QScrollArea *>(QStringLiteral("scrollArea"));
    if (area) {
        area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
        QApplication::processEvents();
    }
    const QFileInfo info(path);
    return save(info.dir().filePath(info.completeBaseName() + QStringLiteral("_end.") + info.suffix())) ? 0 : 1;
}
