#include "nodesnapshot.h"

#include "nodedir.h"
#include "nodekey.h"
#include "nodetree.h"
#include "uuiddefaultsdir.h"

namespace Tamarin {

NodeSnapshot NodeSnapshot::of(const NodeTree &tree, const NodePath &path)
{
    NodeSnapshot snapshot;
    snapshot.m_path = path;
    if (const Node *node = tree.node(path))
        snapshot.m_node.reset(committedCopy(node));
    return snapshot;
}

Node *NodeSnapshot::committedCopy(const Node *node)
{
    if (node->state() == StateCreated)
        return nullptr;
    if (node->type() == RegKey) {
        Node *copy = node->clone();
        copy->revert(); // the clone carries the pending value along
        return copy;
    }
    const auto *dir = static_cast<const NodeDir *>(node);
    NodeDir *copy = dir->emptyCopy();
    // A list copies its template into each entry it takes while it has one:
    // the template joins last, once the entries are in with their own content.
    Node *templateCopy = nullptr;
    const QList<Node *> children = dir->children();
    for (const Node *child : children) {
        Node *childCopy = committedCopy(child);
        if (!childCopy)
            continue;
        if (dynamic_cast<const UuidDefaultsDir *>(child)) {
            templateCopy = childCopy;
            continue;
        }
        if (!copy->addChild(childCopy))
            delete childCopy;
    }
    if (templateCopy && !copy->addChild(templateCopy))
        delete templateCopy;
    return copy;
}

} // namespace Tamarin
