// The parameter view behind the overview gets its looks only after the main
// window's first paint: what is held until then, and that a page entered
// before or after that moment looks as Qt's own full restyle of the view
// makes it look.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QStackedLayout>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <memory>

#include "alldata.h"
#include "deferredpolish.h"
#include "globals.h"
#include "mainview.h"
#include "mainwindow.h"
#include "resources.h"
#include "selectview.h"
#include "startup.h"

namespace {

void flushEvents()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

bool polished(const QWidget *w)
{
    return w->testAttribute(Qt::WA_WState_Polished);
}

// Widgets under root (root included) that are not windows and not under one.
QList<QWidget *> inlineWidgets(QWidget *root)
{
    QList<QWidget *> list{root};
    for (QWidget *w : root->findChildren<QWidget *>()) {
        bool inWindow = false;
        for (QWidget *p = w; p && p != root; p = p->parentWidget())
            inWindow = inWindow || p->isWindow();
        if (!inWindow)
            list << w;
    }
    return list;
}

int countUnpolished(QWidget *root)
{
    int n = 0;
    for (QWidget *w : inlineWidgets(root))
        n += !polished(w);
    return n;
}

// Keeps the paint events of one widget from everybody while it lives or
// until released.
class PaintHold : public QObject
{
public:
    explicit PaintHold(QWidget *w)
        : widget(w)
    {
        qApp->installEventFilter(this);
    }
    ~PaintHold() override { release(); }
    void release() { qApp->removeEventFilter(this); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        return watched == widget && event->type() == QEvent::Paint;
    }

private:
    QWidget *widget;
};

} // namespace

// A window built and started as the program starts it, in a fresh folder
// (so with fresh settings) made current while it lives.
struct StartedWindow {
    QTemporaryDir folder;
    std::unique_ptr<MainWindow> window;
    QTranslator translator;
};

class TestDeferredPolish : public QObject
{
    Q_OBJECT

private:
    QString startDir;
    std::unique_ptr<StartedWindow> started;
    MainWindow *window = nullptr;

    void startWindow(bool english)
    {
        started.reset();
        started.reset(new StartedWindow);
        QVERIFY(started->folder.isValid());
        QVERIFY(QDir::setCurrent(started->folder.path()));
        QVERIFY(QDir().mkpath(QStringLiteral("translations")));
        AllData::InitRecords();
        currentChannel = 0;
        started->window.reset(new MainWindow(nullptr));
        window = started->window.get();
        installLanguage(&started->translator, english ? 1 : 0, window);
        window->resize(1400, 860);
    }

    MainView *mainView() const { return window->findChild<MainView *>(); }

private slots:
    void initTestCase()
    {
        startDir = QDir::currentPath();
        initShellResources();
    }

    void cleanup()
    {
        started.reset();
        window = nullptr;
        QDir::setCurrent(startDir);
    }

    // Before the first paint only the parameter view waits; the paint ends
    // the wait.
    void heldUntilTheFirstPaint()
    {
        startWindow(false);
        MainView *view = mainView();
        QVERIFY(view);
        auto *holder = window->findChild<DeferredPolish *>();
        QVERIFY(holder);
        window->show();
        QCOMPARE(countUnpolished(window->findChild<SelectView *>()), 0);
        QVERIFY(!holder->finished());
        QVERIFY(holder->heldCount() > 1000);
        QVERIFY(countUnpolished(view) >= holder->heldCount());
        // Calls into the pages work while they wait.
        view->showChannel(kStereoChannel);
        QCOMPARE(view->findChild<QStackedLayout *>()->currentWidget()->metaObject()->className(), "StereoView");
        view->updateMixLock();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY(holder->finished());
        QCOMPARE(holder->heldCount(), 0);
    }

    // The polish of the view after the first paint changes nothing the
    // window shows: the overview keeps its picture and the window its size
    // limits, in both languages.
    void firstPictureStays_data()
    {
        QTest::addColumn<bool>("english");
        QTest::newRow("ch") << false;
        QTest::newRow("en") << true;
    }
    void firstPictureStays()
    {
        QFETCH(bool, english);
        startWindow(english);
        // The window's own paints wait until its size has settled (the
        // platform maximises it after the show).
        PaintHold hold(window);
        window->show();
        flushEvents();
        auto *holder = window->findChild<DeferredPolish *>();
        QVERIFY(!holder->finished());
        hold.release();
        const QImage first = window->grab().toImage();
        const QSize firstMinimum = window->minimumSizeHint();
        const QSize firstSize = window->size();
        QVERIFY(!holder->finished());
        QTRY_VERIFY(holder->finished());
        flushEvents();
        QCOMPARE(window->size(), firstSize);
        QCOMPARE(window->minimumSizeHint(), firstMinimum);
        QVERIFY(window->grab().toImage() == first);
    }

    // A user entering a page before the first paint gets it polished at
    // once: everything the window shows then is polished.
    void enteringBeforeThePaintPolishes_data()
    {
        QTest::addColumn<bool>("throughMenu");
        QTest::newRow("channel") << false;
        QTest::newRow("menu") << true;
    }
    void enteringBeforeThePaintPolishes()
    {
        QFETCH(bool, throughMenu);
        startWindow(false);
        window->show();
        if (throughMenu)
            window->interfaceMenu(window->findChild<QAction *>(QStringLiteral("action_Param")));
        else
            window->enterInterface(kStereoChannel);
        QVERIFY(mainView()->isVisible());
        QVERIFY(window->findChild<DeferredPolish *>()->finished());
        for (QWidget *w : inlineWidgets(mainView())) {
            if (w->isVisibleTo(window))
                QVERIFY2(polished(w), qPrintable(w->objectName()));
        }
    }

    // A page entered at once after show() or after the first paint looks as
    // it does once Qt has restyled the whole view from scratch (a style
    // sheet set again unpolishes and polishes every widget under it and
    // tells each of the change), in both languages.
    void pageLooksAsAfterAFullRestyle_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<bool>("early");
        QTest::addColumn<bool>("english");
        const int channels[] = {2, kStereoChannel, kDigitalChannel, 35, kFirstOutputChannel + 1, 44, kMainChannel};
        for (bool english : {false, true}) {
            for (bool early : {true, false}) {
                for (int ch : channels)
                    QTest::addRow("ch%d %s %s", ch, early ? "early" : "late", english ? "en" : "ch")
                        << ch << early << english;
            }
        }
    }
    void pageLooksAsAfterAFullRestyle()
    {
        QFETCH(int, channel);
        QFETCH(bool, early);
        QFETCH(bool, english);
        startWindow(english);
        window->show();
        if (!early) {
            QVERIFY(QTest::qWaitForWindowExposed(window));
            QTRY_COMPARE(countUnpolished(mainView()), 0);
        }
        window->enterInterface(channel);
        flushEvents();
        const QImage shown = window->grab().toImage();

        MainView *view = mainView();
        view->setStyleSheet(view->styleSheet());
        flushEvents();
        const QImage restyled = window->grab().toImage();
        QCOMPARE(shown.size(), restyled.size());
        QVERIFY(shown == restyled);
    }
};

QTEST_MAIN(TestDeferredPolish)
#include "tst_deferredpolish.moc"
