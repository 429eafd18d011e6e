#include "station/ui/application.h"

#include "config/defaultantennas.h"
#include "config/macroeditor.h"
#include "config/radiosetup.h"
#include "config/targetdevices.h"
#include "config/ui/antennaswindow.h"
#include "config/ui/deviceswindow.h"
#include "config/ui/getdevicewindow.h"
#include "config/ui/macroswindow.h"
#include "config/ui/radioswindow.h"
#include "config/ui/relayconfigwindow.h"
#include "config/ui/switchconfigwindow.h"
#include "config/ui/unicontrollerwindow.h"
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

template <typename Window, typename... Links>
std::unique_ptr<Window> Application::create(Station &station, Links &...links)
{
    auto window = std::make_unique<Window>(station, links...);
    m_windows.append(window.get());
    return window;
}

template <typename Window, typename... Links>
std::unique_ptr<Window> Application::createScaled(const Station &station, Links &...links)
{
    auto window = std::make_unique<Window>(links..., station.ScalePercent, station.AppWidth);
    m_windows.append(window.get());
    return window;
}

Application::Application(Station &station)
    : m_transport(std::make_unique<SerialTransport>())
    , m_eventPump(std::make_unique<QtEventPump>())
    , m_link(std::make_unique<DeviceLink>(station, *m_transport, *m_eventPump))
    , m_lateDialogs(std::make_unique<DialogsProxy>(m_madeDialogs))
    , m_macroEditor(std::make_unique<MacroEditor>(station, *m_lateDialogs))
    , m_radioSetup(std::make_unique<RadioSetup>(station, *m_lateDialogs))
    , m_defaultAntennas(std::make_unique<DefaultAntennaSetup>(station, *m_lateDialogs))
    , m_targetDevices(std::make_unique<TargetDevices>(station, *m_lateDialogs))
    , m_devicePicker(std::make_unique<DevicePicker>())
{
    m_fmMain = create<TfmMain>(station);
    m_fmMain->setLink(*m_link);
    m_link->setReceiver(&m_fmMain->packetReceiver());
    m_fmComm = create<TfmComm>(station, *m_link);
    m_fmComm->setMainWindow(m_fmMain.get());
    m_fmMacros = createScaled<TfmMacros>(station, *m_macroEditor);
    m_fmKeyboard = create<TfmKeyboard>(station);
    m_fmSwitchConfig = create<TfmSwitchConfig>(station);
    m_fmUniController = create<TfmUniController>(station);
    m_fmAntennas = createScaled<TfmAntennas>(station, *m_defaultAntennas);
    m_fmRadios = createScaled<TfmRadios>(station, *m_radioSetup);
    m_fmRelayConfig = create<TfmRelayConfig>(station);
    m_fmMenu = create<TfmMenu>(station);
    m_fmNotifier = create<TfmNotifier>(station);
    m_fmError = create<TfmError>(station);
    m_fmConfirm = create<TfmConfirm>(station);
    // The picker is made first so the target-devices window can hold it; both keep their
    // places in the order of making.
    auto picker
        = std::make_unique<TfmGetDevice>(*m_devicePicker, station.ScalePercent, station.AppWidth);
    m_fmDevices = createScaled<TfmDevices>(station, *m_targetDevices, *picker);
    m_fmGetDevice = std::move(picker);
    m_windows.append(m_fmGetDevice.get());
    m_fmInput = create<TfmInput>(station);
    m_fmPresent = create<TfmPresent>(station);
    m_fmMain->setPresenceWindow(m_fmPresent.get());
    m_dialogs = std::make_unique<Dialogs>(
        *m_fmKeyboard, *m_fmInput, *m_fmError, *m_fmConfirm, *m_fmNotifier, m_fmMain.get());
    m_fmMain->setDialogs(m_dialogs.get());
    m_madeDialogs = m_dialogs.get();
    m_fmMenu->setMainWindow(m_fmMain.get());
    m_fmMenu->setDialogs(m_dialogs.get());
    m_fmComm->setDialogs(m_dialogs.get());
    m_fmMenu->setWindows({ m_fmComm.get(), m_fmRadios.get(), m_fmMacros.get(), m_fmPresent.get(),
        m_fmDevices.get(), m_fmAntennas.get(), m_fmRelayConfig.get(), m_fmUniController.get(),
        m_fmSwitchConfig.get() });
    m_fmMain->setSetupMenu(m_fmMenu.get());
    // These open over the middle of the main window each time, wherever it has been moved.
    for (QWidget *window : std::initializer_list<QWidget *> {
             m_fmPresent.get(), m_fmAntennas.get(), m_fmDevices.get(), m_fmGetDevice.get() })
        CentreOnShow(window, m_fmMain.get());
    station.AppRunning = true;
}

IDialogs &Application::dialogs()
{
    return *m_dialogs;
}

// Members go in the reverse of their making, so the main window is released last.
Application::~Application() = default;
