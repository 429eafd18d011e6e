// The main tick: the poll cycle, its restarts, the frames of every slot and the time-outs.

#include "corefixture.h"

#include <QTest>

namespace {

// The slots of the next `count` ticks.
QList<int> SlotsOf(CoreFixture &f, int count)
{
    QList<int> seen;
    for (int i = 0; i < count; ++i) {
        // The slot is read after each tick, so seen[i] is where tick i + 1 left the cycle.
        f.core.onMainTick();
        seen.append(f.core.pollSlot());
    }
    return seen;
}

// Ticks up to the next tick that runs `slot`; the frames sent are that tick's alone.
void RunSlot(CoreFixture &f, int slot)
{
    // The do-while always runs at least one tick, so a fixture already at `slot` waits a whole
    // cycle for its next turn; clearing on each pass keeps only the last tick's frames.
    do {
        f.sender.sent.clear();
        f.core.onMainTick();
    } while (f.core.pollSlot() != slot);
}

} // namespace

class TestPoll : public QObject
{
    Q_OBJECT

private slots:
    void nothingMovesBeforeStart();
    void firstCycleStartsOnThe13thTick();
    void restarts_data();
    void restarts();
    void switchPoll_data();
    void switchPoll();
    void relayPatterns_data();
    void relayPatterns();
    void broadcasts_data();
    void broadcasts();
    void nameText_data();
    void nameText();
    void presenceWindowOncePerCycle();
    void bandTimeout_data();
    void bandTimeout();
    void holdCountdown();
};

void TestPoll::nothingMovesBeforeStart()
{
    CoreFixture f;
    f.station.AppRunning = false;
    // With AppRunning false, none of these counters may move over 40 ticks, and nothing may be
    // sent.
    f.station.HoldTicks = 10;
    f.station.BandTimeout[1] = 5;
    f.ticks(40);
    QCOMPARE(f.core.pollSlot(), 0);
    QCOMPARE(f.station.HoldTicks, 10);
    QCOMPARE(f.station.BandTimeout[1], 5);
    QVERIFY(f.sender.sent.isEmpty());
}

void TestPoll::firstCycleStartsOnThe13thTick()
{
    CoreFixture f;
    // 13 + 3 * 31 = 106 ticks: ticks 1 to 12 count slots 1 to 12, tick 13 is slot 0, and the
    // 31-slot cycle repeats, so tick 44 is slot 0 again and tick 50 is slot 6.
    const QList<int> seen = SlotsOf(f, 13 + 3 * 31);
    for (int tick = 1; tick <= 12; ++tick)
        QCOMPARE(seen[tick - 1], tick);
    for (int tick = 13; tick <= seen.size(); ++tick)
        QCOMPARE(seen[tick - 1], (tick - 13) % 31);
}

void TestPoll::restarts_data()
{
    QTest::addColumn<int>("slot"); // when the restart comes
    QTest::addColumn<bool>("antennaTap"); // slot 50 as well as the hold-off
    QTest::addColumn<QList<int>>("next"); // the slots of the ticks that follow

    // A hold-off ending at or before slot 12 lets the cycle finish slot 12 first; one ending
    // later, or an antenna tap at any slot, starts slot 0 on the next tick.
    QTest::newRow("hold-off ends at slot 5: cycle ends after slot 12")
        << 5 << false << QList<int> { 6, 7, 8, 9, 10, 11, 12, 0, 1 };
    QTest::newRow("hold-off ends at slot 20: new cycle at once")
        << 20 << false << QList<int> { 0, 1, 2 };
    QTest::newRow("antenna tap at slot 5: new cycle at once")
        << 5 << true << QList<int> { 0, 1, 2 };
}

void TestPoll::restarts()
{
    QFETCH(int, slot);
    QFETCH(bool, antennaTap);
    QFETCH(QList<int>, next);
    CoreFixture f;
    // Tick 13 is slot 0, so 13 + slot ticks stop at that slot; for slot 5 that is 18 ticks.
    SlotsOf(f, 13 + slot); // slot of the first full cycle
    QCOMPARE(f.core.pollSlot(), slot);
    // Clearing PollHoldoff is what ends the hold-off in these rows.
    f.station.PollHoldoff = 0;
    if (antennaTap)
        f.core.AntennaTap(0x01);
    QCOMPARE(SlotsOf(f, next.size()), next);
}

