// The macro and controller-assignment editor without its window, and the macro-table
// questions it shares with the device windows.

#include "config/macroeditor.h"
#include "config/macrotable.h"
#include "fakedialogs.h"
#include "settings/inifile.h"
#include "settingsfixture.h"
#include "station/station.h"
#include "station/stationsettings.h"

#include <QTest>

namespace {

// A station read from a settings file, its current switch set as the main window would.
struct Editor
{
    // Loads the file, sets CurrentSwitch as the main window would, then calls FormCreate before
    // FormShow.
    explicit Editor(const QByteArray &file, int currentSwitch = 1)
    {
        settings.write(file);
        station.IniFileName = settings.path();
        LoadSettings(station);
        station.CurrentSwitch = currentSwitch;
        editor.FormCreate();
        editor.FormShow();
    }
    QString stored(const QString &section, const QString &key) const
    {
        // Reads the file on disk. "<missing>" marks an absent key, so it can be told apart from an
        // empty value.
        return IniFile(settings.path()).ReadString(section, key, QStringLiteral("<missing>"));
    }

    SettingsFixture settings;
    Station station;
    FakeDialogs dialogs;
    MacroEditor editor { station, dialogs };
};

// Settings text that turns macro mode on; without it the editor works in direct mode.
const QByteArray MacroMode = "[Main]\nMacroMode=1\n";
constexpr int Band40 = 5;

} // namespace

class TestMacroEditor : public QObject
{
    Q_OBJECT
private slots:
    void macroNamesOfARow_data();
    void macroNamesOfARow();
    void unitLimits_data();
    void unitLimits();
    void validItems_data();
    void validItems();
    void unitStepWraps_data();
    void unitStepWraps();
    void secondUnitTakesItsOwnLimit();
    void showItemWritesAnUnknownTypeBackAsTheList();
    void itemThatCannotBeEditedKeepsItsType();
    void renameStoresIntoTheLastChosenItem_data();
    void renameStoresIntoTheLastChosenItem();
    void renameWithoutSelectionOrCancelled();
    void saveWritesTableAndCloseDropsUnsaved();
    void directRenameStaysUntilSaveWritesIt();
    void switchWithoutStoredNames();
    void failedSaveKeepsTheEdits();
};

void TestMacroEditor::macroNamesOfARow_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<QString>("first");
    // Groups 0 and 12 return their names. Groups 13 and 14 and the absent group -1 return empty
    // names even though the table holds names there.
    QTest::newRow("Direct") << 0 << "Direct one";
    QTest::newRow("6 m") << 12 << "Six one";
    QTest::newRow("Rx Ants") << 13 << "";
    QTest::newRow("Presets") << 14 << "";
    QTest::newRow("none") << -1 << "";
}

void TestMacroEditor::macroNamesOfARow()
{
    QFETCH(int, band);
    QFETCH(QString, first);
    Station station;
    // Every item of every group is named "x" first, so a filled name can be told apart from the
    // empty ones GetMacroNames returns for groups that give none.
    for (int group = 0; group < MacroGroupCount; ++group)
        for (int item = 1; item <= MacroItemCount; ++item)
            station.MacroTable[group][item].Name = QStringLiteral("x");
    station.MacroTable[0][1].Name = QStringLiteral("Direct one");
    station.MacroTable[12][1].Name = QStringLiteral("Six one");
    const TMacroNames names = GetMacroNames(station, band);
    QCOMPARE(names[1], first);
    // Item 8 shows whether the rest of the row follows: "x" when the group gives names, empty when
    // it does not.
    QCOMPARE(names[8], first.isEmpty() ? QString() : QStringLiteral("x"));
}

void TestMacroEditor::unitLimits_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("limit");
    // The expected limit for each controller type 0 to 10, in order. Types outside that range, and
    // -1 for no selection, give 0.
    const int limits[] = { 0, 0, 6, 6, 6, 6, 0, 6, 0, 4, 4 };
    for (int type = 0; type <= 10; ++type)
        QTest::addRow("%s", qPrintable(ControllerTypeNames[type])) << type << limits[type];
    QTest::newRow("no selection") << -1 << 0;
    QTest::newRow("beyond the table") << 11 << 0;
}

void TestMacroEditor::unitLimits()
{
    QFETCH(int, type);
    QFETCH(int, limit);
    QCOMPARE(MaxUnits(type), limit);
}

