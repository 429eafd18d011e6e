/*
 * Keeps, for each of the four radios, the device type, unit and switch that will receive its
 * antenna commands. TargetDevices loads all four once from the start-up settings and writes them
 * all back whenever a picked device is accepted. DevicePicker holds the editable copy of one
 * device: EditDevice seeds it, the type and number setters change it, and GetResult hands it back.
 */
#include "config/targetdevices.h"

#include "settings/inifile.h"
#include "station/dialogs.h"
#include "station/settingskeys.h"
#include "station/station.h"
#include "station/stationsettings.h"

#include <algorithm>

TargetDevices::TargetDevices(Station &station, IDialogs &dialogs, const IniFile &settings)
    : m_station(station)
    , m_dialogs(dialogs)
{
    // Index 0 of Devices stays unused; radios 1..RadioCount each read their own three keys.
    for (int radio = 1; radio <= RadioCount; ++radio) {
        TDevice &target = Devices[radio];
        target.DevType = settings.read(Keys::TargetType(radio));
        target.UnitId = settings.read(Keys::TargetUnit(radio));
        target.Switch = settings.read(Keys::TargetSwitch(radio));
    }
}

bool TargetDevices::SaveDevices()
{
    IniFile ini(m_station.IniFileName);
    for (int radio = 1; radio <= RadioCount; ++radio) {
        const TDevice &target = Devices[radio];
        ini.write(Keys::TargetType(radio), target.DevType);
        ini.write(Keys::TargetUnit(radio), target.UnitId);
        ini.write(Keys::TargetSwitch(radio), target.Switch);
    }
    // The result is SaveAndTell's: false once the operator has been told the file could not be
    // written.
    return SaveAndTell(ini, m_dialogs);
}

void TargetDevices::Accept(int radio, const TDevice &device)
{
    // An out-of-range radio is ignored, so nothing is stored and the file is not rewritten.
    if (!IsRadio(radio))
        return;
    Devices[radio] = device;
    SaveDevices();
}

TDevice TargetDevices::device(int radio) const
{
    // An out-of-range radio reads as a default device, so the label methods never index past the
    // array.
    return IsRadio(radio) ? Devices[radio] : TDevice {};
}

QString TargetDevices::TypeLabel(int radio) const
{
    const int type = device(radio).DevType;
    // A type with no name is shown by its number, e.g. 9 gives "Type 9".
    return IsDeviceType(type) ? DeviceTypeNames[type] : QStringLiteral("Type %1").arg(type);
}

QString TargetDevices::UnitLabel(int radio) const
{
    return QStringLiteral("Unit - %1").arg(device(radio).UnitId);
}

QString TargetDevices::SwitchLabel(int radio) const
{
    return QStringLiteral("Switch - %1").arg(device(radio).Switch);
}

void DevicePicker::EditDevice(int radio, const TDevice &device)
{
    Caption = QStringLiteral("Device for radio %1").arg(radio);
    // The type is copied as stored, while unit and switch pass through the clamping setters: a
    // stored unit of 0 becomes 1, and 12 becomes 7.
    SelType = device.DevType;
    setUnitId(device.UnitId);
    setSwitch(device.Switch);
}

void DevicePicker::btnTypeClick(int type)
{
    // A type outside the six is ignored, so the previous selection stays.
    if (IsDeviceType(type))
        SelType = type;
}

void DevicePicker::setUnitId(int value)
{
    UnitId = std::clamp(value, LowestNumber, HighestNumber);
}

void DevicePicker::setSwitch(int value)
{
    Switch = std::clamp(value, LowestNumber, HighestNumber);
}
