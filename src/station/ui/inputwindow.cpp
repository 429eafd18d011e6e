#include "station/ui/inputwindow.h"

#include "station/station.h"

TfmInput::TfmInput(Station &station, QWidget *parent)
    : DesignWindow(QStringLiteral("Input"), { 369, 123 }, 0xC4E4FF, 0, parent)
    , m_station(station)
{
}