void TestPoll::switchPoll_data()
{
    QTest::addColumn<int>("devType");
    QTest::addColumn<bool>("switchPresent");
    QTest::addColumn<bool>("controlled");
    QTest::addColumn<QList<DeviceCommand>>("sent");

    const DeviceCommand toSwitch3 { 0x23, 0x11, Bytes("EE 04 EE EE"), NoReply };
    // Slot 1 polls radio 2's switch only when the target is a switch, that switch is present and
    // the radio is controlled; an HR-8 target gets nothing.
    QTest::newRow("switch 3 present")
        << int(dtSwitch) << true << true << QList<DeviceCommand> { toSwitch3 };
    QTest::newRow("switch 3 not present")
        << int(dtSwitch) << false << true << QList<DeviceCommand> {};
    QTest::newRow("radio not controlled")
        << int(dtSwitch) << true << false << QList<DeviceCommand> {};
    QTest::newRow("HR-8 target") << int(dtHR8) << true << true << QList<DeviceCommand> {};
}

void TestPoll::switchPoll()
{
    QFETCH(int, devType);
    CoreFixture f;
    // The third field is the switch number, 3 here, and SwitchPresent is indexed by it.
    f.station.TargetDevices[2] = { devType, 1, 3 };
    QFETCH(bool, switchPresent);
    f.station.SwitchPresent[3] = switchPresent;
    QFETCH(bool, controlled);
    f.station.RadioSet[2] = controlled;
    f.station.Radios[2].SelMask = 0x04;
    RunSlot(f, 1);
    QFETCH(QList<DeviceCommand>, sent);
    QCOMPARE(f.sender.sent, sent);
}

void TestPoll::relayPatterns_data()
{
    QTest::addColumn<bool>("macroMode");
    QTest::addColumn<int>("selMask");
    QTest::addColumn<QList<DeviceCommand>>("sent");

    // AntRelays[2][1] is 0x0002 and [2][3] is 0x8001, and SelMask bit n - 1 selects antenna n:
    // 0x04 gives 0x8001, sent low byte first as 01 80; 0x05 gives 0x0002 | 0x8001 = 0x8003, sent
    // as 03 80.
    QTest::newRow("antenna 3") << false << 0x04
                               << QList<DeviceCommand> { { 0x31, 0x57, Bytes("02 01 80"), 0 } };
    QTest::newRow("antennas 1 and 3: the union")
        << false << 0x05 << QList<DeviceCommand> { { 0x31, 0x57, Bytes("02 03 80"), 0 } };
    QTest::newRow("nothing selected: mask 0")
        << false << 0x00 << QList<DeviceCommand> { { 0x31, 0x57, Bytes("02 00 00"), 0 } };
    QTest::newRow("macro mode: nothing") << true << 0x04 << QList<DeviceCommand> {};
}

void TestPoll::relayPatterns()
{
    QFETCH(bool, macroMode);
    QFETCH(int, selMask);
    CoreFixture f;
    f.station.MacroMode = macroMode;
    f.station.AntRelays[2][1] = 0x0002;
    f.station.AntRelays[2][3] = 0x8001;
    f.station.Radios[2].SelMask = selMask;
    RunSlot(f, 5);
    QFETCH(QList<DeviceCommand>, sent);
    QCOMPARE(f.sender.sent, sent);
}

