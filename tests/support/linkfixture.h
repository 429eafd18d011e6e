#pragma once

// A device link on a simulated clock: a fake serial line, a settings file of its own, a
// recording dispatcher and the 50 ms link tick. The station is running unless a test says not.

#include "faketransport.h"
#include "link/devicelink.h"
#include "packetrecorder.h"
#include "settingsfixture.h"
#include "simloop.h"
#include "station/station.h"
#include "station/stationsettings.h"

struct LinkFixture
{
    static constexpr qint64 LinkTickMs = 50;
    static inline const QString SavedPort = QStringLiteral("/dev/ttyUSB0");

    LinkFixture();
    // Opens the port the settings file names, as start-up does.
    void openSavedPort();
    // Saves SavedPort (and the legacy speed), makes it openable and opens it as at start-up.
    void startWithOpenPort(bool legacy = false);
    // The written texts that are command frames, not keep-alive lines.
    QList<FakeTransport::Write> commandWrites() const;

    SettingsFixture settings;
    Station station;
    SimLoop loop;
    FakeTransport transport { loop };
    PacketRecorder dispatcher;
    LinkSettings linkSettings { station };
    DeviceLink link { transport, loop, linkSettings, [this] { return station.AppRunning; } };
};
