/*
 * Tests RefreshDisplay, which reads a Station together with its ControllerPanels and returns a
 * TDisplayRefresh: the active group, antenna captions per group, the macro selection bits, and
 * which controller panels are placed, hidden or captioned. It also writes back into the station:
 * DisplayText, PollHoldoff, "/" in place of empty names, and unit numbers. Each test builds a
 * fresh DisplayFixture, changes a few station fields, calls refresh() once, and then checks both
 * the returned record and the station. The helpers turn the record's panel lists into short
 * strings so that data rows can state the expected layout.
 */
#include "recordingsender.h"
#include "station/controllerpanels.h"
#include "station/display.h"
#include "station/station.h"

#include <QTest>

namespace {

// The array is indexed by the enum's integer value, so its entries must follow the declaration
// order of TMainPanel.
QString panelName(TMainPanel panel)
{
    static const std::array<const char *, MainPanelCount> names = {
        "TQ2",
        "TQ3",
        "FourSquare",
        "Loop",
        "Rx",
        "VGFourSquare",
        "VGTQ2",
        "DV",
        "Preset",
        "Antennas2",
    };
    return QString::fromLatin1(names[static_cast<int>(panel)]);
}

// "FourSquare:1 DV:2": the panels placed, in order, with their column.
QString placedText(const TDisplayRefresh &refresh)
{
    QStringList places;
    for (const TPanelPlace &place : refresh.Placed)
        places << panelName(place.Panel) + QLatin1Char(':') + QString::number(place.Column);
    return places.join(QLatin1Char(' '));
}

// The controller panels of types 1 to 8 left visible or untouched: those not hidden.
QString notHiddenText(const TDisplayRefresh &refresh)
{
    QStringList names;
    // The names come out in controller-type order, not in the order of Hidden, so the expected
    // strings in the data rows list panels by type.
    for (int type = ctVadaruVuva; type <= ctRxAntennas; ++type) {
        const TMainPanel panel = *PanelOfController(type);
        if (std::find(refresh.Hidden.begin(), refresh.Hidden.end(), panel) == refresh.Hidden.end())
            names << panelName(panel);
    }
    return names.join(QLatin1Char(' '));
}

QString captionOf(const TDisplayRefresh &refresh, TMainPanel panel)
{
    // Returns the first caption recorded for the panel, or an empty string when there is none,
    // which is what the rows expecting "" rely on.
    for (const auto &[captioned, caption] : refresh.PanelCaptions)
        if (captioned == panel)
            return caption;
    return {};
}

// Radio 1 and switch 1 are current. Antenna names are "Ant a" for switch 1, and every macro is
// named "M<row>-<number>", so a caption shows which table cell it came from.
struct DisplayFixture
{
    DisplayFixture()
    {
        station.AppRunning = true;
        station.CurrentRadio = 1;
        station.CurrentSwitch = 1;
        // The tables are indexed from 1, so index 0 is never filled.
        for (int a = 1; a <= AntennaCount; ++a) {
            station.AntennaNames[1][a] = QStringLiteral("Ant %1").arg(a);
            for (int row = 1; row <= BandCount; ++row)
                station.MacroTable[row][a].Name = QStringLiteral("M%1-%2").arg(row).arg(a);
        }
    }

    TRadioData &radio(int r = 1) { return station.Radios[r]; }
    // Keeps SelNum and SelMask consistent: number 3 gives SelMask 1 << 2 = 0x04.
    void select(int r, int number)
    {
        radio(r).SelNum = number;
        radio(r).SelMask = 1 << (number - 1);
    }
    TMacro &entry(int row, int number) { return station.MacroTable[row][number]; }

    TDisplayRefresh refresh() { return RefreshDisplay(station, panels); }

    Station station;
    RecordingSender sender;
    // Members are built in declaration order, so station and sender already exist when panels
    // receives references to them.
    ControllerPanels panels { station, sender };
};

} // namespace

class TestDisplay : public QObject
{
    Q_OBJECT
private slots:
    void nothingWhileNoRadioIsCurrent();
    void macroModeWithoutBand();
    void macroSelection_data();
    void macroSelection();
    void dualModeRadio3KeepsCaptionsAndText_data();
    void dualModeRadio3KeepsCaptionsAndText();
    void emptyMacroNameBecomesSlash();
    void directModeCaptionsBothGroups();
    void directModeSwitchWithoutNames();
    void placement_data();
    void placement();
    void unitOutsideTableShowsResetLook();
    void multiSelectLeavesPanels();
    void noSingleSelectionShowsNoController();
    void panelCaptionsFollowUnits();
};

