#pragma once

// The device link: the one serial port, the keep-alive and link state, the receive path and
// the request-reply rule. It has no timer and no window: onLinkTick() is called every 50 ms
// (or skipQuietTicks() for a run of ticks that would only count down), received bytes arrive
// through the transport, and a send that waits pumps events through an IEventPump.

#include "link/lineassembler.h"
#include "link/linksettings.h"
#include "link/packet.h"
#include "link/packetsender.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class IEventPump;
class ISerialTransport;

class DeviceLink : public IPacketSender
{
public:
    static constexpr int NormalBaudRate = 57600;
    static constexpr int LegacyBaudRate = 9600;
    static constexpr int MaxTries = 4;
    static constexpr int WaitTicksPerTry = 8;
    static constexpr int LinkTimeoutTicks = 300;
    static constexpr int PingIntervalTicks = 46;
    static inline const QString DisableEntry = QStringLiteral("Disable");

    // programRunning ends a reply wait once it turns false, so the program can always exit.
    DeviceLink(ISerialTransport &transport, IEventPump &pump, ILinkSettings &settings,
        std::function<bool()> programRunning);
    DeviceLink(const DeviceLink &) = delete;
    DeviceLink &operator=(const DeviceLink &) = delete;

    // Writes the frame; with a reply awaited (and not to the broadcast address) writes it up
    // to four times, waiting 8 link ticks after each write. False once a fourth write was
    // needed, when the link closed before the reply came, or when the send failed.
    bool SendPacket(const DeviceCommand &command) override;

    // The main window's dispatcher; received packets and link-state packets are dropped while
    // none is set.
    void setReceiver(IPacketReceiver *receiver) { m_receiver = receiver; }
    // Told at every SetLinkState, before the dispatcher.
    void setStateObserver(std::function<void(TLinkState)> observer);
    // Told when a send starts waiting for its reply, at each try, and when it stops: while one
    // waits, every tick counts.
    void setWaitObserver(std::function<void()> observer);

    // Everything the port delivered at once.
    void SerialRxData(const QByteArray &bytes);
    // Every 50 ms until CloseLink.
    void onLinkTick();
    // How many of the coming ticks would only count down: none while a send waits for its
    // reply, else those before the keep-alive is due or the link would be reported lost.
    int quietTicks() const;
    // That many ticks at once, each as onLinkTick() would have run it: ticks that passed quiet,
    // before a wait that may have started since. At most those before the keep-alive is due or
    // the link would be reported lost.
    void skipQuietTicks(int ticks);

    // At start-up: reports lsDisconnected, takes the saved speed and opens the saved port if
    // there is one. A port that cannot be opened stays closed and its name stays saved.
    void OpenSavedPort(const LinkChoice &saved);
    // A port chosen in the list: nothing (no entry selected), "Disable", an empty entry or a
    // device path. False when the settings file could not be written (settingsMessage() says why).
    bool ApplyPortChoice(const std::optional<QString> &entry);
    // Switches between 57600 and 9600 baud, on an open port too, and saves the choice. False
    // when the settings file could not be written (settingsMessage() says why).
    bool ToggleLegacy();
    // What the operator must hear about the last settings save: why it failed, or that a copy
    // of a file that could not be read whole was kept first. Empty when nothing.
    QString settingsMessage() const { return m_settingsMessage; }
    // Closes the port for good: ticks do nothing and a waiting send stops waiting.
    void CloseLink();
    bool isClosed() const { return m_closed; }

    QStringList portNames() const;
    // The port list is out of sight until the next portNames().
    void stopWatchingPorts();
    TLinkState linkState() const { return m_linkState; }
    bool legacy() const { return m_legacy; }
    // "Port" until a port is opened or disabled, then "Using <device>" or "Disabled".
    QString portLabel() const { return m_portLabel; }

private:
    void SetLinkState(TLinkState state);
    void handleLine(const QByteArray &line);
    void dispatch(const TNetPacket &packet);
    void transmit(const QByteArray &text);
    bool awaiting() const;
    bool waitForReply(const QByteArray &frame);
    void endWait();
    int ticksBeforeDue() const;
    void waitChanged();
    bool openPort(const QString &device);
    bool saveUsbPort(const QString &device);
    bool saved(bool written);
    int baudRate() const { return m_legacy ? LegacyBaudRate : NormalBaudRate; }

    ISerialTransport &m_transport;
    IEventPump &m_pump;
    ILinkSettings &m_settings;
    std::function<bool()> m_programRunning;
    IPacketReceiver *m_receiver = nullptr;
    std::function<void(TLinkState)> m_stateObserver;
    std::function<void()> m_waitObserver;
    LineAssembler m_rx;

    TLinkState m_linkState = lsDisconnected;
    bool m_legacy = false;
    bool m_closed = false;
    QString m_portLabel = QStringLiteral("Port");
    QString m_settingsMessage;
    int m_pingTicks = 0;
    int m_linkTimeout = 0;

    // The one awaited request; a send that awaits a reply takes these over from a waiting one.
    int m_awaitCmd = 0;
    int m_tries = 0;
    int m_waitTicks = 0;
};
