#include "station/ui/notifierwindow.h"

#include "station/station.h"

TfmNotifier::TfmNotifier(Station &station, QWidget *parent)
    : DesignWindow(QStringLiteral("Notification"), { 417, 60 }, 0xA0E0A0, station.ScalePercent, parent)
    , m_station(station)
{
}
