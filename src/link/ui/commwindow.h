#pragma once

// The communications window: the choice of the serial port, the legacy speed and the link
// lamp. Its timer is the link timer and runs from creation until CloseLink, shown or not: it
// wakes for the 50 ms ticks that do something (every one while the window shows) and the link
// counts the quiet ones in between (LinkTickPlan).

#include "link/linktickplan.h"
#include "widgets/designwindow.h"

#include <QElapsedTimer>
#include <QTimer>

struct Station;
class ChoiceList;
class DeviceLink;
class IDialogs;
class Lamp;
class PanelButton;
class QLabel;
class QPushButton;
class QToolButton;

class TfmComm : public DesignWindow
{
    Q_OBJECT
public:
    // Lists the ports and opens the saved one.
    TfmComm(Station &station, DeviceLink &link, QWidget *parent = nullptr);
    ~TfmComm() override;

    // The window is centred over the main window when shown, and the link closes when the main
    // window closes, before the main window writes its settings.
    void setMainWindow(QWidget *mainWindow);
    // Where a failed settings save is reported.
    void setDialogs(IDialogs *dialogs) { m_dialogs = dialogs; }

    // Applies the selected list entry (a click on the list, or Apply).
    void ComListBoxClick();
    void btnLegacyClick();
    void btnCloseClick();
    // One link tick: the port list while it shows, then the link's own.
    void onLinkTick();
    // Closes the port and stops the link timer.
    void CloseLink();

    Lamp *ledComm = nullptr;
    QLabel *lblPort = nullptr;
    ChoiceList *ComListBox = nullptr;
    QToolButton *udUp = nullptr;
    QToolButton *udDown = nullptr;
    QPushButton *btnApply = nullptr;
    QPushButton *btnClose = nullptr;
    PanelButton *btnLegacy = nullptr;
    QTimer LinkTimer;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void reject() override;

private:
    void createControls();
    void FillPortList();
    void showLinkState(int state);
    void showLegacy();
    // Shows why the last settings save failed, or that a damaged file was copied first.
    void tellSettingsMessage();
    void planLinkTicks();
    void onLinkTimer();

    Station &m_station;
    DeviceLink &m_link;
    QWidget *m_mainWindow = nullptr;
    IDialogs *m_dialogs = nullptr;
    QElapsedTimer m_clock;
    LinkTickPlan m_ticks;
};
