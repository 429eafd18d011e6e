// The antenna buttons and lamps, multi-select, RX antennas, presets and the relay lamps.

#include "link/commands.h"
#include "link/packetsender.h"
#include "station/bytes.h"
#include "station/dialogs.h"
#include "station/station.h"
#include "station/stationcore.h"
#include "station/stationmessages.h"
#include "station/stationsettings.h"

#include <array>
#include <optional>

namespace {

constexpr int RelayDriverCount = 4;
constexpr uint32_t ColorLampSelected = 0x008000;

MainButton AntennaGroup(int group)
{
    return group == 2 ? MainButton::Antenna2 : MainButton::Antenna1;
}

} // namespace

void StationCore::AntennaPress()
{
    m_station.HoldTicks = HoldTicksArmed;
}

void StationCore::AntennaTap(int tag)
{
    const bool group2 = (tag & Group2Tag) != 0;
    if (m_station.DualMode)
        SelectRadio(group2 ? 2 : 1);
    const int r = m_station.CurrentRadio;
    if (!IsRadio(r))
        return;
    TRadioData &radio = m_station.Radios[r];
    const uint8_t bit = static_cast<uint8_t>(tag & 0xFF);
    const int band = radio.Band;
    if (!m_station.MacroMode) {
        radio.Auto = false;
        ShowAutoButton();
    }
    SelectionByTap(radio, bit);

    if (m_station.MacroMode) {
        if (IsBand(band)) {
            if (!m_station.MultiSelect)
                radio.BandSel[band] = radio.SelNum;
            radio.BandMask[band] = radio.SelMask;
        }
    } else if (m_station.HoldTicks == 0 && group2) {
        if (RenameAntenna(BitMaskToIndex(bit)))
            return;
    } else {
        SendAntennaSelect(r); // a switch gets the selection with the poll
    }
    RefreshDisplay();
    RestartPoll();
}

// Under multi-select a tap toggles its antenna, but the last one stays selected.
void StationCore::SelectionByTap(TRadioData &radio, uint8_t bit) const
{
    if (!m_station.MultiSelect) {
        radio.SelMask = bit;
        radio.SelNum = static_cast<uint16_t>(BitMaskToIndex(bit));
    } else if (!(radio.SelMask & bit)) {
        radio.SelMask |= bit;
    } else if (CountSetBits(radio.SelMask & 0xFF) > 1) {
        radio.SelMask &= ~bit;
    }
}

// True when the name was stored and the settings reloaded, which ends the tap.
bool StationCore::RenameAntenna(int antenna)
{
    const int sw = m_station.CurrentSwitch;
    if (!IsSwitchNumber(sw))
        return false;
    const QString prompt = QStringLiteral("switch #%1 - Antenna #%2").arg(sw).arg(antenna);
    // In Dual mode the held button may show another radio's switch: the entry starts from
    // what the operator sees on it.
    const QString shown = m_station.antennaName(m_namesShownFor, antenna);
    QString entry;
    if (m_dialogs->AskName(prompt, shown, &entry) != mrOk)
        return false;
    QString message;
    SaveAntennaName(m_station, sw, antenna, entry, &message);
    if (!message.isEmpty())
        m_dialogs->ShowError(message);
    LoadSettings(m_station);
    RedrawSettings();
    return true;
}

// An address from a switch or unit number outside 1..7 would reach another kind of device:
// nothing is sent then.
void StationCore::SendAntennaSelect(int r)
{
    if (!IsRadio(r))
        return;
    const TDevice target = m_station.TargetDevices[r];
    // An LN-8 or KV-8 is sent the selection only while it reports for this radio.
    if ((target.DevType == dtLN8 && !m_station.LN8.Present[r])
        || (target.DevType == dtKV8 && !m_station.KV8.Present[r]))
        return;
    if (const auto command = AntennaSelectCommand(target, r, m_station.Radios[r].SelMask))
        m_sender.SendPacket(*command);
}

void StationCore::MultiSelectTap()
{
    if (m_station.targetDevice(m_station.CurrentRadio).DevType == dtTQ28) {
        m_dialogs->ShowError(StationMessages::MultiSelectOnTQ28);
        return;
    }
    m_station.MultiSelect = !m_station.MultiSelect;
    m_view.SetLook(MainButton::MultiSelect, 0, m_station.MultiSelect ? GradientRed : GradientGrey);
}

// A preset is the radio's RX choice too; its button stays lit until the program ends.
void StationCore::RxAntennaTap(MainButton set, int number)
{
    TRadioData *radio = m_station.currentRadioData();
    if (!radio || !IsAntenna(number))
        return;
    radio->RxAnt = static_cast<uint16_t>(number);
    m_view.SetLook(set, number, GradientYellow);
    ShowRxAntenna();
    m_station.PollHoldoff = 0;
}

void StationCore::ShowRxAntenna()
{
    for (int i = 1; i <= AntennaCount; ++i)
        m_view.SetLook(MainButton::RxAntenna, i, GradientGrey);
    if (const TRadioData *radio = m_station.currentRadioData(); radio && IsAntenna(radio->RxAnt))
        m_view.SetLook(MainButton::RxAntenna, radio->RxAnt, GradientYellow);
}

