#pragma once

// What a setup window's test stands on: a station whose settings file the test writes, and
// scripted dialogs for the window's model.

#include "fakedialogs.h"
#include "layoutcheck.h"
#include "settingsfixture.h"
#include "station/station.h"

#include <QTest>

struct SetupStation
{
    // The station reads nothing yet; the file is where its settings are stored.
    SetupStation() { station.IniFileName = settings.path(); }
    explicit SetupStation(const QByteArray &file)
        : SetupStation()
    {
        settings.write(file);
    }

    SettingsFixture settings;
    Station station;
    FakeDialogs dialogs;
};
