// Bytes that begin no message cost no message beside them, through the real
// link: the main window connected to the stand-in mixer, which writes stray
// bytes in the same write as its messages, as a USB-serial bridge that adds
// 00 behind each write does, or a line end CR LF. With them behind every
// write the link connects, reads the whole dump and keeps going on the
// status blocks with the meters moving, over TCP on 127.0.0.1 and over a
// serial device (a socat pseudo-terminal pair). The disconnect report with
// a stray byte behind it ends the link; sync frames with CR LF beside them
// move the overview. Boxes are recorded.

#include <QLabel>
#include <QSlider>
#include <QToolButton>
#include <QtTest>

#include <memory>

#include "alldata.h"
#include "globals.h"
#include "linkedwindow.h"
#include "modelcompare.h"
#include "ptypair.h"
#include "selectview.h"
#include "vumeter2.h"

namespace {
const int kWait = LinkedWindow::kWait;
constexpr int kKeepAliveMs = 250;
// Status blocks taken after a message under test: by then its read is done.
constexpr int kLaterStatusBlocks = 3;
// The stand-in's meters repeat after this many status blocks.
constexpr int kMeterPeriod = 100;
constexpr int kInputMeters = 34; // the first meter bytes: every input's left meter
const QString kMutedColour = QStringLiteral("rgb(160, 51, 51)");

QString timeoutText()
{
    return QString::fromUtf8("通信超时，请检查相应的接口!");
}

// The phase of the stand-in's status block whose input meters these are;
// -1 when no block of it carries them.
int meterPhase(const QByteArray &inputMeters)
{
    static const QHash<QByteArray, int> phases = [] {
        QHash<QByteArray, int> out;
        for (int p = 0; p < kMeterPeriod; ++p)
            out.insert(StandInMixer::buildStatusBlock(p).right(56).left(kInputMeters), p);
        return out;
    }();
    return phases.value(inputMeters, -1);
}
} // namespace

class TestStrayLink : public QObject
{
    Q_OBJECT

    std::unique_ptr<LinkedWindow> link;
    StandInMixer *mixer = nullptr;
    MainWindow *window = nullptr;

    // Connects, then checks the dump went into the records whole.
    void connectAndCompare(int variant)
    {
        QVERIFY2(link->connectAndSettle(), qPrintable(link->state()));
        link->verifyLinkUp();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(deviceVariant, variant);
        const QStringList differences = ModelCompare::differences(mixer, variant);
        QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QStringLiteral("; "))));
    }

