// The relay-driver configuration window driven as an operator would: lists, up-downs, the
// relay grid, the segment box and the buttons, with the fake dialogs and a recording sender.

#include "config/relayconfig.h"
#include "config/ui/relayconfigwindow.h"
#include "devicewindowfixture.h"
#include "layoutcheck.h"
#include "link/commands.h"
#include "settings/inifile.h"
#include "whenshown.h"
#include "widgets/lamp.h"
#include "widgets/panelbutton.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

namespace {

struct WindowFixture : DeviceWindowFixture<RelayConfig, TfmRelayConfig>
{
    explicit WindowFixture(bool macroMode = true, int appWidth = 1024)
        : DeviceWindowFixture(appWidth, ScaleForWidth(appWidth), macroMode)
    {
        // Showing starts the timer and sends the first requests; both are undone here so each test
        // starts from an empty record.
        window.show();
        // Keep-alives only where a test lets the timer run.
        timer()->stop();
        sender.sent.clear();
    }
    // Timer1 drives the window's ticks; with it stopped, tests call model.tick() themselves.
    QTimer *timer() const { return child<QTimer>(window, "Timer1"); }
    PanelButton *relay(int number) const
    {
        return child<PanelButton>(window, QString("btnRelay%1").arg(number));
    }
};

} // namespace

class TestRelayConfigWindow : public QObject
{
    Q_OBJECT
private slots:
    void relayGridShowsTogglesAndSaves();
    void holdRenamesTheButtonsRelay();
    void upDownsStepRadioAndUnit();
    void segmentBoxTakesTheMacroBoxsPlace();
    void directModeHidesUnitAndGroups();
    void listPressesHeldOverTicksChooseThePressedEntries();
    void resetAllAnsweredNoChangesNothing();
    void timerRunsOnlyWhileShown();
    void closeAndEscapeEndWithClose();
    void layoutFitsAtEveryWidth_data();
    void layoutFitsAtEveryWidth();
};

void TestRelayConfigWindow::relayGridShowsTogglesAndSaves()
{
    WindowFixture f;
    f.clickItem("lbBands", 4); // "40"
    QCOMPARE(f.sender.sent,
        QList<DeviceCommand>({ { 0x31, CmdRequestRelayPatterns, QByteArray::fromHex("0105") } }));
    // Macro 1 is 0x0001 (relay 1) and macro 2 is 0x8000 (relay 16).
    f.reply(CmdRelayPatternsData, QByteArray::fromHex("0105 0001 8000") + QByteArray(12, '\0'));
    QCOMPARE(f.relay(1)->gradient(), GradientGreen);
    QCOMPARE(f.relay(2)->gradient(), GradientGrey);
    QVERIFY(child<QPlainTextEdit>(f.window, "RxMemo")
                ->toPlainText()
                .contains("Data rcvd for 40 for Radio 1"));

    f.clickItem("lbMacros", 1);
    QCOMPARE(f.relay(16)->gradient(), GradientGreen);
    QCOMPARE(f.relay(1)->gradient(), GradientGrey);
    // Relay 2 adds bit 1 to macro 2 and shows yellow until a redraw.
    press(f.window, "btnRelay2");
    QCOMPARE(f.relay(2)->gradient(), GradientYellow);

    f.sender.sent.clear();
    press(f.window, "btnSave");
    QCOMPARE(f.sender.sent.size(), 1);
    QCOMPARE(f.sender.sent[0].Cmd, CmdRelayPatterns);
    // Save sends one patterns command whose first six bytes are radio, group, macro 1 and the
    // edited macro 2, now 0x8002, and the lamp takes the colour of state 2.
    QCOMPARE(f.sender.sent[0].Data.mid(0, 6), QByteArray::fromHex("0105 0001 8002"));
    QCOMPARE(child<Lamp>(f.window, "ledSwitch")->color(), uint32_t(0xFFFF00));
}

