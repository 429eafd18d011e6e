#pragma once

// Plain questions about the station's macro table, shared by the macro editor and the
// relay-driver and antenna-switch windows that caption their macro lists with it.

#include "station/types.h"

struct Station;

// The eight names of row `band` (0 "Direct" to 12); eight empty names for any other row,
// "Rx Ants" and "Presets" included.
TMacroNames GetMacroNames(const Station &station, int band);

// The highest unit number a controller type can have; 0 when the type has no unit number
// (its unit box is hidden) and for any value outside the type table.
int MaxUnits(int controllerType);

// Whether an item can be edited: in Macro mode a group 1..14 and an item 1..8; in Direct mode
// any item 1..8, as the group is then the current switch's own row.
bool IsValidItem(bool macroMode, int group, int item);
