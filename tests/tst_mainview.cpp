// The parameter page container: which page shows which channel through every
// way of switching, where the EQ graph's signals go, the strips' command
// pairs, the mixed-bus fader lock across a language switch, the level bars
// and the mixer's synchronisation entries.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedLayout>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

#include "alldata.h"
#include "auxoutputview.h"
#include "chartview.h"
#include "dcombobox.h"
#include "dlistview.h"
#include "digitalview.h"
#include "eff_view.h"
#include "eqpage.h"
#include "globals.h"
#include "itemdelegate.h"
#include "languageswitch.h"
#include "inputview.h"
#include "mainoutputview.h"
#include "mainview.h"
#include "mainwindow.h"
#include "outputview.h"
#include "resources.h"
#include "stereoview.h"
#include "titelalllevel.h"
#include "vumeter2.h"

namespace {

// Returns the stacked layout of the child named widget_control, which holds one page per page
// class; the tests read the page on show from it. The cast yields null if that layout is of
// another kind.
QStackedLayout *pageStackOf(MainView *view)
{
    return qobject_cast<QStackedLayout *>(view->findChild<QWidget *>(QStringLiteral("widget_control"))->layout());
}

// The channel a page was last asked to show, whatever its class.
int shownChannelOf(QWidget *page)
{
    // Tries the seven page classes in turn and asks the first match. The fallback -2 lies outside
    // the channels 0 to 47 and differs from the -1 the view reports before its first switch, so
    // comparing it with any expected channel fails.
    if (auto *p = qobject_cast<InputView *>(page))
        return p->shownChannel();
    if (auto *p = qobject_cast<StereoView *>(page))
        return p->shownChannel();
    if (auto *p = qobject_cast<DigitalView *>(page))
        return p->shownChannel();
    if (auto *p = qobject_cast<EFF_View *>(page))
        return p->shownChannel();
    if (auto *p = qobject_cast<OutputView *>(page))
        return p->shownChannel();
    if (auto *p = qobject_cast<AuxOutputView *>(page))
        return p->shownChannel();
    if (auto *p = qobject_cast<MainOutputView *>(page))
        return p->shownChannel();
    return -2;
}

// The bounds are checked in rising order, so each branch only sees channels above the previous
// one. For example 35 gives EFF_View, 45 gives AuxOutputView and 46 is the last aux channel. Every
// channel above 46, including ones past 47, falls through to MainOutputView.
QString pageNameFor(int ch)
{
    if (ch <= 31)
        return QStringLiteral("InputView");
    if (ch == 32)
        return QStringLiteral("DigitalView");
    if (ch == 33)
        return QStringLiteral("StereoView");
    if (ch <= 37)
        return QStringLiteral("EFF_View");
    if (ch <= 41)
        return QStringLiteral("OutputView");
    if (ch <= 46)
        return QStringLiteral("AuxOutputView");
    return QStringLiteral("MainOutputView");
}

// Gives the output selector's item for an output channel. Main (47) is item 0 and the buses 38 to
// 46 follow as items 1 to 9, so 40 gives 3 and 46 gives 9.
int outputIndexOf(int ch)
{
    return ch == 47 ? 0 : ch - 37;
}

// Each int is cut to a char, so values above 255 keep only their low byte. For example {0x65,
// 0x82, 4, 2} yields four bytes.
QByteArray bytes(std::initializer_list<int> list)
{
    QByteArray b;
    for (int v : list)
        b.append(char(v));
    return b;
}

// The ordinary frame of one value byte: header, length (channel, code,
// value and sum), channel, code, value, sum of channel, code and value.
QByteArray oneValueFrame(int ch, int code, int value)
{
    // The explicit size takes the header literal's six bytes exactly. The channel therefore sits
    // at index 7, after six header bytes and the length byte; later checks read it there. For
    // channel 4, code 2 and value 127 the tail is 4, 4, 2, 127 and the sum is (4+2+127)&0xFF =
    // 133. A sum like 40+1+250 = 291 keeps only 35.
    return QByteArray("\xC5" "g5110", 6) + bytes({4, ch, code, value, (ch + code + value) & 0xFF});
}

// The combo boxes of a view whose popup list is dressed on first opening:
// the cut types of every page and the effect algorithms.
QVector<DComboBox *> lateDressedCombos(QWidget *root)
{
    // The four names are matched on every DComboBox descendant in findChildren order. Two views
    // built the same way give the same order, which comparePopups relies on when it pairs them by
    // position.
    QVector<DComboBox *> combos;
    for (DComboBox *c : root->findChildren<DComboBox *>()) {
        const QString name = c->objectName();
        if (name == "comboBox_L" || name == "comboBox_H" || name == "comboBox_Reverb" || name == "comboBox_Mode")
            combos.append(c);
    }
    return combos;
}

// Opens the popups of both lists pairwise on the same item and compares
// what they show.
void comparePopups(const QVector<DComboBox *> &early, const QVector<DComboBox *> &late)
{
    // The pairing is by position, so equal counts and equal names at each index show that both
    // lists walk the combos in the same order.
    QCOMPARE(early.size(), late.size());
    for (int i = 0; i < late.size(); ++i) {
        const QByteArray what = late[i]->parentWidget()->objectName().toLatin1() + "/" + late[i]->objectName().toLatin1();
        QCOMPARE(early[i]->objectName(), late[i]->objectName());
        // The first list must already be dressed and the second not yet; otherwise the picture
        // check would compare two popups dressed the same way and prove nothing.
        QVERIFY2(!early[i]->popupDressingPending() && late[i]->popupDressingPending(), what);
        // The index stays valid on short lists: with two items it becomes 1, with ten it is 3.
        const int index = qMin(3, late[i]->count() - 1);
        early[i]->setCurrentIndex(index);
        late[i]->setCurrentIndex(index);
        early[i]->showPopup();
        late[i]->showPopup();
        QWidget *earlyPopup = early[i]->view()->parentWidget();
        QWidget *latePopup = late[i]->view()->parentWidget();
        // The sizes are compared first, so a layout difference is reported by name before the
        // pixel comparison.
        QVERIFY2(latePopup->size() == earlyPopup->size(), what);
        const QImage earlyPicture = earlyPopup->grab().toImage();
        const QImage latePicture = latePopup->grab().toImage();
        // Two null grabs would compare equal, so the late picture must be non-null for the
        // equality to mean anything.
        QVERIFY2(!latePicture.isNull() && latePicture == earlyPicture, what);
        early[i]->hidePopup();
        late[i]->hidePopup();
    }
}

// Counts the paint events each widget receives.
class PaintCounter : public QObject
{
public:
    // operator[] starts a missing widget at 0, so the first paint counts 1.
    QHash<QObject *, int> count;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count[watched];
        // Returning false lets every event, paints included, go on to its widget; the filter only
        // watches.
        return false;
    }
};

} // namespace

// Each test slot gets freshly initialised records and a new view from init(). cleanup() switches
// back to Chinese and destroys the view, so no language or widget state leaks into the next slot.
class TestMainView : public QObject
{
    Q_OBJECT

private:
    // This is recreated in init() and released in cleanup(). Popups, focus and paint counts are
    // all measured on it.
    std::unique_ptr<MainView> view;
    // It is shared by all slots, which is why cleanup() restores the Chinese setting before the
    // view goes.
    LanguageSwitch language;

    // Searches all descendants of the view by object name and yields null when no child of type T
    // has that name.
    template <typename T>
    T *child(const char *name)
    {
        return view->findChild<T *>(QString::fromLatin1(name));
    }

    Chartview *chart() { return child<Chartview>("widget_EQ_View"); }
    QWidget *currentPage() { return pageStackOf(view.get())->currentWidget(); }
    // The pages carry their class name as object name, so pageNameFor's result finds them.
    QWidget *page(const QString &name) { return view->findChild<QWidget *>(name); }

    // A user's choice in a selector: the selector has the focus when clicked.
    void choose(QComboBox *combo, int index)
    {
        // The view acts on a selector's change only while the selector has the focus
        // (programmaticSelectorChangeIgnored shows a change without focus is ignored). QTRY_VERIFY
        // waits because the focus may arrive through the event loop.
        combo->setFocus();
        QTRY_VERIFY(combo->hasFocus());
        combo->setCurrentIndex(index);
    }

    // A failed QVERIFY here records the failure and returns from this helper only; the calling
    // slot goes on.
    void setEnglish(bool english) { QVERIFY(language.setEnglish(english)); }

private slots:
    // The resources must be registered before any view is built; freshForm checks that one of them
    // loads.
    void initTestCase() { initShellResources(); }

