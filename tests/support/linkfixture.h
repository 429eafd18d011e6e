#pragma once

// A device link on a simulated clock: a fake serial line, a settings file of its own, a
// recording dispatcher and the 50 ms link tick, run at every tick or only at the ticks that the
// program's LinkTickPlan wakes for. The station is running unless a test says not.

#include "faketransport.h"
#include "link/devicelink.h"
#include "link/linktickplan.h"
#include "packetrecorder.h"
#include "settingsfixture.h"
#include "simloop.h"
#include "station/station.h"
#include "station/stationsettings.h"

struct LinkFixture
{
    static constexpr qint64 LinkTickMs = 50;
    static inline const QString SavedPort = QStringLiteral("/dev/ttyUSB0");

    enum class Ticks { Every, Planned };

    explicit LinkFixture(Ticks ticks = Ticks::Every);
    // Opens the port the settings file names, as start-up does.
    void openSavedPort();
    // Saves SavedPort (and the legacy speed), makes it openable and opens it as at start-up.
    void startWithOpenPort(bool legacy = false);
    // The written texts that are command frames, not keep-alive lines.
    QList<FakeTransport::Write> commandWrites() const;
    // The ticks that ran one by one, not counted on as quiet.
    int ticksRun() const { return m_ticksRun; }

    SettingsFixture settings;
    Station station;
    SimLoop loop;
    FakeTransport transport { loop };
    PacketRecorder dispatcher;
    LinkSettings linkSettings { station };
    DeviceLink link { transport, loop, linkSettings, [this] { return station.AppRunning; } };

private:
    void runTick();
    // Schedules the next planned tick; one planned earlier no longer runs.
    void planTicks();

    LinkTickPlan m_plan { link, 0 };
    quint64 m_planNumber = 0;
    int m_ticksRun = 0;
};
