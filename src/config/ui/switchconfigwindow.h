#pragma once

#include "station/step.h"
#include "station/types.h"
#include "widgets/designwindow.h"

#include <array>
#include <cstdint>
#include <functional>

class ChoiceList;
class SwitchConfig;
class Lamp;
class PanelButton;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;

// The antenna-switch configuration window: draws its model and hands it every operator event.
class TfmSwitchConfig : public DesignWindow
{
    Q_OBJECT
public:
    TfmSwitchConfig(int scalePercent, int appWidth, QWidget *parent = nullptr);
    ~TfmSwitchConfig() override;

    // The window draws this model and hands it every operator event; it must outlive the window.
    void attach(SwitchConfig &model);

    // Basic or advanced configuration, chosen by the setup menu before it shows the window.
    void SetConfigMode(TConfigMode mode);

    // Close, Escape and the title bar all end the window with mrClose; nothing is sent.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void createControls();
    void createListsAndUnit();
    void createAntennasAndButtons();
    // A list in its group box with its up-down at the right; the arrows step the model.
    ChoiceList *addList(QGroupBox *group, const QString &name, const QStringList &items, int width,
        const std::function<void(TStep)> &step);
    void redraw();
    void redrawLists();
    void redrawMemo();

    SwitchConfig *m_model = nullptr;
    int m_appWidth;
    uint64_t m_memoRevision = 0;

    QTimer *Timer1 = nullptr;
    QGroupBox *gbAddress = nullptr;
    Lamp *ledSwitch = nullptr;
    QLineEdit *edUnitId = nullptr;
    QGroupBox *gbRadio = nullptr;
    ChoiceList *lbRadio = nullptr;
    QGroupBox *gbBand = nullptr;
    ChoiceList *lbBands = nullptr;
    QGroupBox *gbMacro = nullptr;
    ChoiceList *lbMacros = nullptr;
    QGroupBox *gbAntennas = nullptr;
    std::array<PanelButton *, AntennaCount + 1> AntennaButtons {};
    QPlainTextEdit *RxMemo = nullptr;
    PanelButton *btnSave = nullptr;
    PanelButton *btnReload = nullptr;
    PanelButton *btnDefaults = nullptr;
    PanelButton *btnCopy = nullptr;
    PanelButton *btnClearMacros = nullptr;
    QPushButton *btnClose = nullptr;
};
