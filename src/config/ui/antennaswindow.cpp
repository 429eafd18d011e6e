#include "config/ui/antennaswindow.h"

#include "station/station.h"

TfmAntennas::TfmAntennas(Station &station, QWidget *parent)
    : DesignWindow(
        QStringLiteral("Antenna Assignments"), { 605, 349 }, 0x444444, station.ScalePercent, parent)
    , m_station(station)
{ }
