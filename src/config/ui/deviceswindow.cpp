/*
 * Shows a coloured column for each of the four radios, holding the target's type, unit and switch
 * labels and a Set button. Set runs the picker window modally with the radio's current device.
 * Only an OK result goes to TargetDevices::Accept, which stores the device and writes the file.
 * The labels are then reread from the model either way. attach must run first, because the Set
 * handlers and ShowDevices dereference the model and the picker.
 */
#include "config/ui/deviceswindow.h"

#include "config/targetdevices.h"
#include "config/ui/getdevicewindow.h"
#include "config/ui/setupcontrols.h"
#include "station/dialogs.h"
#include "station/looks.h"
#include "widgets/colors.h"
#include "widgets/panelbutton.h"
#include "widgets/slotguard.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr uint32_t RadioGroupColour = 0xB5E4FF;
// The Set buttons' own look: cream to sky blue, with bold text.
constexpr TGradient SetButtonLook { 0xEBCE87, 0xF0FBFF };

QLabel *centredLabel(const DesignWindow &window, QWidget *parent, const QString &name, int top)
{
    QLabel *label = AddLabel(window, parent, QString(), name, { 2, top, 106, 26 });
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

TfmDevices::TfmDevices(int scalePercent, int appWidth, QWidget *parent)
    : DesignWindow(QString(), { 470, 277 }, 0x002D65, scalePercent, parent)
{
    StyleSetupWindow(*this, appWidth);
    lblPurpose
        = AddLabel(*this, this, QStringLiteral("Device to receive antenna selection commands"),
            QStringLiteral("lblPurpose"), { 8, 8, 454, 26 });
    for (int radio = 1; radio <= RadioCount; ++radio) {
        // Columns are 115 apart and 110 wide: radio 1 starts at 6, radio 4 at 6 + 3 * 115 = 351.
        QGroupBox *group = AddGroup(*this, this, QStringLiteral("Radio %1").arg(radio),
            QStringLiteral("gbRadio%1").arg(radio), { 6 + (radio - 1) * 115, 42, 110, 178 });
        QPalette colours = group->palette();
        colours.setColor(QPalette::Window, ToQColor(RadioGroupColour));
        colours.setColor(QPalette::WindowText, Qt::black);
        group->setPalette(colours);
        // Without auto-fill, Qt does not paint the palette's Window colour behind the group.
        group->setAutoFillBackground(true);
        TypeLabels[radio]
            = centredLabel(*this, group, QStringLiteral("DeviceType%1").arg(radio), 28);
        UnitLabels[radio] = centredLabel(*this, group, QStringLiteral("UnitId%1").arg(radio), 56);
        SwitchLabels[radio] = centredLabel(*this, group, QStringLiteral("Switch%1").arg(radio), 84);
        PanelButton *set = AddPanelButton(*this, group, QStringLiteral("Set"),
            QStringLiteral("btnSet%1").arg(radio), { 12, 118, 86, 50 }, SetButtonLook, appWidth);
        set->setTag(radio);
        set->setCaptionBold(true);
        RadioGroups[radio] = group;
        SetButtons[radio] = set;
    }
    btnClose = AddPushButton(
        *this, this, QStringLiteral("Close"), QStringLiteral("btnClose"), { 180, 228, 110, 42 });
    connect(btnClose, &QPushButton::clicked, this, &TfmDevices::reject);
}

void TfmDevices::attach(TargetDevices &targets, TfmGetDevice &picker)
{
    m_targets = &targets;
    m_picker = &picker;
    // The Set buttons are connected here rather than in the constructor, because their handler
    // needs both the model and the picker.
    for (int radio = 1; radio <= RadioCount; ++radio)
        connect(
            SetButtons[radio], &PanelButton::clicked, this, [this, radio] { btnSetClick(radio); });
    ShowDevices();
}

void TfmDevices::btnSetClick(int radio)
{
    // This blocks until the picker window closes with OK or Cancel.
    const int result = m_picker->EditDevice(radio, m_targets->device(radio));
    if (result == mrOk)
        Guarded([this, radio] { m_targets->Accept(radio, m_picker->picked()); });
    // The labels are refreshed even after Cancel; they simply reread the model.
    ShowDevices();
}

void TfmDevices::ShowDevices()
{
    for (int radio = 1; radio <= RadioCount; ++radio) {
        TypeLabels[radio]->setText(m_targets->TypeLabel(radio));
        UnitLabels[radio]->setText(m_targets->UnitLabel(radio));
        SwitchLabels[radio]->setText(m_targets->SwitchLabel(radio));
    }
}

void TfmDevices::reject()
{
    done(mrClose);
}
