/*
 * Declares reading and writing of single config values in INI files.
 */
#ifndef CONFIGVALUE_H
#define CONFIGVALUE_H
#include <QString>
int ReadConfigValue(const QString &file, const QString &key, QString &value);
int WriteConfigValue(const QString &file, const QString &key, const QString &value);
#endif
