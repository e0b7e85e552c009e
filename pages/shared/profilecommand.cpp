/*
 * Routes undo and redo through ProfileEdits::apply, so each runs flagged as part of a step and is
 * announced by edited().
 */
#include "profilecommand.h"

#include "shared/profileedits.h"

ProfileCommand::ProfileCommand(ProfileEdits *edits, EditArea area, const QString &text)
    : QUndoCommand(text), m_edits(edits), m_area(area)
{
}

void ProfileCommand::undo()
{
    m_edits->apply([this] { undoChange(); });
}

void ProfileCommand::redo()
{
    if (std::exchange(m_made, false))
        return;
    m_edits->apply([this] { redoChange(); });
}
