/*
 * Builds the setup menu on a 734 x 437 design and wires each button, through addButton, to a
 * member handler run under Guarded. Each time the menu is shown it reads the saved choices from
 * the ini file to colour the mode, size and touch buttons. Each press saves through the station's
 * settings helpers, reports any message through m_dialogs and recolours the buttons. Buttons that
 * open other windows call through m_openers, so an opener that is not set makes the press do
 * nothing. setMainWindow parents the menu to the main window as a window-modal dialog; Close,
 * Escape and Terminate all end it with mrClose.
 */
#include "station/ui/menuwindow.h"

#include "settings/inifile.h"
#include "station/dialogs.h"
#include "station/station.h"
#include "station/stationmessages.h"
#include "station/stationsettings.h"
#include "station/ui/windowdialogs.h"
#include "widgets/colors.h"
#include "widgets/panelbutton.h"
#include "widgets/slotguard.h"
#include "widgets/styling.h"

#include <QGroupBox>
#include <QPushButton>

namespace {

void openWith(const std::function<void()> &opener)
{
    if (opener)
        opener();
}

} // namespace

TfmMenu::TfmMenu(Station &station, QWidget *parent)
    : DesignWindow(QStringLiteral("Setup"), { 734, 437 }, 0x503000, station.ScalePercent, parent)
    , m_station(station)
{
    // CustomizeWindowHint with only WindowTitleHint keeps a title bar without the usual title-bar
    // buttons, so the menu is left through Close, Terminate or Escape.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    QPalette creamText = palette();
    // WindowText colours the group titles cream on the dark background.
    creamText.setColor(QPalette::WindowText, ToQColor(ColorCream));
    setPalette(creamText);

    createControls();

    // Colours show each button's kind: blue for setup windows, orange for switch and targets,
    // yellow for devices and status, red for Terminate.
    style(btnComm, GradientBlue);
    style(btnRadios, GradientBlue);
    style(btnMacros, GradientBlue);
    style(btnBasic, GradientOrange);
    style(btnAdvanced, GradientOrange);
    style(btnTarget, GradientOrange);
    style(btnAntennas, GradientYellow);
    style(btnRelayDriver, GradientYellow);
    style(btnUniController, GradientYellow);
    style(btnStatus, GradientYellow);
    style(btnTerminate, GradientRed);
    style(btnDual, GradientGrey);
    for (QGroupBox *group : { gbOpMode, gbSize, gbDevices, gbSwitch })
        StyleGroupBox(group, m_station.AppWidth);
}

