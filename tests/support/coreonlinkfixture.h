#pragma once

// The station core on the real device link, over the fake serial line on a simulated clock:
// the main tick every 60 ms, the link tick every 50 ms, and device models that answer the
// frames the program writes a few milliseconds later.

#include "fakedialogs.h"
#include "fakemainview.h"
#include "linkfixture.h"
#include "station/controllerpanels.h"
#include "station/stationcore.h"
#include "stationdevices.h"

struct CoreOnLinkFixture : LinkFixture
{
    static constexpr qint64 MainTickMs = 60;
    static constexpr qint64 AnswerDelayMs = 15;

    CoreOnLinkFixture();
    // The device answers every command frame the program writes.
    void attach(DeviceModel &model);
    // A frame from a device, a moment from now.
    void deliverSoon(const QByteArray &frame);
    // Command frames written since the given time, as text without CR.
    QList<QByteArray> framesSince(qint64 time) const;

    FakeMainView view;
    FakeDialogs dialogs;
    ControllerPanels panels { station, link };
    StationCore core { station, link, view, panels };
    int mainTicks = 0;
};
