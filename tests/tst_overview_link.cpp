// The overview page on the real link: the main window connected over TCP on
// 127.0.0.1 to the stand-in mixer. After the stand-in's dump is applied, a
// fader moved on the page puts its frame on the wire.
//
// The main window's receive parser (the mixer's confirmation, the dump, the
// sync lists) is not in the tree yet, so this test does its two steps itself:
// it marks the link connected once the stand-in has taken the connection,
// and it loads the stand-in's dump into the records and refreshes the page.

#include <QAction>
#include <QMutexLocker>
#include <QDir>
#include <QLabel>
#include <QSlider>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "alldata.h"
#include "communicationthread.h"
#include "globals.h"
#include "mainwindow.h"
#include "selectview.h"
#include "standinmixer.h"

namespace {

QtMessageHandler previousHandler = nullptr;

QList<QByteArray> paramFramesOf(const StandInMixer &mixer)
{
    QList<QByteArray> out;
    for (const auto &f : mixer.framesOf(StandInMixer::FrameKind::Param))
        out << f.bytes;
    return out;
}

} // namespace

class TestOverviewLink : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;
    QString oldDir;
    StandInMixer *mixer = nullptr;
    MainWindow *window = nullptr;
    SelectView *page = nullptr;

    template <typename T> T *w(const char *name)
    {
        T *widget = page->findChild<T *>(QString::fromLatin1(name));
        if (!widget)
            qFatal("no widget %s", name);
        return widget;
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
        // The main window keeps its settings in ./translations/user.ini.
        QVERIFY(dir.isValid());
        oldDir = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        QVERIFY(QDir().mkpath(QStringLiteral("translations")));

        mixer = new StandInMixer(1);
        QVERIFY(mixer->listen());
        {
            QFile ini(QStringLiteral("translations/user.ini"));
            QVERIFY(ini.open(QIODevice::WriteOnly));
            ini.write(QStringLiteral("[config]\nlanguage=1\nIP=127.0.0.1\nPORT=%1\n").arg(mixer->port()).toLatin1());
        }

        window = new MainWindow;
        window->loadNetworkSettings();
        QCOMPARE(networkIp, QStringLiteral("127.0.0.1"));
        page = window->findChild<SelectView *>();
        QVERIFY(page);
        window->show();

        auto *connectAction = window->findChild<QAction *>(QStringLiteral("action_C"));
        QVERIFY(connectAction);
        connectAction->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(mixer->programConnected(), 20000);
        {
            QMutexLocker locker(&queueMutex);
            linkConnected = true;
        }
        AllData::UnpackAllData(mixer->buildDump());
        page->refreshFromData();
        // The stand-in's faders hold channel times 5.
        QCOMPARE(w<QSlider>("horizontalSlider_EFF1")->value(), 34 * 5);
        QCOMPARE(w<QSlider>("horizontalSlider_CH3")->value(), 2 * 5);
        QCOMPARE(w<QLabel>("label_CH3")->text().isEmpty(), false);
    }

    void cleanupTestCase()
    {
        delete window;
        window = nullptr;
        delete mixer;
        mixer = nullptr;
        QDir::setCurrent(oldDir);
    }

    void faderMoveReachesTheWire()
    {
        mixer->clearFrames();
        w<QSlider>("horizontalSlider_CH3")->setValue(200);
        const QByteArray expected = StandInMixer::paramFrame(2, 1, QByteArray(1, char(200)));
        QTRY_VERIFY_WITH_TIMEOUT(paramFramesOf(*mixer).contains(expected), 10000);
        QCOMPARE(mixer->value(2, 1), 200);

        // Once the mixer has acknowledged, the next edit follows.
        w<QToolButton>("toolButton_mute_CH3")->click();
        const QByteArray mute = StandInMixer::paramFrame(2, 2, QByteArray(1, char(inputRecords[2].mute)));
        QTRY_VERIFY_WITH_TIMEOUT(paramFramesOf(*mixer).contains(mute), 10000);
        QCOMPARE(mixer->value(2, 2), int(inputRecords[2].mute));
        QVERIFY(mixer->errorList().isEmpty());
    }
};

QTEST_MAIN(TestOverviewLink)
#include "tst_overview_link.moc"
