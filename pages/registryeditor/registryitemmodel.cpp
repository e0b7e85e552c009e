#include "registryitemmodel.h"

#include <tamarin.h>

using namespace Tamarin;

RegistryItemModel::RegistryItemModel(QObject *parent) : QAbstractItemModel(parent) {}

void RegistryItemModel::setRegistry(Registry *registry)
{
    beginResetModel();
    if (m_registry)
        disconnect(m_registry, nullptr, this, nullptr);
    m_registry = registry;
    if (m_registry) {
        connect(m_registry, &Registry::registryAboutToBeReset, this, &RegistryItemModel::beginResetRegistry);
        connect(m_registry, &Registry::registryReset, this, &RegistryItemModel::endResetRegistry);
        connect(m_registry, &Registry::nodeAboutToBeInserted, this, &RegistryItemModel::beginInsertNode);
        connect(m_registry, &Registry::nodeInserted, this, &RegistryItemModel::endInsertNode);
        connect(m_registry, &Registry::nodeAboutToBeRemoved, this, &RegistryItemModel::beginRemoveNode);
        connect(m_registry, &Registry::nodeRemoved, this, &RegistryItemModel::endRemoveNode);
        connect(m_registry, &Registry::commited, this, &RegistryItemModel::refreshCommitted);
    }
    forgetComputed();
    endResetModel();
}

Node *RegistryItemModel::node(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this)
        return nullptr;
    return static_cast<Node *>(index.internalPointer());
}

bool RegistryItemModel::counts(const Node *node) const
{
    if (node == m_view.excluded || !node->isVisible())
        return false;
    return node->state() != StateCreated || node == m_view.included;
}

bool RegistryItemModel::favoriteBelow(const Node *node) const
{
    const auto known = m_favoriteBelow.constFind(node);
    if (known != m_favoriteBelow.constEnd())
        return *known;
    const QVariant flag = node->favoriteFlag();
    bool result = (flag.isValid() && flag.toBool()) || !node->hasDefault();
    if (!result) {
        const QList<Node *> children = node->children();
        for (const Node *child : children) {
            if (counts(child) && favoriteBelow(child)) {
                result = true;
                break;
            }
        }
    }
    m_favoriteBelow.insert(node, result);
    return result;
}

bool RegistryItemModel::isShownFavorite(const Node *node) const
{
    for (const Node *n = node; n; n = n->parent()) {
        const QVariant flag = n->favoriteFlag();
        if (flag.isValid() && !flag.toBool())
            return false;
    }
    if (favoriteBelow(node))
        return true;
    for (const Node *n = node->parent(); n; n = n->parent()) {
        const QVariant flag = n->favoriteFlag();
        if ((flag.isValid() && flag.toBool()) || !n->hasDefault())
            return true;
    }
    return false;
}

QList<Node *> RegistryItemModel::computeChildren(const Node *dir) const
{
    QList<Node *> shown;
    const QList<Node *> children = dir->children();
    for (Node *child : children) {
        if (counts(child) && (!m_favoritesOnly || isShownFavorite(child)))
            shown.append(child);
    }
    return shown;
}

const QList<Node *> &RegistryItemModel::shownChildren(const Node *dir) const
{
    auto known = m_children.constFind(dir);
    if (known == m_children.constEnd())
        known = m_children.insert(dir, computeChildren(dir));
    return *known;
}

int RegistryItemModel::rowOf(const Node *node) const
{
    const Node *parent = node ? node->parent() : nullptr;
    return parent ? int(shownChildren(parent).indexOf(const_cast<Node *>(node))) : -1;
}

void RegistryItemModel::forgetComputed() const
{
    m_children.clear();
    m_favoriteBelow.clear();
}

void RegistryItemModel::useView(const View &view) const
{
    m_view = view;
    forgetComputed();
}

QModelIndex RegistryItemModel::indexOfNode(const Node *node) const
{
    if (!m_registry || !node || node == m_registry->top())
        return {};
    const int row = rowOf(node);
    return row < 0 ? QModelIndex() : createIndex(row, 0, const_cast<Node *>(node));
}

QModelIndex RegistryItemModel::indexOfChild(const QModelIndex &parent, const QString &name) const
{
    if (name.isEmpty() || !m_registry || (parent.isValid() && parent.column() != 0))
        return {};
    // Found by name in the directory, then placed among the rows shown: a
    // view restores hundreds of paths after each reset.
    const Node *dir = parent.isValid() ? node(parent) : m_registry->top();
    Node *child = dir ? dir->child(name) : nullptr;
    if (!child)
        return {};
    const qsizetype row = shownChildren(dir).indexOf(child);
    return row < 0 ? QModelIndex() : createIndex(int(row), 0, child);
}

QModelIndex RegistryItemModel::indexOfPath(const QString &path) const
{
    const QStringList parts = NodePath(path).components();
    QModelIndex current;
    for (const QString &part : parts) {
        current = indexOfChild(current, part);
        if (!current.isValid())
            return {};
    }
    return current;
}

QModelIndex RegistryItemModel::index(int row, int column, const QModelIndex &parent) const
{
    if (row < 0 || column < 0 || row >= rowCount(parent) || column >= columnCount(parent))
        return {};
    const Node *dir = parent.isValid() ? node(parent) : m_registry->top();
    return createIndex(row, column, shownChildren(dir).at(row));
}

