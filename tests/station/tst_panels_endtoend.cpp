// The whole program as start-up makes it, over a real pseudo-terminal to simulated
// controllers: a panel click goes out on the line and the controller's answer lights the panel
// while the click still waits for it.

#include "app/application.h"
#include "controls.h"
#include "devicesimulator.h"
#include "link/commands.h"
#include "paneldevices.h"
#include "settingsfixture.h"
#include "station/station.h"
#include "station/ui/mainwindow.h"
#include "widgets/panelbutton.h"

#include <QGroupBox>
#include <QTest>

class TestPanelsEndToEnd : public QObject
{
    Q_OBJECT
private slots:
    void clickAnsweredOverTheLine();
};

void TestPanelsEndToEnd::clickAnsweredOverTheLine()
{
    DeviceSimulator simulator;
    QVERIFY(simulator.isReady());
    StackModel tq3(TQ3Base, 2);
    FourSquareModel fourSquare(FourSquareBase, 1);
    simulator.addFrameHandler([&](const DeviceCommand &command, DeviceSimulator &sim) {
        for (DeviceModel *model : std::initializer_list<DeviceModel *> { &tq3, &fourSquare })
            for (const QByteArray &frame : model->answer(command))
                sim.send(frame);
    });
    SettingsFixture settings;
    settings.write("[Comm]\nUsbPort=" + simulator.portPath().toUtf8()
        + "\n[Macros-160]\nController1-2=3\nAddress1-2=2\nController2-2=2\nAddress2-2=1\n");
    Application app(settings.path());
    Station &station = app.station();
    TfmMain &window = app.fmMain();

    QTest::mouseClick(window.AntButtons[1][2], Qt::LeftButton);
    station.HoldTicks = 0; // the antenna press no longer counts as held
    QVERIFY(!window.TQ3Panel->isHidden() && !window.FourSquarePanel->isHidden());
    QTest::mouseClick(child<PanelButton>(window, QStringLiteral("btnTQ3All")), Qt::LeftButton);
    QTest::mouseClick(child<PanelButton>(window, QStringLiteral("btn4sqSE")), Qt::LeftButton);

    QCOMPARE(simulator.linesEqualTo("[R7AT44H21]").size(), 1);
    QCOMPARE(simulator.linesEqualTo("[R71T40H04]").size(), 1);
    for (const char *name : { "btnTQ3Top", "btnTQ3Mid", "btnTQ3Bot", "btn4sqSE" })
        QCOMPARE(
            child<PanelButton>(window, QLatin1String(name))->gradient(), GradientWhiteDeepBlue);
    QCOMPARE(child<PanelButton>(window, QStringLiteral("btnTQ3All"))->gradient(), GradientGrey);
    QVERIFY(station.TQ3.Present[2] && station.FourSquare.Present[1]);
}

QTEST_MAIN(TestPanelsEndToEnd)
#include "tst_panels_endtoend.moc"
