#pragma once

// Models of the devices the station core drives: each sees every command frame the program
// writes and answers with the report frames the real device would send. They plug into any
// line that hands over parsed commands (the fake transport, the pseudo-terminal simulator).

#include "link/packetsender.h"

#include <QByteArray>
#include <QList>

#include <array>
#include <cstdint>

class DeviceModel
{
public:
    virtual ~DeviceModel() = default;
    // The report frames written in answer to one command; none when it is not for this device.
    virtual QList<QByteArray> answer(const DeviceCommand &command) = 0;
};

// An antenna switch: keeps each radio's antenna mask from $11 and reports $18 with the
// selections and the conflicts (an antenna chosen by more than one radio).
class SwitchModel : public DeviceModel
{
public:
    explicit SwitchModel(int unit)
        : m_unit(unit)
    { }
    QList<QByteArray> answer(const DeviceCommand &command) override;
    // The $18 report of the current state.
    QByteArray report() const;
    uint8_t selected(int radio) const { return m_selected[radio]; }

private:
    int m_unit;
    std::array<uint8_t, 5> m_selected {}; // radios 1..4
};

// A JW-16 relay driver: takes each radio's pattern with $57, switches the union of them and
// reports its relays with $C1.
class RelayDriverModel : public DeviceModel
{
public:
    explicit RelayDriverModel(int unit)
        : m_unit(unit)
    { }
    QList<QByteArray> answer(const DeviceCommand &command) override;
    uint16_t relays() const;

private:
    int m_unit;
    std::array<uint16_t, 5> m_patterns {}; // radios 1..4
};

// An antenna controller of one radio: HR-8 ($35 and $53 in, $C6 out), TQ-28 ($35 in, $CF out;
// $53 in, $C3 out), LN-8 ($35 in, $CD out) or KV-8 ($35 in, $C3 out). The LN-8 and KV-8 also
// report the radio's band with $13.
class ControllerModel : public DeviceModel
{
public:
    // deviceType: dtHR8, dtLN8, dtTQ28 or dtKV8; unit: the address part the program uses.
    ControllerModel(int deviceType, int unit, int radio);
    QList<QByteArray> answer(const DeviceCommand &command) override;
    // The band report $13 of the radio (LN-8 and KV-8 send it from their own address).
    QByteArray bandReport(int band) const;
    // The status report: $C6 of an HR-8, $CF of a TQ-28.
    QByteArray status() const;
    uint8_t antenna() const { return m_antenna; }
    bool autoOn() const { return m_auto; }

private:
    uint8_t address() const;
    int m_type;
    int m_unit;
    int m_radio;
    uint8_t m_antenna = 0; // the number 1..8, 0 = none
    bool m_auto = true;
};

// A GFZ-8 reports a radio's Auto and antenna with $CE and takes no command.
QByteArray GFZ8Report(int radio, bool autoOn, int antenna);

// Keeps the Macro-mode broadcasts $14 and $15.
class BroadcastCapture : public DeviceModel
{
public:
    QList<QByteArray> answer(const DeviceCommand &command) override;
    QList<DeviceCommand> received;
};
