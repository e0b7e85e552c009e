/*
 * Checks the settings as a profile wrote them against the registry's platform, then its attached
 * files, and collects every finding instead of stopping at the first. check runs three passes in a
 * fixed order: the target, each written entry, then the attached files, so findings come out in
 * that order. Each finding holds a kind word, a path and a message, and no pass changes the
 * registry.
 */
#include "profilevalidator.h"

#include "accountlist.h"
#include "attachedfile.h"
#include "setting.h"
#include "settinglookup.h"

#include <tamarin.h>

using namespace Tamarin;

namespace {

// Without an account list, ids from 0 to 65535 count as known.
constexpr quint32 highestPlainId = 65535;

// A given list decides alone: an id of 65535 or less that the list lacks is still reported.
bool isKnown(quint32 id, const AccountList *list)
{
    return list ? list->contains(id) : id <= highestPlainId;
}

} // namespace

QList<ProfileValidator::Finding> ProfileValidator::check(const QList<ProfileSettingsReader::Entry> &written) const
{
    QList<Finding> findings;
    checkTarget(findings);
    for (const ProfileSettingsReader::Entry &entry : written)
        checkSetting(entry, findings);
    checkFiles(findings);
    return findings;
}

void ProfileValidator::checkTarget(QList<Finding> &findings) const
{
    // A versions value of 0 adds one finding, but the setting and file checks still run.
    if (m_registry->currentPlatform().versions() == 0) {
        findings.append({QStringLiteral("target"), QString(),
                         QStringLiteral("the profile names no known OS version; no defaults apply")});
    }
}

void ProfileValidator::checkSetting(const ProfileSettingsReader::Entry &entry, QList<Finding> &findings) const
{
    // An entry that cannot be placed gets one "unplaced" finding, and none of the later checks run
    // for it.
    const Node *node = SettingLookup::find(*m_registry, entry.path);
    if (!node) {
        findings.append({QStringLiteral("unplaced"), entry.path, QStringLiteral("the platform's tree cannot hold it")});
        return;
    }
    // For example, an empty directory element written where the platform has a key gives "a key in
    // the platform, a directory in the profile".
    if (entry.isDirectory != (node->type() == RegDir)) {
        findings.append({QStringLiteral("kind"), entry.path,
                         entry.isDirectory ? QStringLiteral("a key in the platform, a directory in the profile")
                                           : QStringLiteral("a directory in the platform, a key in the profile")});
        return;
    }
    // Entries of a template list are the platform's own shape.
    const bool listEntry = dynamic_cast<const UuidDir *>(node->parent()) != nullptr;
    // Custom nodes outside template lists never have their values checked. They give a finding
    // only when custom settings are not allowed.
    if (node->isCustom() && !listEntry) {
        if (!m_allowCustom)
            findings.append({QStringLiteral("custom"), entry.path, QStringLiteral("the platform has no such setting")});
        return;
    }
    // A directory that matches in kind has no value to check.
    if (entry.isDirectory)
        return;
    const Setting setting = Setting::fromNode(node);
    const auto *key = static_cast<const NodeKey *>(node);
    // A non-empty secret shows the mask in messages, so findings never print its value. An empty
    // secret prints as empty.
    const QString shown = setting.secret && !entry.value.isEmpty() ? Setting::mask() : entry.value;
    const QString regexp = key->regexp().isEmpty() ? QStringLiteral("none") : key->regexp();
    // The reader stores written values unchanged (mode 3), checked as such.
    if (!ValueValidator::acceptsType(key->valueType(), entry.value)) {
        findings.append({QStringLiteral("type"), entry.path,
                         QStringLiteral("value \"%1\" refused by its type (result 2; type %2, regular expression %3)")
                             .arg(shown, setting.type, regexp)});
    } else if (!ValueValidator::acceptsRegexp(key->valueType(), key->regexp(), entry.value)) {
        findings.append({QStringLiteral("regexp"), entry.path,
                         QStringLiteral("value \"%1\" refused by its regular expression (result 3; type %2, "
                                        "regular expression %3)")
                             .arg(shown, setting.type, regexp)});
    } else if (setting.secret && !entry.value.isEmpty() && !entry.value.startsWith(ValueCipher::storedFormPrefix())) {
        findings.append({QStringLiteral("secret"), entry.path,
                         QStringLiteral("a %1 value stored in plain text").arg(setting.type)});
    }
}

void ProfileValidator::checkFiles(QList<Finding> &findings) const
{
    // Only files of the attached kind are checked, and each can add up to three findings: path,
    // owner and group.
    const QList<MFile *> entries = m_registry->files()->files(ProfileFiles::Attached);
    for (const MFile *entry : entries) {
        const AttachedFile file = AttachedFile::fromEntry(entry);
        if (!file.path.startsWith(QLatin1Char('/')))
            findings.append({QStringLiteral("path"), file.path, QStringLiteral("not an absolute path")});
        if (!isKnown(file.owner, m_users))
            findings.append({QStringLiteral("owner"), file.path, QStringLiteral("unknown owner %1").arg(file.owner)});
        if (!isKnown(file.group, m_groups))
            findings.append({QStringLiteral("group"), file.path, QStringLiteral("unknown group %1").arg(file.group)});
    }
}
