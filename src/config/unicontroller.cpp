/*
 * Holds one universal controller's channel settings and lamp colours and turns operator actions
 * into packets. Button and list methods edit Channels or ControllerUnit, send through m_sender
 * where the device must hear, then call changed so the window redraws. Load only sends a request.
 * The reply arrives through HandlePacket, which fills Channels through ChannelDataReceived, while
 * acknowledgements and link-state packets set the lamp colours.
 */
#include "config/unicontroller.h"

#include "config/configmessages.h"
#include "link/commands.h"
#include "station/dialogs.h"
#include "station/looks.h"

namespace {

// Indices into LampStepColors for SetLedState.
constexpr int LedOff = 0;
constexpr int LedAnswered = 3;

bool IsChannel(int channel)
{
    return channel >= 1 && channel <= ChannelCount;
}

bool IsChannelType(int type)
{
    return type >= 0 && type < ChannelTypeCount;
}

} // namespace

UniController::UniController(IPacketSender &sender, IDialogs &dialogs)
    : LinkColor(ColorRed)
    , DeviceColor(ColorRed)
    , m_sender(sender)
    , m_dialogs(dialogs)
{
    // Every channel starts as "None" with its unit box hidden and the number 1 in it.
    for (int c = 1; c <= ChannelCount; ++c)
        Channels[c].Unit = 1;
}

uint8_t UniController::DeviceAddress() const
{
    // The address follows ControllerUnit, so it changes with every btnAddressClick.
    return ::DeviceAddress(UniControllerBase, ControllerUnit);
}

void UniController::changed()
{
    // Changed is empty before attach and after the window's destructor clears it.
    if (Changed)
        Changed();
}

void UniController::SetLedState(int step)
{
    DeviceColor = LampStepColors[step];
}

// --- unit and channels --------------------------------------------------------------------------

void UniController::btnAddressClick()
{
    // Cycles through 1..UnitCount: unit 7 gives 7 % 7 + 1 = 1, and unit 3 gives 4. The device lamp
    // goes to its off colour, and a keep-alive goes to the new address at once.
    ControllerUnit = ControllerUnit % UnitCount + 1;
    SetLedState(LedOff);
    m_sender.SendPacket(KeepAliveCommand(UniControllerBase, ControllerUnit));
    changed();
}

void UniController::btnChannelClick(int channel)
{
    if (!IsChannel(channel))
        return;
    ShownChannel = channel;
    changed();
}

void UniController::TypeChange(int channel)
{
    // Expects a checked channel and a Type in 0..6, because ChannelMaxUnit is indexed without a
    // check. A type with units starts again at unit 1; None hides the unit box and holds 0.
    TChannel &ch = Channels[channel];
    ch.UnitVisible = ChannelMaxUnit[ch.Type] != 0;
    ch.Unit = ch.UnitVisible ? 1 : 0;
}

void UniController::lbControllerSelectionChange(int channel, int type)
{
    // An unchanged type returns before TypeChange, so its unit number is kept.
    if (!IsChannel(channel) || !IsChannelType(type) || Channels[channel].Type == type)
        return;
    Channels[channel].Type = type;
    TypeChange(channel);
    changed();
}

void UniController::lbControllerClick(int channel)
{
    if (!IsChannel(channel))
        return;
    TypeChange(channel);
    changed();
}

void UniController::udControllerClick(int channel, TStep step)
{
    if (!IsChannel(channel))
        return;
    // TypeChange then runs again even when the step leaves the type where it was.
    lbControllerSelectionChange(channel, StepIndex(Channels[channel].Type, ChannelTypeCount, step));
    TypeChange(channel);
    changed();
}

void UniController::udAddrClick(int channel, TStep step)
{
    if (!IsChannel(channel))
        return;
    TChannel &ch = Channels[channel];
    // Up stops at the type's ChannelMaxUnit, so 6 stays 6, and Down stops at 1. With None (maximum
    // 0) Up never raises the unit, and a unit of 0 stays 0.
    if (step == TStep::Up && ch.Unit < ChannelMaxUnit[ch.Type])
        ++ch.Unit;
    else if (step == TStep::Down && ch.Unit > 1)
        --ch.Unit;
    changed();
}

void UniController::SetUnit(int channel, int unit)
{
    if (!IsChannel(channel))
        return;
    // Stored unchecked; the window's spin box keeps the number in 0..255.
    Channels[channel].Unit = unit;
    changed();
}

// --- load and save
// --------------------------------------------------------------------------------

void UniController::btnLoadClick()
{
    // The answer is handled by HandlePacket inside the wait.
    m_sender.SendPacket(RequestChannelConfigCommand(ControllerUnit));
}

void UniController::btnSaveClick()
{
    std::array<TChannelSetting, ChannelCount> channels {};
    // Channel c goes to slot c - 1 of the 0-based array the command takes.
    for (int c = 1; c <= ChannelCount; ++c)
        channels[c - 1] = { Channels[c].Type, Channels[c].Unit };
    m_sender.SendPacket(ChannelConfigCommand(ControllerUnit, channels));
}

// --- packets
// ----------------------------------------------------------------------------------------

void UniController::HandlePacket(const TNetPacket &packet)
{
    // Link state is taken from any source; only the handling below is limited to this controller's
    // address.
    if (packet.Cmd == CmdLinkState)
        ShowNetworkState(packet);
    if (packet.Source != DeviceAddress() || packet.Cmd < CmdChannelConfigData)
        return;
    switch (packet.Cmd) {
    case CmdChannelConfigData:
        ChannelDataReceived(packet);
        break;
    case CmdChannelConfigStored:
        m_dialogs.ShowNotice(ConfigMessages::ChannelConfigurationUpdated);
        break;
    case CmdUniAck:
    case CmdDefaultsLoaded:
        SetLedState(LedAnswered);
        break;
    // Other commands return without calling changed.
    default:
        return;
    }
    changed();
}

void UniController::ShowNetworkState(const TNetPacket &packet)
{
    // The first byte indexes LinkStateColors, so values above lsConnected are dropped.
    if (packet.Data.size() < LinkStateLength || packet.byte(0) > lsConnected)
        return;
    LinkColor = LinkStateColors[packet.byte(0)];
    changed();
}

void UniController::ChannelDataReceived(const TNetPacket &packet)
{
    // A shorter reply cannot say all four channels: it is not taken for any of them.
    if (packet.Data.size() < ChannelConfigLength)
        return;
    for (int c = 1; c <= ChannelCount; ++c) {
        // Bytes 0..3 hold the types and bytes 4..7 the units: channel 2 reads its type from byte 1
        // and its unit from byte 5. An unknown type skips only that channel.
        const int type = packet.byte(c - 1);
        if (!IsChannelType(type))
            continue;
        lbControllerSelectionChange(c, type);
        // Set after lbControllerSelectionChange, whose TypeChange would otherwise leave 1 or 0 in
        // place of the received number.
        Channels[c].Unit = packet.byte(c + ChannelCount - 1);
        Channels[c].UnitVisible = type != 0;
    }
}
