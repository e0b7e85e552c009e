#pragma once

#include <QAbstractItemModel>
#include <QHash>
#include <QList>
#include <QStack>

namespace Tamarin {
class Node;
class Registry;
} // namespace Tamarin

// The registry as a one-column tree for the item views, following the
// registry live through its signals. Each index carries its Tamarin::Node.
//
// A node that the registry created but has not committed yet is not shown:
// it appears when the commit announces it. With the favourites filter on, an
// insertion or a removal can make directories above it appear or disappear;
// the model announces the highest such directory instead of the node.
class RegistryItemModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    explicit RegistryItemModel(QObject *parent = nullptr);

    void setRegistry(Tamarin::Registry *registry);
    Tamarin::Registry *registry() const { return m_registry; }
    bool favoritesOnly() const { return m_favoritesOnly; }

    Tamarin::Node *node(const QModelIndex &index) const;
    QModelIndex indexOfNode(const Tamarin::Node *node) const;
    QModelIndex indexOfChild(const QModelIndex &parent, const QString &name) const;
    QModelIndex indexOfPath(const QString &path) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

public slots:
    void showFavoriteSettings(bool inShowFavoriteOnly);

protected slots:
    void beginResetRegistry();
    void endResetRegistry();
    void beginInsertNode(const Tamarin::Node *inNode);
    void endInsertNode();
    void beginRemoveNode(const Tamarin::Node *inNode);
    void endRemoveNode();

private slots:
    void refreshCommitted(const QString &inKey);

private:
    // How the tree looks: as it is, with one pending node counted in (an
    // insertion about to happen) or left out (a removal about to happen).
    struct View {
        const Tamarin::Node *included = nullptr;
        const Tamarin::Node *excluded = nullptr;
    };

    const QList<Tamarin::Node *> &shownChildren(const Tamarin::Node *dir) const;
    QList<Tamarin::Node *> computeChildren(const Tamarin::Node *dir) const;
    bool counts(const Tamarin::Node *node) const;
    bool favoriteBelow(const Tamarin::Node *node) const;
    bool isShownFavorite(const Tamarin::Node *node) const;
    int rowOf(const Tamarin::Node *node) const;
    // The highest node on the way from the top to node whose presence differs
    // between now and the given view; null when nothing shown changes.
    const Tamarin::Node *firstChangeOnPath(const Tamarin::Node *node, const View &other, bool appears);
    void useView(const View &view) const;
    void forgetComputed() const;

    Tamarin::Registry *m_registry = nullptr; // not owned
    bool m_favoritesOnly = true;
    int m_resetDepth = 0;
    QStack<bool> m_openInsertions; // whether each announced insertion began rows
    QStack<bool> m_openRemovals;

    // Computed on demand and forgotten at every change of structure.
    mutable View m_view;
    mutable QHash<const Tamarin::Node *, QList<Tamarin::Node *>> m_children;
    mutable QHash<const Tamarin::Node *, bool> m_favoriteBelow;
};
