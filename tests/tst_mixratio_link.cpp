// The records keep what the mixer holds while buses are mixed to the main
// output, on the real link: the stand-in mixer's main fader stands at 0, one
// mixed bus at 95 and another at 0. After the connect, opening and leaving
// every page kind and switching the language must leave every record as the
// dump gave it, send nothing, and keep the main strip at "- ∞"; the ratio by
// which a mixed bus follows the main fader stays finite all the same.
//
// The link's message boxes are recorded instead of opened.

#include <QAction>
#include <QLabel>
#include <QTranslator>
#include <QtTest>

#include <algorithm>
#include <memory>

#include "globals.h"
#include "linkedwindow.h"
#include "mainview.h"
#include "selectview.h"
#include "startup.h"

namespace {

const int kWait = LinkedWindow::kWait;
const QString kMinusInfinity = QString::fromUtf8("- \u221E");

const int kMainOut = 47;
const int kMixedBus = 40;     // group 3, bus index 2, at 95
const int kMixedBusAtZero = 43; // aux 2, bus index 5, at 0

QtMessageHandler previousHandler = nullptr;

bool queueIdle()
{
    return LinkedWindow::isLinked() && LinkedWindow::queueIdle();
}

// Every record without its meter levels, which the status blocks move.
QByteArray stateWithoutMeters()
{
    InputRecord in[kInputChannels];
    FxRecord fx[kFxChannels];
    OutputRecord out[kOutputChannels];
    std::copy(inputRecords, inputRecords + kInputChannels, in);
    std::copy(fxRecords, fxRecords + kFxChannels, fx);
    std::copy(outputRecords, outputRecords + kOutputChannels, out);
    for (InputRecord &r : in)
        r.meterLeft = r.meterRight = 0;
    for (FxRecord &r : fx)
        r.meterLeft = r.meterRight = 0;
    for (OutputRecord &r : out)
        r.meterLeft = r.meterRight = 0;
    QByteArray s;
    s.append(reinterpret_cast<const char *>(in), sizeof(in));
    s.append(reinterpret_cast<const char *>(fx), sizeof(fx));
    s.append(reinterpret_cast<const char *>(out), sizeof(out));
    return s;
}

} // namespace

class TestMixRatioLink : public QObject
{
    Q_OBJECT

    LinkedWindow link;
    StandInMixer *mixer = nullptr;
    MainWindow *window = nullptr;
    std::unique_ptr<QTranslator> translator;
    QByteArray afterConnect;

    QWidget *shownPage() const
    {
        QWidget *overview = window->findChild<SelectView *>();
        QWidget *parameters = window->findChild<MainView *>();
        return overview->isVisible() ? overview : parameters->isVisible() ? parameters : nullptr;
    }
    QString text(const char *label) const
    {
        auto *l = window->findChild<QLabel *>(QString::fromLatin1(label));
        return l ? l->text() : QStringLiteral("no label %1").arg(QLatin1String(label));
    }
    static void flush()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }
    // The records as the dump gave them, the mixer's faders included, and
    // nothing sent since the connect.
    void verifyUntouched()
    {
        QCOMPARE(outputRecords[kMainOut - 38].fader, 0);
        QCOMPARE(outputRecords[kMixedBus - 38].fader, 95);
        QCOMPARE(outputRecords[kMixedBusAtZero - 38].fader, 0);
        QVERIFY(stateWithoutMeters() == afterConnect);
        QTRY_VERIFY_WITH_TIMEOUT(queueIdle(), kWait);
        QCOMPARE(link.paramFrames(), QList<QByteArray>());
    }

