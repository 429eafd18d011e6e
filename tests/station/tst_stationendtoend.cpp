// The whole program on a pseudo-terminal: the simulated devices of the station answer its
// frames, and the real serial port, event loop and timers carry them.

#include "devicesimulator.h"
#include "settingsfixture.h"
#include "station/station.h"
#include "station/ui/application.h"
#include "stationdevices.h"

#include <QTest>

namespace {

// The program as start-up makes it, with radio 1 on antenna switch 1 and the saved port
// leading to the simulator.
struct Program
{
    Program(const DeviceSimulator &sim, const QByteArray &settingsText)
    {
        settings.write("[Comm]\nUsbPort=" + sim.portPath().toUtf8() + "\n" + settingsText);
        station.IniFileName = settings.path();
        app = std::make_unique<Application>(station);
    }

    SettingsFixture settings;
    Station station;
    std::unique_ptr<Application> app;
};

const QByteArray RadioOnSwitch1 = "[Device]\nType_1=1\nSwitch_1=1\n";

void Attach(DeviceSimulator &sim, DeviceModel &model)
{
    sim.addFrameHandler([&model](const DeviceCommand &command, DeviceSimulator &line) {
        for (const QByteArray &frame : model.answer(command))
            line.send(frame);
    });
}

// The lines written by the program that start with this text, since a moment of the line.
QList<DeviceSimulator::Line> LinesStarting(
    const DeviceSimulator &sim, const QByteArray &start, qint64 sinceMs = 0)
{
    QList<DeviceSimulator::Line> found;
    for (const DeviceSimulator::Line &line : sim.lines())
        if (line.ms >= sinceMs && line.text.startsWith(start))
            found.append(line);
    return found;
}

qint64 LastLineMs(const DeviceSimulator &sim)
{
    return sim.lines().isEmpty() ? 0 : sim.lines().last().ms;
}

} // namespace

class TestStationEndToEnd : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void switchTargetPolledOnceTheSwitchReports();
    void bandReportMovesSelectionAndRelays();
    void macroModeBroadcastsEveryCycle();
    void silentSwitchIsNoLongerPolled();

private:
    std::unique_ptr<DeviceSimulator> m_sim;
};

void TestStationEndToEnd::init()
{
    m_sim = std::make_unique<DeviceSimulator>();
    QVERIFY(m_sim->isReady());
}

void TestStationEndToEnd::switchTargetPolledOnceTheSwitchReports()
{
    Program program(*m_sim, RadioOnSwitch1);
    SwitchModel switch1(1);
    Attach(*m_sim, switch1);
    QTRY_VERIFY_WITH_TIMEOUT(!m_sim->linesEqualTo("[LINK]").isEmpty(), 3000);
    QVERIFY(LinesStarting(*m_sim, "[R21T11H").isEmpty());

    m_sim->send(switch1.report());
    QTRY_VERIFY_WITH_TIMEOUT(!LinesStarting(*m_sim, "[R21T11H").isEmpty(), 3000);
    QTRY_VERIFY_WITH_TIMEOUT(program.station.SwitchPresent[1], 1000);
}

void TestStationEndToEnd::bandReportMovesSelectionAndRelays()
{
    Program program(
        *m_sim, RadioOnSwitch1 + "[Main]\nDefaultAntennas-20=6\n[Radio1]\nAntRelays6=288\n");
    SwitchModel switch1(1);
    ControllerModel ln8(dtLN8, 1, 1);
    Attach(*m_sim, switch1);
    m_sim->send(switch1.report());
    QTRY_VERIFY_WITH_TIMEOUT(!LinesStarting(*m_sim, "[R21T11H").isEmpty(), 3000);

    const qint64 reported = LastLineMs(*m_sim);
    m_sim->send(ln8.bandReport(7));
    QTRY_VERIFY_WITH_TIMEOUT(!LinesStarting(*m_sim, "[R21T11H20EEEEEE]", reported).isEmpty(), 3000);
    QTRY_VERIFY_WITH_TIMEOUT(!LinesStarting(*m_sim, "[R31T57H012001]", reported).isEmpty(), 3000);
    QCOMPARE(switch1.selected(1), 0x20);
}

void TestStationEndToEnd::macroModeBroadcastsEveryCycle()
{
    Program program(*m_sim, "[Main]\nMacroMode=1\nRadio3=0\nRadio4=0\n");
    QTRY_VERIFY_WITH_TIMEOUT(LinesStarting(*m_sim, "[RFAT14H").size() >= 3, 8000);
    const auto broadcasts = LinesStarting(*m_sim, "[RFAT14H");
    for (qsizetype i = 1; i < broadcasts.size(); ++i) {
        const qint64 gap = broadcasts[i].ms - broadcasts[i - 1].ms;
        // 31 ticks of 60 ms; a busy machine stretches a tick.
        QVERIFY2(gap >= 1700 && gap <= 4000, qPrintable(QString::number(gap)));
    }
    QVERIFY(LinesStarting(*m_sim, "[RFAT15H").isEmpty());
}

void TestStationEndToEnd::silentSwitchIsNoLongerPolled()
{
    Program program(*m_sim, RadioOnSwitch1);
    SwitchModel switch1(1);
    QTRY_VERIFY_WITH_TIMEOUT(!m_sim->linesEqualTo("[LINK]").isEmpty(), 3000);
    m_sim->send(switch1.report()); // once, then silent
    QTRY_VERIFY_WITH_TIMEOUT(program.station.SwitchPresent[1], 1000);
    const qint64 reported = LastLineMs(*m_sim);

    // 300 ticks of 60 ms; a busy machine stretches the ticks.
    QTRY_VERIFY_WITH_TIMEOUT(!program.station.SwitchPresent[1], 40000);
    const qint64 lastPoll = LinesStarting(*m_sim, "[R21T11H").last().ms;
    QVERIFY2(lastPoll - reported >= 15000 && lastPoll - reported <= 30000,
        qPrintable(QString::number(lastPoll - reported)));
    QTest::qWait(2500);
    QCOMPARE(LinesStarting(*m_sim, "[R21T11H").last().ms, lastPoll);
}

QTEST_MAIN(TestStationEndToEnd)
#include "tst_stationendtoend.moc"
