/*
 * Wraps an already applied platform change as one undo step: undo reverts it and later redos apply
 * it again, both through ProfileCommand's announced path.
 */
#include "platformchangecommand.h"

#include <platformchange.h>

PlatformChangeCommand::PlatformChangeCommand(ProfileEdits *edits, std::unique_ptr<Tamarin::PlatformChange> change,
                                             const QString &text)
    : ProfileCommand(edits, EditArea::Platform, text), m_change(std::move(change))
{
}

PlatformChangeCommand::~PlatformChangeCommand() = default;

void PlatformChangeCommand::undoChange()
{
    m_change->revert();
}

void PlatformChangeCommand::redoChange()
{
    m_change->apply();
}
