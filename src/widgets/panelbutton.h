#pragma once

// The touch button of every window: a rounded panel shaded from Color2 at its top and bottom
// edges to Color1 at 35 % of its height, with its caption centred.
//
// On a parent that fills its own background the button paints its corners too, with the pixels
// the parent draws there, and so claims its whole rectangle: a change of look then repaints the
// button alone, not the group box and window behind it.

#include "station/looks.h"
#include "widgets/framepacer.h"
#include "widgets/lookcache.h"

#include <QAbstractButton>
#include <QPixmap>

#include <cstddef>

// The button's style: what its setters decide of its pixels. A restyle compares it whole with
// the style on the screen.
struct TButtonStyle
{
    TGradient gradient = GradientGrey;
    int captionPixels = 12;
    bool captionBold = false;
    int radius = 5;
    int borderWidth = 1;
    bool operator==(const TButtonStyle &) const = default;
};

// Everything that decides a button's pixels: its style and what the widget itself holds. A
// paint compares it whole with the looks kept.
struct TPaintedLook
{
    QSize size;
    qreal ratio = 1;
    TButtonStyle style;
    bool down = false;
    bool enabled = true;
    QFont font;
    QString caption;
    qint64 backdrop = 0;
    bool operator==(const TPaintedLook &) const = default;
};

class PanelButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit PanelButton(const QString &caption = QString(), QWidget *parent = nullptr);

    void setGradient(const TGradient &gradient);
    TGradient gradient() const { return m_style.gradient; }

    // The value the button stands for (band, antenna, radio, width...).
    void setTag(int tag) { m_tag = tag; }
    int tag() const { return m_tag; }

    void setCaptionPixelHeight(int pixels);
    int captionPixelHeight() const { return m_style.captionPixels; }
    void setCaptionBold(bool bold);
    bool captionBold() const { return m_style.captionBold; }
    void setRadius(int radius);
    int radius() const { return m_style.radius; }
    void setBorderWidth(int width);
    int borderWidth() const { return m_style.borderWidth; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    template <typename Field> void restyle(Field TButtonStyle::*field, const Field &value);
    void watchParent();
    void forgetBackdrop();
    const QPixmap &backdrop();
    TPaintedLook currentLook(qint64 backdropKey) const;

    TButtonStyle m_style;
    int m_tag = 0;
    // Until its first paint the window paints the parent under the button.
    bool m_paintedOnce = false;
    // A band or radio button cycles through four looks as the radios report (grey, chosen,
    // Auto's green, another radio's red). Each kept look is a picture of the button: at most
    // 4 x 61 KB for the largest button at the largest width.
    static constexpr std::size_t KeptLooks = 4;
    LookCache<TPaintedLook, KeptLooks> m_drawn;
    QPixmap m_backdrop;
    ShownLook<TPaintedLook> m_shown;
};
