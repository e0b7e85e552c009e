/*
 * Retargets a registry's profile by rebuilding it on another platform in a scratch registry.
 * preview() first snapshots the carried settings, the files, the compact profile document and the
 * former platform and configuration. It then loads the new platform into the scratch registry,
 * reads the document over it, resets refused keys, settles the default connection and fills the
 * report. apply() hands the scratch state to the registry through adopt(), and revert() rebuilds
 * the former state from the saved document and adopts that. The scratch registry exists only
 * between a preview and the next apply.
 */
#include "platformchange.h"

#include "defaultconnection.h"
#include "nodedir.h"
#include "nodekey.h"
#include "nodepath.h"
#include "profilefiles.h"
#include "registry.h"
#include "settinglookup.h"
#include "settingssnapshot.h"

#include <QBuffer>
#include <QSet>
#include <QXmlStreamWriter>

namespace Tamarin {

namespace {

using Fate = RetargetReport::SettingFate;

// The user's work travels through the profile document, which nobody else
// reads: it goes without indentation.
QByteArray compactDocument(const Registry &registry)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter writer(&buffer);
    registry.writeProfile(writer, ContentBase64, ProfileLayout::Compact);
    return bytes;
}

// Taken by value so the buffer can point at a writable local copy; the caller's bytes stay as they
// were.
void readOver(Registry &registry, QByteArray document)
{
    QBuffer buffer(&document);
    buffer.open(QIODevice::ReadOnly);
    registry.readProfile(&buffer, true);
}

// The reader leaves a value the new checks refuse empty, or at the new
// default when the empty text is refused too: either way not what was carried.
bool isRefused(const Setting &before, const Registry &registry)
{
    const Node *node = SettingLookup::find(registry, before.path);
    if (before.isDirectory || !node || node->type() != RegKey)
        return false;
    const Setting after = Setting::fromNode(node);
    // A key with no default on the new platform is not counted as refused, even when its value
    // changed.
    return after.stored != before.stored && !after.defaultValue.isNull();
}

QString shownDefault(const Node *key)
{
    return Setting::defaultOf(key).shownValue(false);
}

bool isBelow(const QString &path, const QString &directory)
{
    // With no dropped connection the directory is empty, and nothing is below it.
    return !directory.isEmpty() && NodePath(directory).isAncestorOf(NodePath(path));
}

} // namespace

PlatformChange::PlatformChange(Registry &registry, const Platform &platform, const QString &config)
    : m_registry(&registry), m_platform(platform), m_config(config)
{
    preview();
}

PlatformChange::~PlatformChange() = default;

void PlatformChange::preview()
{
    // Every snapshot of the registry is taken before the scratch registry exists; revert() later
    // rebuilds from m_formerDocument, m_formerPlatform and m_formerConfig.
    m_report = RetargetReport();
    m_report.from = ProfileTarget::of(*m_registry);
    m_report.connection.before = ConnectionState::of(*m_registry);
    const QList<Setting> carried = SettingsSnapshot::changed(*m_registry);
    const QList<AttachedFile> files = AttachedFile::listOf(*m_registry);
    m_formerDocument = compactDocument(*m_registry);
    m_formerPlatform = m_registry->currentPlatform();
    m_formerConfig = m_registry->config();

    m_scratch = std::make_unique<Registry>();
    // The locator and the new platform are set before the document is read, so the document is
    // read against the new platform's defaults and checks.
    m_scratch->setAutoUpdateLocator(m_registry->autoUpdateLocator());
    m_scratch->setPlatform(m_platform, m_config);
    readOver(*m_scratch, m_formerDocument);

    // Nobody chose the empty value the reader leaves for a refused one: the
    // key goes back to the new platform's default.
    QSet<QString> refused;
    // Refused paths are gathered first and removed afterwards, so every check reads the scratch
    // registry as the document left it.
    for (const Setting &setting : carried) {
        if (isRefused(setting, *m_scratch))
            refused.insert(setting.path);
    }
    for (const QString &path : std::as_const(refused)) {
        m_scratch->remove(path);
        m_scratch->commit(path);
    }
    // Must run before the outcomes below, because outcome() reads m_dropReason and
    // m_droppedConnection.
    decideConnection();

    for (const Setting &setting : carried)
        m_report.settings.append(outcome(setting, refused.contains(setting.path)));
    for (const AttachedFile &file : files) {
        // A file counts as kept when the scratch registry holds a file at the same path.
        const bool kept = m_scratch->files()->findFile(file.path) != nullptr;
        m_report.files.append({kept ? RetargetReport::FileFate::Kept : RetargetReport::FileFate::Dropped, file});
    }
    // Read last, after refused keys and the connection are settled, so the report shows the state
    // that apply() installs.
    m_report.to = ProfileTarget::of(*m_scratch);
    m_report.connection.after = ConnectionState::of(*m_scratch);
}

