#ifndef BYTELIST_H
#define BYTELIST_H

#include <QByteArray>

#include <initializer_list>

// The bytes of a frame or pattern written as a list of numbers: {0x65, 0x82, 5, 0x14}.
QByteArray byteList(std::initializer_list<int> values);

#endif // BYTELIST_H
