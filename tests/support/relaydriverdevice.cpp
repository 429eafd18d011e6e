/*
 * Models one relay driver at RelayBase plus its unit. It stores a pattern mask for each radio,
 * group and macro, and a lower and upper limit for each segment, and answer reads and writes them
 * through command frames. Each accepted command gets one report frame, except the segment-limits
 * request, which gets one frame per segment; a malformed command or one for another address gets
 * none.
 */
#include "relaydriverdevice.h"

#include "deviceframes.h"
#include "link/commands.h"

namespace {

bool isCell(int radio, int group)
{
    // Radio and group 0 are never valid cells.
    return IsRadio(radio) && group >= 1 && group <= RelayDriverDevice::Groups;
}

uint8_t byteAt(const QByteArray &data, int index)
{
    return static_cast<uint8_t>(data.at(index));
}

} // namespace

QList<QByteArray> RelayDriverDevice::answer(const DeviceCommand &command)
{
    if (command.Address != RelayBase + m_unit)
        return {};
    const QByteArray &data = command.Data;
    switch (command.Cmd) {
    case CmdKeepAlive:
        return { reply(CmdRelayAck) };
    case CmdRequestRelayPatterns:
        // The request needs a radio byte and a group byte; with fewer it gets no answer.
        return data.size() >= 2 ? patternsOf(byteAt(data, 0), byteAt(data, 1))
                                : QList<QByteArray>();
    case CmdRelayPatterns:
        return storePatterns(data);
    case CmdLoadDefaults:
        // Only the patterns are reset; the segment limits stay.
        m_patterns = {};
        return { reply(CmdDefaultsLoaded) };
    case CmdRequestSegmentLimits: {
        QList<QByteArray> frames;
        for (int segment = 1; segment <= Segments; ++segment) {
            // Segment s is sent as group byte FirstSegmentGroup + s - 1, followed by the lower and
            // upper limits, two bytes each with the high byte first.
            QByteArray limits(1, char(FirstSegmentGroup - 1 + segment));
            AppendHighFirst(limits, m_lower[segment]);
            AppendHighFirst(limits, m_upper[segment]);
            frames.append(reply(CmdSegmentLimitsData, limits));
        }
        return frames;
    }
    case CmdSegmentLimits:
        return storeLimits(data);
    default:
        return {};
    }
}

QByteArray RelayDriverDevice::reply(uint8_t cmd, const QByteArray &data) const
{
    return ReportFrame(cmd, static_cast<uint8_t>(RelayBase + m_unit), data);
}

QList<QByteArray> RelayDriverDevice::patternsOf(int radio, int group) const
{
    if (!isCell(radio, group))
        return {};
    QByteArray data;
    data.append(char(radio)).append(char(group));
    // After radio and group come eight masks of two bytes each, so the data is 18 bytes long.
    for (int macro = 1; macro <= 8; ++macro)
        AppendHighFirst(data, m_patterns[radio][group][macro]);
    return { reply(CmdRelayPatternsData, data) };
}

QList<QByteArray> RelayDriverDevice::storePatterns(const QByteArray &data)
{
    if (data.size() < RelayPatternsLength || !isCell(byteAt(data, 0), byteAt(data, 1)))
        return {};
    for (int macro = 1; macro <= 8; ++macro)
        m_patterns[byteAt(data, 0)][byteAt(data, 1)][macro] = ReadHighFirst(data, 2 * macro);
    return { reply(CmdRelayPatternsStored) };
}

QList<QByteArray> RelayDriverDevice::storeLimits(const QByteArray &data)
{
    if (data.size() < SegmentLimitsLength)
        return {};
    // A group byte of FirstSegmentGroup + 1 gives segment 2.
    const int segment = byteAt(data, 0) - FirstSegmentGroup + 1;
    if (segment < 1 || segment > Segments)
        return {};
    setLimits(segment, ReadHighFirst(data, 1), ReadHighFirst(data, 3));
    return { reply(CmdSegmentLimitsStored) };
}

uint16_t RelayDriverDevice::pattern(int radio, int group, int macro) const
{
    // at() throws std::out_of_range for an index outside the arrays, so a test asking for a bad
    // cell fails loudly.
    return m_patterns.at(std::size_t(radio)).at(std::size_t(group)).at(std::size_t(macro));
}

void RelayDriverDevice::setPattern(int radio, int group, int macro, uint16_t mask)
{
    m_patterns.at(std::size_t(radio)).at(std::size_t(group)).at(std::size_t(macro)) = mask;
}

void RelayDriverDevice::setLimits(int segment, uint16_t lower, uint16_t upper)
{
    m_lower.at(std::size_t(segment)) = lower;
    m_upper.at(std::size_t(segment)) = upper;
}
