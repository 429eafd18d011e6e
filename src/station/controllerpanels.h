#pragma once

// The seven controller panels of the main window: what a press sends, how a controller's
// state report changes the station, and the panels' time-outs. The looks of every panel
// button live here, so the window only paints what this model says.

#include "station/looks.h"
#include "station/types.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

struct Station;
struct TControllerClass;
struct TUnitPanel;
class IPacketSender;

// A panel is named by the controller type that shows it (ctVadaruVuva to ctDualVerticals).
inline constexpr bool IsPanelType(int type)
{
    return type >= ctVadaruVuva && type <= ctDualVerticals;
}

struct TPanelButton
{
    QString Name; // the control's name, e.g. "btnTQ2Top"
    QString Caption;
    int Tag = 0; // the command byte a press sends (see ControllerPanels::Press)
    TGradient Look = GradientGrey;

    bool operator==(const TPanelButton &) const = default;
};

struct TPanelLooks
{
    std::vector<TPanelButton> Buttons;
    bool HasTxLamp = false;
    std::optional<uint32_t> TxLamp; // $BBGGRR; none: unlit, the panel's own colour

    bool operator==(const TPanelLooks &) const = default;
};

// Button order inside each panel's TPanelLooks.
namespace PanelButtons {
enum TQ2 { TQ2Top, TQ2Bot, TQ2Both, TQ2Phase, TQ2Aux };
enum TQ3 { TQ3Top, TQ3Mid, TQ3Bot, TQ3TopMid, TQ3TopBot, TQ3MidBot, TQ3All, TQ3Aux };
enum VGTQ2 { VGTQ2Top, VGTQ2Bot, VGTQ2Both };
enum FourSquare { FourSquareSW, FourSquareNW, FourSquareNE, FourSquareSE, FourSquareOmni };
enum VGFourSquare { VGFourSquareSW, VGFourSquareNW, VGFourSquareNE, VGFourSquareSE };
enum DualVerticals { DVEast, DVWest, DVBroadside };
// The eight directions clockwise from north, then the three modes.
enum Loop { LoopN, LoopNE, LoopE, LoopSE, LoopS, LoopSW, LoopW, LoopNW, LoopUni, LoopBi, LoopFlip };
} // namespace PanelButtons

class ControllerPanels
{
public:
    ControllerPanels(Station &station, IPacketSender &sender);

    // A four-square ($41), stack ($45), dual-verticals ($49) or loop ($4B) report. False when
    // the packet is none of these.
    bool HandleReport(const TNetPacket &packet);
    // One main tick of the panels' time-outs (the caller skips it while the program starts).
    void Tick();

    // A press on button `button` of panel `panelType`: sends its command byte to the unit the
    // panel shows. A unit outside 1 to 7 is no address of the panel's class: nothing is sent.
    void Press(int panelType, int button);

    // Draws a panel from the stored state of `unit` (the panel's reset look for a unit outside
    // 1 to 4). For the loop panel, which has no unit, this does nothing.
    void Show(int panelType, int unit);
    void Reset(int panelType);
    // Makes `unit` the one the panel shows and commands, and draws it.
    void SetUnit(int panelType, int unit);
    // The unit a panel shows; 0 for the loop panel, which has none.
    int unit(int panelType) const;

    const TPanelLooks &looks(int panelType) const;
    // Called with the panel type whenever that panel's looks may have changed.
    void setLooksChanged(std::function<void(int panelType)> listener);

private:
    void clearLooks(int panelType);
    void changed(int panelType);

    void handleUnitState(const TUnitPanel &panel, int unit, uint8_t state);
    TControllerClass &classOf(const TUnitPanel &panel) const;
    void handleStackState(const TNetPacket &packet);
    void handleFourSquareState(const TNetPacket &packet, const TUnitPanel &panel);
    void handleLoopState(const TNetPacket &packet);
    void expire(const TUnitPanel &panel, int unit);

    Station &m_station;
    IPacketSender &m_sender;
    std::array<TPanelLooks, ctDualVerticals + 1> m_looks; // index: panel type
    std::function<void(int)> m_looksChanged;
    uint8_t m_loopAddress = 0; // learnt from the loop's reports
};
