#pragma once

// The main window: radios, bands, antennas, relays, presets and controller panels.

#include "station/looks.h"
#include "station/types.h"

#include <QWidget>

#include <array>
#include <memory>

struct Station;
struct TDisplayRefresh;
class ControllerPanels;
class ControllerPanelWidgets;
class IMainView;
class Lamp;
class PanelButton;
class QDialog;
class QGroupBox;
class QFrame;
class StationCore;
class TfmPresent;

class TfmMain : public QWidget
{
    Q_OBJECT
public:
    // The station has had its start-up load (LoadStartupSettings): the window is laid out at
    // its scale and the controller panels' buttons are made.
    TfmMain(Station &station, ControllerPanels &panels, QWidget *parent = nullptr);
    ~TfmMain() override;

    // What the station core asks of this window.
    IMainView &view() { return *m_view; }
    // Hands every button and the 60 ms tick to the core.
    void attach(StationCore &core);
    void setSetupMenu(QDialog *menu) { m_setupMenu = menu; }

    // Shows the setup menu modally, then has the core read the settings again and redraw.
    void BtnSetupClick();
    // Redraws everything that the settings give: captions, visibility, group captions.
    void ShowSettings();

    // The controller panels' logic behind the panels' buttons.
    ControllerPanels &controllerPanels() { return m_panels; }
    ControllerPanelWidgets &controllerPanelWidgets() { return *m_panelWidgets; }
    // Shows the full redraw of the current radio (RefreshDisplay in station/display.h).
    void applyDisplay(const TDisplayRefresh &refresh);

    // The device-presence window, repainted once per poll cycle.
    void setPresenceWindow(TfmPresent *window) { m_presence = window; }

    // Controls, named as the operations know them; index 0 of each array is unused.
    QFrame *TopPanel = nullptr; // the strip across the top that holds the controls below
    Lamp *ledComm = nullptr;
    PanelButton *btnSetup = nullptr;
    PanelButton *btnMultiSelect = nullptr;
    PanelButton *btnAuto = nullptr;
    PanelButton *btnPresets = nullptr;
    std::array<PanelButton *, RadioCount + 1> RadioButtons {};
    std::array<PanelButton *, BandCount + 1> BandButtons {};
    QGroupBox *gbAntennas = nullptr;
    QGroupBox *gbAntennas2 = nullptr;
    std::array<std::array<PanelButton *, AntennaCount + 1>, 3> AntButtons {};
    QGroupBox *RxPanel = nullptr;
    std::array<PanelButton *, AntennaCount + 1> RxButtons {};
    QGroupBox *PresetPanel = nullptr;
    std::array<PanelButton *, AntennaCount + 1> PresetButtons {};
    QGroupBox *TQ2Panel = nullptr;
    QGroupBox *TQ3Panel = nullptr;
    QGroupBox *FourSquarePanel = nullptr;
    QGroupBox *SalPanel = nullptr;
    QGroupBox *VGFourSquarePanel = nullptr;
    QGroupBox *VGTQ2Panel = nullptr;
    QGroupBox *DVPanel = nullptr;
    QFrame *SwitchLedPanel = nullptr;
    std::array<Lamp *, AntennaCount + 1> AntLeds {};
    QFrame *RelayLedPanel = nullptr;
    std::array<Lamp *, RelayCount + 1> RelayLeds {};
    PanelButton *btnSwitchAddr = nullptr;
    PanelButton *btnRelayAddr = nullptr;

    // Column places after scaling, where the panels of the middle and right columns go.
    int AntGroupTop = 0;
    int LoopPanelLeft = 0;
    int FourSquareLeft = 0;

signals:
    // The window has closed; what it keeps across runs is saved by whoever ends the program.
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createControls();
    void createTopStrip();
    void createAntennaGroups();
    void createSidePanels();
    void createBottomRow();
    QGroupBox *createGroup();
    void captionGroups();
    PanelButton *createButton(QWidget *parent, const QString &caption, int tag);
    void layOut();
    void place(QWidget *widget, int left, int top, int width, int height) const;
    void placeButtonGrid(const std::array<PanelButton *, AntennaCount + 1> &buttons) const;
    void resetLooks();
    void style(PanelButton *button, TGradient gradient) const;
    void showRadioButtons();
    void createControllerPanels();
    std::unique_ptr<IMainView> createView();
    void connectButtons();
    friend class MainWindowView;

    Station &m_station;
    ControllerPanels &m_panels;
    QDialog *m_setupMenu = nullptr;
    std::unique_ptr<ControllerPanelWidgets> m_panelWidgets;
    std::unique_ptr<IMainView> m_view;
    StationCore *m_core = nullptr;
    TfmPresent *m_presence = nullptr;
};
