#pragma once

// The main window: radios, bands, antennas, relays, presets and controller panels.

#include "station/looks.h"
#include "station/types.h"

#include <QList>
#include <QWidget>

#include <array>
#include <memory>

struct Station;
struct TDisplayRefresh;
class ControllerPanels;
class ControllerPanelWidgets;
class IDialogs;
class IMainView;
class IPacketReceiver;
class IPacketSender;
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
    explicit TfmMain(Station &station, QWidget *parent = nullptr);
    ~TfmMain() override;

    // The device link every command of this window goes out through.
    void setLink(IPacketSender &link) { m_link = &link; }

    void setDialogs(IDialogs *dialogs) { m_dialogs = dialogs; }
    void setSetupMenu(QDialog *menu) { m_setupMenu = menu; }

    // Shows the setup menu modally, then reads the settings again and redraws.
    void BtnSetupClick();
    // Redraws everything that the settings give: captions, visibility, group captions.
    void ShowSettings();

    // The controller panels' logic; their commands go out through the link once one is set.
    ControllerPanels &controllerPanels() { return *m_panels; }
    ControllerPanelWidgets &controllerPanelWidgets() { return *m_panelWidgets; }
    // Shows the full redraw of the current radio (RefreshDisplay in station/display.h).
    void applyDisplay(const TDisplayRefresh &refresh);

    // The dispatcher of every packet the link receives.
    IPacketReceiver &packetReceiver();
    // The configuration models that see every packet after the dispatcher, in this order.
    void setForwardTargets(const QList<IPacketReceiver *> &targets);
    // The operator dialogs, usable by models made before the dialog windows exist.
    IDialogs &dialogsProxy() { return *m_dialogsProxy; }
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

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createControls();
    void createTopStrip();
    void createAntennaGroups();
    void createSidePanels();
    void createBottomRow();
    QGroupBox *createGroup(const QString &caption);
    PanelButton *createButton(QWidget *parent, const QString &caption, int tag);
    void layOut();
    void place(QWidget *widget, int left, int top, int width, int height) const;
    void placeButtonGrid(const std::array<PanelButton *, AntennaCount + 1> &buttons) const;
    void resetLooks();
    void style(PanelButton *button, TGradient gradient) const;
    void showRadioButtons();
    void reportSaveFailure(const QString &error);
    void createControllerPanels();
    // The station core behind the buttons and the 60 ms tick; selects radio 1.
    void createActions();
    void connectButtons();
    // After a settings load: what ShowSettings draws, the monitor button, the full redraw.
    void redrawSettings();
    friend class MainWindowView;

    Station &m_station;
    IPacketSender *m_link = nullptr;
    IDialogs *m_dialogs = nullptr;
    QDialog *m_setupMenu = nullptr;
    std::unique_ptr<IPacketSender> m_linkSender; // forwards to m_link
    std::unique_ptr<ControllerPanels> m_panels;
    std::unique_ptr<ControllerPanelWidgets> m_panelWidgets;
    std::unique_ptr<IDialogs> m_dialogsProxy; // forwards to m_dialogs
    std::unique_ptr<IMainView> m_view;
    std::unique_ptr<StationCore> m_core;
    TfmPresent *m_presence = nullptr;
};
