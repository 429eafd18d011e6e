#pragma once

// The list every window chooses from. It reports the row the operator chose, and the window
// shows its own choice through it without ever reporting one.

#include <QListWidget>
#include <QStringList>

#include <optional>

class ChoiceList : public QListWidget
{
    Q_OBJECT
public:
    explicit ChoiceList(QWidget *parent = nullptr);

    // Shows this row chosen; -1, or a row outside the list, shows none.
    void showChoice(int row);
    // Shows these entries (only the texts that differ are changed) with this row chosen.
    void showEntries(const QStringList &entries, int row);

signals:
    // The operator pressed and released this row, however long the press, or moved to it with a
    // key. A click on the row already chosen reports it again.
    void chosen(int row);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    struct Shown
    {
        std::optional<QStringList> entries;
        int row = -1;
    };
    void request(Shown shown);
    void apply(const Shown &shown);
    void reportClick(const QModelIndex &index);
    void endHold();
    int selectedRow() const;

    // While the operator holds the list, what the window asks to show waits for the release, so
    // the row under the finger stays marked and is the one reported.
    bool m_held = false;
    std::optional<Shown> m_afterHold;
};
