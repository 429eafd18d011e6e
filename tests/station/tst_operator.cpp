// The operator's taps: radios, Auto, bands, antennas, multi-select, rename, RX antennas and
// presets, the switch monitor and relay lamps, and the antenna looks from a switch report.

#include "corefixture.h"
#include "settingsfixture.h"

#include "settings/inifile.h"

#include <QTest>

namespace {

// Antennas are tapped as bit masks: antenna 3 is 0x04, 0x10 is antenna 5 and 0x80 is antenna 8.
constexpr int Antenna3 = 0x04;
// The same antenna tapped in the second group; adding Group2Tag is what distinguishes it from a
// group 1 tap.
constexpr int Group2Antenna3 = Group2Tag + Antenna3;

} // namespace

class TestOperator : public QObject
{
    Q_OBJECT

private slots:
    void antennaTapWaitsForTheHR8ThenPollsAgain();
    void antennaTapSends_data();
    void antennaTapSends();
    void autoOnDeviceTargets_data();
    void autoOnDeviceTargets();
    void autoLocalToggle();
    void bandTapMemory();
    void multiSelect();
    void multiSelectRefusedForTQ28();
    void pressAndHoldRename_data();
    void pressAndHoldRename();
    void dualModeRenameStartsFromTheHeldCaption();
    void switchMonitorCycle();
    void relayDriverCycle();
    void switchStateSingle();
    void switchStateOtherSwitchChangesNothing();
    void switchStateDual();
    void rxSwitchAndSwitchesAbove4_data();
    void rxSwitchAndSwitchesAbove4();
    void rxAntennasAndPresets();
    void presetPanel();
};

void TestOperator::antennaTapWaitsForTheHR8ThenPollsAgain()
{
    CoreFixture f;
    // TDevice lists type, unit and switch, so this targets an HR-8, unit 1 on switch 1; radio 2's
    // antenna 3 gets relay pattern 0x8001.
    f.station.TargetDevices[2] = { dtHR8, 1, 1 };
    f.station.AntRelays[2][3] = 0x8001;
    f.core.RadioTap(2);
    int refreshesInsideWait = -1;
    // The reply arrives from inside the send, as it would while the core waits;
    // refreshesInsideWait records the count at that moment.
    f.sender.onSend = [&](const DeviceCommand &command) {
        if (command.Cmd != 0x35)
            return;
        f.report(0xC6, 0x11, Bytes("02 00 03")); // the HR-8's status, inside the wait
        refreshesInsideWait = f.view.refreshes;
    };
    const int refreshesBefore = f.view.refreshes;
    f.core.AntennaTap(Antenna3);

    // Exactly one command goes out, and the tap alone sets mask 4 and number 3 and turns Auto off,
    // shown red.
    QCOMPARE(f.sender.sent, QList<DeviceCommand>({ { 0x11, 0x35, Bytes("02 04"), 0xC6 } }));
    QCOMPARE(int(f.station.Radios[2].SelMask), 4);
    QCOMPARE(int(f.station.Radios[2].SelNum), 3);
    QVERIFY(f.station.HR8.Present[2]);
    QVERIFY(!f.station.Radios[2].Auto);
    QCOMPARE(f.view.look(MainButton::Auto), GradientRed);
    // The screen is refreshed exactly once, after the wait and not during it.
    QCOMPARE(refreshesInsideWait, refreshesBefore);
    QCOMPARE(f.view.refreshes, refreshesBefore + 1);

    f.sender.sent.clear();
    // The tap restarts the poll at slot 0; slots 1 to 4 send one command, and slot 5 sends radio
    // 2's pattern 0x8001 as 01 80 after 02.
    f.core.onMainTick();
    QCOMPARE(f.core.pollSlot(), 0);
    f.ticks(4);
    QVERIFY(f.sender.sent.size() == 1); // radio 1's relay pattern at slot 4
    f.ticks(1);
    QCOMPARE(f.sender.sent.last(), DeviceCommand({ 0x31, 0x57, Bytes("02 01 80"), NoReply }));
}

