#pragma once

#include "widgets/designwindow.h"

struct Station;

class TfmConfirm : public DesignWindow {
    Q_OBJECT
public:
    explicit TfmConfirm(Station &station, QWidget *parent = nullptr);

private:
    Station &m_station;
};
