// An EQ value edited on each kind of channel page, through the parameter page
// container: dragged on the graph or typed. The page then shows what it
// stored (opening the channel again shows the same, graph included), and a
// typed value is sent once, whether Return or Tab ends the edit.

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <memory>

#include "alldata.h"
#include "chartview.h"
#include "ddoublespinbox.h"
#include "globals.h"
#include "mainview.h"
#include "resources.h"
#include "standinmixer.h"

namespace {

using Pair = QPair<QByteArray, QByteArray>;

// Both bandPair calls use this code, so every expected band pair shares it.
const int kBandCode = 0x0B;

// Pointers into one band's stored gain, Q and frequency, used to preset a band before its page
// opens and to read the record back after an edit.
struct Band {
    int32_t *gain;
    int32_t *q;
    int32_t *freq;
};

// Channels up to 33 map to inputRecords[ch], 34 to 37 to fxRecords[ch - 34] and the rest to
// outputRecords[ch - 38]; for example ch 35 gives fxRecords[1] and ch 47 gives outputRecords[9].
Band bandOf(int ch, int band)
{
    if (ch <= 33) {
        InputRecord &r = inputRecords[ch];
        return {&r.eqGain[band], &r.eqQ[band], &r.eqFreq[band]};
    }
    if (ch <= 37) {
        FxRecord &r = fxRecords[ch - 34];
        return {&r.eqGain[band], &r.eqQ[band], &r.eqFreq[band]};
    }
    OutputRecord &r = outputRecords[ch - 38];
    return {&r.eqGain[band], &r.eqQ[band], &r.eqFreq[band]};
}

// Same channel split as bandOf, returning the record's high cut field instead of a band.
int32_t *highCutOf(int ch)
{
    if (ch <= 33)
        return &inputRecords[ch].highCutFreq;
    if (ch <= 37)
        return &fxRecords[ch - 34].highCutFreq;
    return &outputRecords[ch - 38].highCutFreq;
}

// The expected pair is StandInMixer::reply(ch, kBandCode) followed by StandInMixer::paramFrame
// around five data bytes: band, Q, gain, then the frequency's high and low byte. A frequency of
// 471 gives 471 >> 8 = 1 and 471 & 0xFF = 215.
Pair bandPair(int ch, int band, int q, int gain, int freq)
{
    QByteArray data;
    for (int v : {band, q, gain, freq >> 8, freq & 0xFF})
        data.append(char(v));
    return {StandInMixer::reply(ch, kBandCode), StandInMixer::paramFrame(ch, kBandCode, data)};
}

// x and y of a frequency and a level on a graph of this size (a plot from
// x 25, y 15, 40 and 35 pixels smaller than the widget; three decades, 36 dB).
QPointF plotPoint(const QSize &size, double hz, double db)
{
    // For a 440 by 395 widget, xScale is 400 / 3 / ln 10 and yScale is 360 / 36 = 10, so 200 Hz,
    // one decade up, lands at x 25 + 400 / 3 ≈ 158.3 and +4 dB lands at y (12 - 4) * 10 + 15 = 95.
    const double xScale = (size.width() - 40.0) / 3 / std::log(10.0);
    const double yScale = (size.height() - 35.0) / 36;
    return {(std::log(hz) - std::log(20.0)) * xScale + 25, (12 - db) * yScale + 15};
}

} // namespace

