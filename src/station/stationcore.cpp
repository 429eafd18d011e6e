#include "station/stationcore.h"

#include "station/dialogs.h"
#include "station/display.h"
#include "station/station.h"
#include "station/stationsettings.h"

namespace {

// A slot past every cycle: the next tick begins a new cycle at slot 0.
constexpr int RestartSlot = 50;

// Until the dialog windows exist, nothing can ask: packets are dropped and the operator's input
// waits for the event loop. Should anything ask all the same, it is told no.
class UnattachedDialogs final : public IDialogs
{
public:
    void ShowError(const QString &) override { }
    int Ask(const QString &, const QString &) override { return mrNo; }
    void ShowNotice(const QString &) override { }
    int AskName(const QString &, const QString &, QString *) override { return mrCancel; }
};

IDialogs &NoDialogs()
{
    static UnattachedDialogs dialogs;
    return dialogs;
}

} // namespace

StationCore::StationCore(
    Station &station, IPacketSender &sender, IMainView &view, ControllerPanels &panels)
    : m_station(station)
    , m_sender(sender)
    , m_view(view)
    , m_dialogs(&NoDialogs())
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

void StationCore::Start()
{
    RedrawSettings();
    RadioTap(1);
}

void StationCore::ReloadSettings()
{
    LoadSettings(m_station);
    // A radio re-targeted in the menu must not keep its old switch.
    m_station.CurrentSwitch = m_station.targetSwitch(m_station.CurrentRadio);
    UpdateGroupCaptions(m_station);
    RedrawSettings();
}

void StationCore::RedrawSettings()
{
    m_view.ShowSettings();
    ShowMonitorSwitch();
    ShowAntennaNames(m_station.CurrentSwitch);
    RefreshDisplay();
}

void StationCore::RestartPoll()
{
    m_station.PollHoldoff = 0;
    m_pollSlot = RestartSlot;
}
