// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/EditHistory.h"

#include "model/EstimateModel.h"
#include "model/Step.h"
#include "widgets/Application.h"
#include "widgets/RadioGroup.h"
#include "widgets/SpinEdit.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QScopedValueRollback>
#include <QUndoCommand>
#include <QUndoStack>

#include <algorithm>
#include <functional>
#include <utility>

namespace {

// Records committed edits of the estimate's inputs and method as steps on the model's undo stack,
// and keeps two menu entries in line with that stack. The constructor connects the spin fields and
// the radio group, whose signals push a Step holding one function for the old value and one for
// the new. undo() and redo() commit the focused field before moving the stack, so pending typing
// becomes a step first. The method's handler is told no earlier index, so shownMethod remembers
// the last one and must follow whatever the program shows.
QString kindName(const char *kind)
{
    const QString text = QString::fromStdString(estimate::translated(kind));
    // A text without a colon comes back whole, as left(-1) returns the entire string.
    return text.left(text.indexOf(u':'));
}

// What each input is called in "alteração de …", in the order of inputFields():
// the rows as their help names them, the ratings by their factor's code.
std::array<QString, 27> inputNames()
{
    // One iterator runs through all four loops with no bounds check, so kinds and factors together
    // must not exceed 27, and their order decides which field gets which name.
    std::array<QString, 27> names;
    auto out = names.begin();
    for (const char *kind : estimate::actorKinds)
        *out++ = EditHistory::tr("alteração de %1").arg(kindName(kind));
    for (const char *kind : estimate::useCaseKinds)
        *out++ = EditHistory::tr("alteração de %1").arg(kindName(kind));
    const auto ratings = [&](const auto &factors) {
        for (const estimate::Factor &factor : factors)
            *out++ = EditHistory::tr("alteração da nota de %1").arg(QString::fromUtf8(estimate::codeOf(factor)));
    };
    ratings(estimate::environmentalFactors);
    ratings(estimate::technicalFactors);
    return names;
}

} // namespace

EditHistory::EditHistory(QWidget *window, EstimateModel *model, const std::array<SpinEdit *, 27> &fields,
                         RadioGroup *method)
    : QObject(window)
    , window(window)
    , stack(model->undoStack())
    , fields(fields)
    , method(method)
{
    names = inputNames();
    auto nameAt = names.cbegin();
    for (SpinEdit *spin : fields) {
        // The name is captured as the connection is made, one per field: the third field keeps the
        // third name for good.
        connect(
            spin, &SpinEdit::edited, this,
            [stack = this->stack, spin, name = *nameAt++](const QString &before, const QString &after) {
                stack->push(new Step(
                    name, [spin, before] { spin->setText(before); }, [spin, after] { spin->setText(after); }, false));
            });
    }
    shownMethod = method->itemIndex();
    connect(method, &RadioGroup::itemSelected, this, [this] {
        const int before = shownMethod;
        const int after = this->method->itemIndex();
        // showMethod() emits itemSelected itself while applying is set, and that must not push a
        // step. Choosing the method already shown is no change either.
        if (applying || after == before)
            return;
        shownMethod = after;
        const QString name = QString::fromStdString(estimate::translated(estimate::methods[std::size_t(after)].name));
        stack->push(new Step(
            tr("escolha do método %1").arg(name), [this, before] { showMethod(before); },
            [this, after] { showMethod(after); }, false));
    });
}

void EditHistory::showMethod(int index)
{
    const QScopedValueRollback quiet(applying, true);
    // Set before the radio group moves, so that the user's next choice is measured from this
    // method.
    shownMethod = index;
    method->setItemIndex(index);
    // As a click does: the weights, their help, the marks and the unsaved mark follow.
    emit method->itemSelected();
}

void EditHistory::noteShown()
{
    // Suppose shownMethod is 0 and the program shows 1: without this, a user going back to 0 would
    // seem to change nothing and get no step.
    shownMethod = method->itemIndex();
}

SpinEdit *EditHistory::focusedField() const
{
    // Focus may sit in a child of the spin field, so the walk climbs the parents until it meets
    // one.
    for (QWidget *focus = window->focusWidget(); focus; focus = focus->parentWidget())
        if (auto *spin = qobject_cast<SpinEdit *>(focus))
            return spin;
    return nullptr;
}

void EditHistory::commitFocusedField()
{
    if (SpinEdit *spin = focusedField())
        spin->commit();
}

void EditHistory::undo()
{
    // Committing pushes the pending edit, and undo() then takes back that step rather than an
    // older one.
    commitFocusedField();
    stack->undo();
}

void EditHistory::redo()
{
    // If the commit pushes a step, the stack drops what could be redone and redo() does nothing.
    commitFocusedField();
    stack->redo();
}

void EditHistory::addEntries(QMenu *menu)
{
    // Null for an empty menu; the entries are then appended and need no separator.
    QAction *first = menu->actions().value(0);
    // Owned here, not by the menu: the stack tells of its last changes as the window goes.
    undoEntry = new QAction(this);
    undoEntry->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    redoEntry = new QAction(this);
    redoEntry->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    refreshEntries();
    // These signals carry a bool and the next pair a string, so the two pairs cannot share one
    // list.
    for (auto signal : {&QUndoStack::canUndoChanged, &QUndoStack::canRedoChanged})
        connect(stack, signal, this, &EditHistory::refreshEntries);
    for (auto signal : {&QUndoStack::undoTextChanged, &QUndoStack::redoTextChanged})
        connect(stack, signal, this, &EditHistory::refreshEntries);
    connect(stack, &QUndoStack::indexChanged, this, &EditHistory::refreshEntries);
    // A value typed or stepped and not yet left is the next step to undo.
    connect(qApp, &QApplication::focusChanged, this, &EditHistory::refreshEntries);
    for (SpinEdit *spin : fields)
        connect(spin->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly), &QLineEdit::textChanged, this,
                &EditHistory::refreshEntries);
    connect(undoEntry, &QAction::triggered, this, [this] { guarded([this] { undo(); }); });
    connect(redoEntry, &QAction::triggered, this, [this] { guarded([this] { redo(); }); });
    menu->insertActions(first, {undoEntry, redoEntry});
    if (first)
        menu->insertSeparator(first);
}

void EditHistory::refreshEntries()
{
    if (!undoEntry)
        return;
    // What will be undone, named: "&Desfazer alteração de Atores simples".
    const auto named
        = [](const QString &prefix, const QString &step) { return step.isEmpty() ? prefix : prefix + u' ' + step; };
    QString toUndo = stack->undoText();
    bool canUndo = stack->canUndo();
    bool canRedo = stack->canRedo();
    SpinEdit *focused = focusedField();
    if (focused && focused->hasUncommittedEdit()) {
        // Undoing commits it first, and that step is what goes; it ends what could be redone.
        const auto at = std::find(fields.begin(), fields.end(), focused);
        // fields and names share one order, so the position found here also picks the step's name.
        if (at != fields.end()) {
            toUndo = names[std::size_t(at - fields.begin())];
            canUndo = true;
            canRedo = false;
        }
    }
    undoEntry->setText(named(tr("&Desfazer"), toUndo));
    undoEntry->setEnabled(canUndo);
    redoEntry->setText(named(tr("&Refazer"), canRedo ? stack->redoText() : QString()));
    redoEntry->setEnabled(canRedo);
}
