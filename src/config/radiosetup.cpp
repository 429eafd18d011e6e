/*
 * Holds the radio setup window's state: whether each radio is shown, its name and two band-change
 * flags, all read from the settings when constructed. The button handlers change these fields only
 * in memory. A press arms the hold countdown, so the click that follows on a radio button renames
 * that radio instead of toggling it. Close writes every field back to the station's settings file
 * and reports whether the write succeeded.
 */
#include "config/radiosetup.h"

#include "settings/inifile.h"
#include "station/dialogs.h"
#include "station/settingskeys.h"
#include "station/station.h"
#include "station/stationsettings.h"

RadioSetup::RadioSetup(Station &station, IDialogs &dialogs, const IniFile &settings)
    : m_station(station)
    , m_dialogs(dialogs)
{
    for (int radio = 1; radio <= RadioCount; ++radio) {
        RadioOn[radio] = settings.read(Keys::RadioVisible(radio));
        RadioNames[radio] = settings.read(Keys::RadioName(radio));
    }
    AutoBandChange = settings.read(Keys::AutoBandChange());
    ShowBandChange = settings.read(Keys::ShowBandChange());
}

void RadioSetup::btnRadioMouseDown()
{
    m_hold.press();
}

void RadioSetup::btnRadioClick(int radio)
{
    if (!IsRadio(radio))
        return;
    if (m_hold.held())
        RenameRadio(radio);
    else
        RadioOn[radio] = !RadioOn[radio];
}

void RadioSetup::RenameRadio(int radio)
{
    if (!IsRadio(radio))
        return;
    QString entry;
    // The name changes only when the dialog returns mrOk; a cancel keeps the old caption.
    if (m_dialogs.AskName(QStringLiteral("Radio %1").arg(radio), RadioNames[radio], &entry) == mrOk)
        RadioNames[radio] = entry;
}

void RadioSetup::btnAutoBandChangeClick()
{
    AutoBandChange = !AutoBandChange;
}

void RadioSetup::btnShowBandChangeClick()
{
    ShowBandChange = !ShowBandChange;
}

bool RadioSetup::btnCloseClick()
{
    IniFile ini(m_station.IniFileName);
    for (int radio = 1; radio <= RadioCount; ++radio)
        ini.write(Keys::RadioVisible(radio), RadioOn[radio]);
    for (int radio = 1; radio <= RadioCount; ++radio)
        ini.write(Keys::RadioName(radio), RadioNames[radio]);
    ini.write(Keys::AutoBandChange(), AutoBandChange);
    ini.write(Keys::ShowBandChange(), ShowBandChange);
    return SaveAndTell(ini, m_dialogs);
}
