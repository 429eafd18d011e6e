/*
 * Drives TfmComm, the port window, over a LinkFixture's fake transport. The window lists "Disable"
 * and the system's ports. Scanning and watching ports only happen while the window is shown, and
 * on each link tick the list is refilled only when the number of ports changes. udUp and udDown
 * move the selection without opening anything, and btnApply opens or closes the chosen port. The
 * lamp and port label follow the link's state. Other tests check the legacy button, how the
 * window's LinkTimer paces itself, closing with the main window, and reporting a failed settings
 * save through the dialogs.
 */
#include "deviceframes.h"
#include "fakedialogs.h"
#include "link/ui/commwindow.h"
#include "linkfixture.h"
#include "listcontrols.h"
#include "widgets/choicelist.h"
#include "widgets/lamp.h"
#include "widgets/panelbutton.h"

#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// A send that waits for reply 0xC6 keeps the link busy during linkTimerTicksWhileASendWaits.
const DeviceCommand SelectAntenna { 0x11, 0x35, QByteArray("\x02\x04", 2), 0xC6 };
// Well within the 46 ticks from one keep-alive to the next, however slow the machine.
constexpr int LongAfterATick = 1000;

} // namespace

class TestCommWindow : public QObject
{
    Q_OBJECT
private slots:
    void noPortSaved();
    void hiddenWindowListsNoPorts();
    void portsAreWatchedOnlyWhileTheListShows();
    void savedPortLampFollowsTheLink();
    void upDownMovesWithoutOpeningAndApplyOpens();
    void listRefillsOnlyWhenThePortCountChanges();
    void portPressHeldOverTicksAppliesThePressedPort_data();
    void portPressHeldOverTicksAppliesThePressedPort();
    void legacyButtonShowsTheSpeed();
    void closingTheMainWindowClosesTheLink();
    void linkTimerSleepsThroughQuietTicks();
    void linkTimerTicksWhileASendWaits();
    void failedSettingsSaveTellsTheOperator();
};

// With no saved port, the lamp is blue and the label reads "Port". Showing the window lists
// "Disable" plus the ports, and nothing is written to the transport.
void TestCommWindow::noPortSaved()
{
    LinkFixture f;
    f.transport.setPorts({ "/dev/ttyUSB0" });
    TfmComm window(f.station, f.link);
    QCOMPARE(window.ledComm->text(), "Disconected");
    QCOMPARE(window.ledComm->color(), 0x0000FFu);
    QCOMPARE(window.lblPort->text(), "Port");
    window.show();
    QCOMPARE(Entries(window.ComListBox), QStringList({ "Disable", "/dev/ttyUSB0" }));
    QVERIFY(f.transport.writes().isEmpty());
}

// Listing the system's ports is slow; nobody sees the list while the window is hidden.
void TestCommWindow::hiddenWindowListsNoPorts()
{
    LinkFixture f;
    f.transport.setPorts({ "/dev/ttyUSB0" });
    TfmComm window(f.station, f.link);
    // Ticks before the window has ever been shown scan no ports and leave the list empty.
    window.onLinkTick();
    window.onLinkTick();
    QCOMPARE(f.transport.portScans(), 0);
    QVERIFY(Entries(window.ComListBox).isEmpty());
    window.show();
    window.hide();
    // Showing the window scans once. After hiding, a tick neither rescans nor picks up the second
    // port, so the count stays 1 and the list keeps one port.
    f.transport.setPorts({ "/dev/ttyUSB0", "/dev/ttyUSB1" });
    window.onLinkTick();
    QCOMPARE(f.transport.portScans(), 1);
    QCOMPARE(Entries(window.ComListBox), QStringList({ "Disable", "/dev/ttyUSB0" }));
}

// Watching the system's devices puts one more file in every pass of the event loop.
void TestCommWindow::portsAreWatchedOnlyWhileTheListShows()
{
    LinkFixture f;
    f.transport.setPorts({ "/dev/ttyUSB0" });
    TfmComm window(f.station, f.link);
    window.show();
    // A tick while shown starts watching ports. Closing the window stops watching, and a later
    // tick does not start it again.
    window.onLinkTick();
    QVERIFY(f.transport.watchingPorts());
    window.btnClose->click();
    QVERIFY(window.isHidden());
    QVERIFY(!f.transport.watchingPorts());
    window.onLinkTick();
    QVERIFY(!f.transport.watchingPorts());
}

