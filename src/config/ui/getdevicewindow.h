#pragma once

// The device picker's window, thin over its model: one device for one radio.

#include "config/ui/setupcontrols.h"
#include "station/types.h"
#include "widgets/designwindow.h"

#include <array>

class DevicePicker;
class PanelButton;
class QGroupBox;
class QPushButton;
class QSpinBox;

class TfmGetDevice : public DesignWindow
{
    Q_OBJECT
public:
    TfmGetDevice(int scalePercent, int appWidth, QWidget *parent = nullptr);

    void attach(DevicePicker &picker);

    // Shows the picker for this radio and device until OK (mrOk) or Cancel (mrCancel).
    int EditDevice(int radio, const TDevice &device);

    // What the picker holds, read after OK.
    TDevice picked() const;

    // Cancel, Escape and the title bar end with mrCancel.
    void reject() override;

private:
    void connectControls();
    template <typename Action> void act(Action &&action);
    void redraw();

    DevicePicker *m_picker = nullptr;
    int m_appWidth;
    QGroupBox *gbDevices = nullptr;
    std::array<PanelButton *, 6> TypeButtons {}; // index = device type
    QSpinBox *edUnitId = nullptr;
    ArrowPair udUnitId;
    QSpinBox *edSwitch = nullptr;
    ArrowPair udSwitch;
    QPushButton *btnOk = nullptr;
    QPushButton *btnCancel = nullptr;
};
