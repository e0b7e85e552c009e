/*
 * Base behaviour of every node in the settings tree: name and path, visibility, the favourite
 * mark, descriptions per language, and the change state. The child-related virtuals answer as a
 * leaf would, refusing or returning nothing, and directories override them. setParent and the
 * destructor keep the parent pointer in step with the parent's child list. Favourite decisions
 * walk up the parent chain and down through the visible children.
 */
#include "node.h"

#include "descriptionlanguages.h"
#include "internal/descriptions.h"
#include "nodedir.h"

#include <QCoreApplication>

namespace Tamarin {

Node::Node(const QString &name) : m_name(name) {}

Node::~Node()
{
    // Leaving the parent's list keeps it from holding a dangling pointer. A directory that
    // destroys its children detaches them first, so this does nothing there.
    if (m_parent)
        m_parent->removeChild(this);
}

QString Node::name() const
{
    return m_name;
}

NodePath Node::path() const
{
    // Names are joined upward with slashes. Key "k" in directory "dir", under a top directory with
    // an empty name, gives "/dir/k".
    QString result = m_name;
    for (const NodeDir *dir = m_parent; dir; dir = dir->parent())
        result.prepend(dir->name() + QLatin1Char('/'));
    return NodePath(result);
}

bool Node::isVisible() const
{
    return m_visible;
}

void Node::setVisible(bool visible)
{
    m_visible = visible;
}

NodeDir *Node::parent() const
{
    return m_parent;
}

NodeDir *Node::parentDir() const
{
    return m_parent;
}

void Node::setParent(NodeDir *parent)
{
    if (parent == m_parent)
        return;
    // A node lives in one child list at a time: leave the former one first.
    if (m_parent) {
        NodeDir *former = m_parent;
        // Clearing the pointer before removeChild lets the former directory's call back into
        // setParent(nullptr) return at once.
        m_parent = nullptr;
        former->removeChild(this);
    }
    m_parent = parent;
    // A directory that refuses the node (a list of entries refuses keys)
    // must not be remembered as its parent.
    if (parent && !parent->addChild(this))
        m_parent = nullptr;
}

bool Node::addChild(Node *)
{
    return false;
}

bool Node::removeChild(Node *)
{
    return false;
}

Node *Node::child(const QString &) const
{
    return nullptr;
}

Node *Node::node(const NodePath &) const
{
    return nullptr;
}

QList<Node *> Node::children() const
{
    return {};
}

QList<Node *> Node::children(bool) const
{
    return {};
}

bool Node::newChildName(int, QString &) const
{
    return false;
}

QVariant Node::favoriteFlag() const
{
    return m_favorite == Favorite::Unstated ? QVariant() : QVariant(m_favorite == Favorite::Yes);
}

void Node::setFavorite(bool favorite)
{
    m_favorite = favorite ? Favorite::Yes : Favorite::No;
}

bool Node::hasFavoriteBelow() const
{
    // A node without a default was created by the user, so it counts like an explicit favourite.
    if (m_favorite == Favorite::Yes || !hasDefault())
        return true;
    const QList<Node *> visible = children(false);
    for (const Node *child : visible) {
        if (child->hasFavoriteBelow())
            return true;
    }
    return false;
}

bool Node::isFavorite() const
{
    // An explicit "not favourite" on the node or above hides the whole subtree.
    for (const Node *node = this; node; node = node->parent()) {
        if (node->m_favorite == Favorite::No)
            return false;
    }
    // Otherwise the node shows when something below it does, or when an ancestor is marked or was
    // created by the user.
    if (hasFavoriteBelow())
        return true;
    for (const Node *node = parent(); node; node = node->parent()) {
        if (node->m_favorite == Favorite::Yes || !node->hasDefault())
            return true;
    }
    return false;
}

NodeValue Node::description(QStringView language) const
{
    if (!m_descriptions)
        return NodeValue();
    // An empty language, or one the node has, is looked up directly. Any other language falls back
    // to DescriptionLanguages::fallback().
    if (language.isEmpty() || m_descriptions->contains(language))
        return m_descriptions->find(language);
    return m_descriptions->find(DescriptionLanguages::fallback());
}

NodeValue Node::descriptionIn(QStringView language) const
{
    return m_descriptions ? m_descriptions->find(language) : NodeValue();
}

void Node::setDescription(const NodeValue &description)
{
    setDescription(description.toUtf8(), description.config(), description.lang());
}

void Node::setDescription(const QByteArray &utf8, const QString &config, const QString &language)
{
    if (!m_descriptions)
        m_descriptions = std::make_unique<Descriptions>();
    m_descriptions->set(utf8, config, language);
}

int Node::state() const
{
    return m_state;
}

int Node::setState(int state)
{
    // Only the first state sticks: a node created and then deleted keeps StateCreated. Resetting
    // the state takes putState.
    if (m_state == StateNothing)
        m_state = state;
    return m_state;
}

void Node::copyCommonFieldsTo(Node *copy) const
{
    copy->m_visible = m_visible;
    copy->m_favorite = m_favorite;
    // The descriptions are copied deeply, so a clone never shares them with the original.
    copy->m_descriptions = m_descriptions ? std::make_unique<Descriptions>(*m_descriptions) : nullptr;
}

} // namespace Tamarin
