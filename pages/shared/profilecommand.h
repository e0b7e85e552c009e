#pragma once

#include "shared/editarea.h"

#include <QUndoCommand>

class ProfileEdits;

// One step of the user's work on the profile, on the session's undo stack.
// The step is made before it is pushed (ProfileEdits knows only then whether
// it changed anything), so the first redo() that the stack calls on push
// does nothing; later undo() and redo() put the profile back and forth,
// announced as any edit is (ProfileEdits::edited()).
class ProfileCommand : public QUndoCommand
{
public:
    ProfileCommand(ProfileEdits *edits, EditArea area, const QString &text);

    EditArea area() const { return m_area; }

    void undo() final;
    void redo() final;

protected:
    virtual void undoChange() = 0;
    virtual void redoChange() = 0;

private:
    ProfileEdits *m_edits = nullptr; // not owned: the edits outlive their stack's commands
    EditArea m_area;
    bool m_made = true; // the step is made already when pushed
};
