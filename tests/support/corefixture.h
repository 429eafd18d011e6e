#pragma once

// A running station core without a window: all radios controlled, radio 1 current, every
// command recorded and every look kept.

#include "fakedialogs.h"
#include "fakemainview.h"
#include "recordingsender.h"
#include "station/controllerpanels.h"
#include "station/dialogs.h"
#include "station/station.h"
#include "station/stationcore.h"

struct CoreFixture
{
    CoreFixture()
    {
        core.attach(dialogs);
        station.RadioSet.fill(true);
        station.AppRunning = true;
        core.SelectRadio(1);
        view.clear();
    }

    // A report as the link would hand it over.
    void report(uint8_t cmd, uint8_t source, const QByteArray &data)
    {
        core.ProcessPacket(TNetPacket { cmd, 0, source, 0, data });
    }
    void ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            core.onMainTick();
    }

    Station station;
    RecordingSender sender;
    FakeMainView view;
    FakeDialogs dialogs;
    ControllerPanels panels { station, sender };
    StationCore core { station, sender, view, panels };
};

// Data bytes written as hexadecimal pairs: Bytes("02 04").
inline QByteArray Bytes(const char *hex)
{
    return QByteArray::fromHex(hex);
}
