#include "link/ui/commwindow.h"

#include "station/station.h"

TfmComm::TfmComm(Station &station, QWidget *parent)
    : DesignWindow(QStringLiteral("Communications"), { 264, 403 }, 0x353353, station.ScalePercent, parent)
    , m_station(station)
{
}
