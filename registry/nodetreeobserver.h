#pragma once

#include <QString>

namespace Tamarin {

class Node;

// Hears the structural changes a commit makes and the commit itself, in the
// order they happen: each announcement is closed before the next one.
class NodeTreeObserver
{
public:
    virtual ~NodeTreeObserver() = default;

    virtual void aboutToInsert(const Node *node) = 0;
    virtual void inserted() = 0;
    virtual void aboutToRemove(const Node *node) = 0;
    virtual void removed() = 0;
    virtual void committed(const QString &path) = 0;
    // Before a commit at node applies anything: node and what lies below it
    // still hold their committed state beside the edits about to be applied.
    virtual void aboutToCommit(const Node *node) { Q_UNUSED(node); }
};

} // namespace Tamarin
