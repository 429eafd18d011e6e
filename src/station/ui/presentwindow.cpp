/*
 * Builds a fixed grid of captioned groups of lamps, four per device kind plus one for the loop,
 * and recolours them from the station's presence flags when asked. The constructor places each
 * group by row and column through addGroup and fills it through addLeds. ShowPresence then reads
 * flags 1 to 4 of each kind. The Close button and Escape both end the window with mrClose.
 */
#include "station/ui/presentwindow.h"

#include "station/dialogs.h"
#include "station/looks.h"
#include "station/station.h"
#include "widgets/lamp.h"

#include <QGroupBox>
#include <QPushButton>

namespace {
constexpr uint32_t ColorPresent = 0x90EE90;
constexpr uint32_t ColorLoopPresent = 0xB5E4FF;

// A group's corner is Margin plus column × ColumnPitch and row × RowPitch, so row 3, column 1 sits
// at (182, 236). The pitches leave 13-pixel gaps between columns and 7-pixel gaps between rows.
constexpr int GroupWidth = 161;
constexpr int GroupHeight = 69;
constexpr int ColumnPitch = 174;
constexpr int RowPitch = 76;
constexpr int Margin = 8;
} // namespace

TfmPresent::TfmPresent(Station &station, QWidget *parent)
    : DesignWindow(QStringLiteral("Devices Detected"), { 534, 319 }, 0x333333, 0, parent)
    , m_station(station)
{
    QPalette lightText = palette();
    lightText.setColor(QPalette::WindowText, Qt::white);
    setPalette(lightText);

    TQ2Leds = addLeds(QStringLiteral("TQ-2"), QStringLiteral("ledTQ2_"), 0, 0);
    TQ3Leds = addLeds(QStringLiteral("TQ-3"), QStringLiteral("ledTQ3_"), 0, 1);
    FourSquareLeds = addLeds(QStringLiteral("4-Square"), QStringLiteral("led4SQ_"), 0, 2);
    // The loop has a single lamp, placed where lamp 1 of a four-lamp group would be.
    ledSAL = new Lamp(QStringLiteral("1"), addGroup(QStringLiteral("Vadaru Vuva Loop"), 1, 0));
    ledSAL->setObjectName(QStringLiteral("ledSAL"));
    ledSAL->setGeometry(10, 30, 30, 25);
    LN8Leds = addLeds(QStringLiteral("LN-8"), QStringLiteral("ledLN8_"), 1, 1);
    KV8Leds = addLeds(QStringLiteral("KV-8"), QStringLiteral("ledKV8_"), 1, 2);
    HR8Leds = addLeds(QStringLiteral("HR-8"), QStringLiteral("ledHR8_"), 2, 0);
    TQ28Leds = addLeds(QStringLiteral("TQ-28"), QStringLiteral("ledTQ28_"), 2, 1);
    GFZ8Leds = addLeds(QStringLiteral("GFZ-8"), QStringLiteral("ledGFZ8_"), 2, 2);
    JW16Leds = addLeds(QStringLiteral("JW-16"), QStringLiteral("ledJW16_"), 3, 0);
    SwitchLeds = addLeds(QStringLiteral("Switches"), QStringLiteral("ledSW_"), 3, 1);

    btnClose = new QPushButton(QStringLiteral("Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    // The button takes the empty cell at row 3, column 2: x = 8 + 2 × 174 + 40 = 396, y = 8 + 3 ×
    // 76 + 20 = 256.
    btnClose->setGeometry(Margin + 2 * ColumnPitch + 40, Margin + 3 * RowPitch + 20, 81, 32);
    connect(btnClose, &QPushButton::clicked, this, &TfmPresent::reject);
}

QGroupBox *TfmPresent::addGroup(const QString &caption, int row, int column)
{
    auto *group = new QGroupBox(caption, this);
    group->setGeometry(
        Margin + column * ColumnPitch, Margin + row * RowPitch, GroupWidth, GroupHeight);
    return group;
}

TfmPresent::TPresentLeds TfmPresent::addLeds(
    const QString &caption, const QString &prefix, int row, int column)
{
    QGroupBox *group = addGroup(caption, row, column);
    TPresentLeds leds {};
    // Slot 0 stays null. Lamp i sits at x = 10 + (i − 1) × 37, so lamp 4 ends at 121 + 30 = 151,
    // inside the 161-wide group.
    for (int i = 1; i <= 4; ++i) {
        leds[i] = new Lamp(QString::number(i), group);
        leds[i]->setObjectName(prefix + QString::number(i));
        leds[i]->setGeometry(10 + (i - 1) * 37, 30, 30, 25);
    }
    return leds;
}

void TfmPresent::ShowGroup(std::span<const bool> present, const TPresentLeds &leds)
{
    // present must hold at least five flags, since indices 1 to 4 are read and index 0 never is.
    for (int i = 1; i <= 4; ++i)
        leds[i]->setColor(present[i] ? ColorPresent : ColorLampOff);
}

void TfmPresent::ShowPresence()
{
    ShowGroup(m_station.TQ2.Present, TQ2Leds);
    ShowGroup(m_station.TQ3.Present, TQ3Leds);
    ShowGroup(m_station.FourSquare.Present, FourSquareLeds);
    ShowGroup(m_station.HR8.Present, HR8Leds);
    ShowGroup(m_station.LN8.Present, LN8Leds);
    ShowGroup(m_station.KV8.Present, KV8Leds);
    ShowGroup(m_station.TQ28.Present, TQ28Leds);
    ShowGroup(m_station.GFZ8.Present, GFZ8Leds);
    ShowGroup(m_station.SwitchPresent, SwitchLeds);
    ShowGroup(m_station.JW16.Present, JW16Leds);
    ledSAL->setColor(m_station.LoopPresent ? ColorLoopPresent : ColorLampOff);
}

void TfmPresent::reject()
{
    done(mrClose);
}
