// The scene dialog's form: every named object with its class, parent, size
// limits, font, style sheet (which of the form's own; the screenshots show
// how they look) and texts (the form's own, then those the dialog
// shows in recall mode under the program's Chinese and English translations);
// the layouts' spacing and margins; the order of rows and buttons; the layout
// at the dialog's fixed size.

#include <QLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QTranslator>
#include <QtTest>

#include <memory>

#include "globals.h"
#include "load_save.h"
#include "load_saveform.h"
#include "resources.h"

// Checks the scene dialog Load_Save against its form through a data-driven table that objects()
// compares against four dialogs at once. Those dialogs come from two Language objects built once
// in initTestCase, one per translation, and every test function shares them, so initTestCase must
// run before anything reads ch or en. Further checks cover what the table cannot show: no extra
// named objects, layout margins and spacing, item order, the modeButton mapping, store-mode texts
// on a fresh dialog, and pixel positions in the exposed recall-mode dialog.
Q_DECLARE_METATYPE(QMargins)

namespace {

// Equals Qt's QWIDGETSIZE_MAX (2^24 - 1), the maximum size a widget has by default.
const int NL = 16777215; // no size limit
// Default for the size columns; objects() compares minimumSize and maximumSize only when the row's
// value differs from this.
const QSize kSkip(-1, -1);
const QSize kNoLimit(NL, NL);
// 20 rows of 5 give the 100 scene buttons, numbered 1 to 100 row by row.
const int kRows = 20;
const int kColumns = 5;

// Scene numbers are 1-based, so sceneButton(1) is "Mode1" and sceneButton(100) is "Mode100".
QString sceneButton(int scene)
{
    return QStringLiteral("Mode%1").arg(scene);
}

// Rows are counted from 0 but named from 1: row 0 is "widget_1" and row 19 is "widget_20", so
// "widget_21" is not a row but the strip below the scroll area.
QString rowWidget(int row)
{
    return QStringLiteral("widget_%1").arg(row + 1);
}

QString rowLayout(int row)
{
    return QStringLiteral("horizontalLayout_%1").arg(row + 1);
}

// The dialog built under one of the program's translations: as the form left
// it, and as it shows itself in recall mode.
struct Language {
    // Kept alive in the struct because storeModeTexts installs the same loaded translator again
    // later.
    QTranslator translator;
    // form is left as constructed; shown is retranslated, put in mode 100 and shown.
    std::unique_ptr<Load_Save> form, shown;

    // Both dialogs are built while this translator is installed, and it is removed before
    // returning, so the next Language's dialogs see only their own translation.
    explicit Language(const char *name)
    {
        QVERIFY(translator.load(QStringLiteral(":/translations/%1.qm").arg(QLatin1String(name))));
        QCoreApplication::installTranslator(&translator);
        form.reset(new Load_Save);
        shown.reset(new Load_Save);
        shown->retranslate();
        shown->setMode(100);
        shown->show();
        // Waiting for exposure lets the layouts settle, so layoutAtFixedSize can read final
        // geometry from the shown dialog.
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
        QCoreApplication::removeTranslator(&translator);
    }
};

// findChild never matches the object it is called on, so the dialog's own name ("Load_Save") needs
// the explicit check; otherwise the search is recursive and yields null when nothing carries the
// name.
QObject *named(QObject *root, const QString &name)
{
    if (root->objectName() == name)
        return root;
    return root->findChild<QObject *>(name);
}

// Buttons report their text and top-level widgets their window title; everything else yields an
// empty string, which matches the table's default empty texts.
QString textOf(QObject *object)
{
    if (auto *button = qobject_cast<QPushButton *>(object))
        return button->text();
    if (auto *widget = qobject_cast<QWidget *>(object); widget && widget->isWindow())
        return widget->windowTitle();
    return QString();
}

} // namespace

class TestLoadSaveForm : public QObject
{
    Q_OBJECT

    std::unique_ptr<Language> ch, en;

    // Adds one data row named after the object; the defaults skip both size checks and the font
    // check and expect an empty style sheet and empty texts.
    void row(const QString &name, const char *className, const QString &parent, QSize min = kSkip,
             QSize max = kSkip, int pointSize = 0, const QString &sheet = QString(), const QString &formText = QString(),
             const QString &chText = QString(), const QString &enText = QString())
    {
        QTest::newRow(qPrintable(name)) << name << QString::fromLatin1(className) << parent << min << max << pointSize
                                        << sheet << formText << chText << enText;
    }

private slots:
    void initTestCase()
    {
        initShellResources();
        // Set before any dialog exists, since the Language constructors below build the dialogs.
        lastScene = 0;
        // Each constructor installs its translator only while it builds its two dialogs.
        ch.reset(new Language("ch"));
        en.reset(new Language("en"));
    }
    void cleanupTestCase()
    {
        ch.reset();
        en.reset();
    }

