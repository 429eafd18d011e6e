#pragma once

// The main window's logic without the window: the dispatch of device reports and device
// presence, the 60 ms poll of the devices, and the operator's radio, band, Auto, antenna, RX,
// preset and relay-lamp operations. It changes the station and tells the view what to show.

#include "link/packet.h"
#include "station/mainview.h"
#include "station/types.h"

#include <QList>

#include <cstdint>

struct Station;
struct TRadioData;
struct TSwitchPicture;
class IPacketSender;
class IDialogs;
class ControllerPanels;

// Main ticks a reported band stays valid.
inline constexpr int BandTicks = 200;
// Main ticks a button must be held for a rename.
inline constexpr int HoldTicksArmed = 10;
// The antenna buttons of group 2 carry $200 + their mask.
inline constexpr int Group2Tag = 0x200;

class StationCore : public IPacketReceiver
{
public:
    StationCore(Station &station, IPacketSender &sender, IMainView &view, ControllerPanels &panels);

    // The dialogs the operator's operations and the error reports use. The core draws the main
    // window before the dialog windows exist; nothing asks the operator before this is called.
    void attach(IDialogs &dialogs) { m_dialogs = &dialogs; }

    // The configuration windows that see every packet after the dispatcher, in this order.
    void setForwardTargets(const QList<IPacketReceiver *> &targets) { m_forward = targets; }

    // --- reports --------------------------------------------------------------------------
    void ProcessPacket(const TNetPacket &packet);
    void HandlePacket(const TNetPacket &packet) override { ProcessPacket(packet); }

    // --- the 60 ms main tick ----------------------------------------------------------------
    void onMainTick();
    // The slot of the poll cycle that the last tick ran.
    int pollSlot() const { return m_pollSlot; }

    // --- radios, bands, Auto, switch monitor ---------------------------------------------------
    void SelectRadio(int radio);
    void RadioTap(int radio);
    void AutoTap();
    void BandTap(int band);
    void SwitchAddrTap();
    void ShowBand(int band);
    bool BandUsedByOtherRadio(int radio, int band) const;
    void ShowAutoButton();
    void ShowMonitorSwitch();
    void ShowAntennaNames(int sw);

    // --- antennas, RX antennas, presets, relay lamps ------------------------------------------
    void AntennaPress();
    void AntennaTap(int tag);
    void SendAntennaSelect(int radio);
    void MultiSelectTap();
    // A tap on an RX antenna button or a preset button (set RxAntenna or Preset).
    void RxAntennaTap(MainButton set, int number);
    void PresetsTap();
    void RelayAddrTap();
    void ShowRelayAddr();
    void ShowRelayLeds();
    void ShowSwitchState(int sw);
    void ShowRxAntenna();
    void ResetAntennaButtons(int group);

    // The full redraw, which also ends the current poll cycle's hold-off.
    void RefreshDisplay();

    // --- settings ---------------------------------------------------------------------------
    // At start-up: the settings load's redraw with switch 1, then radio 1 selected.
    void Start();
    // After the setup menu: reads the settings again, re-targets the current switch, redraws.
    void ReloadSettings();
    // Redraws everything the settings give: captions, visibility, monitor switch, names.
    void RedrawSettings();

private:
    // reports
    void ShowLinkState(const TNetPacket &packet);
    void HandleRadioBand(const TNetPacket &packet);
    void FollowBand(int radio, int band);
    void HandleSwitchState(const TNetPacket &packet);
    void HandleControllerStatus(const TNetPacket &packet);
    void HandleAutoStatus(const TNetPacket &packet);
    void HandleRelayState(const TNetPacket &packet);
    void Forward(const TNetPacket &packet);

    // poll
    void PollSlotWork(int slot);
    void PollSwitch(int radio);
    void PollBroadcast(int slot);
    void PollRelays(int radio);
    void SendNameText(int radio);
    void PresenceTimeouts();
    void BandTimeouts();

    // radios and antennas
    bool IsControlled(int radio) const;
    int RadioGroup(int radio) const;
    void ResetRadioButtons();
    void ResetBandButtons();
    void SelectionByTap(TRadioData &radio, uint8_t bit) const;
    bool RenameAntenna(int antenna);
    void PaintSwitchSingle(int sw, TSwitchPicture &picture);
    void PaintSwitchDual(int sw, TSwitchPicture &picture);
    void PaintConflicts(int group, int radio, uint16_t conflict, bool lamps, bool clearGroup,
        TSwitchPicture &picture);
    void PaintSelection(int group, uint16_t selected, bool lamps, TSwitchPicture &picture);
    void RestartPoll();

    Station &m_station;
    IPacketSender &m_sender;
    IMainView &m_view;
    IDialogs *m_dialogs;
    ControllerPanels &m_panels;
    QList<IPacketReceiver *> m_forward;
    LedStrip m_ledStrip = LedStrip::Antennas;
    bool m_presetPanelVisible = false;
    bool m_autoTrack = false; // the switch monitor follows the current radio's switch
    int m_pollSlot = 0;
    int m_namesShownFor = 0; // the switch whose antenna names the buttons show
};
