#pragma once

// The station's devices as the frames address them: how many radios, bands and antennas a
// frame can name, and which device a radio's antenna commands go to.

#include <cstdint>

inline constexpr int BandCount = 12;
inline constexpr int RadioCount = 4;
inline constexpr int AntennaCount = 8;
inline constexpr int MacroItemCount = 8;
inline constexpr int MaxSwitchNumber = 7;

// The device a radio's antenna selection goes to.
struct TDevice
{
    int32_t DevType = 0; // index into DeviceTypeNames
    int32_t UnitId = 1;
    int32_t Switch = 1;
};

enum TDeviceType : int32_t { dtNone = 0, dtSwitch, dtHR8, dtLN8, dtTQ28, dtKV8 };

// Range checks for numbers that come from a device or from the settings file.
inline constexpr bool IsBand(int band)
{
    return band >= 1 && band <= BandCount;
}
inline constexpr bool IsRadio(int radio)
{
    return radio >= 1 && radio <= RadioCount;
}
inline constexpr bool IsSwitchNumber(int sw)
{
    return sw >= 1 && sw <= MaxSwitchNumber;
}
