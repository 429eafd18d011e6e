// The serial port on a real pseudo-terminal: a frame leaves at once, what the driver cannot take
// yet follows in order, a failed device closes the port; /dev is watched only while the list of
// ports is in use.

#include "link/serialtransport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

const QByteArray Frame = QByteArrayLiteral("[R21T11H00EEEEEE]\r");

// The device's end of the line, read by hand so that Qt's event loop runs only when a test
// lets it.
class DeviceEnd
{
public:
    DeviceEnd()
    {
        m_master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
        char name[128] = {};
        if (m_master >= 0 && grantpt(m_master) == 0 && unlockpt(m_master) == 0
            && ptsname_r(m_master, name, sizeof name) == 0)
            m_path = QString::fromLocal8Bit(name);
    }
    ~DeviceEnd() { unplug(); }
    DeviceEnd(const DeviceEnd &) = delete;
    DeviceEnd &operator=(const DeviceEnd &) = delete;

    QString path() const { return m_path; }
    void unplug()
    {
        if (m_master >= 0)
            ::close(m_master);
        m_master = -1;
    }

    // What arrives within two seconds while the caller's thread waits here, event loop idle.
    QByteArray readWithoutEvents()
    {
        pollfd readable { m_master, POLLIN, 0 };
        if (::poll(&readable, 1, 2000) != 1)
            return {};
        return readAvailable();
    }

    // Reads while Qt's event loop runs, until count bytes came or ten seconds passed.
    QByteArray readWithEvents(qsizetype count)
    {
        QByteArray received;
        const QDeadlineTimer deadline(10000);
        while (received.size() < count && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            received += readAvailable();
        }
        return received;
    }

private:
    QByteArray readAvailable()
    {
        QByteArray received;
        char chunk[4096];
        for (;;) {
            const ssize_t n = ::read(m_master, chunk, sizeof chunk);
            if (n > 0)
                received.append(chunk, n);
            else if (n == 0 || errno != EINTR)
                return received;
        }
    }

    int m_master = -1;
    QString m_path;
};

// The open inotify files of this process: each is polled at every pass of the event loop.
int WatcherFiles()
{
    int count = 0;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QFileInfo &fd : fds.entryInfoList(QDir::System | QDir::NoDotAndDotDot))
        if (fd.symLinkTarget().contains(QStringLiteral("inotify")))
            ++count;
    return count;
}

} // namespace

class TestSerialTransport : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void frameIsOnTheLineBeforeTheEventLoopRuns();
    void bytesTheDriverCannotTakeYetGoFirst();
    void writeToAFailedDeviceClosesThePort();
    void devicesAreWatchedOnlyWhileThePortsAreListed();

private:
    std::unique_ptr<DeviceEnd> m_device;
    std::unique_ptr<SerialTransport> m_transport;
};

void TestSerialTransport::init()
{
    m_device = std::make_unique<DeviceEnd>();
    QVERIFY(!m_device->path().isEmpty());
    m_transport = std::make_unique<SerialTransport>();
    QVERIFY(m_transport->open(m_device->path(), 57600));
}

// A frame queued for a later pass of the event loop costs that loop two more wake-ups.
void TestSerialTransport::frameIsOnTheLineBeforeTheEventLoopRuns()
{
    m_transport->write(Frame);
    QCOMPARE(m_device->readWithoutEvents(), Frame);
}

// A block larger than the driver's buffer leaves its rest in the port's queue. Once the device
// has read what the driver took, the driver has room again, yet a frame written then must still
// wait behind the rest of the block.
void TestSerialTransport::bytesTheDriverCannotTakeYetGoFirst()
{
    QByteArray block(512 * 1024, '\0');
    for (qsizetype i = 0; i < block.size(); ++i)
        block[i] = static_cast<char>('A' + i % 26);
    m_transport->write(block);
    QByteArray received = m_device->readWithoutEvents();
    QVERIFY(!received.isEmpty());
    QVERIFY(received.size() < block.size());
    m_transport->write(Frame);
    received += m_device->readWithEvents(block.size() + Frame.size() - received.size());
    QCOMPARE(received.size(), block.size() + Frame.size());
    QVERIFY(received == block + Frame);
    QVERIFY(m_transport->isOpen());
}

void TestSerialTransport::writeToAFailedDeviceClosesThePort()
{
    m_device->unplug();
    m_transport->write(Frame);
    QVERIFY(!m_transport->isOpen());
}

void TestSerialTransport::devicesAreWatchedOnlyWhileThePortsAreListed()
{
    const int before = WatcherFiles();
    SerialTransport transport;
    QCOMPARE(WatcherFiles(), before);
    transport.availablePorts();
    transport.availablePorts();
    QCOMPARE(WatcherFiles(), before + 1);
    transport.stopWatchingPorts();
    QCOMPARE(WatcherFiles(), before);
}

QTEST_GUILESS_MAIN(TestSerialTransport)
#include "tst_serialtransport.moc"
