// An EQ value edited on each kind of channel page, through the parameter page
// container: dragged on the graph, typed, or set from the graph. The page
// then shows what it stored (opening the channel again shows the same,
// graph included).

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "chartview.h"
#include "ddoublespinbox.h"
#include "eqpagefixture.h"

// Uses view, chart(), shown(), mouse(), compareWithReload(), bandOf(), highCutOf() and plotPoint()
// unqualified, so they come from EqPageFixture or its header.
class TestEqShown : public EqPageFixture
{
    Q_OBJECT

private slots:
    void shownIsStored_data()
    {
        QTest::addColumn<int>("ch");
        QTest::addColumn<int>("band");  // 200: the high cut
        QTest::addColumn<QString>("how"); // drag, right drag, gain, freq, Q (typed), graph
        QTest::addColumn<QPoint>("moved"); // of a drag
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("value"); // the graph's Q or cut Hz
        QTest::addColumn<QString>("reads"); // the band's (cut's) field afterwards, or empty

        // Every page kind gets six rows: two band drags, a typed frequency, a high cut drag, a cut
        // set from the graph and a Q set from the graph.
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
            // The field shows the kept step, not the text typed: 1000 reads 998.
            QTest::newRow(name + ", 1000 Hz typed") << page.ch << page.band << "freq" << QPoint() << "1000" << 0.0
                                                    << "998";
            QTest::newRow(name + ", high cut dragged") << page.ch << 200 << "drag" << QPoint(-43, 2) << QString() << 0.0
                                                       << QString();
            QTest::newRow(name + ", high cut at 1000 Hz") << page.ch << 200 << "graph" << QPoint() << QString() << 1000.0
                                                          << "998Hz";
            // A Q of 1.47 sent from the graph reads 1.4 in the spin box.
            QTest::newRow(name + ", Q 1.47 from the graph") << page.ch << page.band << "graph" << QPoint() << QString()
                                                            << 1.47 << "1.4";
        }
        // The reads check falls through to the Q spin box for right drags.
        QTest::newRow("input, Q dragged") << 4 << 0 << "right drag" << QPoint(7, 3) << QString() << 0.0 << "1.9";
        QTest::newRow("main, Q dragged") << 47 << 30 << "right drag" << QPoint(-5, 1) << QString() << 0.0 << "0.7";
        QTest::newRow("input, gain typed") << 1 << 4 << "gain" << QPoint() << "-7.5" << 0.0 << "-7.5";
        QTest::newRow("group, gain typed") << 41 << 0 << "gain" << QPoint() << "11.9" << 0.0 << "11.9";
        QTest::newRow("effect, Q typed") << 37 << 4 << "Q" << QPoint() << "2.3" << 0.0 << "2.3";
        QTest::newRow("main, Q typed") << 47 << 7 << "Q" << QPoint() << "0.7" << 0.0 << "0.7";
        // Out of range and between steps: 25000 reads 20000, and 4009 reads 4000.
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
        // Band numbers of 100 and above, 200 in the data, mean the high cut.
        const bool isBand = band < 100;
        const Band record = bandOf(ch, isBand ? band : 0);
        // Presets are stored before showChannel so the page opens on them and the drag point below
        // matches.
        if (isBand) {
            *record.freq = 400; // 785 Hz
            *record.gain = 160; // +4 dB: above the other bands
            *record.q = 12;
        } else {
            *highCutOf(ch) = 1500; // 6450 Hz
        }
        view->showChannel(ch);
        // Band 0 uses suffix 1 in widget names.
        const QString n = QString::number(band + 1);

        if (how == QLatin1String("drag") || how == QLatin1String("right drag")) {
            // The cut is aimed at 0 dB and a band at its preset +4 dB.
            const QPointF centre = plotPoint(chart()->size(), isBand ? 785 : 6450, isBand ? 4 : 0);
            // A point 3 pixels right of and 2 above the truncated centre, so selecting needs a hit
            // near the handle rather than exactly on it.
            const QPoint at(int(centre.x()) + 3, int(centre.y()) - 2);
            const Qt::MouseButton button = how == QLatin1String("drag") ? Qt::LeftButton : Qt::RightButton;
            mouse(QEvent::MouseButtonPress, at, button, button);
            // The press alone must have selected the band, or 200 for the cut.
            QCOMPARE(chart()->selectedItem(), isBand ? band : 200);
            // Two moves, half the offset and then all of it, before release at the final point.
            mouse(QEvent::MouseMove, at + moved / 2, Qt::NoButton, button);
            mouse(QEvent::MouseMove, at + moved, Qt::NoButton, button);
            mouse(QEvent::MouseButtonRelease, at + moved, button, Qt::NoButton);
        } else if (how == QLatin1String("graph")) {
            // The item is selected first, and then valueChange is emitted as though the graph had
            // reported the edit itself.
            chart()->selectItem(band);
            emit chart()->valueChange(isBand ? GEQ_Param{4.0f, float(value), 785, qint16(band)}
                                             : GEQ_Param{0, 0, qint16(value), 200});
        } else if (how == QLatin1String("Q")) {
            DDoubleSpinBox *box = shown<DDoubleSpinBox>(QStringLiteral("doubleSpinBox_Q") + n);
            QVERIFY(box);
            // Selecting the text makes the typing replace it.
            box->selectAll();
            QTest::keyClicks(box, typed);
            QTest::keyClick(box, Qt::Key_Return);
        } else {
            QLineEdit *edit = shown<QLineEdit>((how == QLatin1String("gain") ? QStringLiteral("lineEdit_EQ_DB")
                                                                             : QStringLiteral("lineEdit_EQ_Freq")) + n);
            QVERIFY(edit);
            // The edit only ends with the Return key press, not with setText.
            edit->setText(typed);
            QTest::keyClick(edit, Qt::Key_Return);
        }

        // Rows with an empty reads value are checked only against the reload.
        if (!reads.isEmpty()) {
            QString field;
            // The high cut reads its label; Q typed, right drag and graph rows read the Q spin
            // box.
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
        // Every row ends by comparing the page with a fresh opening of the channel.
        compareWithReload(ch);
    }

};

// Runs each data row of every slot with a QApplication in place.
QTEST_MAIN(TestEqShown)
#include "tst_eqedits_shown.moc"
