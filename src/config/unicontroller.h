#pragma once

// The universal-controller configuration without its window: the four channels of one
// controller unit (a controller type and its unit number each), read with Load and written
// with Save, and the lamps of the serial link and of the exchange with the controller.

#include "link/packet.h"
#include "station/step.h"
#include "station/types.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>

class IDialogs;
class IPacketSender;

inline constexpr int ChannelCount = 4;
inline constexpr int ChannelTypeCount = 7;

// The channel types a universal controller knows; the index is the code it sends and takes.
inline const std::array<QString, ChannelTypeCount> ChannelTypeNames = {
    QStringLiteral("None"),
    QStringLiteral("QZ 4-Square"),
    QStringLiteral("QZ Kelvane"),
    QStringLiteral("QZ Kelvane II"),
    QStringLiteral("QZ Dual Verticals"),
    QStringLiteral("Orrisel 4-Square"),
    QStringLiteral("Orrisel-Stack-2"),
};
// The highest unit number per channel type; "None" has no unit.
inline constexpr std::array<int, ChannelTypeCount> ChannelMaxUnit = { 0, 6, 6, 6, 6, 6, 6 };

struct TChannel
{
    int Type = 0; // index into ChannelTypeNames
    int Unit = 0;
    bool UnitVisible = false;
};

class UniController : public IPacketReceiver
{
public:
    static constexpr int UnitCount = 7;

    UniController(IPacketSender &sender, IDialogs &dialogs);

    // Called after every operation and every handled packet, so the window redraws.
    std::function<void()> Changed;

    uint8_t DeviceAddress() const;

    // --- operations (channel c is 1..4) ---------------------------------------------------
    void btnAddressClick();
    void btnChannelClick(int channel);
    // The type list of a channel selects another item (the operator or a step).
    void lbControllerSelectionChange(int channel, int type);
    // A click on a type list, on the selected item or another one.
    void lbControllerClick(int channel);
    void udControllerClick(int channel, TStep step);
    // Up raises the unit number.
    void udAddrClick(int channel, TStep step);
    // The operator typed a unit number.
    void SetUnit(int channel, int unit);
    void btnLoadClick();
    void btnSaveClick();

    void HandlePacket(const TNetPacket &packet) override;

    // --- state ------------------------------------------------------------------------------
    int ControllerUnit = 1;
    int ShownChannel = 1;
    std::array<TChannel, ChannelCount + 1> Channels {}; // index 1..4
    uint32_t LinkColor; // $BBGGRR
    uint32_t DeviceColor;

private:
    void TypeChange(int channel);
    void ShowNetworkState(const TNetPacket &packet);
    void ChannelDataReceived(const TNetPacket &packet);
    void SetLedState(int step);
    void changed();

    IPacketSender &m_sender;
    IDialogs &m_dialogs;
};
