/*
 * Exercises ControllerPanels against a Station and a RecordingSender, the latter capturing each
 * DeviceCommand a button press sends. Presses are checked by the one command they produce. Reports
 * fed to HandleReport are checked by the panel looks they draw, the Station state and presence
 * they set, and the reports they reject. Tick-driven time-outs are checked for resetting only the
 * shown panel. Each test builds a fresh PanelsFixture, so no state carries from one test or data
 * row to the next.
 */
#include "panellooks.h"
#include "recordingsender.h"
#include "station/controllerpanels.h"
#include "station/station.h"

#include <QTest>

using namespace PanelButtons;

namespace {

// Builds a packet as a device would report it: cmd picks the panel class and source carries the
// class address plus the unit.
TNetPacket report(uint8_t cmd, uint8_t source, const QByteArray &data)
{
    TNetPacket packet;
    packet.Cmd = cmd;
    packet.Source = source;
    packet.Data = data;
    return packet;
}

// Every panel type that has a unit selector; the loop panel (ctVadaruVuva) has none and is left
// out.
const std::array<int, 6> UnitPanelTypes = { ctQZFourSquare, ctQZKelvane, ctQZKelvaneII,
    ctOrriselFourSquare, ctOrriselStack2, ctDualVerticals };

// Starts with AppRunning set, so every panel can draw, and counts each looks-changed callback so
// tests can prove that nothing was redrawn.
struct PanelsFixture
{
    PanelsFixture()
    {
        station.AppRunning = true;
        panels.setLooksChanged([this](int) { ++looksChanges; });
    }

    void ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            panels.Tick();
    }

    // Indexed directly by panel type, so every type from ctVadaruVuva through ctDualVerticals must
    // be below ctDualVerticals + 1.
    std::array<TPanelLooks, ctDualVerticals + 1> allLooks() const
    {
        std::array<TPanelLooks, ctDualVerticals + 1> looks;
        for (int type = ctVadaruVuva; type <= ctDualVerticals; ++type)
            looks[type] = panels.looks(type);
        return looks;
    }

    Station station;
    RecordingSender sender;
    // Declared after station and sender; members are initialised in declaration order, so the
    // references handed to ControllerPanels point at objects already built.
    ControllerPanels panels { station, sender };
    int looksChanges = 0;
};

} // namespace

// QtTest runs each private slot; a slot with a matching _data slot runs once per row that slot
// adds.
class TestPanels : public QObject
{
    Q_OBJECT
private slots:
    void presses_data();
    void presses();
    void stackReplyHandledInsidePress();
    void reportLighting_data();
    void reportLighting();
    void tq2ReportSetsLampAndPressTags();
    void reportRejection_data();
    void reportRejection();
    void unchangedStateRenewsPresenceOnly();
    void otherUnitIsStoredAndShownWhenSelected();
    void fourSquarePresenceArmsTimeOut();
    void loopAddress_data();
    void loopAddress();
    void loopDirectionOutOfRangeKeepsDirections();
    void timeOutResetsShownPanelOnly_data();
    void timeOutResetsShownPanelOnly();
    void loopTimeOutClearsPresenceOnly();
    void unitOutsideTableDrawsResetLook();
    void orriselStackAndDualVerticalsDrawNothingBeforeRunning();
};

// --- presses --------------------------------------------------------------------------------

