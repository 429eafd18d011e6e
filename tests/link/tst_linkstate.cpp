/*
 * Drives DeviceLink through LinkFixture, with a fake transport and a simulated clock, to check the
 * link's state, its reports and its port handling. The link reports each state change to the
 * dispatcher as a one-byte packet with command 1 and source 0, and statusBytes collects these in
 * order. savedPort reads back what the link wrote to the settings file. Each test advances the
 * clock with runFor or runUntil, feeds bytes with deliver, and checks writes, state, port label
 * and saved settings.
 */
#include "deviceframes.h"
#include "linkfixture.h"
#include "settings/inifile.h"

#include <QTest>

namespace {

// Keeps only the link's own state reports: command 1, source 0, exactly one data byte.
QList<int> statusBytes(const PacketRecorder &dispatcher)
{
    QList<int> states;
    for (const TNetPacket &packet : dispatcher.withCmd(1)) {
        if (packet.Source == 0 && packet.Data.size() == 1)
            states.append(packet.byte(0));
    }
    return states;
}

QString savedPort(const LinkFixture &f)
{
    // The default "<missing>" keeps an absent key from passing as an empty saved value.
    return IniFile(f.settings.path()).ReadString("Comm", "UsbPort", "<missing>");
}

} // namespace

class TestLinkState : public QObject
{
    Q_OBJECT
private slots:
    void noPortSaved();
    void savedPortOpensAndPings();
    void answersStopAndTheLinkIsLostOnce();
    void keepAliveAnswerIsNotAFrame();
    void portChoice_data();
    void portChoice();
    void legacyOnAnOpenPort();
    void legacySpeedAppliesAtEveryOpen();
    void faultyReportDoesNotStopLaterLines();
    void nestedDeliveryKeepsLinesWholeAndInOrder();
    void faultOnTheLinkTickStaysInside();
    void closedLinkNoLongerTicks();
};

// With no saved port the link reports disconnected once. Over five seconds of ticks it writes
// nothing and reports nothing more.
void TestLinkState::noPortSaved()
{
    LinkFixture f;
    f.openSavedPort();
    QCOMPARE(f.link.linkState(), lsDisconnected);
    QCOMPARE(f.link.portLabel(), "Port");
    QCOMPARE(statusBytes(f.dispatcher), QList<int>({ lsDisconnected }));
    f.loop.runFor(5000);
    QVERIFY(f.transport.writes().isEmpty());
    QCOMPARE(statusBytes(f.dispatcher), QList<int>({ lsDisconnected }));
}

// The saved port opens at 57600. The first keep-alive goes out on the first 50 ms tick, and
// "[LINKOK]" makes the link connected. The next keep-alive follows 46 ticks later, at 50 + 46 × 50
// = 2350 ms.
void TestLinkState::savedPortOpensAndPings()
{
    LinkFixture f;
    f.startWithOpenPort();
    QCOMPARE(f.transport.device(), LinkFixture::SavedPort);
    QCOMPARE(f.transport.baudRate(), 57600);
    QCOMPARE(f.link.linkState(), lsConnecting);
    QCOMPARE(f.link.portLabel(), "Using /dev/ttyUSB0");
    f.loop.runFor(50);
    QCOMPARE(f.transport.written(), QList<QByteArray>({ "[LINK]\r" }));
    f.transport.deliver("[LINKOK]\r");
    QCOMPARE(f.link.linkState(), lsConnected);
    QCOMPARE(statusBytes(f.dispatcher), QList<int>({ lsDisconnected, lsConnecting, lsConnected }));
    f.loop.runUntil(50 + 46 * 50);
    QCOMPARE(f.transport.writes().size(), 2);
    QCOMPARE(f.transport.writes().last().time, 50 + 46 * 50);
}

