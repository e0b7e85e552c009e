#pragma once

#include <QList>
#include <QWidget>

#include <nodepath.h>

class AutoSelectEventFilter;
class EditingSession;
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
// is a step of the session's edits (ProfileEdits), committed at once; a value
// typed into the value field is one step until the field is left.
//
// Keys: F2, or Return on a selected setting, moves to the value field; there
// Return ends the edit and Escape puts back the value the edit began with.
class RegistryTreeView : public QWidget
{
    Q_OBJECT

public:
    // session is not owned and outlives the view.
    explicit RegistryTreeView(EditingSession *session, QWidget *parent = nullptr);
    ~RegistryTreeView() override;

    void setFocusValueField(bool focus) { m_focusValueField = focus; }
    // Ctrl+F: the cursor in the search field, its text selected.
    void focusSearch();
    // Sets all texts; the view keeps them when the language changes later.
    virtual void retranslateUi();

signals:
    void newContextInfos(QString inInfos);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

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
    // The edit of the value field ends: the next one is a step of its own.
    void finishValueEdit();
    // Escape in the value field: the key's value as the edit found it.
    void revertValueEdit();

    QList<Tamarin::NodePath> m_expandedPaths;
    QList<Tamarin::NodePath> m_selectedPaths;
    // What a reset could not bring back, kept for the next reset: a platform
    // change resets twice, and the user's own nodes return only with the
    // second reset.
    QList<Tamarin::NodePath> m_missingExpandedPaths;
    QList<Tamarin::NodePath> m_shownInsteadOfSelected;

    EditingSession *m_session = nullptr;     // not owned
    Tamarin::Registry *m_registry = nullptr; // not owned: the session's
    QLabel *m_platformCaption = nullptr;
    QLabel *m_platformLabel = nullptr;
    QLabel *m_searchCaption = nullptr;
    RegistrySearchLineEdit *m_searchField = nullptr;
    QPushButton *m_nextButton = nullptr;
    QTreeView *m_tree = nullptr;
    AutoSelectEventFilter *m_autoSelect = nullptr; // owned through the object tree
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
    // The selected key's value when the current edit of the field began.
    QString m_valueBeforeEdit;
};
