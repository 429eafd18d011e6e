#pragma once

#include "station/looks.h"
#include "station/types.h"
#include "widgets/designwindow.h"

#include <functional>

class IDialogs;
class PanelButton;
class QGroupBox;
class QPushButton;
struct Station;

// How the setup menu opens the other windows, as the application hands it over: the menu
// knows none of them. A window not given leaves its button without effect.
struct TMenuOpeners
{
    // Shows the communications window beside the menu, usable while the menu is open.
    std::function<void()> comm;
    // The others return once their window is closed.
    std::function<void()> radios;
    std::function<void()> macros;
    std::function<void()> present;
    std::function<void()> devices;
    std::function<void()> antennas;
    std::function<void()> relayConfig;
    std::function<void()> uniController;
    std::function<void(TConfigMode)> switchConfig;
};

// The setup menu: operating modes, window width and on-screen keyboard, each written to the
// settings file at the press, and the way into the other windows and out of the program.
class TfmMenu : public DesignWindow
{
    Q_OBJECT
public:
    explicit TfmMenu(Station &station, QWidget *parent = nullptr);

    // The menu is centred over the main window, keeps it from input while open (but not the
    // communications window), and Terminate closes it. The main window then owns the menu,
    // so it must outlive every other owner.
    void setMainWindow(QWidget *mainWindow);
    void setDialogs(IDialogs *dialogs) { m_dialogs = dialogs; }
    void setOpeners(const TMenuOpeners &openers) { m_openers = openers; }

    // Close, Escape and the title bar all end the menu with mrClose.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void createControls();
    PanelButton *addButton(QWidget *parent, const QString &caption, const QString &name,
        const QRect &designPlace, void (TfmMenu::*handler)());
    QGroupBox *addGroup(
        QWidget *parent, const QString &caption, const QString &name, const QRect &designPlace);
    void style(PanelButton *button, TGradient gradient) const;

    void FormShow();
    void ShowOpMode(bool macroMode);
    void ShowWindowSize(int width);
    void ShowTouchMode(bool on);
    void ShowDualMode();

    void btnSimpleModeClick();
    void btnMacroModeClick();
    void btnDualClick();
    void btnTouchClick();
    void btnWidthClick();
    void btnCommClick();
    void btnRadiosClick();
    void btnMacrosClick();
    void btnStatusClick();
    void btnTargetClick();
    void btnAntennasClick();
    void btnRelayDriverClick();
    void btnUniControllerClick();
    void btnBasicClick();
    void btnAdvancedClick();
    void btnTerminateClick();

    void setMacroMode(bool on);
    void openSwitchConfig(TConfigMode mode);
    // What a save has to tell the operator (a failure naming the file, or the copy kept of a
    // damaged file) shows in the error box.
    void tell(const QString &message);

    Station &m_station;
    IDialogs *m_dialogs = nullptr;
    QWidget *m_mainWindow = nullptr;
    TMenuOpeners m_openers;

    PanelButton *btnComm = nullptr;
    PanelButton *btnRadios = nullptr;
    PanelButton *btnMacros = nullptr;
    PanelButton *btnStatus = nullptr;
    PanelButton *btnTerminate = nullptr;
    QPushButton *btnClose = nullptr;
    QGroupBox *gbOpMode = nullptr;
    PanelButton *btnMacroMode = nullptr;
    PanelButton *btnDirectMode = nullptr;
    PanelButton *btnTarget = nullptr;
    PanelButton *btnDual = nullptr;
    QGroupBox *gbSize = nullptr;
    PanelButton *btn600 = nullptr;
    PanelButton *btn800 = nullptr;
    PanelButton *btn1024 = nullptr;
    PanelButton *btn1280 = nullptr;
    PanelButton *btnTouch = nullptr;
    QGroupBox *gbDevices = nullptr;
    QGroupBox *gbSwitch = nullptr;
    PanelButton *btnBasic = nullptr;
    PanelButton *btnAdvanced = nullptr;
    PanelButton *btnAntennas = nullptr;
    PanelButton *btnRelayDriver = nullptr;
    PanelButton *btnUniController = nullptr;
};
