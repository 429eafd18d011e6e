#include "station/stationsettings.h"

#include "settings/inifile.h"
#include "station/station.h"

#include <QFileInfo>

namespace {

const QString Main = QStringLiteral("Main");

QString numbered(const char *prefix, int number)
{
    return QLatin1String(prefix) + QString::number(number);
}

QString macroSection(int group)
{
    return QStringLiteral("Macros-") + BandNames[group];
}

QString switchSection(int sw)
{
    return numbered("Switch-", sw);
}

int inRangeOr(int value, int low, int high, int fallback)
{
    return value >= low && value <= high ? value : fallback;
}

void loadModes(Station &station, const IniFile &ini)
{
    station.AppWidth = ini.ReadInteger(Main, QStringLiteral("AppWidth"), 600);
    station.AutoBandChange = ini.ReadBool(Main, QStringLiteral("AutoBandChange"), true);
    station.ShowBandChange = ini.ReadBool(Main, QStringLiteral("ShowBandChange"), true);
    station.Touchscreen = ini.ReadBool(Main, QStringLiteral("Touchscreen"), false);
    station.DualMode = ini.ReadBool(Main, QStringLiteral("DualMode"), false);
    station.MonitorSwitch = inRangeOr(
        ini.ReadInteger(Main, QStringLiteral("MonitorSwitch"), 1), 1, MonitorRxSwitch, 1);
    station.CurrentRelay
        = inRangeOr(ini.ReadInteger(Main, QStringLiteral("CurrentRelay"), 1), 1, RadioCount, 1);
    station.MacroMode = ini.ReadBool(Main, QStringLiteral("MacroMode"), false);
}

void loadDevices(Station &station, const IniFile &ini)
{
    const QString device = QStringLiteral("Device");
    for (int radio = 1; radio <= RadioCount; ++radio) {
        TDevice &target = station.TargetDevices[radio];
        target.DevType = ini.ReadInteger(device, numbered("Type_", radio), 0);
        target.UnitId = ini.ReadInteger(device, numbered("UnitId_", radio), 1);
        target.Switch = ini.ReadInteger(device, numbered("Switch_", radio), 1);
    }
}

void loadAntennaNames(Station &station, const IniFile &ini)
{
    for (int sw = 1; sw <= NamedSwitchCount; ++sw) {
        for (int antenna = 1; antenna <= AntennaCount; ++antenna) {
            station.AntennaNames[sw][antenna] = ini.ReadString(
                switchSection(sw), numbered("Antenna-", antenna), DefaultAntennaName(antenna));
        }
    }
}

void loadRadios(Station &station, const IniFile &ini)
{
    const QString names = QStringLiteral("Names");
    for (int radio = 1; radio <= RadioCount; ++radio) {
        station.RadioVisible[radio] = ini.ReadBool(Main, numbered("Radio", radio), true);
        station.RadioNames[radio] = ini.ReadString(
            names, numbered("Radio", radio), QStringLiteral("Radio %1").arg(radio));
    }
}

void loadBandTables(Station &station, const IniFile &ini)
{
    for (int band = 1; band <= BandCount; ++band) {
        station.DefaultAntennas[band]
            = ini.ReadInteger(Main, QStringLiteral("DefaultAntennas-") + BandNames[band], 0);
    }
    for (int radio = 1; radio <= RadioCount; ++radio) {
        for (int antenna = 1; antenna <= AntennaCount; ++antenna) {
            station.AntRelays[radio][antenna] = static_cast<uint16_t>(
                ini.ReadInteger(numbered("Radio", radio), numbered("AntRelays", antenna), 0));
        }
    }
}

// A caption that starts with "/" hides its button; an empty one leaves it as it was.
void applyHiding(const QString &caption, bool &visible)
{
    if (!caption.isEmpty())
        visible = !caption.startsWith(QLatin1Char('/'));
}

void showRxAndPresetButtons(Station &station)
{
    for (int item = 1; item <= MacroItemCount; ++item) {
        applyHiding(station.MacroTable[RxAntsGroup][item].Name, station.RxVisible[item]);
        applyHiding(station.MacroTable[PresetsGroup][item].Name, station.PresetVisible[item]);
    }
}

void chooseRadioSet(Station &station)
{
    for (int radio = 1; radio <= RadioCount; ++radio)
        station.RadioSet[radio] = station.DualMode ? radio <= 2 : station.RadioVisible[radio];
    if (station.DualMode) {
        station.RadioVisible[3] = false;
        station.RadioVisible[4] = false;
    }
}

bool save(IniFile &ini, QString *error)
{
    if (ini.Save())
        return true;
    if (error)
        *error = ini.errorString();
    return false;
}

} // namespace

