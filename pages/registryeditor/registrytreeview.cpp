#include "registrytreeview.h"

#include "autoselecteventfilter.h"
#include "registryitemdelegate.h"
#include "registryitemmodel.h"
#include "registrysearchcompleter.h"
#include "registrysearchlineedit.h"
#include "shared/editingsession.h"

#include <dialogs.h>
#include <tamarin.h>

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeView>
#include <QUuid>
#include <QVBoxLayout>

using namespace Tamarin;

RegistryTreeView::RegistryTreeView(EditingSession *session, QWidget *parent)
    : QWidget(parent), m_session(session), m_registry(session->registry()), m_model(new RegistryItemModel(this))
{
    m_model->setRegistry(m_registry);

    m_platformCaption = new QLabel(this);
    m_platformCaption->setObjectName(QStringLiteral("platformCaption"));
    m_platformLabel = new QLabel(this);
    m_platformLabel->setObjectName(QStringLiteral("platformLabel"));
    m_platformLabel->setTextFormat(Qt::PlainText);
    // A long list of models wraps rather than being cut off.
    m_platformLabel->setWordWrap(true);
    m_searchCaption = new QLabel(this);
    m_searchField = new RegistrySearchLineEdit(this);
    m_searchField->setObjectName(QStringLiteral("searchField"));
    auto *completer = new RegistrySearchCompleter(m_model, this);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->popup()->setAccessibleName(tr("Names that contain the search"));
    m_searchField->setCompleter(completer);

    m_nextButton = new QPushButton(this);
    m_nextButton->setObjectName(QStringLiteral("nextButton"));
    m_tree = new QTreeView(this);
    m_tree->setObjectName(QStringLiteral("registryTree"));
    m_tree->setModel(m_model);
    m_tree->setItemDelegate(new RegistryItemDelegate(m_model, m_tree));
    // Every row is one line with its icon: the tree need not ask each row
    // its height, which made laying out a large expanded tree slow.
    m_tree->setUniformRowHeights(true);
    m_autoSelect = new AutoSelectEventFilter(this);
    m_tree->installEventFilter(m_autoSelect);
    m_tree->installEventFilter(this);

    m_resetAction = new QAction(this);
    m_resetAction->setObjectName(QStringLiteral("resetAction"));
    m_deleteAction = new QAction(this);
    m_deleteAction->setObjectName(QStringLiteral("deleteAction"));
    m_newDirAction = new QAction(this);
    m_newDirAction->setObjectName(QStringLiteral("newDirectoryAction"));
    m_newKeyAction = new QAction(this);
    m_newKeyAction->setObjectName(QStringLiteral("newSettingAction"));
    m_dirMenu = new QMenu(this);
    m_dirMenu->setObjectName(QStringLiteral("directoryMenu"));
    m_dirMenu->addActions({m_resetAction, m_deleteAction, m_newDirAction, m_newKeyAction});
    m_keyMenu = new QMenu(this);
    m_keyMenu->setObjectName(QStringLiteral("settingMenu"));
    m_keyMenu->addActions({m_resetAction, m_deleteAction});

    m_valueCaption = new QLabel(this);
    m_valueCaption->setEnabled(false);
    m_valueField = new QLineEdit(this);
    m_valueField->setObjectName(QStringLiteral("valueField"));
    m_valueField->setEnabled(false);
    m_valueField->installEventFilter(this);
    m_showAllBox = new QCheckBox(this);
    m_showAllBox->setObjectName(QStringLiteral("showAllSettings"));
    m_searchCaption->setBuddy(m_searchField);
    m_valueCaption->setBuddy(m_valueField);

    auto *targetRow = new QHBoxLayout;
    targetRow->addWidget(m_platformCaption);
    targetRow->addWidget(m_platformLabel, 100);
    targetRow->addWidget(m_showAllBox, 0, Qt::AlignRight);
    targetRow->addStretch(10);
    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(m_searchCaption);
    searchRow->addWidget(m_searchField);
    searchRow->addWidget(m_nextButton);
    auto *valueGrid = new QGridLayout;
    valueGrid->addWidget(m_valueCaption, 0, 0);
    valueGrid->addWidget(m_valueField, 0, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(targetRow);
    layout->addLayout(searchRow);
    layout->addWidget(m_tree);
    layout->addLayout(valueGrid);

    connect(m_model, &QAbstractItemModel::modelReset, this, &RegistryTreeView::expandRoot);
    connect(m_model, &QAbstractItemModel::modelReset, this, &RegistryTreeView::adjustTarget);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &RegistryTreeView::selectInsertedRows);
    connect(m_model, &QAbstractItemModel::modelAboutToBeReset, this, &RegistryTreeView::saveViewState);
    connect(m_model, &QAbstractItemModel::modelReset, this, &RegistryTreeView::restoreViewState);
    connect(m_searchField, &QLineEdit::returnPressed, this, &RegistryTreeView::findNext);
    connect(m_nextButton, &QPushButton::clicked, this, &RegistryTreeView::findNext);
    connect(m_resetAction, &QAction::triggered, this, &RegistryTreeView::resetToDefaultCurrentIndex);
    connect(m_deleteAction, &QAction::triggered, this, &RegistryTreeView::deleteCurrentIndex);
    connect(m_newDirAction, &QAction::triggered, this, &RegistryTreeView::createDirAtCurrentIndex);
    connect(m_newKeyAction, &QAction::triggered, this, &RegistryTreeView::createKeyAtCurrentIndex);
    connect(m_showAllBox, &QCheckBox::toggled, this, &RegistryTreeView::toggleShowAll);
    connect(m_tree->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &RegistryTreeView::changeKeyInfosAfterNewSelection);
    connect(m_valueField, &QLineEdit::textEdited, this, &RegistryTreeView::changeSelectedKeyValue);
    connect(m_valueField, &QLineEdit::textChanged, this, &RegistryTreeView::adjustValueColor);
    connect(m_valueField, &QLineEdit::editingFinished, this, &RegistryTreeView::finishValueEdit);
    connect(m_registry, &Registry::commited, this, &RegistryTreeView::changeSelectedKeyValueAfterCommit);

    retranslateUi();
    expandRoot();
}