void TestMacroEditor::validItems_data()
{
    QTest::addColumn<bool>("macroMode");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("item");
    QTest::addColumn<bool>("valid");
    // In macro mode, groups 1 to 14 with items up to 8 are valid, while group 0 and item 9 are
    // not. Direct mode accepts group 0 but rejects item 0.
    QTest::newRow("macro 160") << true << 1 << 1 << true;
    QTest::newRow("macro Presets") << true << 14 << 8 << true;
    QTest::newRow("macro no band") << true << 0 << 1 << false;
    QTest::newRow("macro beyond") << true << 15 << 1 << false;
    QTest::newRow("macro item 9") << true << 5 << 9 << false;
    QTest::newRow("direct any group") << false << 0 << 1 << true;
    QTest::newRow("direct item 0") << false << 1 << 0 << false;
}

void TestMacroEditor::validItems()
{
    QFETCH(bool, macroMode);
    QFETCH(int, group);
    QFETCH(int, item);
    QFETCH(bool, valid);
    QCOMPARE(IsValidItem(macroMode, group, item), valid);
}

void TestMacroEditor::unitStepWraps_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("unit");
    QTest::addColumn<TStep>("step");
    QTest::addColumn<int>("result");
    // Steps wrap inside 1 to the type's limit, so 6 up gives 1 and 1 down gives 6. A unit already
    // above the type's limit goes to 1 on Up and to one less on Down.
    QTest::newRow("6 up wraps to 1") << int(ctQZFourSquare) << 6 << TStep::Up << 1;
    QTest::newRow("1 down wraps to 6") << int(ctQZFourSquare) << 1 << TStep::Down << 6;
    QTest::newRow("3 up") << int(ctQZFourSquare) << 3 << TStep::Up << 4;
    QTest::newRow("above the limit up") << int(ctPreamp) << 6 << TStep::Up << 1;
    QTest::newRow("above the limit down") << int(ctPreamp) << 6 << TStep::Down << 5;
}

void TestMacroEditor::unitStepWraps()
{
    QFETCH(int, type);
    QFETCH(int, unit);
    QFETCH(TStep, step);
    QFETCH(int, result);
    // Stores type and unit as plain numbers for item 1 of 160, filled in through arg.
    Editor e(QStringLiteral("[Macros-160]\nController1-1=%1\nAddress1-1=%2\n")
                 .arg(type)
                 .arg(unit)
                 .toUtf8());
    QCOMPARE(e.editor.Addr1, unit);
    e.editor.udAddr1Click(step);
    // A step writes straight into the station's table as well as updating Addr1.
    QCOMPARE(e.station.MacroTable[1][1].Address1, result);
    QCOMPARE(e.editor.Addr1, result);
}

void TestMacroEditor::secondUnitTakesItsOwnLimit()
{
    // Controller 1 type 2 has limit 6 and controller 2 type 9 has limit 4. Unit 4 stepping up
    // wraps to 1. Choosing no controller drops the limit to 0 but leaves the stored address at 1.
    Editor e("[Macros-160]\nController1-1=2\nController2-1=9\nAddress2-1=4\n");
    QCOMPARE(e.editor.UnitLimit1, 6);
    QCOMPARE(e.editor.UnitLimit2, 4);
    e.editor.udAddr2Click(TStep::Up);
    QCOMPARE(e.station.MacroTable[1][1].Address2, 1);
    e.editor.lbController2Click(ctNone);
    QCOMPARE(e.editor.UnitLimit2, 0);
    QCOMPARE(e.station.MacroTable[1][1].Address2, 1);
}

void TestMacroEditor::showItemWritesAnUnknownTypeBackAsTheList()
{
    // Item 1 holds the unknown type 42 and item 2 holds type 3. Showing item 2 selects row 3.
    // Showing item 1 keeps row 3, and that row's type is written back into item 1.
    Editor e("[Macros-160]\nController1-1=42\nController1-2=3\n");
    e.editor.lbAntennasClick(1);
    QCOMPARE(e.editor.Controller1Index, 3);
    e.editor.lbAntennasClick(0);
    QCOMPARE(e.station.MacroTable[1][1].Controller1, 3);
    QCOMPARE(e.editor.Controller1Index, 3);
}

