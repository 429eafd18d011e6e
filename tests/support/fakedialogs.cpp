/*
 * Records every dialog call in the public lists and answers Ask and AskName from their queues,
 * taking the front answer first.
 */
#include "fakedialogs.h"

void FakeDialogs::ShowError(const QString &msg)
{
    errors.append(msg);
}

int FakeDialogs::Ask(const QString &line1, const QString &line2)
{
    questions.append({ line1, line2 });
    return askAnswers.isEmpty() ? mrNo : askAnswers.takeFirst();
}

void FakeDialogs::ShowNotice(const QString &msg)
{
    notices.append(msg);
}

int FakeDialogs::AskName(const QString &prompt, const QString &value, QString *entry)
{
    namePrompts.append({ prompt, value });
    // An empty queue gives mrCancel with empty text, and the entry is only written on mrOk with a
    // non-null pointer.
    const NameAnswer answer = nameAnswers.isEmpty() ? NameAnswer {} : nameAnswers.takeFirst();
    if (answer.result == mrOk && entry)
        *entry = answer.text;
    return answer.result;
}
