// An EQ value typed on each kind of channel page, through the parameter page
// container: it is sent once, whether Return or Tab ends the edit.

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include "ddoublespinbox.h"
#include "eqpagefixture.h"

// Takes view, shown(), bandOf() and bandPair() unqualified from EqPageFixture or its header.
class TestEqTyped : public EqPageFixture
{
    Q_OBJECT

private slots:
    void typedSentOnce_data()
    {
        QTest::addColumn<int>("ch");
        QTest::addColumn<int>("band");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("pairs");

        // Seven pages, two ending keys and three fields give 42 rows.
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
        // Without an active window, setFocus gives no keyboard focus and the hasFocus check would
        // fail.
        QApplication::setActiveWindow(view.get());
        QVERIFY(QTest::qWaitForWindowActive(view.get()));
        const Band record = bandOf(ch, band);
        // Expected values start as the record's own, so the two untouched fields must come back
        // unchanged.
        int gain = *record.gain;
        int q = *record.q;
        int freq = *record.freq;
        const QString n = QString::number(band + 1);
        QWidget *edit;
        if (field == QLatin1String("Q")) {
            edit = shown<DDoubleSpinBox>(QStringLiteral("doubleSpinBox_Q") + n);
            // The record value expected for typed 2.5, as 185 is for 6.5 and 471 is for 1000.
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
        // selectAll is called through the concrete class, as QWidget lacks it; the typing then
        // replaces the old value.
        if (auto *box = qobject_cast<QAbstractSpinBox *>(edit))
            box->selectAll();
        else
            static_cast<QLineEdit *>(edit)->selectAll();
        QTest::keyClicks(edit, typed);
        // Started only now, so keystrokes before the ending key are not counted.
        QSignalSpy sent(view.get(), SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        QTest::keyClick(edit, Qt::Key(key));
        // Both ending keys must take focus off the field.
        QVERIFY(!edit->hasFocus());
        QCOMPARE(sent.count(), pairs);
        // Every pair, including the slider's extra one for a gain, must equal the one built from
        // the new state.
        for (const QList<QVariant> &args : sent)
            QCOMPARE(Pair(args.at(0).toByteArray(), args.at(1).toByteArray()), bandPair(ch, band, q, gain, freq));
        // The record holds the new value and keeps the other two unchanged.
        QCOMPARE(*record.gain, gain);
        QCOMPARE(*record.q, q);
        QCOMPARE(*record.freq, freq);
    }

};

// Runs each data row with a QApplication created first.
QTEST_MAIN(TestEqTyped)
#include "tst_eqedits_typed.moc"
