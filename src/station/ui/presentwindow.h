#pragma once

#include "station/types.h"
#include "widgets/designwindow.h"

#include <array>
#include <span>

class Lamp;
class QGroupBox;
class QPushButton;
struct Station;

// Which devices have reported lately: a lamp per unit for ten device kinds and one for the
// loop. The lamps change only when the main tick calls ShowPresence, so opening the window
// shows the last poll cycle's state.
class TfmPresent : public DesignWindow
{
    Q_OBJECT
public:
    explicit TfmPresent(Station &station, QWidget *parent = nullptr);

    // Repaints every lamp from the station's presence flags.
    void ShowPresence();

    void reject() override;

private:
    using TPresentLeds = std::array<Lamp *, 5>; // index 1..4

    QGroupBox *addGroup(const QString &caption, int row, int column);
    TPresentLeds addLeds(const QString &caption, const QString &prefix, int row, int column);
    // Lamp i shows present[i]; the switches have flags beyond unit 4 that no lamp shows.
    void ShowGroup(std::span<const bool> present, const TPresentLeds &leds);

    Station &m_station;
    TPresentLeds TQ2Leds {};
    TPresentLeds TQ3Leds {};
    TPresentLeds FourSquareLeds {};
    TPresentLeds HR8Leds {};
    TPresentLeds LN8Leds {};
    TPresentLeds KV8Leds {};
    TPresentLeds TQ28Leds {};
    TPresentLeds GFZ8Leds {};
    TPresentLeds SwitchLeds {};
    TPresentLeds JW16Leds {};
    Lamp *ledSAL = nullptr;
    QPushButton *btnClose = nullptr;
};
