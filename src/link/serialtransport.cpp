#include "link/serialtransport.h"

#include <QSerialPortInfo>

#include <algorithm>
#include <cerrno>
#include <tuple>

#include <unistd.h>

namespace {

int groupOf(const QString &path)
{
    static const QStringList prefixes = {
        QStringLiteral("/dev/rfcomm"),
        QStringLiteral("/dev/ttyUSB"),
        QStringLiteral("/dev/ttyS"),
        QStringLiteral("/dev/ttyACM"),
        QStringLiteral("/dev/ttyAM"),
    };
    for (qsizetype group = 0; group < prefixes.size(); ++group) {
        const QString &prefix = prefixes[group];
        // "/dev/ttyAM" is also the start of "/dev/ttyAMA0": only digits may follow a prefix.
        if (path.startsWith(prefix) && path.size() > prefix.size() && path[prefix.size()].isDigit())
            return static_cast<int>(group);
    }
    return static_cast<int>(prefixes.size());
}

} // namespace

QStringList SortedPortNames(QStringList paths)
{
    // Within a group, by the name before the trailing number, then by that number.
    const auto key = [](const QString &path) {
        qsizetype digitsFrom = path.size();
        while (digitsFrom > 0 && path[digitsFrom - 1].isDigit())
            --digitsFrom;
        return std::make_tuple(
            groupOf(path), path.left(digitsFrom), path.mid(digitsFrom).toLongLong());
    };
    std::stable_sort(paths.begin(), paths.end(),
        [&](const QString &a, const QString &b) { return key(a) < key(b); });
    return paths;
}

SerialTransport::SerialTransport(QObject *parent)
    : QObject(parent)
    , m_port(this)
{
    connect(&m_port, &QSerialPort::readyRead, this, &SerialTransport::onReadyRead);
    connect(&m_port, &QSerialPort::errorOccurred, this, &SerialTransport::onError);
}

bool SerialTransport::open(const QString &device, int baudRate)
{
    close();
    m_port.setPortName(device);
    m_port.setBaudRate(baudRate);
    m_port.setDataBits(QSerialPort::Data8);
    m_port.setParity(QSerialPort::NoParity);
    m_port.setStopBits(QSerialPort::OneStop);
    m_port.setFlowControl(QSerialPort::NoFlowControl);
    return m_port.open(QIODevice::ReadWrite);
}

// QSerialPort reports closing a closed port as an error.
void SerialTransport::close()
{
    if (m_port.isOpen())
        m_port.close();
}

bool SerialTransport::isOpen() const
{
    return m_port.isOpen();
}

void SerialTransport::setBaudRate(int baudRate)
{
    m_port.setBaudRate(baudRate);
}

// QSerialPort queues every write and hands it to the driver from its write notifier on a later
// pass of the event loop; switching that notifier on and off wakes the loop twice more per frame.
// A frame nearly always fits the driver's buffer, so it goes to the device at once; whatever the
// driver does not take waits in the port's queue, and while anything waits there later frames
// queue behind it, so the bytes keep their order.
void SerialTransport::write(const QByteArray &bytes)
{
    if (!m_port.isOpen())
        return;
    qsizetype sent = 0;
    if (m_port.bytesToWrite() == 0) {
        sent = writeNow(bytes);
        if (sent < 0) {
            close();
            return;
        }
    }
    const QByteArray rest = bytes.sliced(sent);
    if (!rest.isEmpty() && m_port.write(rest) != rest.size())
        close();
}

// What the driver took at once; -1 when the device failed.
qsizetype SerialTransport::writeNow(const QByteArray &bytes)
{
    for (;;) {
        const ssize_t written = ::write(m_port.handle(), bytes.constData(), bytes.size());
        if (written >= 0)
            return written;
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            return 0;
        if (errno != EINTR)
            return -1;
    }
}

QStringList SerialTransport::availablePorts()
{
    if (!m_deviceFolder)
        watchDeviceFolder();
    // Without a watch on /dev nothing tells that an adapter came or went: look once a second.
    const bool unwatched = m_deviceFolder->directories().isEmpty();
    if (unwatched && ++m_callsSinceScan >= UnwatchedRescanCalls)
        m_portsStale = true;
    if (m_portsStale) {
        m_callsSinceScan = 0;
        QStringList paths;
        for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
            paths.append(info.systemLocation());
        m_ports = SortedPortNames(paths);
        m_portsStale = false;
    }
    return m_ports;
}

// The watcher's own file goes with it: an idle watcher would still be polled at every wake-up.
void SerialTransport::stopWatchingPorts()
{
    m_deviceFolder.reset();
}

// Nothing was watched before, so whatever list is kept may be out of date.
void SerialTransport::watchDeviceFolder()
{
    m_deviceFolder = std::make_unique<QFileSystemWatcher>();
    m_deviceFolder->addPath(QStringLiteral("/dev"));
    connect(m_deviceFolder.get(), &QFileSystemWatcher::directoryChanged, this,
        [this] { m_portsStale = true; });
    m_portsStale = true;
}

void SerialTransport::setDataHandler(DataHandler handler)
{
    m_dataHandler = std::move(handler);
}

void SerialTransport::onReadyRead()
{
    const QByteArray bytes = m_port.readAll();
    if (m_dataHandler && !bytes.isEmpty())
        m_dataHandler(bytes);
}

void SerialTransport::onError(QSerialPort::SerialPortError error)
{
    const bool portFailed = error == QSerialPort::ReadError || error == QSerialPort::WriteError
        || error == QSerialPort::ResourceError;
    if (portFailed)
        close();
}