QString SettingsPathFor(const QString &executablePath)
{
    const QFileInfo info(executablePath);
    const QString base = info.suffix().isEmpty()
        ? info.filePath()
        : info.path() + QLatin1Char('/') + info.completeBaseName();
    return base + QStringLiteral(".ini");
}

void LoadSettings(Station &station)
{
    const IniFile ini(station.IniFileName);
    loadModes(station, ini);
    station.AntGroup2Visible = station.DualMode;
    station.AntGroupCaption = station.DualMode ? QStringLiteral("Main Antennas - Radio 1")
                                               : QStringLiteral("Main Antennas");
    loadDevices(station, ini);
    loadAntennaNames(station, ini);
    loadRadios(station, ini);
    loadBandTables(station, ini);
    LoadMacros(station, ini);
    showRxAndPresetButtons(station);
    chooseRadioSet(station);
    station.AntGroupCaption = station.MacroMode
        ? QStringLiteral("Macros")
        : QStringLiteral("Main Antennas    (Hold to set name)");
}

void UpdateGroupCaptions(Station &station)
{
    const QString kind = station.MacroMode ? QStringLiteral("Macros") : QStringLiteral("Antennas");
    station.AntGroup2Visible = station.DualMode;
    if (station.DualMode) {
        station.AntGroupCaption = kind + QStringLiteral(" - Radio 1");
        station.AntGroup2Caption = kind + QStringLiteral(" - Radio 2");
    } else {
        station.AntGroupCaption = kind;
    }
}

void LoadMacros(Station &station, const IniFile &ini)
{
    for (int group = 0; group < MacroGroupCount; ++group) {
        const QString prefix = group == PresetsGroup ? QStringLiteral("Preset ")
            : group == RxAntsGroup                   ? QStringLiteral("Rx Ant ")
            : station.MacroMode                      ? QStringLiteral("Macro ")
                                                     : QStringLiteral("Antenna ");
        const QString section = macroSection(group);
        for (int item = 1; item <= MacroItemCount; ++item) {
            TMacro &macro = station.MacroTable[group][item];
            const QString defaultName = prefix + QString::number(item);
            macro.Name = ini.ReadString(section, numbered("Name", item), defaultName);
            if (macro.Name.isEmpty())
                macro.Name = defaultName;
            macro.Controller1 = ini.ReadInteger(section, numbered("Controller1-", item), 0);
            macro.Controller2 = ini.ReadInteger(section, numbered("Controller2-", item), 0);
            macro.Address1 = ini.ReadInteger(section, numbered("Address1-", item), 1);
            macro.Address2 = ini.ReadInteger(section, numbered("Address2-", item), 1);
        }
    }
}

bool SaveMacros(const Station &station, QString *error)
{
    IniFile ini(station.IniFileName);
    for (int group = 0; group < MacroGroupCount; ++group) {
        const QString section = macroSection(group);
        for (int item = 1; item <= MacroItemCount; ++item) {
            const TMacro &macro = station.MacroTable[group][item];
            ini.WriteString(section, numbered("Name", item), macro.Name);
            ini.WriteInteger(section, numbered("Controller1-", item), macro.Controller1);
            ini.WriteInteger(section, numbered("Controller2-", item), macro.Controller2);
            ini.WriteInteger(section, numbered("Address1-", item), macro.Address1);
            ini.WriteInteger(section, numbered("Address2-", item), macro.Address2);
        }
    }
    // Switches 6 and 7 have no stored names, so nothing is written for them.
    if (IsNamedSwitch(station.CurrentSwitch)) {
        for (int antenna = 1; antenna <= AntennaCount; ++antenna) {
            ini.WriteString(switchSection(station.CurrentSwitch), numbered("Antenna-", antenna),
                station.AntennaNames[station.CurrentSwitch][antenna]);
        }
    }
    return save(ini, error);
}

bool SaveCloseKeys(const Station &station, int left, int top, QString *error)
{
    IniFile ini(station.IniFileName);
    ini.WriteInteger(Main, QStringLiteral("Left"), left);
    ini.WriteInteger(Main, QStringLiteral("Top"), top);
    ini.WriteInteger(Main, QStringLiteral("CurrentSwitch"), station.CurrentSwitch);
    ini.WriteInteger(Main, QStringLiteral("MonitorSwitch"), station.MonitorSwitch);
    ini.WriteInteger(Main, QStringLiteral("CurrentRelay"), station.CurrentRelay);
    return save(ini, error);
}

WindowPosition LoadWindowPosition(const Station &station)
{
    const IniFile ini(station.IniFileName);
    return { ini.ReadInteger(Main, QStringLiteral("Left"), 50),
        ini.ReadInteger(Main, QStringLiteral("Top"), 50) };
}