void TestPanels::presses_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<int>("unit");
    QTest::addColumn<uint16_t>("state"); // the unit's reported state, drawn before the press
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("holdTicks");
    QTest::addColumn<int>("address"); // -1: nothing is sent
    QTest::addColumn<int>("cmd");
    QTest::addColumn<int>("data");
    QTest::addColumn<int>("reply");

    // Address is the class base plus the unit (TQ-2 unit 1 gives 0xB1, TQ-3 unit 1 gives 0x78 + 1
    // = 0x79), and in every row that sends, the reply is cmd + 1.
    QTest::newRow("TQ-2 Top") << int(ctQZKelvaneII) << 1 << uint16_t(0) << int(TQ2Top) << 0 << 0xB1
                              << 0x44 << 1 << 0x45;
    QTest::newRow("TQ-2 Both sends !") << int(ctQZKelvaneII) << 2 << uint16_t(0) << int(TQ2Both)
                                       << 0 << 0xB2 << 0x44 << int('!') << 0x45;
    // With HoldTicks above zero the press counts as held, which turns the Both data from '!' into
    // 7.
    QTest::newRow("TQ-2 Both while held sends 7")
        << int(ctQZKelvaneII) << 2 << uint16_t(0) << int(TQ2Both) << 10 << 0xB2 << 0x44 << 7
        << 0x45;
    QTest::newRow("TQ-2 Aux off sends blank")
        << int(ctQZKelvaneII) << 1 << uint16_t(0) << int(TQ2Aux) << 0 << 0xB1 << 0x44 << int(' ')
        << 0x45;
    // A HoldTicks of 1 is already enough to count as held.
    QTest::newRow("TQ-2 Aux off while held sends 1")
        << int(ctQZKelvaneII) << 1 << uint16_t(0) << int(TQ2Aux) << 1 << 0xB1 << 0x44 << int('1')
        << 0x45;
    // State bit 0x08 is Aux on, which turns the data from ' ' into '0'; bit 0x10 does the same for
    // Phase, '3' into '2'.
    QTest::newRow("TQ-2 Aux on sends 0") << int(ctQZKelvaneII) << 1 << uint16_t(0x08) << int(TQ2Aux)
                                         << 0 << 0xB1 << 0x44 << int('0') << 0x45;
    QTest::newRow("TQ-2 Phase off sends 3")
        << int(ctQZKelvaneII) << 1 << uint16_t(0) << int(TQ2Phase) << 0 << 0xB1 << 0x44 << int('3')
        << 0x45;
    QTest::newRow("TQ-2 Phase on sends 2")
        << int(ctQZKelvaneII) << 1 << uint16_t(0x10) << int(TQ2Phase) << 0 << 0xB1 << 0x44
        << int('2') << 0x45;
    QTest::newRow("TQ-3 All sends !") << int(ctQZKelvane) << 4 << uint16_t(0) << int(TQ3All) << 0
                                      << 0x7C << 0x44 << int('!') << 0x45;
    QTest::newRow("TQ-3 Top+Mid") << int(ctQZKelvane) << 1 << uint16_t(0) << int(TQ3TopMid) << 0
                                  << 0x79 << 0x44 << 3 << 0x45;
    QTest::newRow("TQ-3 Aux off sends blank") << int(ctQZKelvane) << 1 << uint16_t(0) << int(TQ3Aux)
                                              << 0 << 0x79 << 0x44 << int(' ') << 0x45;
    QTest::newRow("TQ-3 Aux on sends 0") << int(ctQZKelvane) << 1 << uint16_t(0x08) << int(TQ3Aux)
                                         << 0 << 0x79 << 0x44 << int('0') << 0x45;
    QTest::newRow("Orrisel stack Both sends 7") << int(ctOrriselStack2) << 3 << uint16_t(0)
                                                << int(VGTQ2Both) << 0 << 0xE3 << 0x44 << 7 << 0x45;
    QTest::newRow("four-square Omni") << int(ctQZFourSquare) << 3 << uint16_t(0)
                                      << int(FourSquareOmni) << 0 << 0x73 << 0x40 << 5 << 0x41;
    QTest::newRow("Orrisel four-square NW")
        << int(ctOrriselFourSquare) << 2 << uint16_t(0) << int(VGFourSquareNW) << 0 << 0xCA << 0x40
        << 2 << 0x41;
    QTest::newRow("dual verticals Broadside") << int(ctDualVerticals) << 2 << uint16_t(0)
                                              << int(DVBroadside) << 0 << 0x82 << 0x48 << 3 << 0x49;
    // Presses accept any unit from 1 to 7, although reports from stack units above 4 are rejected.
    QTest::newRow("unit 7 is an address of the class")
        << int(ctQZKelvaneII) << 7 << uint16_t(0) << int(TQ2Top) << 0 << 0xB7 << 0x44 << 1 << 0x45;
    QTest::newRow("unit 0 sends nothing")
        << int(ctDualVerticals) << 0 << uint16_t(0) << int(DVEast) << 0 << -1 << 0 << 0 << 0;
    QTest::newRow("unit 8 sends nothing")
        << int(ctQZFourSquare) << 8 << uint16_t(0) << int(FourSquareSW) << 0 << -1 << 0 << 0 << 0;
    // 0xFA - 0xB0 is 74, and 0xB0 + 74 lands on 0xFA, the broadcast address, so the press must
    // send nothing.
    QTest::newRow("unit wrapping to broadcast sends nothing")
        << int(ctQZKelvaneII) << 0xFA - 0xB0 << uint16_t(0) << int(TQ2Top) << 0 << -1 << 0 << 0
        << 0;
    QTest::newRow("negative unit sends nothing")
        << int(ctQZKelvane) << -1 << uint16_t(0) << int(TQ3Top) << 0 << -1 << 0 << 0 << 0;
}

