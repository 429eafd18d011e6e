/*
 * Shows the switch configuration window over the same model, through a fixture that pairs the
 * model with its window, records outgoing commands and scripts the dialogs. Tests click named
 * controls, feed replies and ticks, then read back antenna button gradients, list rows, the memo
 * text and the dialog result. Layout is checked at each listed width and scale in both modes.
 * Commands are compared as DeviceCommand values, with the timer's keep-alives filtered out.
 */
#include "config/switchconfig.h"
#include "config/ui/switchconfigwindow.h"
#include "devicewindowfixture.h"
#include "layoutcheck.h"
#include "link/commands.h"
#include "widgets/panelbutton.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

// QList<DeviceCommand> is used as a test data column, which needs DeviceCommand registered as a
// meta-type.
Q_DECLARE_METATYPE(DeviceCommand)

namespace {

struct WindowFixture : DeviceWindowFixture<SwitchConfig, TfmSwitchConfig>
{
    explicit WindowFixture(int appWidth = 1024, int scale = 100)
        : DeviceWindowFixture(appWidth, scale)
    { }

    // What the operator's actions sent; the timer's keep-alives go out whenever it ticks.
    QList<DeviceCommand> commands() const
    {
        QList<DeviceCommand> found;
        for (const DeviceCommand &command : sender.sent)
            if (command.Cmd != CmdKeepAlive)
                found.append(command);
        return found;
    }
    TGradient gradientOf(int antenna)
    {
        // The gradient marks the highlight: orange for the highlighted antenna, grey otherwise.
        return control<PanelButton>(QStringLiteral("btnAntenna%1").arg(antenna))->gradient();
    }
    // The window as the setup menu opens it.
    void open(TConfigMode mode)
    {
        window.SetConfigMode(mode);
        window.show();
        // Waiting for exposure gives real geometry and mouse delivery before the test clicks
        // anything.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        sender.sent.clear();
    }
};

} // namespace