void TestCommWindow::savedPortLampFollowsTheLink()
{
    LinkFixture f;
    f.settings.write("[Comm]\nUsbPort=/dev/ttyUSB0\n");
    f.transport.addHiddenDevice("/dev/ttyUSB0");
    // The saved port is opened before the window exists, so the window's first state comes from
    // the link. The first tick writes the link request, and the "[LINKOK]" answer changes the
    // lamp's text and color.
    f.openSavedPort();
    TfmComm window(f.station, f.link);
    QCOMPARE(window.ledComm->text(), "Connecting...");
    QCOMPARE(window.ledComm->color(), 0x90F0F0u);
    QCOMPARE(window.lblPort->text(), "Using /dev/ttyUSB0");
    window.onLinkTick();
    QCOMPARE(f.transport.written(), QList<QByteArray>({ "[LINK]\r" }));
    f.transport.deliver("[LINKOK]\r");
    QCOMPARE(window.ledComm->text(), "Connected");
    QCOMPARE(window.ledComm->color(), 0xA0E0A0u);
}

void TestCommWindow::upDownMovesWithoutOpeningAndApplyOpens()
{
    LinkFixture f;
    f.transport.setPorts({ "/dev/ttyUSB0", "/dev/ttyUSB1" });
    TfmComm window(f.station, f.link);
    window.show();
    // The list holds three rows (Disable and two ports). Three downs from row 0 stop at row 2, one
    // up gives row 1, and no port is opened before Apply.
    window.ComListBox->setCurrentRow(0);
    QTest::mouseClick(window.udDown, Qt::LeftButton);
    QTest::mouseClick(window.udDown, Qt::LeftButton);
    QTest::mouseClick(window.udDown, Qt::LeftButton);
    QCOMPARE(window.ComListBox->currentRow(), 2);
    QTest::mouseClick(window.udUp, Qt::LeftButton);
    QCOMPARE(window.ComListBox->currentRow(), 1);
    QCOMPARE(f.transport.openCount(), 0);
    QTest::mouseClick(window.btnApply, Qt::LeftButton);
    QVERIFY(f.transport.isOpen());
    QCOMPARE(f.transport.device(), "/dev/ttyUSB0");
    QCOMPARE(window.lblPort->text(), "Using /dev/ttyUSB0");
    QCOMPARE(window.ledComm->text(), "Connecting...");

    // Applying row 0, "Disable", closes the port and resets the label and lamp.
    window.ComListBox->setCurrentRow(0);
    QTest::mouseClick(window.btnApply, Qt::LeftButton);
    QVERIFY(!f.transport.isOpen());
    QCOMPARE(window.lblPort->text(), "Disabled");
    QCOMPARE(window.ledComm->text(), "Disconected");
}

void TestCommWindow::listRefillsOnlyWhenThePortCountChanges()
{
    LinkFixture f;
    f.transport.setPorts({ "/dev/ttyUSB0" });
    TfmComm window(f.station, f.link);
    window.show();
    // Swapping one port for another keeps the count at 1, so the list is not refilled and still
    // shows ttyUSB0. The count changes to 2 and then to 0, and each change refills the list.
    f.transport.setPorts({ "/dev/ttyACM0" });
    window.onLinkTick();
    QCOMPARE(Entries(window.ComListBox), QStringList({ "Disable", "/dev/ttyUSB0" }));
    f.transport.setPorts({ "/dev/ttyUSB0", "/dev/ttyUSB1" });
    window.onLinkTick();
    QCOMPARE(
        Entries(window.ComListBox), QStringList({ "Disable", "/dev/ttyUSB0", "/dev/ttyUSB1" }));
    f.transport.setPorts({});
    window.onLinkTick();
    QCOMPARE(Entries(window.ComListBox), QStringList({ "Disable" }));
}

void TestCommWindow::portPressHeldOverTicksAppliesThePressedPort_data()
{
    QTest::addColumn<QStringList>("portsDuringPress");
    QTest::newRow("same ports") << QStringList { "/dev/ttyUSB0", "/dev/ttyUSB1" };
    QTest::newRow("an adapter plugged in")
        << QStringList { "/dev/ttyACM0", "/dev/ttyUSB0", "/dev/ttyUSB1" };
}

// The link tick refills the list while the window shows; a press spans several of them.
void TestCommWindow::portPressHeldOverTicksAppliesThePressedPort()
{
    QFETCH(QStringList, portsDuringPress);
    LinkFixture f;
    f.transport.setPorts({ "/dev/ttyUSB0", "/dev/ttyUSB1" });
    TfmComm window(f.station, f.link);
    window.show();
    // HoldRow keeps row 2 pressed while the lambda runs eight ticks. Whether or not an added port
    // shifts the rows, ttyUSB1 must stay current and be the port applied on release. The list then
    // shows the new ports.
    HoldRow(window.ComListBox, 2, [&] {
        f.transport.setPorts(portsDuringPress);
        for (int tick = 0; tick < 8; ++tick)
            window.onLinkTick();
        QCOMPARE(CurrentText(window.ComListBox), "/dev/ttyUSB1");
    });
    QVERIFY(f.transport.isOpen());
    QCOMPARE(f.transport.device(), "/dev/ttyUSB1");
    QCOMPARE(window.lblPort->text(), "Using /dev/ttyUSB1");
    QCOMPARE(Entries(window.ComListBox), QStringList { "Disable" } + portsDuringPress);
}

