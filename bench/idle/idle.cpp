// Idle processor time of the whole program over a minute, its port open to the device
// simulator (an antenna switch and a relay driver answering the polls, the keep-alive answered),
// four radios in Direct mode targeting switch 1; beside it the minimal Qt program with the same
// two timers. Both run offscreen as child processes; their processor time is read from the
// scheduler's statistics of every thread (/proc/<pid>/task/*/schedstat).

#include "benchstation.h"
#include "childprogram.h"
#include "devicesimulator.h"
#include "stationdevices.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

namespace {

constexpr int WarmUpMs = 5000;
constexpr int SwitchReportMs = 1000;

struct Figures
{
    CpuShare share;
    qsizetype framesSeen = 0; // lines the simulator received during the measurement
};

Figures measure(const QString &program, int seconds)
{
    DeviceSimulator simulator;
    SwitchModel antennaSwitch(1);
    RelayDriverModel relayDriver(1);
    simulator.addFrameHandler([&](const DeviceCommand &command, DeviceSimulator &sim) {
        for (DeviceModel *model : { static_cast<DeviceModel *>(&antennaSwitch),
                 static_cast<DeviceModel *>(&relayDriver) })
            for (const QByteArray &frame : model->answer(command))
                sim.send(frame);
    });
    // The switch also reports on its own, so the program marks it present and polls it.
    QTimer switchReports;
    QObject::connect(
        &switchReports, &QTimer::timeout, [&] { simulator.send(antennaSwitch.report()); });
    switchReports.start(SwitchReportMs);

    ChildProgram child;
    if (!child.start(program, {}, FourRadiosOnSwitch1(simulator.portPath())))
        return {};
    RunEventsFor(WarmUpMs);

    const qsizetype linesBefore = simulator.lines().size();
    const CpuShare share = MeasureShare(child, seconds * 1000);
    return { share, simulator.lines().size() - linesBefore };
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? QByteArray(argv[1]).toInt() : 60;
    const Figures program = measure(QStringLiteral(TENMARRA_PROGRAM), seconds);
    const Figures minimal = measure(QStringLiteral(MINIMAL_PROGRAM), seconds);
    std::printf("%-10s %8s %10s %14s\n", "", "seconds", "% of core", "frames seen");
    for (const auto &[name, figures] :
        { std::pair { "tenmarra", program }, std::pair { "minimal", minimal } })
        std::printf("%-10s %8.1f %10.3f %14lld\n", name, figures.share.seconds,
            figures.share.percent, static_cast<long long>(figures.framesSeen));
    std::printf("ratio %.2f; goals: within 1.2x the minimal program, under 1 %% of one core\n",
        minimal.share.percent > 0 ? program.share.percent / minimal.share.percent : 0.0);
    return program.share.percent < 1.0 ? 0 : 1;
}
