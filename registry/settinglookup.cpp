/*
 * Resolves a user's path the way the registry editor shows the tree: find returns a node only when
 * neither it nor any ancestor is hidden, and isInsideHidden checks a path that may not exist yet,
 * prefix by prefix.
 */
#include "settinglookup.h"

#include "node.h"
#include "nodedir.h"
#include "nodepath.h"
#include "registry.h"

namespace Tamarin {

Node *SettingLookup::find(const Registry &registry, const QString &path)
{
    Node *node = registry.node(path);
    // The walk includes the node itself; a null node skips the loop and returns null.
    for (const Node *ancestor = node; ancestor; ancestor = ancestor->parent()) {
        if (!ancestor->isVisible())
            return nullptr;
    }
    return node;
}

bool SettingLookup::isInsideHidden(const Registry &registry, const QString &path)
{
    NodePath prefix;
    // For "a/b/c" it looks up "a", then "a/b", then "a/b/c".
    const QStringList components = NodePath(path).components();
    for (const QString &component : components) {
        prefix.append(component);
        const Node *node = registry.node(prefix);
        if (!node)
            return false;
        if (!node->isVisible())
            return true;
    }
    return false;
}

} // namespace Tamarin
