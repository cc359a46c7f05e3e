// Saves what the screen shows of the main window, linked to the stand-in
// mixer, after a walk of meter levels: the overview page (also scrolled to
// the end of its strip row) and channel pages, each at several levels. The
// levels change step by step as status blocks change them, so that the
// pictures show what the meters' partial repaints leave on the screen, not
// a fresh paint. Needs a real window system (run under Xvfb with xcb).
// Usage: meter_screen_shot OUTPUT_FOLDER [WIDTHxHEIGHT]  (window size, default 1600x900)

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextStream>
#include <QTimer>

#include "globals.h"
#include "linkedwindow.h"
#include "meterlevels.h"

namespace {

void setAllLevels(int level)
{
    for (InputRecord &r : inputRecords)
        r.meterLeft = r.meterRight = level;
    for (FxRecord &r : fxRecords)
        r.meterLeft = r.meterRight = level;
    for (OutputRecord &r : outputRecords)
        r.meterLeft = r.meterRight = level;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    QSize size(1600, 900);
    if (argc > 2) {
        const QStringList parts = QString::fromLocal8Bit(argv[2]).split(QLatin1Char('x'));
        size = parts.size() == 2 ? QSize(parts[0].toInt(), parts[1].toInt()) : QSize();
    }
    if (argc < 2 || size.isEmpty()) {
        out << "usage: meter_screen_shot OUTPUT_FOLDER [WIDTHxHEIGHT]\n";
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    LinkedWindow linked;
    if (!linked.setUp(1) || !linked.showAndConnect(size)) {
        out << "could not link the window to the stand-in\n";
        return 1;
    }
    MainWindow *window = linked.window();
    // No status blocks from here on: the levels are the tool's. Without
    // them the watchdog would take the link down, and the meters with it.
    linked.mixer()->setKeepAliveInterval(0);
    QTest::qWait(300);
    if (QTimer *watchdog = window->findChild<QTimer *>(QStringLiteral("watchdogTimer")))
        watchdog->stop();

    auto levels = [&](int step) {
        // A walk through the levels ending at the step's own pattern.
        if (step == 0)
            setAllLevels(0);
        else if (step == 1)
            setAllLevels(127);
        else
            fillMeterLevels(step * 37);
        QMetaObject::invokeMethod(window, "vumeterChange");
        QTest::qWait(60);
    };
    int failures = 0;
    auto shoot = [&](const QString &name) {
        QTest::qWait(150);
        const QImage shot = window->screen()->grabWindow(window->winId()).toImage();
        const QString file = dir.filePath(name + QStringLiteral(".png"));
        if (!shot.save(file)) {
            out << "could not write " << file << "\n";
            ++failures;
        }
    };
    auto walk = [&](const QString &page) {
        for (int step = 0; step < 6; ++step) {
            levels(step);
            if (step != 1)
                shoot(QStringLiteral("%1-%2").arg(page).arg(step));
        }
    };
    walk(QStringLiteral("overview"));
    if (auto *area = window->findChild<QScrollArea *>(QStringLiteral("scrollArea"))) {
        area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
        walk(QStringLiteral("overview-end"));
    }
    for (int channel : {3, 33, 41, 47}) {
        QMetaObject::invokeMethod(window, "enterInterface", Q_ARG(int, channel));
        walk(QStringLiteral("channel%1").arg(channel));
    }
    QMetaObject::invokeMethod(window, "enterSelectWindow");
    walk(QStringLiteral("overview-back"));
    out << "wrote the pictures to " << dir.absolutePath() << "\n";
    return failures ? 1 : 0;
}
