#pragma once

// The radio setup's window, thin over its model. Its 100 ms timer runs while it is shown.

#include "widgets/designwindow.h"

#include <QTimer>

#include <array>

class PanelButton;
class QGroupBox;
class QLabel;
class QPushButton;
class RadioSetup;

class TfmRadios : public DesignWindow
{
    Q_OBJECT
public:
    static constexpr int HoldTickMs = 100;

    TfmRadios(int scalePercent, int appWidth, QWidget *parent = nullptr);

    // Connects the controls to the setup and draws it.
    void attach(RadioSetup &setup);

    // Close, Escape and the title bar all write the settings and end with mrClose.
    void reject() override;
    // Each tick of the 100 ms timer.
    void tick();

    QTimer Timer1;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void connectControls();
    template <typename Action> void act(Action &&action);
    void redraw();

    RadioSetup *m_setup = nullptr;
    int m_appWidth;
    QGroupBox *gbRadios = nullptr;
    std::array<PanelButton *, 5> RadioButtons {}; // index 1..4
    QLabel *lblHold = nullptr;
    QGroupBox *gbOptions = nullptr;
    PanelButton *btnAutoBandChange = nullptr;
    PanelButton *btnShowBandChange = nullptr;
    QPushButton *btnClose = nullptr;
};
