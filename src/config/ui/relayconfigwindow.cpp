#include "config/ui/relayconfigwindow.h"

#include "station/station.h"

TfmRelayConfig::TfmRelayConfig(Station &station, QWidget *parent)
    : DesignWindow(QStringLiteral("Relay Driver Configuration"), { 762, 470 }, 0x204020,
        station.ScalePercent, parent)
    , m_station(station)
{ }
