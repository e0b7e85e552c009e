/*
 * Filters the registry tree by search words and by the modified flag, and keeps which source rows
 * match. filterAcceptsRow, isMatch, matchCount and nextMatch all go through findMatches, which
 * fills m_matchList and the key set m_matches at most once until the matches are forgotten.
 * Recursive filtering then keeps the ancestors of accepted rows. A change of the filter resets the
 * model and forgets the matches, a change in the source forgets them through forgetMatches, and
 * each of these emits matchesChanged.
 */
#include "settingsfilterproxymodel.h"

#include "registryitemmodel.h"

SettingsFilterProxyModel::SettingsFilterProxyModel(QObject *parent) : QSortFilterProxyModel(parent)
{
    // Keeps a directory visible when any row below it is accepted, so only the nodes themselves
    // need to match.
    setRecursiveFilteringEnabled(true);
}

void SettingsFilterProxyModel::setSourceModel(QAbstractItemModel *source)
{
    // Without this check, setting the same source again would add every connection twice.
    if (source == sourceModel())
        return;
    // Drops every connection from the old source to this object.
    if (sourceModel())
        disconnect(sourceModel(), nullptr, this, nullptr);
    // Connected before the proxy's own handlers, so that the matches are
    // forgotten before the proxy looks at the rows again: a change of value
    // can make a setting modified or not, and rows move when others come or
    // go. Forgotten again when a change ends, because a view may read this
    // model in between (a tree keeping its state on a reset does), and what
    // it found then holds the source's indexes from before the change.
    if (source) {
        for (auto signal : {&QAbstractItemModel::rowsAboutToBeInserted, &QAbstractItemModel::rowsInserted,
                            &QAbstractItemModel::rowsAboutToBeRemoved, &QAbstractItemModel::rowsRemoved}) {
            connect(source, signal, this, &SettingsFilterProxyModel::forgetMatches);
        }
        connect(source, &QAbstractItemModel::dataChanged, this, &SettingsFilterProxyModel::forgetMatches);
        connect(source, &QAbstractItemModel::layoutAboutToBeChanged, this, &SettingsFilterProxyModel::forgetMatches);
        connect(source, &QAbstractItemModel::layoutChanged, this, &SettingsFilterProxyModel::forgetMatches);
        connect(source, &QAbstractItemModel::modelAboutToBeReset, this, &SettingsFilterProxyModel::forgetMatches);
        connect(source, &QAbstractItemModel::modelReset, this, &SettingsFilterProxyModel::forgetMatches);
    }
    QSortFilterProxyModel::setSourceModel(source);
}

void SettingsFilterProxyModel::setSearchText(const QString &text)
{
    // The same text again gives no reset and no signal.
    if (text == m_searchText)
        return;
    beginResetModel();
    m_searchText = text;
    // m_lastMatchesUsable is left as it is, so findMatches can compare the new words with the last
    // ones and narrow.
    m_words = SearchWords(text);
    m_matchesFound = false;
    endResetModel();
    emit matchesChanged();
}

void SettingsFilterProxyModel::setOnlyModified(bool onlyModified)
{
    if (onlyModified == m_onlyModified)
        return;
    beginResetModel();
    m_onlyModified = onlyModified;
    m_matchesFound = false;
    // A change of the modified flag can bring in rows the last matches never held, so narrowing is
    // ruled out.
    m_lastMatchesUsable = false;
    endResetModel();
    emit matchesChanged();
}

void SettingsFilterProxyModel::searchTextsChanged()
{
    // With no search words there is no search to redo.
    if (m_words.isEmpty())
        return;
    beginResetModel();
    m_matchesFound = false;
    m_lastMatchesUsable = false;
    endResetModel();
    emit matchesChanged();
}

void SettingsFilterProxyModel::forgetMatches()
{
    // No reset here: this only makes the next question find the matches afresh.
    m_matchesFound = false;
    m_lastMatchesUsable = false;
    emit matchesChanged();
}

bool SettingsFilterProxyModel::matches(const QModelIndex &sourceIndex) const
{
    // Every search word must be in the row's search text; only then does the modified flag count.
    if (!m_words.areIn(sourceIndex.data(RegistryItemModel::SearchTextRole).toString()))
        return false;
    if (!m_onlyModified)
        return true;
    // A changed setting, or a directory the user made; a directory that only
    // holds changes is kept for them.
    const bool directory = sourceIndex.data(RegistryItemModel::DirectoryRole).toBool();
    return sourceIndex.data(RegistryItemModel::ModifiedRole).toBool()
        && (!directory || sourceIndex.data(RegistryItemModel::CustomRole).toBool());
}

