#pragma once

// The antenna-switch configuration without its window: the working copy of one switch unit's
// antenna table (basic: one antenna per band; advanced: one per radio, band and macro), the
// exchange with that unit shown on a lamp, the replies logged, and the unit's antenna names.

#include "config/holdcountdown.h"
#include "config/replylog.h"
#include "link/packet.h"
#include "link/packetsender.h"
#include "station/step.h"
#include "station/types.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>

struct Station;
class IDialogs;

class SwitchConfig : public IPacketReceiver
{
public:
    static constexpr int UnitCount = 5; // unit 5 is the RX switch
    static constexpr int LedTimeoutTicks = 300;
    static constexpr int PingPeriodTicks = 24; // a keep-alive every 25th tick

    SwitchConfig(Station &station, IPacketSender &sender, IDialogs &dialogs);

    // Called after every operation and every handled packet, so the window redraws.
    std::function<void()> Changed;

    uint8_t DeviceAddress() const;
    // "RX" for unit 5, else the unit number.
    QString UnitText() const;

    // --- operations -----------------------------------------------------------------------
    // Chosen by the setup menu before it shows the window: resets the selection and reads
    // the unit's data of that mode.
    void SetConfigMode(TConfigMode mode);
    void FormShow();
    void udUnitIdClick(TStep step);
    // List indexes: 0 for the first item, -1 for no selection.
    void lbRadioSelectionChange(int index);
    void udRadioClick(TStep step);
    void lbBandsSelectionChange(int index);
    void lbBandsClick(int index);
    void udBandsClick(TStep step);
    void lbMacrosClick(int index);
    void udMacrosClick(TStep step);
    void btnAntennaMouseDown();
    void btnAntennaClick(int antenna);
    void btnSaveClick();
    void btnReloadClick();
    void btnDefaultsClick();
    void btnCopyClick();
    void btnClearMacrosClick();
    // The window's 100 ms timer, running only while the window is shown.
    void tick();

    void HandlePacket(const TNetPacket &packet) override;

    // --- state ------------------------------------------------------------------------------
    int SelUnit = 1;
    int SelRadio = 1;
    int SelBand = 1;
    int SelMacro = 1;
    TConfigMode ConfigMode = cmBasic;
    // The list selections the window shows (-1: none).
    int RadioIndex = 0;
    int BandIndex = 0;
    int MacroIndex = 0;
    std::array<QString, MacroItemCount> MacroItems;
    std::array<QString, AntennaCount + 1> AntennaCaptions; // index 1..8
    int HighlightedAntenna = 0; // 0: none
    // [radio 1..4][band 1..12][macro 1..8]: 0 no antenna, 1..8 the antenna.
    std::array<std::array<std::array<int, MacroItemCount + 1>, BandCount + 1>, RadioCount + 1>
        AntennaTable {};
    int LedState = 0;
    int LedTimeout = 0;
    int PingTicks = 0;
    HoldCountdown Hold;
    ReplyLog RxMemo;

    // Colour of the lamp step as $BBGGRR.
    uint32_t LedColor() const;

private:
    void SetLedState(int step);
    void LoadAntennaNames();
    void FillMacroList();
    void ShowSelection();
    void RequestAdvanced();
    void Reload();
    void SaveAdvanced();
    void RenameAntenna(int antenna);
    void BasicDataReceived(const TNetPacket &packet);
    void AdvancedDataReceived(const TNetPacket &packet);
    // The entry of the current selection, or nothing when radio, band or macro is out of range.
    int *SelectedEntry();
    bool SelectionHasRadioAndBand() const;
    void send(const DeviceCommand &command);
    void changed();

    Station &m_station;
    IPacketSender &m_sender;
    IDialogs &m_dialogs;
};
