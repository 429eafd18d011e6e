// Idle processor time of the whole program over a minute, its port open to the device
// simulator (an antenna switch and a relay driver answering the polls, the keep-alive answered),
// four radios in Direct mode targeting switch 1; beside it the minimal Qt program with the same
// two timers. Both run offscreen as child processes; their processor time is read from the
// scheduler's statistics of every thread (/proc/<pid>/task/*/schedstat).

#include "devicesimulator.h"
#include "stationdevices.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

constexpr int WarmUpMs = 5000;
constexpr int SwitchReportMs = 1000;

struct Figures
{
    double cpuPercent = 0;
    double seconds = 0;
    qsizetype framesSeen = 0; // lines the simulator received during the measurement
};

// Nanoseconds on the processor of every thread of a process so far.
qint64 processorNs(qint64 pid)
{
    qint64 total = 0;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(tasks.filePath(task + QStringLiteral("/schedstat")));
        if (stat.open(QIODevice::ReadOnly))
            total += stat.readAll().split(' ').value(0).toLongLong();
    }
    return total;
}

void runEventsFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

QByteArray settingsFor(const QString &port)
{
    QByteArray ini
        = "[Main]\nAppWidth=1024\nMacroMode=0\n[Comm]\nUsbPort=" + port.toUtf8() + "\n[Device]\n";
    for (int radio = 1; radio <= 4; ++radio)
        ini += QStringLiteral("Type_%1=1\nUnitId_%1=1\nSwitch_%1=1\n").arg(radio).toUtf8();
    return ini;
}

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

    QTemporaryDir folder;
    const QString copy = folder.filePath(QFileInfo(program).fileName());
    QFile::copy(program, copy);
    // The settings file lies beside the executable and carries its name.
    QFile ini(copy + QStringLiteral(".ini"));
    if (ini.open(QIODevice::WriteOnly))
        ini.write(settingsFor(simulator.portPath()));
    ini.close();

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.path());
    child.setProcessEnvironment(environment);
    child.setWorkingDirectory(folder.path());
    child.start(copy, {});
    if (!child.waitForStarted())
        return {};
    runEventsFor(WarmUpMs);

    const qsizetype linesBefore = simulator.lines().size();
    const qint64 cpuBefore = processorNs(child.processId());
    QElapsedTimer wall;
    wall.start();
    runEventsFor(seconds * 1000);
    const qint64 cpu = processorNs(child.processId()) - cpuBefore;
    const qint64 wallNs = wall.nsecsElapsed();
    Figures figures { 100.0 * static_cast<double>(cpu) / static_cast<double>(wallNs),
        static_cast<double>(wallNs) / 1e9, simulator.lines().size() - linesBefore };
    child.kill();
    child.waitForFinished();
    return figures;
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
        std::printf("%-10s %8.1f %10.3f %14lld\n", name, figures.seconds, figures.cpuPercent,
            static_cast<long long>(figures.framesSeen));
    std::printf("ratio %.2f; goal: the program under 1 %% of one core\n",
        minimal.cpuPercent > 0 ? program.cpuPercent / minimal.cpuPercent : 0.0);
    return program.cpuPercent < 1.0 ? 0 : 1;
}
