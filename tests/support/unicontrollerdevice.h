#pragma once

// A universal controller unit: four channels (a controller type and a unit number each) read
// with $39 and written with $38, and the ping of a new unit acknowledged.

#include "stationdevices.h"

#include <QByteArray>

class UniControllerDevice : public DeviceModel
{
public:
    explicit UniControllerDevice(int unit)
        : m_unit(unit)
    { }
    QList<QByteArray> answer(const DeviceCommand &command) override;

    // Types of channels 1..4, then their units.
    QByteArray channels() const { return m_channels; }
    void setChannels(const QByteArray &channels) { m_channels = channels; }

private:
    int m_unit;
    QByteArray m_channels = QByteArray(8, '\0');
};
