/*
 * Builds and caches one flat table per OS version and configuration, holding each key's default,
 * expression and type. of() reads a set the first time it is asked for: it loads the built-in
 * defaults into a throwaway Registry and walks the "root" tree with collect. Paths and texts are
 * stored through shared(), so equal strings across all sets hold one copy. find() looks a path up
 * directly, then again with each braced-UUID component replaced by the list template's name.
 */
#include "versiondefaults.h"

#include "defaultsets.h"
#include "internal/defaultsloader.h"
#include "nodekey.h"
#include "nodepath.h"
#include "registry.h"
#include "uuiddefaultsdir.h"

#include <QSet>
#include <QUuid>

#include <memory>

namespace Tamarin {

namespace {

// One copy of each text for all the sets: neighbouring versions share
// nearly every path, expression and default.
QString shared(const QString &text)
{
    static QSet<QString> texts;
    // A null text passes through untouched, so a key without a default keeps a null defaultValue.
    // The interning set is never cleared, not even by forgetAll.
    if (text.isNull())
        return text;
    return *texts.insert(text);
}

QHash<QString, std::shared_ptr<VersionDefaults>> &readSets()
{
    static QHash<QString, std::shared_ptr<VersionDefaults>> sets;
    return sets;
}

QString cacheKey(quint32 versionFlag, const QString &config)
{
    return DefaultSets::setName(versionFlag) + QLatin1Char('\n') + config;
}

// Every key below node, list templates included, by its path from "root".
void collect(const Node *node, const QString &path, QHash<QString, VersionDefaults::Entry> &entries)
{
    if (node->type() == RegKey) {
        const auto *key = static_cast<const NodeKey *>(node);
        entries.insert(shared(path), {shared(key->defaultValue()), shared(key->regexp()), key->valueType()});
        return;
    }
    const QList<Node *> children = node->children();
    for (const Node *child : children)
        collect(child, path + QLatin1Char('/') + child->name(), entries);
}

bool isEntryName(const QString &name)
{
    return name.startsWith(QLatin1Char('{')) && !QUuid::fromString(name).isNull();
}

} // namespace

const VersionDefaults &VersionDefaults::of(quint32 versionFlag, const QString &config)
{
    // operator[] inserts an empty pointer for a new key, which is then filled in. The returned
    // reference stays valid until forgetAll clears the table.
    std::shared_ptr<VersionDefaults> &set = readSets()[cacheKey(versionFlag, config)];
    if (!set) {
        set = std::make_shared<VersionDefaults>();
        set->read(versionFlag, config);
    }
    return *set;
}

bool VersionDefaults::isRead(quint32 versionFlag, const QString &config)
{
    return readSets().contains(cacheKey(versionFlag, config));
}

void VersionDefaults::forgetAll()
{
    readSets().clear();
}

void VersionDefaults::read(quint32 versionFlag, const QString &config)
{
    // A version without a built-in set is still cached, with no entries.
    if (DefaultSets::setName(versionFlag).isEmpty())
        return;
    Registry registry;
    DefaultsLoader().loadBuiltInSet(registry, versionFlag, config);
    if (const Node *root = registry.top()->child(QStringLiteral("root")))
        collect(root, root->name(), m_entries);
    // Frees the hash's spare capacity, since the table is only read from now on.
    m_entries.squeeze();
}

const VersionDefaults::Entry *VersionDefaults::find(const QString &path) const
{
    QStringList components = NodePath(path).components();
    auto found = m_entries.constFind(components.join(QLatin1Char('/')));
    if (found != m_entries.constEnd())
        return &*found;
    bool inEntry = false;
    // Every component that is a braced UUID is replaced, so "root/a/{uuid}/b" is retried as
    // "root/a/", the template name, then "/b".
    for (QString &component : components) {
        if (isEntryName(component)) {
            component = UuidDefaultsDir::templateName();
            inEntry = true;
        }
    }
    // A path with no list entry in it has no second lookup to try.
    if (!inEntry)
        return nullptr;
    found = m_entries.constFind(components.join(QLatin1Char('/')));
    return found != m_entries.constEnd() ? &*found : nullptr;
}

} // namespace Tamarin
