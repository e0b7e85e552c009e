#pragma once

#include "shared/profilecommand.h"

#include <treechange.h>

namespace Tamarin {
class Registry;
}

// A step that changed settings: values, keys and directories created or
// deleted, list entries, the default connection. It puts back exactly the
// committed state recorded before and after (Tamarin::TreeChange).
//
// Steps of one kind of typing (mergeKey not empty) become one step while the
// user types: a server typed letter by letter is undone at once.
class TreeEditCommand final : public ProfileCommand
{
public:
    enum { TypingId = 1 };

    TreeEditCommand(ProfileEdits *edits, Tamarin::Registry *registry, EditArea area, const QString &text,
                    Tamarin::TreeChange change, const QString &mergeKey = QString());

    int id() const override;
    bool mergeWith(const QUndoCommand *other) override;

private:
    void undoChange() override;
    void redoChange() override;

    Tamarin::Registry *m_registry = nullptr; // not owned
    Tamarin::TreeChange m_change;
    QString m_mergeKey;
};
