/*
 * Lays out and paints the on-screen controls of each controller panel from the looks
 * ControllerPanels supplies, and forwards each button click back to it by panel type and index. A
 * panel's controls are built lazily through ensureMade, reached from aboutToShow or button, and
 * m_made records which panels exist. Geometry is scaled once at creation, while styling reads the
 * station width at every paint.
 */
#include "station/ui/controllerpanelwidgets.h"

#include "station/controllerpanels.h"
#include "station/station.h"
#include "widgets/lamp.h"
#include "widgets/panelbutton.h"
#include "widgets/slotguard.h"
#include "widgets/styling.h"

#include <QGroupBox>

namespace {

// A control's rectangle at design size, before the station's scale percent is applied.
struct DesignRect
{
    int left;
    int top;
    int width;
    int height;
};

// Places inside a 330 x 314 panel at design size: two columns of 130 x 62 buttons, four rows.
constexpr int LeftX = 10;
constexpr int RightX = 190;
constexpr int Wide = 130;
constexpr int High = 62;
constexpr int Row0 = 28;
constexpr int Row1 = 96;
constexpr int Row2 = 164;
constexpr int Row3 = 232;
// Centred between the first two rows: (28 + 96) / 2 = 62, so a Both button at 62 straddles the Top
// and Bot buttons.
constexpr int BetweenRows01 = (Row0 + Row1) / 2;
// The lamp fits the gap between the columns: it starts at 146, after the left column ends at 140,
// and ends at 184, before the right column starts at 190.
constexpr DesignRect TxLampPlace { 146, Row1, 38, High };

// The loop's compass rose: three columns of 96 x 56 cells, Uni, Bi and Flip below.
constexpr int RoseW = 96;
constexpr int RoseH = 56;
constexpr int RoseX0 = 10;
constexpr int RoseX1 = 117;
constexpr int RoseX2 = 224;
constexpr int RoseY0 = 28;
constexpr int RoseY1 = 92;
constexpr int RoseY2 = 156;
constexpr int ModeY = 236;

// In the order of each panel's buttons (PanelButtons in station/controllerpanels.h).
std::vector<DesignRect> buttonPlaces(int panelType)
{
    // A type with no case gets no places, so create throws std::out_of_range at places.at(0) if
    // that type's looks hold any button.
    switch (panelType) {
    case ctVadaruVuva:
        return {
            { RoseX1, RoseY0, RoseW, RoseH }, // N
            { RoseX2, RoseY0, RoseW, RoseH }, // NE
            { RoseX2, RoseY1, RoseW, RoseH }, // E
            { RoseX2, RoseY2, RoseW, RoseH }, // SE
            { RoseX1, RoseY2, RoseW, RoseH }, // S
            { RoseX0, RoseY2, RoseW, RoseH }, // SW
            { RoseX0, RoseY1, RoseW, RoseH }, // W
            { RoseX0, RoseY0, RoseW, RoseH }, // NW
            { RoseX0, ModeY, RoseW, RoseH }, // Uni
            { RoseX1, ModeY, RoseW, RoseH }, // Bi
            { RoseX2, ModeY, RoseW, RoseH }, // Flip
        };
    case ctQZFourSquare:
    case ctOrriselFourSquare:
        // Both four-square types share one layout; Omni sits at ((10 + 190) / 2, (96 + 164) / 2) =
        // (100, 130).
        return {
            { LeftX, Row3, Wide, High }, // SW
            { LeftX, Row0, Wide, High }, // NW
            { RightX, Row0, Wide, High }, // NE
            { RightX, Row3, Wide, High }, // SE
            { (LeftX + RightX) / 2, (Row1 + Row2) / 2, Wide, High }, // Omni
        };
    case ctQZKelvane:
        return {
            { LeftX, Row0, Wide, High }, // Top
            { LeftX, Row1, Wide, High }, // Mid
            { LeftX, Row2, Wide, High }, // Bot
            { RightX, Row0, Wide, High }, // Top+Mid
            { RightX, Row1, Wide, High }, // Top+Bot
            { RightX, Row2, Wide, High }, // Mid+Bot
            { RightX, Row3, Wide, High }, // All
            { LeftX, Row3, Wide, High }, // Aux
        };
    case ctQZKelvaneII:
        return {
            { LeftX, Row0, Wide, High }, // Top
            { LeftX, Row1, Wide, High }, // Bot
            { RightX, BetweenRows01, Wide, High }, // Both
            { LeftX, Row3, Wide, High }, // Phase
            { RightX, Row3, Wide, High }, // Aux
        };
    case ctOrriselStack2:
        return {
            { LeftX, Row0, Wide, High }, // Top
            { LeftX, Row1, Wide, High }, // Bot
            { RightX, BetweenRows01, Wide, High }, // Both
        };
    case ctDualVerticals:
        return {
            { 170, 60, 150, 80 }, // East
            { 10, 60, 150, 80 }, // West
            { 10, 170, 310, 80 }, // Broadside
        };
    default:
        return {};
    }
}

} // namespace

