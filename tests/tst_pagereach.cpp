#include <QtTest>

#include <QDir>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTranslator>

#include "alldata.h"
#include "eff_view.h"
#include "mainwindow.h"
#include "reachcheck.h"
#include "records.h"
#include "startup.h"

// Every control of the overview and of every kind of channel page (each
// effect tab too) can be brought into view in a window filling the screen,
// in both languages: what the page area cannot hold scrolls. Showing them
// prints no warning (a style sheet Qt cannot read warns at every polish).
class TestPageReach : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString startDir;
    static QStringList warnings;
    static QtMessageHandler previousHandler;

    static void recordWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (type != QtDebugMsg && type != QtInfoMsg)
            warnings << message;
        previousHandler(type, context, message);
    }

    static void flush()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }

    static void check(QWidget *window, const QString &page, QStringList &faults)
    {
        flush();
        for (const QString &f : ReachCheck::unreachable(window))
            faults << page + QStringLiteral(": ") + f;
    }

private slots:
    void initTestCase()
    {
        installFonts(); // the forms as the program lays them out
        QVERIFY(dir.isValid());
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("translations")));
        startDir = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
    }
    void cleanupTestCase() { QDir::setCurrent(startDir); }

    // The check itself: a control its parent cuts is listed, one a scroll
    // area can bring into view is not, unless that area cannot scroll.
    void checkSeesCuts()
    {
        QWidget top;
        top.resize(200, 100);
        auto *box = new QWidget(&top);
        box->setGeometry(0, 0, 100, 100);
        auto *cut = new QPushButton(QStringLiteral("cut"), box);
        cut->setObjectName(QStringLiteral("cut"));
        cut->setGeometry(0, 90, 50, 30);
        auto *area = new QScrollArea(&top);
        area->setGeometry(100, 0, 100, 100);
        auto *contents = new QWidget;
        contents->setMinimumSize(80, 300);
        auto *low = new QPushButton(QStringLiteral("low"), contents);
        low->setObjectName(QStringLiteral("low"));
        low->setGeometry(0, 260, 50, 30);
        area->setWidget(contents);
        area->setWidgetResizable(true);
        top.show();
        flush();
        QStringList found = ReachCheck::unreachable(&top);
        QCOMPARE(found.size(), 1);
        QVERIFY2(found.first().startsWith(QStringLiteral("cut ")), qPrintable(found.first()));
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        flush();
        found = ReachCheck::unreachable(&top);
        QCOMPARE(found.size(), 2);
        QVERIFY2(found.last().startsWith(QStringLiteral("low ")), qPrintable(found.last()));
    }

    void everyControlInReach_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QSize>("size");
        // The screens themselves, and the smallest the window may be (less
        // than a small screen leaves once a desktop's panel and the title
        // bar are off).
        const QSize sizes[] = {{1366, 768}, {1920, 1080}, {1366, 700}};
        for (int language : {0, 1}) {
            for (const QSize &s : sizes) {
                QTest::addRow("%s %dx%d", language ? "english" : "chinese", s.width(), s.height())
                    << language << s;
            }
        }
    }
    void everyControlInReach()
    {
        QFETCH(int, language);
        QFETCH(QSize, size);
        AllData::InitRecords();
        warnings.clear();
        previousHandler = qInstallMessageHandler(recordWarning);
        // The offscreen screen is smaller than the screens in question and
        // holds a top-level window to its own size: the window is laid out
        // as a child of the stand-in screen instead.
        QWidget screen;
        auto *window = new MainWindow(&screen);
        window->setWindowFlags(Qt::Widget);
        QTranslator translator;
        installLanguage(&translator, language, window);
        window->setGeometry(QRect(QPoint(0, 0), size));
        window->show();
        screen.show();
        flush();
        QCOMPARE(window->size(), size);

        QStringList faults;
        check(window, QStringLiteral("overview"), faults);
        const int channels[] = {2, kDigitalChannel, kStereoChannel, 35, kFirstOutputChannel + 1, 44, kMainChannel};
        for (int ch : channels) {
            window->enterInterface(ch);
            const QString page = QStringLiteral("channel %1").arg(ch);
            check(window, page, faults);
            auto *eff = window->findChild<EFF_View *>();
            if (!eff || !eff->isVisible())
                continue;
            auto *tabs = eff->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
            QVERIFY(tabs);
            for (int t = 1; t < tabs->count(); ++t) {
                tabs->setCurrentIndex(t);
                check(window, page + QStringLiteral(" tab ") + tabs->tabText(t), faults);
            }
            tabs->setCurrentIndex(0);
        }
        QCoreApplication::removeTranslator(&translator);
        qInstallMessageHandler(previousHandler);
        for (const QString &f : faults)
            qInfo("%s", qPrintable(f));
        QVERIFY2(faults.isEmpty(), "controls out of reach, listed above");
        QVERIFY2(warnings.isEmpty(), qPrintable(QStringLiteral("%1 warnings, the first: %2")
                                                    .arg(warnings.size())
                                                    .arg(warnings.value(0))));
    }
};

QStringList TestPageReach::warnings;
QtMessageHandler TestPageReach::previousHandler = nullptr;

QTEST_MAIN(TestPageReach)
#include "tst_pagereach.moc"
