#pragma once

#include "widgets/designwindow.h"

struct Station;

class TfmInput : public DesignWindow {
    Q_OBJECT
public:
    explicit TfmInput(Station &station, QWidget *parent = nullptr);

private:
    Station &m_station;
};