    void init()
    {
        // InitRecords resets the shared records. The loops then zero mute and PFL on all 48 strips
        // and the mix flag and gain of the 9 buses.
        AllData::InitRecords();
        // Start unmuted with PFL off, so a click turns a switch on.
        for (int c = 0; c < 48; ++c) {
            const StripFieldsForTest f = fieldsOf(c);
            *f.mute = 0;
            *f.pfl = 0;
        }
        for (int i = 0; i < 9; ++i) {
            mixToMain[i] = 0;
            mixGain[i] = 0;
        }
        currentChannel = 0;
        // reset() destroys any view left over before the new one takes its place.
        view.reset(new MainView(nullptr));
        // The start-up translator's language change fills the selectors.
        QEvent change(QEvent::LanguageChange);
        // Sent by hand, this plays the part of the start-up translator's change; freshForm shows
        // it leaves 38 input and 10 output items.
        QCoreApplication::sendEvent(view.get(), &change);
        // A fixed size lets a second view sized from this one draw popups of the same size for the
        // picture comparisons.
        view->resize(1200, 656);
        view->show();
        view->activateWindow();
        // The focus checks in several slots need an active window, so init waits for activation
        // before any slot runs.
        QVERIFY(QTest::qWaitForWindowActive(view.get()));
    }

    void cleanup()
    {
        // The language object outlives the view, so Chinese is restored first, while the view can
        // still take the change.
        setEnglish(false);
        view.reset();
    }

    // -- Form and start ----------------------------------------------------

    void freshForm()
    {
        // No strip is loaded yet, so both faders keep their starting value 50.
        QCOMPARE(child<QSlider>("horizontalSlider_Input")->value(), 50);
        QCOMPARE(child<QSlider>("horizontalSlider_Output")->value(), 50);
        for (const char *name : {"progressBar_L1", "progressBar_L2", "progressBar_L3", "progressBar_R1",
                                 "progressBar_R2", "progressBar_R3"}) {
            auto *bar = child<QProgressBar>(name);
            QVERIFY2(bar, name);
            QCOMPARE(bar->value(), bar->minimum());
        }
        // Filled by the language change, no selection until the first switch.
        QCOMPARE(child<QComboBox>("comboBox_INCH")->count(), 38);
        QCOMPARE(child<QComboBox>("comboBox_OUTCH")->count(), 10);
        QCOMPARE(child<QComboBox>("comboBox_INCH")->currentIndex(), -1);
        QCOMPARE(child<QComboBox>("comboBox_OUTCH")->currentIndex(), -1);
        QCOMPARE(view->inputChannel(), -1);
        QCOMPARE(view->outputChannel(), -1);
        // Before any page was shown the graph's signals go nowhere.
        QSignalSpy sent(view.get(), SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        // No page has been shown, so none is connected to the graph and the value change produces
        // no command.
        emit chart()->valueChange(GEQ_Param{3.0f, 1.0f, 1000, 1});
        QCOMPARE(sent.count(), 0);
        // Loads this resource path exactly as written, including the character before ".png", and
        // checks that it decodes to a non-empty image.
        QVERIFY(QPixmap(QStringLiteral(":/new/prefix1/image/Fader_hover .png")).width() > 0);
    }

    // -- Combo box popups ----------------------------------------------------

    void comboPopupsDressedOnFirstOpen()
    {
        // Compared as an exact string with the list's sheet, so any spacing change in the view's
        // sheet breaks the match.
        const QString channelSheet = QStringLiteral(
            "QListView{border:1px solid rgb(0, 160, 230); background-color: rgba(0, 160, 230,230);color:rgb(255,255,255)}");
        // late marks the combos whose list is only built and styled when the popup first opens.
        struct Dressed { DComboBox *combo; QString sheet; bool late; };
        QVector<Dressed> combos;
        // The channel selectors' lists are dressed while the view is built.
        for (const char *name : {"comboBox_INCH", "comboBox_OUTCH"})
            combos.append({child<DComboBox>(name), channelSheet, false});
        // These are the combos that are dressed on their first opening.
        const QVector<DComboBox *> late = lateDressedCombos(view.get());
        // A low and a high cut on each of the seven pages, the two effect
        // algorithms.
        QCOMPARE(late.size(), 7 * 2 + 2);
        for (DComboBox *c : late)
            combos.append({c, QString::fromLatin1(PageLooks::kComboPopup), true});
        for (const Dressed &d : combos) {
            DComboBox *combo = d.combo;
            const QByteArray what = combo->parentWidget()->objectName().toLatin1() + "/" + combo->objectName().toLatin1();
            // Before opening, a late combo has dressing pending and no DListView yet, while an
            // early one already has its DListView.
            QVERIFY2(combo->popupDressingPending() == d.late, what);
            QCOMPARE(qobject_cast<DListView *>(combo->view()) == nullptr, d.late);
            // Opening is what triggers the late dressing, so every check after this holds for both
            // kinds.
            combo->showPopup();
            auto *list = qobject_cast<DListView *>(combo->view());
            QVERIFY2(list, what);
            QVERIFY2(!combo->popupDressingPending(), what);
            QWidget *popup = list->parentWidget();
            QVERIFY2(popup && popup->isWindow() && popup->isVisible(), what);
            QVERIFY2(popup->testAttribute(Qt::WA_TranslucentBackground), what);
            // Both flags must be set; the mask ignores any other window flags.
            QCOMPARE(popup->windowFlags() & (Qt::Popup | Qt::FramelessWindowHint), Qt::Popup | Qt::FramelessWindowHint);
            QCOMPARE(list->styleSheet(), d.sheet);
            QVERIFY2(dynamic_cast<ItemDelegate *>(list->itemDelegate()), what);
            // The new list must show the combo's own model, so a later refill of the items reaches
            // it.
            QCOMPARE(list->model(), combo->model());
            combo->hidePopup();
            // Dressed once: the next opening keeps the list.
            combo->showPopup();
            // A second opening must reuse the first list instead of dressing again.
            QCOMPARE(combo->view(), static_cast<QAbstractItemView *>(list));
            combo->hidePopup();
        }
    }

    void comboPopupLooksAsIfDressedAtOnce()
    {
        // The same view with every popup dressed while it is built: a popup
        // dressed on first opening must look the same.
        std::unique_ptr<MainView> eager(new MainView(nullptr));
        // Every combo, the already dressed channel selectors included, is dressed while the view
        // is built, so this view serves as the reference look.
        for (DComboBox *c : eager->findChildren<DComboBox *>())
            c->dressPopupNow();
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(eager.get(), &change);
        // This takes the size of the view set up in init(), so popup sizes can match.
        eager->resize(view->size());
        eager->show();
        QVERIFY(QTest::qWaitForWindowExposed(eager.get()));
        comparePopups(lateDressedCombos(eager.get()), lateDressedCombos(view.get()));
    }

    void comboPopupDressedLateShowsCurrentState_data()
    {
        // The rows cover staying Chinese, switching before the first opening, and switching only
        // after it.
        QTest::addColumn<bool>("englishBeforeOpen");
        QTest::addColumn<bool>("englishAfterOpen");
        QTest::newRow("chinese") << false << false;
        QTest::newRow("english before the first opening") << true << true;
        QTest::newRow("english after the first opening") << false << true;
    }
    void comboPopupDressedLateShowsCurrentState()
    {
        // A language change fills the items in again; the list opened
        // afterwards, or open before, shows them as the combo box has them.
        QFETCH(bool, englishBeforeOpen);
        QFETCH(bool, englishAfterOpen);
        auto *combo = child<DComboBox>("comboBox_Reverb");
        QVERIFY(combo);
        // The index is set before any language switch so the later checks can show that neither
        // the refill nor the dressing drops it.
        combo->setCurrentIndex(5);
        setEnglish(englishBeforeOpen);
        // A language switch refills items but does not dress the popup; dressing still waits for
        // showPopup.
        QVERIFY(combo->popupDressingPending());
        combo->showPopup();
        QAbstractItemView *list = combo->view();
        QVERIFY(qobject_cast<DListView *>(list));
        // The freshly dressed list starts on the combo's current item, row 5.
        QCOMPARE(list->currentIndex().row(), 5);
        // Reads the texts through the list's model, which is what the popup shows.
        auto shownTexts = [list] {
            QStringList texts;
            for (int row = 0; row < list->model()->rowCount(); ++row)
                texts << list->model()->index(row, 0).data().toString();
            return texts;
        };
        auto comboTexts = [combo] {
            QStringList texts;
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
            return texts;
        };
        QVERIFY(!comboTexts().isEmpty());
        QCOMPARE(shownTexts(), comboTexts());
        combo->hidePopup();
        // In the rows that switch after opening, the same list must follow the refill because it
        // shares the combo's model; in the other rows the call changes nothing.
        setEnglish(englishAfterOpen);
        QCOMPARE(shownTexts(), comboTexts());
        QCOMPARE(combo->currentIndex(), 5);
        QCOMPARE(combo->view(), list);
    }

    void selectorTexts_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QStringList>("input");
        QTest::addColumn<QStringList>("output");
        QTest::newRow("chinese") << false
                                 << QStringList{"通道1", "通道32", "数字通道", "立体声1", "效果1", "效果4"}
                                 << QStringList{"主输出", "编组1", "编组4", "辅助1", "辅助4", "辅助5/6"};
        QTest::newRow("english") << true << QStringList{"CH1", "CH32", "DIGITAL", "ST1", "Fx1", "Fx4"}
                                 << QStringList{"Main", "SUB1", "SUB4", "AUX1", "AUX4", "AUX5/6"};
    }

