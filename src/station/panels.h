#pragma once

// The seven controller panels of the main window: what a press sends, how a controller's
// state report changes the station, and the panels' time-outs.

#include "station/types.h"

struct Station;
class IPacketSender;

class ControllerPanels
{
public:
    ControllerPanels(Station &station, IPacketSender &sender);

    // A four-square ($41), stack ($45), dual-verticals ($49) or loop ($4B) report. False when
    // the packet is none of these.
    bool HandleReport(const TNetPacket &packet);
    // One main tick of the panels' time-outs.
    void Tick();

private:
    Station &m_station;
    IPacketSender &m_sender;
};
