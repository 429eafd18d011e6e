/*
 * Checks the command builders of link/commands.h byte for byte, along with two helpers: one turns
 * an antenna bit mask into an antenna number, the other writes and reads 16-bit values high byte
 * first. Each builder yields a DeviceCommand made of a device address, a command byte, data and
 * the reply command expected back, or NoReply. Builders that check a device's type, switch, unit
 * or radio return an empty optional when it is out of range. The data-driven rows wrap every
 * builder's result in std::optional, so one compare slot covers both kinds.
 */
#include "link/commands.h"

#include <QTest>

// QTest columns can hold only registered metatypes, so these declarations are needed for addColumn
// and QFETCH.
Q_DECLARE_METATYPE(DeviceCommand)
Q_DECLARE_METATYPE(std::optional<DeviceCommand>)

namespace {

// Builds the data from integers, each cut to one byte, so zeros and bytes such as 0xEE stay in
// place. A string literal passed to QByteArray would stop at its first zero.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray data;
    for (const int value : values)
        data.append(static_cast<char>(value));
    return data;
}

TDevice device(int type, int unitId, int sw)
{
    return { type, unitId, sw };
}

} // namespace

class TestCommands : public QObject
{
    Q_OBJECT
private slots:
    void builders_data();
    void builders();
    void refusedAddresses_data();
    void refusedAddresses();
    void antennaNumberOfMask_data();
    void antennaNumberOfMask();
    void relayPatternReadsAsWritten();
};

