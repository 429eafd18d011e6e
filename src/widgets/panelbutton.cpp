#include "widgets/panelbutton.h"

#include "widgets/colors.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

QFont CaptionFont(const TPaintedLook &look)
{
    QFont caption = look.font;
    caption.setPixelSize(qMax(1, look.style.captionPixels));
    caption.setBold(look.style.captionBold);
    return caption;
}

void PaintLook(QPainter &painter, const TPaintedLook &look)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const TButtonStyle &style = look.style;
    const QColor edge = ToQColor(style.gradient.Color2);
    const QColor middle = ToQColor(style.gradient.Color1);
    QLinearGradient shade(0, 0, 0, look.size.height());
    shade.setColorAt(0.0, look.down ? edge.darker(115) : edge);
    shade.setColorAt(0.35, look.down ? middle.darker(115) : middle);
    shade.setColorAt(1.0, look.down ? edge.darker(115) : edge);

    const qreal inset = style.borderWidth / 2.0;
    const QRectF frame = QRectF(QPointF(), look.size).adjusted(inset, inset, -inset, -inset);
    QPainterPath outline;
    outline.addRoundedRect(frame, style.radius, style.radius);
    painter.fillPath(outline, shade);
    if (style.borderWidth > 0) {
        painter.setPen(QPen(edge.darker(160), style.borderWidth));
        painter.drawPath(outline);
    }

    if (!look.caption.isEmpty()) {
        painter.setFont(CaptionFont(look));
        painter.setPen(look.enabled ? Qt::black : Qt::darkGray);
        painter.drawText(
            QRect(QPoint(), look.size), Qt::AlignCenter | Qt::TextWordWrap, look.caption);
    }
}

// Over the parent's pixels, as the window draws the first look, so both come out the same; over
// a parent that does not fill its background, on a clear sheet that is laid over whatever is
// there.
QPixmap DrawLook(const TPaintedLook &look, const QPixmap &behind)
{
    QPixmap drawing = behind;
    if (drawing.isNull()) {
        drawing = QPixmap(look.size * look.ratio);
        drawing.setDevicePixelRatio(look.ratio);
        drawing.fill(Qt::transparent);
    }
    QPainter painter(&drawing);
    PaintLook(painter, look);
    return drawing;
}

bool ParentFills(const QWidget &button)
{
    const QWidget *parent = button.parentWidget();
    return parent && parent->autoFillBackground();
}

} // namespace

PanelButton::PanelButton(const QString &caption, QWidget *parent)
    : QAbstractButton(parent)
{
    setText(caption);
    setFocusPolicy(Qt::NoFocus);
    watchParent();
}

// The style repaints at the pace of the frames; the caption, font, size and state repaint
// through the widget's own update.
template <typename Field> void PanelButton::restyle(Field TButtonStyle::*field, const Field &value)
{
    if (m_style.*field == value)
        return;
    m_style.*field = value;
    m_shown.restyled(this, [this](const TPaintedLook &shown) { return shown.style == m_style; });
}

void PanelButton::setGradient(const TGradient &gradient)
{
    restyle(&TButtonStyle::gradient, gradient);
}

void PanelButton::setCaptionPixelHeight(int pixels)
{
    restyle(&TButtonStyle::captionPixels, pixels);
}

void PanelButton::setCaptionBold(bool bold)
{
    restyle(&TButtonStyle::captionBold, bold);
}

void PanelButton::setRadius(int radius)
{
    restyle(&TButtonStyle::radius, radius);
}

void PanelButton::setBorderWidth(int width)
{
    restyle(&TButtonStyle::borderWidth, width);
}

QSize PanelButton::sizeHint() const
{
    return { 80, 40 };
}

// A button is drawn once per look and copied at later paints: laying out the caption and
// filling the rounded outline cost far more than the copy. A button keeps its last few looks,
// so one that cycles through them as devices report draws none of them again.
//
// At its first paint, as in the first frame of every window, the window has painted the parent
// under the button. Over a parent that fills its background, that first look is laid straight
// over those pixels; from then on the button is opaque there, and the parent is rendered for
// the button only when it paints alone.
void PanelButton::paintEvent(QPaintEvent *event)
{
    const bool parentFills = ParentFills(*this);
    QPainter painter(this);
    TPaintedLook look;
    if (!m_paintedOnce && parentFills) {
        look = currentLook(0);
        PaintLook(painter, look);
    } else {
        const QPixmap &behind = parentFills ? backdrop() : QPixmap();
        look = currentLook(behind.cacheKey());
        painter.drawPixmap(0, 0, m_drawn.picture(look, [&] { return DrawLook(look, behind); }));
    }
    m_paintedOnce = true;
    setAttribute(Qt::WA_OpaquePaintEvent, parentFills);
    m_shown.painted(*this, *event, look);
}

bool PanelButton::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::ParentAboutToChange:
        if (QWidget *parent = parentWidget())
            parent->removeEventFilter(this);
        break;
    case QEvent::ParentChange:
        watchParent();
        break;
    case QEvent::Move:
    case QEvent::Resize:
        forgetBackdrop();
        break;
    default:
        break;
    }
    return QAbstractButton::event(event);
}

// Whatever the parent paints anew under the button may differ from the pixels kept.
bool PanelButton::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Paint
        && static_cast<QPaintEvent *>(event)->region().intersects(geometry()))
        forgetBackdrop();
    return false;
}

void PanelButton::watchParent()
{
    if (QWidget *parent = parentWidget())
        parent->installEventFilter(this);
    forgetBackdrop();
}

void PanelButton::forgetBackdrop()
{
    m_backdrop = QPixmap();
}

// The parent alone, without its other children, as it paints under the button.
const QPixmap &PanelButton::backdrop()
{
    if (m_backdrop.isNull()) {
        QWidget *parent = parentWidget();
        const qreal ratio = devicePixelRatioF();
        // Opaque, as the parent fills all of it: later paints copy a look instead of blending it.
        QPixmap behind(size() * ratio);
        behind.setDevicePixelRatio(ratio);
        behind.fill(parent->palette().color(parent->backgroundRole()));
        parent->render(&behind, QPoint(), QRegion(geometry()), QWidget::DrawWindowBackground);
        m_backdrop = behind;
    }
    return m_backdrop;
}

TPaintedLook PanelButton::currentLook(qint64 backdropKey) const
{
    return { size(), devicePixelRatioF(), m_style, isDown(), isEnabled(), font(), text(),
        backdropKey };
}
