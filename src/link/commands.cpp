/*
 * Builds every outgoing DeviceCommand from typed arguments. Anonymous helpers turn ints into
 * single bytes and antenna tables into ASCII digits, and `command()` joins a class base and unit
 * into an address. The public builders lay out each command's data and name the reply code the
 * sender must await. Builders that need a valid unit, switch or radio return std::nullopt instead
 * of a command when the number is out of range. 16-bit values are split with AppendHighFirst or
 * AppendLowFirst, as each command's layout requires.
 */
#include "link/commands.h"

#include <bit>

namespace {

// Fills the data slot of every radio other than the one being selected in SwitchSelectCommand.
constexpr uint8_t NothingForRadio = 0xEE;
// Band byte sent for a radio that is not in use in the radio-state broadcast.
constexpr uint8_t RadioNotInUse = 0xEE;
constexpr int DisplayTextLength = 10;

// Keeps only the low eight bits: 0x1FF and -1 both become 0xFF.
char byteOf(int value)
{
    return static_cast<char>(static_cast<uint8_t>(value));
}

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray data;
    for (const int value : values)
        data.append(byteOf(value));
    return data;
}

// One ASCII digit per entry: 3 gives '3', while 9 or -1 gives '0', the same as an entry of 0.
template <std::size_t N> QByteArray digits(const std::array<int, N> &antennas)
{
    QByteArray text;
    for (const int antenna : antennas)
        text.append(antenna >= 0 && antenna <= AntennaCount ? byteOf('0' + antenna) : '0');
    return text;
}

// With the default NoReply, DeviceLink::SendPacket writes the frame once and does not wait.
DeviceCommand command(
    uint8_t classBase, int unit, uint8_t cmd, QByteArray data = {}, uint8_t reply = NoReply)
{
    return { DeviceAddress(classBase, unit), cmd, std::move(data), reply };
}

} // namespace

// 0x1234 appends 0x12 and then 0x34.
void AppendHighFirst(QByteArray &data, uint16_t value)
{
    data.append(byteOf(value >> 8));
    data.append(byteOf(value & 0xFF));
}

// 0x1234 appends 0x34 and then 0x12.
void AppendLowFirst(QByteArray &data, uint16_t value)
{
    data.append(byteOf(value & 0xFF));
    data.append(byteOf(value >> 8));
}

// Each byte is cast to uint8_t before shifting, so a byte above 0x7F is not sign-extended: bytes
// 0x81, 0x02 give 0x8102.
uint16_t ReadHighFirst(const QByteArray &data, int index)
{
    return static_cast<uint16_t>(
        static_cast<uint8_t>(data.at(index)) << 8 | static_cast<uint8_t>(data.at(index + 1)));
}

// Only the low byte counts: 0x0004 gives 3, while 0x0006, 0x0000 and 0x0100 give 0.
int AntennaNumberOfMask(uint16_t selMask)
{
    const auto low = static_cast<uint8_t>(selMask & 0xFF);
    return std::has_single_bit(low) ? std::countr_zero(low) + 1 : 0;
}

DeviceCommand KeepAliveCommand(uint8_t classBase, int unit)
{
    // The keep-alive carries one zero data byte.
    return command(classBase, unit, CmdKeepAlive, bytes({ 0 }));
}

DeviceCommand LoadDefaultsCommand(uint8_t classBase, int unit)
{
    return command(classBase, unit, CmdLoadDefaults);
}

DeviceCommand BasicTableCommand(int unit, const std::array<int, BandCount> &antennas)
{
    return command(SwitchBase, unit, CmdBasicTable, digits(antennas));
}

DeviceCommand RequestBasicTableCommand(int unit)
{
    return command(SwitchBase, unit, CmdRequestBasicTable);
}

DeviceCommand RequestAdvancedEntryCommand(int unit, int radio, int band)
{
    return command(SwitchBase, unit, CmdRequestAdvancedEntry, bytes({ radio, band }));
}

