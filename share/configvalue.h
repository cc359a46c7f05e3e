#ifndef CONFIGVALUE_H
#define CONFIGVALUE_H

#include <QString>

// One text value in the group "config" of an ini settings file.
// ReadConfigValue empties value first; it returns 0 for an empty file or
// key (nothing read), else 1 with the stored text (empty when missing).
int ReadConfigValue(const QString &file, const QString &key, QString &value);
// Returns 0 for an empty file or key (nothing written), else 1.
int WriteConfigValue(const QString &file, const QString &key, const QString &value);

#endif // CONFIGVALUE_H
