// The receiving side: every device report, and the link state, goes through ProcessPacket.

#include "link/commands.h"
#include "station/bytes.h"
#include "station/controllerpanels.h"
#include "station/dialogs.h"
#include "station/station.h"
#include "station/stationcore.h"
#include "station/stationmessages.h"

namespace {

// A selection byte of $18 that carries nothing for radios 1 and 2, and for radios 3 and 4.
constexpr uint8_t SkipRadio12 = 0xEE;
// Handling of these markers is in HandleSwitchState: a selection byte equal to one keeps that
// radio's earlier values.
constexpr uint8_t SkipRadio34 = 0xFF;

} // namespace

void StationCore::ProcessPacket(const TNetPacket &packet)
{
    // While the program is not running, packets are neither handled nor forwarded.
    if (!m_station.AppRunning)
        return;
    switch (packet.Cmd) {
    case CmdLinkState:
        ShowLinkState(packet);
        break;
    case CmdRadioBand:
        HandleRadioBand(packet);
        break;
    case CmdSwitchState:
        HandleSwitchState(packet);
        break;
    case CmdFourSquareState:
    case CmdStackState:
    case CmdDualVerticalsState:
    case CmdLoopState:
        // The return value is not needed, because these cases list exactly the commands that
        // HandleReport accepts.
        m_panels.HandleReport(packet);
        break;
    case CmdRelayState:
        HandleRelayState(packet);
        break;
    case CmdHR8Status:
    case CmdGFZ8Status:
        HandleControllerStatus(packet);
        break;
    case CmdAutoStatus:
        HandleAutoStatus(packet);
        break;
    case CmdInvalidData:
        m_dialogs->ShowError(StationMessages::InvalidData);
        break;
    default:
        break;
    }
    // Every packet is forwarded after the core's own handling, including commands the core
    // ignores.
    Forward(packet);
}

void StationCore::Forward(const TNetPacket &packet)
{
    // A guard each: a window that throws must not cost the windows after it their packet.
    for (IPacketReceiver *target : m_forward) {
        try {
            target->HandlePacket(packet);
        } catch (...) { }
    }
}

void StationCore::ShowLinkState(const TNetPacket &packet)
{
    // The check keeps byte 0 a valid index into LinkStateColors.
    if (packet.Data.size() < LinkStateLength || packet.byte(0) > lsConnected)
        return;
    m_view.SetLamp(MainLamp::Link, 0, LinkStateColors[packet.byte(0)]);
}

void StationCore::HandleRadioBand(const TNetPacket &packet)
{
    if (packet.Data.size() < BandReportLength)
        return;
    const int r = packet.byte(0);
    if (!IsControlled(r))
        return;
    // Records which controller kind reported this radio.
    if (packet.deviceClass() == KV8Base)
        m_station.KV8.mark(r);
    else if (packet.deviceClass() == LN8Base)
        m_station.LN8.mark(r);

    const int band = packet.byte(1);
    // The band time-out is refreshed only for a valid band, and before the check for an unchanged
    // band, so repeated reports keep it alive.
    if (IsBand(band))
        m_station.BandTimeout[r] = BandTicks;
    TRadioData &radio = m_station.Radios[r];
    if (band == radio.RadioBand)
        return;
    radio.RadioBand = band;

    // Red when another radio already uses the band, yellow-silver for the current radio, grey
    // otherwise.
    const TGradient look = BandUsedByOtherRadio(r, band) ? GradientRed
        : r == m_station.CurrentRadio                    ? GradientYellowSilver
                                                         : GradientGrey;
    m_view.SetLook(MainButton::Radio, r, look);
    if (m_station.AutoBandChange && !radio.Auto) {
        radio.Auto = true;
        // Otherwise the current radio's Auto button would go on showing Auto off.
        if (r == m_station.CurrentRadio)
            ShowAutoButton();
    }
    if (radio.Auto)
        FollowBand(r, band);
    m_station.PollHoldoff = 0;
    if (m_station.ShowBandChange)
        RadioTap(r);
    // The band shown is the current radio's, which need not be r.
    if (const TRadioData *current = m_station.currentRadioData())
        ShowBand(current->RadioBand);
    if (m_station.MacroMode)
        RefreshDisplay();
}

