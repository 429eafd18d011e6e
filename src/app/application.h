#pragma once

// The program put together. The application owns the station, the link, the controller
// panels, the seventeen windows in their fixed order, the operator dialogs and the station
// core, and wires the core to the link and to every model that sees the devices' reports.
// The station starts running only when all of them exist.

#include <QList>
#include <QString>

#include <functional>
#include <memory>

struct Station;
class ControllerPanels;
class DeviceLink;
class WindowDialogs;
class IEventPump;
class IniFile;
class IPacketReceiver;
class LinkSettings;
class MacroEditor;
class RadioSetup;
class DefaultAntennaSetup;
class TargetDevices;
class DevicePicker;
class RelayConfig;
class SwitchConfig;
class UniController;
class SerialTransport;
class StationCore;
class QWidget;
class TfmMain;
class TfmComm;
class TfmMacros;
class TfmKeyboard;
class TfmSwitchConfig;
class TfmUniController;
class TfmAntennas;
class TfmRadios;
class TfmRelayConfig;
class TfmMenu;
class TfmNotifier;
class TfmError;
class TfmConfirm;
class TfmDevices;
class TfmGetDevice;
class TfmInput;
class TfmPresent;

// Runs once the main window shows the station, before the other windows are made.
using MainWindowReady = std::function<void(TfmMain &)>;

class Application
{
public:
    // The settings file beside the executable unless another is named.
    explicit Application(
        const QString &settingsPath = QString(), const MainWindowReady &mainWindowReady = {});
    ~Application();
    Application(const Application &) = delete;
    Application &operator=(const Application &) = delete;

    Station &station() { return *m_station; }
    TfmMain &fmMain() { return *m_fmMain; }
    // Every window in the order it was made.
    const QList<QWidget *> &windows() const { return m_windows; }

private:
    // The sixteen windows after the main window, in their order.
    void createOtherWindows();
    // The configuration models, made once the dialogs exist from the settings read at
    // start-up, each attached to its window.
    void attachModels(const IniFile &settings);
    // The models that look at every packet after the station core.
    QList<IPacketReceiver *> deviceModels() const;
    // Saves what the main window keeps across runs; the program ends once any error about
    // that save has been acknowledged.
    void endProgram();

    // Makes a window from what it is given and keeps its place in the order.
    template <typename Window, typename... Parts> std::unique_ptr<Window> create(Parts &&...parts);

    // Made in this order, released in the reverse: the core first, the station last.
    std::unique_ptr<Station> m_station;
    std::unique_ptr<SerialTransport> m_transport;
    std::unique_ptr<IEventPump> m_eventPump;
    std::unique_ptr<LinkSettings> m_linkSettings;
    std::unique_ptr<DeviceLink> m_link;
    std::unique_ptr<ControllerPanels> m_panels;
    std::unique_ptr<MacroEditor> m_macroEditor;
    std::unique_ptr<RadioSetup> m_radioSetup;
    std::unique_ptr<DefaultAntennaSetup> m_defaultAntennas;
    std::unique_ptr<TargetDevices> m_targetDevices;
    std::unique_ptr<DevicePicker> m_devicePicker;
    std::unique_ptr<RelayConfig> m_relayConfig;
    std::unique_ptr<SwitchConfig> m_switchConfig;
    std::unique_ptr<UniController> m_uniController;
    QList<QWidget *> m_windows;
    std::unique_ptr<TfmMain> m_fmMain;
    std::unique_ptr<TfmComm> m_fmComm;
    std::unique_ptr<TfmMacros> m_fmMacros;
    std::unique_ptr<TfmKeyboard> m_fmKeyboard;
    std::unique_ptr<TfmSwitchConfig> m_fmSwitchConfig;
    std::unique_ptr<TfmUniController> m_fmUniController;
    std::unique_ptr<TfmAntennas> m_fmAntennas;
    std::unique_ptr<TfmRadios> m_fmRadios;
    std::unique_ptr<TfmRelayConfig> m_fmRelayConfig;
    std::unique_ptr<TfmMenu> m_fmMenu;
    std::unique_ptr<TfmNotifier> m_fmNotifier;
    std::unique_ptr<TfmError> m_fmError;
    std::unique_ptr<TfmConfirm> m_fmConfirm;
    std::unique_ptr<TfmDevices> m_fmDevices;
    std::unique_ptr<TfmGetDevice> m_fmGetDevice;
    std::unique_ptr<TfmInput> m_fmInput;
    std::unique_ptr<TfmPresent> m_fmPresent;
    std::unique_ptr<WindowDialogs> m_dialogs;
    std::unique_ptr<StationCore> m_core;
};

// What a caller of RunProgram may do around the main window's first show.
struct StartupHooks
{
    MainWindowReady beforeShow;
    // Runs once the main window has been painted, if the window system had exposed it by then.
    std::function<void()> afterShow;
};

// The whole program from main(): the Qt application, this program's parts, the event loop.
// The main window shows, and is painted, as soon as it and the station core exist.
int RunProgram(int argc, char *argv[], const StartupHooks &hooks = {});