void TestPanels::presses()
{
    QFETCH(int, panel);
    QFETCH(int, unit);
    QFETCH(uint16_t, state);
    QFETCH(int, button);
    QFETCH(int, holdTicks);
    QFETCH(int, address);
    QFETCH(int, cmd);
    QFETCH(int, data);
    QFETCH(int, reply);
    PanelsFixture f;
    // Writes the row's state into both stack classes so one row serves either panel; rows outside
    // units 1 to 4 carry state 0 anyway.
    if (unit >= 1 && unit <= 4) {
        f.station.TQ2.State[unit] = f.station.TQ3.State[unit] = state;
    }
    f.panels.SetUnit(panel, unit);
    f.station.HoldTicks = holdTicks;

    f.panels.Press(panel, button);

    if (address < 0) {
        QVERIFY(f.sender.sent.isEmpty());
        return;
    }
    // Exactly one command per press, with no retries or extra queries.
    QCOMPARE(f.sender.sent.size(), 1);
    const DeviceCommand expected { uint8_t(address), uint8_t(cmd),
        QByteArray(1, static_cast<char>(data)), uint8_t(reply) };
    QCOMPARE(f.sender.sent.first(), expected);
}

// The controller's report is the awaited reply: it lights the panel while the press waits.
void TestPanels::stackReplyHandledInsidePress()
{
    PanelsFixture f;
    f.panels.SetUnit(ctQZKelvane, 2);
    // Answers synchronously from inside send, using the awaited reply cmd and the command's
    // address as source; data 0x02 should light Mid, the second button.
    f.sender.onSend = [&](const DeviceCommand &command) {
        f.panels.HandleReport(report(command.Reply, command.Address, QByteArray(1, 0x02)));
    };

    f.panels.Press(ctQZKelvane, TQ3Mid);

    QCOMPARE(LooksText(f.panels.looks(ctQZKelvane)), QStringLiteral(".B......"));
}

// --- reports --------------------------------------------------------------------------------

