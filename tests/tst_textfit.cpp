// Every text of every page, dialog and menu fits the room its widget gives
// it, in both languages: labels, buttons, combo box items, line edits, tab
// titles and menu entries, measured with the widget's own font against the
// rectangle the widget or its style draws the text in. Value read-outs are
// measured at the ends of their sliders' and spin boxes' ranges, and the
// effect blocks in every algorithm and type they can show.

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <memory>

#include "dabout.h"
#include "eff_view.h"
#include "load_save.h"
#include "loadfxmode.h"
#include "mainwindow.h"
#include "networkdialog.h"
#include "qlineeditip.h"
#include "startup.h"

namespace {

// Three rounds, because handling one batch of events, such as a layout request after a resize or a
// language change, can post more, and these are handled too before geometry is read.
void flushEvents()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// Where a widget sits, for the failure list: its object name and those of
// its named ancestors up to the window.
QString pathOf(const QWidget *w)
{
    QStringList names;
    // Qt's internal qt_ names and unnamed widgets are left out, so a label named title inside an
    // unnamed frame inside page yields page/title.
    for (const QWidget *p = w; p; p = p->parentWidget()) {
        if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_")))
            names.prepend(p->objectName());
        if (p->isWindow())
            break;
    }
    return names.join(QLatin1Char('/'));
}

QString plainText(const QLabel *label)
{
    const QString text = label->text();
    // Rich text goes through QTextDocument, so tags and entities are not measured: <b>Gain</b> is
    // measured as Gain.
    if (label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
        QTextDocument document;
        document.setHtml(text);
        return document.toPlainText();
    }
    return text;
}

// Collects what does not fit, once per widget and text.
class Misfits
{
public:
    explicit Misfits(const QString &where)
        : where(where)
    {
    }
    void setState(const QString &state) { this->state = state; }

    // Returns when the text fits in both directions. Otherwise it builds a line from the path,
    // text, need and room.
    void check(const QWidget *w, const QString &text, const QSize &need, const QRect &room)
    {
        if (need.width() <= room.width() && need.height() <= room.height())
            return;
        const QString line = QStringLiteral("%1: \"%2\" needs %3 x %4, has %5 x %6")
                                 .arg(pathOf(w), text)
                                 .arg(need.width())
                                 .arg(need.height())
                                 .arg(room.width())
                                 .arg(room.height());
        // Deduplicates on the line without the state, so a misfit met again in another tab or
        // combo choice is listed once, under the first state it was seen in.
        if (seen.contains(line))
            return;
        seen.insert(line);
        // For example: [channel 34 tab 2] path: "text" needs 80 x 12, has 70 x 20.
        lines << QStringLiteral("[%1%2] %3").arg(where, state.isEmpty() ? QString() : QLatin1Char(' ') + state, line);
    }
    QStringList lines;

private:
    QString where;
    QString state;
    QSet<QString> seen;
};

// The room a text needs: its advance across and, down, its lines; a single
// line needs the height of its glyphs, since the blank leading of a font above
// and below them may be cut without cutting anything shown.
QSize textSize(const QFontMetrics &fm, int flags, const QString &text)
{
    // The width comes from fm.size, which already treats & as a mnemonic when the flag is set.
    const QSize size = fm.size(flags, text);
    // Several lines need their full line spacing, so fm.size's height stands.
    if (text.contains(QLatin1Char('\n')))
        return size;
    QString shown = text;
    if (flags & Qt::TextShowMnemonic)
        shown.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return QSize(size.width(), fm.tightBoundingRect(shown).height());
}

void checkLabel(const QLabel *label, Misfits &out)
{
    // Labels that wrap lay their text out in the room they have.
    if (label->wordWrap())
        return;
    const QString text = plainText(label);
    if (text.isEmpty())
        return;
    const QFontMetrics fm(label->font());
    const int m = label->margin();
    // The margin comes off every side of the contents rectangle.
    QRect room = label->contentsRect().adjusted(m, m, -m, -m);
    int indent = label->indent();
    if (indent < 0)
        indent = label->frameWidth() > 0 ? fm.horizontalAdvance(QLatin1Char('x')) / 2 : 0;
    if (indent > 0) {
        // Maps leading and trailing to left and right for the layout direction. Only the side the
        // text is aligned to loses the indent, so centred text keeps the whole width.
        const Qt::Alignment a = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
        if (a & Qt::AlignLeft)
            room.setLeft(room.left() + indent);
        else if (a & Qt::AlignRight)
            room.setRight(room.right() - indent);
        if (a & Qt::AlignTop)
            room.setTop(room.top() + indent);
        else if (a & Qt::AlignBottom)
            room.setBottom(room.bottom() - indent);
    }
    // QLabel treats & as a mnemonic only when it has a buddy. Otherwise the ampersand is shown and
    // measured.
    const int flags = label->buddy() ? Qt::TextShowMnemonic : 0;
    out.check(label, text, textSize(fm, flags, text), room);
}

void checkPushButton(const QPushButton *button, Misfits &out)
{
    if (button->text().isEmpty())
        return;
    QStyleOptionButton opt;
    opt.initFrom(button);
    // The features are set the way the button itself would set them, since the style's contents
    // rectangle can depend on them: a default button counts as auto-default too.
    opt.features = QStyleOptionButton::None;
    if (button->isFlat())
        opt.features |= QStyleOptionButton::Flat;
    if (button->menu())
        opt.features |= QStyleOptionButton::HasMenu;
    if (button->autoDefault() || button->isDefault())
        opt.features |= QStyleOptionButton::AutoDefaultButton;
    if (button->isDefault())
        opt.features |= QStyleOptionButton::DefaultButton;
    opt.text = button->text();
    opt.icon = button->icon();
    opt.iconSize = button->iconSize();
    QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, button);
    // An icon takes its width plus 4 px before the text.
    if (!opt.icon.isNull())
        room.setLeft(room.left() + opt.iconSize.width() + 4);
    if (button->menu())
        room.setRight(room.right() - button->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &opt, button));
    out.check(button, opt.text, textSize(QFontMetrics(button->font()), Qt::TextShowMnemonic, opt.text), room);
}

