#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

class QModelIndex;
class QTreeView;

// Keeps what the user opened and selected in the tree across every reset of
// its model (a change of platform, of filter, of search) by path: saved
// before the reset, opened and selected again after. A selected node that is
// gone gives way to its nearest shown directory, and comes back with a later
// reset while the user leaves the selection there; an opened directory that
// is gone is opened again when it returns.
//
// While a search shows its matches, every reset opens the whole tree
// instead; the directories opened before the search open again after it.
class TreeStateKeeper final : public QObject
{
    Q_OBJECT

public:
    // Finds the index that shows the node at a path ("root/..."); invalid
    // when none does.
    using Locate = std::function<QModelIndex(const QString &path)>;
    // pathRole: the role of the tree's model that gives a row's path.
    TreeStateKeeper(QTreeView *tree, int pathRole, Locate locate, QObject *parent = nullptr);

    void setSearching(bool searching);
    bool isSearching() const { return m_searching; }

private slots:
    void save();
    void restore();

private:
    QString pathOf(const QModelIndex &index) const;
    void collectExpanded(const QModelIndex &parent, QStringList &paths) const;
    void saveExpanded();
    QStringList selectedPaths() const;

    QTreeView *m_tree = nullptr; // not owned: the tree's owner owns both
    int m_pathRole = 0;
    Locate m_locate;
    bool m_searching = false;
    // The directories opened before a search, opened again by the first
    // reset after it.
    bool m_keepExpanded = false;
    QStringList m_expandedPaths;
    QStringList m_selectedPaths;
    // What a reset could not bring back, kept for the next reset: a platform
    // change resets twice, and the user's own nodes return only with the
    // second reset.
    QStringList m_missingExpandedPaths;
    // The selection a reset moved up to a directory, or away when nothing
    // above was shown either.
    bool m_selectionStandsIn = false;
    QStringList m_shownInsteadOfSelected;
};
