/*
 * Carries out the pages' changes to the profile. Changes of settings go through recordStep, which
 * records the tree change with a TreeChangeRecorder while m_changing is set and pushes a
 * TreeEditCommand only when something changed; file edits take snapshots of the touched entries
 * before and after into a FilesListCommand; platform changes wrap the applied change. Typing
 * merges steps by a key made of a path and m_typingRound, which finishTyping() advances.
 * Operations that succeed emit edited().
 */
#include "profileedits.h"

#include "shared/fileslistcommand.h"
#include "shared/platformchangecommand.h"
#include "shared/treeeditcommand.h"

#include <tamarin.h>

#include <QScopedValueRollback>
#include <QUndoStack>

using namespace Tamarin;

namespace {

// The highest node that a creation added: a name with slashes creates the
// directories on its way too, and they all arrive with the highest one.
NodePath highestCreated(const Registry *registry, const NodePath &path)
{
    // Without a node at path (the creation failed) the path itself is returned.
    const Node *node = registry->node(path);
    if (!node)
        return path;
    // Climbing stops below the first ancestor that existed before; e.g. creating "root/A/B/c"
    // where only root existed returns "root/A".
    while (node->parent() && node->parent()->state() == StateCreated)
        node = node->parent();
    return node->path();
}

// A path as a step's text shows it: "root/Audio/balance", however written.
QString shownPath(const QString &path)
{
    // Rebuilt from the path's components, so the step's text and the typing merge key spell one
    // key the same however the caller wrote it.
    return NodePath(path).components().join(QLatin1Char('/'));
}

void markChangedKeysDeleted(Node *node)
{
    // Only keys are reset: one with a default that differs from it is marked deleted for the
    // commit that follows; a key without a default stays.
    if (node->type() == RegKey) {
        if (node->hasDefault() && !node->isDefault())
            node->markDeleted();
        return;
    }
    // A directory passes the reset on to its children, at any depth.
    const QList<Node *> children = node->children(false);
    for (Node *child : children)
        markChangedKeysDeleted(child);
}

} // namespace

ProfileEdits::ProfileEdits(Registry *registry, QUndoStack *undoStack, QObject *parent)
    : QObject(parent), m_registry(registry), m_undoStack(undoStack)
{
}

void ProfileEdits::apply(const std::function<void()> &change)
{
    {
        // The rollback restores the earlier value rather than clearing it, so a change run inside
        // another keeps the outer flag set.
        const QScopedValueRollback<bool> changing(m_changing, true);
        change();
    }
    // Announced once the flag is back, so listeners see isChanging() false.
    emit edited();
}

QString ProfileEdits::shownValue(const QString &path) const
{
    const Node *node = m_registry->node(path);
    return node ? Setting::fromNode(node).shownValue(false) : QString();
}

int ProfileEdits::recordStep(EditArea area, const std::function<int()> &operation, const std::function<QString()> &text,
                             const QString &mergeKey)
{
    int result = NoSuchNode;
    TreeChange change;
    {
        const QScopedValueRollback<bool> changing(m_changing, true);
        // Recorder and flag share one scope, so the recording holds exactly what operation did,
        // its commit included.
        TreeChangeRecorder recorder(*m_registry);
        result = operation();
        change = recorder.finish();
    }
    // A step that changed nothing pushes nothing; a failed operation that still changed part of
    // the tree is pushed all the same.
    if (change.changesAnything())
        m_undoStack->push(new TreeEditCommand(this, m_registry, area, text(), std::move(change), mergeKey));
    // edited() follows an Ok result even when the tree did not change.
    if (result == Ok)
        emit edited();
    return result;
}

int ProfileEdits::setValue(const QString &path, const QString &value)
{
    // No merge key: each call is a step of its own.
    return storeValue(path, value, QString());
}

int ProfileEdits::typeValue(const QString &path, const QString &value)
{
    // The key joins the path and the typing round, e.g. "value root/Audio/balance 3"; after
    // finishTyping() the round is 4, so the next edit gets another key.
    return storeValue(path, value, QStringLiteral("value %1 %2").arg(shownPath(path)).arg(m_typingRound));
}

int ProfileEdits::storeValue(const QString &path, const QString &value, const QString &mergeKey)
{
    return recordStep(
        EditArea::Settings,
        [&] {
            int result = m_registry->set(path, value, ParamValue);
            // The value is committed only when set succeeded; otherwise set's result is returned
            // uncommitted.
            if (result == Ok)
                result = m_registry->commit(path);
            return result;
        },
        [&] { return tr("set %1 to %2").arg(shownPath(path), shownValue(path)); }, mergeKey);
}

int ProfileEdits::resetToDefault(const QString &path)
{
    const Node *node = m_registry->node(path);
    // A missing or hidden node is refused before anything is recorded, so no step is pushed.
    if (!node || !node->isVisible())
        return NoSuchNode;
    // Decided before the change, since the text is asked for after it.
    const bool isKey = node->type() == RegKey;
    return recordStep(
        EditArea::Settings,
        [&] {
            if (isKey) {
                // A key is reset by removing it.
                m_registry->remove(path);
            } else {
                QMap<QString, _RegNodeType> children;
                m_registry->list(path, children, ParamValue);
                // Each child directly below the directory is removed; nothing deeper is visited
                // here.
                for (auto child = children.cbegin(); child != children.cend(); ++child) {
                    NodePath childPath(path);
                    m_registry->remove(childPath.append(child.key()));
                }
            }
            // The directory or key is committed whatever the single removals returned.
            return m_registry->commit(path);
        },
        [&] {
            return isKey ? tr("reset %1 to its default").arg(shownPath(path))
                         : tr("reset the settings in %1").arg(shownPath(path));
        });
}

