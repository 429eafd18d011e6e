#pragma once

#include "widgets/designwindow.h"

struct Station;

class TfmUniController : public DesignWindow
{
    Q_OBJECT
public:
    explicit TfmUniController(Station &station, QWidget *parent = nullptr);

private:
    Station &m_station;
};