RegistryTreeView::~RegistryTreeView()
{
    // The tree and the value field lose the focus as the widgets go: what
    // they tell of it is no longer this view's.
    disconnect(m_valueField, nullptr, this, nullptr);
    m_valueField->removeEventFilter(this);
    m_tree->removeEventFilter(this);
    m_tree->removeEventFilter(m_autoSelect);
}

void RegistryTreeView::retranslateUi()
{
    adjustTarget();
    m_searchCaption->setText(tr("Search:"));
    m_nextButton->setText(tr("&Next"));
    m_resetAction->setText(tr("Reset to default"));
    m_deleteAction->setText(tr("Delete"));
    m_valueCaption->setText(tr("Value:"));
    m_showAllBox->setText(tr("Show all settings"));
    m_tree->setAccessibleName(tr("Registry settings"));
}

void RegistryTreeView::contextMenuEvent(QContextMenuEvent *event)
{
    displayContextMenu(event->globalPos());
    event->accept();
}

bool RegistryTreeView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_tree && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        const bool toValue = key == Qt::Key_F2 || key == Qt::Key_Return || key == Qt::Key_Enter;
        if (toValue && selectedKey()) {
            m_valueField->setFocus(Qt::ShortcutFocusReason);
            m_valueField->selectAll();
            return true;
        }
    }
    if (watched == m_valueField && event->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Every letter typed is in the profile already: undo and redo in the
        // field are the window's, which take the profile along, not the
        // field's own, which would change the text alone.
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)
            || key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y)) {
            event->ignore();
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            event->accept(); // the field's, not a dialog's or the window's
            return true;
        }
    }
    if (watched == m_valueField && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        revertValueEdit();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void RegistryTreeView::focusSearch()
{
    m_searchField->setFocus(Qt::ShortcutFocusReason);
    m_searchField->selectAll();
}

void RegistryTreeView::finishValueEdit()
{
    m_session->edits()->finishTyping();
    if (const NodeKey *key = selectedKey())
        m_valueBeforeEdit = key->value(ModeUser);
}

void RegistryTreeView::revertValueEdit()
{
    const NodeKey *key = selectedKey();
    if (!key)
        return;
    // Typed back within the same step, the step changes nothing and goes.
    if (key->value(ModeUser) != m_valueBeforeEdit)
        m_session->edits()->typeValue(key->path(), m_valueBeforeEdit);
    m_valueField->setText(key->value(ModeUser));
    finishValueEdit();
}

Node *RegistryTreeView::currentNode() const
{
    return m_model->node(m_tree->currentIndex());
}

QModelIndex RegistryTreeView::selectedIndex() const
{
    const QModelIndexList selected = m_tree->selectionModel()->selectedIndexes();
    return selected.size() == 1 ? selected.constFirst() : QModelIndex();
}

NodeKey *RegistryTreeView::selectedKey() const
{
    Node *node = m_model->node(selectedIndex());
    return node && node->type() == RegKey ? static_cast<NodeKey *>(node) : nullptr;
}

void RegistryTreeView::selectOnly(const QModelIndex &index)
{
    m_tree->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}

void RegistryTreeView::collectExpanded(const QModelIndex &parent, QList<NodePath> &paths) const
{
    const int rows = m_model->rowCount(parent);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex child = m_model->index(row, 0, parent);
        // The tree calls a row without children expanded once it has been
        // through expandAll(); there is nothing to open there.
        if (m_model->rowCount(child) == 0)
            continue;
        if (m_tree->isExpanded(child))
            paths.append(m_model->node(child)->path());
        collectExpanded(child, paths);
    }
}

