#pragma once

// The radio setup: which of the four radios the station controls, their names, and what a
// band report does (switch the radio's Auto on, make it the current radio). Made from the
// settings read at start-up, written whole by Close.

#include "config/holdcountdown.h"
#include "station/types.h"

#include <QString>

#include <array>

class IDialogs;
class IniFile;
struct Station;

class RadioSetup
{
public:
    RadioSetup(Station &station, IDialogs &dialogs, const IniFile &settings);

    // A press arms the hold countdown; the click then renames (held) or toggles the radio.
    void btnRadioMouseDown();
    void btnRadioClick(int radio);
    void RenameRadio(int radio);
    void btnAutoBandChangeClick();
    void btnShowBandChangeClick();
    // The window's 100 ms timer.
    void tick() { m_hold.tick(); }
    // Writes every key, changed or not. False (after telling the operator) when the file
    // could not be written.
    bool btnCloseClick();

    std::array<bool, RadioCount + 1> RadioOn {}; // index 1..4
    std::array<QString, RadioCount + 1> RadioNames {}; // the buttons' captions, index 1..4
    bool AutoBandChange = true;
    bool ShowBandChange = true;

private:
    Station &m_station;
    IDialogs &m_dialogs;
    HoldCountdown m_hold;
};
