#pragma once

// The buttons and TX lamps of the seven controller panels, inside the main window's group
// boxes. They show what ControllerPanels says and hand every click to it.

#include "station/types.h"

#include <array>
#include <vector>

class ControllerPanels;
class Lamp;
class PanelButton;
class QGroupBox;

class ControllerPanelWidgets
{
public:
    // One group box per panel type (ctVadaruVuva to ctDualVerticals; index 0 unused).
    using Boxes = std::array<QGroupBox *, ctDualVerticals + 1>;

    ControllerPanelWidgets(
        ControllerPanels &panels, const Boxes &boxes, int appWidth, int scalePercent);

    PanelButton *button(int panelType, int index) const;
    Lamp *txLamp(int panelType) const;

    // Paints one panel from its looks.
    void paint(int panelType);

private:
    void create(int panelType);

    ControllerPanels &m_panels;
    Boxes m_boxes;
    int m_appWidth;
    int m_scalePercent;
    std::array<std::vector<PanelButton *>, ctDualVerticals + 1> m_buttons;
    std::array<Lamp *, ctDualVerticals + 1> m_txLamps {};
};
