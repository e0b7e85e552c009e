#pragma once

#include "vocabulary.h"

#include <QMap>
#include <QString>

namespace Tamarin {

class Node;
class NodeDir;
class NodePath;
class NodeSnapshot;
class NodeTreeObserver;

// The settings tree of one registry and its two-phase edits: set, create and
// remove mark nodes, commit applies and announces them, revert drops them.
// Paths start at the top's children ("root/..."); hidden nodes count as
// missing for every edit. Results are the codes of Tamarin::Result.
class NodeTree final
{
public:
    // Profile, ProfileRegistry, TamarinReg and Namespace, the directories, then
    // NodeKey and NodeParam must fit within the reader's nesting limit.
    static constexpr int maxPathDepth = 251;

    explicit NodeTree(NodeTreeObserver *observer = nullptr);
    ~NodeTree();
    NodeTree(const NodeTree &) = delete;
    NodeTree &operator=(const NodeTree &) = delete;

    // A new tree: the unnamed top directory with the hidden "tmp" below it.
    void clear();
    // Exchanges the trees; each keeps its own observer.
    void swap(NodeTree &other) noexcept;

    NodeDir *top() const { return m_top; }
    // True when nothing but the empty "tmp" lies below the top.
    bool isEmpty() const;
    // The node at path, or null. Hidden nodes are found too.
    Node *node(const NodePath &path) const;

    Result exists(const NodePath &path) const;
    Result list(const NodePath &path, QMap<QString, _RegNodeType> &map, int param) const;
    Result set(const NodePath &path, const QString &value, int param);
    // Creates a key, or a directory when the path ends with "/". Refuses paths
    // deeper than maxPathDepth: a profile could not be read back.
    Result create(const NodePath &path, int valueType);
    Result remove(const NodePath &path);
    Result revert(const NodePath &path);
    Result commit(const NodePath &path);

    // Puts the snapshot's node back at its path, or takes the node there away
    // when the snapshot holds none: each node that comes or goes is
    // announced on its own, and the path is announced committed, as a commit
    // would. Nodes alike in both keep their place, so views keep theirs.
    // False when the snapshot's parent directory is not there to hold it.
    bool restore(const NodeSnapshot &snapshot);

private:
    void restoreInto(Node *current, const Node *wanted, bool announce);
    bool insertCopy(NodeDir *parent, const Node *wanted, bool announce);
    void removeNode(Node *node, bool announce);

    NodeDir *m_top = nullptr; // owned
    NodeTreeObserver *m_observer = nullptr; // not owned: the registry that holds this tree
};

} // namespace Tamarin
