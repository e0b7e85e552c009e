#pragma once

#include <QWidget>

class EditingSession;
class FavouritesProxyModel;
class QCheckBox;
class QLabel;
class QTreeView;
class RegistryItemModel;
class SettingCommands;
class SettingHelpText;
class SettingsFilterProxyModel;
class SettingsSearchBar;
class SettingValuePanel;
class TreeStateKeeper;

namespace Tamarin {
class Node;
}

// The registry page's editor: the settings tree over the registry (the item
// model, the favourites and the search and "only modified" filters), the
// search row, the legend of the modified mark, and the value of the selected
// setting. It puts those parts together; each does its own job.
class RegistryTreeView final : public QWidget
{
    Q_OBJECT

public:
    explicit RegistryTreeView(EditingSession *session, QWidget *parent = nullptr);
    ~RegistryTreeView() override;

    QTreeView *tree() const { return m_tree; }
    RegistryItemModel *model() const { return m_model; }
    SettingsFilterProxyModel *filter() const { return m_filter; }
    SettingValuePanel *valuePanel() const { return m_valuePanel; }
    SettingCommands *commands() const { return m_commands; }

    // The row that shows the node at path ("root/..."); invalid when the
    // tree does not show it.
    QModelIndex indexOfPath(const QString &path) const;
    // The path of the node selected, empty when none.
    QString selectedPath() const;
    // Selects the node at path when the tree shows it, opening the
    // directories above it.
    bool selectPath(const QString &path);
    // Selects the node at path for someone who asked to go there (the
    // finish page's lists): when the tree hides it, the search is cleared
    // and every setting shown first. The focus goes to the tree.
    bool showPath(const QString &path);
    void focusSearch();
    // Sets all texts; again at each change of language.
    void retranslateUi();

signals:
    void newContextInfos(QString inInfos);

protected:
    void changeEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private slots:
    void adjustTarget();
    void expandRoot();
    void toggleShowAll(bool inChecked);
    void toggleOnlyModified(bool inChecked);
    void search(const QString &text);
    void findNext();
    void showSelection();
    void describeSelection();
    void showMatchCount();
    void showMenuAtCurrentRow();

private:
    Tamarin::Node *nodeAt(const QModelIndex &index) const;
    QModelIndex selectedIndex() const;

    EditingSession *m_session = nullptr; // not owned: the application owns the session
    RegistryItemModel *m_model = nullptr;           // owned through the object tree
    FavouritesProxyModel *m_favourites = nullptr;   // owned through the object tree
    SettingsFilterProxyModel *m_filter = nullptr;   // owned through the object tree
    SettingHelpText *m_help = nullptr;              // owned through the object tree
    QLabel *m_platformCaption = nullptr;            // the widgets are owned through the widget tree
    QLabel *m_platformLabel = nullptr;
    QCheckBox *m_showAllBox = nullptr;
    QCheckBox *m_onlyModifiedBox = nullptr;
    SettingsSearchBar *m_searchBar = nullptr;
    QTreeView *m_tree = nullptr;
    QLabel *m_legendMark = nullptr;
    QLabel *m_legend = nullptr;
    SettingValuePanel *m_valuePanel = nullptr;
    SettingCommands *m_commands = nullptr;
    TreeStateKeeper *m_stateKeeper = nullptr;       // owned through the object tree
    bool m_countPending = false;
    bool m_described = false; // the help shows what describeSelection() said
};
