#include "config/ui/radioswindow.h"

#include "station/station.h"

TfmRadios::TfmRadios(Station &station, QWidget *parent)
    : DesignWindow(
        QStringLiteral("Radio Setup"), { 683, 281 }, 0x353353, station.ScalePercent, parent)
    , m_station(station)
{ }
