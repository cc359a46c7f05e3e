// The sub group page (OutputView) and the aux output page (AuxOutputView):
// user actions through the widgets to the exact command pairs and record
// fields, loading without sending, the titles, the copy menu, the language
// switch, and the shared graph.
//
// Expected frames are built with the stand-in mixer's own frame builder
// (tests/support), not with the program's.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <QTranslator>
#include <QVBoxLayout>

#include <memory>

#include "alldata.h"
#include "auxoutputview.h"
#include "chartview.h"
#include "ddoublespinbox.h"
#include "globals.h"
#include "outputview.h"
#include "recordsnapshot.h"
#include "resources.h"
#include "standinmixer.h"

namespace {

// Drives the sub group page (OutputView) and the aux output page (AuxOutputView) through their own
// widgets, then checks what they emit, what they store in the bus records and what they hand to
// the shared graph. Before each test, init builds a host window that holds one Chartview shared by
// both pages and fills the nine bus records with known values. It also logs every
// CommunicationWrite pair and every interfaceEnabled switch, in the order they are emitted.
// sentPairs turns that log back into a flat reply, frame list, which is compared with frames built
// by StandInMixer. show sets the global currentChannel before it loads a bus, and act carries out
// the small action language used by the data tables. Records are checked one field at a time
// through fieldOf, or whole through recordsSnapshot, and the graph through the raw bytes of its
// curve block.
QtMessageHandler previousHandler = nullptr;

using Pairs = QList<QByteArray>; // reply, frame, reply, frame ...

// Packs each int into one byte and keeps only its low 8 bits, so a frame payload can be written as
// a plain list of numbers such as {0x0B, 0x27}.
QByteArray bytes(std::initializer_list<int> list)
{
    QByteArray b;
    for (int v : list)
        b.append(char(v));
    return b;
}

// Builds the two entries that one command produces: the reply StandInMixer expects for the channel
// and code, then the parameter frame with the payload. For example, pair(39, 0x0A, {0}) is the
// EQ-off pair of group 2.
Pairs pair(int ch, int code, std::initializer_list<int> values)
{
    return {StandInMixer::reply(ch, code), StandInMixer::paramFrame(ch, code, bytes(values))};
}

// Repeats the whole sequence n times, for actions that emit the same pair more than once. An n of
// 0 gives an empty list.
Pairs times(const Pairs &p, int n)
{
    Pairs out;
    for (int i = 0; i < n; ++i)
        out += p;
    return out;
}

// The band frame: band, Q x 10, gain index, frequency index high then low.
Pairs bandPair(int ch, int band, int q, int gain, int freqIndex)
{
    // Splits the frequency index into two bytes. For example, bandPair(39, 7, 17, 200, 450) gives
    // the payload {7, 17, 200, 1, 194}, because 450 is 0x01C2.
    return pair(ch, 0x0B, {band, q, gain, freqIndex >> 8, freqIndex & 0xFF});
}

// The fixture's record of every bus: band b has gain 120 + b, Q x 10 10 + b
// and frequency index 100 + 50 b.
int gainOf(int b) { return 120 + b; }
int qOf(int b) { return 10 + b; }
// Band 0 thus sits at index 100 and band 14 at index 800, so no two bands share a frequency.
int freqOf(int b) { return 100 + 50 * b; }

// Gives one bus record known values: the band arrays come from the three helpers above, the cut
// frequencies go through AllData::FreqToIndex, and the switches, delays, MF and compressor are set
// to values that the unchanged cases of the action table compare against.
void fillBus(OutputRecord &r)
{
    for (int b = 0; b < 15; ++b) {
        r.eqGain[b] = gainOf(b);
        r.eqQ[b] = qOf(b);
        r.eqFreq[b] = freqOf(b);
    }
    r.lowCutFreq = AllData::FreqToIndex(100);
    r.highCutFreq = AllData::FreqToIndex(10000);
    r.lowCutType = 1;
    r.highCutType = 2;
    // With the EQ switch at 1 and the phase at 0, the EQ-off click and the phase-inverted click
    // each flip the stored value.
    r.eqSwitch = 1;
    r.phase = 0;
    // Routing starts with L off and R on, so clicking to_L sends 127 and clicking to_R sends 0.
    r.toMainL = 0;
    r.toMainR = 127;
    // Field 105 reads the left delay; the no-focus delay row expects it to stay at 10.
    r.delayLeft = 10;
    r.delayRight = 20;
    r.mf = 2;
    r.compThreshold = 30;
    r.compRatio = 40;
    r.compAttack = 50;
    r.compRelease = 60;
    r.compSwitch = 0;
}

// Copies the block's raw bytes so that two curve blocks can be compared byte for byte with
// QCOMPARE.
QByteArray blockBytes(const EqCurveBlock &block)
{
    return QByteArray(reinterpret_cast<const char *>(&block), sizeof block);
}

// Reads the given field through fields(). Records are indexed by channel minus
// kFirstOutputChannel, so channel 38 reads record 0 and channel 44 reads record 6.
int fieldOf(int ch, int field)
{
    return outputRecords[ch - kFirstOutputChannel].fields()[field];
}

} // namespace

