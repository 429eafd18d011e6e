#pragma once

// Models of the controllers behind the main window's controller panels. Each takes the
// commands of its own address and answers with the state report the real controller sends.

#include "stationdevices.h"

// A four-square ($70) or Orrisel four-square ($C8): $40 with a direction 1 to 5 in, $41 out,
// in the one-byte form or the four-byte form that carries the directions of units 1 to 4.
class FourSquareModel : public DeviceModel
{
public:
    FourSquareModel(uint8_t classBase, int unit, bool fourByteReports = false);
    QList<QByteArray> answer(const DeviceCommand &command) override;
    QByteArray report() const;
    uint8_t direction() const { return m_direction; }

private:
    uint8_t m_address;
    int m_unit;
    bool m_fourByteReports;
    uint8_t m_direction = 0;
};

// A TQ-2 ($B0), TQ-3 ($78) or Orrisel two-position stack ($E0): $44 in, $45 out with the
// state bits: positions Top 1, Mid 2, Bot 4, Aux 8, Phase $10, transmitting $40 and $80.
class StackModel : public DeviceModel
{
public:
    StackModel(uint8_t classBase, int unit);
    QList<QByteArray> answer(const DeviceCommand &command) override;
    QByteArray report() const;
    uint8_t state() const { return m_state; }
    // Bits $40 and $80 of the reports that follow.
    void setTransmitBits(uint8_t bits);

private:
    uint8_t m_address;
    uint8_t m_allPositions; // what "All" or "Both" selects
    uint8_t m_state = 0;
};

// Dual verticals ($80): $48 with 1 East, 2 West or 3 Broadside in, $49 out.
class DualVerticalsModel : public DeviceModel
{
public:
    explicit DualVerticalsModel(int unit);
    QList<QByteArray> answer(const DeviceCommand &command) override;
    uint8_t state() const { return m_state; }

private:
    uint8_t m_address;
    uint8_t m_state = 0;
};

// A vadaru vuva loop at an address with bits $98: $4A in (directions N $10 to NW $17
// clockwise, Uni 3, Bi 4, Flip 5), $4B out with mode and direction (0 NE to 7 N).
class LoopModel : public DeviceModel
{
public:
    explicit LoopModel(uint8_t address);
    QList<QByteArray> answer(const DeviceCommand &command) override;
    QByteArray report() const;
    uint8_t mode() const { return m_mode; }
    uint8_t direction() const { return m_direction; }

private:
    uint8_t m_address;
    uint8_t m_mode = 1;
    uint8_t m_direction = 7;
};
