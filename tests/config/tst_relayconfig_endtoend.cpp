// The whole program on a pseudo-terminal: the relay-driver window opened from the setup menu
// reads and writes a simulated relay driver, and in Direct mode its Save reaches the relay poll.

#include "config/ui/relayconfigwindow.h"
#include "controls.h"
#include "listcontrols.h"
#include "programfixture.h"
#include "relaydriverdevice.h"
#include "station/ui/mainwindow.h"
#include "station/ui/menuwindow.h"
#include "whenshown.h"
#include "widgets/lamp.h"
#include "widgets/panelbutton.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTest>

namespace {

constexpr int WaitMs = 5000;

template <typename Window> Window *windowOf(Program &program)
{
    // Returns the first open window of the wanted type; qFatal stops the test at once if none
    // exists.
    for (QWidget *window : program.app->windows())
        if (auto *found = qobject_cast<Window *>(window))
            return found;
    qFatal("no window");
}

void clickRow(const QWidget &window, const QString &listName, int row)
{
    ClickRow(child<QListWidget>(window, listName), row);
}

// Opens the setup menu, runs steps in the relay-driver window, closes both again.
void InRelayWindow(Program &program, const std::function<void(TfmRelayConfig &)> &steps)
{
    auto *menu = windowOf<TfmMenu>(program);
    auto *relay = windowOf<TfmRelayConfig>(program);
    // Both handlers are armed before the setup button is pressed: the menu's handler presses the
    // relay-driver button and then Close, and the relay window's handler runs the steps and closes
    // that window.
    WhenShown inRelay(
        *relay,
        [&] {
            steps(*relay);
            press(*relay, "btnClose");
        },
        30000);
    WhenShown inMenu(
        *menu,
        [&] {
            press(*menu, "btnRelayDriver");
            press(*menu, "btnClose");
        },
        40000);
    program.app->fmMain().BtnSetupClick();
    // ran() is false if the relay window never showed, which fails the test.
    QVERIFY(inRelay.ran());
}

} // namespace

class TestRelayConfigEndToEnd : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void macroModeReadsAndWritesTheDriver();
    void directModeSaveReachesTheRelayPoll();

private:
    std::unique_ptr<DeviceSimulator> m_sim;
};

void TestRelayConfigEndToEnd::init()
{
    m_sim = std::make_unique<DeviceSimulator>();
    QVERIFY(m_sim->isReady());
}

void TestRelayConfigEndToEnd::macroModeReadsAndWritesTheDriver()
{
    Program program(*m_sim, "[Main]\nMacroMode=1\nRadio3=0\nRadio4=0\n");
    RelayDriverDevice driver(1);
    // The driver at unit 1 starts with radio 1, group 1, macro 1 at 0x0005, relays 1 and 3, and
    // segment 2 limits 3500 to 3700.
    driver.setPattern(1, 1, 1, 0x0005);
    driver.setLimits(2, 3500, 3700);
    Attach(*m_sim, driver);
    // The window is opened only after the simulator has logged the link line.
    QTRY_VERIFY_WITH_TIMEOUT(!m_sim->linesEqualTo("[LINK]").isEmpty(), WaitMs);

    bool done = false;
    InRelayWindow(program, [&](TfmRelayConfig &window) {
        QTRY_VERIFY_WITH_TIMEOUT(!m_sim->linesEqualTo("[R31T03H00]").isEmpty(), WaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(
            child<Lamp>(window, "ledSwitch")->color(), uint32_t(0x00FF00), WaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(
            child<PanelButton>(window, "btnRelay3")->gradient(), GradientGreen, WaitMs);
        QCOMPARE(child<PanelButton>(window, "btnRelay2")->gradient(), GradientGrey);

        // Relay 2 adds bit 1, so after Save the driver must hold 0x0007 and the button must end
        // green.
        press(window, "btnRelay2");
        press(window, "btnSave");
        QTRY_COMPARE_WITH_TIMEOUT(driver.pattern(1, 1, 1), uint16_t(0x0007), WaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(
            child<PanelButton>(window, "btnRelay2")->gradient(), GradientGreen, WaitMs);

        clickRow(window, "lbBands", 15); // "Segment 2"
        auto *lower = child<QLineEdit>(window, "edLower");
        auto *upper = child<QLineEdit>(window, "edUpper");
        QTRY_COMPARE_WITH_TIMEOUT(lower->text(), QString("3500"), WaitMs);
        QCOMPARE(upper->text(), QString("3700"));
        // Only the upper box is retyped, so the driver's lower limit must stay 3500.
        upper->selectAll();
        QTest::keyClicks(upper, "3900");
        press(window, "btnSaveSeg");
        QTRY_COMPARE_WITH_TIMEOUT(driver.upper(2), uint16_t(3900), WaitMs);
        QCOMPARE(driver.lower(2), uint16_t(3500));
        done = true;
    });
    QVERIFY(done);
}

void TestRelayConfigEndToEnd::directModeSaveReachesTheRelayPoll()
{
    Program program(
        *m_sim, RadioOnSwitch1 + "[Main]\nDefaultAntennas-20=6\n[Radio1]\nAntRelays6=288\n");
    SwitchModel switch1(1);
    ControllerModel ln8(dtLN8, 1, 1);
    Attach(*m_sim, switch1);
    m_sim->send(switch1.report());
    QTRY_VERIFY_WITH_TIMEOUT(!LinesStarting(*m_sim, "[R21T11H").isEmpty(), WaitMs);
    m_sim->send(ln8.bandReport(7));
    QTRY_VERIFY_WITH_TIMEOUT(!LinesStarting(*m_sim, "[R31T57H012001]").isEmpty(), WaitMs);

    bool done = false;
    InRelayWindow(program, [&](TfmRelayConfig &window) {
        clickRow(window, "lbMacros", 5); // antenna 6
        QCOMPARE(child<PanelButton>(window, "btnRelay6")->gradient(), GradientGreen);
        press(window, "btnRelay1");
        press(window, "btnSave");
        done = true;
    });
    QVERIFY(done);
    // Relay 1 adds bit 0, so 288 + 1 = 289.
    QCOMPARE(program.station.AntRelays[1][6], uint16_t(289));
    // Only lines logged after the window closed count, so the awaited line must come from a poll
    // made with the saved mask.
    const qint64 closed = LastLineMs(*m_sim);
    QTRY_VERIFY_WITH_TIMEOUT(!LinesStarting(*m_sim, "[R31T57H012101]", closed).isEmpty(), WaitMs);
}

QTEST_MAIN(TestRelayConfigEndToEnd)
#include "tst_relayconfig_endtoend.moc"
