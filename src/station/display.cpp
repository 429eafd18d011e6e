/*
 * Builds the main window's full redraw for the current radio and makes the redraw's own edits on
 * the station and the controller panels. RefreshDisplay picks a macro-table row: the radio's band
 * in Macro mode, or the current switch's row in Direct mode. It captions the antenna buttons from
 * that row or from the switch's antenna names. Unless multi-select is on, it then hides every
 * controller panel except the one or two that the selected item names, and places those.
 */
#include "station/display.h"

#include "station/controllerpanels.h"
#include "station/station.h"

#include <bit>

namespace {

// An empty name is rewritten to this so that IsShownCaption, which hides captions starting with
// "/", hides its button.
const QString HiddenName = QStringLiteral("/");

struct TUnitCaption
{
    int Type;
    TMainPanel Panel;
    const char *Prefix;
};

// Loop and Rx have no entry, so only these six panels get a unit caption; for example, type
// ctQZKelvane with unit 2 gives "Kelvane #2".
const std::array<TUnitCaption, 6> UnitCaptions = { {
    { ctQZFourSquare, TMainPanel::FourSquare, "Four Square #" },
    { ctQZKelvaneII, TMainPanel::TQ2, "Kelvane II #" },
    { ctQZKelvane, TMainPanel::TQ3, "Kelvane #" },
    { ctDualVerticals, TMainPanel::DualVerticals, "Dual Verticals #" },
    { ctOrriselStack2, TMainPanel::VGTQ2, "Orrisel Stack #" },
    { ctOrriselFourSquare, TMainPanel::VGFourSquare, "Orrisel 4-Square #" },
} };

// The captions of one group, replacing empty names by "/" in the table they come from.
void captionMacroRow(std::array<TMacro, MacroItemCount + 1> &row,
    std::array<std::optional<QString>, AntennaCount + 1> *captions)
{
    // The "/" is written into the station's macro table itself, so it outlasts this redraw. With
    // captions null (a Dual-mode radio 3 or 4), the row is still rewritten but no caption is set.
    for (int a = 1; a <= AntennaCount; ++a) {
        if (row[a].Name.isEmpty())
            row[a].Name = HiddenName;
        if (captions)
            (*captions)[a] = row[a].Name;
    }
}

void captionAntennaNames(Station &station, TDisplayRefresh &refresh)
{
    const int sw = station.CurrentSwitch;
    for (int a = 1; a <= AntennaCount; ++a) {
        // Only switches for which IsNamedSwitch holds have empty names rewritten; for any other
        // switch, antennaName gives the default names.
        if (IsNamedSwitch(sw) && station.AntennaNames[sw][a].isEmpty())
            station.AntennaNames[sw][a] = HiddenName;
        refresh.Captions[1][a] = refresh.Captions[2][a] = station.antennaName(sw, a);
    }
}

// A single selection is named by its caption; a radio whose buttons are not captioned keeps
// its text then.
QString macroDisplayText(const std::array<TMacro, MacroItemCount + 1> &row, uint8_t selection,
    const std::optional<QString> &uncaptioned)
{
    // Example: selection 0x04 has one bit and countr_zero gives 2, so item 3's name is shown; 0x05
    // gives "Multiple". When uncaptioned holds a text, that text is returned unchanged in the
    // single case.
    switch (std::popcount(selection)) {
    case 0:
        return QStringLiteral("No Antenna");
    case 1:
        return uncaptioned.value_or(row[std::countr_zero(selection) + 1].Name);
    default:
        return QStringLiteral("Multiple");
    }
}

void placeController(
    int type, int address, int column, ControllerPanels &panels, TDisplayRefresh &refresh)
{
    const auto panel = PanelOfController(type);
    if (!panel)
        return;
    refresh.Placed.push_back({ *panel, column });
    panels.SetUnit(type, address);
}

} // namespace

