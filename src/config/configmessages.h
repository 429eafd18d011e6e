#pragma once

// What the configuration windows ask and tell the operator.

#include "station/stationmessages.h"

#include <QString>

namespace ConfigMessages {

// The macro and controller editor.
inline constexpr QLatin1String NoMacroSelected("No macro selected");
inline constexpr QLatin1String NoAntennaSelected("No antenna selected");
inline QString NoAntennaNamesFor(int sw)
{
    return QStringLiteral("Antenna names are kept for switches 1 to 5 only, not for switch %1")
        .arg(sw);
}

// The relay driver: a limit typed in, then the limits sent with Save.
inline constexpr QLatin1String InvalidLowerEntry("Invalid lower limit");
inline constexpr QLatin1String InvalidUpperEntry("Invalid upper limit");
inline constexpr QLatin1String InvalidLowerLimit("Invalid Lower Limit");
inline constexpr QLatin1String InvalidUpperLimit("Invalid Upper Limit");
inline constexpr TQuestion ResetRelayData { QLatin1String("This will reset all relay data"),
    QLatin1String("Proceed?") };

// The antenna switch.
inline constexpr QLatin1String NoRadioSelected("No Radio Selected");
inline constexpr QLatin1String NoBandSelected("No Band Selected");
inline constexpr TQuestion SetSwitchDefaults {
    QLatin1String("This will set all antenna data to defaults"), QLatin1String("Proceed")
};
inline constexpr TQuestion CopyMacrosFromRadio1 {
    QLatin1String("This will copy all macros from Radio 1 to current radio for current band"),
    QLatin1String("Proceed?")
};
inline constexpr TQuestion ClearBandAssignments {
    QLatin1String("This will clear all antenna assignments for current band"),
    QLatin1String("Proceed?")
};

// The default antennas.
inline constexpr TQuestion ResetDefaultAntennas {
    QLatin1String("This will reset antenna assignments to factory defaults"),
    QLatin1String("Do you wish to proceed?")
};

// The universal controller.
inline constexpr QLatin1String ChannelConfigurationUpdated("Channel configuration updated");

} // namespace ConfigMessages
