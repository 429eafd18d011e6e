/*
 * Models a universal controller that answers only its own address: a keep-alive gets an
 * acknowledgement, a config request returns the stored channel bytes, and a config write of full
 * length replaces them.
 */
#include "unicontrollerdevice.h"

#include "deviceframes.h"
#include "link/commands.h"

QList<QByteArray> UniControllerDevice::answer(const DeviceCommand &command)
{
    const uint8_t self = DeviceAddress(UniControllerBase, m_unit);
    if (command.Address != self)
        return {};
    switch (command.Cmd) {
    case CmdKeepAlive:
        return { ReportFrame(CmdUniAck, self) };
    case CmdRequestChannelConfig:
        return { ReportFrame(CmdChannelConfigData, self, m_channels) };
    case CmdChannelConfig:
        if (command.Data.size() < ChannelConfigLength)
            return {};
        m_channels = command.Data.left(ChannelConfigLength);
        return { ReportFrame(CmdChannelConfigStored, self) };
    default:
        return {};
    }
}
