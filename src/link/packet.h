#pragma once

#include "station/types.h"

// A window that looks at every packet after the main dispatcher: the relay-driver,
// antenna-switch and universal-controller windows.
class IPacketReceiver
{
public:
    virtual ~IPacketReceiver() = default;
    virtual void HandlePacket(const TNetPacket &packet) = 0;
};
