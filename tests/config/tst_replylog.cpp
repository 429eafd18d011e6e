/*
 * Tests the bounded reply log and the hold countdown. A log of capacity 3 fed five lines keeps
 * only the last three, and a clear still counts as a revision. A hold reports held only once the
 * full armed number of ticks has passed since the press.
 */
#include "config/holdcountdown.h"
#include "config/replylog.h"

#include <QTest>

class TestReplyLog : public QObject
{
    Q_OBJECT
private slots:
    void keepsTheNewestLines()
    {
        ReplyLog log(3);
        for (int i = 1; i <= 5; ++i)
            log.append(QString::number(i));
        QCOMPARE(log.lines(), QStringList({ "3", "4", "5" }));
        QCOMPARE(log.revision(), uint64_t(5));
        log.clear();
        QCOMPARE(log.count(), 0);
        // Clearing bumps the revision as an append does: five appends give 5, the clear gives 6.
        QCOMPARE(log.revision(), uint64_t(6));
    }

    void holdNeedsTheWholeCountdown()
    {
        HoldCountdown hold;
        hold.press();
        for (int i = 1; i < HoldCountdown::Armed; ++i)
            hold.tick();
        QVERIFY(!hold.held());
        hold.tick();
        QVERIFY(hold.held());
        hold.tick();
        QCOMPARE(hold.HoldTicks, 0);
    }
};

QTEST_GUILESS_MAIN(TestReplyLog)
#include "tst_replylog.moc"