void TestRelayConfigWindow::holdRenamesTheButtonsRelay()
{
    WindowFixture f;
    f.dialogs.nameAnswers = { { mrOk, "Tuner" } };
    PanelButton *button = f.relay(13);
    // Real mouse events wrap manual ticks; with the timer stopped, the hold counts only these
    // Armed ticks.
    QTest::mousePress(button, Qt::LeftButton);
    for (int i = 0; i < HoldCountdown::Armed; ++i)
        f.model.tick();
    QTest::mouseRelease(button, Qt::LeftButton);
    QCOMPARE(button->text(), QString("Tuner"));
    // A rename does not toggle, so the button stays grey.
    QCOMPARE(button->gradient(), GradientGrey);
    QCOMPARE(f.dialogs.namePrompts.size(), 1);
}

void TestRelayConfigWindow::upDownsStepRadioAndUnit()
{
    WindowFixture f;
    // Down moves to the next row, radio 2, which is requested at once.
    press(f.window, "udRadioDown");
    QCOMPARE(child<QListWidget>(f.window, "lbRadio")->currentRow(), 1);
    QCOMPARE(f.sender.sent,
        QList<DeviceCommand>({ { 0x31, CmdRequestRelayPatterns, QByteArray::fromHex("0201") } }));

    // Five up-steps from unit 1 stop at unit 5, shown as RX; one down-step gives 4 and address
    // 0x34.
    for (int i = 0; i < 5; ++i)
        f.step("udAddr", true);
    QCOMPARE(child<QLineEdit>(f.window, "edAddr")->text(), QString("RX"));
    f.step("udAddr", false);
    QCOMPARE(child<QLineEdit>(f.window, "edAddr")->text(), QString("4"));
    QCOMPARE(f.model.DeviceAddress(), uint8_t(0x34));
}

void TestRelayConfigWindow::segmentBoxTakesTheMacroBoxsPlace()
{
    WindowFixture f;
    f.clickItem("lbBands", 16); // "Segment 3"
    QVERIFY(f.visible("gbSegment"));
    QVERIFY(!f.visible("gbMacro"));
    QCOMPARE(f.sender.sent.first(), DeviceCommand({ 0x31, CmdRequestSegmentLimits, {} }));
    // Group 0x11 is segment 3, with 0x0DAC = 3500 and 0x0E74 = 3700.
    f.reply(CmdSegmentLimitsData, QByteArray::fromHex("110DAC0E74"));
    QCOMPARE(child<QLineEdit>(f.window, "edLower")->text(), QString("3500"));

    f.dialogs.nameAnswers = { { mrOk, "3600" } };
    QTest::mouseClick(child<QLineEdit>(f.window, "edLower"), Qt::LeftButton);
    // Clicking the box prompts with its current text as the default.
    QCOMPARE(f.dialogs.namePrompts.value(0).first, QString("3500"));
    QCOMPARE(child<QLineEdit>(f.window, "edLower")->text(), QString("3600"));
    // Typed straight into the box, as the operator may.
    auto *upper = child<QLineEdit>(f.window, "edUpper");
    upper->selectAll();
    QTest::keyClicks(upper, "3800");
    f.sender.sent.clear();
    press(f.window, "btnSaveSeg");
    // 0x0E10 is the 3600 from the prompt and 0x0ED8 the 3800 typed.
    QCOMPARE(f.sender.sent,
        QList<DeviceCommand>({ { 0x31, CmdSegmentLimits, QByteArray::fromHex("110E100ED8") } }));

    // An ordinary group brings the macro box back.
    f.clickItem("lbBands", 2);
    QVERIFY(!f.visible("gbSegment"));
    QVERIFY(f.visible("gbMacro"));
}

void TestRelayConfigWindow::directModeHidesUnitAndGroups()
{
    WindowFixture f(false);
    QVERIFY(!f.visible("udAddrLeft"));
    QVERIFY(!f.visible("udAddrRight"));
    QVERIFY(!f.visible("gbBand"));
    QVERIFY(!f.visible("gbSegment"));
    QVERIFY(f.visible("gbMacro"));
    QCOMPARE(child<QGroupBox>(f.window, "gbMacro")->title(), QString("Antenna"));

    // Row 3 is radio 4 and row 7 antenna 8; relay 9 is bit 8, 0x0100 = 256.
    f.clickItem("lbRadio", 3);
    f.clickItem("lbMacros", 7);
    press(f.window, "btnRelay9");
    press(f.window, "btnReload");
    press(f.window, "btnSave");
    // In Direct mode Reload and Save reach no device; Save writes the mask to the station and the
    // settings file.
    QVERIFY(f.sender.sent.isEmpty());
    QCOMPARE(f.station.AntRelays[4][8], uint16_t(0x0100));
    QVERIFY(f.settings.read().contains("[Radio4]"));
    QVERIFY(f.settings.read().contains("AntRelays8=256"));
}