void TestOperator::antennaTapSends_data()
{
    QTest::addColumn<TDevice>("target");
    QTest::addColumn<bool>("present"); // the LN-8 or KV-8 of radio 2
    QTest::addColumn<int>("selMask"); // before the tap, with multi-select on
    QTest::addColumn<QList<DeviceCommand>>("sent");

    // KV-8 and LN-8 get a command only when marked present; each device type has its own address
    // and reply code.
    QTest::newRow("KV-8 present") << TDevice { dtKV8, 2, 1 } << true << 0
                                  << QList<DeviceCommand> { { 0x1A, 0x35, Bytes("02 03"), 0xC3 } };
    QTest::newRow("KV-8 not present")
        << TDevice { dtKV8, 2, 1 } << false << 0 << QList<DeviceCommand> {};
    QTest::newRow("LN-8 present") << TDevice { dtLN8, 3, 1 } << true << 0
                                  << QList<DeviceCommand> { { 0xEB, 0x35, Bytes("02 04"), 0xCD } };
    // With mask 0x01 and multi-select on, the tap leaves antennas 1 and 3 selected, so the number
    // is 0 and the TQ-28 is sent 00.
    QTest::newRow("TQ-28, two antennas: number 0") << TDevice { dtTQ28, 1,
        1 } << false << 0x01 << QList<DeviceCommand> { { 0xF1, 0x35, Bytes("02 00"), 0xCF } };
    // A plain switch target, switch 9 or unit 9 sends nothing at the tap.
    QTest::newRow("switch: nothing at the tap")
        << TDevice { dtSwitch, 1, 1 } << true << 0 << QList<DeviceCommand> {};
    QTest::newRow("HR-8 on switch 9: no switch, nothing sent")
        << TDevice { dtHR8, 1, 9 } << true << 0 << QList<DeviceCommand> {};
    QTest::newRow("LN-8 unit 9: nothing sent")
        << TDevice { dtLN8, 9, 1 } << true << 0 << QList<DeviceCommand> {};
}

void TestOperator::antennaTapSends()
{
    QFETCH(TDevice, target);
    QFETCH(bool, present);
    QFETCH(int, selMask);
    QFETCH(QList<DeviceCommand>, sent);
    CoreFixture f;
    f.station.TargetDevices[2] = target;
    f.station.KV8.Present[2] = present;
    f.station.LN8.Present[2] = present;
    f.core.RadioTap(2);
    f.station.Radios[2].SelMask = selMask;
    f.station.MultiSelect = selMask != 0;
    f.core.AntennaTap(Antenna3);
    QCOMPARE(f.sender.sent, sent);
    // Whatever is sent, the tap clears any hold-off and restarts the poll cycle.
    QCOMPARE(f.station.PollHoldoff, 0);
    f.core.onMainTick();
    QCOMPARE(f.core.pollSlot(), 0); // a new cycle at once
}

void TestOperator::autoOnDeviceTargets_data()
{
    QTest::addColumn<int>("devType");
    QTest::addColumn<DeviceCommand>("command");
    QTest::addColumn<int>("statusCmd");
    QTest::addColumn<int>("statusSource");
    QTest::addColumn<QByteArray>("status"); // turns radio 2's Auto off

    // On an HR-8 or TQ-28 target, Auto is a command to the device; the later status report, not
    // the tap, turns Auto off.
    QTest::newRow("HR-8") << int(dtHR8) << DeviceCommand { 0x12, 0x53, Bytes("02"), 0xC6 } << 0xC6
                          << 0x12 << Bytes("02 00 01");
    QTest::newRow("TQ-28") << int(dtTQ28) << DeviceCommand { 0xF2, 0x53, Bytes("02"), 0xC3 } << 0xCF
                           << 0xF2 << Bytes("00 00 01 00 00 00 00 00 01 00 00 01");
}