private slots:
    void initTestCase()
    {
        previousHandler = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
                if (message.startsWith(QLatin1String("QCssParser::")) || message.startsWith(QLatin1String("data ")))
                    return;
                previousHandler(type, context, message);
            });
        QVERIFY(link.setUp(0));
        mixer = link.mixer();
        window = link.window();
        translator.reset(new QTranslator);
        installLanguage(translator.get(), 0, window);
        mixer->setKeepAliveInterval(250);
        mixer->setParam(kMainOut, 0x01, QByteArray(1, char(0)));
        mixer->setParam(kMixedBus, 0x01, QByteArray(1, char(95)));
        mixer->setParam(kMixedBus, 0x2F, QByteArray(1, char(1)));
        mixer->setParam(kMixedBusAtZero, 0x01, QByteArray(1, char(0)));
        mixer->setParam(kMixedBusAtZero, 0x2F, QByteArray(1, char(1)));
        window->show();
        QVERIFY(link.connectLink());
        QTRY_VERIFY_WITH_TIMEOUT(queueIdle(), kWait);
        afterConnect = stateWithoutMeters();
        mixer->clearFrames();
    }

    void cleanupTestCase()
    {
        QVERIFY(link.shutDown());
        QCoreApplication::removeTranslator(translator.get());
        qInstallMessageHandler(previousHandler);
    }

    void cleanup()
    {
        QVERIFY(LinkedWindow::isLinked());
        QCOMPARE(link.boxes, QStringList{LinkedWindow::dumpNotice()});
        QVERIFY(mixer->errorList().isEmpty());
    }

    // The connect itself: the ratio counts a fader at 0 as 1 (95 / 1 and
    // 1 / 1), the records keep the mixer's 0.
    void connectKeepsTheMixersFaders()
    {
        QCOMPARE(mixToMain[kMixedBus - 38], 1);
        QCOMPARE(mixToMain[kMixedBusAtZero - 38], 1);
        QCOMPARE(mixGain[kMixedBus - 38], 95.0f);
        QCOMPARE(mixGain[kMixedBusAtZero - 38], 1.0f);
        QCOMPARE(text("label_Main"), kMinusInfinity);
        verifyUntouched();
    }

    void pageVisitsKeepTheRecords_data()
    {
        QTest::addColumn<int>("channel");
        QTest::newRow("input") << 5;
        QTest::newRow("digital input") << 32;
        QTest::newRow("stereo input") << 33;
        QTest::newRow("effect module") << 35;
        QTest::newRow("sub group, mixed") << kMixedBus;
        QTest::newRow("aux bus, mixed, at 0") << kMixedBusAtZero;
        QTest::newRow("main output") << kMainOut;
        QTest::newRow("main output again") << kMainOut;
    }

    void pageVisitsKeepTheRecords()
    {
        QFETCH(int, channel);
        window->enterInterface(channel);
        flush();
        QCOMPARE(shownPage(), window->findChild<MainView *>());
        if (channel == kMainOut)
            QCOMPARE(text("label_Output_Vol"), kMinusInfinity);
        window->findChild<QAction *>(QStringLiteral("action_Select"))->trigger();
        flush();
        QCOMPARE(shownPage(), window->findChild<SelectView *>());
        QCOMPARE(text("label_Main"), kMinusInfinity);
        verifyUntouched();
    }

    void languageSwitchKeepsTheRecords_data()
    {
        QTest::addColumn<int>("channel"); // -1: the overview
        QTest::newRow("overview") << -1;
        QTest::newRow("main output page") << kMainOut;
        QTest::newRow("aux bus page") << kMixedBusAtZero;
    }

    void languageSwitchKeepsTheRecords()
    {
        QFETCH(int, channel);
        window->findChild<QAction *>(QStringLiteral("action_Chinese"))->trigger();
        flush();
        if (channel >= 0)
            window->enterInterface(channel);
        QAction *overview = window->findChild<QAction *>(QStringLiteral("action_Select"));
        const QString chinese = overview->text();
        for (const char *language : {"action_English", "action_Chinese"}) {
            window->findChild<QAction *>(QLatin1String(language))->trigger();
            flush();
            QCOMPARE(overview->text() == chinese, language == QByteArray("action_Chinese"));
            if (channel == kMainOut)
                QCOMPARE(text("label_Output_Vol"), kMinusInfinity);
            verifyUntouched();
        }
        overview->trigger();
        flush();
        QCOMPARE(text("label_Main"), kMinusInfinity);
        verifyUntouched();
    }
};

QTEST_MAIN(TestMixRatioLink)
#include "tst_mixratio_link.moc"
