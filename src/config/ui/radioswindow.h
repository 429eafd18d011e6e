#pragma once

#include "widgets/designwindow.h"

struct Station;

class TfmRadios : public DesignWindow
{
    Q_OBJECT
public:
    explicit TfmRadios(Station &station, QWidget *parent = nullptr);

private:
    Station &m_station;
};