void TestPanels::reportLighting_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<int>("cmd");
    QTest::addColumn<int>("source");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("looks");
    QTest::addColumn<int>("lamp"); // -1: unlit

    QTest::newRow("TQ-2 Top and Bot, Both never lit")
        << int(ctQZKelvaneII) << 0x45 << 0xB1 << QByteArray("\x05") << "BB..." << -1;
    QTest::newRow("TQ-2 Aux and Phase on")
        << int(ctQZKelvaneII) << 0x45 << 0xB1 << QByteArray("\x18") << "...YY" << -1;
    QTest::newRow("TQ-2 transmitting on both")
        << int(ctQZKelvaneII) << 0x45 << 0xB1 << QByteArray("\xC1") << "B...." << 0x0000FF;
    QTest::newRow("TQ-3 all three positions, combinations never lit")
        << int(ctQZKelvane) << 0x45 << 0x79 << QByteArray("\x07") << "BBB....." << -1;
    // 0x48 is bit 3 (Aux) plus bit 6, so TQ-3 takes a different lamp value from bit 6 alone.
    QTest::newRow("TQ-3 Aux on, bit 6 lamp")
        << int(ctQZKelvane) << 0x45 << 0x79 << QByteArray("\x48") << ".......Y" << 0x008000;
    // 0x92 is bits 1, 4 and 7: Mid lights, bit 4 has no button and bit 7 alone selects another
    // lamp value.
    QTest::newRow("TQ-3 bit 4 ignored, bit 7 lamp")
        << int(ctQZKelvane) << 0x45 << 0x79 << QByteArray("\x92") << ".B......" << 0x00A5FF;
    QTest::newRow("Orrisel stack Top and Bot")
        << int(ctOrriselStack2) << 0x45 << 0xE1 << QByteArray("\x05") << "BB." << -1;
    // A one-byte four-square state n lights button n - 1: state 5 lights the fifth button, Omni,
    // matching the press that sends 5.
    QTest::newRow("four-square Omni")
        << int(ctQZFourSquare) << 0x41 << 0x71 << QByteArray("\x05") << "....B" << -1;
    // With several bytes, unit u reads byte u - 1: unit 1 takes 0x02 and lights the second button,
    // not the 0x03 in byte 1.
    QTest::newRow("four-square long form uses own byte")
        << int(ctQZFourSquare) << 0x41 << 0x71 << QByteArray("\x02\x03\x04\x01") << ".B..." << -1;
    QTest::newRow("four-square long form of more than 4 bytes")
        << int(ctQZFourSquare) << 0x41 << 0x71 << QByteArray("\x04\x03\x02\x01\x09") << "...B."
        << -1;
    QTest::newRow("Orrisel four-square NE")
        << int(ctOrriselFourSquare) << 0x41 << 0xC9 << QByteArray("\x03") << "..B." << -1;
    // The Orrisel four-square has four buttons, so state 5 has no button to light.
    QTest::newRow("Orrisel four-square state 5 lights nothing")
        << int(ctOrriselFourSquare) << 0x41 << 0xC9 << QByteArray("\x05") << "...." << -1;
    QTest::newRow("dual verticals West")
        << int(ctDualVerticals) << 0x49 << 0x81 << QByteArray("\x02") << ".B." << -1;
    QTest::newRow("dual verticals state 4 lights nothing")
        << int(ctDualVerticals) << 0x49 << 0x81 << QByteArray("\x04") << "..." << -1;
    QTest::newRow("loop Uni, direction 0 is north-east")
        << int(ctVadaruVuva) << 0x4B << 0x9A << QByteArray("\x01\x00", 2) << ".S......B.." << -1;
    QTest::newRow("loop Bi, direction 7 is north")
        << int(ctVadaruVuva) << 0x4B << 0x9A << QByteArray("\x02\x07") << "S........B." << -1;
    QTest::newRow("loop other mode keeps Uni and Bi")
        << int(ctVadaruVuva) << 0x4B << 0x9A << QByteArray("\x03\x03") << "....S......" << -1;
}

void TestPanels::reportLighting()
{
    QFETCH(int, panel);
    QFETCH(int, cmd);
    QFETCH(int, source);
    QFETCH(QByteArray, data);
    QFETCH(QString, looks);
    QFETCH(int, lamp);
    PanelsFixture f;
    // Unit 1 matches the unit in every row's source, so the report is the one the panel shows.
    f.panels.SetUnit(panel, 1);

    // HandleReport returns true here for every accepted report.
    QVERIFY(f.panels.HandleReport(report(cmd, source, data)));

    QCOMPARE(LooksText(f.panels.looks(panel)), looks);
    const auto txLamp = f.panels.looks(panel).TxLamp;
    QCOMPARE(txLamp.has_value() ? int(*txLamp) : -1, lamp);
}

void TestPanels::tq2ReportSetsLampAndPressTags()
{
    PanelsFixture f;
    f.panels.SetUnit(ctQZKelvaneII, 1);
    f.panels.HandleReport(report(0x45, 0xB1, QByteArray("\x18")));

    // The second report drops Aux and Phase, whose button tags then read 49 and 51, the ASCII
    // codes of '1' and '3'.
    f.panels.HandleReport(report(0x45, 0xB1, QByteArray("\xC1")));

    const TPanelLooks &looks = f.panels.looks(ctQZKelvaneII);
    QCOMPARE(LooksText(looks), QStringLiteral("B...."));
    QCOMPARE(looks.TxLamp, std::optional<uint32_t>(0x0000FF));
    QCOMPARE(looks.Buttons[TQ2Aux].Tag, 49);
    QCOMPARE(looks.Buttons[TQ2Phase].Tag, 51);
    QVERIFY(f.station.TQ2.Lit);
}

