// The main window's buttons, timer and dispatcher reach the station core, and the window shows
// what the core decides.

#include "fakedialogs.h"
#include "link/packet.h"
#include "mainwindowparts.h"
#include "paintcounter.h"
#include "recordingsender.h"
#include "settingsfixture.h"
#include "station/station.h"
#include "station/ui/mainwindow.h"
#include "widgets/lamp.h"
#include "widgets/panelbutton.h"

#include <QGroupBox>
#include <QHash>
#include <QTest>

// Builds a real main window around a station core, a recording sender and fake dialogs, then
// drives it with mouse clicks, direct packets to the core's dispatcher and the window's own timer.
// Each test checks both the station state and what the window shows: gradients, lamp colours and
// captions. Every test makes a fresh Window, whose settings text is written before the parts
// exist. The last two tests show the window and count paint events with an event filter, to check
// that a report repaints only the controls whose look changes. TNetPacket is registered as a
// metatype so it can serve as a data-driven test column.
Q_DECLARE_METATYPE(TNetPacket)

namespace {

// Member order matters: settings, station, link and dialogs are constructed before parts, which is
// given references to them, and parts is destroyed before they are.
struct Window
{
    explicit Window(const QByteArray &settingsText = {})
    {
        // The file is written and its path set before the parts are made, so anything the parts
        // read from IniFileName while being built already finds the test's text.
        settings.write(settingsText);
        station.IniFileName = settings.path();
        parts = std::make_unique<MainWindowParts>(station, link, dialogs);
        window = &parts->window;
        station.AppRunning = true;
    }
    // QTest delivers a real mouse click, so the button's own press handling reaches the core
    // instead of a direct slot call.
    void click(PanelButton *button) { QTest::mouseClick(button, Qt::LeftButton); }

    SettingsFixture settings;
    Station station;
    RecordingSender link;
    FakeDialogs dialogs;
    std::unique_ptr<MainWindowParts> parts;
    // Non-owning; it points into parts, so it is valid only while parts lives.
    TfmMain *window = nullptr;
};

} // namespace

class TestMainWindowActions : public QObject
{
    Q_OBJECT
private slots:
    void radioOneIsSelectedAtCreation();
    void radioAndBandButtons();
    void antennaTapReachesTheController();
    void reportsRedrawLampsAndLooks();
    void timerTicksThePoll();
    void bottomRowCycles();
    void setupMenuReloadRedraws();
    void reportRepaintsOnlyWhatChanged();
    void unchangedReportsRepaintNothing_data();
    void unchangedReportsRepaintNothing();
};

void TestMainWindowActions::radioOneIsSelectedAtCreation()
{
    Window w;
    // No click has happened yet: creating the window alone selects radio 1 and shows its Auto
    // button green.
    QCOMPARE(w.station.CurrentRadio, 1);
    QCOMPARE(w.window->RadioButtons[1]->gradient(), GradientYellowSilver);
    QCOMPARE(w.window->btnAuto->gradient(), GradientGreen);
}

void TestMainWindowActions::radioAndBandButtons()
{
    Window w;
    // Only one radio button carries the yellow-silver look, so selecting radio 2 greys radio 1's
    // button.
    w.click(w.window->RadioButtons[2]);
    QCOMPARE(w.station.CurrentRadio, 2);
    QCOMPARE(w.window->RadioButtons[1]->gradient(), GradientGrey);
    QCOMPARE(w.window->RadioButtons[2]->gradient(), GradientYellowSilver);

    // A band tap sets radio 2's band and turns Auto off, shown red; the tap on Auto afterwards
    // turns it back on and green.
    w.click(w.window->BandButtons[7]);
    QCOMPARE(w.station.Radios[2].Band, 7);
    QCOMPARE(w.window->BandButtons[7]->gradient(), GradientBlue);
    QCOMPARE(w.window->btnAuto->gradient(), GradientRed);

    w.click(w.window->btnAuto);
    QVERIFY(w.station.Radios[2].Auto);
    QCOMPARE(w.window->btnAuto->gradient(), GradientGreen);
    // No device target is in the settings, so none of these taps sends anything over the link.
    QVERIFY(w.link.sent.isEmpty());
}

