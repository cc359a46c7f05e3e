/*
 * Edits an IPv4 address while showing every octet as a three-character field padded with blanks,
 * optionally with extra blanks around each dot. The text the user sees always holds these blanks;
 * getIP and the edit helpers strip them and formatAddress puts them back, so every edit works on
 * the bare address and redraws it. keyPressEvent sends digits, dots, deletions and arrow keys to
 * the typing and cursor helpers, and swallows every other key. setIPFont must run first: it fixes
 * the blanks around the dots and the font that later resizes shrink from.
 */
#include "qlineeditip.h"

#include <QFont>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QKeySequence>
#include <QResizeEvent>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionFrame>

#include <climits>

namespace {

QString withoutBlanks(QString s)
{
    return s.remove(QLatin1Char(' '));
}

bool isSeparator(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('.');
}

// The value of an octet as typed: 0 when it is not a number. A run of digits
// too long for an int is certainly above 255.
int octetValue(const QString &part)
{
    bool ok = false;
    const int v = part.toInt(&ok, 10);
    if (ok)
        return v;
    if (part.isEmpty())
        return 0;
    for (const QChar c : part) {
        if (!c.isDigit())
            return 0;
    }
    return INT_MAX;
}

} // namespace

QLineEditIP::QLineEditIP(QWidget *parent)
    : QLineEdit(parent)
{
}

QLineEditIP::~QLineEditIP() = default;

void QLineEditIP::setIPFont(const QFont &font)
{
    QFont f = font;
    setFont(f);
    // The dot's width stands in for a character's width: the font fits when twelve of them fit in
    // the width left after three dots. The loop stops at 7 points, or at once when the dot has no
    // width.
    for (;;) {
        const int a = fontMetrics().horizontalAdvance(QLatin1Char('.'));
        const int w = width();
        const int r = w - 3 * a;
        const bool fits = 12 * a < r;
        if (fits || f.pointSize() <= 7 || a <= 0) {
            // A font without a visible dot width cannot be measured: no
            // blanks then, rather than a division by zero.
            const int n = a > 0 ? ((r / 4) - 3 * a) / a / 2 : 0;
            if (n > 0)
                dotMargin += QString(n, QLatin1Char(' '));
            settledFont = f;
            fitted = true;
            return;
        }
        f.setPointSize(f.pointSize() - 1);
        setFont(f);
    }
}

void QLineEditIP::fitFontToWidth()
{
    if (!fitted)
        return;
    // The room comes from the style's contents rectangle, so frame and text margins are already
    // taken off.
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const QMargins margins = textMargins();
    // The line edit keeps 2 pixels on either side of its text, and the
    // cursor takes one more.
    const int room = contents.width() - margins.left() - margins.right() - 5;
    // Each resize starts again from the settled font, so a wider editor can show a larger font
    // again, though never one larger than settledFont.
    QFont f = settledFont;
    for (;;) {
        const QFontMetrics metrics(f, this);
        // The widest digit of this font, repeated, gives the widest address four octets can show.
        QChar widest = QLatin1Char('0');
        for (char c = '1'; c <= '9'; ++c) {
            if (metrics.horizontalAdvance(QLatin1Char(c)) > metrics.horizontalAdvance(widest))
                widest = QLatin1Char(c);
        }
        const QString octet(3, widest);
        const QString address = formatAddress(QStringList{octet, octet, octet, octet}.join(QLatin1Char('.')));
        if (metrics.horizontalAdvance(address) <= room || f.pointSize() <= 7)
            break;
        f.setPointSize(f.pointSize() - 1);
    }
    // The font is set only when it changed, so repeated resizes at one size leave the font
    // untouched.
    if (f != font())
        setFont(f);
}

QSize QLineEditIP::sizeHint() const
{
    QSize size = QLineEdit::sizeHint();
    if (!fitted || settledFont == font())
        return size;
    // The line edit's own hint is 17 'x' wide and a line high in its font.
    const QFontMetrics settled(settledFont, this);
    const QFontMetrics shown = fontMetrics();
    size.rwidth() += 17 * (settled.horizontalAdvance(QLatin1Char('x')) - shown.horizontalAdvance(QLatin1Char('x')));
    size.rheight() += qMax(settled.height(), 14) - qMax(shown.height(), 14);
    return size;
}

void QLineEditIP::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    fitFontToWidth();
}

void QLineEditIP::setIP(const QString &address)
{
    setText(formatAddress(address));
}

QString QLineEditIP::getIP() const
{
    return withoutBlanks(text());
}

