// Switching the parameter page to a channel (MainView::showChannel) for one
// channel of each of the seven channel pages, shown at the size of a wide
// window and repainted as the event loop repaints it. One switch should stay
// well inside a 60 Hz frame (16 ms).

#include <QtTest>

#include "mainview.h"

class BenchPages : public QObject
{
    Q_OBJECT
private slots:
    void showChannel_data()
    {
        QTest::addColumn<int>("channel");
        QTest::newRow("input 1") << 0;
        QTest::newRow("digital input") << 32;
        QTest::newRow("stereo input") << 33;
        QTest::newRow("effect 1") << 34;
        QTest::newRow("sub group 1") << 38;
        QTest::newRow("aux 1") << 42;
        QTest::newRow("main") << 47;
    }
    void showChannel()
    {
        QFETCH(int, channel);
        MainView view(nullptr);
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&view, &change);
        view.resize(1900, 700);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Alternate with another page, so that every switch changes page.
        const int other = channel == 0 ? 47 : 0;
        bool flip = false;
        QBENCHMARK {
            view.showChannel(flip ? other : channel);
            QCoreApplication::processEvents();
            flip = !flip;
        }
    }
};

QTEST_MAIN(BenchPages)
#include "bench_pages.moc"
