// The top strip: radios, Auto, bands, the link lamp's neighbours and the switch monitor.

#include "link/commands.h"
#include "link/packetsender.h"
#include "station/bytes.h"
#include "station/station.h"
#include "station/stationcore.h"

// The antenna group that shows a radio: in Dual mode radios 1 and 2 have one each and radios 3
// and 4 none; otherwise group 1 shows the current radio.
int StationCore::RadioGroup(int radio) const
{
    if (!m_station.DualMode)
        return 1;
    return radio == 1 || radio == 2 ? radio : 0;
}

void StationCore::ResetRadioButtons()
{
    for (int r = 1; r <= RadioCount; ++r)
        m_view.SetLook(MainButton::Radio, r, GradientGrey);
}

void StationCore::ResetBandButtons()
{
    for (int b = 1; b <= BandCount; ++b)
        m_view.SetLook(MainButton::Band, b, GradientGrey);
}

void StationCore::SelectRadio(int r)
{
    if (!IsRadio(r))
        return;
    // All radio buttons go grey before the new one is lit, so only one shows as current.
    ResetRadioButtons();
    m_station.CurrentRadio = r;
    m_view.SetLook(MainButton::Radio, r, GradientYellowSilver);
    // ShowBand reads the current radio's record, so CurrentRadio must be set first.
    ShowBand(m_station.Radios[r].Band);
    m_station.CurrentSwitch = m_station.targetSwitch(r);
    // Under auto track the monitor follows the new radio's switch; the switch view below shows the
    // current switch either way.
    if (m_autoTrack) {
        m_station.MonitorSwitch = m_station.CurrentSwitch;
        ShowMonitorSwitch();
    }
    ShowSwitchState(m_station.CurrentSwitch);
    ShowRxAntenna();
}

void StationCore::RadioTap(int r)
{
    if (!IsRadio(r))
        return;
    SelectRadio(r);
    ShowAutoButton();
    // In Direct mode the buttons take the names of the new radio's switch before the redraw.
    if (!m_station.MacroMode)
        ShowAntennaNames(m_station.CurrentSwitch);
    RefreshDisplay();
}

void StationCore::ShowAutoButton()
{
    const TRadioData *radio = m_station.currentRadioData();
    if (!radio)
        return;
    m_view.SetLook(MainButton::Auto, 0, radio->Auto ? GradientGreen : GradientRed);
}

void StationCore::AutoTap()
{
    const int r = m_station.CurrentRadio;
    if (!IsRadio(r))
        return;
    // HR-8 and TQ-28 keep the Auto state themselves: their report sets it here.
    const int type = m_station.TargetDevices[r].DevType;
    if (type == dtHR8 || type == dtTQ28) {
        if (const auto command = AutoToggleCommand(type, m_station.CurrentSwitch, r))
            m_sender.SendPacket(*command);
        return;
    }
    TRadioData &radio = m_station.Radios[r];
    radio.Auto = !radio.Auto;
    ShowAutoButton();
    // Turning Auto off keeps the radio's band and selection as they are.
    if (!radio.Auto)
        return;
    // Turning it on takes the last reported band if it is valid, else 0. In Direct mode the
    // selection then becomes that band's default antenna, or 0 when there is none.
    radio.Band = IsBand(radio.RadioBand) ? radio.RadioBand : 0;
    ShowBand(radio.Band);
    if (!m_station.MacroMode) {
        ResetAntennaButtons(RadioGroup(r));
        radio.SelNum = m_station.defaultAntenna(radio.Band);
        radio.SelMask = IndexToBitMask(radio.SelNum);
    }
    RefreshDisplay();
}

void StationCore::BandTap(int band)
{
    TRadioData *radio = m_station.currentRadioData();
    if (!radio || !IsBand(band))
        return;
    // A band chosen by hand turns Auto off and restores the selection kept for that band, which
    // starts as antenna 1.
    radio->Auto = false;
    ShowAutoButton();
    ResetBandButtons();
    // ShowBand runs after Auto is cleared, so the band shows blue, or red when another radio
    // reports it.
    ShowBand(band);
    radio->Band = band;
    radio->SelNum = radio->BandSel[band];
    radio->SelMask = radio->BandMask[band];
    RefreshDisplay();
}

void StationCore::ShowBand(int band)
{
    const TRadioData *radio = m_station.currentRadioData();
    // A band outside 0..12 changes nothing; band 0 only greys every band.
    if (!radio || band < 0 || band > BandCount)
        return;
    ResetBandButtons();
    if (band == 0)
        return;
    // Example: radio 1 on band 5 shows red while controlled radio 2 reports band 5; otherwise it
    // shows green under Auto and blue when chosen by hand.
    const TGradient look = BandUsedByOtherRadio(m_station.CurrentRadio, band) ? GradientRed
        : radio->Auto                                                         ? GradientGreen
                                                                              : GradientBlue;
    m_view.SetLook(MainButton::Band, band, look);
}

// Two radios without a band do not share one.
bool StationCore::BandUsedByOtherRadio(int radio, int band) const
{
    if (!IsBand(band))
        return false;
    for (int other = 1; other <= RadioCount; ++other) {
        // This compares the other radios' reported bands, not their chosen ones, and ignores
        // radios that are not controlled.
        if (other != radio && IsControlled(other) && m_station.Radios[other].RadioBand == band)
            return true;
    }
    return false;
}

void StationCore::SwitchAddrTap()
{
    // A tap while the antenna strip shows steps the monitor 1, 2, … 6 (auto track) and then back
    // to 1; a tap from the relay strip only switches strips.
    if (m_ledStrip == LedStrip::Antennas) {
        const int next = m_station.MonitorSwitch + 1;
        m_station.MonitorSwitch = next >= 1 && next <= MonitorAutoTrack ? next : 1;
        ShowMonitorSwitch();
    }
    // Auto track is cleared on each tap and set again only when the monitor lands on 6.
    m_autoTrack = false;
    m_ledStrip = LedStrip::Antennas;
    m_view.ShowLedStrip(m_ledStrip);
    m_view.SetLook(MainButton::RelayAddr, 0, GradientGrey);
    if (m_station.MonitorSwitch == MonitorAutoTrack) {
        m_autoTrack = true;
        m_view.SetLook(MainButton::SwitchAddr, 0, GradientGreen);
    } else {
        m_view.SetLook(MainButton::SwitchAddr, 0, GradientBlue);
    }
    ShowSwitchState(m_station.MonitorSwitch);
}

void StationCore::ShowMonitorSwitch()
{
    const int monitor = m_station.MonitorSwitch;
    // A monitor value outside 1..6 leaves the caption as it was.
    if (IsTableUnit(monitor))
        m_view.SetCaption(MainButton::SwitchAddr, 0, QStringLiteral("Switch #%1").arg(monitor));
    else if (monitor == MonitorRxSwitch)
        m_view.SetCaption(MainButton::SwitchAddr, 0, QStringLiteral("RX Switch"));
    else if (monitor == MonitorAutoTrack)
        m_view.SetCaption(MainButton::SwitchAddr, 0, QStringLiteral("Auto Track"));
}

// Switches without stored names (6 and 7) show the default names.
void StationCore::ShowAntennaNames(int sw)
{
    m_namesShownFor = sw;
    for (int a = 1; a <= AntennaCount; ++a)
        m_view.ShowAntennaName(a, m_station.antennaName(sw, a));
}
