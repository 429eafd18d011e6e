/*
 * Drives TfmUniController over a UniController model as an operator would and checks what the
 * window shows and sends. DeviceWindowFixture supplies the model, the window and the recording
 * sender. WindowFixture shows the window before each test and injects packets straight into the
 * model's HandlePacket, so a test can check both the commands a click sends and the redraw a
 * packet causes. The tests cover layout at every width and scale, the channel page buttons,
 * editing and saving, the unit button with its lamps, and both ways of closing.
 */
#include "config/ui/unicontrollerwindow.h"
#include "config/unicontroller.h"
#include "devicewindowfixture.h"
#include "layoutcheck.h"
#include "link/commands.h"
#include "widgets/lamp.h"
#include "widgets/panelbutton.h"

#include <QGroupBox>
#include <QListWidget>
#include <QSpinBox>
#include <QTest>

namespace {

struct WindowFixture : DeviceWindowFixture<UniController, TfmUniController>
{
    // The visibility checks below need a shown, exposed window. If it never appears, qFatal ends
    // the whole run instead of letting those checks fail on their own.
    explicit WindowFixture(int appWidth = 1024, int scale = 100)
        : DeviceWindowFixture(appWidth, scale)
    {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("window not shown");
    }
    void packet(uint8_t cmd, const QByteArray &data, uint8_t source)
    {
        model.HandlePacket(TNetPacket { cmd, 0, source, 0, data });
    }
};

} // namespace

class TestUniControllerWindow : public QObject
{
    Q_OBJECT
private slots:
    // Each width gets two rows: type 0, where the unit box is hidden, and type 6, where a unit is
    // shown.
    void nothingClippedOrOverlapping_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("scale");
        QTest::addColumn<int>("type");
        for (const auto &[width, scale] : WidthsAndScales) {
            QTest::addRow("%d None", width) << width << scale << 0;
            QTest::addRow("%d with unit", width) << width << scale << 6;
        }
    }
    void nothingClippedOrOverlapping()
    {
        QFETCH(int, width);
        QFETCH(int, scale);
        QFETCH(int, type);
        WindowFixture f(width, scale);
        f.model.lbControllerSelectionChange(1, type);
        VerifyLayout(&f.window);
    }

    // At first only channel 1's page shows. Pressing btnChannel3 leaves exactly gbChannel3 visible
    // and turns its button yellow.
    void channelButtonsShowOneChannel()
    {
        WindowFixture f;
        QVERIFY(f.control("gbChannel1")->isVisible());
        f.click("btnChannel3");
        for (int c = 1; c <= ChannelCount; ++c)
            QCOMPARE(f.control(QStringLiteral("gbChannel%1").arg(c))->isVisible(), c == 3);
        QVERIFY(f.control<PanelButton>("btnChannel3")->gradient() == GradientYellow);
    }

    // Channel 2 starts as None with its unit box hidden. Clicking row 2 selects type 2 and shows
    // unit 1, and seven steps up stop at 6. A controller step down moves the list from row 2 to
    // row 3 and resets the unit to 1. Unit 4 is then typed, and the save sends 3/4 for channel 2
    // and 0/1 for the rest to unit 1.
    void editAndSave()
    {
        WindowFixture f;
        f.click("btnChannel2");
        QVERIFY(!f.control("gbAddr2")->isVisible());
        f.clickItem("lbController2", 2);
        QVERIFY(f.control("gbAddr2")->isVisible());
        QCOMPARE(f.control<QSpinBox>("edAddr2")->value(), 1);
        for (int i = 0; i < 7; ++i)
            f.step("udAddr2", true);
        QCOMPARE(f.control<QSpinBox>("edAddr2")->value(), 6);
        f.step("udController2", false);
        QCOMPARE(f.control<QListWidget>("lbController2")->currentRow(), 3);
        QCOMPARE(f.control<QSpinBox>("edAddr2")->value(), 1);
        f.control<QSpinBox>("edAddr2")->setValue(4);
        f.click("btnSave");
        QCOMPARE(f.sender.sent.last(),
            ChannelConfigCommand(1, { TChannelSetting { 0, 1 }, { 3, 4 }, { 0, 1 }, { 0, 1 } }));
    }

    // One press moves the unit from 1 to 2, shows "2" and sends a keep-alive to unit 2. An ack
    // from 0xD2, the new address, lights ledSwitch at 0x00FF00. Link state 2 from source 0 turns
    // ledComm to 0xE09050.
    void unitButtonAndLamps()
    {
        WindowFixture f;
        f.click("btnAddress");
        QCOMPARE(f.control<PanelButton>("btnAddress")->text(), QString("2"));
        QCOMPARE(f.sender.sent.last(), KeepAliveCommand(UniControllerBase, 2));
        f.packet(CmdUniAck, {}, 0xD2);
        QCOMPARE(f.control<Lamp>("ledSwitch")->color(), uint32_t(0x00FF00));
        f.packet(CmdLinkState, QByteArray(1, 2), 0);
        QCOMPARE(f.control<Lamp>("ledComm")->color(), uint32_t(0xE09050));
    }

    // The packet sets channel 3 to type 5 with unit 4, shown as list row 5 and spin value 4.
    // Channel 1's type 0 hides its unit box.
    void channelDataRedraws()
    {
        WindowFixture f;
        f.packet(CmdChannelConfigData, QByteArray::fromHex("0001050903020406"), 0xD1);
        QCOMPARE(f.control<QListWidget>("lbController3")->currentRow(), 5);
        QCOMPARE(f.control<QSpinBox>("edAddr3")->value(), 4);
        QVERIFY(!f.control("gbAddr1")->isVisibleTo(&f.window));
    }

    void closeWaysEndWithClose_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Close") << false;
        QTest::newRow("Escape") << true;
    }
    // Both the Cancel button and Escape end with mrClose, hide the window and send no command.
    void closeWaysEndWithClose()
    {
        QFETCH(bool, escape);
        WindowFixture f;
        if (escape)
            QTest::keyClick(&f.window, Qt::Key_Escape);
        else
            f.click("btnCancel");
        QCOMPARE(f.window.result(), int(mrClose));
        QVERIFY(!f.window.isVisible());
        QVERIFY(f.sender.sent.isEmpty());
    }
};

QTEST_MAIN(TestUniControllerWindow)
#include "tst_unicontroller_window.moc"
