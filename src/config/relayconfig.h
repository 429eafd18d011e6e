#pragma once

// The relay-driver configuration: which of the 16 relays of a relay driver are on. In Direct
// mode it edits the station's relay mask of each radio and antenna (settings file); in Macro
// mode the patterns of each radio, group and macro that the relay driver keeps itself, and the
// frequency limits of its eight segments. It also names the relays of each unit, keeps a lamp
// of whether the unit answers, and logs the unit's replies.

#include "config/holdcountdown.h"
#include "config/replylog.h"
#include "link/packet.h"
#include "station/step.h"
#include "station/types.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

struct Station;
class IDialogs;
class IPacketSender;
struct DeviceCommand;

inline constexpr int RelayGroupCount = 22; // the twelve bands, RX antennas, presets, 8 segments
inline constexpr int FirstSegmentGroup = 15;
inline constexpr int SegmentCount = 8;
inline constexpr int RelayUnitCount = 5; // unit 5 is the RX relay driver
inline constexpr int RelayLampTimeout = 300; // ticks without a reply before the lamp turns red
inline constexpr int RelayPingInterval = 24; // ticks from one keep-alive to the next

inline constexpr bool IsRelayGroup(int group)
{
    return group >= 1 && group <= RelayGroupCount;
}
inline constexpr bool IsSegmentGroup(int group)
{
    return group >= FirstSegmentGroup && group <= RelayGroupCount;
}
inline constexpr bool IsRelay(int relay)
{
    return relay >= 1 && relay <= RelayCount;
}

// How a relay button shows: off, on as the table holds it, or on since the operator's press.
enum class RelayLook { Off, On, JustSwitchedOn };

// The 22 entries of the group list.
QString RelayGroupEntry(int group);

class RelayConfig : public IPacketReceiver
{
public:
    // Runs the creation steps: in Macro mode radio 1, group 1 is requested from unit 1.
    RelayConfig(Station &station, IPacketSender &sender, IDialogs &dialogs);

    // Called whenever a packet from the own unit changed what the window shows.
    void setChangeListener(std::function<void()> listener) { m_changed = std::move(listener); }

    bool macroMode() const;
    uint8_t DeviceAddress() const;
    // "1" to "4", or "RX" for unit 5.
    QString UnitCaption() const;
    // The relay mask of a radio, group and macro (antenna in Direct mode); 0 outside the table.
    uint16_t relayMask(int radio, int group, int macro) const;

    // --- operator events --------------------------------------------------------------------
    void FormShow();
    void lbRadioClick(int index);
    void lbBandsClick(int index);
    void lbMacrosClick(int index);
    void udAddrClick(TStep step);
    // Mouse down on a relay button, then its click on release: a toggle, or after a hold a
    // rename.
    void btnRelayMouseDown();
    void btnRelayClick(int relay);
    void RenameRelay(int relay);
    void btnSaveClick();
    void btnReloadClick();
    void btnResetAllClick();
    void edLowerClick();
    void edUpperClick();
    void btnLoadSegClick();
    void btnSaveSegClick();
    // The 100 ms timer, while the window is visible.
    void tick();

    void HandlePacket(const TNetPacket &packet) override;

    // --- what the window draws -----------------------------------------------------------------
    int32_t SelRadio = 1;
    int32_t SelGroup = 1;
    int32_t SelMacro = 1;
    int32_t SelUnit = 1;
    int32_t LedState = 0;
    int32_t LedTimeout = 0;
    uint32_t LedColor = 0x0000FF;
    int32_t PingTicks = 0;
    HoldCountdown Hold;
    std::array<RelayLook, RelayCount + 1> RelayLooks {}; // index 1..16
    std::array<QString, RelayCount + 1> RelayNames {}; // index 1..16
    std::array<QString, MacroItemCount + 1> MacroList {}; // index 1..8
    ReplyLog RxMemo;

    // Segment limits in kHz of segments 1..8 (group - 14), and the text of the two limit boxes.
    std::array<uint16_t, SegmentCount + 1> LowerLimits {};
    std::array<uint16_t, SegmentCount + 1> UpperLimits {};
    bool SegmentsLoaded = false;
    QString LowerText;
    QString UpperText;

private:
    using MacroMasks = std::array<uint16_t, MacroItemCount + 1>; // index 1..8
    using RadioGroups = std::array<MacroMasks, RelayGroupCount + 1>; // index 1..22

    void FormCreate();
    void FillMacroList();
    void ShowRelays();
    void ClearRelayButtons();
    void LoadRelays();
    void LoadRelayNames();
    void RequestRelays();
    void RelayDataReceived(const TNetPacket &packet);
    void SetLedState(int step);
    void SegmentLimitsReceived(const TNetPacket &packet);
    void ShowSegmentLimits();
    // Asks for a new limit of the chosen segment; the box takes the entry, the table only a
    // limit of 0..65535.
    void EnterLimit(QString &text, std::array<uint16_t, SegmentCount + 1> &limits,
        const QString &invalidMessage);
    uint16_t *mask(int radio, int group, int macro);
    void send(const DeviceCommand &command);
    void changed();

    Station &m_station;
    IPacketSender &m_sender;
    IDialogs &m_dialogs;
    std::function<void()> m_changed;
    // RelayTable[radio 1..4][group 1..22][macro 1..8]: a mask, bit k-1 for relay k.
    std::array<RadioGroups, RadioCount + 1> RelayTable {};
};

// A segment limit as typed: a whole number of kHz from 0 to 65535, else nothing.
std::optional<uint16_t> ParseSegmentLimit(const QString &text);
