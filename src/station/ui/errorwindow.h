#pragma once

#include "widgets/designwindow.h"

struct Station;

class TfmError : public DesignWindow {
    Q_OBJECT
public:
    explicit TfmError(Station &station, QWidget *parent = nullptr);

private:
    Station &m_station;
};
