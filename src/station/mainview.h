#pragma once

// What the station core asks of the main window. The core decides every look, lamp colour and
// caption; the window only applies them (and skips what did not change).

#include "station/display.h"
#include "station/looks.h"

#include <QString>

#include <cstdint>

enum class MainButton {
    Radio, // index 1..4
    Auto,
    Band, // index 1..12
    Antenna1, // group 1, index 1..8
    Antenna2, // group 2, index 1..8
    RxAntenna, // index 1..8
    Preset, // index 1..8
    MultiSelect,
    Presets,
    SwitchAddr,
    RelayAddr,
};

enum class MainLamp {
    Antenna, // index 1..8
    Relay, // index 1..16
    Link,
};

// The strip of lamps in the bottom row.
enum class LedStrip { Antennas, Relays };

class IMainView
{
public:
    virtual ~IMainView() = default;

    virtual void SetLook(MainButton button, int index, const TGradient &look) = 0;
    virtual void SetCaption(MainButton button, int index, const QString &caption) = 0;
    virtual void SetLamp(MainLamp lamp, int index, uint32_t colour) = 0;
    // Antenna a of both groups gets the name as caption; a non-empty name also decides
    // whether the buttons are shown (hidden when it begins with "/").
    virtual void ShowAntennaName(int antenna, const QString &name) = 0;
    virtual void ShowLedStrip(LedStrip strip) = 0;
    virtual void ShowPresetPanel(bool visible) = 0;

    // Applies the full redraw of the current radio (captions, group looks, panels).
    virtual void ShowRefresh(const TDisplayRefresh &refresh) = 0;
    // The device-presence window's lamps.
    virtual void ShowPresence() = 0;
    // Captions and visibility that the settings give: radio buttons, group captions, RX
    // antenna and preset buttons, the relay address.
    virtual void ShowSettings() = 0;
};
