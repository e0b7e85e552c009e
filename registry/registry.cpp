#include "registry.h"

#include "clientkitcache.h"
#include "clientkitdefaultxmlhandler.h"
#include "defaultsets.h"
#include "defaultxmlhandler.h"
#include "error.h"
#include "logging.h"
#include "mfile.h"
#include "nodedir.h"
#include "nodefactory.h"
#include "nodekey.h"
#include "profilewriter.h"
#include "profilexmlhandler.h"
#include "uuiddefaultsdir.h"
#include "xmlreader.h"
#include "xmltext.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QSettings>
#include <QXmlStreamWriter>

namespace Tamarin {

namespace {

NodePath rootWhenEmpty(const NodePath &path)
{
    return path.components().isEmpty() ? NodePath(QStringLiteral("root")) : path;
}

// A structural change that a commit makes for good: a created node that
// stays, or a deleted node that goes.
struct StructuralChange {
    Node *node;
    bool inserted;
};

bool commitRemoves(const Node *node)
{
    return node->type() == RegKey ? !node->hasDefault() : node->isCustom();
}

// The created and deleted nodes below (and including) node that the next
// commit inserts or removes. A created node arrives with its subtree and a
// removed node leaves with it, so the walk does not descend into them.
void collectChanges(Node *node, QList<StructuralChange> &changes)
{
    const int state = node->state();
    if (state == StateCreated) {
        changes.append({node, true});
        return;
    }
    if (state == StateDeleted && commitRemoves(node)) {
        changes.append({node, false});
        return;
    }
    if (state == StateNothing)
        return;
    const QList<Node *> children = node->children();
    for (Node *child : children)
        collectChanges(child, changes);
}

// Keys match when their values, expressions and defaults agree; directories
// when their names do.
bool matches(const Node *mine, const Node *theirs)
{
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
    if (!theirs || !matches(mine, theirs)) {
        delete mine;
        return;
    }
    const QList<Node *> children = mine->children();
    for (Node *child : children)
        keepCommon(child, theirs->child(child->name()));
}

// Gives an operation that scans kits a cache of them for its span, unless an
// enclosing operation already gave one.
class KitCacheScope final
{
public:
    explicit KitCacheScope(ClientKitCache *&slot) : m_slot(slot), m_outer(slot)
    {
        if (!m_slot)
            m_slot = &m_cache;
    }
    ~KitCacheScope() { m_slot = m_outer; }
    KitCacheScope(const KitCacheScope &) = delete;
    KitCacheScope &operator=(const KitCacheScope &) = delete;

private:
    ClientKitCache m_cache;
    ClientKitCache *&m_slot;
    ClientKitCache *m_outer;
};

// A QSaveFile commits even when the flush its commit makes writes only part
// of the buffer (a full disk): the whole document must be out before. A short
// write carries no reason; another attempt fails with the system's.
bool flushWhole(QFileDevice *file)
{
    return file->flush() || file->flush();
}

QString &fallbackAutoUpdatePath()
{
    static QString path;
    return path;
}

} // namespace

Registry::Registry(QObject *parent) : QObject(parent)
{
    // A child as well as a member, so that it moves with the registry when
    // the registry is handed to another thread.
    m_files.setParent(this);
    reset();
}

Registry::~Registry()
{
    delete m_top;
}

void Registry::reset()
{
    m_currentPlatform = Platform();
    m_config = QStringLiteral("standard");
    delete m_top;
    m_files.clear();
    m_clientKits.clear();
    m_top = new NodeDir(QString());
    NodeDir *tmp = NodeFactory::instance()->createDir(QStringLiteral("tmp"), m_top);
    tmp->setVisible(false);
}

void Registry::adopt(Registry &other)
{
    emit registryAboutToBeReset();
    std::swap(m_top, other.m_top);
    m_files.swap(other.m_files);
    std::swap(m_availablePlatform, other.m_availablePlatform);
    std::swap(m_currentPlatform, other.m_currentPlatform);
    std::swap(m_config, other.m_config);
    std::swap(m_clientKits, other.m_clientKits);
    std::swap(m_profilePath, other.m_profilePath);
    other.reset();
    other.m_availablePlatform = Platform::all();
    other.m_profilePath.clear();
    emit registryReset();
}

void Registry::setPlatform(const Platform &platform, const QString &config)
{
    emit registryAboutToBeReset();
    const QString autoUpdateDir = autoUpdatePath();
    if (autoUpdateDir.isEmpty())
        qCWarning(lcKits) << "Lumo Automatic Update: unknown path";
    else if (!QDir(autoUpdateDir).exists())
        qCWarning(lcKits) << "Lumo Automatic Update's path doesn't exist:" << autoUpdateDir;
    reset();
    m_currentPlatform = m_availablePlatform.intersected(platform);
    m_config = config;
    // Every archive is read once per platform change; a kit replaced on disk
    // is seen at the next change.
    const KitCacheScope kitCache(m_kitCache);
    const QList<quint32> versions = m_currentPlatform.versionList();
    for (quint32 version : versions) {
        if (isEmpty()) {
            loadDefaultSet(version, autoUpdateDir);
            continue;
        }
        // Each further version is read apart, in the same configuration, and
        // only what both share is kept.
        Registry other;
        other.m_availablePlatform = m_availablePlatform;
        other.m_config = config;
        other.m_kitCache = m_kitCache;
        other.loadDefaultSet(version, autoUpdateDir);
        mergeFrom(other);
    }
    emit registryReset();
}

void Registry::loadDefaultSet(quint32 versionFlag, const QString &autoUpdateDir)
{
    const QString set = DefaultSets::setName(versionFlag);
    const QStringList components = DefaultSets::components(versionFlag);
    for (const QString &component : components)
        loadDefaults(QString(), DefaultSets::componentPath(set, component), Platform());
    loadClientKits(autoUpdateDir, Platform(versionFlag));
}

void Registry::mergeFrom(const Registry &other)
{
    keepCommon(m_top, other.m_top);
    m_clientKits.unite(other.m_clientKits);
}

void Registry::loadDefaults(const QString &base, const QString &path, const Platform &platform)
{
    if (path.endsWith(QLatin1String(".xar"))) {
        loadClientKit(base, path, platform);
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcDefaults, "Impossible to open %s", path.toLocal8Bit().constData());
        return;
    }
    loadDefaults(&file, path);
}

