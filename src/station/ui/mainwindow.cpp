#include "station/ui/mainwindow.h"

#include "station/station.h"

TfmMain::TfmMain(Station &station, QWidget *parent)
    : QWidget(parent)
    , m_station(station)
{
    setWindowTitle(QStringLiteral("Tenmarra Control Center v5.07"));
}
