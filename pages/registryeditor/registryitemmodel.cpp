/*
 * Presents the registry as a tree model whose rows are the shown nodes, with the node pointer
 * inside each index. Each directory's rows are computed on demand into m_rows, along with cached
 * search texts; m_lastDir and m_lastRows shortcut repeated lookups, and forgetComputed drops both
 * whenever the tree's shape may change. The registry's reset, insert, remove and commit signals
 * become the matching model notifications. Resets nest through m_resetDepth, and stacks record
 * which insertions and removals were announced so that each end matches its begin.
 */
#include "registryitemmodel.h"

#include <tamarin.h>

#include <QLocale>

using namespace Tamarin;

namespace {

bool isSecret(const NodeKey *key)
{
    return key->valueType() == TypeRc4 || key->valueType() == TypeCrypt;
}

QString shownText(const NodeKey *key, const QString &text)
{
    // An empty secret stays empty, so a missing value is still visible; any other secret shows the
    // mask.
    return isSecret(key) && !text.isEmpty() ? Setting::mask() : text;
}

// Node::isFavorite without the part below the node: the favourites proxy
// keeps the directories above a favourite itself. A node the user created
// counts as a favourite, and so does everything below one.
bool isMarkedFavourite(const Node *node)
{
    // An explicit false flag on the node or any directory above vetoes it. Otherwise, a true flag
    // or a node without a default anywhere on the way up marks it; the top is excluded because it
    // has no parent.
    bool marked = false;
    for (const Node *n = node; n; n = n->parent()) {
        const QVariant flag = n->favoriteFlag();
        if (flag.isValid() && !flag.toBool())
            return false;
        if ((flag.isValid() && flag.toBool()) || (n->parent() && !n->hasDefault()))
            marked = true;
    }
    return marked;
}

} // namespace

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
    // Indexes from another model, such as a proxy, are refused rather than cast.
    if (!index.isValid() || index.model() != this)
        return nullptr;
    return static_cast<Node *>(index.internalPointer());
}

bool RegistryItemModel::isShown(const Node *node) const
{
    // A created node stays hidden until it is the one being inserted, so no row appears before
    // beginInsertRows announces it.
    return node->isVisible() && (node->state() != StateCreated || node == m_arriving);
}

const RegistryItemModel::Rows &RegistryItemModel::rowsOf(const Node *dir) const
{
    // The pointer is cleared together with the map in forgetComputed, so it never outlives the
    // rows it points to.
    if (dir == m_lastDir)
        return *m_lastRows;
    auto known = m_rows.find(dir);
    if (known == m_rows.end()) {
        Rows rows;
        const QList<Node *> children = dir->children();
        // Rows count shown children only, so children A, hidden B and C get rows 0 and 1 with no
        // gap.
        for (Node *child : children) {
            if (isShown(child)) {
                rows.row.insert(child, int(rows.children.size()));
                rows.children.append(child);
            }
        }
        known = m_rows.emplace(dir, std::move(rows)).first;
    }
    m_lastDir = dir;
    m_lastRows = &known->second;
    return known->second;
}

int RegistryItemModel::rowOf(const Node *node) const
{
    const Node *parent = node ? node->parent() : nullptr;
    // Gives -1 for a null node, the top, or a node that is not shown.
    return parent ? rowsOf(parent).row.value(node, -1) : -1;
}

const Node *RegistryItemModel::dirOf(const QModelIndex &parent) const
{
    // Only the name column carries children; an invalid parent stands for the top.
    if (!m_registry || (parent.isValid() && parent.column() != NameColumn))
        return nullptr;
    return parent.isValid() ? node(parent) : m_registry->top();
}

void RegistryItemModel::forgetComputed() const
{
    m_rows.clear();
    m_lastDir = nullptr;
    m_lastRows = nullptr;
}

QModelIndex RegistryItemModel::indexOfNode(const Node *node, int column) const
{
    // The top is the invisible root and has no index.
    if (!m_registry || !node || node == m_registry->top())
        return {};
    // A node is shown when every directory above it is.
    for (const Node *above = node->parent(); above && above != m_registry->top(); above = above->parent()) {
        // A hidden directory above hides the node even when the node is shown itself.
        if (rowOf(above) < 0)
            return {};
    }
    const int row = rowOf(node);
    return row < 0 ? QModelIndex() : createIndex(row, column, const_cast<Node *>(node));
}

