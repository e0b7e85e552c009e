/*
 * One undo step that applies a recorded TreeChange to a registry. Commands sharing a non-empty
 * merge key fold into the earlier one, whose change grows and whose text follows the newest.
 */
#include "treeeditcommand.h"

#include <registry.h>

TreeEditCommand::TreeEditCommand(ProfileEdits *edits, Tamarin::Registry *registry, EditArea area,
                                 const QString &text, Tamarin::TreeChange change, const QString &mergeKey)
    : ProfileCommand(edits, area, text), m_registry(registry), m_change(std::move(change)), m_mergeKey(mergeKey)
{
}

int TreeEditCommand::id() const
{
    // QUndoStack tries to merge only commands with equal ids other than -1, so an empty key keeps
    // the step on its own.
    return m_mergeKey.isEmpty() ? -1 : TypingId;
}

bool TreeEditCommand::mergeWith(const QUndoCommand *other)
{
    const auto *later = dynamic_cast<const TreeEditCommand *>(other);
    if (!later || later->m_mergeKey != m_mergeKey)
        return false;
    m_change.append(later->m_change);
    setText(later->text());
    // Typed and typed away again: no step is left.
    setObsolete(!m_change.changesAnything());
    return true;
}

void TreeEditCommand::undoChange()
{
    m_change.undo(*m_registry);
}

void TreeEditCommand::redoChange()
{
    m_change.redo(*m_registry);
}