void TestCommWindow::legacyButtonShowsTheSpeed()
{
    LinkFixture f;
    TfmComm window(f.station, f.link);
    // Each click toggles the link's legacy mode, and the button turns orange when it is on and
    // grey when it is off.
    QCOMPARE(window.btnLegacy->gradient(), GradientGrey);
    QTest::mouseClick(window.btnLegacy, Qt::LeftButton);
    QCOMPARE(window.btnLegacy->gradient(), GradientOrange);
    QVERIFY(f.link.legacy());
    QTest::mouseClick(window.btnLegacy, Qt::LeftButton);
    QCOMPARE(window.btnLegacy->gradient(), GradientGrey);
}

void TestCommWindow::closingTheMainWindowClosesTheLink()
{
    LinkFixture f;
    f.startWithOpenPort();
    QWidget mainWindow;
    TfmComm window(f.station, f.link);
    // Once tied to a main window, closing that window stops LinkTimer and closes the port.
    window.setMainWindow(&mainWindow);
    QVERIFY(window.LinkTimer.isActive());
    mainWindow.show();
    mainWindow.close();
    QVERIFY(!window.LinkTimer.isActive());
    QVERIFY(!f.transport.isOpen());
}

// The hidden window's timer wakes for the next keep-alive, the shown one at every tick for its
// port list.
void TestCommWindow::linkTimerSleepsThroughQuietTicks()
{
    LinkFixture f;
    f.startWithOpenPort();
    TfmComm window(f.station, f.link);
    // The timer starts within one tick. After the first link request it waits more than
    // LongAfterATick for the next keep-alive. Showing the window brings it back to tick pace, and
    // hiding it slows it again.
    QVERIFY(window.LinkTimer.remainingTime() <= LinkFixture::LinkTickMs);
    QTRY_COMPARE(f.transport.written(), QList<QByteArray>({ "[LINK]\r" }));
    QVERIFY(window.LinkTimer.remainingTime() > LongAfterATick);
    window.show();
    QVERIFY(window.LinkTimer.remainingTime() <= LinkFixture::LinkTickMs);
    window.hide();
    QVERIFY(window.LinkTimer.remainingTime() > LongAfterATick);
}

void TestCommWindow::linkTimerTicksWhileASendWaits()
{
    LinkFixture f;
    f.startWithOpenPort();
    TfmComm window(f.station, f.link);
    // Waits for the link's first write before installing the handler, so the handler reacts to
    // SelectAntenna.
    QTRY_VERIFY(!f.transport.writes().isEmpty());
    int remainingWhileWaiting = -1;
    // The answer comes 10 ms after the write. The timer's remaining time is sampled at that
    // moment, while SendPacket is still waiting.
    f.transport.addCommandHandler([&](const DeviceCommand &) {
        f.loop.after(10, [&] {
            remainingWhileWaiting = window.LinkTimer.remainingTime();
            f.transport.deliver(ReportFrame(0xC6, 0x11, "\x02\x01\x03"));
        });
    });
    // SendPacket returns once the answer has arrived. The timer must have been at tick pace while
    // waiting and be slow again afterwards.
    QVERIFY(f.link.SendPacket(SelectAntenna));
    QVERIFY(remainingWhileWaiting >= 0 && remainingWhileWaiting <= LinkFixture::LinkTickMs);
    QVERIFY(window.LinkTimer.remainingTime() > LongAfterATick);
}

// A settings file in a folder that does not exist cannot be saved, even by root.
void TestCommWindow::failedSettingsSaveTellsTheOperator()
{
    LinkFixture f;
    f.transport.setPorts({ "/dev/ttyUSB0" });
    f.station.IniFileName = f.settings.folder() + QStringLiteral("/missing/settings.ini");
    FakeDialogs dialogs;
    TfmComm window(f.station, f.link);
    window.setDialogs(&dialogs);
    window.show();

    // Toggling legacy saves the setting. The failed save gives one error that names the settings
    // file.
    QTest::mouseClick(window.btnLegacy, Qt::LeftButton);
    QCOMPARE(dialogs.errors.size(), 1);
    QVERIFY(dialogs.errors.last().contains(f.station.IniFileName));

    // Apply still opens the port although its save fails, and a second error names the file.
    window.ComListBox->setCurrentRow(1);
    QTest::mouseClick(window.btnApply, Qt::LeftButton);
    QVERIFY(f.transport.isOpen());
    QCOMPARE(dialogs.errors.size(), 2);
    QVERIFY(dialogs.errors.last().contains(f.station.IniFileName));
}

QTEST_MAIN(TestCommWindow)
#include "tst_commwindow.moc"