QModelIndex RegistryItemModel::indexOfPath(const QString &path) const
{
    // An empty path would name the top, which has no index.
    if (!m_registry || NodePath(path).components().isEmpty())
        return {};
    return indexOfNode(m_registry->node(NodePath(path)));
}

QModelIndex RegistryItemModel::index(int row, int column, const QModelIndex &parent) const
{
    if (row < 0 || column < 0 || column >= ColumnCount)
        return {};
    const Node *dir = dirOf(parent);
    if (!dir)
        return {};
    const QList<Node *> &children = rowsOf(dir).children;
    return row < children.size() ? createIndex(row, column, children.at(row)) : QModelIndex();
}

QModelIndex RegistryItemModel::parent(const QModelIndex &index) const
{
    // Every directory above a shown node is shown.
    const Node *child = node(index);
    const Node *dir = child ? child->parent() : nullptr;
    // Children of the top have the invalid root index as their parent.
    if (!dir || dir == m_registry->top())
        return {};
    return createIndex(rowOf(dir), NameColumn, const_cast<Node *>(dir));
}

int RegistryItemModel::rowCount(const QModelIndex &parent) const
{
    const Node *dir = dirOf(parent);
    // Keys report no rows; only RegDir nodes have children.
    return dir && dir->type() == RegDir ? int(rowsOf(dir).children.size()) : 0;
}

int RegistryItemModel::columnCount(const QModelIndex &) const
{
    return ColumnCount;
}

QVariant RegistryItemModel::display(const Node *node, int column) const
{
    if (column == NameColumn)
        return node->name();
    if (node->type() != RegKey)
        return QString();
    const auto *key = static_cast<const NodeKey *>(node);
    if (column == ValueColumn)
        return shownText(key, key->value(ModeUser));
    // A setting without a default shows "(custom)" in the default column.
    return key->hasDefault() ? shownText(key, key->value(ModeDefault)) : tr("(custom)");
}

QString RegistryItemModel::searchText(const Node *node, int row) const
{
    // Search texts are filled into the cached rows on first use, so row is a position in the same
    // shown-children list. They vanish with the rows in forgetComputed and in languageChanged.
    auto &rows = const_cast<Rows &>(rowsOf(node->parent()));
    if (rows.searchTexts.isEmpty()) {
        rows.searchTexts.reserve(rows.children.size());
        for (const Node *child : std::as_const(rows.children))
            rows.searchTexts.append((child->path() + QLatin1Char('\n') + descriptionOf(child)).toLower());
    }
    return rows.searchTexts.at(row);
}

QVariant RegistryItemModel::data(const QModelIndex &index, int role) const
{
    const Node *shown = node(index);
    if (!shown)
        return {};
    const auto *key = shown->type() == RegKey ? static_cast<const NodeKey *>(shown) : nullptr;
    switch (role) {
    case Qt::DisplayRole:
        return display(shown, index.column());
    case Qt::ToolTipRole: {
        const QString description = descriptionOf(shown);
        // No description gives no tooltip rather than an empty one.
        return description.isEmpty() ? QVariant() : QVariant(description);
    }
    case ValueRole:
        return key ? key->value(ModeUser) : QVariant();
    case DefaultRole:
        return key ? key->defaultValue() : QVariant();
    case TypeRole:
        // -1 marks a directory, which has no value type.
        return key ? key->valueType() : -1;
    case RegexpRole:
        return key ? key->regexp() : QVariant();
    case DescriptionRole:
        return descriptionOf(shown);
    case ModifiedRole:
        return !shown->isDefault();
    case FavouriteRole:
        return isMarkedFavourite(shown);
    case CustomRole:
        return shown->isCustom();
    case DirectoryRole:
        return !key;
    case PathRole:
        return NodePath(shown->path()).components().join(QLatin1Char('/'));
    case SearchTextRole:
        return searchText(shown, index.row());
    default:
        return {};
    }
}

QString RegistryItemModel::descriptionOf(const Node *node)
{
    // In the editor's language, else in English.
    return node->description(QLocale().name());
}

void RegistryItemModel::languageChanged()
{
    // Only the cached search texts depend on the language; the rows stay, and the headers are
    // announced again for their translated titles.
    for (auto &[dir, rows] : m_rows)
        rows.searchTexts.clear();
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
}

