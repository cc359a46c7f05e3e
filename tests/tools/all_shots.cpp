// Shows the program's main window as a maximised window fills the screen
// (without a window manager the window is given the screen's available
// geometry itself) and saves a picture of every channel page, every effect
// tab, the overview, the effect preset dialog, the scene dialog in both
// modes and the network dialog, in one language. A page that scrolls is
// also saved scrolled to its far end; an effect tab that scrolls, scrolled
// to its bottom. For each picture the controls that cannot be brought into
// view are printed (ReachCheck), so that a run also says what is cut.
//
// Usage: all_shots [--english] output folder
// Pictures: <folder>/<W>x<H>-<ch|en>-<what>.png. Run from a scratch folder:
// the window keeps its settings under ./translations.

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTranslator>

#include <cstdio>

#include "alldata.h"
#include "eff_view.h"
#include "globals.h"
#include "load_save.h"
#include "loadfxmode.h"
#include "mainwindow.h"
#include "networkdialog.h"
#include "reachcheck.h"
#include "records.h"
#include "startup.h"

namespace {

int failures = 0;
int cutControls = 0;

void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

void save(QWidget &widget, const QDir &dir, const QString &name)
{
    settle();
    const QString path = dir.filePath(name + QStringLiteral(".png"));
    const bool ok = widget.grab().save(path);
    failures += !ok;
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    for (const QString &cut : ReachCheck::unreachable(&widget)) {
        ++cutControls;
        std::printf("  out of reach: %s\n", qPrintable(cut));
    }
}

// The page's own scroll area: the visible one that scrolls sideways.
QScrollArea *pageArea(QWidget *window)
{
    for (QScrollArea *area : window->findChildren<QScrollArea *>()) {
        if (area->isVisible() && area->horizontalScrollBar()->maximum() > 0)
            return area;
    }
    return nullptr;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    installFonts(); // the forms in the program's own fonts
    QStringList args = QCoreApplication::arguments().mid(1);
    const bool english = args.removeAll(QStringLiteral("--english")) > 0;
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: all_shots [--english] FOLDER\n");
        return 2;
    }
    const QDir dir(args.first());
    dir.mkpath(QStringLiteral("."));
    QDir(QStringLiteral(".")).mkpath(QStringLiteral("translations"));

    AllData::InitRecords();
    MainWindow window;
    QTranslator translator;
    installLanguage(&translator, english ? 1 : 0, &window);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    window.setGeometry(screen);
    window.show();
    settle();
    if (window.geometry() != screen) {
        std::fprintf(stderr, "the window is %dx%d, not the screen's %dx%d\n", window.width(), window.height(),
                     screen.width(), screen.height());
        return 1;
    }
    const QString prefix = QStringLiteral("%1x%2-%3-").arg(screen.width()).arg(screen.height())
                               .arg(english ? QStringLiteral("en") : QStringLiteral("ch"));

    save(window, dir, prefix + QStringLiteral("overview"));
    if (QScrollArea *area = pageArea(&window)) {
        area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
        save(window, dir, prefix + QStringLiteral("overview-end"));
        area->horizontalScrollBar()->setValue(0);
    }

    auto *eff = window.findChild<EFF_View *>();
    for (int ch = 0; ch < kChannelCount; ++ch) {
        window.enterInterface(ch);
        settle();
        const QString page = prefix + QStringLiteral("ch%1").arg(ch + 1, 2, 10, QLatin1Char('0'));
        save(window, dir, page);
        QScrollArea *area = pageArea(&window);
        if (area) {
            area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
            save(window, dir, page + QStringLiteral("-end"));
            area->horizontalScrollBar()->setValue(0);
        }
        if (!eff || !eff->isVisible() || !area)
            continue;
        auto *tabs = eff->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
        for (int t = 0; t < tabs->count(); ++t) {
            tabs->setCurrentIndex(t);
            settle();
            area->ensureWidgetVisible(tabs, 0, 0);
            const QString tab = page + QStringLiteral("-tab%1").arg(t + 1);
            save(window, dir, tab);
            auto *tabArea = qobject_cast<QScrollArea *>(tabs->widget(t));
            if (tabArea && tabArea->verticalScrollBar()->maximum() > 0) {
                tabArea->verticalScrollBar()->setValue(tabArea->verticalScrollBar()->maximum());
                tabArea->horizontalScrollBar()->setValue(tabArea->horizontalScrollBar()->maximum());
                save(window, dir, tab + QStringLiteral("-bottom"));
                tabArea->verticalScrollBar()->setValue(0);
                tabArea->horizontalScrollBar()->setValue(0);
            }
        }
        tabs->setCurrentIndex(0);
        area->horizontalScrollBar()->setValue(0);
    }

    // The dialogs as the menus and the effect page open them (shown instead
    // of run modally, so that this program goes on).
    window.enterInterface(34);
    settle();
    if (eff) {
        LoadFxMode *preset = eff->presetDialog();
        preset->show();
        save(*preset, dir, prefix + QStringLiteral("preset-dialog"));
        preset->hide();
    }
    if (auto *scenes = window.findChild<Load_Save *>()) {
        const std::pair<int, const char *> modes[] = {{100, "recall"}, {200, "store"}};
        for (const auto &mode : modes) {
            scenes->setMode(mode.first);
            scenes->show();
            save(*scenes, dir, prefix + QStringLiteral("scene-dialog-") + QLatin1String(mode.second));
            scenes->hide();
        }
    }
    for (const char *address : {"255.255.255.255", "192.168.100.200"}) {
        networkIp = QString::fromLatin1(address);
        NetWorkDialog network(&window);
        network.setWindowTitle(QCoreApplication::translate("QLabel", "网络设置"));
        network.show();
        save(network, dir, prefix + QStringLiteral("network-dialog-") + networkIp);
    }
    std::printf("%d controls out of reach\n", cutControls);
    return failures ? 1 : 0;
}
