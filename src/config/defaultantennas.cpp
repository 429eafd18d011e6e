/*
 * Keeps the per-band default antenna table for its window. FormShow builds the antenna list and
 * reloads the table from the settings file. Band and antenna clicks select and change entries only
 * in memory, and Save writes every band back. Defaults replaces the whole table once the operator
 * agrees.
 */
#include "config/defaultantennas.h"

#include "config/configmessages.h"
#include "settings/inifile.h"
#include "station/dialogs.h"
#include "station/settingskeys.h"
#include "station/station.h"
#include "station/stationsettings.h"

namespace {

bool IsAntennaChoice(int antenna)
{
    // 0 stands for no antenna, so the accepted range is one wider than the antenna count.
    return antenna >= 0 && antenna <= AntennaCount;
}

// The built-in table, by band from "160" to "6".
constexpr std::array<int, BandCount + 1> FactoryDefaults
    = { 0, 1, 2, 2, 3, 4, 5, 6, 7, 6, 7, 6, 8 };

} // namespace

DefaultAntennaSetup::DefaultAntennaSetup(Station &station, IDialogs &dialogs)
    : m_station(station)
    , m_dialogs(dialogs)
{ }

void DefaultAntennaSetup::FormShow()
{
    // Putting "No antenna" first makes each list index equal to the antenna number it names.
    AntennaList = { QStringLiteral("No antenna") };
    for (int antenna = 1; antenna <= AntennaCount; ++antenna)
        AntennaList.append(m_station.AntennaNames[1][antenna]);
    AntennaIndex = -1;
    btnLoadClick();
}

void DefaultAntennaSetup::lbBandsClick(int index)
{
    // The list starts at 0 and bands at 1, so the first row (index 0) is band 1.
    SelBand = index + 1;
    showSelBand();
}

// A default outside the list selects nothing rather than pretending to be "No antenna".
void DefaultAntennaSetup::showSelBand()
{
    const int antenna = IsBand(SelBand) ? DefaultAntennas[SelBand] : -1;
    AntennaIndex = IsAntennaChoice(antenna) ? antenna : -1;
}

void DefaultAntennaSetup::lbAntennasClick(int index)
{
    AntennaIndex = index;
    // The clicked index is the antenna number itself. With no band selected, the click only moves
    // the highlight.
    if (IsBand(SelBand) && IsAntennaChoice(index))
        DefaultAntennas[SelBand] = index;
}

void DefaultAntennaSetup::btnLoadClick()
{
    const IniFile ini(m_station.IniFileName);
    for (int band = 1; band <= BandCount; ++band)
        DefaultAntennas[band] = ini.read(Keys::DefaultAntenna(band));
}

bool DefaultAntennaSetup::btnSaveClick()
{
    IniFile ini(m_station.IniFileName);
    for (int band = 1; band <= BandCount; ++band)
        ini.write(Keys::DefaultAntenna(band), DefaultAntennas[band]);
    return SaveAndTell(ini, m_dialogs);
}

void DefaultAntennaSetup::btnDefaultsClick()
{
    // Only a Yes replaces the table, and only in memory. It reaches the file with the next Save.
    if (m_dialogs.Ask(
            ConfigMessages::ResetDefaultAntennas.line1, ConfigMessages::ResetDefaultAntennas.line2)
        == mrYes)
        DefaultAntennas = FactoryDefaults;
}
