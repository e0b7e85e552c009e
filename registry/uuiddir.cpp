/*
 * A list directory that tracks its "{UUID}" template child, seeds each newly added entry with
 * clones of the template's children, and offers per-list names for new entries. replaceWithList
 * turns an ordinary directory into such a list by copying its content and attaching a fresh
 * template. addChild and removeChild keep m_template pointing at the current template child or
 * null.
 */
#include "uuiddir.h"

#include "uuiddefaultsdir.h"

#include <QCoreApplication>
#include <QUuid>

namespace Tamarin {

UuidDir::UuidDir(const QString &name) : NodeDir(name) {}

UuidDir::~UuidDir() = default;

bool UuidDir::addChild(Node *node)
{
    // Lists hold only directories; a null node or a key is refused.
    if (!node || node->type() != RegDir)
        return false;
    // A real UuidDefaultsDir becomes the template; a plain directory of that name taking the
    // current template's place clears the pointer.
    if (node->name() == UuidDefaultsDir::templateName()) {
        // The template itself, or a plain copy of a former one.
        if (auto *templateDir = dynamic_cast<UuidDefaultsDir *>(node))
            m_template = templateDir;
        else if (child(node->name()) == m_template)
            m_template = nullptr;
        return NodeDir::addChild(node);
    }
    // Seeding happens only for an entry not already a child whose name parses as a UUID, and only
    // while a template exists; other names are added unseeded.
    if (m_template && child(node->name()) != node && !QUuid::fromString(node->name()).isNull()) {
        const QList<Node *> shape = m_template->children();
        // Each template child is cloned, so later template edits do not reach existing entries.
        for (const Node *item : shape)
            node->addChild(item->clone());
    }
    return NodeDir::addChild(node);
}

bool UuidDir::newChildName(int kind, QString &name) const
{
    // Directories get a label chosen by the list's own name, e.g. "New printer" under "printers",
    // or "New UUID" for any other list; the result is true.
    if (kind == RegDir) {
        static const struct {
            const char *list;
            const char *label;
        } labels[] = {
            {"connections", QT_TRANSLATE_NOOP("NodeDir", "New connection")},
            {"Profiles", QT_TRANSLATE_NOOP("NodeDir", "New profile")},
            {"printers", QT_TRANSLATE_NOOP("NodeDir", "New printer")},
            {"shortcuts", QT_TRANSLATE_NOOP("NodeDir", "New shortcut")},
            {"Devices", QT_TRANSLATE_NOOP("NodeDir", "New device")},
        };
        const char *label = QT_TRANSLATE_NOOP("NodeDir", "New UUID");
        for (const auto &entry : labels) {
            if (this->name() == QLatin1String(entry.list))
                label = entry.label;
        }
        // The labels are marked with QT_TRANSLATE_NOOP and translated here, under the "NodeDir"
        // context.
        name = QCoreApplication::translate("NodeDir", label);
        return true;
    }
    // Kinds from RegKey to RegDefault get a name, but the result stays false.
    if (kind >= RegKey && kind <= RegDefault) {
        name = QCoreApplication::translate("NodeDir", "New setting");
        return false;
    }
    return false;
}

NodeDir *UuidDir::emptyCopy() const
{
    auto *copy = new UuidDir(name());
    copyCommonFieldsTo(copy);
    copy->setFromDefaults(isFromDefaults());
    return copy;
}

bool UuidDir::removeChild(Node *node)
{
    // Cleared before removal so templateDir() never returns a node the list no longer holds.
    if (node && node == m_template)
        m_template = nullptr;
    return NodeDir::removeChild(node);
}

UuidDefaultsDir *UuidDir::replaceWithList(NodeDir *directory)
{
    NodeDir *parent = directory->parent();
    // Without a parent there is no place to put the list: null, and directory is left as it is.
    if (!parent)
        return nullptr;
    auto *list = new UuidDir(directory->name());
    // The content moves into the list before the list takes the directory's place in the parent.
    directory->copyContentTo(list);
    // Same name: the parent deletes the former directory and takes the list.
    list->setParent(parent);
    // The new template starts empty, so entries added later start empty until children are added
    // to it.
    auto *templateDir = new UuidDefaultsDir;
    templateDir->setParent(list);
    return templateDir;
}

} // namespace Tamarin
