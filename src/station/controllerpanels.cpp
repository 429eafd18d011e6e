/*
 * Keeps the looks of every controller panel and turns button presses and controller reports into
 * commands and redraws. The constructor fills m_looks by panel type with buttons whose Tag is the
 * byte a press sends. Press sends that Tag through LoopCommand for the loop panel, or otherwise
 * through the UnitPanels entry's Command to the unit selected in the panel's controller class.
 * HandleReport passes each report to a handler that stores the unit's state in the Station's
 * controller class, and calls Show only when that unit is the one the panel shows. Show, Reset and
 * the loop handler redraw the looks and then call the listener set by setLooksChanged. Tick counts
 * each unit's time-out down; when one runs out, expire clears the unit's state and resets its
 * panel if that panel shows it lit.
 */
#include "station/controllerpanels.h"

#include "link/commands.h"
#include "station/station.h"

using namespace PanelButtons;

namespace {

// Press sends nothing for a selected unit outside 1 to HighestUnit.
constexpr int HighestUnit = 7; // a unit number is the low three bits of an address

// What a stack's "Both"/"All" and "Aux" send in normal use, in place of 7 and '1'.
constexpr int StackAllTag = 7;
// Press sends this in place of tag 7 only for the two QZ stacks, and only while HoldTicks is 0.
constexpr int StackAllChar = '!';
// drawToggle makes the Aux tag AuxOnTag while the Aux bit is set and AuxOffTag otherwise. Only
// AuxOffTag is swapped for StackAuxChar in Press.
constexpr int AuxOffTag = '1';
constexpr int AuxOnTag = '0';
constexpr int StackAuxChar = ' ';
// Phase tags are never swapped in Press; drawToggle alone chooses between them.
constexpr int PhaseOffTag = '3';
constexpr int PhaseOnTag = '2';

// Bits of a stack's state byte, next to the position bits 1, 2 and 4 that drawStack reads.
constexpr uint16_t StackAuxBit = 0x08;
constexpr uint16_t StackPhaseBit = 0x10;
constexpr uint16_t TxBitHigh = 0x80;
constexpr uint16_t TxBitLow = 0x40;
// Lamp colours are in the $BBGGRR form that TPanelLooks::TxLamp holds.
constexpr uint32_t TxBothColor = 0x0000FF;
constexpr uint32_t TxHighColor = 0x00A5FF;
constexpr uint32_t TxLowColor = 0x008000;

TPanelLooks makeLooks(std::initializer_list<TPanelButton> buttons, bool hasTxLamp = false)
{
    return { std::vector<TPanelButton>(buttons), hasTxLamp, std::nullopt };
}

TPanelButton button(const char *name, const char *caption, int tag)
{
    return { QString::fromLatin1(name), QString::fromLatin1(caption), tag, GradientGrey };
}

// State 0xC0 has both bits and gives TxBothColor, 0x80 gives TxHighColor, and 0x40 gives
// TxLowColor. With neither bit the lamp is left unlit.
std::optional<uint32_t> txLampColor(uint16_t state)
{
    const bool high = state & TxBitHigh;
    const bool low = state & TxBitLow;
    if (high && low)
        return TxBothColor;
    if (high)
        return TxHighColor;
    if (low)
        return TxLowColor;
    return std::nullopt;
}

// Lights an Aux or Phase button when its bit is set, and sets the Tag a press sends next.
void drawToggle(TPanelButton &button, bool on, int onTag, int offTag)
{
    // Nothing sets the grey look here when the bit is off, because Show has already greyed every
    // button through clearLooks.
    if (on)
        button.Look = GradientYellow;
    button.Tag = on ? onTag : offTag;
}

// Four-squares and dual verticals report the tag of their active button as their state. For
// example, state 3 lights the NE button of a four-square. A state that matches no tag lights
// nothing.
void lightButtonWithTag(TPanelLooks &looks, int tag)
{
    for (TPanelButton &button : looks.Buttons)
        if (button.Tag == tag)
            button.Look = GradientWhiteDeepBlue;
}

// The single positions Top (1), Mid (2) and Bot (4) light by their bit; combinations never do.
void drawStack(TPanelLooks &looks, uint16_t state)
{
    for (TPanelButton &button : looks.Buttons) {
        // State 5 lights Top and Bot, but not the Top+Bot button whose tag is also 5. The Aux and
        // Phase buttons carry character tags, so they are never tested here.
        const bool singlePosition = button.Tag == 1 || button.Tag == 2 || button.Tag == 4;
        if (singlePosition && (state & button.Tag))
            button.Look = GradientWhiteDeepBlue;
    }
}

// The indexes TQ2Aux, TQ2Phase and TQ3Aux must match the button order the constructor builds. Only
// panel types found in UnitPanels reach this function, so the loop panel never does.
void drawState(TPanelLooks &looks, int panelType, uint16_t state)
{
    switch (panelType) {
    case ctQZKelvaneII:
        drawStack(looks, state);
        drawToggle(looks.Buttons[TQ2Aux], state & StackAuxBit, AuxOnTag, AuxOffTag);
        drawToggle(looks.Buttons[TQ2Phase], state & StackPhaseBit, PhaseOnTag, PhaseOffTag);
        looks.TxLamp = txLampColor(state);
        break;
    case ctQZKelvane:
        drawStack(looks, state);
        drawToggle(looks.Buttons[TQ3Aux], state & StackAuxBit, AuxOnTag, AuxOffTag);
        looks.TxLamp = txLampColor(state);
        break;
    case ctOrriselStack2:
        drawStack(looks, state);
        break;
    default: // the four-squares and the dual verticals light the button of their state
        lightButtonWithTag(looks, state);
        break;
    }
}

} // namespace

