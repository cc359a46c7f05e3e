/*
 * Concatenates the input, effect and output record arrays, in that order, into one raw byte
 * buffer.
 */
#include "recordsnapshot.h"

#include "globals.h"

QByteArray recordsSnapshot()
{
    QByteArray s;
    s.append(reinterpret_cast<const char *>(inputRecords), sizeof(inputRecords));
    s.append(reinterpret_cast<const char *>(fxRecords), sizeof(fxRecords));
    s.append(reinterpret_cast<const char *>(outputRecords), sizeof(outputRecords));
    return s;
}
