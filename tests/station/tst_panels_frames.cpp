// The controller panels on the real link and a simulated clock: presses as frames, the
// controllers' answers lighting the panels, silence resetting them.

#include "coreonlinkfixture.h"
#include "link/commands.h"
#include "paneldevices.h"
#include "panellooks.h"

#include <QTest>

using namespace PanelButtons;

namespace {

// Extends the link fixture with two helpers: press, which returns only the panel commands written
// from the moment of the press, and looks, which renders a panel's looks as text for comparison
// with strings such as "BB...".
struct PanelFrames : CoreOnLinkFixture
{
    // A press at a moment of its own; the panel commands written from then on (the poll goes
    // on meanwhile).
    QList<QByteArray> press(int panelType, int button)
    {
        // Running 100 ms first lets any earlier press and its answer finish, so every frame
        // stamped from pressTime on belongs to this press.
        loop.runFor(100);
        const qint64 pressTime = loop.now() + 10;
        // The press waits for the controller's reply inside this scheduled call, so by the time
        // runUntil returns, the panel already shows the answer.
        loop.at(pressTime, [=, this] { panels.Press(panelType, button); });
        loop.runUntil(pressTime);
        QList<QByteArray> commands;
        // The poll keeps writing while the press waits, so a frame is kept only if its two
        // characters at offset 5 are a panel code; for example, "[R7AT44H21]".mid(5, 2) gives
        // "44".
        for (const QByteArray &frame : framesSince(pressTime))
            if (PanelCodes.contains(frame.mid(5, 2)))
                commands.append(frame);
        return commands;
    }
    // The command codes a panel press can write; every other code in the window is poll traffic
    // and is dropped.
    static inline const QList<QByteArray> PanelCodes { "40", "44", "48", "4A" };
    QString looks(int panelType) const { return LooksText(panels.looks(panelType)); }
};

} // namespace

class TestPanelsFrames : public QObject
{
    Q_OBJECT

private slots:
    void pressLitByTheReplyItAwaits_data();
    void pressLitByTheReplyItAwaits();
    void auxFollowsTheReports();
    void transmitLampFromTheController();
    void silentControllerResetsItsPanel();
    void loopLearnsItsAddressFromItsReport();
};

// Each row gives the panel type, the unit set for it, the button pressed, the class base both
// models are built on, whether the four-square reports in four bytes, the one frame the press must
// write, and the looks once the answer has arrived.
void TestPanelsFrames::pressLitByTheReplyItAwaits_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("classBase");
    QTest::addColumn<bool>("fourByteReports");
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QString>("looks");

    QTest::newRow("TQ-2 Both") << int(ctQZKelvaneII) << 1 << int(TQ2Both) << int(TQ2Base) << false
                               << QByteArray("[RB1T44H21]") << "BB...";
    QTest::newRow("TQ-3 Mid+Bot") << int(ctQZKelvane) << 4 << int(TQ3MidBot) << int(TQ3Base)
                                  << false << QByteArray("[R7CT44H06]") << ".BB.....";
    QTest::newRow("Orrisel stack Both")
        << int(ctOrriselStack2) << 2 << int(VGTQ2Both) << int(OrriselStackBase) << false
        << QByteArray("[RE2T44H07]") << "BB.";
    QTest::newRow("four-square NE")
        << int(ctQZFourSquare) << 2 << int(FourSquareNE) << int(FourSquareBase) << false
        << QByteArray("[R72T40H03]") << "..B..";
    QTest::newRow("four-square Omni, four-byte report")
        << int(ctQZFourSquare) << 3 << int(FourSquareOmni) << int(FourSquareBase) << true
        << QByteArray("[R73T40H05]") << "....B";
    QTest::newRow("Orrisel four-square SE")
        << int(ctOrriselFourSquare) << 3 << int(VGFourSquareSE) << int(OrriselFourSquareBase)
        << false << QByteArray("[RCBT40H04]") << "...B";
}

