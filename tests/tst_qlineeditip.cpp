/*
 * Drives QLineEditIP through its two formatting helpers, setIP/getIP, scripted key presses and
 * font fitting, and checks the shown text and cursor after each. The editor shows each octet
 * padded around the dots and caps numbers at 255, while getIP gives back the plain dotted address.
 * Each key test starts from setIP, places a cursor or a selection, types a key string through
 * typeKeys, then compares the text and the cursor position. The layout tests put the editor in a
 * parent widget, give it a font through setIPFont and a width through resize, and measure the
 * result with QFontMetrics.
 */
#include <QtTest>

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include "qlineeditip.h"

// Keys of a sequence, one character each: digits and "." type themselves,
// B Backspace, D Delete, < Left, > Right, a a letter, H Home, E End,
// R Return, N keypad Enter, X Escape, A Ctrl+A.
static void typeKeys(QWidget *w, const QString &keys)
{
    // Each character of the string is one key click. Lower-case 'a' is the plain A key, while
    // upper-case 'A' is Ctrl+A (select all), so the two must not be mixed up when writing rows.
    for (const QChar c : keys) {
        switch (c.toLatin1()) {
        case 'B': QTest::keyClick(w, Qt::Key_Backspace); break;
        case 'D': QTest::keyClick(w, Qt::Key_Delete); break;
        case '<': QTest::keyClick(w, Qt::Key_Left); break;
        case '>': QTest::keyClick(w, Qt::Key_Right); break;
        case 'a': QTest::keyClick(w, Qt::Key_A); break;
        case 'A': QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier); break;
        case 'H': QTest::keyClick(w, Qt::Key_Home); break;
        case 'E': QTest::keyClick(w, Qt::Key_End); break;
        case 'R': QTest::keyClick(w, Qt::Key_Return); break;
        case 'N': QTest::keyClick(w, Qt::Key_Enter, Qt::KeypadModifier); break;
        case 'X': QTest::keyClick(w, Qt::Key_Escape); break;
        case '.': QTest::keyClick(w, Qt::Key_Period); break;
        // Digits and any other unmapped character are passed as their Latin-1 character, and QTest
        // turns that into the key that types it.
        default: QTest::keyClick(w, c.toLatin1()); break;
        }
    }
}

class TestQLineEditIP : public QObject
{
    Q_OBJECT
private slots:
    void formatOctet_data();
    void formatOctet();
    void formatAddress_data();
    void formatAddress();
    void setAndGet();
    void keys_data();
    void keys();
    void copyStillWorks();
    void marginAroundDots();
    void fontShrinksToFit();
    void fontFitsTheWidth();
};

// Rows cover padding to three characters ("5" gives " 5 ", "12" gives "12 "), the cap at 255 for
// any numeric value (even one past int range), leading zeros cut down to three characters, and
// non-numeric parts kept as typed apart from padding.
void TestQLineEditIP::formatOctet_data()
{
    QTest::addColumn<QString>("part");
    QTest::addColumn<QString>("shown");
    QTest::newRow("empty") << "" << "";
    QTest::newRow("one digit") << "5" << " 5 ";
    QTest::newRow("two digits") << "12" << "12 ";
    QTest::newRow("three digits") << "123" << "123";
    QTest::newRow("255 kept") << "255" << "255";
    QTest::newRow("256 capped") << "256" << "255";
    QTest::newRow("four digits above 255") << "1000" << "255";
    QTest::newRow("leading zeros dropped to three") << "0012" << "012";
    QTest::newRow("many leading zeros") << "00012" << "012";
    QTest::newRow("zeros only") << "0000" << "000";
    QTest::newRow("not a number kept") << "12a4" << "12a4";
    QTest::newRow("letters") << "ab" << "ab ";
    QTest::newRow("digits past int range") << "99999999999" << "255";
}

void TestQLineEditIP::formatOctet()
{
    QFETCH(QString, part);
    QFETCH(QString, shown);
    QCOMPARE(QLineEditIP::formatOctet(part), shown);
}

void TestQLineEditIP::formatAddress_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("shown");
    QTest::newRow("empty") << "" << "";
    QTest::newRow("four octets") << "10.20.3.45" << "10 .20 . 3 .45";
    QTest::newRow("full width") << "192.168.1.100" << "192.168. 1 .100";
    QTest::newRow("one digit") << "1" << "1";
    QTest::newRow("open second field") << "1." << "1 .";
    QTest::newRow("empty first part") << ".5" << ". 5";
    QTest::newRow("only four parts count") << "1.2.3.4.5" << "1 . 2 . 3 . 4";
    QTest::newRow("octet above 255") << "300.1" << "255. 1";
    QTest::newRow("letters shown as typed") << "a.b" << "a . b";
}

