#include "layoutcheck.h"

#include "widgets/panelbutton.h"
#include "widgets/styling.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

namespace {

// Room a caption needs beside its text: the frame and padding of a button or a group title.
constexpr int CaptionMargin = 8;
// The least room between a label's text and its window's sides.
constexpr int TextMargin = 4;

QString nameOf(const QWidget *widget)
{
    const QString name = widget->objectName();
    return name.isEmpty() ? QString::fromLatin1(widget->metaObject()->className()) : name;
}

// The controls laid out by the window itself, not the inner parts of a compound control.
QList<QWidget *> controlsIn(QWidget *parent)
{
    QList<QWidget *> controls;
    for (QWidget *child : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow() && !child->isHidden()
            && !child->objectName().startsWith(QLatin1String("qt_")))
            controls.append(child);
    return controls;
}

// A panel button wraps its caption at word breaks, so the caption fits when its wrapped lines
// do, inside the button's border.
void checkPanelCaption(const PanelButton *panel, QStringList &problems)
{
    QFont font = panel->font();
    font.setPixelSize(qMax(1, panel->captionPixelHeight()));
    font.setBold(panel->captionBold());
    const int border = CaptionMargin / 2;
    const QRect room = panel->rect().adjusted(border, 0, -border, 0);
    const QRect needed
        = QFontMetrics(font).boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, panel->text());
    if (!room.contains(needed))
        problems.append(QStringLiteral("%1: caption \"%2\" needs %3 x %4 px, has %5 x %6")
                            .arg(nameOf(panel), panel->text())
                            .arg(needed.width())
                            .arg(needed.height())
                            .arg(room.width())
                            .arg(room.height()));
}

// A label's text, wrapped as the label wraps it, must lie inside the label and keep clear of
// its window's sides: text that runs to the window's edge looks cut off.
void checkLabel(const QLabel *label, QStringList &problems)
{
    const QString text = label->text();
    if (text.isEmpty())
        return;
    const QRect room = label->contentsRect();
    const int flags
        = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QRect needed = label->fontMetrics().boundingRect(room, flags, text);
    if (!room.contains(needed)) {
        problems.append(QStringLiteral("%1: text \"%2\" needs %3 x %4 px, has %5 x %6")
                            .arg(nameOf(label), text)
                            .arg(needed.width())
                            .arg(needed.height())
                            .arg(room.width())
                            .arg(room.height()));
        return;
    }
    const QWidget *window = label->window();
    const QRect shown(label->mapTo(window, needed.topLeft()), needed.size());
    if (!window->rect().adjusted(TextMargin, 0, -TextMargin, 0).contains(shown))
        problems.append(QStringLiteral("%1: text \"%2\" reaches the side of its window")
                            .arg(nameOf(label), text));
}

void checkCaption(QWidget *control, QStringList &problems)
{
    if (const auto *panel = qobject_cast<const PanelButton *>(control)) {
        checkPanelCaption(panel, problems);
    } else if (const auto *button = qobject_cast<QAbstractButton *>(control)) {
        const int needed = button->fontMetrics().horizontalAdvance(button->text()) + CaptionMargin;
        if (!button->text().isEmpty() && needed > button->width())
            problems.append(QStringLiteral("%1: caption \"%2\" needs %3 px, has %4")
                                .arg(nameOf(button), button->text())
                                .arg(needed)
                                .arg(button->width()));
    } else if (const auto *group = qobject_cast<QGroupBox *>(control)) {
        // A group title fits when the style's own title rectangle lies inside the box.
        if (!GroupCaptionFits(group))
            problems.append(QStringLiteral("%1: caption \"%2\" does not fit its box")
                                .arg(nameOf(control), group->title()));
    } else if (const auto *label = qobject_cast<QLabel *>(control)) {
        checkLabel(label, problems);
    }
}

void checkChildren(QWidget *parent, QStringList &problems)
{
    const QList<QWidget *> controls = controlsIn(parent);
    const QRect inside = parent->rect();
    for (int i = 0; i < controls.size(); ++i) {
        QWidget *control = controls[i];
        if (!inside.contains(control->geometry()))
            problems.append(
                QStringLiteral("%1 is clipped by %2").arg(nameOf(control), nameOf(parent)));
        for (int j = i + 1; j < controls.size(); ++j)
            if (control->geometry().intersects(controls[j]->geometry()))
                problems.append(
                    QStringLiteral("%1 overlaps %2").arg(nameOf(control), nameOf(controls[j])));
        checkCaption(control, problems);
        if (qobject_cast<QGroupBox *>(control))
            checkChildren(control, problems);
    }
}

} // namespace

QStringList LayoutProblems(QWidget *window)
{
    QStringList problems;
    checkChildren(window, problems);
    return problems;
}
