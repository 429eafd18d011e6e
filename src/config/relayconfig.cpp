/*
 * Drives the relay-driver configuration window from operator events, timer ticks and incoming
 * packets. The selected radio, group and macro index RelayTable; ShowRelays turns the selected
 * mask into button looks, and relay clicks flip bits in that same mask. In Macro mode each change
 * of selection sends a request to the selected unit, and its replies fill the table and the
 * segment limits. In Direct mode only group 1 is used; it is loaded from and saved to the settings
 * file. The lamp state is advanced by replies and reset by the tick timeout, and it triggers a
 * fresh request when the unit answers after any other state.
 */
#include "config/relayconfig.h"

#include "config/configmessages.h"
#include "config/macrotable.h"
#include "config/unitcountdowns.h"
#include "link/commands.h"
#include "settings/inifile.h"
#include "station/dialogs.h"
#include "station/looks.h"
#include "station/settingskeys.h"
#include "station/station.h"
#include "station/stationsettings.h"

#include <algorithm>

namespace {

// The lamp steps index LampColors: 0 red (off), 2 cyan (saving), 3 green (answered); step 1,
// yellow, is never set in this file.
constexpr int LampOff = 0;
constexpr int LampSaving = 2;
constexpr int LampAnswered = 3;
constexpr std::array<uint32_t, 4> LampColors = { ColorRed, ColorYellow, ColorCyan, ColorGreen };

// Maps a segment group to its segment number: group FirstSegmentGroup (15) gives 1, and group 22
// gives 8.
int segmentOf(int group)
{
    return group - FirstSegmentGroup + 1;
}

// Builds the log line for a pattern reply, naming the band, the RX antennas, the presets or the
// segment, then the radio; for example, group 16 with radio 2 gives "Segment #2 rcvd for Radio 2".
QString dataLine(int group, int radio)
{
    const QString forRadio = QStringLiteral(" for Radio %1").arg(radio);
    if (IsBand(group))
        return QStringLiteral("Data rcvd for ") + BandNames[group] + forRadio;
    if (group == RxAntsGroup)
        return QStringLiteral("Data rcvd for RX antennas") + forRadio;
    if (group == PresetsGroup)
        return QStringLiteral("Preset data rcvd") + forRadio;
    return QStringLiteral("Segment #%1 rcvd").arg(segmentOf(group)) + forRadio;
}

} // namespace

// Any number outside the bands, RX antennas, presets and segments gives an empty caption.
QString RelayGroupEntry(int group)
{
    if (IsBand(group))
        return BandNames[group];
    if (group == RxAntsGroup)
        return QStringLiteral("RX Ant");
    if (group == PresetsGroup)
        return QStringLiteral("Presets");
    if (IsSegmentGroup(group))
        return QStringLiteral("Segment %1").arg(segmentOf(group));
    return {};
}

// Accepts only whole numbers 0..65535: "14000" gives 14000, while "70000", "-5" or text that
// ParseInteger rejects give nothing.
std::optional<uint16_t> ParseSegmentLimit(const QString &text)
{
    int value = 0;
    if (!ParseInteger(text, &value) || value < 0 || value > 0xFFFF)
        return std::nullopt;
    return static_cast<uint16_t>(value);
}

RelayConfig::RelayConfig(Station &station, IPacketSender &sender, IDialogs &dialogs)
    : m_station(station)
    , m_sender(sender)
    , m_dialogs(dialogs)
{
    FormCreate();
}

bool RelayConfig::macroMode() const
{
    return m_station.MacroMode;
}

uint8_t RelayConfig::DeviceAddress() const
{
    // The address follows SelUnit, so a unit change also changes which packets HandlePacket
    // accepts.
    return ::DeviceAddress(RelayBase, SelUnit);
}

QString RelayConfig::UnitCaption() const
{
    return SelUnit == RelayUnitCount ? QStringLiteral("RX") : QString::number(SelUnit);
}

namespace {

// A cell exists only for a valid radio, a group 1..22 and an index that IsAntenna accepts; Direct
// mode keeps its antennas in the macro slot.
bool isCell(int radio, int group, int macro)
{
    return IsRadio(radio) && IsRelayGroup(group) && IsAntenna(macro);
}

} // namespace