// The last answer arrives at 1010 ms. At 16000 ms (1000 + 300 ticks) the link is still connected,
// and by 16050 ms it is lost. Ten more seconds add no second lost report.
void TestLinkState::answersStopAndTheLinkIsLostOnce()
{
    LinkFixture f;
    f.startWithOpenPort();
    f.loop.runUntil(1010);
    f.transport.deliver("[LINKOK]\r");
    f.loop.runUntil(1000 + 300 * 50);
    QCOMPARE(f.link.linkState(), lsConnected);
    f.loop.runUntil(1000 + 301 * 50);
    QCOMPARE(f.link.linkState(), lsDisconnected);
    f.loop.runFor(10000);
    QCOMPARE(statusBytes(f.dispatcher),
        QList<int>({ lsDisconnected, lsConnecting, lsConnected, lsDisconnected }));
}

// The trailing blank makes the line neither a keep-alive answer nor a frame, so nothing is
// dispatched. The exact answer yields a single packet, which is the connected report.
void TestLinkState::keepAliveAnswerIsNotAFrame()
{
    LinkFixture f;
    f.startWithOpenPort();
    f.dispatcher.packets.clear();
    f.transport.deliver("[LINKOK] \r");
    QCOMPARE(f.link.linkState(), lsConnecting);
    QVERIFY(f.dispatcher.packets.isEmpty());
    f.transport.deliver("[LINKOK]\r");
    QCOMPARE(f.dispatcher.packets.size(), 1);
    QCOMPARE(statusBytes(f.dispatcher), QList<int>({ lsConnected }));
}

void TestLinkState::portChoice_data()
{
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("open");
    QTest::addColumn<TLinkState>("state");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("saved");
    const QString before = QStringLiteral("Using /dev/ttyUSB0");
    // The rows show what each choice does. "Disable" and an empty entry close the port and keep
    // the saved /dev/ttyUSB0. A device that opens becomes the saved port and the label. A device
    // that fails clears the saved port but keeps the old label.
    QTest::newRow("no entry selected") << false << "" << false << lsDisconnected << before << "";
    QTest::newRow("empty entry") << true << "" << false << lsDisconnected << before
                                 << "/dev/ttyUSB0";
    QTest::newRow("Disable") << true << "Disable" << false << lsDisconnected << "Disabled"
                             << "/dev/ttyUSB0";
    QTest::newRow("a device that opens")
        << true << "/dev/ttyUSB1" << true << lsConnecting << "Using /dev/ttyUSB1"
        << "/dev/ttyUSB1";
    QTest::newRow("a device that cannot be opened")
        << true << "/dev/ttyUSB7" << false << lsDisconnected << before << "";
}

void TestLinkState::portChoice()
{
    QFETCH(bool, selected);
    QFETCH(QString, entry);
    LinkFixture f;
    // Only these two devices exist on the fake transport, so /dev/ttyUSB7 cannot be opened.
    f.transport.setPorts({ "/dev/ttyUSB0", "/dev/ttyUSB1" });
    f.startWithOpenPort();
    f.dispatcher.packets.clear();

    // ApplyPortChoice returns true in every row, even when no port ends up open. nullopt stands
    // for no list entry selected.
    QVERIFY(f.link.ApplyPortChoice(selected ? std::optional(entry) : std::nullopt));

    QTEST(f.transport.isOpen(), "open");
    QTEST(f.link.linkState(), "state");
    QTEST(f.link.portLabel(), "label");
    QTEST(savedPort(f), "saved");
    // Every choice, whatever follows it, first reports disconnected.
    QCOMPARE(statusBytes(f.dispatcher).first(), int(lsDisconnected));
}

void TestLinkState::legacyOnAnOpenPort()
{
    LinkFixture f;
    f.startWithOpenPort();
    // Toggling changes the speed of the open port in place: 9600 and back to 57600, with one open
    // in all. It stores Legacy as "1" or "0" after each change.
    QVERIFY(f.link.ToggleLegacy());
    QVERIFY(f.link.legacy());
    QCOMPARE(f.transport.baudRate(), 9600);
    QVERIFY(f.transport.isOpen());
    QCOMPARE(f.transport.openCount(), 1);
    QCOMPARE(IniFile(f.settings.path()).ReadString("Comm", "Legacy", ""), "1");
    QVERIFY(f.link.ToggleLegacy());
    QCOMPARE(f.transport.baudRate(), 57600);
    QCOMPARE(IniFile(f.settings.path()).ReadString("Comm", "Legacy", ""), "0");
}