void PlatformChange::decideConnection()
{
    RetargetReport::ConnectionOutcome &connection = m_report.connection;
    // Cleared first because preview() runs again from apply() after a revert().
    m_droppedConnection.clear();
    m_dropReason.clear();
    if (connection.before.isNone())
        return;
    DefaultConnection scratchConnection(m_scratch.get());
    const QString type = connection.before.type;
    const QString path = scratchConnection.defaultConnectionPath();
    const auto *typeDir = dynamic_cast<const NodeDir *>(m_scratch->node(QStringLiteral("root/ConnectionType/") + type));
    // A missing default connection path, a missing type directory or a custom type directory each
    // count as the platform lacking the type. Only when none of these holds is the configuration's
    // offer checked.
    if (path.isEmpty() || !typeDir || typeDir->isCustom())
        m_dropReason = tr("the new platform has no %1 connections").arg(type);
    else if (!scratchConnection.offeredTypes().contains(type))
        m_dropReason = tr("the configuration %1 does not offer %2").arg(m_scratch->config(), type);

    if (m_dropReason.isEmpty()) {
        connection.fate = RetargetReport::ConnectionFate::Kept;
        const QString server = scratchConnection.server();
        // The note appears only when the server was set before and reads empty now; the server key
        // is looked up to say where the new platform reads it from.
        if (!connection.before.server.isEmpty() && server.isEmpty()) {
            const QString key = scratchConnection.serverKey(path);
            connection.details = key.isEmpty()
                ? tr("kept; the new platform has no server setting for %1").arg(type)
                : tr("kept; its server is empty on the new platform, which reads it from %1").arg(key);
        } else {
            connection.details = tr("kept");
        }
        return;
    }
    connection.fate = RetargetReport::ConnectionFate::Dropped;
    connection.details = tr("dropped: %1").arg(m_dropReason);
    m_droppedConnection = connection.before.path;
    // The connection goes as the connection page drops it: deleted when only
    // its label and server differ from the defaults. A reference to nothing
    // is cleared as well.
    if (!path.isEmpty()) {
        scratchConnection.dropDefaultConnection();
    } else {
        // Here no connection path exists, so only the reference key is set to an empty, non-null
        // string and committed.
        m_scratch->set(DefaultConnection::referenceKey(), QStringLiteral(""), ParamValue);
        m_scratch->commit(DefaultConnection::referenceKey());
    }
}

RetargetReport::SettingOutcome PlatformChange::outcome(const Setting &before, bool refused) const
{
    const Node *node = SettingLookup::find(*m_scratch, before.path);
    // Starts as Kept with the carried setting; after stays empty when the scratch registry has no
    // node at the path.
    RetargetReport::SettingOutcome outcome{Fate::Kept, before, std::nullopt, QString()};
    if (node)
        outcome.after = Setting::fromNode(node);
    // Settings tied to the dropped connection are the reference key itself, or a vanished setting
    // below the dropped connection's path. The branches are checked in order, so this reason wins
    // over the generic drop.
    const bool withConnection = before.path == DefaultConnection::referenceKey()
        || (!node && isBelow(before.path, m_droppedConnection));
    if (!m_dropReason.isEmpty() && withConnection) {
        outcome.fate = Fate::Dropped;
        outcome.details = tr("the default connection is dropped: %1").arg(m_dropReason);
    } else if (!node) {
        outcome.fate = Fate::Dropped;
        outcome.details = tr("the new platform cannot hold it");
    } else if (before.isDirectory || node->type() != RegKey) {
        // Kept as it was.
    } else if (refused) {
        const auto *key = static_cast<const NodeKey *>(node);
        outcome.fate = Fate::Reset;
        outcome.details = tr("value \"%1\" refused by the new checks (type %2, regular expression %3); "
                             "back to the default \"%4\"")
                              .arg(before.shownValue(false), outcome.after->type,
                                   key->regexp().isEmpty() ? tr("none") : key->regexp(), shownDefault(key));
    } else if (!before.defaultValue.isNull() && outcome.after->defaultValue.isNull()) {
        // Custom when the carried setting had a default and the new platform gives none.
        outcome.fate = Fate::Custom;
        outcome.details = tr("the new platform lacks it; kept as a custom key");
    } else if (node->isDefault()) {
        outcome.fate = Fate::Default;
        outcome.details = tr("the value is the new platform's default");
    }
    // A key that took none of the branches, such as one whose value differs from the new default,
    // stays Kept.
    return outcome;
}

void PlatformChange::apply()
{
    if (m_applied)
        return;
    // Applied again after a revert: the registry is back where the preview
    // started, and the same work gives the same state.
    if (!m_scratch)
        preview();
    // The scratch registry takes the registry's profile path, so adopt() leaves that path in
    // place.
    m_scratch->setProfilePath(m_registry->profilePath());
    m_registry->adopt(*m_scratch);
    // A null scratch registry tells the next apply(), after a revert(), to preview again.
    m_scratch.reset();
    m_applied = true;
}

void PlatformChange::revert()
{
    if (!m_applied)
        return;
    // Built like the scratch registry but with the former platform and configuration, so the
    // former defaults are loaded and the saved document is read over them.
    Registry former;
    former.setAutoUpdateLocator(m_registry->autoUpdateLocator());
    former.setPlatform(m_formerPlatform, m_formerConfig);
    readOver(former, m_formerDocument);
    former.setProfilePath(m_registry->profilePath());
    m_registry->adopt(former);
    m_applied = false;
}

} // namespace Tamarin
