// Renders the custom widgets in a few fixed states to PNG files, so that a
// person can look at them. Nothing compares the pictures.
//
// Usage: gallery [output folder]   (default: <build>/gallery)
//
// To add a widget: write a function that calls shot() once per state and
// list it in kSections at the bottom.

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringListModel>
#include <QTextStream>
#include <QVBoxLayout>

#include <cstdio>
#include <functional>
#include <memory>

#include "chartgallery.h"
#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "dlistview.h"
#include "doubleslider.h"
#include "dslider.h"
#include "globals.h"
#include "itemdelegate.h"
#include "newvumeter1.h"
#include "newvumeter2.h"
#include "titelalllevel.h"
#include "vumeter2.h"
#include "startup.h"

namespace {

// Set once in main before any section runs; every shot() writes into it, and the chart section
// passes its absolute path on.
QDir outputDir;
// Counts of saved and unsaved pictures; main prints both and returns 1 when any save failed.
int written = 0;
int failed = 0;

// Grabs a top-level widget at the given size into <name>.png and deletes it.
void shot(const QString &name, QWidget *widget, QSize size)
{
    // Takes ownership, so the widget is deleted on every way out of shot, saved or not; callers
    // must pass a widget made with new and without a parent.
    std::unique_ptr<QWidget> owner(widget);
    widget->resize(size);
    widget->show();
    // Lets the show and resize events and any posted layout or paint work run before the grab, so
    // the picture shows the widget at its final size.
    QApplication::processEvents();
    const QString path = outputDir.filePath(name + QStringLiteral(".png"));
    // grab() renders the widget into a pixmap; save picks the format from the .png suffix and
    // returns false when the file cannot be written.
    if (widget->grab().save(path)) {
        ++written;
        std::printf("%s\n", qPrintable(path));
    } else {
        ++failed;
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    }
}

// A dark panel that holds one control, as the pages show them.
QWidget *onPanel(QWidget *child, const QString &sheet = QString())
{
    auto *panel = new QWidget;
    // An empty sheet selects the default dark background; any other sheet replaces it whole.
    panel->setStyleSheet(sheet.isEmpty() ? QStringLiteral("background-color: rgb(50, 50, 50);") : sheet);
    // Installing the layout on the panel and adding the child makes the panel the child's parent,
    // so deleting the panel in shot() deletes the control too.
    auto *layout = new QVBoxLayout(panel);
    layout->addWidget(child);
    return panel;
}

// A fader sheet like the forms': the style then leaves the scale to DSlider.
const char kFaderSheet[] =
    "QSlider::groove:vertical{background:rgb(20,20,20);width:6px;}"
    "QSlider::handle:vertical{background:rgb(200,200,200);height:24px;margin:0 -12px;}";

void sliders()
{
    // Two passes over the same set-up: 0 gives the plain slider, 1 adds ticks on both sides and
    // the fader sheet.
    for (int ticks : {0, 1}) {
        auto *slider = new DSlider;
        slider->setRange(0, 250);
        slider->setValue(190);
        if (ticks) {
            slider->setTickPosition(QSlider::TicksBothSides);
            slider->setStyleSheet(kFaderSheet);
        }
        shot(ticks ? QStringLiteral("dslider_fader_ticks") : QStringLiteral("dslider_plain"),
             slider, QSize(60, 240));
    }
    auto *limited = new DSlider;
    limited->setRange(0, 100);
    limited->setValue(80);
    // The value 80 is left above the 30 passed here, so the picture shows how the slider draws
    // that pair.
    limited->SetUpperLimit(30);
    limited->setTickPosition(QSlider::TicksBothSides);
    limited->setStyleSheet(kFaderSheet);
    shot(QStringLiteral("dslider_limited_30"), limited, QSize(60, 240));

    auto *horizontal = new DSlider;
    horizontal->setOrientation(Qt::Horizontal);
    horizontal->setRange(0, 200);
    horizontal->setValue(100);
    // Range 0 to 200 with value 100 puts the handle at the middle of the track.
    shot(QStringLiteral("dslider_pan_centre"), horizontal, QSize(160, 30));

    // Both ends and the middle of the 0 to 240 range, one picture each.
    for (int value : {0, 120, 240}) {
        auto *gain = new DoubleSlider;
        gain->setRange(0, 240);
        gain->setValue(value);
        shot(QStringLiteral("doubleslider_%1").arg(value), gain, QSize(40, 200));
    }
}

void spinAndCombo()
{
    auto *q = new DDoubleSpinBox;
    q->setRange(0.3, 15);
    q->setSingleStep(0.1);
    q->setValue(1.4);
    shot(QStringLiteral("ddoublespinbox"), q, QSize(90, 28));

    const QStringList types = {"Bypass", "Bworth-12dB", "Bessel-12dB", "Lnkwtz-12dB",
                               "Bwoth-24dB", "Bessel-24dB", "Lnkwtz-24dB"};
    auto *combo = new DComboBox;
    combo->addItems(types);
    combo->setCurrentIndex(2);
    shot(QStringLiteral("dcombobox_closed"), combo, QSize(130, 28));

    // The popup list as the pages dress it, shown on its own.
    auto *model = new QStringListModel(types);
    auto *list = new DListView;
    // Parented to the list so that shot() deletes the model along with the list.
    model->setParent(list);
    list->setModel(model);
    list->setStyleSheet(QStringLiteral("QListView{border:1px solid rgb(0, 160, 230); background-color: rgba(0, 160, 230,230);color:rgb(255,255,255)}"));
    list->setItemDelegate(new ItemDelegate); // lives as long as the program, as on the pages
    // Row 2 matches the combo's current index above, so both pictures mark the same entry.
    list->setCurrentIndex(model->index(2));
    shot(QStringLiteral("dlistview_popup_scrolling"), list, QSize(130, 90));
}

template <class Meter>
Meter *meter(double left, double right, const QString &text)
{
    auto *m = new Meter;
    m->setLeftValue(left);
    m->setRightValue(right);
    m->setText(text);
    return m;
}

void meters()
{
    // Each state is rendered on all three meter classes at the same size, so the pictures can be
    // set side by side.
    const struct { const char *name; double left; double right; } states[] = {
        {"0", 0, 0}, {"half", 63.5, 100}, {"full", 127, 30},
    };
    for (const auto &s : states) {
        const QString suffix = QString::fromLatin1(s.name);
        shot("newvumeter1_" + suffix, meter<NewVumeter1>(s.left, s.right, "S1"), QSize(100, 540));
        shot("newvumeter2_" + suffix, meter<NewVumeter2>(s.left, s.right, "M"), QSize(100, 540));
        shot("vumeter2_" + suffix, meter<Vumeter2>(s.left, s.right, "x"), QSize(100, 540));
    }
    // Two extra sizes: a narrow meter with a two-digit label and a 16 pixel strip with empty text.
    shot("newvumeter2_small", meter<NewVumeter2>(127, 40, "56"), QSize(25, 120));
    shot("vumeter2_strip", meter<Vumeter2>(90, 0, ""), QSize(16, 160));
}

void levelBar()
{
    auto fill = [](int (*level)(int, bool)) {
        // The 48 slots map in order: ch below kInputChannels indexes inputRecords, the next
        // kFxChannels slots index fxRecords from 0, and the rest index outputRecords from 0.
        for (int ch = 0; ch < 48; ++ch) {
            int *left;
            int *right;
            if (ch < kInputChannels) {
                left = &inputRecords[ch].meterLeft;
                right = &inputRecords[ch].meterRight;
            } else if (ch < kInputChannels + kFxChannels) {
                left = &fxRecords[ch - kInputChannels].meterLeft;
                right = &fxRecords[ch - kInputChannels].meterRight;
            } else {
                left = &outputRecords[ch - kInputChannels - kFxChannels].meterLeft;
                right = &outputRecords[ch - kInputChannels - kFxChannels].meterRight;
            }
            *left = level(ch, false);
            *right = level(ch, true);
        }
    };
    auto snap = [](const QString &name) {
        auto *bar = new TitelAllLevel;
        // Each bar is built after fill() has written the records for its picture, so the three
        // snaps differ only in those levels.
        bar->setLevelValue();
        shot(name, bar, QSize(1306, 135));
    };
    fill([](int, bool) { return 0; });
    snap(QStringLiteral("titelalllevel_silent"));
    // Example: channel 3 gives 111 on the left and (111 + 50) % 128 = 33 on the right; the modulo
    // keeps every level in 0 to 127.
    fill([](int ch, bool right) { return (ch * 37 + (right ? 50 : 0)) % 128; });
    snap(QStringLiteral("titelalllevel_levels"));
    fill([](int, bool) { return 127; });
    snap(QStringLiteral("titelalllevel_full"));
}

// main runs these in this order; the chart renderer writes its own files into the same folder, so
// its pictures are not counted in written or failed.
const std::function<void()> kSections[] = {
    sliders,
    spinAndCombo,
    meters,
    levelBar,
    [] { renderChartGallery(outputDir.absolutePath()); },
};

} // namespace

int main(int argc, char **argv)
{
    // Offscreen is chosen only when the caller has not named a platform, so the tool runs without
    // a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installFonts(); // the forms in the program's own fonts

    // Without an argument the folder is gallery beside the binary's directory, made absolute.
    const QString target = argc > 1
        ? QString::fromLocal8Bit(argv[1])
        : QFileInfo(QCoreApplication::applicationDirPath() + QStringLiteral("/../gallery")).absoluteFilePath();
    // mkpath also succeeds when the folder already exists, so a rerun overwrites the earlier
    // pictures.
    if (!QDir().mkpath(target)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(target));
        return 1;
    }
    outputDir = QDir(target);

    for (const auto &section : kSections)
        section();
    std::printf("%d pictures written, %d failed\n", written, failed);
    return failed == 0 ? 0 : 1;
}
