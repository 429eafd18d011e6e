#pragma once

#include "station/types.h"
#include "widgets/designwindow.h"

struct Station;

class TfmSwitchConfig : public DesignWindow
{
    Q_OBJECT
public:
    explicit TfmSwitchConfig(Station &station, QWidget *parent = nullptr);

    // Basic or advanced configuration, chosen by the setup menu before it shows the window.
    void SetConfigMode(TConfigMode mode) { m_configMode = mode; }
    TConfigMode configMode() const { return m_configMode; }

private:
    Station &m_station;
    TConfigMode m_configMode = cmBasic;
};
