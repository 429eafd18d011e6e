#pragma once

// The serial line as the link sees it. The program uses a QSerialPort; tests use a fake.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

class ISerialTransport
{
public:
    using DataHandler = std::function<void(const QByteArray &bytes)>;

    virtual ~ISerialTransport() = default;
    // Opens the device by its full path at baudRate, 8 data bits, no parity, one stop bit, no
    // flow control. False when it cannot be opened.
    virtual bool open(const QString &device, int baudRate) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // Takes effect at once on an open port.
    virtual void setBaudRate(int baudRate) = 0;
    // Hands the whole text to an open port. A port that fails closes itself.
    virtual void write(const QByteArray &bytes) = 0;
    // The serial device paths present now. Until stopWatchingPorts(), the transport may keep
    // the list and answer from it while the system's devices stay the same.
    virtual QStringList availablePorts() = 0;
    // Nobody reads the list until the next availablePorts(): stop watching the system's devices.
    virtual void stopWatchingPorts() = 0;
    // Where received bytes go, on the user-interface thread.
    virtual void setDataHandler(DataHandler handler) = 0;
};
