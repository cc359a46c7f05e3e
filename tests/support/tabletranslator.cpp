/*
 * Keeps translations in a hash keyed by context and source joined by a NUL, so add and translate
 * build one key; a pair never added translates to an empty string.
 */
#include "tabletranslator.h"

static QString keyOf(const char *context, const QString &source)
{
    return QString::fromUtf8(context) + QChar(0) + source;
}

void TableTranslator::add(const char *context, const QString &source, const QString &translation)
{
    table.insert(keyOf(context, source), translation);
}

bool TableTranslator::isEmpty() const
{
    return table.isEmpty();
}

QString TableTranslator::translate(const char *context, const char *sourceText,
                                   const char *, int) const
{
    return table.value(keyOf(context, QString::fromUtf8(sourceText)));
}
