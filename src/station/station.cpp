/*
 * Provides checked lookups on the station: each returns a default (an empty name, no device, or 0)
 * instead of indexing with an out-of-range radio, switch, band or antenna. Also provides the
 * default antenna name and the width-to-scale table.
 */
#include "station/station.h"

QString DefaultAntennaName(int antenna)
{
    return QStringLiteral("Antenna %1").arg(antenna);
}

QString Station::antennaName(int sw, int antenna) const
{
    if (!IsAntenna(antenna))
        return {};
    if (!IsNamedSwitch(sw))
        return DefaultAntennaName(antenna);
    return AntennaNames[sw][antenna];
}

TDevice Station::targetDevice(int radio) const
{
    return IsRadio(radio) ? TargetDevices[radio] : TDevice { dtNone, 0, 0 };
}

int Station::targetSwitch(int radio) const
{
    // A radio outside 1..4 gives dtNone with switch 0, which this turns into 0.
    const int sw = targetDevice(radio).Switch;
    return IsSwitchNumber(sw) ? sw : 0;
}

int Station::defaultAntenna(int band) const
{
    if (!IsBand(band))
        return 0;
    const int antenna = DefaultAntennas[band];
    return IsAntenna(antenna) ? antenna : 0;
}

int ScaleForWidth(int appWidth)
{
    switch (appWidth) {
    case 600:
        return 58;
    case 800:
        return 78;
    case 1280:
        return 125;
    default:
        return 100;
    }
}
