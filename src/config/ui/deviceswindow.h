#pragma once

#include "widgets/designwindow.h"

struct Station;

class TfmDevices : public DesignWindow
{
    Q_OBJECT
public:
    explicit TfmDevices(Station &station, QWidget *parent = nullptr);

private:
    Station &m_station;
};