void Registry::loadDefaults(QIODevice *device, const QString &name)
{
    DefaultXmlHandler handler(this);
    try {
        XmlReader::read(device, handler);
    } catch (const Error &error) {
        qCCritical(lcDefaults) << "Error with" << name << error.message();
    }
}

void Registry::loadClientKit(const QString &base, const QString &path, const Platform &platform)
{
    // Outside a scan (a kit named directly) the archive is read on its own.
    ClientKitCache::Kit unshared;
    if (!m_kitCache)
        unshared = ClientKitCache::read(path);
    const ClientKitCache::Kit &kit = m_kitCache ? m_kitCache->kit(path) : unshared;
    if (kit.outcome == ClientKitCache::Outcome::Unreadable) {
        qCDebug(lcKits) << "Impossible to open archive %s" << path;
        return;
    }
    const QString kitName = path.mid(base.size() + 1);
    if (kit.outcome == ClientKitCache::Outcome::NoDefaults) {
        qCDebug(lcKits) << "no defaults from archive" << path;
        addClientKit(kitName);
        return;
    }
    // Loaded again for every model: a later kit may have overwritten what
    // this one set.
    ClientKitDefaultXmlHandler handler(kitName, this, platform);
    try {
        kit.defaults.replay(handler);
    } catch (const Error &error) {
        qCCritical(lcKits) << "Error with" << path << error.message();
    }
}

void Registry::loadClientKits(const QString &base, const Platform &platform)
{
    // Without an auto-update directory there is nothing to scan: the bare
    // "/Packages" would be a folder at the root of the file system.
    if (base.isEmpty())
        return;
    const KitCacheScope kitCache(m_kitCache);
    const Platform target = m_availablePlatform.intersected(platform);
    const QList<quint32> versions = target.versionList();
    const QList<quint32> models = target.hardwareList();
    for (quint32 version : versions) {
        for (quint32 model : models) {
            const Platform single(version, model);
            scanPackages(base, base + QStringLiteral("/Packages"), single);
            scanPackages(base, base + QLatin1Char('/') + Platform::hardwareName(model) + QStringLiteral("/Packages"),
                         single);
        }
    }
}

