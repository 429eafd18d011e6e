/*
 * Holds references to the station and the packet sender; as shown, HandleReport accepts no packet
 * and Tick does no work.
 */
#include "station/panels.h"

#include "link/packetsender.h"
#include "station/station.h"

ControllerPanels::ControllerPanels(Station &station, IPacketSender &sender)
    : m_station(station)
    , m_sender(sender)
{ }

bool ControllerPanels::HandleReport(const TNetPacket &)
{
    return false;
}

void ControllerPanels::Tick() { }