void TestLinkState::legacySpeedAppliesAtEveryOpen()
{
    LinkFixture f;
    // Legacy=1 is read when the saved port is opened. Both a later chosen port and a second
    // fixture started with startWithOpenPort(true) open at 9600.
    f.settings.write("[Comm]\nLegacy=1\n");
    f.transport.setPorts({ "/dev/ttyUSB1" });
    f.openSavedPort();
    QVERIFY(f.link.legacy());
    QVERIFY(f.link.ApplyPortChoice(QStringLiteral("/dev/ttyUSB1")));
    QCOMPARE(f.transport.baudRate(), 9600);

    LinkFixture saved;
    saved.startWithOpenPort(true);
    QCOMPARE(saved.transport.baudRate(), 9600);
}

void TestLinkState::faultyReportDoesNotStopLaterLines()
{
    LinkFixture f;
    // The first report's handler throws. That packet is still recorded, and the C1 frame in the
    // same delivery is dispatched after it.
    f.dispatcher.onPacket = [](const TNetPacket &packet) {
        if (packet.Cmd == 0x13)
            throw std::runtime_error("handler fault");
    };
    f.transport.deliver(ReportFrame(0x13, 0x19, "\x01\x05") + ReportFrame(0xC1, 0x31, "\x80\x01"));
    QCOMPARE(f.dispatcher.packets.size(), 2);
    QCOMPARE(f.dispatcher.packets[1].Cmd, 0xC1);
}

void TestLinkState::nestedDeliveryKeepsLinesWholeAndInOrder()
{
    LinkFixture f;
    bool nested = false;
    // The first dispatched packet causes a delivery from inside its own handler. That delivery
    // completes the held "[T04R00" and adds a frame from 0x33. The resulting order 31, 32, 34, 33
    // shows that lines already received finish first and that the split frame is joined whole.
    f.dispatcher.onPacket = [&](const TNetPacket &) {
        if (!std::exchange(nested, true))
            f.transport.deliver("34H00M]\r" + ReportFrame(0x03, 0x33));
    };
    f.transport.deliver(ReportFrame(0x01, 0x31) + ReportFrame(0x02, 0x32) + "[T04R00");
    QList<int> order;
    for (const TNetPacket &packet : f.dispatcher.packets)
        order.append(packet.Source);
    QCOMPARE(order, QList<int>({ 0x31, 0x32, 0x34, 0x33 }));
}

void TestLinkState::faultOnTheLinkTickStaysInside()
{
    LinkFixture f;
    f.startWithOpenPort();
    // Every dispatched packet throws, including the link's own reports, yet the ticks go on and
    // the link is still lost after 301 ticks.
    f.dispatcher.onPacket = [](const TNetPacket &) { throw std::runtime_error("handler fault"); };
    f.loop.runFor(301 * LinkFixture::LinkTickMs);
    QCOMPARE(f.link.linkState(), lsDisconnected);
}

void TestLinkState::closedLinkNoLongerTicks()
{
    LinkFixture f;
    f.startWithOpenPort();
    // After CloseLink, 20 seconds of simulated time produce no writes and no packets.
    f.link.CloseLink();
    const auto packetsBefore = f.dispatcher.packets.size();
    f.loop.runFor(20000);
    QVERIFY(f.transport.writes().isEmpty());
    QCOMPARE(f.dispatcher.packets.size(), packetsBefore);
    QCOMPARE(f.link.linkState(), lsConnecting); // closing changes no lamp
}

QTEST_GUILESS_MAIN(TestLinkState)
#include "tst_linkstate.moc"