void TestDisplay::nothingWhileNoRadioIsCurrent()
{
    DisplayFixture f;
    f.station.CurrentRadio = 0;
    // PollHoldoff is set to a non-zero value so the test can tell whether the refresh reset it; a
    // full refresh such as macroSelection leaves 0.
    f.station.PollHoldoff = 7;

    const TDisplayRefresh refresh = f.refresh();

    QCOMPARE(refresh.Group, 0);
    QVERIFY(!refresh.PanelsRedrawn);
    QCOMPARE(f.station.PollHoldoff, 7);
}

// Band is never set here, unlike macroSelection, which uses 7. The expected text "No antenna" has
// a lower-case a, unlike the "No Antenna" of the selection rows.
void TestDisplay::macroModeWithoutBand()
{
    DisplayFixture f;
    f.station.MacroMode = true;
    f.station.PollHoldoff = 7;
    f.select(1, 3);

    const TDisplayRefresh refresh = f.refresh();

    QCOMPARE(refresh.Group, 1);
    QCOMPARE(refresh.MacroSelection, 0);
    for (int a = 1; a <= AntennaCount; ++a)
        QVERIFY(!refresh.Captions[1][a] && !refresh.Captions[2][a]);
    QVERIFY(!refresh.ButtonsShown && !refresh.PanelsRedrawn);
    QVERIFY(refresh.PanelCaptions.empty());
    QCOMPARE(f.station.DisplayText[1], QStringLiteral("No antenna"));
    QCOMPARE(f.station.PollHoldoff, 7);
}

// The orange column is the mask as MacroSelection reports it: 0x14 is bits 3 and 5, and 0x100 lies
// outside the low byte, so it selects nothing and reads as no antenna.
void TestDisplay::macroSelection_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("orange");

    QTest::newRow("macro 3 alone") << 0x04 << "M7-3" << 0x04;
    QTest::newRow("macros 3 and 5") << 0x14 << "Multiple" << 0x14;
    QTest::newRow("none") << 0x00 << "No Antenna" << 0x00;
    QTest::newRow("only a bit beyond the low byte") << 0x100 << "No Antenna" << 0x00;
}

void TestDisplay::macroSelection()
{
    QFETCH(int, mask);
    QFETCH(QString, text);
    QFETCH(int, orange);
    DisplayFixture f;
    f.station.MacroMode = true;
    f.radio().Band = 7;
    f.radio().SelMask = mask;

    const TDisplayRefresh refresh = f.refresh();

    QCOMPARE(f.station.DisplayText[1], text);
    QCOMPARE(refresh.MacroSelection, orange);
    // Caption 3 is "M7-3" whatever the mask, because captions come from the macro table row equal
    // to the radio's Band.
    QCOMPARE(refresh.Captions[1][3], std::optional<QString>(QStringLiteral("M7-3")));
    QCOMPARE(f.station.PollHoldoff, 0);
}

void TestDisplay::dualModeRadio3KeepsCaptionsAndText_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("a text shown before") << QStringLiteral("before");
    QTest::newRow("no text yet") << QString();
}

// With DualMode on, radio 3 maps to group 1 and shows MacroSelection 0x08 from select(3, 4). Yet
// it gets no captions, and its DisplayText stays as it was, whether it held text or a null string.
void TestDisplay::dualModeRadio3KeepsCaptionsAndText()
{
    QFETCH(QString, text);
    DisplayFixture f;
    f.station.MacroMode = true;
    f.station.DualMode = true;
    f.station.CurrentRadio = 3;
    f.radio(3).Band = 2;
    f.select(3, 4);
    f.station.DisplayText[3] = text;

    const TDisplayRefresh refresh = f.refresh();

    QCOMPARE(refresh.Group, 1);
    QCOMPARE(refresh.MacroSelection, 0x08);
    for (int a = 1; a <= AntennaCount; ++a)
        QVERIFY(!refresh.Captions[1][a] && !refresh.Captions[2][a]);
    QCOMPARE(f.station.DisplayText[3], text);
}

