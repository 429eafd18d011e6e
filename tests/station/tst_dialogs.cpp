/*
 * Tests the program's message windows through DialogWindows, which holds a question box, an error
 * box and a notice together with the dialogs object that shows them. Ask does not return until the
 * question is answered, so each answer is given by a callback hooked to the confirm window, which
 * runs while Ask waits. ShowError and ShowNotice return at once, so those tests inspect the window
 * after the call. The notice closes only when its own tick count runs out. Every message text the
 * program uses is shown at four application widths and checked for layout problems.
 */
#include "config/configmessages.h"
#include "controls.h"
#include "dialogwindows.h"
#include "fakemainview.h"
#include "layoutcheck.h"
#include "link/commands.h"
#include "recordingsender.h"
#include "settings/inifile.h"
#include "settings/settingsmessages.h"
#include "station/controllerpanels.h"
#include "station/stationcore.h"
#include "station/stationmessages.h"
#include "whenshown.h"

#include <QLabel>
#include <QTest>

#include <cerrno>
#include <cstring>

namespace {

// Both the error box and the notice show their text in a label named lblMessage, so one helper
// serves both.
QString shownText(const QWidget &window)
{
    return child<QLabel>(window, "lblMessage")->text();
}

// Ticks the notice until it closes; the number of ticks it stayed open.
int ticksUntilClosed(TfmNotifier &notifier)
{
    int ticks = 0;
    // The cap of 100 ticks ends the loop even if the notice never closes, so a broken count makes
    // the test fail with 100 instead of hanging.
    while (notifier.isVisible() && ticks < 100) {
        notifier.tick();
        ++ticks;
    }
    return ticks;
}

// Selects which window a message is shown and measured in; problemsShowing picks the show call
// from it.
enum class TWindow { Error, Question, Notice };

// Where an operator might keep the program: deep, and with long names that have no spaces.
const QString LongPath = QStringLiteral(
    "/media/operator/SHACK-BACKUP-2026/tenmarra-control-center-v5.07/contest-station-settings/"
    "tenmarra.ini");
// A second long path, used only as the place a link points to in the link messages.
const QString LongTarget = QStringLiteral(
    "/mnt/shack-nas/station-backups/tenmarra-control-center-v5.07/contest-station/tenmarra.ini");

// One row of the message table: name becomes the test row label, and line2 is filled only for
// questions.
struct TMessage
{
    const char *name;
    TWindow window;
    QString line1;
    QString line2;
};

// Every text the program asks, shows or reports.
QList<TMessage> everyMessage()
{
    using namespace ConfigMessages;
    using namespace StationMessages;
    using namespace SettingsMessages;
    // A question keeps both lines of its TQuestion, while an error wraps a single text and leaves
    // line2 empty.
    const auto question = [](const char *name, const TQuestion &asked) {
        return TMessage { name, TWindow::Question, asked.line1, asked.line2 };
    };
    const auto error = [](const char *name, const QString &text) {
        return TMessage { name, TWindow::Error, text, QString() };
    };
    // Messages that take arguments are built with the long paths, or with 7 and the size limit, so
    // each is tested in a long form. The disk-full reason comes from the C library's strerror for
    // ENOSPC, so its wording follows the platform. Notices have no helper and are written out in
    // full.
    return {
        error("invalid data", InvalidData),
        error("multi-select on TQ-28", MultiSelectOnTQ28),
        error("no macro", NoMacroSelected),
        error("no antenna", NoAntennaSelected),
        error("no antenna names", NoAntennaNamesFor(7)),
        error("lower limit typed", InvalidLowerEntry),
        error("upper limit typed", InvalidUpperEntry),
        error("lower limit saved", InvalidLowerLimit),
        error("upper limit saved", InvalidUpperLimit),
        error("no radio", NoRadioSelected),
        error("no band", NoBandSelected),
        error("file left unused", UnusedAtStart(LongPath, LinkToNothing(LongTarget))),
        error("file not read", NotOverwritten(LongPath, CouldNotBeRead())),
        error("file too large", NotOverwritten(LongPath, TooLarge(MaxSettingsFileBytes))),
        error("link to nothing", NotOverwritten(LongPath, LinkToNothing(LongTarget))),
        error("no copy kept", NoCopyKept(LongPath)),
        error("nobody may write", NotSaved(LongPath, NobodyMayWrite())),
        error("disk full", NotSaved(LongPath, QString::fromLocal8Bit(std::strerror(ENOSPC)))),
        error("copy kept", KeptAsCopy(LongPath, LongPath + QStringLiteral(".unreadable-12"))),
        question("close", CloseApplication),
        question("reset relay data", ResetRelayData),
        question("switch defaults", SetSwitchDefaults),
        question("copy macros", CopyMacrosFromRadio1),
        question("clear assignments", ClearBandAssignments),
        question("default antennas", ResetDefaultAntennas),
        { "restart", TWindow::Notice, RestartForNewSize, QString() },
        { "channels updated", TWindow::Notice, ChannelConfigurationUpdated, QString() },
    };
}

// The layout problems of the window that shows the message.
QStringList problemsShowing(DialogWindows &windows, const TMessage &message)
{
    // The error box and the notice stay open after their show call returns, so their layout can be
    // measured right away; a question falls through because Ask blocks.
    switch (message.window) {
    case TWindow::Error:
        windows.dialogs.ShowError(message.line1);
        return LayoutProblems(&windows.error);
    case TWindow::Notice:
        windows.dialogs.ShowNotice(message.line1);
        return LayoutProblems(&windows.notifier);
    case TWindow::Question:
        break;
    }
    QStringList problems;
    // The layout must be measured while Ask is still waiting, so it is taken inside the callback,
    // and No is then pressed so that Ask can return. problems is captured by reference and read
    // after Ask returns.
    WhenShown answer(windows.confirm, [&] {
        problems = LayoutProblems(&windows.confirm);
        press(windows.confirm, "btnNo");
    });
    windows.dialogs.Ask(message.line1, message.line2);
    return problems;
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
    void everyMessageIsShownWhole_data();
    void everyMessageIsShownWhole();
};

void TestDialogs::askAnswers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("expected");
    // The expected results are stored as ints of mrYes and mrNo; Escape counts as No.
    QTest::newRow("Yes") << "yes" << int(mrYes);
    QTest::newRow("No") << "no" << int(mrNo);
    QTest::newRow("Escape") << "escape" << int(mrNo);
    // Enter must leave the box open; No is then pressed so the row still ends.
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
    // Records both labels as shown, then answers as the row says.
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
            // Both Return and Enter are sent. openAfterEnter records whether the box survived
            // them, and No is pressed afterwards so that Ask can return.
            QTest::keyClick(&confirm, Qt::Key_Return);
            QTest::keyClick(&confirm, Qt::Key_Enter);
            openAfterEnter = confirm.isVisible();
            press(confirm, "btnNo");
        }
    });

    // The second line is empty, which checks that an empty line2 shows as an empty label.
    const int result = windows.dialogs.Ask("Do you wish to close the application?", "");

    QCOMPARE(result, expected);
    QCOMPARE(shownLines, QStringList({ "Do you wish to close the application?", "" }));
    // openAfterEnter starts true, so the rows other than Enter pass this check untouched.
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

    // A second error while the first is still open replaces the text in the same box.
    windows.dialogs.ShowError("No macro selected");
    QCOMPARE(shownText(windows.error), QString("No macro selected"));

    press(windows.error, "btnOk");
    QVERIFY(!windows.error.isVisible());
}

