#include "widgets/groupframestyle.h"

#include <QGroupBox>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

#include <utility>

namespace {

// Fusion leaves this much room above the caption's line before the frame.
constexpr int FrameTopMargin = 3;

const QColor Outline(117, 117, 117, 50);
const QColor InnerEdge(0, 0, 0, 7);
const QColor CornerTip(39, 39, 39, 13);
const QColor CornerInside(90, 90, 90, 31);

// The raster painter spreads a blend of many rows over a pool of threads, which it starts on first
// use; a frame's side is blended in shorter runs, which a single thread paints sooner.
constexpr int RowsPerBlend = 64;

void BlendLine(QPainter &painter, const QPoint &from, const QPoint &to, const QColor &color)
{
    for (int top = from.y(); top <= to.y(); top += RowsPerBlend)
        painter.fillRect(
            QRect(QPoint(from.x(), top), QPoint(to.x(), qMin(to.y(), top + RowsPerBlend - 1))),
            color);
}

// A one-pixel outline with cut corners and a faint edge inside it, as Fusion's frame image has;
// the first column and row of that image are empty. The image's shade inside, too faint to see,
// is left out.
void DrawFrame(QPainter &painter, const QRect &frame)
{
    const QRect outline = frame.adjusted(1, 1, 0, 0);
    if (outline.width() < 4 || outline.height() < 4)
        return;
    const int left = outline.left();
    const int top = outline.top();
    const int right = outline.right();
    const int bottom = outline.bottom();
    BlendLine(painter, { left + 2, top + 1 }, { right - 2, top + 1 }, InnerEdge);
    BlendLine(painter, { left + 2, bottom - 1 }, { right - 2, bottom - 1 }, InnerEdge);
    BlendLine(painter, { left + 1, top + 2 }, { left + 1, bottom - 2 }, InnerEdge);
    BlendLine(painter, { right - 1, top + 2 }, { right - 1, bottom - 2 }, InnerEdge);
    BlendLine(painter, { left + 1, top }, { right - 1, top }, Outline);
    BlendLine(painter, { left + 1, bottom }, { right - 1, bottom }, Outline);
    BlendLine(painter, { left, top + 1 }, { left, bottom - 1 }, Outline);
    BlendLine(painter, { right, top + 1 }, { right, bottom - 1 }, Outline);
    for (const auto &[tip, inside] : { std::pair { outline.topLeft(), QPoint(1, 1) },
             std::pair { outline.topRight(), QPoint(-1, 1) },
             std::pair { outline.bottomLeft(), QPoint(1, -1) },
             std::pair { outline.bottomRight(), QPoint(-1, -1) } }) {
        BlendLine(painter, tip, tip, CornerTip);
        BlendLine(painter, tip + inside, tip + inside, CornerInside);
    }
}

} // namespace

GroupFrameStyle::GroupFrameStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{ }

void GroupFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
    QPainter *painter, const QWidget *widget) const
{
    if (element != PE_FrameGroupBox) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // The frame's rectangle is the whole group; the caption's line is left out of it here.
    const auto *group = qobject_cast<const QGroupBox *>(widget);
    const bool bare = group && !group->isCheckable() && group->title().isEmpty();
    const int captionRoom = bare ? 0
                                 : qMax(pixelMetric(PM_ExclusiveIndicatorHeight, option, widget),
                                     option->fontMetrics.height());
    DrawFrame(*painter, option->rect.adjusted(0, captionRoom + FrameTopMargin, 0, 0));
}
