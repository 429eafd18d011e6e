#pragma once

#include "widgets/designwindow.h"

struct Station;

class TfmPresent : public DesignWindow {
    Q_OBJECT
public:
    explicit TfmPresent(Station &station, QWidget *parent = nullptr);

private:
    Station &m_station;
};
