/*
 * Walks the widget tree from the window down. Each parent's named, visible children are checked
 * against the parent's bounds, its group box title and each other, and each child's caption and
 * list items are checked against its own size. Problems collect as text lines in one list, and the
 * walk goes on after the first problem.
 */
#include "layoutcheck.h"

#include "widgets/panelbutton.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QWidget>

namespace {

// Room a caption leaves to the frame of its control.
constexpr int CaptionMargin = 2;

// Widgets with an empty name or a "qt_" name are skipped. Visibility is judged relative to the
// window, so a widget under a hidden ancestor is skipped even if the window is not shown.
bool IsChecked(const QWidget *widget, const QWidget *window)
{
    const QString name = widget->objectName();
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_")) && widget->isVisibleTo(window);
}

// Only direct children are taken here, and recursion descends only into widgets that pass, so a
// named widget under an unnamed parent is never checked.
QList<QWidget *> CheckedChildren(const QWidget *parent, const QWidget *window)
{
    QList<QWidget *> children;
    for (QWidget *child : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (IsChecked(child, window))
            children.append(child);
    return children;
}

QFont CaptionFont(const QWidget *widget)
{
    // A PanelButton draws its caption at its own pixel height and weight. The height is clamped to
    // at least 1 because setPixelSize needs a positive size.
    if (const auto *panel = qobject_cast<const PanelButton *>(widget)) {
        QFont font = panel->font();
        font.setPixelSize(qMax(1, panel->captionPixelHeight()));
        font.setBold(panel->captionBold());
        return font;
    }
    return widget->font();
}

QString Caption(const QWidget *widget)
{
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (const auto *group = qobject_cast<const QGroupBox *>(widget))
        return group->title();
    return {};
}

void CheckCaption(const QWidget *widget, QStringList &problems)
{
    const QString caption = Caption(widget);
    if (caption.isEmpty())
        return;
    const QFontMetrics metrics(CaptionFont(widget));
    // A group box title must fit in half the box: a box 40 px tall allows a caption up to 20 px
    // tall.
    const int height
        = qobject_cast<const QGroupBox *>(widget) ? widget->height() / 2 : widget->height();
    // With a 60 px wide control, a caption 57 px wide fails because 57 + 2 + 2 = 61 > 60.
    if (metrics.horizontalAdvance(caption) + 2 * CaptionMargin > widget->width()
        || metrics.height() > height)
        problems.append(QStringLiteral("caption of %1 does not fit").arg(widget->objectName()));
}

// Every item of a list reads whole beside the list's scroll bar.
void CheckListItems(const QWidget *widget, QStringList &problems)
{
    const auto *list = qobject_cast<const QListWidget *>(widget);
    if (!list)
        return;
    const QFontMetrics metrics(list->font());
    // The viewport's width leaves out the frame and the scroll bar.
    const int room = list->viewport()->width() - 2 * CaptionMargin;
    for (int row = 0; row < list->count(); ++row)
        if (metrics.horizontalAdvance(list->item(row)->text()) > room)
            problems.append(QStringLiteral("item %1 of %2 does not fit")
                                .arg(list->item(row)->text(), list->objectName()));
}

void CheckChildren(const QWidget *parent, const QWidget *window, QStringList &problems)
{
    const QList<QWidget *> children = CheckedChildren(parent, window);
    // Child geometry is in the parent's coordinates, so the parent's own rectangle starts at 0,0.
    const QRect inside(QPoint(0, 0), parent->size());
    const auto *group = qobject_cast<const QGroupBox *>(parent);
    // The title is taken as one line of the group's font; a group without a title has no band to
    // cover.
    const int titleBottom
        = group && !group->title().isEmpty() ? QFontMetrics(group->font()).height() : 0;
    for (int i = 0; i < children.size(); ++i) {
        const QWidget *child = children[i];
        if (!inside.contains(child->geometry()))
            problems.append(QStringLiteral("%1 is cut off by %2")
                                .arg(child->objectName(), parent->objectName()));
        if (child->y() < titleBottom)
            problems.append(QStringLiteral("%1 covers the title of %2")
                                .arg(child->objectName(), parent->objectName()));
        // j starts after i, so each overlapping pair is reported once.
        for (int j = i + 1; j < children.size(); ++j)
            if (child->geometry().intersects(children[j]->geometry()))
                problems.append(QStringLiteral("%1 overlaps %2")
                                    .arg(child->objectName(), children[j]->objectName()));
        CheckCaption(child, problems);
        CheckListItems(child, problems);
        CheckChildren(child, window, problems);
    }
}

} // namespace

QStringList LayoutProblems(QWidget *window)
{
    QStringList problems;
    CheckChildren(window, window, problems);
    return problems;
}
