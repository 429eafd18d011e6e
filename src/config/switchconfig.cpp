/*
 * Drives the antenna-switch configuration window. It keeps AntennaTable[radio][band][macro] of
 * antenna numbers for the selected unit, fetched from and sent to the switch over the packet link.
 * In Basic mode only radio 1, macro 1 of each band is used, and the unit exchanges all bands in
 * one table. In Advanced mode each radio and band is requested and saved as one entry of eight
 * macros. Selection handlers update the indices and call ShowSelection, and antenna clicks edit
 * the selected cell. The lamp is set by replies and by the timer, and it reloads the data when the
 * unit answers while the lamp is off.
 */
#include "config/switchconfig.h"

#include "config/configmessages.h"
#include "config/macrotable.h"
#include "config/unitcountdowns.h"
#include "link/commands.h"
#include "station/dialogs.h"
#include "station/looks.h"
#include "station/settingskeys.h"
#include "station/station.h"
#include "station/stationsettings.h"

#include <algorithm>

namespace {

// These steps are also indices into LampStepColors through LedColor; step 1 is never set in this
// file.
constexpr int LedOff = 0;
constexpr int LedReading = 2;
constexpr int LedAnswered = 3;

// The antenna of one digit '0'..'8', or -1 for any other byte.
int DigitValue(uint8_t byte)
{
    // For example, '0' gives 0 (no antenna), '5' gives 5, and a letter gives -1.
    return byte >= '0' && byte <= '0' + AntennaCount ? byte - '0' : -1;
}

// The command codes whose acknowledgement ($87) counts as an answer of the unit.
constexpr uint8_t AckedCommands[] = { CmdRequestAdvancedEntry, CmdAdvancedEntry, 0x0D };

// HandlePacket drops an acknowledgement of any command not in this list, so such an
// acknowledgement does not turn the lamp green.
bool IsAcknowledgedCommand(uint8_t cmd)
{
    return std::find(std::begin(AckedCommands), std::end(AckedCommands), cmd)
        != std::end(AckedCommands);
}

} // namespace

SwitchConfig::SwitchConfig(Station &station, IPacketSender &sender, IDialogs &dialogs)
    : m_station(station)
    , m_sender(sender)
    , m_dialogs(dialogs)
{
    // Default captions fill the buttons until LoadAntennaNames reads the settings file for a unit.
    for (int a = 1; a <= AntennaCount; ++a)
        AntennaCaptions[a] = DefaultAntennaName(a);
    // Filling the macro list also selects macro 1 and shows its antenna.
    FillMacroList();
}

uint8_t SwitchConfig::DeviceAddress() const
{
    return ::DeviceAddress(SwitchBase, SelUnit);
}

QString SwitchConfig::UnitText() const
{
    // The last unit, UnitCount, is captioned "RX".
    return SelUnit == UnitCount ? QStringLiteral("RX") : QString::number(SelUnit);
}

uint32_t SwitchConfig::LedColor() const
{
    // LedState indexes LampStepColors directly, so it must stay within that table.
    return LampStepColors[LedState];
}

void SwitchConfig::changed()
{
    if (Changed)
        Changed();
}

void SwitchConfig::send(const DeviceCommand &command)
{
    m_sender.SendPacket(command);
}

// --- mode, showing, unit ----------------------------------------------------------------------

void SwitchConfig::SetConfigMode(TConfigMode mode)
{
    // The lists go back to their first items under the previous mode, as their handlers
    // would run for a change made by the operator.
    SelRadio = 1;
    // The handler runs only when the row actually changes, but SelRadio is set to 1 either way.
    if (RadioIndex != 0)
        lbRadioSelectionChange(0);
    SelBand = 1;
    if (BandIndex != 0)
        lbBandsSelectionChange(0);
    // Refilled every time: the macro names may have been edited since the last opening.
    FillMacroList();
    ConfigMode = mode;
    LoadAntennaNames();
    // Advanced mode reads the entry of the selected radio and band; Basic mode asks the unit for
    // its whole basic table.
    if (mode == cmAdvanced)
        RequestAdvanced();
    else
        send(RequestBasicTableCommand(SelUnit));
    changed();
}

void SwitchConfig::FormShow()
{
    // The lamp starts red; an answer that arrives while it is off reloads the data through
    // SetLedState.
    SetLedState(LedOff);
    LoadAntennaNames();
    changed();
}