// A panel that shows one unit of its controller class.
struct TUnitPanel
{
    // The panel type, used to look up the panel's looks and its controller class.
    int Type;
    // The device class a report's address must carry to belong to this panel.
    uint8_t ClassBase;
    // The report command this panel answers. Several panels share one command, and ClassBase tells
    // them apart.
    uint8_t Report;
    // Builds the command that sends a press's byte to a unit of this class.
    DeviceCommand (*Command)(int unit, uint8_t code);
    // A stack or dual-verticals report from a unit above this number is dropped.
    int HighestReportingUnit;
    // When true, Show draws nothing while the station's AppRunning is false.
    bool DrawnOnlyWhileRunning;
    bool HasPresence; // the presence window shows the class
};

namespace {

// Three stack classes share CmdStackState and two four-square classes share CmdFourSquareState;
// ClassBase separates them. The loop panel has no entry, so unitPanel returns null for it.
const std::array<TUnitPanel, 6> UnitPanels = { {
    { ctQZKelvaneII, TQ2Base, CmdStackState,
        [](int unit, uint8_t code) { return StackCommand(TQ2Base, unit, code); }, 4, false, true },
    { ctQZKelvane, TQ3Base, CmdStackState,
        [](int unit, uint8_t code) { return StackCommand(TQ3Base, unit, code); }, 4, false, true },
    { ctQZFourSquare, FourSquareBase, CmdFourSquareState,
        [](int unit, uint8_t code) { return FourSquareCommand(FourSquareBase, unit, code); }, 4,
        false, true },
    { ctOrriselStack2, OrriselStackBase, CmdStackState,
        [](int unit, uint8_t code) { return StackCommand(OrriselStackBase, unit, code); }, 4, true,
        false },
    { ctOrriselFourSquare, OrriselFourSquareBase, CmdFourSquareState,
        [](int unit, uint8_t code) { return FourSquareCommand(OrriselFourSquareBase, unit, code); },
        4, false, false },
    { ctDualVerticals, DualVerticalsBase, CmdDualVerticalsState, DualVerticalsCommand, 2, true,
        false },
} };

// Returns null for the loop panel and for any type without an entry.
const TUnitPanel *unitPanel(int type)
{
    for (const TUnitPanel &panel : UnitPanels)
        if (panel.Type == type)
            return &panel;
    return nullptr;
}

} // namespace

// Every type not matched above falls to the DV class, so this must only be given an entry of
// UnitPanels.
TControllerClass &ControllerPanels::classOf(const TUnitPanel &panel) const
{
    switch (panel.Type) {
    case ctQZKelvaneII:
        return m_station.TQ2;
    case ctQZKelvane:
        return m_station.TQ3;
    case ctQZFourSquare:
        return m_station.FourSquare;
    case ctOrriselStack2:
        return m_station.VGTQ2;
    case ctOrriselFourSquare:
        return m_station.VGFour;
    case ctDualVerticals:
    default:
        return m_station.DV;
    }
}