uint16_t RelayConfig::relayMask(int radio, int group, int macro) const
{
    return isCell(radio, group, macro) ? RelayTable[radio][group][macro] : 0;
}

// Returns a writable pointer, or null outside the table so that callers skip the edit.
uint16_t *RelayConfig::mask(int radio, int group, int macro)
{
    return isCell(radio, group, macro) ? &RelayTable[radio][group][macro] : nullptr;
}

void RelayConfig::send(const DeviceCommand &command)
{
    m_sender.SendPacket(command);
}

void RelayConfig::changed()
{
    // An empty std::function means no listener is set, and the call is skipped.
    if (m_changed)
        m_changed();
}

// --- creation and showing ----------------------------------------------------------------------

void RelayConfig::FormCreate()
{
    // Every selection starts at 1, so the list clicks below find a valid cell.
    SelRadio = SelUnit = SelMacro = SelGroup = 1;
    SegmentsLoaded = false;
    LowerLimits.fill(0);
    UpperLimits.fill(0);
    for (int relay = 1; relay <= RelayCount; ++relay)
        RelayNames[relay] = QStringLiteral("Relay %1").arg(relay);
    FillMacroList();
    // In Macro mode these clicks request radio 1, group 1 from unit 1; in Direct mode lbRadioClick
    // also resets the group to 1 and shows macro 1.
    lbRadioClick(0);
    lbBandsClick(0);
    RxMemo.clear();
    lbMacrosClick(0);
}

void RelayConfig::FormShow()
{
    lbRadioClick(0);
    lbBandsClick(0);
    FillMacroList();
    // Direct mode has a single group and unit, so both are forced back to 1 before the names and
    // relays are loaded.
    if (!macroMode()) {
        SelGroup = 1;
        SelUnit = 1;
    }
    LoadRelayNames();
    SetLedState(LampOff);
    // Only Direct mode reloads the table from the settings file; Macro mode relies on the requests
    // sent by the list clicks above.
    if (!macroMode()) {
        FillMacroList();
        LoadRelays();
        lbMacrosClick(0);
    }
}

// --- choices ---------------------------------------------------------------------------------

void RelayConfig::lbRadioClick(int index)
{
    // index is the list row, so radio = index + 1; a row outside the radios is ignored.
    if (!IsRadio(index + 1))
        return;
    SelRadio = index + 1;
    // In Macro mode a new radio means fetching its patterns; Direct mode stays on group 1 and
    // shows macro 1's mask for the new radio.
    if (macroMode()) {
        RequestRelays();
    } else {
        SelGroup = 1;
        lbMacrosClick(0);
    }
}

void RelayConfig::lbBandsClick(int index)
{
    if (!IsRelayGroup(index + 1))
        return;
    SelGroup = index + 1;
    // Band, RX-antenna and preset groups get their macro captions; a segment group fetches the
    // unit's limits the first time and afterwards shows the cached ones.
    if (!IsSegmentGroup(SelGroup))
        FillMacroList();
    else if (!SegmentsLoaded)
        btnLoadSegClick();
    else
        ShowSegmentLimits();
    // The new group's patterns are requested in every case; RequestRelays sends nothing outside
    // Macro mode.
    RequestRelays();
}

void RelayConfig::lbMacrosClick(int index)
{
    if (!IsAntenna(index + 1))
        return;
    SelMacro = index + 1;
    ShowRelays();
}

void RelayConfig::udAddrClick(TStep step)
{
    if (!macroMode())
        return;
    // Steps one unit within 1..RelayUnitCount: Up on unit 5 keeps 5, and Down on unit 1 keeps 1.
    SelUnit = std::clamp(SelUnit + (step == TStep::Up ? 1 : -1), 1, RelayUnitCount);
    LoadRelayNames();
    // The buttons and the cached segment limits belonged to the old unit, so they are cleared, and
    // the lamp stays red until the new unit answers.
    ClearRelayButtons();
    SegmentsLoaded = false;
    SetLedState(LampOff);
    // The new unit hears a keep-alive at the next tick; its first answer requests its data.
    PingTicks = 0;
}