class TestEqEdits : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainView> view;

    Chartview *chart() { return view->findChild<Chartview *>(QStringLiteral("widget_EQ_View")); }

    // The page on show has its own widget of that name; hidden pages have theirs.
    template <class T>
    T *shown(const QString &name)
    {
        // The first visible match in findChildren order wins. nullptr means none is visible, and
        // callers that QVERIFY the result turn that into a failure.
        for (T *w : view->findChildren<T *>(name))
            if (w->isVisible())
                return w;
        return nullptr;
    }

    // sendEvent delivers the event synchronously, so the chart has handled it before this returns.
    // Callers follow Qt's convention: on a move, button is NoButton while buttons holds the
    // pressed one, and on release, buttons is empty.
    void mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent ev(type, QPointF(at), QPointF(chart()->mapToGlobal(at)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(chart(), &ev);
    }

    // Everything the page on show and its strip show: texts, positions,
    // chosen items.
    QStringList shownValues()
    {
        // Entries are objectName=value, grouped by widget type in a fixed order and then in
        // findChildren order, so two lists taken from the same widgets line up position by
        // position.
        QStringList values;
        const auto add = [&](QWidget *w, const QString &value) {
            if (w->isVisible())
                values << w->objectName() + QLatin1Char('=') + value;
        };
        for (QLineEdit *w : view->findChildren<QLineEdit *>())
            add(w, w->text());
        for (QLabel *w : view->findChildren<QLabel *>())
            add(w, w->text());
        for (QAbstractSlider *w : view->findChildren<QAbstractSlider *>())
            add(w, QString::number(w->value()));
        for (QAbstractSpinBox *w : view->findChildren<QAbstractSpinBox *>())
            add(w, w->text());
        for (QComboBox *w : view->findChildren<QComboBox *>())
            add(w, QString::number(w->currentIndex()));
        return values;
    }

    // What the page shows now equals what it shows once the channel has been
    // opened again, the graph with the same item selected.
    void compareWithReload(int ch)
    {
        // The selection is saved so the reopened graph can be set to the same item before its
        // block and picture are compared.
        const int item = chart()->selectedItem();
        const QStringList edited = shownValues();
        const EqCurveBlock block = chart()->curveBlock();
        const QImage picture = chart()->grab().toImage();
        // Opening the channel again is the reference: a value the edit showed but did not keep
        // differs from what this shows.
        view->showChannel(ch);
        chart()->selectItem(item);
        const EqCurveBlock reloaded = chart()->curveBlock();
        // Only the first bandCount entries, taken from the edited block, are compared.
        for (int b = 0; b < block.bandCount; ++b) {
            QCOMPARE(block.freq[b], reloaded.freq[b]);
            QCOMPARE(block.gain[b], reloaded.gain[b]);
            QCOMPARE(block.q[b], reloaded.q[b]);
        }
        QCOMPARE(block.lowCutFreq, reloaded.lowCutFreq);
        QCOMPARE(block.highCutFreq, reloaded.highCutFreq);
        const QStringList again = shownValues();
        // Entries are compared before the sizes, so a mismatch names the widget and both values
        // rather than only a count.
        for (int i = 0; i < std::min(edited.size(), again.size()); ++i)
            QCOMPARE(edited.at(i), again.at(i));
        QCOMPARE(edited.size(), again.size());
        // Pixels must match exactly, so a difference in drawing fails even when the block's fields
        // agree.
        QVERIFY(picture == chart()->grab().toImage());
    }

private slots:
    void initTestCase() { initShellResources(); }

    // Each row gets freshly initialised records, channel 0 and a new 1200 by 656 view; drag rows
    // take their points from the chart size measured after this.
    void init()
    {
        AllData::InitRecords();
        currentChannel = 0;
        view.reset(new MainView(nullptr));
        view->resize(1200, 656);
        view->show();
        // Until the window is exposed its widgets are not visible, and shown() and shownValues()
        // skip widgets that are not visible.
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    }

    // A new view per row keeps one row's widgets and signals out of the next.
    void cleanup() { view.reset(); }

    void shownIsStored_data()
    {
        QTest::addColumn<int>("ch");
        QTest::addColumn<int>("band");  // 200: the high cut
        QTest::addColumn<QString>("how"); // drag, right drag, gain, freq, Q (typed), graph
        QTest::addColumn<QPoint>("moved"); // of a drag
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("value"); // the graph's Q or cut Hz
        QTest::addColumn<QString>("reads"); // the band's (cut's) field afterwards, or empty

        const struct {
            const char *name;
            int ch;
            int band;
        } pages[] = {{"input", 0, 2}, {"stereo", 33, 1}, {"digital", 32, 3}, {"effect", 35, 2},
                     {"group", 38, 9}, {"aux", 43, 4}, {"aux 5/6", 46, 14}, {"main", 47, 20}};
        for (const auto &page : pages) {
            const QByteArray name(page.name);
            // From 785 Hz, where the frequency steps are 3 Hz apart.
            QTest::newRow(name + ", band dragged") << page.ch << page.band << "drag" << QPoint(17, -9) << QString() << 0.0
                                                   << QString();
            QTest::newRow(name + ", band dragged back") << page.ch << page.band << "drag" << QPoint(-11, 14) << QString()
                                                        << 0.0 << QString();
            // A typed value that is not a stored step reads back as the step kept: 1000 typed
            // reads 998.
            QTest::newRow(name + ", 1000 Hz typed") << page.ch << page.band << "freq" << QPoint() << "1000" << 0.0
                                                    << "998";
            QTest::newRow(name + ", high cut dragged") << page.ch << 200 << "drag" << QPoint(-43, 2) << QString() << 0.0
                                                       << QString();
            QTest::newRow(name + ", high cut at 1000 Hz") << page.ch << 200 << "graph" << QPoint() << QString() << 1000.0
                                                          << "998Hz";
            QTest::newRow(name + ", Q 1.47 from the graph") << page.ch << page.band << "graph" << QPoint() << QString()
                                                            << 1.47 << "1.4";
        }
        // Right drags are read from the Q spin box, since the reads branch sends any band row
        // other than gain or freq there.
        QTest::newRow("input, Q dragged") << 4 << 0 << "right drag" << QPoint(7, 3) << QString() << 0.0 << "1.9";
        QTest::newRow("main, Q dragged") << 47 << 30 << "right drag" << QPoint(-5, 1) << QString() << 0.0 << "0.7";
        QTest::newRow("input, gain typed") << 1 << 4 << "gain" << QPoint() << "-7.5" << 0.0 << "-7.5";
        QTest::newRow("group, gain typed") << 41 << 0 << "gain" << QPoint() << "11.9" << 0.0 << "11.9";
        QTest::newRow("effect, Q typed") << 37 << 4 << "Q" << QPoint() << "2.3" << 0.0 << "2.3";
        QTest::newRow("main, Q typed") << 47 << 7 << "Q" << QPoint() << "0.7" << 0.0 << "0.7";
        QTest::newRow("digital, 20000 Hz typed") << 32 << 0 << "freq" << QPoint() << "25000" << 0.0 << "20000";
        QTest::newRow("aux, 4009 Hz typed") << 42 << 3 << "freq" << QPoint() << "4009" << 0.0 << "4000";
    }

    void shownIsStored()
    {
        QFETCH(int, ch);
        QFETCH(int, band);
        QFETCH(QString, how);
        QFETCH(QPoint, moved);
        QFETCH(QString, typed);
        QFETCH(double, value);
        QFETCH(QString, reads);
        // Any band of 100 or more stands for the high cut; the data uses 200.
        const bool isBand = band < 100;
        const Band record = bandOf(ch, isBand ? band : 0);
        // Written before showChannel so the page opens with these values, and the drag below aims
        // at the same point.
        if (isBand) {
            *record.freq = 400; // 785 Hz
            *record.gain = 160; // +4 dB: above the other bands
            *record.q = 12;
        } else {
            *highCutOf(ch) = 1500; // 6450 Hz
        }
        view->showChannel(ch);
        // Widget names count bands from 1, so band 2 uses suffix 3; the cut's label has no suffix.
        const QString n = QString::number(band + 1);

        if (how == QLatin1String("drag") || how == QLatin1String("right drag")) {
            const QPointF centre = plotPoint(chart()->size(), isBand ? 785 : 6450, isBand ? 4 : 0);
            // The press lands 3 pixels right of and 2 above the truncated centre, so the check
            // below requires a near miss to select the handle.
            const QPoint at(int(centre.x()) + 3, int(centre.y()) - 2);
            const Qt::MouseButton button = how == QLatin1String("drag") ? Qt::LeftButton : Qt::RightButton;
            mouse(QEvent::MouseButtonPress, at, button, button);
            QCOMPARE(chart()->selectedItem(), isBand ? band : 200);
            // The drag passes through a move at half the offset before reaching the full one.
            mouse(QEvent::MouseMove, at + moved / 2, Qt::NoButton, button);
            mouse(QEvent::MouseMove, at + moved, Qt::NoButton, button);
            mouse(QEvent::MouseButtonRelease, at + moved, button, Qt::NoButton);
        } else if (how == QLatin1String("graph")) {
            // Emits valueChange as if the graph had reported the edit. A band gets 4 and 785, the
            // preset's gain and frequency, with value as its Q; the cut gets value as its Hz and
            // item 200.
            chart()->selectItem(band);
            emit chart()->valueChange(isBand ? GEQ_Param{4.0f, float(value), 785, qint16(band)}
                                             : GEQ_Param{0, 0, qint16(value), 200});
        } else if (how == QLatin1String("Q")) {
            DDoubleSpinBox *box = shown<DDoubleSpinBox>(QStringLiteral("doubleSpinBox_Q") + n);
            QVERIFY(box);
            box->selectAll();
            QTest::keyClicks(box, typed);
            QTest::keyClick(box, Qt::Key_Return);
        } else {
            QLineEdit *edit = shown<QLineEdit>((how == QLatin1String("gain") ? QStringLiteral("lineEdit_EQ_DB")
                                                                             : QStringLiteral("lineEdit_EQ_Freq")) + n);
            QVERIFY(edit);
            // setText alone does not end the edit; the Return key press does, as it would for a
            // user.
            edit->setText(typed);
            QTest::keyClick(edit, Qt::Key_Return);
        }

        if (!reads.isEmpty()) {
            QString field;
            // The cut reads its label and typed gain or frequency rows read their field.
            // Everything else reads the Q spin box: typed Q, right drags and Q from the graph.
            if (!isBand)
                field = shown<QLabel>(QStringLiteral("label_HCut"))->text();
            else if (how == QLatin1String("gain"))
                field = shown<QLineEdit>(QStringLiteral("lineEdit_EQ_DB") + n)->text();
            else if (how == QLatin1String("freq"))
                field = shown<QLineEdit>(QStringLiteral("lineEdit_EQ_Freq") + n)->text();
            else
                field = shown<DDoubleSpinBox>(QStringLiteral("doubleSpinBox_Q") + n)->text();
            QCOMPARE(field, reads);
        }
        compareWithReload(ch);
    }

    void typedSentOnce_data()
    {
        QTest::addColumn<int>("ch");
        QTest::addColumn<int>("band");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("pairs");

        const struct {
            const char *name;
            int ch;
            int band;
        } pages[] = {{"input", 0, 1}, {"stereo", 33, 4}, {"digital", 32, 0}, {"effect", 36, 2},
                     {"group", 39, 12}, {"aux", 45, 6}, {"main", 47, 25}};
        const struct {
            const char *name;
            int key;
        } keys[] = {{"Return", Qt::Key_Return}, {"Tab", Qt::Key_Tab}};
        for (const auto &page : pages) {
            for (const auto &key : keys) {
                const QByteArray name = QByteArray(page.name) + ", " + key.name;
                // A typed gain also moves the band's slider, which sends the band too.
                QTest::newRow(name + ", gain") << page.ch << page.band << "gain" << "6.5" << key.key << 2;
                QTest::newRow(name + ", frequency") << page.ch << page.band << "freq" << "1000" << key.key << 1;
                QTest::newRow(name + ", Q") << page.ch << page.band << "Q" << "2.5" << key.key << 1;
            }
        }
    }

    // The band pairs one typed value sends, with the record's new value.
    void typedSentOnce()
    {
        QFETCH(int, ch);
        QFETCH(int, band);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(int, pairs);
        view->showChannel(ch);
        // setFocus only gives keyboard focus in an active window, and the hasFocus check below
        // depends on it.
        QApplication::setActiveWindow(view.get());
        QVERIFY(QTest::qWaitForWindowActive(view.get()));
        const Band record = bandOf(ch, band);
        // The record's current values stay expected for the two untouched fields; below, only the
        // typed field's expected value is replaced.
        int gain = *record.gain;
        int q = *record.q;
        int freq = *record.freq;
        const QString n = QString::number(band + 1);
        QWidget *edit;
        if (field == QLatin1String("Q")) {
            edit = shown<DDoubleSpinBox>(QStringLiteral("doubleSpinBox_Q") + n);
            // The record value expected for typed 2.5; 185 and 471 below do the same for 6.5 and
            // 1000.
            q = 25;
        } else if (field == QLatin1String("gain")) {
            edit = shown<QLineEdit>(QStringLiteral("lineEdit_EQ_DB") + n);
            gain = 185;
        } else {
            edit = shown<QLineEdit>(QStringLiteral("lineEdit_EQ_Freq") + n);
            freq = 471;
        }
        QVERIFY(edit);
        edit->setFocus(Qt::TabFocusReason);
        QVERIFY(edit->hasFocus());
        if (auto *box = qobject_cast<QAbstractSpinBox *>(edit))
            box->selectAll();
        else
            static_cast<QLineEdit *>(edit)->selectAll();
        QTest::keyClicks(edit, typed);
        // Created after typing, so only what the ending key causes is counted.
        QSignalSpy sent(view.get(), SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        QTest::keyClick(edit, Qt::Key(key));
        // Return and Tab alike must move focus off the field.
        QVERIFY(!edit->hasFocus());
        QCOMPARE(sent.count(), pairs);
        // Each emitted pair, including the second one a typed gain causes, must carry the full new
        // band state.
        for (const QList<QVariant> &args : sent)
            QCOMPARE(Pair(args.at(0).toByteArray(), args.at(1).toByteArray()), bandPair(ch, band, q, gain, freq));
        QCOMPARE(*record.gain, gain);
        QCOMPARE(*record.q, q);
        QCOMPARE(*record.freq, freq);
    }

    // A cut slider moved to a place between two stored steps: the label and
    // the graph show the Hz the record holds, as a reload shows them.
    void cutSliderShowsStored_data()
    {
        QTest::addColumn<int>("ch");
        QTest::addColumn<int>("position");
        for (int ch : {0, 32, 33, 35, 38, 43, 46, 47}) {
            // 632, 2517 and 6324 Hz from the slider; 2517 lies between two steps.
            for (int position : {500, 700, 833})
                QTest::newRow(qPrintable(QStringLiteral("ch %1 at %2").arg(ch).arg(position))) << ch << position;
        }
    }

    void cutSliderShowsStored()
    {
        QFETCH(int, ch);
        QFETCH(int, position);
        view->showChannel(ch);
        QAbstractSlider *slider = shown<QAbstractSlider>(QStringLiteral("horizontalSlider_HCut"));
        QVERIFY(slider);
        // setValue moves the slider in code. The label and graph must then match the value the
        // record took, not the slider position.
        slider->setValue(position);
        // Converted from the stored index, so the expectation is whatever step the page kept.
        const int stored = AllData::IndexToFreq(*highCutOf(ch));
        QCOMPARE(shown<QLabel>(QStringLiteral("label_HCut"))->text(), QStringLiteral("%1Hz").arg(stored));
        QCOMPARE(int(chart()->curveBlock().highCutFreq), stored);
        const QString label = shown<QLabel>(QStringLiteral("label_HCut"))->text();
        const EqCurveBlock block = chart()->curveBlock();
        // The channel is reopened, and the saved label and cut frequency must still match.
        view->showChannel(ch);
        QCOMPARE(shown<QLabel>(QStringLiteral("label_HCut"))->text(), label);
        QCOMPARE(chart()->curveBlock().highCutFreq, block.highCutFreq);
    }
};

QTEST_MAIN(TestEqEdits)
#include "tst_eqedits.moc"
