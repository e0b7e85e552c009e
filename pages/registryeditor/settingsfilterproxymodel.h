#pragma once

#include "searchwords.h"

#include <QHash>
#include <QSortFilterProxyModel>

// What the user narrows the tree to: the nodes whose path or description
// holds every word searched for, only those that differ from the defaults
// when asked ("Show only modified"), and the directories that lead to them.
// Each change of what is asked resets the model.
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
    bool isSearching() const { return !m_words.isEmpty(); }

    // Whether the node itself matches (not a directory kept for what lies
    // below it).
    bool isMatch(const QModelIndex &index) const;
    // The nodes that match, in the whole tree the source shows.
    int matchCount() const;

signals:
    // After every change of what matches: the filter's or the source's.
    void matchesChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    bool matchesSource(const QModelIndex &sourceIndex) const;
    int countMatches(const QModelIndex &sourceParent) const;
    void forgetMatches();

    QString m_searchText;
    SearchWords m_words;
    bool m_onlyModified = false;

    // Each source row's verdict, worked out once per filter: the proxy asks
    // again for every directory above a row. Forgotten at every change.
    struct RowKey {
        const void *parent;
        int row;
        bool operator==(const RowKey &other) const = default;
    };
    friend size_t qHash(const RowKey &key, size_t seed) { return qHashMulti(seed, key.parent, key.row); }
    mutable QHash<RowKey, bool> m_verdicts;
    mutable int m_matchCount = -1; // -1 until counted
};
