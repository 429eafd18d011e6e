#include "app/application.h"

#include "config/defaultantennas.h"
#include "config/macroeditor.h"
#include "config/radiosetup.h"
#include "config/relayconfig.h"
#include "config/switchconfig.h"
#include "config/targetdevices.h"
#include "config/ui/antennaswindow.h"
#include "config/ui/deviceswindow.h"
#include "config/ui/getdevicewindow.h"
#include "config/ui/macroswindow.h"
#include "config/ui/radioswindow.h"
#include "config/ui/relayconfigwindow.h"
#include "config/ui/switchconfigwindow.h"
#include "config/ui/unicontrollerwindow.h"
#include "config/unicontroller.h"
#include "link/devicelink.h"
#include "link/eventpump.h"
#include "link/serialtransport.h"
#include "link/ui/commwindow.h"
#include "settings/inifile.h"
#include "station/controllerpanels.h"
#include "station/station.h"
#include "station/stationcore.h"
#include "station/stationsettings.h"
#include "station/ui/confirmwindow.h"
#include "station/ui/errorwindow.h"
#include "station/ui/inputwindow.h"
#include "station/ui/keyboardwindow.h"
#include "station/ui/mainwindow.h"
#include "station/ui/menuwindow.h"
#include "station/ui/notifierwindow.h"
#include "station/ui/presentwindow.h"
#include "station/ui/windowdialogs.h"
#include "widgets/groupframestyle.h"
#include "widgets/styling.h"

#include <QApplication>
#include <QScreen>

namespace {

// The setup menu waits while the window is open.
std::function<void()> modal(QDialog *window)
{
    return [window] { window->exec(); };
}

// The position is taken as saved, not scaled, so that it does not drift from run to run. It
// moves only as far as the window needs to open whole on the screen it opens on.
QPoint OpeningPlace(const QWidget &mainWindow, const WindowPosition &saved)
{
    const QPoint wanted(saved.left, saved.top);
    const QScreen *screen = QGuiApplication::screenAt(wanted);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return wanted;
    return WholeOnScreen(wanted, mainWindow.frameGeometry().size(), screen->availableGeometry());
}

} // namespace

template <typename Window, typename... Parts>
std::unique_ptr<Window> Application::create(Parts &&...parts)
{
    auto window = std::make_unique<Window>(std::forward<Parts>(parts)...);
    m_windows.append(window.get());
    return window;
}

Application::Application(const QString &settingsPath, const MainWindowReady &mainWindowReady)
    : m_station(std::make_unique<Station>())
    , m_transport(std::make_unique<SerialTransport>())
    , m_eventPump(std::make_unique<QtEventPump>())
    , m_linkSettings(std::make_unique<LinkSettings>(*m_station))
    , m_link(std::make_unique<DeviceLink>(
          *m_transport, *m_eventPump, *m_linkSettings, [this] { return m_station->AppRunning; }))
    , m_panels(std::make_unique<ControllerPanels>(*m_station, *m_link))
{
    Station &station = *m_station;
    station.IniFileName = settingsPath.isEmpty()
        ? SettingsPathFor(QCoreApplication::applicationFilePath())
        : settingsPath;
    const IniFile settings(station.IniFileName);
    LoadStartupSettings(station, settings);
    m_link->OpenSavedPort(LoadLinkChoice(settings));

    // The main window and its core come first, so that the main window can show the station
    // while the other windows are being made.
    m_fmMain = create<TfmMain>(station, *m_panels);
    m_fmMain->move(OpeningPlace(*m_fmMain, LoadWindowPosition(settings)));
    m_core = std::make_unique<StationCore>(station, *m_link, m_fmMain->view(), *m_panels);
    m_fmMain->attach(*m_core);
    m_core->Start();
    if (mainWindowReady)
        mainWindowReady(*m_fmMain);

    createOtherWindows();
    m_dialogs = std::make_unique<WindowDialogs>(
        *m_fmKeyboard, *m_fmInput, *m_fmError, *m_fmConfirm, *m_fmNotifier, m_fmMain.get());
    m_fmMenu->setDialogs(m_dialogs.get());
    m_fmComm->setDialogs(m_dialogs.get());
    m_core->attach(*m_dialogs);
    attachModels(settings);
    m_core->setForwardTargets(deviceModels());
    m_link->setReceiver(m_core.get());

    // Only the main window's close ends the program; no other window keeps it running.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(m_fmMain.get(), &TfmMain::closed, m_fmMain.get(), [this] { endProgram(); });
    station.AppRunning = true;
    if (!settings.readProblem().isEmpty())
        m_dialogs->ShowError(settings.readProblem());
}

