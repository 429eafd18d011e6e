// Feeds arbitrary bytes, split into arbitrary deliveries, through the link's receive path: the
// byte filter, the line assembler, the keep-alive answer, the frame decoder and the reply rule.

#include "link/devicelink.h"
#include "link/eventpump.h"
#include "link/frame.h"
#include "link/packet.h"
#include "link/transport.h"

#include <cstddef>
#include <cstdint>

namespace {

class NoPort : public ISerialTransport
{
public:
    bool open(const QString &, int) override { return false; }
    void close() override { }
    bool isOpen() const override { return false; }
    void setBaudRate(int) override { }
    void write(const QByteArray &) override { }
    QStringList availablePorts() override { return {}; }
    void stopWatchingPorts() override { }
    void setDataHandler(DataHandler) override { }
};

class NoSettings : public ILinkSettings
{
public:
    bool SaveUsbPort(const QString &) override { return true; }
    bool SaveLegacy(bool) override { return true; }
    QString errorString() const override { return {}; }
};

class NoEvents : public IEventPump
{
public:
    void pumpEvents() override { }
};

// No packet can carry more data than the longest line kept holds.
class Checker : public IPacketReceiver
{
public:
    void HandlePacket(const TNetPacket &packet) override
    {
        if (packet.Data.size() > (LineAssembler::MaxLineLength - 13) / 2 + 1)
            __builtin_trap();
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    NoPort port;
    NoEvents events;
    NoSettings settings;
    Checker checker;
    DeviceLink link(port, events, settings, [] { return true; });
    link.setReceiver(&checker);

    // The first byte of each piece gives the length of the delivery that follows it.
    size_t at = 0;
    while (at < size) {
        const size_t length = std::min<size_t>(data[at] + 1, size - at - 1);
        ++at;
        const QByteArray delivery(
            reinterpret_cast<const char *>(data + at), static_cast<qsizetype>(length));
        link.SerialRxData(delivery);
        DecodeFrame(delivery);
        at += length;
    }
    if (link.linkState() != lsDisconnected && link.linkState() != lsConnected)
        __builtin_trap();
    return 0;
}