void Registry::scanPackages(const QString &base, const QString &directory, const Platform &platform)
{
    const QDir dir(directory);
    if (!dir.exists())
        return;
    const QFileInfoList kits = dir.entryInfoList({QStringLiteral("*.xar")}, QDir::Files | QDir::Readable,
                                                 QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &kit : kits) {
        qCDebug(lcKits) << "loading default.xml files from" << kit.filePath();
        loadDefaults(base, kit.filePath(), platform);
    }
}

static_assert(Registry::maxPathDepth + 5 == XmlReader::maxDepth);

int Registry::writeProfile(QXmlStreamWriter &writer, int contentMode, ProfileLayout layout) const
{
    // Writing regenerates the file list's index entry; nothing else changes.
    writer.setAutoFormatting(layout == ProfileLayout::Indented);
    ProfileWriter(*this, const_cast<ProfileFiles &>(m_files), writer, contentMode).write();
    return Ok;
}

int Registry::exportProfile(QFileDevice *file, int contentMode)
{
    if (!file->isOpen() && !file->open(QIODevice::WriteOnly | QIODevice::Truncate))
        return Unusable;
    auto *saveFile = qobject_cast<QSaveFile *>(file);
    QXmlStreamWriter writer(file);
    writeProfile(writer, contentMode);
    // An uncommitted QSaveFile discards what was written when it goes; it
    // keeps the system's reason for the failure (a full disk) to report.
    if (writer.hasError() || !flushWhole(file))
        return Unusable;
    if (saveFile && !saveFile->commit())
        return Unusable;
    m_profilePath = file->fileName();
    emit profileExportedToAFile();
    return Ok;
}

int Registry::exportProfile(const QString &fileName, int contentMode)
{
    QSaveFile file(fileName);
    return exportProfile(&file, contentMode);
}

int Registry::readProfile(QIODevice *device, bool keepPlatform)
{
    emit registryAboutToBeReset();
    int result = Ok;
    ProfileXmlHandler handler(this, keepPlatform);
    try {
        XmlReader::read(device, handler);
    } catch (const Error &error) {
        qCCritical(lcProfile) << "Error" << error.message();
        result = Unusable;
    }
    emit registryReset();
    return result;
}

int Registry::loadProfile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcProfile, "Impossible to open %s", fileName.toLocal8Bit().constData());
        return Unusable;
    }
    m_profilePath = fileName;
    return readProfile(&file, false);
}

QString Registry::autoUpdatePath()
{
    static const char variable[] = "LUMO_AUTO_UPDATE_PATH";
    if (qEnvironmentVariableIsSet(variable))
        return qEnvironmentVariable(variable);
    const QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Lumotech"),
                             QStringLiteral("AutoUpdate"));
    const QString configured = settings.value(QLatin1String(variable)).toString();
    if (!configured.isEmpty())
        return configured;
    if (!fallbackAutoUpdatePath().isNull())
        return fallbackAutoUpdatePath();
    const QDir installed(QStringLiteral("C:\\Program Files (x86)\\Lumotech\\Lumo Pivot Client Service\\auto-update"));
    return installed.exists() ? installed.path() : QString();
}

void Registry::setAutoUpdatePath(const QString &path)
{
    fallbackAutoUpdatePath() = path;
}

bool Registry::isEmpty() const
{
    if (!m_files.isEmpty())
        return false;
    const QList<Node *> children = m_top->children();
    if (children.isEmpty())
        return true;
    return children.size() == 1 && children.first()->name() == QLatin1String("tmp")
        && children.first()->children().isEmpty();
}

Node *Registry::node(const NodePath &path) const
{
    return m_top->node(path);
}

int Registry::exists(const NodePath &path) const
{
    const Node *found = node(path);
    return found && found->isVisible() ? Ok : NoSuchNode;
}

int Registry::list(const NodePath &path, QMap<QString, _RegNodeType> &map, int param) const
{
    const Node *found = node(path);
    if (!found || !found->isVisible())
        return NoSuchNode;
    map.clear();
    if (found->type() == RegDir) {
        const QList<Node *> children = found->children(false);
        for (const Node *child : children)
            map.insert(child->name(), _RegNodeType(child->type()));
        return Ok;
    }
    const auto *key = static_cast<const NodeKey *>(found);
    switch (param) {
    case ParamValue:
        map.insert(key->value(ModeUser), key->isDefault() ? RegDefault : RegValue);
        break;
    case ParamType:
        map.insert(Vocabulary::valueTypeName(key->valueType()), RegDefault);
        break;
    case ParamRegexp:
        map.insert(key->regexp(), RegDefault);
        break;
    case ParamDefault:
        map.insert(key->defaultValue(), RegDefault);
        break;
    default:
        break;
    }
    return Ok;
}

