#include "controls.h"
#include "dialogwindows.h"
#include "fakemainview.h"
#include "link/commands.h"
#include "recordingsender.h"
#include "station/controllerpanels.h"
#include "station/stationcore.h"
#include "whenshown.h"

#include <QLabel>
#include <QTest>

namespace {

QString shownText(const QWidget &window)
{
    return child<QLabel>(window, "lblMessage")->text();
}

// Ticks the notice until it closes; the number of ticks it stayed open.
int ticksUntilClosed(TfmNotifier &notifier)
{
    int ticks = 0;
    while (notifier.isVisible() && ticks < 100) {
        notifier.tick();
        ++ticks;
    }
    return ticks;
}

} // namespace

class TestDialogs : public QObject
{
    Q_OBJECT
private slots:
    void askAnswers_data();
    void askAnswers();
    void errorReturnsAtOnceAndSecondReplacesText();
    void invalidDataReportReturnsAtOnce();
    void noticeClosesAfterAboutOneAndThreeQuarterSeconds();
    void secondNoticeReplacesTextAndRestartsCount();
    void operatorCannotCloseNotice_data();
    void operatorCannotCloseNotice();
};

void TestDialogs::askAnswers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("expected");
    QTest::newRow("Yes") << "yes" << int(mrYes);
    QTest::newRow("No") << "no" << int(mrNo);
    QTest::newRow("Escape") << "escape" << int(mrNo);
    QTest::newRow("Enter answers nothing, then No") << "enter" << int(mrNo);
}

void TestDialogs::askAnswers()
{
    QFETCH(QString, answer);
    QFETCH(int, expected);
    DialogWindows windows;
    TfmConfirm &confirm = windows.confirm;
    QStringList shownLines;
    bool openAfterEnter = true;
    WhenShown answerer(confirm, [&] {
        shownLines = { child<QLabel>(confirm, "lblLine1")->text(),
            child<QLabel>(confirm, "lblLine2")->text() };
        if (answer == "yes") {
            press(confirm, "btnYes");
        } else if (answer == "no") {
            press(confirm, "btnNo");
        } else if (answer == "escape") {
            QTest::keyClick(&confirm, Qt::Key_Escape);
        } else {
            QTest::keyClick(&confirm, Qt::Key_Return);
            QTest::keyClick(&confirm, Qt::Key_Enter);
            openAfterEnter = confirm.isVisible();
            press(confirm, "btnNo");
        }
    });

    const int result = windows.dialogs.Ask("Do you wish to close the application?", "");

    QCOMPARE(result, expected);
    QCOMPARE(shownLines, QStringList({ "Do you wish to close the application?", "" }));
    QVERIFY(openAfterEnter);
    QVERIFY(!confirm.isVisible());
}

void TestDialogs::errorReturnsAtOnceAndSecondReplacesText()
{
    DialogWindows windows;
    // Had the box waited for its OK, this would end it and the box would be closed below.
    WhenShown closeIfWaiting(
        windows.error, [] {}, 0);

    windows.dialogs.ShowError("Invalid data");
    QVERIFY(windows.error.isVisible());
    QCOMPARE(shownText(windows.error), QString("Invalid data"));

    windows.dialogs.ShowError("No macro selected");
    QCOMPARE(shownText(windows.error), QString("No macro selected"));

    press(windows.error, "btnOk");
    QVERIFY(!windows.error.isVisible());
}

void TestDialogs::invalidDataReportReturnsAtOnce()
{
    DialogWindows windows;
    windows.station.AppRunning = true;
    RecordingSender sender;
    FakeMainView view;
    ControllerPanels panels { windows.station, sender };
    StationCore core { windows.station, sender, view, panels };
    core.attach(windows.dialogs);
    WhenShown closeIfWaiting(
        windows.error, [] {}, 0);

    core.ProcessPacket(TNetPacket { CmdInvalidData, 0, 0x21, 0, {} });
    core.ProcessPacket(TNetPacket { CmdInvalidData, 0, 0x22, 0, {} });

    QVERIFY(windows.error.isVisible());
    QCOMPARE(shownText(windows.error), QString("Invalid data"));
}

void TestDialogs::noticeClosesAfterAboutOneAndThreeQuarterSeconds()
{
    DialogWindows windows;
    windows.dialogs.ShowNotice("Program must be restarted for new size to be applied");

    QVERIFY(windows.notifier.isVisible());
    QVERIFY(windows.notifier.timer()->isActive());
    QCOMPARE(shownText(windows.notifier),
        QString("Program must be restarted for new size to be applied"));
    const int openMs = ticksUntilClosed(windows.notifier) * windows.notifier.timer()->interval();
    QVERIFY2(openMs >= 1500 && openMs <= 2500, qPrintable(QString::number(openMs)));
    QVERIFY(!windows.notifier.timer()->isActive());
}

void TestDialogs::secondNoticeReplacesTextAndRestartsCount()
{
    DialogWindows windows;
    windows.dialogs.ShowNotice("first");
    for (int tick = 0; tick < 5; ++tick)
        windows.notifier.tick();

    windows.dialogs.ShowNotice("Channel configuration updated");

    QCOMPARE(shownText(windows.notifier), QString("Channel configuration updated"));
    QCOMPARE(ticksUntilClosed(windows.notifier), 7);
}

void TestDialogs::operatorCannotCloseNotice_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Escape") << true;
    QTest::newRow("window closed") << false;
}

// The notice has no button: only its own count closes it.
void TestDialogs::operatorCannotCloseNotice()
{
    QFETCH(bool, escape);
    DialogWindows windows;
    windows.dialogs.ShowNotice("Channel configuration updated");

    if (escape)
        QTest::keyClick(&windows.notifier, Qt::Key_Escape);
    else
        windows.notifier.close();

    QVERIFY(windows.notifier.isVisible());
    QCOMPARE(ticksUntilClosed(windows.notifier), 7);
}

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
