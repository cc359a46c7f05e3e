// A stand-in mixer to try the program without the real device.
//
//   standin_mixer [--port N] [--variant 0|1] [--serial PATH]
//                 [--keepalive MS] [--quiet]
//
// It listens on 127.0.0.1 only. Point the program at it with the network
// dialog (address 127.0.0.1, the port given here) and connect.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include "standinmixer.h"

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("standin_mixer"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Stand-in mixer: answers the program's link on 127.0.0.1."));
    parser.addHelpOption();
    QCommandLineOption portOpt(QStringList{"p", "port"}, QStringLiteral("TCP port on 127.0.0.1 (default 8080)."),
                               QStringLiteral("port"), QStringLiteral("8080"));
    QCommandLineOption variantOpt(QStringList{"v", "variant"}, QStringLiteral("Mixer variant, 0 or 1 (default 0)."),
                                  QStringLiteral("variant"), QStringLiteral("0"));
    QCommandLineOption serialOpt(QStringList{"s", "serial"}, QStringLiteral("Serve a serial device (a pty end) instead of TCP."),
                                 QStringLiteral("path"));
    QCommandLineOption keepOpt(QStringList{"k", "keepalive"}, QStringLiteral("Status block period in ms, 0 for none (default 1000)."),
                               QStringLiteral("ms"), QStringLiteral("1000"));
    QCommandLineOption quietOpt(QStringList{"q", "quiet"}, QStringLiteral("Do not log frames."));
    parser.addOptions({portOpt, variantOpt, serialOpt, keepOpt, quietOpt});
    parser.process(app);

    QTextStream err(stderr);
    bool ok = false;
    const int variant = parser.value(variantOpt).toInt(&ok);
    if (!ok || (variant != 0 && variant != 1)) {
        err << "variant must be 0 or 1\n";
        return 2;
    }
    const uint port = parser.value(portOpt).toUInt(&ok);
    if (!ok || port > 65535) {
        err << "port must be 0-65535\n";
        return 2;
    }
    const int keep = parser.value(keepOpt).toInt(&ok);
    if (!ok || keep < 0) {
        err << "keepalive must be a number of ms\n";
        return 2;
    }

    StandInMixer mixer(variant);
    mixer.setVerbose(!parser.isSet(quietOpt));
    mixer.setKeepAliveInterval(keep);
    if (parser.isSet(serialOpt)) {
        if (!mixer.openSerial(parser.value(serialOpt))) {
            err << mixer.errorList().join('\n') << '\n';
            return 1;
        }
        err << "stand-in mixer (variant " << variant << ") on " << parser.value(serialOpt) << '\n';
    } else {
        if (!mixer.listen(quint16(port))) {
            err << "cannot listen on 127.0.0.1:" << port << '\n';
            return 1;
        }
        err << "stand-in mixer (variant " << variant << ") on 127.0.0.1:" << mixer.port() << '\n';
    }
    err.flush();
    return app.exec();
}
