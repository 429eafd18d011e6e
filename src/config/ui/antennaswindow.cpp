/*
 * Builds the default-antennas window, with a band list, an antenna list, up/down arrows for each,
 * and Load, Save, Defaults and Close. Every control forwards to the attached DefaultAntennaSetup
 * through act, which runs the call and then redraws both lists from the model. attach must run
 * before the window is shown, because showEvent, the handlers and redraw all dereference m_setup.
 */
#include "config/ui/antennaswindow.h"

#include "config/defaultantennas.h"
#include "station/dialogs.h"
#include "station/looks.h"
#include "widgets/choicelist.h"
#include "widgets/panelbutton.h"
#include "widgets/slotguard.h"

#include <QGroupBox>
#include <QPushButton>

namespace {

QStringList bandEntries()
{
    // One entry per band 1..BandCount, so list row 0 is band 1.
    QStringList entries;
    for (int band = 1; band <= BandCount; ++band)
        entries.append(BandNames[band]);
    return entries;
}

} // namespace

TfmAntennas::TfmAntennas(int scalePercent, int appWidth, QWidget *parent)
    : DesignWindow(
        QStringLiteral("Antenna Assignments"), { 605, 349 }, 0x444444, scalePercent, parent)
{
    StyleSetupWindow(*this, appWidth);
    QFont tahoma = font();
    tahoma.setFamily(QStringLiteral("Tahoma"));
    setFont(tahoma);

    gbBands = AddGroup(
        *this, this, QStringLiteral("Band"), QStringLiteral("gbBands"), { 12, 8, 200, 330 });
    lbBands = AddList(*this, gbBands, QStringLiteral("lbBands"), { 10, 30, 130, 288 });
    // No row is chosen here; the first redraw sets the selection from the model.
    lbBands->showEntries(bandEntries(), -1);
    udBand
        = AddUpDown(*this, gbBands, QStringLiteral("udBand"), { 148, 30, 42, 288 }, Qt::Vertical);
    gbAntennas = AddGroup(
        *this, this, QStringLiteral("Antenna"), QStringLiteral("gbAntennas"), { 222, 8, 240, 330 });
    lbAntennas = AddList(*this, gbAntennas, QStringLiteral("lbAntennas"), { 10, 30, 170, 288 });
    udAntenna = AddUpDown(
        *this, gbAntennas, QStringLiteral("udAntenna"), { 188, 30, 42, 288 }, Qt::Vertical);
    for (QGroupBox *group : { gbBands, gbAntennas })
        StyleGroupBox(group, appWidth);

    btnLoad = AddPanelButton(*this, this, QStringLiteral("Load"), QStringLiteral("btnLoad"),
        { 476, 14, 116, 60 }, GradientBlue, appWidth);
    btnSave = AddPanelButton(*this, this, QStringLiteral("Save"), QStringLiteral("btnSave"),
        { 476, 84, 116, 60 }, GradientBlue, appWidth);
    btnDefaults = AddPanelButton(*this, this, QStringLiteral("Defaults"),
        QStringLiteral("btnDefaults"), { 476, 154, 116, 60 }, GradientRed, appWidth);
    btnClose = AddPushButton(
        *this, this, QStringLiteral("Close"), QStringLiteral("btnClose"), { 476, 290, 116, 48 });
}

void TfmAntennas::attach(DefaultAntennaSetup &setup)
{
    m_setup = &setup;
    // Handlers are connected only once a model exists, since each of them calls through m_setup.
    connectControls();
    redraw();
}

void TfmAntennas::connectControls()
{
    OnListChoice(lbBands, udBand, this,
        [this](int row) { act([this, row] { m_setup->lbBandsClick(row); }); });
    OnListChoice(lbAntennas, udAntenna, this,
        [this](int row) { act([this, row] { m_setup->lbAntennasClick(row); }); });

    connect(
        btnLoad, &PanelButton::clicked, this, [this] { act([this] { m_setup->btnLoadClick(); }); });
    connect(
        btnSave, &PanelButton::clicked, this, [this] { act([this] { m_setup->btnSaveClick(); }); });
    connect(btnDefaults, &PanelButton::clicked, this,
        [this] { act([this] { m_setup->btnDefaultsClick(); }); });
    // Close goes through reject, so it ends the window with mrClose, the same as Escape.
    connect(btnClose, &QPushButton::clicked, this, &TfmAntennas::reject);
}

template <typename Action> void TfmAntennas::act(Action &&action)
{
    Guarded(std::forward<Action>(action));
    // The redraw follows every model call, so the lists always show the state the call left.
    redraw();
}

void TfmAntennas::redraw()
{
    // SelBand counts from 1 and list rows from 0, so band 1 is row 0.
    lbBands->showChoice(m_setup->SelBand - 1);
    lbAntennas->showEntries(m_setup->AntennaList, m_setup->AntennaIndex);
}

void TfmAntennas::reject()
{
    done(mrClose);
}

void TfmAntennas::showEvent(QShowEvent *event)
{
    // FormShow runs and the lists are redrawn before the base class handles the show.
    act([this] { m_setup->FormShow(); });
    DesignWindow::showEvent(event);
}
