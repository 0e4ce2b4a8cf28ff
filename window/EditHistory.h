// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Undo and redo of the estimate. A step is a committed change: a spin field's
// text when it is left or a calculation reads it, the method chosen, the details
// (properties, a rating's reason). The program's own writes (an estimate opened,
// a new one) are no steps; they empty the history instead. While a field holds
// typing it can take back itself, the undo keys go to the field first.

#include "estimate/details.h"

#include <QObject>
#include <QString>

#include <array>

class EstimateModel;
class QAction;
class QMenu;
class QUndoStack;
class QWidget;
class RadioGroup;
class SpinEdit;

class EditHistory : public QObject
{
    Q_OBJECT
public:
    // Records the changes to the 27 input `fields` (in the order of estimate::Inputs)
    // and to the use cases' `method` on `model`'s undo stack; the field being typed
    // in is the one with `window`'s focus.
    EditHistory(QWidget *window, EstimateModel *model, const std::array<SpinEdit *, 27> &fields, RadioGroup *method);

    // As the menu entries and their keys do: the field being typed in is committed
    // first, so that what it holds is a step of its own.
    void undo();
    void redo();
    // The program showed another estimate: the next choice of method is measured from it.
    void noteShown();
    // "&Desfazer …" and "&Refazer …" at the top of `menu`, disabled while there is nothing.
    void addEntries(QMenu *menu);

private:
    SpinEdit *focusedField() const;
    void commitFocusedField();
    void refreshEntries();
    void showMethod(int index);

    QWidget *window;
    QUndoStack *stack;
    std::array<SpinEdit *, 27> fields {};
    RadioGroup *method;
    std::array<QString, 27> names; // "alteração de Atores simples"
    QAction *undoEntry = nullptr;
    QAction *redoEntry = nullptr;
    int shownMethod = 0;
    bool applying = false; // a step is being undone or redone
};
