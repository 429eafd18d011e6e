// The antenna-switch and universal-controller windows in the whole program, opened from the
// setup menu, talking over a pseudo-terminal to simulated devices.

#include "antennaswitchdevice.h"
#include "config/ui/switchconfigwindow.h"
#include "config/ui/unicontrollerwindow.h"
#include "controls.h"
#include "programfixture.h"
#include "station/ui/inputwindow.h"
#include "station/ui/mainwindow.h"
#include "station/ui/menuwindow.h"
#include "station/ui/notifierwindow.h"
#include "unicontrollerdevice.h"
#include "whenshown.h"
#include "widgets/lamp.h"
#include "widgets/panelbutton.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QTest>

namespace {

// Upper bound on each wait for a simulated device to answer.
constexpr int ReplyWaitMs = 5000;
// Longer than the press-and-hold countdown of ten 100 ms ticks, on a busy machine too.
constexpr int HoldMs = 1600;

// Looks up a window the program has already created; without one the tests cannot go on, so the
// run stops.
template <typename Window> Window *WindowOf(Program &program)
{
    for (QWidget *window : program.app->windows())
        if (auto *found = qobject_cast<Window *>(window))
            return found;
    qFatal("no window %s", Window::staticMetaObject.className());
}

// The tests treat the orange gradient as the mark of a chosen button.
bool IsOrange(const QWidget &window, const QString &button)
{
    return child<PanelButton>(window, button)->gradient() == GradientOrange;
}

// Opens the setup menu from the main window, presses one of its buttons, runs the script in
// the window that button opens, and closes the menu again.
template <typename Window>
void ThroughSetupMenu(Program &program, const QString &menuButton, const QString &closeButton,
    const std::function<void(Window &)> &script)
{
    auto *menu = WindowOf<TfmMenu>(program);
    auto *window = WindowOf<Window>(program);
    // The window's handler is armed before the menu's, because the window opens from inside the
    // menu's handler, when menuButton is pressed.
    WhenShown inWindow(
        *window,
        [&] {
            script(*window);
            press(*window, closeButton);
        },
        30000);
    WhenShown inMenu(
        *menu,
        [&] {
            press(*menu, menuButton);
            press(*menu, "btnClose");
        },
        30000);
    // Everything above runs from the two handlers once this click opens the menu; the check below
    // fails the test if the window's script never ran.
    program.app->fmMain().BtnSetupClick();
    QVERIFY(inWindow.ran());
}

} // namespace

class TestConfigEndToEnd : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // init runs before each test function, so each one gets a fresh simulator.
        m_sim = std::make_unique<DeviceSimulator>();
        QVERIFY(m_sim->isReady());
    }

    void advancedSwitchEditSaveAndRename()
    {
        // The macro names in the settings text become the list entries checked below, Beverage as
        // item 1.
        Program program(*m_sim, RadioOnSwitch1 + "[Macros-160]\nName1=Run\nName2=Beverage\n");
        AntennaSwitchDevice switch1(1);
        switch1.setAdvanced(1, 1, "12345678");
        Attach(*m_sim, switch1);
        auto *input = WindowOf<TfmInput>(program);
        bool shownFromDevice = false;
        bool saved = false;

        ThroughSetupMenu<TfmSwitchConfig>(
            program, "btnAdvanced", "btnClose", [&](TfmSwitchConfig &window) {
                // Results are kept in flags and checked after the menu has closed.
                shownFromDevice
                    = QTest::qWaitFor([&] { return IsOrange(window, "btnAntenna1"); }, ReplyWaitMs);
                QCOMPARE(
                    child<QListWidget>(window, "lbMacros")->item(1)->text(), QString("Beverage"));
                press(window, "btnAntenna4");
                QVERIFY(IsOrange(window, "btnAntenna4"));
                press(window, "btnSave");
                // With antenna 4 chosen, saving is expected to turn the device's stored 12345678
                // into 42345678.
                saved = QTest::qWaitFor(
                    [&] { return switch1.advanced(1, 1) == "42345678"; }, ReplyWaitMs);

                // Armed before the long press, which opens the input window for a new antenna
                // name.
                WhenShown rename(*input, [&] {
                    child<QLineEdit>(*input, "edEntry")->setText("Tower");
                    press(*input, "btnOk");
                });
                auto *antenna3 = child<PanelButton>(window, "btnAntenna3");
                QTest::mousePress(antenna3, Qt::LeftButton);
                // Holds past the press-and-hold countdown so the button asks for a rename rather
                // than acting as a click.
                QTest::qWait(HoldMs);
                QTest::mouseRelease(antenna3, Qt::LeftButton);
                QCOMPARE(antenna3->text(), QString("Tower"));
            });

        QVERIFY(shownFromDevice);
        QVERIFY(saved);
        // The rename reaches the main window's antenna button and the settings file, not only this
        // window.
        QCOMPARE(program.app->fmMain().AntButtons[1][3]->text(), QString("Tower"));
        QVERIFY(program.settings.read().contains("Antenna-3=Tower"));
    }

    void universalControllerLoadAndSave()
    {
        Program program(*m_sim, "");
        UniControllerDevice controller(1);
        controller.setChannels(QByteArray::fromHex("0102000003040000"));
        Attach(*m_sim, controller);
        auto *notifier = WindowOf<TfmNotifier>(program);
        bool noticeShown = false;
        // The link's state reaches the hidden window too.
        auto *linkLamp = child<Lamp>(*WindowOf<TfmUniController>(program), "ledComm");
        // Waits until the link lamp turns green, so the device is answering before the window
        // opens.
        QTRY_COMPARE_WITH_TIMEOUT(linkLamp->color(), ColorGreen, ReplyWaitMs);

        ThroughSetupMenu<TfmUniController>(
            program, "btnUniController", "btnCancel", [&](TfmUniController &window) {
                press(window, "btnLoad");
                // After Load, controller 2's type row and address show what the device sent.
                QCOMPARE(child<QListWidget>(window, "lbController2")->currentRow(), 2);
                QCOMPARE(child<QSpinBox>(window, "edAddr2")->value(), 4);
                press(window, "btnChannel3");
                auto *types = child<QListWidget>(window, "lbController3");
                QTest::mouseClick(types->viewport(), Qt::LeftButton, {},
                    types->visualItemRect(types->item(5)).center());
                press(window, "btnSave");
                // Checked inside the script, while the notifier is still showing after Save.
                noticeShown = notifier->isVisible()
                    && notifier->findChild<QLabel *>()->text() == "Channel configuration updated";
            });

        // The device's channel bytes after item 5 was chosen for channel 3 and saved.
        QCOMPARE(controller.channels(), QByteArray::fromHex("0102050003040100"));
        QVERIFY(noticeShown);
    }

private:
    std::unique_ptr<DeviceSimulator> m_sim;
};

QTEST_MAIN(TestConfigEndToEnd)
#include "tst_configendtoend.moc"
