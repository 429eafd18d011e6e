#include "config/ui/getdevicewindow.h"

#include "station/station.h"

TfmGetDevice::TfmGetDevice(Station &station, QWidget *parent)
    : DesignWindow(
        QStringLiteral("Configure Device"), { 561, 297 }, 0x5B2D26, station.ScalePercent, parent)
    , m_station(station)
{ }
