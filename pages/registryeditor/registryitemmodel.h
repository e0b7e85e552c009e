#pragma once

#include <QAbstractItemModel>
#include <QHash>
#include <QList>
#include <QStack>

#include <unordered_map>

namespace Tamarin {
class Node;
class Registry;
} // namespace Tamarin

// The registry as a tree of three columns (name, value, default) with roles
// for what the views and proxies ask: it adapts the library and holds no
// policy; filtering, favourites and search are proxies over it. It follows
// the registry live through its paired signals, and every index carries its
// Tamarin::Node.
//
// A node that the registry created but has not committed yet is not shown:
// it appears when the commit announces it.
class RegistryItemModel final : public QAbstractItemModel
{
    Q_OBJECT

public:
    enum Column { NameColumn = 0, ValueColumn, DefaultColumn, ColumnCount };

    enum Role {
        ValueRole = Qt::UserRole + 1, // a key's value as the user enters it (secrets in plain text)
        DefaultRole,                  // a key's default; null when it has none
        TypeRole,                     // a key's value type (Tamarin::ValueType); -1 for a directory
        RegexpRole,                   // a key's regular expression
        DescriptionRole,
        ModifiedRole,   // differs from the defaults: a changed key, a directory the user made or one holding a change
        FavouriteRole,  // a favourite by its own mark or a directory's above it, and not hidden by a directory above
        CustomRole,     // made by the user: not in the platform's defaults
        DirectoryRole,
        PathRole,       // "root/..."
        SearchTextRole, // path and description (descriptionOf), in lower case
    };

    explicit RegistryItemModel(QObject *parent = nullptr);

    void setRegistry(Tamarin::Registry *registry);
    Tamarin::Registry *registry() const { return m_registry; }

    Tamarin::Node *node(const QModelIndex &index) const;
    QModelIndex indexOfNode(const Tamarin::Node *node, int column = NameColumn) const;
    QModelIndex indexOfPath(const QString &path) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // A node's description in the editor's language (QLocale()), else in
    // English: the tool tips, DescriptionRole and what a search looks in.
    static QString descriptionOf(const Tamarin::Node *node);
    // The language changed: the headers and the descriptions a search looks
    // in are those of the new one.
    void languageChanged();

private slots:
    void beginResetRegistry();
    void endResetRegistry();
    void beginInsertNode(const Tamarin::Node *inNode);
    void endInsertNode();
    void beginRemoveNode(const Tamarin::Node *inNode);
    void endRemoveNode();
    void refreshCommitted(const QString &inKey);

private:
    struct Rows {
        QList<Tamarin::Node *> children;      // the children shown, in order
        QHash<const Tamarin::Node *, int> row; // each one's position
        QList<QString> searchTexts;           // by row, made when first asked for
    };

    const Rows &rowsOf(const Tamarin::Node *dir) const;
    bool isShown(const Tamarin::Node *node) const;
    int rowOf(const Tamarin::Node *node) const;
    const Tamarin::Node *dirOf(const QModelIndex &parent) const;
    QVariant display(const Tamarin::Node *node, int column) const;
    QString searchText(const Tamarin::Node *node, int row) const;
    void forgetComputed() const;

    Tamarin::Registry *m_registry = nullptr; // not owned
    int m_resetDepth = 0;
    QStack<bool> m_openInsertions; // whether each announced insertion began rows
    QStack<bool> m_openRemovals;
    // The created node an announced insertion is about to add; counted in
    // while its row is worked out.
    const Tamarin::Node *m_arriving = nullptr;

    // Worked out on demand and forgotten at every change of structure. The
    // views and proxies ask for the rows of one directory many times over:
    // the last one asked for is kept at hand (the map keeps its entries in
    // place).
    mutable std::unordered_map<const Tamarin::Node *, Rows> m_rows;
    mutable const Tamarin::Node *m_lastDir = nullptr;
    mutable const Rows *m_lastRows = nullptr;
};
