#include "dabout.h"

#include <QTextDocument>
#include <QtMath>

#include "globals.h"
#include "daboutform.h"

DAbout::DAbout(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DAbout)
{
    // Window flags first: changed on a built form, they make the dialog a
    // new window and polish all of its widgets again.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->setupUi(this);
    const QString text = QCoreApplication::translate("QLabel", "版本：") + appVersion + QStringLiteral("\n\n")
                         + QCoreApplication::translate("QLabel", "型号：") + appTitle + QStringLiteral("\n\n")
                         + QCoreApplication::translate("QLabel", "日期：") + buildDate;
    ui->textBrowser->setPlainText(text);
    fitText();
}

// The box keeps its width; its height grows when the three lines with their
// blank lines need more than the form gives them in the current font.
void DAbout::fitText()
{
    QTextBrowser *browser = ui->textBrowser;
    browser->ensurePolished();
    layout()->activate();
    QTextDocument *document = browser->document();
    document->setTextWidth(browser->viewport()->width());
    const int around = height() - browser->viewport()->height();
    const int needed = qCeil(document->size().height()) + around;
    if (needed > height())
        setFixedSize(width(), needed);
}

DAbout::~DAbout()
{
    delete ui;
}