QList<NodePath> RegistryTreeView::selectedPaths() const
{
    QList<NodePath> paths;
    const QModelIndexList selected = m_tree->selectionModel()->selectedIndexes();
    for (const QModelIndex &index : selected)
        paths.append(m_model->node(index)->path());
    return paths;
}

void RegistryTreeView::saveViewState()
{
    const QList<NodePath> stillMissing = std::exchange(m_missingExpandedPaths, {});
    m_expandedPaths.clear();
    collectExpanded(QModelIndex(), m_expandedPaths);
    for (const NodePath &path : stillMissing) {
        if (!m_model->indexOfPath(path).isValid())
            m_expandedPaths.append(path);
    }
    // A selection the last reset had to move to an ancestor, and that the user
    // left there, still stands for what was selected before.
    const QList<NodePath> selected = selectedPaths();
    if (m_shownInsteadOfSelected.isEmpty() || selected != m_shownInsteadOfSelected)
        m_selectedPaths = selected;
    m_shownInsteadOfSelected.clear();
}

void RegistryTreeView::restoreViewState()
{
    for (const NodePath &path : std::as_const(m_expandedPaths)) {
        const QModelIndex index = m_model->indexOfPath(path);
        if (index.isValid())
            m_tree->expand(index);
        else
            m_missingExpandedPaths.append(path);
    }

    QItemSelectionModel *selection = m_tree->selectionModel();
    selection->clearSelection();
    QList<NodePath> shown;
    bool movedUp = false;
    for (const NodePath &path : std::as_const(m_selectedPaths)) {
        NodePath candidate = path;
        QModelIndex index = m_model->indexOfPath(candidate);
        while (!index.isValid() && !candidate.components().isEmpty()) {
            candidate = candidate.parentPath();
            index = m_model->indexOfPath(candidate);
            movedUp = true;
        }
        if (index.isValid()) {
            selection->setCurrentIndex(index, QItemSelectionModel::Select);
            shown.append(candidate);
        }
    }
    if (movedUp)
        m_shownInsteadOfSelected = shown;
    if (shown.isEmpty())
        showSelection();
    else
        m_tree->scrollTo(m_tree->currentIndex());
}