void checkToolButton(const QToolButton *button, Misfits &out)
{
    if (button->text().isEmpty())
        return;
    Qt::ToolButtonStyle look = button->toolButtonStyle();
    if (button->icon().isNull())
        look = Qt::ToolButtonTextOnly;
    // Icon-only buttons and arrow buttons show no text, so they are skipped.
    if (look == Qt::ToolButtonIconOnly || button->arrowType() != Qt::NoArrow)
        return;
    QStyleOptionToolButton opt;
    opt.initFrom(button);
    opt.subControls = QStyle::SC_ToolButton;
    opt.features = QStyleOptionToolButton::None;
    if (button->menu() || button->popupMode() == QToolButton::DelayedPopup)
        opt.features |= QStyleOptionToolButton::HasMenu;
    if (button->popupMode() == QToolButton::MenuButtonPopup) {
        // A separate menu part narrows the SC_ToolButton rectangle, leaving the arrow part outside
        // the room.
        opt.subControls |= QStyle::SC_ToolButtonMenu;
        opt.features |= QStyleOptionToolButton::MenuButtonPopup;
    }
    opt.toolButtonStyle = look;
    opt.text = button->text();
    opt.icon = button->icon();
    opt.iconSize = button->iconSize();
    opt.font = button->font();
    QStyle *style = button->style();
    QRect room = style->subControlRect(QStyle::CC_ToolButton, &opt, QStyle::SC_ToolButton, button);
    const int fw = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, button);
    // The text lies inside the button's frame, so its width comes off every side.
    room.adjust(fw, fw, -fw, -fw);
    // Text beside an icon loses the icon's width plus 4 px on the left; text under it loses the
    // icon's height plus 3 px at the top.
    if (look == Qt::ToolButtonTextBesideIcon)
        room.setLeft(room.left() + opt.iconSize.width() + 4);
    else if (look == Qt::ToolButtonTextUnderIcon)
        room.setTop(room.top() + opt.iconSize.height() + 3);
    out.check(button, opt.text, textSize(QFontMetrics(button->font()), Qt::TextShowMnemonic, opt.text), room);
}

void checkIndicatorButton(const QAbstractButton *button, bool radio, Misfits &out)
{
    if (button->text().isEmpty())
        return;
    QStyleOptionButton opt;
    opt.initFrom(button);
    opt.text = button->text();
    opt.icon = button->icon();
    opt.iconSize = button->iconSize();
    // The contents rectangle lies beside the check or radio indicator.
    QRect room = button->style()->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents,
                                                 &opt, button);
    if (!opt.icon.isNull())
        room.setLeft(room.left() + opt.iconSize.width() + 4);
    out.check(button, opt.text, textSize(QFontMetrics(button->font()), Qt::TextShowMnemonic, opt.text), room);
}

