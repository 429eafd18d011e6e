#include "widgets/panelbutton.h"

#include "widgets/colors.h"
#include "widgets/framepacer.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPixmapCache>

PanelButton::PanelButton(const QString &caption, QWidget *parent)
    : QAbstractButton(parent)
{
    setText(caption);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    // Pressed and released change the shading, so both repaint.
    connect(this, &QAbstractButton::pressed, this, qOverload<>(&QWidget::update));
    connect(this, &QAbstractButton::released, this, qOverload<>(&QWidget::update));
}

void PanelButton::restyle()
{
    FramePacer::requestRepaint(this);
}

void PanelButton::setGradient(const TGradient &gradient)
{
    if (gradient == m_gradient)
        return;
    m_gradient = gradient;
    restyle();
}

void PanelButton::setCaptionPixelHeight(int pixels)
{
    if (pixels == m_captionPixels)
        return;
    m_captionPixels = pixels;
    restyle();
}

void PanelButton::setCaptionBold(bool bold)
{
    if (bold == m_captionBold)
        return;
    m_captionBold = bold;
    restyle();
}

void PanelButton::setRadius(int radius)
{
    if (radius == m_radius)
        return;
    m_radius = radius;
    restyle();
}

void PanelButton::setBorderWidth(int width)
{
    if (width == m_borderWidth)
        return;
    m_borderWidth = width;
    restyle();
}

void PanelButton::setTextColor(const QColor &color)
{
    if (color == m_textColor)
        return;
    m_textColor = color;
    restyle();
}

QSize PanelButton::sizeHint() const
{
    return { 80, 40 };
}

// A button is drawn once per look and size, then copied: most buttons take only a few looks,
// and laying out the caption and filling the rounded outline cost far more than the copy.
void PanelButton::paintEvent(QPaintEvent *)
{
    const qreal ratio = devicePixelRatioF();
    const QString key = lookKey(ratio);
    QPixmap look;
    if (!QPixmapCache::find(key, &look)) {
        look = QPixmap(size() * ratio);
        look.setDevicePixelRatio(ratio);
        look.fill(Qt::transparent);
        QPainter painter(&look);
        paintLook(painter);
        painter.end();
        QPixmapCache::insert(key, look);
    }
    QPainter(this).drawPixmap(0, 0, look);
}

QString PanelButton::lookKey(qreal ratio) const
{
    return QStringLiteral("PanelButton %1x%2@%3 %4 %5 %6 %7 %8 %9 %10 %11 %12 %13")
        .arg(width())
        .arg(height())
        .arg(ratio)
        .arg(m_gradient.Color1)
        .arg(m_gradient.Color2)
        .arg(m_captionPixels)
        .arg(m_captionBold)
        .arg(m_radius)
        .arg(m_borderWidth)
        .arg(m_textColor.rgba())
        .arg(int(isDown()) + 2 * int(isEnabled()))
        .arg(font().key(), text());
}

void PanelButton::paintLook(QPainter &painter) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor edge = ToQColor(m_gradient.Color2);
    const QColor middle = ToQColor(m_gradient.Color1);
    QLinearGradient shade(0, 0, 0, height());
    shade.setColorAt(0.0, isDown() ? edge.darker(115) : edge);
    shade.setColorAt(0.35, isDown() ? middle.darker(115) : middle);
    shade.setColorAt(1.0, isDown() ? edge.darker(115) : edge);

    const qreal inset = m_borderWidth / 2.0;
    const QRectF frame = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    QPainterPath outline;
    outline.addRoundedRect(frame, m_radius, m_radius);
    painter.fillPath(outline, shade);
    if (m_borderWidth > 0) {
        painter.setPen(QPen(edge.darker(160), m_borderWidth));
        painter.drawPath(outline);
    }

    if (!text().isEmpty()) {
        QFont captionFont = font();
        captionFont.setPixelSize(qMax(1, m_captionPixels));
        captionFont.setBold(m_captionBold);
        painter.setFont(captionFont);
        painter.setPen(isEnabled() ? m_textColor : QColor(Qt::darkGray));
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, text());
    }
}
