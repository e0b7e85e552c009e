#include "nodetree.h"

#include "internal/xmlreader.h"
#include "nodedir.h"
#include "nodefactory.h"
#include "nodekey.h"
#include "nodesnapshot.h"
#include "nodetreeobserver.h"
#include "uuiddefaultsdir.h"
#include "xmltext.h"

#include <algorithm>
#include <typeinfo>

namespace Tamarin {

static_assert(NodeTree::maxPathDepth + 5 == XmlReader::maxDepth);

namespace {

NodePath rootWhenEmpty(const NodePath &path)
{
    return path.components().isEmpty() ? NodePath(QStringLiteral("root")) : path;
}

// A structural change that a commit makes for good: a created node that
// stays, or a deleted node that goes.
struct StructuralChange {
    Node *node;
    bool inserted;
};

bool commitRemoves(const Node *node)
{
    return node->type() == RegKey ? !node->hasDefault() : node->isCustom();
}

// The created and deleted nodes below (and including) node that the next
// commit inserts or removes. A created node arrives with its subtree and a
// removed node leaves with it, so the walk does not descend into them.
void collectChanges(Node *node, QList<StructuralChange> &changes)
{
    const int state = node->state();
    if (state == StateCreated) {
        changes.append({node, true});
        return;
    }
    if (state == StateDeleted && commitRemoves(node)) {
        changes.append({node, false});
        return;
    }
    if (state == StateNothing)
        return;
    const QList<Node *> children = node->children();
    for (Node *child : children)
        collectChanges(child, changes);
}

} // namespace

NodeTree::NodeTree(NodeTreeObserver *observer) : m_observer(observer)
{
    clear();
}

NodeTree::~NodeTree()
{
    delete m_top;
}

void NodeTree::clear()
{
    delete m_top;
    m_top = new NodeDir(QString());
    NodeDir *tmp = NodeFactory::instance()->createDir(QStringLiteral("tmp"), m_top);
    tmp->setVisible(false);
}

void NodeTree::swap(NodeTree &other) noexcept
{
    std::swap(m_top, other.m_top);
}

bool NodeTree::isEmpty() const
{
    const QList<Node *> children = m_top->children();
    if (children.isEmpty())
        return true;
    return children.size() == 1 && children.first()->name() == QLatin1String("tmp")
        && children.first()->children().isEmpty();
}

Node *NodeTree::node(const NodePath &path) const
{
    return m_top->node(path);
}

Result NodeTree::exists(const NodePath &path) const
{
    const Node *found = node(path);
    return found && found->isVisible() ? Ok : NoSuchNode;
}

Result NodeTree::list(const NodePath &path, QMap<QString, _RegNodeType> &map, int param) const
{
    const Node *found = node(path);
    if (!found || !found->isVisible())
        return NoSuchNode;
    map.clear();
    if (found->type() == RegDir) {
        const QList<Node *> children = found->children(false);
        for (const Node *child : children)
            map.insert(child->name(), _RegNodeType(child->type()));
        return Ok;
    }
    const auto *key = static_cast<const NodeKey *>(found);
    switch (param) {
    case ParamValue:
        map.insert(key->value(ModeUser), key->isDefault() ? RegDefault : RegValue);
        break;
    case ParamType:
        map.insert(Vocabulary::valueTypeName(key->valueType()), RegDefault);
        break;
    case ParamRegexp:
        map.insert(key->regexp(), RegDefault);
        break;
    case ParamDefault:
        map.insert(key->defaultValue(), RegDefault);
        break;
    default:
        break;
    }
    return Ok;
}

Result NodeTree::set(const NodePath &path, const QString &value, int param)
{
    Node *found = node(path);
    if (!found || !found->isVisible() || found->type() != RegKey)
        return NoSuchNode;
    auto *key = static_cast<NodeKey *>(found);
    // Only a value waits for the commit; type, expression and default apply at
    // once, and marking the key modified for them would let the commit replace
    // its value by an empty pending one.
    if (param != ParamValue)
        return Result(key->setParam(param, value, ModeUser));
    const bool wasUnchanged = key->state() == StateNothing;
    key->setState(StateModified);
    const auto result = Result(key->setParam(param, value, ModeUser));
    // A refused value leaves the key exactly as it was.
    if (result != Ok && wasUnchanged)
        key->revert();
    return result;
}

Result NodeTree::create(const NodePath &path, int valueType)
{
    const QStringList parts = path.components();
    // A name a profile cannot carry would make every later save fail, and a
    // "{UUID}" would turn its directory into a list behind the caller's back.
    if (parts.isEmpty() || parts.size() > maxPathDepth || node(path)
        || !std::all_of(parts.cbegin(), parts.cend(), XmlText::isValid)
        || parts.contains(UuidDefaultsDir::templateName()))
        return NoSuchNode;
    NodeFactory *factory = NodeFactory::instance();
    Node *current = m_top;
    Node *firstCreated = nullptr;
    const bool lastIsDir = path.endsWith(QLatin1Char('/'));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const bool last = i == parts.size() - 1;
        Node *existing = current->child(parts.at(i));
        Node *next = nullptr;
        if (existing && existing->type() != RegDir) {
            // A key on the way: creating would replace it and lose its value.
            next = nullptr;
        } else if (last && !lastIsDir) {
            NodeKey *key = factory->createKey(parts.at(i), current);
            if (key)
                key->setValueType(valueType);
            next = key;
        } else if (existing && existing->type() == RegDir) {
            next = existing;
        } else {
            next = factory->createDir(parts.at(i), current);
        }
        if (!next) {
            // Nothing may stay of a creation that failed half-way.
            delete firstCreated;
            return NoSuchNode;
        }
        if (next != existing) {
            next->setState(StateCreated);
            if (!firstCreated)
                firstCreated = next;
        }
        current = next;
    }
    return Ok;
}

