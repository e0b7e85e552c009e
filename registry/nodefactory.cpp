/*
 * Finds or makes the node at one step of a path, returning the parent's child of that name when
 * its kind already matches, so creating the same path twice merges into the existing tree. A
 * template name first asks UuidDir::replaceWithList to turn the parent into a list, and a non-null
 * result is returned instead.
 */
#include "nodefactory.h"

#include "nodekey.h"
#include "uuiddefaultsdir.h"
#include "uuiddir.h"

namespace Tamarin {

NodeFactory *NodeFactory::instance()
{
    static NodeFactory *factory = new NodeFactory;
    return factory;
}

NodeDir *NodeFactory::createDir(const QString &name, Node *parent)
{
    auto *parentDir = dynamic_cast<NodeDir *>(parent);
    if (name == UuidDefaultsDir::templateName() && parentDir) {
        if (UuidDefaultsDir *templateDir = UuidDir::replaceWithList(parentDir))
            return templateDir;
    }
    if (parent) {
        if (Node *existing = parent->child(name); existing && existing->type() == RegDir)
            return static_cast<NodeDir *>(existing);
    }
    // A parent that is not a directory cannot hold a new directory, so nothing is made.
    if (parent && !parentDir)
        return nullptr;
    auto *dir = new NodeDir(name);
    dir->setParent(parentDir);
    return dir;
}

NodeKey *NodeFactory::createKey(const QString &name, Node *parent)
{
    if (parent) {
        if (Node *existing = parent->child(name); existing && existing->type() == RegKey)
            return static_cast<NodeKey *>(existing);
    }
    auto *parentDir = dynamic_cast<NodeDir *>(parent);
    if (!parentDir)
        return nullptr;
    auto *key = new NodeKey(name);
    key->setParent(parentDir);
    if (!key->parent()) {
        // The directory refused it: a list holds entries, never keys.
        delete key;
        return nullptr;
    }
    return key;
}

} // namespace Tamarin