    void objects_data();
    void objects();
    void everyObjectNamedOnce();
    void layouts_data();
    void layouts();
    void rowsAndButtonsInOrder();
    void modeButtonsAreTheFormsButtons();
    void storeModeTexts_data();
    void storeModeTexts();
    void layoutAtFixedSize();
};

void TestLoadSaveForm::objects_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("parent"); // the parent widget; for a layout, the widget it lays out
    QTest::addColumn<QSize>("minSize");
    QTest::addColumn<QSize>("maxSize");
    QTest::addColumn<int>("pointSize"); // 0: not checked
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("formText");
    QTest::addColumn<QString>("chText");
    QTest::addColumn<QString>("enText");

    // none and kNoLimit are the unconstrained bounds; sceneSize and pcSize pin widgets through
    // equal or lower limits.
    const QSize none(0, 0), sceneSize(90, 40), pcSize(68, 35);
    // Equal minimum and maximum fix the dialog at 574x394; the parent is empty because the dialog
    // is top-level.
    row("Load_Save", "Load_Save", QString(), QSize(574, 394), QSize(574, 394), 0, Ui_Load_Save::kDialogSheet, "Dialog", "调用",
        "Load");
    row("verticalLayout_2", "QVBoxLayout", "Load_Save");
    row("scrollArea", "QScrollArea", "Load_Save", none, kNoLimit, 0, Ui_Load_Save::kScrollAreaSheet);
    // QScrollArea::setWidget reparents the contents into the area's viewport, hence the parent
    // name.
    row("scrollAreaWidgetContents", "QWidget", "qt_scrollarea_viewport", none, kNoLimit, 0, Ui_Load_Save::kContentsSheet);
    row("verticalLayout_3", "QVBoxLayout", "scrollAreaWidgetContents");
    for (int r = 0; r < kRows; ++r) {
        // An empty literal sheet, compared equal to the widget's empty styleSheet().
        row(rowWidget(r), "QWidget", "scrollAreaWidgetContents", none, kNoLimit, 0, "");
        row(rowLayout(r), "QHBoxLayout", rowWidget(r));
        for (int c = 0; c < kColumns; ++c) {
            // Five per row from 1: row 2, column 3 gives 5 * 2 + 3 + 1 = 14.
            const int scene = kColumns * r + c + 1;
            // Only scene 1 has point size 11; the form text has no space before the number, while
            // the recall-mode texts do.
            row(sceneButton(scene), "QPushButton", rowWidget(r), sceneSize, sceneSize, scene == 1 ? 11 : 12, "",
                QStringLiteral("模式%1").arg(scene), QStringLiteral("模式 %1").arg(scene),
                QStringLiteral("Mode %1").arg(scene));
        }
    }
    row("widget_21", "QWidget", "Load_Save", pcSize, kNoLimit, 0, Ui_Load_Save::kPcStripSheet);
    row("verticalLayout", "QVBoxLayout", "widget_21");
    row("Mode_PC", "QPushButton", "widget_21", pcSize, kNoLimit, 12, Ui_Load_Save::kPcButtonSheet, "上传到PC", "从电脑导入",
        "Download from PC");
}