void TestPanels::reportRejection_data()
{
    QTest::addColumn<int>("cmd");
    QTest::addColumn<int>("source");
    QTest::addColumn<QByteArray>("data");

    // Each row must leave looks, states, time-outs and presence untouched, whether it lacks data,
    // names an out-of-range unit or comes from another class's address.
    QTest::newRow("stack without data") << 0x45 << 0xB1 << QByteArray();
    QTest::newRow("Orrisel stack without data") << 0x45 << 0xE1 << QByteArray();
    QTest::newRow("dual verticals without data") << 0x49 << 0x81 << QByteArray();
    // 0x78 & 7 is unit 0; 0xB5 & 7 is unit 5, above the four stack units.
    QTest::newRow("stack unit 0") << 0x45 << 0x78 << QByteArray("\x01");
    QTest::newRow("stack unit 5") << 0x45 << 0xB5 << QByteArray("\x01");
    QTest::newRow("stack report from another class") << 0x45 << 0x71 << QByteArray("\x01");
    QTest::newRow("dual verticals unit 3") << 0x49 << 0x83 << QByteArray("\x01");
    QTest::newRow("dual verticals unit 4") << 0x49 << 0x84 << QByteArray("\x01");
    QTest::newRow("four-square unit 0") << 0x41 << 0x70 << QByteArray("\x01");
    QTest::newRow("four-square unit 5") << 0x41 << 0x75 << QByteArray("\x01");
    QTest::newRow("Orrisel four-square unit 5") << 0x41 << 0xCD << QByteArray("\x01");
    QTest::newRow("Orrisel four-square unit 7") << 0x41 << 0xCF << QByteArray("\x01");
    // The zero in byte 0, the byte unit 1 reads, makes the long form unusable; three bytes are
    // rejected as well.
    QTest::newRow("Orrisel four-square long form with 0")
        << 0x41 << 0xC9 << QByteArray("\x00\x01\x01\x01", 4);
    QTest::newRow("Orrisel four-square of 3 bytes") << 0x41 << 0xC9 << QByteArray("\x01\x01\x01");
}

// Every unit field follows the reporting unit, so a report that got through would show.
void TestPanels::reportRejection()
{
    QFETCH(int, cmd);
    QFETCH(int, source);
    QFETCH(QByteArray, data);
    PanelsFixture f;
    for (int type : UnitPanelTypes)
        f.panels.SetUnit(type, source & 7);
    // Copies the whole station so each state array can be compared after the report.
    const Station before = f.station;
    const auto looksBefore = f.allLooks();

    f.panels.HandleReport(report(cmd, source, data));

    QCOMPARE(f.allLooks(), looksBefore);
    QCOMPARE(f.station.TQ2.State, before.TQ2.State);
    QCOMPARE(f.station.TQ3.State, before.TQ3.State);
    QCOMPARE(f.station.VGTQ2.State, before.VGTQ2.State);
    QCOMPARE(f.station.DV.State, before.DV.State);
    QCOMPARE(f.station.FourSquare.State, before.FourSquare.State);
    QCOMPARE(f.station.VGFour.State, before.VGFour.State);
    QCOMPARE(f.station.VGTQ2.Timeout, before.VGTQ2.Timeout);
    QCOMPARE(f.station.DV.Timeout, before.DV.Timeout);
    QCOMPARE(f.station.VGFour.Timeout, before.VGFour.Timeout);
    QCOMPARE(f.station.TQ2.Present, before.TQ2.Present);
    QCOMPARE(f.station.TQ3.Present, before.TQ3.Present);
    QCOMPARE(f.station.FourSquare.Present, before.FourSquare.Present);
}

void TestPanels::unchangedStateRenewsPresenceOnly()
{
    PanelsFixture f;
    f.panels.SetUnit(ctQZKelvane, 2);
    f.panels.HandleReport(report(0x45, 0x7A, QByteArray("\x04")));
    // Lets 100 ticks of the unit's time-out run down, so renewal back to 300 can be seen.
    f.ticks(100);
    f.looksChanges = 0;

    f.panels.HandleReport(report(0x45, 0x7A, QByteArray("\x04")));

    QCOMPARE(f.looksChanges, 0);
    QCOMPARE(f.station.TQ3.Timeout[2], 300);
    QVERIFY(f.station.TQ3.Present[2]);
}

void TestPanels::otherUnitIsStoredAndShownWhenSelected()
{
    PanelsFixture f;
    f.panels.SetUnit(ctQZFourSquare, 1);
    f.panels.HandleReport(report(0x41, 0x71, QByteArray("\x01")));

    // A report for a unit other than the selected one is stored but does not redraw the panel
    // until that unit is selected.
    f.panels.HandleReport(report(0x41, 0x72, QByteArray("\x03")));

    QCOMPARE(f.station.FourSquare.State[2], 3);
    QCOMPARE(LooksText(f.panels.looks(ctQZFourSquare)), QStringLiteral("B...."));
    f.panels.SetUnit(ctQZFourSquare, 2);
    QCOMPARE(LooksText(f.panels.looks(ctQZFourSquare)), QStringLiteral("..B.."));
}

