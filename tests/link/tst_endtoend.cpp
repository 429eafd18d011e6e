// The link over a real pseudo-terminal, with the real serial port and Qt's event loop.

#include "devicesimulator.h"
#include "link/commands.h"
#include "link/devicelink.h"
#include "link/eventpump.h"
#include "link/serialtransport.h"
#include "link/ui/commwindow.h"
#include "settings/inifile.h"
#include "settingsfixture.h"
#include "station/station.h"
#include "station/stationsettings.h"
#include "widgets/choicelist.h"
#include "widgets/lamp.h"

#include <QSerialPort>
#include <QSignalSpy>
#include <QTest>

namespace {

// The program's side, as start-up makes it, with the saved port leading to the simulator.
struct Program
{
    explicit Program(const DeviceSimulator &sim)
    {
        settings.write("[Comm]\nUsbPort=" + sim.portPath().toUtf8() + "\n");
        station.IniFileName = settings.path();
        link.OpenSavedPort(LoadLinkChoice(IniFile(settings.path())));
        window = std::make_unique<TfmComm>(station, link);
        station.AppRunning = true;
    }

    SettingsFixture settings;
    Station station;
    SerialTransport transport;
    QtEventPump pump;
    LinkSettings linkSettings { station };
    // Members are built in declaration order, so transport, pump and linkSettings already exist
    // here. The lambda reads station.AppRunning at every call, so the link sees later changes.
    DeviceLink link { transport, pump, linkSettings, [this] { return station.AppRunning; } };
    // Declared last, so it is destroyed first, while the station and link it was given still
    // exist.
    std::unique_ptr<TfmComm> window;
};

const DeviceCommand SelectAntenna = *AntennaSelectCommand({ dtHR8, 1, 1 }, 2, 0x04);
// The same command as the simulator records it: the frame text without its trailing CR.
const QByteArray SelectAntennaLine = "[R11T35H0204]";

} // namespace

class TestEndToEnd : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void savedPortOpensAndKeepsTheLinkAlive();
    void awaitedReplyEndsTheWait();
    void silentDeviceGetsFourCopies();
    void unplugClosesThePortQuietly();

private:
    std::unique_ptr<DeviceSimulator> m_sim;
};

// Qt Test runs init before each test slot, so every test gets a fresh simulator on a new
// pseudo-terminal.
void TestEndToEnd::init()
{
    m_sim = std::make_unique<DeviceSimulator>();
    QVERIFY(m_sim->isReady());
}

void TestEndToEnd::savedPortOpensAndKeepsTheLinkAlive()
{
    Program program(*m_sim);
    QVERIFY(program.transport.isOpen());
    QCOMPARE(program.window->ledComm->text(), "Connecting...");
    // Exactly one "[LINK]" keep-alive must reach the device within two seconds of the open.
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->linesEqualTo("[LINK]").size(), 1, 2000);
    QTRY_COMPARE_WITH_TIMEOUT(program.window->ledComm->text(), QString("Connected"), 2000);
}

void TestEndToEnd::awaitedReplyEndsTheWait()
{
    Program program(*m_sim);
    // The reply carries command code C6, the reply code of the antenna selection. A true result
    // with one copy seen shows that the reply ended the wait before any repeat.
    m_sim->replyTo(CmdAntennaSelect, "[TC6R0011H00M020103]\r");
    QVERIFY(program.link.SendPacket(SelectAntenna));
    QCOMPARE(m_sim->linesEqualTo(SelectAntennaLine).size(), 1);
}

void TestEndToEnd::silentDeviceGetsFourCopies()
{
    Program program(*m_sim);
    m_sim->setSilent(true);
    QVERIFY(!program.link.SendPacket(SelectAntenna));
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->linesEqualTo(SelectAntennaLine).size(), 4, 2000);
    // Each recorded line carries its arrival time in milliseconds, so the gaps between copies can
    // be measured.
    const auto copies = m_sim->linesEqualTo(SelectAntennaLine);
    for (qsizetype i = 1; i < copies.size(); ++i) {
        const qint64 gap = copies[i].ms - copies[i - 1].ms;
        // Eight 50 ms ticks; the first wait may lose part of a tick, a busy machine adds to it.
        QVERIFY2(gap >= 300 && gap <= 1500, qPrintable(QString::number(gap)));
    }
}

void TestEndToEnd::unplugClosesThePortQuietly()
{
    Program program(*m_sim);
    // The transport owns a QSerialPort as a Qt child, which is the only way to reach its error
    // signal here.
    auto *port = program.transport.findChild<QSerialPort *>();
    QVERIFY(port);
    QSignalSpy errors(port, &QSerialPort::errorOccurred);
    // Waits until the link has written something, so the unplug hits a port that is in use.
    QTRY_VERIFY_WITH_TIMEOUT(!m_sim->lines().isEmpty(), 2000);

    m_sim->unplug();
    QTRY_VERIFY_WITH_TIMEOUT(!program.transport.isOpen(), 1000);
    QTest::qWait(200); // the link ticks on; a storm would fill the spy meanwhile
    // A few errors from the unplug itself are allowed. A repeating error on the closed port would
    // exceed two.
    QVERIFY2(errors.size() <= 2, qPrintable(QString::number(errors.size())));
    // The link timer keeps running after the port closes, which lets a later port choice connect
    // again.
    QVERIFY(program.window->LinkTimer.isActive());

    DeviceSimulator replugged;
    // The new simulator's path is added to the list and selected as the last row. ComListBoxClick
    // then applies that choice, which opens the port at once.
    program.window->ComListBox->addItem(replugged.portPath());
    program.window->ComListBox->setCurrentRow(program.window->ComListBox->count() - 1);
    program.window->ComListBoxClick();
    QVERIFY(program.transport.isOpen());
    QTRY_COMPARE_WITH_TIMEOUT(program.window->ledComm->text(), QString("Connected"), 3000);
}

QTEST_MAIN(TestEndToEnd)
#include "tst_endtoend.moc"
