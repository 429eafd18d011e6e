/*
 * Edits the station's macro table and antenna names in place for the macro window. The list clicks
 * set SelGroup (the table row) and SelItem (the 1-based entry). ShowItem copies that entry's
 * controller types and unit numbers into the shown fields, and the controller handlers write
 * changes back. A Controller binds TMacro member pointers to the matching shown fields, so one set
 * of code serves both controllers. Save writes through SaveMacros and reloads, and Cancel only
 * reloads from the settings file.
 */
#include "config/macroeditor.h"

#include "config/configmessages.h"
#include "config/macrotable.h"
#include "settings/inifile.h"
#include "station/dialogs.h"
#include "station/station.h"
#include "station/stationsettings.h"

namespace {

// Rows run from 0 to MacroGroupCount - 1; items are checked separately and start at 1.
bool IsMacroRow(int group)
{
    return group >= 0 && group < MacroGroupCount;
}

// An empty name is listed as its numbered placeholder, e.g. an unnamed macro 3 shows as "Macro 3",
// while the stored name stays empty.
QString listed(const QString &name, const char *emptyPrefix, int number)
{
    return name.isEmpty() ? QLatin1String(emptyPrefix) + QString::number(number) : name;
}

} // namespace

MacroEditor::MacroEditor(Station &station, IDialogs &dialogs)
    : m_station(station)
    , m_dialogs(dialogs)
{ }

void MacroEditor::FormCreate()
{
    SelGroup = 1;
    SelItem = 1;
    FillLists();
    BandIndex = -1;
    Controller1Index = -1;
    Controller2Index = -1;
    MacroIndex = 0;
    // A band click with index -1 picks the row: in Macro mode index + 1 gives row 0, in Direct
    // mode the current switch's row; it then selects the first item.
    lbBandsClick(BandIndex);
    lbMacrosClick(MacroIndex);
    storeType(controller(1));
    storeType(controller(2));
    UnitLimit1 = MaxUnits(Controller1Index);
    UnitLimit2 = MaxUnits(Controller2Index);
}

void MacroEditor::FormShow()
{
    BandsVisible = m_station.MacroMode;
    AntennasVisible = !m_station.MacroMode;
    Controller2Visible = !m_station.DualMode;
    FillLists();
    // In Macro mode the row from the last band click stays. Direct mode always edits the current
    // switch's row and starts at its first antenna.
    if (m_station.MacroMode)
        return;
    SelGroup = Station::directModeRow(m_station.CurrentSwitch);
    AntennasCaption = QStringLiteral("Antennas on Switch #%1").arg(m_station.CurrentSwitch);
    lbAntennasClick(0);
}

void MacroEditor::FillLists()
{
    MacroList.clear();
    for (int item = 1; item <= MacroItemCount; ++item) {
        // An out-of-range row still yields a full list of placeholders.
        const QString name
            = IsMacroRow(SelGroup) ? m_station.MacroTable[SelGroup][item].Name : QString();
        MacroList.append(listed(name, "Macro ", item));
    }
    AntennaList.clear();
    for (int antenna = 1; antenna <= AntennaCount; ++antenna)
        AntennaList.append(
            listed(m_station.antennaName(m_station.CurrentSwitch, antenna), "Antenna ", antenna));
    // Refilling clears both selections, so callers that want one back set it afterwards, as
    // lbBandsClick and edMacroNameClick do.
    MacroIndex = -1;
    AntennaIndex = -1;
}

void MacroEditor::lbBandsClick(int index)
{
    BandIndex = index;
    // In Direct mode the band choice leaves the row alone; only BandIndex records it.
    SelGroup = m_station.MacroMode ? index + 1 : Station::directModeRow(m_station.CurrentSwitch);
    FillLists();
    lbMacrosClick(0);
    ShowItem();
}

void MacroEditor::lbMacrosClick(int index)
{
    MacroIndex = index;
    SelItem = index + 1;
    ShowItem();
}

void MacroEditor::lbAntennasClick(int index)
{
    AntennaIndex = index;
    // Antenna list row i edits item i + 1 of the switch's row, so an antenna's entry holds its
    // controllers.
    SelItem = index + 1;
    ShowItem();
}

bool MacroEditor::currentItemValid() const
{
    // Both the row bounds and IsValidItem for the mode must pass before the table is read through
    // SelGroup and SelItem.
    return IsMacroRow(SelGroup) && IsValidItem(m_station.MacroMode, SelGroup, SelItem);
}

TMacro *MacroEditor::editedItem()
{
    // Checks bounds only, without the mode check of currentItemValid.
    if (!IsMacroRow(SelGroup) || SelItem < 1 || SelItem > MacroItemCount)
        return nullptr;
    return &m_station.MacroTable[SelGroup][SelItem];
}

void MacroEditor::ShowItem()
{
    if (!m_station.MacroMode)
        SelGroup = Station::directModeRow(m_station.CurrentSwitch);
    if (!currentItemValid())
        return;
    const TMacro copy = m_station.MacroTable[SelGroup][SelItem];
    MacroName
        = m_station.MacroMode ? copy.Name : m_station.antennaName(m_station.CurrentSwitch, SelItem);
    // A type outside ctNone to ctRotator leaves the shown index as it was, and storeType below
    // then writes that index into the entry.
    if (copy.Controller1 >= ctNone && copy.Controller1 <= ctRotator)
        Controller1Index = copy.Controller1;
    if (copy.Controller2 >= ctNone && copy.Controller2 <= ctRotator)
        Controller2Index = copy.Controller2;
    storeType(controller(1));
    storeType(controller(2));
    Addr1 = copy.Address1;
    Addr2 = copy.Address2;
    UnitLimit1 = MaxUnits(Controller1Index);
    UnitLimit2 = MaxUnits(Controller2Index);
}

