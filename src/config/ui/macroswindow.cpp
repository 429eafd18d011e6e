/*
 * Builds the macro window: a read-only name field, Band, Antennas and Macro lists with vertical
 * arrows, two controller groups, and Save and Close. Each controller group has a type list with
 * arrows and a unit number with horizontal arrows. All state lives in MacroEditor: each control
 * makes one editor call through act, and act then redraws the whole window from the editor's
 * fields, including which groups are visible. attach calls FormCreate before connecting anything,
 * showing the window calls FormShow, and closing calls btnCancelClick before the window ends with
 * mrClose. Editing the name starts from a mouse release on the name field, which an event filter
 * catches.
 */
#include "config/ui/macroswindow.h"

#include "config/macroeditor.h"
#include "station/dialogs.h"
#include "station/looks.h"
#include "widgets/choicelist.h"
#include "widgets/slotguard.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {

// Fourteen rows: the twelve bands as rows 0..11, then "Rx Ants" as row 12 and "Presets" as row 13.
const QStringList BandEntries = { QStringLiteral("160"), QStringLiteral("80"), QStringLiteral("75"),
    QStringLiteral("60"), QStringLiteral("40"), QStringLiteral("30"), QStringLiteral("20"),
    QStringLiteral("17"), QStringLiteral("15"), QStringLiteral("12"), QStringLiteral("10"),
    QStringLiteral("6"), QStringLiteral("Rx Ants"), QStringLiteral("Presets") };

QStringList controllerTypeEntries()
{
    // Row n of the list is the nth entry of ControllerTypeNames.
    QStringList entries;
    for (const QString &name : ControllerTypeNames)
        entries.append(name);
    return entries;
}

// The same list and arrow geometry is used inside each of the three list groups.
constexpr QRect ListInGroup { 10, 30, 200, 150 };
constexpr QRect UpDownInGroup { 218, 30, 40, 150 };

} // namespace

TfmMacros::TfmMacros(int scalePercent, int appWidth, QWidget *parent)
    : DesignWindow(QStringLiteral("Macros"), { 803, 510 }, 0x002343, scalePercent, parent)
{
    StyleSetupWindow(*this, appWidth);
    createControls(appWidth);
}

void TfmMacros::attach(MacroEditor &editor)
{
    m_editor = &editor;
    // FormCreate and the first redraw run before any handler is connected.
    act([this] { m_editor->FormCreate(); });
    connectControls();
}

void TfmMacros::connectControls()
{
    // The read-only field gets its clicks through eventFilter below.
    edMacroName->installEventFilter(this);
    OnListChoice(lbBands, udBand, this,
        [this](int row) { act([this, row] { m_editor->lbBandsClick(row); }); });
    OnListChoice(lbAntennas, udAntennas, this,
        [this](int row) { act([this, row] { m_editor->lbAntennasClick(row); }); });
    OnListChoice(lbMacros, udMacros, this,
        [this](int row) { act([this, row] { m_editor->lbMacrosClick(row); }); });

    // The type arrows report a list row to the editor's udController handlers; a direct choice in
    // the list goes to the lbController handlers.
    OnListStep(controller1.typeStep, controller1.types, this,
        [this](int row) { act([this, row] { m_editor->udController1Click(row); }); });
    OnListStep(controller2.typeStep, controller2.types, this,
        [this](int row) { act([this, row] { m_editor->udController2Click(row); }); });
    connect(controller1.types, &ChoiceList::chosen, this,
        [this](int row) { act([this, row] { m_editor->lbController1Click(row); }); });
    connect(controller2.types, &ChoiceList::chosen, this,
        [this](int row) { act([this, row] { m_editor->lbController2Click(row); }); });
    OnStep(controller1.unitStep, this,
        [this](TStep step) { act([this, step] { m_editor->udAddr1Click(step); }); });
    OnStep(controller2.unitStep, this,
        [this](TStep step) { act([this, step] { m_editor->udAddr2Click(step); }); });

    connect(btnSave, &QPushButton::clicked, this,
        [this] { act([this] { m_editor->btnSaveClick(); }); });
    // Close goes through reject, so the editor's cancel runs before the window closes.
    connect(btnCancel, &QPushButton::clicked, this, &TfmMacros::reject);
}

