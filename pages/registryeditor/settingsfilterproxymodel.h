#pragma once

#include "searchwords.h"

#include <QList>
#include <QModelIndex>
#include <QSet>
#include <QSortFilterProxyModel>

// What the user narrows the tree to: the nodes whose path or description
// holds every word searched for, only those that differ from the defaults
// when asked ("Show only modified"), and the directories that lead to them.
// Each change of what is asked resets the model.
//
// The matches are found in one pass over the source the first time they are
// needed, and then only looked up; a search that narrows the last one (more
// letters typed, a word added) looks among the last matches alone.
class SettingsFilterProxyModel final : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit SettingsFilterProxyModel(QObject *parent = nullptr);

    void setSourceModel(QAbstractItemModel *source) override;

    QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    bool onlyModified() const { return m_onlyModified; }
    void setOnlyModified(bool onlyModified);
    // What the rows' search texts say changed (a change of language): a
    // search finds its matches again.
    void searchTextsChanged();
    bool isSearching() const { return !m_words.isEmpty(); }

    // Whether the node itself matches (not a directory kept for what lies
    // below it).
    bool isMatch(const QModelIndex &index) const;
    // The nodes that match, in the whole tree the source shows.
    int matchCount() const;
    // The next matching row after `after` (of this model), depth first,
    // wrapping once at the end; the first match when `after` is invalid.
    // Invalid when no other row matches.
    QModelIndex nextMatch(const QModelIndex &after) const;

signals:
    // After every change of what matches: the filter's or the source's.
    void matchesChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    // A source row by its parent and its own row: the proxy asks about rows
    // by their parent, and making each row's index would cost more than the
    // answer.
    struct RowKey {
        const void *parentPointer;
        int parentRow;
        int row;
        bool operator==(const RowKey &other) const = default;
    };
    friend size_t qHash(const RowKey &key, size_t seed)
    {
        return qHashMulti(seed, key.parentPointer, key.parentRow, key.row);
    }
    static RowKey keyOf(const QModelIndex &sourceParent, int row)
    {
        return {sourceParent.internalPointer(), sourceParent.row(), row};
    }
    struct Match {
        QModelIndex index;
        RowKey key;
    };

    bool isFiltering() const { return !m_words.isEmpty() || m_onlyModified; }
    bool matches(const QModelIndex &sourceIndex) const;
    void findMatches() const;
    void collectMatches(const QModelIndex &sourceParent) const;
    void forgetMatches();

    QString m_searchText;
    SearchWords m_words;
    bool m_onlyModified = false;

    // The source rows that match, found once per filter and forgotten at
    // every change of the source.
    mutable bool m_matchesFound = false;
    mutable QList<Match> m_matchList; // in the source's order
    mutable QSet<RowKey> m_matches;
    // Whether the last matches still stand for the source: a narrower
    // search looks among them.
    bool m_lastMatchesUsable = false;
    SearchWords m_lastWords;
};
