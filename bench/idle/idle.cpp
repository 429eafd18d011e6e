// Idle processor time of the whole program over a minute, its port open to the device
// simulator (an antenna switch and a relay driver answering the polls, the keep-alive answered),
// four radios in Direct mode targeting switch 1; beside it, over the same span, the minimal Qt
// program with the same two timers. Both run offscreen as child processes; their processor time
// is read from the scheduler's statistics of every thread (/proc/<pid>/task/*/schedstat), their
// wake-ups from the times their threads went to sleep.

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

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? QByteArray(argv[1]).toInt() : 60;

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

    ChildProgram program;
    ChildProgram minimal;
    if (!program.start(
            QStringLiteral(TENMARRA_PROGRAM), {}, FourRadiosOnSwitch1(simulator.portPath()))
        || !minimal.start(QStringLiteral(MINIMAL_PROGRAM)))
        return 2;
    RunEventsFor(WarmUpMs);

    const qsizetype linesBefore = simulator.lines().size();
    const QList<ChildFigures> figures = MeasureTogether({ &program, &minimal }, seconds * 1000);
    const qsizetype framesSeen = simulator.lines().size() - linesBefore;

    std::printf(
        "%-10s %8s %10s %10s %14s\n", "", "seconds", "% of core", "wake-ups/s", "frames seen");
    std::printf("%-10s %8.1f %10.3f %10.1f %14lld\n", "tenmarra", figures[0].share.seconds,
        figures[0].share.percent, figures[0].wakeUpsPerSecond, static_cast<long long>(framesSeen));
    std::printf("%-10s %8.1f %10.3f %10.1f %14s\n", "minimal", figures[1].share.seconds,
        figures[1].share.percent, figures[1].wakeUpsPerSecond, "-");
    const auto ratio = [](double a, double b) { return b > 0 ? a / b : 0.0; };
    std::printf("ratio %.2f (wake-ups %.2f); goals: within 1.2x the minimal program, under 1 %% "
                "of one core\n",
        ratio(figures[0].share.percent, figures[1].share.percent),
        ratio(figures[0].wakeUpsPerSecond, figures[1].wakeUpsPerSecond));
    return figures[0].share.percent < 1.0 ? 0 : 1;
}