void TestMainWindowActions::antennaTapReachesTheController()
{
    // The [Device] keys give radio 2 a target, so the antenna tap below has somewhere to send a
    // command.
    Window w("[Device]\nType_2=2\nSwitch_2=1\n");
    w.click(w.window->RadioButtons[2]);
    // The reply is injected from inside the send, as it would arrive while the core waits; it
    // marks radio 2's HR-8 present.
    w.link.onSend = [&](const DeviceCommand &) {
        w.parts->core.HandlePacket({ 0xC6, 0, 0x11, 0, QByteArray::fromHex("020103") });
    };
    w.click(w.window->AntButtons[1][3]);
    QCOMPARE(
        w.link.sent, QList<DeviceCommand>({ { 0x11, 0x35, QByteArray::fromHex("0204"), 0xC6 } }));
    QVERIFY(w.station.HR8.Present[2]);
    // A single tick after the tap is enough to see the poll restart at slot 0.
    w.parts->core.onMainTick();
    QCOMPARE(w.parts->core.pollSlot(), 0); // the tap began a new cycle
}

void TestMainWindowActions::reportsRedrawLampsAndLooks()
{
    Window w("[Device]\nType_1=1\nSwitch_1=1\n");
    IPacketReceiver &dispatcher = w.parts->core;
    // A link-state report of lsConnected lights the comm lamp green.
    dispatcher.HandlePacket({ 0x01, 0, 0, 0, QByteArray(1, char(lsConnected)) });
    QCOMPARE(w.window->ledComm->color(), 0x00FF00u);

    // Antenna 2 in conflict turns its button red and its lamp red; lamp 3 stays at 0x808080.
    dispatcher.HandlePacket({ 0x18, 0, 0x21, 0, QByteArray::fromHex("04000200") });
    QCOMPARE(w.window->AntButtons[1][2]->gradient(), GradientRed);
    QCOMPARE(w.window->AntLeds[2]->color(), 0x0000FFu);
    QCOMPARE(w.window->AntLeds[3]->color(), 0x808080u);

    // The relay report takes effect on the relay lamps, which the relay button brings up; lamps 1
    // and 16 share the lit colour and lamp 8 stays 0x808080.
    dispatcher.HandlePacket({ 0xC1, 0, 0x31, 0, QByteArray::fromHex("8001") });
    w.click(w.window->btnRelayAddr);
    QVERIFY(w.window->RelayLedPanel->isVisibleTo(w.window));
    QCOMPARE(w.window->RelayLeds[1]->color(), 0x00FFFFu);
    QCOMPARE(w.window->RelayLeds[16]->color(), 0x00FFFFu);
    QCOMPARE(w.window->RelayLeds[8]->color(), 0x808080u);
}

void TestMainWindowActions::timerTicksThePoll()
{
    Window w;
    // Nothing is injected here, so only the window's own timer can drive these sends; the test
    // waits up to three seconds and expects 0x57 first.
    QTRY_VERIFY_WITH_TIMEOUT(w.link.sent.size() >= 4, 3000); // relay patterns of the radios
    QCOMPARE(w.link.sent.first().Cmd, 0x57);
}

void TestMainWindowActions::bottomRowCycles()
{
    Window w;
    // One tap advances the monitor from switch 1 to switch 2.
    w.click(w.window->btnSwitchAddr);
    QCOMPARE(w.window->btnSwitchAddr->text(), "Switch #2");
    w.click(w.window->btnPresets);
    QVERIFY(w.window->PresetPanel->isVisibleTo(w.window));
    QCOMPARE(w.window->btnPresets->gradient(), GradientBlue);
    // A preset tap marks both the preset button and the matching RX antenna button yellow.
    w.click(w.window->PresetButtons[4]);
    QCOMPARE(w.window->PresetButtons[4]->gradient(), GradientYellow);
    QCOMPARE(w.window->RxButtons[4]->gradient(), GradientYellow);
    w.click(w.window->btnMultiSelect);
    QCOMPARE(w.window->btnMultiSelect->gradient(), GradientRed);
}

