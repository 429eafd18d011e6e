#pragma once

// A relay driver's own memory as the relay-driver configuration window reads and writes it:
// the patterns of 4 radios x 22 groups x 8 macros and the limits of eight frequency segments.

#include "stationdevices.h"

#include <array>
#include <cstdint>

class RelayDriverDevice : public DeviceModel
{
public:
    static constexpr int Groups = 22;
    static constexpr int FirstSegmentGroup = 15;
    static constexpr int Segments = 8;

    explicit RelayDriverDevice(int unit)
        : m_unit(unit)
    { }
    // $03 gives $9B; $0F gives $A6; $0E stores and gives $A7; $08 clears and gives $A1; $28
    // gives one $B0 per segment; $29 stores and gives $B1.
    QList<QByteArray> answer(const DeviceCommand &command) override;

    uint16_t pattern(int radio, int group, int macro) const;
    void setPattern(int radio, int group, int macro, uint16_t mask);
    uint16_t lower(int segment) const { return m_lower.at(std::size_t(segment)); }
    uint16_t upper(int segment) const { return m_upper.at(std::size_t(segment)); }
    void setLimits(int segment, uint16_t lower, uint16_t upper);

private:
    QByteArray reply(uint8_t cmd, const QByteArray &data = {}) const;
    QList<QByteArray> patternsOf(int radio, int group) const;
    QList<QByteArray> storePatterns(const QByteArray &data);
    QList<QByteArray> storeLimits(const QByteArray &data);

    int m_unit;
    // [radio 1..4][group 1..22][macro 1..8]
    std::array<std::array<std::array<uint16_t, 9>, Groups + 1>, 5> m_patterns {};
    std::array<uint16_t, Segments + 1> m_lower {};
    std::array<uint16_t, Segments + 1> m_upper {};
};
