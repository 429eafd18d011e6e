/*
 * Builds the main window's controls at a fixed design size of 1024 x 540 and places each one
 * through the station's ScalePercent. The constructor runs in a fixed order: it creates every
 * control, lays them out, hands the side group boxes to the controller-panel widgets, gives each
 * button and lamp its resting look, captions the groups, and then makes the view the core talks
 * to. Controls sit in arrays indexed from 1, with index 0 unused, and each button's tag carries
 * the number or bit that the click handlers pass on to the core. Later, ShowSettings redraws
 * captions and visibility from the station's settings, and BtnSetupClick runs the setup menu and
 * then has the core reload.
 */
#include "station/ui/mainwindow.h"

#include "station/controllerpanels.h"
#include "station/station.h"
#include "station/stationcore.h"
#include "station/ui/controllerpanelwidgets.h"
#include "widgets/colors.h"
#include "widgets/lamp.h"
#include "widgets/panelbutton.h"
#include "widgets/slotguard.h"
#include "widgets/styling.h"

#include <QCloseEvent>
#include <QDialog>
#include <QGroupBox>

namespace {

// Design pixels at 100 % scale. The columns tile the width: left 8..338, middle 348..678, right
// 688..1018, with 10-pixel gaps, all inside 1024.
constexpr int DesignWidth = 1024;
constexpr int DesignHeight = 540;
constexpr int ColumnTop = 172;
constexpr int ColumnWidth = 330;
constexpr int ColumnHeight = 314;
constexpr int LeftColumn = 8;
constexpr int MiddleColumn = 348;
constexpr int RightColumn = 688;

void setColours(QWidget *widget, uint32_t background, uint32_t text)
{
    QPalette colours = widget->palette();
    colours.setColor(QPalette::Window, ToQColor(background));
    colours.setColor(QPalette::WindowText, ToQColor(text));
    widget->setPalette(colours);
    // Qt child widgets do not paint their Window colour unless auto-fill is on, so without this
    // line the background colour set above would not show.
    widget->setAutoFillBackground(true);
}

} // namespace

TfmMain::TfmMain(Station &station, ControllerPanels &panels, QWidget *parent)
    : QWidget(parent)
    , m_station(station)
    , m_panels(panels)
{
    setWindowTitle(QStringLiteral("Tenmarra Control Center v5.07"));
    setColours(this, ColorWindow, ColorCream);
    // Set before the controls exist, so they are made in it rather than told of it one by one.
    QFont windowFont = font();
    // ScalePercent 150 gives 13.5 points, and 100 gives the design's 9.
    windowFont.setPointSizeF(9.0 * m_station.ScalePercent / 100.0);
    setFont(windowFont);
    createControls();
    layOut();
    // Needs the side group boxes that createSidePanels made, and must run before any ShowSettings,
    // which calls m_panelWidgets->paintAll.
    createControllerPanels();
    resetLooks();
    captionGroups();
    // view() dereferences m_view, so it is only usable once this line has run.
    m_view = createView();
}

void TfmMain::createControls()
{
    // Later siblings stack above earlier ones, so this order fixes what covers what;
    // createSidePanels also raises gbAntennas2, which must exist by then.
    createTopStrip();
    createAntennaGroups();
    createSidePanels();
    createBottomRow();
}

PanelButton *TfmMain::createButton(QWidget *parent, const QString &caption, int tag)
{
    auto *button = new PanelButton(caption, parent);
    // connectButtons reads this back with tag() and passes it to the core, so it must be the
    // number or bit the core expects.
    button->setTag(tag);
    return button;
}

QGroupBox *TfmMain::createGroup()
{
    auto *group = new QGroupBox(this);
    setColours(group, ColorWindow, ColorCream);
    StyleGroupBox(group, m_station.AppWidth);
    return group;
}

