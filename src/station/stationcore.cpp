#include "station/stationcore.h"

#include "station/display.h"
#include "station/station.h"

namespace {

// A slot past every cycle: the next tick begins a new cycle at slot 0.
constexpr int RestartSlot = 50;

} // namespace

StationCore::StationCore(Station &station, IPacketSender &sender, IMainView &view,
    IDialogs &dialogs, ControllerPanels &panels)
    : m_station(station)
    , m_sender(sender)
    , m_view(view)
    , m_dialogs(dialogs)
    , m_panels(panels)
{ }

bool StationCore::IsControlled(int radio) const
{
    return IsRadio(radio) && m_station.RadioSet[radio];
}

void StationCore::RefreshDisplay()
{
    m_view.ShowRefresh(::RefreshDisplay(m_station, m_panels));
}

void StationCore::RestartPoll()
{
    m_station.PollHoldoff = 0;
    m_station.PollSlot = RestartSlot;
}