int ProfileEdits::resetAllBelow(const QString &path)
{
    Node *node = m_registry->node(path);
    // Only a visible directory qualifies; keys go through resetToDefault.
    if (!node || !node->isVisible() || node->type() != RegDir)
        return NoSuchNode;
    return recordStep(
        EditArea::Settings,
        [&] {
            markChangedKeysDeleted(node);
            return m_registry->commit(path);
        },
        [&] { return tr("reset every setting below %1").arg(shownPath(path)); });
}

int ProfileEdits::create(const QString &path, int valueType)
{
    return recordStep(
        EditArea::Settings,
        [&] {
            int result = m_registry->create(path, valueType);
            if (result == Ok)
                result = m_registry->commit(highestCreated(m_registry, path));
            return result;
        },
        [&] {
            // A trailing slash means a directory, as in create's contract.
            return path.endsWith(QLatin1Char('/')) ? tr("create the directory %1").arg(shownPath(path))
                                                   : tr("create the setting %1").arg(shownPath(path));
        });
}

int ProfileEdits::remove(const QString &path)
{
    const Node *node = m_registry->node(path);
    // Only custom nodes can be removed; a node the defaults have is refused with NoSuchNode.
    if (!node || !node->isVisible() || !node->isCustom())
        return NoSuchNode;
    return recordStep(
        EditArea::Settings,
        [&] {
            int result = m_registry->remove(path);
            if (result == Ok)
                result = m_registry->commit(path);
            return result;
        },
        [&] { return tr("delete %1").arg(shownPath(path)); });
}

bool ProfileEdits::setDefaultConnection(const QString &type, QString &server)
{
    DefaultConnection connection(m_registry);
    // Typing means keeping the current, real type; a new type or dropping the connection is always
    // a step of its own.
    const bool typing = type != DefaultConnection::noneType() && type == connection.currentType();
    // Letters typed into one field, one after the other, are one step.
    const QString mergeKey =
        typing ? QStringLiteral("%1 %2").arg(connection.defaultConnectionPath()).arg(m_typingRound) : QString();
    bool changed = false;
    recordStep(
        EditArea::Connection,
        [&] {
            changed = connection.setDefaultConnection(type, server);
            // Unusable when nothing changed, so recordStep then emits no edited(); the caller gets
            // changed.
            return changed ? int(Ok) : int(Unusable);
        },
        [&] {
            if (type == DefaultConnection::noneType())
                return tr("drop the default connection");
            if (typing)
                return tr("set the default connection's server to %1").arg(server);
            return tr("set the default connection's type to %1").arg(type);
        },
        mergeKey);
    return changed;
}

void ProfileEdits::finishTyping()
{
    // Only the counter moves: the next merge key differs, so the next edit starts a new step.
    ++m_typingRound;
}

void ProfileEdits::putFile(std::unique_ptr<MFile> file, const QString &replacedPath)
{
    ProfileFiles *files = m_registry->files();
    const QString path = file->path();
    // The new path and, when it differs, the replaced one are both recorded, so undo brings the
    // old entry back at its own path.
    QStringList touched{path};
    if (!replacedPath.isEmpty() && replacedPath != path)
        touched.append(replacedPath);
    FilesListCommand::Entries before = FilesListCommand::entriesAt(*files, touched);
    // With replacedPath the text says "change", else an entry already at path makes it "replace",
    // else "attach".
    const QString text = !replacedPath.isEmpty() ? tr("change the attached file %1").arg(path)
        : before.value(path)                     ? tr("replace the attached file %1").arg(path)
                                                 : tr("attach the file %1").arg(path);
    {
        const QScopedValueRollback<bool> changing(m_changing, true);
        if (!replacedPath.isEmpty())
            delete files->removeFile(replacedPath);
        files->addFile(file.release()); // replaces and deletes an entry of the same path
    }
    FilesListCommand::Entries after = FilesListCommand::entriesAt(*files, touched);
    // Unlike changes of settings, a file step is pushed even when the entry came out the same.
    m_undoStack->push(new FilesListCommand(this, files, text, std::move(before), std::move(after)));
    emit edited();
}

bool ProfileEdits::removeFile(const QString &path)
{
    ProfileFiles *files = m_registry->files();
    // Taken before the removal, so undo can put a copy back.
    FilesListCommand::Entries before = FilesListCommand::entriesAt(*files, {path});
    std::unique_ptr<MFile> removed;
    {
        const QScopedValueRollback<bool> changing(m_changing, true);
        removed.reset(files->removeFile(path));
    }
    // Nothing at path: no step, no edited(), and false.
    if (!removed)
        return false;
    m_undoStack->push(new FilesListCommand(this, files, tr("remove the attached file %1").arg(path), std::move(before),
                                           FilesListCommand::entriesAt(*files, {path})));
    emit edited();
    return true;
}

void ProfileEdits::changePlatform(std::unique_ptr<PlatformChange> change)
{
    // The target is read before change is moved into the command.
    const ProfileTarget to = change->report().to;
    {
        const QScopedValueRollback<bool> changing(m_changing, true);
        change->apply();
    }
    // Pushed already applied; the command's first redo, run by the push, does nothing.
    m_undoStack->push(
        new PlatformChangeCommand(this, std::move(change), tr("change the platform to %1 (%2)").arg(to.versions, to.config)));
    emit edited();
}
