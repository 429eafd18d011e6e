#pragma once

// Counts the paint events of every widget it is installed on as an event filter.

#include <QEvent>
#include <QHash>
#include <QObject>

class PaintCounter : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints[watched];
        return false;
    }
    QHash<QObject *, int> paints;
};
