#pragma once

#include "widgets/designwindow.h"

struct Station;

class TfmRelayConfig : public DesignWindow
{
    Q_OBJECT
public:
    explicit TfmRelayConfig(Station &station, QWidget *parent = nullptr);

private:
    Station &m_station;
};