void TestQLineEditIP::formatAddress()
{
    QFETCH(QString, address);
    QFETCH(QString, shown);
    // formatAddress is called on an instance, unlike formatOctet. Its result depends on the
    // editor's state: marginAroundDots shows that its output gains spaces after setIPFont on a
    // wide editor.
    QLineEditIP edit;
    QCOMPARE(edit.formatAddress(address), shown);
}

void TestQLineEditIP::setAndGet()
{
    QLineEditIP edit;
    // The text holds the padded form, while getIP strips the padding back to dots. An octet above
    // 255 is stored capped, so it comes back as 255.
    edit.setIP("10.20.3.45");
    QCOMPARE(edit.text(), QString("10 .20 . 3 .45"));
    QCOMPARE(edit.getIP(), QString("10.20.3.45"));
    edit.setIP("300.1.2.3");
    QCOMPARE(edit.getIP(), QString("255.1.2.3"));
}

void TestQLineEditIP::keys_data()
{
    // The cursor column is used only when selStart is negative; otherwise setSelection places both
    // the selection and the cursor.
    QTest::addColumn<QString>("address"); // given to setIP first
    QTest::addColumn<int>("cursor");      // -1: at the end
    QTest::addColumn<int>("selStart");    // -1: nothing selected
    QTest::addColumn<int>("selLength");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("cursorAfter");

    // Typing at the end: a digit that would overflow the octet opens the
    // next field.
    QTest::newRow("1921 opens the second field") << "" << -1 << -1 << 0 << "1921" << "192. 1" << 6;
    // After "25", a 6 would make 256, above 255, so it opens the second field instead: "25 . 6",
    // with the cursor at the end (6).
    QTest::newRow("256 opens the second field") << "" << -1 << -1 << 0 << "256" << "25 . 6" << 6;
    // Leading zeros count as digits up to three, so "000" fills the field and the 5 opens the next
    // one.
    QTest::newRow("0005 opens the second field") << "" << -1 << -1 << 0 << "0005" << "000. 5" << 6;
    QTest::newRow("full address typed") << "" << -1 << -1 << 0 << "192168001100" << "192.168.001.100" << 15;
    // The fourth field has no field after it, so the digit is kept and 256 is capped to 255.
    QTest::newRow("fourth field caps at 255") << "1.2.3.25" << -1 << -1 << 0 << "6" << "1 . 2 . 3 .255" << 14;
    // Dots.
    QTest::newRow("dot in empty field") << "" << -1 << -1 << 0 << "." << "" << 0;
    QTest::newRow("dot after 5") << "" << -1 << -1 << 0 << "5." << "5 ." << 3;
    // A second dot typed into an empty field fills that field with 0 before opening the next one.
    QTest::newRow("second dot fills 0") << "" << -1 << -1 << 0 << "5.." << "5 . 0 ." << 7;
    QTest::newRow("no fourth dot") << "1.2.3.4" << -1 << -1 << 0 << "." << "1 . 2 . 3 . 4" << 13;
    // A dot is acted on only at the end of the text; with the cursor at 0 it changes nothing and
    // the cursor stays at 0.
    QTest::newRow("dot not at end") << "12.3" << 0 << -1 << 0 << "." << "12 . 3" << 0;
    // Keys with no effect.
    QTest::newRow("letters and movement keys") << "10.20" << 2 << -1 << 0 << "aHERNX" << "10 .20" << 2;
    // Select-all, then typing replaces the address field by field.
    QTest::newRow("select all, digit") << "127.0.0.1" << 3 << -1 << 0 << "A1" << "1" << 1;
    QTest::newRow("select all, backspace, address")
        << "127.0.0.1" << 3 << -1 << 0 << "AB192.168.100.200" << "192.168.100.200" << 15;
    // Without dots, each field opens once the previous one holds three digits, as with "1921"
    // above.
    QTest::newRow("select all, address without dots")
        << "127.0.0.1" << -1 << -1 << 0 << "A192168100200" << "192.168.100.200" << 15;
    QTest::newRow("select all, delete") << "10.20" << 0 << -1 << 0 << "AD" << "" << 0;
    // Typing inside the text.
    QTest::newRow("digit inside a field") << "10.20" << 1 << -1 << 0 << "5" << "150.20" << 2;
    // With the cursor at 2, the 5 gives "105", which fills the field, so the cursor jumps over the
    // separator to 4.
    QTest::newRow("digit fills a field") << "10.20" << 2 << -1 << 0 << "5" << "105.20" << 4;
    // Inserting 9 into "25" gives 295, which is capped to 255; the cursor stays just after the
    // inserted digit.
    QTest::newRow("digit inside caps at 255") << "25.1" << 1 << -1 << 0 << "9" << "255. 1" << 2;
    QTest::newRow("digit replaces selection") << "192.1" << 0 << 0 << 3 << "8" << "8 . 1" << 1;
    // A selection holding only a dot is not replaced. The text is unchanged and the cursor moves
    // to the selection's end, 4.
    QTest::newRow("digit on a selected dot") << "10.20" << 3 << 3 << 1 << "5" << "10 .20" << 4;
    // Backspace and Delete.
    QTest::newRow("backspace after digit") << "10.20" << 2 << -1 << 0 << "B" << "1 .20" << 1;
    // The cursor sits right after the padding space, and Backspace does not remove separator
    // characters.
    QTest::newRow("backspace after separator") << "10.20" << 3 << -1 << 0 << "B" << "10 .20" << 3;
    QTest::newRow("backspace selected dot") << "10.20" << 3 << 3 << 1 << "B" << "10 .20" << 4;
    // Selecting the "4" at 12 in "1 . 2 . 3 . 4" and pressing Backspace removes it, which leaves
    // the last field empty and the cursor at 11.
    QTest::newRow("backspace selection") << "1.2.3.4" << 13 << 12 << 1 << "B" << "1 . 2 . 3 ." << 11;
    // Deleting the whole first octet leaves an empty first field, shown as ". 1".
    QTest::newRow("delete selection") << "192.1" << 0 << 0 << 3 << "D" << ". 1" << 1;
    QTest::newRow("delete before digit") << "10.20" << 0 << -1 << 0 << "D" << "0 .20" << 0;
    // Delete in front of the padding space is ignored, just as Backspace after it is.
    QTest::newRow("delete before separator") << "10.20" << 2 << -1 << 0 << "D" << "10 .20" << 2;
    QTest::newRow("backspace at start") << "10.20" << 0 << -1 << 0 << "B" << "10 .20" << 0;
    // Cursor movement over separators.
    QTest::newRow("right over separator") << "10.20" << 2 << -1 << 0 << ">" << "10 .20" << 4;
    // From 1 in "5 .", Right skips the space and the dot and lands at the end, 3.
    QTest::newRow("right over last separator") << "5." << 1 << -1 << 0 << ">" << "5 ." << 3;
    QTest::newRow("right ordinary") << "10.20" << 0 << -1 << 0 << ">" << "10 .20" << 1;
    QTest::newRow("right at end") << "10.20" << -1 << -1 << 0 << ">" << "10 .20" << 6;
    // Left and Right over a separator are not symmetric. From 4 in "10 .20", Right had jumped from
    // 2, but Left stops at 3, and a second Left reaches 2.
    QTest::newRow("left over separator") << "10.20" << 4 << -1 << 0 << "<" << "10 .20" << 3;
    QTest::newRow("left twice reaches digit") << "10.20" << 4 << -1 << 0 << "<<" << "10 .20" << 2;
    QTest::newRow("left ordinary") << "10.20" << 2 << -1 << 0 << "<" << "10 .20" << 1;
    // In ". 1" from 2, Left crosses the space and the dot of the empty first field in one step,
    // reaching 0.
    QTest::newRow("left to start") << ". 1" << 2 << -1 << 0 << "<" << ". 1" << 0;
    // Addresses from the settings file may hold letters: the cursor rules
    // stop at them and stay inside the text.
    QTest::newRow("right stops at letter") << "1.ab" << 1 << -1 << 0 << ">" << "1 .ab" << 3;
    // Three Right presses over separators that trail a letter end at 5, the text's length, and
    // never go past it.
    QTest::newRow("right over trailing separators") << "x. " << 1 << -1 << 0 << ">>>" << "x .  " << 5;
    QTest::newRow("left over letters") << "a.b" << 3 << -1 << 0 << "<<<<" << "a . b" << 0;
    // Letters already in a field do not count toward its three digits here: the 7 is appended.
    QTest::newRow("digit after letters") << "ab" << -1 << -1 << 0 << "7" << "ab7" << 3;
}