void TfmMacros::createControls(int appWidth)
{
    lblName = AddLabel(
        *this, this, QStringLiteral("Name:"), QStringLiteral("lblName"), { 16, 16, 64, 28 });
    edMacroName = new QLineEdit(this);
    edMacroName->setObjectName(QStringLiteral("edMacroName"));
    // The name changes only through the name entry a click opens.
    edMacroName->setReadOnly(true);
    // The field is created directly and positioned with place, not through the Add helpers used
    // for the other controls.
    place(edMacroName, 84, 12, 300, 34);
    lblHideHint = AddLabel(*this, this, QStringLiteral("Start name with / to hide button"),
        QStringLiteral("lblHideHint"), { 16, 52, 400, 24 });

    gbBands = AddGroup(
        *this, this, QStringLiteral("Band"), QStringLiteral("gbBands"), { 16, 84, 269, 196 });
    lbBands = addListGroup(gbBands, QStringLiteral("lbBands"), &udBand);
    lbBands->showEntries(BandEntries, -1);
    // This group takes the same rectangle as the Bands group; redraw chooses which of them shows,
    // from BandsVisible and AntennasVisible.
    gbAntennas = AddGroup(*this, this, QStringLiteral("Antennas"), QStringLiteral("gbAntennas"),
        { 16, 84, 269, 196 });
    lbAntennas = addListGroup(gbAntennas, QStringLiteral("lbAntennas"), &udAntennas);
    gbMacros = AddGroup(
        *this, this, QStringLiteral("Macro"), QStringLiteral("gbMacros"), { 16, 294, 269, 196 });
    lbMacros = addListGroup(gbMacros, QStringLiteral("lbMacros"), &udMacros);
    for (QGroupBox *group : { gbBands, gbAntennas, gbMacros })
        StyleGroupBox(group, appWidth);

    controller1 = addController(1, 84, appWidth);
    // Controller 2 starts at 256, just below controller 1's 162-high group that begins at 84.
    controller2 = addController(2, 256, appWidth);
    btnSave = AddPushButton(
        *this, this, QStringLiteral("Save"), QStringLiteral("btnSave"), { 560, 450, 110, 46 });
    btnSave->setDefault(true);
    btnCancel = AddPushButton(
        *this, this, QStringLiteral("Close"), QStringLiteral("btnCancel"), { 680, 450, 110, 46 });
}

ChoiceList *TfmMacros::addListGroup(QGroupBox *group, const QString &listName, ArrowPair *step)
{
    ChoiceList *list = AddList(*this, group, listName, ListInGroup);
    *step = AddUpDown(
        *this, group, listName.mid(2).prepend(QStringLiteral("ud")), UpDownInGroup, Qt::Vertical);
    return list;
}

TfmMacros::ControllerControls TfmMacros::addController(int which, int top, int appWidth)
{
    const QString number = QString::number(which);
    ControllerControls c;
    c.group = AddGroup(*this, this, QStringLiteral("Controller ") + number,
        QStringLiteral("gbController") + number, { 300, top, 490, 162 });
    StyleGroupBox(c.group, appWidth);
    c.types
        = AddList(*this, c.group, QStringLiteral("lbController") + number, { 10, 30, 220, 120 });
    // No row is chosen until redraw applies the editor's controller index.
    c.types->showEntries(controllerTypeEntries(), -1);
    c.typeStep = AddUpDown(*this, c.group, QStringLiteral("udController") + number,
        { 238, 30, 40, 120 }, Qt::Vertical);
    c.unitGroup = AddGroup(*this, c.group, QStringLiteral("Unit #"),
        QStringLiteral("gbAddr") + number, { 292, 30, 188, 90 });
    StyleGroupBox(c.unitGroup, appWidth);
    // The unit shows what the steps store; typing into it would be lost.
    c.unit = AddSpinBox(*this, c.unitGroup, QStringLiteral("edAddr") + number, { 10, 36, 80, 40 });
    // Read-only, so only the unit arrows change the number the editor stores.
    c.unit->setReadOnly(true);
    c.unitStep = AddUpDown(
        *this, c.unitGroup, QStringLiteral("udAddr") + number, { 98, 36, 80, 40 }, Qt::Horizontal);
    return c;
}

template <typename Action> void TfmMacros::act(Action &&action)
{
    Guarded(std::forward<Action>(action));
    redraw();
}

void TfmMacros::redraw()
{
    const MacroEditor &e = *m_editor;
    edMacroName->setText(e.MacroName);
    gbBands->setVisible(e.BandsVisible);
    // The Macro list shows and hides together with the Bands list, both driven by BandsVisible.
    gbMacros->setVisible(e.BandsVisible);
    gbAntennas->setVisible(e.AntennasVisible);
    gbAntennas->setTitle(e.AntennasCaption);
    controller2.group->setVisible(e.Controller2Visible);
    lbBands->showChoice(e.BandIndex);
    lbMacros->showEntries(e.MacroList, e.MacroIndex);
    lbAntennas->showEntries(e.AntennaList, e.AntennaIndex);
    redrawController(controller1, e.Controller1Index, e.Addr1, e.UnitLimit1);
    redrawController(controller2, e.Controller2Index, e.Addr2, e.UnitLimit2);
}

void TfmMacros::redrawController(const ControllerControls &c, int index, int unit, int limit)
{
    c.types->showChoice(index);
    c.unit->setValue(unit);
    // A limit of 0 or less hides the unit number and its arrows.
    c.unitGroup->setVisible(limit > 0);
}

void TfmMacros::reject()
{
    // The editor's cancel runs first; the window then closes with mrClose.
    Guarded([this] { m_editor->btnCancelClick(); });
    done(mrClose);
}

void TfmMacros::showEvent(QShowEvent *event)
{
    // The editor's FormShow runs and the window is redrawn before the base class shows it.
    act([this] { m_editor->FormShow(); });
    DesignWindow::showEvent(event);
}

bool TfmMacros::eventFilter(QObject *watched, QEvent *event)
{
    // Only a mouse release on the name field starts name editing.
    if (watched == edMacroName && event->type() == QEvent::MouseButtonRelease)
        act([this] { m_editor->edMacroNameClick(); });
    // The event is still passed on, so the field receives it as well.
    return DesignWindow::eventFilter(watched, event);
}
