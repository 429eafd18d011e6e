/*
 * Builds the outgoing device commands as DeviceCommand values (address, command byte, data bytes,
 * expected reply), laying out each payload byte by byte.
 */
#include "station/stationcommands.h"

namespace {

constexpr uint8_t RelayDriver1 = 0x31;
constexpr char NothingForRadio = char(0xEE);
constexpr int DisplayTextLength = 10;

char lowByte(int value)
{
    // Keeps only bits 0 to 7, so a radio of 257 would go out as 1.
    return static_cast<char>(value & 0xFF);
}

} // namespace

DeviceCommand SwitchSelectCommand(int sw, int radio, uint8_t mask)
{
    QByteArray data(4, NothingForRadio);
    // radio must be 1 to 4: the four bytes hold one per radio, so radio 2 with mask $05 sends EE
    // 05 EE EE.
    data[radio - 1] = static_cast<char>(mask);
    return { static_cast<uint8_t>(SwitchBase + sw), CmdSwitchSelect, data, NoReply };
}

DeviceCommand RadioStateCommand(uint8_t cmd, const QByteArray &state)
{
    return { BroadcastAddress, cmd, state, NoReply };
}

DeviceCommand AntennaSelectCommand(uint8_t address, int radio, uint8_t antenna, uint8_t reply)
{
    QByteArray data;
    data.append(lowByte(radio)).append(static_cast<char>(antenna));
    return { address, CmdAntennaSelect, data, reply };
}

DeviceCommand AutoToggleCommand(uint8_t address, int radio, uint8_t reply)
{
    return { address, CmdAutoToggle, QByteArray(1, lowByte(radio)), reply };
}

DeviceCommand RelayPatternCommand(int radio, uint16_t relays)
{
    QByteArray data;
    // Relays $1234 for radio 3 go out as 03 34 12.
    data.append(lowByte(radio)).append(lowByte(relays)).append(lowByte(relays >> 8));
    return { RelayDriver1, CmdRelayPattern, data, NoReply };
}

DeviceCommand DisplayTextCommand(int radio, const QString &text)
{
    QByteArray data(1, lowByte(radio));
    data += text.left(DisplayTextLength).leftJustified(DisplayTextLength, u' ').toLatin1();
    // Radio 2 addresses $1A, the KV-8 base plus 2.
    return { static_cast<uint8_t>(KV8Base + radio), CmdDisplayText, data, NoReply };
}
