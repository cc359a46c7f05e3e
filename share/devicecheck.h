#ifndef DEVICECHECK_H
#define DEVICECHECK_H

// Device-check constants shared by the link, the receive parser and the
// stand-in mixer used by the tests.
namespace DeviceCheck {
// Written by the program right after the link opens.
constexpr unsigned char kProbe[2] = {0xA5, 0x5A};
// The mixer's answer: the identification byte, then one of two variant bytes.
constexpr unsigned char kIdentByte = 0x57;
constexpr unsigned char kVariant0 = 0x30; // deviceVariant 0: 3444-byte dump
constexpr unsigned char kVariant1 = 0x31; // deviceVariant 1: 3540-byte dump
// The mixer's identity query, and the answer: ident byte, then the variant.
constexpr unsigned char kDeviceQuery[3] = {0xA5, 0x3F, 0x5A};
} // namespace DeviceCheck

#endif // DEVICECHECK_H
