#pragma once

// Drives list boxes and their up-downs as an operator would, with the mouse.

#include <QListWidget>
#include <QTest>

inline void ClickRow(QListWidget *list, int row)
{
    QListWidgetItem *item = list->item(row);
    if (!item)
        qFatal("no row %d in %s", row, qPrintable(list->objectName()));
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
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
