/*
 * Appends each int as one byte, cut to char, in list order.
 */
#include "bytelist.h"

QByteArray byteList(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v));
    return b;
}
