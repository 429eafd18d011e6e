/*
 * Builds the universal-controller window and connects it to a UniController model: each control
 * forwards to a model method, and Changed redraws the lamps, the unit button and every channel
 * from the model's fields. The four channel groups share one rectangle. redraw shows only the
 * group of ShownChannel and paints its top button yellow, so the channel buttons act as tabs. Each
 * channel has a type list whose rows follow ChannelTypeNames, and a unit box that the model hides
 * for a type without units. attach must come before any event, because every handler and redraw
 * dereference m_model.
 */
#include "config/ui/unicontrollerwindow.h"

#include "config/ui/devicewindowparts.h"

#include "station/dialogs.h"
#include "station/looks.h"
#include "widgets/choicelist.h"
#include "widgets/lamp.h"
#include "widgets/panelbutton.h"
#include "widgets/slotguard.h"
#include "widgets/styling.h"

#include <QGroupBox>
#include <QPushButton>
#include <QSpinBox>

namespace {

// Sets the range of the unit spin boxes to 0..255. This is wider than ChannelMaxUnit, which only
// the arrows keep to.
constexpr int LargestUnitByte = 255;

} // namespace

TfmUniController::TfmUniController(int scalePercent, int appWidth, QWidget *parent)
    : DesignWindow(QStringLiteral("Configure Universal Controller"), { 720, 301 }, 0x204020,
        scalePercent, parent)
    , m_appWidth(appWidth)
{
    SetDeviceWindowLooks(*this);
    createControls();
    StyleGroupBox(gbUnitID, m_appWidth);
    StyleButton(btnAddress, GradientGrey, m_appWidth);
    for (int c = 1; c <= ChannelCount; ++c)
        StyleButton(ChannelButtons[c], GradientGrey, m_appWidth);
}

TfmUniController::~TfmUniController()
{
    if (m_model)
        m_model->Changed = nullptr;
}

void TfmUniController::attach(UniController &model)
{
    m_model = &model;
    m_model->Changed = [this] { redraw(); };
    redraw();
}

void TfmUniController::createControls()
{
    gbUnitID = AddGroup(
        *this, this, QStringLiteral("Unit ID"), QStringLiteral("gbUnitID"), { 10, 8, 170, 236 });
    ledComm = AddLamp(
        *this, gbUnitID, QStringLiteral("Network"), QStringLiteral("ledComm"), { 12, 30, 146, 40 });
    ledSwitch = AddLamp(*this, gbUnitID, QStringLiteral("Controller"), QStringLiteral("ledSwitch"),
        { 12, 78, 146, 40 });
    // The caption starts at 1, the model's first ControllerUnit; redraw rewrites it after each
    // click cycles the unit.
    btnAddress = AddPanelButton(
        *this, gbUnitID, QStringLiteral("1"), QStringLiteral("btnAddress"), { 12, 128, 146, 94 });
    connect(btnAddress, &PanelButton::clicked, this,
        [this] { Guarded([this] { m_model->btnAddressClick(); }); });

    for (int c = 1; c <= ChannelCount; ++c)
        createChannel(c);

    btnLoad = AddPushButton(
        *this, this, QStringLiteral("Load"), QStringLiteral("btnLoad"), { 190, 252, 160, 40 });
    connect(btnLoad, &QPushButton::clicked, this,
        [this] { Guarded([this] { m_model->btnLoadClick(); }); });
    btnSave = AddPushButton(
        *this, this, QStringLiteral("Save"), QStringLiteral("btnSave"), { 370, 252, 160, 40 });
    // Save is the dialog's default button, so Enter saves.
    btnSave->setDefault(true);
    connect(btnSave, &QPushButton::clicked, this,
        [this] { Guarded([this] { m_model->btnSaveClick(); }); });
    btnCancel = AddPushButton(
        *this, this, QStringLiteral("Close"), QStringLiteral("btnCancel"), { 550, 252, 160, 40 });
    connect(btnCancel, &QPushButton::clicked, this, &TfmUniController::reject);
}

