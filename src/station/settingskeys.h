#pragma once

// Every section and key of the settings file, with the value it reads as when missing. A
// reader and its writer both name the key from here, so the two can never drift apart.

#include "settings/inifile.h"
#include "station/types.h"

namespace Keys {

inline QString numbered(const char *prefix, int number)
{
    return QLatin1String(prefix) + QString::number(number);
}

inline const QString MainSection = QStringLiteral("Main");

// --- [Main]: modes, window, selection kept across runs ---------------------------------------
inline BoolKey MacroMode()
{
    return { MainSection, QStringLiteral("MacroMode"), false };
}
inline BoolKey DualMode()
{
    return { MainSection, QStringLiteral("DualMode"), false };
}
inline BoolKey Touchscreen()
{
    return { MainSection, QStringLiteral("Touchscreen"), false };
}
inline IntKey AppWidth()
{
    return { MainSection, QStringLiteral("AppWidth"), 600 };
}
inline BoolKey AutoBandChange()
{
    return { MainSection, QStringLiteral("AutoBandChange"), true };
}
inline BoolKey ShowBandChange()
{
    return { MainSection, QStringLiteral("ShowBandChange"), true };
}
inline IntKey Left()
{
    return { MainSection, QStringLiteral("Left"), 50 };
}
inline IntKey Top()
{
    return { MainSection, QStringLiteral("Top"), 50 };
}
inline IntKey CurrentSwitch()
{
    return { MainSection, QStringLiteral("CurrentSwitch"), 0 };
}
inline IntKey MonitorSwitch()
{
    return { MainSection, QStringLiteral("MonitorSwitch"), 1 };
}
inline IntKey CurrentRelay()
{
    return { MainSection, QStringLiteral("CurrentRelay"), 1 };
}
// Whether radio r's button shows.
inline BoolKey RadioVisible(int radio)
{
    return { MainSection, numbered("Radio", radio), true };
}
inline IntKey DefaultAntenna(int band)
{
    return { MainSection, QStringLiteral("DefaultAntennas-") + BandNames[band], 0 };
}

// --- [Names], [Device], [Switch-N], [RadioN] ---------------------------------------------------
inline StringKey RadioName(int radio)
{
    return { QStringLiteral("Names"), numbered("Radio", radio),
        QStringLiteral("Radio %1").arg(radio) };
}
inline IntKey TargetType(int radio)
{
    return { QStringLiteral("Device"), numbered("Type_", radio), 0 };
}
inline IntKey TargetUnit(int radio)
{
    return { QStringLiteral("Device"), numbered("UnitId_", radio), 1 };
}
inline IntKey TargetSwitch(int radio)
{
    return { QStringLiteral("Device"), numbered("Switch_", radio), 1 };
}
inline StringKey AntennaName(int sw, int antenna)
{
    return { numbered("Switch-", sw), numbered("Antenna-", antenna),
        QStringLiteral("Antenna %1").arg(antenna) };
}
inline IntKey AntRelays(int radio, int antenna)
{
    return { numbered("Radio", radio), numbered("AntRelays", antenna), 0 };
}

// --- [Macros-<group>] ----------------------------------------------------------------------------
inline QString MacroSection(int group)
{
    return QStringLiteral("Macros-") + BandNames[group];
}
inline IntKey MacroController1(int group, int item)
{
    return { MacroSection(group), numbered("Controller1-", item), 0 };
}
inline IntKey MacroController2(int group, int item)
{
    return { MacroSection(group), numbered("Controller2-", item), 0 };
}
inline IntKey MacroAddress1(int group, int item)
{
    return { MacroSection(group), numbered("Address1-", item), 1 };
}
inline IntKey MacroAddress2(int group, int item)
{
    return { MacroSection(group), numbered("Address2-", item), 1 };
}
// The default name of a macro item depends on the group and the mode: the reader passes it.
inline StringKey MacroName(int group, int item, const QString &defaultName)
{
    return { MacroSection(group), numbered("Name", item), defaultName };
}

// --- Relay Driver Configuration window: [Relay Driver-N]
// ------------------------------------------ The names of the 16 relays of relay-driver unit 1..5.
inline StringKey RelayName(int unit, int relay)
{
    return { numbered("Relay Driver-", unit), numbered("Relay-", relay),
        QStringLiteral("Relay %1").arg(relay) };
}

// --- [Comm] --------------------------------------------------------------------------------------
inline StringKey UsbPort()
{
    return { QStringLiteral("Comm"), QStringLiteral("UsbPort"), QString() };
}
inline BoolKey Legacy()
{
    return { QStringLiteral("Comm"), QStringLiteral("Legacy"), false };
}

} // namespace Keys