void TestOperator::autoOnDeviceTargets()
{
    QFETCH(int, devType);
    QFETCH(DeviceCommand, command);
    QFETCH(int, statusCmd);
    QFETCH(int, statusSource);
    QFETCH(QByteArray, status);
    CoreFixture f;
    f.station.TargetDevices[2] = { devType, 1, 2 };
    f.core.RadioTap(2);
    // Cleared so the check below shows that the tap set no look itself: Auto's look waits for the
    // device.
    f.view.clear();
    f.core.AutoTap();
    QCOMPARE(f.sender.sent, QList<DeviceCommand> { command });
    QVERIFY(f.station.Radios[2].Auto);
    QVERIFY(f.view.looks.isEmpty());

    f.report(statusCmd, statusSource, status);
    QVERIFY(!f.station.Radios[2].Auto);
    QCOMPARE(f.view.look(MainButton::Auto), GradientRed);
}

void TestOperator::autoLocalToggle()
{
    CoreFixture f;
    // With AutoBandChange off and default antenna 3 on band 7, turning Auto on moves radio 1 to
    // the reported band 7 and to that antenna: number 3, mask 4.
    f.station.AutoBandChange = false;
    f.station.DefaultAntennas[7] = 3;
    TRadioData &radio = f.station.Radios[1];
    radio.Auto = false;
    f.report(0x13, 0x19, Bytes("01 07")); // reported on 20 m
    radio.SelNum = 5;
    radio.SelMask = 0x10;

    f.view.clear();
    f.core.AutoTap();
    QVERIFY(radio.Auto);
    QCOMPARE(radio.Band, 7);
    QCOMPARE(int(radio.SelNum), 3);
    QCOMPARE(int(radio.SelMask), 4);
    QCOMPARE(f.view.look(MainButton::Band, 7), GradientGreen);
    QCOMPARE(f.view.look(MainButton::Auto), GradientGreen);
    QCOMPARE(f.view.refreshes, 1);

    // Turning Auto off changes only the Auto look; the selection stays, nothing is refreshed and
    // nothing is sent.
    f.view.clear();
    f.core.AutoTap();
    QVERIFY(!radio.Auto);
    QCOMPARE(f.view.looks.size(), 1);
    QCOMPARE(f.view.look(MainButton::Auto), GradientRed);
    QCOMPARE(int(radio.SelMask), 4);
    QCOMPARE(f.view.refreshes, 0);
    QVERIFY(f.sender.sent.isEmpty());
}

void TestOperator::bandTapMemory()
{
    CoreFixture f;
    // In macro mode, a band tap right after start picks macro 1, and each band remembers the
    // selection made on it.
    f.station.MacroMode = true;
    f.station.Radios[2].RadioBand = 5; // radio 2 on 40 m
    TRadioData &radio = f.station.Radios[1];

    f.core.BandTap(5); // right after start: macro 1
    QVERIFY(!radio.Auto);
    QCOMPARE(radio.Band, 5);
    QCOMPARE(int(radio.SelNum), 1);
    QCOMPARE(int(radio.SelMask), 1);
    QCOMPARE(f.view.look(MainButton::Band, 5), GradientRed);

    // The tap on band 5 is stored as BandSel[5] = 3 and BandMask[5] = 4; nothing is sent because
    // there is no target.
    f.core.AntennaTap(Antenna3);
    QCOMPARE(int(radio.BandSel[5]), 3);
    QCOMPARE(int(radio.BandMask[5]), 4);
    QVERIFY(f.sender.sent.isEmpty());

    // Band 7 has nothing stored, so it falls back to macro 1; returning to band 5 restores number
    // 3 and mask 4.
    f.core.BandTap(7);
    QCOMPARE(int(radio.SelNum), 1);
    QCOMPARE(f.view.look(MainButton::Band, 7), GradientBlue);
    QCOMPARE(f.view.look(MainButton::Band, 5), GradientGrey);
    f.core.BandTap(5);
    QCOMPARE(int(radio.SelNum), 3);
    QCOMPARE(int(radio.SelMask), 4);

    radio.Band = 0; // no band: the selection changes, nothing is remembered
    f.core.AntennaTap(0x80);
    QCOMPARE(int(radio.SelNum), 8);
    QCOMPARE(int(radio.BandSel[5]), 3);
}

