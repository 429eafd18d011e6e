// The main window's buttons and 60 ms timer, wired to the station core, and the core's view
// of the window: the core decides every look, the window applies it.

#include "station/controllerpanels.h"
#include "station/display.h"
#include "station/mainview.h"
#include "station/station.h"
#include "station/stationcore.h"
#include "station/ui/controllerpanelwidgets.h"
#include "station/ui/mainwindow.h"
#include "station/ui/presentwindow.h"
#include "widgets/lamp.h"
#include "widgets/panelbutton.h"
#include "widgets/slotguard.h"

#include <QFrame>
#include <QGroupBox>
#include <QTimer>

#include <ranges>

namespace {

constexpr int MainTickMs = 60;

// Gives nullptr for index 0 or any index past the array, so the core may pass any number without
// reading outside it. RadioButtons at index 0 gives nullptr, not its unused slot.
template <typename Array> auto At(const Array &controls, int index)
{
    return index >= 1 && index < int(controls.size()) ? controls[index] : nullptr;
}

} // namespace

class MainWindowView : public IMainView
{
public:
    explicit MainWindowView(TfmMain &window)
        : w(window)
    { }

    void SetLook(MainButton button, int index, const TGradient &look) override
    {
        // A kind and index that match no button change nothing.
        if (PanelButton *control = buttonOf(button, index))
            w.style(control, look);
    }
    void SetCaption(MainButton button, int index, const QString &caption) override
    {
        if (PanelButton *control = buttonOf(button, index))
            control->setText(caption);
    }
    void SetLamp(MainLamp lamp, int index, uint32_t colour) override
    {
        // The link lamp ignores index; any kind other than Link or Antenna picks from RelayLeds.
        Lamp *control = lamp == MainLamp::Link ? w.ledComm
            : lamp == MainLamp::Antenna        ? At(w.AntLeds, index)
                                               : At(w.RelayLeds, index);
        if (control)
            control->setColor(colour);
    }
    // Group 2 follows group 1's visibility; an empty name leaves it as it was.
    void ShowAntennaName(int antenna, const QString &name) override
    {
        PanelButton *first = At(w.AntButtons[1], antenna);
        PanelButton *second = At(w.AntButtons[2], antenna);
        if (!first || !second)
            return;
        first->setText(name);
        second->setText(name);
        if (!name.isEmpty())
            first->setVisible(IsShownCaption(name));
        // isHidden reports only an explicit hide, so group 2 copies group 1's choice even while
        // group 1's box itself is hidden.
        second->setVisible(!first->isHidden());
    }
    void ShowLedStrip(LedStrip strip) override
    {
        // Any other LedStrip value hides both strips.
        w.SwitchLedPanel->setVisible(strip == LedStrip::Antennas);
        w.RelayLedPanel->setVisible(strip == LedStrip::Relays);
    }
    void ShowPresetPanel(bool visible) override
    {
        // Placed at the right column's top before each show, since ShowSettings may have moved
        // gbAntennas2 there too.
        w.PresetPanel->move(w.FourSquareLeft, w.AntGroupTop);
        w.PresetPanel->setVisible(visible);
    }
    void ShowRefresh(const TDisplayRefresh &refresh) override { w.applyDisplay(refresh); }
    void ShowPresence() override
    {
        if (w.m_presence)
            w.m_presence->ShowPresence();
    }
    void ShowSettings() override { w.ShowSettings(); }

private:
    PanelButton *buttonOf(MainButton button, int index) const
    {
        switch (button) {
        case MainButton::Radio:
            return At(w.RadioButtons, index);
        case MainButton::Auto:
            return w.btnAuto;
        case MainButton::Band:
            return At(w.BandButtons, index);
        case MainButton::Antenna1:
            return At(w.AntButtons[1], index);
        case MainButton::Antenna2:
            return At(w.AntButtons[2], index);
        case MainButton::RxAntenna:
            return At(w.RxButtons, index);
        case MainButton::Preset:
            return At(w.PresetButtons, index);
        case MainButton::MultiSelect:
            return w.btnMultiSelect;
        case MainButton::Presets:
            return w.btnPresets;
        case MainButton::SwitchAddr:
            return w.btnSwitchAddr;
        case MainButton::RelayAddr:
            return w.btnRelayAddr;
        }
        // Reached only for a MainButton value outside the listed cases.
        return nullptr;
    }

    TfmMain &w;
};

TfmMain::~TfmMain() = default;

std::unique_ptr<IMainView> TfmMain::createView()
{
    return std::make_unique<MainWindowView>(*this);
}

void TfmMain::attach(StationCore &core)
{
    m_core = &core;
    connectButtons();
    auto *timer = new QTimer(this);
    // A coarse timer lets each 60 ms tick run up to 5 % late, and every count of ticks with it.
    timer->setTimerType(Qt::PreciseTimer);
    connect(timer, &QTimer::timeout, this, [this] { Guarded([this] { m_core->onMainTick(); }); });
    timer->start(MainTickMs);
}

void TfmMain::connectButtons()
{
    StationCore &core = *m_core;
    // Each click is run through Guarded, so a failing core call does not escape into Qt's event
    // loop.
    const auto onClick = [this](PanelButton *button, auto action) {
        connect(button, &PanelButton::clicked, this, [action] { Guarded(action); });
    };
    // drop(1) skips the unused null slot 0.
    for (PanelButton *button : RadioButtons | std::views::drop(1))
        onClick(button, [&core, button] { core.RadioTap(button->tag()); });
    for (PanelButton *button : BandButtons | std::views::drop(1))
        onClick(button, [&core, button] { core.BandTap(button->tag()); });
    for (int group = 1; group <= 2; ++group) {
        for (PanelButton *button : AntButtons[group] | std::views::drop(1)) {
            // pressed fires on mouse down, before clicked, so AntennaPress runs ahead of the
            // AntennaTap for the same button.
            connect(button, &PanelButton::pressed, this,
                [&core] { Guarded([&core] { core.AntennaPress(); }); });
            onClick(button, [&core, button] { core.AntennaTap(button->tag()); });
        }
    }
    // Rx and preset buttons share RxAntennaTap; the MainButton value tells the core which row the
    // number belongs to.
    for (PanelButton *button : RxButtons | std::views::drop(1))
        onClick(
            button, [&core, button] { core.RxAntennaTap(MainButton::RxAntenna, button->tag()); });
    for (PanelButton *button : PresetButtons | std::views::drop(1))
        onClick(button, [&core, button] { core.RxAntennaTap(MainButton::Preset, button->tag()); });
    onClick(btnAuto, [&core] { core.AutoTap(); });
    onClick(btnMultiSelect, [&core] { core.MultiSelectTap(); });
    onClick(btnPresets, [&core] { core.PresetsTap(); });
    onClick(btnSwitchAddr, [&core] { core.SwitchAddrTap(); });
    onClick(btnRelayAddr, [&core] { core.RelayAddrTap(); });
}
