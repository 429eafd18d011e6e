/*
 * Reads the station's part of the settings file into a Station and writes keys back. LoadSettings
 * runs its loaders in a fixed order: modes first, because Dual and Macro mode decide the macro
 * name prefixes, the group captions and which radios are set. Then come devices, antenna names,
 * radios, band tables and macros, and last the visibility passes that depend on them. Each save
 * opens the file anew, writes only its own keys and reports through save, which fills the
 * operator's message from the file's notice or error.
 */
#include "station/stationsettings.h"

#include "settings/inifile.h"
#include "station/dialogs.h"
#include "station/settingskeys.h"
#include "station/station.h"

#include <QFileInfo>

namespace {

int inRangeOr(int value, int low, int high, int fallback)
{
    // A bad file value falls back, e.g. a stored relay unit of 0 with range 1 to RadioCount
    // becomes 1.
    return value >= low && value <= high ? value : fallback;
}

void loadModes(Station &station, const IniFile &ini)
{
    station.AppWidth = ini.read(Keys::AppWidth());
    station.AutoBandChange = ini.read(Keys::AutoBandChange());
    station.ShowBandChange = ini.read(Keys::ShowBandChange());
    station.Touchscreen = ini.read(Keys::Touchscreen());
    station.DualMode = ini.read(Keys::DualMode());
    // Only these two values are range-checked here; the other modes are taken as read.
    station.MonitorSwitch = inRangeOr(ini.read(Keys::MonitorSwitch()), 1, MonitorRxSwitch, 1);
    station.CurrentRelay = inRangeOr(ini.read(Keys::CurrentRelay()), 1, RadioCount, 1);
    station.MacroMode = ini.read(Keys::MacroMode());
}

void loadDevices(Station &station, const IniFile &ini)
{
    for (int radio = 1; radio <= RadioCount; ++radio) {
        TDevice &target = station.TargetDevices[radio];
        // Stored as read; nothing here checks the type, unit or switch.
        target.DevType = ini.read(Keys::TargetType(radio));
        target.UnitId = ini.read(Keys::TargetUnit(radio));
        target.Switch = ini.read(Keys::TargetSwitch(radio));
    }
}

void loadAntennaNames(Station &station, const IniFile &ini)
{
    for (int sw = 1; sw <= NamedSwitchCount; ++sw) {
        for (int antenna = 1; antenna <= AntennaCount; ++antenna) {
            station.AntennaNames[sw][antenna] = ini.read(Keys::AntennaName(sw, antenna));
        }
    }
}

void loadRadios(Station &station, const IniFile &ini)
{
    for (int radio = 1; radio <= RadioCount; ++radio) {
        station.RadioVisible[radio] = ini.read(Keys::RadioVisible(radio));
        station.RadioNames[radio] = ini.read(Keys::RadioName(radio));
    }
}

void loadBandTables(Station &station, const IniFile &ini)
{
    // Tables are indexed from 1, so slot 0 of each is left untouched.
    for (int band = 1; band <= BandCount; ++band) {
        station.DefaultAntennas[band] = ini.read(Keys::DefaultAntenna(band));
    }
    for (int radio = 1; radio <= RadioCount; ++radio) {
        for (int antenna = 1; antenna <= AntennaCount; ++antenna) {
            // The cast keeps the low 16 bits, one per relay.
            station.AntRelays[radio][antenna]
                = static_cast<uint16_t>(ini.read(Keys::AntRelays(radio, antenna)));
        }
    }
}

// A caption that starts with "/" hides its button; an empty one leaves it as it was.
void applyHiding(const QString &caption, bool &visible)
{
    // An empty caption leaves the flag as it was, so a button hidden before stays hidden; "/Beam"
    // hides it, and "Beam" shows it.
    if (!caption.isEmpty())
        visible = !caption.startsWith(QLatin1Char('/'));
}

void showRxAndPresetButtons(Station &station)
{
    for (int item = 1; item <= MacroItemCount; ++item) {
        // Needs the macro names, so it must run after LoadMacros.
        applyHiding(station.MacroTable[RxAntsGroup][item].Name, station.RxVisible[item]);
        applyHiding(station.MacroTable[PresetsGroup][item].Name, station.PresetVisible[item]);
    }
}

void chooseRadioSet(Station &station)
{
    // In Dual mode radios 1 and 2 are set whatever their visibility; otherwise a radio is set
    // exactly when it is visible.
    for (int radio = 1; radio <= RadioCount; ++radio)
        station.RadioSet[radio] = station.DualMode ? radio <= 2 : station.RadioVisible[radio];
    if (station.DualMode) {
        station.RadioVisible[3] = false;
        station.RadioVisible[4] = false;
    }
}

// *message gets what the operator must be told: why the save failed, or that a copy of a file
// that could not be read whole was kept first; it is empty when there is nothing to tell.
bool save(IniFile &ini, QString *message)
{
    const bool saved = ini.Save();
    // message may be null; the caller then gets only the result. On success the notice is passed
    // on, which may be empty.
    if (message)
        *message = saved ? ini.notice() : ini.errorString();
    return saved;
}

// Writes one key, leaving every other line of the file as it was.
template <typename Key, typename Value>
bool saveOne(const Station &station, const Key &key, const Value &value, QString *message)
{
    // A fresh file object per key: the key is written over what the file holds now, not over what
    // the station loaded.
    IniFile ini(station.IniFileName);
    ini.write(key, value);
    return save(ini, message);
}

} // namespace