void TestOperator::multiSelect()
{
    CoreFixture f;
    f.core.MultiSelectTap();
    QVERIFY(f.station.MultiSelect);
    QCOMPARE(f.view.look(MainButton::MultiSelect), GradientRed);
    TRadioData &radio = f.station.Radios[1];
    // Starts from an empty mask so each tap's bit is plain: 0x01 | 0x04 = 5, a second 0x04 removes
    // it leaving 1, and a tap on the only selected antenna keeps it.
    radio.SelMask = 0;
    f.core.AntennaTap(0x01);
    f.core.AntennaTap(0x04);
    QCOMPARE(int(radio.SelMask), 5);
    f.core.AntennaTap(0x04);
    QCOMPARE(int(radio.SelMask), 1);
    f.core.AntennaTap(0x01);
    QCOMPARE(int(radio.SelMask), 1);

    f.core.MultiSelectTap();
    QVERIFY(!f.station.MultiSelect);
    QCOMPARE(f.view.look(MainButton::MultiSelect), GradientGrey);
}

void TestOperator::multiSelectRefusedForTQ28()
{
    CoreFixture f;
    // A TQ-28 target on radio 1 refuses multi-select with an error and changes no look.
    f.station.TargetDevices[1] = { dtTQ28, 1, 1 };
    f.core.MultiSelectTap();
    QVERIFY(!f.station.MultiSelect);
    QCOMPARE(f.dialogs.errors, QStringList { "Multi-Select not available on TQ-28 Controller" });
    QVERIFY(f.view.looks.isEmpty());
}

void TestOperator::pressAndHoldRename_data()
{
    QTest::addColumn<bool>("macroMode");
    QTest::addColumn<int>("tag");
    QTest::addColumn<int>("heldTicks");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("stored");

    // Renaming needs all three conditions: a hold of 10 ticks (9 is too short), a tap in group 2
    // and Direct mode. The dialog's answer decides whether the name is stored.
    QTest::newRow("long press on group 2, OK")
        << false << Group2Antenna3 << 10 << int(mrOk) << true << true;
    QTest::newRow("long press on group 2, cancelled")
        << false << Group2Antenna3 << 10 << int(mrCancel) << true << false;
    QTest::newRow("short press on group 2")
        << false << Group2Antenna3 << 9 << int(mrOk) << false << false;
    QTest::newRow("long press on group 1")
        << false << Antenna3 << 10 << int(mrOk) << false << false;
    QTest::newRow("long press in macro mode")
        << true << Group2Antenna3 << 10 << int(mrOk) << false << false;
}

void TestOperator::pressAndHoldRename()
{
    QFETCH(bool, macroMode);
    QFETCH(int, tag);
    QFETCH(int, heldTicks);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, stored);
    SettingsFixture settings;
    CoreFixture f;
    f.station.IniFileName = settings.path();
    f.station.MacroMode = macroMode;
    // Radio 1 targets switch 2, so both the prompt and the ini section name switch 2.
    f.station.TargetDevices[1] = { dtSwitch, 1, 2 };
    f.core.RadioTap(1);
    f.station.AntennaNames[2][3] = QStringLiteral("Yagi");
    // The fake rename dialog answers with the row's result and Beam; the prompt offers the current
    // name, Yagi.
    f.dialogs.nameAnswers.append({ answer, QStringLiteral("Beam") });
    const int refreshesBefore = f.view.refreshes;

    // The press starts the hold, the ticks age it, and the tap both selects and, when armed, asks
    // for a name.
    f.core.AntennaPress();
    f.ticks(heldTicks);
    f.core.AntennaTap(tag);

    using Prompts = QList<QPair<QString, QString>>;
    const Prompts prompts = asked ? Prompts { { "switch #2 - Antenna #3", "Yagi" } } : Prompts {};
    QCOMPARE(f.dialogs.namePrompts, prompts);
    QCOMPARE(int(f.station.Radios[1].SelMask), 4); // the selection is made all the same
    IniFile ini(settings.path());
    // Stored names land in section Switch-2 under key Antenna-3; none is the fallback when nothing
    // was written.
    QCOMPARE(ini.ReadString("Switch-2", "Antenna-3", "none"), stored ? "Beam" : "none");
    QCOMPARE(f.view.settingsRedraws, stored ? 1 : 0);
    // A stored name is redrawn by the settings reload, which takes the place of the tap's own.
    QCOMPARE(f.view.refreshes, refreshesBefore + 1);
}