    void selectorTexts()
    {
        QFETCH(bool, english);
        QFETCH(QStringList, input);
        QFETCH(QStringList, output);
        // Showing channel 33 first gives both selectors a selection for the refill to keep: input
        // item 33 and, by the default output strip 47, output item 0.
        view->showChannel(33);
        setEnglish(english);
        auto *in = child<QComboBox>("comboBox_INCH");
        auto *out = child<QComboBox>("comboBox_OUTCH");
        // The sample items are first and last mono input (0, 31), digital (32), stereo (33), and
        // first and last effect (34, 37). On the output side they are main (0), first and last
        // group (1, 4), first and last aux (5, 8) and aux 5/6 (9).
        const int inAt[] = {0, 31, 32, 33, 34, 37};
        const int outAt[] = {0, 1, 4, 5, 8, 9};
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(in->itemText(inAt[i]), input.at(i));
            QCOMPARE(out->itemText(outAt[i]), output.at(i));
        }
        // The refill keeps both selections.
        QCOMPARE(in->currentIndex(), 33);
        QCOMPARE(out->currentIndex(), 0);
        QCOMPARE(child<QToolButton>("toolButton_Reset")->text(), english ? QString("RESET") : QString("重置"));
        QCOMPARE(child<QToolButton>("toolButton_PFL_Output")->text(), english ? QString("PFL") : QString("监听"));
    }

    // -- Page switching ----------------------------------------------------

    void freshShowChannel_data()
    {
        // inStrip and outStrip are the strips both sides load on the first switch of a fresh view.
        // inRight and outRight tell whether the right-hand meters show.
        QTest::addColumn<int>("ch");
        QTest::addColumn<int>("inStrip");
        QTest::addColumn<int>("outStrip");
        QTest::addColumn<bool>("inputSide");
        QTest::addColumn<bool>("inRight");
        QTest::addColumn<bool>("outRight");
        // On a fresh view the side not switched takes a default strip: output 47 for an input
        // channel, input 0 for an output channel.
        QTest::newRow("input 5") << 5 << 5 << 47 << true << false << true;
        QTest::newRow("group 40") << 40 << 0 << 40 << false << false << false;
        QTest::newRow("stereo 33") << 33 << 33 << 47 << true << true << true;
        QTest::newRow("aux 45") << 45 << 0 << 45 << false << false << false;
        QTest::newRow("aux 5/6") << 46 << 0 << 46 << false << false << true;
    }

    void freshShowChannel()
    {
        QFETCH(int, ch);
        QFETCH(int, inStrip);
        QFETCH(int, outStrip);
        QFETCH(bool, inputSide);
        QFETCH(bool, inRight);
        QFETCH(bool, outRight);
        // One call sets both strips, the shared currentChannel, both selectors and the page on
        // show.
        view->showChannel(ch);
        QCOMPARE(view->inputChannel(), inStrip);
        QCOMPARE(view->outputChannel(), outStrip);
        QCOMPARE(view->inputShown(), inputSide);
        QCOMPARE(currentChannel, ch);
        QCOMPARE(child<QComboBox>("comboBox_INCH")->currentIndex(), inStrip);
        // The output selector follows the output strip through outputIndexOf; for aux 45 that is
        // item 8.
        QCOMPARE(child<QComboBox>("comboBox_OUTCH")->currentIndex(), outputIndexOf(outStrip));
        QCOMPARE(currentPage()->objectName(), pageNameFor(ch));
        QCOMPARE(shownChannelOf(currentPage()), ch);
        // Of these rows only the stereo strip shows a right input meter, and only aux 5/6 and main
        // show a right output meter.
        QCOMPARE(child<QWidget>("vumeter_in_R")->isVisible(), inRight);
        QCOMPARE(child<QWidget>("vumeter_out_R")->isVisible(), outRight);
    }

    void pageSwitchPaintsEachWidgetOnce_data()
    {
        QTest::addColumn<int>("ch");
        // One channel per page class, so each of the seven pages is checked once.
        for (int ch : {0, 32, 33, 34, 38, 42, 47})
            QTest::addRow("%s", qPrintable(pageNameFor(ch))) << ch;
    }

    void pageSwitchPaintsEachWidgetOnce()
    {
        QFETCH(int, ch);
        // Shows the page, then another one (main, or input 0 when the target is 0), so the
        // measured switch is a real page change. processEvents flushes the paints of those
        // switches before counting starts.
        view->showChannel(ch);
        view->showChannel(ch == 0 ? 47 : 0);
        QCoreApplication::processEvents();
        PaintCounter paints;
        // An application-wide filter sees the paint events of every widget, not just the view's.
        qApp->installEventFilter(&paints);
        view->showChannel(ch);
        QCoreApplication::processEvents();
        qApp->removeEventFilter(&paints);
        QWidget *page = currentPage();
        // The expected painters are the page itself and the descendants that are visible with a
        // non-empty visible region; hidden or fully covered widgets are not required to paint.
        QList<QWidget *> onScreen{page};
        for (QWidget *w : page->findChildren<QWidget *>()) {
            if (w->isVisible() && !w->visibleRegion().isEmpty())
                onScreen.append(w);
        }
        // Exactly one paint each: a second paint or a skipped one both fail, and the message names
        // the widget's class, name and count.
        for (QWidget *w : onScreen)
            QVERIFY2(paints.count.value(w) == 1, qPrintable(QStringLiteral("%1 %2 painted %3 times")
                                                                 .arg(QLatin1String(w->metaObject()->className()),
                                                                      w->objectName())
                                                                 .arg(paints.count.value(w))));
    }

    // The page switch moves the focus just as the page stack does by itself,
    // in a twin view that lets the stack swap the pages alone.
    void pageSwitchMovesFocusAsTheStack_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("focus");
        // Five focus situations, each for an input-to-output switch and an effect-to-stereo
        // switch.
        for (const char *focus : {"page", "field", "selector", "none", "remembered"}) {
            QTest::addRow("input to main, %s", focus) << 0 << 47 << QString::fromLatin1(focus);
            QTest::addRow("effect to stereo, %s", focus) << 34 << 33 << QString::fromLatin1(focus);
        }
    }

    void pageSwitchMovesFocusAsTheStack()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, focus);
        // The twin is built and filled like the view from init() but never dressed early.
        std::unique_ptr<MainView> twin(new MainView(nullptr));
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(twin.get(), &change);
        twin->resize(view->size());
        twin->show();
        // Picks the first line edit in findChildren order that is visible, enabled and reachable
        // by Tab; it is null when the page has none.
        const auto firstField = [](QWidget *page) -> QWidget * {
            for (QLineEdit *edit : page->findChildren<QLineEdit *>()) {
                if (edit->isVisible() && edit->isEnabled() && (edit->focusPolicy() & Qt::TabFocus))
                    return edit;
            }
            return nullptr;
        };
        QStringList where;
        // Both views run the same steps; only the final switch differs.
        for (MainView *v : {view.get(), twin.get()}) {
            v->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(v));
            v->showChannel(to);
            // In the "remembered" case a field on the target page gets the focus before the switch
            // away, so that page has a past focus when it returns.
            if (focus == QLatin1String("remembered")) {
                QWidget *field = firstField(pageStackOf(v)->currentWidget());
                QVERIFY(field);
                field->setFocus();
            }
            v->showChannel(from);
            QWidget *shown = pageStackOf(v)->currentWidget();
            if (focus == QLatin1String("page")) {
                shown->setFocus();
            } else if (focus == QLatin1String("field") || focus == QLatin1String("remembered")) {
                QWidget *field = firstField(shown);
                QVERIFY(field);
                field->setFocus();
            } else if (focus == QLatin1String("selector")) {
                v->findChild<QComboBox *>(QStringLiteral("comboBox_INCH"))->setFocus();
            } else if (QWidget *w = QApplication::focusWidget()) {
                w->clearFocus();
            }
            if (v == view.get()) {
                v->showChannel(to);
            } else {
                // With updates off around it, the stack swaps the pages by
                // itself, from start to end.
                QWidget *control = v->findChild<QWidget *>(QStringLiteral("widget_control"));
                // With updates off on widget_control the twin's switch runs without any repaint.
                control->setUpdatesEnabled(false);
                v->showChannel(to);
                control->setUpdatesEnabled(true);
            }
            QCOMPARE(pageStackOf(v)->currentWidget()->objectName(), pageNameFor(to));
            QStringList path;
            // Records the focus path as class:name from the focus widget up to the view. Both
            // views use the same names, so equal strings mean the same place.
            for (QWidget *w = v->focusWidget(); w && w != v; w = w->parentWidget())
                path.prepend(QStringLiteral("%1:%2").arg(QLatin1String(w->metaObject()->className()), w->objectName()));
            where.append(path.join(QLatin1Char('/')));
        }
        // Both views must end with the focus in the same place. Unless it started in the selector
        // or nowhere, it must also be inside the target page.
        QCOMPARE(where.at(0), where.at(1));
        if (focus != QLatin1String("selector") && focus != QLatin1String("none"))
            QVERIFY2(where.at(0).contains(pageNameFor(to)), qPrintable(where.at(0)));
        // The twin took activation, so the view is activated again for the slots that follow.
        twin.reset();
        view->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(view.get()));
    }

    void selectorChoiceSendsNothing_data()
    {
        QTest::addColumn<bool>("inputSelector");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("ch");
        // The output selector's items map to channels, so item 9 is 46, item 0 is 47 and item 1 is
        // 38.
        QTest::newRow("input 20") << true << 20 << 20;
        QTest::newRow("fx 2") << true << 35 << 35;
        QTest::newRow("aux 5/6") << false << 9 << 46;
        QTest::newRow("main") << false << 0 << 47;
        QTest::newRow("group 1") << false << 1 << 38;
    }

    void selectorChoiceSendsNothing()
    {
        QFETCH(bool, inputSelector);
        QFETCH(int, index);
        QFETCH(int, ch);
        // Starts on input 3 or group 42 so the choice moves within the side already on show.
        view->showChannel(inputSelector ? 3 : 42);
        // Faders that differ from what the strips show now.
        inputRecords[20].fader = 200;
        fxRecords[1].fader = 17;
        outputRecords[8].fader = 99;
        outputRecords[9].fader = 0;
        outputRecords[0].fader = 250;
        QSignalSpy sent(view.get(), SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        choose(child<QComboBox>(inputSelector ? "comboBox_INCH" : "comboBox_OUTCH"), index);
        // Loading the chosen strip's fader from its record must not echo a command.
        QCOMPARE(sent.count(), 0);
        QCOMPARE(currentChannel, ch);
        QCOMPARE(currentPage()->objectName(), pageNameFor(ch));
        QCOMPARE(shownChannelOf(currentPage()), ch);
        QCOMPARE(view->inputShown(), inputSelector);
        auto *fader = child<QSlider>(inputSelector ? "horizontalSlider_Input" : "horizontalSlider_Output");
        // Expected faders follow the records: 200 for input 20, 17 for effect 35, 99 for aux 46, 0
        // for main and 250 for group 38.
        QCOMPARE(fader->value(), inputSelector ? (ch == 20 ? 200 : 17) : (ch == 46 ? 99 : ch == 47 ? 0 : 250));
        // Only aux 5/6 (46) and main (47) show the right output meter.
        QCOMPARE(child<QWidget>("vumeter_out_R")->isVisible(), view->outputChannel() > 45);
    }

    void programmaticSelectorChangeIgnored()
    {
        view->showChannel(7);
        auto *in = child<QComboBox>("comboBox_INCH");
        // Moves the focus away so the next selector change arrives without the focus.
        child<QToolButton>("toolButton_Reset")->setFocus();
        QTRY_VERIFY(!in->hasFocus());
        // The change without focus is ignored, so strip and page stay on 7.
        in->setCurrentIndex(12);
        QCOMPARE(view->inputChannel(), 7);
        QCOMPARE(shownChannelOf(currentPage()), 7);
        // Clearing a list emits -1: ignored even with the focus.
        choose(in, 9);
        in->clear();
        QCOMPARE(view->inputChannel(), 9);
        QCOMPARE(currentChannel, 9);
    }

    // A language switch refills the selectors; one that still has the focus
    // from the user's last choice must not move its strip.
    void languageSwitchKeepsFocusedSelector_data()
    {
        QTest::addColumn<bool>("inputSelector");
        QTest::newRow("input") << true;
        QTest::newRow("output") << false;
    }

    void languageSwitchKeepsFocusedSelector()
    {
        QFETCH(bool, inputSelector);
        view->showChannel(20);
        view->showChannel(44);
        auto *combo = child<QComboBox>(inputSelector ? "comboBox_INCH" : "comboBox_OUTCH");
        // Leaves input 20 and output 44 in place, then picks one side by the user's choice.
        choose(combo, inputSelector ? 21 : 8); // channel 21 or aux 4 (45)
        const int ch = inputSelector ? 21 : 45;
        QSignalSpy sent(view.get(), SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        // A page takes the focus when it loads a channel (so that an edit in
        // progress ends first); the selector gets it back as the user clicks it.
        combo->setFocus();
        QTRY_VERIFY(combo->hasFocus());
        setEnglish(true);
        QCOMPARE(currentChannel, ch);
        QCOMPARE(view->inputChannel(), inputSelector ? 21 : 20);
        QCOMPARE(view->outputChannel(), inputSelector ? 44 : 45);
        QCOMPARE(view->inputShown(), inputSelector);
        QCOMPARE(shownChannelOf(currentPage()), ch);
        QCOMPARE(combo->currentIndex(), inputSelector ? 21 : 8);
        // A switch from the main window while the selector has the focus.
        view->showChannel(inputSelector ? 40 : 2);
        QCOMPARE(currentChannel, inputSelector ? 40 : 2);
        QCOMPARE(view->inputShown(), !inputSelector);
        QCOMPARE(sent.count(), 0);
    }

    void enterButtons()
    {
        view->showChannel(12);
        QSignalSpy back(view.get(), SIGNAL(enterSelectWindow()));
        // The side on show: back to the overview page, nothing else.
        child<QToolButton>("toolButton_Input_enter")->click();
        QCOMPARE(back.count(), 1);
        QCOMPARE(currentPage()->objectName(), QStringLiteral("InputView"));
        QVERIFY(view->inputShown());
        // The other side: its strip's page.
        child<QToolButton>("toolButton_Output_enter")->click();
        QCOMPARE(back.count(), 1);
        QCOMPARE(currentPage()->objectName(), QStringLiteral("MainOutputView"));
        QCOMPARE(currentChannel, 47);
        QVERIFY(!view->inputShown());
        QCOMPARE(view->inputChannel(), 12);
        QCOMPARE(view->outputChannel(), 47);
        // Now the output side is on show, so its button emits the second request.
        child<QToolButton>("toolButton_Output_enter")->click();
        QCOMPARE(back.count(), 2);
        // Going back to the input side restores strip 12; the output strip stays 47.
        child<QToolButton>("toolButton_Input_enter")->click();
        QCOMPARE(currentChannel, 12);
        QCOMPARE(shownChannelOf(currentPage()), 12);
        QCOMPARE(view->outputChannel(), 47);
    }

    // -- The graph's signals and refreshes ---------------------------------

    void graphSignalsReachPageOnShow_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("target");
        // The second switch decides the side on show.
        QTest::newRow("input 6") << 40 << 6 << 6;
        QTest::newRow("digital") << 40 << 32 << 32;
        QTest::newRow("stereo") << 40 << 33 << 33;
        QTest::newRow("fx 3") << 40 << 36 << 36;
        QTest::newRow("group 41 over input 6") << 6 << 41 << 41;
        QTest::newRow("aux 43 over input 6") << 6 << 43 << 43;
        QTest::newRow("main over input 6") << 6 << 47 << 47;
    }

    void graphSignalsReachPageOnShow()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(int, target);
        view->showChannel(first);
        view->showChannel(second);
        // After two switches on different sides both strips are set.
        QCOMPARE(view->inputChannel() >= 0 && view->outputChannel() >= 0, true);
        // Each page gets a band-2 gain slider and a low-cut label (its form's
        // own where it has them), so the forwarding shows on every page.
        const QStringList names = {"InputView", "StereoView", "DigitalView", "EFF_View",
                                   "OutputView", "AuxOutputView", "MainOutputView"};
        QHash<QString, QSlider *> sliders;
        QHash<QString, QLabel *> labels;
        for (const QString &name : names) {
            QWidget *p = page(name);
            QVERIFY(p);
            auto *s = p->findChild<QSlider *>(QStringLiteral("horizontalSlider_DB2"));
            if (!s) {
                s = new QSlider(p);
                s->setObjectName(QStringLiteral("horizontalSlider_DB2"));
                s->setFocusPolicy(Qt::StrongFocus);
                s->show();
            }
            sliders[name] = s;
            auto *l = p->findChild<QLabel *>(QStringLiteral("label_LCut"));
            if (!l) {
                l = new QLabel(p);
                l->setObjectName(QStringLiteral("label_LCut"));
            }
            labels[name] = l;
        }
        const QString targetName = pageNameFor(target);

        QSignalSpy sent(view.get(), SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        // The band field 1 picks band index 1. The expectations fit a gain stored as 120 plus ten
        // per dB and a Q stored as ten times its value: 6.0 gives 180 and 2.0 gives 20.
        emit chart()->valueChange(GEQ_Param{6.0f, 2.0f, 1000, 1});
        QCOMPARE(sent.count(), 3); // after the frequency, the gain and the Q
        for (const QList<QVariant> &pair : sent) {
            // The channel is byte 2 of each expected reply and byte 7 of each frame (six header
            // bytes plus the length byte).
            QCOMPARE(int(uchar(pair.at(0).toByteArray().at(2))), target);
            QCOMPARE(int(uchar(pair.at(1).toByteArray().at(7))), target);
        }
        // Channels 0 to 33 live in inputRecords, 34 to 37 in fxRecords and 38 to 47 in
        // outputRecords.
        const int32_t *gain = target <= 33 ? inputRecords[target].eqGain
                              : target <= 37 ? fxRecords[target - 34].eqGain
                                             : outputRecords[target - 38].eqGain;
        const int32_t *q = target <= 33 ? inputRecords[target].eqQ
                           : target <= 37 ? fxRecords[target - 34].eqQ
                                          : outputRecords[target - 38].eqQ;
        QCOMPARE(gain[1], 180);
        QCOMPARE(q[1], 20);
        // Nothing else was touched: the first switch's channel keeps its band.
        if (first != target) {
            // The first switch in these rows is only input 6 or group 40, so effect records are
            // never needed here. Its untouched band 1 stays at 120.
            const int32_t *other = first <= 33 ? inputRecords[first].eqGain : outputRecords[first - 38].eqGain;
            QCOMPARE(other[1], 120);
        }

        // Only the target page's band-2 slider takes the focus; the other pages' sliders stay
        // unfocused.
        emit chart()->selectChang(1);
        for (const QString &name : names)
            QCOMPARE(sliders[name]->hasFocus(), name == targetName);
        // Handle 100 has no band slider, so the focus stays where the previous selection put it.
        emit chart()->selectChang(100); // a cut handle: no band slider
        QVERIFY(sliders[targetName]->hasFocus());

        // Clears every label so that only the page that handles sizeChange can fill one again.
        for (QLabel *l : labels)
            l->clear();
        emit chart()->sizeChange();
        for (const QString &name : names)
            QCOMPARE(labels[name]->text().isEmpty(), name != targetName);
        QCOMPARE(labels[targetName]->text(), QStringLiteral("40Hz")); // index 20 of the initial low cut
    }

    void lowCutDragSendsOnePair()
    {
        // Channel 40 is outputRecords[2], which the check below reads.
        view->showChannel(40);
        QSignalSpy sent(view.get(), SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        // Band field 100 marks the low-cut handle, so only its frequency matters and one command
        // pair goes out instead of three.
        emit chart()->valueChange(GEQ_Param{0.0f, 0.0f, 100, 100});
        QCOMPARE(sent.count(), 1);
        QCOMPARE(outputRecords[2].lowCutFreq, AllData::FreqToIndex(100));
        QCOMPARE(sent.at(0).at(0).toByteArray(), AllData::ExpectedReply(40, ParamType::LowCutFreq, -1, -1));
        QCOMPARE(sent.at(0).at(1).toByteArray(), AllData::ParamCommand(ParamType::LowCutFreq, 40, -1, -1));
    }

    void linkedInputDragCopiesToPartner()
    {
        // Both records point at each other, the form a link takes in these slots.
        inputRecords[4].linkPartner = 5;
        inputRecords[5].linkPartner = 4;
        view->showChannel(4);
        emit chart()->valueChange(GEQ_Param{-3.0f, 1.5f, 500, 2});
        // A drag on channel 4's band index 2 is copied to partner 5: -3.0 becomes 90 and 1.5
        // becomes 15 on the stored scale, and the frequency is stored as its index.
        QCOMPARE(inputRecords[5].eqGain[2], 90);
        QCOMPARE(inputRecords[5].eqQ[2], 15);
        QCOMPARE(inputRecords[5].eqFreq[2], AllData::FreqToIndex(500));
    }

    void refreshFromDataReloadsServingPage_data()
    {
        // The page on show reloads whenever the reset channel belongs to its page class, even if
        // it is another channel of that class. Other classes, 48 and negatives leave it alone.
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("reset");
        QTest::addColumn<bool>("reloads");
        QTest::newRow("group 40 while 41 shows") << 41 << 40 << true;
        QTest::newRow("same channel") << 12 << 12 << true;
        QTest::newRow("other input") << 12 << 3 << true;
        QTest::newRow("main while group shows") << 41 << 47 << false;
        QTest::newRow("input while aux shows") << 42 << 3 << false;
        QTest::newRow("fx while stereo shows") << 33 << 35 << false;
        QTest::newRow("not a channel") << 12 << 48 << false;
        QTest::newRow("negative") << 12 << -1 << false;
    }

    void refreshFromDataReloadsServingPage()
    {
        QFETCH(int, shown);
        QFETCH(int, reset);
        QFETCH(bool, reloads);
        view->showChannel(shown);
        // The record of the page on show changes behind its back; only a
        // reload of that page brings the change onto the graph.
        int32_t *gain = shown <= 33 ? inputRecords[shown].eqGain : outputRecords[shown - 38].eqGain;
        gain[0] = 170;
        QSignalSpy sent(view.get(), SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        view->refreshFromData(reset);
        // On the stored scale 170 reads as 5.0 dB. Without a reload the graph keeps the 0.0 loaded
        // before the record changed.
        QCOMPARE(chart()->curveBlock().gain[0], reloads ? 5.0f : 0.0f);
        // A reload shows the page's own channel again, not the reset one.
        QCOMPARE(shownChannelOf(currentPage()), shown);
        QCOMPARE(sent.count(), 0);
    }

    // A page that is not on show does not reload onto the shared graph: the
    // graph keeps the EQ of the page the user is looking at.
    void hiddenPageLeavesGraphAlone()
    {
        view->showChannel(5);
        view->showChannel(47);
        // The main page puts 31 bands on the graph.
        QCOMPARE(chart()->curveBlock().bandCount, 31);
        // Channel 5 is served by the input page, which is hidden, so the graph keeps main's 31
        // bands.
        view->refreshFromData(5);
        QCOMPARE(chart()->curveBlock().bandCount, 31);
        view->showChannel(36);
        view->showChannel(40);
        // With group 40 on show the graph holds that page's 15 bands, and the hidden effect page
        // does not redraw it on a mode change.
        emit view->FxModechange();
        QCOMPARE(chart()->curveBlock().bandCount, 15);
        view->showChannel(36);
        fxRecords[2].eqGain[1] = 100;
        // With effect 36 on show (fxRecords[2]) the mode change reloads it: stored 100 reads as
        // -2.0 dB on band 1.
        emit view->FxModechange();
        QCOMPARE(chart()->curveBlock().gain[1], -2.0f);
    }

    // -- Strip commands ----------------------------------------------------

    void stripCommands_data()
    {
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("control");
        // In these rows code 1 is the fader, 2 mute and 3 PFL; a toggle turning a switch on sends
        // 127.
        QTest::addColumn<int>("value");   // fader value; buttons toggle
        QTest::addColumn<int>("ch");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("expected");
        QTest::newRow("input mute on") << 4 << "toolButton_Mute_Input" << 0 << 4 << 2 << 127;
        QTest::newRow("input pfl on") << 4 << "toolButton_PFL_Input" << 0 << 4 << 3 << 127;
        QTest::newRow("input fader") << 4 << "horizontalSlider_Input" << 190 << 4 << 1 << 190;
        QTest::newRow("fx mute on") << 35 << "toolButton_Mute_Input" << 0 << 35 << 2 << 127;
        QTest::newRow("fx fader") << 35 << "horizontalSlider_Input" << 30 << 35 << 1 << 30;
        QTest::newRow("output mute on") << 40 << "toolButton_Mute_Output" << 0 << 40 << 2 << 127;
        QTest::newRow("output pfl on") << 40 << "toolButton_PFL_Output" << 0 << 40 << 3 << 127;
        QTest::newRow("output fader") << 40 << "horizontalSlider_Output" << 75 << 40 << 1 << 75;
        QTest::newRow("main fader") << 47 << "horizontalSlider_Output" << 100 << 47 << 1 << 100;
    }

    void stripCommands()
    {
        QFETCH(int, shown);
        QFETCH(QString, control);
        QFETCH(int, value);
        QFETCH(int, ch);
        QFETCH(int, code);
        QFETCH(int, expected);
        view->showChannel(shown);
        QSignalSpy sent(view.get(), SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        QWidget *w = view->findChild<QWidget *>(control);
        QVERIFY(w);
        // Buttons are toggled by a click, faders are set directly; both must give exactly one
        // command pair.
        if (auto *b = qobject_cast<QToolButton *>(w))
            b->click();
        else
            qobject_cast<QSlider *>(w)->setValue(value);
        QCOMPARE(sent.count(), 1);
        // The reply starts with two fixed bytes, then the channel and code; the frame carries the
        // value.
        QCOMPARE(sent.at(0).at(0).toByteArray(), bytes({0x65, 0x82, ch, code}));
        QCOMPARE(sent.at(0).at(1).toByteArray(), oneValueFrame(ch, code, expected));
        if (auto *b = qobject_cast<QToolButton *>(w)) {
            const QString sheet = b->styleSheet();
            // A mute turned on and a PFL turned on use different colours, and both return to the
            // same grey when off.
            QVERIFY(sheet.contains(code == 2 ? "rgb(160, 51, 51)" : "rgb(160,160,50)"));
            // A second click turns it off again.
            b->click();
            QCOMPARE(sent.count(), 2);
            QCOMPARE(sent.at(1).at(1).toByteArray(), oneValueFrame(ch, code, 0));
            QVERIFY(b->styleSheet().contains("rgb(150,150,150)"));
        } else {
            const char *label = control.contains("Input") ? "label_Input_Vol" : "label_Output_Vol";
            // The fader's label shows AllData::LevelText of the new value.
            QCOMPARE(child<QLabel>(label)->text(), AllData::LevelText(value));
        }
    }

    void linkedInputStripFollowsPartner()
    {
        inputRecords[4].linkPartner = 5;
        inputRecords[5].linkPartner = 4;
        view->showChannel(4);
        QSignalSpy sent(view.get(), SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        child<QToolButton>("toolButton_Mute_Input")->click();
        // Mute, PFL and fader all reach the partner's record as well.
        QCOMPARE(inputRecords[4].mute, 127);
        QCOMPARE(inputRecords[5].mute, 127);
        child<QToolButton>("toolButton_PFL_Input")->click();
        QCOMPARE(inputRecords[5].pfl, 127);
        child<QSlider>("horizontalSlider_Input")->setValue(222);
        QCOMPARE(inputRecords[5].fader, 222);
        QCOMPARE(sent.count(), 3); // one frame each, for channel 4 only
        for (const QList<QVariant> &pair : sent)
            QCOMPARE(int(pair.at(1).toByteArray().at(7)), 4);
    }

    void brokenLinkPartnerIgnored()
    {
        // An out-of-range partner is skipped: only channel 4's own mute toggles.
        inputRecords[4].linkPartner = 90; // from a corrupt dump
        view->showChannel(4);
        child<QToolButton>("toolButton_Mute_Input")->click();
        QCOMPARE(inputRecords[4].mute, 127);
        // Another mono input than the pair neighbour is no partner either.
        inputRecords[4].linkPartner = 10;
        inputRecords[10].mute = 55;
        inputRecords[5].mute = 55;
        // Partner 10 is not accepted: channel 4 toggles back to 0 while 10 and the neighbour 5
        // keep 55.
        child<QToolButton>("toolButton_Mute_Input")->click();
        QCOMPARE(inputRecords[4].mute, 0);
        QCOMPARE(inputRecords[10].mute, 55);
        QCOMPARE(inputRecords[5].mute, 55);
        inputRecords[4].linkPartner = -7;
        // A negative partner is skipped as well; channel 4's own fader still takes 33.
        view->setSynchronized(4, 1, 33, 0, 0, 0, 0);
        QCOMPARE(inputRecords[4].fader, 33);
    }

    void mainFaderMovesMixedBuses_data()
    {
        QTest::addColumn<int>("ch");
        QTest::addColumn<int>("busFader");
        QTest::newRow("main applies the mix") << 47 << 100;
        QTest::newRow("group sends the pair only") << 40 << 80;
    }

    void mainFaderMovesMixedBuses()
    {
        QFETCH(int, ch);
        QFETCH(int, busFader);
        // Group 2 is channel 39, outputRecords[1].
        mixToMain[1] = 1; // group 2 follows the main fader at half its level
        mixGain[1] = 0.5f;
        outputRecords[1].fader = 80;
        view->showChannel(ch);
        QSignalSpy sent(view.get(), SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        // With main on show the bus follows at half: 200 × 0.5 = 100. Moving group 40's fader
        // leaves it at 80. Either way only one frame is sent, for the strip on show.
        child<QSlider>("horizontalSlider_Output")->setValue(200);
        QCOMPARE(sent.count(), 1);
        QCOMPARE(outputRecords[1].fader, busFader);
    }

    void eqResetCommand_data()
    {
        QTest::addColumn<int>("ch");
        QTest::newRow("input") << 9;
        QTest::newRow("main") << 47;
        QTest::newRow("aux 5/6") << 46;
    }

    void eqResetCommand()
    {
        QFETCH(int, ch);
        view->showChannel(ch);
        // Every row compares inputRecords[9] before and after the click.
        const InputRecord before = inputRecords[9];
        QSignalSpy sent(view.get(), SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        child<QToolButton>("toolButton_Reset")->click();
        QCOMPARE(sent.count(), 1);
        // The code byte here is the character 'C' followed by the channel, and the frame's length
        // byte is 2 with no sum.
        QCOMPARE(sent.at(0).at(0).toByteArray(), bytes({0x65, 0x82, 'C', ch}));
        QCOMPARE(sent.at(0).at(1).toByteArray(), QByteArray("\xC5" "g5110", 6) + bytes({2, 'C', ch}));
        QCOMPARE(memcmp(&before, &inputRecords[9], sizeof before), 0); // nothing changes until confirmed
    }

    void unsetStripSendsNothing()
    {
        // No channel has been shown, so both strips are unset; clicks and fader moves must send
        // nothing.
        QSignalSpy sent(view.get(), SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        child<QToolButton>("toolButton_Mute_Input")->click();
        child<QToolButton>("toolButton_PFL_Output")->click();
        child<QSlider>("horizontalSlider_Input")->setValue(100);
        child<QSlider>("horizontalSlider_Output")->setValue(100);
        QCOMPARE(sent.count(), 0);
        // With no input strip the meter update leaves the level at 0.
        view->UpdateVumeter();
        QCOMPARE(qobject_cast<Vumeter2 *>(child<QWidget>("vumeter_in_L"))->leftLevel(), 0.0);
    }

    // -- Mix lock ----------------------------------------------------------

    void mixLockAcrossLanguageSwitch()
    {
        // mixToMain is indexed from group 1, so entry 2 is group 3, channel 40.
        mixToMain[2] = 1; // group 3, channel 40
        view->showChannel(40);
        auto *fader = child<QSlider>("horizontalSlider_Output");
        QVERIFY(!fader->isEnabled());
        QCOMPARE(fader->toolTip(), QStringLiteral("已混合到主输出"));
        auto *title = page("OutputView")->findChild<QLabel *>(QStringLiteral("label_title"));
        // A locked bus's page title ends in "(MIX)".
        QVERIFY(title->text().endsWith("(MIX)"));
        setEnglish(true);
        QVERIFY(!fader->isEnabled());
        QCOMPARE(fader->toolTip(), QStringLiteral("Mixed to the main output"));
        // After the language switch the title is checked only after an explicit updateMixLock.
        view->updateMixLock();
        QCOMPARE(title->text(), QStringLiteral("SUB3(MIX)"));
        // An unmixed bus unlocks, and a language switch leaves the tip empty.
        choose(child<QComboBox>("comboBox_OUTCH"), 2); // group 2
        QVERIFY(fader->isEnabled());
        QVERIFY(fader->toolTip().isEmpty());
        setEnglish(false);
        QVERIFY(fader->toolTip().isEmpty());
        // Item 3 is channel 40 again, still mixed, so the lock returns with the Chinese tip.
        choose(child<QComboBox>("comboBox_OUTCH"), 3);
        QCOMPARE(fader->toolTip(), QStringLiteral("已混合到主输出"));
        // Main is never locked; neither is a bus once the flag is cleared.
        choose(child<QComboBox>("comboBox_OUTCH"), 0);
        QVERIFY(fader->isEnabled());
        QVERIFY(fader->toolTip().isEmpty());
        view->showChannel(40);
        // Clearing the flag does nothing by itself; updateMixLock applies it and removes "(MIX)".
        mixToMain[2] = 0;
        view->updateMixLock();
        QVERIFY(fader->isEnabled());
        QVERIFY(fader->toolTip().isEmpty());
        QVERIFY(!title->text().endsWith("(MIX)"));
    }

    // -- Level bars and meters ---------------------------------------------

    void levelBars_data()
    {
        // The three bars split the value: the bottom up to 90, the middle 91 to 120, the top 121
        // to 127. For 100 that gives 90, 100, 120. Values above 127 leave the previous state
        // untouched.
        QTest::addColumn<int>("v");
        QTest::addColumn<int>("bottom");
        QTest::addColumn<int>("middle");
        QTest::addColumn<int>("top");
        QTest::newRow("0") << 0 << 0 << 90 << 120;
        QTest::newRow("90") << 90 << 90 << 90 << 120;
        QTest::newRow("91") << 91 << 90 << 91 << 120;
        QTest::newRow("120") << 120 << 90 << 120 << 120;
        QTest::newRow("121") << 121 << 90 << 120 << 121;
        QTest::newRow("127") << 127 << 90 << 120 << 127;
        QTest::newRow("128 keeps the bar") << 128 << 90 << 100 << 120;
        QTest::newRow("255 keeps the bar") << 255 << 90 << 100 << 120;
    }

    void levelBars()
    {
        QFETCH(int, v);
        QFETCH(int, bottom);
        QFETCH(int, middle);
        QFETCH(int, top);
        for (bool left : {true, false}) {
            const char *const names[3] = {left ? "progressBar_L1" : "progressBar_R1",
                                          left ? "progressBar_L2" : "progressBar_R2",
                                          left ? "progressBar_L3" : "progressBar_R3"};
            // A state to keep: 100.
            left ? view->setLevelBarA(100) : view->setLevelBarB(100);
            left ? view->setLevelBarA(v) : view->setLevelBarB(v);
            QCOMPARE(child<QProgressBar>(names[0])->value(), bottom);
            QCOMPARE(child<QProgressBar>(names[1])->value(), middle);
            QCOMPARE(child<QProgressBar>(names[2])->value(), top);
        }
    }

    void stripMeters_data()
    {
        QTest::addColumn<int>("ch");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("right"); // -1: not set
        QTest::newRow("input 3") << 3 << 3.0 << -1.0;
        QTest::newRow("digital") << 32 << 32.0 << 64.0;
        QTest::newRow("stereo") << 33 << 33.0 << 66.0;
        QTest::newRow("fx 4") << 37 << 37.0 << 74.0;
        QTest::newRow("aux 4") << 45 << 45.0 << -1.0;
        QTest::newRow("aux 5/6") << 46 << 46.0 << 92.0;
        QTest::newRow("main") << 47 << 47.0 << 94.0;
    }

    void stripMeters()
    {
        QFETCH(int, ch);
        QFETCH(double, left);
        QFETCH(double, right);
        // Every strip's left meter field gets its channel and its right gets twice that, so each
        // level tells which record it came from.
        for (int c = 0; c < 48; ++c) {
            const StripFieldsForTest f = fieldsOf(c);
            *f.left = c;
            *f.right = 2 * c;
        }
        view->showChannel(ch);
        view->UpdateVumeter();
        // Channels up to 37 use the input meters, the rest the output meters.
        const bool input = ch <= 37;
        auto *l = qobject_cast<Vumeter2 *>(child<QWidget>(input ? "vumeter_in_L" : "vumeter_out_L"));
        auto *r = qobject_cast<Vumeter2 *>(child<QWidget>(input ? "vumeter_in_R" : "vumeter_out_R"));
        QCOMPARE(l->leftLevel(), left);
        // A hidden right meter is expected at level 0, the stereo ones at twice the channel.
        QCOMPARE(r->leftLevel(), right < 0 ? 0.0 : right);
        QCOMPARE(r->isVisible(), right >= 0);
    }

    // -- Synchronisation ---------------------------------------------------

    void synchronisation_data()
    {
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("ch");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("d0");
        // onStrip tells whether the synchronised channel is the one the matching strip shows.
        QTest::addColumn<bool>("onStrip");
        QTest::newRow("fader on the input strip") << 12 << 12 << 1 << 190 << true;
        QTest::newRow("fader elsewhere") << 13 << 12 << 1 << 190 << false;
        QTest::newRow("mute on the input strip") << 12 << 12 << 2 << 127 << true;
        QTest::newRow("pfl of fx on the input strip") << 36 << 36 << 3 << 127 << true;
        QTest::newRow("mute of the output strip") << 44 << 44 << 2 << 127 << true;
        QTest::newRow("fader of main while group shows") << 40 << 47 << 1 << 10 << false;
        QTest::newRow("fader of main") << 47 << 47 << 1 << 10 << true;
    }

    void synchronisation()
    {
        QFETCH(int, shown);
        QFETCH(int, ch);
        QFETCH(int, code);
        QFETCH(int, d0);
        QFETCH(bool, onStrip);
        // Linking 12 and 13 lets the rows for channel 12 check that the value is copied to the
        // partner.
        inputRecords[12].linkPartner = 13;
        inputRecords[13].linkPartner = 12;
        view->showChannel(shown);
        const bool input = ch <= 37;
        auto *fader = child<QSlider>(input ? "horizontalSlider_Input" : "horizontalSlider_Output");
        auto *label = child<QLabel>(input ? "label_Input_Vol" : "label_Output_Vol");
        auto *button = child<QToolButton>(code == 2 ? (input ? "toolButton_Mute_Input" : "toolButton_Mute_Output")
                                                    : (input ? "toolButton_PFL_Input" : "toolButton_PFL_Output"));
        const int faderBefore = fader->value();
        const QString labelBefore = label->text();
        const QString sheetBefore = button->styleSheet();
        QSignalSpy sent(view.get(), SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        QSignalSpy relayed(view.get(), SIGNAL(setSynchronized_sign(int,int,int,int,int,int,int)));
        // A synchronisation entry sends no command and is relayed once through
        // setSynchronized_sign. It always updates the record, but updates the strip only when that
        // strip shows the channel.
        view->setSynchronized(ch, code, d0, 0, 0, 0, 0);
        QCOMPARE(sent.count(), 0);
        QCOMPARE(relayed.count(), 1);
        const StripFieldsForTest f = fieldsOf(ch);
        QCOMPARE(*(code == 1 ? f.fader : code == 2 ? f.mute : f.pfl), d0);
        // The partner copy is checked only for channel 12's fader and mute rows.
        if (ch == 12)
            QCOMPARE(code == 1 ? inputRecords[13].fader : inputRecords[13].mute, d0);
        if (code == 1) {
            QCOMPARE(fader->value(), onStrip ? d0 : faderBefore);
            QCOMPARE(label->text(), onStrip ? AllData::LevelText(d0) : labelBefore);
        } else {
            // A mute or PFL change on the strip on show restyles its button; elsewhere the sheet
            // stays unchanged.
            QCOMPARE(button->styleSheet() != sheetBefore, onStrip);
        }
    }

    void synchronisationOutOfRange()
    {
        view->showChannel(0);
        // Takes a byte copy of every input record so any write from the out-of-range calls shows
        // up.
        const QByteArray before(reinterpret_cast<const char *>(inputRecords), sizeof inputRecords);
        QSignalSpy relayed(view.get(), SIGNAL(setSynchronized_sign(int,int,int,int,int,int,int)));
        for (int ch : {-1, 48, 255, 100000})
            view->setSynchronized(ch, 1, 50, 0, 0, 0, 0);
        // Each call is still relayed, four in all, even though none touches a record.
        QCOMPARE(relayed.count(), 4);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(inputRecords), sizeof inputRecords), before);
        // The input strip keeps showing channel 0's record value.
        QCOMPARE(child<QSlider>("horizontalSlider_Input")->value(), inputRecords[0].fader);
    }

    void inputPageSynchronisation_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("d0");
        QTest::addColumn<int>("d1");
        // Code 24 takes d1 as the right route, code 25 takes d0 as the group index and d1 as its
        // value, code 39 takes d0 as the 48 V state.
        QTest::newRow("route R") << 24 << 1 << 1;
        QTest::newRow("sub 3") << 25 << 2 << 1;
        // Group index 9 has no slot, so the record must stay byte for byte the same.
        QTest::newRow("sub out of range") << 25 << 9 << 1;
        QTest::newRow("48 V") << 39 << 1 << 0;
    }

    void inputPageSynchronisation()
    {
        QFETCH(int, code);
        QFETCH(int, d0);
        QFETCH(int, d1);
        inputRecords[6].linkPartner = 7;
        inputRecords[7].linkPartner = 6;
        const InputRecord before = inputRecords[6];
        view->setSynchronized(6, code, d0, d1, 0, 0, 0);
        // Only channel 6 is checked for the right route. The group send and 48 V must also reach
        // the linked partner 7.
        if (code == 24) {
            QCOMPARE(inputRecords[6].toMainR, d1);
        } else if (code == 25 && d0 < 4) {
            QCOMPARE(inputRecords[6].subSend[d0], d1);
            QCOMPARE(inputRecords[7].subSend[d0], d1);
        } else if (code == 39) {
            QCOMPARE(inputRecords[6].phantom48V, d0);
            QCOMPARE(inputRecords[7].phantom48V, d0);
        } else {
            QCOMPARE(memcmp(&before, &inputRecords[6], sizeof before), 0);
        }
    }

private:
    // Pointers to the five fields every strip type has, so one loop can set or read them on any
    // channel.
    struct StripFieldsForTest {
        int32_t *mute;
        int32_t *pfl;
        int32_t *fader;
        int32_t *left;
        int32_t *right;
    };
    // Maps a channel to its record: 0 to 33 input (digital and stereo included), 34 to 37 effect
    // (35 is fxRecords[1]), the rest output (40 is outputRecords[2]).
    static StripFieldsForTest fieldsOf(int ch)
    {
        if (ch <= 33) {
            InputRecord &r = inputRecords[ch];
            return {&r.mute, &r.pfl, &r.fader, &r.meterLeft, &r.meterRight};
        }
        if (ch <= 37) {
            FxRecord &r = fxRecords[ch - 34];
            return {&r.mute, &r.pfl, &r.fader, &r.meterLeft, &r.meterRight};
        }
        OutputRecord &r = outputRecords[ch - 38];
        return {&r.mute, &r.pfl, &r.fader, &r.meterLeft, &r.meterRight};
    }
};

// Routing through the main window: its menu, the level bar and the overview
// page's requests, besides the container's own selectors and enter buttons.
class TestMainViewRouting : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    // The working directory at start, restored after the window is gone.
    QString startDir;
    std::unique_ptr<MainWindow> window;
    // The window's own MainView, looked up once; the window owns it.
    MainView *view = nullptr;

private slots:
    void initTestCase()
    {
        // The window is built with a temporary directory as the working directory, holding an
        // empty translations folder.
        startDir = QDir::currentPath();
        dir.reset(new QTemporaryDir);
        QVERIFY(QDir::setCurrent(dir->path()));
        QDir().mkpath(QStringLiteral("translations"));
        // One window serves every slot of this class, so each routing row first sets its own
        // starting state.
        window.reset(new MainWindow(nullptr));
        QEvent change(QEvent::LanguageChange);
        view = window->findChild<MainView *>();
        QVERIFY(view);
        QCoreApplication::sendEvent(view, &change);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    // The window goes before the working directory is restored; the temporary directory is removed
    // when its object is destroyed.
    void cleanupTestCase()
    {
        window.reset();
        QDir::setCurrent(startDir);
    }

    void comboPopupLooksAsIfDressedAtOnceInWindow()
    {
        // A second window whose popups are dressed as soon as it is built,
        // before its parameter view has been polished.
        std::unique_ptr<MainWindow> eager(new MainWindow(nullptr));
        for (DComboBox *c : eager->findChildren<DComboBox *>())
            c->dressPopupNow();
        MainView *eagerView = eager->findChild<MainView *>();
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(eagerView, &change);
        eager->show();
        QVERIFY(QTest::qWaitForWindowExposed(eager.get()));
        // It is resized to the shared window's size after being exposed, so both draw popups of
        // the same size.
        eager->resize(window->size());
        for (MainWindow *w : {eager.get(), window.get()})
            w->enterInterface(35); // the effect page, on screen
        QCoreApplication::processEvents();
        comparePopups(lateDressedCombos(eagerView), lateDressedCombos(view));
        eager.reset();
        // Puts the shared window back on the overview and reactivates it for the routing rows.
        window->enterSelectWindow();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    void routing_data()
    {
        QTest::addColumn<int>("ch");
        QTest::addColumn<QString>("way");
        // Five ways times 48 channels give 240 rows.
        for (const char *way : {"menu", "levelbar", "overview", "selector", "enter"})
            for (int ch = 0; ch < 48; ++ch)
                QTest::addRow("%s %d", way, ch) << ch << QString::fromLatin1(way);
    }

    void routing()
    {
        QFETCH(int, ch);
        QFETCH(QString, way);
        const bool inputSide = ch <= 37;
        // widget_mainView's stacked layout holds the parameter view among the window's other
        // pages.
        auto *stack = qobject_cast<QStackedLayout *>(
            window->findChild<QWidget *>(QStringLiteral("widget_mainView"))->layout());
        QVERIFY(stack);
        // Start from another channel on the same side, with the overview up.
        view->showChannel(inputSide ? (ch == 0 ? 1 : 0) : (ch == 47 ? 38 : 47));
        window->enterSelectWindow();

        if (way == "menu") {
            // The menu route reads the shared currentChannel, so it is set before the action
            // fires. invokeMethod by name returns false unless interfaceMenu is a slot or
            // invokable.
            currentChannel = ch;
            auto *param = window->findChild<QAction *>(QStringLiteral("action_Param"));
            QVERIFY(param);
            QVERIFY(QMetaObject::invokeMethod(window.get(), "interfaceMenu", Q_ARG(QAction *, param)));
        } else if (way == "levelbar") {
            // Emits the level bar's own request as if the user had picked the channel there.
            emit window->findChild<TitelAllLevel *>(QStringLiteral("widget_titelLevel"))->enterInterface(ch);
        } else if (way == "overview") {
            QVERIFY(QMetaObject::invokeMethod(window.get(), "enterInterface", Q_ARG(int, ch)));
        } else if (way == "selector") {
            auto *combo = view->findChild<QComboBox *>(inputSide ? "comboBox_INCH" : "comboBox_OUTCH");
            combo->setFocus();
            QTRY_VERIFY(combo->hasFocus());
            combo->setCurrentIndex(inputSide ? ch : outputIndexOf(ch));
        } else {
            // Loads the channel, shows the other side, then uses the enter button of the channel's
            // side to come back.
            view->showChannel(ch);
            view->showChannel(inputSide ? 47 : 0); // the other side on show
            view->findChild<QToolButton *>(inputSide ? "toolButton_Input_enter" : "toolButton_Output_enter")->click();
        }
        QWidget *page = pageStackOf(view)->currentWidget();
        QCOMPARE(page->objectName(), pageNameFor(ch));
        QCOMPARE(shownChannelOf(page), ch);
        QCOMPARE(currentChannel, ch);
        QCOMPARE(view->inputShown(), inputSide);
        QCOMPARE(inputSide ? view->inputChannel() : view->outputChannel(), ch);
        // The selector and enter routes act inside the view, so the window stack is checked only
        // for the other three.
        if (way != "selector" && way != "enter")
            QCOMPARE(stack->currentWidget(), static_cast<QWidget *>(view));
        // Both selectors must follow both strips whichever route was taken.
        QCOMPARE(view->findChild<QComboBox *>("comboBox_INCH")->currentIndex(), view->inputChannel());
        QCOMPARE(view->findChild<QComboBox *>("comboBox_OUTCH")->currentIndex(), outputIndexOf(view->outputChannel()));
    }
};

int main(int argc, char **argv)
{
    // Both test objects run under one QApplication, each in its own scope, so the first object's
    // view is gone before the window is built.
    QApplication app(argc, argv);
    int status = 0;
    {
        TestMainView t;
        // Statuses are OR-ed, so a failure in either class makes the result non-zero.
        status |= QTest::qExec(&t, argc, argv);
    }
    {
        TestMainViewRouting t;
        status |= QTest::qExec(&t, argc, argv);
    }
    return status;
}

#include "tst_mainview.moc"