void RegistryTreeView::adjustTarget()
{
    const Platform platform = m_registry->currentPlatform();
    const qsizetype models = platform.hardwareList().size();
    m_platformCaption->setText(models < 2 ? tr("Platform:") : tr("Platforms:"));
    m_platformLabel->setText(models == 0 ? tr("<none>")
                                         : platform.hardwareString().replace(QLatin1Char('/'), QStringLiteral(", ")));
}

// The next node after start in depth-first order that matches, searching the
// whole tree once more from the top when the end is passed; start itself
// never matches. The parents are carried along, so no step has to look them
// up again.
QModelIndex RegistryTreeView::findMatch(const QModelIndex &start, const QString &text) const
{
    QList<QModelIndex> parents;
    for (QModelIndex parent = start.parent(); parent.isValid(); parent = parent.parent())
        parents.prepend(parent);
    QModelIndex current = start;
    bool wrapped = false;
    forever {
        if (m_model->rowCount(current) > 0) {
            parents.append(current);
            current = m_model->index(0, 0, current);
        } else {
            forever {
                const QModelIndex parent = parents.isEmpty() ? QModelIndex() : parents.constLast();
                if (current.row() + 1 < m_model->rowCount(parent)) {
                    current = m_model->index(current.row() + 1, 0, parent);
                    break;
                }
                if (parents.isEmpty()) {
                    if (wrapped)
                        return {};
                    wrapped = true;
                    current = m_model->index(0, 0);
                    break;
                }
                current = parents.takeLast();
            }
        }
        if (current == start)
            return {};
        if (m_model->node(current)->name().contains(text, Qt::CaseInsensitive))
            return current;
    }
}

void RegistryTreeView::findNext()
{
    const QString text = m_searchField->text();
    if (text.isEmpty())
        return;
    const QModelIndexList selected = m_tree->selectionModel()->selectedIndexes();
    const QModelIndex start = selected.isEmpty() ? m_model->index(0, 0) : selected.constFirst();
    if (!start.isValid())
        return;
    const QModelIndex match = findMatch(start, text);
    if (!match.isValid())
        return;
    m_tree->expand(match);
    m_tree->scrollTo(match);
    // The focus stays where the search was started, so that the next Return
    // searches again instead of editing the value found.
    const bool focusValueField = std::exchange(m_focusValueField, false);
    selectOnly(match);
    m_focusValueField = focusValueField;
}

void RegistryTreeView::expandRoot()
{
    m_tree->expand(m_model->index(0, 0));
}

void RegistryTreeView::toggleShowAll(bool inChecked)
{
    m_model->showFavoriteSettings(!inChecked);
    emit newContextInfos(inChecked ? tr("All registry settings are now visible.")
                                   : tr("Filtered out settings to keep most useful settings."));
}

void RegistryTreeView::selectInsertedRows(const QModelIndex &inParent, int inStart, int inEnd)
{
    if (!m_creating)
        return;
    m_creating = false;
    m_tree->expand(inParent);
    // With the favourites filter on, the row inserted can be a directory above
    // the new node: the new node itself is what the user wants to see.
    const QModelIndex created = m_model->indexOfPath(m_createdPath);
    if (created.isValid()) {
        for (QModelIndex above = created.parent(); above.isValid(); above = above.parent())
            m_tree->expand(above);
        selectOnly(created);
        m_tree->scrollTo(created);
        return;
    }
    for (int row = inStart; row <= inEnd; ++row) {
        const QModelIndex inserted = m_model->index(row, 0, inParent);
        m_tree->selectionModel()->setCurrentIndex(
            inserted, row == inStart ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::Select);
        m_tree->scrollTo(inserted);
    }
}

void RegistryTreeView::displayContextMenu(const QPoint &inPos)
{
    const Node *node = currentNode();
    if (!node)
        return;
    m_resetAction->setEnabled(node->hasDefault() && !node->isDefault());
    m_deleteAction->setEnabled(node->isCustom());
    if (node->type() == RegDir) {
        QString label;
        m_newDirAction->setEnabled(node->newChildName(RegDir, label));
        m_newDirAction->setText(label);
        label.clear();
        m_newKeyAction->setEnabled(node->newChildName(RegKey, label));
        m_newKeyAction->setText(label);
        m_dirMenu->popup(inPos);
    } else {
        m_keyMenu->popup(inPos);
    }
}

