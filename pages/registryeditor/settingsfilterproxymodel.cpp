#include "settingsfilterproxymodel.h"

#include "registryitemmodel.h"

SettingsFilterProxyModel::SettingsFilterProxyModel(QObject *parent) : QSortFilterProxyModel(parent)
{
    setRecursiveFilteringEnabled(true);
}

void SettingsFilterProxyModel::setSourceModel(QAbstractItemModel *source)
{
    if (source == sourceModel())
        return;
    if (sourceModel())
        disconnect(sourceModel(), nullptr, this, nullptr);
    // Connected before the proxy's own handlers, so that the verdicts are
    // forgotten before the proxy looks at the rows again: a change of value
    // can make a setting modified or not, and rows move when others come or
    // go.
    if (source) {
        for (auto signal : {&QAbstractItemModel::rowsAboutToBeInserted, &QAbstractItemModel::rowsInserted,
                            &QAbstractItemModel::rowsAboutToBeRemoved, &QAbstractItemModel::rowsRemoved}) {
            connect(source, signal, this, &SettingsFilterProxyModel::forgetMatches);
        }
        connect(source, &QAbstractItemModel::dataChanged, this, &SettingsFilterProxyModel::forgetMatches);
        connect(source, &QAbstractItemModel::layoutAboutToBeChanged, this, &SettingsFilterProxyModel::forgetMatches);
        connect(source, &QAbstractItemModel::modelAboutToBeReset, this, &SettingsFilterProxyModel::forgetMatches);
    }
    QSortFilterProxyModel::setSourceModel(source);
}

void SettingsFilterProxyModel::setSearchText(const QString &text)
{
    if (text == m_searchText)
        return;
    beginResetModel();
    m_searchText = text;
    m_words = SearchWords(text);
    m_verdicts.clear();
    m_matchCount = -1;
    endResetModel();
    emit matchesChanged();
}

void SettingsFilterProxyModel::setOnlyModified(bool onlyModified)
{
    if (onlyModified == m_onlyModified)
        return;
    beginResetModel();
    m_onlyModified = onlyModified;
    m_verdicts.clear();
    m_matchCount = -1;
    endResetModel();
    emit matchesChanged();
}

void SettingsFilterProxyModel::forgetMatches()
{
    m_verdicts.clear();
    m_matchCount = -1;
    emit matchesChanged();
}

bool SettingsFilterProxyModel::matchesSource(const QModelIndex &sourceIndex) const
{
    const RowKey key{sourceIndex.internalPointer(), sourceIndex.row()};
    auto known = m_verdicts.constFind(key);
    if (known != m_verdicts.constEnd())
        return *known;
    bool match = m_words.areIn(sourceIndex.data(RegistryItemModel::SearchTextRole).toString());
    if (match && m_onlyModified) {
        // A changed setting, or a directory the user made; a directory that
        // only holds changes is kept for them.
        const bool directory = sourceIndex.data(RegistryItemModel::DirectoryRole).toBool();
        match = sourceIndex.data(RegistryItemModel::ModifiedRole).toBool()
            && (!directory || sourceIndex.data(RegistryItemModel::CustomRole).toBool());
    }
    m_verdicts.insert(key, match);
    return match;
}

bool SettingsFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (m_words.isEmpty() && !m_onlyModified)
        return true;
    return matchesSource(sourceModel()->index(sourceRow, 0, sourceParent));
}

bool SettingsFilterProxyModel::isMatch(const QModelIndex &index) const
{
    if (!index.isValid() || (m_words.isEmpty() && !m_onlyModified))
        return false;
    return matchesSource(mapToSource(index.siblingAtColumn(0)));
}

int SettingsFilterProxyModel::countMatches(const QModelIndex &sourceParent) const
{
    const QAbstractItemModel *source = sourceModel();
    int count = 0;
    const int rows = source->rowCount(sourceParent);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex child = source->index(row, 0, sourceParent);
        count += matchesSource(child) ? 1 : 0;
        count += countMatches(child);
    }
    return count;
}

int SettingsFilterProxyModel::matchCount() const
{
    if (m_words.isEmpty() && !m_onlyModified)
        return 0;
    if (m_matchCount < 0)
        m_matchCount = sourceModel() ? countMatches(QModelIndex()) : 0;
    return m_matchCount;
}
