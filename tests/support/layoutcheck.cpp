#include "layoutcheck.h"

#include "widgets/panelbutton.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionGroupBox>

namespace {

// Containers hold the controls; every other widget is one control, its inner parts its own.
bool isContainer(const QWidget *widget)
{
    const QByteArray type = widget->metaObject()->className();
    return type == "QWidget" || type == "QGroupBox" || type == "QFrame";
}

QString nameOf(const QWidget *widget)
{
    const QString name = widget->objectName();
    return name.isEmpty() ? QString::fromLatin1(widget->metaObject()->className()) + " '"
            + (qobject_cast<const QLabel *>(widget) ? qobject_cast<const QLabel *>(widget)->text()
                                                    : QString())
            + "'"
                          : name;
}

// The caption a control draws, and the font it draws it in.
bool captionOf(const QWidget *widget, QString *text, QFont *font)
{
    *font = widget->font();
    if (const auto *panel = qobject_cast<const PanelButton *>(widget)) {
        *text = panel->text();
        font->setPixelSize(qMax(1, panel->captionPixelHeight()));
        font->setBold(panel->captionBold());
        return true;
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
        *text = button->text();
        return true;
    }
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        *text = label->text();
        return true;
    }
    return false;
}

// The title's place as the style draws it.
bool groupTitleFits(const QGroupBox *group)
{
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.textAlignment = group->alignment();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect label = group->style()->subControlRect(
        QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
    return group->rect().contains(label);
}

void checkCaption(const QWidget *widget, QStringList &problems)
{
    if (const auto *group = qobject_cast<const QGroupBox *>(widget)) {
        if (!groupTitleFits(group))
            problems << QStringLiteral("%1: title \"%2\" does not fit")
                            .arg(nameOf(group), group->title());
        return;
    }
    QString text;
    QFont font;
    if (!captionOf(widget, &text, &font) || text.isEmpty())
        return;
    const QFontMetrics metrics(font);
    const int margin = 4;
    if (metrics.horizontalAdvance(text) + margin > widget->width()
        || metrics.height() > widget->height())
        problems << QStringLiteral("%1: caption \"%2\" (%3 x %4) does not fit %5 x %6")
                        .arg(nameOf(widget), text)
                        .arg(metrics.horizontalAdvance(text))
                        .arg(metrics.height())
                        .arg(widget->width())
                        .arg(widget->height());
}

void checkChildren(const QWidget *parent, const QWidget *window, QStringList &problems)
{
    QList<const QWidget *> controls;
    for (const QObject *object : parent->children()) {
        const auto *child = qobject_cast<const QWidget *>(object);
        if (child && !child->isWindow() && child->isVisibleTo(window))
            controls.append(child);
    }
    for (qsizetype i = 0; i < controls.size(); ++i) {
        const QWidget *control = controls[i];
        if (!parent->rect().contains(control->geometry()))
            problems << QStringLiteral("%1: clipped by %2").arg(nameOf(control), nameOf(parent));
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            if (control->geometry().intersects(controls[j]->geometry()))
                problems
                    << QStringLiteral("%1 overlaps %2").arg(nameOf(control), nameOf(controls[j]));
        }
        checkCaption(control, problems);
        if (isContainer(control))
            checkChildren(control, window, problems);
    }
}

} // namespace

QStringList LayoutProblems(QWidget *window)
{
    QStringList problems;
    checkChildren(window, window, problems);
    return problems;
}
