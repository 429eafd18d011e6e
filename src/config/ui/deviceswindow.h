#pragma once

// The target devices' window, thin over its model: one column per radio with a Set button
// that opens the device picker.

#include "widgets/designwindow.h"

#include <array>

class PanelButton;
class QGroupBox;
class QLabel;
class QPushButton;
class TargetDevices;
class TfmGetDevice;

class TfmDevices : public DesignWindow
{
    Q_OBJECT
public:
    TfmDevices(int scalePercent, int appWidth, QWidget *parent = nullptr);

    // Shows the targets; Set opens the picker.
    void attach(TargetDevices &targets, TfmGetDevice &picker);

    // Close, Escape and the title bar only close, with mrClose.
    void reject() override;

private:
    void btnSetClick(int radio);
    void ShowDevices();

    TargetDevices *m_targets = nullptr;
    TfmGetDevice *m_picker = nullptr;
    QLabel *lblPurpose = nullptr;
    std::array<QGroupBox *, 5> RadioGroups {}; // index 1..4
    std::array<QLabel *, 5> TypeLabels {};
    std::array<QLabel *, 5> UnitLabels {};
    std::array<QLabel *, 5> SwitchLabels {};
    std::array<PanelButton *, 5> SetButtons {};
    QPushButton *btnClose = nullptr;
};