// The fields are rebuilt by init for every test function and torn down by cleanup, so no widget,
// graph or translator state carries over from one test to the next.
class TestBusPages : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> host;
    // The chart and both pages are children of host; these raw pointers are invalid between
    // cleanup and the next init.
    Chartview *chart = nullptr;
    OutputView *sub = nullptr;
    AuxOutputView *aux = nullptr;
    // Holds the one installed translator, or null while the form's own texts are in use.
    std::unique_ptr<QTranslator> translator;
    QStringList log; // what the pages emit, in order

    // Maps a table's page name to its widget. Any name other than "sub" yields the aux page.
    QWidget *pageOf(const QString &name) const
    {
        return name == QLatin1String("sub") ? static_cast<QWidget *>(sub) : static_cast<QWidget *>(aux);
    }
    void show(const QString &name, int ch)
    {
        // The global is set before the bus is loaded, because the copy slot takes its source
        // channel from currentChannel.
        currentChannel = ch;
        if (name == QLatin1String("sub"))
            sub->showChannel(ch);
        else
            aux->showChannel(ch);
    }
    // Finds a child by object name and aborts the whole run with qFatal if it is missing, so a
    // misspelled name in a table cannot slip through as a null pointer.
    template <class T>
    T *w(QWidget *page, const QString &name)
    {
        T *widget = page->findChild<T *>(name);
        if (!widget)
            qFatal("no widget %s", qPrintable(name));
        return widget;
    }
    // Swaps the translator: it removes and frees any old one, then loads and installs qm when one
    // is given, or leaves none when qm is null.
    void setLanguage(const char *qm)
    {
        if (translator) {
            QCoreApplication::removeTranslator(translator.get());
            translator.reset();
        }
        if (qm) {
            translator.reset(new QTranslator);
            // QVERIFY returns only from this helper, though the failure is still recorded against
            // the running test.
            QVERIFY(translator->load(QString::fromLatin1(qm)));
            QCoreApplication::installTranslator(translator.get());
        }
        // Flushing posted events delivers the LanguageChange events, so the pages have
        // retranslated before the caller checks a text.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    // Records every pair and every interface switch at the moment it is
    // emitted, into one ordered log (direct connections).
    void watch(QWidget *page)
    {
        // Sender and receiver live in the GUI thread, so the slots run during emission and the log
        // keeps the exact order of pairs and interface switches.
        connect(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)), this, SLOT(onPair(QByteArray,QByteArray)));
        connect(page, SIGNAL(interfaceEnabled(bool)), this, SLOT(onInterface(bool)));
    }
    Pairs sentPairs() const
    {
        // Splits each logged "pair reply|frame" entry back into its two byte arrays and skips
        // interface entries, which gives the same layout as the Pairs column.
        Pairs out;
        for (const QString &entry : log) {
            if (entry.startsWith(QLatin1String("pair ")))
                for (const QString &hex : entry.mid(5).split(QLatin1Char('|')))
                    out << QByteArray::fromHex(hex.toLatin1());
        }
        return out;
    }

    // Runs one action of the table on the page.
    void act(QWidget *page, const QString &action)
    {
        // An action string is space-separated: a kind, then an object name or band number, then
        // values. For example, "slider horizontalSlider_DB8 200" sets that slider to 200.
        const QStringList a = action.split(QLatin1Char(' '));
        const QString &kind = a.at(0);
        if (kind == QLatin1String("slider")) {
            w<QSlider>(page, a.at(1))->setValue(a.at(2).toInt());
        } else if (kind == QLatin1String("type")) {
            // Clears the edit, types the text and presses Return, so the page sees an edit
            // finished with exactly that text.
            auto *edit = w<QLineEdit>(page, a.at(1));
            edit->clear();
            QTest::keyClicks(edit, a.at(2));
            QTest::keyClick(edit, Qt::Key_Return);
        } else if (kind == QLatin1String("q")) {
            auto *box = w<DDoubleSpinBox>(page, a.at(1));
            // selectAll makes the typed text replace the box's current value instead of adding to
            // it.
            box->selectAll();
            QTest::keyClicks(box, a.at(2));
            QTest::keyClick(box, Qt::Key_Return);
        } else if (kind == QLatin1String("combo")) {
            w<QComboBox>(page, a.at(1))->setCurrentIndex(a.at(2).toInt());
        } else if (kind == QLatin1String("click")) {
            w<QToolButton>(page, a.at(1))->click();
        } else if (kind == QLatin1String("focus") || kind == QLatin1String("nofocus")) {
            // The delay, MF and compressor sliders act only while they have focus. These kinds
            // give the slider focus or take it away, check that this worked, and then move the
            // slider.
            auto *slider = w<QSlider>(page, a.at(1));
            if (kind == QLatin1String("focus")) {
                slider->setFocus(Qt::MouseFocusReason);
                QVERIFY(slider->hasFocus());
            } else {
                // Focusing the page itself takes the focus off the slider while keeping it inside
                // the active window.
                page->setFocus();
                QVERIFY(!slider->hasFocus());
            }
            slider->setValue(a.at(2).toInt());
        } else if (kind == QLatin1String("drag")) {
            // GEQ_Param is filled in the order gain, Q, frequency, band. So "drag 7 6.0 1.47 1000"
            // moves band 8 to 6 dB, Q 1.47 and frequency 1000, and the items 100 and 200 are the
            // low and high cut handles.
            const GEQ_Param p{a.at(2).toFloat(), a.at(3).toFloat(), short(a.at(4).toInt()), short(a.at(1).toInt())};
            if (page == sub)
                sub->applyEqParam(p);
            else
                aux->applyEqParam(p);
        } else if (kind == QLatin1String("copy")) {
            // "copy N" triggers entry N of the copy button's menu, so "copy 2" targets group 3.
            auto *menu = w<QToolButton>(page, QStringLiteral("toolButton_Copy"))->menu();
            QVERIFY(menu);
            menu->actions().at(a.at(1).toInt())->trigger();
        } else {
            // An unknown kind fails the test instead of silently doing nothing.
            QFAIL(qPrintable(QStringLiteral("unknown action ") + action));
        }
    }

public slots:
    void onPair(const QByteArray &reply, const QByteArray &frame)
    {
        // Stores one entry, "pair <reply hex>|<frame hex>". Hex keeps the bytes readable in
        // failure messages, and sentPairs decodes it again.
        log << QStringLiteral("pair ") + QString::fromLatin1(reply.toHex()) + QLatin1Char('|')
                   + QString::fromLatin1(frame.toHex());
    }
    // Interface switches go into the same log, so a test can check their order relative to the
    // pairs.
    void onInterface(bool on) { log << QStringLiteral("interface %1").arg(on ? "on" : "off"); }

