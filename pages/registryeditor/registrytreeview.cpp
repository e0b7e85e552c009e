/*
 * Builds the registry page's editor: a platform row with two check boxes, a search bar, a tree
 * over a chain of three models, a legend and a value panel. The tree shows m_filter, which sits on
 * m_favourites, which sits on m_model, so a path reaches a tree row through both proxies
 * (indexOfPath) and a tree row reaches its node back through both (nodeAt). A change of selection
 * and each reset of the filter feed the selected path to the value panel, the commands and the
 * help text. Match counts from the filter are gathered so that the count is shown once per pass of
 * the event loop.
 */
#include "registrytreeview.h"

#include "favouritesproxymodel.h"
#include "modifiedmark.h"
#include "registryitemdelegate.h"
#include "registryitemmodel.h"
#include "settingcommands.h"
#include "settinghelptext.h"
#include "settingsfilterproxymodel.h"
#include "settingssearchbar.h"
#include "settingvaluepanel.h"
#include "treekeys.h"
#include "treestatekeeper.h"

#include "shared/editingsession.h"

#include <tamarin.h>

#include <QAction>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

using namespace Tamarin;

RegistryTreeView::RegistryTreeView(EditingSession *session, QWidget *parent)
    : QWidget(parent)
    , m_session(session)
    , m_model(new RegistryItemModel(this))
    , m_favourites(new FavouritesProxyModel(this))
    , m_filter(new SettingsFilterProxyModel(this))
    , m_help(new SettingHelpText(session->registry(), this))
{
    // The registry goes to the item model before the proxies are stacked on it, so the chain holds
    // rows from its first use.
    m_model->setRegistry(session->registry());
    m_favourites->setSourceModel(m_model);
    m_filter->setSourceModel(m_favourites);

    m_platformCaption = new QLabel(this);
    m_platformCaption->setObjectName(QStringLiteral("platformCaption"));
    m_platformLabel = new QLabel(this);
    m_platformLabel->setObjectName(QStringLiteral("platformLabel"));
    m_platformLabel->setTextFormat(Qt::PlainText);
    // A long list of models wraps rather than being cut off.
    m_platformLabel->setWordWrap(true);
    m_showAllBox = new QCheckBox(this);
    m_showAllBox->setObjectName(QStringLiteral("showAllSettings"));
    m_onlyModifiedBox = new QCheckBox(this);
    m_onlyModifiedBox->setObjectName(QStringLiteral("showOnlyModified"));
    // The completer offers the names of the tree the filters narrow.
    m_searchBar = new SettingsSearchBar(m_favourites, this);

    m_tree = new QTreeView(this);
    m_tree->setObjectName(QStringLiteral("registryTree"));
    m_tree->setModel(m_filter);
    m_tree->setItemDelegate(new RegistryItemDelegate(m_tree));
    // Every row is one line: the tree need not ask each row its height,
    // which made laying out a large expanded tree slow.
    m_tree->setUniformRowHeights(true);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setAllColumnsShowFocus(true);
    m_tree->header()->setStretchLastSection(true);
    m_tree->setColumnWidth(RegistryItemModel::NameColumn, 260);
    m_tree->setColumnWidth(RegistryItemModel::ValueColumn, 160);
    // The keeper records rows by their path and finds them again through indexOfPath, so a
    // restored row is always one the filtered tree shows.
    m_stateKeeper = new TreeStateKeeper(m_tree, RegistryItemModel::PathRole,
                                        [this](const QString &path) { return indexOfPath(path); }, this);
    auto *keys = new TreeKeys(m_tree);

    m_legendMark = new QLabel(this);
    m_legendMark->setPixmap(ModifiedMark::icon().pixmap(16, 16));
    m_legend = new QLabel(this);
    m_legend->setObjectName(QStringLiteral("modifiedLegend"));
    m_legend->setBuddy(m_tree);

    m_valuePanel = new SettingValuePanel(session, this);
    m_commands = new SettingCommands(session, this);
    m_tree->addAction(m_commands->deleteAction());

    auto *targetRow = new QHBoxLayout;
    targetRow->addWidget(m_platformCaption);
    // The large stretch gives the platform text all the spare width and pushes the two check boxes
    // to the right.
    targetRow->addWidget(m_platformLabel, 100);
    targetRow->addWidget(m_showAllBox, 0, Qt::AlignRight);
    targetRow->addWidget(m_onlyModifiedBox, 0, Qt::AlignRight);
    auto *legendRow = new QHBoxLayout;
    legendRow->addWidget(m_legendMark);
    legendRow->addWidget(m_legend, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(targetRow);
    layout->addWidget(m_searchBar);
    layout->addWidget(m_tree, 1);
    layout->addLayout(legendRow);
    layout->addWidget(m_valuePanel);

    // After the state keeper, which restores the selection first.
    connect(m_filter, &QAbstractItemModel::modelReset, this, &RegistryTreeView::expandRoot);
    connect(m_filter, &QAbstractItemModel::modelReset, this, &RegistryTreeView::adjustTarget);
    // After a reset the value panel, the commands and the help follow whichever row the keeper
    // restored, or show nothing when no row is selected.
    connect(m_filter, &QAbstractItemModel::modelReset, this, &RegistryTreeView::showSelection);
    // std::exchange sets the flag and returns its old value, so only the first matchesChanged of a
    // pass schedules a count; showMatchCount clears it again. Three signals from one edit give one
    // timer and one count.
    connect(m_filter, &SettingsFilterProxyModel::matchesChanged, this, [this] {
        // Counted once the changes of one edit are all in.
        if (!std::exchange(m_countPending, true))
            QTimer::singleShot(0, this, &RegistryTreeView::showMatchCount);
    });
    connect(m_showAllBox, &QCheckBox::toggled, this, &RegistryTreeView::toggleShowAll);
    connect(m_onlyModifiedBox, &QCheckBox::toggled, this, &RegistryTreeView::toggleOnlyModified);
    connect(m_searchBar, &SettingsSearchBar::textChanged, this, &RegistryTreeView::search);
    connect(m_searchBar, &SettingsSearchBar::nextRequested, this, &RegistryTreeView::findNext);
    connect(m_tree->selectionModel(), &QItemSelectionModel::selectionChanged, this, &RegistryTreeView::showSelection);
    connect(keys, &TreeKeys::editRequested, m_valuePanel, &SettingValuePanel::focusEditor);
    connect(keys, &TreeKeys::menuRequested, this, &RegistryTreeView::showMenuAtCurrentRow);
    connect(keys, &TreeKeys::deleteRequested, m_commands, &SettingCommands::deleteCurrent);
    connect(m_valuePanel, &SettingValuePanel::leaveRequested, m_tree, [this] { m_tree->setFocus(); });
    // A newly created path is selected when the filters let it show; the result is ignored, so a
    // hidden one leaves the selection as it was.
    connect(m_commands, &SettingCommands::created, this, &RegistryTreeView::selectPath);
    // The help depends on versions read after the selection was made, so the same selection is
    // described again once they arrive.
    connect(m_help, &SettingHelpText::versionsRead, this, &RegistryTreeView::describeSelection);

    retranslateUi();
    expandRoot();
}

RegistryTreeView::~RegistryTreeView()
{
    // The parts go after this view: what they signal as they go (a selection
    // cleared, a field losing the focus) must reach none of its slots.
    const QList<QObject *> parts = findChildren<QObject *>();
    // Each part drops every connection it has to this view, whatever the signal.
    for (QObject *part : parts)
        part->disconnect(this);
}

void RegistryTreeView::retranslateUi()
{
    adjustTarget();
    m_showAllBox->setText(tr("Show all settings"));
    m_onlyModifiedBox->setText(tr("Show only modified"));
    m_tree->setAccessibleName(tr("Settings"));
    m_legend->setText(ModifiedMark::legend());
    m_legendMark->setAccessibleName(tr("Modified mark"));
    m_searchBar->retranslateUi();
    m_valuePanel->retranslateUi();
    m_commands->retranslateUi();
}

void RegistryTreeView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        // The descriptions in the new language: the headers, what a search
        // finds, and the help of the selection.
        m_model->languageChanged();
        // The model forgets its old search texts first, so the filter, when it matches again,
        // reads the descriptions in the new language.
        m_filter->searchTextsChanged();
        // Only help that was already shown is redone; before the first description there is
        // nothing to translate.
        if (m_described)
            describeSelection();
    }
    QWidget::changeEvent(event);
}

