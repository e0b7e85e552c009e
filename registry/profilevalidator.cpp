#include "profilevalidator.h"

#include "accountlist.h"
#include "attachedfile.h"
#include "connectionstate.h"
#include "defaultsbaseline.h"
#include "nodedir.h"
#include "nodekey.h"
#include "registry.h"
#include "setting.h"
#include "settingssnapshot.h"
#include "uuiddefaultsdir.h"
#include "uuiddir.h"
#include "valuecipher.h"
#include "valuevalidator.h"

#include <QHash>
#include <QSet>
#include <QUuid>

#include <memory>

namespace Tamarin {

namespace {

constexpr quint32 highestPlainId = 65535;

using Kind = ValidationFinding::Kind;

bool isKnown(quint32 id, const AccountList *list)
{
    return list ? list->contains(id) : id <= highestPlainId;
}

// Where a path of the profile falls in the platform's defaults.
struct Placement {
    enum class Where {
        Found, // node: the platform's directory or key at the path
        Missing, // the platform has nothing there
        Hidden, // inside a hidden directory: a list's template, "tmp"
        BelowKey, // node: a key of the platform on the way
    };
    Where where = Where::Missing;
    const Node *node = nullptr;
};

// The defaults are looked at as they are, before any profile is read over
// them: a key of the profile replaces a directory of the same name when it is
// read, and only the defaults still tell that the platform has a directory.
Placement place(const Registry &defaults, const QString &path)
{
    const Node *current = defaults.top();
    const QStringList parts = NodePath(path).components();
    for (const QString &part : parts) {
        if (current->type() == RegKey)
            return {Placement::Where::BelowKey, current};
        const Node *child = current->child(part);
        if (child && !child->isVisible())
            return {Placement::Where::Hidden, child};
        if (!child) {
            // An entry of a template list starts as a copy of the template.
            const auto *list = dynamic_cast<const UuidDir *>(current);
            if (!list || !list->templateDir() || QUuid::fromString(part).isNull())
                return {Placement::Where::Missing, nullptr};
            child = list->templateDir();
        }
        current = child;
    }
    return {Placement::Where::Found, current};
}

QString pathOf(const Node *node)
{
    return Setting::fromNode(node).path;
}

// Null stands for a number the document does not write.
bool isUnreadableNumber(const QString &written)
{
    bool ok = false;
    written.toUInt(&ok);
    return !written.isNull() && !ok;
}

QString unreadableNumber(const char *field, const QString &written)
{
    return ProfileValidator::tr("%1 \"%2\" is not a number; the profile reads it as 0").arg(QLatin1String(field), written);
}

} // namespace

QList<ValidationFinding> ProfileValidator::check(const QByteArray &document) const
{
    return check(ProfileEntriesReader::read(document));
}

QList<ValidationFinding> ProfileValidator::check() const
{
    // What the registry would write; its file numbers are numbers already.
    ProfileEntriesReader::Entries entries;
    const QList<Setting> settings = SettingsSnapshot::changed(*m_profile);
    entries.settings.reserve(settings.size());
    for (const Setting &setting : settings)
        entries.settings.append({setting.path, setting.isDirectory, setting.stored});
    return check(entries);
}

QList<ValidationFinding> ProfileValidator::check(const ProfileEntriesReader::Entries &written) const
{
    std::unique_ptr<Registry> loaded;
    const Registry *defaults = m_defaults;
    if (!defaults) {
        loaded = DefaultsBaseline::of(*m_profile);
        defaults = loaded.get();
    }
    QList<ValidationFinding> findings;
    checkTarget(findings);
    checkSettings(*defaults, written.settings, findings);
    checkConnection(findings);
    checkFiles(written.files, findings);
    return findings;
}

void ProfileValidator::checkTarget(QList<ValidationFinding> &findings) const
{
    if (m_profile->currentPlatform().versions() == 0)
        findings.append({Kind::Target, QString(), tr("the profile names no known OS version; no defaults apply")});
}

void ProfileValidator::checkSettings(const Registry &defaults,
                                     const QList<ProfileEntriesReader::SettingEntry> &written,
                                     QList<ValidationFinding> &findings) const
{
    QSet<QString> keysOnTheWay; // platform keys reported once for all the settings below them
    for (const ProfileEntriesReader::SettingEntry &entry : written) {
        const Placement placement = place(defaults, entry.path);
        switch (placement.where) {
        case Placement::Where::BelowKey:
            if (const QString keyPath = pathOf(placement.node); !keysOnTheWay.contains(keyPath)) {
                keysOnTheWay.insert(keyPath);
                findings.append({Kind::KindMismatch, keyPath,
                                 tr("a key in the platform, a directory in the profile")});
            }
            break;
        case Placement::Where::Hidden:
            findings.append({Kind::Unplaced, entry.path, tr("the platform's tree cannot hold it")});
            break;
        case Placement::Where::Missing:
            if (!m_allowCustom)
                findings.append({Kind::Custom, entry.path, tr("the platform has no such setting")});
            break;
        case Placement::Where::Found:
            if (entry.isDirectory != (placement.node->type() == RegDir)) {
                findings.append({Kind::KindMismatch, entry.path,
                                 entry.isDirectory ? tr("a key in the platform, a directory in the profile")
                                                   : tr("a directory in the platform, a key in the profile")});
            } else if (!entry.isDirectory) {
                checkValue(placement.node, entry, findings);
            }
            break;
        }
    }
}

void ProfileValidator::checkValue(const Node *node, const ProfileEntriesReader::SettingEntry &entry,
                                  QList<ValidationFinding> &findings) const
{
    const auto *key = static_cast<const NodeKey *>(node);
    const Setting setting = Setting::fromNode(key);
    const QString shown = setting.secret && !entry.value.isEmpty() ? Setting::mask() : entry.value;
    const QString regexp = key->regexp().isEmpty() ? tr("none") : key->regexp();
    // The reader stores written values unchanged (mode 3), checked as such.
    if (!ValueValidator::acceptsType(key->valueType(), entry.value)) {
        findings.append({Kind::Type, entry.path,
                         tr("value \"%1\" refused by its type (result 2; type %2, regular expression %3)")
                             .arg(shown, setting.type, regexp)});
    } else if (!ValueValidator::acceptsRegexp(key->valueType(), key->regexp(), entry.value)) {
        findings.append({Kind::Regexp, entry.path,
                         tr("value \"%1\" refused by its regular expression (result 3; type %2, "
                            "regular expression %3)")
                             .arg(shown, setting.type, regexp)});
    } else if (setting.secret && !entry.value.isEmpty() && !entry.value.startsWith(ValueCipher::storedFormPrefix())) {
        findings.append({Kind::Secret, entry.path, tr("a %1 value stored in plain text").arg(setting.type)});
    }
}

void ProfileValidator::checkConnection(QList<ValidationFinding> &findings) const
{
    const ConnectionState connection = ConnectionState::of(*m_profile);
    if (connection.isNone() || !connection.serverRequired || !connection.server.isEmpty())
        return;
    findings.append({Kind::Server, connection.serverKey.isEmpty() ? connection.path : connection.serverKey,
                     tr("the %1 connection requires a server; none is set").arg(connection.type)});
}

void ProfileValidator::checkFiles(const QList<ProfileEntriesReader::FileEntry> &written,
                                  QList<ValidationFinding> &findings) const
{
    // A later entry of the same path replaces an earlier one when read.
    QHash<QString, ProfileEntriesReader::FileEntry> writtenByPath;
    for (const ProfileEntriesReader::FileEntry &entry : written)
        writtenByPath.insert(entry.path, entry);

    const QList<AttachedFile> files = AttachedFile::listOf(*m_profile);
    for (const AttachedFile &file : files) {
        if (!file.path.startsWith(QLatin1Char('/')))
            findings.append({Kind::Path, file.path, tr("not an absolute path")});
        const ProfileEntriesReader::FileEntry numbers = writtenByPath.value(file.path);
        if (isUnreadableNumber(numbers.permissions))
            findings.append({Kind::Number, file.path, unreadableNumber("Permissions", numbers.permissions)});
        // An unreadable id is reported as such, not as the 0 it was read as.
        const bool ownerRead = !isUnreadableNumber(numbers.owner);
        const bool groupRead = !isUnreadableNumber(numbers.group);
        if (!ownerRead)
            findings.append({Kind::Number, file.path, unreadableNumber("Owner", numbers.owner)});
        if (!groupRead)
            findings.append({Kind::Number, file.path, unreadableNumber("Group", numbers.group)});
        if (ownerRead && !isKnown(file.owner, m_users))
            findings.append({Kind::Owner, file.path, tr("unknown owner %1").arg(file.owner)});
        if (groupRead && !isKnown(file.group, m_groups))
            findings.append({Kind::Group, file.path, tr("unknown group %1").arg(file.group)});
    }
}

} // namespace Tamarin
