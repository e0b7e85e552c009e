/*
 * Lists what a profile carries by walking the registry's "root" directory depth first in child
 * order, skipping every subtree the node reports as default. Keys are added as found; a
 * non-default directory that added nothing below itself is added as a directory of its own.
 */
#include "settingssnapshot.h"

#include "node.h"
#include "nodedir.h"
#include "registry.h"

namespace Tamarin {

QList<Setting> SettingsSnapshot::changed(const Registry &registry)
{
    QList<Setting> settings;
    const Node *root = registry.top()->child(QStringLiteral("root"));
    // A root that is entirely default yields an empty list.
    if (root && !root->isDefault())
        collect(root, settings);
    return settings;
}

void SettingsSnapshot::collect(const Node *dir, QList<Setting> &settings)
{
    const qsizetype before = settings.size();
    const QList<Node *> children = dir->children(false);
    for (const Node *child : children) {
        if (child->isDefault())
            continue;
        if (child->type() == RegKey)
            settings.append(Setting::fromNode(child));
        else
            collect(child, settings);
    }
    // A non-default directory that added no entries is recorded itself, so an empty custom
    // directory survives; the tree's top and "root" are never added.
    if (settings.size() == before && dir->parent() && dir->name() != QLatin1String("root"))
        settings.append(Setting::fromNode(dir));
}

} // namespace Tamarin
