// The whole program on a pseudo-terminal, left alone by a switch that falls silent.
// Kept apart from the other end-to-end tests: it waits out the 18 s presence time-out.

#include "programfixture.h"

#include <QTest>

class TestSilentSwitch : public QObject
{
    Q_OBJECT
private slots:
    void silentSwitchIsNoLongerPolled();
};

void TestSilentSwitch::silentSwitchIsNoLongerPolled()
{
    DeviceSimulator sim;
    QVERIFY(sim.isReady());
    Program program(sim, RadioOnSwitch1);
    SwitchModel switch1(1);
    QTRY_VERIFY_WITH_TIMEOUT(!sim.linesEqualTo("[LINK]").isEmpty(), 3000);
    sim.send(switch1.report()); // once, then silent
    QTRY_VERIFY_WITH_TIMEOUT(program.station.SwitchPresent[1], 1000);
    const qint64 reported = LastLineMs(sim);

    // 300 ticks of 60 ms; a busy machine stretches the ticks.
    QTRY_VERIFY_WITH_TIMEOUT(!program.station.SwitchPresent[1], 40000);
    const qint64 lastPoll = LinesStarting(sim, "[R21T11H").last().ms;
    QVERIFY2(lastPoll - reported >= 15000 && lastPoll - reported <= 30000,
        qPrintable(QString::number(lastPoll - reported)));
    QTest::qWait(2500);
    QCOMPARE(LinesStarting(sim, "[R21T11H").last().ms, lastPoll);
}

QTEST_MAIN(TestSilentSwitch)
#include "tst_silentswitch.moc"