void TestLoadSaveForm::objects()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, parent);
    QFETCH(QSize, minSize);
    QFETCH(QSize, maxSize);
    QFETCH(int, pointSize);
    QFETCH(QString, sheet);
    QFETCH(QString, formText);
    QFETCH(QString, chText);
    QFETCH(QString, enText);

    // Checking all four dialogs shows that neither the translation nor retranslate() and setMode()
    // change the structure, sizes, sheets or fonts.
    for (Load_Save *dialog : {ch->form.get(), en->form.get(), ch->shown.get(), en->shown.get()}) {
        QObject *object = named(dialog, name);
        QVERIFY2(object, qPrintable(name));
        QCOMPARE(QString::fromLatin1(object->metaObject()->className()), className);

        // For a layout the parent column names the widget it lays out, so it must be that widget's
        // layout(); sizes, sheet and font are not checked.
        if (auto *layout = qobject_cast<QLayout *>(object)) {
            QVERIFY(layout->parentWidget());
            QCOMPARE(layout->parentWidget()->objectName(), parent);
            QCOMPARE(layout->parentWidget()->layout(), layout);
            continue;
        }
        auto *widget = qobject_cast<QWidget *>(object);
        QVERIFY(widget);
        // The top-level dialog has no parent widget, which maps to the empty parent of its row.
        QCOMPARE(widget->parentWidget() ? widget->parentWidget()->objectName() : QString(), parent);
        if (minSize != kSkip)
            QCOMPARE(widget->minimumSize(), minSize);
        if (maxSize != kSkip)
            QCOMPARE(widget->maximumSize(), maxSize);
        QCOMPARE(widget->styleSheet(), sheet);
        // A point size of 0 in the table skips the font family as well.
        if (pointSize) {
            QCOMPARE(widget->font().family(), QString("微软雅黑"));
            QCOMPARE(widget->font().pointSize(), pointSize);
        }
        if (auto *button = qobject_cast<QPushButton *>(widget))
            QVERIFY(!button->isCheckable());
    }
    // Both constructed forms must keep the form's own text, so the translator installed during
    // construction leaves these texts untouched.
    QCOMPARE(textOf(named(ch->form.get(), name)), formText);
    QCOMPARE(textOf(named(en->form.get(), name)), formText);
    QCOMPARE(textOf(named(ch->shown.get(), name)), chText);
    QCOMPARE(textOf(named(en->shown.get(), name)), enText);
}

// Nothing beyond the table: every named object of the dialog is in it once.
// (The scroll area's own parts carry Qt's "qt_" names.)
void TestLoadSaveForm::everyObjectNamedOnce()
{
    // With the 40 row names and 100 buttons added below, 147 names in all.
    QStringList expected {"verticalLayout_2", "scrollArea", "scrollAreaWidgetContents", "verticalLayout_3",
                          "widget_21", "verticalLayout", "Mode_PC"};
    for (int r = 0; r < kRows; ++r)
        expected << rowWidget(r) << rowLayout(r);
    for (int scene = 1; scene <= kRows * kColumns; ++scene)
        expected << sceneButton(scene);
    expected.sort();

    QStringList found;
    // findChildren searches recursively but excludes the dialog itself; a duplicated name would
    // show up twice and make the sorted lists differ.
    for (QObject *child : ch->form->findChildren<QObject *>()) {
        const QString name = child->objectName();
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")))
            found << name;
    }
    found.sort();
    QCOMPARE(found, expected);
}

void TestLoadSaveForm::layouts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("spacing"); // -1: left to the style
    QTest::addColumn<QMargins>("margins");

    QTest::newRow("verticalLayout_2") << "verticalLayout_2" << 3 << QMargins(5, 5, 5, 5);
    QTest::newRow("verticalLayout_3") << "verticalLayout_3" << -1 << QMargins(5, 5, 0, 5);
    for (int r = 0; r < kRows; ++r)
        QTest::newRow(qPrintable(rowLayout(r))) << rowLayout(r) << -1 << QMargins(0, 0, 0, 0);
    QTest::newRow("verticalLayout") << "verticalLayout" << 0 << QMargins(3, 3, 3, 3);
}

void TestLoadSaveForm::layouts()
{
    QFETCH(QString, name);
    QFETCH(int, spacing);
    QFETCH(QMargins, margins);

    // Margins are always compared; spacing only when the table gives 0 or more.
    auto *layout = ch->form->findChild<QLayout *>(name);
    QVERIFY(layout);
    QCOMPARE(layout->contentsMargins(), margins);
    if (spacing >= 0)
        QCOMPARE(layout->spacing(), spacing);
}

void TestLoadSaveForm::rowsAndButtonsInOrder()
{
    Load_Save *d = ch->form.get();
    // Yields an empty name for a spacer, a nested layout or an index past the end, where itemAt
    // returns null.
    auto widgetAt = [d](const char *layout, int i) {
        QLayoutItem *item = d->findChild<QLayout *>(QLatin1String(layout))->itemAt(i);
        return item && item->widget() ? item->widget()->objectName() : QString();
    };
    QCOMPARE(d->layout()->objectName(), QString("verticalLayout_2"));
    // Exactly two items, so nothing such as a spacer sits between the scroll area and the strip.
    QCOMPARE(d->layout()->count(), 2);
    QCOMPARE(widgetAt("verticalLayout_2", 0), QString("scrollArea"));
    QCOMPARE(widgetAt("verticalLayout_2", 1), QString("widget_21"));

    auto *area = d->findChild<QScrollArea *>("scrollArea");
    // With widgetResizable the contents widget is resized to follow the viewport.
    QVERIFY(area->widgetResizable());
    QCOMPARE(area->widget()->objectName(), QString("scrollAreaWidgetContents"));

    QCOMPARE(d->findChild<QLayout *>("verticalLayout_3")->count(), kRows);
    for (int r = 0; r < kRows; ++r) {
        QCOMPARE(widgetAt("verticalLayout_3", r), rowWidget(r));
        auto *rowBox = d->findChild<QLayout *>(rowLayout(r));
        QCOMPARE(rowBox->count(), kColumns);
        for (int c = 0; c < kColumns; ++c)
            QCOMPARE(rowBox->itemAt(c)->widget()->objectName(), sceneButton(kColumns * r + c + 1));
    }
    QCOMPARE(d->findChild<QLayout *>("verticalLayout")->count(), 1);
    QCOMPARE(widgetAt("verticalLayout", 0), QString("Mode_PC"));
}