void RelayConfig::FillMacroList()
{
    const TMacroNames names = GetMacroNames(m_station, SelGroup);
    for (int macro = 1; macro <= MacroItemCount; ++macro)
        MacroList[macro]
            = names[macro].isEmpty() ? QStringLiteral("Macro %1").arg(macro) : names[macro];
    // Selecting macro 1 also redraws the relay buttons for the new list.
    lbMacrosClick(0);
}

// --- relay buttons ---------------------------------------------------------------------------

void RelayConfig::ShowRelays()
{
    // Direct mode keeps its masks only in group 1.
    if (!macroMode())
        SelGroup = 1;
    const uint16_t *shown = mask(SelRadio, SelGroup, SelMacro);
    if (!shown)
        return;
    for (int relay = 1; relay <= RelayCount; ++relay)
        RelayLooks[relay] = (*shown >> (relay - 1) & 1) ? RelayLook::On : RelayLook::Off;
}

void RelayConfig::ClearRelayButtons()
{
    RelayLooks.fill(RelayLook::Off);
}

void RelayConfig::btnRelayMouseDown()
{
    Hold.press();
}

void RelayConfig::btnRelayClick(int relay)
{
    if (!IsRelay(relay))
        return;
    // A press held long enough turns the click into a rename and leaves the mask alone.
    if (Hold.held()) {
        RenameRelay(relay);
        return;
    }
    uint16_t *pattern = mask(SelRadio, SelGroup, SelMacro);
    if (!pattern)
        return;
    *pattern ^= uint16_t(1u << (relay - 1));
    // After the XOR the bit gives the new state: a relay just switched on gets its own look, and
    // one switched off shows Off. The change stays in RelayTable until Save.
    RelayLooks[relay] = (*pattern >> (relay - 1) & 1) ? RelayLook::JustSwitchedOn : RelayLook::Off;
}

void RelayConfig::RenameRelay(int relay)
{
    if (!IsRelay(relay))
        return;
    QString entry;
    // A cancelled dialog leaves both the name and the file unchanged.
    if (m_dialogs.AskName(QStringLiteral("Relay %1").arg(relay), RelayNames[relay], &entry) != mrOk)
        return;
    RelayNames[relay] = entry;
    // Relay names are kept per unit in the settings file and written at once, not with Save.
    IniFile ini(m_station.IniFileName);
    ini.write(Keys::RelayName(SelUnit, relay), entry);
    SaveAndTell(ini, m_dialogs);
}

void RelayConfig::LoadRelayNames()
{
    const IniFile ini(m_station.IniFileName);
    for (int relay = 1; relay <= RelayCount; ++relay)
        RelayNames[relay] = ini.read(Keys::RelayName(SelUnit, relay));
}

// The working copy of Direct mode is group 1; the rest of the table is cleared.
void RelayConfig::LoadRelays()
{
    // Clearing the whole table first drops any patterns fetched in Macro mode, so only group 1
    // holds data.
    RelayTable = {};
    const IniFile ini(m_station.IniFileName);
    for (int radio = 1; radio <= RadioCount; ++radio) {
        // Each stored value is cut to its low 16 bits to fit a mask.
        for (int antenna = 1; antenna <= AntennaCount; ++antenna)
            RelayTable[radio][1][antenna]
                = static_cast<uint16_t>(ini.read(Keys::AntRelays(radio, antenna)) & 0xFFFF);
    }
    ShowRelays();
}

// --- exchange with the relay driver ----------------------------------------------------------

void RelayConfig::RequestRelays()
{
    // Direct mode has no unit to ask, because its table comes from the settings file.
    if (macroMode())
        send(RequestRelayPatternsCommand(SelUnit, SelRadio, SelGroup));
}

