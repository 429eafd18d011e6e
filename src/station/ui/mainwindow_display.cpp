// The main window's full redraw and its controller panels.

#include "station/controllerpanels.h"
#include "station/display.h"
#include "station/station.h"
#include "station/ui/controllerpanelwidgets.h"
#include "station/ui/mainwindow.h"
#include "widgets/panelbutton.h"
#include "widgets/styling.h"

#include <QGroupBox>

void TfmMain::createControllerPanels()
{
    // Only the controller group boxes are handed over; RxPanel, PresetPanel and the antenna groups
    // stay with this window.
    ControllerPanelWidgets::Boxes boxes {};
    boxes[ctVadaruVuva] = SalPanel;
    boxes[ctQZFourSquare] = FourSquarePanel;
    boxes[ctQZKelvane] = TQ3Panel;
    boxes[ctQZKelvaneII] = TQ2Panel;
    boxes[ctOrriselFourSquare] = VGFourSquarePanel;
    boxes[ctOrriselStack2] = VGTQ2Panel;
    boxes[ctDualVerticals] = DVPanel;
    m_panelWidgets = std::make_unique<ControllerPanelWidgets>(m_panels, boxes, m_station);
}

void TfmMain::applyDisplay(const TDisplayRefresh &refresh)
{
    // Group 0 means there is no radio to redraw, so nothing changes.
    if (refresh.Group == 0)
        return;
    // The order must match TMainPanel's values, since panel() indexes this array by the enum's
    // integer value.
    const std::array<QGroupBox *, MainPanelCount> panels { TQ2Panel, TQ3Panel, FourSquarePanel,
        SalPanel, RxPanel, VGFourSquarePanel, VGTQ2Panel, DVPanel, PresetPanel, gbAntennas2 };
    const auto panel = [&panels](TMainPanel which) { return panels[static_cast<int>(which)]; };

    // Only the refreshed group's buttons are reset to grey, so the other group keeps its colours.
    for (int antenna = 1; antenna <= AntennaCount; ++antenna)
        style(AntButtons[refresh.Group][antenna], GradientGrey);
    for (int group = 1; group <= 2; ++group) {
        for (int antenna = 1; antenna <= AntennaCount; ++antenna) {
            PanelButton *button = AntButtons[group][antenna];
            if (const auto &caption = refresh.Captions[group][antenna])
                button->setText(*caption);
            if (refresh.ButtonsShown)
                button->setVisible(IsShownCaption(button->text()));
        }
    }
    // MacroSelection 0b101 turns antennas 1 and 3 of the refreshed group orange, over the grey set
    // above.
    for (int antenna = 1; antenna <= AntennaCount; ++antenna)
        if (refresh.MacroSelection & (1 << (antenna - 1)))
            style(AntButtons[refresh.Group][antenna], GradientOrange2);

    // When PanelsRedrawn is false, the side panels keep their place, visibility and captions.
    if (!refresh.PanelsRedrawn)
        return;
    for (TMainPanel hidden : refresh.Hidden)
        panel(hidden)->hide();
    for (const TPanelPlace &place : refresh.Placed) {
        QGroupBox *placed = panel(place.Panel);
        // colRight goes to the right column (FourSquareLeft), and any other column to the middle
        // column (LoopPanelLeft).
        placed->move(place.Column == colRight ? FourSquareLeft : LoopPanelLeft, AntGroupTop);
        // aboutToShow runs before show, so the panel is up to date when it first appears.
        m_panelWidgets->aboutToShow(placed);
        placed->show();
    }
    for (const auto &[captioned, caption] : refresh.PanelCaptions)
        SetGroupCaption(panel(captioned), caption, m_station.AppWidth);
}