DeviceCommand AdvancedEntryCommand(
    int unit, int radio, int band, const std::array<int, MacroItemCount> &antennas)
{
    // Radio, band and 8 digits make 10 bytes, the same length as AdvancedEntryLength.
    return command(SwitchBase, unit, CmdAdvancedEntry, bytes({ radio, band }) + digits(antennas));
}

DeviceCommand RelayPatternsCommand(
    int unit, int radio, int group, const std::array<uint16_t, MacroItemCount> &patterns)
{
    // Radio and group, then 8 patterns of two bytes each, high byte first: 18 bytes in all.
    QByteArray data = bytes({ radio, group });
    for (const uint16_t pattern : patterns)
        AppendHighFirst(data, pattern);
    return command(RelayBase, unit, CmdRelayPatterns, data);
}

DeviceCommand RequestRelayPatternsCommand(int unit, int radio, int group)
{
    return command(RelayBase, unit, CmdRequestRelayPatterns, bytes({ radio, group }));
}

std::optional<DeviceCommand> SwitchSelectCommand(int switchNumber, int radio, uint16_t selMask)
{
    if (!IsSwitchNumber(switchNumber) || !IsRadio(radio))
        return std::nullopt;
    // Radio 2 with mask 0x0010 gives the data NothingForRadio, 0x10, NothingForRadio,
    // NothingForRadio.
    QByteArray data(RadioCount, byteOf(NothingForRadio));
    data[radio - 1] = byteOf(selMask & 0xFF);
    return command(SwitchBase, switchNumber, CmdSwitchSelect, data);
}

DeviceCommand RadioStateCommand(int firstRadio, const TRadioBroadcast &a, const TRadioBroadcast &b)
{
    // A radio in use with band 13 sends band 0; a radio not in use sends RadioNotInUse.
    const auto band = [](const TRadioBroadcast &radio) {
        return radio.InUse ? (IsBand(radio.Band) ? radio.Band : 0) : RadioNotInUse;
    };
    const auto low = [](const TRadioBroadcast &radio, uint16_t value) {
        return radio.InUse ? value & 0xFF : 0;
    };
    // Band A, mask A, band B, mask B, Rx A, Rx B, then four zero bytes: 10 bytes.
    QByteArray data = bytes({ band(a), low(a, a.SelMask), band(b), low(b, b.SelMask),
        low(a, a.RxAnt), low(b, b.RxAnt) });
    data.append(4, '\0');
    // Addressed to BroadcastAddress directly, without unit bits, so SendPacket never waits for it.
    // A firstRadio of 3 or above picks the radios 3 and 4 code.
    return { BroadcastAddress, firstRadio >= 3 ? CmdRadioState34 : CmdRadioState12, data, NoReply };
}

DeviceCommand RequestSegmentLimitsCommand(int unit)
{
    return command(RelayBase, unit, CmdRequestSegmentLimits);
}

DeviceCommand SegmentLimitsCommand(int unit, int group, uint16_t lowerKHz, uint16_t upperKHz)
{
    // Group 15 with limits 7000 and 7300 kHz gives 0x0F, 0x1B, 0x58, 0x1C, 0x84.
    QByteArray data = bytes({ group });
    AppendHighFirst(data, lowerKHz);
    AppendHighFirst(data, upperKHz);
    return command(RelayBase, unit, CmdSegmentLimits, data);
}

