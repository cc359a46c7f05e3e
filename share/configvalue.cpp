/*
 * Each call opens its own QSettings on the file, so nothing is kept between calls.
 */
#include "configvalue.h"

#include <QSettings>

int ReadConfigValue(const QString &file, const QString &key, QString &value)
{
    value.clear();
    if (file.isEmpty() || key.isEmpty())
        return 0;
    QSettings settings(file, QSettings::IniFormat);
    // The path "config/" plus key reaches the same entry that WriteConfigValue sets inside
    // beginGroup.
    value = settings.value(QStringLiteral("config/") + key).toString();
    return 1;
}

int WriteConfigValue(const QString &file, const QString &key, const QString &value)
{
    if (file.isEmpty() || key.isEmpty())
        return 0;
    QSettings settings(file, QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("config"));
    settings.setValue(key, value);
    settings.endGroup();
    // The value is written to the file before 1 is returned.
    settings.sync();
    return 1;
}
