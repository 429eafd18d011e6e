/*
 * Shared types and constant tables. Most tables are indexed from 1, with slot 0 unused, except the
 * name tables, which are indexed by the enum or group number. The range checks guard numbers that
 * come from a device or the settings file before they are used as indexes.
 */
#pragma once

// Types and constant tables shared by the whole program.

#include "link/devices.h"
#include "link/packet.h"

#include <QString>

#include <array>
#include <cstdint>

struct TMacro
{
    QString Name;
    // 0 is ctNone, so a fresh macro names no controller.
    int32_t Controller1 = 0;
    int32_t Controller2 = 0;
    int32_t Address1 = 1;
    int32_t Address2 = 1;
};

inline constexpr int MacroGroupCount = 15; // "Direct", the twelve bands, "Rx Ants", "Presets"
// These group numbers match the positions of "Rx Ants" and "Presets" in BandNames.
inline constexpr int RxAntsGroup = 13;
inline constexpr int PresetsGroup = 14;

using TMacroNames = std::array<QString, MacroItemCount + 1>; // index 1..8

using TDevicePresent = std::array<bool, 5>; // index 1..4

enum TConfigMode { cmBasic = 0, cmAdvanced };

// Controller types that a macro can name (index into ControllerTypeNames).
enum TControllerType : int32_t {
    // The values 0 to 10 index the eleven entries of ControllerTypeNames in this order.
    ctNone = 0,
    ctVadaruVuva,
    ctQZFourSquare,
    ctQZKelvane,
    ctQZKelvaneII,
    ctOrriselFourSquare,
    ctOrriselStack2,
    ctDualVerticals,
    ctRxAntennas,
    ctPreamp,
    ctRotator,
};

inline constexpr int NamedSwitchCount = 5; // antenna names exist for switches 1 to 5
inline constexpr int RelayCount = 16;

// Indexed by macro group: 0 is Direct, 1 to 12 the bands, then the two special groups.
inline const std::array<QString, MacroGroupCount> BandNames = {
    QStringLiteral("Direct"),
    QStringLiteral("160"),
    QStringLiteral("80"),
    QStringLiteral("75"),
    QStringLiteral("60"),
    QStringLiteral("40"),
    QStringLiteral("30"),
    QStringLiteral("20"),
    QStringLiteral("17"),
    QStringLiteral("15"),
    QStringLiteral("12"),
    QStringLiteral("10"),
    QStringLiteral("6"),
    QStringLiteral("Rx Ants"),
    QStringLiteral("Presets"),
};

inline const std::array<QString, 6> DeviceTypeNames = {
    QStringLiteral("None"),
    QStringLiteral("Switch"),
    QStringLiteral("HR-8"),
    QStringLiteral("LN-8"),
    QStringLiteral("TQ-28"),
    QStringLiteral("KV-8"),
};

inline const std::array<QString, 11> ControllerTypeNames = {
    QStringLiteral("None"),
    QStringLiteral("Vadaru Vuva"),
    QStringLiteral("QZ 4-Square"),
    QStringLiteral("QZ Kelvane"),
    QStringLiteral("QZ Kelvane II"),
    QStringLiteral("Orrisel 4-Square"),
    QStringLiteral("Orrisel-Stack-2"),
    QStringLiteral("Dual Verticals"),
    QStringLiteral("RX Antennas"),
    QStringLiteral("Preamp"),
    QStringLiteral("Rotator"),
};

// Range checks for numbers that come from a device or from the settings file.
inline constexpr bool IsAntenna(int antenna)
{
    return antenna >= 1 && antenna <= AntennaCount;
}
inline constexpr bool IsNamedSwitch(int sw)
{
    return sw >= 1 && sw <= NamedSwitchCount;
}
inline constexpr bool IsDeviceType(int type)
{
    return type >= dtNone && type <= dtKV8;
}
inline constexpr int CheckedControllerType(int type)
{
    // Anything outside 0 to 10, such as 11 or -1, becomes ctNone.
    return type >= ctNone && type <= ctRotator ? type : ctNone;
}
