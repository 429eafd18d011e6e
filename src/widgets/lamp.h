#pragma once

// A lamp: a small plain panel whose colour shows a state, with an optional caption.

#include <QLabel>

#include <cstdint>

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
    uint32_t m_color = 0x808080;
};
