#pragma once

// The default-antennas window, thin over its model.

#include "config/ui/setupcontrols.h"
#include "widgets/designwindow.h"

#include <functional>

class DefaultAntennaSetup;

class TfmAntennas : public DesignWindow
{
    Q_OBJECT
public:
    TfmAntennas(int scalePercent, int appWidth, QWidget *parent = nullptr);

    void attach(DefaultAntennaSetup &setup);

    // Close, Escape and the title bar only close, with mrClose.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    template <typename Action> void act(Action &&action);
    // A list's up-down: the list steps, then the handler runs on its new selection.
    void connectSteps(
        const ArrowPair &upDown, QListWidget *list, const std::function<void(int)> &handler);
    void redraw();

    DefaultAntennaSetup *m_setup = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QListWidget *lbBands = nullptr;
    ArrowPair udBand;
    QGroupBox *GroupBox2 = nullptr;
    QListWidget *lbAntennas = nullptr;
    ArrowPair udAntenna;
    PanelButton *btnLoad = nullptr;
    PanelButton *btnSave = nullptr;
    PanelButton *btnDefaults = nullptr;
    QPushButton *btnClose = nullptr;
};
