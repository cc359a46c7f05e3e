// The dump through the real main window and link against the stand-in mixer
// over TCP on 127.0.0.1, in reads the stand-in chooses: the smaller dump
// alone in its read to a handshake that named the larger, a read of the dump
// that begins with the status block's pattern, and the reply one byte a
// read. Each is applied, the data-received command is sent, and the status
// blocks that follow keep the link up. Boxes are recorded; the watchdog runs
// three times faster than in use.
#include <QtTest>

#include "alldata.h"
#include "globals.h"
#include "linkedwindow.h"

namespace {
using Kind = StandInMixer::FrameKind;
const int kWait = LinkedWindow::kWait;
// Long enough apart that each piece comes in a read of its own.
const int kPieceGapMs = 300;

QString dataError()
{
    return QString::fromUtf8("数据出错!");
}

qint64 commandNsecs(const StandInMixer *mixer, int command)
{
    for (const auto &f : mixer->framesOf(Kind::Command)) {
        if (f.bytes == StandInMixer::commandFrame(command, command == 0x31 ? 0xFF : 0x7F))
            return f.nsecs;
    }
    return -1;
}

// Sets one byte field of the stand-in's strip ch, through its own thread.
void setField(StandInMixer *mixer, int ch, quint8 StandInMixer::Strip::*field, int value)
{
    StandInMixer::Strip s = mixer->strip(ch);
    s.*field = quint8(value);
    mixer->setStrip(ch, s);
}
} // namespace

class TestDumpLink : public QObject
{
    Q_OBJECT

private slots:
    void dumpApplied_data()
    {
        QTest::addColumn<int>("variant");     // the handshake's
        QTest::addColumn<int>("dumpVariant"); // the dump's layout
        QTest::addColumn<QList<int>>("pieces");
        QTest::addColumn<bool>("statusPattern"); // inputs 1-3 gains 39 B5 00, a read beginning there

        QTest::newRow("smaller dump in one read, larger named") << 1 << 0 << QList<int>{} << false;
        QTest::newRow("larger dump in one read, smaller named") << 0 << 1 << QList<int>{} << false;
        // The gain of input 1 follows the preamble (and the link bytes).
        QTest::newRow("read beginning with 39 B5 00, smaller dump") << 0 << 0 << QList<int>{4 + 111} << true;
        QTest::newRow("read beginning with 39 B5 00, larger dump") << 1 << 1 << QList<int>{4 + 143} << true;
        QTest::newRow("reply one byte a read") << 0 << 0 << QList<int>{1, 2, 3} << false;
        QTest::newRow("reply one byte a read, larger dump") << 1 << 1 << QList<int>{1, 2, 3} << false;
    }
    void dumpApplied()
    {
        QFETCH(int, variant);
        QFETCH(int, dumpVariant);
        QFETCH(QList<int>, pieces);
        QFETCH(bool, statusPattern);
        LinkedWindow link;
        QVERIFY(link.setUp(variant));
        StandInMixer *mixer = link.mixer();
        MainWindow *window = link.window();
        mixer->setDumpVariant(dumpVariant);
        mixer->setDumpAnswerPieces(pieces, kPieceGapMs);
        mixer->setKeepAliveInterval(200);
        setField(mixer, 5, &StandInMixer::Strip::fader, 123);
        setField(mixer, 40, &StandInMixer::Strip::fader, 77);
        if (statusPattern) {
            setField(mixer, 0, &StandInMixer::Strip::gain, 0x39);
            setField(mixer, 1, &StandInMixer::Strip::gain, 0xB5);
            setField(mixer, 2, &StandInMixer::Strip::gain, 0x00);
        }

        QVERIFY2(link.connectLink(), qPrintable(link.boxes.join(" | ")));
        QTRY_VERIFY_WITH_TIMEOUT(commandNsecs(mixer, 0x39) >= 0, kWait);
        const qint64 ms = (commandNsecs(mixer, 0x39) - commandNsecs(mixer, 0x31)) / 1000000;
        qInfo("data request to data-received command: %lld ms", ms);
        QVERIFY(window->isEnabled());
        QCOMPARE(inputRecords[5].fader, 123);
        QCOMPARE(outputRecords[2].fader, 77);
        if (statusPattern) {
            QCOMPARE(inputRecords[0].gain, 0x39);
            QCOMPARE(inputRecords[1].gain, 0xB5);
            QCOMPARE(inputRecords[2].gain, 0x00);
        }
        // The status blocks that follow are reports, not dump data.
        QSignalSpy meters(window, SIGNAL(vumeterChange()));
        QTRY_VERIFY_WITH_TIMEOUT(meters.count() >= 3, kWait);
        QVERIFY(LinkedWindow::isLinked());
        QVERIFY2(!link.boxes.contains(dataError()), qPrintable(link.boxes.join(" | ")));
        QVERIFY(link.shutDown());
    }
};

QTEST_MAIN(TestDumpLink)
#include "tst_dumplink.moc"
