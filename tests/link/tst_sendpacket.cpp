/*
 * Tests the send-and-wait behaviour of DeviceLink::SendPacket with LinkFixture's fake transport
 * and a simulated clock that the wait itself advances. A command with a reply code is written and
 * waited on for eight ticks, 400 ms, and repeated up to four writes in all. A frame carrying the
 * reply code ends the wait, whatever its source. Command handlers on the fake transport schedule
 * replies at set delays after a write, and commandWrites with spacing give the frames written and
 * their times relative to the first.
 */
#include "deviceframes.h"
#include "link/frame.h"
#include "linkfixture.h"

#include <QTest>

Q_DECLARE_METATYPE(DeviceCommand)

namespace {

// Reply code C6; its frame is SelectAntennaFrame.
const DeviceCommand SelectAntenna { 0x11, 0x35, QByteArray("\x02\x04", 2), 0xC6 };
const QByteArray SelectAntennaFrame = "[R11T35H0204]\r";
const DeviceCommand WriteChannels { 0xD1, 0x38, QByteArray(8, '\0'), 0x3B };
// NoReply means the link never waits after sending it.
const DeviceCommand RelayPoll { 0x31, 0x57, QByteArray("\x01\x00\x00", 3), NoReply };

// Times of the command writes, relative to the first.
QList<qint64> spacing(const QList<FakeTransport::Write> &writes)
{
    QList<qint64> times;
    for (const FakeTransport::Write &write : writes)
        times.append(write.time - writes.first().time);
    return times;
}

} // namespace

class TestSendPacket : public QObject
{
    Q_OBJECT
private slots:
    void outcomes_data();
    void outcomes();
    void broadcastAndNoReplyNeverWait_data();
    void broadcastAndNoReplyNeverWait();
    void closedPortCostsTheFullWait();
    void beforeRunningWritesOnceWithoutWaiting();
    void replyIsDispatchedBeforeTheSendReturns();
    void secondSendTakesOverTheWait();
    void sendsWithoutReplyLeaveTheWaitAlone();
    void closeLinkEndsTheWait();
    void faultInsideTheWaitReturnsFalse();
};

void TestSendPacket::outcomes_data()
{
    QTest::addColumn<int>("replyAfterWrite"); // 0: the device stays silent
    QTest::addColumn<int>("replyCmd");
    QTest::addColumn<int>("replySource");
    QTest::addColumn<int>("writes");
    QTest::addColumn<bool>("result");
    QTest::newRow("reply to the first write") << 1 << 0xC6 << 0x11 << 1 << true;
    // Only the reply code is matched, so a reply from 0x25 instead of 0x11 still ends the wait.
    QTest::newRow("reply from another address") << 1 << 0xC6 << 0x25 << 1 << true;
    QTest::newRow("reply in the third wait") << 3 << 0xC6 << 0x11 << 3 << true;
    // A reply 120 ms after the fourth write still leaves the result false.
    QTest::newRow("reply in the fourth wait") << 4 << 0xC6 << 0x11 << 4 << false;
    // A C3 frame does not end the wait, so all four writes happen.
    QTest::newRow("other code leaves the wait") << 1 << 0xC3 << 0x11 << 4 << false;
    QTest::newRow("silence") << 0 << 0 << 0 << 4 << false;
}

void TestSendPacket::outcomes()
{
    QFETCH(int, replyAfterWrite);
    QFETCH(int, replyCmd);
    QFETCH(int, replySource);
    LinkFixture f;
    f.startWithOpenPort();
    int commandsSeen = 0;
    // Counts command writes and schedules the reply 120 ms after the chosen one, well inside its
    // 400 ms wait.
    f.transport.addCommandHandler([&](const DeviceCommand &) {
        if (++commandsSeen == replyAfterWrite)
            f.loop.after(120,
                [&] { f.transport.deliver(ReportFrame(replyCmd, replySource, "\x02\x01\x03")); });
    });

    QTEST(f.link.SendPacket(SelectAntenna), "result");

    QFETCH(int, writes);
    const auto commands = f.commandWrites();
    QCOMPARE(commands.size(), writes);
    for (const FakeTransport::Write &write : commands)
        QCOMPARE(write.bytes, SelectAntennaFrame);
    // first(writes) takes as many offsets as there were writes; three writes must sit at 0, 400
    // and 800 ms.
    const QList<qint64> eightTicksApart = { 0, 400, 800, 1200 };
    QCOMPARE(spacing(commands), eightTicksApart.first(writes));
    QVERIFY(f.link.quietTicks() > 0); // the wait is over, so the link may sleep again
}

void TestSendPacket::broadcastAndNoReplyNeverWait_data()
{
    QTest::addColumn<DeviceCommand>("command");
    QTest::newRow("broadcast with a reply code")
        << DeviceCommand { BroadcastAddress, 0x14, QByteArray(10, '\0'), 0xC6 };
    QTest::newRow("no reply code") << RelayPoll;
}