// Each panel's button order must match its PanelButtons enum, because drawState, clearLooks and
// handleLoopState index buttons by those values. Stack tags are sums of the position bits Top 1,
// Mid 2 and Bot 4, so Top+Bot is 5 and All is 7. Loop directions carry 0x10 to 0x17 and the modes
// carry 3 to 5.
ControllerPanels::ControllerPanels(Station &station, IPacketSender &sender)
    : m_station(station)
    , m_sender(sender)
{
    m_looks[ctVadaruVuva] = makeLooks({
        button("btnSalNorth", "N", 0x10),
        button("btnSalNorthEast", "NE", 0x11),
        button("btnSalEast", "E", 0x12),
        button("btnSalSouthEast", "SE", 0x13),
        button("btnSalSouth", "S", 0x14),
        button("btnSalSouthWest", "SW", 0x15),
        button("btnSalWest", "W", 0x16),
        button("btnSalNorthWest", "NW", 0x17),
        button("btnSalUni", "Uni", 3),
        button("btnSalBi", "Bi", 4),
        button("btnSalFlip", "Flip", 5),
    });
    m_looks[ctQZFourSquare] = makeLooks({
        button("btn4sqSW", "SW", 1),
        button("btn4sqNW", "NW", 2),
        button("btn4sqNE", "NE", 3),
        button("btn4sqSE", "SE", 4),
        button("btn4sqOmni", "Omni", 5),
    });
    m_looks[ctQZKelvane] = makeLooks(
        {
            button("btnTQ3Top", "Top", 1),
            button("btnTQ3Mid", "Mid", 2),
            button("btnTQ3Bot", "Bot", 4),
            button("btnTQ3TopMid", "Top+Mid", 3),
            button("btnTQ3TopBot", "Top+Bot", 5),
            button("btnTQ3MidBot", "Mid+Bot", 6),
            button("btnTQ3All", "All", 7),
            button("btnTQ3Aux", "Aux", AuxOffTag),
        },
        true);
    m_looks[ctQZKelvaneII] = makeLooks(
        {
            button("btnTQ2Top", "Top", 1),
            button("btnTQ2Bot", "Bot", 4),
            button("btnTQ2All", "Both", 7),
            button("btnTQ2Phase", "Phase", 61),
            button("btnTQ2Aux", "Aux", AuxOffTag),
        },
        true);
    m_looks[ctOrriselFourSquare] = makeLooks({
        button("btnVG4sqSW", "SW", 1),
        button("btnVG4sqNW", "NW", 2),
        button("btnVG4sqNE", "NE", 3),
        button("btnVG4sqSE", "SE", 4),
    });
    m_looks[ctOrriselStack2] = makeLooks({
        button("btnVGTQ2Top", "Top", 1),
        button("btnVGTQ2Bot", "Bot", 4),
        button("btnVGTQ2All", "Both", 7),
    });
    m_looks[ctDualVerticals] = makeLooks({
        button("btnDVEast", "East", 1),
        button("btnDVWest", "West", 2),
        button("btnDVBroad", "Broadside", 3),
    });
}

const TPanelLooks &ControllerPanels::looks(int panelType) const
{
    static const TPanelLooks none;
    // A type out of range gets an empty look with no buttons and no lamp.
    return IsPanelType(panelType) ? m_looks[panelType] : none;
}

void ControllerPanels::setLooksChanged(std::function<void(int)> listener)
{
    m_looksChanged = std::move(listener);
}

void ControllerPanels::changed(int panelType)
{
    // Without a listener, changes go unannounced.
    if (m_looksChanged)
        m_looksChanged(panelType);
}

void ControllerPanels::SetUnit(int panelType, int unit)
{
    // The loop panel has no entry here, so setting its unit does nothing. Any unit number is
    // stored, and Show draws the reset look for one outside the table.
    if (const TUnitPanel *panel = unitPanel(panelType)) {
        classOf(*panel).Unit = unit;
        Show(panelType, unit);
    }
}

int ControllerPanels::unit(int panelType) const
{
    const TUnitPanel *panel = unitPanel(panelType);
    return panel ? classOf(*panel).Unit : 0;
}

// --- presses --------------------------------------------------------------------------------