void TestPoll::broadcasts_data()
{
    QTest::addColumn<QList<bool>>("controlled"); // radios 1..4
    QTest::addColumn<QByteArray>("state12");
    QTest::addColumn<QByteArray>("state34"); // empty: $15 not sent

    // Radio 1 on band 5, macro 2, RX antenna 3; radio 2 without band, macro 1; radio 3 band
    // 12, macro 8; radio 4 on band 13 (no band), macro 1.
    QTest::newRow("radios 1 and 2") << QList<bool> { true, true, false, false }
                                    << Bytes("05 02 00 01 03 00 00 00 00 00") << QByteArray();
    // The rows differ only at an uncontrolled radio, whose band byte becomes EE and whose macro
    // byte 00; the $15 frame for radios 3 and 4 is sent only when one of them is controlled.
    QTest::newRow("radio 1 only") << QList<bool> { true, false, false, false }
                                  << Bytes("05 02 EE 00 03 00 00 00 00 00") << QByteArray();
    QTest::newRow("none") << QList<bool> { false, false, false, false }
                          << Bytes("EE 00 EE 00 00 00 00 00 00 00") << QByteArray();
    QTest::newRow("all four") << QList<bool> { true, true, true, true }
                              << Bytes("05 02 00 01 03 00 00 00 00 00")
                              << Bytes("0C 80 00 01 00 00 00 00 00 00");
    QTest::newRow("radio 4 only") << QList<bool> { false, false, false, true }
                                  << Bytes("EE 00 EE 00 00 00 00 00 00 00")
                                  << Bytes("EE 00 00 01 00 00 00 00 00 00");
}

void TestPoll::broadcasts()
{
    QFETCH(QList<bool>, controlled);
    QFETCH(QByteArray, state12);
    QFETCH(QByteArray, state34);
    CoreFixture f;
    // The macro byte is the position of the selected bit counting from 1: SelMask 0x02 gives 2,
    // 0x01 gives 1 and 0x80 gives 8; band 13 goes out as 00 and band 12 as 0C.
    f.station.MacroMode = true;
    for (int r = 1; r <= RadioCount; ++r)
        f.station.RadioSet[r] = controlled[r - 1];
    f.station.Radios[1].Band = 5;
    f.station.Radios[1].SelMask = 0x02;
    f.station.Radios[1].RxAnt = 3;
    f.station.Radios[2].SelMask = 0x01;
    f.station.Radios[3].Band = 12;
    f.station.Radios[3].SelMask = 0x80;
    f.station.Radios[4].Band = 13;
    f.station.Radios[4].SelMask = 0x01;

    RunSlot(f, 0);
    QCOMPARE(f.sender.sent, QList<DeviceCommand>({ { 0xFA, 0x14, state12, NoReply } }));
    RunSlot(f, 1);
    const QList<DeviceCommand> second = state34.isEmpty()
        ? QList<DeviceCommand> {}
        : QList<DeviceCommand> { { 0xFA, 0x15, state34, NoReply } };
    QCOMPARE(f.sender.sent, second);
    // Slots 2 and 3 send nothing for this setup, and the last RunSlot leaves only slot 3's frames.
    RunSlot(f, 2);
    RunSlot(f, 3);
    QVERIFY(f.sender.sent.isEmpty());
}

void TestPoll::nameText_data()
{
    QTest::addColumn<bool>("macroMode");
    QTest::addColumn<QString>("text"); // antenna 2's name on switch 6, or the display text
    QTest::addColumn<int>("switchNumber");
    QTest::addColumn<QByteArray>("data");

    // The data is the byte 0x02 followed by exactly 10 characters: "Beverage North" (14) is cut to
    // "Beverage N", and "Multiple" (8) gets two blanks.
    QTest::newRow("direct: 14 characters cut to 10") << false << "Beverage North" << 2
                                                     << QByteArray("\x02"
                                                                   "Beverage N");
    QTest::newRow("direct: empty name, ten blanks")
        << false << "" << 2 << QByteArray("\x02          ");
    QTest::newRow("direct: switch 6 has the default name") << false << "ignored" << 6
                                                           << QByteArray("\x02"
                                                                         "Antenna 2 ");
    QTest::newRow("macro: the display text")
        << true << "Multiple" << 2 << QByteArray("\x02Multiple  ");
}

