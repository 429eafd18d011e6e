/*
 * Builds the device picker window: six type buttons in a row, Unit # and Switch # as spin boxes
 * with left/right arrows, and OK and Cancel. Every control calls into the attached DevicePicker
 * through act and then redraws from it. EditDevice seeds the picker for one radio and runs the
 * window modally; after OK the caller reads picked(). redraw blocks the spin boxes' signals while
 * it writes them, so the values it sets do not flow back into the model.
 */
#include "config/ui/getdevicewindow.h"

#include "config/targetdevices.h"
#include "config/ui/setupcontrols.h"
#include "station/dialogs.h"
#include "station/looks.h"
#include "widgets/panelbutton.h"
#include "widgets/slotguard.h"

#include <QGroupBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

namespace {

// Indexed by device type 0..5, in the same order as the button loop.
const std::array<const char *, 6> TypeButtonNames
    = { "btnNone", "btnSwitch", "btnHR8", "btnLN8", "btnTQ28", "btnKV8" };

} // namespace

TfmGetDevice::TfmGetDevice(int scalePercent, int appWidth, QWidget *parent)
    : DesignWindow(QStringLiteral("Configure Device"), { 561, 297 }, 0x5B2D26, scalePercent, parent)
    , m_appWidth(appWidth)
{
    StyleSetupWindow(*this, appWidth);

    gbDevices = AddGroup(
        *this, this, QStringLiteral("Device"), QStringLiteral("gbDevices"), { 10, 10, 545, 112 });
    for (int type = dtNone; type <= dtKV8; ++type) {
        // Buttons are 89 apart: type 0 starts at 10, type 5 at 10 + 5 * 89 = 455.
        PanelButton *button = AddPanelButton(*this, gbDevices, DeviceTypeNames[type],
            QString::fromLatin1(TypeButtonNames[type]), { 10 + type * 89, 32, 86, 66 });
        button->setTag(type);
        TypeButtons[type] = button;
    }

    const auto addNumber = [this](const QString &caption, const QString &name, int left,
                               ArrowPair *upDown) {
        QGroupBox *group
            = AddGroup(*this, this, caption, QStringLiteral("gb") + name, { left, 134, 220, 94 });
        StyleGroupBox(group, m_appWidth);
        QSpinBox *box = AddSpinBox(*this, group, QStringLiteral("ed") + name, { 10, 36, 90, 44 });
        // The spin range matches the picker's clamp of 1..7.
        box->setRange(DevicePicker::LowestNumber, DevicePicker::HighestNumber);
        *upDown = AddUpDown(
            *this, group, QStringLiteral("ud") + name, { 110, 36, 100, 44 }, Qt::Horizontal);
        return box;
    };
    edUnitId = addNumber(QStringLiteral("Unit #"), QStringLiteral("UnitId"), 10, &udUnitId);
    edSwitch = addNumber(QStringLiteral("Switch #"), QStringLiteral("Switch"), 240, &udSwitch);
    StyleGroupBox(gbDevices, appWidth);

    btnOk = AddPushButton(
        *this, this, QStringLiteral("OK"), QStringLiteral("btnOk"), { 316, 240, 110, 46 });
    // OK is the default button, so Enter ends the window with mrOk.
    btnOk->setDefault(true);
    btnCancel = AddPushButton(
        *this, this, QStringLiteral("Cancel"), QStringLiteral("btnCancel"), { 438, 240, 112, 46 });
}

void TfmGetDevice::attach(DevicePicker &picker)
{
    m_picker = &picker;
    connectControls();
    redraw();
}

void TfmGetDevice::connectControls()
{
    for (int type = dtNone; type <= dtKV8; ++type)
        connect(TypeButtons[type], &PanelButton::clicked, this,
            [this, type] { act([this, type] { m_picker->btnTypeClick(type); }); });
    // A typed value goes through the picker's setter, which clamps it to 1..7 before redraw shows
    // it.
    connect(edUnitId, &QSpinBox::valueChanged, this,
        [this](int value) { act([this, value] { m_picker->setUnitId(value); }); });
    connect(edSwitch, &QSpinBox::valueChanged, this,
        [this](int value) { act([this, value] { m_picker->setSwitch(value); }); });
    OnStep(udUnitId, this,
        [this](TStep step) { act([this, step] { m_picker->udUnitIdClick(step); }); });
    OnStep(udSwitch, this,
        [this](TStep step) { act([this, step] { m_picker->udSwitchClick(step); }); });
    // OK ends exec with mrOk; the caller then reads picked().
    connect(btnOk, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(btnCancel, &QPushButton::clicked, this, &TfmGetDevice::reject);
}

int TfmGetDevice::EditDevice(int radio, const TDevice &device)
{
    // The device is seeded through act, so the caption, type buttons and numbers are drawn before
    // exec shows the window.
    act([this, radio, &device] { m_picker->EditDevice(radio, device); });
    return exec();
}

TDevice TfmGetDevice::picked() const
{
    return m_picker->GetResult();
}

void TfmGetDevice::reject()
{
    done(mrCancel);
}

template <typename Action> void TfmGetDevice::act(Action &&action)
{
    Guarded(std::forward<Action>(action));
    redraw();
}

void TfmGetDevice::redraw()
{
    gbDevices->setTitle(m_picker->Caption);
    for (int type = dtNone; type <= dtKV8; ++type)
        StyleButton(TypeButtons[type],
            type == m_picker->highlighted() ? GradientWhiteBlue : GradientGrey, m_appWidth);
    // Without these blockers, setValue would emit valueChanged and call the model setters again
    // from inside redraw.
    const QSignalBlocker quietUnit(edUnitId);
    const QSignalBlocker quietSwitch(edSwitch);
    edUnitId->setValue(m_picker->UnitId);
    edSwitch->setValue(m_picker->Switch);
}