void checkComboBox(const QComboBox *combo, Misfits &out)
{
    if (combo->isEditable())
        return; // its line edit is measured as one
    QStyleOptionComboBox opt;
    opt.initFrom(combo);
    opt.editable = false;
    opt.frame = combo->hasFrame();
    opt.subControls = QStyle::SC_All;
    opt.iconSize = combo->iconSize();
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo);
    const QFontMetrics fm(combo->font());
    // Every item is measured, not only the current one, since any of them can end up shown in the
    // field.
    for (int i = 0; i < combo->count(); ++i) {
        const QString text = combo->itemText(i);
        if (text.isEmpty())
            continue;
        // The label is drawn one pixel in from either side, after the icon.
        QRect room = field.adjusted(1, 0, -1, 0);
        if (!combo->itemIcon(i).isNull())
            room.setLeft(room.left() + opt.iconSize.width() + 4);
        out.check(combo, text, textSize(fm, 0, text), room);
    }
}

// The rectangle QLineEdit lays its line of text out in, less the cursor it
// keeps room for at the end.
QRect lineEditRoom(const QLineEdit *edit)
{
    QStyleOptionFrame opt;
    opt.initFrom(edit);
    opt.rect = edit->contentsRect();
    // The options are filled in the way the line edit fills them for its style, since the contents
    // rectangle depends on frame width and state.
    opt.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit) : 0;
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    if (edit->isReadOnly())
        opt.state |= QStyle::State_ReadOnly;
    QRect r = edit->style()->subElementRect(QStyle::SE_LineEditContents, &opt, edit);
    const QMargins m = edit->textMargins();
    r.adjust(m.left(), m.top(), -m.right(), -m.bottom());
    const int horizontalMargin = 2;
    const int cursor = 1 + edit->style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, edit);
    // For example, a 100-px field with a 1-px cursor leaves 100 − 4 − 2 = 94 px.
    return QRect(r.x() + horizontalMargin, r.y(), r.width() - 2 * horizontalMargin - cursor, r.height());
}

void checkLineEdit(const QLineEdit *edit, Misfits &out)
{
    // displayText is what the edit shows: masked characters in a password echo mode, not the
    // stored text.
    const QString text = edit->displayText();
    if (text.isEmpty())
        return;
    const QFontMetrics fm(edit->font());
    out.check(edit, text, textSize(fm, 0, text), lineEditRoom(edit));
}

void checkTabBar(const QTabBar *bar, Misfits &out)
{
    // The current tab and a tab under the mouse may be drawn in another
    // font (a bold one): each tab is measured in both.
    QFont other = bar->font();
    // The bold toggle gives a second font whether or not the bar's font is already bold.
    other.setBold(!other.bold());
    for (int i = 0; i < bar->count(); ++i) {
        QStyleOptionTab opt;
        opt.initFrom(bar);
        opt.rect = bar->tabRect(i);
        opt.text = bar->tabText(i);
        opt.icon = bar->tabIcon(i);
        opt.iconSize = bar->iconSize();
        opt.shape = bar->shape();
        if (i == bar->currentIndex())
            opt.state |= QStyle::State_Selected;
        // The text rectangle is asked for with the selected state on the current tab, as the style
        // may lay that tab out differently.
        const QRect room = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &opt, bar);
        for (const QFont &font : {bar->font(), other})
            out.check(bar, opt.text, textSize(QFontMetrics(font), Qt::TextShowMnemonic, opt.text), room);
    }
}

void checkMenu(QMenu *menu, Misfits &out)
{
    menu->ensurePolished();
    // Polishing and sizing first make actionGeometry match the menu as it would open.
    menu->adjustSize();
    const QFontMetrics fm(menu->font());
    for (QAction *action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        QStyleOptionMenuItem opt;
        opt.initFrom(menu);
        opt.text = action->text();
        // Keeps the part before the tab; after it comes the shortcut text.
        const QString text = action->text().section(QLatin1Char('\t'), 0, 0);
        const QRect item = menu->actionGeometry(action);
        // The entry's text starts after the check and icon column.
        const int hmargin = menu->style()->pixelMetric(QStyle::PM_MenuHMargin, &opt, menu);
        const int panel = menu->style()->pixelMetric(QStyle::PM_MenuPanelWidth, &opt, menu);
        // An entry is a misfit when it reaches past the menu's inner right edge, or when the menu
        // is wider than a 1366-px window. The empty room then makes check record it, since any
        // text needs more than 0 x 0.
        if (item.right() > menu->width() - hmargin - panel || menu->width() > 1366)
            out.check(menu, text, QSize(fm.horizontalAdvance(text), fm.height()), QRect());
        if (action->menu())
            checkMenu(action->menu(), out);
    }
}

