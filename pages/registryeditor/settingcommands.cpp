/*
 * Turns the tree's current path into five actions and two context menus, and each action ends in
 * one call on the session's edits. setCurrentPath stores the path, and current() looks the node up
 * again each time it is used, so a node that is gone simply gives null. updateActions recomputes
 * every action's enabled state and the two create labels. It runs on each path change, on each
 * registry commit or reset, and before a menu pops up. A directory's menu offers reset below,
 * delete and the two create actions; a setting's menu offers reset and delete.
 */
#include "settingcommands.h"

#include "shared/editingsession.h"

#include <dialogs.h>
#include <tamarin.h>

#include <QAction>
#include <QMenu>
#include <QUuid>

using namespace Tamarin;

namespace {

// The settings below node that differ from their defaults: what "Reset all
// below" changes.
int changedBelow(const Node *node)
{
    // A setting counts once when it has a default and its value differs from it, and a setting
    // without a default never counts. Any other node is walked through its children, so a
    // directory with two changed settings and a subdirectory holding one more gives 3.
    if (node->type() == RegKey)
        return node->hasDefault() && !node->isDefault() ? 1 : 0;
    int count = 0;
    const QList<Node *> children = node->children(false);
    for (const Node *child : children)
        count += changedBelow(child);
    return count;
}

} // namespace

// The actions and menus are parented to dialogParent rather than to this object, so they live as
// long as that widget does.
SettingCommands::SettingCommands(EditingSession *session, QWidget *dialogParent)
    : QObject(dialogParent)
    , m_session(session)
    , m_dialogParent(dialogParent)
    , m_reset(new QAction(dialogParent))
    , m_resetAllBelow(new QAction(dialogParent))
    , m_delete(new QAction(dialogParent))
    , m_newDirectory(new QAction(dialogParent))
    , m_newSetting(new QAction(dialogParent))
    , m_directoryMenu(new QMenu(dialogParent))
    , m_settingMenu(new QMenu(dialogParent))
{
    m_reset->setObjectName(QStringLiteral("resetAction"));
    m_resetAllBelow->setObjectName(QStringLiteral("resetAllBelowAction"));
    m_delete->setObjectName(QStringLiteral("deleteAction"));
    // As a widget shortcut, Delete reaches this action only while a widget it was added to has
    // focus.
    m_delete->setShortcut(QKeySequence::Delete);
    m_delete->setShortcutContext(Qt::WidgetShortcut);
    m_newDirectory->setObjectName(QStringLiteral("newDirectoryAction"));
    m_newSetting->setObjectName(QStringLiteral("newSettingAction"));
    m_directoryMenu->setObjectName(QStringLiteral("directoryMenu"));
    // Delete is one action in both menus, so one enabled state serves both.
    m_directoryMenu->addActions({m_resetAllBelow, m_delete, m_newDirectory, m_newSetting});
    m_settingMenu->setObjectName(QStringLiteral("settingMenu"));
    m_settingMenu->addActions({m_reset, m_delete});

    connect(m_reset, &QAction::triggered, this, &SettingCommands::resetToDefault);
    connect(m_resetAllBelow, &QAction::triggered, this, &SettingCommands::resetAllBelow);
    connect(m_delete, &QAction::triggered, this, &SettingCommands::deleteCurrent);
    connect(m_newDirectory, &QAction::triggered, this, &SettingCommands::createDirectory);
    connect(m_newSetting, &QAction::triggered, this, &SettingCommands::createSetting);
    // What applies changes with every commit (a value set, a reset).
    connect(m_session->registry(), &Registry::commited, this, &SettingCommands::updateActions);
    // A reset can replace every node, so the states are worked out from the path again.
    connect(m_session->registry(), &Registry::registryReset, this, &SettingCommands::updateActions);
    retranslateUi();
    updateActions();
}

// Only the three fixed texts are set here; the create actions' texts depend on the current node
// and are set in updateActions.
void SettingCommands::retranslateUi()
{
    m_reset->setText(tr("Reset to default"));
    m_resetAllBelow->setText(tr("Reset all below…"));
    m_delete->setText(tr("Delete"));
}

Node *SettingCommands::current() const
{
    // An empty path means nothing is selected and skips the lookup; no node pointer is kept
    // between calls.
    return m_path.isEmpty() ? nullptr : SettingLookup::find(*m_session->registry(), m_path);
}

void SettingCommands::setCurrentPath(const QString &path)
{
    m_path = path;
    updateActions();
}