void RegistryTreeView::contextMenuEvent(QContextMenuEvent *event)
{
    // A menu asked for from the keyboard opens under the current row rather than at the mouse
    // position.
    if (event->reason() == QContextMenuEvent::Keyboard)
        showMenuAtCurrentRow();
    else
        m_commands->showMenu(event->globalPos());
    event->accept();
}

// From the keyboard, the menu opens at the current row.
void RegistryTreeView::showMenuAtCurrentRow()
{
    const QRect row = m_tree->visualRect(m_tree->currentIndex());
    // A current row that is invalid or out of view gives an empty rectangle, and the menu then
    // opens at the viewport's top left corner.
    m_commands->showMenu(m_tree->viewport()->mapToGlobal(row.isValid() ? row.bottomLeft() : QPoint()));
}

QModelIndex RegistryTreeView::indexOfPath(const QString &path) const
{
    // An invalid index stays invalid through each mapping, so a path the model lacks or a proxy
    // hides gives an invalid row.
    return m_filter->mapFromSource(m_favourites->mapFromSource(m_model->indexOfPath(path)));
}

Node *RegistryTreeView::nodeAt(const QModelIndex &index) const
{
    return m_model->node(m_favourites->mapToSource(m_filter->mapToSource(index)));
}

QModelIndex RegistryTreeView::selectedIndex() const
{
    const QModelIndexList selected = m_tree->selectionModel()->selectedIndexes();
    // Whole rows are selected, so the list holds one index per column; the first is moved to
    // column 0, where the path and the node are read. An empty selection gives an invalid index,
    // whose path is empty.
    return selected.isEmpty() ? QModelIndex() : selected.constFirst().siblingAtColumn(0);
}

