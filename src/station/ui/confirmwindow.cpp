#include "station/ui/confirmwindow.h"

#include "station/station.h"

TfmConfirm::TfmConfirm(Station &station, QWidget *parent)
    : DesignWindow(QStringLiteral("Confirmation"), { 500, 169 }, 0x5050E0, station.ScalePercent, parent)
    , m_station(station)
{
}
