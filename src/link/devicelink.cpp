/*
 * Runs the single serial link. Received bytes are gathered into lines: a keep-alive answer
 * refreshes the link time-out and marks the link connected, and any other line that decodes as a
 * frame clears a matching awaited reply and goes to the receiver. SendPacket writes a frame and,
 * when a reply is due, repeats it and pumps events until the reply arrives, the tries run out or
 * the link closes. onLinkTick drives the per-try wait, the link time-out and the keep-alive
 * interval, and skipQuietTicks advances the last two in bulk.
 */
#include "link/devicelink.h"

#include "link/eventpump.h"
#include "link/frame.h"
#include "link/transport.h"

namespace {

const QByteArray KeepAliveLine = QByteArrayLiteral("[LINK]\r");
const QByteArray KeepAliveAnswer = QByteArrayLiteral("[LINKOK]");
// Link-state changes reach the receiver as a packet carrying this code.
constexpr uint8_t LinkStateCmd = 0x01;

} // namespace

DeviceLink::DeviceLink(ISerialTransport &transport, IEventPump &pump, ILinkSettings &settings,
    std::function<bool()> programRunning)
    : m_transport(transport)
    , m_pump(pump)
    , m_settings(settings)
    , m_programRunning(std::move(programRunning))
{
    m_transport.setDataHandler([this](const QByteArray &bytes) { SerialRxData(bytes); });
}

void DeviceLink::setStateObserver(std::function<void(TLinkState)> observer)
{
    m_stateObserver = std::move(observer);
}

void DeviceLink::setWaitObserver(std::function<void()> observer)
{
    m_waitObserver = std::move(observer);
}

void DeviceLink::waitChanged()
{
    if (m_waitObserver)
        m_waitObserver();
}

bool DeviceLink::SendPacket(const DeviceCommand &command)
{
    try {
        const QByteArray frame = BuildFrame(command);
        if (command.Address == BroadcastAddress || command.Reply == NoReply) {
            transmit(frame);
            return true;
        }
        // Set before the first write, so handleLine can clear it when the reply arrives during
        // pumpEvents.
        m_awaitCmd = command.Reply;
        const bool answered = waitForReply(frame);
        endWait();
        return answered;
    } catch (...) {
        try {
            endWait();
            m_transport.close();
        } catch (...) { }
        return false;
    }
}

// Reply after the second write: m_tries is 2, giving true. Reply after the fourth write, or none
// at all: m_tries is 4, giving false.
bool DeviceLink::waitForReply(const QByteArray &frame)
{
    m_tries = 0;
    do {
        ++m_tries;
        transmit(frame);
        // onLinkTick counts this down while pumpEvents runs; at 0 the next try starts.
        m_waitTicks = WaitTicksPerTry;
        waitChanged();
        while (m_waitTicks > 0 && awaiting())
            m_pump.pumpEvents();
    } while (m_tries < MaxTries && awaiting());
    // A close ends the wait without the reply; the result must not claim it came.
    return m_tries < MaxTries && !(m_closed && m_awaitCmd != 0);
}

// No tick counts for a finished wait. A send nested in the wait has taken the reply over, and
// the outer one then stops at once anyway.
void DeviceLink::endWait()
{
    m_awaitCmd = 0;
    m_waitTicks = 0;
    waitChanged();
}

bool DeviceLink::awaiting() const
{
    // Once programRunning turns false the pump loop ends, even with the reply still outstanding.
    return m_awaitCmd != 0 && m_programRunning() && !m_closed;
}

void DeviceLink::transmit(const QByteArray &text)
{
    if (m_transport.isOpen())
        m_transport.write(text);
}

void DeviceLink::SerialRxData(const QByteArray &bytes)
{
    // A line split across two reads is handled only once its end has arrived.
    m_rx.append(bytes);
    while (const auto line = m_rx.takeLine())
        handleLine(*line);
}

void DeviceLink::handleLine(const QByteArray &line)
{
    if (line == KeepAliveAnswer) {
        // Every answer restarts the 300-tick time-out and reports lsConnected again, so observers
        // hear it at each answer.
        m_linkTimeout = LinkTimeoutTicks;
        SetLinkState(lsConnected);
        return;
    }
    const auto packet = DecodeFrame(line);
    if (!packet)
        return;
    // Only the awaited code ends the wait, yet every decoded packet, the reply included, still
    // goes to the receiver.
    if (m_awaitCmd == packet->Cmd)
        m_awaitCmd = 0;
    dispatch(*packet);
}

