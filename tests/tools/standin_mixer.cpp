// A stand-in mixer to try the program without the real device.
//
//   standin_mixer [--port N] [--variant 0|1] [--serial PATH]
//                 [--keepalive MS] [--steady] [--trailing HEX] [--quiet]
//
// Commands on standard input (one a line; "help" lists them) send the
// mixer's own reports or make it misbehave.
//
// It listens on 127.0.0.1 only. Point the program at it with the network
// dialog (address 127.0.0.1, the port given here) and connect.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTextStream>

#include <unistd.h>

#include "standinmixer.h"

namespace {
// Printed for "help", and also for any unknown word or any command with the wrong number of words.
// For example, "sync 3 17" has only three words and "keepalive" has no number, so both fall
// through to this text.
const char kHelp[] =
    "commands:\n"
    "  status                 send one status block (levels, MP3 state, meters)\n"
    "  query                  send the identity query\n"
    "  disconnect             send the disconnect report\n"
    "  sync CH CODE V [V...]  send one sync-list frame (decimal bytes)\n"
    "  drop N                 do not acknowledge the next N frames\n"
    "  silent on|off          stop or resume sending anything\n"
    "  split                  split the next reply across two writes\n"
    "  withhold on|off        acknowledge no frame; status blocks go on\n"
    "  dump normal|overrun|lost|short [N]   short: N bytes missing (100); lost: one in the middle\n"
    "  dump status on|off     status blocks around the dump, in one write\n"
    "  dump status after N    N status blocks after the dump, in the same write\n"
    "  dump delay MS          the dump goes out MS after the request (0: at once)\n"
    "  dump split 0|1|2|3     a read boundary inside the dump's reply (0: none)\n"
    "  handshake normal|wrong|short|silent\n"
    "  keepalive MS           status block period from now on, 0 for none\n"
    "  steady on|off          repeat the same status block, or vary the meters\n"
    "  trailing [HEX]         write these bytes behind each write (00, 0d0a; none: stop)\n"
    "  quit\n";

// Parses one line from standard input. Only the command and its first argument are lowercased. The
// checks run in order, so each "dump status", "dump delay" and "dump split" form has to come
// before the plain "dump" branch. Otherwise "dump status on" would be read as a dump mode and
// quietly reset it to Normal.
void runCommand(StandInMixer &mixer, const QString &line, QTextStream &out)
{
    // Skipping empty parts lets runs of spaces separate words, and turns a blank line into an
    // empty list that does nothing.
    const QStringList w = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (w.isEmpty())
        return;
    const QString cmd = w.first().toLower();
    // value(1) gives an empty string when the word is missing, so every branch below can compare
    // arg without checking the size first.
    const QString arg = w.value(1).toLower();
    if (cmd == QLatin1String("status")) {
        mixer.sendStatusBlock();
    } else if (cmd == QLatin1String("query")) {
        mixer.sendDeviceQuery();
    } else if (cmd == QLatin1String("disconnect")) {
        mixer.sendDisconnectReport();
    } else if (cmd == QLatin1String("sync") && w.size() >= 4) {
        // The words after "sync" become the frame's bytes in order. For example, "sync 3 17 200"
        // builds the three bytes 3, 17 and 200 and sends them as a list with one entry.
        QByteArray entry;
        for (int i = 1; i < w.size(); ++i) {
            bool ok = false;
            const uint v = w.at(i).toUInt(&ok);
            // One bad byte stops the whole command before anything is sent.
            if (!ok || v > 255) {
                out << "bytes are 0-255\n";
                return;
            }
            entry.append(char(v));
        }
        mixer.sendSyncList({entry});
    } else if (cmd == QLatin1String("drop")) {
        // A missing or non-numeric count reads as 0, and a negative one is raised to 0.
        mixer.dropNextAcks(qMax(0, arg.toInt()));
    } else if (cmd == QLatin1String("silent")) {
        // Only "on" silences the mixer; any other word, or none, lets it send again.
        mixer.setSilent(arg == QLatin1String("on"));
    } else if (cmd == QLatin1String("split")) {
        mixer.splitNextReply();
    } else if (cmd == QLatin1String("dump") && arg == QLatin1String("status")
               && w.value(2).toLower() == QLatin1String("after")) {
        // This is checked before the two-word "dump status" branch, which would otherwise catch
        // it. A negative or missing N becomes 0.
        mixer.setStatusBlocksAfterDump(qMax(0, w.value(3).toInt()));
    } else if (cmd == QLatin1String("dump") && arg == QLatin1String("status")) {
        // Any word other than "on", including a missing one, turns status blocks around the dump
        // off.
        mixer.setStatusAroundDump(w.value(2).toLower() == QLatin1String("on"));
    } else if (cmd == QLatin1String("dump") && arg == QLatin1String("delay")) {
        mixer.setDumpDelay(qMax(0, w.value(2).toInt()));
    } else if (cmd == QLatin1String("dump") && arg == QLatin1String("split")) {
        // The boundary index is clamped to 0..3, so "dump split 9" acts as 3 and "dump split -1"
        // as 0.
        mixer.splitDumpReplyAt(qBound(0, w.value(2).toInt(), 3));
    } else if (cmd == QLatin1String("withhold")) {
        mixer.setRepliesWithheld(arg == QLatin1String("on"));
    } else if (cmd == QLatin1String("dump")) {
        if (arg == QLatin1String("short"))
            mixer.setDumpShortBy(w.size() > 2 ? qMax(1, w.value(2).toInt()) : 100);
        // Any mode word not listed, or none, selects Normal.
        mixer.setDumpMode(arg == QLatin1String("overrun") ? StandInMixer::DumpMode::Overrun
                          : arg == QLatin1String("short") ? StandInMixer::DumpMode::Short
                          : arg == QLatin1String("lost")  ? StandInMixer::DumpMode::ByteLost
                                                          : StandInMixer::DumpMode::Normal);
    } else if (cmd == QLatin1String("handshake")) {
        // As with the dump mode, an unknown or missing word falls back to Normal.
        mixer.setHandshake(arg == QLatin1String("wrong")    ? StandInMixer::Handshake::Wrong
                           : arg == QLatin1String("short")  ? StandInMixer::Handshake::Short
                           : arg == QLatin1String("silent") ? StandInMixer::Handshake::Silent
                                                            : StandInMixer::Handshake::Normal);
    } else if (cmd == QLatin1String("trailing") && w.size() <= 2) {
        // A bare "trailing" gives an empty arg, so the hex decodes to no bytes and nothing is
        // written behind replies any more.
        mixer.setTrailingBytes(QByteArray::fromHex(arg.toLatin1()));
    } else if (cmd == QLatin1String("keepalive") && w.size() == 2) {
        bool ok = false;
        const int ms = arg.toInt(&ok);
        // A non-number or a negative value leaves the interval unchanged; 0 passes and turns
        // status blocks off.
        if (!ok || ms < 0) {
            out << "keepalive takes a number of ms\n";
            return;
        }
        mixer.setKeepAliveInterval(ms);
    } else if (cmd == QLatin1String("steady")) {
        // "steady on" freezes the meters. Any other word, including none, lets them vary again.
        mixer.setMetersMoving(arg != QLatin1String("on"));
    } else if (cmd == QLatin1String("quit")) {
        // Ends the event loop, so app.exec() in main returns.
        QCoreApplication::quit();
    } else {
        out << kHelp;
    }
    out.flush();
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("standin_mixer"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Stand-in mixer: answers the program's link on 127.0.0.1."));
    parser.addHelpOption();
    // Each option has a short and a long name. Port, variant and keepalive get defaults, so their
    // values are always present to check below.
    QCommandLineOption portOpt(QStringList{"p", "port"}, QStringLiteral("TCP port on 127.0.0.1 (default 8080)."),
                               QStringLiteral("port"), QStringLiteral("8080"));
    QCommandLineOption variantOpt(QStringList{"v", "variant"}, QStringLiteral("Mixer variant, 0 or 1 (default 0)."),
                                  QStringLiteral("variant"), QStringLiteral("0"));
    QCommandLineOption serialOpt(QStringList{"s", "serial"}, QStringLiteral("Serve a serial device (a pty end) instead of TCP."),
                                 QStringLiteral("path"));
    QCommandLineOption keepOpt(QStringList{"k", "keepalive"}, QStringLiteral("Status block period in ms, 0 for none (default 1000)."),
                               QStringLiteral("ms"), QStringLiteral("1000"));
    QCommandLineOption steadyOpt(QStringList{"steady"}, QStringLiteral("Send the same meter levels in every status block."));
    QCommandLineOption trailingOpt(QStringList{"t", "trailing"},
                                   QStringLiteral("Bytes in hex written behind each write, as a bridge may add them (00, 0d0a)."),
                                   QStringLiteral("hex"));
    QCommandLineOption quietOpt(QStringList{"q", "quiet"}, QStringLiteral("Do not log frames."));
    parser.addOptions({portOpt, variantOpt, serialOpt, keepOpt, steadyOpt, trailingOpt, quietOpt});
    // Handles --help itself and stops the program on it or on an unknown option.
    parser.process(app);

    QTextStream err(stderr);
    bool ok = false;
    // Every bad option value ends the program with exit code 2, before any mixer is made.
    const int variant = parser.value(variantOpt).toInt(&ok);
    if (!ok || (variant != 0 && variant != 1)) {
        err << "variant must be 0 or 1\n";
        return 2;
    }
    // 0 passes the range check. The start-up line prints mixer.port() rather than this value.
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

    // The mixer is fully set up before it opens a serial device or starts listening.
    StandInMixer mixer(variant);
    mixer.setVerbose(!parser.isSet(quietOpt));
    mixer.setKeepAliveInterval(keep);
    mixer.setMetersMoving(!parser.isSet(steadyOpt));
    // Without --trailing the value is empty, which decodes to no trailing bytes.
    mixer.setTrailingBytes(QByteArray::fromHex(parser.value(trailingOpt).toLatin1()));
    // A serial path replaces TCP entirely; the port option is then not used.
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
    err << "type help for commands\n";
    err.flush();

    QTextStream in(stdin);
    // Watches the standard-input descriptor, so commands are read inside the Qt event loop without
    // blocking it.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        const QString line = in.readLine();
        // At end of input the descriptor stays readable, so the notifier is switched off to stop
        // it firing again. The mixer keeps serving until it is killed or told to quit.
        if (line.isNull()) { // end of input: keep serving
            input.setEnabled(false);
            return;
        }
        // Command replies and the help text go to standard error, alongside the start-up messages.
        runCommand(mixer, line, err);
    });
    return app.exec();
}