void checkWidgets(QWidget *root, Misfits &out, const QWidget *except = nullptr)
{
    // The root is checked together with all of its descendants.
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *w : widgets) {
        if (!w->isVisible() || w == except)
            continue;
        // The first matching kind wins. An editable combo's line edit is a QLineEdit child of its
        // own, so it is measured as a line edit.
        if (auto *label = qobject_cast<QLabel *>(w))
            checkLabel(label, out);
        else if (auto *push = qobject_cast<QPushButton *>(w))
            checkPushButton(push, out);
        else if (auto *tool = qobject_cast<QToolButton *>(w))
            checkToolButton(tool, out);
        else if (auto *radio = qobject_cast<QRadioButton *>(w))
            checkIndicatorButton(radio, true, out);
        else if (auto *box = qobject_cast<QCheckBox *>(w))
            checkIndicatorButton(box, false, out);
        else if (auto *combo = qobject_cast<QComboBox *>(w))
            checkComboBox(combo, out);
        else if (auto *edit = qobject_cast<QLineEdit *>(w))
            checkLineEdit(edit, out);
        else if (auto *bar = qobject_cast<QTabBar *>(w))
            checkTabBar(bar, out);
    }
}

// Moves every visible slider and spin box under root through its range (in
// at most steps even steps, the ends included), all together, so that the
// read-outs show the texts they can show; measures each read-out text it sees
// (labels and line edits) and puts the values back.
void checkAcrossRanges(QWidget *root, Misfits &out, int steps)
{
    // The current values are checked first, so steps ≤ 0 checks the widgets as they stand.
    checkWidgets(root, out);
    if (steps <= 0)
        return;
    QList<QPair<QAbstractSlider *, int>> sliders;
    QList<QPair<QDoubleSpinBox *, double>> doubles;
    QList<QPair<QSpinBox *, int>> ints;
    // Start values are kept for the restore below. QAbstractSlider also matches scroll bars and
    // dials under root.
    for (QAbstractSlider *s : root->findChildren<QAbstractSlider *>())
        if (s->isVisible() && s->isEnabled())
            sliders << qMakePair(s, s->value());
    for (QDoubleSpinBox *s : root->findChildren<QDoubleSpinBox *>())
        if (s->isVisible() && s->isEnabled())
            doubles << qMakePair(s, s->value());
    for (QSpinBox *s : root->findChildren<QSpinBox *>())
        if (s->isVisible() && s->isEnabled())
            ints << qMakePair(s, s->value());
    // The read-outs are gathered once, from those visible before the sweep.
    QList<QLabel *> labels;
    for (QLabel *l : root->findChildren<QLabel *>())
        if (l->isVisible())
            labels << l;
    QList<QLineEdit *> edits;
    for (QLineEdit *e : root->findChildren<QLineEdit *>())
        if (e->isVisible())
            edits << e;
    QHash<QWidget *, QSet<QString>> measured;
    // Keeps each widget's texts already measured, so a read-out showing the same text at many
    // positions is checked only once.
    auto fresh = [&measured](QWidget *w, const QString &text) {
        QSet<QString> &texts = measured[w];
        if (texts.contains(text))
            return false;
        texts.insert(text);
        return true;
    };
    // steps + 1 positions: i = 0 is each minimum and i = steps each maximum.
    for (int i = 0; i <= steps; ++i) {
        const double at = double(i) / steps;
        for (auto &p : sliders) {
            const int span = p.first->maximum() - p.first->minimum();
            // Spans up to steps are walked one value at a time so every value shows: a span of 5
            // takes min + 0 to min + 5 and then stays at max. Wider spans take min + round(i /
            // steps · span): 200 in 32 steps gives 6 at i = 1.
            p.first->setValue(p.first->minimum() + (span <= steps ? qMin(i, span) : qRound(at * span)));
        }
        for (auto &p : doubles)
            p.first->setValue(p.first->minimum() + at * (p.first->maximum() - p.first->minimum()));
        for (auto &p : ints)
            p.first->setValue(p.first->minimum() + qRound(at * (p.first->maximum() - p.first->minimum())));
        for (QLabel *l : labels)
            if (fresh(l, l->text()))
                checkLabel(l, out);
        for (QLineEdit *e : edits)
            if (fresh(e, e->displayText()))
                checkLineEdit(e, out);
    }
    for (auto &p : sliders)
        p.first->setValue(p.second);
    for (auto &p : doubles)
        p.first->setValue(p.second);
    for (auto &p : ints)
        p.first->setValue(p.second);
    // The read-outs of the restored values are redrawn before the next check reads them.
    flushEvents();
}

} // namespace