void TfmUniController::createChannel(int c)
{
    const QString number = QString::number(c);
    // For c = 4 the button sits at x 190 + 3 * 132 = 586 and ends at 710, within the 720-wide
    // window.
    ChannelButtons[c] = AddPanelButton(*this, this, QStringLiteral("Channel ") + number,
        QStringLiteral("btnChannel") + number, { 190 + (c - 1) * 132, 14, 124, 44 });
    ChannelButtons[c]->setTag(c);
    connect(ChannelButtons[c], &PanelButton::clicked, this,
        [this, c] { Guarded([this, c] { m_model->btnChannelClick(c); }); });

    // Every channel's group uses this same rectangle; redrawChannel leaves only the shown one
    // visible.
    QGroupBox *group = AddGroup(*this, this, QStringLiteral("Channel ") + number,
        QStringLiteral("gbChannel") + number, { 190, 64, 520, 180 });
    StyleGroupBox(group, m_appWidth);
    ChannelGroups[c] = group;

    ChoiceList *list
        = AddList(*this, group, QStringLiteral("lbController") + number, { 10, 28, 250, 140 });
    // Rows follow ChannelTypeNames, so the row the list reports is the type code the model stores.
    for (const QString &name : ChannelTypeNames)
        list->addItem(name);
    StyleFontSmall(list, m_appWidth);
    // A click selects (the model keeps a type already chosen as it is), then clicks.
    connect(list, &ChoiceList::chosen, this, [this, c](int row) {
        Guarded([this, c, row] {
            // lbControllerClick runs TypeChange either way, so choosing the same type again still
            // resets its unit to 1, or to 0 for None.
            m_model->lbControllerSelectionChange(c, row);
            m_model->lbControllerClick(c);
        });
    });
    TypeLists[c] = list;

    const ArrowPair typeStep = AddUpDown(
        *this, group, QStringLiteral("udController") + number, { 264, 28, 26, 140 }, Qt::Vertical);
    OnStep(typeStep, this, [this, c](TStep step) {
        Guarded([this, c, step] { m_model->udControllerClick(c, step); });
    });

    createUnitBox(c, group);
}

void TfmUniController::createUnitBox(int c, QGroupBox *channelGroup)
{
    const QString number = QString::number(c);
    QGroupBox *unitGroup = AddGroup(*this, channelGroup, QStringLiteral("Unit #"),
        QStringLiteral("gbAddr") + number, { 304, 28, 204, 96 });
    UnitGroups[c] = unitGroup;
    QSpinBox *unit
        = AddSpinBox(*this, unitGroup, QStringLiteral("edAddr") + number, { 12, 34, 100, 44 });
    unit->setRange(0, LargestUnitByte);
    unit->setAlignment(Qt::AlignCenter);
    connect(unit, &QSpinBox::valueChanged, this,
        [this, c](int value) { Guarded([this, c, value] { m_model->SetUnit(c, value); }); });
    UnitEdits[c] = unit;
    const ArrowPair unitStep = AddUpDown(
        *this, unitGroup, QStringLiteral("udAddr") + number, { 122, 34, 76, 44 }, Qt::Horizontal);
    OnStep(unitStep, this,
        [this, c](TStep step) { Guarded([this, c, step] { m_model->udAddrClick(c, step); }); });
}

void TfmUniController::reject()
{
    done(mrClose);
}

void TfmUniController::redraw()
{
    ledComm->setColor(m_model->LinkColor);
    ledSwitch->setColor(m_model->DeviceColor);
    btnAddress->setText(QString::number(m_model->ControllerUnit));
    for (int c = 1; c <= ChannelCount; ++c)
        redrawChannel(c);
}

void TfmUniController::redrawChannel(int c)
{
    const bool shown = c == m_model->ShownChannel;
    ChannelButtons[c]->setGradient(shown ? GradientYellow : GradientGrey);
    ChannelGroups[c]->setVisible(shown);
    const TChannel &channel = m_model->Channels[c];
    // The type code doubles as the list row.
    TypeLists[c]->showChoice(channel.Type);
    UnitGroups[c]->setVisible(channel.UnitVisible);
    // A value is written only when it differs, and with signals blocked, so a redraw never calls
    // SetUnit and starts another round of Changed.
    if (UnitEdits[c]->value() != channel.Unit) {
        const QSignalBlocker quiet(UnitEdits[c]);
        UnitEdits[c]->setValue(channel.Unit);
    }
}
