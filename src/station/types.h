#pragma once

// Types and constant tables shared by the whole program.

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

// One message received from a device, or the link-state message the link makes itself.
struct TNetPacket
{
    uint8_t Cmd = 0;
    uint8_t Dest = 0;
    uint8_t Source = 0; // high five bits: device class, low three bits: unit number
    uint8_t Chan = 0;
    QByteArray Data;

    int unit() const { return Source & 7; }
    int deviceClass() const { return Source & 0xF8; }
    // Data byte i (0-based) as an unsigned value; callers check the length first.
    uint8_t byte(int i) const { return static_cast<uint8_t>(Data.at(i)); }
};

struct TMacro
{
    QString Name;
    int32_t Controller1 = 0;
    int32_t Controller2 = 0;
    int32_t Address1 = 1;
    int32_t Address2 = 1;
};

inline constexpr int MacroGroupCount = 15; // "Direct", the twelve bands, "Rx Ants", "Presets"
inline constexpr int MacroItemCount = 8;
inline constexpr int RxAntsGroup = 13;
inline constexpr int PresetsGroup = 14;

using TMacroNames = std::array<QString, MacroItemCount + 1>; // index 1..8

struct TDevice
{
    int32_t DevType = 0; // index into DeviceTypeNames
    int32_t UnitId = 1;
    int32_t Switch = 1;
};

enum TDeviceType : int32_t { dtNone = 0, dtSwitch, dtHR8, dtLN8, dtTQ28, dtKV8 };

using TDevicePresent = std::array<bool, 5>; // index 1..4

enum TLinkState : uint8_t { lsDisconnected = 0, lsConnecting, lsUpdating, lsConnected };

enum TConfigMode { cmBasic = 0, cmAdvanced };

// Controller types that a macro can name (index into ControllerTypeNames).
enum TControllerType : int32_t {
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

inline constexpr int BandCount = 12;
inline constexpr int RadioCount = 4;
inline constexpr int AntennaCount = 8;
inline constexpr int NamedSwitchCount = 5; // antenna names exist for switches 1 to 5
inline constexpr int MaxSwitchNumber = 7;
inline constexpr int RelayCount = 16;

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
inline constexpr bool IsBand(int band)
{
    return band >= 1 && band <= BandCount;
}
inline constexpr bool IsRadio(int radio)
{
    return radio >= 1 && radio <= RadioCount;
}
inline constexpr bool IsAntenna(int antenna)
{
    return antenna >= 1 && antenna <= AntennaCount;
}
inline constexpr bool IsSwitchNumber(int sw)
{
    return sw >= 1 && sw <= MaxSwitchNumber;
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
    return type >= ctNone && type <= ctRotator ? type : ctNone;
}
