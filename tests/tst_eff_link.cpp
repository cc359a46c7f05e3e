// The effect page on the real link: the main window connected over TCP on
// 127.0.0.1 to the stand-in mixer. Several effect block edits made faster
// than the mixer acknowledges wait in the send queue together; the queue may
// replace a waiting frame only with a newer one for the very same parameter,
// so edits of different parameters of one block (same code, same block
// byte) must all reach the mixer, in order, and the mixer's model must end
// up holding every value.

#include <QAbstractButton>
#include <QSlider>
#include <QtTest>

#include "commandqueue.h"
#include "eff_view.h"
#include "linkedwindow.h"
#include "mainview.h"

namespace {

const int kWait = LinkedWindow::kWait;
constexpr int kCh = 34;

QtMessageHandler previousHandler = nullptr;

bool queueIdle()
{
    return LinkedWindow::isLinked() && LinkedWindow::queueIdle();
}

int queued()
{
    return CommandQueue::shared().frames().size();
}

// One edit of a burst: a slider to a value, or a click on a button.
struct Edit {
    const char *widget;
    int value; // -1: click
};

} // namespace

Q_DECLARE_METATYPE(QList<Edit>)

class TestEffLink : public QObject
{
    Q_OBJECT

    LinkedWindow link;
    StandInMixer *mixer = nullptr;
    EFF_View *page = nullptr;

    template <typename T> T *w(const QString &name)
    {
        T *widget = page->findChild<T *>(name);
        if (!widget)
            qFatal("no widget %s", qPrintable(name));
        return widget;
    }
    QList<QByteArray> effectFrames() const { return link.paramFrames(); }

private slots:
    void initTestCase()
    {
        previousHandler = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
                if (type == QtDebugMsg)
                    return;
                previousHandler(type, context, message);
            });
        QVERIFY(link.setUp(0));
        mixer = link.mixer();
        // A status block a second, as a mixer sends them, keeps the link up
        // between bursts.
        mixer->setKeepAliveInterval(1000);
        auto *view = link.window()->findChild<MainView *>();
        QVERIFY(view);
        page = link.window()->findChild<EFF_View *>();
        QVERIFY(page);
        link.window()->show();
        QVERIFY(link.connectLink());
        QTRY_VERIFY_WITH_TIMEOUT(queueIdle(), kWait);
        view->showChannel(kCh);
        QCOMPARE(page->shownChannel(), kCh);
        QVERIFY(page->isReady());
    }

    void cleanupTestCase() { QVERIFY(link.shutDown()); }

    void init()
    {
        QTRY_VERIFY_WITH_TIMEOUT(queueIdle(), kWait);
        mixer->clearFrames();
    }

    void cleanup()
    {
        QVERIFY(LinkedWindow::isLinked());
        QCOMPARE(link.boxes, QStringList{LinkedWindow::dumpNotice()});
        QVERIFY(mixer->errorList().isEmpty());
    }

    // A burst of edits made in one go, without the event loop running in
    // between: the first is in flight, the others wait together.
    void burstsReachTheMixer_data()
    {
        QTest::addColumn<QList<Edit>>("edits");
        QTest::newRow("three parameters of Reverb/Delay")
            << QList<Edit>{{"horizontalSlider_Reverb_TimeDel", 100},
                           {"horizontalSlider_Reverb_Feedback", 90},
                           {"horizontalSlider_Reverb_LevelDel", 80}};
        QTest::newRow("four parameters of Mod-Fx")
            << QList<Edit>{{"horizontalSlider_Mod_Rate", 40},
                           {"horizontalSlider_Mod_Depth", 41},
                           {"horizontalSlider_Mod_Level", 42},
                           {"horizontalSlider_Mod_Feedback", 43}};
        QTest::newRow("parameters of three blocks")
            << QList<Edit>{{"horizontalSlider_WahWah_Filter", 50},
                           {"horizontalSlider_Pitch_Filter", 51},
                           {"horizontalSlider_Distortion_PreGain", 52}};
        QTest::newRow("distortion type, then its gain")
            << QList<Edit>{{"horizontalSlider_Distortion_PostGain", 60},
                           {"radioButton_Parabolic1", -1},
                           {"horizontalSlider_Distortion_PreGain", 61}};
        QTest::newRow("three block switches")
            << QList<Edit>{{"toolButton_WahWah_SW", -1}, {"toolButton_Distortion_SW", -1}, {"toolButton_Pitch_SW", -1}};
    }
    void burstsReachTheMixer()
    {
        QFETCH(QList<Edit>, edits);
        for (const Edit &e : edits)
            if (e.value >= 0)
                QVERIFY(w<QSlider>(e.widget)->value() != e.value);

        // The frame each edit must put on the wire, from the record the page
        // has just written: the switch byte, or the parameter byte.
        QList<QByteArray> expected;
        QList<QPair<int, int>> modelChecks; // (code, sub) -> value expected in the mixer
        QList<int> modelValues;
        QObject::connect(page, &EFF_View::CommunicationWrite, this, [&](const QByteArray &, const QByteArray &frame) {
            const int code = quint8(frame.at(8));
            QByteArray values = frame.mid(9, frame.size() - 10);
            expected << StandInMixer::paramFrame(kCh, code, values);
            const int block = quint8(values.at(0));
            if (code == 0x3E) {
                modelChecks << qMakePair(code, block << 8 | quint8(values.at(1)));
                modelValues << quint8(values.at(2));
            } else {
                modelChecks << qMakePair(code, block);
                modelValues << quint8(values.at(1));
            }
        });
        for (const Edit &e : edits) {
            if (e.value >= 0)
                w<QSlider>(e.widget)->setValue(e.value);
            else
                w<QAbstractButton>(e.widget)->click();
        }
        QObject::disconnect(page, &EFF_View::CommunicationWrite, this, nullptr);
        QCOMPARE(expected.size(), edits.size());
        // Nothing of the burst was dropped from the queue on the way in.
        QVERIFY(queued() >= edits.size() - 1);

        QTRY_VERIFY_WITH_TIMEOUT(queueIdle(), kWait);
        QCOMPARE(effectFrames(), expected);
        for (int i = 0; i < modelChecks.size(); ++i)
            QCOMPARE(mixer->value(kCh, modelChecks[i].first, modelChecks[i].second), modelValues[i]);
    }

    // Two edits of one parameter in one burst still fold into the newer one
    // while it waits, and the mixer ends on the last value.
    void sameParameterKeepsTheNewest()
    {
        auto *timeRev = w<QSlider>("horizontalSlider_Reverb_TimeRev");
        auto *preDelay = w<QSlider>("horizontalSlider_Reverb_PreDelay");
        QVERIFY(timeRev->value() != 5 && preDelay->value() != 10 && preDelay->value() != 20);
        timeRev->setValue(5);
        preDelay->setValue(10);
        preDelay->setValue(20);
        QTRY_VERIFY_WITH_TIMEOUT(queueIdle(), kWait);
        const QList<QByteArray> frames = effectFrames();
        QVERIFY(!frames.isEmpty());
        QCOMPARE(frames.first(), StandInMixer::paramFrame(kCh, 0x3E, QByteArray::fromHex("030305")));
        QCOMPARE(frames.last(), StandInMixer::paramFrame(kCh, 0x3E, QByteArray::fromHex("030214")));
        QCOMPARE(mixer->value(kCh, 0x3E, 3 << 8 | 2), 20);
        QCOMPARE(mixer->value(kCh, 0x3E, 3 << 8 | 3), 5);
    }
};

QTEST_MAIN(TestEffLink)
#include "tst_eff_link.moc"
