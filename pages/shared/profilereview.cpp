/*
 * Compares the session's registry with a cached defaults registry and checks it for problems.
 * defaults() rebuilds the baseline only when the platform, configuration or client kits change,
 * and it counts each rebuild. problems() adds lostWhenOpened to the validator's findings. That
 * call re-reads the profile file only when its path, date, size or the defaults count changed. It
 * keeps the refused values and unparseable file numbers that the registry still shows as lost.
 */
#include "profilereview.h"

#include <tamarin.h>

#include <QFile>
#include <QFileInfo>

using namespace Tamarin;
using Kind = ValidationFinding::Kind;

namespace {

// A null text (the attribute was absent) is never unreadable. Empty but non-null text, or text
// like "rwx", is unreadable.
bool isUnreadableNumber(const QString &written)
{
    bool ok = false;
    written.toUInt(&ok);
    return !written.isNull() && !ok;
}

} // namespace

ProfileReview::ProfileReview(const Registry *registry) : m_registry(registry) {}

ProfileReview::~ProfileReview() = default;

const Registry &ProfileReview::defaults()
{
    const Platform platform = m_registry->currentPlatform();
    const QString config = m_registry->config();
    const QSet<QString> kits = m_registry->clientKits();
    // The baseline is rebuilt on first use or when any of the three keys differs. The counter then
    // rises, so older findings count as stale.
    if (!m_defaults || platform != m_defaultsPlatform || config != m_defaultsConfig || kits != m_defaultsKits) {
        m_defaults = DefaultsBaseline::of(*m_registry);
        m_defaultsPlatform = platform;
        m_defaultsConfig = config;
        m_defaultsKits = kits;
        ++m_defaultsLoads;
    }
    return *m_defaults;
}

ComparisonReport ProfileReview::changes()
{
    return ProfileComparison::againstDefaults(*m_registry, &defaults());
}

QList<ValidationFinding> ProfileReview::problems()
{
    ProfileValidator validator(*m_registry);
    validator.setDefaults(&defaults());
    return validator.check() + lostWhenOpened();
}

void ProfileReview::readOpenedFile()
{
    const QFileInfo info(m_registry->profilePath());
    // defaults() runs before the comparison, so a rebuild it triggers invalidates the cached
    // findings in this same call.
    const Registry *against = &defaults();
    if (info.filePath() == m_openedPath && info.lastModified() == m_openedModified && info.size() == m_openedSize
        && m_defaultsLoads == m_openedCheckedAgainst)
        return;
    m_openedPath = info.filePath();
    m_openedModified = info.lastModified();
    m_openedSize = info.size();
    m_openedCheckedAgainst = m_defaultsLoads;
    // The lists are cleared before the file is opened, so a missing or unreadable file yields no
    // losses.
    m_refusedValues.clear();
    m_writtenFiles.clear();

    QFile file(m_openedPath);
    if (m_openedPath.isEmpty() || !file.open(QIODevice::ReadOnly))
        return;
    const QByteArray document = file.readAll();
    ProfileValidator validator(*m_registry);
    validator.setDefaults(against);
    validator.setAllowCustom(true);
    const QList<ValidationFinding> findings = validator.check(document);
    for (const ValidationFinding &finding : findings) {
        // Only Type and Regexp findings are kept, since those are the values the reader leaves
        // empty.
        if (finding.kind == Kind::Type || finding.kind == Kind::Regexp)
            m_refusedValues.append(finding);
    }
    const QList<ProfileEntriesReader::FileEntry> files = ProfileEntriesReader::read(document).files;
    for (const ProfileEntriesReader::FileEntry &entry : files) {
        // An entry is kept when any one of its three numbers cannot be parsed.
        if (isUnreadableNumber(entry.permissions) || isUnreadableNumber(entry.owner) || isUnreadableNumber(entry.group))
            m_writtenFiles.append(entry);
    }
}

QList<ValidationFinding> ProfileReview::lostWhenOpened()
{
    readOpenedFile();
    QList<ValidationFinding> lost;
    for (const ValidationFinding &refused : std::as_const(m_refusedValues)) {
        const auto *key = dynamic_cast<const NodeKey *>(SettingLookup::find(*m_registry, refused.path));
        // A loss is reported only while the key is at its default or has an empty stored value.
        // Once the user enters a value, the finding goes.
        if (!key || !(key->isDefault() || key->value(ModeStored).isEmpty()))
            continue;
        lost.append({refused.kind, refused.path,
                     tr("the opened file gives %1; it was not taken, and saving writes what the editor shows")
                         .arg(refused.message)});
    }
    for (const ProfileEntriesReader::FileEntry &written : std::as_const(m_writtenFiles)) {
        const MFile *file = m_registry->files()->findFile(written.path);
        if (!file)
            continue;
        // Pairs each number's text in the file with the value the registry read for it.
        const struct {
            const char *name;
            const QString &text;
            quint32 read;
        } numbers[] = {{"Permissions", written.permissions, file->permissions()},
                       {"Owner", written.owner, file->owner()},
                       {"Group", written.group, file->group()}};
        for (const auto &number : numbers) {
            // For example, Owner "admin" read as 0 is reported. After the user sets the owner to
            // 1000, it no longer is.
            if (isUnreadableNumber(number.text) && number.read == 0)
                lost.append({Kind::Number, written.path,
                             tr("%1 \"%2\" in the opened file is not a number; it was read as 0")
                                 .arg(QLatin1String(number.name), number.text)});
        }
    }
    return lost;
}