// A report whose positions are unusable still marks the unit present; without a time-out the
// unit would stay present for ever.
void TestPanels::fourSquarePresenceArmsTimeOut()
{
    PanelsFixture f;
    f.panels.SetUnit(ctQZFourSquare, 3);

    // Two bytes and a long form with 0 in unit 3's byte (index 2) leave the state at 0 but still
    // mark the unit present.
    f.panels.HandleReport(report(0x41, 0x73, QByteArray("\x01\x01")));
    f.panels.HandleReport(report(0x41, 0x73, QByteArray("\x01\x01\x00\x01", 4)));

    QVERIFY(f.station.FourSquare.Present[3]);
    QCOMPARE(f.station.FourSquare.State[3], 0);
    QCOMPARE(LooksText(f.panels.looks(ctQZFourSquare)), QStringLiteral("....."));
    // 299 ticks after the report are enough to clear presence.
    f.ticks(299);
    QVERIFY(!f.station.FourSquare.Present[3]);
}

void TestPanels::loopAddress_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("address");

    QTest::newRow("$9A") << 0x9A << 0x9A;
    QTest::newRow("$B9") << 0xB9 << 0xB9;
    QTest::newRow("$98") << 0x98 << 0x98;
    // An address is learned only when both bits 0x80 and 0x10 are set; otherwise, and for
    // broadcast, the loop address stays 0.
    QTest::newRow("$18 lacks bit $80") << 0x18 << 0;
    QTest::newRow("$88 lacks bit $10") << 0x88 << 0;
    QTest::newRow("broadcast $FA is no device") << 0xFA << 0;
}

// A loop report of one byte learns the address and presence and changes no looks.
void TestPanels::loopAddress()
{
    QFETCH(int, source);
    QFETCH(int, address);
    PanelsFixture f;
    const TPanelLooks before = f.panels.looks(ctVadaruVuva);

    f.panels.HandleReport(report(0x4B, source, QByteArray("\x01")));

    QVERIFY(f.station.LoopPresent);
    QCOMPARE(f.station.LoopTimeout, 300);
    QCOMPARE(f.panels.looks(ctVadaruVuva), before);
    // Loop presses send to the learned address and expect no reply.
    f.panels.Press(ctVadaruVuva, LoopSE);
    QCOMPARE(f.sender.sent.last(), (DeviceCommand { uint8_t(address), 0x4A, "\x13", NoReply }));
}

void TestPanels::loopDirectionOutOfRangeKeepsDirections()
{
    PanelsFixture f;
    f.panels.HandleReport(report(0x4B, 0x9A, QByteArray("\x01\x02")));

    // Direction 8 is outside 0 to 7, so the earlier direction 2 (index 3) stays lit, while mode Bi
    // is still applied.
    f.panels.HandleReport(report(0x4B, 0x9A, QByteArray("\x02\x08")));

    QCOMPARE(LooksText(f.panels.looks(ctVadaruVuva)), QStringLiteral("...S.....B."));
}

// --- time-outs ------------------------------------------------------------------------------

void TestPanels::timeOutResetsShownPanelOnly_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<int>("cmd");
    QTest::addColumn<int>("classBase");

    QTest::newRow("TQ-2") << int(ctQZKelvaneII) << 0x45 << 0xB0;
    QTest::newRow("TQ-3") << int(ctQZKelvane) << 0x45 << 0x78;
    QTest::newRow("Orrisel stack") << int(ctOrriselStack2) << 0x45 << 0xE0;
    QTest::newRow("four-square") << int(ctQZFourSquare) << 0x41 << 0x70;
    QTest::newRow("Orrisel four-square") << int(ctOrriselFourSquare) << 0x41 << 0xC8;
    QTest::newRow("dual verticals") << int(ctDualVerticals) << 0x49 << 0x80;
}

