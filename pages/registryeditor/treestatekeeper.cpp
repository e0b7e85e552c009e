/*
 * Saves the tree's expanded directories and selected rows as paths when the model is about to
 * reset, then finds them again through the locate function once it has reset. While searching,
 * restore expands everything and leaves the saved expansion untouched, so it can be used again
 * after the search. Paths that cannot be found are carried over to later resets.
 */
#include "treestatekeeper.h"

#include <nodepath.h>

#include <QTreeView>

TreeStateKeeper::TreeStateKeeper(QTreeView *tree, int pathRole, Locate locate, QObject *parent)
    : QObject(parent), m_tree(tree), m_pathRole(pathRole), m_locate(std::move(locate))
{
    connect(m_tree->model(), &QAbstractItemModel::modelAboutToBeReset, this, &TreeStateKeeper::save);
    connect(m_tree->model(), &QAbstractItemModel::modelReset, this, &TreeStateKeeper::restore);
}

QString TreeStateKeeper::pathOf(const QModelIndex &index) const
{
    return index.data(m_pathRole).toString();
}

void TreeStateKeeper::setSearching(bool searching)
{
    // Setting the same state again does nothing, so the saved expansion is not overwritten.
    if (searching == m_searching)
        return;
    // Expansion is saved on entering a search, before any reset expands everything. On leaving,
    // m_keepExpanded stops the next save from recording the search's fully open tree.
    if (searching)
        saveExpanded();
    else
        m_keepExpanded = true;
    m_searching = searching;
}

void TreeStateKeeper::collectExpanded(const QModelIndex &parent, QStringList &paths) const
{
    const QAbstractItemModel *model = m_tree->model();
    const int rows = model->rowCount(parent);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex child = model->index(row, 0, parent);
        // The tree calls a row without children expanded once it has been
        // through expandAll(); there is nothing to open there.
        if (!m_tree->isExpanded(child) || !model->hasChildren(child))
            continue;
        paths.append(pathOf(child));
        collectExpanded(child, paths);
    }
}

void TreeStateKeeper::saveExpanded()
{
    // A path the model shows again is judged by the tree in collectExpanded. Only a path still
    // absent keeps its place, to be tried at the next restore.
    const QStringList stillMissing = std::exchange(m_missingExpandedPaths, {});
    m_expandedPaths.clear();
    collectExpanded(QModelIndex(), m_expandedPaths);
    for (const QString &path : stillMissing) {
        if (!m_locate(path).isValid())
            m_expandedPaths.append(path);
    }
}

QStringList TreeStateKeeper::selectedPaths() const
{
    QStringList paths;
    const QModelIndexList selected = m_tree->selectionModel()->selectedIndexes();
    for (const QModelIndex &index : selected) {
        const QString path = pathOf(index);
        if (!paths.contains(path))
            paths.append(path);
    }
    return paths;
}

void TreeStateKeeper::save()
{
    if (!m_searching && !m_keepExpanded)
        saveExpanded();
    // A selection the last reset had to move to a directory above, and that
    // the user left there, still stands for what was selected before.
    const QStringList selected = selectedPaths();
    if (!m_selectionStandsIn || selected != m_shownInsteadOfSelected)
        m_selectedPaths = selected;
    m_selectionStandsIn = false;
    m_shownInsteadOfSelected.clear();
}

void TreeStateKeeper::restore()
{
    if (m_searching) {
        m_tree->expandAll();
    } else {
        m_keepExpanded = false;
        // The first restore outside a search ends the keeping of the pre-search expansion.
        for (const QString &path : std::as_const(m_expandedPaths)) {
            const QModelIndex index = m_locate(path);
            if (index.isValid())
                m_tree->expand(index);
            else
                m_missingExpandedPaths.append(path);
        }
    }

    QItemSelectionModel *selection = m_tree->selectionModel();
    selection->clearSelection();
    QStringList shown;
    bool movedUp = false;
    for (const QString &path : std::as_const(m_selectedPaths)) {
        Tamarin::NodePath candidate(path);
        QModelIndex index = m_locate(candidate);
        // Climbs one level at a time: a missing root/a/b tries root/a, then root, and stops once
        // the path has no components left.
        while (!index.isValid() && !candidate.components().isEmpty()) {
            candidate = candidate.parentPath();
            index = m_locate(candidate);
            movedUp = true;
        }
        if (index.isValid()) {
            // Select adds to the selection, so each path found adds its row, and the last one
            // found becomes current.
            selection->setCurrentIndex(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
            shown.append(pathOf(index));
        }
    }
    if (movedUp) {
        m_selectionStandsIn = true;
        m_shownInsteadOfSelected = shown;
    }
    if (!shown.isEmpty())
        m_tree->scrollTo(m_tree->currentIndex());
}
