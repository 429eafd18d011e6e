// Processor time of the whole program while its devices report at the full pace of a
// 57600-baud line, against a bare Qt program reading the same reports on a line of its own, over
// the same span. Two loads: reports that repeat the station's switch, relay and band state, and
// reports that change it every time.

#include "benchstation.h"
#include "childprogram.h"
#include "deviceframes.h"
#include "devicesimulator.h"
#include "link/commands.h"
#include "stationdevices.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <optional>

namespace {

constexpr double LineBytesPerSecond = 57600.0 / 10; // 8 data bits, start and stop bit
constexpr int WarmUpMs = 3000;
constexpr int LN8Unit = 1;

enum class Load { RepeatedState, ChangingState };

// The devices of the station: a switch and a relay driver that answer the program's polls, and
// the report frames of the chosen load, one after the other in a cycle of six: the switch
// state, the relays and the band of each of the four radios.
class ReportingDevices
{
public:
    explicit ReportingDevices(Load load)
        : m_load(load)
    {
        m_line.addFrameHandler([this](const DeviceCommand &command, DeviceSimulator &line) {
            for (DeviceModel *model :
                { static_cast<DeviceModel *>(&m_switch), static_cast<DeviceModel *>(&m_relays) })
                for (const QByteArray &frame : model->answer(command))
                    line.send(frame);
        });
        for (int radio = 1; radio <= 4; ++radio)
            m_bandReporters.emplace_back(dtLN8, LN8Unit, radio);
    }

    DeviceSimulator &line() { return m_line; }

    QByteArray nextReport()
    {
        const int slot = static_cast<int>(m_count++ % 6);
        const bool changing = m_load == Load::ChangingState;
        const auto turn = static_cast<int>(m_count / 6);
        switch (slot) {
        case 0:
            return changing ? changingSwitchReport(turn) : m_switch.report();
        case 1:
            return relayReport(
                changing ? static_cast<uint16_t>(1u << (turn % 16)) : m_relays.relays());
        default: {
            const int radio = slot - 1;
            const int band = changing ? 1 + (turn + radio) % 12 : radio + 2;
            return m_bandReporters[radio - 1].bandReport(band);
        }
        }
    }

private:
    static QByteArray changingSwitchReport(int turn)
    {
        QByteArray data;
        for (int radio = 0; radio < 4; ++radio)
            data.append(static_cast<char>(1u << ((turn + radio) % 8)));
        data.insert(2, QByteArray(2, '\0')); // no conflicts for radios 1 and 2
        data.append(QByteArray(2, '\0')); // nor for 3 and 4
        return ReportFrame(CmdSwitchState, SwitchBase + 1, data);
    }
    static QByteArray relayReport(uint16_t relays)
    {
        QByteArray data;
        data.append(static_cast<char>(relays >> 8)).append(static_cast<char>(relays & 0xFF));
        return ReportFrame(CmdRelayState, RelayBase + 1, data);
    }

    Load m_load;
    DeviceSimulator m_line;
    SwitchModel m_switch { 1 };
    RelayDriverModel m_relays { 1 };
    std::vector<ControllerModel> m_bandReporters;
    qint64 m_count = 0;
};

// Writes the reports no faster than the line could carry them, one whole frame at a time.
class Pacer
{
public:
    explicit Pacer(ReportingDevices &devices)
        : m_devices(devices)
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { sendDue(); });
        m_clock.start();
        m_timer.start(1);
    }
    qint64 framesSent() const { return m_frames; }
    qint64 bytesSent() const { return m_bytes; }

private:
    void sendDue()
    {
        const double due = static_cast<double>(m_clock.nsecsElapsed()) * LineBytesPerSecond / 1e9;
        while (true) {
            if (m_next.isEmpty())
                m_next = m_devices.nextReport();
            if (static_cast<double>(m_bytes + m_next.size()) > due)
                return;
            m_devices.line().send(m_next);
            m_bytes += m_next.size();
            ++m_frames;
            m_next.clear();
        }
    }

    ReportingDevices &m_devices;
    QTimer m_timer;
    QElapsedTimer m_clock;
    QByteArray m_next;
    qint64 m_frames = 0;
    qint64 m_bytes = 0;
};

struct Figures
{
    CpuShare bare;
    CpuShare program;
    double framesPerSecond = 0;
};

// Both programs run at once, each on its own line with the same load, so that the machine's
// load moves both alike.
std::optional<Figures> measure(Load load, int seconds)
{
    ReportingDevices bareDevices(load);
    ReportingDevices programDevices(load);
    Pacer barePacer(bareDevices);
    Pacer programPacer(programDevices);
    ChildProgram bare;
    ChildProgram program;
    if (!bare.start(QStringLiteral(BARE_PROGRAM), { bareDevices.line().portPath() })
        || !program.start(QStringLiteral(TENMARRA_PROGRAM), {},
            FourRadiosOnSwitch1(programDevices.line().portPath()))) {
        std::fputs("cannot start the programs\n", stderr);
        return std::nullopt;
    }
    RunEventsFor(WarmUpMs);
    const qint64 framesBefore = programPacer.framesSent();
    const QList<ChildFigures> shares = MeasureTogether({ &bare, &program }, seconds * 1000);
    const double framesPerSecond
        = static_cast<double>(programPacer.framesSent() - framesBefore) / shares[1].share.seconds;
    return Figures { shares[0].share, shares[1].share, framesPerSecond };
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? QByteArray(argv[1]).toInt() : 20;
    struct Row
    {
        const char *name;
        Load load;
        double goal;
    };
    std::printf("%-16s %9s %9s %9s %6s %5s\n", "reports", "frames/s", "bare %", "program %",
        "ratio", "goal");
    for (const Row &row : { Row { "repeated state", Load::RepeatedState, 1.5 },
             Row { "changing state", Load::ChangingState, 2.5 } }) {
        const std::optional<Figures> figures = measure(row.load, seconds);
        if (!figures)
            return 2;
        const double bare = figures->bare.percent;
        const double program = figures->program.percent;
        std::printf("%-16s %9.0f %9.3f %9.3f %6.2f %5.1f\n", row.name, figures->framesPerSecond,
            bare, program, bare > 0 ? program / bare : 0.0, row.goal);
    }
    return 0;
}
