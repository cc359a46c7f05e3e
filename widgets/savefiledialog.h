#ifndef SAVEFILEDIALOG_H
#define SAVEFILEDIALOG_H

#include <QFileDialog>
#include <QString>

// The file dialog of an export. A name chosen without the filter's extension
// ("Files(*.ext)", in any case) gets it, so that the import dialog's filter
// shows the file, and the question whether to replace a file asks about
// that name.
class SaveFileDialog : public QFileDialog
{
public:
    SaveFileDialog(QWidget *parent, const QString &caption, const QString &folder, const QString &filter);

    // The name to write to; empty when cancelled.
    static QString askName(QWidget *parent, const QString &caption, const QString &folder, const QString &filter);

protected:
    void accept() override;

private:
    QString suffix;
    QString chosen; // set when accept() added the suffix
};

#endif // SAVEFILEDIALOG_H
