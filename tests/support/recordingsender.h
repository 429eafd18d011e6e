#pragma once

// An IPacketSender that records every command. A test can answer an awaited reply from
// onSend, as the real wait would: the answer is dispatched before SendPacket returns.

#include "link/packetsender.h"

#include <QList>

#include <functional>

class RecordingSender : public IPacketSender
{
public:
    bool SendPacket(const DeviceCommand &command) override
    {
        sent.append(command);
        if (onSend)
            onSend(command);
        return true;
    }

    QList<DeviceCommand> sent;
    std::function<void(const DeviceCommand &)> onSend;
};
