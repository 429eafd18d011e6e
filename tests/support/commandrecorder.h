#pragma once

// An IPacketSender that keeps every command it is given and, like the real wait for a reply,
// can let a device answer inside the send.

#include "link/packetsender.h"

#include <QList>

#include <functional>

class CommandRecorder : public IPacketSender
{
public:
    bool SendPacket(const DeviceCommand &command) override
    {
        Sent.append(command);
        if (Answer)
            Answer(command);
        return true;
    }

    QList<DeviceCommand> Sent;
    // Runs inside SendPacket with the command just sent.
    std::function<void(const DeviceCommand &)> Answer;
};