void TestMacroEditor::itemThatCannotBeEditedKeepsItsType()
{
    // In macro mode no band is chosen at first (SelGroup 0), so the type click changes neither the
    // list selection (-1) nor the table. Once RxAntsGroup is chosen, the same click writes type 4.
    Editor e(MacroMode);
    QCOMPARE(e.editor.SelGroup, 0);
    e.editor.udController1Click(4);
    QCOMPARE(e.editor.Controller1Index, -1);
    QCOMPARE(e.station.MacroTable[0][1].Controller1, 0);
    e.editor.lbBandsClick(RxAntsGroup - 1);
    QCOMPARE(e.editor.SelGroup, RxAntsGroup);
    e.editor.udController1Click(4);
    QCOMPARE(e.station.MacroTable[RxAntsGroup][1].Controller1, 4);
}

void TestMacroEditor::renameStoresIntoTheLastChosenItem_data()
{
    QTest::addColumn<bool>("macroMode");
    QTest::addColumn<int>("chosenItem");
    QTest::addColumn<int>("listIndex");
    QTest::addColumn<QString>("prompt");
    // chosenItem is the item last clicked. listIndex then overrides the list selection directly,
    // so the prompt names the entry at listIndex + 1 while the new name is stored into chosenItem.
    QTest::newRow("macro, same entry") << true << 3 << 2 << "Macro 3";
    QTest::newRow("macro, prompt of another entry") << true << 2 << 4 << "Macro 5";
    QTest::newRow("direct") << false << 3 << 2 << "Antenna 3";
    QTest::newRow("direct, prompt of another entry") << false << 6 << 0 << "Antenna 1";
}

void TestMacroEditor::renameStoresIntoTheLastChosenItem()
{
    QFETCH(bool, macroMode);
    QFETCH(int, chosenItem);
    QFETCH(int, listIndex);
    QFETCH(QString, prompt);
    // Current switch 2, so direct-mode names go to AntennaNames[2].
    Editor e(macroMode ? MacroMode : QByteArray(), 2);
    if (macroMode) {
        e.editor.lbBandsClick(Band40 - 1);
        e.editor.lbMacrosClick(chosenItem - 1);
        e.editor.MacroIndex = listIndex;
    } else {
        e.editor.lbAntennasClick(chosenItem - 1);
        e.editor.AntennaIndex = listIndex;
    }
    // The fake dialog answers the next name prompt with OK and "Beam", and records the prompt it
    // was shown.
    e.dialogs.nameAnswers = { { mrOk, QStringLiteral("Beam") } };
    e.editor.edMacroNameClick();
    QCOMPARE(e.dialogs.namePrompts.first().first, prompt);
    QCOMPARE(e.editor.MacroName, QStringLiteral("Beam"));
    const QString stored = macroMode ? e.station.MacroTable[Band40][chosenItem].Name
                                     : e.station.AntennaNames[2][chosenItem];
    QCOMPARE(stored, QStringLiteral("Beam"));
    const QStringList &list = macroMode ? e.editor.MacroList : e.editor.AntennaList;
    QCOMPARE(list.at(chosenItem - 1), QStringLiteral("Beam"));
    QCOMPARE(e.editor.MacroIndex, macroMode ? listIndex : -1);
}

void TestMacroEditor::renameWithoutSelectionOrCancelled()
{
    Editor e(MacroMode);
    e.editor.lbBandsClick(Band40 - 1);
    // With no macro row selected, the rename reports "No macro selected" and never prompts. A
    // cancelled prompt afterwards leaves the default "Macro 1".
    e.editor.MacroIndex = -1;
    e.editor.edMacroNameClick();
    QCOMPARE(e.dialogs.errors, QStringList { "No macro selected" });
    QVERIFY(e.dialogs.namePrompts.isEmpty());

    e.editor.lbMacrosClick(0);
    e.dialogs.nameAnswers = { { mrCancel, QStringLiteral("Beam") } };
    e.editor.edMacroNameClick();
    QCOMPARE(e.dialogs.namePrompts.size(), 1);
    QCOMPARE(e.station.MacroTable[Band40][1].Name, QStringLiteral("Macro 1"));
}

