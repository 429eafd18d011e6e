// The station core on the real link and a simulated clock: taps, reports and polls as frames.

#include "coreonlinkfixture.h"

#include <QTest>

namespace {

// The frames of one command code.
QList<QByteArray> WithCommand(const QList<QByteArray> &frames, const char *code)
{
    // Frames read like "[R11T35H0204]", so characters 4..6 hold "T" and the two-digit code. With
    // code "35" this one matches, because mid(4, 3) is "T35". A code of any other length never
    // matches, since the slice is always three characters.
    QList<QByteArray> found;
    for (const QByteArray &frame : frames)
        if (frame.mid(4, 3) == QByteArray("T") + code)
            found.append(frame);
    return found;
}

} // namespace

// Every test builds its own CoreOnLinkFixture, so clock, devices and written frames start empty
// each time and no test sees another's traffic.
class TestStationFrames : public QObject
{
    Q_OBJECT

private slots:
    void antennaTapOnAnHR8();
    void autoTapOnControllers_data();
    void autoTapOnControllers();
    void switchTargetPolledOnceTheSwitchReports();
    void bandReportMovesTheNextCycle();
    void macroModeBroadcastsEveryCycle();
    void silentSwitchIsNoLongerPolled();
    void reportsOnlyControllersMarkTheirRadio();
};

// Radio 2 targets an HR-8, and its antenna 3 maps to relay pattern 0x8001. The first runFor lets
// the selection from RadioTap settle, so only the tap's effects follow tapTime.
void TestStationFrames::antennaTapOnAnHR8()
{
    CoreOnLinkFixture f;
    ControllerModel hr8(dtHR8, 1, 2);
    RelayDriverModel relays(1);
    f.attach(hr8);
    f.attach(relays);
    f.station.TargetDevices[2] = { dtHR8, 1, 1 };
    f.station.AntRelays[2][3] = 0x8001;
    f.core.RadioTap(2);
    f.loop.runFor(1000);

    // The tap runs from the loop at a known instant, 10 ms ahead. framesSince(tapTime) then starts
    // with the tap's own frame and holds nothing written earlier.
    const qint64 tapTime = f.loop.now() + 10;
    int ticksAtTap = 0;
    f.loop.at(tapTime, [&] {
        f.core.AntennaTap(0x04); // the HR-8's answer is handled inside this call
        ticksAtTap = f.mainTicks;
    });
    int ticksAtRelays = 0;
    // This handler only watches the link and never answers. It keeps the tick count of the first
    // relay command (0x57) for radio 2 written after the tap; the ticksAtRelays == 0 test ignores
    // later repeats.
    f.transport.addCommandHandler([&](const DeviceCommand &command) {
        if (command.Cmd == 0x57 && command.Data.startsWith(char(2)) && f.loop.now() > tapTime
            && ticksAtRelays == 0)
            ticksAtRelays = f.mainTicks;
    });
    f.loop.runFor(1000);

    QCOMPARE(f.framesSince(tapTime).first(), QByteArray("[R11T35H0204]"));
    // AntennaTap(0x04) carries bit 2, and the model reports antenna 3, so bit n of the mask stands
    // for antenna n + 1.
    QCOMPARE(hr8.antenna(), 3);
    QVERIFY(f.station.HR8.Present[2]);
    QVERIFY(f.station.Radios[2].Auto); // as the HR-8 reports it
    QCOMPARE(ticksAtRelays - ticksAtTap, 6); // slot 5 of the cycle the tap started
    QCOMPARE(relays.relays(), 0x8001);
    QCOMPARE(f.station.RelayState[1], 0x8001);
}

void TestStationFrames::autoTapOnControllers_data()
{
    // Both rows send the same command 53 with data 03. Only the address field of the frame differs
    // between the two controller types.
    QTest::addColumn<int>("devType");
    QTest::addColumn<QByteArray>("frame");
    QTest::newRow("HR-8 on switch 2") << int(dtHR8) << QByteArray("[R12T53H03]");
    QTest::newRow("TQ-28 on switch 2") << int(dtTQ28) << QByteArray("[RF2T53H03]");
}

// The controller is attached, so it answers the auto command. The test then reads Auto twice:
// right after the command, and again after the model's status report arrives.
void TestStationFrames::autoTapOnControllers()
{
    QFETCH(int, devType);
    QFETCH(QByteArray, frame);
    CoreOnLinkFixture f;
    ControllerModel controller(devType, 2, 3);
    f.attach(controller);
    f.station.TargetDevices[3] = { devType, 1, 2 };
    f.core.RadioTap(3);
    f.loop.runFor(500);

    const qint64 tapTime = f.loop.now();
    // after(0) runs AutoTap from inside the loop, at tapTime, so its frame counts as written since
    // tapTime.
    f.loop.after(0, [&] { f.core.AutoTap(); });
    f.loop.runFor(100);
    // Comparing with a one-element list demands exactly one command 53 frame in those 100 ms, so a
    // repeated send fails too.
    QCOMPARE(WithCommand(f.framesSince(tapTime), "53"), QList<QByteArray> { frame });
    QVERIFY(!controller.autoOn());
    // The HR-8 tells its new state at once; a TQ-28 only acknowledges, until its status comes.
    QCOMPARE(f.station.Radios[3].Auto, devType == dtTQ28);
    f.deliverSoon(controller.status());
    f.loop.runFor(100);
    QVERIFY(!f.station.Radios[3].Auto);
    QCOMPARE(f.view.look(MainButton::Auto), GradientRed);
}

