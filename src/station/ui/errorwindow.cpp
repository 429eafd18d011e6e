#include "station/ui/errorwindow.h"

#include "station/dialogs.h"

#include <QLabel>
#include <QPushButton>

TfmError::TfmError(QWidget *parent)
    : DesignWindow(QStringLiteral("Error"), { 463, 96 }, 0x5050E0, 0, parent)
{
    setWindowModality(Qt::ApplicationModal);

    lblMessage = new QLabel(this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setGeometry(8, 14, 447, 24);
    lblMessage->setAlignment(Qt::AlignCenter);
    QFont messageFont(QStringLiteral("Tahoma"));
    messageFont.setPixelSize(13);
    lblMessage->setFont(messageFont);

    btnOk = new QPushButton(QStringLiteral("OK"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setGeometry(194, 54, 75, 30);
    btnOk->setDefault(true);
    connect(btnOk, &QPushButton::clicked, this, [this] { done(mrOk); });
}

void TfmError::ShowError(const QString &msg)
{
    lblMessage->setText(msg);
    if (!isVisible())
        show();
}
