/*
 * Forwards the profile's work to its node tree, the defaults loader and the profile document, and
 * brackets each whole-tree replacement with registryAboutToBeReset and registryReset. Opening a
 * file reads it into a second registry and adopts that one only on success. Tree events arrive
 * through the NodeTreeObserver overrides and leave as signals, except aboutToCommit, which goes
 * only to a recorder.
 */
#include "registry.h"

#include "internal/defaultsloader.h"
#include "internal/profiledocument.h"
#include "logging.h"
#include "systemautoupdatelocator.h"
#include "treechangerecorder.h"

#include <QFile>
#include <QSaveFile>

namespace Tamarin {

Registry::Registry(QObject *parent) : QObject(parent), m_config(QStringLiteral("standard")),
    m_locator(SystemAutoUpdateLocator::shared())
{
    // A child as well as a member, so that it moves with the registry when
    // the registry is handed to another thread.
    m_files.setParent(this);
}

Registry::~Registry() = default;

// Emits nothing, and leaves the available platform, profile path and locator as they were.
void Registry::reset()
{
    m_currentPlatform = Platform();
    m_config = QStringLiteral("standard");
    m_tree.clear();
    m_files.clear();
    m_clientKits.clear();
}

void Registry::adopt(Registry &other)
{
    emit registryAboutToBeReset();
    m_tree.swap(other.m_tree);
    m_files.swap(other.m_files);
    std::swap(m_availablePlatform, other.m_availablePlatform);
    std::swap(m_currentPlatform, other.m_currentPlatform);
    std::swap(m_config, other.m_config);
    std::swap(m_clientKits, other.m_clientKits);
    std::swap(m_profilePath, other.m_profilePath);
    // other now holds this registry's old state; reset clears it, and the next lines restore what
    // reset leaves alone.
    other.reset();
    other.m_availablePlatform = Platform::all();
    other.m_profilePath.clear();
    emit registryReset();
}

void Registry::setPlatform(const Platform &platform, const QString &config)
{
    emit registryAboutToBeReset();
    const QString autoUpdateDir = DefaultsLoader::checkedAutoUpdatePath(*m_locator);
    reset();
    // The current platform is only the part of the request that the available platform also
    // covers.
    m_currentPlatform = m_availablePlatform.intersected(platform);
    m_config = config;
    DefaultsLoader().loadPlatform(*this, autoUpdateDir);
    emit registryReset();
}

void Registry::loadDefaults(const QString &base, const QString &path, const Platform &platform)
{
    DefaultsLoader().loadSource(*this, base, path, platform);
}

void Registry::loadDefaults(QIODevice *device, const QString &name)
{
    DefaultsLoader::loadFile(*this, device, name);
}

void Registry::loadClientKits(const QString &base, const Platform &platform)
{
    DefaultsLoader().loadClientKits(*this, base, platform);
}

int Registry::writeProfile(QXmlStreamWriter &writer, ContentMode contentMode, ProfileLayout layout) const
{
    ProfileDocument::write(*this, writer, contentMode, layout);
    return Ok;
}

int Registry::exportProfile(QFileDevice *file, ContentMode contentMode)
{
    // On failure the profile path stays and no signal is emitted.
    if (!ProfileDocument::save(*this, file, contentMode))
        return Unusable;
    m_profilePath = file->fileName();
    emit profileExportedToAFile();
    return Ok;
}

int Registry::exportProfile(const QString &fileName, ContentMode contentMode)
{
    // If this QSaveFile is destroyed uncommitted, the file already on disk is left as it was.
    QSaveFile file(fileName);
    return exportProfile(&file, contentMode);
}

ProfileReadResult Registry::readProfileFrom(QIODevice *device, bool keepPlatform)
{
    emit registryAboutToBeReset();
    const ProfileReadResult result = ProfileDocument::read(*this, device, keepPlatform);
    emit registryReset();
    return result;
}

int Registry::readProfile(QIODevice *device, bool keepPlatform)
{
    return readProfileFrom(device, keepPlatform).ok() ? Ok : Unusable;
}

ProfileReadResult Registry::openProfile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcProfile, "Impossible to open %s", fileName.toLocal8Bit().constData());
        // A reason without a place, so message() shows no line or column.
        return ProfileReadResult::failure(tr("The file cannot be opened: %1").arg(file.errorString()));
    }
    // Read aside, so that a file that fails half-way leaves this registry,
    // and the path that saving writes to, as they were.
    Registry aside;
    // The platform selection there then uses the same available platform and locator as here.
    aside.m_availablePlatform = m_availablePlatform;
    aside.m_locator = m_locator;
    const ProfileReadResult result = aside.readProfileFrom(&file, false);
    if (!result.ok())
        return result;
    // Set on the aside registry, since adopt swaps the path across with everything else.
    aside.m_profilePath = fileName;
    adopt(aside);
    return result;
}

int Registry::loadProfile(const QString &fileName)
{
    return openProfile(fileName).ok() ? Ok : Unusable;
}

void Registry::setAutoUpdateLocator(std::shared_ptr<const AutoUpdateLocator> locator)
{
    // A null locator brings back the shared system one, because setPlatform dereferences
    // m_locator.
    m_locator = locator ? std::move(locator) : SystemAutoUpdateLocator::shared();
}

QString Registry::autoUpdatePath()
{
    return SystemAutoUpdateLocator().autoUpdatePath();
}

void Registry::setAutoUpdatePath(const QString &path)
{
    SystemAutoUpdateLocator::setFallback(path);
}

bool Registry::isEmpty() const
{
    return m_files.isEmpty() && m_tree.isEmpty();
}

int Registry::list(const NodePath &path, QMap<QString, _RegNodeType> &map, int param) const
{
    return m_tree.list(path, map, param);
}

int Registry::list(const NodePath &path, QMap<QString, _RegNodeType> &map, const QString &paramName) const
{
    // The name is turned into its parameter index, then listed as by the int form.
    return m_tree.list(path, map, Vocabulary::keyParamIndex(paramName));
}

void Registry::aboutToInsert(const Node *node)
{
    emit nodeAboutToBeInserted(node);
}

void Registry::inserted()
{
    emit nodeInserted();
}

void Registry::aboutToRemove(const Node *node)
{
    emit nodeAboutToBeRemoved(node);
}

void Registry::removed()
{
    emit nodeRemoved();
}

void Registry::committed(const QString &path)
{
    emit commited(path);
}

void Registry::aboutToCommit(const Node *node)
{
    // Without a recorder a pending commit goes unannounced; there is no signal for it.
    if (m_recorder)
        m_recorder->aboutToCommit(node);
}

} // namespace Tamarin
