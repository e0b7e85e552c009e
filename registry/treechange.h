#pragma once

#include "nodesnapshot.h"

#include <QList>
#include <QStringList>

namespace Tamarin {

class Registry;
class TreeChangeRecorder;

// What one or more commits changed in a registry's tree, as the committed
// state of each place they touched before and after: undo() puts the former
// state back and redo() the later one, exactly, whatever the edits were
// (values, created or removed keys and directories, list entries). Made by a
// TreeChangeRecorder.
class TreeChange final
{
public:
    bool isEmpty() const { return m_steps.isEmpty(); }
    // False when every place touched ended as it was: an edit that wrote
    // the values already there.
    bool changesAnything() const;
    // The places touched, in the order they were first committed.
    QStringList paths() const;

    // Each expects the registry as the other left it (or as recorded).
    void undo(Registry &registry) const;
    void redo(Registry &registry) const;

    // later, made after this change, becomes part of it: one change that
    // undoes both.
    void append(const TreeChange &later);

private:
    friend class TreeChangeRecorder;

    struct Step {
        NodeSnapshot before;
        NodeSnapshot after;
    };
    QList<Step> m_steps;
};

} // namespace Tamarin
