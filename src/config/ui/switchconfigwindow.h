#pragma once

#include "widgets/designwindow.h"

struct Station;

class TfmSwitchConfig : public DesignWindow {
    Q_OBJECT
public:
    explicit TfmSwitchConfig(Station &station, QWidget *parent = nullptr);

private:
    Station &m_station;
};