void SwitchConfig::udUnitIdClick(TStep step)
{
    SetLedState(LedOff);
    RxMemo.clear();
    // The unit stays within 1..UnitCount; a step past either end leaves the unit unchanged but
    // still clears the log and the lamp.
    if (step == TStep::Up && SelUnit < UnitCount)
        ++SelUnit;
    else if (step == TStep::Down && SelUnit > 1)
        --SelUnit;
    // The next tick greets the new unit; its first answer turning the lamp green reads it.
    PingTicks = 0;
    LoadAntennaNames();
    changed();
}

void SwitchConfig::LoadAntennaNames()
{
    const IniFile ini(m_station.IniFileName);
    // Names are read for the selected unit, so they change with udUnitIdClick.
    for (int a = 1; a <= AntennaCount; ++a)
        AntennaCaptions[a] = ini.read(Keys::AntennaName(SelUnit, a));
}

// --- selection
// ------------------------------------------------------------------------------------

void SwitchConfig::lbRadioSelectionChange(int index)
{
    // RadioIndex is the 0-based list row, and SelRadio the 1-based radio.
    RadioIndex = index;
    SelRadio = index + 1;
    // In Basic mode RequestAdvanced sends nothing.
    RequestAdvanced();
    changed();
}

void SwitchConfig::udRadioClick(TStep step)
{
    const int index = StepIndex(RadioIndex, RadioCount, step);
    if (index != RadioIndex)
        lbRadioSelectionChange(index);
    lbRadioSelectionChange(index);
}

void SwitchConfig::lbBandsSelectionChange(int index)
{
    lbBandsClick(index);
}

void SwitchConfig::lbBandsClick(int index)
{
    BandIndex = index;
    SelBand = index + 1;
    // Macro names depend on the band, so the list is refilled, which also selects macro 1.
    FillMacroList();
    // Basic mode already holds every band after one read, so it only redraws; Advanced mode
    // fetches the new band's entry.
    if (ConfigMode == cmBasic)
        ShowSelection();
    else
        RequestAdvanced();
    changed();
}

void SwitchConfig::udBandsClick(TStep step)
{
    const int index = StepIndex(BandIndex, BandCount, step);
    if (index != BandIndex)
        lbBandsSelectionChange(index);
    lbBandsClick(index);
}

void SwitchConfig::FillMacroList()
{
    const TMacroNames names = GetMacroNames(m_station, SelBand);
    // MacroItems is 0-based, so macro m goes to index m - 1; an empty name shows "Macro m".
    for (int m = 1; m <= MacroItemCount; ++m)
        MacroItems[m - 1] = names[m].isEmpty() ? QStringLiteral("Macro %1").arg(m) : names[m];
    lbMacrosClick(0);
}

void SwitchConfig::lbMacrosClick(int index)
{
    MacroIndex = index;
    SelMacro = index + 1;
    ShowSelection();
    changed();
}

void SwitchConfig::udMacrosClick(TStep step)
{
    lbMacrosClick(StepIndex(MacroIndex, MacroItemCount, step));
}

int *SwitchConfig::SelectedEntry()
{
    // The basic table is radio 1's first macro, whatever the hidden lists hold.
    const int radio = ConfigMode == cmBasic ? 1 : SelRadio;
    const int macro = ConfigMode == cmBasic ? 1 : SelMacro;
    // Returns null outside the table, so callers skip the edit.
    if (!IsRadio(radio) || !IsBand(SelBand) || macro < 1 || macro > MacroItemCount)
        return nullptr;
    return &AntennaTable[radio][SelBand][macro];
}

bool SwitchConfig::SelectionHasRadioAndBand() const
{
    return IsRadio(SelRadio) && IsBand(SelBand);
}

void SwitchConfig::ShowSelection()
{
    if (ConfigMode == cmBasic) {
        SelRadio = 1;
        SelMacro = 1;
    }
    const int *entry = SelectedEntry();
    // A cell holding 0, or any value that IsAntenna rejects, highlights no antenna.
    HighlightedAntenna = entry && IsAntenna(*entry) ? *entry : 0;
}

// --- antenna buttons
// ------------------------------------------------------------------------------

void SwitchConfig::btnAntennaMouseDown()
{
    Hold.press();
}

void SwitchConfig::btnAntennaClick(int antenna)
{
    if (!IsAntenna(antenna))
        return;
    // A long press renames the antenna instead of editing the table.
    if (Hold.held()) {
        RenameAntenna(antenna);
    } else if (int *entry = SelectedEntry()) {
        *entry = *entry == antenna ? 0 : antenna;
        // The cell was just toggled: clicking the antenna it already holds clears it to 0, and any
        // other antenna replaces it. The change stays in memory until Save.
        ShowSelection();
    }
    changed();
}

