/*
 * Answers small lookups about the station's macro table and device types: the macro names of one
 * row, the highest unit number of a controller type, and whether a group and item pair can be
 * edited.
 */
#include "config/macrotable.h"

#include "station/station.h"

namespace {

constexpr int LastBandRow = BandCount;

constexpr std::array<int, ControllerTypeNames.size()> UnitLimits
    = { 0, 0, 6, 6, 6, 6, 0, 6, 0, 4, 4 };

} // namespace

TMacroNames GetMacroNames(const Station &station, int band)
{
    TMacroNames names;
    if (band < 0 || band > LastBandRow)
        return names;
    // Index 0 of names is never written; items run 1..MacroItemCount.
    for (int item = 1; item <= MacroItemCount; ++item)
        names[item] = station.MacroTable[band][item].Name;
    return names;
}

int MaxUnits(int controllerType)
{
    return controllerType >= 0 && controllerType < int(UnitLimits.size())
        ? UnitLimits[controllerType]
        : 0;
}

bool IsValidItem(bool macroMode, int group, int item)
{
    const bool validItem = item >= 1 && item <= MacroItemCount;
    if (!macroMode)
        return validItem;
    return validItem && group >= 1 && group <= PresetsGroup;
}
