#ifndef RECORDSNAPSHOT_H
#define RECORDSNAPSHOT_H

#include <QByteArray>

// Every input, effect and output record as raw bytes, to compare the whole
// state before and after an operation.
QByteArray recordsSnapshot();

#endif // RECORDSNAPSHOT_H
