#include "config/ui/macroswindow.h"

#include "station/station.h"

TfmMacros::TfmMacros(Station &station, QWidget *parent)
    : DesignWindow(QStringLiteral("Macros"), { 803, 510 }, 0x002343, station.ScalePercent, parent)
    , m_station(station)
{ }
