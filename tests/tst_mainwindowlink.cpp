// The link side of the main window without a mixer: the same-parameter rule
// of the outgoing queue, the link status codes and the watchdog, the MP3
// status labels, the dump and DSP steps and closing the window. Message
// boxes are recorded instead of shown.

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

#include "alldata.h"
#include "commandqueue.h"
#include "drivenwindow.h"
#include "globals.h"
#include "inputview.h"
#include "linkfeedback.h"
#include "mainwindow.h"
#include "standinmixer.h"

namespace {

// Drives a MainWindow through the helpers of the privately inherited DrivenWindow. Tests seed the
// link state and any waiting frames with setQueue, feed the window raw mixer bytes through
// CommunicationData or status codes through CommunicationCheckout, and then compare what was
// queued, the recorded message texts, the watchdog timer, labels, actions and the input and output
// records. Frames are built from the small hex helpers here or from StandInMixer, whose buildDump
// gives a whole dump that tests patch at fixed offsets. A window is started and stopped around
// every test row, so no row sees another row's queue, records or boxes. hex turns a string of hex
// digits into bytes, two digits per byte.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// The values pass through hex, so "0178" becomes the two value bytes 0x01 and 0x78 after the
// channel and code that StandInMixer::paramFrame puts in front.
QByteArray param(int ch, int code, const char *values)
{
    return StandInMixer::paramFrame(ch, code, hex(values));
}

// A copy frame from source to target, laid out here: length 4, 'A',
// source, target, checksum.
QByteArray copyFrame(int source, int target)
{
    QByteArray f = StandInMixer::header();
    f.append(char(4)).append(char(0x41)).append(char(source)).append(char(target));
    // The checksum is the low byte of the sum of 'A', source and target. For copyFrame(3, 5) this
    // is 0x41 + 3 + 5 = 0x49.
    f.append(char((0x41 + source + target) & 0xFF));
    return f;
}

} // namespace

// Private inheritance makes setQueue, queued, boxes, texts, label, action and the record arrays
// members of the test object without adding them to its interface.
class TestMainWindowLink : public QObject, private DrivenWindow
{
    Q_OBJECT

private slots:
    // setUp runs once for the whole class and must succeed. QtTest calls init and cleanup around
    // each test function and around each data row.
    void initTestCase() { QVERIFY(setUp()); }
    void cleanupTestCase() { tearDown(); }
    void init() { startWindow(); }
    void cleanup() { stopWindow(); }

    // Each row gives a waiting frame, a new frame, and whether the new one takes the waiting one's
    // place. Read together, the rows show which parts of a frame the rule counts as its identity.
    // For the fader code only channel and code count. For the band and send codes the first value
    // byte counts as well, and for code 0x3E the first two value bytes. Transport, store, connect
    // and copy frames never replace one another, even when they are equal, and a different length
    // never replaces either.
    void sameParameter_data()
    {
        QTest::addColumn<QByteArray>("waiting");
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<bool>("replaces");
        QTest::newRow("fader drag") << param(7, 0x01, "40") << param(7, 0x01, "50") << true;
        QTest::newRow("fader of another channel") << param(7, 0x01, "40") << param(8, 0x01, "40") << false;
        QTest::newRow("mute then PFL, channel 0") << param(0, 0x02, "7f") << param(0, 0x03, "7f") << false;
        QTest::newRow("same EQ band") << param(3, 0x0B, "0178") << param(3, 0x0B, "0179") << true;
        QTest::newRow("another EQ band") << param(3, 0x0B, "0178") << param(3, 0x0B, "0278") << false;
        QTest::newRow("another aux send") << param(3, 0x1A, "0140") << param(3, 0x1A, "0240") << false;
        QTest::newRow("another sub send") << param(3, 0x19, "0140") << param(3, 0x19, "0240") << false;
        QTest::newRow("L versus R") << param(3, 0x18, "007f") << param(3, 0x18, "017f") << false;
        QTest::newRow("effect send") << param(3, 0x16, "0010") << param(3, 0x16, "0110") << false;
        QTest::newRow("pre/post") << param(3, 0x1B, "0001") << param(3, 0x1B, "0101") << false;
        QTest::newRow("effect block type") << param(35, 0x3D, "0102") << param(35, 0x3D, "0202") << false;
        QTest::newRow("effect block switch") << param(35, 0x3F, "0101") << param(35, 0x3F, "0301") << false;
        QTest::newRow("effect parameter, same one") << param(35, 0x3E, "010205") << param(35, 0x3E, "010206") << true;
        QTest::newRow("effect parameter, another one") << param(35, 0x3E, "010205") << param(35, 0x3E, "010305") << false;
        QTest::newRow("effect parameter, another block") << param(35, 0x3E, "010205") << param(35, 0x3E, "020205") << false;
        QTest::newRow("MP3 transport") << param(0x31, 0x51, "01") << param(0x31, 0x51, "01") << false;
        QTest::newRow("effect store") << param(34, 0x40, "01") << param(34, 0x40, "01") << false;
        QTest::newRow("connect and disconnect") << StandInMixer::commandFrame(0x30, 0x7F)
                                                << StandInMixer::commandFrame(0x30, 0x00) << false;
        QTest::newRow("two copies from one source") << copyFrame(3, 5) << copyFrame(3, 6) << false;
        QTest::newRow("the same copy twice") << copyFrame(3, 5) << copyFrame(3, 5) << false;
        QTest::newRow("another length") << param(7, 0x01, "40") << param(7, 0x01, "4000") << false;
    }

