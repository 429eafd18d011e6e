#pragma once

// A device configuration window with its model, a recording sender, the scripted dialogs and a
// settings file of its own, driven as an operator would.

#include "controls.h"
#include "fakedialogs.h"
#include "link/packet.h"
#include "listcontrols.h"
#include "recordingsender.h"
#include "settingsfixture.h"
#include "station/station.h"

#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <array>
#include <type_traits>
#include <utility>

// Every window width the program offers, with the scale it gives.
inline constexpr std::array<std::pair<int, int>, 4> WidthsAndScales { { { 600, 58 }, { 800, 78 },
    { 1024, 100 }, { 1280, 125 } } };

template <typename Model, typename Window> struct DeviceWindowFixture
{
    explicit DeviceWindowFixture(int appWidth = 1024, int scale = 100, bool macroMode = true)
        : station(stationFor(settings, appWidth, macroMode))
        , model(makeModel())
        , window(scale, appWidth)
    {
        window.attach(model);
    }

    template <typename T = QWidget> T *control(const QString &name) const
    {
        return child<T>(window, name);
    }
    void click(const QString &name) const { press(window, name); }
    // The upper or right arrow when next, the lower or left one otherwise.
    void step(const QString &upDown, bool next) const
    {
        const bool vertical = window.template findChild<QWidget *>(upDown + "Up") != nullptr;
        const char *arrow = vertical ? (next ? "Up" : "Down") : (next ? "Right" : "Left");
        click(upDown + QLatin1String(arrow));
    }
    void clickItem(const QString &listName, int row) const
    {
        ClickRow(control<QListWidget>(listName), row);
    }
    // Holds the row down while the window's timer fires this many times.
    void holdItem(const QString &listName, int row, int ticks) const
    {
        HoldRow(control<QListWidget>(listName), row, [this, ticks] { tick(ticks); });
    }
    // The window's timer firing, as it does every 100 ms while the window shows.
    void tick(int ticks) const
    {
        auto *timer = control<QTimer>(QStringLiteral("Timer1"));
        for (int i = 0; i < ticks; ++i)
            QMetaObject::invokeMethod(timer, "timeout");
    }
    bool visible(const QString &name) const { return control(name)->isVisible(); }
    // A reply from the unit the window is configuring.
    void reply(uint8_t cmd, const QByteArray &data = {})
    {
        model.HandlePacket(TNetPacket { cmd, 0, model.DeviceAddress(), 0, data });
    }

    SettingsFixture settings;
    Station station;
    RecordingSender sender;
    FakeDialogs dialogs;
    Model model;
    Window window;

private:
    static Station stationFor(const SettingsFixture &file, int appWidth, bool macroMode)
    {
        Station made;
        made.IniFileName = file.path();
        made.AppWidth = appWidth;
        made.MacroMode = macroMode;
        return made;
    }
    Model makeModel()
    {
        if constexpr (std::is_constructible_v<Model, Station &, RecordingSender &, FakeDialogs &>)
            return Model(station, sender, dialogs);
        else
            return Model(sender, dialogs);
    }
};
