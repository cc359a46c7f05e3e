// The overview page on the real link: the main window connected over TCP on
// 127.0.0.1 to the stand-in mixer, the handshake and the dump taken by the
// window's own receive parser. Then edits on the page must reach the wire as
// exactly the frame the mixer expects, and a sync list from the mixer must
// move the strip without anything being sent back.
//
// The link's message boxes are recorded instead of opened (a modal loop
// would stall the test).

#include <QLabel>
#include <QSlider>
#include <QToolButton>
#include <QtTest>

#include "alldata.h"
#include "globals.h"
#include "linkedwindow.h"
#include "selectview.h"

namespace {

const int kWait = LinkedWindow::kWait;
const QString kDumpNotice = QString::fromUtf8("数据更新完成!");

QtMessageHandler previousHandler = nullptr;

bool isLinked()
{
    return LinkedWindow::isLinked();
}

bool queueIdle()
{
    return LinkedWindow::isLinked() && LinkedWindow::queueIdle();
}

} // namespace

class TestOverviewLink : public QObject
{
    Q_OBJECT

    LinkedWindow link;
    StandInMixer *mixer = nullptr;
    MainWindow *window = nullptr;
    SelectView *page = nullptr;
    QStringList &boxes = link.boxes;

    template <typename T> T *w(const QString &name)
    {
        T *widget = page->findChild<T *>(name);
        if (!widget)
            qFatal("no widget %s", qPrintable(name));
        return widget;
    }
    QList<QByteArray> paramFrames() const { return link.paramFrames(); }
    QList<QByteArray> allFrames() const
    {
        QList<QByteArray> out;
        for (const auto &f : mixer->frames())
            out << f.bytes;
        return out;
    }

private slots:
    void initTestCase()
    {
        previousHandler = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
                if (message.startsWith(QLatin1String("data ")))
                    return;
                previousHandler(type, context, message);
            });
        QVERIFY(link.setUp(1)); // the variant with link partners
        mixer = link.mixer();
        window = link.window();
        mixer->setKeepAliveInterval(250);
        page = window->findChild<SelectView *>();
        QVERIFY(page);
        window->show();

        QVERIFY(link.connectLink());
        QTRY_VERIFY_WITH_TIMEOUT(queueIdle(), kWait);
        QCOMPARE(boxes, QStringList{kDumpNotice});
        QVERIFY(window->isEnabled());

        // The page shows the dump as the parser applied it: the stand-in's
        // faders hold channel times 5.
        QCOMPARE(w<QSlider>("horizontalSlider_CH3")->value(), 2 * 5);
        QCOMPARE(w<QSlider>("horizontalSlider_EFF1")->value(), 34 * 5);
        QCOMPARE(w<QSlider>("horizontalSlider_AUX3")->value(), 40 * 5);
        QCOMPARE(inputRecords[2].fader, mixer->value(2, 0x01));
        QVERIFY(!w<QLabel>("label_CH3")->text().isEmpty());
        QVERIFY(mixer->errorList().isEmpty());
    }

    void cleanupTestCase() { QVERIFY(link.shutDown()); }

    void init()
    {
        QTRY_VERIFY_WITH_TIMEOUT(queueIdle(), kWait);
        mixer->clearFrames();
    }

    void cleanup()
    {
        // Nothing on the link may have gone wrong along the way.
        QVERIFY(isLinked());
        QCOMPARE(boxes, QStringList{kDumpNotice});
        QVERIFY(mixer->errorList().isEmpty());
    }

    // (a) One user edit, one frame on the wire, with the mixer's own parser
    // reading the value the page shows.
    void editReachesTheWire_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<int>("ch");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("value"); // -1: a switch, toggled from the mixer's state
        QTest::newRow("fader CH3") << "horizontalSlider_CH3" << 2 << 1 << 200;
        QTest::newRow("fader ST1") << "horizontalSlider_ST1" << 33 << 1 << 150;
        QTest::newRow("fader EFF1") << "horizontalSlider_EFF1" << 34 << 1 << 90;
        QTest::newRow("fader AUX3") << "horizontalSlider_AUX3" << 40 << 1 << 60;
        QTest::newRow("fader main") << "horizontalSlider_Main" << 47 << 1 << 201;
        QTest::newRow("mute CH3") << "toolButton_mute_CH3" << 2 << 2 << -1;
        QTest::newRow("mute CH3 back") << "toolButton_mute_CH3" << 2 << 2 << -1;
        QTest::newRow("mute EFF2") << "toolButton_mute_EFF2" << 35 << 2 << -1;
        QTest::newRow("mute main") << "toolButton_mute_Main" << 47 << 2 << -1;
    }
    void editReachesTheWire()
    {
        QFETCH(QString, widget);
        QFETCH(int, ch);
        QFETCH(int, code);
        QFETCH(int, value);
        if (value < 0) {
            // Mute toggles 127 to 0 and anything else to 127.
            value = mixer->value(ch, code) == 127 ? 0 : 127;
            w<QToolButton>(widget)->click();
        } else {
            auto *slider = w<QSlider>(widget);
            QVERIFY(slider->value() != value);
            slider->setValue(value);
        }
        const QByteArray expected = StandInMixer::paramFrame(ch, code, QByteArray(1, char(value)));
        QTRY_VERIFY_WITH_TIMEOUT(!paramFrames().isEmpty(), kWait);
        QCOMPARE(paramFrames().first().toHex(' '), expected.toHex(' '));
        QCOMPARE(mixer->value(ch, code), value);
        // Acknowledged, and nothing further went out for it.
        QTRY_VERIFY_WITH_TIMEOUT(queueIdle(), kWait);
        QCOMPARE(allFrames(), QList<QByteArray>{expected});
    }

    // (b) The mixer's own changes: the strip follows and the page sends
    // nothing back; a user edit afterwards still goes out.
    void syncListMovesTheStrip()
    {
        const int fader = mixer->value(5, 1) == 123 ? 124 : 123;
        const int mute = mixer->value(5, 2) == 127 ? 0 : 127;
        const int auxFader = mixer->value(40, 1) == 77 ? 78 : 77;
        mixer->sendSyncList({QByteArray::fromHex("0501") + char(fader),
                             QByteArray::fromHex("0502") + char(mute),
                             QByteArray::fromHex("2801") + char(auxFader)});
        QTRY_COMPARE_WITH_TIMEOUT(w<QSlider>("horizontalSlider_AUX3")->value(), auxFader, kWait);
        QCOMPARE(w<QSlider>("horizontalSlider_CH6")->value(), fader);
        QCOMPARE(inputRecords[5].fader, fader);
        QCOMPARE(inputRecords[5].mute, mute);
        QCOMPARE(outputRecords[40 - kFirstOutputChannel].fader, auxFader);
        QCOMPARE(w<QLabel>("label_CH6")->text(), AllData::LevelText(fader));
        const QString muteSheet = w<QToolButton>("toolButton_mute_CH6")->styleSheet();
        QCOMPARE(muteSheet.contains(QLatin1String("rgb(160, 51, 51)")), mute == 127);

        // Give an echo every chance to show up: several keep-alive periods.
        QTest::qWait(1500);
        QCOMPARE(allFrames(), QList<QByteArray>{});

        w<QSlider>("horizontalSlider_CH6")->setValue(fader == 123 ? 120 : 121);
        const QByteArray expected = StandInMixer::paramFrame(5, 1, QByteArray(1, char(fader == 123 ? 120 : 121)));
        QTRY_VERIFY_WITH_TIMEOUT(!paramFrames().isEmpty(), kWait);
        QCOMPARE(paramFrames().first().toHex(' '), expected.toHex(' '));
        QTRY_VERIFY_WITH_TIMEOUT(queueIdle(), kWait);
    }
};

QTEST_MAIN(TestOverviewLink)
#include "tst_overview_link.moc"