void TestQLineEditIP::keys()
{
    QFETCH(QString, address);
    QFETCH(int, cursor);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(int, cursorAfter);

    QLineEditIP edit;
    edit.setIP(address);
    if (selStart >= 0)
        edit.setSelection(selStart, selLength);
    else
        edit.setCursorPosition(cursor < 0 ? edit.text().length() : cursor);
    typeKeys(&edit, keys);
    QCOMPARE(edit.text(), shown);
    QCOMPARE(edit.cursorPosition(), cursorAfter);
}

// The copy shortcut still goes through the editor's key handling. The clipboard receives the shown
// text with its padding, not getIP's dotted form.
void TestQLineEditIP::copyStillWorks()
{
    QLineEditIP edit;
    edit.setIP("10.20");
    QLineEdit target;
    edit.selectAll();
    QTest::keySequence(&edit, QKeySequence::Copy);
    target.paste();
    QCOMPARE(target.text(), QString("10 .20"));
    QCOMPARE(edit.text(), QString("10 .20"));
}

void TestQLineEditIP::marginAroundDots()
{
    QWidget parent;
    auto *edit = new QLineEditIP(&parent);
    edit->resize(400, 30);
    QFont font;
    font.setPointSize(12);
    edit->setIPFont(font);
    const QString withMargin = edit->formatAddress("1.2");
    // formatAddress("1.2") is "1 " plus m spaces, a dot, m spaces and " 2", so its length is 5 +
    // 2m. Halving the difference from "1 . 2" gives m, since the one dot gets two margins.
    const int m = (withMargin.length() - QString("1 . 2").length()) / 2;
    QVERIFY2(m > 0, qPrintable(withMargin));
    const QString M(m, ' ');

    typeKeys(edit, "1921");
    QCOMPARE(edit->text(), "192" + M + "." + M + " 1");
    QCOMPARE(edit->getIP(), QString("192.1"));

    edit->setCursorPosition(3);
    typeKeys(edit, ">");
    // From 3, right after "192", Right skips m spaces, the dot and m more spaces: 3 + m + 1 + m =
    // 4 + 2m.
    QCOMPARE(edit->cursorPosition(), 4 + 2 * m);
    typeKeys(edit, "<");
    QCOMPARE(edit->cursorPosition(), 3);

    // A digit that completes a field moves the cursor to the next one.
    edit->setIP("10.5");
    edit->setCursorPosition(2);
    // The 0 turns "10" into "100", which fills the field, so the cursor jumps past both margins to
    // the same 4 + 2m.
    typeKeys(edit, "0");
    QCOMPARE(edit->text(), "100" + M + "." + M + " 5");
    QCOMPARE(edit->cursorPosition(), 4 + 2 * m);
}

