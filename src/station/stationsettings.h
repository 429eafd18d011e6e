#pragma once

// Reading and writing the station's part of the settings file.

#include "link/linksettings.h"

#include <QString>

struct Station;
class IDialogs;
class IniFile;

// The settings file of an executable: its path with the extension replaced by ".ini".
QString SettingsPathFor(const QString &executablePath);

// Reads the whole settings file into the station (modes, names, devices, relay masks, default
// antennas, the macro table). Leaves the current radio, the radios' state and the scale alone.
void LoadSettings(Station &station, const IniFile &ini);
// The same from the file as it is now, for the reloads after a change.
void LoadSettings(Station &station);
// The station as the program starts: the settings read, the scale chosen from the width,
// switch 1 and relay unit 1 current, monitor on switch 1, the group captions set.
void LoadStartupSettings(Station &station, const IniFile &ini);
// Captions and visibility of the antenna groups by Macro and Dual mode.
void UpdateGroupCaptions(Station &station);

void LoadMacros(Station &station, const IniFile &ini);
// Every save below returns false when the file could not be written. *message gets what the
// operator must be told: the reason of a failure, or, after a save that first kept a copy of a
// file that could not be read whole, where that copy is; it is empty when there is nothing.

// Saves a file the caller has written into and shows the operator what the save has to tell
// in the error box; true when the file was written.
bool SaveAndTell(IniFile &ini, IDialogs &dialogs);

// Writes the macro table and the current switch's antenna names.
bool SaveMacros(const Station &station, QString *message);

// Writes what the main window keeps across runs when it closes.
bool SaveCloseKeys(const Station &station, int left, int top, QString *message);

// The main window's saved top-left corner at design scale (50, 50 when none is saved).
struct WindowPosition
{
    int left = 50;
    int top = 50;
};
WindowPosition LoadWindowPosition(const IniFile &ini);

// The port and speed the link opens with at start-up.
LinkChoice LoadLinkChoice(const IniFile &ini);

// What the setup menu shows as chosen when it opens: the file's values, not the station's.
struct MenuChoices
{
    bool macroMode = false;
    int appWidth = 600;
    bool touchscreen = false;
};
MenuChoices LoadMenuChoices(const IniFile &ini);

// The setup menu's choices: each changes the station and saves its key at once;
// the station keeps the choice even when the file could not be written.
bool SaveMacroMode(Station &station, bool on, QString *message);
bool ToggleDualMode(Station &station, QString *message);
bool ToggleTouchscreen(Station &station, QString *message);
bool SaveAppWidth(Station &station, int width, QString *message);

// A name typed for antenna a of switch sw.
bool SaveAntennaName(
    const Station &station, int sw, int antenna, const QString &name, QString *message);

// The link's port and speed choices, saved into the station's settings file.
class LinkSettings : public ILinkSettings
{
public:
    explicit LinkSettings(const Station &station);
    bool SaveUsbPort(const QString &device) override;
    bool SaveLegacy(bool legacy) override;
    QString errorString() const override { return m_error; }

private:
    const Station &m_station;
    QString m_error;
};