// The callback captures this, so every looks change in ControllerPanels calls back into these
// widgets.
ControllerPanelWidgets::ControllerPanelWidgets(
    ControllerPanels &panels, const Boxes &boxes, const Station &station)
    : m_panels(panels)
    , m_boxes(boxes)
    , m_station(station)
{
    m_panels.setLooksChanged([this](int type) { paint(type); });
}

void ControllerPanelWidgets::ensureMade(int panelType)
{
    if (m_made.at(panelType))
        return;
    // Flagged before create so that the paint which follows is not skipped by its made check.
    m_made[panelType] = true;
    create(panelType);
    paint(panelType);
}

void ControllerPanelWidgets::aboutToShow(const QGroupBox *box)
{
    for (int type = ctVadaruVuva; type <= ctDualVerticals; ++type)
        if (m_boxes[type] == box)
            ensureMade(type);
}

void ControllerPanelWidgets::create(int panelType)
{
    QGroupBox *box = m_boxes[panelType];
    // The scale is read once here, so controls already made keep their size.
    const int percent = m_station.ScalePercent;
    const auto place = [percent](QWidget *widget, const DesignRect &rect) {
        PlaceScaled(widget, rect.left, rect.top, rect.width, rect.height, percent);
    };
    const TPanelLooks &looks = m_panels.looks(panelType);
    const std::vector<DesignRect> places = buttonPlaces(panelType);
    for (int index = 0; index < static_cast<int>(looks.Buttons.size()); ++index) {
        const TPanelButton &look = looks.Buttons[index];
        auto *button = new PanelButton(look.Caption, box);
        button->setObjectName(look.Name);
        // places.at throws std::out_of_range if the looks list more buttons than buttonPlaces
        // gives for this type.
        place(button, places.at(index));
        // The box is the connection's context, so the handler goes with the box; each press
        // reaches ControllerPanels only through Guarded.
        QObject::connect(button, &PanelButton::clicked, box,
            [this, panelType, index] { Guarded([&] { m_panels.Press(panelType, index); }); });
        m_buttons[panelType].push_back(button);
    }
    if (looks.HasTxLamp) {
        m_txLamps[panelType] = new Lamp(QStringLiteral("TX"), box);
        // Only the Kelvane II lamp gets its own object name; every other panel with a lamp shares
        // one.
        m_txLamps[panelType]->setObjectName(
            panelType == ctQZKelvaneII ? QStringLiteral("TQ2TxLed") : QStringLiteral("TQ3TxLed"));
        place(m_txLamps[panelType], TxLampPlace);
    }
}

void ControllerPanelWidgets::paint(int panelType)
{
    // A looks change on an unbuilt panel is dropped here, and ensureMade paints the current looks
    // once the panel is built.
    if (!m_made.at(panelType))
        return;
    const TPanelLooks &looks = m_panels.looks(panelType);
    const auto &buttons = m_buttons[panelType];
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        // The width is read at each paint, so paintAll restyles every built panel after a width
        // change.
        StyleButton(buttons[index], looks.Buttons[index].Look, m_station.AppWidth);
        buttons[index]->setTag(looks.Buttons[index].Tag);
    }
    if (Lamp *lamp = m_txLamps[panelType])
        lamp->setColor(looks.TxLamp.value_or(ColorWindow));
}

void ControllerPanelWidgets::paintAll()
{
    for (int type = ctVadaruVuva; type <= ctDualVerticals; ++type)
        paint(type);
}

PanelButton *ControllerPanelWidgets::button(int panelType, int index)
{
    ensureMade(panelType);
    const auto &buttons = m_buttons.at(panelType);
    // Building the panel first means any valid index gets a real button; any other index gives
    // nullptr.
    return index >= 0 && index < static_cast<int>(buttons.size()) ? buttons[index] : nullptr;
}