void TestLoadSaveForm::modeButtonsAreTheFormsButtons()
{
    // modeButton takes a 0-based index: index i is button "Mode(i+1)", and index 100 is the PC
    // button.
    for (int i = 0; i < kRows * kColumns; ++i)
        QCOMPARE(ch->form->modeButton(i), ch->form->findChild<QPushButton *>(sceneButton(i + 1)));
    QCOMPARE(ch->form->modeButton(100), ch->form->findChild<QPushButton *>("Mode_PC"));
}

void TestLoadSaveForm::storeModeTexts_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("pcText");
    QTest::newRow("ch") << false << "保存" << "保存到电脑";
    QTest::newRow("en") << true << "Save" << "Export to PC";
}

void TestLoadSaveForm::storeModeTexts()
{
    QFETCH(bool, english);
    QFETCH(QString, title);
    QFETCH(QString, pcText);

    // Reuses the translator loaded by the matching Language, so it depends on initTestCase having
    // run.
    Language &language = english ? *en : *ch;
    QCoreApplication::installTranslator(&language.translator);
    Load_Save d;
    d.setMode(200);
    d.show();
    // The texts are compared after the translator is removed, so they must be set while the dialog
    // is built, put in mode 200 and shown.
    QCoreApplication::removeTranslator(&language.translator);
    QCOMPARE(d.windowTitle(), title);
    QCOMPARE(d.modeButton(100)->text(), pcText);
}

// At the dialog's fixed size the scene buttons stand in a grid of five
// columns, the same step apart, the scroll area above the PC strip.
void TestLoadSaveForm::layoutAtFixedSize()
{
    // The recall-mode dialog, already shown and exposed by its Language constructor.
    Load_Save *d = ch->shown.get();
    QCOMPARE(d->size(), QSize(574, 394));
    auto at = [d](int scene) {
        // Takes a 1-based scene number and converts it to modeButton's 0-based index.
        QWidget *b = d->modeButton(scene - 1);
        // Positions are taken in the contents' coordinates, so scrolling does not move them.
        return b->mapTo(d->findChild<QWidget *>("scrollAreaWidgetContents"), QPoint(0, 0));
    };
    const QPoint origin = at(1);
    const int dx = at(2).x() - origin.x();
    // dx is measured from scene 1 to scene 2 in the same row, dy from scene 1 to scene 6 in the
    // next; being at least the 90x40 button size means neighbours do not overlap.
    const int dy = at(6).y() - origin.y();
    QVERIFY(dx >= 90);
    QVERIFY(dy >= 40);
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c)
            QCOMPARE(at(kColumns * r + c + 1), origin + QPoint(c * dx, r * dy));
    }

    auto *area = d->findChild<QWidget *>("scrollArea");
    auto *strip = d->findChild<QWidget *>("widget_21");
    // 5 is verticalLayout_2's left and top margin.
    QCOMPARE(area->geometry().left(), 5);
    QCOMPARE(area->geometry().top(), 5);
    // QRect::bottom() is top + height - 1, so the strip begins one pixel past the area plus the
    // layout spacing of 3.
    QCOMPARE(strip->geometry().top(), area->geometry().bottom() + 1 + 3);
    // The strip ends at the dialog's last row less the bottom margin of 5; its width is the
    // dialog's less both side margins.
    QCOMPARE(strip->geometry().bottom(), d->height() - 1 - 5);
    QCOMPARE(strip->width(), d->width() - 10);
    QVERIFY(!(d->windowFlags() & Qt::WindowContextHelpButtonHint));
}

QTEST_MAIN(TestLoadSaveForm)
#include "tst_load_save_form.moc"