void TestQLineEditIP::fontShrinksToFit()
{
    QWidget parent;
    auto *edit = new QLineEditIP(&parent);
    // The width is read before setIPFont and without show(), so it is the default width the editor
    // starts with.
    const int w = edit->width();
    QFont font;
    font.setPointSize(40);
    edit->setIPFont(font);
    const int size = edit->font().pointSize();
    QVERIFY(size < 40);
    QVERIFY(size >= 7);
    const int a = QFontMetrics(edit->font()).horizontalAdvance('.');
    // Sizes are measured in advances of '.' in the chosen font. The check must hold unless
    // shrinking already stopped at the 7-point floor.
    QVERIFY2(12 * a < w - 3 * a || size == 7, qPrintable(QString("w %1 size %2 a %3").arg(w).arg(size).arg(a)));
}

// Whatever width the layout gives, an address of four three-digit octets
// fits (down to 7 points), and the room the editor asks for stays that of
// the font it was given.
void TestQLineEditIP::fontFitsTheWidth()
{
    QWidget parent;
    auto *edit = new QLineEditIP(&parent);
    QFont font;
    font.setPointSize(12);
    edit->setIPFont(font);
    // The hint is taken before the long address and the resizes. Comparing it after each resize
    // shows that sizeHint follows the font that was given, not the shrunk one.
    const QSize hint = edit->sizeHint();
    edit->setIP("888.888.888.888");
    parent.show();
    // room is the width of the style's contents rectangle less 4, computed the same way for the
    // frame as the editor's style computes it.
    const auto room = [edit] {
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
        return edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).width() - 4;
    };
    // The widths shrink to 110 and 90 and then return to 300, so the check after the loop sees the
    // font grow back to the 12 points it was given.
    for (int width : {300, 110, 90, 300}) {
        edit->resize(width, 30);
        const int used = edit->fontMetrics().horizontalAdvance(edit->text());
        QVERIFY2(used <= room() || edit->font().pointSize() == 7,
                 qPrintable(QString("width %1: %2 px in %3, %4 pt").arg(width).arg(used).arg(room()).arg(edit->font().pointSize())));
        QCOMPARE(edit->sizeHint(), hint);
    }
    QCOMPARE(edit->font().pointSize(), 12);
    // At 20 pixels nothing fits, so the font stops at the 7-point floor instead of shrinking
    // further.
    edit->resize(20, 30);
    QCOMPARE(edit->font().pointSize(), 7);
}

QTEST_MAIN(TestQLineEditIP)
#include "tst_qlineeditip.moc"
