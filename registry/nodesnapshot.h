#pragma once

#include "nodepath.h"

#include <memory>

namespace Tamarin {

class Node;
class NodeTree;

// The committed state of the node at a path with everything below it, or
// the absence of a node there: what an edit found, kept to put it back
// exactly (values in their stored form, so a secret keeps its cipher text;
// lists with their template; created and removed entries). Nodes still being
// created do not count, and keys keep their committed value, not an edit in
// progress. Copies share the captured nodes, which never change.
class NodeSnapshot final
{
public:
    NodeSnapshot() = default;
    static NodeSnapshot of(const NodeTree &tree, const NodePath &path);

    NodePath path() const { return m_path; }
    // The captured node, detached from any tree; null when there was none.
    const Node *node() const { return m_node.get(); }

    // A detached copy of node's committed state, of the same kinds of node
    // throughout; null for a node still being created. The caller owns it.
    static Node *committedCopy(const Node *node);

private:
    NodePath m_path;
    std::shared_ptr<const Node> m_node;
};

} // namespace Tamarin