void TestDisplay::emptyMacroNameBecomesSlash()
{
    DisplayFixture f;
    f.station.MacroMode = true;
    f.station.DualMode = true;
    // In dual mode radio 2 drives group 2, so only group 2 gets captions.
    f.station.CurrentRadio = 2;
    f.radio(2).Band = 5;
    f.entry(5, 2).Name.clear();
    f.entry(5, 6).Name = QStringLiteral("/spare");

    const TDisplayRefresh refresh = f.refresh();

    QCOMPARE(refresh.Group, 2);
    QCOMPARE(f.entry(5, 2).Name, QStringLiteral("/"));
    QCOMPARE(refresh.Captions[2][2], std::optional<QString>(QStringLiteral("/")));
    QCOMPARE(refresh.Captions[2][6], std::optional<QString>(QStringLiteral("/spare")));
    QVERIFY(!refresh.Captions[1][2]);
    // A name starting with "/" is kept as caption text, but IsShownCaption rejects "/spare" while
    // accepting the ordinary "M5-5".
    QVERIFY(!IsShownCaption(*refresh.Captions[2][6]));
    QVERIFY(IsShownCaption(*refresh.Captions[2][5]));
}

void TestDisplay::directModeCaptionsBothGroups()
{
    DisplayFixture f;
    // The empty name is stored back into the station as "/", and both groups show switch 1's
    // names.
    f.station.AntennaNames[1][4].clear();

    const TDisplayRefresh refresh = f.refresh();

    QCOMPARE(f.station.AntennaNames[1][4], QStringLiteral("/"));
    for (int group = 1; group <= 2; ++group) {
        QCOMPARE(refresh.Captions[group][4], std::optional<QString>(QStringLiteral("/")));
        QCOMPARE(refresh.Captions[group][5], std::optional<QString>(QStringLiteral("Ant 5")));
    }
    QCOMPARE(refresh.MacroSelection, 0);
}

// Antenna names exist for switches 1 to 5: switch 6 shows the default names and stores none.
void TestDisplay::directModeSwitchWithoutNames()
{
    DisplayFixture f;
    f.station.CurrentSwitch = 6;

    const TDisplayRefresh refresh = f.refresh();

    QCOMPARE(refresh.Captions[1][8], std::optional<QString>(QStringLiteral("Antenna 8")));
}

// Each row puts two controller types and their addresses into macro row 1, entry 5. "placed" lists
// the panels with their columns, and "notHidden" the panels of types 1 to 8 left out of Hidden.
// Types 0, 9, 10 and 11 place nothing and hide all eight. In dual mode the second column shows
// Antennas2 instead of DV, while DV stays unhidden.
void TestDisplay::placement_data()
{
    QTest::addColumn<bool>("dual");
    QTest::addColumn<int>("controller1");
    QTest::addColumn<int>("address1");
    QTest::addColumn<int>("controller2");
    QTest::addColumn<int>("address2");
    QTest::addColumn<QString>("placed");
    QTest::addColumn<QString>("notHidden");
    QTest::addColumn<QString>("firstCaption"); // of the first panel placed

    QTest::newRow("two types") << false << 2 << 3 << 7 << 1 << "FourSquare:1 DV:2"
                               << "FourSquare DV"
                               << "Four Square #3";
    QTest::newRow("Dual mode") << true << 2 << 3 << 7 << 1 << "FourSquare:1 Antennas2:2"
                               << "FourSquare DV"
                               << "Four Square #3";
    // With both slots of type 4, the TQ2 caption carries address 2, the second slot's.
    QTest::newRow("equal types end in the right column")
        << false << 4 << 1 << 4 << 2 << "TQ2:1 TQ2:2"
        << "TQ2"
        << "Kelvane II #2";
    QTest::newRow("loop and Orrisel stack") << false << 1 << 1 << 6 << 2 << "Loop:1 VGTQ2:2"
                                            << "Loop VGTQ2"
                                            << "";
    QTest::newRow("RX antennas") << false << 8 << 1 << 0 << 1 << "Rx:1"
                                 << "Rx"
                                 << "";
    QTest::newRow("types 0 and 9") << false << 0 << 1 << 9 << 1 << ""
                                   << ""
                                   << "";
    QTest::newRow("type 10 and a type outside the table") << false << 10 << 1 << 11 << 1 << ""
                                                          << ""
                                                          << "";
}