void RelayConfig::RelayDataReceived(const TNetPacket &packet)
{
    // A reply that is too short, or that is for another radio or group than the one now selected,
    // is dropped, so a late answer cannot overwrite the shown selection.
    if (packet.Data.size() < RelayPatternsLength || packet.byte(0) != SelRadio
        || packet.byte(1) != SelGroup)
        return;
    RxMemo.append(dataLine(SelGroup, SelRadio));
    // Byte 0 is the radio and byte 1 the group, so the pattern of macro m is read from offset 2m:
    // macro 1 from offset 2, macro 8 from offset 16.
    for (int macro = 1; macro <= MacroItemCount; ++macro)
        RelayTable[SelRadio][SelGroup][macro] = ReadHighFirst(packet.Data, 2 * macro);
    ShowRelays();
}

void RelayConfig::btnSaveClick()
{
    if (macroMode()) {
        // patterns is 0-based while macros run 1..8, hence macro - 1.
        std::array<uint16_t, MacroItemCount> patterns {};
        for (int macro = 1; macro <= MacroItemCount; ++macro)
            patterns[macro - 1] = relayMask(SelRadio, SelGroup, macro);
        // The lamp shows cyan until the unit answers the store.
        SetLedState(LampSaving);
        send(RelayPatternsCommand(SelUnit, SelRadio, SelGroup, patterns));
        return;
    }
    IniFile ini(m_station.IniFileName);
    for (int radio = 1; radio <= RadioCount; ++radio) {
        for (int antenna = 1; antenna <= AntennaCount; ++antenna) {
            // Direct mode copies group 1 into the station's live table as well as into the file.
            m_station.AntRelays[radio][antenna] = RelayTable[radio][1][antenna];
            ini.write(Keys::AntRelays(radio, antenna), RelayTable[radio][1][antenna]);
        }
    }
    // The log line appears only when the file was written; otherwise SaveAndTell has already told
    // the operator.
    if (SaveAndTell(ini, m_dialogs))
        RxMemo.append(QStringLiteral("Relay configuration saved"));
}

void RelayConfig::btnReloadClick()
{
    RequestRelays();
}

void RelayConfig::btnResetAllClick()
{
    // Nothing is reset unless the operator answers Yes.
    if (m_dialogs.Ask(ConfigMessages::ResetRelayData.line1, ConfigMessages::ResetRelayData.line2)
        != mrYes)
        return;
    // Macro mode asks the unit to load its own defaults and waits for its reply; Direct mode
    // clears every mask in memory at once.
    if (macroMode()) {
        RxMemo.append(QStringLiteral("Loading defaults....."));
        send(LoadDefaultsCommand(RelayBase, SelUnit));
        return;
    }
    for (int radio = 1; radio <= RadioCount; ++radio) {
        m_station.AntRelays[radio].fill(0);
        RelayTable[radio][1].fill(0);
    }
    RxMemo.append(QStringLiteral("Defaults loaded"));
    ShowRelays();
}

void RelayConfig::SetLedState(int step)
{
    // A step outside 0..3 leaves the colour as it was but is still stored.
    if (step >= LampOff && step <= LampAnswered)
        LedColor = LampColors[std::size_t(step)];
    // The patterns are requested only on a change into Answered, so repeated acknowledgements do
    // not resend the request.
    if (step == LampAnswered && LedState != LampAnswered)
        RequestRelays();
    LedState = step;
    // Every step except off restarts the RelayLampTimeout countdown; turning off leaves the
    // countdown as it is.
    if (step != LampOff)
        LedTimeout = RelayLampTimeout;
}

void RelayConfig::tick()
{
    Hold.tick();
    // LedTimeout and PingTicks are the counters that the two helpers step on each tick.
    if (LampTimedOut(LedTimeout))
        SetLedState(LampOff);
    if (KeepAliveDue(PingTicks, RelayPingInterval - 1))
        send(KeepAliveCommand(RelayBase, SelUnit));
}