    void sameParameter()
    {
        QFETCH(QByteArray, waiting);
        QFETCH(QByteArray, frame);
        QFETCH(bool, replaces);
        // The static rule is checked first on its own, then the same row is checked again through
        // the window's queue.
        QCOMPARE(CommandQueue::sameParameter(waiting, frame), replaces);

        // Through the window: only a waiting frame is replaced, never the
        // frame in flight.
        const QByteArray inFlight = param(20, 0x01, "10");
        // The frame at the head of the queue counts as in flight, and the row's waiting frame sits
        // behind it.
        setQueue(true, {inFlight, waiting});
        window->WriteData(QByteArray("new"), frame);
        // When the frame replaces the waiting one it takes that slot, so the queue keeps two
        // entries. Otherwise it is appended as a third.
        const QList<QByteArray> expected = replaces ? QList<QByteArray>{inFlight, frame}
                                                    : QList<QByteArray>{inFlight, waiting, frame};
        QCOMPARE(queued(), expected);
        {
            // Replies run parallel to frames. A replacement also swaps in the new reply, so both
            // lists stay the same length and the last reply is always "new".
            const QList<QByteArray> replies = CommandQueue::shared().replies();
            QCOMPARE(replies.size(), queued().size());
            QCOMPARE(replies.last(), QByteArray("new"));
        }
        // Now the waiting frame is itself the head and so in flight. Even an identical frame must
        // be appended, which gives two entries for every row.
        setQueue(true, {waiting});
        window->WriteData(QByteArray("new"), waiting);
        QCOMPARE(queued().size(), 2); // the frame in flight stays
    }

    // WriteData queues nothing when there is no link, and it also queues nothing for an empty
    // frame on a live link.
    void writeDataDropsWithoutLink()
    {
        setQueue(false);
        window->WriteData(hex("658201"), param(1, 1, "10"));
        QVERIFY(queued().isEmpty());
        setQueue(true);
        window->WriteData(hex("658201"), QByteArray());
        QVERIFY(queued().isEmpty());
    }

    // A page asks for the window to be disabled just before it hands over a
    // copy request; the window stays disabled only when that request was
    // queued, and then until the mixer reports the copy done.
    void copyRequestDisablesOnlyWhenQueued_data()
    {
        QTest::addColumn<bool>("linkUp");
        QTest::addColumn<bool>("emptyFrame");
        QTest::addColumn<bool>("disabled");
        QTest::newRow("queued") << true << false << true;
        QTest::newRow("link lost meanwhile") << false << false << false;
        QTest::newRow("empty frame") << true << true << false;
    }

