#pragma once

#include <QList>
#include <QWidget>

#include <nodepath.h>

class QAction;
class QCheckBox;
class QItemSelection;
class QLabel;
class QLineEdit;
class QMenu;
class QModelIndex;
class QPushButton;
class QTreeView;
class RegistryItemModel;
class RegistrySearchLineEdit;

namespace Tamarin {
class Node;
class NodeKey;
class Registry;
} // namespace Tamarin

// Browses and edits the settings registry: the tree with its search, the value
// of the selected setting and the actions of the context menu. Every change
// goes through the registry's path-based operations and is committed at once.
class RegistryTreeView : public QWidget
{
    Q_OBJECT

public:
    explicit RegistryTreeView(Tamarin::Registry *registry, QWidget *parent = nullptr);

    void setFocusValueField(bool focus) { m_focusValueField = focus; }
    // Sets all texts; the view keeps them when the language changes later.
    virtual void retranslateUi();

signals:
    void newContextInfos(QString inInfos);

protected:
    void changeEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private slots:
    void saveViewState();
    void restoreViewState();
    void adjustTarget();
    void findNext();
    void expandRoot();
    void toggleShowAll(bool inChecked);
    void selectInsertedRows(const QModelIndex &inParent, int inStart, int inEnd);
    void displayContextMenu(const QPoint &inPos);
    void resetToDefaultCurrentIndex();
    void deleteCurrentIndex();
    void createDirAtCurrentIndex();
    void createKeyAtCurrentIndex();
    void changeKeyInfosAfterNewSelection(const QItemSelection &inSelected, const QItemSelection &inDeselected);
    void changeSelectedKeyValue(const QString &inValue);
    void changeSelectedKeyValueAfterCommit(const QString &inCommitedKey);
    void adjustValueColor(const QString &inValue);

private:
    Tamarin::Node *currentNode() const;
    // The one selected row; invalid unless exactly one row is selected.
    QModelIndex selectedIndex() const;
    Tamarin::NodeKey *selectedKey() const;
    void showSelection();
    void updateContextInfos(const Tamarin::Node *node);
    void createAtCurrentIndex(int kind, QAction *action);
    QString askNewName(const QString &caption, const QString &proposed);
    QModelIndex findMatch(const QModelIndex &start, const QString &text) const;
    void collectExpanded(const QModelIndex &parent, QList<Tamarin::NodePath> &paths) const;
    QList<Tamarin::NodePath> selectedPaths() const;
    void selectOnly(const QModelIndex &index);

    QList<Tamarin::NodePath> m_expandedPaths;
    QList<Tamarin::NodePath> m_selectedPaths;
    // What a reset could not bring back, kept for the next reset: a platform
    // change resets twice, and the user's own nodes return only with the
    // second reset.
    QList<Tamarin::NodePath> m_missingExpandedPaths;
    QList<Tamarin::NodePath> m_shownInsteadOfSelected;

    Tamarin::Registry *m_registry = nullptr; // not owned
    QLabel *m_platformCaption = nullptr;
    QLabel *m_platformLabel = nullptr;
    QLabel *m_searchCaption = nullptr;
    RegistrySearchLineEdit *m_searchField = nullptr;
    QPushButton *m_nextButton = nullptr;
    QTreeView *m_tree = nullptr;
    RegistryItemModel *m_model = nullptr; // owned through the object tree
    QMenu *m_dirMenu = nullptr;
    QMenu *m_keyMenu = nullptr;
    QAction *m_resetAction = nullptr;
    QAction *m_deleteAction = nullptr;
    QAction *m_newDirAction = nullptr;
    QAction *m_newKeyAction = nullptr;
    QLabel *m_valueCaption = nullptr;
    QLineEdit *m_valueField = nullptr;
    QCheckBox *m_showAllBox = nullptr;
    bool m_creating = false;
    Tamarin::NodePath m_createdPath;
    bool m_focusValueField = true;
};
