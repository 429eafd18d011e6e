/*
 * Four models each keep one controller's state, take one-byte commands for their own address and
 * code, and answer with one state report built by ReportFrame. A command with another address or
 * code, or with more or fewer than one data byte, gets no answer and changes nothing.
 */
#include "paneldevices.h"

#include "deviceframes.h"
#include "link/commands.h"

namespace {

constexpr uint8_t TopBit = 0x01;
constexpr uint8_t BotBit = 0x04;
constexpr uint8_t PositionBits = 0x07;
constexpr uint8_t AuxBit = 0x08;
constexpr uint8_t PhaseBit = 0x10;
constexpr uint8_t TransmitBits = 0xC0;

bool isFor(const DeviceCommand &command, uint8_t address, uint8_t cmd)
{
    return command.Address == address && command.Cmd == cmd && command.Data.size() == 1;
}

uint8_t code(const DeviceCommand &command)
{
    return static_cast<uint8_t>(command.Data.at(0));
}

QByteArray oneByte(uint8_t value)
{
    return QByteArray(1, static_cast<char>(value));
}

} // namespace

FourSquareModel::FourSquareModel(uint8_t classBase, int unit, bool fourByteReports)
    : m_address(DeviceAddress(classBase, unit))
    , m_unit(unit)
    , m_fourByteReports(fourByteReports)
{ }

QList<QByteArray> FourSquareModel::answer(const DeviceCommand &command)
{
    if (!isFor(command, m_address, CmdFourSquare))
        return {};
    // The byte is stored as given, with no range check.
    m_direction = code(command);
    return { report() };
}

QByteArray FourSquareModel::report() const
{
    if (!m_fourByteReports)
        return ReportFrame(CmdFourSquareState, m_address, oneByte(m_direction));
    // The four-byte form is at least FourSquareAllUnitsLength long and grows for a higher unit.
    // Only this unit's byte is set: with a length of 4, unit 2 and direction 3 give 00 03 00 00.
    QByteArray directions(qMax(FourSquareAllUnitsLength, m_unit), '\0');
    directions[m_unit - 1] = static_cast<char>(m_direction);
    return ReportFrame(CmdFourSquareState, m_address, directions);
}

StackModel::StackModel(uint8_t classBase, int unit)
    : m_address(DeviceAddress(classBase, unit))
    , m_allPositions(classBase == TQ3Base ? PositionBits : TopBit | BotBit)
{ }

QList<QByteArray> StackModel::answer(const DeviceCommand &command)
{
    if (!isFor(command, m_address, CmdStack))
        return {};
    const uint8_t pressed = code(command);
    const auto setPositions = [this](uint8_t positions) {
        // Only the three position bits change, so Aux, Phase and the transmit bits survive a
        // position press.
        m_state = static_cast<uint8_t>((m_state & ~PositionBits) | positions);
    };
    switch (pressed) {
    case '!':
    // Either the character '!' or the value 7 selects all positions.
    case 7:
        setPositions(m_allPositions);
        break;
    case ' ':
    case '1':
        m_state |= AuxBit;
        break;
    case '0':
        m_state &= ~AuxBit;
        break;
    case '3':
        m_state |= PhaseBit;
        break;
    case '2':
        m_state &= ~PhaseBit;
        break;
    default:
        // Any other press keeps its low three bits as the positions: '4' (0x34) gives Bot 0x04,
        // and 0x0A gives Mid 0x02.
        setPositions(pressed & PositionBits);
        break;
    }
    return { report() };
}

QByteArray StackModel::report() const
{
    return ReportFrame(CmdStackState, m_address, oneByte(m_state));
}

void StackModel::setTransmitBits(uint8_t bits)
{
    // Only bits 0xC0 are replaced, and they show in the next report.
    m_state = static_cast<uint8_t>((m_state & ~TransmitBits) | (bits & TransmitBits));
}

DualVerticalsModel::DualVerticalsModel(int unit)
    : m_address(DeviceAddress(DualVerticalsBase, unit))
{ }

QList<QByteArray> DualVerticalsModel::answer(const DeviceCommand &command)
{
    if (!isFor(command, m_address, CmdDualVerticals))
        return {};
    m_state = code(command);
    return { ReportFrame(CmdDualVerticalsState, m_address, oneByte(m_state)) };
}

LoopModel::LoopModel(uint8_t address)
    : m_address(address)
{ }

QList<QByteArray> LoopModel::answer(const DeviceCommand &command)
{
    if (!isFor(command, m_address, CmdLoop))
        return {};
    const uint8_t pressed = code(command);
    // The pressed directions start at N while the reported ones start at NE, so N 0x10 reports 7
    // and NE 0x11 reports 0.
    if (pressed >= 0x10 && pressed <= 0x17)
        m_direction = static_cast<uint8_t>((pressed - 0x10 + 7) % 8); // reports start at NE
    else if (pressed == 3 || pressed == 4)
        m_mode = pressed - 2;
    else if (pressed == 5)
        m_direction = static_cast<uint8_t>((m_direction + 4) % 8);
    return { report() };
}

QByteArray LoopModel::report() const
{
    QByteArray data;
    // The report carries the mode first and the direction second.
    data.append(static_cast<char>(m_mode)).append(static_cast<char>(m_direction));
    return ReportFrame(CmdLoopState, m_address, data);
}