void ControllerPanels::Press(int panelType, int buttonIndex)
{
    if (!IsPanelType(panelType))
        return;
    const auto &buttons = m_looks[panelType].Buttons;
    if (buttonIndex < 0 || buttonIndex >= static_cast<int>(buttons.size()))
        return;
    const int tag = buttons[buttonIndex].Tag;

    if (panelType == ctVadaruVuva) {
        // The loop address stays 0 until handleLoopState learns it from a report.
        m_sender.SendPacket(LoopCommand(m_loopAddress, tag));
        return;
    }
    const TUnitPanel &panel = *unitPanel(panelType);
    const int unit = classOf(panel).Unit;
    // Unit 0 counts as no selection, so the press is dropped.
    if (unit < 1 || unit > HighestUnit)
        return;
    int data = tag;
    const bool stackRule = panelType == ctQZKelvaneII || panelType == ctQZKelvane;
    // Example: All on a QZ stack with HoldTicks 0 sends '!', while with HoldTicks nonzero it sends
    // 7. Aux off with HoldTicks 0 sends ' ' instead of '1'. The Orrisel stack is not affected by
    // this swap.
    if (stackRule && m_station.HoldTicks == 0) {
        if (tag == StackAllTag)
            data = StackAllChar;
        else if (tag == AuxOffTag)
            data = StackAuxChar;
    }
    m_sender.SendPacket(panel.Command(unit, static_cast<uint8_t>(data)));
}

// --- drawing --------------------------------------------------------------------------------

void ControllerPanels::Reset(int panelType)
{
    if (!IsPanelType(panelType))
        return;
    clearLooks(panelType);
    changed(panelType);
}

void ControllerPanels::clearLooks(int panelType)
{
    // at() throws for a type outside m_looks, so callers check the type first.
    TPanelLooks &looks = m_looks.at(panelType);
    // Only the eight direction buttons are greyed. The mode buttons keep the look that
    // handleLoopState gives them just before it calls this.
    if (panelType == ctVadaruVuva) {
        for (int direction = LoopN; direction <= LoopNW; ++direction)
            looks.Buttons[direction].Look = GradientGrey;
        return;
    }
    // Tags are left as they are, so Aux and Phase keep the tag drawToggle last gave them.
    for (TPanelButton &button : looks.Buttons)
        button.Look = GradientGrey;
    // A lamp that kept its colour would show a transmitter that is no longer reported.
    looks.TxLamp.reset();
    // Clearing Lit stops expire from resetting this panel again.
    classOf(*unitPanel(panelType)).Lit = false;
}

void ControllerPanels::Show(int panelType, int unit)
{
    const TUnitPanel *panel = unitPanel(panelType);
    if (!panel || (panel->DrawnOnlyWhileRunning && !m_station.AppRunning))
        return;
    clearLooks(panelType);
    // A unit outside the table leaves the panel cleared and unlit. Lit marks the panel as showing
    // reported state, which expire later checks.
    if (IsTableUnit(unit)) {
        classOf(*panel).Lit = true;
        drawState(m_looks.at(panelType), panelType, classOf(*panel).State[unit]);
    }
    changed(panelType);
}

// --- reports --------------------------------------------------------------------------------

bool ControllerPanels::HandleReport(const TNetPacket &packet)
{
    switch (packet.Cmd) {
    case CmdFourSquareState:
        // Every four-square report is offered to both panels, and each panel drops reports whose
        // class is not its own.
        handleFourSquareState(packet, *unitPanel(ctQZFourSquare));
        handleFourSquareState(packet, *unitPanel(ctOrriselFourSquare));
        return true;
    case CmdStackState:
    case CmdDualVerticalsState:
        handleStackState(packet);
        return true;
    case CmdLoopState:
        handleLoopState(packet);
        return true;
    default:
        return false;
    }
}

// Stack ('E') and dual-verticals ('I') reports: one state byte from a unit of the class.
void ControllerPanels::handleStackState(const TNetPacket &packet)
{
    // A short report is dropped before any presence or time-out is touched.
    if (packet.Data.size() < StackReportLength)
        return;
    for (const TUnitPanel &panel : UnitPanels) {
        // The command and the device class together pick the one panel that owns the report.
        if (panel.Report != packet.Cmd || panel.ClassBase != packet.deviceClass())
            continue;
        const int unit = packet.unit();
        // Example: a dual-verticals report from unit 3 is dropped, because that panel's limit is
        // 2.
        if (unit < 1 || unit > panel.HighestReportingUnit)
            return;
        if (panel.HasPresence)
            classOf(panel).Present[unit] = true;
        // handleUnitState refreshes the time-out, so this path needs no time-out of its own.
        handleUnitState(panel, unit, packet.byte(0));
    }
}

