/*
 * Checks the presence window's lamps: each unit's presence flag lights exactly its own lamp, the
 * loop lamp has its own colour, and only ShowPresence repaints, not opening the window. Groups
 * pairs each lamp-name prefix with an accessor that returns a reference to the matching Station
 * flag, so a single table-driven test can set or clear any flag by group and index. allOff builds
 * the expected colour of every lamp, and lampColours reads the real colours by object name, so an
 * exact map comparison also catches any unexpected lamp.
 */
#include "controls.h"
#include "station/dialogs.h"
#include "station/station.h"
#include "station/ui/presentwindow.h"
#include "widgets/lamp.h"

#include <QTest>

namespace {

constexpr uint32_t Lit = 0x90EE90;
constexpr uint32_t LoopLit = 0xB5E4FF;
constexpr uint32_t Off = 0x808080;

struct Group
{
    const char *lampPrefix;
    // The accessor returns a reference, so the test can both set and clear the flag through it.
    bool &(*flag)(Station &, int index);
};

// A member pointer given as a template argument lets one function serve many Station members:
// flagOf indexes a plain bool array member, and presentOf indexes the Present array of a device
// member.
template <auto Flags> bool &flagOf(Station &station, int index)
{
    return (station.*Flags)[index];
}

template <auto Device> bool &presentOf(Station &station, int index)
{
    return (station.*Device).Present[index];
}

// Ten groups of four lamps give 40 rows.
const std::array<Group, 10> Groups { {
    { "ledTQ2_", [](Station &station, int index) -> bool & { return station.TQ2.Present[index]; } },
    { "ledTQ3_", [](Station &station, int index) -> bool & { return station.TQ3.Present[index]; } },
    { "led4SQ_",
        [](Station &station, int index) -> bool & { return station.FourSquare.Present[index]; } },
    { "ledLN8_", presentOf<&Station::LN8> },
    { "ledKV8_", presentOf<&Station::KV8> },
    { "ledHR8_", presentOf<&Station::HR8> },
    { "ledTQ28_", presentOf<&Station::TQ28> },
    { "ledGFZ8_", presentOf<&Station::GFZ8> },
    { "ledJW16_", presentOf<&Station::JW16> },
    { "ledSW_", flagOf<&Station::SwitchPresent> },
} };

// Every lamp's colour by name, the loop lamp included.
QMap<QString, uint32_t> lampColours(const TfmPresent &window)
{
    QMap<QString, uint32_t> colours;
    for (const Lamp *lamp : window.findChildren<Lamp *>())
        colours.insert(lamp->objectName(), lamp->color());
    return colours;
}

QMap<QString, uint32_t> allOff()
{
    // 41 lamps in all: ledSAL plus prefixes 1 to 4 of each group.
    QMap<QString, uint32_t> colours { { "ledSAL", Off } };
    for (const Group &group : Groups)
        for (int i = 1; i <= 4; ++i)
            colours.insert(group.lampPrefix + QString::number(i), Off);
    return colours;
}

} // namespace

class TestPresent : public QObject
{
    Q_OBJECT
private slots:
    void eachGroupLightsExactlyItsIndex_data();
    void eachGroupLightsExactlyItsIndex();
    void loopLampHasItsOwnColour();
    void openingDoesNotRepaint();
};

void TestPresent::eachGroupLightsExactlyItsIndex_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("index");
    for (int group = 0; group < int(Groups.size()); ++group)
        for (int index = 1; index <= 4; ++index)
            QTest::addRow("%s%d", Groups[group].lampPrefix, index) << group << index;
}

void TestPresent::eachGroupLightsExactlyItsIndex()
{
    QFETCH(int, group);
    QFETCH(int, index);
    Station station;
    TfmPresent window(station);
    Groups[group].flag(station, index) = true;

    window.ShowPresence();

    QMap<QString, uint32_t> expected = allOff();
    // Only the flagged lamp may differ from allOff; lighting a neighbour or another group's lamp
    // fails the map comparison.
    expected[Groups[group].lampPrefix + QString::number(index)] = Lit;
    QCOMPARE(lampColours(window), expected);

    // A unit that stopped reporting turns grey at the next cycle.
    Groups[group].flag(station, index) = false;
    window.ShowPresence();
    QCOMPARE(lampColours(window), allOff());
}

void TestPresent::loopLampHasItsOwnColour()
{
    Station station;
    TfmPresent window(station);
    station.LoopPresent = true;

    window.ShowPresence();

    QMap<QString, uint32_t> expected = allOff();
    expected["ledSAL"] = LoopLit;
    QCOMPARE(lampColours(window), expected);
}

void TestPresent::openingDoesNotRepaint()
{
    Station station;
    TfmPresent window(station);
    station.SwitchPresent[2] = true;
    // Showing the window does not read the flags, so the lamp for switch 2 stays grey although its
    // flag is set.
    window.show();
    QCOMPARE(lampColours(window), allOff());
    press(window, "btnClose");
    QCOMPARE(window.result(), int(mrClose));

    // Lamps painted by ShowPresence keep their colour through a later show, even after the flag is
    // cleared.
    window.ShowPresence();
    station.SwitchPresent[2] = false;
    window.show();
    QCOMPARE(child<Lamp>(window, "ledSW_2")->color(), Lit);
}

QTEST_MAIN(TestPresent)
#include "tst_present.moc"