bool SaveAndTell(IniFile &ini, IDialogs &dialogs)
{
    QString message;
    const bool saved = save(ini, &message);
    // The message is shown after a successful save too, when the file has a notice to tell.
    if (!message.isEmpty())
        dialogs.ShowError(message);
    return saved;
}

QString SettingsPathFor(const QString &executablePath)
{
    const QFileInfo info(executablePath);
    // A path with no extension just gets ".ini" added; "dir/station.exe" becomes
    // "dir/station.ini", and completeBaseName keeps inner dots, so "a.b.exe" gives "a.b.ini".
    const QString base = info.suffix().isEmpty()
        ? info.filePath()
        : info.path() + QLatin1Char('/') + info.completeBaseName();
    return base + QStringLiteral(".ini");
}

void LoadSettings(Station &station)
{
    LoadSettings(station, IniFile(station.IniFileName));
}

void LoadSettings(Station &station, const IniFile &ini)
{
    loadModes(station, ini);
    station.AntGroup2Visible = station.DualMode;
    station.AntGroupCaption = station.DualMode ? QStringLiteral("Main Antennas - Radio 1")
                                               : QStringLiteral("Main Antennas");
    loadDevices(station, ini);
    loadAntennaNames(station, ini);
    loadRadios(station, ini);
    loadBandTables(station, ini);
    // After loadModes, since the default names' prefix depends on Macro mode.
    LoadMacros(station, ini);
    showRxAndPresetButtons(station);
    // Needs DualMode and RadioVisible, so it comes after loadModes and loadRadios.
    chooseRadioSet(station);
    // This assignment decides the caption LoadSettings leaves, by Macro mode alone;
    // UpdateGroupCaptions replaces it wherever it is called afterwards.
    station.AntGroupCaption = station.MacroMode
        ? QStringLiteral("Macros")
        : QStringLiteral("Main Antennas    (Hold to set name)");
}

void LoadStartupSettings(Station &station, const IniFile &ini)
{
    // loadModes overwrites MonitorSwitch and CurrentRelay from the file, while CurrentSwitch and
    // MultiSelect are not read by LoadSettings and keep these values.
    station.CurrentSwitch = 1;
    station.MonitorSwitch = 1;
    station.CurrentRelay = 1;
    station.MultiSelect = false;
    LoadSettings(station, ini);
    // The scale depends on AppWidth, so it is computed only after the load.
    station.ScalePercent = ScaleForWidth(station.AppWidth);
    // The saved monitor choice takes effect only at the reload after the setup menu.
    station.MonitorSwitch = 1;
    UpdateGroupCaptions(station);
}

