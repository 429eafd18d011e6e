/*
 * Device models that each ignore a command unless its address and code are theirs, then change a
 * little state and answer with report frames built by ReportFrame. Switch and relay driver keep
 * one byte or word per radio 1..4; controllers hold one radio's antenna and Auto flag, with
 * replies that vary by type.
 */
#include "stationdevices.h"

#include "deviceframes.h"
#include "link/commands.h"
#include "station/bytes.h"
#include "station/types.h"

namespace {

// A radio byte equal to this leaves that radio's selection as it was.
constexpr uint8_t SkipRadio = 0xEE;

uint8_t byteOf(const DeviceCommand &command, int index)
{
    return static_cast<uint8_t>(command.Data.at(index));
}

} // namespace

QList<QByteArray> SwitchModel::answer(const DeviceCommand &command)
{
    // Needs one mask byte per radio; shorter frames get no reply.
    if (command.Address != SwitchBase + m_unit || command.Cmd != CmdSwitchSelect
        || command.Data.size() < 4)
        return {};
    for (int radio = 1; radio <= RadioCount; ++radio) {
        if (byteOf(command, radio - 1) != SkipRadio)
            m_selected[radio] = byteOf(command, radio - 1);
    }
    return { report() };
}

QByteArray SwitchModel::report() const
{
    // A radio's conflict is the bits it shares with any other radio: masks 0x03, 0x06, 0, 0 give
    // conflicts 0x02, 0x02, 0, 0.
    std::array<uint8_t, 5> conflict {};
    for (int radio = 1; radio <= RadioCount; ++radio) {
        for (int other = 1; other <= RadioCount; ++other) {
            if (other != radio)
                conflict[radio] |= m_selected[radio] & m_selected[other];
        }
    }
    QByteArray data;
    // Radios 1 and 2 come first with their conflicts, then radios 3 and 4.
    for (const uint8_t value : { m_selected[1], m_selected[2], conflict[1], conflict[2],
             m_selected[3], m_selected[4], conflict[3], conflict[4] })
        data.append(static_cast<char>(value));
    return ReportFrame(CmdSwitchState, static_cast<uint8_t>(SwitchBase + m_unit), data);
}

QList<QByteArray> RelayDriverModel::answer(const DeviceCommand &command)
{
    if (command.Address != RelayBase + m_unit || command.Cmd != CmdRelayPattern
        || command.Data.size() < 3 || !IsRadio(byteOf(command, 0)))
        return {};
    // Data byte 1 is the low half and byte 2 the high half: 0x34, 0x12 stores 0x1234.
    m_patterns[byteOf(command, 0)]
        = static_cast<uint16_t>(byteOf(command, 2) << 8 | byteOf(command, 1));
    QByteArray data;
    // The union of all patterns goes out high byte first.
    data.append(static_cast<char>(relays() >> 8)).append(static_cast<char>(relays() & 0xFF));
    return { ReportFrame(CmdRelayState, static_cast<uint8_t>(RelayBase + m_unit), data) };
}

uint16_t RelayDriverModel::relays() const
{
    uint16_t relays = 0;
    for (const uint16_t pattern : m_patterns)
        relays |= pattern;
    return relays;
}

ControllerModel::ControllerModel(int deviceType, int unit, int radio)
    : m_type(deviceType)
    , m_unit(unit)
    , m_radio(radio)
{ }

uint8_t ControllerModel::address() const
{
    switch (m_type) {
    case dtHR8:
        return static_cast<uint8_t>(HR8Base + m_unit);
    case dtLN8:
        return static_cast<uint8_t>(LN8Base + m_unit);
    case dtTQ28:
        return static_cast<uint8_t>(TQ28Base + m_unit);
    // Any type other than the three above is addressed as a KV-8.
    default:
        return static_cast<uint8_t>(KV8Base + m_unit);
    }
}

QList<QByteArray> ControllerModel::answer(const DeviceCommand &command)
{
    // The first data byte must name this controller's radio.
    if (command.Address != address() || command.Data.isEmpty() || byteOf(command, 0) != m_radio)
        return {};
    if (command.Cmd == CmdAutoToggle) {
        m_auto = !m_auto;
        // A TQ-28 acknowledges the toggle; the other types answer with their status.
        return { m_type == dtTQ28 ? ReportFrame(CmdSelectDone, address()) : status() };
    }
    if (command.Cmd != CmdAntennaSelect || command.Data.size() < 2)
        return {};
    const uint8_t antenna = byteOf(command, 1);
    // HR-8 and LN-8 commands carry the antenna as a bit mask, the others as its number.
    const bool sentAsMask = m_type == dtHR8 || m_type == dtLN8;
    m_antenna = static_cast<uint8_t>(sentAsMask ? BitMaskToIndex(antenna) : antenna);
    switch (m_type) {
    case dtHR8:
    case dtTQ28:
        return { status() };
    case dtLN8:
        return { ReportFrame(CmdLN8Done, address()) };
    default:
        return { ReportFrame(CmdSelectDone, address()) };
    }
}

QByteArray ControllerModel::bandReport(int band) const
{
    QByteArray data;
    data.append(static_cast<char>(m_radio)).append(static_cast<char>(band));
    return ReportFrame(CmdRadioBand, address(), data);
}

QByteArray ControllerModel::status() const
{
    if (m_type == dtTQ28) {
        QByteArray data(12, 0);
        // Three bytes per radio; Auto sits in the third, so radio 2 sets byte 5.
        data[3 * m_radio - 1] = m_auto ? 1 : 0;
        return ReportFrame(CmdAutoStatus, address(), data);
    }
    QByteArray data;
    data.append(static_cast<char>(m_radio))
        .append(static_cast<char>(m_auto ? 1 : 0))
        .append(static_cast<char>(m_antenna));
    return ReportFrame(CmdHR8Status, address(), data);
}

QByteArray GFZ8Report(int radio, bool autoOn, int antenna)
{
    QByteArray data;
    data.append(static_cast<char>(radio))
        .append(static_cast<char>(autoOn ? 1 : 0))
        .append(static_cast<char>(antenna));
    // The GFZ-8 report carries address 0x00.
    return ReportFrame(CmdGFZ8Status, 0x00, data);
}

QList<QByteArray> BroadcastCapture::answer(const DeviceCommand &command)
{
    // Records only broadcast radio-state commands and never replies.
    if (command.Address == BroadcastAddress
        && (command.Cmd == CmdRadioState12 || command.Cmd == CmdRadioState34))
        received.append(command);
    return {};
}
