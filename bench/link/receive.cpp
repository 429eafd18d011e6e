// Decoded lines per second of the receive path, against what a 57600-baud line can bring.

#include "faketransport.h"
#include "link/devicelink.h"
#include "packetrecorder.h"
#include "simloop.h"
#include "station/station.h"
#include "station/stationsettings.h"

#include <benchmark/benchmark.h>

namespace {

constexpr double LineBytesPerSecond = 57600.0 / 10; // 8 data bits, start and stop bit
const QByteArray Report = "[TC6R0011H00M020103]\r";

class CountingReceiver : public IPacketReceiver
{
public:
    void HandlePacket(const TNetPacket &packet) override { checksum += packet.Cmd; }
    int64_t checksum = 0;
};

// deliveryLines reports arrive together, as the port hands over what it has collected.
void ReceivePath(benchmark::State &state)
{
    const auto deliveryLines = static_cast<int>(state.range(0));
    const QByteArray delivery = Report.repeated(deliveryLines);
    Station station;
    station.AppRunning = true;
    SimLoop loop;
    FakeTransport transport(loop);
    LinkSettings linkSettings(station);
    DeviceLink link(transport, loop, linkSettings, [&station] { return station.AppRunning; });
    CountingReceiver receiver;
    link.setReceiver(&receiver);
    for (auto _ : state)
        transport.deliver(delivery);
    benchmark::DoNotOptimize(receiver.checksum);
    const double lines = static_cast<double>(state.iterations()) * deliveryLines;
    state.counters["lines/s"] = benchmark::Counter(lines, benchmark::Counter::kIsRate);
    state.counters["x line rate"] = benchmark::Counter(
        lines * Report.size() / LineBytesPerSecond, benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(ReceivePath)->Arg(1)->Arg(16)->Arg(256);
BENCHMARK_MAIN();
