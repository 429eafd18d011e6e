#pragma once

#include "widgets/designwindow.h"

struct Station;

class TfmNotifier : public DesignWindow {
    Q_OBJECT
public:
    explicit TfmNotifier(Station &station, QWidget *parent = nullptr);

private:
    Station &m_station;
};
