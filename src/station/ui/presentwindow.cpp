#include "station/ui/presentwindow.h"

#include "station/station.h"

TfmPresent::TfmPresent(Station &station, QWidget *parent)
    : DesignWindow(QStringLiteral("Devices Detected"), { 534, 319 }, 0x333333, 0, parent)
    , m_station(station)
{
}
