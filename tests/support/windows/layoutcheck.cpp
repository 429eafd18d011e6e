#include "layoutcheck.h"

#include "widgets/panelbutton.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

namespace {

// Room a caption needs beside its text: the frame and padding of a button or a group title.
constexpr int CaptionMargin = 8;
constexpr int GroupTitleMargin = 16;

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

int textWidth(const QWidget *widget, const QString &text)
{
    if (const auto *panel = qobject_cast<const PanelButton *>(widget)) {
        QFont font = panel->font();
        font.setPixelSize(qMax(1, panel->captionPixelHeight()));
        font.setBold(panel->captionBold());
        return QFontMetrics(font).horizontalAdvance(text);
    }
    return widget->fontMetrics().horizontalAdvance(text);
}

void checkCaption(QWidget *control, QStringList &problems)
{
    QString text;
    int margin = CaptionMargin;
    if (const auto *button = qobject_cast<QAbstractButton *>(control)) {
        text = button->text();
    } else if (const auto *group = qobject_cast<QGroupBox *>(control)) {
        text = group->title();
        margin = GroupTitleMargin;
    } else if (const auto *label = qobject_cast<QLabel *>(control)) {
        if (label->wordWrap())
            return;
        text = label->text();
        margin = 0;
    }
    if (text.isEmpty())
        return;
    const int needed = textWidth(control, text) + margin;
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
