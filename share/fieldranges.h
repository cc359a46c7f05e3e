#ifndef FIELDRANGES_H
#define FIELDRANGES_H

#include "records.h"

// Which values the record fields with enumerated values may hold: the
// on/off bytes, the cut filter types, the band shapes, the effect
// algorithms and type choices, and Q, which is never 0. Continuous values
// (levels, gains, frequencies, times, sends) are not listed: a control
// clamps them, and a mixer must not be refused for a value that is merely
// unusual. Data from the mixer and from files is checked against this
// table before any of it is used: a dump that lost or gained a byte
// shifts every later field, and these fields show it at once.
class FieldRanges
{
public:
    enum class Record { Input, Fx, Output };

    // Whether value may stand in the field at byte offset 'offset' of a
    // record of this kind. Fields the table does not list take any value.
    static bool allows(Record kind, int offset, int value);
    // The same for a field of one of the global record arrays, found by
    // its address; any other address (a global setting) takes any value.
    static bool allowsAt(const void *field, int value);
    // Whether every listed field of a whole record holds an allowed value.
    static bool allows(const FxRecord &record);

private:
    FieldRanges() = delete;
};

#endif // FIELDRANGES_H