// In Dual mode both groups show the names of the switch last shown, while a tap on group 2
// makes radio 2, on another switch, current.
void TestOperator::dualModeRenameStartsFromTheHeldCaption()
{
    SettingsFixture settings;
    CoreFixture f;
    f.station.IniFileName = settings.path();
    f.station.DualMode = true;
    // Radio 1 on switch 1 is current, so its names are the ones shown; radio 2 is on switch 2.
    f.station.TargetDevices[1] = { dtSwitch, 1, 1 };
    f.station.TargetDevices[2] = { dtSwitch, 1, 2 };
    f.station.AntennaNames[1][3] = QStringLiteral("Yagi");
    f.station.AntennaNames[2][3] = QStringLiteral("Dipole");
    f.core.RadioTap(1);
    f.dialogs.nameAnswers.append({ mrCancel, QString() });

    f.core.AntennaPress();
    f.ticks(HoldTicksArmed);
    f.core.AntennaTap(Group2Antenna3);

    using Prompts = QList<QPair<QString, QString>>;
    // The prompt names switch 2 but offers Yagi, the caption held from switch 1, not Dipole.
    QCOMPARE(f.dialogs.namePrompts, (Prompts { { "switch #2 - Antenna #3", "Yagi" } }));
}

void TestOperator::switchMonitorCycle()
{
    CoreFixture f;
    // Six taps walk through switches 2 to 4, the RX switch, Auto Track and back to 1; only Auto
    // Track is green.
    QStringList captions;
    for (int tap = 0; tap < 6; ++tap) {
        f.core.SwitchAddrTap();
        captions.append(f.view.caption(MainButton::SwitchAddr));
        QCOMPARE(f.view.look(MainButton::SwitchAddr),
            captions.last() == "Auto Track" ? GradientGreen : GradientBlue);
    }
    QCOMPARE(captions,
        QStringList(
            { "Switch #2", "Switch #3", "Switch #4", "RX Switch", "Auto Track", "Switch #1" }));

    // Showing the relay lamps greys the switch button, and the next switch tap only returns to the
    // antenna lamps.
    f.core.RelayAddrTap();
    QCOMPARE(f.view.ledStrip, LedStrip::Relays);
    QCOMPARE(f.view.look(MainButton::SwitchAddr), GradientGrey);
    f.core.SwitchAddrTap(); // back to the antenna lamps without advancing
    QCOMPARE(f.station.MonitorSwitch, 1);
    QCOMPARE(f.view.ledStrip, LedStrip::Antennas);
    QCOMPARE(f.view.look(MainButton::RelayAddr), GradientGrey);

    // Auto Track follows the selected radio's switch.
    f.station.MonitorSwitch = 5;
    // Monitor 5 is the RX switch, so one tap moves to Auto Track; selecting radio 3 on switch 5
    // then makes the monitor follow it to 5.
    f.core.SwitchAddrTap();
    QCOMPARE(f.view.look(MainButton::SwitchAddr), GradientGreen);
    f.station.TargetDevices[3] = { dtSwitch, 1, 5 };
    f.core.RadioTap(3);
    QCOMPARE(f.station.MonitorSwitch, 5);
    QCOMPARE(f.view.caption(MainButton::SwitchAddr), "RX Switch");
}

