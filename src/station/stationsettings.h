#pragma once

// Reading and writing the station's part of the settings file.

#include <QString>

struct Station;
class IniFile;

// The settings file of an executable: its path with the extension replaced by ".ini".
QString SettingsPathFor(const QString &executablePath);

// Reads the whole settings file into the station (modes, names, devices, relay masks, default
// antennas, the macro table). Leaves the current radio, the radios' state and the scale alone.
void LoadSettings(Station &station);
// Captions and visibility of the antenna groups by Macro and Dual mode.
void UpdateGroupCaptions(Station &station);

void LoadMacros(Station &station, const IniFile &ini);
// Writes the macro table and the current switch's antenna names. False with the reason in
// *error when the file could not be written.
bool SaveMacros(const Station &station, QString *error);

// Writes what the main window keeps across runs when it closes.
bool SaveCloseKeys(const Station &station, int left, int top, QString *error);

// The main window's saved top-left corner at design scale (50, 50 when none is saved).
struct WindowPosition
{
    int left = 50;
    int top = 50;
};
WindowPosition LoadWindowPosition(const Station &station);