// One window serves every row, made once in initTestCase. Each row switches language and size,
// then goes through the pages and dialogs, collecting misfits.
class TestTextFit : public QObject
{
    Q_OBJECT

private:
    // Working directory of the run, kept until the test object is destroyed.
    std::unique_ptr<QTemporaryDir> dir;
    QString startDir;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<QTranslator> translator;
    // The positions per range that checkAcrossRanges walks; textsFit sets 32 or 0 per row.
    int steps = 0; // read-out sweep, 0 for none

    void chooseLanguage(bool english)
    {
        // The language is switched through its menu action, looked up by object name, as a user
        // would switch it.
        auto *action = window->findChild<QAction *>(QLatin1String(english ? "action_English" : "action_Chinese"));
        QVERIFY(action);
        action->trigger();
        flushEvents();
    }

    void showChannel(int ch)
    {
        // Calls enterInterface by name; QVERIFY fails if the window has no such invokable method
        // taking an int.
        QVERIFY(QMetaObject::invokeMethod(window.get(), "enterInterface", Q_ARG(int, ch)));
        flushEvents();
    }

    void checkEffectPage(Misfits &out)
    {
        auto *tabs = window->findChild<EFF_View *>()->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
        QVERIFY(tabs);
        for (int t = 0; t < tabs->count(); ++t) {
            tabs->setCurrentIndex(t);
            flushEvents();
            QWidget *tab = tabs->widget(t);
            out.setState(QStringLiteral("tab %1").arg(t));
            // The whole window is swept with all steps once per tab.
            checkAcrossRanges(window.get(), out, steps);
            // The algorithm and type choices re-text the block's captions.
            for (QComboBox *combo : tab->findChildren<QComboBox *>()) {
                const int kept = combo->currentIndex();
                for (int i = 0; i < combo->count(); ++i) {
                    combo->setCurrentIndex(i);
                    flushEvents();
                    out.setState(QStringLiteral("tab %1, %2 = %3").arg(t).arg(combo->objectName()).arg(i));
                    checkAcrossRanges(tab, out, qMin(steps, 8));
                }
                combo->setCurrentIndex(kept);
            }
            for (QAbstractButton *choice : tab->findChildren<QAbstractButton *>()) {
                // Only visible radio buttons that are not yet checked are clicked. Their sweeps
                // use at most 8 steps too.
                if (!choice->isCheckable() || !choice->isVisible() || choice->isChecked()
                    || !qobject_cast<QRadioButton *>(choice))
                    continue;
                choice->click();
                flushEvents();
                out.setState(QStringLiteral("tab %1, %2").arg(t).arg(choice->objectName()));
                checkAcrossRanges(tab, out, qMin(steps, 8));
            }
        }
        // Clears the state so later lines of this collector carry no tab.
        out.setState(QString());
    }

private slots:
    void initTestCase()
    {
        // Fonts are installed before any widget exists, so every text is measured with them.
        installFonts();
        startDir = QDir::currentPath();
        dir.reset(new QTemporaryDir);
        QVERIFY(dir->isValid());
        // The test works in a fresh temporary directory with an empty translations folder.
        // Relative paths then resolve there, away from the directory the test started in.
        QVERIFY(QDir::setCurrent(dir->path()));
        QDir().mkpath(QStringLiteral("translations"));
        window.reset(new MainWindow(nullptr));
        translator.reset(new QTranslator);
        installLanguage(translator.get(), 0, window.get());
        window->resize(1366, 768);
        window->show();
        // The window must be exposed before its geometry and style rectangles are real.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        flushEvents();
    }

    void cleanupTestCase()
    {
        // The translator leaves the application before it is destroyed, and the window goes before
        // the translator it uses.
        QCoreApplication::removeTranslator(translator.get());
        window.reset();
        translator.reset();
        // Back to the starting directory before the temporary one is removed.
        QDir::setCurrent(startDir);
    }