void RelayConfig::HandlePacket(const TNetPacket &packet)
{
    // Packets from any other unit are ignored.
    if (packet.Source != DeviceAddress())
        return;
    switch (packet.Cmd) {
    case CmdAck:
        // A plain acknowledgement counts only when it acknowledges a pattern request.
        if (packet.Data.size() >= AckLength && packet.byte(0) == CmdRequestRelayPatterns)
            SetLedState(LampAnswered);
        break;
    case CmdRelayAck:
        SetLedState(LampAnswered);
        break;
    case CmdDefaultsLoaded:
        // Already answered, so the step to green does not request the data again.
        LedState = LampAnswered;
        RxMemo.append(QStringLiteral("Defaults loaded"));
        SetLedState(LampAnswered);
        break;
    case CmdRelayPatternsData:
        RelayDataReceived(packet);
        break;
    case CmdRelayPatternsStored:
        RxMemo.append(QStringLiteral("Config updated"));
        SetLedState(LampAnswered);
        break;
    case CmdSegmentLimitsData:
        SegmentLimitsReceived(packet);
        break;
    case CmdSegmentLimitsStored:
        RxMemo.append(QStringLiteral("Segment data updated"));
        // After the unit stores limits they are read back, so the boxes show what the unit holds.
        btnLoadSegClick();
        break;
    default:
        // Unknown commands return early, so the listener hears only about handled packets.
        return;
    }
    changed();
}

// --- frequency segments ------------------------------------------------------------------------

void RelayConfig::btnLoadSegClick()
{
    if (macroMode())
        send(RequestSegmentLimitsCommand(SelUnit));
}

void RelayConfig::ShowSegmentLimits()
{
    // Only segment groups have limit boxes; for any other group the texts are left as they were.
    if (!IsSegmentGroup(SelGroup))
        return;
    LowerText = QString::number(LowerLimits[segmentOf(SelGroup)]);
    UpperText = QString::number(UpperLimits[segmentOf(SelGroup)]);
}

void RelayConfig::SegmentLimitsReceived(const TNetPacket &packet)
{
    // Byte 0 names the segment group; the lower limit is read from offset 1 and the upper limit
    // from offset 3.
    if (packet.Data.size() < SegmentLimitsLength || !IsSegmentGroup(packet.byte(0)))
        return;
    const int segment = segmentOf(packet.byte(0));
    RxMemo.append(QStringLiteral("Segment #%1 limits received").arg(segment));
    LowerLimits[segment] = ReadHighFirst(packet.Data, 1);
    UpperLimits[segment] = ReadHighFirst(packet.Data, 3);
    ShowSegmentLimits();
    // Once set, clicks on any segment show the cache instead of asking again; a unit change clears
    // the flag.
    SegmentsLoaded = true;
}

void RelayConfig::edLowerClick()
{
    EnterLimit(LowerText, LowerLimits, ConfigMessages::InvalidLowerEntry);
}

void RelayConfig::edUpperClick()
{
    EnterLimit(UpperText, UpperLimits, ConfigMessages::InvalidUpperEntry);
}

// A number outside 0..65535 is refused like text: cutting it to 16 bits would store and send
// another frequency than the one typed.
void RelayConfig::EnterLimit(
    QString &text, std::array<uint16_t, SegmentCount + 1> &limits, const QString &invalidMessage)
{
    QString entry;
    if (m_dialogs.AskName(text, QString(), &entry) != mrOk)
        return;
    text = entry;
    const std::optional<uint16_t> limit = ParseSegmentLimit(entry);
    if (!limit) {
        m_dialogs.ShowError(invalidMessage);
        return;
    }
    // The value is stored only while a segment group is selected.
    if (IsSegmentGroup(SelGroup))
        limits[segmentOf(SelGroup)] = *limit;
}

void RelayConfig::btnSaveSegClick()
{
    // Segment limits live only on the unit, so Direct mode has nothing to save.
    if (!macroMode())
        return;
    // The box texts are parsed again here, so what the boxes show is what gets sent, and an
    // invalid box stops the send with its own error.
    const std::optional<uint16_t> lower = ParseSegmentLimit(LowerText);
    if (!lower) {
        m_dialogs.ShowError(ConfigMessages::InvalidLowerLimit);
        return;
    }
    const std::optional<uint16_t> upper = ParseSegmentLimit(UpperText);
    if (!upper) {
        m_dialogs.ShowError(ConfigMessages::InvalidUpperLimit);
        return;
    }
    if (IsSegmentGroup(SelGroup))
        send(SegmentLimitsCommand(SelUnit, SelGroup, *lower, *upper));
}
