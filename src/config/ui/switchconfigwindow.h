#pragma once

#include "station/types.h"
#include "widgets/designwindow.h"

#include <array>
#include <cstdint>

class SwitchConfig;
class Lamp;
class PanelButton;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class UpDown;

// The antenna-switch configuration window: draws its model and hands it every operator event.
class TfmSwitchConfig : public DesignWindow
{
    Q_OBJECT
public:
    TfmSwitchConfig(SwitchConfig &model, int scalePercent, int appWidth, QWidget *parent = nullptr);
    ~TfmSwitchConfig() override;

    // Basic or advanced configuration, chosen by the setup menu before it shows the window.
    void SetConfigMode(TConfigMode mode);
    TConfigMode configMode() const;

    // Close, Escape and the title bar all end the window with mrClose; nothing is sent.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void createControls();
    QGroupBox *addGroup(const QString &caption, const QString &name, const QRect &designPlace);
    QListWidget *addList(
        QGroupBox *group, const QString &name, const QStringList &items, int width);
    UpDown *addUpDown(QWidget *parent, const QString &name, Qt::Orientation orientation,
        const QRect &designPlace);
    PanelButton *addButton(
        QWidget *parent, const QString &caption, const QString &name, const QRect &designPlace);
    void redraw();
    void redrawLists();
    void redrawMemo();

    SwitchConfig &m_model;
    int m_appWidth;
    uint64_t m_memoRevision = UINT64_MAX;

    QTimer *Timer1 = nullptr;
    QGroupBox *gbAddress = nullptr;
    Lamp *ledSwitch = nullptr;
    QLineEdit *edUnitId = nullptr;
    UpDown *udUnitId = nullptr;
    QGroupBox *gbRadio = nullptr;
    QListWidget *lbRadio = nullptr;
    UpDown *udRadio = nullptr;
    QGroupBox *gbBand = nullptr;
    QListWidget *lbBands = nullptr;
    UpDown *udBands = nullptr;
    QGroupBox *gbMacro = nullptr;
    QListWidget *lbMacros = nullptr;
    UpDown *udMacros = nullptr;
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
