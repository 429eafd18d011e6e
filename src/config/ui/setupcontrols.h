#pragma once

// The controls every configuration window builds, each at a design rectangle of its window.

#include "station/step.h"
#include "widgets/styling.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class ChoiceList;
class DesignWindow;
class Lamp;
class PanelButton;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QObject;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QToolButton;
class QWidget;

// The two buttons of an up-down: first is the upper (or left) one, second the lower (right).
struct ArrowPair
{
    QToolButton *first = nullptr;
    QToolButton *second = nullptr;
    Qt::Orientation orientation = Qt::Vertical;
};

// A list and the vertical up-down beside it.
struct SteppedList
{
    ChoiceList *list = nullptr;
    ArrowPair upDown;
};

QGroupBox *AddGroup(const DesignWindow &window, QWidget *parent, const QString &caption,
    const QString &name, const QRect &design);
QLabel *AddLabel(const DesignWindow &window, QWidget *parent, const QString &caption,
    const QString &name, const QRect &design);
ChoiceList *AddList(
    const DesignWindow &window, QWidget *parent, const QString &name, const QRect &design);
// A vertical up-down splits its rectangle top and bottom, a horizontal one left and right.
ArrowPair AddUpDown(const DesignWindow &window, QWidget *parent, const QString &name,
    const QRect &design, Qt::Orientation orientation);
// A list with its up-down: the list at listDesign, the arrows at upDownDesign.
SteppedList AddSteppedList(const DesignWindow &window, QWidget *parent, const QString &listName,
    const QString &upDownName, const QRect &listDesign, const QRect &upDownDesign);
PanelButton *AddPanelButton(const DesignWindow &window, QWidget *parent, const QString &caption,
    const QString &name, const QRect &design);
// A panel button already coloured in this gradient and sized for the window width.
PanelButton *AddPanelButton(const DesignWindow &window, QWidget *parent, const QString &caption,
    const QString &name, const QRect &design, TGradient gradient, int appWidth);
QPushButton *AddPushButton(const DesignWindow &window, QWidget *parent, const QString &caption,
    const QString &name, const QRect &design);
QSpinBox *AddSpinBox(
    const DesignWindow &window, QWidget *parent, const QString &name, const QRect &design);
// A one-line edit with its text centred.
QLineEdit *AddLineEdit(
    const DesignWindow &window, QWidget *parent, const QString &name, const QRect &design);
// A read-only log that keeps as many lines as a reply log holds.
QPlainTextEdit *AddMemo(
    const DesignWindow &window, QWidget *parent, const QString &name, const QRect &design);
Lamp *AddLamp(const DesignWindow &window, QWidget *parent, const QString &caption,
    const QString &name, const QRect &design);

// Calls onStep with the arrow's direction each time one of the pair is clicked: Up for the
// upper arrow of a vertical pair and for the right arrow of a horizontal one.
void OnStep(
    const ArrowPair &arrows, const QObject *context, const std::function<void(TStep)> &onStep);
// Steps the list each time one of its arrows is clicked, then calls chosen with the list's new
// selection.
void OnListStep(const ArrowPair &arrows, QListWidget *list, const QObject *context,
    const std::function<void(int)> &chosen);
// Calls chosen with the row the operator chooses on the list, or steps to with its arrows.
void OnListChoice(ChoiceList *list, const ArrowPair &arrows, const QObject *context,
    const std::function<void(int)> &chosen);

// A setup window's frame (a title bar without close or resize boxes), cream text and the
// font size for the width.
void StyleSetupWindow(DesignWindow &window, int appWidth);
// Window text in a $BBGGRR colour.
void SetTextColour(QWidget *control, uint32_t bbggrr);
// Steps the list as its up-down does; gives the new selection.
int StepList(QListWidget *list, TStep step);
