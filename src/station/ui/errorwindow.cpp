#include "station/ui/errorwindow.h"

#include "station/dialogs.h"

#include <QLabel>
#include <QPushButton>

TfmError::TfmError(Station &, QWidget *parent)
    : DesignWindow(QStringLiteral("Error"), { 463, 96 }, 0x5050E0, 0, parent)
{
    setWindowModality(Qt::ApplicationModal);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(8, 14, 447, 24);
    Label1->setAlignment(Qt::AlignCenter);
    QFont messageFont(QStringLiteral("Tahoma"));
    messageFont.setPixelSize(13);
    Label1->setFont(messageFont);

    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(194, 54, 75, 30);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { done(mrOk); });
}

void TfmError::ShowError(const QString &msg)
{
    Label1->setText(msg);
    if (!isVisible())
        show();
}

QString TfmError::text() const
{
    return Label1->text();
}