void RegistryTreeView::resetToDefaultCurrentIndex()
{
    const Node *node = currentNode();
    if (!node)
        return;
    m_session->edits()->resetToDefault(node->path());
}

void RegistryTreeView::deleteCurrentIndex()
{
    const Node *node = currentNode();
    if (!node)
        return;
    m_session->edits()->remove(node->path());
}

void RegistryTreeView::createDirAtCurrentIndex()
{
    createAtCurrentIndex(RegDir, m_newDirAction);
}

void RegistryTreeView::createKeyAtCurrentIndex()
{
    createAtCurrentIndex(RegKey, m_newKeyAction);
}

QString RegistryTreeView::askNewName(const QString &caption, const QString &proposed)
{
    forever {
        bool ok = false;
        const QString name =
            Dialogs::instance()->textInput(this, caption, tr("Name:"), QLineEdit::Normal, proposed, &ok);
        if (!ok)
            return QString();
        if (!name.isEmpty())
            return name;
        Dialogs::instance()->message(this, QMessageBox::Warning, caption, tr("Please provide a name"), QMessageBox::Ok);
    }
}

void RegistryTreeView::createAtCurrentIndex(int kind, QAction *action)
{
    const Node *target = currentNode();
    if (target && target->type() == RegKey)
        target = target->parent();
    QString label;
    // A list of entries takes no settings.
    if (!target || !target->newChildName(kind, label))
        return;
    const bool entryOfList = kind == RegDir && dynamic_cast<const UuidDir *>(target);
    const QString proposed = entryOfList ? QUuid::createUuid().toString()
                                         : (kind == RegDir ? tr("new directory") : tr("new setting"));
    const QString name = askNewName(action->text(), proposed);
    if (name.isNull())
        return;
    // "{UUID}" names a list's template: creating it would turn the directory
    // into a list behind the views' back. The registry refuses it like a name
    // that exists.
    if (NodePath(name).components().contains(UuidDefaultsDir::templateName()))
        return;
    NodePath path = target->path();
    path.append(name);
    if (kind == RegDir)
        path += QLatin1Char('/');

    // A name that exists already creates nothing, and is not an error.
    const bool existed = m_registry->node(path);
    m_creating = true;
    m_createdPath = path;
    const int created = m_session->edits()->create(path, TypeString);
    m_creating = false;
    if (!existed && created != Ok) {
        Dialogs::instance()->message(this, QMessageBox::Warning, kind == RegDir ? tr("New directory") : tr("New setting"),
                                     tr("An error occured"), QMessageBox::Ok);
    }
}

void RegistryTreeView::updateContextInfos(const Node *node)
{
    QString infos;
    if (!node || node->path() == QLatin1String("/root")) {
        infos = tr("<p><b>Registry Editor</b></p>")
            + tr("<p>Here is a selection of the most useful settings from the client's registry.</p>")
            + tr("<p>Check 'Show all settings' to extend the selection to all registry settings.</p>")
            + tr("<p>The right-click menu gives you access to a few actions.  Note: only newly created settings can be "
                 "deleted.</p>")
            + tr("<p>The green color highlights modifications.</p>") + tr("<p>The red color indicates an error.</p>")
            + tr("<p>If a setting is unchanged, the default value will be used.</p>");
        emit newContextInfos(infos);
        return;
    }
    // Names and values are shown as written, never read as markup.
    const QString name = node->name().toHtmlEscaped();
    if (node->type() == RegDir) {
        infos = tr("<p>directory: <b>%1</b></p>").arg(name);
    } else if (node->type() == RegKey) {
        const auto *key = static_cast<const NodeKey *>(node);
        infos = QStringLiteral("<p>") + tr("setting: <b>%1</b>").arg(name) + QStringLiteral("</p><table>")
            + tr("<tr><td>type:</td><td>%1</td></tr>").arg(Vocabulary::valueTypeName(key->valueType()));
        if (key->hasDefault()) {
            infos += tr("<tr><td>default:</td><td>%1</td></tr><tr><td>regexp:</td><td>%2</td></tr>")
                         .arg(key->defaultValue().toHtmlEscaped(), key->regexp().toHtmlEscaped());
        }
        infos += QStringLiteral("</table><br>");
    } else {
        emit newContextInfos(QString());
        return;
    }
    const QString description = node->description();
    if (!description.isEmpty())
        infos += QStringLiteral("<p>%1</p>").arg(description.toHtmlEscaped());
    emit newContextInfos(infos);
}

