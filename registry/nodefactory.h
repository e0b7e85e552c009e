#pragma once

#include <QString>

namespace Tamarin {

class Node;
class NodeDir;
class NodeKey;

// Finds or creates directories and keys, merging into an existing tree.
class NodeFactory
{
public:
    static NodeFactory *instance();
    virtual ~NodeFactory() = default;

    // A directory named "{UUID}" turns parent into a list and returns its
    // template; otherwise parent's directory of that name, made when missing.
    // Null when parent is a key.
    virtual NodeDir *createDir(const QString &name, Node *parent);
    // parent's key of that name, made when missing. Null when parent is not
    // a directory or refuses keys (a list directory).
    virtual NodeKey *createKey(const QString &name, Node *parent);

protected:
    NodeFactory() = default;
};

} // namespace Tamarin
