#pragma once

// A serial line without hardware: records every write with the simulated time, opens the
// devices it is told exist, and delivers device bytes when a test says so.

#include "link/packetsender.h"
#include "link/transport.h"

#include <QList>
#include <QSet>

#include <functional>

class SimLoop;

class FakeTransport : public ISerialTransport
{
public:
    struct Write
    {
        qint64 time;
        QByteArray bytes;
    };
    using CommandHandler = std::function<void(const DeviceCommand &command)>;

    explicit FakeTransport(const SimLoop &clock);

    bool open(const QString &device, int baudRate) override;
    void close() override { m_open = false; }
    bool isOpen() const override { return m_open; }
    void setBaudRate(int baudRate) override { m_baudRate = baudRate; }
    void write(const QByteArray &bytes) override;
    QStringList availablePorts() override
    {
        ++m_portScans;
        m_watchingPorts = true;
        return m_ports;
    }
    void stopWatchingPorts() override { m_watchingPorts = false; }
    // How often the ports were listed.
    int portScans() const { return m_portScans; }
    // Between a listing and the stop that follows it.
    bool watchingPorts() const { return m_watchingPorts; }
    void setDataHandler(DataHandler handler) override { m_dataHandler = std::move(handler); }

    // Devices that exist: listed and openable.
    void setPorts(const QStringList &ports);
    // A device that opens but is not listed, as a pseudo-terminal.
    void addHiddenDevice(const QString &device) { m_openable.insert(device); }
    // Bytes from the device, now.
    void deliver(const QByteArray &bytes);
    // Called for every command frame written; device models answer through deliver().
    void addCommandHandler(CommandHandler handler) { m_commandHandlers.append(std::move(handler)); }

    const QList<Write> &writes() const { return m_writes; }
    // The written texts alone, in order.
    QList<QByteArray> written() const;
    void clearWrites() { m_writes.clear(); }
    QString device() const { return m_device; }
    int baudRate() const { return m_baudRate; }
    int openCount() const { return m_openCount; }

private:
    const SimLoop &m_clock;
    QStringList m_ports;
    int m_portScans = 0;
    bool m_watchingPorts = false;
    QSet<QString> m_openable;
    QString m_device;
    int m_baudRate = 0;
    bool m_open = false;
    int m_openCount = 0;
    QList<Write> m_writes;
    DataHandler m_dataHandler;
    QList<CommandHandler> m_commandHandlers;
};