QModelIndex RegistryItemModel::parent(const QModelIndex &index) const
{
    const Node *child = node(index);
    if (!child)
        return {};
    return indexOfNode(child->parent());
}

int RegistryItemModel::rowCount(const QModelIndex &parent) const
{
    if (!m_registry || (parent.isValid() && parent.column() != 0))
        return 0;
    const Node *dir = parent.isValid() ? node(parent) : m_registry->top();
    return dir ? int(shownChildren(dir).size()) : 0;
}

int RegistryItemModel::columnCount(const QModelIndex &) const
{
    return 1;
}

QVariant RegistryItemModel::data(const QModelIndex &index, int role) const
{
    const Node *shown = node(index);
    if (!shown || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    if (index.column() != 0) {
        qWarning("data: invalid display value column %d", index.column());
        return {};
    }
    return shown->name();
}

bool RegistryItemModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole)
        return QAbstractItemModel::setData(index, value, role);
    const Node *key = node(index);
    if (!key || !m_registry)
        return false;
    const NodePath path = key->path();
    if (m_registry->set(path, value.toString(), ParamValue) != Ok)
        return false;
    if (m_registry->commit(path) != Ok)
        return false;
    const int rows = rowCount(index.parent());
    emit dataChanged(index.siblingAtRow(std::max(0, index.row() - 1)),
                     index.siblingAtRow(std::min(rows - 1, index.row() + 1)));
    return true;
}

QVariant RegistryItemModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (section == 0 && role == Qt::DisplayRole)
        return tr("Registry settings");
    return QAbstractItemModel::headerData(section, orientation, role);
}

void RegistryItemModel::showFavoriteSettings(bool inShowFavoriteOnly)
{
    if (inShowFavoriteOnly == m_favoritesOnly)
        return;
    beginResetModel();
    m_favoritesOnly = inShowFavoriteOnly;
    forgetComputed();
    endResetModel();
}

// A profile read selects its platform inside the read: the resets nest.
void RegistryItemModel::beginResetRegistry()
{
    if (m_resetDepth++ == 0) {
        beginResetModel();
        forgetComputed();
    }
}

void RegistryItemModel::endResetRegistry()
{
    if (m_resetDepth == 0 || --m_resetDepth > 0)
        return;
    m_openInsertions.clear();
    m_openRemovals.clear();
    useView({});
    endResetModel();
}

const Node *RegistryItemModel::firstChangeOnPath(const Node *node, const View &other, bool appears)
{
    QList<const Node *> chain;
    for (const Node *n = node; n && n != m_registry->top(); n = n->parent())
        chain.prepend(n);
    for (const Node *step : std::as_const(chain)) {
        useView({});
        const bool shownNow = rowOf(step) >= 0;
        useView(other);
        const bool shownThen = rowOf(step) >= 0;
        useView({});
        if (shownNow != shownThen)
            return (appears ? shownThen : shownNow) ? step : nullptr;
        if (!shownNow)
            return nullptr;
    }
    return nullptr;
}

void RegistryItemModel::beginInsertNode(const Node *inNode)
{
    const Node *appearing = m_resetDepth ? nullptr : firstChangeOnPath(inNode, {inNode, nullptr}, true);
    m_openInsertions.push(appearing != nullptr);
    if (!appearing)
        return;
    const QModelIndex parent = indexOfNode(appearing->parent());
    useView({inNode, nullptr});
    const int row = rowOf(appearing);
    useView({});
    beginInsertRows(parent, row, row);
}

void RegistryItemModel::endInsertNode()
{
    const bool open = !m_openInsertions.isEmpty() && m_openInsertions.pop();
    forgetComputed();
    if (open)
        endInsertRows();
}

void RegistryItemModel::beginRemoveNode(const Node *inNode)
{
    const Node *leaving = m_resetDepth ? nullptr : firstChangeOnPath(inNode, {nullptr, inNode}, false);
    m_openRemovals.push(leaving != nullptr);
    if (!leaving)
        return;
    const QModelIndex removed = indexOfNode(leaving);
    beginRemoveRows(removed.parent(), removed.row(), removed.row());
}

void RegistryItemModel::endRemoveNode()
{
    const bool open = !m_openRemovals.isEmpty() && m_openRemovals.pop();
    forgetComputed();
    if (open)
        endRemoveRows();
}

// A commit changes what differs from the defaults below and above the
// committed node: their rows are painted anew.
void RegistryItemModel::refreshCommitted(const QString &inKey)
{
    if (m_resetDepth || !m_registry)
        return;
    const Node *committed = m_registry->node(NodePath(inKey));
    if (!committed)
        return;
    QList<QModelIndex> pending{indexOfNode(committed)};
    while (!pending.isEmpty()) {
        const QModelIndex parent = pending.takeLast();
        const int rows = rowCount(parent);
        if (rows > 0) {
            emit dataChanged(index(0, 0, parent), index(rows - 1, 0, parent));
            for (int row = 0; row < rows; ++row) {
                const QModelIndex child = index(row, 0, parent);
                if (rowCount(child) > 0)
                    pending.append(child);
            }
        }
    }
    for (QModelIndex above = indexOfNode(committed); above.isValid(); above = above.parent())
        emit dataChanged(above, above);
}
