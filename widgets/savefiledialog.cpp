#include "savefiledialog.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>

SaveFileDialog::SaveFileDialog(QWidget *parent, const QString &caption, const QString &folder, const QString &filter)
    : QFileDialog(parent, caption, folder, filter)
{
    setAcceptMode(QFileDialog::AcceptSave);
    suffix = QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(filter).captured(1);
    // For a platform's own dialog, which may not go through accept() below.
    setDefaultSuffix(suffix);
}

QString SaveFileDialog::askName(QWidget *parent, const QString &caption, const QString &folder, const QString &filter)
{
    SaveFileDialog dialog(parent, caption, folder, filter);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.chosen.isEmpty() ? dialog.selectedFiles().value(0) : dialog.chosen;
}

void SaveFileDialog::accept()
{
    // Qt's default suffix is not used: Qt adds none to a path with a dot in
    // any folder's name.
    const QString typed = selectedFiles().value(0);
    const QFileInfo info(typed);
    // Only the filter's own extension counts: "gig 12.5" is not a ".5" file.
    const bool hasSuffix = info.fileName().endsWith(QLatin1Char('.') + suffix, Qt::CaseInsensitive);
    if (suffix.isEmpty() || typed.isEmpty() || info.isDir() || hasSuffix) {
        chosen.clear();
        QFileDialog::accept(); // Qt's own checks and question
        return;
    }
    const QString name = typed + QLatin1Char('.') + suffix;
    const QFileInfo target(name);
    // Qt's question in Qt's words; No leaves the dialog open, as there.
    const QString question = QFileDialog::tr("%1 already exists.\nDo you want to replace it?");
    if (target.exists()
        && QMessageBox::warning(this, windowTitle(), question.arg(target.fileName()), QMessageBox::Yes | QMessageBox::No,
                                QMessageBox::No)
               != QMessageBox::Yes)
        return;
    chosen = name;
    QDialog::accept();
}
