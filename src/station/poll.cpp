// The 60 ms main tick: the poll cycle of 31 slots, the press-and-hold countdown, the presence
// time-outs and the band time-outs.

#include "link/commands.h"
#include "link/packetsender.h"
#include "station/controllerpanels.h"
#include "station/station.h"
#include "station/stationcore.h"

namespace {

// Past this slot, the cycle restarts at 0 on the first tick that finds the hold-off run out.
constexpr int LastSlotBeforeRestart = 12;
// Set at each restart. The slot keeps counting through the hold-off, so a cycle runs slots 0 to 30
// and the tick that would reach 31 restarts it.
constexpr int CycleHoldoff = 30;
// Reached once per cycle, during the hold-off.
constexpr int PresenceSlot = 15;

// The expiry runs once per silence: a counter passes 1 only once on its way down.
template <typename Expire> void CountDownOnce(int32_t &counter, Expire expire)
{
    if (counter <= 0)
        return;
    --counter;
    if (counter == 1)
        expire();
}

// The flag drops on every tick that finds the counter already run out.
void CountDownPresence(TPresence &device)
{
    // After mark() sets 300, ticks 1 to 300 bring the count to 0 and tick 301 clears Present.
    for (int i = 1; i <= RadioCount; ++i) {
        if (device.Timeout[i] > 0)
            --device.Timeout[i];
        else
            device.Present[i] = false;
    }
}

} // namespace

void StationCore::onMainTick()
{
    // Until the application runs, neither the poll slot nor any countdown moves.
    if (!m_station.AppRunning)
        return;
    ++m_pollSlot;
    if (m_station.PollHoldoff > 0) {
        --m_station.PollHoldoff;
    } else if (m_pollSlot > LastSlotBeforeRestart) {
        m_pollSlot = 0;
        m_station.PollHoldoff = CycleHoldoff;
    }
    PollSlotWork(m_pollSlot);
    if (m_station.HoldTicks > 0)
        --m_station.HoldTicks;
    PresenceTimeouts();
    BandTimeouts();
}

void StationCore::PollSlotWork(int slot)
{
    // Direct mode polls radio slot+1's switch in each of slots 0 to 3. Macro mode sends only in
    // slots 0 and 1, and each broadcast carries two radios.
    if (slot >= 0 && slot <= 3) {
        if (m_station.MacroMode)
            PollBroadcast(slot);
        else if (IsControlled(slot + 1))
            PollSwitch(slot + 1);
    } else if (slot >= 4 && slot <= 7) {
        if (IsControlled(slot - 3))
            PollRelays(slot - 3);
    } else if (slot >= 8 && slot <= 11) {
        if (IsControlled(slot - 7))
            SendNameText(slot - 7);
    } else if (slot == PresenceSlot) {
        m_view.ShowPresence();
    }
}

void StationCore::PollSwitch(int r)
{
    // Radios whose target is not a switch, whose switch number is outside 1..7, or whose switch is
    // not present are skipped; SwitchSelectCommand may also yield no packet.
    if (m_station.TargetDevices[r].DevType != dtSwitch)
        return;
    const int sw = m_station.targetSwitch(r);
    if (sw == 0 || !m_station.SwitchPresent[sw])
        return;
    if (const auto command = SwitchSelectCommand(sw, r, m_station.Radios[r].SelMask))
        m_sender.SendPacket(*command);
}

void StationCore::PollBroadcast(int slot)
{
    if (slot > 1)
        return;
    const int first = slot == 0 ? 1 : 3;
    const int second = first + 1;
    // Slot 0 always sends radios 1 and 2; slot 1 sends radios 3 and 4 only when at least one of
    // them is controlled.
    if (slot == 1 && !IsControlled(first) && !IsControlled(second))
        return;
    const auto broadcast = [&](int radio) {
        const TRadioData &data = m_station.Radios[radio];
        return TRadioBroadcast { IsControlled(radio), data.Band, data.SelMask, data.RxAnt };
    };
    m_sender.SendPacket(RadioStateCommand(first, broadcast(first), broadcast(second)));
}

void StationCore::PollRelays(int r)
{
    if (m_station.MacroMode)
        return;
    const uint16_t selected = m_station.Radios[r].SelMask;
    uint16_t relays = 0;
    // Example: SelMask 0b101 sends AntRelays[r][1] | AntRelays[r][3]. Bits above antenna 8 are
    // ignored, and an empty selection sends a pattern of 0.
    for (int a = 1; a <= AntennaCount; ++a) {
        if (selected & (1u << (a - 1)))
            relays |= m_station.AntRelays[r][a];
    }
    m_sender.SendPacket(RelayPatternCommand(r, relays));
}

void StationCore::SendNameText(int r)
{
    const TDevice target = m_station.TargetDevices[r];
    if (target.DevType != dtKV8)
        return;
    // Direct mode names the antenna whose number is the radio's on the target's switch.
    const QString text
        = m_station.MacroMode ? m_station.DisplayText[r] : m_station.antennaName(target.Switch, r);
    m_sender.SendPacket(DisplayTextCommand(r, text));
}

void StationCore::PresenceTimeouts()
{
    for (int unit = 1; unit <= MaxSwitchNumber; ++unit) {
        CountDownOnce(m_station.SwitchTimeout[unit], [&] {
            m_station.SwitchState[unit] = {};
            ShowSwitchState(m_station.MonitorSwitch);
            m_station.SwitchPresent[unit] = false;
        });
    }
    for (int unit = 1; unit <= RadioCount; ++unit) {
        CountDownOnce(m_station.RelayTimeout[unit], [&] {
            m_station.RelayState[unit] = 0;
            ShowRelayLeds();
        });
    }
    // These five classes drop their flag through CountDownPresence. JW16 below instead expires
    // once and redraws the relay lamps only when it is the current relay.
    for (TPresence *device :
        { &m_station.HR8, &m_station.TQ28, &m_station.GFZ8, &m_station.LN8, &m_station.KV8 })
        CountDownPresence(*device);
    for (int unit = 1; unit <= RadioCount; ++unit) {
        CountDownOnce(m_station.JW16.Timeout[unit], [&] {
            m_station.JW16.Present[unit] = false;
            m_station.RelayState[unit] = 0;
            if (m_station.CurrentRelay == unit)
                ShowRelayLeds();
        });
    }
    m_panels.Tick();
}

void StationCore::BandTimeouts()
{
    for (int r = 1; r <= RadioCount; ++r) {
        // The reported band always expires. An Auto radio also loses its band and selection, while
        // a manual one keeps them. Band buttons are reset only for the current radio.
        CountDownOnce(m_station.BandTimeout[r], [&] {
            TRadioData &radio = m_station.Radios[r];
            radio.RadioBand = 0;
            if (radio.Auto) {
                radio.SelNum = 0;
                radio.SelMask = 0;
                radio.Band = 0;
            }
            if (r == m_station.CurrentRadio)
                ResetBandButtons();
        });
    }
}
