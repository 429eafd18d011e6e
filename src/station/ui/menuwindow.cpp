#include "station/ui/menuwindow.h"

#include "station/station.h"

TfmMenu::TfmMenu(Station &station, QWidget *parent)
    : DesignWindow(QStringLiteral("Setup"), { 734, 437 }, 0x503000, station.ScalePercent, parent)
    , m_station(station)
{
}