void TestPoll::nameText()
{
    QFETCH(bool, macroMode);
    QFETCH(QString, text);
    QFETCH(int, switchNumber);
    CoreFixture f;
    f.station.MacroMode = macroMode;
    f.station.TargetDevices[2] = { dtKV8, 5, switchNumber };
    f.station.AntennaNames[2][2] = text;
    f.station.DisplayText[2] = text;
    RunSlot(f, 9);
    QFETCH(QByteArray, data);
    QCOMPARE(f.sender.sent, QList<DeviceCommand>({ { 0x1A, 0x4F, data, NoReply } }));

    // With a switch as the target, slot 9 sends no name frame.
    f.station.TargetDevices[2].DevType = dtSwitch;
    RunSlot(f, 9);
    QVERIFY(f.sender.sent.isEmpty());
}

void TestPoll::presenceWindowOncePerCycle()
{
    CoreFixture f;
    // 28 ticks reach slot 15, and the presence window has been shown once by then; 31 more ticks
    // bring the cycle round to slot 15 again.
    f.ticks(13 + 15);
    QCOMPARE(f.view.presenceShows, 1); // the first full cycle
    f.ticks(31);
    QCOMPARE(f.view.presenceShows, 2);
    // A band report early in the cycle cuts it short after slot 12: no refresh that time.
    f.ticks(21);
    QCOMPARE(f.core.pollSlot(), 5);
    f.report(0x13, 0x19, Bytes("01 07"));
    // The ten ticks run slots 6 to 12 and then 0, 1, 2, so slot 15 is never reached and no refresh
    // is made; 13 more ticks reach it.
    f.ticks(10);
    QCOMPARE(f.core.pollSlot(), 2);
    QCOMPARE(f.view.presenceShows, 2);
    f.ticks(13);
    QCOMPARE(f.view.presenceShows, 3);
}

void TestPoll::bandTimeout_data()
{
    QTest::addColumn<bool>("autoOn");
    QTest::addColumn<int>("radio");
    QTest::addColumn<int>("selMask"); // after the time-out
    QTest::addColumn<bool>("buttonsReset");

    QTest::newRow("Auto on, current radio") << true << 1 << 0 << true;
    QTest::newRow("Auto off: only the band is forgotten") << false << 1 << 0x04 << true;
    QTest::newRow("Auto on, another radio") << true << 2 << 0 << false;
}

void TestPoll::bandTimeout()
{
    QFETCH(bool, autoOn);
    QFETCH(int, radio);
    CoreFixture f;
    f.station.ShowBandChange = false;
    TRadioData &data = f.station.Radios[radio];
    data.Auto = autoOn;
    f.station.DefaultAntennas[7] = 3;
    // The band report names the radio and band 7; Auto is set again afterwards so that the row's
    // value holds when the time-out comes.
    f.report(0x13, 0x19, QByteArray().append(char(radio)).append(char(7)));
    data.Auto = autoOn;
    // Band 7 survives 198 ticks after the report, and the 199th tick times it out.
    f.ticks(198);
    QCOMPARE(data.RadioBand, 7);
    // Clearing the view leaves only what the time-out itself changed.
    f.view.clear();
    f.ticks(1);
    QCOMPARE(data.RadioBand, 0);
    QFETCH(int, selMask);
    QCOMPARE(int(data.SelMask), selMask);
    QCOMPARE(data.Band, autoOn ? 0 : 7);
    QFETCH(bool, buttonsReset);
    // Band button 7 goes back to grey only for the current radio, radio 1; for radio 2 the button
    // is not touched at all, and no full refresh is made.
    QCOMPARE(f.view.look(MainButton::Band, 7), buttonsReset ? GradientGrey : TGradient {});
    QCOMPARE(f.view.refreshes, 0);
}

void TestPoll::holdCountdown()
{
    CoreFixture f;
    f.core.AntennaPress();
    // The count drops by one per tick from 10, reaching 1 after 9 ticks and 0 after 10, and it
    // stays at 0 after that.
    f.ticks(9);
    QCOMPARE(f.station.HoldTicks, 1);
    f.ticks(1);
    QCOMPARE(f.station.HoldTicks, 0);
    f.ticks(1);
    QCOMPARE(f.station.HoldTicks, 0);
}

QTEST_GUILESS_MAIN(TestPoll)
#include "tst_poll.moc"