void TestDisplay::placement()
{
    QFETCH(bool, dual);
    QFETCH(int, controller1);
    QFETCH(int, address1);
    QFETCH(int, controller2);
    QFETCH(int, address2);
    QFETCH(QString, placed);
    QFETCH(QString, notHidden);
    QFETCH(QString, firstCaption);
    DisplayFixture f;
    f.station.DualMode = dual;
    f.select(1, 5);
    // Fields in the order name, first type, second type, first address, second address, matching
    // the data columns.
    f.entry(1, 5) = { QStringLiteral("Array"), controller1, controller2, address1, address2 };

    const TDisplayRefresh refresh = f.refresh();

    QVERIFY(refresh.PanelsRedrawn);
    QCOMPARE(placedText(refresh), placed);
    QCOMPARE(notHiddenText(refresh), notHidden);
    // The rows that place nothing have no first panel to caption.
    if (!refresh.Placed.empty())
        QCOMPARE(captionOf(refresh, refresh.Placed.front().Panel), firstCaption);
}

void TestDisplay::unitOutsideTableShowsResetLook()
{
    DisplayFixture f;
    // Unit 1 is given a state first. Once the refresh moves the panel to address 9, every button
    // must show GradientGrey.
    f.station.FourSquare.State[1] = 2;
    f.panels.SetUnit(ctQZFourSquare, 1);
    f.select(1, 1);
    f.entry(1, 1) = { QStringLiteral("Array"), ctQZFourSquare, ctNone, 9, 1 };

    const TDisplayRefresh refresh = f.refresh();

    QCOMPARE(captionOf(refresh, TMainPanel::FourSquare), QStringLiteral("Four Square #9"));
    QCOMPARE(f.station.FourSquare.Unit, 9);
    for (const TPanelButton &button : f.panels.looks(ctQZFourSquare).Buttons)
        QCOMPARE(button.Look, GradientGrey);
}

// With MultiSelect on, the refresh leaves panels untouched: TQ3.Unit keeps 1 instead of taking
// address 3, yet PollHoldoff is still reset to 0.
void TestDisplay::multiSelectLeavesPanels()
{
    DisplayFixture f;
    f.station.MultiSelect = true;
    f.select(1, 2);
    f.entry(1, 2) = { QStringLiteral("Array"), ctQZKelvane, ctNone, 3, 1 };

    const TDisplayRefresh refresh = f.refresh();

    QVERIFY(!refresh.PanelsRedrawn);
    QVERIFY(refresh.Hidden.empty() && refresh.Placed.empty() && refresh.PanelCaptions.empty());
    QCOMPARE(f.station.TQ3.Unit, 1);
    QCOMPARE(f.station.PollHoldoff, 0);
}

void TestDisplay::noSingleSelectionShowsNoController()
{
    DisplayFixture f;
    // SelNum 0 means no single selection, so entry 1's types are ignored, nothing is placed, and
    // all eight controller panels are hidden.
    f.radio().SelNum = 0;
    f.entry(1, 1) = { QStringLiteral("Array"), ctQZKelvane, ctDualVerticals, 1, 1 };

    const TDisplayRefresh refresh = f.refresh();

    QVERIFY(refresh.Placed.empty());
    QCOMPARE(notHiddenText(refresh), QString());
}

// The six numbered panels take their captions from their units, shown or not.
void TestDisplay::panelCaptionsFollowUnits()
{
    DisplayFixture f;
    // The panels not named by the entry still get captions from their current Unit fields, such as
    // TQ3.Unit 4 here and a VGTQ2 unit of 0.
    f.station.TQ3.Unit = 4;
    f.select(1, 1);
    f.entry(1, 1) = { QStringLiteral("Array"), ctOrriselFourSquare, ctDualVerticals, 2, 1 };

    const TDisplayRefresh refresh = f.refresh();

    QCOMPARE(captionOf(refresh, TMainPanel::VGFourSquare), QStringLiteral("Orrisel 4-Square #2"));
    QCOMPARE(captionOf(refresh, TMainPanel::DualVerticals), QStringLiteral("Dual Verticals #1"));
    QCOMPARE(captionOf(refresh, TMainPanel::TQ3), QStringLiteral("Kelvane #4"));
    QCOMPARE(captionOf(refresh, TMainPanel::TQ2), QStringLiteral("Kelvane II #1"));
    QCOMPARE(captionOf(refresh, TMainPanel::FourSquare), QStringLiteral("Four Square #1"));
    QCOMPARE(captionOf(refresh, TMainPanel::VGTQ2), QStringLiteral("Orrisel Stack #0"));
}

// The moc include is needed because TestDisplay declares Q_OBJECT inside this .cpp file.
QTEST_GUILESS_MAIN(TestDisplay)
#include "tst_display.moc"
