#ifndef TABLETRANSLATOR_H
#define TABLETRANSLATOR_H

#include <QHash>
#include <QString>
#include <QTranslator>

// A translator from a table of (context, source) pairs, so tests can check
// which context and source text a widget asks for.
class TableTranslator : public QTranslator
{
public:
    void add(const char *context, const QString &source, const QString &translation);
    bool isEmpty() const override;
    QString translate(const char *context, const char *sourceText,
                      const char *disambiguation = nullptr, int n = -1) const override;

private:
    QHash<QString, QString> table;
};

#endif // TABLETRANSLATOR_H
