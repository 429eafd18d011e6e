/*
 * A modal text prompt: Execute fills the label and entry, caps the entry's length and runs the
 * dialog loop until OK gives mrOk or Cancel, Escape or any other reject gives mrCancel; GetEntry
 * then reads the text.
 */
#include "station/ui/inputwindow.h"

#include "station/dialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfmInput::TfmInput(QWidget *parent)
    : DesignWindow(QStringLiteral("Input"), { 369, 123 }, 0xC4E4FF, 0, parent)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    lblPrompt = new QLabel(this);
    lblPrompt->setObjectName(QStringLiteral("lblPrompt"));
    lblPrompt->setGeometry(8, 10, 353, 22);
    lblPrompt->setAlignment(Qt::AlignCenter);
    QPalette colours = lblPrompt->palette();
    colours.setColor(QPalette::WindowText, Qt::black);
    lblPrompt->setPalette(colours);

    edEntry = new QLineEdit(this);
    edEntry->setObjectName(QStringLiteral("edEntry"));
    edEntry->setGeometry(40, 40, 289, 28);
    // An over-long value may shrink but never grow again.
    connect(edEntry, &QLineEdit::textEdited, this, [this](const QString &text) {
        // With maxLen 20 and a 25-character value the cap starts at 25; deleting one character
        // lowers it to 24, and typing can raise it no higher than that, though the cap never drops
        // below 20.
        edEntry->setMaxLength(qMax(m_maxLen, static_cast<int>(text.size())));
    });

    btnOk = new QPushButton(QStringLiteral("OK"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setGeometry(96, 82, 80, 30);
    btnOk->setDefault(true);
    connect(btnOk, &QPushButton::clicked, this, [this] { done(mrOk); });

    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setGeometry(193, 82, 80, 30);
    btnCancel->setAutoDefault(false);
    connect(btnCancel, &QPushButton::clicked, this, &TfmInput::reject);
}

int TfmInput::Execute(const QString &prompt, const QString &value, int maxLen)
{
    // Kept for the edit handler, which recomputes the cap after each edit.
    m_maxLen = maxLen;
    lblPrompt->setText(prompt);
    edEntry->setMaxLength(qMax(maxLen, static_cast<int>(value.size())));
    edEntry->setText(value);
    edEntry->setFocus();
    return exec();
}

QString TfmInput::GetEntry() const
{
    return edEntry->text();
}

void TfmInput::reject()
{
    done(mrCancel);
}