// Both a broadcast that has a reply code and a command with no reply code return true at once. The
// clock stays at 0, there is one write, and the wait observer is never called.
void TestSendPacket::broadcastAndNoReplyNeverWait()
{
    QFETCH(DeviceCommand, command);
    LinkFixture f;
    f.startWithOpenPort();
    int waitsTold = 0;
    f.link.setWaitObserver([&] { ++waitsTold; });
    QVERIFY(f.link.SendPacket(command));
    QCOMPARE(f.loop.now(), 0);
    QCOMPARE(f.commandWrites().size(), 1);
    QCOMPARE(waitsTold, 0);
}

// With no port opened nothing is written, yet the call still spends 32 ticks (four waits of eight)
// before returning false.
void TestSendPacket::closedPortCostsTheFullWait()
{
    LinkFixture f;
    QVERIFY(!f.link.SendPacket(SelectAntenna));
    QVERIFY(f.transport.writes().isEmpty());
    QCOMPARE(f.loop.now(), 32 * LinkFixture::LinkTickMs);
}

// Before AppRunning is set, the command is written once and the call returns true without moving
// the clock.
void TestSendPacket::beforeRunningWritesOnceWithoutWaiting()
{
    LinkFixture f;
    f.station.AppRunning = false;
    f.startWithOpenPort();
    QVERIFY(f.link.SendPacket(SelectAntenna));
    QCOMPARE(f.loop.now(), 0);
    QCOMPARE(f.commandWrites().size(), 1);
}

// The reply is dispatched inside the wait, so the 0xC6 packet is already recorded when SendPacket
// returns at 30 ms.
void TestSendPacket::replyIsDispatchedBeforeTheSendReturns()
{
    LinkFixture f;
    f.startWithOpenPort();
    f.transport.addCommandHandler([&](const DeviceCommand &) {
        f.loop.after(30, [&] { f.transport.deliver(ReportFrame(0xC6, 0x11, "\x02\x01\x03")); });
    });
    QVERIFY(f.link.SendPacket(SelectAntenna));
    QCOMPARE(f.dispatcher.withCmd(0xC6).size(), 1);
    QCOMPARE(f.loop.now(), 30);
}

// A second send, started at 100 ms from inside the first one's wait, gets its own reply at 130 ms.
// The first send also returns true at 130 ms although its own reply never came.
void TestSendPacket::secondSendTakesOverTheWait()
{
    LinkFixture f;
    f.startWithOpenPort();
    f.transport.addCommandHandler([&](const DeviceCommand &command) {
        if (command.Cmd == WriteChannels.Cmd)
            f.loop.after(30, [&] { f.transport.deliver(ReportFrame(0x3B, 0xD1)); });
    });
    bool secondResult = false;
    qint64 secondEnded = -1;
    f.loop.at(100, [&] {
        secondResult = f.link.SendPacket(WriteChannels);
        secondEnded = f.loop.now();
    });

    QVERIFY(f.link.SendPacket(SelectAntenna));

    QVERIFY(secondResult);
    QCOMPARE(secondEnded, 130);
    QCOMPARE(f.loop.now(), 130); // the first wait ended with the second send
    const auto commands = f.commandWrites();
    QCOMPARE(commands.size(), 2); // the first frame was never repeated
    QCOMPARE(commands[1].bytes, BuildFrame(WriteChannels));
}

void TestSendPacket::sendsWithoutReplyLeaveTheWaitAlone()
{
    LinkFixture f;
    f.startWithOpenPort();
    // Polls every 60 ms and a broadcast at 130 ms do not disturb the waiting selection. It is
    // still written at 0, 400, 800 and 1200 ms, and it ends false at 1600 ms.
    f.loop.every(60, [&] { f.link.SendPacket(RelayPoll); });
    f.loop.at(130, [&] {
        f.link.SendPacket({ BroadcastAddress, 0x14, QByteArray(10, '\0'), 0x3B });
    });

    QVERIFY(!f.link.SendPacket(SelectAntenna));

    QList<FakeTransport::Write> selections;
    for (const FakeTransport::Write &write : f.commandWrites())
        if (write.bytes == SelectAntennaFrame)
            selections.append(write);
    QCOMPARE(spacing(selections), QList<qint64>({ 0, 400, 800, 1200 }));
    QCOMPARE(f.loop.now(), 1600);
}

void TestSendPacket::closeLinkEndsTheWait()
{
    LinkFixture f;
    f.startWithOpenPort();
    // Closing at 500 ms ends the wait at once with false, after the writes at 0 and 400 ms, and
    // leaves the port closed.
    f.loop.at(500, [&] { f.link.CloseLink(); });
    QVERIFY(!f.link.SendPacket(SelectAntenna));
    QCOMPARE(f.loop.now(), 500);
    QCOMPARE(f.commandWrites().size(), 2);
    QVERIFY(!f.transport.isOpen());
}

void TestSendPacket::faultInsideTheWaitReturnsFalse()
{
    LinkFixture f;
    f.startWithOpenPort();
    // An exception thrown by a scheduled action during the wait makes SendPacket return false
    // instead of letting it escape. The port is closed and the link can sleep again.
    f.loop.at(100, [] { throw std::runtime_error("handler fault"); });
    QVERIFY(!f.link.SendPacket(SelectAntenna));
    QVERIFY(f.link.quietTicks() > 0);
    QVERIFY(!f.transport.isOpen());
}

QTEST_GUILESS_MAIN(TestSendPacket)
#include "tst_sendpacket.moc"
