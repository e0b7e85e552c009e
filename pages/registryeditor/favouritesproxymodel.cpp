#include "favouritesproxymodel.h"

#include "registryitemmodel.h"

FavouritesProxyModel::FavouritesProxyModel(QObject *parent) : QSortFilterProxyModel(parent)
{
    // A favourite keeps the directories above it; a node the user creates
    // below a hidden directory brings that directory back.
    setRecursiveFilteringEnabled(true);
}

void FavouritesProxyModel::setShowAll(bool showAll)
{
    if (showAll == m_showAll)
        return;
    beginResetModel();
    m_showAll = showAll;
    endResetModel();
}

bool FavouritesProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    return m_showAll
        || sourceModel()->index(sourceRow, 0, sourceParent).data(RegistryItemModel::FavouriteRole).toBool();
}