std::optional<DeviceCommand> AntennaSelectCommand(
    const TDevice &target, int radio, uint16_t selMask)
{
    // HR-8 and LN-8 are sent this raw low byte; TQ-28 and KV-8 are sent the antenna number
    // instead.
    const int mask = selMask & 0xFF;
    const int number = AntennaNumberOfMask(selMask);
    struct Route
    {
        uint8_t base;
        int unit;
        int antenna;
        uint8_t reply;
    };
    std::optional<Route> route;
    switch (target.DevType) {
    case dtHR8:
        route = Route { HR8Base, target.Switch, mask, CmdHR8Status };
        break;
    case dtLN8:
        route = Route { LN8Base, target.UnitId, mask, CmdLN8Done };
        break;
    case dtTQ28:
        route = Route { TQ28Base, target.Switch, number, CmdAutoStatus };
        break;
    case dtKV8:
        route = Route { KV8Base, target.UnitId, number, CmdSelectDone };
        break;
    default:
        return std::nullopt;
    }
    // DeviceAddress keeps only three unit bits, so an unchecked unit 9 would address unit 1. Both
    // the Switch and UnitId routes are therefore checked against 1 to 7.
    if (!IsSwitchNumber(route->unit))
        return std::nullopt;
    return command(
        route->base, route->unit, CmdAntennaSelect, bytes({ radio, route->antenna }), route->reply);
}

DeviceCommand ChannelConfigCommand(int unit, const std::array<TChannelSetting, 4> &channels)
{
    QByteArray data;
    // Four type bytes followed by four unit bytes: 8 bytes, the length of ChannelConfigLength.
    for (const TChannelSetting &channel : channels)
        data.append(byteOf(channel.Type));
    for (const TChannelSetting &channel : channels)
        data.append(byteOf(channel.Type == 0 ? 0 : channel.Unit));
    return command(UniControllerBase, unit, CmdChannelConfig, data, CmdChannelConfigStored);
}

DeviceCommand RequestChannelConfigCommand(int unit)
{
    return command(
        UniControllerBase, unit, CmdRequestChannelConfig, bytes({ 0 }), CmdChannelConfigData);
}

DeviceCommand FourSquareCommand(uint8_t classBase, int unit, uint8_t direction)
{
    return command(classBase, unit, CmdFourSquare, bytes({ direction }), CmdFourSquareState);
}

DeviceCommand StackCommand(uint8_t classBase, int unit, uint8_t buttonCode)
{
    return command(classBase, unit, CmdStack, bytes({ buttonCode }), CmdStackState);
}

DeviceCommand DualVerticalsCommand(int unit, uint8_t state)
{
    return command(
        DualVerticalsBase, unit, CmdDualVerticals, bytes({ state }), CmdDualVerticalsState);
}

DeviceCommand LoopCommand(uint8_t loopAddress, uint8_t code)
{
    return { loopAddress, CmdLoop, bytes({ code }), NoReply };
}

DeviceCommand DisplayTextCommand(int radio, const QString &text)
{
    // The text is cut to 10 characters before the Latin-1 conversion, then padded. "CQ" becomes
    // "CQ" plus 8 blanks, which follow the radio byte.
    const QByteArray shown
        = text.left(DisplayTextLength).toLatin1().leftJustified(DisplayTextLength, ' ');
    // The radio number also serves as the unit, so radio 2 goes to KV8Base | 2.
    return command(KV8Base, radio, CmdDisplayText, bytes({ radio }) + shown);
}

std::optional<DeviceCommand> AutoToggleCommand(int deviceType, int currentSwitch, int radio)
{
    if (!IsSwitchNumber(currentSwitch))
        return std::nullopt;
    if (deviceType == dtHR8)
        return command(HR8Base, currentSwitch, CmdAutoToggle, bytes({ radio }), CmdHR8Status);
    // Here a TQ-28 is awaited with CmdSelectDone, while AntennaSelectCommand awaits CmdAutoStatus
    // from the same model.
    if (deviceType == dtTQ28)
        return command(TQ28Base, currentSwitch, CmdAutoToggle, bytes({ radio }), CmdSelectDone);
    return std::nullopt;
}

DeviceCommand RelayPatternCommand(int radio, uint16_t pattern)
{
    // Radio 1 with pattern 0x0102 gives 0x01, 0x02, 0x01.
    QByteArray data = bytes({ radio });
    AppendLowFirst(data, pattern);
    return { RelayPollAddress, CmdRelayPattern, data, NoReply };
}
