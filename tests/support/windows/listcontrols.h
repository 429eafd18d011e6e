#pragma once

// Drives list boxes and their up-downs as an operator would, with the mouse.

#include <QListWidget>
#include <QTest>

#include <functional>

// Where the operator's finger lands on a row, scrolled into view first.
inline QPoint RowCentre(QListWidget *list, int row)
{
    QListWidgetItem *item = list->item(row);
    if (!item)
        qFatal("no row %d in %s", row, qPrintable(list->objectName()));
    list->scrollToItem(item);
    return list->visualItemRect(item).center();
}

inline void ClickRow(QListWidget *list, int row)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, RowCentre(list, row));
}

// Presses a row, runs meanwhile (the window's ticks, a device's replies) while the finger stays
// down, then lifts it on the same spot.
inline void HoldRow(QListWidget *list, int row, const std::function<void()> &meanwhile)
{
    const QPoint at = RowCentre(list, row);
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, at);
    meanwhile();
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
}

inline QStringList Entries(const QListWidget *list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts.append(list->item(row)->text());
    return texts;
}

inline QString CurrentText(const QListWidget *list)
{
    const QListWidgetItem *item = list->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

// The four window widths and the scale each gives.
inline void AddWindowWidths()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("scale");
    QTest::newRow("600") << 600 << 58;
    QTest::newRow("800") << 800 << 78;
    QTest::newRow("1024") << 1024 << 100;
    QTest::newRow("1280") << 1280 << 125;
}
