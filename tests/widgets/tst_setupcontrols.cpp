/*
 * Builds controls on a DesignWindow through the setup helpers and checks how each one reports or
 * keeps its state. It covers which step each arrow of an up-down pair reports, which rows a
 * stepped list reports for clicks and arrow steps, and how many lines a memo keeps.
 */
#include "config/replylog.h"
#include "config/ui/setupcontrols.h"
#include "listcontrols.h"
#include "widgets/choicelist.h"
#include "widgets/designwindow.h"

#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>

#include <vector>

class TestSetupControls : public QObject
{
    Q_OBJECT
private slots:
    void arrowsStepByOrientation_data();
    void arrowsStepByOrientation();
    void listChoiceReportsClicksAndStepsNeverRedraws();
    void memoKeepsOnlyAReplyLogOfLines();
};

// A vertical pair steps Up from its first arrow; a horizontal pair reverses that, so its first,
// left arrow steps Down.
void TestSetupControls::arrowsStepByOrientation_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<bool>("firstArrow");
    QTest::addColumn<TStep>("expected");
    QTest::newRow("upper") << Qt::Vertical << true << TStep::Up;
    QTest::newRow("lower") << Qt::Vertical << false << TStep::Down;
    QTest::newRow("left") << Qt::Horizontal << true << TStep::Down;
    QTest::newRow("right") << Qt::Horizontal << false << TStep::Up;
}

void TestSetupControls::arrowsStepByOrientation()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(bool, firstArrow);
    QFETCH(TStep, expected);
    DesignWindow window(QStringLiteral("Arrows"), { 200, 200 }, 0, 100);
    const ArrowPair arrows
        = AddUpDown(window, &window, QStringLiteral("ud"), { 10, 10, 60, 60 }, orientation);
    std::vector<TStep> steps;
    OnStep(arrows, &window, [&steps](TStep step) { steps.push_back(step); });

    (firstArrow ? arrows.first : arrows.second)->click();

    QCOMPARE(steps, std::vector<TStep> { expected });
}

void TestSetupControls::listChoiceReportsClicksAndStepsNeverRedraws()
{
    DesignWindow window(QStringLiteral("List"), { 200, 200 }, 0, 100);
    const SteppedList stepped = AddSteppedList(window, &window, QStringLiteral("lbItems"),
        QStringLiteral("udItems"), { 0, 0, 150, 200 }, { 160, 0, 40, 200 });
    stepped.list->showEntries({ QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") }, 0);
    std::vector<int> chosen;
    OnListChoice(
        stepped.list, stepped.upDown, &window, [&chosen](int row) { chosen.push_back(row); });
    window.show();

    // Traced from row 0: the second arrow reports 1, and showChoice(0) redraws without reporting.
    // Each click on row 2 reports 2, the repeat included, and the first arrow then steps from 2
    // back to 1.
    stepped.upDown.second->click();
    stepped.list->showChoice(0);
    ClickRow(stepped.list, 2);
    ClickRow(stepped.list, 2);
    stepped.upDown.first->click();

    QCOMPARE(chosen, (std::vector<int> { 1, 2, 2, 1 }));
}

void TestSetupControls::memoKeepsOnlyAReplyLogOfLines()
{
    DesignWindow window(QStringLiteral("Memo"), { 200, 200 }, 0, 100);
    QPlainTextEdit *memo = AddMemo(window, &window, QStringLiteral("RxMemo"), { 0, 0, 200, 200 });
    // Appending five lines past capacity makes the memo drop the oldest five, 0 to 4, so its first
    // line is 5.
    for (int line = 0; line < ReplyLog::DefaultCapacity + 5; ++line)
        memo->appendPlainText(QString::number(line));

    QVERIFY(memo->isReadOnly());
    QCOMPARE(memo->document()->blockCount(), ReplyLog::DefaultCapacity);
    QCOMPARE(memo->document()->firstBlock().text(), QStringLiteral("5"));
}

QTEST_MAIN(TestSetupControls)
#include "tst_setupcontrols.moc"