void StationCore::PresetsTap()
{
    m_presetPanelVisible = !m_presetPanelVisible;
    m_view.ShowPresetPanel(m_presetPanelVisible);
    m_view.SetLook(MainButton::Presets, 0, m_presetPanelVisible ? GradientBlue : GradientGrey);
}

void StationCore::RelayAddrTap()
{
    if (m_ledStrip == LedStrip::Relays) {
        const int next = m_station.CurrentRelay + 1;
        m_station.CurrentRelay = next >= 1 && next <= RelayDriverCount ? next : 1;
        ShowRelayAddr();
    }
    m_ledStrip = LedStrip::Relays;
    m_view.ShowLedStrip(m_ledStrip);
    m_view.SetLook(MainButton::SwitchAddr, 0, GradientGrey);
    m_view.SetLook(MainButton::RelayAddr, 0, GradientBlue);
    ShowRelayLeds();
}

void StationCore::ShowRelayAddr()
{
    m_view.SetCaption(
        MainButton::RelayAddr, 0, QStringLiteral("JW-16 #%1").arg(m_station.CurrentRelay));
}

void StationCore::ShowRelayLeds()
{
    const int unit = m_station.CurrentRelay;
    if (unit < 1 || unit > RelayDriverCount)
        return;
    for (int k = 1; k <= RelayCount; ++k) {
        const bool on = m_station.RelayState[unit] & (1u << (k - 1));
        m_view.SetLamp(MainLamp::Relay, k, on ? ColorYellow : ColorLampOff);
    }
}

void StationCore::ResetAntennaButtons(int group)
{
    if (group != 1 && group != 2)
        return;
    for (int a = 1; a <= AntennaCount; ++a)
        m_view.SetLook(AntennaGroup(group), a, GradientGrey);
}

// The final look of every antenna button and lamp a switch state decides, worked out before any
// of them is touched: a report that repeats the state shown then changes, and repaints, nothing.
struct TSwitchPicture
{
    std::array<std::array<std::optional<TGradient>, AntennaCount + 1>, 3> Looks {}; // group 1..2
    std::array<std::optional<uint32_t>, AntennaCount + 1> Lamps {};

    void resetGroup(int group) { Looks[group].fill(GradientGrey); }
};

void StationCore::ShowSwitchState(int sw)
{
    if (!IsSwitchNumber(sw) || sw != m_station.targetSwitch(m_station.CurrentRadio))
        return;
    TSwitchPicture picture;
    if (m_station.MonitorSwitch == sw)
        picture.Lamps.fill(ColorLampOff);
    if (m_station.DualMode)
        PaintSwitchDual(sw, picture);
    else
        PaintSwitchSingle(sw, picture);
    for (int a = 1; a <= AntennaCount; ++a) {
        for (int group = 1; group <= 2; ++group)
            if (const auto &look = picture.Looks[group][a])
                m_view.SetLook(AntennaGroup(group), a, *look);
        if (const auto &lamp = picture.Lamps[a])
            m_view.SetLamp(MainLamp::Antenna, a, *lamp);
    }
}

void StationCore::PaintSwitchSingle(int sw, TSwitchPicture &picture)
{
    const int r = m_station.CurrentRadio;
    const TSwitchStatus &state = m_station.SwitchState[sw];
    const bool lamps = m_station.MonitorSwitch == sw;
    if (state.Conflict[r] & 0xFF) {
        PaintConflicts(1, r, state.Conflict[r], lamps, false, picture);
        return;
    }
    PaintSelection(1, state.Selected[r], lamps, picture);
}

// Each group shows its own radio; only the current radio's group drives the lamps.
void StationCore::PaintSwitchDual(int sw, TSwitchPicture &picture)
{
    const TSwitchStatus &state = m_station.SwitchState[sw];
    const bool monitored = m_station.MonitorSwitch == sw;
    for (int g = 1; g <= 2; ++g) {
        const bool lamps = monitored && g == m_station.CurrentRadio;
        if (state.Conflict[g] & 0xFF)
            PaintConflicts(g, m_station.CurrentRadio, state.Conflict[g], lamps, true, picture);
        else
            PaintSelection(g, state.Selected[g], lamps, picture);
    }
}

// The display text names the highest conflicting antenna.
void StationCore::PaintConflicts(int group, int textRadio, uint16_t conflict, bool lamps,
    bool clearGroup, TSwitchPicture &picture)
{
    for (int a = 1; a <= AntennaCount; ++a) {
        if (!(conflict & (1u << (a - 1))))
            continue;
        if (clearGroup)
            picture.resetGroup(group);
        picture.Looks[group][a] = GradientRed;
        if (lamps)
            picture.Lamps[a] = ColorRed;
        if (!m_station.MacroMode)
            m_station.DisplayText[textRadio] = QStringLiteral("Conflict %1").arg(a);
    }
}

void StationCore::PaintSelection(int group, uint16_t selected, bool lamps, TSwitchPicture &picture)
{
    const TRadioData *current = m_station.currentRadioData();
    const TGradient selectedLook = current && current->Auto ? GradientGreen : GradientBlue;
    for (int a = 1; a <= AntennaCount; ++a) {
        const bool on = selected & (1u << (a - 1));
        if (on && lamps)
            picture.Lamps[a] = ColorLampSelected;
        if (!m_station.MacroMode)
            picture.Looks[group][a] = on ? selectedLook : GradientGrey;
    }
}
