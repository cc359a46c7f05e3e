/*
 * Character codes that name the link's commands, such as connecting, scenes and copying.
 */
#ifndef COMMANDBYTE_H
#define COMMANDBYTE_H
namespace CommandByte {
enum Byte : int { Connect = '0', DataRequest = '1', StoreScene = '3', RecallScene = '4',
                  DataReceived = '9', Copy = 'A', EqReset = 'C' };
}
#endif
