/*
 * Reads and writes string values in the config group of an INI file. Both functions return 0 for
 * an empty file or key and 1 otherwise, and a missing key is read as an empty string.
 */
#include <QSettings>
#include <QString>
int ReadConfigValue(const QString &file, const QString &key, QString &value)
{
    value.clear();
    if (file.isEmpty() || key.isEmpty()) return 0;
    QSettings s(file, QSettings::IniFormat);
    value = s.value("config/" + key).toString();
    return 1;
}
int WriteConfigValue(const QString &file, const QString &key, const QString &value)
{
    if (file.isEmpty() || key.isEmpty()) return 0;
    QSettings s(file, QSettings::IniFormat);
    s.beginGroup("config"); s.setValue(key, value); s.endGroup();
    return 1;
}
