#pragma once

// The main window as the application makes it, without the other windows: the station's
// start-up load from its settings file, the controller panels, the window and the station
// core behind its buttons, with radio 1 selected. Commands go to the sender, questions to the
// dialogs.

#include "link/packetsender.h"
#include "settings/inifile.h"
#include "station/controllerpanels.h"
#include "station/dialogs.h"
#include "station/station.h"
#include "station/stationcore.h"
#include "station/stationsettings.h"
#include "station/ui/mainwindow.h"

struct MainWindowParts
{
    MainWindowParts(Station &station, IPacketSender &sender, IDialogs &dialogs)
        : loaded(station)
        , panels(station, sender)
        , window(station, panels)
        , core(station, sender, window.view(), panels)
    {
        core.attach(dialogs);
        window.attach(core);
        core.Start();
    }

    struct StartupLoad
    {
        explicit StartupLoad(Station &station)
        {
            LoadStartupSettings(station, IniFile(station.IniFileName));
        }
    };

    StartupLoad loaded;
    ControllerPanels panels;
    TfmMain window;
    StationCore core;
};
