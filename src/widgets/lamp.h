#pragma once

// A lamp: a small plain panel whose colour shows a state, with an optional caption.

#include "widgets/framepacer.h"
#include "widgets/lookcache.h"

#include <QLabel>
#include <QPixmap>

#include <cstdint>

// Everything that decides a lamp's pixels.
struct TLampLook
{
    QSize size;
    qreal ratio = 1;
    uint32_t color = 0;
    QString caption;
    QFont font;
    qint64 palette = 0;
    bool enabled = true;
    int alignment = 0;
    int frameStyle = 0;
    int lineWidth = 0;
    bool operator==(const TLampLook &) const = default;
};

class Lamp : public QLabel
{
    Q_OBJECT
public:
    explicit Lamp(const QString &caption = QString(), QWidget *parent = nullptr);

    // Colour as $BBGGRR; repaints only when it changes.
    void setColor(uint32_t bbggrr);
    uint32_t color() const { return m_color; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TLampLook currentLook() const;
    QPixmap drawLook(qreal ratio);

    uint32_t m_color = 0x808080;
    LookCache<TLampLook> m_drawn;
    ShownLook<TLampLook> m_shown;
};
