#pragma once

// The looks of the panel buttons: two colours stored as $BBGGRR, as the settings and the
// tables have them. A button shades from Color2 at its edges to Color1 at 35 % of its height.

#include <cstdint>

struct TGradient
{
    uint32_t Color1 = 0;
    uint32_t Color2 = 0;

    bool operator==(const TGradient &) const = default;
};

inline constexpr TGradient GradientGrey { 0xBBBBBB, 0x666666 }; // off, not selected
inline constexpr TGradient GradientBlue { 0xF0CAA6, 0xA06040 }; // chosen by hand, option on
inline constexpr TGradient GradientWhiteBlue { 0xFFFFFF, 0xF0CAA6 }; // chosen device type
inline constexpr TGradient GradientGreen { 0xC0DCC0, 0x008000 }; // automatic or active
inline constexpr TGradient GradientRed { 0xCCCCFF, 0x0000FF }; // conflict, destructive
inline constexpr TGradient GradientOrange { 0x38A0E0, 0xA8D0E0 }; // chosen width, legacy speed
inline constexpr TGradient GradientYellow { 0x00FFFF, 0x808080 }; // auxiliary function on
inline constexpr TGradient GradientWhiteDeepBlue { 0xFFFFFF, 0xFF0000 }; // active panel position
inline constexpr TGradient GradientDarkGrey { 0x666666, 0xCCCCCC };
inline constexpr TGradient GradientYellowSilver { 0x00FFFF, 0xC0C0C0 }; // the current radio
inline constexpr TGradient GradientOrange2 { 0x38A0E0, 0xA8D0E0 }; // Macro-mode selection
inline constexpr TGradient GradientOrange3 { 0x38A0E0, 0xA8D0E0 };
inline constexpr TGradient GradientYellowSand { 0x00FFFF, 0x60A4F4 }; // the loop's direction

// Lamp and link colours, $BBGGRR.
inline constexpr uint32_t ColorRed = 0x0000FF;
inline constexpr uint32_t ColorYellow = 0x00FFFF;
inline constexpr uint32_t ColorLinkUpdating = 0xE09050;
inline constexpr uint32_t ColorGreen = 0x00FF00;
inline constexpr uint32_t ColorCyan = 0xFFFF00;
inline constexpr uint32_t ColorLampOff = 0x808080;
inline constexpr uint32_t ColorWindow = 0x333333;
inline constexpr uint32_t ColorCream = 0xF0FBFF; // the text of the dark windows

// The link lamps by link state, and the device lamps of the configuration windows by step.
inline constexpr uint32_t LinkStateColors[]
    = { ColorRed, ColorYellow, ColorLinkUpdating, ColorGreen };
inline constexpr uint32_t LampStepColors[] = { ColorRed, ColorYellow, ColorCyan, ColorGreen };