    void textsFit_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("sweep");
        // The read-outs' texts do not depend on the window's size: they are
        // swept once per language.
        QTest::newRow("Chinese 1366 x 768") << false << QSize(1366, 768) << true;
        QTest::newRow("English 1366 x 768") << true << QSize(1366, 768) << true;
        QTest::newRow("Chinese 1920 x 1080") << false << QSize(1920, 1080) << false;
        QTest::newRow("English 1920 x 1080") << true << QSize(1920, 1080) << false;
    }

    void textsFit()
    {
        QFETCH(bool, english);
        QFETCH(QSize, size);
        QFETCH(bool, sweep);
        // 32 steps per range for the sweeping rows; 0 checks the texts only as they stand.
        steps = sweep ? 32 : 0;
        chooseLanguage(english);
        window->resize(size);
        flushEvents();
        QStringList misfits;

        // The overview page, the menus and the main window around the pages.
        {
            // The overview page is opened through its menu action.
            window->findChild<QAction *>(QStringLiteral("action_Select"))->trigger();
            flushEvents();
            Misfits out(QStringLiteral("overview"));
            checkAcrossRanges(window.get(), out, steps);
            for (QAction *action : window->menuBar()->actions())
                if (action->menu())
                    checkMenu(action->menu(), out);
            misfits << out.lines;
        }

        // The seven kinds of channel page: inputs, digital, stereo, effects,
        // sub groups, aux 1-4, aux 5/6 and main.
        for (int ch : {0, 32, 33, 34, 38, 42, 46, 47}) {
            showChannel(ch);
            Misfits out(QStringLiteral("channel %1").arg(ch));
            // Channel 34 shows the effect page, which is checked tab by tab with its choices.
            if (ch == 34)
                checkEffectPage(out);
            else
                checkAcrossRanges(window.get(), out, steps);
            misfits << out.lines;
        }

        // The effect preset dialog.
        {
            LoadFxMode *presets = window->findChild<LoadFxMode *>();
            QVERIFY(presets);
            presets->show();
            // The dialog must be exposed before its layout is measured; it is checked without a
            // sweep.
            QVERIFY(QTest::qWaitForWindowExposed(presets));
            Misfits out(QStringLiteral("preset dialog"));
            checkWidgets(presets, out);
            presets->close();
            misfits << out.lines;
        }

        // The scene dialog, for recalling and for storing.
        for (int mode : {100, 200}) {
            Load_Save *scenes = window->findChild<Load_Save *>();
            QVERIFY(scenes);
            // The mode is set before showing, so the dialog is measured in that mode.
            scenes->setMode(mode);
            scenes->show();
            QVERIFY(QTest::qWaitForWindowExposed(scenes));
            Misfits out(QStringLiteral("scene dialog %1").arg(mode));
            checkWidgets(scenes, out);
            scenes->hide();
            misfits << out.lines;
        }

        // The network dialog with the widest address, and the about box.
        {
            // Stack dialogs, destroyed at the end of their blocks.
            NetWorkDialog network(window.get());
            network.show();
            QVERIFY(QTest::qWaitForWindowExposed(&network));
            auto *address = network.findChild<QLineEditIP *>();
            QVERIFY(address);
            // Every field has three digits, the longest text the address can show.
            address->setIP(QStringLiteral("255.255.255.255"));
            Misfits out(QStringLiteral("network dialog"));
            checkWidgets(&network, out);
            misfits << out.lines;
        }
        {
            DAbout about(window.get());
            about.show();
            QVERIFY(QTest::qWaitForWindowExposed(&about));
            Misfits out(QStringLiteral("about box"));
            checkWidgets(&about, out);
            misfits << out.lines;
        }

        // Qt Test cuts long failure messages: the whole list goes to the log.
        for (const QString &line : misfits)
            qInfo().noquote() << line;
        // The failure message gives the count and the whole list.
        QVERIFY2(misfits.isEmpty(), qPrintable(QStringLiteral("%1 texts do not fit (each one is listed above):\n")
                                                   .arg(misfits.size())
                                               + misfits.join(QLatin1Char('\n'))));
    }
};

// The list of misfits can be long, and every line of it counts as a message:
// no cap on messages, so that the whole list reaches the log.
int main(int argc, char *argv[])
{
    // A hand-written main in place of QTEST_MAIN, so that -maxwarnings 0 can be added to the
    // arguments. QApplication is needed for widgets.
    QApplication app(argc, argv);
    TestTextFit test;
    QStringList arguments = app.arguments();
    arguments << QStringLiteral("-maxwarnings") << QStringLiteral("0");
    return QTest::qExec(&test, arguments);
}
#include "tst_textfit.moc"