private slots:
    void initTestCase()
    {
        // The lambda cannot capture anything, so the old handler lives in the namespace-scope
        // pointer. Messages beginning with "data " are dropped, and all others are passed on to
        // it.
        previousHandler = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &m) {
            if (m.startsWith(QLatin1String("data ")))
                return;
            previousHandler(type, context, m);
        });
        initShellResources();
    }

    void init()
    {
        // Resets every record, then gives the nine bus records (channels 38 to 46) the fixture
        // values and clears their mix-to-main flags.
        AllData::InitRecords();
        for (int i = 0; i < 9; ++i) {
            fillBus(outputRecords[i]);
            mixToMain[i] = 0;
        }
        // -1 means no copy has been started; the copy tests expect it to hold the menu index of
        // the target afterwards.
        copyTarget = -1;
        log.clear();
        host.reset(new QWidget);
        auto *layout = new QVBoxLayout(host.get());
        // Both pages draw into this one chart, so what the chart shows depends on which page
        // loaded a bus last.
        chart = new Chartview(host.get());
        chart->setMinimumSize(800, 200);
        layout->addWidget(chart);
        sub = new OutputView(chart, host.get());
        aux = new AuxOutputView(chart, host.get());
        layout->addWidget(sub);
        layout->addWidget(aux);
        watch(sub);
        watch(aux);
        host->resize(1200, 900);
        host->show();
        host->activateWindow();
        // Widgets only get real focus in an active window, and the focus-driven sliders and the
        // selection tests depend on that.
        QVERIFY(QTest::qWaitForWindowActive(host.get()));
    }

    void cleanup()
    {
        // The translator is removed first, so the next test starts with the form's texts.
        setLanguage(nullptr);
        // Deletes the host and, with it, the chart and both pages.
        host.reset();
    }

    // -- Actions to command pairs ------------------------------------------

    void actions_data()
    {
        // Each row gives the page, the bus shown, an action string, the exact pairs expected, and
        // a record field with its value after the action. A field of -1 skips that check.
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("channel");
        // Gain indexes run from 0 to 240, with 120 at 0 dB. So typing 15 dB clamps to 240 and
        // typing -30.5 dB clamps to 0, while typing 0 leaves the slider at 120 and so sends the
        // band only once.
        QTest::addColumn<QString>("action");
        // An empty Pairs also requires the whole record snapshot to stay unchanged. The drag of
        // band 50 is such a row, since 50 names none of the 15 bands.
        QTest::addColumn<Pairs>("pairs");
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("value");

        // Pairs a page name with the bus it is tested on.
        struct Bus {
            const char *page;
            int ch;
        };
        // Group 2 (channel 39) and aux 3 (channel 44) run the same rows, because both pages carry
        // the same EQ, cut and switch controls.
        for (const Bus bus : {Bus{"sub", 39}, Bus{"aux", 44}}) {
            // Cut frames put the index high byte first: {0x0B, 0x27} is 11 * 256 + 39 = 2855, and
            // {0x05, 0x4B} is 5 * 256 + 75 = 1355, the values the rows expect in fields 6 and 7.
            const int ch = bus.ch;
            auto row = [&](const QString &what) {
                // Names each row after page, channel and what, and returns the row so that the
                // remaining columns can be streamed onto it.
                return &(QTest::newRow(qPrintable(QStringLiteral("%1 %2: %3").arg(bus.page).arg(ch).arg(what)))
                         << QString::fromLatin1(bus.page) << ch);
            };
            // Every EQ path for bands 1, 8 and 15.
            for (int b : {0, 7, 14}) {
                // Band b appears as n = b + 1 in object names. Its gain field is 11 + b, its Q
                // field 42 + b and its frequency field 73 + b, so band 15 uses fields 25, 56 and
                // 87.
                const QString n = QString::number(b + 1);
                *row(QStringLiteral("band %1 slider").arg(n))
                    << QStringLiteral("slider horizontalSlider_DB%1 200").arg(n)
                    << bandPair(ch, b, qOf(b), 200, freqOf(b)) << 11 + b << 200;
                // A typed gain is clamped; the slider follows and sends the
                // same band first.
                *row(QStringLiteral("band %1 gain typed above 12 dB").arg(n))
                    << QStringLiteral("type lineEdit_EQ_DB%1 15").arg(n)
                    << times(bandPair(ch, b, qOf(b), 240, freqOf(b)), 2) << 11 + b << 240;
                *row(QStringLiteral("band %1 gain typed below -12 dB").arg(n))
                    << QStringLiteral("type lineEdit_EQ_DB%1 -30.5").arg(n)
                    << times(bandPair(ch, b, qOf(b), 0, freqOf(b)), 2) << 11 + b << 0;
                *row(QStringLiteral("band %1 frequency typed above 20 kHz").arg(n))
                    << QStringLiteral("type lineEdit_EQ_Freq%1 25000").arg(n)
                    << bandPair(ch, b, qOf(b), gainOf(b), 2855) << 73 + b << 2855;
                *row(QStringLiteral("band %1 frequency typed 1002").arg(n))
                    << QStringLiteral("type lineEdit_EQ_Freq%1 1002").arg(n)
                    << bandPair(ch, b, qOf(b), gainOf(b), 472) << 73 + b << 472;
                *row(QStringLiteral("band %1 Q box 0.7").arg(n)) << QStringLiteral("q doubleSpinBox_Q%1 0.7").arg(n)
                                                                 << bandPair(ch, b, 7, gainOf(b), freqOf(b)) << 42 + b
                                                                 << 7;
                // A drag stores all three values and sends the band three
                // times; its Q is truncated.
                *row(QStringLiteral("band %1 dragged").arg(n)) << QStringLiteral("drag %1 6.0 1.47 1000").arg(b)
                                                               << times(bandPair(ch, b, 14, 180, 471), 3) << 42 + b
                                                               << 14;
            }
            // The float nearest 0.7 lies a little below it, yet stands for 0.7.
            *row(QStringLiteral("band 1 dragged to Q 0.7")) << QStringLiteral("drag 0 0.0 0.7 1000")
                                                           << times(bandPair(ch, 0, 7, 120, 471), 3) << 42 << 7;
            *row(QStringLiteral("gain typed at the slider's value")) << QStringLiteral("type lineEdit_EQ_DB1 0")
                                                                    << bandPair(ch, 0, qOf(0), 120, freqOf(0)) << 11
                                                                    << 120;
            *row(QStringLiteral("frequency typed below 20 Hz")) << QStringLiteral("type lineEdit_EQ_Freq1 5")
                                                               << bandPair(ch, 0, qOf(0), gainOf(0), 0) << 73 << 0;
            *row(QStringLiteral("Q box 15")) << QStringLiteral("q doubleSpinBox_Q15 15")
                                             << bandPair(ch, 14, 150, gainOf(14), freqOf(14)) << 56 << 150;
            *row(QStringLiteral("drag of band 50")) << QStringLiteral("drag 50 6.0 2.0 1000") << Pairs() << 11
                                                    << gainOf(0);
            // Cut filters: code 4 and 5 carry the frequency index high byte
            // first; the type combos send codes 6 and 7.
            *row(QStringLiteral("low cut slider at 1000")) << QStringLiteral("slider horizontalSlider_LCut 1000")
                                                           << pair(ch, 0x04, {0x0B, 0x27}) << 6 << 2855;
            *row(QStringLiteral("low cut slider at 0")) << QStringLiteral("slider horizontalSlider_LCut 0")
                                                        << pair(ch, 0x04, {0, 0}) << 6 << 0;
            *row(QStringLiteral("high cut slider at 0")) << QStringLiteral("slider horizontalSlider_HCut 0")
                                                         << pair(ch, 0x05, {0, 0}) << 7 << 0;
            *row(QStringLiteral("high cut slider at 1000")) << QStringLiteral("slider horizontalSlider_HCut 1000")
                                                            << pair(ch, 0x05, {0x0B, 0x27}) << 7 << 2855;
            *row(QStringLiteral("low cut dragged")) << QStringLiteral("drag 100 0 0 200") << pair(ch, 0x04, {0, 155})
                                                    << 6 << 155;
            *row(QStringLiteral("high cut dragged")) << QStringLiteral("drag 200 0 0 5000")
                                                     << pair(ch, 0x05, {0x05, 0x4B}) << 7 << 1355;
            *row(QStringLiteral("low cut type")) << QStringLiteral("combo comboBox_L 3") << pair(ch, 0x06, {3}) << 8
                                                 << 3;
            *row(QStringLiteral("high cut type")) << QStringLiteral("combo comboBox_H 5") << pair(ch, 0x07, {5}) << 9
                                                  << 5;
            // Switches: routing and phase 0/127, the EQ switch 1/0.
            *row(QStringLiteral("to L on")) << QStringLiteral("click toolButton_to_L") << pair(ch, 0x18, {0, 127})
                                            << 113 << 127;
            *row(QStringLiteral("to R off")) << QStringLiteral("click toolButton_to_R") << pair(ch, 0x18, {1, 0})
                                             << 114 << 0;
            *row(QStringLiteral("EQ off")) << QStringLiteral("click toolButton_eq_sw") << pair(ch, 0x0A, {0}) << 10
                                           << 0;
            *row(QStringLiteral("phase inverted")) << QStringLiteral("click toolButton_Phase") << pair(ch, 0x13, {127})
                                                   << 104 << 127;
        }

        // The sub group's own controls.
        const int ch = 38;
        // Channel 38 holds delay 10, MF 2 and compressor values 30, 40, 50, 60. Each compressor
        // slider sends all four values in one 0x0F frame with only its own value changed, and the
        // rows without focus expect no pair and the stored value untouched.
        auto row = [&](const char *what) { return &(QTest::newRow(what) << QStringLiteral("sub") << ch); };
        *row("compressor on") << QStringLiteral("click toolButton_comp_sw") << pair(ch, 0x0E, {1}) << 111 << 1;
        *row("delay with focus") << QStringLiteral("focus horizontalSlider_Delay 40") << pair(ch, 0x29, {40}) << 105
                                 << 40;
        *row("delay without focus") << QStringLiteral("nofocus horizontalSlider_Delay 40") << Pairs() << 105 << 10;
        *row("MF with focus") << QStringLiteral("focus horizontalSlider_MF 4") << pair(ch, 0x2B, {4}) << 112 << 4;
        *row("MF without focus") << QStringLiteral("nofocus horizontalSlider_MF 4") << Pairs() << 112 << 2;
        *row("threshold with focus") << QStringLiteral("focus horizontalSlider_Limiter 20")
                                     << pair(ch, 0x0F, {20, 40, 50, 60}) << 107 << 20;
        *row("ratio with focus") << QStringLiteral("focus horizontalSlider_ratio 90") << pair(ch, 0x0F, {30, 90, 50, 60})
                                 << 108 << 90;
        *row("attack with focus") << QStringLiteral("focus horizontalSlider_Start_time 127")
                                  << pair(ch, 0x0F, {30, 40, 127, 60}) << 109 << 127;
        *row("release with focus") << QStringLiteral("focus horizontalSlider_release 10")
                                   << pair(ch, 0x0F, {30, 40, 50, 10}) << 110 << 10;
        *row("release without focus") << QStringLiteral("nofocus horizontalSlider_release 10") << Pairs() << 110
                                      << 60;
        // Copy from group 1 to group 3: source 38, target 40, acknowledged
        // by 65 82 41.
        *row("copy to group 3") << QStringLiteral("copy 2")
                                << Pairs{StandInMixer::reply(0x41), StandInMixer::paramFrame(0x41, 38, bytes({40}))}
                                << -1 << 0;
    }

    void actions()
    {
        QFETCH(QString, page);
        QFETCH(int, channel);
        QFETCH(QString, action);
        QFETCH(Pairs, pairs);
        QFETCH(int, field);
        QFETCH(int, value);
        show(page, channel);
        // Loading the bus must emit nothing; after the action, the pairs must match exactly in
        // count and order.
        QVERIFY(log.isEmpty());
        // Taken after loading, so that only the action's own effect is judged.
        const QByteArray before = recordsSnapshot();
        act(pageOf(page), action);
        QCOMPARE(sentPairs(), pairs);
        if (field >= 0)
            QCOMPARE(fieldOf(channel, field), value);
        // With no pair sent, no field anywhere may have changed either.
        if (pairs.isEmpty())
            QCOMPARE(recordsSnapshot(), before);
    }

    // The value labels of the channel and compressor sliders.
    void channelSliderLabels_data()
    {
        // The expected texts show the scales: delay steps 0.3 ms (100 gives 30.0ms), ratio 100
        // reads as infinite, and MF 0 reads OFF.
        QTest::addColumn<QString>("slider");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("attack 127") << "horizontalSlider_Start_time" << "label_Start_time" << 127 << "500ms";
        QTest::newRow("attack 1") << "horizontalSlider_Start_time" << "label_Start_time" << 1 << "3ms";
        QTest::newRow("release 127") << "horizontalSlider_release" << "label_release" << 127 << "2000ms";
        QTest::newRow("delay 100") << "horizontalSlider_Delay" << "label_Delay" << 100 << "30.0ms";
        QTest::newRow("delay 0") << "horizontalSlider_Delay" << "label_Delay" << 0 << "0.0ms";
        QTest::newRow("MF off") << "horizontalSlider_MF" << "label_MF" << 0 << "OFF";
        QTest::newRow("MF 5") << "horizontalSlider_MF" << "label_MF" << 5 << "FB5";
        QTest::newRow("threshold 56") << "horizontalSlider_Limiter" << "label_Limiter" << 56 << "+6.0dB";
        QTest::newRow("threshold 0") << "horizontalSlider_Limiter" << "label_Limiter" << 0 << "-50.0dB";
        QTest::newRow("ratio 100") << "horizontalSlider_ratio" << "label_ratio" << 100 << "INF : 1";
        QTest::newRow("ratio 50") << "horizontalSlider_ratio" << "label_ratio" << 50 << "2.00 : 1";
    }

    void channelSliderLabels()
    {
        QFETCH(QString, slider);
        QFETCH(QString, label);
        QFETCH(int, value);
        QFETCH(QString, text);
        // Group 4 starts from fixture values that differ from every row's value, so each move both
        // relabels the slider and sends a pair.
        show(QStringLiteral("sub"), 41);
        act(sub, QStringLiteral("focus %1 %2").arg(slider).arg(value));
        QCOMPARE(w<QLabel>(sub, label)->text(), text);
        // Two log entries make exactly one pair.
        QCOMPARE(sentPairs().size(), 2);
    }

    void copyDisablesTheInterfaceFirst()
    {
        show(QStringLiteral("sub"), 38);
        act(sub, QStringLiteral("copy 2"));
        // The interface must be switched off before the copy pair goes out, and copyTarget then
        // holds the menu index of the target.
        QCOMPARE(log.size(), 2);
        QCOMPARE(log.at(0), QStringLiteral("interface off"));
        QVERIFY(log.at(1).startsWith(QLatin1String("pair ")));
        QCOMPARE(copyTarget, 2);
    }

    // -- Loading --------------------------------------------------------------

    void loadingSendsNothing_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::newRow("sub 38 then 41") << "sub" << 38 << 41;
        QTest::newRow("aux 42 then 46") << "aux" << 42 << 46;
    }

    void loadingSendsNothing()
    {
        QFETCH(QString, page);
        QFETCH(int, first);
        QFETCH(int, second);
        // A second bus whose every value differs from the first's.
        OutputRecord &r = outputRecords[second - kFirstOutputChannel];
        for (int b = 0; b < 15; ++b) {
            r.eqGain[b] = 200 - b;
            r.eqQ[b] = 40;
            r.eqFreq[b] = 2000;
        }
        r.lowCutType = 6;
        r.highCutType = 4;
        r.lowCutFreq = 30;
        r.highCutFreq = 2500;
        r.delayLeft = 99;
        r.mf = 0;
        r.compAttack = 1;
        // Taken after these edits but before any load, so nothing the loads do may write to the
        // records.
        const QByteArray before = recordsSnapshot();
        // Loading another bus first and then this one makes every widget change value, which is
        // exactly when a page could emit.
        show(page, first);
        show(page, second);
        if (page == QLatin1String("sub")) {
            // Calling the refresh and the cut labels again must stay silent as well.
            sub->refreshFromData();
            sub->updateCutLabels();
        } else {
            aux->refreshFromData();
            aux->updateCutLabels();
        }
        QVERIFY(log.isEmpty());
        QCOMPARE(recordsSnapshot(), before);
        QWidget *p = pageOf(page);
        // Band 3 holds gain 200 - 2 = 198. At 0.1 dB per step above 120, its text reads 7.8, and Q
        // 40 shows as 4.0.
        QCOMPARE(w<QSlider>(p, QStringLiteral("horizontalSlider_DB3"))->value(), 198);
        QCOMPARE(w<QLineEdit>(p, QStringLiteral("lineEdit_EQ_DB3"))->text(), QStringLiteral("7.8"));
        QCOMPARE(w<QLineEdit>(p, QStringLiteral("lineEdit_EQ_Freq3"))->text(),
                 QString::number(AllData::IndexToFreq(2000)));
        QCOMPARE(w<QDoubleSpinBox>(p, QStringLiteral("doubleSpinBox_Q3"))->value(), 4.0);
        QCOMPARE(w<QComboBox>(p, QStringLiteral("comboBox_L"))->currentIndex(), 6);
        QCOMPARE(w<QLabel>(p, QStringLiteral("label_LCut"))->text(), QStringLiteral("50Hz"));
        // The loaded page hands all 15 bands and the cut type to the shared chart.
        QCOMPARE(chart->curveBlock().bandCount, 15);
        QCOMPARE(chart->curveBlock().gain[2], AllData::IndexToDb(198));
        QCOMPARE(chart->curveBlock().lowCutType, 6);
        if (page == QLatin1String("sub")) {
            // delayLeft 99 at 0.3 ms per step reads 29.7ms, and MF 0 and attack 1 match the label
            // table.
            QCOMPARE(w<QLabel>(sub, QStringLiteral("label_Delay"))->text(), QStringLiteral("29.7ms"));
            QCOMPARE(w<QLabel>(sub, QStringLiteral("label_MF"))->text(), QStringLiteral("OFF"));
            QCOMPARE(w<QLabel>(sub, QStringLiteral("label_Start_time"))->text(), QStringLiteral("3ms"));
            // The right delay slider stays hidden on the sub page.
            QVERIFY(w<QSlider>(sub, QStringLiteral("horizontalSlider_Delay_R"))->isHidden());
        }
    }

    // Loading moves the focus off the page's own sliders (the delay, MF and
    // compressor sliders act on focus), and leaves a focus outside the page
    // (the container's channel selector) where it is.
    void loadingTakesTheFocusFromThePage()
    {
        show(QStringLiteral("sub"), 38);
        auto *delay = w<QSlider>(sub, QStringLiteral("horizontalSlider_Delay"));
        delay->setFocus(Qt::MouseFocusReason);
        QVERIFY(delay->hasFocus());
        // Loading another bus must clear the slider's focus, because a focused delay slider sends
        // on any value change.
        show(QStringLiteral("sub"), 39);
        QVERIFY(!delay->hasFocus());
        QVERIFY(log.isEmpty());
        // A line edit inside the host but outside both pages must keep its focus through loads of
        // either page.
        auto *outside = new QLineEdit(host.get());
        outside->show();
        outside->setFocus(Qt::MouseFocusReason);
        QVERIFY(outside->hasFocus());
        show(QStringLiteral("sub"), 40);
        show(QStringLiteral("aux"), 45);
        QVERIFY(outside->hasFocus());
        QVERIFY(log.isEmpty());
    }

    // -- Titles -------------------------------------------------------------------

    void titles_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("mixed");
        QTest::addColumn<QString>("qm");
        QTest::addColumn<QString>("title");
        // Each row loads under the form's texts and then switches to the given translation.
        const QString ch = QStringLiteral(":/translations/ch.qm"), en = QStringLiteral(":/translations/en.qm");
        QTest::newRow("group 1") << "sub" << 38 << 0 << ch << QStringLiteral("编组输出1");
        QTest::newRow("group 4 mixed") << "sub" << 41 << 1 << ch << QStringLiteral("编组输出4(MIX)");
        QTest::newRow("group 2 English") << "sub" << 39 << 0 << en << QStringLiteral("SUB2");
        QTest::newRow("group 3 mixed English") << "sub" << 40 << 1 << en << QStringLiteral("SUB3(MIX)");
        QTest::newRow("aux 1") << "aux" << 42 << 0 << ch << QStringLiteral("辅助输出1");
        QTest::newRow("aux 4 mixed") << "aux" << 45 << 1 << ch << QStringLiteral("辅助输出4(MIX)");
        QTest::newRow("aux 5/6") << "aux" << 46 << 0 << ch << QStringLiteral("辅助输出5/6");
        QTest::newRow("aux 1 English") << "aux" << 42 << 0 << en << QStringLiteral("AUX1");
        QTest::newRow("aux 5/6 mixed English") << "aux" << 46 << 1 << en << QStringLiteral("AUX5/6(MIX)");
    }

    void titles()
    {
        QFETCH(QString, page);
        QFETCH(int, channel);
        QFETCH(int, mixed);
        QFETCH(QString, qm);
        QFETCH(QString, title);
        // mixToMain is indexed like the records, so channel 41 sets entry 3.
        mixToMain[channel - kFirstOutputChannel] = mixed;
        show(page, channel);
        // The language switch after loading retitles the page.
        setLanguage(qPrintable(qm));
        auto *label = w<QLabel>(pageOf(page), QStringLiteral("label_title"));
        QCOMPARE(label->text(), title);
        // The title colour follows mixToMain: one colour for 1 and the other for 0, never both.
        QCOMPARE(label->styleSheet().contains(QLatin1String("rgb(255,166,0)")), mixed == 1);
        QCOMPARE(label->styleSheet().contains(QLatin1String("rgb(255,255,255)")), mixed == 0);
    }

    void subTitleFollowsMixToMain()
    {
        show(QStringLiteral("sub"), 40);
        auto *label = w<QLabel>(sub, QStringLiteral("label_title"));
        QCOMPARE(label->text(), QStringLiteral("编组输出3"));
        // Entry 2 is channel 40. updateTitle rereads it without reloading the bus.
        mixToMain[2] = 1;
        sub->updateTitle();
        QCOMPARE(label->text(), QStringLiteral("编组输出3(MIX)"));
        setLanguage(":/translations/en.qm");
        QCOMPARE(label->text(), QStringLiteral("SUB3(MIX)"));
        mixToMain[2] = 0;
        sub->updateTitle();
        // Clearing the flag drops the suffix and brings back the plain colour.
        QCOMPARE(label->text(), QStringLiteral("SUB3"));
        QVERIFY(label->styleSheet().contains(QLatin1String("rgb(255,255,255)")));
    }

    // -- Switch looks -----------------------------------------------------------------

    void switchLooks()
    {
        OutputRecord &r = outputRecords[5]; // aux 2, channel 43
        r.phase = 5;                        // any non-zero value reads as inverted
        r.eqSwitch = 7;
        show(QStringLiteral("aux"), 43);
        auto *phase = w<QToolButton>(aux, QStringLiteral("toolButton_Phase"));
        auto *eq = w<QToolButton>(aux, QStringLiteral("toolButton_eq_sw"));
        QCOMPARE(phase->text(), QStringLiteral("反相"));
        QVERIFY(phase->styleSheet().contains(QLatin1String("rgba(83, 26, 26,0)")));
        QCOMPARE(eq->text(), QStringLiteral("开"));
        // A click turns an inverted phase, whatever non-zero value it held, to 0, and the EQ
        // switch goes from 7 to 0.
        phase->click();
        QCOMPARE(r.phase, 0);
        QCOMPARE(phase->text(), QStringLiteral("正相"));
        QVERIFY(phase->styleSheet().contains(QLatin1String("rgb(41, 83, 41)")));
        eq->click();
        QCOMPARE(r.eqSwitch, 0);
        QCOMPARE(eq->text(), QStringLiteral("关"));
        // The EQ switch text follows the language at once; the phase text does not.
        setLanguage(":/translations/en.qm");
        QCOMPARE(eq->text(), QStringLiteral("OFF"));
        // The phase text waits for the next load or click.
        QCOMPARE(phase->text(), QStringLiteral("正相"));
        // Reloading the bus rewrites the phase text in the current language.
        show(QStringLiteral("aux"), 43);
        QCOMPARE(phase->text(), QStringLiteral(" 0 °"));
        setLanguage(":/translations/ch.qm");
        // After switching back, the click writes the phase text in that language's form.
        phase->click();
        QCOMPARE(phase->text(), QStringLiteral(" 180 °"));
    }

    // -- Language ---------------------------------------------------------------------

    void captionsAfterLanguageSwitch_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("english");
        // Captions shared by both pages; each row checks the English text after the switch.
        const char *common[][2] = {{"label_T_EQ", "EQ"},        {"label_T_GAIN", "Gain(dB)："},
                                   {"label_T_FREQ", "Freq(Hz)："}, {"label_T_Q", "Q："},
                                   {"label_T_HPF", "HPF："},     {"label_T_LPF", "LPF："},
                                   {"toolButton_Copy", "COPY"}};
        for (const char *page : {"sub", "aux"})
            for (const auto &c : common)
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(page, c[0])))
                    << page << c[0] << QString::fromUtf8(c[1]);
        // Captions that only the sub page has, for its compressor, MF and delay controls.
        const char *own[][2] = {{"label_T_COMP", "COMP"},           {"label_T_ATTACK", "AttackTime："},
                                {"label_T_RATIO", "LimitRatio："},  {"label_T_RELEASE", "ReleaseTime："},
                                {"label_T_LIMIT", "LimitLevel："},  {"label_T_MF", "FEBK："},
                                {"label_T_DELAY", "Delay："}};
        for (const auto &c : own)
            QTest::newRow(qPrintable(QStringLiteral("sub %1").arg(c[0]))) << "sub" << c[0] << QString::fromUtf8(c[1]);
    }

    void captionsAfterLanguageSwitch()
    {
        QFETCH(QString, page);
        QFETCH(QString, widget);
        QFETCH(QString, english);
        // Group 1 or aux 1 is loaded first, so the switch happens while a bus is shown.
        show(page, page == QLatin1String("sub") ? 38 : 42);
        setLanguage(":/translations/en.qm");
        // Labels and tool buttons both expose a text property, so a single lookup as QWidget
        // serves both.
        QObject *o = w<QWidget>(pageOf(page), widget);
        QCOMPARE(o->property("text").toString(), english);
        QVERIFY(log.isEmpty());
    }

    // Before any bus: the captions change, the title and the EQ switch keep
    // the form's texts.
    void languageSwitchBeforeAnyBus()
    {
        setLanguage(":/translations/en.qm");
        for (QWidget *page : {static_cast<QWidget *>(sub), static_cast<QWidget *>(aux)}) {
            QCOMPARE(w<QLabel>(page, QStringLiteral("label_T_EQ"))->text(), QStringLiteral("EQ"));
            // The aux page shows the same title text as the sub page before its first bus.
            QCOMPARE(w<QLabel>(page, QStringLiteral("label_title"))->text(), QStringLiteral("编组输出"));
            QCOMPARE(w<QToolButton>(page, QStringLiteral("toolButton_eq_sw"))->text(), QStringLiteral("开"));
        }
        QVERIFY(log.isEmpty());
    }

    void copyMenuAfterLanguageSwitch()
    {
        show(QStringLiteral("sub"), 39);
        auto *button = w<QToolButton>(sub, QStringLiteral("toolButton_Copy"));
        // QPointer follows the old menu so that its deletion can be observed.
        QPointer<QMenu> old = button->menu();
        QVERIFY(old);
        QCOMPARE(old->actions().at(0)->text(), QStringLiteral("复制到编组1"));
        setLanguage(":/translations/en.qm");
        QMenu *menu = button->menu();
        // The language switch builds a new menu rather than renaming the old entries.
        QVERIFY(menu && menu != old);
        QStringList texts;
        QList<bool> enabled;
        for (QAction *a : menu->actions()) {
            texts << a->text();
            enabled << a->isEnabled();
        }
        QCOMPARE(texts, (QStringList{"CopyToSUB1", "CopyToSUB2", "CopyToSUB3", "CopyToSUB4"}));
        // Entry 1 is group 2, the group on show, so it alone is disabled.
        QCOMPARE(enabled, (QList<bool>{true, false, true, true}));
        // The old menu is freed once control is back in the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(old.isNull());
        QVERIFY(log.isEmpty());
    }

    void copyEntriesFollowTheGroup()
    {
        show(QStringLiteral("sub"), 38);
        // Showing 38 and then 39 must enable entry 0 again and disable entry 1.
        show(QStringLiteral("sub"), 39);
        QList<bool> enabled;
        for (QAction *a : w<QToolButton>(sub, QStringLiteral("toolButton_Copy"))->menu()->actions())
            enabled << a->isEnabled();
        QCOMPARE(enabled, (QList<bool>{true, false, true, true}));
        // Every entry copies inside the sub groups.
        for (int i : {0, 2, 3}) {
            log.clear();
            act(sub, QStringLiteral("copy %1").arg(i));
            // Entry i targets channel 38 + i, and the source is 39 each time.
            QCOMPARE(sentPairs(), (Pairs{StandInMixer::reply(0x41), StandInMixer::paramFrame(0x41, 39, bytes({38 + i}))}));
        }
    }

    void auxHasNoCopy()
    {
        // Covers all five aux buses, channels 42 to 46.
        for (int ch = 42; ch <= 46; ++ch) {
            show(QStringLiteral("aux"), ch);
            QVERIFY(w<QToolButton>(aux, QStringLiteral("toolButton_Copy"))->isHidden());
        }
        setLanguage(":/translations/en.qm");
        QVERIFY(w<QToolButton>(aux, QStringLiteral("toolButton_Copy"))->isHidden());
    }

    // -- Focus and the graph's selection ----------------------------------------------

    void focusSelectsOnTheGraph_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("slider");
        QTest::addColumn<int>("item");
        for (const char *page : {"sub", "aux"}) {
            // A band reports its zero-based index, 7 for band 8. The cut sliders report 100 and
            // 200, the same item numbers the drag rows use.
            QTest::newRow(qPrintable(QStringLiteral("%1 band 8").arg(page))) << page << "horizontalSlider_DB8" << 7;
            QTest::newRow(qPrintable(QStringLiteral("%1 low cut").arg(page))) << page << "horizontalSlider_LCut" << 100;
            QTest::newRow(qPrintable(QStringLiteral("%1 high cut").arg(page))) << page << "horizontalSlider_HCut" << 200;
        }
    }

    void focusSelectsOnTheGraph()
    {
        QFETCH(QString, page);
        QFETCH(QString, slider);
        QFETCH(int, item);
        show(page, page == QLatin1String("sub") ? 40 : 45);
        // Nothing is selected on the graph right after a load.
        QCOMPARE(chart->selectedItem(), -1);
        w<QSlider>(pageOf(page), slider)->setFocus(Qt::TabFocusReason);
        QCOMPARE(chart->selectedItem(), item);
        QVERIFY(log.isEmpty());
    }

    void graphSelectionFocusesTheBand()
    {
        show(QStringLiteral("aux"), 46);
        // selectBand takes the zero-based index, so 14 focuses band 15's slider.
        aux->selectBand(14);
        QVERIFY(w<QSlider>(aux, QStringLiteral("horizontalSlider_DB15"))->hasFocus());
        aux->selectBand(200); // a cut handle moves no focus
        QVERIFY(w<QSlider>(aux, QStringLiteral("horizontalSlider_DB15"))->hasFocus());
        sub->selectBand(15); // no such band
        QVERIFY(w<QSlider>(aux, QStringLiteral("horizontalSlider_DB15"))->hasFocus());
    }

    // -- Mended faults -------------------------------------------------------------------

    // A channel outside 38..41 is ignored: it once disabled a copy action
    // beyond the four and loaded another bus.
    void subIgnoresChannelsOutsideItsGroups_data()
    {
        QTest::addColumn<int>("channel");
        QTest::newRow("aux 1") << 42;
        QTest::newRow("main") << 47;
        QTest::newRow("effect 4") << 37;
        QTest::newRow("negative") << -1;
    }

    void subIgnoresChannelsOutsideItsGroups()
    {
        QFETCH(int, channel);
        show(QStringLiteral("sub"), 39);
        const EqCurveBlock block = chart->curveBlock();
        sub->showChannel(channel);
        // The page keeps its bus, its ready state, its copy entries and the chart's curve block.
        QCOMPARE(sub->shownChannel(), 39);
        QVERIFY(sub->isReady());
        QList<bool> enabled;
        for (QAction *a : w<QToolButton>(sub, QStringLiteral("toolButton_Copy"))->menu()->actions())
            enabled << a->isEnabled();
        QCOMPARE(enabled, (QList<bool>{true, false, true, true}));
        QCOMPARE(blockBytes(chart->curveBlock()), blockBytes(block));
        // The page still edits group 2.
        act(sub, QStringLiteral("click toolButton_to_L"));
        QCOMPARE(sentPairs(), pair(39, 0x18, {0, 127}));
    }

    void auxIgnoresChannelsOutsideItsBuses()
    {
        show(QStringLiteral("aux"), 43);
        // 41 is a sub group and 47 the main output; both lie outside the aux buses.
        aux->showChannel(41);
        aux->showChannel(47);
        QCOMPARE(aux->shownChannel(), 43);
        QVERIFY(aux->isReady());
        act(aux, QStringLiteral("slider horizontalSlider_DB2 130"));
        // For channel 43, band 2, the payload is {1, 11, 130, 0, 150}, since freqOf(1) is 150 and
        // fits in the low byte.
        QCOMPARE(sentPairs(), bandPair(43, 1, qOf(1), 130, freqOf(1)));
    }

    // Before the first showChannel there is no bus: nothing may index the
    // records with an unset bus number.
    void nothingBeforeTheFirstBus()
    {
        const QByteArray before = recordsSnapshot();
        const EqCurveBlock block = chart->curveBlock();
        for (QWidget *page : {static_cast<QWidget *>(sub), static_cast<QWidget *>(aux)}) {
            if (page == sub) {
                sub->refreshFromData();
                sub->updateCutLabels();
                // A band-1 drag and then a low cut handle drag, both before any bus.
                sub->applyEqParam(GEQ_Param{6.0f, 2.0f, 1000, 1});
                sub->applyEqParam(GEQ_Param{0.0f, 0.0f, 200, 100});
                sub->updateTitle();
            } else {
                aux->refreshFromData();
                aux->updateCutLabels();
                aux->applyEqParam(GEQ_Param{6.0f, 2.0f, 1000, 1});
                aux->applyEqParam(GEQ_Param{0.0f, 0.0f, 200, 100});
            }
            // Widget changes before any bus must neither send nor store anything.
            w<QToolButton>(page, QStringLiteral("toolButton_to_L"))->click();
            w<QSlider>(page, QStringLiteral("horizontalSlider_DB1"))->setValue(200);
            w<QComboBox>(page, QStringLiteral("comboBox_H"))->setCurrentIndex(4);
            QCOMPARE(w<QLabel>(page, QStringLiteral("label_title"))->text(), QStringLiteral("编组输出"));
        }
        QVERIFY(log.isEmpty());
        QCOMPARE(recordsSnapshot(), before);
        QCOMPARE(blockBytes(chart->curveBlock()), blockBytes(block));
    }

    // A bus page not on show refreshes its own widgets and leaves the shared
    // graph (which shows another channel) alone.
    void pageNotOnShowLeavesTheGraph()
    {
        show(QStringLiteral("sub"), 38);
        show(QStringLiteral("aux"), 42); // the graph is now the aux page's
        const EqCurveBlock block = chart->curveBlock();
        QCOMPARE(block.gain[0], AllData::IndexToDb(gainOf(0)));
        // Changes group 1's band 1 gain in the record only.
        outputRecords[0].eqGain[0] = 230;
        sub->refreshFromData();
        // The sub page shows the new gain, while the chart keeps the aux page's block.
        QCOMPARE(w<QSlider>(sub, QStringLiteral("horizontalSlider_DB1"))->value(), 230);
        QCOMPARE(blockBytes(chart->curveBlock()), blockBytes(block));
        QVERIFY(log.isEmpty());
    }

    // The copy slot copies only for an entry of its own menu.
    void copyIgnoresForeignActions()
    {
        show(QStringLiteral("sub"), 38);
        // Tried in turn: an action from no menu, a null action, and an entry of the replaced menu.
        QAction stranger(QStringLiteral("stranger"), nullptr);
        // invokeMethod returns true once the slot is found and called, so these lines check the
        // call was made, not what it did.
        QVERIFY(QMetaObject::invokeMethod(sub, "CopyMenu_slot", Q_ARG(QAction *, &stranger)));
        QVERIFY(QMetaObject::invokeMethod(sub, "CopyMenu_slot", Q_ARG(QAction *, nullptr)));
        // An entry of the menu a language switch replaced is a stranger too.
        QPointer<QAction> oldEntry = w<QToolButton>(sub, QStringLiteral("toolButton_Copy"))->menu()->actions().at(2);
        setLanguage(":/translations/en.qm");
        // The replaced menu may already be deleted; QPointer then skips the call.
        if (oldEntry)
            QVERIFY(QMetaObject::invokeMethod(sub, "CopyMenu_slot", Q_ARG(QAction *, oldEntry.data())));
        QVERIFY(log.isEmpty());
        QCOMPARE(copyTarget, -1);
    }

    // The copy frame takes its source from currentChannel: a copy is sent
    // only while that is the group on show, so another bus is never copied
    // (nor a group onto itself), and the interface is not disabled waiting
    // for a reply that never comes.
    void copyOnlyFromTheGroupOnShow_data()
    {
        QTest::addColumn<int>("current");
        QTest::newRow("the main output") << int(kMainChannel);
        QTest::newRow("another group") << 40;
        QTest::newRow("the copy target") << 39;
        QTest::newRow("an aux bus") << 43;
        QTest::newRow("an input") << 3;
        QTest::newRow("no channel") << -1;
    }

    void copyOnlyFromTheGroupOnShow()
    {
        QFETCH(int, current);
        show(QStringLiteral("sub"), 38);
        // Overrides the global after loading 38, as if another channel had since been chosen.
        currentChannel = current;
        // "copy 1" targets group 2, channel 39.
        act(sub, QStringLiteral("copy 1"));
        QVERIFY(log.isEmpty());
        QCOMPARE(copyTarget, -1);
        // Back on the group shown, the same entry copies from it.
        currentChannel = 38;
        act(sub, QStringLiteral("copy 1"));
        QCOMPARE(sentPairs(), (Pairs{StandInMixer::reply(0x41), StandInMixer::paramFrame(0x41, 38, bytes({39}))}));
        // Menu index 1 is recorded as the target once the copy goes out.
        QCOMPARE(copyTarget, 1);
    }

    // A cut type combo without a current item stores and sends nothing.
    void emptyComboSendsNothing()
    {
        show(QStringLiteral("aux"), 44);
        // Index -1 leaves the combo with no current item.
        w<QComboBox>(aux, QStringLiteral("comboBox_L"))->setCurrentIndex(-1);
        QVERIFY(log.isEmpty());
        // Record 6 is channel 44, whose low cut type fillBus set to 1.
        QCOMPARE(outputRecords[6].lowCutType, 1);
    }
};

// Expands to a main that creates the application object and runs every private slot of the test
// object, with init and cleanup around each test function.
QTEST_MAIN(TestBusPages)
#include "tst_buspages.moc"
