#include "station/ui/keyboardwindow.h"

#include "station/station.h"

TfmKeyboard::TfmKeyboard(Station &station, QWidget *parent)
    : DesignWindow(QStringLiteral("Keyboard"), { 818, 430 }, 0x422222, station.ScalePercent, parent)
    , m_station(station)
{
}
