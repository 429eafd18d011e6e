/*
 * Helpers that create setup-window controls, name them, and position them from design coordinates
 * through the window's place. Every Add function builds its widget under the given parent and goes
 * through placed. Arrow pairs are two tool buttons. OnStep turns their clicks into TStep values,
 * OnListStep steps a list and reports its new row, and OnListChoice sends the list's own choice
 * signal to that same callback.
 */
#include "config/ui/setupcontrols.h"

#include "config/replylog.h"
#include "widgets/choicelist.h"
#include "widgets/colors.h"
#include "widgets/designwindow.h"
#include "widgets/lamp.h"
#include "widgets/panelbutton.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#include <limits>

namespace {

// The object name is set before placing, and the same pointer is returned so callers can chain.
template <typename Control>
Control *placed(
    const DesignWindow &window, Control *control, const QString &name, const QRect &design)
{
    control->setObjectName(name);
    window.place(control, design.x(), design.y(), design.width(), design.height());
    return control;
}

QToolButton *arrowButton(QWidget *parent, Qt::ArrowType arrow)
{
    auto *button = new QToolButton(parent);
    button->setArrowType(arrow);
    // Dark arrows, whatever text colour the window gives its labels.
    QPalette colours = button->palette();
    colours.setColor(QPalette::WindowText, Qt::black);
    colours.setColor(QPalette::ButtonText, Qt::black);
    button->setPalette(colours);
    return button;
}

// Arrows large enough to aim at on a touch screen.
void sizeArrow(QToolButton *button)
{
    // The icon is half the button's shorter side: a 28 by 40 arrow gets a 14 pixel icon. It reads
    // the size set by place, so it must run after placement.
    const int side = qMin(button->width(), button->height()) / 2;
    button->setIconSize({ side, side });
}

} // namespace

QGroupBox *AddGroup(const DesignWindow &window, QWidget *parent, const QString &caption,
    const QString &name, const QRect &design)
{
    return placed(window, new QGroupBox(caption, parent), name, design);
}

QLabel *AddLabel(const DesignWindow &window, QWidget *parent, const QString &caption,
    const QString &name, const QRect &design)
{
    return placed(window, new QLabel(caption, parent), name, design);
}

ChoiceList *AddList(
    const DesignWindow &window, QWidget *parent, const QString &name, const QRect &design)
{
    return placed(window, new ChoiceList(parent), name, design);
}

ArrowPair AddUpDown(const DesignWindow &window, QWidget *parent, const QString &name,
    const QRect &design, Qt::Orientation orientation)
{
    const bool vertical = orientation == Qt::Vertical;
    ArrowPair upDown { arrowButton(parent, vertical ? Qt::UpArrow : Qt::LeftArrow),
        arrowButton(parent, vertical ? Qt::DownArrow : Qt::RightArrow), orientation };
    if (vertical) {
        // An 84-high design gives a half of 42: the up arrow is 40 high at the top, and the down
        // arrow is 40 high starting 44 below the top, leaving a 4 pixel gap.
        const int half = design.height() / 2;
        placed(window, upDown.first, name + QStringLiteral("Up"),
            { design.x(), design.y(), design.width(), half - 2 });
        placed(window, upDown.second, name + QStringLiteral("Down"),
            { design.x(), design.y() + half + 2, design.width(), half - 2 });
    } else {
        // The horizontal pair splits the width the same way: the left arrow is half - 2 wide, and
        // the right arrow starts half + 2 from the left.
        const int half = design.width() / 2;
        placed(window, upDown.first, name + QStringLiteral("Left"),
            { design.x(), design.y(), half - 2, design.height() });
        placed(window, upDown.second, name + QStringLiteral("Right"),
            { design.x() + half + 2, design.y(), half - 2, design.height() });
    }
    sizeArrow(upDown.first);
    sizeArrow(upDown.second);
    return upDown;
}

SteppedList AddSteppedList(const DesignWindow &window, QWidget *parent, const QString &listName,
    const QString &upDownName, const QRect &listDesign, const QRect &upDownDesign)
{
    return { AddList(window, parent, listName, listDesign),
        AddUpDown(window, parent, upDownName, upDownDesign, Qt::Vertical) };
}

