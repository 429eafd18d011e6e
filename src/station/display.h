#pragma once

// The main window's full redraw for the current radio, as a function of the station: what
// the window must change (antenna captions and looks, which panels show where, panel
// captions). The redraw's own changes to the station (display text, panel units, poll
// hold-off, empty names turned into "/") are made on the station itself.

#include "station/types.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

struct Station;
class ControllerPanels;

// The panels of the two right-hand columns, in their stacking order from bottom to top.
enum class TMainPanel {
    TQ2,
    TQ3,
    FourSquare,
    Loop,
    Rx,
    VGFourSquare,
    VGTQ2,
    DualVerticals,
    Preset,
    Antennas2,
};
inline constexpr int MainPanelCount = static_cast<int>(TMainPanel::Antennas2) + 1;

// The panel of a controller type; none for 0, 9, 10 and anything outside the table.
std::optional<TMainPanel> PanelOfController(int controllerType);

enum TColumn : int { colMiddle = 1, colRight = 2 };

struct TPanelPlace
{
    TMainPanel Panel;
    int Column;
    bool operator==(const TPanelPlace &) const = default;
};

struct TDisplayRefresh
{
    // The antenna group whose eight buttons go grey (1 or 2); 0: nothing at all is redrawn.
    int Group = 0;
    // New captions per group 1..2 and antenna 1..8; none: the caption stays.
    std::array<std::array<std::optional<QString>, AntennaCount + 1>, 3> Captions {};
    // When set, every antenna button of both groups is hidden when its caption begins with
    // "/" and shown otherwise.
    bool ButtonsShown = false;
    // Buttons of Group (bit a-1 for antenna a) that take the Macro-mode selection look.
    uint8_t MacroSelection = 0;

    // False when the controller panels stay as they are (no band, multi-select).
    bool PanelsRedrawn = false;
    std::vector<TMainPanel> Hidden;
    std::vector<TPanelPlace> Placed; // in order: a later place of the same panel wins
    // Captions of the six panels that show a unit (by panel), whether visible or not.
    std::vector<std::pair<TMainPanel, QString>> PanelCaptions;
};

// The full redraw for the current radio. Nothing is redrawn while no radio is current.
TDisplayRefresh RefreshDisplay(Station &station, ControllerPanels &panels);

// Whether an antenna button with this caption is shown.
inline bool IsShownCaption(const QString &caption)
{
    return !caption.startsWith(QLatin1Char('/'));
}