void SettingCommands::updateActions()
{
    const Node *node = current();
    const bool key = node && node->type() == RegKey;
    // Reset applies only to a setting that has a default and differs from it.
    m_reset->setEnabled(key && node->hasDefault() && !node->isDefault());
    // Reset below needs a node that is not a setting and has at least one changed setting beneath
    // it, found by the same walk the confirmation counts with.
    m_resetAllBelow->setEnabled(node && !key && changedBelow(node) > 0);
    // Only nodes the user created can be deleted.
    m_delete->setEnabled(node && node->isCustom());
    QString label;
    // newChildName both says whether a child of that kind may be made and may fill label with a
    // node's own action text; an empty label keeps the generic text.
    m_newDirectory->setEnabled(node && !key && node->newChildName(RegDir, label));
    m_newDirectory->setText(label.isEmpty() ? tr("New directory") : label);
    // Cleared so that the directory's label cannot carry over into the setting action.
    label.clear();
    m_newSetting->setEnabled(node && !key && node->newChildName(RegKey, label));
    m_newSetting->setText(label.isEmpty() ? tr("New setting") : label);
}

void SettingCommands::showMenu(const QPoint &globalPos)
{
    const Node *node = current();
    if (!node)
        return;
    // Refreshed before popping up, so the menu shows the node as it is now; a directory gets the
    // directory menu and anything else the setting menu.
    updateActions();
    (node->type() == RegDir ? m_directoryMenu : m_settingMenu)->popup(globalPos);
}

void SettingCommands::resetToDefault()
{
    // The slots check the node again, as updateActions did, because they are public and can be
    // called directly.
    const Node *node = current();
    if (node && node->type() == RegKey)
        m_session->edits()->resetToDefault(m_path);
}

void SettingCommands::resetAllBelow()
{
    const Node *node = current();
    if (!node || node->type() != RegDir)
        return;
    // Counted again so that the question gives the number, and nothing is asked when no setting is
    // changed.
    const int changed = changedBelow(node);
    if (changed == 0)
        return;
    // "1 ..." stays the English singular; the counted form follows each
    // language's plural rules.
    const QString text = (changed == 1 ? tr("1 setting below %1 goes back to its default.")
                                       : tr("%n settings below %1 go back to their defaults.", nullptr, changed))
                             .arg(m_path)
        + QLatin1Char(' ') + tr("What you created stays.");
    // Cancel is the default button, so pressing Return resets nothing.
    const QMessageBox::StandardButton answer = Dialogs::instance()->message(
        m_dialogParent, QMessageBox::Question, tr("Reset all below"), text, QMessageBox::Reset | QMessageBox::Cancel,
        QMessageBox::Cancel);
    if (answer == QMessageBox::Reset)
        m_session->edits()->resetAllBelow(m_path);
}

void SettingCommands::deleteCurrent()
{
    const Node *node = current();
    if (node && node->isCustom())
        m_session->edits()->remove(m_path);
}

void SettingCommands::createDirectory()
{
    create(RegDir, m_newDirectory);
}

void SettingCommands::createSetting()
{
    create(RegKey, m_newSetting);
}

QString SettingCommands::askNewName(const QString &caption, const QString &proposed)
{
    // Asks until the user gives a non-empty name or cancels. A cancel returns a null QString,
    // which create tells apart with isNull, and an empty entry brings a warning and the same
    // proposal again.
    forever {
        bool ok = false;
        const QString name = Dialogs::instance()->textInput(m_dialogParent, caption, tr("Name:"), QLineEdit::Normal,
                                                            proposed, &ok);
        if (!ok)
            return QString();
        if (!name.isEmpty())
            return name;
        Dialogs::instance()->message(m_dialogParent, QMessageBox::Warning, caption, tr("Please provide a name"),
                                     QMessageBox::Ok);
    }
}

void SettingCommands::create(int kind, QAction *action)
{
    const Node *target = current();
    // When a setting is selected, the new node becomes its sibling in its parent directory.
    if (target && target->type() == RegKey)
        target = target->parent();
    QString label;
    // A list of entries takes no settings.
    if (!target || !target->newChildName(kind, label))
        return;
    // A new directory in a UuidDir is offered a fresh UUID, in braces, as its name.
    const bool entryOfList = kind == RegDir && dynamic_cast<const UuidDir *>(target);
    const QString proposed = entryOfList ? QUuid::createUuid().toString()
                                         : (kind == RegDir ? tr("new directory") : tr("new setting"));
    // The action's text, which may be the node's own label, is the dialog's caption.
    const QString name = askNewName(action->text(), proposed);
    if (name.isNull())
        return;
    // "{UUID}" names a list's template: creating it would turn the directory
    // into a list behind the views' back. Refused like a name that exists.
    if (NodePath(name).components().contains(UuidDefaultsDir::templateName()))
        return;
    NodePath path = target->path();
    path.append(name);
    // Made for the created signal: the components root, a and b give "root/a/b".
    const QString shownPath = path.components().join(QLatin1Char('/'));
    // A trailing '/' marks a directory path, and TypeString is passed either way; created is
    // emitted only when the edit returns Ok.
    if (m_session->edits()->create(kind == RegDir ? path + QLatin1Char('/') : path, TypeString) == Ok)
        emit created(shownPath);
}