    void copyRequestDisablesOnlyWhenQueued()
    {
        QFETCH(bool, linkUp);
        QFETCH(bool, emptyFrame);
        QFETCH(bool, disabled);
        open();
        window->CommunicationData(hex("6582307f")); // confirmed: the link is in use
        QVERIFY(window->isEnabled());
        setQueue(linkUp);
        // Copy input 6 onto input 1: header, length 4, 'A', source, target, sum.
        const QByteArray copy = emptyFrame ? QByteArray() : hex("c5673531313004410500" "46");
        window->interfaceEnabled(false);
        QVERIFY(window->isEnabled()); // nothing is disabled before the pair is queued
        // WriteData reports whether the pair was queued. That is true only when the link is up and
        // the frame is not empty, and only then does the earlier request to disable take effect.
        QCOMPARE(window->WriteData(hex("658241"), copy), linkUp && !emptyFrame);
        QCOMPARE(window->isEnabled(), !disabled);
        // An ordinary pair afterwards changes nothing.
        window->WriteData(hex("658201"), param(1, 1, "10"));
        QCOMPARE(window->isEnabled(), !disabled);
        // Receiving the reply that was paired with the copy request enables the window again, and
        // this also covers the rows where it never became disabled.
        window->CommunicationData(hex("658241"));
        QVERIFY(window->isEnabled());
    }

    // A copy chosen on the input page: the window waits for the mixer only
    // when the request was queued, and the mixer's confirmation copies the
    // record and enables the window again.
    void copyFromTheInputPage_data()
    {
        QTest::addColumn<bool>("linkUp");
        QTest::newRow("queued") << true;
        QTest::newRow("link lost meanwhile") << false;
    }

    void copyFromTheInputPage()
    {
        QFETCH(bool, linkUp);
        // Record 5 is the copy source and record 0 the target. They get different gains and
        // faders, so the result shows which fields are copied.
        open();
        window->CommunicationData(hex("6582307f"));
        window->enterInterface(5);
        inputRecords[5].gain = 44;
        inputRecords[5].fader = 10;
        inputRecords[0].fader = 200;
        setQueue(linkUp);
        // The bus pages have a copy button of the same name: take the input page's.
        auto *page = window->findChild<InputView *>();
        QVERIFY(page);
        auto *copy = page->findChild<QToolButton *>(QStringLiteral("toolButton_Copy"));
        QVERIFY(copy && copy->menu());
        // The first menu entry must queue the same copy frame as the hand-built request above,
        // with source 5 and target 0.
        copy->menu()->actions().at(0)->trigger();
        // The window stays disabled while a queued copy waits for the mixer. If the request could
        // not be queued, it stays enabled.
        QCOMPARE(window->isEnabled(), !linkUp);
        QCOMPARE(queued(), linkUp ? QList<QByteArray>{hex("c5673531313004410500" "46")} : QList<QByteArray>());
        if (!linkUp)
            return;
        window->CommunicationData(hex("658241"));
        QVERIFY(window->isEnabled());
        QCOMPARE(inputRecords[0].gain, 44);
        // After confirmation the target has taken the source's gain of 44 but not its fader of 10.
        QCOMPARE(inputRecords[0].fader, 200); // the target keeps its fader
    }

