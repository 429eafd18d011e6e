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

void checkCaption(QWidget *control, QStringList &problems)
{
    if (const auto *panel = qobject_cast<const PanelButton *>(control)) {
        checkPanelCaption(panel, problems);
        return;
    }
    QString text;
    int margin = CaptionMargin;
    if (const auto *button = qobject_cast<QAbstractButton *>(control)) {
        text = button->text();
    } else if (const auto *group = qobject_cast<QGroupBox *>(control)) {
        // A group title fits when the style's own title rectangle lies inside the box.
        if (!GroupCaptionFits(group))
            problems.append(QStringLiteral("%1: caption \"%2\" does not fit its box")
                                .arg(nameOf(control), group->title()));
        return;
    } else if (const auto *label = qobject_cast<QLabel *>(control)) {
        if (label->wordWrap())
            return;
        text = label->text();
        margin = 0;
    }
    if (text.isEmpty())
        return;
    const int needed = control->fontMetrics().horizontalAdvance(text) + margin;
    if (needed > control->width())
        problems.append(QStringLiteral("%1: caption \"%2\" needs %3 px, has %4")
                            .arg(nameOf(control), text)
                            .arg(needed)
                            .arg(control->width()));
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
