#pragma once

#include "widgets/designwindow.h"

struct Station;

class TfmKeyboard : public DesignWindow {
    Q_OBJECT
public:
    explicit TfmKeyboard(Station &station, QWidget *parent = nullptr);

private:
    Station &m_station;
};
