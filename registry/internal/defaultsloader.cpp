/*
 * Builds a registry's defaults from built-in sets and client kit archives. loadPlatform runs
 * loadDefaultSet for each OS version and prunes to the shared tree after the first. loadDefaultSet
 * replays each component's precompiled record or falls back to its XML, then hands over to
 * loadClientKits. loadClientKits scans the Packages directories for each version and model and
 * sends every archive through loadSource to loadClientKit. Archives come from m_kits, so each is
 * opened once per loader however often models repeat it.
 */
#include "defaultsloader.h"

#include "autoupdatelocator.h"
#include "clientkitdefaultxmlhandler.h"
#include "defaultsets.h"
#include "defaultxmlhandler.h"
#include "error.h"
#include "logging.h"
#include "nodedir.h"
#include "nodekey.h"
#include "registry.h"
#include "xmlreader.h"
#include "xmlrecord.h"

#include <QDir>
#include <QFile>

namespace Tamarin {

namespace {

// Keys match when their values, expressions and defaults agree; directories
// when their names do.
bool matches(const Node *mine, const Node *theirs)
{
    // Type and name must agree first; a directory needs nothing more, and keepCommon's recursion
    // judges its contents.
    if (mine->type() != theirs->type() || mine->name() != theirs->name())
        return false;
    if (mine->type() != RegKey)
        return true;
    const auto *a = static_cast<const NodeKey *>(mine);
    const auto *b = static_cast<const NodeKey *>(theirs);
    return a->value(ModeUser) == b->value(ModeUser) && a->regexp() == b->regexp()
        && a->defaultValue() == b->defaultValue();
}

// Keeps of mine only what theirs has too.
void keepCommon(Node *mine, const Node *theirs)
{
    // A node theirs lacks, or holds differently, is deleted with everything below it.
    if (!theirs || !matches(mine, theirs)) {
        delete mine;
        return;
    }
    // A copy is walked because children may be deleted along the way; each is matched by name in
    // theirs.
    const QList<Node *> children = mine->children();
    for (Node *child : children)
        keepCommon(child, theirs->child(child->name()));
}

} // namespace

QString DefaultsLoader::checkedAutoUpdatePath(const AutoUpdateLocator &locator)
{
    const QString autoUpdateDir = locator.autoUpdatePath();
    // Both warnings return the path unchanged: an empty one makes loadClientKits return at once,
    // and a missing one gives scanPackages no directory.
    if (autoUpdateDir.isEmpty())
        qCWarning(lcKits) << "Lumo Automatic Update: unknown path";
    else if (!QDir(autoUpdateDir).exists())
        qCWarning(lcKits) << "Lumo Automatic Update's path doesn't exist:" << autoUpdateDir;
    return autoUpdateDir;
}

void DefaultsLoader::loadPlatform(Registry &registry, const QString &autoUpdateDir)
{
    const QList<quint32> versions = registry.currentPlatform().versionList();
    for (quint32 version : versions) {
        // Checked for every version, so if the first version yields no node, the next one loads
        // straight in as well.
        if (registry.isEmpty()) {
            loadDefaultSet(registry, version, autoUpdateDir);
            continue;
        }
        // The same platform, configuration and locator, so its elements are judged and its kits
        // filtered as the main registry's are.
        Registry other;
        other.m_availablePlatform = registry.m_availablePlatform;
        other.m_config = registry.m_config;
        other.m_locator = registry.m_locator;
        loadDefaultSet(other, version, autoUpdateDir);
        keepCommon(registry.top(), other.top());
        // Client kits are gathered from every version, not intersected like the tree.
        registry.m_clientKits.unite(other.m_clientKits);
    }
}

void DefaultsLoader::loadDefaultSet(Registry &registry, quint32 versionFlag, const QString &autoUpdateDir)
{
    const QString set = DefaultSets::setName(versionFlag);
    const QStringList components = DefaultSets::components(versionFlag);
    for (const QString &component : components) {
        // The record is tried first; only when replayRecord returns false is the component's XML
        // read, with no base and an empty Platform.
        const QString path = DefaultSets::componentPath(set, component);
        if (!replayRecord(registry, DefaultSets::componentRecordPath(set, component), path))
            loadSource(registry, QString(), path, Platform());
    }
    // Kits are limited to this OS version; an empty autoUpdateDir scans none.
    loadClientKits(registry, autoUpdateDir, Platform(versionFlag));
}

bool DefaultsLoader::replayRecord(Registry &registry, const QString &recordPath, const QString &name)
{
    QFile file(recordPath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // An uncompressed resource is read in place.
    const uchar *mapped = file.map(0, file.size());
    // When the file can't be mapped, its bytes go into read and the view points there; either
    // buffer outlives the replay.
    const QByteArray read = mapped ? QByteArray() : file.readAll();
    const QByteArrayView record = mapped ? QByteArrayView(mapped, file.size()) : QByteArrayView(read);
    DefaultXmlHandler handler(&registry);
    try {
        return XmlRecord::replay(record, handler);
    } catch (const Error &error) {
        // As a read of the XML would say it.
        qCCritical(lcDefaults) << "Error with" << name << error.message();
        // True even on an error, so the caller doesn't also read the component's XML; what was
        // merged before the error stays.
        return true;
    }
}

void DefaultsLoader::loadBuiltInSet(Registry &registry, quint32 versionFlag, const QString &config)
{
    // Set before loading so "config" attributes are judged against it from the first element; the
    // empty directory leaves out client kits.
    registry.m_config = config;
    loadDefaultSet(registry, versionFlag, QString());
}

void DefaultsLoader::loadSource(Registry &registry, const QString &base, const QString &path,
                                const Platform &platform)
{
    if (path.endsWith(QLatin1String(".xar"))) {
        loadClientKit(registry, base, path, platform);
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcDefaults, "Impossible to open %s", path.toLocal8Bit().constData());
        return;
    }
    loadFile(registry, &file, path);
}

void DefaultsLoader::loadFile(Registry &registry, QIODevice *device, const QString &name)
{
    DefaultXmlHandler handler(&registry);
    try {
        XmlReader::read(device, handler);
    } catch (const Error &error) {
        qCCritical(lcDefaults) << "Error with" << name << error.message();
    }
}

void DefaultsLoader::loadClientKit(Registry &registry, const QString &base, const QString &path,
                                   const Platform &platform)
{
    const ClientKitCache::Kit &kit = m_kits.kit(path);
    if (kit.outcome == ClientKitCache::Outcome::Unreadable) {
        qCDebug(lcKits) << "Impossible to open archive %s" << path;
        return;
    }
    // The kit is named by its path below base: base "/u" and path "/u/Packages/a.xar" give
    // "Packages/a.xar".
    const QString kitName = path.mid(base.size() + 1);
    if (kit.outcome == ClientKitCache::Outcome::NoDefaults) {
        qCDebug(lcKits) << "no defaults from archive" << path;
        registry.addClientKit(kitName);
        return;
    }
    // Loaded again for every model: a later kit may have overwritten what
    // this one set.
    ClientKitDefaultXmlHandler handler(kitName, &registry, platform);
    try {
        kit.defaults.replay(handler);
    } catch (const Error &error) {
        qCCritical(lcKits) << "Error with" << path << error.message();
    }
}

void DefaultsLoader::loadClientKits(Registry &registry, const QString &base, const Platform &platform)
{
    // Without an auto-update directory there is nothing to scan: the bare
    // "/Packages" would be a folder at the root of the file system.
    if (base.isEmpty())
        return;
    // Only versions and models both available and requested are scanned; each pair loads as a
    // single-version, single-model platform.
    const Platform target = registry.availablePlatform().intersected(platform);
    const QList<quint32> versions = target.versionList();
    const QList<quint32> models = target.hardwareList();
    for (quint32 version : versions) {
        for (quint32 model : models) {
            const Platform single(version, model);
            // The common directory first, then the model's own, so a model's kit can overwrite a
            // common one. With two versions and three models the common directory is scanned six
            // times.
            scanPackages(registry, base, base + QStringLiteral("/Packages"), single);
            scanPackages(registry, base,
                         base + QLatin1Char('/') + Platform::hardwareName(model) + QStringLiteral("/Packages"), single);
        }
    }
}

void DefaultsLoader::scanPackages(Registry &registry, const QString &base, const QString &directory,
                                  const Platform &platform)
{
    const QDir dir(directory);
    if (!dir.exists())
        return;
    // Sorted by name, ignoring case, so kits load in a fixed order and a later one overwrites what
    // an earlier one set.
    const QFileInfoList kits = dir.entryInfoList({QStringLiteral("*.xar")}, QDir::Files | QDir::Readable,
                                                 QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &kit : kits) {
        qCDebug(lcKits) << "loading default.xml files from" << kit.filePath();
        loadSource(registry, base, kit.filePath(), platform);
    }
}

} // namespace Tamarin