QString QLineEditIP::formatOctet(const QString &part)
{
    // Values above 255, overflowing runs included, are shown as "255".
    if (octetValue(part) > 255)
        return QStringLiteral("255");
    const int len = part.length();
    // A field longer than three characters loses leading zeros until three are left, so "00012"
    // becomes "012".
    if (len > 3) {
        int drop = 0;
        while (len - drop > 3 && part.at(drop) == QLatin1Char('0'))
            ++drop;
        return part.mid(drop);
    }
    // Shorter fields are padded to three characters: "12" becomes "12 " and "5" becomes " 5 ".
    if (len == 3)
        return part;
    if (len == 2)
        return part + QLatin1Char(' ');
    if (len == 1)
        return QLatin1Char(' ') + part + QLatin1Char(' ');
    return QString();
}

QString QLineEditIP::formatAddress(const QString &address) const
{
    if (address.isEmpty())
        return QString();
    // Only the first four octets are shown; further parts are dropped.
    const QStringList parts = address.split(QLatin1Char('.'));
    QString result;
    QString first = formatOctet(parts.at(0));
    if (!first.isEmpty()) {
        // The first field has no blank in front of it, so "5" at the start is shown as "5 ".
        if (first.startsWith(QLatin1Char(' ')))
            first.remove(0, 1);
        result += first;
    }
    for (int i = 1; i < parts.size() && i < 4; ++i)
        result += dotMargin + QLatin1Char('.') + dotMargin + formatOctet(parts.at(i));
    // Only one trailing blank is cut, so a last one-digit octet " 5 " ends as " 5".
    if (result.endsWith(QLatin1Char(' ')))
        result.chop(1);
    return result;
}

int QLineEditIP::cursorAfterEdit(const QString &left, const QString &inserted, const QString &right) const
{
    // Rebuilds the display of the fields left of the edit point to find where the cursor lands in
    // the redrawn text.
    if (left.isEmpty())
        return 1;
    const QStringList parts = left.split(QLatin1Char('.'));
    const int complete = parts.size() - 1;
    QString prefix;
    for (int i = 0; i < complete && i < 4; ++i) {
        QString field = formatOctet(parts.at(i));
        if (i == 0 && field.startsWith(QLatin1Char(' ')))
            field.remove(0, 1);
        prefix += field;
        if (i < 3)
            prefix += dotMargin + QLatin1Char('.') + dotMargin;
    }
    // n counts the typed characters of the field being edited, the inserted ones included.
    const int n = (parts.last() + inserted).length();
    // A field that has reached three characters jumps the cursor past its dot and the blanks
    // around it. Example with no dot blanks: left "192.16", inserted "8", right ".1.5" give 4 + 4
    // = 8, the start of the third field in "192.168. 1 . 5".
    if (right.startsWith(QLatin1Char('.')) && n >= 3)
        return prefix.length() + 4 + 2 * dotMargin.length();
    // A one-digit field after the first is shown as " d ", so the cursor goes 2 past the field's
    // start.
    return prefix.length() + (n == 1 ? 2 : n);
}

int QLineEditIP::nextCursorStop(const QString &text, int p) const
{
    const int len = text.length();
    p = qBound(0, p, len);
    bool dotPassed = false;
    // Blanks up to and including the dot are stepped over. The first separator after the dot is a
    // dot blank or the next field's leading blank, and the cursor lands past the dot blanks, at
    // the start of that field.
    for (int idx = p; idx < len; ++idx) {
        const QChar c = text.at(idx);
        // Anything but a separator is a place to stop, also a character
        // that an address should not hold (the settings file may have one).
        if (!isSeparator(c))
            return idx;
        if (!dotPassed) {
            if (idx == len - 1)
                return len;
            if (c == QLatin1Char('.'))
                dotPassed = true;
            continue;
        }
        return qMin(idx + dotMargin.length(), len);
    }
    return len;
}

int QLineEditIP::previousCursorStop(const QString &text, int p) const
{
    p = qBound(0, p, text.length());
    bool dotPassed = false;
    // Mirror of nextCursorStop: the cursor lands right after the previous field's three
    // characters, before the blanks ahead of its dot.
    for (int i = 1; p - i >= 0; ++i) {
        const int idx = p - i;
        const QChar c = text.at(idx);
        if (!isSeparator(c))
            return idx + 1;
        if (!dotPassed) {
            if (idx == 0)
                return 0;
            if (c == QLatin1Char('.'))
                dotPassed = true;
            continue;
        }
        return qMax(p - (i - 1 + dotMargin.length()), 0);
    }
    return 0;
}

void QLineEditIP::showAddress(const QString &address, int cursor)
{
    setText(formatAddress(address));
    moveCursorClamped(cursor);
}

void QLineEditIP::moveCursorClamped(int p)
{
    setCursorPosition(qBound(0, p, text().length()));
}

