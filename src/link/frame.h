#pragma once

// The text frames of the device line. A command goes out as "[R" dest "T" cmd "H" data "]" CR;
// a device answers "[T" cmd "R" dest source "H" chan "M" data "]" CR. Every field is pairs of
// hexadecimal digits, most significant first.

#include "link/devices.h"
#include "link/packet.h"
#include "link/packetsender.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

// The whole line for a command, CR included, digits in upper case.
QByteArray BuildFrame(const DeviceCommand &command);

// '0'-'9' and 'A'-'F' give their value; every other character, lower case included, gives 0.
int HexDigit(char c);
uint8_t HexPairToByte(char high, char low);

// One received line (without its CR) as a packet, or nothing when a marker or a field is
// missing. The first character and the closing one are not checked; the data ends at the
// first pair that does not start with an upper-case digit or at the last character.
std::optional<TNetPacket> DecodeFrame(QByteArrayView line);
