// The controller panels in the main window: an antenna with two controllers shows their
// panels, a click sends the panel's command, a report lights the buttons.

#include "controls.h"
#include "fakedialogs.h"
#include "link/packet.h"
#include "mainwindowparts.h"
#include "recordingsender.h"
#include "settingsfixture.h"
#include "station/controllerpanels.h"
#include "station/station.h"
#include "station/ui/controllerpanelwidgets.h"
#include "station/ui/mainwindow.h"
#include "widgets/lamp.h"
#include "widgets/panelbutton.h"
#include "widgets/styling.h"

#include <QGroupBox>
#include <QTest>

class TestPanelsWindow : public QObject
{
    Q_OBJECT
private slots:
    void antennaShowsItsControllersAndTheirButtonsWork();
    void panelsTakeTheLooksOfANewWidth();
};

void TestPanelsWindow::antennaShowsItsControllersAndTheirButtonsWork()
{
    SettingsFixture settings;
    // Antenna 3 of radio 1 has two controllers: type 4 at address 2 and type 7 at address 1; the
    // checks below show they open the Kelvane II and Dual Verticals panels.
    settings.write("[Macros-160]\nController1-3=4\nAddress1-3=2\nController2-3=7\nAddress2-3=1\n");
    Station station;
    station.IniFileName = settings.path();
    RecordingSender link;
    FakeDialogs dialogs;
    MainWindowParts parts(station, link, dialogs);
    TfmMain &window = parts.window;
    station.AppRunning = true;

    QTest::mouseClick(window.AntButtons[1][3], Qt::LeftButton);

    QVERIFY(!window.TQ2Panel->isHidden() && !window.DVPanel->isHidden());
    QVERIFY(window.TQ3Panel->isHidden() && window.SalPanel->isHidden());
    QCOMPARE(window.TQ2Panel->title(), QStringLiteral("Kelvane II #2"));
    QCOMPARE(window.DVPanel->title(), QStringLiteral("Dual Verticals #1"));
    // The two shown panels sit at LoopPanelLeft and FourSquareLeft, in the order the controllers
    // have in the settings.
    QCOMPARE(window.TQ2Panel->x(), window.LoopPanelLeft);
    QCOMPARE(window.DVPanel->x(), window.FourSquareLeft);

    // The antenna click writes frames of its own; clearing the record leaves only the two panel
    // commands.
    link.sent.clear();
    station.HoldTicks = 0; // the antenna press no longer counts as held
    QTest::mouseClick(child<PanelButton>(window, QStringLiteral("btnTQ2All")), Qt::LeftButton);
    QTest::mouseClick(child<PanelButton>(window, QStringLiteral("btnDVBroad")), Qt::LeftButton);
    // Each command holds an address, a code, the data and the reply code it waits for, here 0x45
    // and 0x49.
    QCOMPARE(link.sent,
        (QList<DeviceCommand> { { 0xB2, 0x44, "!", 0x45 }, { 0x81, 0x48, "\x03", 0x49 } }));

    // A packet with the reply code the Kelvane II command waits for goes straight to the core; its
    // single data byte picks the lit buttons and the transmit lamp colour.
    parts.core.HandlePacket({ 0x45, 0, 0xB2, 0, QByteArray("\xC5") });
    QCOMPARE(
        child<PanelButton>(window, QStringLiteral("btnTQ2Top"))->gradient(), GradientWhiteDeepBlue);
    QCOMPARE(
        child<PanelButton>(window, QStringLiteral("btnTQ2Bot"))->gradient(), GradientWhiteDeepBlue);
    // The All button that was clicked stays grey; only the buttons the report names light up.
    QCOMPARE(child<PanelButton>(window, QStringLiteral("btnTQ2All"))->gradient(), GradientGrey);
    QCOMPARE(child<Lamp>(window, QStringLiteral("TQ2TxLed"))->color(), 0x0000FFu);
}

// A width chosen in the setup menu restyles every button at the reload after the menu.
void TestPanelsWindow::panelsTakeTheLooksOfANewWidth()
{
    SettingsFixture settings;
    settings.write("[Main]\nAppWidth=1024\n");
    Station station;
    station.IniFileName = settings.path();
    RecordingSender link;
    FakeDialogs dialogs;
    MainWindowParts parts(station, link, dialogs);
    QString error;
    // The width is written to the settings only; the buttons keep the old 1024 looks until
    // ReloadSettings.
    QVERIFY(SaveAppWidth(station, 600, &error));

    // One panel is made at the old width; the others are made when first asked for.
    ControllerPanelWidgets &panelWidgets = parts.window.controllerPanelWidgets();
    // Taken before the reload, so this button was styled at the old width; the other two are first
    // made after the reload.
    const PanelButton *madeBefore = panelWidgets.button(ctQZKelvane, PanelButtons::TQ3All);
    parts.core.ReloadSettings();

    // A button styled grey at width 600 gives the caption height, point size and radius that every
    // button must match.
    PanelButton reference;
    StyleButton(&reference, GradientGrey, 600);
    for (const PanelButton *button : std::initializer_list<const PanelButton *> { madeBefore,
             panelWidgets.button(ctDualVerticals, PanelButtons::DVBroadside),
             panelWidgets.button(ctVadaruVuva, PanelButtons::LoopN) }) {
        QCOMPARE(button->captionPixelHeight(), reference.captionPixelHeight());
        QCOMPARE(button->font().pointSize(), reference.font().pointSize());
        QCOMPARE(button->radius(), reference.radius());
    }
}

QTEST_MAIN(TestPanelsWindow)
#include "tst_panels_window.moc"
