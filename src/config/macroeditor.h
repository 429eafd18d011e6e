#pragma once

// The macro and controller-assignment editor. In Macro mode it names the macros of a band
// group; in Direct mode the antennas of the current switch. In both it assigns each entry up to
// two antenna-system controllers with their unit numbers. It edits the station's tables in
// place: Save writes them, Close drops what was not saved.
//
// The lists' selections live here as indexes (-1: none), so the window only mirrors them.

#include "station/step.h"
#include "station/types.h"

#include <QStringList>

#include <array>

class IDialogs;
struct Station;

class MacroEditor
{
public:
    MacroEditor(Station &station, IDialogs &dialogs);

    // Once, when the window is made: first item of the row in view, controllers of it. The
    // station's macro table is the one read from the settings at start-up.
    void FormCreate();
    // Each showing: the lists for the mode, and in Direct mode the first antenna.
    void FormShow();

    void lbBandsClick(int index);
    void lbMacrosClick(int index);
    void lbAntennasClick(int index);
    void lbController1Click(int index);
    void lbController2Click(int index);
    // The type lists' up-downs: the list has already stepped to index; an item that cannot be
    // edited keeps its type and the list goes back to it.
    void udController1Click(int index);
    void udController2Click(int index);
    void udAddr1Click(TStep step);
    void udAddr2Click(TStep step);
    void edMacroNameClick();
    void btnSaveClick();
    void btnCancelClick();

    void FillLists();
    void ShowItem();
    bool currentItemValid() const;

    int SelGroup = 1;
    int SelItem = 1;
    int UnitLimit1 = 0;
    int UnitLimit2 = 0;

    // What the window shows.
    QString MacroName;
    QStringList MacroList;
    QStringList AntennaList;
    QString AntennasCaption = QStringLiteral("Antennas");
    int BandIndex = -1;
    int MacroIndex = -1;
    int AntennaIndex = -1;
    int Controller1Index = -1;
    int Controller2Index = -1;
    int Addr1 = 1;
    int Addr2 = 1;
    bool BandsVisible = false; // the band and macro lists (Macro mode)
    bool AntennasVisible = true; // the antenna list (Direct mode)
    bool Controller2Visible = true;

private:
    struct Controller
    {
        int32_t TMacro::*type;
        int32_t TMacro::*address;
        int &index;
        int &unitLimit;
        int &shownAddress;
    };
    Controller controller(int which);
    void storeType(Controller c);
    void stepType(Controller c, int index);
    void stepUnit(Controller c, TStep step);
    TMacro *editedItem();
    bool antennaNamesKept() const;
    QString noAntennaNamesMessage() const;
    void reloadMacros();

    Station &m_station;
    IDialogs &m_dialogs;
};
