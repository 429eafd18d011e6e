#pragma once

#include "widgets/designwindow.h"

struct Station;

class TfmGetDevice : public DesignWindow
{
    Q_OBJECT
public:
    explicit TfmGetDevice(Station &station, QWidget *parent = nullptr);

private:
    Station &m_station;
};
