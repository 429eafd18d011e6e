#pragma once

#include "config/unicontroller.h"
#include "widgets/designwindow.h"

#include <array>

class ChoiceList;
class Lamp;
class PanelButton;
class QGroupBox;
class QPushButton;
class QSpinBox;

// The universal-controller configuration window: draws its model and hands it every operator
// event. Nothing is sent when it is shown; the operator presses Load.
class TfmUniController : public DesignWindow
{
    Q_OBJECT
public:
    TfmUniController(int scalePercent, int appWidth, QWidget *parent = nullptr);
    ~TfmUniController() override;

    // The window draws this model and hands it every operator event; it must outlive the window.
    void attach(UniController &model);

    // Close, Escape and the title bar all end the window with mrClose; nothing is sent.
    void reject() override;

private:
    void createControls();
    void createChannel(int channel);
    void createUnitBox(int channel, QGroupBox *channelGroup);
    void redraw();
    void redrawChannel(int channel);

    UniController *m_model = nullptr;
    int m_appWidth;

    QGroupBox *gbUnitID = nullptr;
    Lamp *ledComm = nullptr;
    Lamp *ledSwitch = nullptr;
    PanelButton *btnAddress = nullptr;
    std::array<PanelButton *, ChannelCount + 1> ChannelButtons {};
    std::array<QGroupBox *, ChannelCount + 1> ChannelGroups {};
    std::array<ChoiceList *, ChannelCount + 1> TypeLists {};
    std::array<QGroupBox *, ChannelCount + 1> UnitGroups {};
    std::array<QSpinBox *, ChannelCount + 1> UnitEdits {};
    QPushButton *btnLoad = nullptr;
    QPushButton *btnSave = nullptr;
    QPushButton *btnCancel = nullptr;
};