MacroEditor::Controller MacroEditor::controller(int which)
{
    // 1 picks the first controller's members and fields; any other value picks the second.
    if (which == 1)
        return { &TMacro::Controller1, &TMacro::Address1, Controller1Index, UnitLimit1, Addr1 };
    return { &TMacro::Controller2, &TMacro::Address2, Controller2Index, UnitLimit2, Addr2 };
}

// The list's choice becomes the item's type; the unit number stays whatever it was.
void MacroEditor::storeType(Controller c)
{
    if (!currentItemValid())
        return;
    // Writing through the member pointer lets the same code set Controller1 or Controller2.
    m_station.MacroTable[SelGroup][SelItem].*c.type = c.index;
    // The limit follows the new type; the stored unit number is not clamped to it.
    c.unitLimit = MaxUnits(c.index);
}

void MacroEditor::lbController1Click(int index)
{
    Controller1Index = index;
    storeType(controller(1));
}

void MacroEditor::lbController2Click(int index)
{
    Controller2Index = index;
    storeType(controller(2));
}

void MacroEditor::stepType(Controller c, int index)
{
    if (!currentItemValid())
        return;
    // c.index is a reference, so this sets Controller1Index or Controller2Index itself; an invalid
    // item returns before it changes.
    c.index = index;
    storeType(c);
}

void MacroEditor::udController1Click(int index)
{
    stepType(controller(1), index);
}

void MacroEditor::udController2Click(int index)
{
    stepType(controller(2), index);
}

// Steps wrap round within 1 to the type's unit limit.
void MacroEditor::stepUnit(Controller c, TStep step)
{
    TMacro *item = editedItem();
    if (!item)
        return;
    int &address = item->*c.address;
    // With a limit of 4, Up from 4 gives 1 and Down from 1 gives 4.
    if (step == TStep::Up) {
        ++address;
        if (address > c.unitLimit)
            address = 1;
    } else {
        --address;
        if (address < 1)
            address = c.unitLimit;
    }
    c.shownAddress = address;
}

void MacroEditor::udAddr1Click(TStep step)
{
    stepUnit(controller(1), step);
}

void MacroEditor::udAddr2Click(TStep step)
{
    stepUnit(controller(2), step);
}

bool MacroEditor::antennaNamesKept() const
{
    // The same check guards renaming and the warning after Save.
    return IsNamedSwitch(m_station.CurrentSwitch);
}

QString MacroEditor::noAntennaNamesMessage() const
{
    return ConfigMessages::NoAntennaNamesFor(m_station.CurrentSwitch);
}

// The new name goes to the item last chosen in either list, which is not always the entry
// whose number the prompt shows.
void MacroEditor::edMacroNameClick()
{
    const bool macroMode = m_station.MacroMode;
    // FillLists below clears MacroIndex, so it is kept to restore; the antenna selection is not
    // restored.
    const int remembered = MacroIndex;
    const int listIndex = macroMode ? MacroIndex : AntennaIndex;
    const QStringList &list = macroMode ? MacroList : AntennaList;
    // The check uses the list in view, so a macro selection does not allow an antenna rename.
    if (listIndex < 0 || listIndex >= list.size()) {
        m_dialogs.ShowError(
            macroMode ? ConfigMessages::NoMacroSelected : ConfigMessages::NoAntennaSelected);
        return;
    }
    if (!macroMode && !antennaNamesKept()) {
        m_dialogs.ShowError(noAntennaNamesMessage());
        return;
    }
    const QString prompt = (macroMode ? QStringLiteral("Macro ") : QStringLiteral("Antenna "))
        + QString::number(listIndex + 1);
    QString entry;
    // Anything but OK leaves names and lists unchanged.
    if (m_dialogs.AskName(prompt, list.at(listIndex), &entry) != mrOk)
        return;
    MacroName = entry;
    if (macroMode) {
        if (TMacro *item = editedItem())
            item->Name = entry;
    } else if (IsAntenna(SelItem)) {
        // Direct-mode names are kept per switch, apart from the macro table.
        m_station.AntennaNames[m_station.CurrentSwitch][SelItem] = entry;
    }
    FillLists();
    MacroIndex = remembered;
}

// Read back after a good save, so names left empty take their defaults. After a failed save
// the edits stay in memory, so a second Save can still keep them.
void MacroEditor::btnSaveClick()
{
    QString message;
    const bool saved = SaveMacros(m_station, &message);
    // The message is shown whatever the outcome, so a warning can come with a good save.
    if (!message.isEmpty())
        m_dialogs.ShowError(message);
    if (!saved)
        return;
    // The save has succeeded, but the operator is told that this switch keeps no antenna names.
    if (!m_station.MacroMode && !antennaNamesKept())
        m_dialogs.ShowError(noAntennaNamesMessage());
    reloadMacros();
}

void MacroEditor::btnCancelClick()
{
    // Drops every unsaved edit in all rows by reading the table back from the file.
    reloadMacros();
}

void MacroEditor::reloadMacros()
{
    const IniFile ini(m_station.IniFileName);
    // Only the station's table is refilled; the editor's shown fields keep their values.
    LoadMacros(m_station, ini);
}
