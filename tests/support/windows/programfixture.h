#pragma once

// The whole program on a pseudo-terminal: the simulated devices of the station answer its
// frames, and the real serial port, event loop and timers carry them.

#include "app/application.h"
#include "devicesimulator.h"
#include "settingsfixture.h"
#include "station/station.h"
#include "stationdevices.h"

#include <memory>

// The program as start-up makes it, with radio 1 on antenna switch 1 and the saved port
// leading to the simulator.
struct Program
{
    Program(const DeviceSimulator &sim, const QByteArray &settingsText)
        : app(start(sim, settingsText))
        , station(app->station())
    { }

    SettingsFixture settings;
    std::unique_ptr<Application> app;
    Station &station;

private:
    std::unique_ptr<Application> start(const DeviceSimulator &sim, const QByteArray &settingsText)
    {
        settings.write("[Comm]\nUsbPort=" + sim.portPath().toUtf8() + "\n" + settingsText);
        return std::make_unique<Application>(settings.path());
    }
};

inline const QByteArray RadioOnSwitch1 = "[Device]\nType_1=1\nSwitch_1=1\n";

inline void Attach(DeviceSimulator &sim, DeviceModel &model)
{
    sim.addFrameHandler([&model](const DeviceCommand &command, DeviceSimulator &line) {
        for (const QByteArray &frame : model.answer(command))
            line.send(frame);
    });
}

// The lines written by the program that start with this text, since a moment of the line.
inline QList<DeviceSimulator::Line> LinesStarting(
    const DeviceSimulator &sim, const QByteArray &start, qint64 sinceMs = 0)
{
    QList<DeviceSimulator::Line> found;
    for (const DeviceSimulator::Line &line : sim.lines())
        if (line.ms >= sinceMs && line.text.startsWith(start))
            found.append(line);
    return found;
}

inline qint64 LastLineMs(const DeviceSimulator &sim)
{
    return sim.lines().isEmpty() ? 0 : sim.lines().last().ms;
}
