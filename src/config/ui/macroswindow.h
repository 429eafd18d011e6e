#pragma once

#include "widgets/designwindow.h"

struct Station;

class TfmMacros : public DesignWindow
{
    Q_OBJECT
public:
    explicit TfmMacros(Station &station, QWidget *parent = nullptr);

private:
    Station &m_station;
};