    void linkUpStartsTheWatchdog_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("serial") << 2;
        QTest::newRow("network") << 1;
    }

    // Codes 1 and 2 lead to the same result: the connect command is queued and the watchdog runs
    // with a 6000 ms period.
    void linkUpStartsTheWatchdog()
    {
        QFETCH(int, code);
        setQueue(true);
        window->CommunicationCheckout(code);
        QCOMPARE(queued(), QList<QByteArray>{StandInMixer::commandFrame(0x30, 0x7F)});
        QVERIFY(watchdog()->isActive());
        QCOMPARE(watchdog()->interval(), 6000);
        // Qt::ReturnByValue asks QLabel for its pixmap as a value rather than as a pointer.
        const QPixmap icon = label("linkIconLabel")->pixmap(Qt::ReturnByValue);
        QVERIFY(!icon.isNull());
        // Wholly inside the status bar's row, not a slice of a large picture.
        QVERIFY(icon.height() <= label("linkIconLabel")->maximumHeight());
    }

    void statusCodes()
    {
        open();
        // A longer 20000 ms period is set first, so the reset to 6000 ms by code 5 can be seen.
        watchdog()->start(20000);
        window->CommunicationCheckout(5);
        QCOMPARE(watchdog()->interval(), 6000);
        window->CommunicationCheckout(7); // unknown: nothing
        QVERIFY(watchdog()->isActive());
        QVERIFY(boxes.isEmpty());

        // The meters are filled with a non-zero value so that clearing them to 0 on code -1 can be
        // seen on any record.
        for (InputRecord &r : inputRecords)
            r.meterLeft = 90;
        QSignalSpy close(window.get(), SIGNAL(CommunicationClose()));
        QSignalSpy meters(window.get(), SIGNAL(vumeterChange()));
        // Code -1 emits the close signal once, clears the meters and announces that with one
        // vumeterChange, stops the watchdog, enables the window and records one message.
        window->CommunicationCheckout(-1);
        QCOMPARE(close.count(), 1);
        QCOMPARE(meters.count(), 1);
        QCOMPARE(inputRecords[12].meterLeft, 0);
        QVERIFY(!watchdog()->isActive());
        QVERIFY(window->isEnabled());
        QCOMPARE(texts(), QStringList{QString::fromUtf8("通信超时，请检查相应的接口!")});

        // The link is down: late reports change nothing.
        window->CommunicationCheckout(5);
        window->CommunicationCheckout(-1);
        window->CommunicationCheckout(-3);
        QVERIFY(!watchdog()->isActive());
        QCOMPARE(close.count(), 1);
        QCOMPARE(boxes.size(), 1);
        waitForWorker();
    }

    // Code -3 closes the link like -1 but leaves the meters untouched and shows its own message
    // text.
    void overrunKeepsTheMeters()
    {
        open();
        for (InputRecord &r : inputRecords)
            r.meterLeft = 90;
        QSignalSpy close(window.get(), SIGNAL(CommunicationClose()));
        QSignalSpy meters(window.get(), SIGNAL(vumeterChange()));
        window->CommunicationCheckout(-3);
        QCOMPARE(close.count(), 1);
        QCOMPARE(meters.count(), 0);
        QCOMPARE(inputRecords[12].meterLeft, 90);
        QCOMPARE(texts(), QStringList{QString::fromUtf8("数据出错!")});
        waitForWorker();
    }

    // Code -2 comes from a link that was never up. It re-enables the window and records a message,
    // but emits no close signal.
    void connectFailed()
    {
        window->setEnabled(false);
        QSignalSpy close(window.get(), SIGNAL(CommunicationClose()));
        window->CommunicationCheckout(-2);
        QVERIFY(window->isEnabled());
        QCOMPARE(close.count(), 0);
        QCOMPARE(texts(), QStringList{QString::fromUtf8("连接出错，请检查相应的接口、IP地址或端口号!")});
    }

    void watchdogExpiry()
    {
        // With the divisor of 100 the 6000 ms period becomes 60 ms, so expiry happens well inside
        // the 10 s limit of QTRY.
        LinkFeedback::setWatchdogDivisor(100); // 6 s become 60 ms
        open();
        QTRY_COMPARE_WITH_TIMEOUT(boxes.size(), 1, 10000);
        QCOMPARE(texts(), QStringList{QString::fromUtf8("通信超时，请检查相应的接口!")});
        // 300 ms covers several of the shortened periods. A single box afterwards shows that the
        // watchdog does not fire again once the link is closed.
        QTest::qWait(300);
        QCOMPARE(boxes.size(), 1); // the reset ran once
        waitForWorker();
    }

    void confirmationAndDump()
    {
        open();
        window->setEnabled(false);
        setQueue(true);
        // A confirmation appends " (Connect)" to the title and queues the dump request, and the
        // window stays disabled until the dump has arrived.
        window->CommunicationData(hex("6582307f"));
        QVERIFY(window->windowTitle().endsWith(QStringLiteral(" (Connect)")));
        QCOMPARE(queued(), QList<QByteArray>{StandInMixer::commandFrame(0x31, 0xFF)});
        QVERIFY(!window->isEnabled());

        QByteArray dump = StandInMixer(0).buildDump();
        dump[97] = 2;  // play device USB
        dump[99] = 3;  // foot switch 1: both
        dump[102 + 2] = 1; // group 3 mixed to main
        dump[111 + 861 + 6] = char(9); // high-cut type of input 1: no item, but a stage table
        setQueue(true);
        // The first read carries the reply prefix and 2000 bytes of the dump, and the second read
        // the rest. The window has to collect both reads before it applies anything.
        window->CommunicationData(hex("658231ff") + dump.left(2000));
        window->CommunicationData(dump.mid(2000));
        QVERIFY(window->isEnabled());
        QCOMPARE(texts(), QStringList{QString::fromUtf8("数据更新完成!")});
        // A finished dump enables the window, records one message, queues the 0x39 0x7F command
        // and keeps the watchdog at 6000 ms.
        QCOMPARE(queued(), QList<QByteArray>{StandInMixer::commandFrame(0x39, 0x7F)});
        QCOMPARE(watchdog()->interval(), 6000);
        QVERIFY(action("action_USB_P")->isChecked());
        QVERIFY(action("action_FX1_FX2")->isChecked());
        QVERIFY(action("action_SUB3")->isChecked());
        QVERIFY(!action("action_SUB2")->isChecked());
        // Type 9 is kept in the record even though no menu item matches it.
        QCOMPARE(inputRecords[0].highCutType, 9);
    }

    // A dump the mixer cut short, followed by a status block: the data
    // error, the link closed, nothing taken and nothing acknowledged.
    void overrunDump()
    {
        open();
        window->CommunicationData(hex("6582307f"));
        window->setEnabled(false);
        QByteArray dump = StandInMixer(0).buildDump();
        // The mute byte is changed so that any partial application of the cut dump would show in
        // record 3.
        dump[3] = char(0x7F);        // mute of input 4
        const InputRecord input4 = inputRecords[3];
        setQueue(true);
        window->CommunicationData(hex("658231ff") + dump.left(3000));
        QVERIFY(boxes.isEmpty());
        // A whole status block, as the mixer sends it: one cut by the end of
        // the read would tell nothing about the dump.
        window->CommunicationData(hex("39b500" "403001020000000000000000" "0000") + QByteArray(56, 0x10));
        QCOMPARE(texts(), QStringList{QString::fromUtf8("数据出错!")});
        QVERIFY(queued().isEmpty());
        QVERIFY(window->isEnabled());
        QVERIFY(!watchdog()->isActive());
        QVERIFY(!window->windowTitle().endsWith(QStringLiteral(" (Connect)")));
        // The record is compared byte for byte with the copy taken before the dump, so no field
        // may have been written.
        QVERIFY(!memcmp(&input4, &inputRecords[3], sizeof input4));
        waitForWorker();
    }

    void rereadWithDspInit()
    {
        open();
        window->CommunicationData(hex("6582307f"));
        setQueue(true);
        // This request for a re-read queues the dump request and lengthens the watchdog to 20000
        // ms for the DSP step.
        window->CommunicationData(hex("65823403"));
        QCOMPARE(queued(), QList<QByteArray>{StandInMixer::commandFrame(0x31, 0xFF)});
        QCOMPARE(watchdog()->interval(), 20000);
        setQueue(true);
        window->setEnabled(false);
        const QByteArray dump = StandInMixer(0).buildDump();
        window->CommunicationData(hex("658231ff") + dump);
        QLabel *busy = label("busyLabel");
        QVERIFY(busy->isVisibleTo(window.get()));
        QCOMPARE(busy->text(), QString::fromUtf8("数据更新完成,正在初始化DSP，请稍等。"));
        // The busy label covers the whole window, and the window stays disabled with nothing
        // queued while the DSP initialises.
        QCOMPARE(busy->geometry(), QRect(0, 0, window->width(), window->height()));
        QVERIFY(queued().isEmpty());
        QVERIFY(!window->isEnabled());
        QVERIFY(boxes.isEmpty());

        // Status blocks meanwhile leave the DSP its 20 s, no more.
        window->CommunicationData(hex("39b500" "403001020000000000000000" "0000") + QByteArray(56, char(3)));
        QCOMPARE(watchdog()->interval(), 20000);

        // This report ends the DSP step: the label is hidden, the window is enabled, 0x39 0x7F is
        // queued and the period is back to 6000 ms.
        window->CommunicationData(hex("65827f"));
        QVERIFY(!busy->isVisibleTo(window.get()));
        QVERIFY(window->isEnabled());
        QCOMPARE(queued(), QList<QByteArray>{StandInMixer::commandFrame(0x39, 0x7F)});
        QCOMPARE(watchdog()->interval(), 6000);

        // A dump collected from pieces while the DSP re-initialises.
        window->CommunicationData(hex("65823403"));
        // The busy label appears only once the last piece completes the dump. On this second pass
        // its text ends with "1".
        window->CommunicationData(hex("658231ff") + dump.left(1000));
        QVERIFY(!busy->isVisibleTo(window.get()));
        window->CommunicationData(dump.mid(1000));
        QVERIFY(busy->isVisibleTo(window.get()));
        QCOMPARE(busy->text(), QString::fromUtf8("数据更新完成,正在初始化DSP，请稍等。1"));
        QCOMPARE(watchdog()->interval(), 20000);
        QVERIFY(boxes.isEmpty());
    }

    void blocksOfAClosedLinkAreIgnored()
    {
        open();
        window->CommunicationData(hex("6582307f"));
        // The disconnect report is still recognised after a leading zero byte. It clears the
        // connected title and the watchdog without showing a message.
        window->CommunicationData(QByteArray(1, 0) + hex("65823000")); // the mixer's disconnect report
        QVERIFY(!window->windowTitle().endsWith(QStringLiteral(" (Connect)")));
        QVERIFY(!watchdog()->isActive());
        QVERIFY(boxes.isEmpty());
        // A confirmation after the disconnect report is ignored, and the title stays without "
        // (Connect)".
        window->CommunicationData(hex("6582307f"));
        QVERIFY(!window->windowTitle().endsWith(QStringLiteral(" (Connect)")));
        waitForWorker();
    }

    void mp3Labels_data()
    {
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<QString>("files");
        QTest::addColumn<QString>("time");
        QTest::addColumn<bool>("namesShown");
        QTest::addColumn<bool>("timeShown");
        // Each name has a length byte in front: 3 for "<b>" and 4 for "Song".
        const QByteArray names = hex("03") + QByteArray("<b>") + hex("04") + QByteArray("Song");
        QTest::newRow("playing") << hex("39b500" "403001010003000100410100") + names << QString::fromUtf8("文件数:1/3 ")
                                 << QString::fromUtf8("播放时间:01:05/04:16 ") << true << true;
        QTest::newRow("total 0") << hex("39b500" "403001010003000100410000") + names << QString::fromUtf8("文件数:1/3 ")
                                 << QString::fromUtf8("播放时间:--") << true << true;
        QTest::newRow("no files") << hex("39b500" "403001020000000900000000") + names << QString::fromUtf8("文件数:--")
                                  << QString::fromUtf8("播放时间:--") << true << true;
        QTest::newRow("recording") << hex("39b500" "4030010300030001003c") + names << QString::fromUtf8("文件数:1/3 ")
                                   << QString::fromUtf8("录音时间:01:00 ") << false << true;
        QTest::newRow("status 4") << hex("39b500" "403001040003000100000000") + names << QString::fromUtf8("文件数:1/3 ")
                                  << QString::fromUtf8("播放时间:--") << false << false;
    }

    void mp3Labels()
    {
        QFETCH(QByteArray, block);
        QFETCH(QString, files);
        QFETCH(QString, time);
        QFETCH(bool, namesShown);
        QFETCH(bool, timeShown);
        window->show();
        open();
        // The 56 meter bytes complete the block. The label checks below rely on a whole block
        // being taken.
        window->CommunicationData(block + QByteArray(56, char(3))); // and the meters
        QCOMPARE(label("fileCountLabel")->text(), files);
        QCOMPARE(label("timeLabel")->text(), time);
        QCOMPARE(label("folderLabel")->isVisibleTo(window.get()), namesShown);
        QCOMPARE(label("songLabel")->isVisibleTo(window.get()), namesShown);
        QCOMPARE(label("timeLabel")->isVisibleTo(window.get()), timeShown);
        // Names from the mixer are never rich text.
        QCOMPARE(label("folderLabel")->text(), QString::fromUtf8("目录:<b> "));
        QCOMPARE(label("folderLabel")->textFormat(), Qt::PlainText);
        QCOMPARE(label("songLabel")->text(), QString::fromUtf8("歌曲:Song "));
        QCOMPARE(watchdog()->interval(), 6000);
        window->hide();
    }

    void mp3MetersNeedTheLink()
    {
        open();
        QSignalSpy meters(window.get(), SIGNAL(vumeterChange()));
        // A whole block updates the meters once, which sets the right meter of output record 9 to
        // 100.
        const QByteArray block = hex("39b500" "403001020000000000000000" "0000") + QByteArray(56, char(100));
        window->CommunicationData(block);
        QCOMPARE(meters.count(), 1);
        QCOMPARE(outputRecords[9].meterRight, 100);
        // A block one byte short is not taken, and neither is a whole block once the link is down.
        // In both cases the signal count stays at 1.
        window->CommunicationData(block.left(block.size() - 1));
        QCOMPARE(meters.count(), 1);
        setQueue(false);
        window->CommunicationData(block);
        QCOMPARE(meters.count(), 1);
    }

    // The dump's faders stay as the mixer sent them; a fader at 0 counts as
    // 1 in the ratio only.
    void refreshEditChecksOnDump_data()
    {
        QTest::addColumn<int>("mainFader");
        QTest::addColumn<int>("busFader");
        QTest::addColumn<float>("gain");
        QTest::newRow("bus at 0 under 190") << 190 << 0 << 1.0f / 190.0f;
        QTest::newRow("main at 0, bus at 95") << 0 << 95 << 95.0f;
        QTest::newRow("190 under 200") << 200 << 190 << 0.95f;
    }

    void refreshEditChecksOnDump()
    {
        QFETCH(int, mainFader);
        QFETCH(int, busFader);
        QFETCH(float, gain);
        open();
        window->CommunicationData(hex("6582307f"));
        QByteArray dump = StandInMixer(0).buildDump();
        // Mixing group 3 to main makes the dump set the ratio for mixGain[2].
        dump[102 + 2] = 1;
        // Faders of group 3 (block 2 of the sub groups) and of the main output.
        const int groups = 111 + 2375 + 44; // scene offset 2375, 11 more bytes per effect block
        const int mainOut = 111 + 3024 + 44;
        QVERIFY(mainOut < dump.size());
        // The sub group blocks are 76 bytes apart, so block 2 starts 152 bytes after the first.
        dump[groups + 2 * 76] = char(busFader);
        dump[mainOut] = char(mainFader);
        window->CommunicationData(hex("658231ff") + dump);
        QCOMPARE(mixToMain[2], 1);
        QVERIFY(window->findChild<QAction *>(QStringLiteral("action_SUB3"))->isChecked());
        // Both faders must stay exactly as sent; only the ratio treats 0 as 1.
        QCOMPARE(outputRecords[9].fader, mainFader);
        QCOMPARE(outputRecords[2].fader, busFader);
        // QCOMPARE compares floats with qFuzzyCompare, so 1.0f / 190.0f matches despite rounding.
        QCOMPARE(mixGain[2], gain);
    }

    void closeAsks_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("linked");
        QTest::addColumn<bool>("disconnects");
        QTest::newRow("no") << false << true << false;
        QTest::newRow("yes, linked") << true << true << true;
        QTest::newRow("yes, no link") << true << false << false;
    }

    // answerYes sets the answer recorded for the question. The close event is accepted only on
    // yes, and the disconnect signal comes only when the answer is yes and the link is up.
    void closeAsks()
    {
        QFETCH(bool, yes);
        QFETCH(bool, linked);
        QFETCH(bool, disconnects);
        answerYes = yes;
        setQueue(linked);
        QSignalSpy goodbye(window.get(), SIGNAL(CommunicationDisconnect(QByteArray)));
        QCloseEvent event;
        QCoreApplication::sendEvent(window.get(), &event);
        QCOMPARE(event.isAccepted(), yes);
        QCOMPARE(texts(), QStringList{QString::fromUtf8("是否要退出程序？")});
        // The disconnect command goes to the link directly, never behind a
        // frame waiting in the queue.
        QVERIFY(queued().isEmpty());
        QCOMPARE(goodbye.count(), disconnects ? 1 : 0);
        if (disconnects)
            QCOMPARE(goodbye.first().first().toByteArray(), StandInMixer::commandFrame(0x30, 0x00));
        // The answer is reset so that no later test closes the window with a yes.
        answerYes = false;
        if (disconnects)
            waitForWorker();
    }
};

// QTEST_MAIN supplies main with an application object. The moc include is needed because a
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestMainWindowLink)
#include "tst_mainwindowlink.moc"
