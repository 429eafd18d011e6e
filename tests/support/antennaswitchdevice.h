#pragma once

// An antenna switch unit as its configuration window sees it: a basic table (one antenna digit
// per band) and an advanced table (eight digits per radio and band) kept in the unit, read,
// written and reset to defaults by command, and a keep-alive it acknowledges.

#include "stationdevices.h"

#include <QByteArray>

#include <array>

class AntennaSwitchDevice : public DeviceModel
{
public:
    explicit AntennaSwitchDevice(int unit);
    QList<QByteArray> answer(const DeviceCommand &command) override;

    // Twelve digits '0'..'8', bands 1..12.
    QByteArray basic() const { return m_basic; }
    // Eight digits, macros 1..8 of one radio 1..4 and band 1..12.
    QByteArray advanced(int radio, int band) const { return m_advanced[radio][band]; }
    void setAdvanced(int radio, int band, const QByteArray &digits);

private:
    void loadDefaults();
    QByteArray entryReport(uint8_t cmd, int radio, int band) const;

    int m_unit;
    QByteArray m_basic;
    std::array<std::array<QByteArray, 13>, 5> m_advanced;
};