void SwitchConfig::RenameAntenna(int antenna)
{
    QString name;
    // A cancelled dialog changes nothing.
    if (m_dialogs.AskName(
            QStringLiteral("Antenna %1").arg(antenna), AntennaCaptions[antenna], &name)
        != mrOk)
        return;
    IniFile ini(m_station.IniFileName);
    ini.write(Keys::AntennaName(SelUnit, antenna), name);
    // When the write fails, the captions and the station's table keep the old name.
    if (!SaveAndTell(ini, m_dialogs))
        return;
    // Captions are read again from the file, so they show what was stored.
    LoadAntennaNames();
    // The station's own table follows the file, so a later save of the station's names (the
    // macro editor in Direct mode) cannot write the old name back.
    if (IsNamedSwitch(SelUnit))
        m_station.AntennaNames[SelUnit][antenna] = AntennaCaptions[antenna];
}

// --- read, write, defaults, copy, clear
// -----------------------------------------------------------

void SwitchConfig::RequestAdvanced()
{
    // Only Advanced mode with a radio and band chosen asks the unit, and the lamp shows that a
    // read is in progress.
    if (ConfigMode != cmAdvanced || SelRadio == 0 || SelBand == 0)
        return;
    SetLedState(LedReading);
    send(RequestAdvancedEntryCommand(SelUnit, SelRadio, SelBand));
}

void SwitchConfig::Reload()
{
    // Reload sends its request without touching the lamp, which lets SetLedState call it while it
    // changes the lamp itself.
    if (ConfigMode == cmBasic)
        send(RequestBasicTableCommand(SelUnit));
    else
        send(RequestAdvancedEntryCommand(SelUnit, SelRadio, SelBand));
}

void SwitchConfig::btnReloadClick()
{
    Reload();
    changed();
}

void SwitchConfig::btnSaveClick()
{
    if (ConfigMode == cmBasic) {
        // The basic table holds one antenna per band, taken from radio 1, macro 1, in band order
        // from index 0.
        std::array<int, BandCount> antennas {};
        for (int b = 1; b <= BandCount; ++b)
            antennas[b - 1] = AntennaTable[1][b][1];
        send(BasicTableCommand(SelUnit, antennas));
    } else {
        SaveAdvanced();
    }
    changed();
}

void SwitchConfig::SaveAdvanced()
{
    // Each missing selection stops the save with its own error.
    if (!IsRadio(SelRadio)) {
        m_dialogs.ShowError(ConfigMessages::NoRadioSelected);
        return;
    }
    if (!IsBand(SelBand)) {
        m_dialogs.ShowError(ConfigMessages::NoBandSelected);
        return;
    }
    std::array<int, MacroItemCount> antennas {};
    for (int m = 1; m <= MacroItemCount; ++m)
        antennas[m - 1] = AntennaTable[SelRadio][SelBand][m];
    send(AdvancedEntryCommand(SelUnit, SelRadio, SelBand, antennas));
}

void SwitchConfig::btnDefaultsClick()
{
    // Only a Yes sends the defaults request; the unit's reply arrives as CmdDefaultsLoaded.
    if (m_dialogs.Ask(
            ConfigMessages::SetSwitchDefaults.line1, ConfigMessages::SetSwitchDefaults.line2)
        != mrYes)
        return;
    RxMemo.append(QStringLiteral("Setting defaults....."));
    send(LoadDefaultsCommand(SwitchBase, SelUnit));
    changed();
}

void SwitchConfig::btnCopyClick()
{
    // Nothing is copied without a valid radio and band and the operator's Yes; copying onto radio
    // 1 itself leaves the table as it was.
    if (!SelectionHasRadioAndBand()
        || m_dialogs.Ask(ConfigMessages::CopyMacrosFromRadio1.line1,
               ConfigMessages::CopyMacrosFromRadio1.line2)
            != mrYes)
        return;
    for (int m = 1; m <= MacroItemCount; ++m)
        AntennaTable[SelRadio][SelBand][m] = AntennaTable[1][SelBand][m];
    ShowSelection();
    changed();
}

void SwitchConfig::btnClearMacrosClick()
{
    if (!SelectionHasRadioAndBand()
        || m_dialogs.Ask(ConfigMessages::ClearBandAssignments.line1,
               ConfigMessages::ClearBandAssignments.line2)
            != mrYes)
        return;
    // Only the selected radio and band are cleared, in memory; the unit keeps its data until Save.
    for (int m = 1; m <= MacroItemCount; ++m)
        AntennaTable[SelRadio][SelBand][m] = 0;
    ShowSelection();
    changed();
}

