#pragma once

// The five dialog windows and the real dialogs on them, for window tests.

#include "station/station.h"
#include "station/ui/confirmwindow.h"
#include "station/ui/errorwindow.h"
#include "station/ui/inputwindow.h"
#include "station/ui/keyboardwindow.h"
#include "station/ui/notifierwindow.h"
#include "station/ui/windowdialogs.h"

struct DialogWindows
{
    // The windows take their sizes and styling from station as it is when they are made.
    explicit DialogWindows(const Station &settings = Station())
        : station(settings)
    { }

    Station station;
    TfmKeyboard keyboard { station };
    TfmInput input;
    TfmError error;
    TfmConfirm confirm { station.AppWidth, station.ScalePercent };
    TfmNotifier notifier { station.AppWidth, station.ScalePercent };
    WindowDialogs dialogs { keyboard, input, error, confirm, notifier, nullptr };
};
