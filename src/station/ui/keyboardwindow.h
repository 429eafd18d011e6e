#pragma once

#include "widgets/designwindow.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class TfmInput;
struct Station;

// Name entry. On a touch screen the name is typed on this window's keys; otherwise the input
// prompt takes it and this window passes its result on.
class TfmKeyboard : public DesignWindow
{
    Q_OBJECT
public:
    explicit TfmKeyboard(Station &station, QWidget *parent = nullptr);

    // The prompt used when the on-screen keyboard is off.
    void setInputPrompt(TfmInput *input) { m_input = input; }

    // Asks for a name, starting from value: mrOk (text in GetEntry()) or mrCancel.
    int AskName(const QString &prompt, const QString &value);
    QString GetEntry() const;

    bool shiftOn() const { return ShiftOn; }

    void reject() override;
    // Shows the name unselected, the cursor at its end.
    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void btn1Click(const QPushButton *key);
    void btnSpaceClick();
    void btnDeleteClick();
    void btnShiftClick();
    void RefreshKeys();

    void createKeys();
    static QPoint keyPlace(int row, qreal column);
    QPushButton *addKey(
        const QString &caption, const QString &name, QPoint designPlace, int widthInKeys = 1);
    QPushButton *addCharacterKey(const QString &caption, const QString &name, QPoint designPlace);

    Station &m_station;
    TfmInput *m_input = nullptr;
    QLabel *lblPrompt = nullptr;
    QLineEdit *edEntry = nullptr;
    QWidget *pnlKeys = nullptr;
    QPushButton *btnShift = nullptr;
    QPushButton *btnDelete = nullptr;
    QPushButton *btnSpace = nullptr;
    QPushButton *btnCancel = nullptr; // Cancel
    QPushButton *btnOk = nullptr; // OK
    std::array<QPushButton *, 27> LetterKeys {}; // index 1..26: q w e ... b n m
    bool ShiftOn = false;
};