void UpdateGroupCaptions(Station &station)
{
    const QString kind = station.MacroMode ? QStringLiteral("Macros") : QStringLiteral("Antennas");
    station.AntGroup2Visible = station.DualMode;
    // In single mode AntGroup2Caption keeps its previous text; group 2 is hidden instead.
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
        // Groups 0 to 12 share the Macro or Antenna prefix; item 5 of Rx Ants defaults to "Rx Ant
        // 5", and item 2 of a band group in Macro mode to "Macro 2".
        const QString prefix = group == PresetsGroup ? QStringLiteral("Preset ")
            : group == RxAntsGroup                   ? QStringLiteral("Rx Ant ")
            : station.MacroMode                      ? QStringLiteral("Macro ")
                                                     : QStringLiteral("Antenna ");
        for (int item = 1; item <= MacroItemCount; ++item) {
            TMacro &macro = station.MacroTable[group][item];
            const QString defaultName = prefix + QString::number(item);
            macro.Name = ini.read(Keys::MacroName(group, item, defaultName));
            // A stored empty name is replaced by the default as well.
            if (macro.Name.isEmpty())
                macro.Name = defaultName;
            macro.Controller1 = ini.read(Keys::MacroController1(group, item));
            macro.Controller2 = ini.read(Keys::MacroController2(group, item));
            macro.Address1 = ini.read(Keys::MacroAddress1(group, item));
            macro.Address2 = ini.read(Keys::MacroAddress2(group, item));
        }
    }
}

bool SaveMacros(const Station &station, QString *message)
{
    IniFile ini(station.IniFileName);
    for (int group = 0; group < MacroGroupCount; ++group) {
        for (int item = 1; item <= MacroItemCount; ++item) {
            const TMacro &macro = station.MacroTable[group][item];
            ini.write(Keys::MacroName(group, item, QString()), macro.Name);
            ini.write(Keys::MacroController1(group, item), macro.Controller1);
            ini.write(Keys::MacroController2(group, item), macro.Controller2);
            ini.write(Keys::MacroAddress1(group, item), macro.Address1);
            ini.write(Keys::MacroAddress2(group, item), macro.Address2);
        }
    }
    // Switches 6 and 7 have no stored names, so nothing is written for them.
    if (IsNamedSwitch(station.CurrentSwitch)) {
        // Only the current switch's names are written; names of other switches are written one at
        // a time by SaveAntennaName.
        for (int antenna = 1; antenna <= AntennaCount; ++antenna) {
            ini.write(Keys::AntennaName(station.CurrentSwitch, antenna),
                station.AntennaNames[station.CurrentSwitch][antenna]);
        }
    }
    return save(ini, message);
}

bool SaveCloseKeys(const Station &station, int left, int top, QString *message)
{
    IniFile ini(station.IniFileName);
    ini.write(Keys::Left(), left);
    ini.write(Keys::Top(), top);
    ini.write(Keys::CurrentSwitch(), station.CurrentSwitch);
    ini.write(Keys::MonitorSwitch(), station.MonitorSwitch);
    ini.write(Keys::CurrentRelay(), station.CurrentRelay);
    return save(ini, message);
}

WindowPosition LoadWindowPosition(const IniFile &ini)
{
    return { ini.read(Keys::Left()), ini.read(Keys::Top()) };
}

LinkChoice LoadLinkChoice(const IniFile &ini)
{
    return { ini.read(Keys::UsbPort()), ini.read(Keys::Legacy()) };
}

MenuChoices LoadMenuChoices(const IniFile &ini)
{
    return { ini.read(Keys::MacroMode()), ini.read(Keys::AppWidth()),
        ini.read(Keys::Touchscreen()) };
}

bool SaveMacroMode(Station &station, bool on, QString *message)
{
    station.MacroMode = on;
    return saveOne(station, Keys::MacroMode(), on, message);
}

bool ToggleDualMode(Station &station, QString *message)
{
    // Flips the station's flag first and saves the new value, so two calls restore the original.
    station.DualMode = !station.DualMode;
    return saveOne(station, Keys::DualMode(), station.DualMode, message);
}

bool ToggleTouchscreen(Station &station, QString *message)
{
    station.Touchscreen = !station.Touchscreen;
    return saveOne(station, Keys::Touchscreen(), station.Touchscreen, message);
}

bool SaveAppWidth(Station &station, int width, QString *message)
{
    station.AppWidth = width;
    return saveOne(station, Keys::AppWidth(), width, message);
}

bool SaveAntennaName(
    const Station &station, int sw, int antenna, const QString &name, QString *message)
{
    return saveOne(station, Keys::AntennaName(sw, antenna), name, message);
}

LinkSettings::LinkSettings(const Station &station)
    : m_station(station)
{ }

bool LinkSettings::SaveUsbPort(const QString &device)
{
    // m_error always holds the message of the last save, which is empty after a success without a
    // notice.
    return saveOne(m_station, Keys::UsbPort(), device, &m_error);
}

bool LinkSettings::SaveLegacy(bool legacy)
{
    return saveOne(m_station, Keys::Legacy(), legacy, &m_error);
}
