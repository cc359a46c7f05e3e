// The single-instance guard with two real program processes. Each case runs
// in a private temporary folder that is both the working folder (for the
// settings file) and the folder of the local socket (TMPDIR), so it never
// meets a program the user is running.

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/types.h>

// Runs the built program as real processes to check its single-instance guard. Each case starts a
// first instance in a fresh temporary folder and waits until its local socket accepts a
// connection. It then drains the "[activateWindow]" line that this probe connection causes, and
// only after that acts as a second start or as a peer. Success is read from exit codes and from
// the first instance's merged output, so the helpers accumulate output rather than reading it
// once. The cases cover the hand-over with different arguments, a socket file left behind by a
// killed instance, and a peer that floods the socket.
class TestSingleInstance : public QObject
{
    Q_OBJECT

private:
    // How long a test waits for a started program to listen, hand over or
    // answer: a start under the sanitizers on a machine busy with other
    // builds takes many seconds. Waits end as soon as their condition holds.
    static constexpr int kProgramWait = 60000;

    // Absolute path of the program under test, set once in initTestCase before any case runs.
    QString program;

    // The offscreen platform lets the program start without a display. Pointing TMPDIR and
    // XDG_RUNTIME_DIR at the case's folder puts the socket there, which is where the other helpers
    // look for it.
    QProcessEnvironment environmentFor(const QTemporaryDir &dir) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("TMPDIR"), dir.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
        return env;
    }

    // Output is merged so that waitForOutput sees stderr as well. A failed QVERIFY2 here returns
    // only from this helper, so the caller goes on to its next check.
    void startProgram(QProcess &process, const QTemporaryDir &dir, const QStringList &args = {})
    {
        process.setProcessEnvironment(environmentFor(dir));
        process.setWorkingDirectory(dir.path());
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, args);
        QVERIFY2(process.waitForStarted(10000), qPrintable(process.errorString()));
    }

    // The first instance listens once its socket answers.
    static bool waitUntilListening(const QTemporaryDir &dir, QProcess &first)
    {
        const QString socketPath = dir.filePath(QStringLiteral("WexanKelv"));
        QElapsedTimer clock;
        clock.start();
        // Ends early, with false, once the first instance has exited, instead of probing a socket
        // that will never open.
        while (clock.elapsed() < kProgramWait && first.state() == QProcess::Running) {
            QLocalSocket probe;
            probe.connectToServer(socketPath);
            if (probe.waitForConnected(200)) {
                probe.disconnectFromServer();
                return true;
            }
            QTest::qWait(50);
        }
        return false;
    }

    // Keeps appending to seen, so text split over two reads still matches and earlier output stays
    // for a failure message. It returns false only after ms milliseconds without a match.
    static bool waitForOutput(QProcess &process, QByteArray &seen, const QByteArray &text, int ms)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms) {
            process.waitForReadyRead(100);
            seen += process.readAll();
            if (seen.contains(text))
                return true;
        }
        return false;
    }

    // Does nothing for a process already finished. Otherwise it kills the process and waits up to
    // 5 s, so no instance outlives its case.
    static void stop(QProcess &process)
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }

private slots:
    void initTestCase()
    {
        program = QDir(QString::fromLocal8Bit(qgetenv("MIXER_TEST_BINARY_DIR"))).filePath(QStringLiteral("../shell/mixeredit"));
        QVERIFY2(QFileInfo(program).isExecutable(), qPrintable(program));
    }

    void secondStartHandsOverAndQuits_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("no argument") << QStringList();
        QTest::newRow("one argument") << QStringList{QStringLiteral("scene.wx")};
        QTest::newRow("two arguments") << QStringList{QStringLiteral("-x"), QStringLiteral("second")};
    }

    void secondStartHandsOverAndQuits()
    {
        QFETCH(QStringList, args);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QProcess first;
        startProgram(first, dir);
        QVERIFY2(waitUntilListening(dir, first), first.readAll().constData());
        // Only the same user may connect.
        const QFile::Permissions perms = QFileInfo(dir.filePath(QStringLiteral("WexanKelv"))).permissions();
        // Fails if any group or other read or write bit is set on the socket file.
        QVERIFY(!(perms & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther)));
        QByteArray firstOutput;
        // The probe above made one connection; let the first settle.
        waitForOutput(first, firstOutput, "[activateWindow]", 3000);
        // Cleared so the next wait can only match a line caused by the second start.
        firstOutput.clear();

        QProcess second;
        startProgram(second, dir, args);
        // The second start must end by itself, with a normal exit and code 0, while the first
        // keeps running.
        QVERIFY(second.waitForFinished(kProgramWait));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QVERIFY2(waitForOutput(first, firstOutput, "[activateWindow]", kProgramWait), firstOutput.constData());
        QCOMPARE(first.state(), QProcess::Running);

        // The first start wrote the settings the program runs with.
        QSettings settings(dir.filePath(QStringLiteral("translations/user.ini")), QSettings::IniFormat);
        // Read from the case's folder, which was the first instance's working folder.
        QCOMPARE(settings.value(QStringLiteral("config/language")).toString(), QStringLiteral("0"));
        QCOMPARE(settings.value(QStringLiteral("config/IP")).toString(), QStringLiteral("127.0.0.1"));
        QCOMPARE(settings.value(QStringLiteral("config/PORT")).toString(), QStringLiteral("8080"));
        stop(first);
    }

    // A SIGKILL gives the instance no chance to remove its socket file. A later first start must
    // still come up listening and accept a hand-over.
    void staleSocketOfACrashedInstance()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        {
            QProcess crashed;
            startProgram(crashed, dir);
            QVERIFY(waitUntilListening(dir, crashed));
            ::kill(pid_t(crashed.processId()), SIGKILL);
            QVERIFY(crashed.waitForFinished(5000));
        }
        QVERIFY2(QFileInfo::exists(dir.filePath(QStringLiteral("WexanKelv"))), "the crash leaves the socket behind");

        QProcess first;
        startProgram(first, dir);
        QVERIFY(waitUntilListening(dir, first));
        QByteArray output;
        waitForOutput(first, output, "[activateWindow]", 3000);
        output.clear();

        QProcess second;
        startProgram(second, dir, {QStringLiteral("again")});
        QVERIFY(second.waitForFinished(kProgramWait));
        QCOMPARE(second.exitCode(), 0);
        QVERIFY2(waitForOutput(first, output, "[activateWindow]", kProgramWait), output.constData());
        stop(first);
    }

    // One mebibyte written to the socket must still lead to an activation line and must not end
    // the first instance.
    void peerSendingTooMuchIsHarmless()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QProcess first;
        startProgram(first, dir);
        QVERIFY(waitUntilListening(dir, first));
        QByteArray output;
        waitForOutput(first, output, "[activateWindow]", 3000);
        output.clear();

        QLocalSocket peer;
        peer.connectToServer(dir.filePath(QStringLiteral("WexanKelv")));
        QVERIFY(peer.waitForConnected(2000));
        peer.write(QByteArray(1 << 20, 'a'));
        peer.waitForBytesWritten(2000);
        QVERIFY(waitForOutput(first, output, "[activateWindow]", kProgramWait));
        peer.abort();
        // Gives the first instance time to react to the aborted connection before its state is
        // checked.
        QTest::qWait(300);
        QCOMPARE(first.state(), QProcess::Running);
        stop(first);
    }
};

QTEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
