#include "config/ui/deviceswindow.h"

#include "station/station.h"

TfmDevices::TfmDevices(Station &station, QWidget *parent)
    : DesignWindow(QStringLiteral(""), { 470, 277 }, 0x002D65, station.ScalePercent, parent)
    , m_station(station)
{ }
