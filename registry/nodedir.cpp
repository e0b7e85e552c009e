/*
 * A directory of the settings tree. It owns its children in a list kept sorted by name, so lookups
 * are binary searches and each name appears once. addChild and removeChild keep each child's
 * parent pointer in step through Node::setParent. A child's destructor removes the child from this
 * list, which is why a deletion here recomputes positions, and why walks that may delete iterate
 * over a copy. State, default and favourite answers come from the visible children, and revert and
 * commit may delete the directory itself.
 */
#include "nodedir.h"

#include <QCoreApplication>

#include <algorithm>

namespace Tamarin {

NodeDir::NodeDir(const QString &name) : Node(name) {}

NodeDir::~NodeDir()
{
    // The list is emptied and each child detached before it is deleted, so the children's
    // destructors never call back into a list being torn down.
    const QList<Node *> owned = std::exchange(m_children, {});
    for (Node *child : owned) {
        child->detachFromParent();
        delete child;
    }
}

qsizetype NodeDir::lowerBound(QStringView name) const
{
    // Documents list a directory's children in order, so a new child most
    // often goes last.
    const qsizetype size = m_children.size();
    // Example: with children "a" and "c", "d" takes the fast path and goes at 2, while "b" is
    // binary-searched to 1.
    if (size == 0 || QStringView(m_children.at(size - 1)->m_name) < name)
        return size;
    const auto it = std::lower_bound(m_children.cbegin(), m_children.cend(), name,
                                     [](const Node *node, QStringView n) { return QStringView(node->m_name) < n; });
    return it - m_children.cbegin();
}

qsizetype NodeDir::indexOf(QStringView name) const
{
    const qsizetype at = lowerBound(name);
    return at < m_children.size() && m_children.at(at)->m_name == name ? at : -1;
}

Node *NodeDir::childNamed(QStringView name) const
{
    const qsizetype index = indexOf(name);
    return index < 0 ? nullptr : m_children.at(index);
}

bool NodeDir::addChild(Node *node)
{
    if (!node)
        return false;
    qsizetype at = lowerBound(node->m_name);
    if (at < m_children.size() && m_children.at(at)->m_name == node->m_name) {
        Node *sibling = m_children.at(at);
        if (sibling == node)
            return true;
        // A sibling of the same name gives way, with its whole subtree.
        delete sibling;
        // The sibling's destructor removed it from the list, so the insertion point is found
        // again.
        at = lowerBound(node->m_name);
    }
    m_children.insert(at, node);
    // Called directly, setParent leaves the node's former directory and re-enters addChild, which
    // finds the node itself and returns true. Called from setParent, the parent already matches,
    // so it returns at once.
    node->setParent(this);
    return true;
}

bool NodeDir::removeChild(Node *node)
{
    if (!m_children.removeOne(node))
        return false;
    // When this is called from setParent, the node's parent is already null, so setParent returns
    // at once.
    node->setParent(nullptr);
    return true;
}

Node *NodeDir::child(const QString &name) const
{
    const qsizetype index = indexOf(name);
    return index < 0 ? nullptr : m_children.at(index);
}

Node *NodeDir::node(const NodePath &path) const
{
    const QStringList parts = path.components();
    const Node *current = this;
    for (const QString &part : parts) {
        current = current->child(part);
        if (!current)
            return nullptr;
    }
    // An empty path names no node, not even this directory.
    return current == this ? nullptr : const_cast<Node *>(current);
}

QList<Node *> NodeDir::children() const
{
    return m_children;
}

QList<Node *> NodeDir::children(bool favouritesOnly) const
{
    QList<Node *> shown;
    shown.reserve(m_children.size());
    for (Node *child : m_children) {
        if (child->isVisible() && (!favouritesOnly || child->isFavorite()))
            shown.append(child);
    }
    return shown;
}

bool NodeDir::hasDefault() const
{
    if (m_fromDefaults)
        return true;
    // Hidden children count for neither hasDefault nor isDefault. An empty directory is default
    // only if it came from defaults.
    for (const Node *child : m_children) {
        if (child->isVisible() && child->hasDefault())
            return true;
    }
    return false;
}

bool NodeDir::isDefault() const
{
    for (const Node *child : m_children) {
        if (child->isVisible() && !child->isDefault())
            return false;
    }
    return m_fromDefaults;
}

bool NodeDir::newChildName(int kind, QString &name) const
{
    switch (kind) {
    case RegDir:
        name = QCoreApplication::translate("NodeDir", "New directory");
        return true;
    case RegKey:
        name = QCoreApplication::translate("NodeDir", "New setting");
        return true;
    default:
        return false;
    }
}

bool NodeDir::isCustom() const
{
    return !m_fromDefaults;
}

int NodeDir::state() const
{
    const int own = storedState();
    // A directory with no state of its own reads as modified when any child has one.
    if (own != StateNothing)
        return own;
    for (const Node *child : m_children) {
        if (child->state() != StateNothing)
            return StateModified;
    }
    return StateNothing;
}

int NodeDir::markDeleted()
{
    for (Node *child : std::as_const(m_children)) {
        // A nonzero result from a child ends the walk and is returned; the children before it stay
        // marked.
        if (const int result = child->markDeleted())
            return result;
    }
    // As for keys, a directory created before stays created.
    setState(StateDeleted);
    return Ok;
}

int NodeDir::revert()
{
    if (storedState() == StateCreated) {
        // The directory removes itself from its parent and frees its subtree, so the caller must
        // not touch it afterwards.
        delete this;
        return Ok;
    }
    // Reverting a created child deletes it: walk a copy of the list.
    const QList<Node *> current = m_children;
    for (Node *child : current) {
        if (const int result = child->revert())
            return result;
    }
    putState(StateNothing);
    return Ok;
}

int NodeDir::commit()
{
    // A deleted directory that came from defaults is not removed: its children are committed and
    // its state is cleared.
    if (storedState() == StateDeleted && isCustom()) {
        delete this;
        return Ok;
    }
    // Committing a deleted child may delete it: walk a copy of the list.
    const QList<Node *> current = m_children;
    for (Node *child : current) {
        if (const int result = child->commit())
            return result;
    }
    putState(StateNothing);
    return Ok;
}

void NodeDir::copyContentTo(NodeDir *copy) const
{
    copyCommonFieldsTo(copy);
    copy->m_fromDefaults = m_fromDefaults;
    for (const Node *child : m_children) {
        Node *childCopy = child->clone();
        // A list directory refuses keys; what it refuses is nobody's.
        if (!copy->addChild(childCopy))
            delete childCopy;
    }
}

NodeDir *NodeDir::emptyCopy() const
{
    // Like clone, but with no children.
    auto *copy = new NodeDir(name());
    copyCommonFieldsTo(copy);
    copy->m_fromDefaults = m_fromDefaults;
    return copy;
}

Node *NodeDir::clone() const
{
    auto *copy = new NodeDir(name());
    copyContentTo(copy);
    return copy;
}

int NodeDir::type() const
{
    return RegDir;
}

} // namespace Tamarin
