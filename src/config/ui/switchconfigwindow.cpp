/*
 * Builds the antenna-switch configuration window on design rectangles and ties it to a
 * SwitchConfig model. Each control's signal goes, wrapped in Guarded, to a matching model method,
 * and the model's Changed callback redraws the whole window from the model's public fields. attach
 * must run before the window is shown or any control is used, because showEvent, redraw and every
 * forwarded event dereference m_model. Timer1 is created in the constructor, connected to the
 * model's tick in attach, and runs only while the window is visible. The event handlers change
 * nothing on screen themselves: what the operator sees comes from redraw.
 */
#include "config/ui/switchconfigwindow.h"

#include "config/switchconfig.h"
#include "config/ui/devicewindowparts.h"
#include "station/dialogs.h"
#include "station/looks.h"
#include "widgets/choicelist.h"
#include "widgets/lamp.h"
#include "widgets/panelbutton.h"
#include "widgets/slotguard.h"
#include "widgets/styling.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

TfmSwitchConfig::TfmSwitchConfig(int scalePercent, int appWidth, QWidget *parent)
    : DesignWindow(QStringLiteral("Antenna Switch Configuration"), { 810, 421 }, 0x204020,
        scalePercent, parent)
    , m_appWidth(appWidth)
{
    SetDeviceWindowLooks(*this);
    createControls();
    // AntennaButtons is indexed from 1, like the model's AntennaCaptions, so slot 0 stays null.
    for (int a = 1; a <= AntennaCount; ++a)
        StyleButton(AntennaButtons[a], GradientGrey, m_appWidth);
    StyleButton(btnSave, GradientWhiteBlue, m_appWidth);
    StyleButton(btnReload, GradientWhiteBlue, m_appWidth);
    StyleButton(btnDefaults, GradientRed, m_appWidth);
    for (QGroupBox *group : { gbAddress, gbRadio, gbBand, gbMacro, gbAntennas })
        StyleGroupBox(group, m_appWidth);
    StyleFontSmall(RxMemo, m_appWidth);
    Timer1 = AddTickTimer(this);
}

TfmSwitchConfig::~TfmSwitchConfig()
{
    // Clears the callback so that a model outliving the window cannot call redraw on a destroyed
    // object. The check covers a window that was never attached.
    if (m_model)
        m_model->Changed = nullptr;
}

void TfmSwitchConfig::attach(SwitchConfig &model)
{
    m_model = &model;
    connect(Timer1, &QTimer::timeout, this, [this] { Guarded([this] { m_model->tick(); }); });
    m_model->Changed = [this] { redraw(); };
    // Draws at once, so the window shows the model's state before any Changed arrives.
    redraw();
}

void TfmSwitchConfig::createControls()
{
    createListsAndUnit();
    createAntennasAndButtons();
}

