/*
 * Gives the pages' level labels and toggle buttons their shared look. A level becomes label text
 * and a font size; an on/off or pre/post flag picks a Qt style sheet and a translated caption for
 * a QToolButton. Every setter leaves a null widget untouched, and each sheet goes through SetSheet
 * so that an unchanged sheet is not applied again.
 */
#include "widgetlooks.h"

#include <QCoreApplication>
#include <QFont>
#include <QLabel>
#include <QToolButton>

#include "alldata.h"

const char WidgetLooks::kSwitchOnSheet[] =
    "QToolButton{    border-radius: 3px;    color:rgb(150,150,150);    border: 1px solid rgb(50,50,50);    "
    "background-color: rgb(41, 83, 41);}QToolButton:hover{    background-color: rgb(49, 100, 49);}"
    "QToolButton:pressed{    background-color: rgb(49, 100, 49);}";
const char WidgetLooks::kSwitchOffSheet[] =
    "QToolButton{    border: 1px solid rgb(50,50,50);    border-radius: 3px;    color: rgb(150,150,150);    "
    "background-color: rgba(83, 26, 26,0);}QToolButton:hover{    border: 1px solid rgb(150,150,150);}"
    "QToolButton:pressed{    border: 1px solid rgb(150,150,150);}";

namespace {
// Pre/post sheets use a 2px radius instead of the switches' 3px. The post-fader sheet is lit green
// like a switch that is on, while the pre-fader sheet has a transparent background.
const char kPreSheet[] =
    "QToolButton{    border-radius: 2px;    border: 1px solid rgb(50,50,50);    color:rgb(150,150,150);    "
    "background-color: rgba(222, 222, 222,0);}QToolButton:hover{    border: 1px solid rgb(150,150,150);}"
    "QToolButton:pressed{    border: 1px solid rgb(150,150,150);}";
const char kPostSheet[] =
    "QToolButton{    border-radius: 2px;    border: 1px solid rgb(50,50,50);    color:rgb(150,150,150);    "
    "background-color: rgb(41, 83, 41);}QToolButton:hover{    background-color: rgb(49, 100, 49);}"
    "QToolButton:pressed{    background-color: rgb(49, 100, 49);}";
} // namespace

void WidgetLooks::SetLevelLabel(QLabel *label, int level)
{
    if (!label)
        return;
    QFont font;
    // Level 0 is shown as minus infinity in a larger 12-point font. Any other level, negative ones
    // included, gets 9-point text from AllData::LevelText.
    if (level == 0) {
        font.setPointSize(12);
        label->setFont(font);
        label->setText(QString::fromUtf8("- \u221E"));
    } else {
        font.setPointSize(9);
        label->setFont(font);
        label->setText(AllData::LevelText(level));
    }
}

void WidgetLooks::SetSheet(QWidget *widget, const QString &sheet)
{
    if (widget && widget->styleSheet() != sheet)
        widget->setStyleSheet(sheet);
}

// Any nonzero on lights the button. The return value is the opposite state as 0 or 1 (on = 5 gives
// 0, on = 0 gives 1), and it is returned even when button is null.
int WidgetLooks::SetEqSwitchStyle(int on, QToolButton *button)
{
    if (on != 0) {
        if (button) {
            SetSheet(button, QLatin1String(kSwitchOnSheet));
            button->setText(QCoreApplication::translate("QLabel", "开"));
        }
        return 0;
    }
    if (button) {
        SetSheet(button, QLatin1String(kSwitchOffSheet));
        button->setText(QCoreApplication::translate("QLabel", "关"));
    }
    return 1;
}

int WidgetLooks::SetSwitchStyle(int on, QToolButton *button)
{
    // Plain switches share the EQ switch's sheets, captions and return value.
    return SetEqSwitchStyle(on, button);
}

void WidgetLooks::SetPrePostStyle(int pre, QToolButton *button)
{
    if (!button)
        return;
    if (pre != 0) {
        SetSheet(button, QLatin1String(kPreSheet));
        button->setText(QCoreApplication::translate("QLabel", "推子前"));
    } else {
        SetSheet(button, QLatin1String(kPostSheet));
        button->setText(QCoreApplication::translate("QLabel", "推子后"));
    }
}