private slots:
    void init()
    {
        link.reset(new LinkedWindow);
        QVERIFY(link->setUp(0));
        mixer = link->mixer();
        window = link->window();
        mixer->setKeepAliveInterval(kKeepAliveMs);
    }

    void cleanup()
    {
        const QStringList faults = link->shutDownFaults();
        link.reset();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(" | "))));
    }

    // Every write of the stand-in, from the handshake on, ends with the
    // stray bytes, the dump's too. Every status block of the run is taken: the
    // meters go through the stand-in's phases one by one, on the records
    // and the overview alike, and the watchdog never ends the link.
    void strayBytesBehindEveryWrite_data()
    {
        QTest::addColumn<QByteArray>("trail");
        QTest::addColumn<bool>("serial");
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("seconds");
        const QByteArray zero(1, '\0'), crlf("\r\n");
        QTest::newRow("00, TCP, a minute") << zero << false << 0 << 60;
        QTest::newRow("00, TCP, larger dump") << zero << false << 1 << 15;
        QTest::newRow("00, serial") << zero << true << 0 << 15;
        QTest::newRow("00, serial, larger dump") << zero << true << 1 << 15;
        QTest::newRow("CR LF, TCP, larger dump") << crlf << false << 1 << 15;
        QTest::newRow("CR LF, serial") << crlf << true << 0 << 15;
    }
    void strayBytesBehindEveryWrite()
    {
        QFETCH(QByteArray, trail);
        QFETCH(bool, serial);
        QFETCH(int, variant);
        QFETCH(int, seconds);
        if (serial) {
            if (!PtyPair::available())
                QSKIP("socat is not installed");
            QVERIFY2(link->useSerial(), qPrintable(mixer->errorList().join(" | ")));
        }
        mixer->setVariant(variant);
        mixer->fillDistinct(3 + variant);
        mixer->setTrailingBytes(trail);
        connectAndCompare(variant);
        if (QTest::currentTestFailed())
            return;

        auto *overview = window->findChild<SelectView *>();
        QVERIFY(overview && overview->isVisible());
        QList<int> phases;
        QStringList faults;
        // Right as each block is applied; the overview takes it first.
        const QMetaObject::Connection sampler = connect(window, &MainWindow::vumeterChange, this, [&] {
            QByteArray meters;
            for (int i = 0; i < kInputMeters; ++i)
                meters.append(char(inputRecords[i].meterLeft));
            const int phase = meterPhase(meters);
            if (phase < 0)
                faults << QStringLiteral("meters of no status block: %1").arg(QString::fromLatin1(meters.toHex(' ')));
            else if (!phases.isEmpty() && phase != (phases.last() + 1) % kMeterPeriod)
                faults << QStringLiteral("phase %1 after %2").arg(phase).arg(phases.last());
            phases << phase;
            for (int i = 0; i < kMonoInputs; ++i)
                if (overview->getInputVumeterObj(i)->leftLevel() != inputRecords[i].meterLeft)
                    faults << QStringLiteral("overview meter %1 shows %2, record %3")
                                  .arg(i)
                                  .arg(overview->getInputVumeterObj(i)->leftLevel())
                                  .arg(inputRecords[i].meterLeft);
        }, Qt::DirectConnection);

        const bool ended = QTest::qWaitFor([this] { return !LinkedWindow::isLinked() || link->boxes.size() > 1; },
                                           seconds * 1000);
        disconnect(sampler);
        QVERIFY2(!ended, qPrintable(link->state()));
        QVERIFY(!link->boxes.contains(timeoutText()));
        link->verifyLinkUp();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 5).join(QStringLiteral("; "))));
        // Half the blocks sent leaves room for a stand-in held up by a busy machine.
        QVERIFY2(phases.size() >= seconds * 1000 / kKeepAliveMs / 2,
                 qPrintable(QStringLiteral("%1 status blocks taken in %2 s").arg(phases.size()).arg(seconds)));
    }

    // The report, alone or after a status block in its write, with a stray
    // byte behind it: the link ends as the mixer asks, without a box.
    void disconnectReportWithStrayBytes_data()
    {
        QTest::addColumn<bool>("afterStatusBlock");
        QTest::addColumn<QByteArray>("trail");
        QTest::newRow("alone, 00 behind") << false << QByteArray(1, '\0');
        QTest::newRow("after a status block, 00 behind") << true << QByteArray(1, '\0');
        QTest::newRow("alone, CR LF behind") << false << QByteArray("\r\n");
    }
    void disconnectReportWithStrayBytes()
    {
        QFETCH(bool, afterStatusBlock);
        QFETCH(QByteArray, trail);
        connectAndCompare(0);
        if (QTest::currentTestFailed())
            return;
        auto *busy = window->findChild<QLabel *>(QStringLiteral("busyLabel"));
        QVERIFY(busy);
        link->boxes.clear();
        mixer->setTrailingBytes(trail);
        mixer->sendDisconnectReport(afterStatusBlock);
        QTRY_VERIFY_WITH_TIMEOUT(!LinkedWindow::isLinked(), kWait);
        QVERIFY2(link->boxes.isEmpty(), qPrintable(link->state()));
        QVERIFY(window->isEnabled());
        QVERIFY(!busy->isVisibleTo(window));
        QVERIFY2(!link->titleConnected(), qPrintable(link->state()));
    }

    // A mute and a fader of one input in one write, stray bytes beside
    // them: both show on the overview's strip, nothing goes back.
    void syncFramesWithStrayBytes_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<int>("ch");
        const QByteArray crlf("\r\n");
        QTest::newRow("CR LF behind") << QByteArray() << crlf << 3;
        QTest::newRow("CR LF in front") << crlf << QByteArray() << 12;
        QTest::newRow("CR LF on both sides") << crlf << crlf << 20;
        QTest::newRow("00 behind") << QByteArray() << QByteArray(1, '\0') << 31;
    }
    void syncFramesWithStrayBytes()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QFETCH(int, ch);
        connectAndCompare(0);
        if (QTest::currentTestFailed())
            return;
        auto *overview = window->findChild<SelectView *>();
        QVERIFY(overview && overview->isVisible());
        const QString strip = QStringLiteral("CH%1").arg(ch + 1);
        auto *slider = overview->findChild<QSlider *>(QStringLiteral("horizontalSlider_") + strip);
        auto *label = overview->findChild<QLabel *>(QStringLiteral("label_") + strip);
        QToolButton *muteButton = overview->getMuteButtonObj(ch);
        QVERIFY(slider && label && muteButton);
        const int fader = mixer->value(ch, 0x01) == 123 ? 124 : 123;
        const int mute = mixer->value(ch, 0x02) == 127 ? 0 : 127;
        QCOMPARE(muteButton->styleSheet().contains(kMutedColour), mute != 127);
        QVERIFY(slider->value() != fader);

        mixer->clearFrames();
        QSignalSpy later(window, &MainWindow::vumeterChange);
        // No status block of its own shares this write.
        mixer->setKeepAliveInterval(0);
        mixer->setTrailingBytes(after);
        mixer->sendSyncList({QByteArray(1, char(ch)) + char(0x02) + char(mute),
                             QByteArray(1, char(ch)) + char(0x01) + char(fader)},
                            before);
        mixer->setTrailingBytes(QByteArray());
        mixer->setKeepAliveInterval(kKeepAliveMs);
        QTRY_VERIFY_WITH_TIMEOUT(later.count() >= kLaterStatusBlocks || !LinkedWindow::isLinked(), kWait);
        link->verifyLinkUp();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(slider->value(), fader);
        QCOMPARE(label->text(), AllData::LevelText(fader));
        QCOMPARE(muteButton->styleSheet().contains(kMutedColour), mute == 127);
        QCOMPARE(inputRecords[ch].fader, fader);
        QCOMPARE(inputRecords[ch].mute, mute);
        QCOMPARE(mixer->framesOf(StandInMixer::FrameKind::Param).size(), 0);
    }
};

QTEST_MAIN(TestStrayLink)
#include "tst_straylink.moc"
