#pragma once

#include "widgets/designwindow.h"

struct Station;

class TfmAntennas : public DesignWindow
{
    Q_OBJECT
public:
    explicit TfmAntennas(Station &station, QWidget *parent = nullptr);

private:
    Station &m_station;
};