void TestMacroEditor::saveWritesTableAndCloseDropsUnsaved()
{
    // The extra Notes section must survive the save untouched.
    Editor e(MacroMode + "[Notes]\nkeep=me\n");
    e.editor.lbBandsClick(Band40 - 1);
    e.editor.lbController1Click(ctPreamp);
    // An OK with an empty name writes Name1 as empty in the file. The list and the station's table
    // both keep "Macro 1". ctPreamp is stored as "9", and the untouched Presets item 8 is written
    // too, as "Preset 8".
    e.dialogs.nameAnswers = { { mrOk, QString() } };
    e.editor.edMacroNameClick();
    QCOMPARE(e.editor.MacroList.first(), QStringLiteral("Macro 1"));
    e.editor.btnSaveClick();
    QVERIFY(e.dialogs.errors.isEmpty());
    QCOMPARE(e.stored("Macros-40", "Controller1-1"), QStringLiteral("9"));
    QCOMPARE(e.stored("Macros-40", "Name1"), QString());
    QCOMPARE(e.stored("Macros-Presets", "Name8"), QStringLiteral("Preset 8"));
    QCOMPARE(e.stored("Notes", "keep"), QStringLiteral("me"));
    QCOMPARE(e.station.MacroTable[Band40][1].Name, QStringLiteral("Macro 1"));

    // A change after the save is dropped by Cancel, which restores the saved Preamp.
    e.editor.lbController1Click(ctRotator);
    e.editor.btnCancelClick();
    QCOMPARE(e.station.MacroTable[Band40][1].Controller1, int(ctPreamp));
}

void TestMacroEditor::directRenameStaysUntilSaveWritesIt()
{
    // With no file and switch 2, the caption and SelGroup follow the switch. A direct rename stays
    // in the station after Cancel but reaches the file only with Save.
    Editor e({}, 2);
    QCOMPARE(e.editor.AntennasCaption, QStringLiteral("Antennas on Switch #2"));
    QCOMPARE(e.editor.SelGroup, 2);
    e.editor.lbAntennasClick(2);
    e.dialogs.nameAnswers = { { mrOk, QStringLiteral("Yagi") } };
    e.editor.edMacroNameClick();
    e.editor.btnCancelClick();
    QCOMPARE(e.station.AntennaNames[2][3], QStringLiteral("Yagi"));
    QCOMPARE(e.stored("Switch-2", "Antenna-3"), QStringLiteral("<missing>"));
    e.editor.btnSaveClick();
    QCOMPARE(e.stored("Switch-2", "Antenna-3"), QStringLiteral("Yagi"));
}

void TestMacroEditor::switchWithoutStoredNames()
{
    // Switch 6 shows default antenna names but refuses a rename with an error naming switch 6.
    // Save then reports a second error, yet still writes the macro table, with ctQZKelvane stored
    // as "3" under Macros-30. It writes no Switch-6 section.
    Editor e({}, 6);
    QCOMPARE(e.editor.AntennaList.at(2), QStringLiteral("Antenna 3"));
    QCOMPARE(e.editor.SelGroup, 6);
    e.dialogs.nameAnswers = { { mrOk, QStringLiteral("Yagi") } };
    e.editor.edMacroNameClick();
    QVERIFY(e.dialogs.namePrompts.isEmpty());
    QCOMPARE(e.dialogs.errors.size(), 1);
    QVERIFY(e.dialogs.errors.first().contains(QStringLiteral("switch 6")));

    e.editor.lbController1Click(ctQZKelvane);
    e.editor.btnSaveClick();
    QCOMPARE(e.dialogs.errors.size(), 2);
    QCOMPARE(e.stored("Macros-30", "Controller1-1"), QStringLiteral("3"));
    QVERIFY(!e.settings.read().contains("Switch-6"));
}

void TestMacroEditor::failedSaveKeepsTheEdits()
{
    Editor e(MacroMode);
    // Pointing the file inside /proc/self, where a regular file cannot be created on Linux, makes
    // the save fail. The error names the path, and the rename stays in memory.
    e.station.IniFileName = QStringLiteral("/proc/self/tenmarra.ini");
    e.editor.lbBandsClick(Band40 - 1);
    e.dialogs.nameAnswers = { { mrOk, QStringLiteral("Beam") } };
    e.editor.edMacroNameClick();
    e.editor.btnSaveClick();
    QCOMPARE(e.dialogs.errors.size(), 1);
    QVERIFY(e.dialogs.errors.first().contains(e.station.IniFileName));
    QCOMPARE(e.station.MacroTable[Band40][1].Name, QStringLiteral("Beam"));
}

QTEST_GUILESS_MAIN(TestMacroEditor)
#include "tst_macroeditor.moc"
