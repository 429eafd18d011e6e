#pragma once

// What the link delivers: one message from a device, or the link-state message the link
// makes itself, and the receivers that look at every one of them.

#include <QByteArray>

#include <cstdint>

// One message received from a device, or the link-state message the link makes itself.
struct TNetPacket
{
    uint8_t Cmd = 0;
    uint8_t Dest = 0;
    uint8_t Source = 0; // high five bits: device class, low three bits: unit number
    uint8_t Chan = 0;
    QByteArray Data;

    int unit() const { return Source & 7; }
    int deviceClass() const { return Source & 0xF8; }
    // Data byte i (0-based) as an unsigned value; callers check the length first.
    uint8_t byte(int i) const { return static_cast<uint8_t>(Data.at(i)); }
};

enum TLinkState : uint8_t { lsDisconnected = 0, lsConnecting, lsUpdating, lsConnected };

// The station core, and after it the relay-driver, antenna-switch and universal-controller
// models, each of which looks at every packet.
class IPacketReceiver
{
public:
    virtual ~IPacketReceiver() = default;
    virtual void HandlePacket(const TNetPacket &packet) = 0;
};