void TestCommands::builders_data()
{
    QTest::addColumn<std::optional<DeviceCommand>>("built");
    QTest::addColumn<DeviceCommand>("expected");
    // A default broadcast fills the second radio's slot where only one radio is in use.
    const TRadioBroadcast unused;
    const TRadioBroadcast radio1 { true, 5, 0x02, 0 };

    // The HR-8 and LN-8 rows send the mask as given (0x04, 0x05). The TQ-28 row sends the antenna
    // number, 3 for mask 0x04. The KV-8 row sends 0 because mask 0x05 has two bits set. Addresses
    // follow the switch or unit: HR-8 switch 1 is 0x11 and TQ-28 switch 1 is 0xF1.
    QTest::newRow("$35 to an HR-8") << AntennaSelectCommand(device(dtHR8, 1, 1), 2, 0x04)
                                    << DeviceCommand { 0x11, 0x35, bytes({ 2, 4 }), 0xC6 };
    QTest::newRow("$35 to a TQ-28") << AntennaSelectCommand(device(dtTQ28, 1, 1), 2, 0x04)
                                    << DeviceCommand { 0xF1, 0x35, bytes({ 2, 3 }), 0xCF };
    QTest::newRow("$35 to an LN-8 by unit") << AntennaSelectCommand(device(dtLN8, 3, 1), 1, 0x05)
                                            << DeviceCommand { 0xEB, 0x35, bytes({ 1, 5 }), 0xCD };
    QTest::newRow("$35 to a KV-8, two antennas") << AntennaSelectCommand(
        device(dtKV8, 2, 1), 4, 0x05) << DeviceCommand { 0x1A, 0x35, bytes({ 4, 0 }), 0xC3 };
    // Switch 2 goes to address 0x22. Radio 3's slot carries 0x10 and the other three slots carry
    // 0xEE.
    QTest::newRow("$11 radio 3, antenna 5") << SwitchSelectCommand(
        2, 3, 0x10) << DeviceCommand { 0x22, 0x11, bytes({ 0xEE, 0xEE, 0x10, 0xEE }), NoReply };
    QTest::newRow("$14 only radio 1 in use")
        << std::optional(RadioStateCommand(1, radio1, unused))
        << DeviceCommand { 0xFA, 0x14, bytes({ 5, 2, 0xEE, 0, 0, 0, 0, 0, 0, 0 }), NoReply };
    // Band 13 goes out as 0 while band 12 passes through. 0x104 arrives as its low byte 4.
    QTest::newRow("$15 band outside the table")
        << std::optional(RadioStateCommand(3, { true, 13, 0x81, 0x104 }, { true, 12, 1, 3 }))
        << DeviceCommand { 0xFA, 0x15, bytes({ 0, 0x81, 12, 1, 4, 3, 0, 0, 0, 0 }), NoReply };
    // The single pattern 0x8001 goes low byte first (01 80), while the $0E table below goes high
    // byte first (80 01, 12 34).
    QTest::newRow("$57 relays 1 and 16")
        << std::optional(RelayPatternCommand(2, 0x8001))
        << DeviceCommand { 0x31, 0x57, bytes({ 2, 0x01, 0x80 }), NoReply };
    QTest::newRow("$0E relays 1 and 16")
        << std::optional(RelayPatternsCommand(1, 2, 22, { 0x8001, 0, 0, 0, 0, 0, 0, 0x1234 }))
        << DeviceCommand { 0x31, 0x0E,
               bytes({ 2, 22, 0x80, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x12, 0x34 }),
               NoReply };
    // 1800 is 0x0708, so it is sent as 07 08 ahead of 12 34.
    QTest::newRow("$29 limits high byte first")
        << std::optional(SegmentLimitsCommand(2, 15, 1800, 0x1234))
        << DeviceCommand { 0x32, 0x29, bytes({ 15, 0x07, 0x08, 0x12, 0x34 }), NoReply };
    // Digits go out as ASCII. 9 and -1 fall outside the accepted range and become '0', giving
    // "123456780008".
    QTest::newRow("$09 digits, out of range as 0")
        << std::optional(BasicTableCommand(5, { 1, 2, 3, 4, 5, 6, 7, 8, 0, 9, -1, 8 }))
        << DeviceCommand { 0x25, 0x09, "123456780008", NoReply };
    QTest::newRow("$0C radio, band, digits")
        << std::optional(AdvancedEntryCommand(1, 2, 3, { 8, 7, 6, 5, 4, 3, 2, 1 }))
        << DeviceCommand { 0x21, 0x0C, bytes({ 2, 3 }) + "87654321", NoReply };
    // Unit 7 is addressed as 0xD7. The four types come first and the four units follow, and
    // channel 2's unit 5 is sent as 0 because its type is 0.
    QTest::newRow("$38 unit 0 for type 0")
        << std::optional(ChannelConfigCommand(7, { { { 1, 2 }, { 0, 5 }, { 6, 4 }, { 0, 0 } } }))
        << DeviceCommand { 0xD7, 0x38, bytes({ 1, 0, 6, 0, 2, 0, 4, 0 }), 0x3B };
    QTest::newRow("$39") << std::optional(RequestChannelConfigCommand(1))
                         << DeviceCommand { 0xD1, 0x39, bytes({ 0 }), 0x3A };
    QTest::newRow("$03 keep-alive") << std::optional(KeepAliveCommand(SwitchBase, 5))
                                    << DeviceCommand { 0x25, 0x03, bytes({ 0 }), NoReply };
    QTest::newRow("$08 no data") << std::optional(LoadDefaultsCommand(RelayBase, 1))
                                 << DeviceCommand { 0x31, 0x08, {}, NoReply };
    QTest::newRow("$40 Orrisel") << std::optional(FourSquareCommand(OrriselFourSquareBase, 2, 4))
                                 << DeviceCommand { 0xCA, 0x40, bytes({ 4 }), 0x41 };
    QTest::newRow("$44 TQ-2 Aux") << std::optional(StackCommand(TQ2Base, 1, '1'))
                                  << DeviceCommand { 0xB1, 0x44, "1", 0x45 };
    QTest::newRow("$48") << std::optional(DualVerticalsCommand(2, 3))
                         << DeviceCommand { 0x82, 0x48, bytes({ 3 }), 0x49 };
    QTest::newRow("$4A to the learned address") << std::optional(
        LoopCommand(0x9A, 0x13)) << DeviceCommand { 0x9A, 0x4A, bytes({ 0x13 }), NoReply };
    // Text is padded with spaces or cut to ten characters: "20m" plus seven spaces, and "Beverage
    // N".
    QTest::newRow("$4F padded") << std::optional(DisplayTextCommand(
        2, "20m")) << DeviceCommand { 0x1A, 0x4F, bytes({ 2 }) + "20m       ", NoReply };
    QTest::newRow("$4F cut") << std::optional(DisplayTextCommand(1, "Beverage North"))
                             << DeviceCommand { 0x19, 0x4F, bytes({ 1 }) + "Beverage N", NoReply };
    QTest::newRow("$53 HR-8") << AutoToggleCommand(dtHR8, 3, 2)
                              << DeviceCommand { 0x13, 0x53, bytes({ 2 }), 0xC6 };
    QTest::newRow("$53 TQ-28") << AutoToggleCommand(dtTQ28, 1, 4)
                               << DeviceCommand { 0xF1, 0x53, bytes({ 4 }), 0xC3 };
}

