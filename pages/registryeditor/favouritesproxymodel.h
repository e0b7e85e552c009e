#pragma once

#include <QSortFilterProxyModel>

// The most useful settings, or all of them ("Show all settings"): the
// favourites of the registry with the directories that lead to them.
class FavouritesProxyModel final : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit FavouritesProxyModel(QObject *parent = nullptr);

    bool showsAll() const { return m_showAll; }
    // Resets the model: the views keep their state by path.
    void setShowAll(bool showAll);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    bool m_showAll = false;
};