void SettingsFilterProxyModel::collectMatches(const QModelIndex &sourceParent) const
{
    const QAbstractItemModel *source = sourceModel();
    // Depth first, a parent before its children, so m_matchList keeps the tree's order; each row
    // is keyed by its parent and row.
    const int rows = source->rowCount(sourceParent);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex child = source->index(row, 0, sourceParent);
        if (matches(child))
            m_matchList.append({child, keyOf(sourceParent, row)});
        collectMatches(child);
    }
}

void SettingsFilterProxyModel::findMatches() const
{
    if (m_matchesFound)
        return;
    m_matchesFound = true;
    // Narrowing needs the last matches to still hold and the new words to narrow the last ones:
    // after "tim", typing "time" rechecks only the rows that matched "tim".
    const bool narrower = m_lastMatchesUsable && m_words.narrows(m_lastWords);
    // The old list is taken out and m_matchList is left empty, so each branch below fills it anew.
    const QList<Match> candidates = std::exchange(m_matchList, {});
    m_matches.clear();
    // Without a filter or a source there is nothing to match.
    if (!isFiltering() || !sourceModel()) {
        m_matchList.clear();
    } else if (narrower) {
        for (const Match &candidate : candidates) {
            if (matches(candidate.index))
                m_matchList.append(candidate);
        }
    } else {
        collectMatches(QModelIndex());
    }
    // The key set is rebuilt from the list, so filterAcceptsRow answers each row with one hash
    // lookup.
    m_matches.reserve(m_matchList.size());
    for (const Match &match : std::as_const(m_matchList))
        m_matches.insert(match.key);
    // The filter methods are const, and these two members are not mutable, so they are written
    // through a cast.
    auto *self = const_cast<SettingsFilterProxyModel *>(this);
    self->m_lastWords = m_words;
    // With no filter nothing was collected, so the empty list must not serve a later narrowing.
    self->m_lastMatchesUsable = isFiltering();
}

bool SettingsFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    // Without a filter every row stays.
    if (!isFiltering())
        return true;
    findMatches();
    return m_matches.contains(keyOf(sourceParent, sourceRow));
}

bool SettingsFilterProxyModel::isMatch(const QModelIndex &index) const
{
    if (!index.isValid() || !isFiltering())
        return false;
    findMatches();
    // Matches are keyed by the source's first column, so any column of a row is checked through
    // its column 0.
    const QModelIndex source = mapToSource(index.siblingAtColumn(0));
    return m_matches.contains(keyOf(source.parent(), source.row()));
}

int SettingsFilterProxyModel::matchCount() const
{
    if (!isFiltering())
        return 0;
    findMatches();
    // Counts only rows that match themselves, not the directories kept for them.
    return int(m_matchList.size());
}

QModelIndex SettingsFilterProxyModel::nextMatch(const QModelIndex &after) const
{
    // Walks the proxy's rows in preorder: into the first child, else to the next sibling, else up
    // until a parent has one. Leaving the top level wraps once to the first row; a second wrap, or
    // reaching start again, means no other row matches.
    const QModelIndex first = index(0, 0);
    if (!first.isValid() || !isFiltering())
        return {};
    const QModelIndex start = after.isValid() ? after.siblingAtColumn(0) : first;
    // The walk never checks start itself, so with no starting row the first row is checked here.
    if (!after.isValid() && isMatch(first))
        return first;
    QModelIndex current = start;
    bool wrapped = false;
    forever {
        if (rowCount(current) > 0) {
            current = index(0, 0, current);
        } else {
            forever {
                const QModelIndex parent = current.parent();
                if (current.row() + 1 < rowCount(parent)) {
                    current = current.siblingAtRow(current.row() + 1);
                    break;
                }
                if (!parent.isValid()) {
                    if (wrapped)
                        return {};
                    wrapped = true;
                    current = first;
                    break;
                }
                current = parent;
            }
        }
        if (current == start)
            return {};
        if (isMatch(current))
            return current;
    }
}
