/*
 * Runs a pseudo-terminal pair whose slave path the program opens as its serial port, while the
 * simulator reads and writes the master end. Bytes from the program are split into lines at CR,
 * and LF is dropped. Each line is logged with its time and then, unless the simulator is silent,
 * either answered as a keep-alive or parsed and handed to the frame handlers. If setup fails, the
 * master stays closed, and isReady reports this.
 */
#include "devicesimulator.h"

#include "deviceframes.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

DeviceSimulator::DeviceSimulator(QObject *parent)
    : QObject(parent)
{
    m_clock.start();
    // Non-blocking, so readAvailable's loop ends with a failed read once the master is drained
    // instead of waiting for more.
    m_master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    char name[128] = {};
    if (m_master < 0 || grantpt(m_master) != 0 || unlockpt(m_master) != 0
        || ptsname_r(m_master, name, sizeof name) != 0) {
        unplug();
        return;
    }
    m_portPath = QString::fromLocal8Bit(name);
    // The simulator opens the slave end itself so it can set raw mode on it before the program
    // opens it.
    m_slaveKeeper = ::open(name, O_RDWR | O_NOCTTY | O_NONBLOCK);
    termios settings {};
    if (m_slaveKeeper < 0 || tcgetattr(m_slaveKeeper, &settings) != 0) {
        unplug();
        return;
    }
    // Raw mode passes every byte unchanged, and echo off keeps the program from reading back its
    // own writes.
    cfmakeraw(&settings);
    settings.c_lflag &= ~(ECHO | ECHONL);
    tcsetattr(m_slaveKeeper, TCSANOW, &settings);
    // Fires whenever the program has written to its end.
    m_notifier = std::make_unique<QSocketNotifier>(m_master, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &DeviceSimulator::readAvailable);
}

DeviceSimulator::~DeviceSimulator()
{
    unplug();
}

void DeviceSimulator::unplug()
{
    // The notifier goes first so it never watches a descriptor that is already closed.
    m_notifier.reset();
    if (m_master >= 0)
        ::close(m_master);
    if (m_slaveKeeper >= 0)
        ::close(m_slaveKeeper);
    // Setting -1 lets unplug run again harmlessly, as the destructor does after a failed setup,
    // and makes send stop writing.
    m_master = -1;
    m_slaveKeeper = -1;
}

void DeviceSimulator::replyTo(uint8_t cmd, const QByteArray &reply)
{
    // The handler matches on the command code alone, so it answers any address.
    addFrameHandler([cmd, reply](const DeviceCommand &command, DeviceSimulator &sim) {
        if (command.Cmd == cmd)
            sim.send(reply);
    });
}

void DeviceSimulator::send(const QByteArray &bytes)
{
    qsizetype sent = 0;
    // Keeps writing until every byte is out, retrying on EINTR and EAGAIN; any other error drops
    // the rest.
    while (m_master >= 0 && sent < bytes.size()) {
        const ssize_t n = ::write(m_master, bytes.constData() + sent, bytes.size() - sent);
        if (n < 0 && errno != EINTR && errno != EAGAIN)
            return;
        if (n > 0)
            sent += n;
    }
}

void DeviceSimulator::sendReport(uint8_t cmd, uint8_t source, const QByteArray &data)
{
    send(ReportFrame(cmd, source, data));
}

QList<DeviceSimulator::Line> DeviceSimulator::linesEqualTo(const QByteArray &text) const
{
    QList<Line> found;
    for (const Line &line : m_lines)
        if (line.text == text)
            found.append(line);
    return found;
}

void DeviceSimulator::readAvailable()
{
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n <= 0)
            break;
        for (ssize_t i = 0; i < n; ++i) {
            // exchange hands over the finished line and empties the buffer, so bytes after the
            // last CR wait for the next read.
            if (buffer[i] == '\r')
                handleLine(std::exchange(m_partial, {}));
            else if (buffer[i] != '\n')
                m_partial.append(buffer[i]);
        }
    }
}

void DeviceSimulator::handleLine(const QByteArray &line)
{
    // The line is logged before the silence check, so a silent simulator still records it.
    m_lines.append({ m_clock.elapsed(), line });
    if (m_silent)
        return;
    if (line == "[LINK]") {
        send("[LINKOK]\r");
        return;
    }
    const auto command = ParseCommandFrame(line);
    if (!command)
        return;
    // Iterating a copy means a handler added during dispatch first runs on the next line.
    const QList<FrameHandler> handlers = m_handlers; // a handler may add another
    for (const FrameHandler &handler : handlers)
        handler(*command, *this);
}
