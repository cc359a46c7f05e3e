// Counts the paint events of the main window while it is linked to the
// stand-in mixer and status blocks with moving (or constant) meters come in,
// per widget class (and the class of its parent) and the area they cover,
// to see which widgets a status block repaints. Run it on a real window
// system at the size the measurements use (under Xvfb with xcb): the
// offscreen screen is smaller than the window.
// Usage: paint_census [--steady] [--blocks N] [--page overview|channel]

#include <QApplication>
#include <QElapsedTimer>
#include <QMap>
#include <QPaintEvent>
#include <QTest>
#include <QTextStream>

#include "linkedwindow.h"

namespace {

class Census : public QObject
{
public:
    struct Count {
        int events = 0;
        qint64 pixels = 0;
    };
    QMap<QString, Count> counts;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && o->isWidgetType()) {
            auto *w = static_cast<QWidget *>(o);
            QString key = QString::fromLatin1(o->metaObject()->className());
            if (QWidget *p = w->parentWidget())
                key += QStringLiteral(" in ") + QString::fromLatin1(p->metaObject()->className());
            Count &c = counts[key];
            ++c.events;
            for (const QRect &r : static_cast<QPaintEvent *>(e)->region())
                c.pixels += qint64(r.width()) * r.height();
        }
        return false;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    bool steady = false;
    int blocks = 50;
    QString page = QStringLiteral("overview");
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--steady"))
            steady = true;
        else if (args[i] == QLatin1String("--blocks") && i + 1 < args.size())
            blocks = args[++i].toInt();
        else if (args[i] == QLatin1String("--page") && i + 1 < args.size())
            page = args[++i];
    }

    LinkedWindow linked;
    if (!linked.setUp(1) || !linked.showAndConnect(QSize(1600, 900))) {
        out << "could not link the window to the stand-in\n";
        return 1;
    }
    MainWindow *window = linked.window();
    if (page == QLatin1String("channel"))
        QMetaObject::invokeMethod(window, "enterInterface", Q_ARG(int, 3));
    StandInMixer *mixer = linked.mixer();
    mixer->setMetersMoving(!steady);
    mixer->setKeepAliveInterval(0);
    QTest::qWait(500);

    // The first blocks after the dump take the meters' cached faces.
    for (int i = 0; i < 5; ++i) {
        mixer->sendStatusBlock();
        QTest::qWait(80);
    }

    Census census;
    app.installEventFilter(&census);
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < blocks; ++i) {
        mixer->sendStatusBlock();
        QTest::qWait(80);
    }
    app.removeEventFilter(&census);
    out << blocks << " status blocks, " << timer.elapsed() << " ms\n";
    for (auto it = census.counts.cbegin(); it != census.counts.cend(); ++it)
        out << QString::asprintf("%8.1f paints/block %10.0f px/block  ", double(it->events) / blocks,
                                 double(it->pixels) / blocks)
            << it.key() << "\n";
    return 0;
}
