#pragma once

// The controls the setup windows share, built at a design rectangle of their window.

#include "widgets/styling.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <cstdint>

class DesignWindow;
class PanelButton;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;
class QToolButton;
class QWidget;

// The two buttons of an up-down: first is the upper (or left) one, second the lower (right).
struct ArrowPair
{
    QToolButton *first = nullptr;
    QToolButton *second = nullptr;
};

QGroupBox *AddGroup(const DesignWindow &window, QWidget *parent, const QString &caption,
    const QString &name, const QRect &design);
QLabel *AddLabel(const DesignWindow &window, QWidget *parent, const QString &caption,
    const QString &name, const QRect &design);
QListWidget *AddList(
    const DesignWindow &window, QWidget *parent, const QString &name, const QRect &design);
// A vertical up-down splits its rectangle top and bottom, a horizontal one left and right.
ArrowPair AddUpDown(const DesignWindow &window, QWidget *parent, const QString &name,
    const QRect &design, Qt::Orientation orientation);
PanelButton *AddPanelButton(const DesignWindow &window, QWidget *parent, const QString &caption,
    const QString &name, const QRect &design);
QPushButton *AddPushButton(const DesignWindow &window, QWidget *parent, const QString &caption,
    const QString &name, const QRect &design);
QSpinBox *AddSpinBox(
    const DesignWindow &window, QWidget *parent, const QString &name, const QRect &design);

// Window text in a $BBGGRR colour.
void SetTextColour(QWidget *control, uint32_t bbggrr);
// Shows these entries with this one selected (-1: none) without firing the list's signals;
// the entries are rebuilt only when they changed.
void ShowList(QListWidget *list, const QStringList &entries, int selected);
// Steps the list as its up-down does, without firing its signals; gives the new selection.
int StepList(QListWidget *list, TStepDirection direction);