// Each caption is measured once, in its group's own font.
void TfmMain::captionGroups()
{
    // Both antenna groups start with the same title. ShowSettings replaces these with
    // AntGroupCaption and AntGroup2Caption, and applyDisplay can retitle side panels through
    // PanelCaptions.
    const std::pair<QGroupBox *, QString> captions[] {
        { gbAntennas, QStringLiteral("Main Antennas") },
        { gbAntennas2, QStringLiteral("Main Antennas") },
        { TQ2Panel, QStringLiteral("Kelvane II") },
        { TQ3Panel, QStringLiteral("Kelvane") },
        { FourSquarePanel, QStringLiteral("Four Square") },
        { SalPanel, QStringLiteral("Vadaru Vuva Loop") },
        { RxPanel, QStringLiteral("RX Antennas") },
        { VGFourSquarePanel, QStringLiteral("Four Square") },
        { VGTQ2Panel, QStringLiteral("Orrisel-Stack-2") },
        { DVPanel, QStringLiteral("Dual Verticals") },
        { PresetPanel, QStringLiteral("JW-16 Presets") },
    };
    for (const auto &[group, caption] : captions)
        group->setTitle(caption);
}

void TfmMain::createTopStrip()
{
    // Made first, so it lies beneath the controls it frames.
    TopPanel = new QFrame(this);
    TopPanel->setFrameShape(QFrame::Panel);
    TopPanel->setFrameShadow(QFrame::Raised);
    ledComm = new Lamp(QString(), this);
    btnSetup = createButton(this, QStringLiteral("Setup"), 0);
    connect(btnSetup, &PanelButton::clicked, this, &TfmMain::BtnSetupClick);
    btnMultiSelect = createButton(this, QStringLiteral("Multi Select"), 1);
    // Tags run 1..RadioCount, matching the array index that RadioTap receives back.
    for (int radio = 1; radio <= RadioCount; ++radio)
        RadioButtons[radio] = createButton(this, QStringLiteral("Radio %1").arg(radio), radio);
    btnAuto = createButton(this, QStringLiteral("Auto"), 1);
    btnPresets = createButton(this, QStringLiteral("Presets"), 1);
    for (int band = 1; band <= BandCount; ++band)
        BandButtons[band] = createButton(this, BandNames[band], band);
}

void TfmMain::createAntennaGroups()
{
    gbAntennas = createGroup();
    gbAntennas2 = createGroup();
    // Slot 0 is null so that groups[group] uses the same 1-based group number as AntButtons.
    const std::array<QGroupBox *, 3> groups { nullptr, gbAntennas, gbAntennas2 };
    for (int group = 1; group <= 2; ++group) {
        for (int antenna = 1; antenna <= AntennaCount; ++antenna) {
            // Antenna 3 gives 1 << 2 = 4 in group 1 and 4 + Group2Tag in group 2, so one tag
            // carries both the antenna's bit and its group; applyDisplay tests MacroSelection with
            // the same bit layout.
            const int tag = (1 << (antenna - 1)) + (group == 2 ? Group2Tag : 0);
            AntButtons[group][antenna]
                = createButton(groups[group], DefaultAntennaName(antenna), tag);
        }
    }
}

void TfmMain::createSidePanels()
{
    TQ2Panel = createGroup();
    TQ3Panel = createGroup();
    FourSquarePanel = createGroup();
    SalPanel = createGroup();
    RxPanel = createGroup();
    VGFourSquarePanel = createGroup();
    VGTQ2Panel = createGroup();
    DVPanel = createGroup();
    PresetPanel = createGroup();
    for (int item = 1; item <= AntennaCount; ++item) {
        // These tags are plain item numbers 1..AntennaCount, not bits, and RxAntennaTap receives
        // them as they are.
        RxButtons[item] = createButton(RxPanel, QStringLiteral("Rx Ant %1").arg(item), item);
        PresetButtons[item]
            = createButton(PresetPanel, QStringLiteral("Preset %1").arg(item), item);
    }
    // Later panels in this list lie above earlier ones where they share a column.
    for (QGroupBox *panel : { TQ2Panel, TQ3Panel, FourSquarePanel, SalPanel, RxPanel,
             VGFourSquarePanel, VGTQ2Panel, DVPanel, PresetPanel }) {
        panel->hide();
        panel->raise();
    }
    // Raised last, so it lies above every side panel that shares the right column, where
    // ShowSettings moves it when it is visible.
    gbAntennas2->raise();
}