void RegistryTreeView::changeKeyInfosAfterNewSelection(const QItemSelection &, const QItemSelection &)
{
    showSelection();
}

void RegistryTreeView::showSelection()
{
    const QModelIndexList selected = m_tree->selectionModel()->selectedIndexes();
    const Node *node = selected.isEmpty() ? nullptr : m_model->node(selected.constFirst());
    if (node)
        updateContextInfos(node);
    else
        emit newContextInfos(QString());

    // The value field serves only while a setting is selected.
    if (!node || node->type() != RegKey) {
        m_valueCaption->setEnabled(false);
        m_valueField->clear();
        m_valueField->setStyleSheet(QString());
        m_valueField->setEnabled(false);
        return;
    }
    const auto *key = static_cast<const NodeKey *>(node);
    const bool secret = key->valueType() == TypeRc4 || key->valueType() == TypeCrypt;
    m_valueCaption->setEnabled(true);
    m_valueField->setEchoMode(secret ? QLineEdit::Password : QLineEdit::Normal);
    m_valueField->setText(key->value(ModeUser));
    m_valueBeforeEdit = key->value(ModeUser);
    m_valueField->setEnabled(true);
    // The same text as before changes nothing: its colour is checked anew.
    adjustValueColor(m_valueField->text());
    if (m_focusValueField)
        m_valueField->setFocus();
}

void RegistryTreeView::changeSelectedKeyValue(const QString &inValue)
{
    const NodeKey *key = selectedKey();
    if (!key)
        return;
    QString value = inValue;
    if (key->valueType() == TypeCrypt && !value.isEmpty())
        value = ValueCipher::sha256Crypt(value.toUtf8(), ValueCipher::makeCryptSalt());
    m_session->edits()->typeValue(key->path(), value);
}

void RegistryTreeView::changeSelectedKeyValueAfterCommit(const QString &inCommitedKey)
{
    const Node *node = currentNode();
    if (!node || node->type() != RegKey)
        return;
    const auto *key = static_cast<const NodeKey *>(node);
    // A commit above the key (a reset of its directory) changes it too.
    if (key->valueType() == TypeCrypt || !NodePath(inCommitedKey).isAncestorOf(key->path()))
        return;
    const QString value = key->value(ModeUser);
    if (m_valueField->text() != value)
        m_valueField->setText(value);
}

void RegistryTreeView::adjustValueColor(const QString &inValue)
{
    const NodeKey *key = selectedKey();
    if (!key)
        return;
    const QString current = key->value(ModeUser);
    QString expected = inValue;
    if (key->valueType() == TypeCrypt) {
        // Empty, or a hash already: compared as it is. A password is hashed
        // with the salt (and rounds) of the current hash, which sha256Crypt
        // reads from the whole hash, so the password just stored shows as
        // taken.
        static const QRegularExpression hashOrEmpty(QRegularExpression::anchoredPattern(QStringLiteral("(\\$\\d\\$.*\\$.*)?")));
        expected = hashOrEmpty.match(inValue).hasMatch() ? current : ValueCipher::sha256Crypt(inValue.toUtf8(), current);
    }
    m_valueField->setStyleSheet(current == expected ? QString() : QStringLiteral("color: red"));
}
