#include "station/ui/confirmwindow.h"

#include "station/dialogs.h"
#include "widgets/styling.h"

#include <QLabel>
#include <QPushButton>

namespace {

constexpr int LinePixels = 16;
// Clear of the window's edges, so that a line's first and last letters are seen whole.
constexpr int LineMargin = 12;

QLabel *makeLine(const QString &name, int top, int height, DesignWindow *window)
{
    auto *label = new QLabel(window);
    label->setObjectName(name);
    window->place(label, LineMargin, top, window->designSize().width() - 2 * LineMargin, height);
    label->setAlignment(Qt::AlignCenter);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(colours);
    return label;
}

QPushButton *makeAnswer(const QString &caption, const QString &name, int left, DesignWindow *window)
{
    auto *button = new QPushButton(caption, window);
    button->setObjectName(name);
    window->place(button, left, 112, 100, 36);
    // No default button: Enter must never answer a destructive question.
    button->setAutoDefault(false);
    return button;
}

} // namespace

TfmConfirm::TfmConfirm(int appWidth, int scalePercent, QWidget *parent)
    : DesignWindow(QStringLiteral("Confirmation"), { 500, 169 }, 0x5050E0, scalePercent, parent)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    StyleFont(this, appWidth);
    // The question's first line has room for two, as a long one wraps.
    lblLine1 = makeLine(QStringLiteral("lblLine1"), 12, 44, this);
    lblLine2 = makeLine(QStringLiteral("lblLine2"), 58, 26, this);
    btnYes = makeAnswer(QStringLiteral("Yes"), QStringLiteral("btnYes"), 130, this);
    btnYes->setFocusPolicy(Qt::NoFocus);
    btnNo = makeAnswer(QStringLiteral("No"), QStringLiteral("btnNo"), 270, this);
    connect(btnYes, &QPushButton::clicked, this, [this] { done(mrYes); });
    connect(btnNo, &QPushButton::clicked, this, [this] { done(mrNo); });
}

int TfmConfirm::Ask(const QString &line1, const QString &line2)
{
    ShowWhole(lblLine1, line1, scaled(LinePixels));
    ShowWhole(lblLine2, line2, scaled(LinePixels));
    btnNo->setFocus();
    return exec();
}

void TfmConfirm::reject()
{
    done(mrNo);
}