void TfmSwitchConfig::createListsAndUnit()
{
    const UnitBox unitBox
        = AddUnitBox(*this, this, QStringLiteral("Switch ID"), QStringLiteral("Switch"),
            { QStringLiteral("gbAddress"), QStringLiteral("ledSwitch"), QStringLiteral("edUnitId"),
                QStringLiteral("udUnitId") },
            { 10, 8, 126, 150 });
    gbAddress = unitBox.group;
    ledSwitch = unitBox.lamp;
    edUnitId = unitBox.unit;
    // The unit arrows go straight to the model; edUnitId is written only by redraw.
    OnStep(unitBox.arrows, this,
        [this](TStep step) { Guarded([this, step] { m_model->udUnitIdClick(step); }); });

    gbRadio = AddGroup(
        *this, this, QStringLiteral("Radio"), QStringLiteral("gbRadio"), { 146, 8, 146, 150 });
    lbRadio = addList(gbRadio, QStringLiteral("lbRadio"),
        { QStringLiteral("Radio 1"), QStringLiteral("Radio 2"), QStringLiteral("Radio 3"),
            QStringLiteral("Radio 4") },
        104, [this](TStep step) { m_model->udRadioClick(step); });
    // The radio list answers a change of radio only, so the chosen radio is not read again.
    connect(lbRadio, &ChoiceList::chosen, this, [this](int row) {
        Guarded([this, row] {
            if (row != m_model->RadioIndex)
                m_model->lbRadioSelectionChange(row);
        });
    });

    gbBand = AddGroup(*this, this, QStringLiteral("Band/Segment"), QStringLiteral("gbBand"),
        { 302, 8, 160, 150 });
    QStringList bands;
    for (int b = 1; b <= BandCount; ++b)
        bands.append(BandNames[b]);
    lbBands = addList(gbBand, QStringLiteral("lbBands"), bands, 118,
        [this](TStep step) { m_model->udBandsClick(step); });
    // A click on another band changes the selection, then clicks, as the arrows do.
    connect(lbBands, &ChoiceList::chosen, this, [this](int row) {
        Guarded([this, row] {
            // lbBandsClick runs on every click, so a click on the band already selected still
            // reaches the model, while the selection change runs only for a new row.
            if (row != m_model->BandIndex)
                m_model->lbBandsSelectionChange(row);
            m_model->lbBandsClick(row);
        });
    });

    gbMacro = AddGroup(
        *this, this, QStringLiteral("Macro"), QStringLiteral("gbMacro"), { 472, 8, 160, 150 });
    // Starts empty; redrawLists fills it from the model's MacroItems on each redraw.
    lbMacros = addList(gbMacro, QStringLiteral("lbMacros"), {}, 118,
        [this](TStep step) { m_model->udMacrosClick(step); });
    connect(lbMacros, &ChoiceList::chosen, this,
        [this](int row) { Guarded([this, row] { m_model->lbMacrosClick(row); }); });
}

void TfmSwitchConfig::createAntennasAndButtons()
{
    gbAntennas = AddGroup(*this, this, QStringLiteral("Antennas  (Press and hold to set name)"),
        QStringLiteral("gbAntennas"), { 10, 164, 620, 160 });
    for (int a = 1; a <= AntennaCount; ++a) {
        // Four buttons per row: antenna 6 gives column 1 and row 1, so it sits at {162, 94, 144,
        // 56} inside the group.
        const int column = (a - 1) % 4;
        const int row = (a - 1) / 4;
        PanelButton *button = AddPanelButton(*this, gbAntennas, QString(),
            QStringLiteral("btnAntenna%1").arg(a), { 10 + column * 152, 30 + row * 64, 144, 56 });
        button->setTag(a);
        // The press reaches the model without an antenna number, while the click passes a.
        connect(button, &PanelButton::pressed, this,
            [this] { Guarded([this] { m_model->btnAntennaMouseDown(); }); });
        connect(button, &PanelButton::clicked, this,
            [this, a] { Guarded([this, a] { m_model->btnAntennaClick(a); }); });
        AntennaButtons[a] = button;
    }

    RxMemo = AddMemo(*this, this, QStringLiteral("RxMemo"), { 10, 332, 620, 80 });

    btnSave = AddPanelButton(
        *this, this, QStringLiteral("Save"), QStringLiteral("btnSave"), { 642, 14, 158, 44 });
    btnReload = AddPanelButton(
        *this, this, QStringLiteral("Reload"), QStringLiteral("btnReload"), { 642, 66, 158, 44 });
    btnDefaults = AddPanelButton(*this, this, QStringLiteral("Defaults"),
        QStringLiteral("btnDefaults"), { 642, 118, 158, 44 });
    btnCopy = AddPanelButton(*this, this, QStringLiteral("Copy Macros"), QStringLiteral("btnCopy"),
        { 642, 194, 158, 50 });
    btnClearMacros = AddPanelButton(*this, this, QStringLiteral("Clear Macros"),
        QStringLiteral("btnClearMacros"), { 642, 254, 158, 50 });
    connect(btnSave, &PanelButton::clicked, this,
        [this] { Guarded([this] { m_model->btnSaveClick(); }); });
    connect(btnReload, &PanelButton::clicked, this,
        [this] { Guarded([this] { m_model->btnReloadClick(); }); });
    connect(btnDefaults, &PanelButton::clicked, this,
        [this] { Guarded([this] { m_model->btnDefaultsClick(); }); });
    connect(btnCopy, &PanelButton::clicked, this,
        [this] { Guarded([this] { m_model->btnCopyClick(); }); });
    connect(btnClearMacros, &PanelButton::clicked, this,
        [this] { Guarded([this] { m_model->btnClearMacrosClick(); }); });

    btnClose = AddPushButton(
        *this, this, QStringLiteral("Close"), QStringLiteral("btnClose"), { 642, 364, 158, 44 });
    connect(btnClose, &QPushButton::clicked, this, &TfmSwitchConfig::reject);
}

