/*
 * Each setter stores its value in a map keyed by element and index, so a later call for the same
 * element replaces the earlier one. Calls that carry no state are only counted. The getters read
 * back with value(), which yields a default-constructed value for a key that was never set.
 * clear() resets every field by assigning a fresh object.
 */
#pragma once

// An IMainView that keeps the last look, caption and colour of every element.

#include "station/mainview.h"

#include <QMap>
#include <QPair>

class FakeMainView : public IMainView
{
public:
    void SetLook(MainButton button, int index, const TGradient &look) override
    {
        looks[{ button, index }] = look;
    }
    void SetCaption(MainButton button, int index, const QString &caption) override
    {
        captions[{ button, index }] = caption;
    }
    void SetLamp(MainLamp lamp, int index, uint32_t colour) override
    {
        lamps[{ lamp, index }] = colour;
    }
    void ShowAntennaName(int antenna, const QString &name) override
    {
        antennaNames[antenna] = name;
    }
    void ShowLedStrip(LedStrip strip) override { ledStrip = strip; }
    void ShowPresetPanel(bool visible) override { presetPanelVisible = visible; }
    // Every refresh is counted, but only the last one is kept.
    void ShowRefresh(const TDisplayRefresh &refresh) override
    {
        ++refreshes;
        lastRefresh = refresh;
    }
    void ShowPresence() override { ++presenceShows; }
    void ShowSettings() override { ++settingsRedraws; }

    // An element never styled reads as the zero look.
    TGradient look(MainButton button, int index = 0) const
    {
        return looks.value({ button, index });
    }
    // A lamp that was never set reads 0.
    uint32_t lamp(MainLamp lamp, int index = 0) const { return lamps.value({ lamp, index }); }
    QString caption(MainButton button, int index = 0) const
    {
        return captions.value({ button, index });
    }
    void clear() { *this = FakeMainView(); }

    QMap<QPair<MainButton, int>, TGradient> looks;
    QMap<QPair<MainButton, int>, QString> captions;
    QMap<QPair<MainLamp, int>, uint32_t> lamps;
    QMap<int, QString> antennaNames;
    // Reads Antennas until ShowLedStrip is called.
    LedStrip ledStrip = LedStrip::Antennas;
    bool presetPanelVisible = false;
    int refreshes = 0;
    TDisplayRefresh lastRefresh;
    int presenceShows = 0;
    int settingsRedraws = 0;
};