void TestPanelsFrames::pressLitByTheReplyItAwaits()
{
    QFETCH(int, panel);
    QFETCH(int, unit);
    QFETCH(int, button);
    QFETCH(int, classBase);
    QFETCH(bool, fourByteReports);
    QFETCH(QByteArray, frame);
    QFETCH(QString, looks);
    PanelFrames f;
    // A stack model and a four-square model are attached on every row with the same base and unit,
    // so each row also checks that the panel's frame goes out once, whichever model answers.
    StackModel stack(static_cast<uint8_t>(classBase), unit);
    FourSquareModel fourSquare(static_cast<uint8_t>(classBase), unit, fourByteReports);
    f.attach(stack);
    f.attach(fourSquare);
    f.panels.SetUnit(panel, unit);

    const QList<QByteArray> frames = f.press(panel, button);

    QCOMPARE(frames, QList<QByteArray> { frame });
    QCOMPARE(f.looks(panel), looks);
}

void TestPanelsFrames::auxFollowsTheReports()
{
    PanelFrames f;
    StackModel tq3(TQ3Base, 1);
    f.attach(tq3);
    f.panels.SetUnit(ctQZKelvane, 1);

    // Aux is pressed twice, and the two presses write different frames; the report after the
    // second clears the Y, and the model ends at state 0.
    QCOMPARE(f.press(ctQZKelvane, TQ3Aux).first(), QByteArray("[R79T44H20]"));
    QCOMPARE(f.looks(ctQZKelvane), QStringLiteral(".......Y"));
    QCOMPARE(f.press(ctQZKelvane, TQ3Aux).first(), QByteArray("[R79T44H30]"));
    QCOMPARE(f.looks(ctQZKelvane), QStringLiteral("........"));
    QCOMPARE(tq3.state(), 0);
}

void TestPanelsFrames::transmitLampFromTheController()
{
    PanelFrames f;
    StackModel tq2(TQ2Base, 2);
    f.attach(tq2);
    f.panels.SetUnit(ctQZKelvaneII, 2);
    // The transmit bits are set before the press, so the report that answers it carries them; the
    // panel's TxLamp then takes a colour, and unit 2 is marked present.
    tq2.setTransmitBits(0x80);

    f.press(ctQZKelvaneII, TQ2Top);

    QCOMPARE(f.panels.looks(ctQZKelvaneII).TxLamp, std::optional<uint32_t>(0x00A5FF));
    QVERIFY(f.station.TQ2.Present[2]);
}

// 300 main ticks after its last report a controller counts as gone and its panel goes dark.
void TestPanelsFrames::silentControllerResetsItsPanel()
{
    PanelFrames f;
    DualVerticalsModel dv(1);
    f.attach(dv);
    f.panels.SetUnit(ctDualVerticals, 1);
    f.press(ctDualVerticals, DVWest);
    QCOMPARE(f.looks(ctDualVerticals), QStringLiteral(".B."));
    // The count starts at the tick of the report that answered the press.
    const int ticksAtReport = f.mainTicks;

    // After 298 ticks of silence the panel still shows its state; the two ticks that follow cross
    // the 300-tick limit.
    while (f.mainTicks < ticksAtReport + 298)
        f.loop.runFor(CoreOnLinkFixture::MainTickMs);
    QCOMPARE(f.looks(ctDualVerticals), QStringLiteral(".B."));
    f.loop.runFor(2 * CoreOnLinkFixture::MainTickMs);

    QCOMPARE(f.looks(ctDualVerticals), QStringLiteral("..."));
    // The time-out clears the station's state for the unit as well as the panel looks.
    QCOMPARE(f.station.DV.State[1], 0);
}

void TestPanelsFrames::loopLearnsItsAddressFromItsReport()
{
    PanelFrames f;
    LoopModel loopAntenna(0x9A);
    f.attach(loopAntenna);

    // Before any report the loop's address is unknown, so the first press is addressed to 00; the
    // report that follows teaches the address 0x9A, which the second press then uses.
    QCOMPARE(f.press(ctVadaruVuva, LoopN), QList<QByteArray> { "[R00T4AH10]" });
    f.deliverSoon(loopAntenna.report());
    f.loop.runFor(100);
    QVERIFY(f.station.LoopPresent);

    QCOMPARE(f.press(ctVadaruVuva, LoopSW), QList<QByteArray> { "[R9AT4AH15]" });
    f.loop.runFor(100);

    QCOMPARE(f.looks(ctVadaruVuva), QStringLiteral(".....S..B.."));
}

QTEST_GUILESS_MAIN(TestPanelsFrames)
#include "tst_panels_frames.moc"