void TfmMenu::createControls()
{
    btnComm = addButton(this, QStringLiteral("Comm"), QStringLiteral("btnComm"),
        { 14, 14, 130, 62 }, &TfmMenu::btnCommClick);
    btnRadios = addButton(this, QStringLiteral("Radios"), QStringLiteral("btnRadios"),
        { 14, 86, 130, 62 }, &TfmMenu::btnRadiosClick);
    btnMacros = addButton(this, QStringLiteral("Controllers"), QStringLiteral("btnMacros"),
        { 14, 158, 130, 62 }, &TfmMenu::btnMacrosClick);
    btnStatus = addButton(this, QStringLiteral("Status"), QStringLiteral("btnStatus"),
        { 14, 230, 130, 62 }, &TfmMenu::btnStatusClick);
    btnTerminate = addButton(this, QStringLiteral("Terminate"), QStringLiteral("btnTerminate"),
        { 14, 362, 130, 62 }, &TfmMenu::btnTerminateClick);
    // A plain QPushButton connected straight to reject, so it is not run under Guarded like the
    // addButton buttons.
    btnClose = new QPushButton(QStringLiteral("Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    place(btnClose, 160, 376, 120, 40);
    connect(btnClose, &QPushButton::clicked, this, &TfmMenu::reject);

    gbOpMode = addGroup(
        this, QStringLiteral("Op Mode"), QStringLiteral("gbOpMode"), { 156, 8, 136, 350 });
    btnMacroMode = addButton(gbOpMode, QStringLiteral("Macro"), QStringLiteral("btnMacroMode"),
        { 10, 26, 116, 62 }, &TfmMenu::btnMacroModeClick);
    btnDirectMode = addButton(gbOpMode, QStringLiteral("Direct"), QStringLiteral("btnDirectMode"),
        { 10, 98, 116, 62 }, &TfmMenu::btnSimpleModeClick);
    btnTarget = addButton(gbOpMode, QStringLiteral("Targets"), QStringLiteral("btnTarget"),
        { 10, 170, 116, 62 }, &TfmMenu::btnTargetClick);
    btnDual = addButton(gbOpMode, QStringLiteral("Dual"), QStringLiteral("btnDual"),
        { 10, 276, 116, 62 }, &TfmMenu::btnDualClick);

    gbSize = addGroup(
        this, QStringLiteral("Window Size"), QStringLiteral("gbSize"), { 302, 8, 136, 416 });
    btn600 = addButton(gbSize, QStringLiteral("600"), QStringLiteral("btn600"), { 10, 26, 116, 56 },
        &TfmMenu::btnWidthClick);
    // The tag holds the width itself: btnWidthClick saves it, and ShowWindowSize compares it with
    // the saved width.
    btn600->setTag(600);
    btn800 = addButton(gbSize, QStringLiteral("800"), QStringLiteral("btn800"), { 10, 90, 116, 56 },
        &TfmMenu::btnWidthClick);
    btn800->setTag(800);
    btn1024 = addButton(gbSize, QStringLiteral("1024"), QStringLiteral("btn1024"),
        { 10, 154, 116, 56 }, &TfmMenu::btnWidthClick);
    btn1024->setTag(1024);
    btn1280 = addButton(gbSize, QStringLiteral("1280"), QStringLiteral("btn1280"),
        { 10, 218, 116, 56 }, &TfmMenu::btnWidthClick);
    btn1280->setTag(1280);
    btnTouch = addButton(gbSize, QStringLiteral("Touch"), QStringLiteral("btnTouch"),
        { 10, 342, 116, 62 }, &TfmMenu::btnTouchClick);

    gbDevices = addGroup(this, QStringLiteral("Configure Devices"), QStringLiteral("gbDevices"),
        { 448, 8, 274, 416 });
    gbSwitch = addGroup(gbDevices, QStringLiteral("Antenna Switch"), QStringLiteral("gbSwitch"),
        { 10, 26, 254, 100 });
    btnBasic = addButton(gbSwitch, QStringLiteral("Basic"), QStringLiteral("btnBasic"),
        { 10, 28, 112, 60 }, &TfmMenu::btnBasicClick);
    btnAdvanced = addButton(gbSwitch, QStringLiteral("Advanced"), QStringLiteral("btnAdvanced"),
        { 132, 28, 112, 60 }, &TfmMenu::btnAdvancedClick);
    btnAntennas = addButton(gbDevices, QStringLiteral("Default Antennas"),
        QStringLiteral("btnAntennas"), { 10, 140, 254, 76 }, &TfmMenu::btnAntennasClick);
    btnRelayDriver = addButton(gbDevices, QStringLiteral("Relay Controller"),
        QStringLiteral("btnRelayDriver"), { 10, 230, 254, 76 }, &TfmMenu::btnRelayDriverClick);
    btnUniController = addButton(gbDevices, QStringLiteral("Universal Controller"),
        QStringLiteral("btnUniController"), { 10, 320, 254, 76 }, &TfmMenu::btnUniControllerClick);
}

PanelButton *TfmMenu::addButton(QWidget *parent, const QString &caption, const QString &name,
    const QRect &designPlace, void (TfmMenu::*handler)())
{
    auto *button = new PanelButton(caption, parent);
    button->setObjectName(name);
    place(button, designPlace.x(), designPlace.y(), designPlace.width(), designPlace.height());
    // The pointer to member lets one connection form serve every handler, each wrapped in Guarded.
    connect(button, &PanelButton::clicked, this,
        [this, handler] { Guarded([this, handler] { (this->*handler)(); }); });
    return button;
}

QGroupBox *TfmMenu::addGroup(
    QWidget *parent, const QString &caption, const QString &name, const QRect &designPlace)
{
    auto *group = new QGroupBox(caption, parent);
    group->setObjectName(name);
    place(group, designPlace.x(), designPlace.y(), designPlace.width(), designPlace.height());
    return group;
}

void TfmMenu::style(PanelButton *button, TGradient gradient) const
{
    StyleButton(button, gradient, m_station.AppWidth);
}

void TfmMenu::setMainWindow(QWidget *mainWindow)
{
    // m_mainWindow is the window that Terminate closes.
    m_mainWindow = mainWindow;
    // Modal to the main window alone, so the communications window stays usable beside it.
    setParent(mainWindow, windowFlags());
    setWindowModality(Qt::WindowModal);
    CentreOnShow(this, mainWindow);
}

void TfmMenu::reject()
{
    // Escape and Close both end here, so the caller's exec returns mrClose either way.
    done(mrClose);
}

void TfmMenu::showEvent(QShowEvent *event)
{
    DesignWindow::showEvent(event);
    // FormShow runs on every show, so the buttons follow the file each time the menu opens.
    FormShow();
}

// The file's values only colour the buttons; the station keeps its own until a press.
void TfmMenu::FormShow()
{
    const MenuChoices saved = LoadMenuChoices(IniFile(m_station.IniFileName));
    ShowOpMode(saved.macroMode);
    ShowWindowSize(saved.appWidth);
    ShowTouchMode(saved.touchscreen);
    ShowDualMode();
}

void TfmMenu::ShowOpMode(bool macroMode)
{
    // Targets and Default Antennas appear only in direct mode, and in macro mode the Controllers
    // button reads Macros.
    btnTarget->setVisible(!macroMode);
    btnAntennas->setVisible(!macroMode);
    style(btnDirectMode, macroMode ? GradientGrey : GradientGreen);
    style(btnMacroMode, macroMode ? GradientGreen : GradientGrey);
    btnMacros->setText(macroMode ? QStringLiteral("Macros") : QStringLiteral("Controllers"));
}

void TfmMenu::ShowWindowSize(int width)
{
    // A saved width that matches no tag leaves all four buttons grey; a match turns exactly one
    // orange.
    for (PanelButton *button : { btn600, btn800, btn1024, btn1280 })
        style(button, button->tag() == width ? GradientOrange : GradientGrey);
}

void TfmMenu::ShowTouchMode(bool on)
{
    style(btnTouch, on ? GradientGreen : GradientGrey);
}

void TfmMenu::ShowDualMode()
{
    style(btnDual, m_station.DualMode ? GradientBlue : GradientGrey);
    // The Radios button is hidden while dual mode is on.
    btnRadios->setVisible(!m_station.DualMode);
}

void TfmMenu::tell(const QString &message)
{
    // An empty message, or no dialogs object, shows nothing.
    if (!message.isEmpty() && m_dialogs)
        m_dialogs->ShowError(message);
}

void TfmMenu::setMacroMode(bool on)
{
    QString message;
    // SaveMacroMode fills message only when there is something to report; the buttons are
    // recoloured either way.
    SaveMacroMode(m_station, on, &message);
    tell(message);
    ShowOpMode(on);
}

void TfmMenu::btnSimpleModeClick()
{
    setMacroMode(false);
}

void TfmMenu::btnMacroModeClick()
{
    setMacroMode(true);
}

void TfmMenu::btnDualClick()
{
    QString message;
    ToggleDualMode(m_station, &message);
    tell(message);
    ShowDualMode();
}

void TfmMenu::btnTouchClick()
{
    QString message;
    ToggleTouchscreen(m_station, &message);
    tell(message);
    // Shows the station's value after the toggle rather than the file's, so the colour follows
    // what ToggleTouchscreen left.
    ShowTouchMode(m_station.Touchscreen);
}

// The new width styles buttons from now on; window sizes change only at the next start.
void TfmMenu::btnWidthClick()
{
    const auto *button = qobject_cast<const PanelButton *>(sender());
    // Returns early when the sender is not a PanelButton, which leaves the width unsaved.
    if (!button)
        return;
    QString message;
    SaveAppWidth(m_station, button->tag(), &message);
    // Highlights the station's AppWidth after the save, not the pressed tag, so the highlight
    // follows what SaveAppWidth left.
    ShowWindowSize(m_station.AppWidth);
    tell(message);
    if (m_dialogs)
        m_dialogs->ShowNotice(StationMessages::RestartForNewSize);
}

void TfmMenu::btnCommClick()
{
    openWith(m_openers.comm);
}

void TfmMenu::btnRadiosClick()
{
    openWith(m_openers.radios);
}

void TfmMenu::btnMacrosClick()
{
    openWith(m_openers.macros);
}

void TfmMenu::btnStatusClick()
{
    openWith(m_openers.present);
}

void TfmMenu::btnTargetClick()
{
    openWith(m_openers.devices);
}

void TfmMenu::btnAntennasClick()
{
    openWith(m_openers.antennas);
}

void TfmMenu::btnRelayDriverClick()
{
    openWith(m_openers.relayConfig);
}

void TfmMenu::btnUniControllerClick()
{
    openWith(m_openers.uniController);
}

void TfmMenu::openSwitchConfig(TConfigMode mode)
{
    // Gives the opener the mode, so Basic and Advanced open the same window in different modes.
    if (m_openers.switchConfig)
        m_openers.switchConfig(mode);
}

void TfmMenu::btnBasicClick()
{
    openSwitchConfig(cmBasic);
}

void TfmMenu::btnAdvancedClick()
{
    openSwitchConfig(cmAdvanced);
}

void TfmMenu::btnTerminateClick()
{
    // With no dialogs object, or any answer other than mrYes, the menu and the main window stay
    // open.
    if (!m_dialogs
        || m_dialogs->Ask(
               StationMessages::CloseApplication.line1, StationMessages::CloseApplication.line2)
            != mrYes)
        return;
    // The menu ends first, and then the main window is asked to close, which runs its closeEvent
    // and emits closed.
    done(mrClose);
    if (m_mainWindow)
        m_mainWindow->close();
}