QVariant RegistryItemModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractItemModel::headerData(section, orientation, role);
    switch (section) {
    case NameColumn:
        return tr("Name");
    case ValueColumn:
        return tr("Value");
    case DefaultColumn:
        return tr("Default");
    default:
        return {};
    }
}

// A profile read selects its platform inside the read: the resets nest.
void RegistryItemModel::beginResetRegistry()
{
    // Only the outermost begin resets the model. A read that selects a platform goes from depth 1
    // to 2 and back with no model signal.
    if (m_resetDepth++ == 0) {
        beginResetModel();
        forgetComputed();
    }
}

void RegistryItemModel::endResetRegistry()
{
    // An end with no begin, at depth 0, is ignored. The outermost end drops every insertion and
    // removal recorded during the reset.
    if (m_resetDepth == 0 || --m_resetDepth > 0)
        return;
    m_openInsertions.clear();
    m_openRemovals.clear();
    m_arriving = nullptr;
    forgetComputed();
    endResetModel();
}

void RegistryItemModel::beginInsertNode(const Node *inNode)
{
    const Node *parentDir = inNode->parent();
    // Rows are announced only for a visible node whose directory is the top or has an index.
    // Otherwise a closed entry is still pushed, so endInsertNode pops the right flag.
    const bool underShown = parentDir && (parentDir == m_registry->top() || indexOfNode(parentDir).isValid());
    const bool open = m_resetDepth == 0 && inNode->isVisible() && underShown;
    m_openInsertions.push(open);
    if (!open)
        return;
    const QModelIndex parent = indexOfNode(parentDir);
    // The new node counts as shown just long enough to find the row it will take; the cache is
    // then dropped so that it does not hold the node before beginInsertRows.
    m_arriving = inNode;
    forgetComputed();
    const int row = rowOf(inNode);
    m_arriving = nullptr;
    forgetComputed();
    beginInsertRows(parent, row, row);
}

void RegistryItemModel::endInsertNode()
{
    const bool open = !m_openInsertions.isEmpty() && m_openInsertions.pop();
    // Dropped even when nothing was announced, since the directory's children changed.
    forgetComputed();
    if (open)
        endInsertRows();
}

void RegistryItemModel::beginRemoveNode(const Node *inNode)
{
    // The index is taken while the node is still in the registry. A node without an index, or any
    // node during a reset, gets no row signals.
    const QModelIndex removed = m_resetDepth == 0 ? indexOfNode(inNode) : QModelIndex();
    m_openRemovals.push(removed.isValid());
    if (removed.isValid())
        beginRemoveRows(removed.parent(), removed.row(), removed.row());
}

void RegistryItemModel::endRemoveNode()
{
    const bool open = !m_openRemovals.isEmpty() && m_openRemovals.pop();
    forgetComputed();
    if (open)
        endRemoveRows();
}

// A commit changes values and what differs from the defaults below and above
// the committed node: their rows are announced anew.
void RegistryItemModel::refreshCommitted(const QString &inKey)
{
    // Skipped during a reset, whose end refreshes everything.
    if (m_resetDepth || !m_registry)
        return;
    const Node *committed = m_registry->node(NodePath(inKey));
    const QModelIndex top = indexOfNode(committed);
    if (!top.isValid())
        return;
    // Walks the committed node's subtree depth-first with one dataChanged per directory. A
    // directory with three shown children, for example, covers rows 0 to 2 from the name to the
    // default column.
    QList<QModelIndex> pending{top};
    while (!pending.isEmpty()) {
        const QModelIndex parent = pending.takeLast();
        const int rows = rowCount(parent);
        if (rows == 0)
            continue;
        emit dataChanged(index(0, NameColumn, parent), index(rows - 1, DefaultColumn, parent));
        for (int row = 0; row < rows; ++row) {
            const QModelIndex child = index(row, NameColumn, parent);
            if (rowCount(child) > 0)
                pending.append(child);
        }
    }
    // Then the committed node and each directory above it, whose modified state may follow from
    // the commit.
    for (QModelIndex above = top; above.isValid(); above = above.parent())
        emit dataChanged(above, above.siblingAtColumn(DefaultColumn));
}
