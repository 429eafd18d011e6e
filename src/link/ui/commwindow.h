#pragma once

// The communications window: the choice of the serial port, the legacy speed and the link
// lamp. Its 50 ms timer is the link timer and runs from creation until CloseLink, shown or not.

#include "widgets/designwindow.h"

#include <QTimer>

struct Station;
class DeviceLink;
class IDialogs;
class Lamp;
class PanelButton;
class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;

class TfmComm : public DesignWindow
{
    Q_OBJECT
public:
    static constexpr int LinkTickMs = 50;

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
    void onLinkTick();
    // Closes the port and stops the link timer.
    void CloseLink();

    Lamp *ledComm = nullptr;
    QLabel *lblPort = nullptr;
    QListWidget *ComListBox = nullptr;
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

    Station &m_station;
    DeviceLink &m_link;
    QWidget *m_mainWindow = nullptr;
    IDialogs *m_dialogs = nullptr;
};