// --- lamp and time ----------------------------------------------------------------------------

void SwitchConfig::SetLedState(int step)
{
    // A unit that answers after silence is read at once.
    if (step == LedAnswered && LedState == LedOff)
        Reload();
    // The step is stored after the check above, which compares against the previous step; every
    // step except off restarts the LedTimeoutTicks countdown.
    LedState = step;
    if (step != LedOff)
        LedTimeout = LedTimeoutTicks;
}

void SwitchConfig::tick()
{
    // The lamp is compared before and after, so the window is told only when the timeout changed
    // it.
    const int ledBefore = LedState;
    Hold.tick();
    if (LampTimedOut(LedTimeout))
        SetLedState(LedOff);
    // KeepAliveDue steps PingTicks, and a unit change resets it to 0.
    if (KeepAliveDue(PingTicks, PingPeriodTicks))
        send(KeepAliveCommand(SwitchBase, SelUnit));
    if (LedState != ledBefore)
        changed();
}

// --- replies ----------------------------------------------------------------------------------

void SwitchConfig::HandlePacket(const TNetPacket &packet)
{
    // Replies from other units, and commands below CmdSwitchAck, are dropped before the switch.
    if (packet.Source != DeviceAddress() || packet.Cmd < CmdSwitchAck)
        return;
    switch (packet.Cmd) {
    case CmdSwitchAck:
    case CmdSwitchStored:
        SetLedState(LedAnswered);
        break;
    case CmdAck:
        // A short acknowledgement, or one for any other command, returns without notifying the
        // window.
        if (packet.Data.size() < AckLength || !IsAcknowledgedCommand(packet.byte(0)))
            return;
        SetLedState(LedAnswered);
        break;
    case CmdDefaultsLoaded:
        // Counted as an answer already, so the defaults message itself reads nothing.
        LedState = LedAnswered;
        RxMemo.append(QStringLiteral("Defaults loaded"));
        SetLedState(LedAnswered);
        break;
    case CmdBasicTableData:
    case CmdBasicTableStored:
        BasicDataReceived(packet);
        break;
    case CmdAdvancedEntryData:
    case CmdAdvancedEntryStored:
        AdvancedDataReceived(packet);
        break;
    default:
        return;
    }
    changed();
}

void SwitchConfig::BasicDataReceived(const TNetPacket &packet)
{
    // A table that is too short is ignored; one long enough counts as an answer even if its
    // content is then rejected.
    if (packet.Data.size() < BasicTableLength)
        return;
    SetLedState(LedAnswered);
    std::array<int, BandCount + 1> antennas {};
    for (int b = 1; b <= BandCount; ++b) {
        // Every band byte must be a digit 0..AntennaCount; a single bad byte drops the whole
        // table, so no partial update lands.
        antennas[b] = DigitValue(packet.byte(b - 1));
        if (antennas[b] < 0)
            return;
    }
    // Basic data always lands in radio 1, macro 1 of each band.
    for (int b = 1; b <= BandCount; ++b)
        AntennaTable[1][b][1] = antennas[b];
    RxMemo.append(packet.Cmd == CmdBasicTableData ? QStringLiteral("Basic configuration received")
                                                  : QStringLiteral("Basic configuration updated"));
    ShowSelection();
}

void SwitchConfig::AdvancedDataReceived(const TNetPacket &packet)
{
    if (packet.Data.size() < AdvancedEntryLength)
        return;
    SetLedState(LedAnswered);
    // Byte 0 is the radio, byte 1 the band, and bytes 2..9 the antennas of macros 1..8.
    const int radio = packet.byte(0);
    const int band = packet.byte(1);
    if (!IsRadio(radio) || !IsBand(band))
        return;
    // Only the selected entry is logged, but any valid radio and band is stored.
    if (radio == SelRadio && band == SelBand)
        RxMemo.append(packet.Cmd == CmdAdvancedEntryData
                ? QStringLiteral("Data received for %1 on Radio %2").arg(BandNames[band]).arg(radio)
                : QStringLiteral("Configuration for %1 on Radio %2 updated")
                      .arg(BandNames[band])
                      .arg(radio));
    // Unlike in the basic table, a bad byte here becomes 0 (no antenna) instead of dropping the
    // entry.
    for (int m = 1; m <= MacroItemCount; ++m)
        AntennaTable[radio][band][m] = std::max(DigitValue(packet.byte(1 + m)), 0);
    ShowSelection();
}