QString RegistryTreeView::selectedPath() const
{
    return selectedIndex().data(RegistryItemModel::PathRole).toString();
}

bool RegistryTreeView::selectPath(const QString &path)
{
    const QModelIndex index = indexOfPath(path);
    if (!index.isValid())
        return false;
    // Clearing the rest and taking whole rows keeps the selection to this one row; the
    // selectionChanged it causes runs showSelection.
    m_tree->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_tree->scrollTo(index);
    return true;
}

bool RegistryTreeView::showPath(const QString &path)
{
    if (!selectPath(path)) {
        // Clearing the search and setting the boxes change the proxies at once through their
        // toggled signals, so the second attempt sees the widened tree. A box already in that
        // state emits nothing.
        m_searchBar->clear();
        m_onlyModifiedBox->setChecked(false);
        m_showAllBox->setChecked(true);
        // A path the model does not hold at all is still not found; the focus then stays where it
        // was.
        if (!selectPath(path))
            return false;
    }
    m_tree->setFocus();
    return true;
}

void RegistryTreeView::focusSearch()
{
    m_searchBar->focusField();
}

void RegistryTreeView::adjustTarget()
{
    const Platform platform = m_session->registry()->currentPlatform();
    const qsizetype models = platform.hardwareList().size();
    m_platformCaption->setText(models < 2 ? tr("Platform:") : tr("Platforms:"));
    m_platformLabel->setText(models == 0 ? tr("<none>")
                                         : platform.hardwareString().replace(QLatin1Char('/'), QStringLiteral(", ")));
}

void RegistryTreeView::expandRoot()
{
    // Row 0 at the top level is the tree's root; when the filter shows no rows the index is
    // invalid and nothing is expanded.
    m_tree->expand(m_filter->index(0, 0));
}

void RegistryTreeView::toggleShowAll(bool inChecked)
{
    m_favourites->setShowAll(inChecked);
    emit newContextInfos(inChecked ? tr("All registry settings are now visible.")
                                   : tr("Filtered out settings to keep most useful settings."));
}

void RegistryTreeView::toggleOnlyModified(bool inChecked)
{
    m_filter->setOnlyModified(inChecked);
    // The count is shown at once, since a toggle by the user needs no gathering.
    showMatchCount();
}

void RegistryTreeView::search(const QString &text)
{
    // Text of only spaces gives no words, so the keeper is told the user is not searching.
    m_stateKeeper->setSearching(!SearchWords(text).isEmpty());
    m_filter->setSearchText(text);
    showMatchCount();
}

void RegistryTreeView::showMatchCount()
{
    m_countPending = false;
    // The second argument tells the bar whether any filter narrows the tree, the search or the
    // modified-only box.
    m_searchBar->showMatchCount(m_filter->matchCount(), m_filter->isSearching() || m_filter->onlyModified());
}

void RegistryTreeView::findNext()
{
    // The search goes on from the selected row; when no row matches the selection stays as it is.
    const QModelIndex next = m_filter->nextMatch(selectedIndex());
    if (!next.isValid())
        return;
    m_tree->selectionModel()->setCurrentIndex(next, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_tree->scrollTo(next);
}

void RegistryTreeView::showSelection()
{
    // An empty path, with nothing selected, is handed on as well, so the panel and the commands
    // drop the last setting.
    const QString path = selectedPath();
    m_valuePanel->showSetting(path);
    m_commands->setCurrentPath(path);
    describeSelection();
}

void RegistryTreeView::describeSelection()
{
    // Remembered so that a change of language describes the selection again.
    m_described = true;
    const QModelIndex selected = selectedIndex();
    // With no row selected the help is asked about a null node.
    emit newContextInfos(m_help->forNode(selected.isValid() ? nodeAt(selected) : nullptr));
}