// A band outside 1..12 is followed as no band: nothing selected.
void StationCore::FollowBand(int r, int band)
{
    TRadioData &radio = m_station.Radios[r];
    if (!IsBand(band)) {
        radio.Band = 0;
        radio.SelNum = 0;
        radio.SelMask = 0;
        return;
    }
    radio.Band = band;
    if (m_station.MacroMode) {
        // Macro mode restores the selection stored for the band. Otherwise the band's default
        // antenna is used: antenna 3 gives mask 0x04, and antenna 0 gives mask 0.
        radio.SelNum = radio.BandSel[band];
        radio.SelMask = radio.BandMask[band];
    } else {
        radio.SelNum = m_station.defaultAntenna(band);
        radio.SelMask = IndexToBitMask(radio.SelNum);
    }
}

void StationCore::HandleSwitchState(const TNetPacket &packet)
{
    const int unit = packet.unit();
    // Unit 0 is dropped along with short reports.
    if (packet.Data.size() < SwitchReportLength || unit == 0)
        return;
    m_station.SwitchPresent[unit] = true;
    m_station.SwitchTimeout[unit] = PresenceTicks;
    TSwitchStatus &state = m_station.SwitchState[unit];
    // Radio 2 reads its selection from byte 1 and its conflict from byte 3. A selection byte equal
    // to the skip marker leaves both values as they were.
    auto store = [&](int radio, int selectedAt, int conflictAt, uint8_t skip) {
        if (packet.byte(selectedAt) == skip)
            return;
        state.Selected[radio] = packet.byte(selectedAt);
        state.Conflict[radio] = packet.byte(conflictAt);
    };
    store(1, 0, 2, SkipRadio12);
    store(2, 1, 3, SkipRadio12);
    // Only the longer report carries radios 3 and 4, in bytes 4 to 7.
    if (packet.Data.size() >= SwitchReportAllRadiosLength) {
        store(3, 4, 6, SkipRadio34);
        store(4, 5, 7, SkipRadio34);
    }
    ShowSwitchState(unit);
}

void StationCore::HandleControllerStatus(const TNetPacket &packet)
{
    const int length = packet.Cmd == CmdHR8Status ? HR8ReportLength : GFZ8ReportLength;
    // Both controller statuses are ignored in macro mode.
    if (m_station.MacroMode || packet.Data.size() < length)
        return;
    const int r = packet.byte(0);
    if (!IsRadio(r))
        return;
    if (packet.Cmd == CmdHR8Status) {
        m_station.HR8.mark(r);
        m_station.Radios[r].Auto = packet.byte(1) == 1;
        ShowAutoButton();
    } else {
        m_station.GFZ8.mark(r);
    }
    // The controller's antenna of radios 3 and 4 shows as their selection on switch 1.
    if ((r == 3 || r == 4) && m_station.TargetDevices[r].DevType == dtHR8) {
        // Antenna 2 becomes mask 0x02. A number outside 1 to 8 gives 0, which shows no selection.
        m_station.SwitchState[1].Selected[r] = IndexToBitMask(packet.byte(2));
        m_station.SwitchState[1].Conflict[r] = 0;
        ShowSwitchState(1);
    }
}

void StationCore::HandleAutoStatus(const TNetPacket &packet)
{
    const int unit = packet.unit();
    if (packet.Data.size() < TQ28ReportLength || packet.deviceClass() != TQ28Base
        || !IsTableUnit(unit))
        return;
    m_station.TQ28.mark(unit);
    for (int k = 1; k <= RadioCount; ++k)
        m_station.Radios[k].Auto = packet.byte(3 * k - 1) == 1;
    ShowAutoButton();
}

void StationCore::HandleRelayState(const TNetPacket &packet)
{
    const int unit = packet.unit();
    if (packet.Data.size() < RelayReportLength || !IsTableUnit(unit))
        return;
    m_station.JW16.mark(unit);
    m_station.RelayTimeout[unit] = PresenceTicks;
    // Byte 0 is the high half, so bytes 0x12 and 0x34 give 0x1234.
    const uint16_t relays = static_cast<uint16_t>(packet.byte(0) << 8 | packet.byte(1));
    // The time-out was refreshed above, so a repeated state still keeps the unit present, just
    // without repainting the LEDs.
    if (relays == m_station.RelayState[unit])
        return;
    m_station.RelayState[unit] = relays;
    ShowRelayLeds();
}
