#pragma once

#include <QByteArray>

#include <cstdint>

inline constexpr uint8_t BroadcastAddress = 0xFA;
inline constexpr uint8_t NoReply = 0;

// One command to a device: where it goes, what it is, its data bytes and the reply code it
// awaits (NoReply for none).
struct DeviceCommand
{
    uint8_t Address = 0;
    uint8_t Cmd = 0;
    QByteArray Data;
    uint8_t Reply = NoReply;

    bool operator==(const DeviceCommand &) const = default;
};

// The one way to send a framed command to a device.
class IPacketSender
{
public:
    virtual ~IPacketSender() = default;
    // Writes the frame and, when a reply is awaited, waits for it with retries. False once a
    // fourth write was needed (or the send failed).
    virtual bool SendPacket(const DeviceCommand &command) = 0;
};
