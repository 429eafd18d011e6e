#pragma once

// The default antenna of each band: the antenna a band report selects in Direct mode for a
// radio whose Auto is on. Antennas are named by switch 1.

#include "station/types.h"

#include <QStringList>

#include <array>

class IDialogs;
struct Station;

class DefaultAntennaSetup
{
public:
    DefaultAntennaSetup(Station &station, IDialogs &dialogs);

    // Each showing: the antenna list anew and the table from the file; unsaved choices go.
    void FormShow();
    void lbBandsClick(int index);
    void lbAntennasClick(int index);
    void btnLoadClick();
    // False (after telling the operator) when the file could not be written.
    bool btnSaveClick();
    void btnDefaultsClick();

    // Index 1..12 by band; 0 no antenna, 1..8 the antenna. A value from the file outside 0..8
    // is kept as it is until the operator picks an antenna for that band.
    std::array<int, BandCount + 1> DefaultAntennas {};
    int SelBand = 0;

    // What the window shows: "No antenna" and the eight names, so that index = antenna.
    QStringList AntennaList;
    int AntennaIndex = -1;

private:
    void showSelBand();

    Station &m_station;
    IDialogs &m_dialogs;
};