void TestPanels::timeOutResetsShownPanelOnly()
{
    QFETCH(int, panel);
    QFETCH(int, cmd);
    QFETCH(int, classBase);
    PanelsFixture f;
    f.panels.SetUnit(panel, 1);
    // Unit 1's report starts the time-out; unit 2's report 10 ticks later is stored but not shown.
    f.panels.HandleReport(report(cmd, classBase + 1, QByteArray("\x01")));
    f.ticks(10);
    f.panels.HandleReport(report(cmd, classBase + 2, QByteArray("\x02")));
    const TPanelLooks lit = f.panels.looks(panel);
    QVERIFY(LooksText(lit).contains(QLatin1Char('B')));

    // 288 more ticks (298 since unit 1's report) leave the looks alone; the 299th resets them.
    f.ticks(288);
    QCOMPARE(f.panels.looks(panel), lit);
    f.ticks(1);

    QVERIFY(!LooksText(f.panels.looks(panel)).contains(QLatin1Char('B')));
    QVERIFY(!f.panels.looks(panel).TxLamp);
    // The reset clears looks and lamp but keeps the selected unit.
    QCOMPARE(f.panels.unit(panel), 1);
    f.looksChanges = 0;
    // Once reset, further ticks draw nothing more.
    f.ticks(10);
    QCOMPARE(f.looksChanges, 0);
    // Both units' states are forgotten; presence flags, where the class has them, too.
    f.panels.SetUnit(panel, 2);
    QVERIFY(!LooksText(f.panels.looks(panel)).contains(QLatin1Char('B')));
    QVERIFY(!f.station.TQ2.Present[1] && !f.station.TQ3.Present[1]);
    QVERIFY(!f.station.FourSquare.Present[1] && !f.station.FourSquare.Present[2]);
}

void TestPanels::loopTimeOutClearsPresenceOnly()
{
    PanelsFixture f;
    f.panels.HandleReport(report(0x4B, 0x9A, QByteArray("\x01\x04")));
    const TPanelLooks lit = f.panels.looks(ctVadaruVuva);

    // The loop keeps presence through 300 ticks and loses it on tick 301, later than the panels.
    f.ticks(300);
    QVERIFY(f.station.LoopPresent);
    f.ticks(1);

    QVERIFY(!f.station.LoopPresent);
    // Loop time-out clears only presence; the looks and the learned address stay.
    QCOMPARE(f.panels.looks(ctVadaruVuva), lit);
    f.panels.Press(ctVadaruVuva, LoopN); // the address outlives the presence
    QCOMPARE(f.sender.sent.last(), (DeviceCommand { 0x9A, 0x4A, "\x10", NoReply }));
}

void TestPanels::unitOutsideTableDrawsResetLook()
{
    PanelsFixture f;
    f.panels.SetUnit(ctQZKelvaneII, 1);
    f.panels.HandleReport(report(0x45, 0xB1, QByteArray("\xC5")));

    // Unit 5 is outside the stack table, so selecting it draws the reset looks and clears Lit even
    // though unit 1 was lit.
    f.panels.SetUnit(ctQZKelvaneII, 5);

    QCOMPARE(LooksText(f.panels.looks(ctQZKelvaneII)), QStringLiteral("....."));
    QVERIFY(!f.panels.looks(ctQZKelvaneII).TxLamp);
    QVERIFY(!f.station.TQ2.Lit);
}

void TestPanels::orriselStackAndDualVerticalsDrawNothingBeforeRunning()
{
    PanelsFixture f;
    // With AppRunning false, the Orrisel stack and dual verticals panels skip drawing even with
    // state set, while four-square still draws.
    f.station.AppRunning = false;
    f.station.VGTQ2.State[1] = 1;
    f.station.DV.State[1] = 1;

    f.panels.SetUnit(ctOrriselStack2, 1);
    f.panels.SetUnit(ctDualVerticals, 1);
    f.panels.SetUnit(ctQZFourSquare, 1);

    // Only the four-square selection fires the looks-changed callback.
    QCOMPARE(f.looksChanges, 1);
    QVERIFY(!f.station.VGTQ2.Lit && !f.station.DV.Lit && f.station.FourSquare.Lit);
    QCOMPARE(LooksText(f.panels.looks(ctOrriselStack2)), QStringLiteral("..."));
}

// Runs the tests without a GUI application; the moc include supplies the Q_OBJECT code for a class
// declared in this .cpp file.
QTEST_GUILESS_MAIN(TestPanels)
#include "tst_panels.moc"
