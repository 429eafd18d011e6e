#pragma once

// A dispatcher that keeps every packet it is handed, and can run a test's hook on each.

#include "link/packet.h"

#include <QList>

#include <functional>

class PacketRecorder : public IPacketReceiver
{
public:
    void HandlePacket(const TNetPacket &packet) override
    {
        packets.append(packet);
        if (onPacket)
            onPacket(packet);
    }

    // The packets with this command code.
    QList<TNetPacket> withCmd(int cmd) const
    {
        QList<TNetPacket> found;
        for (const TNetPacket &packet : packets)
            if (packet.Cmd == cmd)
                found.append(packet);
        return found;
    }

    QList<TNetPacket> packets;
    std::function<void(const TNetPacket &)> onPacket;
};