void TestOperator::relayDriverCycle()
{
    CoreFixture f;
    // Driver 2 holds 0x8001, bits 0 and 15, which are relays 1 and 16.
    f.station.RelayState[2] = 0x8001;
    QStringList captions;
    for (int tap = 0; tap < 5; ++tap) {
        f.core.RelayAddrTap();
        captions.append(f.view.caption(MainButton::RelayAddr));
    }
    // The first tap brings up the relay lamps with an empty caption, then drivers 2, 3, 4 and 1
    // follow; a sixth tap lands on driver 2, which lights relays 1 and 16 only.
    QCOMPARE(captions, QStringList({ "", "JW-16 #2", "JW-16 #3", "JW-16 #4", "JW-16 #1" }));
    QCOMPARE(f.view.look(MainButton::RelayAddr), GradientBlue);
    f.core.RelayAddrTap();
    QCOMPARE(f.station.CurrentRelay, 2);
    QCOMPARE(f.view.lamp(MainLamp::Relay, 1), ColorYellow);
    QCOMPARE(f.view.lamp(MainLamp::Relay, 2), ColorLampOff);
    QCOMPARE(f.view.lamp(MainLamp::Relay, 16), ColorYellow);
}

void TestOperator::switchStateSingle()
{
    CoreFixture f;
    f.station.TargetDevices[1] = { dtSwitch, 1, 1 };
    f.core.RadioTap(1);
    f.view.clear();
    f.report(0x18, 0x21, Bytes("00 00 12 00")); // conflicts on antennas 2 and 5
    for (int a = 1; a <= AntennaCount; ++a) {
        const bool conflict = a == 2 || a == 5;
        // Antennas outside the conflict get no look at all (TGradient {}), while the conflicting
        // ones turn red.
        QCOMPARE(f.view.look(MainButton::Antenna1, a), conflict ? GradientRed : TGradient {});
        QCOMPARE(f.view.lamp(MainLamp::Antenna, a), conflict ? ColorRed : ColorLampOff);
    }
    QCOMPARE(f.station.DisplayText[1], "Conflict 5");

    // With Auto on, the selected antenna shows green and its lamp shows 0x008000.
    f.report(0x18, 0x21, Bytes("04 00 00 00")); // antenna 3 selected, Auto on
    QCOMPARE(f.view.look(MainButton::Antenna1, 3), GradientGreen);
    QCOMPARE(f.view.look(MainButton::Antenna1, 2), GradientGrey);
    QCOMPARE(f.view.lamp(MainLamp::Antenna, 3), 0x008000u);
    QCOMPARE(f.view.lamp(MainLamp::Antenna, 2), ColorLampOff);

    // With Auto off the selection shows blue; with the monitor on switch 2, switch 1's report sets
    // no lamps.
    f.station.Radios[1].Auto = false;
    f.station.MonitorSwitch = 2; // lamps no longer follow switch 1
    f.view.clear();
    f.report(0x18, 0x21, Bytes("08 00 00 00"));
    QCOMPARE(f.view.look(MainButton::Antenna1, 4), GradientBlue);
    QVERIFY(f.view.lamps.isEmpty());
}

void TestOperator::switchStateOtherSwitchChangesNothing()
{
    CoreFixture f;
    f.station.TargetDevices[1] = { dtSwitch, 1, 1 };
    f.core.RadioTap(1);
    f.view.clear();
    // A report from 0x22 while radio 1 is on switch 1 changes no look, lamp or text.
    f.report(0x18, 0x22, Bytes("04 00 02 00"));
    QVERIFY(f.view.looks.isEmpty());
    QVERIFY(f.view.lamps.isEmpty());
    QVERIFY(f.station.DisplayText[1].isEmpty());
}