Result NodeTree::remove(const NodePath &path)
{
    Node *found = node(path);
    if (!found || !found->isVisible())
        return NoSuchNode;
    return Result(found->markDeleted());
}

Result NodeTree::revert(const NodePath &path)
{
    Node *found = node(rootWhenEmpty(path));
    if (!found || !found->isVisible())
        return NoSuchNode;
    return Result(found->revert());
}

Result NodeTree::commit(const NodePath &path)
{
    const NodePath target = rootWhenEmpty(path);
    Node *found = node(target);
    if (!found || !found->isVisible())
        return NoSuchNode;
    if (found->state() == StateNothing)
        return Ok;

    if (m_observer)
        m_observer->aboutToCommit(found);
    // Each structural change is announced, applied and closed on its own, so a
    // view sees one consistent insertion or removal at a time.
    QList<StructuralChange> changes;
    collectChanges(found, changes);
    bool foundRemoved = false;
    for (const StructuralChange &change : std::as_const(changes)) {
        foundRemoved = foundRemoved || change.node == found;
        if (change.inserted) {
            if (m_observer)
                m_observer->aboutToInsert(change.node);
            change.node->commit();
            if (m_observer)
                m_observer->inserted();
        } else {
            if (m_observer)
                m_observer->aboutToRemove(change.node);
            change.node->commit();
            if (m_observer)
                m_observer->removed();
        }
    }
    const auto result = foundRemoved ? Ok : Result(found->commit());
    if (result == Ok && m_observer)
        m_observer->committed(target);
    return result;
}

namespace {

bool isSameKind(const Node *a, const Node *b)
{
    return typeid(*a) == typeid(*b);
}

// A node restored whole arrives as created, hidden from views until it is
// announced; then it becomes an ordinary committed node. A key's revert
// drops only its (empty) pending value; a created directory's commit keeps
// it and its content.
void settle(Node *node)
{
    if (node->type() == RegKey)
        node->revert();
    else
        node->commit();
}

} // namespace

bool NodeTree::restore(const NodeSnapshot &snapshot)
{
    const NodePath path = snapshot.path();
    if (path.components().isEmpty())
        return false;
    Node *current = node(path);
    const Node *wanted = snapshot.node();
    NodePath announced = path;
    if (!wanted) {
        if (current)
            removeNode(current, true);
        announced = path.parentPath();
    } else if (current) {
        restoreInto(current, wanted, true);
    } else {
        const NodePath parentPath = path.parentPath();
        Node *parent = parentPath.components().isEmpty() ? m_top : node(parentPath);
        if (!parent || parent->type() != RegDir || !insertCopy(static_cast<NodeDir *>(parent), wanted, true))
            return false;
    }
    // Views paint anew what the restored values change, above and below.
    if (m_observer && !announced.components().isEmpty())
        m_observer->committed(announced);
    return true;
}

void NodeTree::restoreInto(Node *current, const Node *wanted, bool announce)
{
    if (!isSameKind(current, wanted)) {
        NodeDir *parent = current->parent();
        removeNode(current, announce);
        if (parent)
            insertCopy(parent, wanted, announce);
        return;
    }
    if (current->type() == RegKey) {
        static_cast<NodeKey *>(current)->restoreFrom(*static_cast<const NodeKey *>(wanted));
        return;
    }
    auto *dir = static_cast<NodeDir *>(current);
    dir->setFromDefaults(static_cast<const NodeDir *>(wanted)->isFromDefaults());
    const QList<Node *> present = dir->children();
    for (Node *child : present) {
        if (!wanted->child(child->name()))
            removeNode(child, announce);
    }
    const QList<Node *> wantedChildren = wanted->children();
    for (const Node *wantedChild : wantedChildren) {
        if (Node *child = dir->child(wantedChild->name()))
            restoreInto(child, wantedChild, announce);
        else
            insertCopy(dir, wantedChild, announce);
    }
}

bool NodeTree::insertCopy(NodeDir *parent, const Node *wanted, bool announce)
{
    // The node joins its parent empty: a list copies its template into a new
    // entry, and the snapshot's content then goes over that like over any
    // directory.
    Node *fresh = wanted->type() == RegKey ? NodeSnapshot::committedCopy(wanted)
                                           : static_cast<const NodeDir *>(wanted)->emptyCopy();
    fresh->setState(StateCreated);
    fresh->setParent(parent);
    if (fresh->parent() != parent) {
        delete fresh;
        return false;
    }
    if (fresh->type() == RegDir)
        restoreInto(fresh, wanted, false);
    if (announce && m_observer)
        m_observer->aboutToInsert(fresh);
    settle(fresh);
    if (announce && m_observer)
        m_observer->inserted();
    return true;
}

void NodeTree::removeNode(Node *node, bool announce)
{
    if (announce && m_observer)
        m_observer->aboutToRemove(node);
    delete node; // leaves its parent's list
    if (announce && m_observer)
        m_observer->removed();
}

} // namespace Tamarin