void TestCommands::builders()
{
    QFETCH(std::optional<DeviceCommand>, built);
    QFETCH(DeviceCommand, expected);
    // A builder that refused a row yields an empty optional and fails here. Data is compared in
    // spaced hex so a mismatch shows readable bytes.
    QVERIFY(built);
    QCOMPARE(built->Address, expected.Address);
    QCOMPARE(built->Cmd, expected.Cmd);
    QCOMPARE(built->Data.toHex(' '), expected.Data.toHex(' '));
    QCOMPARE(built->Reply, expected.Reply);
}

// Each row must yield an empty optional: a type with no antenna select (switch, none, 77), a
// switch or unit outside its accepted range, radio 5, or an LN-8 for auto toggle.
void TestCommands::refusedAddresses_data()
{
    QTest::addColumn<std::optional<DeviceCommand>>("built");
    QTest::newRow("$35 to a switch") << AntennaSelectCommand(device(dtSwitch, 1, 1), 1, 1);
    QTest::newRow("$35 to no device") << AntennaSelectCommand(device(dtNone, 1, 1), 1, 1);
    QTest::newRow("$35 HR-8 switch 0") << AntennaSelectCommand(device(dtHR8, 1, 0), 1, 1);
    QTest::newRow("$35 TQ-28 switch 8") << AntennaSelectCommand(device(dtTQ28, 1, 8), 1, 1);
    QTest::newRow("$35 LN-8 unit 9") << AntennaSelectCommand(device(dtLN8, 9, 1), 1, 1);
    QTest::newRow("$35 unknown type") << AntennaSelectCommand(device(77, 1, 1), 1, 1);
    QTest::newRow("$11 switch 8") << SwitchSelectCommand(8, 1, 1);
    QTest::newRow("$11 radio 5") << SwitchSelectCommand(1, 5, 1);
    QTest::newRow("$53 LN-8") << AutoToggleCommand(dtLN8, 1, 1);
    QTest::newRow("$53 switch 0") << AutoToggleCommand(dtHR8, 0, 1);
}

void TestCommands::refusedAddresses()
{
    QFETCH(std::optional<DeviceCommand>, built);
    QVERIFY(!built);
}

// A single set bit gives its 1-based position, while no bits or several bits give 0. Only the low
// byte is read, so 0x0104 is taken as 0x04 and gives 3.
void TestCommands::antennaNumberOfMask_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("number");
    QTest::newRow("none") << 0 << 0;
    QTest::newRow("antenna 1") << 0x01 << 1;
    QTest::newRow("antenna 8") << 0x80 << 8;
    QTest::newRow("two antennas") << 0x06 << 0;
    QTest::newRow("high byte ignored") << 0x0104 << 3;
}

void TestCommands::antennaNumberOfMask()
{
    QFETCH(int, mask);
    QTEST(AntennaNumberOfMask(static_cast<uint16_t>(mask)), "number");
}

void TestCommands::relayPatternReadsAsWritten()
{
    // The leading "x" makes the read start at offset 1, checking that ReadHighFirst honors its
    // offset and reads back what AppendHighFirst wrote.
    QByteArray data("x");
    AppendHighFirst(data, 0x8001);
    QCOMPARE(ReadHighFirst(data, 1), uint16_t(0x8001));
    QCOMPARE(data.mid(1).toHex(), QByteArray("8001"));
}

QTEST_GUILESS_MAIN(TestCommands)
#include "tst_commands.moc"
