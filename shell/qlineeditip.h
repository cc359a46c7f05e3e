#ifndef QLINEEDITIP_H
#define QLINEEDITIP_H

#include <QFont>
#include <QLineEdit>
#include <QString>

class QKeyEvent;
class QResizeEvent;

// A line edit for an IPv4 address. Each octet is shown as a field of three
// characters; the editor keeps that format on every edit and steps the
// cursor over the separators between the fields.
class QLineEditIP : public QLineEdit
{
    Q_OBJECT
public:
    explicit QLineEditIP(QWidget *parent = nullptr);
    ~QLineEditIP() override;

    // Sets the font, shrinking it (not below 7 points) until the address
    // fits, and sizes the blanks around every dot. Whenever the editor is
    // resized afterwards, the font is set again from this one, a point
    // smaller at a time (not below 7 points), until an address of four
    // three-digit octets fits the width.
    void setIPFont(const QFont &font);
    void setIP(const QString &address);
    QString getIP() const;

    // The formatting and cursor rules, usable on their own.
    static QString formatOctet(const QString &part);
    QString formatAddress(const QString &address) const;
    int cursorAfterEdit(const QString &left, const QString &inserted, const QString &right) const;
    int nextCursorStop(const QString &text, int p) const;
    int previousCursorStop(const QString &text, int p) const;

    // The room of the font setIPFont settled on, whatever size the address
    // is shown at: the layout does not follow the fitting.
    QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void showAddress(const QString &address, int cursor);
    void moveCursorClamped(int p);
    void typeDigitAtEnd(const QString &t, QChar d);
    void typeDot(const QString &t);
    void fitFontToWidth();

    QString ipText;
    QString dotMargin;
    // The font setIPFont settled on; until it runs, the font is not fitted.
    QFont settledFont;
    bool fitted = false;
};

#endif // QLINEEDITIP_H