void TfmMain::createBottomRow()
{
    btnSwitchAddr = createButton(this, QStringLiteral("Switch #1"), 1);
    btnRelayAddr = createButton(this, QStringLiteral("JW-16 #1"), 1);
    SwitchLedPanel = new QFrame(this);
    for (int antenna = 1; antenna <= AntennaCount; ++antenna)
        AntLeds[antenna] = new Lamp(QString::number(antenna), SwitchLedPanel);
    RelayLedPanel = new QFrame(this);
    for (int relay = 1; relay <= RelayCount; ++relay)
        RelayLeds[relay] = new Lamp(QString::number(relay), RelayLedPanel);
    // Both LED strips share one place at 166,494; only the antenna strip shows at first, and
    // ShowLedStrip switches between them.
    RelayLedPanel->hide();
}

void TfmMain::place(QWidget *widget, int left, int top, int width, int height) const
{
    // Every position in this file is given in design pixels and scaled here, so the numbers stay
    // those of the 1024 x 540 layout.
    PlaceScaled(widget, left, top, width, height, m_station.ScalePercent);
}

// Eight buttons of a 330 x 314 group in two columns of four.
void TfmMain::placeButtonGrid(const std::array<PanelButton *, AntennaCount + 1> &buttons) const
{
    // Item 6 gives column (5)/4 = 1 and row 5%4 = 1, so left 10+158 = 168 and top 26+71 = 97. Its
    // right edge at 320 stays inside the 330-wide group.
    for (int item = 1; item <= AntennaCount; ++item) {
        const int column = (item - 1) / 4;
        const int row = (item - 1) % 4;
        place(buttons[item], 10 + column * 158, 26 + row * 71, 152, 64);
    }
}

void TfmMain::layOut()
{
    setFixedSize(
        scaled(DesignWidth, m_station.ScalePercent), scaled(DesignHeight, m_station.ScalePercent));

    place(TopPanel, 0, 0, DesignWidth, 165);
    place(ledComm, 6, 8, 14, 150);
    place(btnSetup, 26, 8, 72, 70);
    place(btnMultiSelect, 106, 8, 124, 70);
    // Radio 4 lands at 628..752, just left of btnAuto at 758.
    for (int radio = 1; radio <= RadioCount; ++radio)
        place(RadioButtons[radio], 238 + (radio - 1) * 130, 8, 124, 70);
    place(btnAuto, 758, 8, 124, 70);
    place(btnPresets, 890, 8, 124, 70);
    // Band 1 sits at 26 and band 2 at 109, each 78 wide with a 5-pixel gap, in the row below the
    // radios; the 165-high top strip ends above ColumnTop 172.
    for (int band = 1; band <= BandCount; ++band)
        place(BandButtons[band], 26 + (band - 1) * 83, 88, 78, 70);

    place(gbAntennas, LeftColumn, ColumnTop, ColumnWidth, ColumnHeight);
    placeButtonGrid(AntButtons[1]);
    place(gbAntennas2, RightColumn, ColumnTop, ColumnWidth, ColumnHeight);
    placeButtonGrid(AntButtons[2]);
    // These panels share one rectangle; when several are shown, the stacking order from
    // createSidePanels decides which is on top.
    for (QGroupBox *panel : { TQ2Panel, TQ3Panel, SalPanel, RxPanel, VGTQ2Panel, DVPanel })
        place(panel, MiddleColumn, ColumnTop, ColumnWidth, ColumnHeight);
    for (QGroupBox *panel : { FourSquarePanel, VGFourSquarePanel, PresetPanel })
        place(panel, RightColumn, ColumnTop, ColumnWidth, ColumnHeight);
    placeButtonGrid(RxButtons);
    placeButtonGrid(PresetButtons);

    place(btnSwitchAddr, LeftColumn, 494, 150, 30);
    place(btnRelayAddr, 866, 494, 150, 30);
    place(SwitchLedPanel, 166, 494, 420, 30);
    for (int antenna = 1; antenna <= AntennaCount; ++antenna)
        place(AntLeds[antenna], (antenna - 1) * 52, 0, 48, 30);
    place(RelayLedPanel, 166, 494, 692, 30);
    for (int relay = 1; relay <= RelayCount; ++relay)
        place(RelayLeds[relay], (relay - 1) * 43, 0, 40, 30);

    // Read after scaling, so these are real pixel coordinates that later move() calls use without
    // scaling again.
    AntGroupTop = gbAntennas->y();
    LoopPanelLeft = SalPanel->x();
    FourSquareLeft = FourSquarePanel->x();
    PresetPanel->move(FourSquareLeft, AntGroupTop);
    PresetPanel->hide();
}

