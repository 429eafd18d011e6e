#pragma once

// The serial line over QSerialPort. The first read, write or resource error while the port is
// open closes it: an unplugged adapter would otherwise report errors without end and never
// close. While the list of ports is in use it is read again only when /dev changes, not at every
// tick; while it is not, /dev is not watched at all, so the event loop polls one file less.

#include "link/transport.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QSerialPort>

#include <memory>

class SerialTransport : public QObject, public ISerialTransport
{
    Q_OBJECT
public:
    explicit SerialTransport(QObject *parent = nullptr);

    bool open(const QString &device, int baudRate) override;
    void close() override;
    bool isOpen() const override;
    void setBaudRate(int baudRate) override;
    void write(const QByteArray &bytes) override;
    QStringList availablePorts() override;
    void stopWatchingPorts() override;
    void setDataHandler(DataHandler handler) override;

private:
    qsizetype writeNow(const QByteArray &bytes);
    void watchDeviceFolder();
    void onReadyRead();
    void onError(QSerialPort::SerialPortError error);

    QSerialPort m_port;
    DataHandler m_dataHandler;
    std::unique_ptr<QFileSystemWatcher> m_deviceFolder;
    QStringList m_ports;
    bool m_portsStale = true;
    static constexpr int UnwatchedRescanCalls = 20;
    int m_callsSinceScan = 0;
};

// Serial device paths in the order /dev/rfcomm*, /dev/ttyUSB*, /dev/ttyS*, /dev/ttyACM*,
// /dev/ttyAM*, then any other; within a group ttyUSB2 before ttyUSB10.
QStringList SortedPortNames(QStringList paths);