void QLineEditIP::typeDigitAtEnd(const QString &t, QChar d)
{
    // k > 0: the address already has a dot. The typed digit starts a new field when the current
    // one is full or would pass 255 and fewer than three dots exist. Example: "192.25" and '9'
    // give "192.25.9"; "192.16" and '8' give "192.168".
    const int k = t.lastIndexOf(QLatin1Char('.'));
    const QString c = k >= 0 ? t.mid(k + 1) : t;
    const bool roomForDot = t.count(QLatin1Char('.')) < 3;
    const QString dot = QStringLiteral(".");
    QString next;
    if (k > 0) {
        if (octetValue(c + d) < 256)
            next = (c.length() >= 3 && roomForDot) ? t + dot + d : t + d;
        else
            next = roomForDot ? t + dot + d : t + d;
    } else {
        if (octetValue(t + d) < 256)
            next = c.length() < 3 ? t + d : t + dot + d;
        else
            next = t + dot + d;
    }
    // INT_MAX puts the cursor at the end, after moveCursorClamped bounds it.
    showAddress(next, INT_MAX);
}

void QLineEditIP::typeDot(const QString &t)
{
    // Empty fields before the new dot become "0", so "10." gives "10.0."; an empty address stays
    // empty.
    const QStringList parts = t.split(QLatin1Char('.'));
    QString next;
    for (int i = 0; i < parts.size(); ++i) {
        const QString &part = parts.at(i);
        if (part.isEmpty()) {
            if (i == 0)
                continue;
            next += QLatin1Char('0');
        } else {
            next += part;
        }
        next += QLatin1Char('.');
    }
    showAddress(next, INT_MAX);
}

void QLineEditIP::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Return, Enter and Escape belong to the dialog (OK and Cancel).
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        event->ignore();
        return;
    default:
        break;
    }
    // Every other key is handled here.
    event->accept();
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
        return;
    }

    const QString shown = text();
    const int len = shown.length();
    const int p = qBound(0, cursorPosition(), len);
    const bool selected = hasSelectedText();
    // ipText holds the selection, or the whole text when nothing is selected.
    ipText = selected ? selectedText() : shown;
    // A selection that is only one dot is not edited, so separators cannot be removed on their
    // own.
    const bool editableSelection = selected && ipText != QLatin1String(".");
    const int key = event->key();
    // Only Ctrl, Alt and Meta count, so keypad digits with their keypad modifier still type.
    const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);

    // Replaces `count` characters of the shown text at `start` by `inserted`
    // and shows the result in the display format.
    auto edit = [&](int start, int count, const QString &inserted) {
        start = qBound(0, start, len);
        const QString left = withoutBlanks(shown.left(start));
        const QString right = withoutBlanks(shown.mid(start + count));
        showAddress(left + inserted + right, cursorAfterEdit(left, inserted, right));
    };

    if (key >= Qt::Key_0 && key <= Qt::Key_9 && mods == Qt::NoModifier) {
        const QChar d(QLatin1Char(char('0' + (key - Qt::Key_0))));
        if (selected) {
            if (editableSelection)
                edit(selectionStart(), ipText.length(), QString(d));
        } else if (p >= len) {
            // Typing at the end goes through typeDigitAtEnd, which may open a new field; typing
            // elsewhere only inserts the digit.
            typeDigitAtEnd(withoutBlanks(shown), d);
        } else {
            edit(p, 0, QString(d));
        }
        return;
    }

    switch (key) {
    case Qt::Key_Period:
        // A dot is typed only at the end and while fewer than three exist; anywhere else it is
        // dropped.
        if (mods == Qt::NoModifier && p >= len && withoutBlanks(shown).count(QLatin1Char('.')) < 3)
            typeDot(withoutBlanks(shown));
        return;
    case Qt::Key_Backspace:
        if (selected) {
            if (editableSelection)
                edit(selectionStart(), ipText.length(), QString());
        } else if (p > 0 && !isSeparator(shown.at(p - 1))) {
            QLineEdit::keyPressEvent(event);
        }
        return;
    case Qt::Key_Delete:
        if (selected) {
            if (editableSelection)
                edit(selectionStart(), ipText.length(), QString());
        } else if (p < len && !isSeparator(shown.at(p))) {
            QLineEdit::keyPressEvent(event);
        }
        return;
    case Qt::Key_Left:
        // Arrow keys step over blanks and dots in one move only when the cursor stands next to
        // one.
        if (p >= 2 && isSeparator(shown.at(p - 1)))
            moveCursorClamped(previousCursorStop(shown, p));
        else
            QLineEdit::keyPressEvent(event);
        return;
    case Qt::Key_Right:
        if (p < len && isSeparator(shown.at(p)))
            moveCursorClamped(nextCursorStop(shown, p));
        else
            QLineEdit::keyPressEvent(event);
        return;
    // Every other key, paste and cut included, is accepted and does nothing.
    default:
        return;
    }
}
