/*
 * Builds outgoing command frames and decodes the lines devices send back. BuildFrame writes "[R",
 * the address, "T", the command, "H" and the data as upper-case hex pairs, then "]\r". DecodeFrame
 * checks each marker at its fixed position before reading the field after it, and returns nothing
 * at the first check that fails. Every byte passes through byteAt and HexPairToByte, which read
 * any character that is not a digit as 0.
 */
#include "link/frame.h"

namespace {

constexpr char UpperHexDigits[] = "0123456789ABCDEF";

void appendHexByte(QByteArray &text, uint8_t value)
{
    // High nibble first, so 0x3C is written as "3C".
    text.append(UpperHexDigits[value >> 4]);
    text.append(UpperHexDigits[value & 0x0F]);
}

bool isUpperHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

// Positions of the received frame, counted from 0.
constexpr qsizetype CmdMarker = 1;
constexpr qsizetype AddressMarker = 4;
constexpr qsizetype ChannelMarker = 9;
constexpr qsizetype DataMarker = 12;
constexpr qsizetype FirstDataDigit = 13;

// A missing second digit counts as 0: an 8-character line has no last digit of its source.
uint8_t byteAt(QByteArrayView line, qsizetype position)
{
    const char low = position + 1 < line.size() ? line[position + 1] : '0';
    return HexPairToByte(line[position], low);
}

} // namespace

QByteArray BuildFrame(const DeviceCommand &command)
{
    QByteArray frame;
    // Ten fixed characters: "[R", two address digits, "T", two command digits, "H" and "]\r". Each
    // data byte adds two more.
    frame.reserve(10 + 2 * command.Data.size());
    frame.append("[R");
    appendHexByte(frame, command.Address);
    frame.append('T');
    appendHexByte(frame, command.Cmd);
    frame.append('H');
    for (const char byte : command.Data)
        appendHexByte(frame, static_cast<uint8_t>(byte));
    frame.append("]\r");
    return frame;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 0;
}

uint8_t HexPairToByte(char high, char low)
{
    return static_cast<uint8_t>(HexDigit(high) * 16 + HexDigit(low));
}

std::optional<TNetPacket> DecodeFrame(QByteArrayView line)
{
    const qsizetype length = line.size();
    TNetPacket packet;
    if (length < 4 || line[CmdMarker] != 'T')
        return std::nullopt;
    packet.Cmd = byteAt(line, CmdMarker + 1);
    if (length < 8 || line[AddressMarker] != 'R')
        return std::nullopt;
    packet.Dest = byteAt(line, AddressMarker + 1);
    packet.Source = byteAt(line, AddressMarker + 3);
    if (length < 12 || line[ChannelMarker] != 'H')
        return std::nullopt;
    packet.Chan = byteAt(line, ChannelMarker + 1);
    if (length < 13 || line[DataMarker] != 'M')
        return std::nullopt;
    // The loop stops once fewer than two characters remain, so the closing character is never read
    // as a high digit. In "[T05R0109H00M1A2B]" (18 characters), the pairs at 13 and 15 give 0x1A
    // and 0x2B, and position 17 ends the loop.
    for (qsizetype position = FirstDataDigit;
         position < length - 1 && isUpperHexDigit(line[position]); position += 2)
        packet.Data.append(static_cast<char>(byteAt(line, position)));
    return packet;
}
