// Processor time of the program while a send waits 1.6 s for a reply that never comes, and
// while the link idles with its port open. The wait must sleep in the event loop, not spin.

#include "devicesimulator.h"
#include "link/commands.h"
#include "link/devicelink.h"
#include "link/eventpump.h"
#include "link/serialtransport.h"
#include "station/station.h"
#include "station/stationsettings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>
#include <ctime>

namespace {

// Processor time of every thread of this process so far, so a spinning wait shows up even if it
// runs off the main thread.
double processSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Runs work once and prints its wall time, processor time and their ratio: 0.016 s of processor
// over 1.6 s of wall time prints 1.00 % of a core.
template <typename Work> void measure(const char *what, Work work)
{
    QElapsedTimer wall;
    wall.start();
    const double cpuBefore = processSeconds();
    work();
    const double cpu = processSeconds() - cpuBefore;
    const double seconds = static_cast<double>(wall.elapsed()) / 1000.0;
    std::printf("%-40s wall %6.3f s  cpu %6.3f s  %5.2f %% of a core\n", what, seconds, cpu,
        100.0 * cpu / seconds);
}

// A nested event loop keeps the link's tick running while nothing is sent, so the figure is the
// open link's own idle cost.
void idle(int ms)
{
    QTimer stop;
    stop.setSingleShot(true);
    QEventLoop loop;
    QObject::connect(&stop, &QTimer::timeout, &loop, &QEventLoop::quit);
    stop.start(ms);
    loop.exec();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    DeviceSimulator silentDevice;
    // The device never answers, so each send below waits in full for its reply.
    silentDevice.setSilent(true);
    Station station;
    SerialTransport transport;
    QtEventPump pump;
    LinkSettings linkSettings(station);
    // The link's running check reads AppRunning through this callback at each call, so setting it
    // later still takes effect.
    DeviceLink link(transport, pump, linkSettings, [&station] { return station.AppRunning; });
    if (!transport.open(silentDevice.portPath(), DeviceLink::NormalBaudRate)) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(silentDevice.portPath()));
        return 1;
    }
    station.AppRunning = true;
    QTimer linkTimer;
    QObject::connect(&linkTimer, &QTimer::timeout, [&] {
        link.portNames();
        link.onLinkTick();
    });
    // Each tick lists the ports and advances the link, as the program's own 50 ms link tick does.
    linkTimer.start(50);

    const DeviceCommand command = *AntennaSelectCommand({ dtHR8, 1, 1 }, 2, 0x04);
    // Three runs, each printed on its own line.
    for (int run = 1; run <= 3; ++run)
        measure("wait for a reply that never comes", [&] { link.SendPacket(command); });
    measure("idle link, port open, 5 s", [] { idle(5000); });
    return 0;
}
