#include "station/ui/confirmwindow.h"

#include "station/dialogs.h"
#include "widgets/styling.h"

#include <QLabel>
#include <QPushButton>

namespace {

QLabel *makeLine(const QString &name, int top, DesignWindow *window)
{
    auto *label = new QLabel(window);
    label->setObjectName(name);
    window->place(label, 0, top, window->designSize().width(), 26);
    label->setAlignment(Qt::AlignCenter);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(colours);
    QFont font = label->font();
    font.setPixelSize(window->scaled(16));
    label->setFont(font);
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
    lblLine1 = makeLine(QStringLiteral("lblLine1"), 24, this);
    lblLine2 = makeLine(QStringLiteral("lblLine2"), 58, this);
    btnYes = makeAnswer(QStringLiteral("Yes"), QStringLiteral("btnYes"), 130, this);
    btnYes->setFocusPolicy(Qt::NoFocus);
    btnNo = makeAnswer(QStringLiteral("No"), QStringLiteral("btnNo"), 270, this);
    connect(btnYes, &QPushButton::clicked, this, [this] { done(mrYes); });
    connect(btnNo, &QPushButton::clicked, this, [this] { done(mrNo); });
}

int TfmConfirm::Ask(const QString &line1, const QString &line2)
{
    lblLine1->setText(line1);
    lblLine2->setText(line2);
    btnNo->setFocus();
    return exec();
}

void TfmConfirm::reject()
{
    done(mrNo);
}
