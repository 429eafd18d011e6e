#pragma once

// The program's style: Fusion, whose group-box frame is drawn here with a few fills instead of
// from the image Fusion scales for it. That image is the only one the main window would read,
// and reading it loads every image-format plug-in and starts a pool of scaling threads before
// the station can show.

#include <QProxyStyle>

class GroupFrameStyle : public QProxyStyle
{
public:
    GroupFrameStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget = nullptr) const override;
};