void TestMainWindowActions::setupMenuReloadRedraws()
{
    // The file names monitor switch 3, but the caption still reads switch 1 until BtnSetupClick
    // runs the menu and the window redraws from the reloaded settings.
    Window w("[Main]\nMonitorSwitch=3\nCurrentRelay=2\n");
    QCOMPARE(w.window->btnSwitchAddr->text(), "Switch #1");
    w.window->BtnSetupClick();
    QCOMPARE(w.station.MonitorSwitch, 3);
    QCOMPARE(w.window->btnSwitchAddr->text(), "Switch #3");
    QCOMPARE(w.window->btnRelayAddr->text(), "JW-16 #2");
}

void TestMainWindowActions::reportRepaintsOnlyWhatChanged()
{
    Window w("[Device]\nType_1=1\nSwitch_1=1\n");
    w.window->show();
    // Paint events are only observed on an exposed window.
    QVERIFY(QTest::qWaitForWindowExposed(w.window));
    IPacketReceiver &dispatcher = w.parts->core;
    // A first report selects the starting antenna; the wait lets its repaints finish before any
    // counting starts.
    dispatcher.HandlePacket({ 0x18, 0, 0x21, 0, QByteArray::fromHex("04000000") });
    QTest::qWait(50);

    // The filters go in only after that, so only the second report's paints are counted.
    PaintCounter counter;
    const QList<PanelButton *> buttons = w.window->findChildren<PanelButton *>();
    for (PanelButton *button : buttons)
        button->installEventFilter(&counter);
    // Moving the selection from the first byte 04 to 08 must repaint exactly two buttons,
    // AntButtons[1][4] and [1][3]; QTRY waits for the first, a further 50 ms covers the second.
    dispatcher.HandlePacket({ 0x18, 0, 0x21, 0, QByteArray::fromHex("08000000") });
    QTRY_VERIFY(counter.paints.contains(w.window->AntButtons[1][4]));
    QTest::qWait(50);
    QVERIFY(counter.paints.contains(w.window->AntButtons[1][3]));
    QCOMPARE(counter.paints.size(), 2);
}

void TestMainWindowActions::unchangedReportsRepaintNothing_data()
{
    // Each row is a report sent once to set the look and then 20 more times; none of the repeats
    // may cause a paint.
    QTest::addColumn<TNetPacket>("report");
    // Switch 1 with antenna 3 of radio 1 selected: its lamp is lit and its button blue.
    QTest::newRow("selection") << TNetPacket { 0x18, 0, 0x21, 0, QByteArray::fromHex("04000000") };
    // Antenna 2 in conflict: red button and red lamp.
    QTest::newRow("conflict") << TNetPacket { 0x18, 0, 0x21, 0, QByteArray::fromHex("04000200") };
    QTest::newRow("relays") << TNetPacket { 0xC1, 0, 0x31, 0, QByteArray::fromHex("8001") };
    QTest::newRow("band") << TNetPacket { 0x13, 0, 0xE9, 0, QByteArray::fromHex("0107") };
}

void TestMainWindowActions::unchangedReportsRepaintNothing()
{
    QFETCH(TNetPacket, report);
    Window w("[Device]\nType_1=1\nSwitch_1=1\n");
    w.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.window));
    IPacketReceiver &dispatcher = w.parts->core;
    // The first send may repaint; the 100 ms wait lets those paints land before the filters are
    // installed.
    dispatcher.HandlePacket(report);
    QTest::qWait(100);

    PaintCounter counter;
    // Every child widget and the window itself are watched, so a repaint anywhere counts, not just
    // one on a button.
    for (QWidget *control : w.window->findChildren<QWidget *>())
        control->installEventFilter(&counter);
    w.window->installEventFilter(&counter);
    // Twenty repeats with short waits, then a longer wait so that any queued update reaches paint
    // before the count is checked.
    for (int repeat = 0; repeat < 20; ++repeat) {
        dispatcher.HandlePacket(report);
        QTest::qWait(5);
    }
    QTest::qWait(100);
    QCOMPARE(counter.paints.size(), 0);
}

QTEST_MAIN(TestMainWindowActions)
#include "tst_mainwindow_actions.moc"
