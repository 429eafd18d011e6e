#include "config/ui/switchconfigwindow.h"

#include "station/station.h"

TfmSwitchConfig::TfmSwitchConfig(Station &station, QWidget *parent)
    : DesignWindow(QStringLiteral("Antenna Switch Configuration"), { 810, 421 }, 0x204020,
        station.ScalePercent, parent)
    , m_station(station)
{ }
