// The whole program on a pseudo-terminal, driven by the simulated devices of the station.

#include "programfixture.h"

#include <QTest>

// Qt Test calls init before every test function, so each test gets a fresh DeviceSimulator and
// builds its own Program on it.
class TestStationEndToEnd : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void switchTargetPolledOnceTheSwitchReports();
    void bandReportMovesSelectionAndRelays();
    void macroModeBroadcastsEveryCycle();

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
    // The test waits up to 3 s for a line that is exactly "[LINK]". Only then does it check that
    // no selection poll for radio 2's switch has gone out yet.
    QTRY_VERIFY_WITH_TIMEOUT(!m_sim->linesEqualTo("[LINK]").isEmpty(), 3000);
    QVERIFY(LinesStarting(*m_sim, "[R21T11H").isEmpty());

    m_sim->send(switch1.report());
    QTRY_VERIFY_WITH_TIMEOUT(!LinesStarting(*m_sim, "[R21T11H").isEmpty(), 3000);
    QTRY_VERIFY_WITH_TIMEOUT(program.station.SwitchPresent[1], 1000);
}

void TestStationEndToEnd::bandReportMovesSelectionAndRelays()
{
    // AntRelays6=288 is 0x0120, the pattern the relay frame below carries as 20 01. The section
    // "20" is band 7 here, as Macros-20 is MacroTable[7] in the settings tests.
    Program program(
        *m_sim, RadioOnSwitch1 + "[Main]\nDefaultAntennas-20=6\n[Radio1]\nAntRelays6=288\n");
    SwitchModel switch1(1);
    ControllerModel ln8(dtLN8, 1, 1);
    Attach(*m_sim, switch1);
    m_sim->send(switch1.report());
    QTRY_VERIFY_WITH_TIMEOUT(!LinesStarting(*m_sim, "[R21T11H").isEmpty(), 3000);

    // Searches from here on skip the poll that followed the switch report, so only frames caused
    // by the band report count.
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
        // Nominal spacing is 31 * 60 = 1860 ms. The lower bound of 1700 allows for timer jitter,
        // and 4000 allows for a slow machine.
        const qint64 gap = broadcasts[i].ms - broadcasts[i - 1].ms;
        // 31 ticks of 60 ms; a busy machine stretches a tick.
        QVERIFY2(gap >= 1700 && gap <= 4000, qPrintable(QString::number(gap)));
    }
    // Macro mode must send only the 14 broadcast, never a 15.
    QVERIFY(LinesStarting(*m_sim, "[RFAT15H").isEmpty());
}

QTEST_MAIN(TestStationEndToEnd)
#include "tst_stationendtoend.moc"
