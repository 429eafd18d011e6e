#pragma once

// What an operator would see wrong in a window's layout: a visible control clipped by its
// parent, two visible siblings on top of each other, a caption wider than its control, or a
// label's text, as the label wraps it, cut by the label or running to its window's side.
// Empty when the layout is sound.

#include <QStringList>
#include <QTest>
#include <QWidget>

QStringList LayoutProblems(QWidget *window);

// Shows the window and fails the test with every layout problem it has.
inline void VerifyLayout(QWidget *window)
{
    window->show();
    const QStringList problems = LayoutProblems(window);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
}