// SelMask 0x04 is set with no switch present yet. For 3 s no selection poll (command 11) may go
// out; once the switch reports, the first one must carry the mask.
void TestStationFrames::switchTargetPolledOnceTheSwitchReports()
{
    CoreOnLinkFixture f;
    SwitchModel switch1(1);
    f.attach(switch1);
    f.station.TargetDevices[2] = { dtSwitch, 1, 1 };
    f.station.Radios[2].SelMask = 0x04;
    f.loop.runFor(3000);
    QVERIFY(WithCommand(f.framesSince(0), "11").isEmpty());

    f.deliverSoon(switch1.report());
    const qint64 reported = f.loop.now();
    f.loop.runFor(2000);
    // The data holds one byte per radio 1..4, and radio 2's mask 0x04 sits in the second byte.
    QCOMPARE(WithCommand(f.framesSince(reported), "11").first(), QByteArray("[R21T11HEE04EEEE]"));
    QCOMPARE(switch1.selected(2), 0x04);
    QCOMPARE(int(f.station.SwitchState[1].Selected[2]), 0x04);
}

// The LN8 model is never attached; only its band report is delivered. Band 7 has default antenna
// 6, and radio 1 maps antenna 6 to relay pattern 0x0120.
void TestStationFrames::bandReportMovesTheNextCycle()
{
    CoreOnLinkFixture f;
    SwitchModel switch1(1);
    ControllerModel ln8(dtLN8, 1, 1);
    f.attach(switch1);
    f.station.TargetDevices[1] = { dtSwitch, 1, 1 };
    f.station.DefaultAntennas[7] = 6;
    f.station.AntRelays[1][6] = 0x0120;
    // The switch reports first and gets 2 s, so it is present before the band report comes in.
    f.deliverSoon(switch1.report());
    f.loop.runFor(2000);

    f.deliverSoon(ln8.bandReport(7));
    const qint64 reported = f.loop.now();
    f.loop.runFor(2000);
    const QList<QByteArray> frames = f.framesSince(reported);
    // Antenna 6 becomes mask 0x20 (bit 5) in radio 1's byte. The relay frame carries radio 1, then
    // 0x0120 low byte first: 01 20 01.
    QCOMPARE(WithCommand(frames, "11").first(), QByteArray("[R21T11H20EEEEEE]"));
    QCOMPARE(WithCommand(frames, "57").first(), QByteArray("[R31T57H012001]"));
    QVERIFY(f.station.LN8.Present[1]);
}

// Only radio 1 is in RadioSet. Its band 5 and mask 0x02 open the broadcast data as 05 02.
void TestStationFrames::macroModeBroadcastsEveryCycle()
{
    CoreOnLinkFixture f;
    BroadcastCapture capture;
    f.attach(capture);
    f.station.MacroMode = true;
    f.station.RadioSet = { false, true, false, false, false };
    f.station.Radios[1].Band = 5;
    f.station.Radios[1].SelMask = 0x02;
    // Slot 0 comes first on the 13th tick, then every 31 ticks.
    f.loop.runUntil((13 + 9 * 31) * CoreOnLinkFixture::MainTickMs);
    QCOMPARE(capture.received.size(), 10);
    for (const DeviceCommand &command : capture.received)
        QCOMPARE(
            command, DeviceCommand({ 0xFA, 0x14, QByteArray::fromHex("0502EE00000000000000") }));
}

// The switch is never attached, so it reports once and never answers a poll. Polls must still go
// out between 17 s and 18 s, the switch must count as gone by 18.1 s, and no poll may follow for 5
// s.
void TestStationFrames::silentSwitchIsNoLongerPolled()
{
    CoreOnLinkFixture f;
    SwitchModel switch1(1);
    f.station.TargetDevices[1] = { dtSwitch, 1, 1 };
    f.deliverSoon(switch1.report()); // once, then silent
    f.loop.runFor(17000);
    const qint64 stillPresent = f.loop.now();
    f.loop.runFor(1000);
    QVERIFY(!WithCommand(f.framesSince(stillPresent), "11").isEmpty());
    f.loop.runFor(100);
    const qint64 gone = f.loop.now();
    QVERIFY(!f.station.SwitchPresent[1]);
    f.loop.runFor(5000);
    QVERIFY(WithCommand(f.framesSince(gone), "11").isEmpty());
}

// No device is attached and no target is set. The reports alone must mark the GFZ8 and KV8 as
// present and set radio 2's band to 12.
void TestStationFrames::reportsOnlyControllersMarkTheirRadio()
{
    CoreOnLinkFixture f;
    ControllerModel kv8(dtKV8, 4, 2);
    f.deliverSoon(GFZ8Report(3, false, 2));
    f.deliverSoon(kv8.bandReport(12));
    f.loop.runFor(100);
    QVERIFY(f.station.GFZ8.Present[3]);
    QVERIFY(f.station.KV8.Present[2]);
    QCOMPARE(f.station.Radios[2].RadioBand, 12);
}

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestStationFrames)
#include "tst_station_frames.moc"