void TfmMain::style(PanelButton *button, TGradient gradient) const
{
    StyleButton(button, gradient, m_station.AppWidth);
}

void TfmMain::resetLooks()
{
    // Every antenna, Rx and preset button starts grey and every lamp off; Auto starts green,
    // Switch # blue, and the link lamp red until the core sets it.
    for (int group = 1; group <= 2; ++group) {
        for (int antenna = 1; antenna <= AntennaCount; ++antenna)
            style(AntButtons[group][antenna], GradientGrey);
    }
    for (int item = 1; item <= AntennaCount; ++item) {
        style(RxButtons[item], GradientGrey);
        style(PresetButtons[item], GradientGrey);
        AntLeds[item]->setColor(ColorLampOff);
    }
    for (int relay = 1; relay <= RelayCount; ++relay)
        RelayLeds[relay]->setColor(ColorLampOff);
    for (int radio = 1; radio <= RadioCount; ++radio)
        style(RadioButtons[radio], GradientGrey);
    for (int band = 1; band <= BandCount; ++band)
        style(BandButtons[band], GradientGrey);
    style(btnSetup, GradientGrey);
    style(btnAuto, GradientGreen);
    style(btnMultiSelect, GradientGrey);
    style(btnPresets, GradientGrey);
    style(btnSwitchAddr, GradientBlue);
    style(btnRelayAddr, GradientGrey);
    ledComm->setColor(ColorRed);
}

void TfmMain::ShowSettings()
{
    SetGroupCaption(gbAntennas, m_station.AntGroupCaption, m_station.AppWidth);
    SetGroupCaption(gbAntennas2, m_station.AntGroup2Caption, m_station.AppWidth);
    gbAntennas2->setVisible(m_station.AntGroup2Visible);
    // Moved to the right column's top only when it is shown, which puts it over the side panels
    // there.
    if (m_station.AntGroup2Visible)
        gbAntennas2->move(FourSquareLeft, AntGroupTop);
    showRadioButtons();
    for (int item = 1; item <= AntennaCount; ++item) {
        // Rx and preset captions come from the RxAntsGroup and PresetsGroup rows of MacroTable,
        // indexed like the buttons.
        RxButtons[item]->setText(m_station.MacroTable[RxAntsGroup][item].Name);
        RxButtons[item]->setVisible(m_station.RxVisible[item]);
        PresetButtons[item]->setText(m_station.MacroTable[PresetsGroup][item].Name);
        PresetButtons[item]->setVisible(m_station.PresetVisible[item]);
    }
    btnRelayAddr->setText(QStringLiteral("JW-16 #%1").arg(m_station.CurrentRelay));
    // A width chosen in the setup menu restyles the panels as it does every other button.
    m_panelWidgets->paintAll();
}

void TfmMain::showRadioButtons()
{
    for (int radio = 1; radio <= RadioCount; ++radio) {
        RadioButtons[radio]->setText(m_station.RadioNames[radio]);
        RadioButtons[radio]->setVisible(m_station.RadioVisible[radio]);
    }
}

void TfmMain::BtnSetupClick()
{
    // exec blocks until the menu closes. The core reloads afterwards whether or not a menu was
    // set.
    if (m_setupMenu)
        m_setupMenu->exec();
    if (m_core)
        Guarded([this] { m_core->ReloadSettings(); });
}

void TfmMain::closeEvent(QCloseEvent *event)
{
    // Accepting lets the window close; the closed signal tells the owner, which saves what it
    // keeps.
    event->accept();
    emit closed();
}
