/*
 * Builds the station's window set and the serial device link that feeds it, then wires them
 * together in a fixed order. Each window made through create or createConfig is also listed in
 * m_windows as a plain pointer, while a unique_ptr member owns it. The main window comes early
 * because the link, the comm window and both configuration models depend on it.
 */
#include "station/ui/application.h"

#include "config/switchconfig.h"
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
#include "station/station.h"
#include "station/ui/confirmwindow.h"
#include "station/ui/dialogs.h"
#include "station/ui/errorwindow.h"
#include "station/ui/inputwindow.h"
#include "station/ui/keyboardwindow.h"
#include "station/ui/mainwindow.h"
#include "station/ui/menuwindow.h"
#include "station/ui/notifierwindow.h"
#include "station/ui/presentwindow.h"

// Passes the station and any further references straight to the window's constructor, records the
// raw pointer in m_windows, and returns ownership for the caller to keep in a member.
template <typename Window, typename... Links>
std::unique_ptr<Window> Application::create(Station &station, Links &...links)
{
    auto window = std::make_unique<Window>(station, links...);
    m_windows.append(window.get());
    return window;
}

// Configuration windows get their model plus the station's scale and width as plain values, not
// the station itself.
template <typename Window, typename Model>
std::unique_ptr<Window> Application::createConfig(const Station &station, Model &model)
{
    auto window = std::make_unique<Window>(model, station.ScalePercent, station.AppWidth);
    m_windows.append(window.get());
    return window;
}

// The initialisers run in declaration order (transport, pump, link), which is why the link can
// take both of them by reference here.
Application::Application(Station &station)
    : m_transport(std::make_unique<SerialTransport>())
    , m_eventPump(std::make_unique<QtEventPump>())
    , m_link(std::make_unique<DeviceLink>(station, *m_transport, *m_eventPump))
{
    m_fmMain = create<TfmMain>(station);
    m_fmMain->setLink(*m_link);
    // From here on the link delivers to the main window's packet receiver, so the main window has
    // to be made before this line.
    m_link->setReceiver(&m_fmMain->packetReceiver());
    m_fmComm = create<TfmComm>(station, *m_link);
    m_fmComm->setMainWindow(m_fmMain.get());
    m_fmMacros = create<TfmMacros>(station);
    m_fmKeyboard = create<TfmKeyboard>(station);
    m_switchConfig = std::make_unique<SwitchConfig>(station, *m_link, m_fmMain->dialogsProxy());
    m_uniController = std::make_unique<UniController>(*m_link, m_fmMain->dialogsProxy());
    // Both models must exist before the main window is given them as forward targets.
    m_fmMain->setForwardTargets({ m_switchConfig.get(), m_uniController.get() });
    m_fmSwitchConfig = createConfig<TfmSwitchConfig>(station, *m_switchConfig);
    m_fmUniController = createConfig<TfmUniController>(station, *m_uniController);
    m_fmAntennas = create<TfmAntennas>(station);
    m_fmRadios = create<TfmRadios>(station);
    m_fmRelayConfig = create<TfmRelayConfig>(station);
    m_fmMenu = create<TfmMenu>(station);
    m_fmNotifier = create<TfmNotifier>(station);
    m_fmError = create<TfmError>(station);
    m_fmConfirm = create<TfmConfirm>(station);
    m_fmDevices = create<TfmDevices>(station);
    m_fmGetDevice = create<TfmGetDevice>(station);
    m_fmInput = create<TfmInput>(station);
    m_fmPresent = create<TfmPresent>(station);
    m_fmMain->setPresenceWindow(m_fmPresent.get());
    // Every window the dialogs wrap is made above this line, and the main window is passed as a
    // plain pointer.
    m_dialogs = std::make_unique<Dialogs>(
        *m_fmKeyboard, *m_fmInput, *m_fmError, *m_fmConfirm, *m_fmNotifier, m_fmMain.get());
    m_fmMain->setDialogs(m_dialogs.get());
    m_fmMenu->setMainWindow(m_fmMain.get());
    m_fmMenu->setDialogs(m_dialogs.get());
    m_fmComm->setDialogs(m_dialogs.get());
    m_fmMenu->setWindows({ m_fmComm.get(), m_fmRadios.get(), m_fmMacros.get(), m_fmPresent.get(),
        m_fmDevices.get(), m_fmAntennas.get(), m_fmRelayConfig.get(), m_fmUniController.get(),
        m_fmSwitchConfig.get() });
    m_fmMain->setSetupMenu(m_fmMenu.get());
    // These open over the middle of the main window each time, wherever it has been moved.
    for (QWidget *window :
        std::initializer_list<QWidget *> { m_fmPresent.get(), m_fmAntennas.get(), m_fmDevices.get(),
            m_fmGetDevice.get(), m_fmSwitchConfig.get(), m_fmUniController.get() })
        CentreOnShow(window, m_fmMain.get());
    // Marked last, after all wiring, so nothing sees AppRunning as true while windows are still
    // being made.
    station.AppRunning = true;
}

IDialogs &Application::dialogs()
{
    return *m_dialogs;
}

// Members go in the reverse of their making, so the main window is released last.
Application::~Application() = default;
