#pragma once

// Makes the seventeen windows once, in their fixed order, and owns them until the program
// ends. The station starts running only when all of them exist.

#include <QList>

#include <memory>

struct Station;
class DeviceLink;
class Dialogs;
class IEventPump;
class SerialTransport;
class IDialogs;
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
class SwitchConfig;
class UniController;

class Application
{
public:
    explicit Application(Station &station);
    ~Application();

    TfmMain &fmMain() { return *m_fmMain; }
    // The device link, made before the windows; received packets wait for its receiver.
    DeviceLink &link() { return *m_link; }
    // The operator dialogs on the real windows, for the windows that need them.
    IDialogs &dialogs();
    // Every window in the order it was made.
    const QList<QWidget *> &windows() const { return m_windows; }

private:
    template <typename Window, typename... Links>
    std::unique_ptr<Window> create(Station &station, Links &...links);
    template <typename Window, typename Model>
    std::unique_ptr<Window> createConfig(const Station &station, Model &model);

    // The link goes after every window that uses it.
    std::unique_ptr<SerialTransport> m_transport;
    std::unique_ptr<IEventPump> m_eventPump;
    std::unique_ptr<DeviceLink> m_link;
    // The configuration models outlive their windows.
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
    std::unique_ptr<Dialogs> m_dialogs;
};