PanelButton *AddPanelButton(const DesignWindow &window, QWidget *parent, const QString &caption,
    const QString &name, const QRect &design)
{
    return placed(window, new PanelButton(caption, parent), name, design);
}

PanelButton *AddPanelButton(const DesignWindow &window, QWidget *parent, const QString &caption,
    const QString &name, const QRect &design, TGradient gradient, int appWidth)
{
    PanelButton *button = AddPanelButton(window, parent, caption, name, design);
    StyleButton(button, gradient, appWidth);
    return button;
}

QPushButton *AddPushButton(const DesignWindow &window, QWidget *parent, const QString &caption,
    const QString &name, const QRect &design)
{
    auto *button = placed(window, new QPushButton(caption, parent), name, design);
    // Without this, a dialog can make the focused push button its default, so Enter would press
    // it.
    button->setAutoDefault(false);
    return button;
}

QSpinBox *AddSpinBox(
    const DesignWindow &window, QWidget *parent, const QString &name, const QRect &design)
{
    auto *box = placed(window, new QSpinBox(parent), name, design);
    // The full int range with no built-in buttons leaves limits to the caller; stepping comes from
    // separate arrow pairs.
    box->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    return box;
}

QLineEdit *AddLineEdit(
    const DesignWindow &window, QWidget *parent, const QString &name, const QRect &design)
{
    auto *edit = placed(window, new QLineEdit(parent), name, design);
    edit->setAlignment(Qt::AlignCenter);
    return edit;
}

QPlainTextEdit *AddMemo(
    const DesignWindow &window, QWidget *parent, const QString &name, const QRect &design)
{
    auto *memo = placed(window, new QPlainTextEdit(parent), name, design);
    memo->setReadOnly(true);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The memo keeps at most the reply log's default capacity of lines; QPlainTextEdit drops the
    // oldest ones first.
    memo->setMaximumBlockCount(ReplyLog::DefaultCapacity);
    return memo;
}

Lamp *AddLamp(const DesignWindow &window, QWidget *parent, const QString &caption,
    const QString &name, const QRect &design)
{
    return placed(window, new Lamp(caption, parent), name, design);
}

void OnStep(
    const ArrowPair &arrows, const QObject *context, const std::function<void(TStep)> &onStep)
{
    // A horizontal pair reads left to right, so its second (right) arrow is the rising one.
    const bool vertical = arrows.orientation == Qt::Vertical;
    // A vertical pair maps up to Up and down to Down. A horizontal pair maps left to Down and
    // right to Up.
    const TStep first = vertical ? TStep::Up : TStep::Down;
    const TStep second = vertical ? TStep::Down : TStep::Up;
    QObject::connect(
        arrows.first, &QToolButton::clicked, context, [onStep, first] { onStep(first); });
    QObject::connect(
        arrows.second, &QToolButton::clicked, context, [onStep, second] { onStep(second); });
}

void OnListStep(const ArrowPair &arrows, QListWidget *list, const QObject *context,
    const std::function<void(int)> &chosen)
{
    // The list is stepped first, and its resulting current row is what chosen receives.
    OnStep(arrows, context, [list, chosen](TStep step) { chosen(StepList(list, step)); });
}

void StyleSetupWindow(DesignWindow &window, int appWidth)
{
    // A title bar with only the title hint set shows no close or minimise buttons, so closing goes
    // through the window's own Close control.
    window.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    SetTextColour(&window, ColorCream);
    StyleFont(&window, appWidth);
}

void OnListChoice(ChoiceList *list, const ArrowPair &arrows, const QObject *context,
    const std::function<void(int)> &chosen)
{
    // The list's chosen signal and its arrows share one callback, so a click and a step are
    // handled alike.
    QObject::connect(list, &ChoiceList::chosen, context, chosen);
    OnListStep(arrows, list, context, chosen);
}

void SetTextColour(QWidget *control, uint32_t bbggrr)
{
    QPalette colours = control->palette();
    colours.setColor(QPalette::WindowText, ToQColor(bbggrr));
    control->setPalette(colours);
}

int StepList(QListWidget *list, TStep step)
{
    // The row is read after ListBoxStep has moved the list.
    ListBoxStep(list, step);
    return list->currentRow();
}
