#pragma once

// The buttons and TX lamps of the seven controller panels, inside the main window's group
// boxes. They show what ControllerPanels says and hand every click to it. A panel's controls
// are made the first time its box is about to show, or asked for: most stations have one
// controller or none, and the main window shows sooner without some fifty buttons it would not
// paint.

#include "station/types.h"

#include <array>
#include <vector>

struct Station;
class ControllerPanels;
class Lamp;
class PanelButton;
class QGroupBox;

class ControllerPanelWidgets
{
public:
    // One group box per panel type (ctVadaruVuva to ctDualVerticals; index 0 unused).
    using Boxes = std::array<QGroupBox *, ctDualVerticals + 1>;

    // Laid out at the station's scale; styled for its width as it is at each paint.
    ControllerPanelWidgets(ControllerPanels &panels, const Boxes &boxes, const Station &station);

    PanelButton *button(int panelType, int index);

    // Before the box shows: makes its panel's controls if they are not made yet.
    void aboutToShow(const QGroupBox *box);
    // Paints one panel from its looks, once its controls are made.
    void paint(int panelType);
    // Every panel again, as after a change of the window width.
    void paintAll();

private:
    void create(int panelType);
    // Creates the panel's controls and paints them, the first time only.
    void ensureMade(int panelType);

    ControllerPanels &m_panels;
    Boxes m_boxes;
    const Station &m_station;
    std::array<std::vector<PanelButton *>, ctDualVerticals + 1> m_buttons;
    std::array<Lamp *, ctDualVerticals + 1> m_txLamps {};
    std::array<bool, ctDualVerticals + 1> m_made {};
};
