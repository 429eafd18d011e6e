#include "station/ui/errorwindow.h"

#include "station/station.h"

TfmError::TfmError(Station &station, QWidget *parent)
    : DesignWindow(QStringLiteral("Error"), { 463, 96 }, 0x5050E0, 0, parent)
    , m_station(station)
{
}
