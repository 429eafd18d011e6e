#include "widgets/choicelist.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <utility>

ChoiceList::ChoiceList(QWidget *parent)
    : QListWidget(parent)
{
    connect(this, &QAbstractItemView::clicked, this, &ChoiceList::reportClick);
}

void ChoiceList::showChoice(int row)
{
    request({ std::nullopt, row });
}

void ChoiceList::showEntries(const QStringList &entries, int row)
{
    request({ entries, row });
}

void ChoiceList::request(Shown shown)
{
    if (m_held) {
        if (shown.entries)
            m_afterHold->entries = std::move(shown.entries);
        m_afterHold->row = shown.row;
        return;
    }
    // Entries that came during a click's press are still to be shown under the new choice.
    if (m_afterHold && !shown.entries)
        shown.entries = std::move(m_afterHold->entries);
    m_afterHold.reset();
    apply(shown);
}

void ChoiceList::apply(const Shown &shown)
{
    if (shown.entries) {
        const QStringList &entries = *shown.entries;
        if (count() != entries.size()) {
            clear();
            addItems(entries);
        } else {
            for (int i = 0; i < entries.size(); ++i) {
                if (item(i)->text() != entries.at(i))
                    item(i)->setText(entries.at(i));
            }
        }
    }
    if (shown.row >= 0 && shown.row < count()) {
        if (currentRow() != shown.row || selectedRow() != shown.row)
            setCurrentRow(shown.row);
    } else if (currentRow() != -1 || selectedRow() != -1) {
        clearSelection();
        setCurrentRow(-1);
    }
}

void ChoiceList::mousePressEvent(QMouseEvent *event)
{
    if (!m_held) {
        m_held = true;
        m_afterHold = Shown { std::nullopt, selectedRow() };
    }
    QListWidget::mousePressEvent(event);
}

void ChoiceList::mouseReleaseEvent(QMouseEvent *event)
{
    QListWidget::mouseReleaseEvent(event);
    endHold();
}

// The clicked row is the choice until the window shows another; the window's handler redraws
// at once, not after the hold.
void ChoiceList::reportClick(const QModelIndex &index)
{
    m_held = false;
    if (m_afterHold && !m_afterHold->entries)
        m_afterHold.reset();
    apply({ std::nullopt, index.row() });
    emit chosen(index.row());
}

// A press that was no click (released on another row, or the list hidden under it) leaves the
// window's choice shown.
void ChoiceList::endHold()
{
    m_held = false;
    if (m_afterHold)
        apply(*std::exchange(m_afterHold, std::nullopt));
}

void ChoiceList::keyPressEvent(QKeyEvent *event)
{
    const int before = selectedRow();
    QListWidget::keyPressEvent(event);
    const int after = selectedRow();
    if (!m_held && after >= 0 && after != before)
        emit chosen(after);
}

void ChoiceList::hideEvent(QHideEvent *event)
{
    endHold();
    QListWidget::hideEvent(event);
}

int ChoiceList::selectedRow() const
{
    const QList<QListWidgetItem *> selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.first());
}