void TestDialogs::invalidDataReportReturnsAtOnce()
{
    DialogWindows windows;
    // AppRunning must be true: the dispatch tests show that the core drops every packet while it
    // is false.
    windows.station.AppRunning = true;
    RecordingSender sender;
    FakeMainView view;
    ControllerPanels panels { windows.station, sender };
    StationCore core { windows.station, sender, view, panels };
    core.attach(windows.dialogs);
    WhenShown closeIfWaiting(
        windows.error, [] {}, 0);

    // Two invalid-data reports from different sources both return, and the single box still shows
    // one "Invalid data".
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
    // The time open is the tick count times the timer's interval; with a 250 ms interval, for
    // instance, 7 ticks would give 1750 ms, inside the allowed range.
    const int openMs = ticksUntilClosed(windows.notifier) * windows.notifier.timer()->interval();
    QVERIFY2(openMs >= 1500 && openMs <= 2500, qPrintable(QString::number(openMs)));
    QVERIFY(!windows.notifier.timer()->isActive());
}

void TestDialogs::secondNoticeReplacesTextAndRestartsCount()
{
    DialogWindows windows;
    windows.dialogs.ShowNotice("first");
    // Five ticks of the first notice pass before the second arrives.
    for (int tick = 0; tick < 5; ++tick)
        windows.notifier.tick();

    windows.dialogs.ShowNotice("Channel configuration updated");

    QCOMPARE(shownText(windows.notifier), QString("Channel configuration updated"));
    // The count restarts at the second notice, so it takes the full 7 ticks rather than the 2 the
    // first had left.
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

    // Neither Escape nor a close request hides the notice.
    if (escape)
        QTest::keyClick(&windows.notifier, Qt::Key_Escape);
    else
        windows.notifier.close();

    QVERIFY(windows.notifier.isVisible());
    // The attempt also left the count untouched: it still takes 7 ticks.
    QCOMPARE(ticksUntilClosed(windows.notifier), 7);
}

void TestDialogs::everyMessageIsShownWhole_data()
{
    QTest::addColumn<int>("appWidth");
    QTest::addColumn<int>("index");
    const QList<TMessage> messages = everyMessage();
    // Each of the four widths is crossed with every message, giving rows such as "800 disk full".
    // The table stores only the index, and the test rebuilds the list, so TMessage needs no
    // metatype.
    for (const int width : { 600, 800, 1024, 1280 })
        for (int index = 0; index < messages.size(); ++index)
            QTest::addRow("%d %s", width, messages[index].name) << width << index;
}

// A line too long for its window wraps, a path where it must, or takes a smaller font: it is
// never cut off at the window's sides.
void TestDialogs::everyMessageIsShownWhole()
{
    QFETCH(int, appWidth);
    QFETCH(int, index);
    Station station;
    // The width and its matching scale are set before the windows are built, because DialogWindows
    // takes the station when it is constructed.
    station.AppWidth = appWidth;
    station.ScalePercent = ScaleForWidth(appWidth);
    DialogWindows windows(station);
    const TMessage message = everyMessage().at(index);

    const QStringList problems = problemsShowing(windows, message);

    // All problems found are joined into the failure text, so one run reports every clipped line.
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
}

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
