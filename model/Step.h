// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One step on an estimate's undo stack, as two functions. A step whose change was
// made before it was recorded (a value typed is already in its field) is not made
// again when pushed, unless `applyNow`.

#include <QUndoCommand>

#include <functional>
#include <utility>

class Step : public QUndoCommand
{
public:
    Step(const QString &text, std::function<void()> undo, std::function<void()> redo, bool applyNow)
        : QUndoCommand(text)
        , undoFunction(std::move(undo))
        , redoFunction(std::move(redo))
        , alreadyDone(!applyNow)
    { }
    void undo() override { undoFunction(); }
    void redo() override
    {
        // QUndoStack::push redoes at once.
        if (!std::exchange(alreadyDone, false))
            redoFunction();
    }

private:
    std::function<void()> undoFunction;
    std::function<void()> redoFunction;
    bool alreadyDone;
};