// Packets arrive from Qt slots (received data, the link timer): a fault in one report must
// neither cross the event loop nor stop the reception of the next.
void DeviceLink::dispatch(const TNetPacket &packet)
{
    if (!m_receiver)
        return;
    try {
        m_receiver->HandlePacket(packet);
    } catch (...) { }
}

void DeviceLink::SetLinkState(TLinkState state)
{
    m_linkState = state;
    if (m_stateObserver)
        m_stateObserver(state);
    TNetPacket status;
    status.Cmd = LinkStateCmd;
    // The single data byte is the TLinkState value.
    status.Data = QByteArray(1, static_cast<char>(state));
    dispatch(status);
}

void DeviceLink::onLinkTick()
{
    if (m_closed)
        return;
    if (m_waitTicks > 0)
        --m_waitTicks;
    if (m_linkTimeout > 0)
        --m_linkTimeout;
    else if (m_linkState != lsDisconnected)
        SetLinkState(lsDisconnected);
    if (m_pingTicks > 0)
        --m_pingTicks;
    else {
        // Restarting at 45 and sending at 0 gives one keep-alive every 46 ticks, 2.3 s at 50 ms a
        // tick.
        m_pingTicks = PingIntervalTicks - 1;
        transmit(KeepAliveLine);
    }
}

int DeviceLink::quietTicks() const
{
    // Zero while waiting, so every tick reaches m_waitTicks.
    return m_waitTicks > 0 ? 0 : ticksBeforeDue();
}

// A time-out that runs out while the link is already down reports nothing.
int DeviceLink::ticksBeforeDue() const
{
    // Ping at 10 and time-out at 4 while connected gives 4.
    return m_linkState == lsDisconnected ? m_pingTicks : qMin(m_pingTicks, m_linkTimeout);
}

// The ticks skipped passed before any wait that runs now, so they count down nothing of it.
void DeviceLink::skipQuietTicks(int ticks)
{
    if (m_closed)
        return;
    // A request for 20 with ping 10 and time-out 4 skips only 4, leaving ping 6 and time-out 0.
    // The next real tick then reports the loss.
    ticks = qBound(0, ticks, ticksBeforeDue());
    m_pingTicks -= ticks;
    m_linkTimeout = qMax(0, m_linkTimeout - ticks);
}

bool DeviceLink::openPort(const QString &device)
{
    if (!m_transport.open(device, baudRate()))
        return false;
    m_portLabel = QStringLiteral("Using ") + device;
    SetLinkState(lsConnecting);
    // The port must answer a keep-alive within 300 ticks, or the link is reported lost.
    m_linkTimeout = LinkTimeoutTicks;
    return true;
}

void DeviceLink::OpenSavedPort(const LinkChoice &saved)
{
    SetLinkState(lsDisconnected);
    m_legacy = saved.legacy;
    // The result of openPort is ignored here, so a port that fails to open keeps its saved name.
    if (!saved.usbPort.isEmpty())
        openPort(saved.usbPort);
}

bool DeviceLink::ApplyPortChoice(const std::optional<QString> &entry)
{
    SetLinkState(lsDisconnected);
    // The old port is closed before any choice. No entry saves an empty port, and an empty entry
    // saves nothing. A device that fails to open is saved as empty.
    m_transport.close();
    if (!entry)
        return saveUsbPort(QString());
    if (entry->isEmpty())
        return true;
    if (*entry == DisableEntry) {
        m_portLabel = QStringLiteral("Disabled");
        return true;
    }
    return saveUsbPort(openPort(*entry) ? *entry : QString());
}

bool DeviceLink::saveUsbPort(const QString &device)
{
    return saved(m_settings.SaveUsbPort(device));
}

bool DeviceLink::saved(bool written)
{
    m_settingsMessage = m_settings.errorString();
    return written;
}

bool DeviceLink::ToggleLegacy()
{
    m_legacy = !m_legacy;
    // The new rate is applied before saving, and a failed save does not undo it.
    m_transport.setBaudRate(baudRate());
    return saved(m_settings.SaveLegacy(m_legacy));
}

void DeviceLink::CloseLink()
{
    // Set before closing, so a running wait stops at its next awaiting() check.
    m_closed = true;
    m_transport.close();
}

QStringList DeviceLink::portNames() const
{
    return m_transport.availablePorts();
}

void DeviceLink::stopWatchingPorts()
{
    m_transport.stopWatchingPorts();
}
