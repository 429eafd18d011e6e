#include "deviceframes.h"
#include "linkfixture.h"

#include <QTest>

namespace {

const DeviceCommand SelectAntenna { 0x11, 0x35, QByteArray("\x02\x04", 2), 0xC6 };

struct Seen
{
    QList<FakeTransport::Write> writes;
    QList<int> linkStates;
    QList<bool> sendResults;
};

// A minute of a station: the link comes up, the switch answers one request at once, one at its
// third try and one never, a reply comes in the middle of the keep-alive's count, and then the
// keep-alive answers stop until the link is reported lost.
Seen runStation(LinkFixture &f)
{
    f.startWithOpenPort();
    for (qint64 at = 1010; at <= 20000; at += 1000)
        f.loop.at(at, [&f] { f.transport.deliver("[LINKOK]\r"); });
    int commandsWritten = 0;
    f.transport.addCommandHandler([&](const DeviceCommand &) {
        ++commandsWritten;
        if (commandsWritten == 1 || commandsWritten == 4)
            f.loop.after(
                30, [&f] { f.transport.deliver(ReportFrame(0xC6, 0x11, "\x02\x01\x03")); });
    });
    Seen seen;
    for (const qint64 at : { 3013, 7077, 12345 })
        f.loop.at(at, [&] { seen.sendResults.append(f.link.SendPacket(SelectAntenna)); });
    f.loop.at(16020, [&f] { f.transport.deliver(ReportFrame(0xC6, 0x11, "\x02\x01\x03")); });
    f.loop.runUntil(60000);
    seen.writes = f.transport.writes();
    for (const TNetPacket &packet : f.dispatcher.withCmd(1))
        if (packet.Source == 0 && packet.Data.size() == 1)
            seen.linkStates.append(packet.byte(0));
    return seen;
}

} // namespace

class TestLinkTickPlan : public QObject
{
    Q_OBJECT
private slots:
    void devicesSeeTheSameWhetherQuietTicksRunOrNot();
    void everyTickRunsWhileASendWaits();
};

// The keep-alives, the retries and the lost link fall on the very ticks they fall on when every
// tick runs, while most ticks never wake the program.
void TestLinkTickPlan::devicesSeeTheSameWhetherQuietTicksRunOrNot()
{
    LinkFixture everyTick(LinkFixture::Ticks::Every);
    LinkFixture planned(LinkFixture::Ticks::Planned);
    const Seen expected = runStation(everyTick);
    const Seen seen = runStation(planned);

    QCOMPARE(seen.sendResults, QList<bool>({ true, true, false }));
    QCOMPARE(seen.linkStates.count(lsConnected), 19);
    QCOMPARE(seen.linkStates.last(), lsDisconnected);
    QCOMPARE(seen.sendResults, expected.sendResults);
    QCOMPARE(seen.linkStates, expected.linkStates);
    QCOMPARE(seen.writes.size(), expected.writes.size());
    for (qsizetype i = 0; i < seen.writes.size(); ++i) {
        QCOMPARE(seen.writes[i].time, expected.writes[i].time);
        QCOMPARE(seen.writes[i].bytes, expected.writes[i].bytes);
    }
    QCOMPARE(everyTick.ticksRun(), 1200);
    QVERIFY2(planned.ticksRun() < everyTick.ticksRun() / 4,
        qPrintable(QString::number(planned.ticksRun())));
}

// A reply that never comes is retried after eight ticks each time, so the plan must not sleep
// through them, even in the middle of a long quiet stretch.
void TestLinkTickPlan::everyTickRunsWhileASendWaits()
{
    LinkFixture f(LinkFixture::Ticks::Planned);
    f.startWithOpenPort();
    f.loop.runUntil(1000);
    QVERIFY(f.link.quietTicks() > 8);
    const int ticksBefore = f.ticksRun();
    QVERIFY(!f.link.SendPacket(SelectAntenna));
    QCOMPARE(f.ticksRun() - ticksBefore, 32);
    QVERIFY(f.link.quietTicks() > 0);
}

QTEST_GUILESS_MAIN(TestLinkTickPlan)
#include "tst_linktickplan.moc"