// Each press spans four ticks of the window's 100 ms redraw, as a finger held 0.4 s does.
void TestRelayConfigWindow::listPressesHeldOverTicksChooseThePressedEntries()
{
    WindowFixture f(false, 600);
    f.holdItem("lbRadio", 2, 4);
    f.holdItem("lbMacros", 1, 4);
    press(f.window, "btnRelay5");
    press(f.window, "btnSave");
    const IniFile saved(f.settings.path());
    // Radio row 2 and antenna row 1 mean radio 3, antenna 2, where relay 5 gives 16; radio 1's
    // first antenna stays unset.
    QCOMPARE(saved.ReadInteger("Radio3", "AntRelays2", 0), 16);
    QCOMPARE(saved.ReadInteger("Radio1", "AntRelays1", 0), 0);
    QCOMPARE(CurrentText(child<QListWidget>(f.window, "lbRadio")), QString("Radio 3"));
    QCOMPARE(child<QListWidget>(f.window, "lbMacros")->currentRow(), 1);
}

void TestRelayConfigWindow::resetAllAnsweredNoChangesNothing()
{
    WindowFixture f;
    f.dialogs.askAnswers = { mrNo };
    press(f.window, "btnResetAll");
    QCOMPARE(f.dialogs.questions.size(), 1);
    QVERIFY(f.sender.sent.isEmpty());
    QVERIFY(child<QPlainTextEdit>(f.window, "RxMemo")->toPlainText().isEmpty());
}

void TestRelayConfigWindow::timerRunsOnlyWhileShown()
{
    WindowFixture f;
    // Hiding and showing again restarts the timer the fixture stopped, and its ticks send
    // keep-alives to unit 1.
    f.window.hide();
    f.window.show();
    QTimer *timer = f.timer();
    QVERIFY(timer->isActive());
    const DeviceCommand keepAlive { 0x31, CmdKeepAlive, QByteArray(1, '\0') };
    QTRY_VERIFY(f.sender.sent.contains(keepAlive));
    // Hiding stops the timer again.
    f.window.hide();
    QVERIFY(!timer->isActive());
}

void TestRelayConfigWindow::closeAndEscapeEndWithClose()
{
    WindowFixture f;
    f.window.hide();
    // exec runs the window modally; once it shows, the handler presses Close, and Escape must end
    // with the same mrClose.
    WhenShown byButton(f.window, [&] { press(f.window, "btnClose"); });
    QCOMPARE(f.window.exec(), int(mrClose));
    WhenShown byEscape(f.window, [&] { QTest::keyClick(&f.window, Qt::Key_Escape); });
    QCOMPARE(f.window.exec(), int(mrClose));
}

void TestRelayConfigWindow::layoutFitsAtEveryWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("macroMode");
    QTest::addColumn<int>("groupRow");
    for (const int width : { 600, 800, 1024, 1280 }) {
        // Each width is checked in the ordinary Macro layout, with the segment box (row 21,
        // segment 8) and in Direct mode's reduced layout.
        QTest::addRow("%d Macro", width) << width << true << 0;
        QTest::addRow("%d Macro segment", width) << width << true << 21;
        QTest::addRow("%d Direct", width) << width << false << 0;
    }
}

void TestRelayConfigWindow::layoutFitsAtEveryWidth()
{
    QFETCH(int, width);
    QFETCH(bool, macroMode);
    QFETCH(int, groupRow);
    WindowFixture f(macroMode, width);
    if (macroMode)
        f.clickItem("lbBands", groupRow);
    VerifyLayout(&f.window);
}

QTEST_MAIN(TestRelayConfigWindow)
#include "tst_relayconfig_window.moc"
