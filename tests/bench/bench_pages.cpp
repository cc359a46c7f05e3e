// Switching the parameter page to a channel (MainView::showChannel) for one
// channel of each of the seven channel pages, repainted as the event loop
// repaints it. One switch should stay well inside a 60 Hz frame (16 ms).
//
// Measured at the size of a wide window and at the size the view has when the
// main window opens. The repaintInPlace benchmarks are the yardstick at each
// size: the same page, already shown, repainted in place by Qt with nothing
// switched or loaded, i.e. what painting that page's widgets costs by itself.

#include <QtTest>

#include "mainview.h"

namespace {
const QSize kWide(1900, 700);
// The view's size in the main window at its opening (and smallest) size.
const QSize kOpening(958, 656);

void addPageRows()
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

// The other page each benchmark alternates with, so that every switch
// changes page.
int otherPage(int channel)
{
    return channel == 0 ? 47 : 0;
}

void showView(MainView &view, const QSize &size)
{
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&view, &change);
    view.resize(size);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
}

void benchSwitch(const QSize &size)
{
    QFETCH(int, channel);
    MainView view(nullptr);
    showView(view, size);
    bool flip = false;
    QBENCHMARK {
        view.showChannel(flip ? otherPage(channel) : channel);
        QCoreApplication::processEvents();
        flip = !flip;
    }
}

void benchRepaintInPlace(const QSize &size)
{
    QFETCH(int, channel);
    MainView view(nullptr);
    showView(view, size);
    // Both pages once, as in the switch, so that nothing is painted for the
    // first time below.
    view.showChannel(channel);
    QCoreApplication::processEvents();
    view.showChannel(otherPage(channel));
    QCoreApplication::processEvents();
    view.showChannel(channel);
    QCoreApplication::processEvents();
    // The page area only: a switch leaves the rest of the view as it is.
    QWidget *pageArea = view.findChild<QWidget *>(QStringLiteral("widget_control"));
    QVERIFY(pageArea);
    QList<QWidget *> shown{pageArea};
    const QList<QWidget *> all = pageArea->findChildren<QWidget *>();
    for (QWidget *widget : all) {
        if (widget->isVisible())
            shown.append(widget);
    }
    // Children before their parents: Qt paints an opaque widget that is
    // marked dirty before its dirty children once alone and once with them.
    QBENCHMARK {
        for (auto widget = shown.crbegin(); widget != shown.crend(); ++widget)
            (*widget)->update();
        QCoreApplication::processEvents();
    }
}
} // namespace

class BenchPages : public QObject
{
    Q_OBJECT
private slots:
    void showChannel_data() { addPageRows(); }
    void showChannel() { benchSwitch(kWide); }

    void showChannelAtOpeningSize_data() { addPageRows(); }
    void showChannelAtOpeningSize() { benchSwitch(kOpening); }

    void repaintInPlace_data() { addPageRows(); }
    void repaintInPlace() { benchRepaintInPlace(kWide); }

    void repaintInPlaceAtOpeningSize_data() { addPageRows(); }
    void repaintInPlaceAtOpeningSize() { benchRepaintInPlace(kOpening); }
};

QTEST_MAIN(BenchPages)
#include "bench_pages.moc"
