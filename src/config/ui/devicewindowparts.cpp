/*
 * Shared builders for the device configuration windows: the dialog frame and cream text, a 100 ms
 * timer, the unit box laid out inside a design rectangle, and a reply memo redrawn from a ReplyLog
 * by comparing revision counters.
 */
#include "config/ui/devicewindowparts.h"

#include "config/replylog.h"
#include "widgets/colors.h"
#include "widgets/designwindow.h"
#include "widgets/lamp.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int TickMs = 100;
constexpr int Inset = 10;
constexpr int CaptionHeight = 26;
constexpr int Gap = 6;
constexpr int LargestRow = 40;

} // namespace

void SetDeviceWindowLooks(DesignWindow &window)
{
    // CustomizeWindowHint with only WindowTitleHint gives a title bar without the usual window
    // buttons.
    window.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    SetTextColour(&window, ColorCream);
}

QTimer *AddTickTimer(QObject *parent)
{
    auto *timer = new QTimer(parent);
    timer->setObjectName(QStringLiteral("Timer1"));
    // The timer is only configured here; the window starts it.
    timer->setInterval(TickMs);
    return timer;
}

UnitBox AddUnitBox(const DesignWindow &window, QWidget *parent, const QString &caption,
    const QString &lampCaption, const UnitBoxNames &names, const QRect &design)
{
    UnitBox box;
    box.group = AddGroup(window, parent, caption, names.group, design);
    const int inner = design.width() - 2 * Inset;
    // Two rows share the height left under the caption. For example, a box 120 high gives (120 -
    // 26 - 20) / 2 = 37, and a taller box stops at 40.
    const int rowHeight = std::min(LargestRow, (design.height() - CaptionHeight - 2 * Inset) / 2);
    const int rowTop = design.height() - Inset - rowHeight;
    box.lamp = AddLamp(
        window, box.group, lampCaption, names.lamp, { Inset, CaptionHeight, inner, rowHeight });
    // The unit field takes 9/20 of the inner width: an inner width of 200 gives 90, and the arrows
    // get 200 - 90 - 6 = 104.
    const int unitWidth = inner * 9 / 20;
    box.unit = AddLineEdit(window, box.group, names.unit, { Inset, rowTop, unitWidth, rowHeight });
    box.unit->setReadOnly(true);
    box.arrows = AddUpDown(window, box.group, names.upDown,
        { Inset + unitWidth + Gap, rowTop, inner - unitWidth - Gap, rowHeight }, Qt::Horizontal);
    return box;
}

void ShowReplyLog(QPlainTextEdit *memo, const ReplyLog &log, uint64_t &shownRevision)
{
    // The unsigned difference counts the lines added since the memo was last drawn; 0 means there
    // is nothing to do.
    const uint64_t added = log.revision() - shownRevision;
    if (added == 0)
        return;
    // More added lines than the log still holds means some were dropped unseen. For example, count
    // 50 with 60 added forces a full rebuild.
    if (added > uint64_t(log.count())) {
        memo->setPlainText(log.lines().join(QLatin1Char('\n')));
    } else {
        for (int line = log.count() - int(added); line < log.count(); ++line)
            memo->appendPlainText(log.line(line));
    }
    memo->verticalScrollBar()->setValue(memo->verticalScrollBar()->maximum());
    shownRevision = log.revision();
}