class TestSwitchConfigWindow : public QObject
{
    Q_OBJECT
private slots:
    void nothingClippedOrOverlapping_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("scale");
        QTest::addColumn<int>("mode");
        // Adds one basic row and one advanced row for each width and scale pair.
        for (const auto &[width, scale] : WidthsAndScales) {
            QTest::addRow("%d basic", width) << width << scale << int(cmBasic);
            QTest::addRow("%d advanced", width) << width << scale << int(cmAdvanced);
        }
    }
    void nothingClippedOrOverlapping()
    {
        QFETCH(int, width);
        QFETCH(int, scale);
        QFETCH(int, mode);
        WindowFixture f(width, scale);
        f.open(TConfigMode(mode));
        VerifyLayout(&f.window);
    }

    void advancedEditAndSave()
    {
        WindowFixture f;
        f.open(cmAdvanced);
        QVERIFY(f.control("gbRadio")->isVisible());
        QVERIFY(f.control("gbMacro")->isVisible());
        f.clickItem("lbRadio", 1);
        // Choosing radio row 1 at once asks for radio 2, band 1.
        QCOMPARE(f.commands().first(), RequestAdvancedEntryCommand(1, 2, 1));
        // Radio 2, band 1, with macro 1 set to antenna 3, so button 3 turns orange and the memo
        // names 160 on Radio 2.
        f.reply(CmdAdvancedEntryData, QByteArray::fromHex("0201") + "30000000");
        QVERIFY(f.gradientOf(3) == GradientOrange);
        QVERIFY(f.control<QPlainTextEdit>("RxMemo")->toPlainText().contains(
            "Data received for 160 on Radio 2"));
        f.click("btnAntenna5");
        QVERIFY(f.gradientOf(3) == GradientGrey);
        QVERIFY(f.gradientOf(5) == GradientOrange);
        f.sender.sent.clear();
        f.click("btnSave");
        // The save carries antenna 5 in macro 1 and zeros in the other seven macros.
        QCOMPARE(f.commands(),
            QList<DeviceCommand> { AdvancedEntryCommand(1, 2, 1, { 5, 0, 0, 0, 0, 0, 0, 0 }) });
    }

    void buttonsAskAndSend_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QList<DeviceCommand>>("sent");
        QTest::addColumn<QString>("memo");
        QTest::newRow("Defaults, Yes")
            << "btnDefaults" << int(mrYes)
            << QList<DeviceCommand> { LoadDefaultsCommand(SwitchBase, 1) }
            << "Setting defaults.....";
        QTest::newRow("Defaults, No") << "btnDefaults" << int(mrNo) << QList<DeviceCommand>() << "";
        // Reload asks no question, so the answer is unused; it asks again for radio 1, band 1.
        QTest::newRow("Reload") << "btnReload" << int(mrNo)
                                << QList<DeviceCommand> { RequestAdvancedEntryCommand(1, 1, 1) }
                                << "";
        QTest::newRow("Clear Macros, Yes")
            << "btnClearMacros" << int(mrYes) << QList<DeviceCommand>() << "";
    }
    void buttonsAskAndSend()
    {
        QFETCH(QString, button);
        QFETCH(int, answer);
        QFETCH(QList<DeviceCommand>, sent);
        QFETCH(QString, memo);
        WindowFixture f;
        f.open(cmAdvanced);
        f.click("btnAntenna6");
        f.dialogs.askAnswers = { answer };
        f.click(button);
        QCOMPARE(f.commands(), sent);
        QCOMPARE(f.control<QPlainTextEdit>("RxMemo")->toPlainText(), memo);
        // Only Clear Macros removes antenna 6's highlight; every other button leaves it orange.
        QCOMPARE(f.gradientOf(6) == GradientOrange, button != "btnClearMacros");
    }

    void basicHidesRadioAndMacro()
    {
        WindowFixture f;
        f.open(cmBasic);
        QVERIFY(!f.control("gbRadio")->isVisible());
        QVERIFY(!f.control("gbMacro")->isVisible());
        f.step("udBands", false);
        // One step down moves from row 0 to row 1, and SelBand is the row plus one.
        QCOMPARE(f.control<QListWidget>("lbBands")->currentRow(), 1);
        QCOMPARE(f.model.SelBand, 2);
    }

    // The unit answers while the finger is down, and the timer redraws the window as the lamp
    // goes out again: the band pressed is the band chosen.
    void bandPressHeldOverTicksChoosesThePressedBand()
    {
        WindowFixture f;
        f.open(cmAdvanced);
        HoldRow(f.control<QListWidget>("lbBands"), 4, [&f] {
            f.reply(CmdSwitchAck);
            f.tick(SwitchConfig::LedTimeoutTicks + 1);
            QCOMPARE(f.model.LedState, 0);
        });
        // Row 4 is band 5, labelled 40, and it is the last band requested.
        QCOMPARE(f.model.SelBand, 5);
        QCOMPARE(CurrentText(f.control<QListWidget>("lbBands")), QStringLiteral("40"));
        QCOMPARE(f.commands().last(), RequestAdvancedEntryCommand(1, 1, 5));
    }

    void unitArrows()
    {
        WindowFixture f;
        f.open(cmBasic);
        // Five ups from unit 1 go 2, 3, 4, RX and then stay at RX; one down gives 4.
        for (int i = 0; i < 5; ++i)
            f.step("udUnitId", true);
        QCOMPARE(f.control<QLineEdit>("edUnitId")->text(), QString("RX"));
        f.step("udUnitId", false);
        QCOMPARE(f.control<QLineEdit>("edUnitId")->text(), QString("4"));
    }

    void holdRenames()
    {
        WindowFixture f;
        f.open(cmBasic);
        auto *button = f.control<PanelButton>("btnAntenna2");
        QTest::mousePress(button, Qt::LeftButton);
        // The model is ticked directly, so the hold arms without waiting on the window's timer.
        for (int i = 0; i < HoldCountdown::Armed; ++i)
            f.model.tick();
        f.dialogs.nameAnswers = { { mrOk, "Loop" } };
        QTest::mouseRelease(button, Qt::LeftButton);
        QCOMPARE(button->text(), QString("Loop"));
        // The renamed button is not left highlighted, so it stays grey.
        QVERIFY(f.gradientOf(2) == GradientGrey);
    }

    void timerRunsOnlyWhileShown()
    {
        WindowFixture f;
        auto *timer = f.window.findChild<QTimer *>("Timer1");
        // The timer is idle until the window shows and stops again on hide.
        QVERIFY(!timer->isActive());
        f.open(cmBasic);
        QVERIFY(timer->isActive());
        f.window.hide();
        QVERIFY(!timer->isActive());
    }

    void closeWaysEndWithClose_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Close") << false;
        QTest::newRow("Escape") << true;
    }
    void closeWaysEndWithClose()
    {
        QFETCH(bool, escape);
        WindowFixture f;
        f.open(cmBasic);
        if (escape)
            QTest::keyClick(&f.window, Qt::Key_Escape);
        else
            f.click("btnClose");
        // Both Close and Escape end with mrClose, hide the window and send nothing.
        QCOMPARE(f.window.result(), int(mrClose));
        QVERIFY(!f.window.isVisible());
        QVERIFY(f.commands().isEmpty());
    }
};

QTEST_MAIN(TestSwitchConfigWindow)
#include "tst_switchconfig_window.moc"
