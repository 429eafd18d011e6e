/*
 * Declares the default-antennas window, which holds no data of its own: its controls call into
 * DefaultAntennaSetup, and it redraws from that model.
 */
#pragma once

// The default-antennas window, thin over its model.

#include "config/ui/setupcontrols.h"
#include "widgets/designwindow.h"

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
    void connectControls();
    template <typename Action> void act(Action &&action);
    void redraw();

    // Set by attach; handlers, redraw and showEvent dereference it, so attach must come before the
    // window is shown.
    DefaultAntennaSetup *m_setup = nullptr;
    QGroupBox *gbBands = nullptr;
    ChoiceList *lbBands = nullptr;
    ArrowPair udBand;
    QGroupBox *gbAntennas = nullptr;
    ChoiceList *lbAntennas = nullptr;
    ArrowPair udAntenna;
    PanelButton *btnLoad = nullptr;
    PanelButton *btnSave = nullptr;
    PanelButton *btnDefaults = nullptr;
    QPushButton *btnClose = nullptr;
};
