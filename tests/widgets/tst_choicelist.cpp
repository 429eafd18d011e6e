// The list every window chooses from, pressed as an operator's finger presses it: for as long as
// it likes, while the window redraws underneath.

#include "listcontrols.h"
#include "widgets/choicelist.h"

#include <QTest>

namespace {

// Ports is longer than Letters and its row 3 reads ttyUSB1, so a refill that took effect during a
// press would change both the count and the shown text that the loop below checks.
const QStringList Letters { "A", "B", "C", "D" };
const QStringList Ports { "Disable", "ttyACM0", "ttyUSB0", "ttyUSB1", "ttyUSB2" };

// What the window does while the finger is down.
enum class Meanwhile { Nothing, RedrawsItsChoice, RefillsTheList };

struct Fixture
{
    Fixture()
    {
        list.resize(200, 200);
        list.showEntries(Letters, 0);
        QObject::connect(
            &list, &ChoiceList::chosen, [this](int row) { chosen.append(list.item(row)->text()); });
        list.show();
    }
    QString shown() const { return CurrentText(&list); }

    ChoiceList list;
    QStringList chosen;
};

} // namespace

// QTest columns can hold Meanwhile values only once it is declared here.
Q_DECLARE_METATYPE(Meanwhile)

class TestChoiceList : public QObject
{
    Q_OBJECT
private slots:
    void pressChoosesTheRowItWasReleasedOn_data();
    void pressChoosesTheRowItWasReleasedOn();
    void keyMovingTheSelectionChooses();
};

void TestChoiceList::pressChoosesTheRowItWasReleasedOn_data()
{
    QTest::addColumn<int>("pressed");
    QTest::addColumn<int>("released");
    QTest::addColumn<Meanwhile>("meanwhile");
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<QStringList>("entriesAfter");
    QTest::addColumn<QString>("shownAfter");
    QTest::newRow("tap") << 2 << 2 << Meanwhile::Nothing << QStringList { "C" } << Letters << "C";
    QTest::newRow("the chosen row again")
        << 0 << 0 << Meanwhile::Nothing << QStringList { "A" } << Letters << "A";
    QTest::newRow("held over redraws")
        << 2 << 2 << Meanwhile::RedrawsItsChoice << QStringList { "C" } << Letters << "C";
    QTest::newRow("held over a refill")
        << 2 << 2 << Meanwhile::RefillsTheList << QStringList { "C" } << Ports << "ttyUSB1";
    // Sliding off cancels the press and chooses nothing. With no redraw the list goes back to its
    // choice from before the press, row 0 showing A. With redraws it shows the last one asked for,
    // so showChoice(1) gives B.
    QTest::newRow("slid off") << 2 << 3 << Meanwhile::Nothing << QStringList() << Letters << "A";
    QTest::newRow("slid off over redraws")
        << 2 << 3 << Meanwhile::RedrawsItsChoice << QStringList() << Letters << "B";
    QTest::newRow("slid off over a refill")
        << 2 << 3 << Meanwhile::RefillsTheList << QStringList() << Ports << "ttyUSB1";
}

void TestChoiceList::pressChoosesTheRowItWasReleasedOn()
{
    QFETCH(int, pressed);
    QFETCH(int, released);
    QFETCH(Meanwhile, meanwhile);
    QFETCH(QStringList, chosen);
    QFETCH(QStringList, entriesAfter);
    QFETCH(QString, shownAfter);
    Fixture f;
    const QString pressedText = Letters.at(pressed);

    QTest::mousePress(f.list.viewport(), Qt::LeftButton, {}, RowCentre(&f.list, pressed));
    // Three redraws or refills arrive while the finger is down. Each must be held back, leaving
    // the pressed row shown and the four letters in place until release.
    for (int tick = 0; tick < 3; ++tick) {
        if (meanwhile == Meanwhile::RedrawsItsChoice)
            f.list.showChoice(1);
        else if (meanwhile == Meanwhile::RefillsTheList)
            f.list.showEntries(Ports, 3);
        QCOMPARE(f.shown(), pressedText);
        QCOMPARE(f.list.count(), Letters.size());
    }
    QTest::mouseMove(f.list.viewport(), RowCentre(&f.list, released));
    QTest::mouseRelease(f.list.viewport(), Qt::LeftButton, {}, RowCentre(&f.list, released));

    QCOMPARE(f.chosen, chosen);
    QCOMPARE(Entries(&f.list), entriesAfter);
    QCOMPARE(f.shown(), shownAfter);
}

void TestChoiceList::keyMovingTheSelectionChooses()
{
    Fixture f;
    f.list.setFocus();
    // Down moves from A to B and reports it, and the first Up reports A again; the second Up is at
    // row 0 and cannot move, so it reports nothing.
    QTest::keyClick(&f.list, Qt::Key_Down);
    QTest::keyClick(&f.list, Qt::Key_Up);
    QTest::keyClick(&f.list, Qt::Key_Up);
    QCOMPARE(f.chosen, (QStringList { "B", "A" }));
}

QTEST_MAIN(TestChoiceList)
#include "tst_choicelist.moc"
