#pragma once

#include "widgets/designwindow.h"

struct Station;

class TfmMenu : public DesignWindow {
    Q_OBJECT
public:
    explicit TfmMenu(Station &station, QWidget *parent = nullptr);

private:
    Station &m_station;
};