std::optional<TMainPanel> PanelOfController(int controllerType)
{
    // RefreshDisplay dereferences this result for each type from ctVadaruVuva through
    // ctRxAntennas, so every type in that range needs a case here.
    switch (controllerType) {
    case ctVadaruVuva:
        return TMainPanel::Loop;
    case ctQZFourSquare:
        return TMainPanel::FourSquare;
    case ctQZKelvane:
        return TMainPanel::TQ3;
    case ctQZKelvaneII:
        return TMainPanel::TQ2;
    case ctOrriselFourSquare:
        return TMainPanel::VGFourSquare;
    case ctOrriselStack2:
        return TMainPanel::VGTQ2;
    case ctDualVerticals:
        return TMainPanel::DualVerticals;
    case ctRxAntennas:
        return TMainPanel::Rx;
    default:
        return std::nullopt;
    }
}

TDisplayRefresh RefreshDisplay(Station &station, ControllerPanels &panels)
{
    TDisplayRefresh refresh;
    TRadioData *radio = station.currentRadioData();
    if (!radio)
        return refresh;
    const int r = station.CurrentRadio;
    // In Dual mode radios 1 and 2 own a group each; radios 3 and 4 draw only group 1's looks.
    const bool ownGroup = !station.DualMode || r <= 2;
    // Example: in Dual mode, radio 3 gives Group 1 with ownGroup false, so in Macro mode group 1's
    // captions and radio 3's single-selection text are left as they are.
    refresh.Group = station.DualMode && r <= 2 ? r : 1;

    const uint8_t selection = radio->SelMask & 0xFF;
    std::array<TMacro, MacroItemCount + 1> *row = nullptr;
    if (station.MacroMode) {
        // The refresh keeps ButtonsShown and PanelsRedrawn false here, so only the group's looks
        // change.
        if (!IsBand(radio->Band)) {
            station.DisplayText[r] = QStringLiteral("No antenna");
            return refresh;
        }
        row = &station.MacroTable[radio->Band];
        captionMacroRow(*row, ownGroup ? &refresh.Captions[refresh.Group] : nullptr);
        refresh.MacroSelection = selection;
        station.DisplayText[r] = macroDisplayText(
            *row, selection, ownGroup ? std::nullopt : std::optional(station.DisplayText[r]));
    } else {
        // A switch number outside 1..7 leaves row null, so no controller is assigned below.
        if (const int directRow = Station::directModeRow(station.CurrentSwitch))
            row = &station.MacroTable[directRow];
        captionAntennaNames(station, refresh);
    }
    refresh.ButtonsShown = true;
    // With the hold-off at 0, the next main tick that finds the poll slot past 12 restarts the
    // cycle at slot 0, so the new selection goes out without waiting out the idle ticks.
    station.PollHoldoff = 0;
    if (station.MultiSelect)
        return refresh;

    // With no single selection (or no row) no controller is assigned.
    const TMacro assigned = row && IsAntenna(radio->SelNum) ? (*row)[radio->SelNum] : TMacro {};
    const int controller1 = CheckedControllerType(assigned.Controller1);
    const int controller2 = CheckedControllerType(assigned.Controller2);
    refresh.PanelsRedrawn = true;
    for (int type = ctVadaruVuva; type <= ctRxAntennas; ++type)
        if (type != controller1 && type != controller2)
            refresh.Hidden.push_back(*PanelOfController(type));
    placeController(controller1, assigned.Address1, colMiddle, panels, refresh);
    // In Dual mode the right column holds group 2's antenna panel, so the second controller is
    // neither placed nor given a unit.
    if (station.DualMode)
        refresh.Placed.push_back({ TMainPanel::Antennas2, colRight });
    else
        placeController(controller2, assigned.Address2, colRight, panels, refresh);
    for (const TUnitCaption &caption : UnitCaptions)
        refresh.PanelCaptions.emplace_back(caption.Panel,
            QLatin1String(caption.Prefix) + QString::number(panels.unit(caption.Type)));
    return refresh;
}
