/*
 * Declares the macro and controller-assignment window: a macro name field, band, antenna and macro
 * lists, each with its own arrow pair, two identical controller blocks, and Save and Cancel
 * buttons. The window does nothing until attach hands it a MacroEditor.
 */
#pragma once

// The macro and controller-assignment editor's window, thin over its model.

#include "config/ui/setupcontrols.h"
#include "widgets/designwindow.h"

class MacroEditor;
class QLineEdit;

class TfmMacros : public DesignWindow
{
    Q_OBJECT
public:
    TfmMacros(int scalePercent, int appWidth, QWidget *parent = nullptr);

    // Runs the editor's creation step and draws it.
    void attach(MacroEditor &editor);

    // Close, Escape and the title bar all re-read the table and end with mrClose.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // One controller's controls: a type list stepped by one arrow pair, and a unit spin box in its
    // own group stepped by a second pair. controller1 and controller2 each hold one block.
    struct ControllerControls
    {
        QGroupBox *group = nullptr;
        ChoiceList *types = nullptr;
        ArrowPair typeStep;
        QGroupBox *unitGroup = nullptr;
        QSpinBox *unit = nullptr;
        ArrowPair unitStep;
    };
    void createControls(int appWidth);
    void connectControls();
    // Builds one controller block at the given top and returns its controls for redrawController
    // to update later.
    ControllerControls addController(int which, int top, int appWidth);
    ChoiceList *addListGroup(QGroupBox *group, const QString &listName, ArrowPair *step);
    template <typename Action> void act(Action &&action);
    void redraw();
    void redrawController(const ControllerControls &c, int index, int unit, int limit);

    // Null until attach is called.
    MacroEditor *m_editor = nullptr;
    QLabel *lblName = nullptr;
    QLineEdit *edMacroName = nullptr;
    QLabel *lblHideHint = nullptr;
    QGroupBox *gbBands = nullptr;
    ChoiceList *lbBands = nullptr;
    ArrowPair udBand;
    QGroupBox *gbAntennas = nullptr;
    ChoiceList *lbAntennas = nullptr;
    ArrowPair udAntennas;
    QGroupBox *gbMacros = nullptr;
    ChoiceList *lbMacros = nullptr;
    ArrowPair udMacros;
    ControllerControls controller1;
    ControllerControls controller2;
    QPushButton *btnSave = nullptr;
    QPushButton *btnCancel = nullptr;
};
