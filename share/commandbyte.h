#ifndef COMMANDBYTE_H
#define COMMANDBYTE_H

// The fixed commands: the byte stands in the channel position of a frame
// built with ParamType::Command. Usable as ints, like ParamType.
namespace CommandByte {
enum Byte : int {
    Connect = '0',      // value 0x7F connect, 0x00 disconnect
    DataRequest = '1',  // value 0xFF: send the full data dump
    StoreScene = '3',   // value: scene number
    RecallScene = '4',  // value: scene number
    DataReceived = '9', // value 0x7F: the dump was applied
    Copy = 'A',         // value: target index
    EqReset = 'C'       // value: the channel whose EQ is reset
};
} // namespace CommandByte

#endif // COMMANDBYTE_H