void TestOperator::switchStateDual()
{
    CoreFixture f;
    f.station.DualMode = true;
    f.station.TargetDevices[1] = { dtSwitch, 1, 1 };
    f.core.RadioTap(1);
    f.view.clear();
    f.report(0x18, 0x21, Bytes("01 00 00 24")); // radio 2: conflicts on antennas 3 and 6
    for (int a = 1; a <= AntennaCount; ++a) {
        QCOMPARE(f.view.look(MainButton::Antenna2, a), a == 6 ? GradientRed : GradientGrey);
        QCOMPARE(f.view.look(MainButton::Antenna1, a), a == 1 ? GradientGreen : GradientGrey);
        // Only the current radio's masks reach the lamps.
        QCOMPARE(f.view.lamp(MainLamp::Antenna, a), a == 1 ? 0x008000u : ColorLampOff);
    }
    QCOMPARE(f.station.DisplayText[1], "Conflict 6");
}

void TestOperator::rxSwitchAndSwitchesAbove4_data()
{
    QTest::addColumn<int>("sw");
    QTest::newRow("the RX switch") << 5;
    QTest::newRow("switch 7") << 7;
}

void TestOperator::rxSwitchAndSwitchesAbove4()
{
    QFETCH(int, sw);
    CoreFixture f;
    f.station.TargetDevices[1] = { dtSwitch, 1, sw };
    f.station.MonitorSwitch = sw;
    f.core.RadioTap(1);
    f.view.clear();
    // Switches are addressed here as 0x20 plus their number, for reports and commands alike.
    f.report(0x18, 0x20 + sw, Bytes("10 00 00 00"));
    QCOMPARE(f.view.look(MainButton::Antenna1, 5), GradientGreen);
    QCOMPARE(f.view.lamp(MainLamp::Antenna, 5), 0x008000u);

    f.station.Radios[1].SelMask = 0x10;
    // Ticks until the poll reaches slot 0, where the switch is sent radio 1's mask 10 followed by
    // three EE bytes.
    do { // up to the tick of slot 0
        f.sender.sent.clear();
        f.core.onMainTick();
    } while (f.core.pollSlot() != 0);
    QCOMPARE(f.sender.sent,
        QList<DeviceCommand>({ { uint8_t(0x20 + sw), 0x11, Bytes("10 EE EE EE"), NoReply } }));
}

void TestOperator::rxAntennasAndPresets()
{
    CoreFixture f;
    // Any RX antenna or preset tap clears a pending hold-off.
    f.station.PollHoldoff = 9;
    f.core.RxAntennaTap(MainButton::RxAntenna, 3);
    QCOMPARE(int(f.station.Radios[1].RxAnt), 3);
    QCOMPARE(f.station.PollHoldoff, 0);
    for (int i = 1; i <= AntennaCount; ++i)
        QCOMPARE(f.view.look(MainButton::RxAntenna, i), i == 3 ? GradientYellow : GradientGrey);

    // Presets 5 then 2 leave both preset buttons yellow, but only the last sets RxAnt and lights
    // its RX button.
    f.core.RxAntennaTap(MainButton::Preset, 5);
    f.core.RxAntennaTap(MainButton::Preset, 2);
    QCOMPARE(int(f.station.Radios[1].RxAnt), 2);
    for (int i = 1; i <= AntennaCount; ++i) {
        QCOMPARE(f.view.look(MainButton::RxAntenna, i), i == 2 ? GradientYellow : GradientGrey);
        QCOMPARE(
            f.view.look(MainButton::Preset, i), i == 2 || i == 5 ? GradientYellow : TGradient {});
    }
    f.core.RadioTap(2); // radio 2 has no RX antenna
    // Switching to radio 2 greys the RX button that radio 1 had lit.
    QCOMPARE(f.view.look(MainButton::RxAntenna, 2), GradientGrey);
}

void TestOperator::presetPanel()
{
    CoreFixture f;
    // PresetsTap toggles the panel, with its button going blue when shown and grey when hidden.
    f.core.PresetsTap();
    QVERIFY(f.view.presetPanelVisible);
    QCOMPARE(f.view.look(MainButton::Presets), GradientBlue);
    f.core.PresetsTap();
    QVERIFY(!f.view.presetPanelVisible);
    QCOMPARE(f.view.look(MainButton::Presets), GradientGrey);
}

QTEST_GUILESS_MAIN(TestOperator)
#include "tst_operator.moc"
