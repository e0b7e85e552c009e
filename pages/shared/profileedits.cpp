#include "profileedits.h"

#include <tamarin.h>

using namespace Tamarin;

namespace {

// The highest node that a creation added: a name with slashes creates the
// directories on its way too, and they all arrive with the highest one.
NodePath highestCreated(const Registry *registry, const NodePath &path)
{
    const Node *node = registry->node(path);
    if (!node)
        return path;
    while (node->parent() && node->parent()->state() == StateCreated)
        node = node->parent();
    return node->path();
}

} // namespace

ProfileEdits::ProfileEdits(Registry *registry, QObject *parent) : QObject(parent), m_registry(registry)
{
}

int ProfileEdits::setValue(const QString &path, const QString &value)
{
    int result = m_registry->set(path, value, ParamValue);
    if (result == Ok)
        result = m_registry->commit(path);
    if (result == Ok)
        emit edited();
    return result;
}

int ProfileEdits::resetToDefault(const QString &path)
{
    const Node *node = m_registry->node(path);
    if (!node || !node->isVisible())
        return NoSuchNode;
    if (node->type() == RegKey) {
        m_registry->remove(path);
    } else {
        QMap<QString, _RegNodeType> children;
        m_registry->list(path, children, ParamValue);
        for (auto child = children.cbegin(); child != children.cend(); ++child) {
            NodePath childPath(path);
            m_registry->remove(childPath.append(child.key()));
        }
    }
    const int result = m_registry->commit(path);
    if (result == Ok)
        emit edited();
    return result;
}

namespace {

void markChangedKeysDeleted(Node *node)
{
    if (node->type() == RegKey) {
        if (node->hasDefault() && !node->isDefault())
            node->markDeleted();
        return;
    }
    const QList<Node *> children = node->children(false);
    for (Node *child : children)
        markChangedKeysDeleted(child);
}

} // namespace

int ProfileEdits::resetAllBelow(const QString &path)
{
    Node *node = m_registry->node(path);
    if (!node || !node->isVisible() || node->type() != RegDir)
        return NoSuchNode;
    markChangedKeysDeleted(node);
    const int result = m_registry->commit(path);
    if (result == Ok)
        emit edited();
    return result;
}

int ProfileEdits::create(const QString &path, int valueType)
{
    int result = m_registry->create(path, valueType);
    if (result == Ok)
        result = m_registry->commit(highestCreated(m_registry, path));
    if (result == Ok)
        emit edited();
    return result;
}

int ProfileEdits::remove(const QString &path)
{
    const Node *node = m_registry->node(path);
    if (!node || !node->isVisible() || !node->isCustom())
        return NoSuchNode;
    int result = m_registry->remove(path);
    if (result == Ok)
        result = m_registry->commit(path);
    if (result == Ok)
        emit edited();
    return result;
}

bool ProfileEdits::setDefaultConnection(const QString &type, QString &server)
{
    const bool changed = DefaultConnection(m_registry).setDefaultConnection(type, server);
    if (changed)
        emit edited();
    return changed;
}

void ProfileEdits::putFile(std::unique_ptr<MFile> file, const QString &replacedPath)
{
    ProfileFiles *files = m_registry->files();
    if (!replacedPath.isEmpty())
        delete files->removeFile(replacedPath);
    files->addFile(file.release()); // replaces and deletes an entry of the same path
    emit edited();
}

bool ProfileEdits::removeFile(const QString &path)
{
    std::unique_ptr<MFile> removed(m_registry->files()->removeFile(path));
    if (!removed)
        return false;
    emit edited();
    return true;
}

void ProfileEdits::changePlatform(std::unique_ptr<PlatformChange> change)
{
    change->apply();
    emit edited();
}
