#pragma once

// The relay-driver configuration window: the relay grid of the chosen unit, radio, group and
// macro (antenna in Direct mode), the segment limits, the unit's lamp and its reply memo.

#include "config/ui/setupcontrols.h"
#include "widgets/designwindow.h"

#include <array>
#include <cstdint>
#include <functional>

class Lamp;
class PanelButton;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class RelayConfig;

class TfmRelayConfig : public DesignWindow
{
    Q_OBJECT
public:
    TfmRelayConfig(int scalePercent, int appWidth, QWidget *parent = nullptr);
    ~TfmRelayConfig() override;

    // The window draws this model and hands it every operator event; it must outlive the window.
    void attach(RelayConfig &model);

    // Close, Escape and the title bar all end the window with mrClose.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void createUnitAndLists();
    void createSegmentBox();
    void createRelayGrid();
    void createMemoAndButtons();
    // A list in its group box with its up-down at the right; a click or a step chooses the row.
    ChoiceList *addList(QGroupBox *group, QSize groupDesignSize, const QString &name,
        const QString &upDownName, const std::function<void(int)> &choose);
    QLineEdit *addLimitBox(const QString &caption, const QString &name, int top);

    // Runs one operation of the model, then redraws what it changed.
    void act(const std::function<void()> &operation);
    void redraw();
    void redrawLists();
    void redrawRelays();
    void redrawSegmentBox();
    void redrawMemo();

    void btnCloseClick();

    RelayConfig *m_model = nullptr;
    int m_appWidth;
    QTimer *Timer1 = nullptr;
    uint64_t m_memoRevision = 0;

    QGroupBox *gbAddress = nullptr;
    Lamp *ledSwitch = nullptr;
    QLineEdit *edAddr = nullptr;
    ArrowPair udAddr;
    QGroupBox *gbRadio = nullptr;
    ChoiceList *lbRadio = nullptr;
    QGroupBox *gbBand = nullptr;
    ChoiceList *lbBands = nullptr;
    QGroupBox *gbMacro = nullptr;
    ChoiceList *lbMacros = nullptr;
    QGroupBox *gbSegment = nullptr;
    QLineEdit *edLower = nullptr;
    QLineEdit *edUpper = nullptr;
    PanelButton *btnLoadSeg = nullptr;
    PanelButton *btnSaveSeg = nullptr;
    QGroupBox *gbRelays = nullptr;
    std::array<PanelButton *, 17> RelayButtons {}; // index 1..16
    QPlainTextEdit *RxMemo = nullptr;
    PanelButton *btnSave = nullptr;
    PanelButton *btnReload = nullptr;
    PanelButton *btnTest = nullptr;
    PanelButton *btnResetAll = nullptr;
    QPushButton *btnClose = nullptr;
};