// The configuration windows' models ask through the dialogs, so they are made once the dialogs
// exist, from the settings read at start-up, in the order of their windows, and each is then
// attached to its window.
void Application::attachModels(const IniFile &settings)
{
    Station &station = *m_station;
    m_macroEditor = std::make_unique<MacroEditor>(station, *m_dialogs);
    m_fmMacros->attach(*m_macroEditor);
    m_switchConfig = std::make_unique<SwitchConfig>(station, *m_link, *m_dialogs);
    m_fmSwitchConfig->attach(*m_switchConfig);
    m_uniController = std::make_unique<UniController>(*m_link, *m_dialogs);
    m_fmUniController->attach(*m_uniController);
    m_defaultAntennas = std::make_unique<DefaultAntennaSetup>(station, *m_dialogs);
    m_fmAntennas->attach(*m_defaultAntennas);
    m_radioSetup = std::make_unique<RadioSetup>(station, *m_dialogs, settings);
    m_fmRadios->attach(*m_radioSetup);
    m_relayConfig = std::make_unique<RelayConfig>(station, *m_link, *m_dialogs);
    m_fmRelayConfig->attach(*m_relayConfig);
    m_targetDevices = std::make_unique<TargetDevices>(station, *m_dialogs, settings);
    m_devicePicker = std::make_unique<DevicePicker>();
    m_fmGetDevice->attach(*m_devicePicker);
    m_fmDevices->attach(*m_targetDevices, *m_fmGetDevice);
}

void Application::createOtherWindows()
{
    Station &station = *m_station;
    const int scale = station.ScalePercent;
    const int width = station.AppWidth;
    m_fmComm = create<TfmComm>(station, *m_link);
    m_fmComm->setMainWindow(m_fmMain.get());
    m_fmMacros = create<TfmMacros>(scale, width);
    m_fmKeyboard = create<TfmKeyboard>(station);
    m_fmSwitchConfig = create<TfmSwitchConfig>(scale, width);
    m_fmUniController = create<TfmUniController>(scale, width);
    m_fmAntennas = create<TfmAntennas>(scale, width);
    m_fmRadios = create<TfmRadios>(scale, width);
    m_fmRelayConfig = create<TfmRelayConfig>(scale, width);
    m_fmMenu = create<TfmMenu>(station);
    m_fmNotifier = create<TfmNotifier>(station.AppWidth, station.ScalePercent);
    m_fmError = create<TfmError>();
    m_fmConfirm = create<TfmConfirm>(station.AppWidth, station.ScalePercent);
    m_fmDevices = create<TfmDevices>(scale, width);
    m_fmGetDevice = create<TfmGetDevice>(scale, width);
    m_fmInput = create<TfmInput>();
    m_fmPresent = create<TfmPresent>(station);
    m_fmMain->setPresenceWindow(m_fmPresent.get());
    m_fmMenu->setMainWindow(m_fmMain.get());
    m_fmMenu->setOpeners({
        .comm =
            [comm = m_fmComm.get()] {
                comm->show();
                comm->raise();
                comm->activateWindow();
            },
        .radios = modal(m_fmRadios.get()),
        .macros = modal(m_fmMacros.get()),
        .present = modal(m_fmPresent.get()),
        .devices = modal(m_fmDevices.get()),
        .antennas = modal(m_fmAntennas.get()),
        .relayConfig = modal(m_fmRelayConfig.get()),
        .uniController = modal(m_fmUniController.get()),
        .switchConfig =
            [switchConfig = m_fmSwitchConfig.get()](TConfigMode mode) {
                switchConfig->SetConfigMode(mode);
                switchConfig->exec();
            },
    });
    m_fmMain->setSetupMenu(m_fmMenu.get());
    // These open over the middle of the main window each time, wherever it has been moved.
    for (QWidget *window : std::initializer_list<QWidget *> { m_fmPresent.get(), m_fmAntennas.get(),
             m_fmDevices.get(), m_fmGetDevice.get(), m_fmSwitchConfig.get(),
             m_fmUniController.get(), m_fmRadios.get(), m_fmMacros.get(), m_fmRelayConfig.get() })
        CentreOnShow(window, m_fmMain.get());
}

QList<IPacketReceiver *> Application::deviceModels() const
{
    return { m_relayConfig.get(), m_switchConfig.get(), m_uniController.get() };
}

// exit(), not quit(): quit() first asks every window to close, and a window that refuses
// (a notice still counting) would keep the program running.
void Application::endProgram()
{
    QString message;
    SaveCloseKeys(*m_station, m_fmMain->x(), m_fmMain->y(), &message);
    if (message.isEmpty()) {
        QCoreApplication::exit(0);
        return;
    }
    QObject::connect(
        m_fmError.get(), &QDialog::finished, m_fmError.get(), [] { QCoreApplication::exit(0); });
    m_dialogs->ShowError(message);
}

Application::~Application()
{
    // The link outlives the core: it must not hand it a packet once it is gone.
    m_link->setReceiver(nullptr);
}

int RunProgram(int argc, char *argv[], const StartupHooks &hooks)
{
    QApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication qtApp(argc, argv);
    QApplication::setStyle(new GroupFrameStyle);
    const auto mainWindowReady = [&hooks](TfmMain &mainWindow) {
        if (hooks.beforeShow)
            hooks.beforeShow(mainWindow);
        mainWindow.show();
        // The operator sees the station now, not once every window is made: the window is
        // painted as the system exposes it. Only the window system's events run here: the
        // port's data and the operator's input wait for the event loop, when everything exists.
        QCoreApplication::processEvents(
            QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
        if (hooks.afterShow)
            hooks.afterShow();
    };
    Application app(QString(), mainWindowReady);
    return qtApp.exec();
}
