#include "config/ui/unicontrollerwindow.h"

#include "station/station.h"

TfmUniController::TfmUniController(Station &station, QWidget *parent)
    : DesignWindow(QStringLiteral("Configure Universal Controller"), { 720, 301 }, 0x204020,
        station.ScalePercent, parent)
    , m_station(station)
{ }