// Four-square ('A') reports: one byte (the sender's position) or four or more (the positions
// of units 1 to 4, of which the sender's own is used).
void ControllerPanels::handleFourSquareState(const TNetPacket &packet, const TUnitPanel &panel)
{
    const int unit = packet.unit();
    if (packet.deviceClass() != panel.ClassBase || !IsTableUnit(unit))
        return;
    if (panel.HasPresence) {
        classOf(panel).Present[unit] = true;
        // Presence without a running time-out would never end.
        classOf(panel).Timeout[unit] = PresenceTicks;
    }
    // Any other length below FourSquareAllUnitsLength only marks the unit present.
    if (packet.Data.size() == FourSquareOwnLength) {
        handleUnitState(panel, unit, packet.byte(0));
    } else if (packet.Data.size() >= FourSquareAllUnitsLength) {
        // Unit 3 reads byte 2. A position outside 1 to 5, the four-square tags with Omni as 5,
        // leaves the stored state as it was.
        const uint8_t position = packet.byte(unit - 1);
        if (position >= 1 && position <= 5)
            handleUnitState(panel, unit, position);
    }
}

void ControllerPanels::handleUnitState(const TUnitPanel &panel, int unit, uint8_t state)
{
    // The time-out is refreshed even when the state repeats.
    classOf(panel).Timeout[unit] = PresenceTicks;
    uint16_t &stored = classOf(panel).State[unit];
    // A repeated state causes no redraw.
    if (stored == state)
        return;
    stored = state;
    // Only the shown unit redraws; other units' states are just stored for a later SetUnit.
    if (classOf(panel).Unit == unit)
        Show(panel.Type, unit);
}

void ControllerPanels::handleLoopState(const TNetPacket &packet)
{
    // The loop answers from any address with the bits $98 set; the broadcast address has
    // them too but is never one device's address.
    if ((packet.Source & LoopClassBits) == LoopClassBits && packet.Source != BroadcastAddress)
        m_loopAddress = packet.Source;
    // The loop counts as present even when the report is too short to draw.
    m_station.LoopPresent = true;
    m_station.LoopTimeout = PresenceTicks;
    if (packet.Data.size() < LoopReportLength)
        return;
    const uint8_t mode = packet.byte(0);
    const uint8_t direction = packet.byte(1);
    TPanelLooks &looks = m_looks.at(ctVadaruVuva);
    // A mode other than 1 or 2 leaves both mode buttons as they were. Flip is never lit here.
    if (mode == 1) {
        looks.Buttons[LoopUni].Look = GradientWhiteDeepBlue;
        looks.Buttons[LoopBi].Look = GradientGrey;
    } else if (mode == 2) {
        looks.Buttons[LoopUni].Look = GradientGrey;
        looks.Buttons[LoopBi].Look = GradientWhiteDeepBlue;
    }
    // A direction of 8 or more leaves the direction buttons as they were.
    if (direction < 8) {
        clearLooks(ctVadaruVuva);
        // Reported directions count clockwise from north-east.
        looks.Buttons[(direction + 1) % 8].Look = GradientYellowSand;
    }
    // The listener is called even when nothing was redrawn.
    changed(ctVadaruVuva);
}

// --- time-outs ------------------------------------------------------------------------------

void ControllerPanels::Tick()
{
    for (const TUnitPanel &panel : UnitPanels) {
        // Every class is counted over units 1 to RadioCount, whether or not a unit ever reported.
        for (int unit = 1; unit <= RadioCount; ++unit) {
            int32_t &ticks = classOf(panel).Timeout[unit];
            // Expiry fires as the count drops from 2 to 1; the next tick takes it to 0 without
            // effect. Example: a time-out of 3 expires on the second tick. A count set to 1
            // reaches 0 without ever expiring.
            if (ticks > 0 && --ticks == 1)
                expire(panel, unit);
        }
    }
    // The flag clears only on the tick after the count reaches 0. The loop panel's looks are not
    // reset.
    if (m_station.LoopTimeout > 0)
        --m_station.LoopTimeout;
    else
        m_station.LoopPresent = false;
}

void ControllerPanels::expire(const TUnitPanel &panel, int unit)
{
    if (panel.HasPresence)
        classOf(panel).Present[unit] = false;
    // With the stored state at 0, the unit's next nonzero report counts as a change and redraws.
    classOf(panel).State[unit] = 0;
    if (classOf(panel).Unit == unit && classOf(panel).Lit)
        Reset(panel.Type);
}