ChoiceList *TfmSwitchConfig::addList(QGroupBox *group, const QString &name,
    const QStringList &items, int width, const std::function<void(TStep)> &step)
{
    // The up-down takes the list's name with its two-letter prefix replaced, so lbRadio gives
    // udRadio. For width 104 the list spans x 8 to 112, and the 24-wide arrows start at 116 and
    // end at 140, inside the 146-wide group.
    const SteppedList stepped = AddSteppedList(*this, group, name,
        QStringLiteral("ud") + name.mid(2), { 8, 26, width, 114 }, { 8 + width + 4, 26, 24, 114 });
    ChoiceList *list = stepped.list;
    list->showEntries(items, 0);
    StyleFontSmall(list, m_appWidth);
    // step is copied into the lambda because it refers to a std::function built for the call,
    // which is gone once addList returns.
    OnStep(stepped.upDown, this, [step](TStep arrow) { Guarded([&step, arrow] { step(arrow); }); });
    return list;
}

void TfmSwitchConfig::SetConfigMode(TConfigMode mode)
{
    // Must follow attach, since it dereferences m_model.
    Guarded([this, mode] { m_model->SetConfigMode(mode); });
}

void TfmSwitchConfig::reject()
{
    done(mrClose);
}

void TfmSwitchConfig::showEvent(QShowEvent *event)
{
    // The base class shows first, then the model's FormShow runs, and only then does the timer
    // start, so no tick comes before FormShow.
    DesignWindow::showEvent(event);
    Guarded([this] { m_model->FormShow(); });
    Timer1->start();
}

// Hidden, the window costs nothing: its countdowns keep their values until it shows again.
void TfmSwitchConfig::hideEvent(QHideEvent *event)
{
    Timer1->stop();
    DesignWindow::hideEvent(event);
}

void TfmSwitchConfig::redraw()
{
    ledSwitch->setColor(m_model->LedColor());
    edUnitId->setText(m_model->UnitText());
    // The radio and macro groups are visible only while the model's ConfigMode is cmAdvanced.
    const bool advanced = m_model->ConfigMode == cmAdvanced;
    gbRadio->setVisible(advanced);
    gbMacro->setVisible(advanced);
    for (int a = 1; a <= AntennaCount; ++a) {
        AntennaButtons[a]->setText(m_model->AntennaCaptions[a]);
        // Only the button matching HighlightedAntenna turns orange; a value outside
        // 1..AntennaCount leaves every button grey.
        AntennaButtons[a]->setGradient(
            a == m_model->HighlightedAntenna ? GradientOrange : GradientGrey);
    }
    redrawLists();
    redrawMemo();
}

void TfmSwitchConfig::redrawLists()
{
    lbRadio->showChoice(m_model->RadioIndex);
    lbBands->showChoice(m_model->BandIndex);
    // The macro entries are rebuilt from MacroItems each time, while the radio and band lists only
    // move their choice.
    lbMacros->showEntries(
        QStringList(m_model->MacroItems.begin(), m_model->MacroItems.end()), m_model->MacroIndex);
}

void TfmSwitchConfig::redrawMemo()
{
    // The model's reply log is drawn through ShowReplyLog together with m_memoRevision, the
    // counter this window keeps across redraws.
    ShowReplyLog(RxMemo, m_model->RxMemo, m_memoRevision);
}
