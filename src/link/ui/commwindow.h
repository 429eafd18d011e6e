#pragma once

#include "widgets/designwindow.h"

struct Station;

class TfmComm : public DesignWindow {
    Q_OBJECT
public:
    explicit TfmComm(Station &station, QWidget *parent = nullptr);

private:
    Station &m_station;
};
