#pragma once

// Finds a window's controls by name; a missing control ends the test run at once.

#include <QAbstractButton>
#include <QTest>
#include <QWidget>

template <typename T = QAbstractButton> T *child(const QWidget &window, const QString &name)
{
    T *found = window.findChild<T *>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

inline void press(const QWidget &window, const QString &name)
{
    QTest::mouseClick(child(window, name), Qt::LeftButton);
}
