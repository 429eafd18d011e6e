#pragma once

// The station: every setting and every piece of state that the windows share. The
// application owns the one object and hands it to every window; a test makes its own.

#include "station/types.h"

#include <QString>

#include <array>
#include <cstdint>

// The state of one radio.
struct TRadioData
{
    uint16_t SelNum = 0; // selected antenna (Direct) or macro (Macro) 1..8, 0 = none
    uint16_t SelMask = 0; // bit n-1 for number n; more than one bit only under multi-select
    uint16_t RxAnt = 0; // RX antenna or preset 1..8, 0 = none
    bool Auto = true;
    int32_t Band = 0; // band whose selection the radio uses now, 0 = none
    int32_t RadioBand = 0; // band last reported by the devices, 0 = none or expired
    std::array<uint16_t, BandCount + 1> BandSel {}; // index 1..12
    std::array<uint16_t, BandCount + 1> BandMask {}; // index 1..12

    TRadioData()
    {
        BandSel.fill(1);
        BandMask.fill(1);
    }
};

// One antenna switch unit as last reported.
struct TSwitchStatus
{
    std::array<uint16_t, RadioCount + 1> Selected {}; // per radio 1..4
    std::array<uint16_t, RadioCount + 1> Conflict {}; // per radio 1..4
};

// Per-unit (index 1..4) arrays used by the main window's tables.
template <typename T> using PerUnit = std::array<T, RadioCount + 1>;

// Per antenna-switch unit (index 1..7): a switch reports from any unit its address can carry,
// so the RX switch (unit 5) and target switches 6 and 7 have state of their own.
template <typename T> using PerSwitch = std::array<T, MaxSwitchNumber + 1>;

// Units 1 to 4: the units whose reports the per-unit tables keep.
inline constexpr bool IsTableUnit(int unit)
{
    return unit >= 1 && unit <= RadioCount;
}

// Main ticks a device stays present after its last report.
inline constexpr int PresenceTicks = 300;

// Switch-monitor choices beyond the four switch units.
inline constexpr int MonitorRxSwitch = 5;
inline constexpr int MonitorAutoTrack = 6;

// A device class seen per unit or per radio (index 1..4): each report marks its index present
// for PresenceTicks main ticks.
struct TPresence
{
    TDevicePresent Present {};
    PerUnit<int32_t> Timeout {};

    void mark(int index)
    {
        Present[index] = true;
        Timeout[index] = PresenceTicks;
    }
};

// One controller class behind a panel of the main window: the unit the panel shows, each
// unit's last reported state, presence and presence count-down in main ticks, and whether the
// panel shows a reported state.
struct TControllerClass
{
    int32_t Unit = 1;
    PerUnit<uint16_t> State {};
    TDevicePresent Present {}; // kept only for the classes the presence window shows
    PerUnit<int32_t> Timeout {};
    bool Lit = false;
};

struct Station
{
    // --- settings ---------------------------------------------------------------------
    QString IniFileName;
    int32_t ScalePercent = 0;
    int32_t AppWidth = 0;
    bool AppRunning = false;
    bool MacroMode = false;
    bool DualMode = false;
    bool Touchscreen = false;
    bool AutoBandChange = true;
    bool ShowBandChange = true;

    // --- selection --------------------------------------------------------------------
    int32_t CurrentRadio = 0;
    int32_t CurrentSwitch = 0;
    int32_t MonitorSwitch = 1;
    int32_t CurrentRelay = 1;
    bool MultiSelect = false;
    int32_t HoldTicks = 0;

    // --- tables from the settings file -------------------------------------------------
    std::array<std::array<TMacro, MacroItemCount + 1>, MacroGroupCount> MacroTable {};
    std::array<std::array<QString, AntennaCount + 1>, NamedSwitchCount + 1> AntennaNames {};
    std::array<std::array<uint16_t, AntennaCount + 1>, RadioCount + 1> AntRelays {};
    std::array<TDevice, RadioCount + 1> TargetDevices {};
    std::array<int32_t, BandCount + 1> DefaultAntennas {};
    std::array<bool, RadioCount + 1> RadioSet {}; // radios in use
    std::array<QString, RadioCount + 1> RadioNames {};
    std::array<bool, RadioCount + 1> RadioVisible { false, true, true, true, true };
    std::array<bool, AntennaCount + 1> RxVisible { false, true, true, true, true, true, true, true,
        true };
    std::array<bool, AntennaCount + 1> PresetVisible { false, true, true, true, true, true, true,
        true, true };

    // --- radios and devices -------------------------------------------------------------
    std::array<TRadioData, RadioCount + 1> Radios {};
    PerSwitch<TSwitchStatus> SwitchState {}; // per switch unit 1..7
    std::array<QString, RadioCount + 1> DisplayText {};
    PerUnit<int32_t> BandTimeout {};
    PerUnit<uint16_t> RelayState {};
    PerUnit<int32_t> RelayTimeout {};

    // Presence by unit number, or by radio number for HR-8, LN-8, KV-8 and GFZ-8.
    PerSwitch<bool> SwitchPresent {}; // units 1..7; the presence window shows 1..4
    PerSwitch<int32_t> SwitchTimeout {}; // main ticks
    TPresence JW16 {};
    TPresence HR8 {};
    TPresence LN8 {};
    TPresence KV8 {};
    TPresence GFZ8 {};
    TPresence TQ28 {};
    bool LoopPresent = false;
    int32_t LoopTimeout = 0; // main ticks

    // --- controller panels ---------------------------------------------------------------
    TControllerClass TQ2 {};
    TControllerClass TQ3 {};
    TControllerClass FourSquare {};
    TControllerClass VGTQ2 { .Unit = 0 };
    TControllerClass VGFour { .Unit = 0 };
    TControllerClass DV { .Unit = 0 };

    // --- poll schedule: a selection that changes ends the cycle's idle hold-off ------------------
    int32_t PollHoldoff = 0;

    // --- antenna group captions, set by the settings load ------------------------------------
    QString AntGroupCaption;
    QString AntGroup2Caption;
    bool AntGroup2Visible = false;

    // --- checked access: every index from a device or the settings file goes through these ----

    // The current radio's record, or nullptr while no radio is current.
    TRadioData *currentRadioData()
    {
        return IsRadio(CurrentRadio) ? &Radios[CurrentRadio] : nullptr;
    }
    // Name of antenna a of switch sw; switches without stored names show the default names.
    QString antennaName(int sw, int antenna) const;
    // The target device of a radio; a radio outside 1..4 has none.
    TDevice targetDevice(int radio) const;
    // The target switch of a radio, or 0 when its switch number is outside 1..7.
    int targetSwitch(int radio) const;
    // Default antenna of a band; outside 0..8 counts as 0, a band outside 1..12 has none.
    int defaultAntenna(int band) const;
    // The macro-table row that holds the Direct-mode controller assignments of switch sw
    // (row s for switch s); 0 when the switch number is outside 1..7 and so has no row.
    static int directModeRow(int sw) { return IsSwitchNumber(sw) ? sw : 0; }
};

QString DefaultAntennaName(int antenna);

// The window scale of a configured width: 58, 78, 100 or 125 %; any other width gives 100.
int ScaleForWidth(int appWidth);
