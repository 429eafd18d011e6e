#pragma once

// The device that receives each radio's antenna commands, and the picker that edits one.
// This is the only writer of section "Device"; it takes the section from the settings read at
// start-up and never reads it again.

#include "station/step.h"
#include "station/types.h"

#include <QString>

#include <array>

class IDialogs;
class IniFile;
struct Station;

class TargetDevices
{
public:
    TargetDevices(Station &station, IDialogs &dialogs, const IniFile &settings);

    // All twelve keys, the three of each radio in radio order. False (after telling the
    // operator) when the file could not be written.
    bool SaveDevices();
    // The picker closed with OK for a radio: store its device and write the section.
    void Accept(int radio, const TDevice &device);

    TDevice device(int radio) const;
    QString TypeLabel(int radio) const;
    QString UnitLabel(int radio) const;
    QString SwitchLabel(int radio) const;

    std::array<TDevice, RadioCount + 1> Devices {}; // index 1..4

private:
    Station &m_station;
    IDialogs &m_dialogs;
};

// The device picker: a type out of six, a unit and a switch number 1 to 7. It returns what
// its fields hold for every type and checks nothing against the type.
class DevicePicker
{
public:
    static constexpr int LowestNumber = 1;
    static constexpr int HighestNumber = 7;

    void EditDevice(int radio, const TDevice &device);
    TDevice GetResult() const { return { SelType, UnitId, Switch }; }

    void btnTypeClick(int type);
    // Steps stop at 1 and 7.
    void udUnitIdClick(TStep step) { setUnitId(UnitId + (step == TStep::Up ? 1 : -1)); }
    void udSwitchClick(TStep step) { setSwitch(Switch + (step == TStep::Up ? 1 : -1)); }
    // A typed number counts too, kept within 1 to 7.
    void setUnitId(int value);
    void setSwitch(int value);

    // The highlighted type button, or -1 when the type is none of the six.
    int highlighted() const { return IsDeviceType(SelType) ? SelType : -1; }

    QString Caption = QStringLiteral("Device");
    // A stored type outside 0..5 stays as it is unless the operator picks a type.
    int SelType = dtNone;
    int UnitId = 1;
    int Switch = 1;
};