int Registry::list(const NodePath &path, QMap<QString, _RegNodeType> &map, const QString &paramName) const
{
    return list(path, map, Vocabulary::keyParamIndex(paramName));
}

int Registry::set(const NodePath &path, const QString &value, int param)
{
    Node *found = node(path);
    if (!found || !found->isVisible() || found->type() != RegKey)
        return NoSuchNode;
    auto *key = static_cast<NodeKey *>(found);
    // Only a value waits for the commit; type, expression and default apply at
    // once, and marking the key modified for them would let the commit replace
    // its value by an empty pending one.
    if (param != ParamValue)
        return key->setParam(param, value, ModeUser);
    const bool wasUnchanged = key->state() == StateNothing;
    key->setState(StateModified);
    const int result = key->setParam(param, value, ModeUser);
    // A refused value leaves the key exactly as it was.
    if (result != Ok && wasUnchanged)
        key->revert();
    return result;
}

int Registry::create(const NodePath &path, int valueType)
{
    const QStringList parts = path.components();
    // A name a profile cannot carry would make every later save fail, and a
    // "{UUID}" would turn its directory into a list behind the caller's back.
    if (parts.isEmpty() || parts.size() > maxPathDepth || node(path)
        || !std::all_of(parts.cbegin(), parts.cend(), XmlText::isValid)
        || parts.contains(UuidDefaultsDir::templateName()))
        return NoSuchNode;
    NodeFactory *factory = NodeFactory::instance();
    Node *current = m_top;
    Node *firstCreated = nullptr;
    const bool lastIsDir = path.endsWith(QLatin1Char('/'));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const bool last = i == parts.size() - 1;
        Node *existing = current->child(parts.at(i));
        Node *next = nullptr;
        if (existing && existing->type() != RegDir) {
            // A key on the way: creating would replace it and lose its value.
            next = nullptr;
        } else if (last && !lastIsDir) {
            NodeKey *key = factory->createKey(parts.at(i), current);
            if (key)
                key->setValueType(valueType);
            next = key;
        } else if (existing && existing->type() == RegDir) {
            next = existing;
        } else {
            next = factory->createDir(parts.at(i), current);
        }
        if (!next) {
            // Nothing may stay of a creation that failed half-way.
            delete firstCreated;
            return NoSuchNode;
        }
        if (next != existing) {
            next->setState(StateCreated);
            if (!firstCreated)
                firstCreated = next;
        }
        current = next;
    }
    return Ok;
}

int Registry::remove(const NodePath &path)
{
    Node *found = node(path);
    if (!found || !found->isVisible())
        return NoSuchNode;
    return found->markDeleted();
}

int Registry::revert(const NodePath &path)
{
    Node *found = node(rootWhenEmpty(path));
    if (!found || !found->isVisible())
        return NoSuchNode;
    return found->revert();
}

int Registry::commit(const NodePath &path)
{
    const NodePath target = rootWhenEmpty(path);
    Node *found = node(target);
    if (!found || !found->isVisible())
        return NoSuchNode;
    if (found->state() == StateNothing)
        return Ok;

    // Each structural change is announced, applied and closed on its own, so a
    // view sees one consistent insertion or removal at a time.
    QList<StructuralChange> changes;
    collectChanges(found, changes);
    bool foundRemoved = false;
    for (const StructuralChange &change : std::as_const(changes)) {
        foundRemoved = foundRemoved || change.node == found;
        if (change.inserted) {
            emit nodeAboutToBeInserted(change.node);
            change.node->commit();
            emit nodeInserted();
        } else {
            emit nodeAboutToBeRemoved(change.node);
            change.node->commit();
            emit nodeRemoved();
        }
    }
    const int result = foundRemoved ? int(Ok) : found->commit();
    if (result == Ok)
        emit commited(target);
    return result;
}

} // namespace Tamarin
